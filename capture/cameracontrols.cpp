/*
 * Holds one camera's V4L2 controls as the user works them. A change goes to the device, the value
 * the device took is read back, and that value is remembered under the camera's identity.
 * Remembered values first go into a process-wide unsaved map that every CameraControls object
 * shares. A single-shot timer or the destructor writes them to the settings group, and
 * savedValues() merges the store with that map. Once the device is gone, m_lost stays set,
 * deviceLost() fires once, and later changes fail with the "disconnected" text. resetToDefaults()
 * and applySaved() order controls by the UPDATE flag, which marks automatic modes.
 */
#include "cameracontrols.h"

#include "platform/logcategories.h"
#include "platform/settingsfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <linux/videodev2.h>

namespace {
// Values remembered but not yet written, per camera: what a camera has
// remembered is the store and these, whichever controls object set them.
QHash<QString, QHash<quint32, qint64>> &unsavedValues()
{
    // This is a function-local static shared by all instances, keyed by camera identity and then
    // control id. It lives until the process ends.
    static QHash<QString, QHash<quint32, qint64>> values;
    return values;
}

QSettings settingsStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::applicationName(), QStringLiteral("Settings"));
}

// One settings group per camera. Serial numbers may hold any character;
// a group name must not hold the key separator.
QString groupOf(const QString &identity)
{
    // Every character outside the set becomes "_". For example, "SN 1/2" becomes "SN_1_2", so a
    // slash in a serial cannot open a nested group.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = identity;
    name.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("CameraControls/") + name;
}

QString keyOf(quint32 id)
{
    // The id is written as eight zero-padded hexadecimal digits, so 0x980900 gives "00980900".
    // savedValues() parses the key back with base 16.
    return QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0'));
}
} // namespace

CameraControls::CameraControls(std::unique_ptr<V4l2Device> device, const QString &identity,
                               QObject *parent)
    : QObject(parent)
    , m_device(std::move(device))
    , m_identity(identity)
{
    // m_device is never null after this. Whether a default-constructed device counts as open is up
    // to V4l2Device.
    if (!m_device)
        m_device = std::make_unique<V4l2Device>();
    // A node that did not open keeps its error for unavailableText() and leaves m_controls empty.
    // An open node may still report itself gone.
    m_lost = !m_device->isOpen();
    if (m_lost)
        m_openError = m_device->lastError();
    else
        m_controls = m_device->controls();
    m_lost = m_lost || m_device->isGone();
}

CameraControls::~CameraControls()
{
    // The destructor writes out values whose save timer has not fired yet.
    saveRemembered();
}

QString CameraControls::identity() const
{
    return m_identity;
}

QList<V4l2Control> CameraControls::controls() const
{
    return m_controls;
}

const V4l2Control *CameraControls::find(quint32 id) const
{
    for (const V4l2Control &control : m_controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

bool CameraControls::isAvailable() const
{
    return !m_lost;
}

QString CameraControls::unavailableText() const
{
    // An error of 0 means the node opened but was already gone, so it is reported as unplugged,
    // the same as ENODEV and ENOENT.
    if (m_openError == 0 || m_openError == ENODEV || m_openError == ENOENT)
        return errorText(ENODEV, QString());
    return tr("The camera's controls cannot be reached (%1).")
        .arg(QString::fromLocal8Bit(strerror(m_openError)));
}

void CameraControls::checkLost()
{
    // m_lost latches, so deviceLost() is emitted only on the first detection.
    if (m_lost || !m_device->isGone())
        return;
    m_lost = true;
    emit deviceLost();
}

void CameraControls::readBack(quint32 id)
{
    for (V4l2Control &control : m_controls) {
        if (control.id != id)
            continue;
        qint64 value = 0;
        // A value that cannot be read leaves the old one in place.
        if (m_device->control(id, &value)) {
            control.value = value;
            control.hasValue = true;
        }
    }
    checkLost();
    if (!m_lost)
        emit controlsChanged();
}

void CameraControls::refresh()
{
    if (m_lost)
        return;
    // The list is read before the loss check, so an unplugged device leaves the last good list in
    // place instead of a partial one.
    const QList<V4l2Control> read = m_device->controls();
    checkLost();
    if (m_lost)
        return;
    m_controls = read;
    emit controlsChanged();
}

int CameraControls::setOne(const V4l2Control &control, qint64 value)
{
    if (m_device->setControl(control.id, value))
        return 0;
    return m_device->lastError();
}

bool CameraControls::setValue(quint32 id, qint64 value)
{
    if (m_lost) {
        emit failed(errorText(ENODEV, QString()));
        return false;
    }
    const V4l2Control *control = find(id);
    if (!control)
        return false;
    // This copy is needed because refresh() below replaces m_controls, which would leave `control`
    // dangling.
    const V4l2Control described = *control;
    const int error = setOne(described, value);
    checkLost();
    if (m_lost) {
        emit failed(errorText(ENODEV, displayName(described)));
        return false;
    }
    // An automatic mode changes which of the others the camera takes, and a
    // refusal must show the real values again: then everything is read.
    // Otherwise reading back the one value is enough (and quick while a
    // slider is dragged).
    if (error != 0 || (described.flags & V4L2_CTRL_FLAG_UPDATE))
        refresh();
    else
        readBack(id);
    if (error != 0) {
        qDebug().noquote() << "WARNING: The camera refused" << described.name << "=" << value << ":"
                           << strerror(error);
        emit failed(errorText(error, displayName(described)));
        return false;
    }
    // What the camera made of the value (rounded to its step) is what comes
    // back next time.
    if (described.type != V4L2_CTRL_TYPE_BUTTON) {
        const V4l2Control *now = find(id);
        // If the read-back failed, the value asked for is remembered instead.
        remember(id, now && now->hasValue ? now->value : value);
    }
    return true;
}

bool CameraControls::resetToDefaults()
{
    if (m_lost) {
        emit failed(errorText(ENODEV, QString()));
        return false;
    }
    // The automatic modes last, so that what they govern is set while it is
    // still free; and a second pass for what a mode held until its default
    // set it free.
    QList<quint32> pending;
    // Controls without the UPDATE flag are queued first and automatic modes last. Buttons, class
    // headings and read-only controls are left out.
    for (const bool masters : {false, true}) {
        for (const V4l2Control &control : qAsConst(m_controls)) {
            if (control.type != V4L2_CTRL_TYPE_BUTTON && !control.isClassHeading()
                && !control.isReadOnly() && bool(control.flags & V4L2_CTRL_FLAG_UPDATE) == masters)
                pending.append(control.id);
        }
    }
    int lastError = 0;
    QString lastName;
    // The second pass retries only what the first refused, after a refresh. For example, a control
    // held by an automatic mode is retried once that mode has taken its default.
    for (int pass = 0; pass < 2 && !pending.isEmpty() && !m_lost; ++pass) {
        QList<quint32> refused;
        for (const quint32 id : qAsConst(pending)) {
            const V4l2Control *control = find(id);
            if (!control)
                continue;
            // A control already known to be at its default is not written again.
            if (control->hasValue && control->value == control->defaultValue)
                continue;
            const int error = setOne(*control, control->defaultValue);
            checkLost();
            // The break leaves the pass. The refresh() below then returns at once, and the loop
            // condition ends the passes.
            if (m_lost)
                break;
            if (error != 0) {
                refused.append(id);
                lastError = error;
                lastName = displayName(*control);
            }
        }
        refresh();
        pending = refused;
    }
    // Remembered values are dropped from both the unsaved map and the store, even when the camera
    // was lost midway.
    forgetValues(m_identity);
    if (m_lost) {
        emit failed(errorText(ENODEV, QString()));
        return false;
    }
    // What is still refused is either driven by an automatic mode (its value
    // does not matter then) or a real refusal worth telling.
    for (const quint32 id : qAsConst(pending)) {
        const V4l2Control *control = find(id);
        if (control && !control->isInactive()) {
            // The message uses the most recent refusal recorded in any pass.
            emit failed(errorText(lastError, lastName));
            return false;
        }
    }
    return true;
}

int CameraControls::applySaved()
{
    if (m_lost)
        return 0;
    // Stored values and not-yet-written values are merged here. Nothing is read from m_controls'
    // current values except to skip matches.
    const QHash<quint32, qint64> saved = savedValues(m_identity);
    if (saved.isEmpty())
        return 0;
    int applied = 0;
    // Automatic modes first: they decide which of the others the camera
    // accepts.
    for (const bool masters : {true, false}) {
        // Iterating by reference is fine because nothing inside the loop replaces m_controls. The
        // refresh() after it updates the flags and values the second pass relies on, for example
        // which controls are inactive.
        for (const V4l2Control &control : m_controls) {
            if (bool(control.flags & V4L2_CTRL_FLAG_UPDATE) != masters)
                continue;
            const auto it = saved.constFind(control.id);
            if (it == saved.constEnd())
                continue;
            // A value is skipped but stays stored, so it may apply when the device takes it again.
            // The warning is printed only for active controls, since an inactive one is expected
            // to refuse.
            if (!control.isEditable() || !control.accepts(*it)) {
                if (!control.isInactive())
                    qDebug().noquote() << "WARNING: Not putting back" << control.name << "="
                                       << *it << ": the camera does not take it.";
                continue;
            }
            if (control.hasValue && control.value == *it)
                continue;
            // The count includes only successful writes. A refused write is neither reported
            // through failed() nor forgotten.
            if (setOne(control, *it) == 0)
                ++applied;
            checkLost();
            if (m_lost)
                return applied;
        }
        refresh();
        if (m_lost)
            return applied;
    }
    return applied;
}

void CameraControls::remember(quint32 id, qint64 value)
{
    // A camera without an identity has nothing remembered for it.
    if (m_identity.isEmpty())
        return;
    unsavedValues()[m_identity].insert(id, value);
    // The timer is created on first use and owned by this object.
    if (!m_saveTimer) {
        m_saveTimer = new QTimer(this);
        m_saveTimer->setSingleShot(true);
        m_saveTimer->setInterval(SaveDelayMs);
        connect(m_saveTimer, &QTimer::timeout, this, &CameraControls::saveRemembered);
    }
    // A running timer is not restarted, so writes come SaveDelayMs after the first change of a
    // burst. While a slider is dragged, that means about one write every half second instead of
    // one per value.
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

void CameraControls::saveRemembered()
{
    // If the write fails, the values stay in the map and are tried again at the next save.
    const QHash<quint32, qint64> unsaved = unsavedValues().value(m_identity);
    if (unsaved.isEmpty())
        return;
    const QString group = groupOf(m_identity);
    QString reason;
    const bool saved = SettingsFile::update(
        [&](QSettings &store) {
            for (auto it = unsaved.cbegin(); it != unsaved.cend(); ++it)
                store.setValue(group + QLatin1Char('/') + keyOf(it.key()), it.value());
        },
        &reason);
    if (saved)
        unsavedValues().remove(m_identity);
    else
        qCWarning(lcCapture) << "The camera's settings could not be kept:" << reason;
}

QHash<quint32, qint64> CameraControls::savedValues(const QString &identity)
{
    QHash<quint32, qint64> values;
    if (identity.isEmpty())
        return values;
    QSettings store = settingsStore();
    store.beginGroup(groupOf(identity));
    const QStringList keys = store.childKeys();
    for (const QString &key : keys) {
        bool idOk = false;
        bool valueOk = false;
        const quint32 id = key.toUInt(&idOk, 16);
        const qint64 value = store.value(key).toLongLong(&valueOk);
        // A hand-edited or damaged entry is left out, not guessed at.
        if (idOk && valueOk && id != 0 && value >= INT32_MIN && value <= INT32_MAX)
            values.insert(id, value);
    }
    // Unsaved values, from whichever instance set them, override the stored ones for the same id.
    const QHash<quint32, qint64> unsaved = unsavedValues().value(identity);
    for (auto it = unsaved.cbegin(); it != unsaved.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

void CameraControls::forgetValues(const QString &identity)
{
    if (identity.isEmpty())
        return;
    // The map is cleared first so that a later saveRemembered() has nothing old to write back.
    unsavedValues().remove(identity);
    QString reason;
    if (!SettingsFile::update([&](QSettings &store) { store.remove(groupOf(identity)); }, &reason))
        qCWarning(lcCapture) << "The camera's settings could not be forgotten:" << reason;
}

QString CameraControls::displayName(const V4l2Control &control)
{
    switch (control.id) {
    // Class headings also get translated names.
    case V4L2_CID_USER_CLASS:
        return tr("Image");
    case V4L2_CID_CAMERA_CLASS:
        return tr("Camera");
    case V4L2_CID_BRIGHTNESS:
        return tr("Brightness");
    case V4L2_CID_CONTRAST:
        return tr("Contrast");
    case V4L2_CID_SATURATION:
        return tr("Saturation");
    case V4L2_CID_HUE:
        return tr("Hue");
    case V4L2_CID_GAMMA:
        return tr("Gamma");
    case V4L2_CID_SHARPNESS:
        return tr("Sharpness");
    case V4L2_CID_GAIN:
        return tr("Gain");
    case V4L2_CID_BACKLIGHT_COMPENSATION:
        return tr("Backlight compensation");
    case V4L2_CID_AUTO_WHITE_BALANCE:
        return tr("Automatic white balance");
    case V4L2_CID_WHITE_BALANCE_TEMPERATURE:
        return tr("White balance temperature");
    case V4L2_CID_POWER_LINE_FREQUENCY:
        return tr("Power line frequency");
    case V4L2_CID_EXPOSURE_AUTO:
        return tr("Exposure mode");
    case V4L2_CID_EXPOSURE_ABSOLUTE:
        return tr("Exposure time");
    case V4L2_CID_FOCUS_ABSOLUTE:
        return tr("Focus");
    case V4L2_CID_FOCUS_AUTO:
        return tr("Automatic focus");
    case V4L2_CID_ZOOM_ABSOLUTE:
        return tr("Zoom");
    default:
        return control.name;
    }
}

QString CameraControls::displayMenuItem(const V4l2Control &control, const V4l2MenuItem &item)
{
    // Only the Off and Automatic power-line items and the four exposure modes are translated.
    // Every other item keeps the device's name.
    if (control.id == V4L2_CID_POWER_LINE_FREQUENCY) {
        switch (item.index) {
        case V4L2_CID_POWER_LINE_FREQUENCY_DISABLED:
            return tr("Off");
        case V4L2_CID_POWER_LINE_FREQUENCY_AUTO:
            return tr("Automatic");
        default:
            break;
        }
    } else if (control.id == V4L2_CID_EXPOSURE_AUTO) {
        switch (item.index) {
        case V4L2_EXPOSURE_AUTO:
            return tr("Automatic");
        case V4L2_EXPOSURE_MANUAL:
            return tr("Manual mode");
        case V4L2_EXPOSURE_SHUTTER_PRIORITY:
            return tr("Shutter priority");
        case V4L2_EXPOSURE_APERTURE_PRIORITY:
            return tr("Aperture priority");
        default:
            break;
        }
    }
    return item.name;
}

QString CameraControls::errorText(int error, const QString &name)
{
    switch (error) {
    // ENOENT counts as unplugged too. Callers pass an empty name for this case, and the text does
    // not use it.
    case ENODEV:
    case ENOENT:
        return tr("The camera was disconnected.");
    case EACCES:
        return tr("%1 cannot be changed now: it is read-only, or an automatic mode sets it.")
            .arg(name);
    case EBUSY:
        return tr("The camera is busy and did not change %1. Try again.").arg(name);
    case EINVAL:
    case ERANGE:
        return tr("The camera does not accept this value for %1.").arg(name);
    default:
        return tr("The camera did not change %1 (%2).")
            .arg(name, QString::fromLocal8Bit(strerror(error)));
    }
}
