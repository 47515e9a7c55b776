#ifndef FAKEPLATFORM_H
#define FAKEPLATFORM_H

#include "platform.h"

#include <QHash>

#include <functional>

// A platform whose USB devices, capture devices and cameras are whatever
// its owner says. Installs itself while it lives. Used by the tests and by
// the simulated microscope.
class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    bool findUsbDevice(quint16 vendorId, quint16 productId, QString *name) override;
    QList<CaptureDevice> captureDevices() override;
    std::unique_ptr<cv::VideoCapture> openCamera(int index) override;
    // The error of the last failed open, on the node "/dev/video<index>".
    CameraFailure cameraFailure(int index) override;

    // Attaches a USB device.
    void attachUsb(quint16 vendorId, quint16 productId, const QString &name);
    void detachUsb(quint16 vendorId, quint16 productId);

    // The next `attempts` opens fail with the system's error `error`
    // (EBUSY for a camera in use, EACCES without permission, ...); -1 for
    // every open from now on, 0 for none.
    void failOpening(int error, int attempts = -1);

    using CameraFactory = std::function<std::unique_ptr<cv::VideoCapture>(int)>;

    // The camera of every fake platform without a factory of its own; none
    // opens while it is empty. The synthetic cameras of capture/ are what
    // the tests and the simulator give.
    static void setDefaultCameraFactory(CameraFactory factory);

    QList<CaptureDevice> devices;
    // What openCamera gives; the default factory's camera unless set.
    CameraFactory cameraFactory;
    int openedCount = 0;

private:
    QHash<quint32, QString> m_usb;
    int m_openError = 0;
    int m_failingOpens = 0;
    int m_lastOpenError = 0;
};

#endif // FAKEPLATFORM_H
