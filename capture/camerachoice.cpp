/*
 * Decides which capture device a connection uses, and at what size, from the attached devices and
 * the identity remembered under "ChosenCamera". ordered() and find() work on the device list, and
 * decide() combines the remembered identity with the USB lookup's microscopeFound flag.
 * startSize() picks the opening mode of a chosen camera, menuText() and noticeText() build what
 * the user sees, and remembered() and remember() read and write the stored choice.
 */
#include "camerachoice.h"

#include "devicelookup.h"
#include "platform/logcategories.h"
#include "platform/settingsfile.h"

#include <QSettings>

#include <algorithm>

namespace {
// Only reads go through this store; remember() writes through SettingsFile::update instead.
QSettings settingsStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::applicationName(), QStringLiteral("Settings"));
}

const QString ChosenKey = QStringLiteral("ChosenCamera");
} // namespace

bool CameraChoice::isSupportedMicroscope(const CaptureDevice &device)
{
    return device.vendorId == Microscope::VendorId
           && (device.productId == Microscope::Type1ProductId
               || device.productId == Microscope::Type2ProductId);
}

QList<CaptureDevice> CameraChoice::ordered(const QList<CaptureDevice> &devices)
{
    QList<CaptureDevice> result = devices;
    // The comparator puts a supported microscope before any other device and reports every other
    // pair as equal, so the stable sort keeps the system's order within each group: [A, M, B]
    // becomes [M, A, B].
    std::stable_sort(result.begin(), result.end(), [](const CaptureDevice &a, const CaptureDevice &b) {
        return isSupportedMicroscope(a) && !isSupportedMicroscope(b);
    });
    return result;
}

int CameraChoice::find(const QList<CaptureDevice> &devices, const QString &identity)
{
    // An empty identity never matches, even a device whose identity is empty.
    if (identity.isEmpty())
        return -1;
    for (int i = 0; i < devices.size(); ++i) {
        if (devices.at(i).identity() == identity)
            return i;
    }
    return -1;
}

CameraChoice::Decision CameraChoice::decide(const QList<CaptureDevice> &devices,
                                            const QString &chosenIdentity, bool microscopeFound)
{
    Decision decision;
    // This counts every attached non-microscope, whether or not one of them was chosen.
    for (const CaptureDevice &device : devices) {
        if (!isSupportedMicroscope(device))
            ++decision.otherCameras;
    }
    const int chosen = find(devices, chosenIdentity);
    // A supported microscope chosen in the menu is connected the way it
    // always is; the menu only makes it the one remembered.
    if (chosen >= 0 && !isSupportedMicroscope(devices.at(chosen))) {
        decision.kind = ChosenCamera;
        decision.device = devices.at(chosen);
    } else if (microscopeFound) {
        // This also covers a chosen supported microscope. If the lookup did not find it, the kind
        // stays Nothing.
        decision.kind = SupportedMicroscope;
    }
    return decision;
}

QSize CameraChoice::startSize(const QList<V4l2Mode> &modes, QSize requested)
{
    if (modes.isEmpty())
        return requested;
    // For example, if 1920x1080 is not offered among 640x480@30, 1280x720@15 and 2592x1944@5, the
    // largest mode at 15 fps or more wins: 1280x720. If all modes ran below 15, the fastest would
    // win, with the larger area breaking ties.
    const V4l2Mode *fluent = nullptr;
    const V4l2Mode *fastest = nullptr;
    for (const V4l2Mode &mode : modes) {
        if (mode.size == requested)
            return requested;
        // Areas are multiplied in 64 bits so that a large width times height cannot overflow int.
        const qint64 area = qint64(mode.size.width()) * mode.size.height();
        auto larger = [&](const V4l2Mode *than) {
            return qint64(than->size.width()) * than->size.height() < area;
        };
        if (mode.framesPerSecond >= FluentRate && (!fluent || larger(fluent)))
            fluent = &mode;
        if (!fastest || mode.framesPerSecond > fastest->framesPerSecond
            || (mode.framesPerSecond == fastest->framesPerSecond && larger(fastest)))
            fastest = &mode;
    }
    // fastest is set on the first pass of the loop, so it is not null here because modes is not
    // empty.
    return fluent ? fluent->size : fastest->size;
}

QString CameraChoice::menuText(const CaptureDevice &device)
{
    // A device with no name is shown by its node path instead.
    QString text = device.name.isEmpty() ? QStringLiteral("/dev/video%1").arg(device.index)
                                         : device.name;
    // "&" would make a shortcut of the next letter.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (device.isUsb())
        text += QStringLiteral(" (%1)").arg(device.usbText());
    return text;
}

QString CameraChoice::noticeText(int otherCameras)
{
    if (otherCameras <= 0) {
        // The translation is looked up under the "MainWindow" context, not CameraChoice's own.
        return QCoreApplication::translate(
            "MainWindow",
            "No device detected, please connect your Microscope directly to your PC USB port!");
    }
    return tr("No supported microscope found. Other cameras found: %1. Choose one in "
              "Options ▸ Camera.")
        .arg(otherCameras);
}

QString CameraChoice::remembered()
{
    return settingsStore().value(ChosenKey).toString();
}

void CameraChoice::remember(const QString &identity)
{
    QString reason;
    const bool saved = SettingsFile::update(
        [&](QSettings &store) {
            // An empty identity clears the choice instead of storing an empty value. A failed
            // write is only logged.
            if (identity.isEmpty())
                store.remove(ChosenKey);
            else
                store.setValue(ChosenKey, identity);
        },
        &reason);
    if (!saved)
        qCWarning(lcCapture) << "The chosen camera could not be kept:" << reason;
}
