#include "platform.h"

#include "linuxplatform.h"

namespace {
Platform *installedPlatform = nullptr;
}

Platform::~Platform() = default;

int Platform::captureDeviceOfUsb(quint16, quint16)
{
    return -1;
}

Platform *Platform::instance()
{
    if (installedPlatform)
        return installedPlatform;
    static LinuxPlatform linuxPlatform;
    return &linuxPlatform;
}

void Platform::setInstance(Platform *platform)
{
    installedPlatform = platform;
}
