/*
 * Keeps the user's preferences in one object shared by the whole program. loadSettings reads each
 * value from a native-format, user-scope QSettings store and replaces anything out of range or of
 * the wrong type with a default. saveSettings writes every member back through
 * SettingsFile::update. Callers change members directly and then call saveSoon, which marks the
 * settings unsaved and arms one single-shot timer, so a burst of changes becomes one write;
 * whatever is still pending is written when the application is about to quit. A failed write keeps
 * the settings marked unsaved and emits saveFailed only for a reason not already reported, and
 * captureFolder picks, per capture kind, the chosen folder or the default one.
 */
#include "globelsettings.h"

#include "platform/settingsfile.h"
#include "capture/capturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>

const QString g_ext = QStringLiteral(".mp4");

// Owns the object that instance() creates on first use; QScopedPointer deletes it during static
// destruction.
QScopedPointer<GlobelSettings> GlobelSettings::_instance;

namespace {
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString madeFolder(const QString &folder)
{
    // mkpath creates missing parents too; the path is returned whether or not it could be made.
    QDir().mkpath(folder);
    return folder;
}

QSize readSize(const QSettings &store, const QString &key, QSize fallback, int minimum)
{
    // A stored value that is not a size converts to an invalid QSize of -1 by -1, which fails the
    // minimum check. For example, a stored VideoSize of 0 by 240 with minimum 1 gives 320 by 240,
    // while a StillSize of 0 by 0 with minimum 0 is kept.
    const QSize size = store.value(key, fallback).toSize();
    const bool sane = size.width() >= minimum && size.height() >= minimum
                      && size.width() <= GlobelSettings::MaxFrameSide
                      && size.height() <= GlobelSettings::MaxFrameSide;
    return sane ? size : fallback;
}

float readMagnification(const QSettings &store)
{
    bool ok = false;
    const float value = store.value(QStringLiteral("SystemMagnification"), QStringLiteral("0.0"))
                            .toFloat(&ok);
    // Text that does not parse, NaN, infinity, negatives and anything above the maximum all read
    // as 0, the value shown as none; for example a stored "-2" loads as 0.
    if (!ok || !std::isfinite(value) || value < 0 || value > GlobelSettings::MaxMagnification)
        return 0.0f;
    return value;
}

QString readLanguage(const QSettings &store)
{
    // Static, so it is compiled once. "de_DE" and "zho_CN" pass; "de" or "DE_de" read as en_US.
    // "None" is let through because LanguageMenu stores it when no translation matched.
    static const QRegularExpression localeName(QStringLiteral("^[a-z]{2,3}_[A-Z]{2}$"));
    const QString language = store.value(QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    if (language == QLatin1String("None") || localeName.match(language).hasMatch())
        return language;
    return QStringLiteral("en_US");
}

// Only what saveSettings writes counts; anything else is the default.
bool readSwitch(const QSettings &store, const QString &key, bool fallback)
{
    const QVariant value = store.value(key);
    // A store that keeps types returns a Bool, one that keeps text returns "true" or "false"; "1"
    // or "yes" fall back.
    if (value.type() == QVariant::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

int readDeviceType(const QSettings &store)
{
    bool ok = false;
    const int type = store.value(QStringLiteral("LastDeviceType"), 0).toInt(&ok);
    // Only 0, 1 and 2 are accepted; a stored 5 or a non-number reads as 0.
    return ok && type >= 0 && type <= 2 ? type : 0;
}
} // namespace

GlobelSettings::GlobelSettings()
    : videoSize(-1, -1)
    , stillSize(-1, -1)
{
    // Every instance is filled at construction, so the invalid sizes above never reach a reader.
    loadSettings();
}

GlobelSettings::~GlobelSettings() = default;

GlobelSettings *GlobelSettings::instance()
{
    // Created on the first call, which is when the settings are first read.
    if (!_instance)
        _instance.reset(new GlobelSettings);
    return _instance.data();
}

void GlobelSettings::loadSettings()
{
    // The application name is passed as the organization and "Settings" as the application, which
    // together decide where the store lives.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QCoreApplication::applicationName(), QStringLiteral("Settings"));
    // The default folder is created on every load, even when a folder was stored, because the
    // fallback argument is evaluated before value() runs.
    videoDir = store.value(QStringLiteral("Directorys/Video"), madeFolder(defaultVideoDir()))
                   .toString();
    photoDir = store.value(QStringLiteral("Directorys/Photo"), madeFolder(defaultPhotoDir()))
                   .toString();
    systemMagnification = readMagnification(store);
    showCrossing = store.value(QStringLiteral("ShowCrossing"), true).toBool();
    language = readLanguage(store);
    videoSize = readSize(store, QStringLiteral("VideoSize"), QSize(320, 240), 1);
    stillSize = readSize(store, QStringLiteral("StillSize"), QSize(0, 0), 0);
    showDateTimeString = store.value(QStringLiteral("ShowDateTimeString"), false).toBool();
    lastDeviceType = readDeviceType(store);
    showScaleBar = store.value(QStringLiteral("ShowScaleBar"), false).toBool();
    // The same screen DPI is handed to calibrations.save, so loading and saving agree on it.
    calibrations.load(store, Magnification::screenDpi());
    stretchToFit = readSwitch(store, QStringLiteral("StretchToFit"), false);
    // These two have no default and stay empty until a folder is first chosen.
    importDir = store.value(QStringLiteral("Directorys/Import")).toString();
    saveAllDir = store.value(QStringLiteral("Directorys/SaveAll")).toString();
    // Anything but what saveSettings wrote is refused by restoreGeometry.
    const QVariant geometry = store.value(QStringLiteral("WindowGeometry"));
    // An empty geometry also makes saveSettings leave any stored geometry as it is.
    windowGeometry = geometry.type() == QVariant::ByteArray ? geometry.toByteArray() : QByteArray();
}

void GlobelSettings::saveSettings()
{
    QString reason;
    // The lambda writes every member; update returns false and fills reason when the write does
    // not succeed.
    const bool saved = SettingsFile::update(
        [this](QSettings &store) {
            store.setValue(QStringLiteral("Directorys/Video"), videoDir);
            store.setValue(QStringLiteral("Directorys/Photo"), photoDir);
            store.setValue(QStringLiteral("SystemMagnification"), systemMagnification);
            store.setValue(QStringLiteral("ShowCrossing"), showCrossing);
            store.setValue(QStringLiteral("Language"), language);
            store.setValue(QStringLiteral("VideoSize"), videoSize);
            store.setValue(QStringLiteral("StillSize"), stillSize);
            store.setValue(QStringLiteral("ShowDateTimeString"), showDateTimeString);
            store.setValue(QStringLiteral("LastDeviceType"), lastDeviceType);
            store.setValue(QStringLiteral("ShowScaleBar"), showScaleBar);
            calibrations.save(store, Magnification::screenDpi());
            store.setValue(QStringLiteral("StretchToFit"), stretchToFit);
            store.setValue(QStringLiteral("Directorys/Import"), importDir);
            store.setValue(QStringLiteral("Directorys/SaveAll"), saveAllDir);
            // Skipped while empty, so a geometry saved in an earlier run is not erased before the
            // window has been shown.
            if (!windowGeometry.isEmpty())
                store.setValue(QStringLiteral("WindowGeometry"), windowGeometry);
        },
        &reason);
    // A direct save, as from closeEvent, makes a pending delayed one pointless; after a failure
    // the next saveSoon starts the timer again.
    if (m_saveTimer)
        m_saveTimer->stop();
    if (saved) {
        m_unsaved = false;
        // Cleared on success, so a later failure with the same reason as before is reported again.
        m_reportedFailure.clear();
        return;
    }
    // Kept as unsaved: the next change tries again. The same reason is told
    // once, not at every change.
    if (reason != m_reportedFailure) {
        m_reportedFailure = reason;
        emit saveFailed(SettingsFile::path(), reason);
    }
}

void GlobelSettings::saveSoon()
{
    // Marked first, so the aboutToQuit handler sees the change even if the timer has not fired.
    m_unsaved = true;
    // Without an application object there is no event loop to fire a timer, so the write happens
    // at once.
    if (!QCoreApplication::instance()) {
        saveSettings();
        return;
    }
    if (!m_saveTimer) {
        // The QPointer reads null once the application object has deleted the timer, so a later
        // saveSoon builds a new one and saveSettings skips the stop.
        m_saveTimer = new QTimer(QCoreApplication::instance());
        m_saveTimer->setSingleShot(true);
        m_saveTimer->setInterval(SaveDelayMs);
        connect(m_saveTimer, &QTimer::timeout, this, &GlobelSettings::saveSettings);
        // What is still waiting goes before the event loop ends.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (m_unsaved)
                saveSettings();
        });
    }
    // Not restarted by every change: a stream of changes is saved within
    // the delay of the first.
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

QString GlobelSettings::defaultVideoDir()
{
    return documentsFolder() + QStringLiteral("/Orvelle_Video");
}

QString GlobelSettings::defaultPhotoDir()
{
    return documentsFolder() + QStringLiteral("/Orvelle_Photo");
}

QString GlobelSettings::captureFolder(CaptureKind kind, QString *notice)
{
    const QString &chosen = kind == Photos ? photoDir : videoDir;
    // Index 0 is for photos and 1 for videos; these refer to the members, so the assignments below
    // persist between calls.
    QString &passedOver = m_passedOver[kind == Photos ? 0 : 1];
    bool &told = m_told[kind == Photos ? 0 : 1];
    const QString fallback = kind == Photos ? defaultPhotoDir() : defaultVideoDir();
    // A chosen folder equal to the default skips the usability check, since loadSettings creates
    // the default folder.
    if (chosen == fallback || CaptureFiles::isUsableFolder(chosen)) {
        // Resetting the flag means that if the folder later fails again, the user is told once
        // more.
        told = false;
        return chosen;
    }
    // Empty, relative, or on a drive that is not there: captures must not
    // go astray (an empty folder put them at the root of the file system,
    // a missing drive's folder would be made on the bare mount point).
    if (notice && (!told || passedOver != chosen)) {
        told = true;
        passedOver = chosen;
        *notice = kind == Photos
                      ? tr("The photo folder \"%1\" cannot be used now; photos are saved in %2 until it can.")
                            .arg(chosen, fallback)
                      : tr("The video folder \"%1\" cannot be used now; videos are saved in %2 until it can.")
                            .arg(chosen, fallback);
    }
    // photoDir and videoDir keep the user's choice; only this call's result falls back.
    return fallback;
}

void GlobelSettings::setSaveAllDir(const QString &dir)
{
    // An empty or unchanged folder schedules no write.
    if (dir.isEmpty() || dir == saveAllDir)
        return;
    saveAllDir = dir;
    saveSoon();
}

void GlobelSettings::setPhotoDir(const QString &dir)
{
    // Unlike setSaveAllDir, these do not schedule a save; an empty path leaves the folder as it
    // was.
    if (!dir.isEmpty())
        photoDir = dir;
}

void GlobelSettings::setVideoDir(const QString &dir)
{
    if (!dir.isEmpty())
        videoDir = dir;
}

QString GlobelSettings::magnificationText() const
{
    // The "None" text is translated here, so a 0 magnification reads in the interface's language.
    return Magnification::format(double(systemMagnification), tr("None"));
}

bool GlobelSettings::setSystemMagnification(float magnification)
{
    // Same bounds as readMagnification, so any value accepted here reads back unchanged after a
    // save.
    if (!std::isfinite(magnification) || magnification < 0 || magnification > MaxMagnification)
        return false;
    systemMagnification = magnification;
    saveSoon();
    emit MagnificationChanged(magnification);
    return true;
}
