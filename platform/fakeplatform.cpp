/*
 * A Platform that installs itself as the instance for its lifetime and serves cameras, USB lookups
 * and V4L2 nodes from memory. attachCamera() and unplugCamera() keep the devices list, the USB map
 * and the FakeV4l2 nodes in step by index. openCamera() counts every call and can be made to fail
 * through failOpening(). Otherwise it hands off to the per-instance factory, then to the shared
 * default one. cameraFailure() reports the errno left by the last openCamera().
 */
#include "fakeplatform.h"

#include "v4l2device.h"

#include <opencv2/videoio.hpp>

#include <cerrno>

namespace {
quint32 key(quint16 vendorId, quint16 productId)
{
    // Vendor in the high 16 bits, product in the low: 0x1234 and 0x5678 give 0x12345678, one key
    // per pair.
    return quint32(vendorId) << 16 | productId;
}

FakePlatform::CameraFactory &defaultFactory()
{
    // A function-local static, shared by every FakePlatform and kept after any one of them is
    // destroyed.
    static FakePlatform::CameraFactory factory;
    return factory;
}
} // namespace

FakePlatform::FakePlatform()
{
    Platform::setInstance(this);
}

FakePlatform::~FakePlatform()
{
    // Only if it is still the one installed: a newer fake may have replaced it.
    if (Platform::instance() == this)
        Platform::setInstance(nullptr);
}

bool FakePlatform::findUsbDevice(quint16 vendorId, quint16 productId, QString *name)
{
    const auto it = m_usb.constFind(key(vendorId, productId));
    if (it == m_usb.constEnd())
        return false;
    if (name)
        *name = *it;
    return true;
}

QList<CaptureDevice> FakePlatform::captureDevices()
{
    return devices;
}

std::unique_ptr<cv::VideoCapture> FakePlatform::openCamera(int index)
{
    ++openedCount;
    m_lastOpenError = 0;
    // A positive count fails that many opens and counts down. A negative one is never decremented,
    // so every open fails. Zero opens normally.
    if (m_failingOpens != 0) {
        if (m_failingOpens > 0)
            --m_failingOpens;
        m_lastOpenError = m_openError;
        return std::make_unique<cv::VideoCapture>();
    }
    if (cameraFactory)
        return cameraFactory(index);
    if (defaultFactory())
        return defaultFactory()(index);
    // With no factory at all, the open fails with ENODEV and an unopened capture.
    m_lastOpenError = ENODEV;
    return std::make_unique<cv::VideoCapture>();
}

void FakePlatform::setDefaultCameraFactory(CameraFactory factory)
{
    defaultFactory() = std::move(factory);
}

CameraFailure FakePlatform::cameraFailure(int index)
{
    CameraFailure failure;
    failure.device = QStringLiteral("/dev/video") + QString::number(index);
    failure.error = m_lastOpenError;
    return failure;
}

void FakePlatform::failOpening(int error, int attempts)
{
    m_openError = error;
    m_failingOpens = attempts;
}

std::unique_ptr<V4l2Device> FakePlatform::openDevice(int index)
{
    auto device = std::make_unique<V4l2Device>(v4l2);
    device->open(nodePath(index));
    return device;
}

QString FakePlatform::nodePath(int index)
{
    return QStringLiteral("/dev/video%1").arg(index);
}

void FakePlatform::attachCamera(const CaptureDevice &device, const FakeV4l2::Node &node)
{
    // Unplugging first means attaching the same index again replaces the camera instead of listing
    // it twice.
    unplugCamera(device.index);
    devices.append(device);
    if (device.isUsb())
        attachUsb(device.vendorId, device.productId, device.name);
    v4l2->addNode(nodePath(device.index), node);
}

void FakePlatform::unplugCamera(int index)
{
    // Walks backwards so removeAt() skips no entry, and removes every device with this index.
    for (int i = devices.size() - 1; i >= 0; --i) {
        const CaptureDevice &device = devices.at(i);
        if (device.index != index)
            continue;
        if (device.isUsb())
            detachUsb(device.vendorId, device.productId);
        devices.removeAt(i);
    }
    v4l2->unplug(nodePath(index));
}

void FakePlatform::attachUsb(quint16 vendorId, quint16 productId, const QString &name)
{
    m_usb.insert(key(vendorId, productId), name);
}

void FakePlatform::detachUsb(quint16 vendorId, quint16 productId)
{
    m_usb.remove(key(vendorId, productId));
}
