#include "settingsfile.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>

#include <unistd.h>

namespace {

QString systemStorePath()
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QCoreApplication::applicationName(), QStringLiteral("Settings"));
    return store.fileName();
}

// A scratch name of its own for every update: QSettings caches what it read
// per file name, and a reused name could give back a stale copy.
QString scratchPath(const QString &settings)
{
    static std::atomic<int> serial{0};
    const QFileInfo info(settings);
    return QStringLiteral("%1/.%2.%3-%4.pending")
        .arg(info.absolutePath(), info.fileName())
        .arg(::getpid())
        .arg(++serial);
}

// The number of "key=value" lines of an INI text. QSettings writes one line
// a key, so a copy that holds fewer lines than keys lost some on its way.
int keyLines(const QByteArray &text)
{
    int keys = 0;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('[') && !trimmed.startsWith(';')
            && !trimmed.startsWith('#') && trimmed.contains('='))
            ++keys;
    }
    return keys;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QByteArray readAll(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return QByteArray();
    const QByteArray data = file.readAll();
    *ok = file.error() == QFileDevice::NoError;
    return data;
}

} // namespace

namespace SettingsFile {

QString path()
{
    return systemStorePath();
}

bool update(const std::function<void(QSettings &)> &change, QString *error)
{
    const QString settings = path();
    QString why;
    if (!SafeFile::isReplaceable(settings, &why))
        return fail(error, why);

    bool ok = true;
    const QByteArray current =
        QFileInfo::exists(settings) ? readAll(settings, &ok) : QByteArray();
    if (!ok)
        return fail(error, QCoreApplication::translate("SettingsFile", "The settings cannot be read"));

    // The first save of a new account makes the folder, as QSettings would.
    QDir().mkpath(QFileInfo(settings).absolutePath());
    const QString scratch = scratchPath(settings);
    if (!SafeFile::writeAll(scratch, current, &why, SafeFile::CreateNew))
        return fail(error, why);
    int expectedKeys = 0;
    QSettings::Status status;
    {
        QSettings copy(scratch, QSettings::IniFormat);
        change(copy);
        expectedKeys = copy.allKeys().size();
        copy.sync();
        status = copy.status();
    }
    const QByteArray updated = readAll(scratch, &ok);
    QFile::remove(scratch);
    if (!ok || status != QSettings::NoError || keyLines(updated) < expectedKeys)
        return fail(error, QCoreApplication::translate("SettingsFile",
                                                       "The settings could not be written in full"));
    if (updated == current)
        return true;
    if (!SafeFile::writeAll(settings, updated, &why))
        return fail(error, why);
    return true;
}

} // namespace SettingsFile
