#ifndef PLATFORM_H
#define PLATFORM_H

#include <QList>
#include <QString>

#include <memory>

namespace cv {
class VideoCapture;
}
class V4l2Device;

// One video capture device as the system lists it. `index` is the number
// with which OpenCV opens it; it changes when the camera is plugged in
// again, its USB identity does not.
struct CaptureDevice
{
    CaptureDevice() = default;
    CaptureDevice(QString name, int index, quint16 vendorId = 0, quint16 productId = 0,
                  QString serial = QString());

    QString name;
    int index = 0;
    // The USB device the node belongs to; 0 when it is not a USB device or
    // the platform cannot tell.
    quint16 vendorId = 0;
    quint16 productId = 0;
    // The USB serial number, empty when the device has none.
    QString serial;

    bool isUsb() const;
    // "0c45:6366" and the serial when there is one, for showing.
    QString usbText() const;
    // What the program remembers the camera by: vendor, product and serial
    // ("usb:0c45:6366:SN123"), or, without USB identity, its name.
    QString identity() const;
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

    // The V4L2 node of the capture device with index `index`, opened for
    // queries and controls beside the capture. Never null; closed (with the
    // error in lastError()) when the node cannot be opened.
    virtual std::unique_ptr<V4l2Device> openDevice(int index);

    // The platform in use; the Linux one unless another was installed.
    static Platform *instance();
    // Installs `platform` (not owned) in place of the Linux one; null restores it.
    static void setInstance(Platform *platform);
};

#endif // PLATFORM_H
