#include "platform.h"

#include "linuxplatform.h"

namespace {
Platform *installedPlatform = nullptr;
}

Platform::~Platform() = default;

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
