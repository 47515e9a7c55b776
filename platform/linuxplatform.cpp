#include "linuxplatform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

#include <opencv2/videoio.hpp>

#include <algorithm>

#include <cerrno>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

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

// The device node's own answer; -1 when the node cannot be asked.
int queryCaptureCapability(const QString &devicePath)
{
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    v4l2_capability caps{};
    int answer = -1;
    if (::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0) {
        const quint32 device = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps
                                                                           : caps.capabilities;
        answer = (device & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) ? 1 : 0;
    }
    ::close(fd);
    return answer;
}

// Closes a file descriptor when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

// The error a device node gives to a program that wants to capture from
// it; 0 when it gives none.
int captureOpenError(const QString &devicePath)
{
    const Descriptor node(::open(QFile::encodeName(devicePath).constData(), O_RDWR | O_NONBLOCK));
    if (node.get() < 0)
        return errno;
    // The node opens while another program streams from it; the buffers
    // that program holds do not come to a second one.
    v4l2_requestbuffers request{};
    request.count = 0;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (::ioctl(node.get(), VIDIOC_REQBUFS, &request) != 0 && errno == EBUSY)
        return EBUSY;
    return 0;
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
    const int answer = queryCaptureCapability(m_devRoot + QLatin1Char('/') + node);
    if (answer >= 0)
        return answer == 1;
    // Without access to the node, go by sysfs: a camera's capture node is
    // the first of its nodes; the ones after it (metadata) cannot stream.
    const QString index = readLine(m_sysRoot + QStringLiteral("/class/video4linux/") + node
                                   + QStringLiteral("/index"));
    return index.isEmpty() || index == QLatin1String("0");
}

bool LinuxPlatform::belongsToUsb(const QString &node, quint16 vendorId, quint16 productId) const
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
            return vendor == vendorId && product == productId;
        folder = QFileInfo(folder).path();
    }
    return false;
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
        devices.append({readLine(nodes.filePath(entry) + QStringLiteral("/name")),
                        match.captured(1).toInt()});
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

    auto capture = std::make_unique<cv::VideoCapture>();
    if (!capture->open(index, cv::CAP_V4L2))
        return capture;
    // USB 2 microscopes deliver their large sizes at full rate only as MJPG,
    // and the V4L2 backend keeps the uncompressed format unless asked.
    capture->set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    return capture;
}

CameraFailure LinuxPlatform::cameraFailure(int index)
{
    CameraFailure failure;
    failure.device = m_devRoot + QStringLiteral("/video") + QString::number(index);
    failure.error = captureOpenError(failure.device);
    return failure;
}
