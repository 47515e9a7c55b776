/*
 * Holds the default behaviour of Platform's optional hooks, the USB-based naming of a capture
 * device, the mapping from the errno of a failed open to a reason, and the process-wide choice of
 * platform. instance() returns the installed platform when one is set. Otherwise it returns a
 * function-local LinuxPlatform, built on first use with the /sys and /dev roots.
 */
#include "platform.h"

#include "linuxplatform.h"
#include "v4l2device.h"

#include <cerrno>

namespace {
// Set only through setInstance() and not owned, so whoever installs it must keep it alive while it
// is installed.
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

std::unique_ptr<V4l2Device> Platform::openDevice(int)
{
    return std::make_unique<V4l2Device>();
}

CaptureDevice::CaptureDevice(QString name, int index, quint16 vendorId, quint16 productId,
                             QString serial)
    : name(std::move(name))
    , index(index)
    , vendorId(vendorId)
    , productId(productId)
    , serial(std::move(serial))
{
}

bool CaptureDevice::isUsb() const
{
    // Both identifiers zero means no USB identity; a device with only one of them known still
    // counts as USB.
    return vendorId != 0 || productId != 0;
}

QString CaptureDevice::usbText() const
{
    if (!isUsb())
        return QString();
    // Each identifier becomes four lowercase hex digits, e.g. vendor 0x0C45 and product 0x6366
    // give "0c45:6366".
    QString text = QStringLiteral("%1:%2")
                       .arg(vendorId, 4, 16, QLatin1Char('0'))
                       .arg(productId, 4, 16, QLatin1Char('0'));
    if (!serial.isEmpty())
        text += QLatin1Char(' ') + serial;
    return text;
}

QString CaptureDevice::identity() const
{
    if (!isUsb())
        return QStringLiteral("name:") + name;
    QString text = QStringLiteral("usb:%1:%2")
                       .arg(vendorId, 4, 16, QLatin1Char('0'))
                       .arg(productId, 4, 16, QLatin1Char('0'));
    if (!serial.isEmpty())
        text += QLatin1Char(':') + serial;
    return text;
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
