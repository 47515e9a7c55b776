#include "fakeplatform.h"

#include "v4l2device.h"

#include "capture/devicelookup.h"
#include "capture/syntheticcamera.h"

#include <linux/videodev2.h>

#include <cmath>

namespace {
quint32 key(quint16 vendorId, quint16 productId)
{
    return quint32(vendorId) << 16 | productId;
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
    if (cameraFactory)
        return cameraFactory(index);
    return std::make_unique<SyntheticCamera>();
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
    unplugCamera(device.index);
    devices.append(device);
    if (device.isUsb())
        attachUsb(device.vendorId, device.productId, device.name);
    v4l2->addNode(nodePath(device.index), node);
}

void FakePlatform::unplugCamera(int index)
{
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

SyntheticCamera::Adjustments FakePlatform::adjustmentsOf(const FakeV4l2 &v4l2, const QString &path)
{
    SyntheticCamera::Adjustments adjustments;
    if (!v4l2.hasNode(path))
        return adjustments;
    // Brightness -64..64 spans half the 8-bit range; contrast 32 of 64 is
    // neutral.
    adjustments.brightness = 2.0 * v4l2.value(path, V4L2_CID_BRIGHTNESS);
    adjustments.contrast = v4l2.value(path, V4L2_CID_CONTRAST) / 32.0;
    // The automatic focus finds the sharp point; by hand, every step away
    // from it blurs the picture more.
    if (v4l2.value(path, V4L2_CID_FOCUS_AUTO) == 0)
        adjustments.blur = std::abs(v4l2.value(path, V4L2_CID_FOCUS_ABSOLUTE) - SharpFocus) / 10.0;
    return adjustments;
}

void FakePlatform::attachUsb(quint16 vendorId, quint16 productId, const QString &name)
{
    m_usb.insert(key(vendorId, productId), name);
}

void FakePlatform::detachUsb(quint16 vendorId, quint16 productId)
{
    m_usb.remove(key(vendorId, productId));
}

void FakePlatform::attachSimulatedMicroscope(QSize size, QList<QSize> sizes)
{
    const QString name = QStringLiteral("USB Microscope");
    CaptureDevice device;
    device.name = name;
    device.index = 0;
    device.vendorId = Microscope::VendorId;
    device.productId = Microscope::Type1ProductId;
    devices.clear();
    FakeV4l2::Node node;
    node.card = name;
    node.formats = FakeV4l2::uvcFormats(sizes.isEmpty() ? QList<QSize>{size} : sizes);
    node.controls = FakeV4l2::uvcControls();
    attachCamera(device, node);

    const std::weak_ptr<FakeV4l2> nodes = v4l2;
    cameraFactory = [size, sizes, nodes](int index) {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = size;
        options.sizes = sizes;
        options.framesPerSecond = 30;
        const QString path = nodePath(index);
        // Weak: a camera left behind by a stuck capture thread must not
        // keep the platform's nodes alive, nor reach them once gone.
        options.adjustments = [nodes, path] {
            const std::shared_ptr<FakeV4l2> v4l2 = nodes.lock();
            return v4l2 ? adjustmentsOf(*v4l2, path) : SyntheticCamera::Adjustments();
        };
        return std::make_unique<SyntheticCamera>(options);
    };
}
