#ifndef FAKEPLATFORM_H
#define FAKEPLATFORM_H

#include "fakev4l2.h"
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
    // A node of `v4l2`; nodes nobody attached fail to open (ENOENT).
    std::unique_ptr<V4l2Device> openDevice(int index) override;

    // Attaches a USB device.
    void attachUsb(quint16 vendorId, quint16 productId, const QString &name);
    void detachUsb(quint16 vendorId, quint16 productId);

    // The next `attempts` opens fail with the system's error `error`
    // (EBUSY for a camera in use, EACCES without permission, ...); -1 for
    // every open from now on, 0 for none.
    void failOpening(int error, int attempts = -1);

    // Plugs in a capture device with its V4L2 node (and its USB device,
    // when it has a USB identity), replacing any device of that index.
    void attachCamera(const CaptureDevice &device, const FakeV4l2::Node &node);
    // Unplugs the capture device with this index: its node answers ENODEV,
    // and it leaves the device list and the USB bus.
    void unplugCamera(int index);
    // "/dev/video<index>", the node path of a capture device.
    static QString nodePath(int index);

    using CameraFactory = std::function<std::unique_ptr<cv::VideoCapture>(int)>;

    // The camera of every fake platform without a factory of its own; none
    // opens while it is empty. The synthetic cameras of capture/ are what
    // the tests and the simulator give.
    static void setDefaultCameraFactory(CameraFactory factory);

    QList<CaptureDevice> devices;
    // What openCamera gives; the default factory's camera unless set.
    CameraFactory cameraFactory;
    int openedCount = 0;
    // The scripted V4L2 nodes; shared with the cameras that read them.
    std::shared_ptr<FakeV4l2> v4l2 = std::make_shared<FakeV4l2>();

private:
    QHash<quint32, QString> m_usb;
    int m_openError = 0;
    int m_failingOpens = 0;
    int m_lastOpenError = 0;
};

#endif // FAKEPLATFORM_H
