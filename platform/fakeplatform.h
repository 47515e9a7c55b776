#ifndef FAKEPLATFORM_H
#define FAKEPLATFORM_H

#include "platform.h"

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
    // The error of the last failed open, on the node "/dev/video<index>".
    CameraFailure cameraFailure(int index) override;

    // Attaches a USB device.
    void attachUsb(quint16 vendorId, quint16 productId, const QString &name);
    void detachUsb(quint16 vendorId, quint16 productId);

    // Attaches the simulated type-1 microscope: a stage micrometer under the
    // lens, first seen at `size`, offering `sizes` (any size when empty).
    void attachSimulatedMicroscope(QSize size = QSize(1280, 1024), QList<QSize> sizes = {});

    // The next `attempts` opens fail with the system's error `error`
    // (EBUSY for a camera in use, EACCES without permission, ...); -1 for
    // every open from now on, 0 for none.
    void failOpening(int error, int attempts = -1);

    QList<CaptureDevice> devices;
    // What openCamera gives; a synthetic test-pattern camera unless set.
    std::function<std::unique_ptr<cv::VideoCapture>(int)> cameraFactory;
    int openedCount = 0;

private:
    QHash<quint32, QString> m_usb;
    int m_openError = 0;
    int m_failingOpens = 0;
    int m_lastOpenError = 0;
};

#endif // FAKEPLATFORM_H
