#ifndef LINUXPLATFORM_H
#define LINUXPLATFORM_H

#include "platform.h"

// USB devices from sysfs, cameras through V4L2.
class LinuxPlatform : public Platform
{
public:
    // The roots are "/sys" and "/dev" except in tests.
    explicit LinuxPlatform(const QString &sysRoot = QStringLiteral("/sys"),
                           const QString &devRoot = QStringLiteral("/dev"));

    bool findUsbDevice(quint16 vendorId, quint16 productId, QString *name) override;
    QList<CaptureDevice> captureDevices() override;
    std::unique_ptr<cv::VideoCapture> openCamera(int index) override;
    // Follows each capture node's "device" link to its USB interface, whose
    // parent device holds the identifiers.
    int captureDeviceOfUsb(quint16 vendorId, quint16 productId) override;
    std::unique_ptr<V4l2Device> openDevice(int index) override;
    CameraFailure cameraFailure(int index) override;

private:
    bool canCapture(const QString &node) const;
    // The sysfs folder of the USB device a node belongs to, or empty.
    QString usbDeviceFolder(const QString &node) const;
    bool belongsToUsb(const QString &node, quint16 vendorId, quint16 productId) const;

    QString m_sysRoot;
    QString m_devRoot;
};

#endif // LINUXPLATFORM_H
