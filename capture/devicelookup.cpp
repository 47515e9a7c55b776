/*
 * Finds the microscope's camera: asks the platform for either USB product, maps it to a
 * capture-device index through the platform's USB tie or else by name, and checks or chooses the
 * frame size it is opened with.
 */
#include "devicelookup.h"

#include "platform/platform.h"

#include <opencv2/videoio.hpp>

int findDevice(quint16 vendorId, quint16 productId, QString &name)
{
    QString found;
    if (!Platform::instance()->findUsbDevice(vendorId, productId, &found))
        return 0;
    name = found;
    return 1;
}

int matchCaptureDevice(const QString &name)
{
    const QList<CaptureDevice> devices = Platform::instance()->captureDevices();
    if (devices.isEmpty())
        return 0;
    // Starting at -1 makes a list with no match return -1; the loop never breaks, so the last
    // matching device wins.
    int index = -1;
    for (const CaptureDevice &device : devices) {
        if (device.name.contains(name))
            index = device.index;
    }
    return index;
}

int foundId(QString &name)
{
    // Type1 is tried before Type2, and the first product attached returns at once, even when no
    // capture device matches it.
    for (const quint16 product : {Microscope::Type1ProductId, Microscope::Type2ProductId}) {
        if (!findDevice(Microscope::VendorId, product, name))
            continue;
        // The device tree ties the node to the microscope itself; the name
        // rule fails where the system cuts the node's name short (V4L2 keeps
        // 31 characters).
        const int index = Platform::instance()->captureDeviceOfUsb(Microscope::VendorId, product);
        return index >= 0 ? index : matchCaptureDevice(name);
    }
    return -1;
}

bool isCamSize(int index, int width, int height)
{
    std::unique_ptr<cv::VideoCapture> capture = Platform::instance()->openCamera(index);
    if (!capture || !capture->isOpened())
        return false;
    capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
    capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    cv::Mat frame;
    // A camera that opens but delivers no frame counts as not this size.
    if (!capture->read(frame))
        return false;
    return frame.cols == width && frame.rows == height;
}

QSize connectionSize(int deviceType, int lastDeviceType, QSize requested)
{
    // Example: the same type with 1920 × 1080 keeps 1920 × 1080; a 640-wide request or a changed
    // type gives 1280 × 1024.
    if (deviceType == lastDeviceType && requested.width() >= 1280)
        return requested;
    return QSize(1280, 1024);
}
