#include "fakeplatform.h"

#include "capture/devicelookup.h"
#include "capture/syntheticcamera.h"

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
    m_lastOpenError = 0;
    if (m_failingOpens != 0) {
        if (m_failingOpens > 0)
            --m_failingOpens;
        m_lastOpenError = m_openError;
        return std::make_unique<cv::VideoCapture>();
    }
    if (cameraFactory)
        return cameraFactory(index);
    return std::make_unique<SyntheticCamera>();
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
    attachUsb(Microscope::VendorId, Microscope::Type1ProductId, name);
    devices = {{name, 0}};
    cameraFactory = [size, sizes](int) {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = size;
        options.sizes = sizes;
        options.framesPerSecond = 30;
        return std::make_unique<SyntheticCamera>(options);
    };
}
