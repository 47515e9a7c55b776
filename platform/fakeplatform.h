#ifndef FAKEPLATFORM_H
#define FAKEPLATFORM_H

#include "fakev4l2.h"
#include "platform.h"

#include "capture/syntheticcamera.h"

#include <QHash>
#include <QSize>

#include <functional>

// A platform whose USB devices and capture devices are whatever its owner
// says, and whose cameras are synthetic. Installs itself while it lives.
// Used by the tests and by the simulated microscope.
class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    bool findUsbDevice(quint16 vendorId, quint16 productId, QString *name) override;
    QList<CaptureDevice> captureDevices() override;
    std::unique_ptr<cv::VideoCapture> openCamera(int index) override;
    // A node of `v4l2`; nodes nobody attached fail to open (ENOENT).
    std::unique_ptr<V4l2Device> openDevice(int index) override;

    // Attaches a USB device.
    void attachUsb(quint16 vendorId, quint16 productId, const QString &name);
    void detachUsb(quint16 vendorId, quint16 productId);

    // Attaches the simulated type-1 microscope: a stage micrometer under the
    // lens, first seen at `size`, offering `sizes` (any size when empty).
    // Its V4L2 node has a UVC camera's controls, and the picture follows
    // brightness, contrast and focus.
    void attachSimulatedMicroscope(QSize size = QSize(1280, 1024), QList<QSize> sizes = {});

    // Plugs in a capture device with its V4L2 node (and its USB device,
    // when it has a USB identity), replacing any device of that index.
    void attachCamera(const CaptureDevice &device, const FakeV4l2::Node &node);
    // Unplugs the capture device with this index: its node answers ENODEV,
    // and it leaves the device list and the USB bus.
    void unplugCamera(int index);

    // "/dev/video<index>", the node path of a capture device.
    static QString nodePath(int index);
    // The picture a UVC camera's controls make, as the simulated camera
    // shows it: brightness, contrast, and focus away from the sharp point.
    static SyntheticCamera::Adjustments adjustmentsOf(const FakeV4l2 &v4l2, const QString &path);
    // Where the simulated lens is sharp on the focus control's scale.
    static constexpr int SharpFocus = 125;

    // The scripted V4L2 nodes; shared with the cameras that read them.
    std::shared_ptr<FakeV4l2> v4l2 = std::make_shared<FakeV4l2>();

    QList<CaptureDevice> devices;
    // What openCamera gives; a synthetic test-pattern camera unless set.
    std::function<std::unique_ptr<cv::VideoCapture>(int)> cameraFactory;
    int openedCount = 0;

private:
    QHash<quint32, QString> m_usb;
};

#endif // FAKEPLATFORM_H
