#ifndef PLATFORM_H
#define PLATFORM_H

#include <QList>
#include <QString>

#include <memory>

namespace cv {
class VideoCapture;
}

// One video capture device as the system lists it. `index` is the number
// with which OpenCV opens it.
struct CaptureDevice
{
    QString name;
    int index = 0;
};

// Why a camera could not be opened: its device node and the system's error
// number of the open.
struct CameraFailure
{
    enum Reason { Unknown, Busy, PermissionDenied, NotReady };

    QString device;
    // errno of the open (EBUSY, EACCES, ENOENT, ...); 0 when not known.
    int error = 0;

    Reason reason() const;
};

// The operating system as the camera connection sees it. The application
// uses the Linux realisation; tests and the simulated microscope install
// their own.
class Platform
{
public:
    virtual ~Platform();

    // Whether a USB device with these identifiers is attached; its product
    // name (at most 127 characters, empty when it has none) goes to `name`.
    virtual bool findUsbDevice(quint16 vendorId, quint16 productId, QString *name) = 0;

    // The devices that can capture video, in the system's order.
    virtual QList<CaptureDevice> captureDevices() = 0;

    // Opens the video capture device with OpenCV index `index`. Never
    // returns null; the capture is closed when opening failed.
    virtual std::unique_ptr<cv::VideoCapture> openCamera(int index) = 0;

    // The index of the capture device that belongs to the USB device with
    // these identifiers, found through the system's device tree rather than
    // by name (names may be cut short); -1 when the platform cannot tell.
    virtual int captureDeviceOfUsb(quint16 vendorId, quint16 productId);
    // Why the camera with OpenCV index `index` does not open; asked after
    // openCamera failed. Not known unless the platform can tell.
    virtual CameraFailure cameraFailure(int index);

    // The platform in use; the Linux one unless another was installed.
    static Platform *instance();
    // Installs `platform` (not owned) in place of the Linux one; null restores it.
    static void setInstance(Platform *platform);
};

#endif // PLATFORM_H
