#include "platform.h"

#include "linuxplatform.h"

#include <cerrno>

namespace {
Platform *installedPlatform = nullptr;
}

CameraFailure::Reason CameraFailure::reason() const
{
    switch (error) {
    case EBUSY:
        return Busy;
    case EACCES:
    case EPERM:
        return PermissionDenied;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        // Just plugged in and not set up yet, or just gone.
        return NotReady;
    default:
        return Unknown;
    }
}

Platform::~Platform() = default;

int Platform::captureDeviceOfUsb(quint16, quint16)
{
    return -1;
}

CameraFailure Platform::cameraFailure(int)
{
    return CameraFailure();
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
