#include "capturefiles.h"

#include "magnification.h"
#include "photoresolution.h"
#include "platform/safefile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <functional>

namespace {
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

bool taken(const QString &path)
{
    // A dangling link takes the name as much as a file does.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A new file appears under `destination` only once complete and on disk:
// a crash, a kill or a full disk leaves at most a hidden temporary file,
// never a part under the real name, and nothing that appeared there
// meanwhile is replaced.
bool writeNewFile(const QString &destination,
                  const std::function<bool(QIODevice &, QString *)> &write, QString *error)
{
    if (taken(destination))
        return fail(error, QStringLiteral("%1 exists already").arg(destination));
    return SafeFile::writeWith(destination, write, error, SafeFile::CreateNew);
}

} // namespace

bool CopyFile(const QString &source, const QString &folder)
{
    return CaptureFiles::copyToNewFile(
        source, folder + QLatin1Char('/') + QFileInfo(source).fileName());
}

namespace CaptureFiles {

QString captureName(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyMMddhhmmsszzz"));
}

bool isCaptureName(const QString &fileName, const QString &suffix)
{
    constexpr int StemLength = 15; // yyMMddhhmmsszzz
    if (!fileName.endsWith(suffix) || fileName.size() < StemLength + suffix.size())
        return false;
    const QStringRef stem = fileName.leftRef(fileName.size() - suffix.size());
    auto digits = [](const QStringRef &text) {
        return !text.isEmpty()
               && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (!digits(stem.left(StemLength)))
        return false;
    if (stem.size() == StemLength)
        return true;
    return stem.at(StemLength) == QLatin1Char('_') && digits(stem.mid(StemLength + 1));
}

QString uniqueStem(const QString &folder, const QString &base, const QStringList &suffixes)
{
    auto used = [&](const QString &stem) {
        // Drawings left beside a photo deleted elsewhere would be restored
        // onto a new photo of the same name.
        for (const QString &suffix : suffixes) {
            const QString path = filePath(folder, stem, suffix);
            if (taken(path) || taken(annotationsPathFor(path)))
                return true;
        }
        return false;
    };
    QString stem = base;
    for (int n = 1; used(stem); ++n)
        stem = base + QLatin1Char('_') + QString::number(n);
    return stem;
}

QString annotationsPathFor(const QString &picture)
{
    return picture + QStringLiteral(".annotations.json");
}

QString filePath(const QString &folder, const QString &stem, const QString &suffix)
{
    return folder + QLatin1Char('/') + stem + suffix;
}

QString newPhotoPath(const QString &folder, const QDateTime &when)
{
    const QString jpg = QStringLiteral(".jpg");
    return filePath(folder, uniqueStem(folder, captureName(when), {jpg}), jpg);
}

VideoFiles newVideoFiles(const QString &folder, const QDateTime &when, const QString &videoSuffix)
{
    const QString jpg = QStringLiteral(".jpg");
    const QString stem = uniqueStem(folder, captureName(when), {videoSuffix, jpg});
    return {filePath(folder, stem, videoSuffix), filePath(folder, stem, jpg)};
}

QString newStillPath(const QString &folder, const QDateTime &when)
{
    const QString bmp = QStringLiteral(".bmp");
    const QString stem = uniqueStem(folder, captureName(when), {bmp, QStringLiteral(".jpg")});
    return filePath(folder, stem, bmp);
}

QString importPath(const QString &folder, const QString &source)
{
    const QFileInfo info(source);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return filePath(folder, uniqueStem(folder, info.completeBaseName(), {suffix}), suffix);
}

bool isUsableFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    const QFileInfo info(QDir::cleanPath(folder));
    if (QDir(info.absoluteFilePath()).isRoot())
        return false;
    if (info.exists())
        return info.isDir() && info.isWritable();
    // A folder that does not exist yet is made by the first capture, but
    // only in a folder that is there: a missing parent may be a drive that
    // is not mounted, and making it would fill the bare mount point.
    const QFileInfo parent(info.absolutePath());
    return parent.isDir() && parent.isWritable();
}

bool saveNewImage(const QImage &image, const QString &path, int quality, QString *error)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    return writeNewFile(
        path,
        [&](QIODevice &file, QString *why) {
            const QByteArray encoded =
                PhotoResolution::encode(image, format.constData(), quality, why);
            if (encoded.isEmpty())
                return false;
            if (file.write(encoded) == encoded.size())
                return true;
            return fail(why, file.errorString());
        },
        error);
}

bool savePhoto(const QImage &frame, const QString &path, double magnification, int quality,
               QString *error)
{
    QImage photo = frame;
    Magnification::applyTo(photo, magnification, frame.logicalDpiX());
    return saveNewImage(photo, path, quality, error);
}

bool copyToNewFile(const QString &source, const QString &destination, QString *error)
{
    // Opening a pipe or a device for reading can block for ever.
    if (!QFileInfo(source).isFile())
        return fail(error, QStringLiteral("%1 is not a file").arg(source));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    return writeNewFile(
        destination,
        [&](QIODevice &out, QString *why) {
            QByteArray block;
            while (!(block = in.read(1 << 20)).isEmpty()) {
                if (out.write(block) != block.size())
                    return fail(why, out.errorString());
            }
            if (in.error() != QFileDevice::NoError)
                return fail(why, in.errorString());
            return true;
        },
        error);
}

} // namespace CaptureFiles
