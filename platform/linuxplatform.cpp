#include "linuxplatform.h"

#include "v4l2capture.h"
#include "v4l2device.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

#include <opencv2/videoio.hpp>

#include <algorithm>

#include <cerrno>

namespace {
constexpr int MaxNameLength = 127;

QString readLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

bool readHex(const QString &path, quint16 *value)
{
    bool ok = false;
    const uint parsed = readLine(path).toUInt(&ok, 16);
    if (!ok || parsed > 0xffff)
        return false;
    *value = quint16(parsed);
    return true;
}

// The error a device node gives to a program that wants to capture from
// it; 0 when it gives none.
int captureOpenError(const QString &devicePath)
{
    V4l2Device node;
    if (!node.open(devicePath))
        return node.lastError();
    // The node opens while another program streams from it; the buffers
    // that program holds do not come to a second one.
    return node.isCaptureBusy() ? EBUSY : 0;
}
} // namespace

LinuxPlatform::LinuxPlatform(const QString &sysRoot, const QString &devRoot)
    : m_sysRoot(sysRoot)
    , m_devRoot(devRoot)
{
}

bool LinuxPlatform::findUsbDevice(quint16 vendorId, quint16 productId, QString *name)
{
    QDir devices(m_sysRoot + QStringLiteral("/bus/usb/devices"));
    const QStringList entries = devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        const QString folder = devices.filePath(entry);
        quint16 vendor = 0;
        quint16 product = 0;
        if (!readHex(folder + QStringLiteral("/idVendor"), &vendor)
            || !readHex(folder + QStringLiteral("/idProduct"), &product))
            continue;
        if (vendor != vendorId || product != productId)
            continue;
        if (name)
            *name = readLine(folder + QStringLiteral("/product")).left(MaxNameLength);
        return true;
    }
    return false;
}

bool LinuxPlatform::canCapture(const QString &node) const
{
    V4l2Device device;
    if (device.open(m_devRoot + QLatin1Char('/') + node)) {
        const bool capture = device.canCapture();
        if (device.lastError() == 0)
            return capture;
    }
    // Without access to the node, go by sysfs: a camera's capture node is
    // the first of its nodes; the ones after it (metadata) cannot stream.
    const QString index = readLine(m_sysRoot + QStringLiteral("/class/video4linux/") + node
                                   + QStringLiteral("/index"));
    return index.isEmpty() || index == QLatin1String("0");
}

QString LinuxPlatform::usbDeviceFolder(const QString &node) const
{
    const QString link = m_sysRoot + QStringLiteral("/class/video4linux/") + node
                         + QStringLiteral("/device");
    QString folder = QFileInfo(link).canonicalFilePath();
    const QString root = QFileInfo(m_sysRoot).canonicalFilePath();
    // The link leads to the USB interface; its parent is the device. A few
    // more steps allow for a bridge in between, never beyond the root.
    for (int step = 0; step < 4 && !folder.isEmpty() && folder.startsWith(root + QLatin1Char('/'));
         ++step) {
        quint16 vendor = 0;
        quint16 product = 0;
        if (readHex(folder + QStringLiteral("/idVendor"), &vendor)
            && readHex(folder + QStringLiteral("/idProduct"), &product))
            return folder;
        folder = QFileInfo(folder).path();
    }
    return QString();
}

bool LinuxPlatform::belongsToUsb(const QString &node, quint16 vendorId, quint16 productId) const
{
    const QString folder = usbDeviceFolder(node);
    quint16 vendor = 0;
    quint16 product = 0;
    return !folder.isEmpty() && readHex(folder + QStringLiteral("/idVendor"), &vendor)
           && readHex(folder + QStringLiteral("/idProduct"), &product) && vendor == vendorId
           && product == productId;
}

int LinuxPlatform::captureDeviceOfUsb(quint16 vendorId, quint16 productId)
{
    const QList<CaptureDevice> devices = captureDevices();
    for (const CaptureDevice &device : devices) {
        if (belongsToUsb(QStringLiteral("video%1").arg(device.index), vendorId, productId))
            return device.index;
    }
    return -1;
}

QList<CaptureDevice> LinuxPlatform::captureDevices()
{
    static const QRegularExpression videoNode(QStringLiteral("^video(\\d+)$"));
    QDir nodes(m_sysRoot + QStringLiteral("/class/video4linux"));
    QList<CaptureDevice> devices;
    const QStringList entries = nodes.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = videoNode.match(entry);
        if (!match.hasMatch())
            continue;
        if (!canCapture(entry))
            continue;
        CaptureDevice device;
        device.name = readLine(nodes.filePath(entry) + QStringLiteral("/name"));
        device.index = match.captured(1).toInt();
        const QString usb = usbDeviceFolder(entry);
        if (!usb.isEmpty()) {
            readHex(usb + QStringLiteral("/idVendor"), &device.vendorId);
            readHex(usb + QStringLiteral("/idProduct"), &device.productId);
            device.serial = readLine(usb + QStringLiteral("/serial")).left(MaxNameLength);
        }
        devices.append(device);
    }
    std::sort(devices.begin(), devices.end(),
              [](const CaptureDevice &a, const CaptureDevice &b) { return a.index < b.index; });
    return devices;
}

std::unique_ptr<cv::VideoCapture> LinuxPlatform::openCamera(int index)
{
    // OpenCV's V4L2 backend waits up to 10 s for a frame; an unplugged or
    // stalled camera must not hold the capture thread (and so the shutdown)
    // that long.
    if (qEnvironmentVariableIsEmpty("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT"))
        qputenv("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT", "1000");

    auto capture = std::make_unique<V4l2Capture>(openDevice(index)->modes());
    capture->openIndex(index);
    return capture;
}

std::unique_ptr<V4l2Device> LinuxPlatform::openDevice(int index)
{
    auto device = std::make_unique<V4l2Device>();
    device->open(m_devRoot + QStringLiteral("/video%1").arg(index));
    return device;
}

CameraFailure LinuxPlatform::cameraFailure(int index)
{
    CameraFailure failure;
    failure.device = m_devRoot + QStringLiteral("/video") + QString::number(index);
    failure.error = captureOpenError(failure.device);
    return failure;
}
