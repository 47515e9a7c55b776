/*
 * Carries out the gallery's file work: it finds capture files in folders that the list does not
 * already hold, copies and converts pictures and their annotation sidecars, and sends files to the
 * trash. Copying and converting both first check whether source and destination lead to one file,
 * and then hand the writing to SafeFile::writeWith with a callback that fills the given device;
 * the anonymous failed() strips the destination's name from SafeFile's message. copyAnnotations
 * builds on copyFile and moveToTrash, so a picture written by copyFile or convertPicture gets its
 * drawings only through that second call.
 */
#include "galleryfiles.h"

#include "picturedecoder.h"
#include "capture/capturefiles.h"
#include "scene/annotationsidecar.h"

#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QFileInfo>
#include <QImageWriter>

#include <functional>

#include <sys/stat.h>

QString GalleryFiles::pictureFor(const QString &path)
{
    // For "clip.mp4" this gives "clip.jpg": the suffix's length is cut off and ".jpg" is added.
    // Any other path, a picture included, comes back unchanged.
    if (isVideo(path))
        return path.left(path.size() - videoSuffix().size()) + QStringLiteral(".jpg");
    return path;
}

QStringList GalleryFiles::filesOf(const QString &path)
{
    // A video's poster stays: it is the thumbnail's source and may be
    // wanted on its own. The drawings and measurements kept beside a photo
    // mean nothing without it.
    QStringList files{path};
    // The sidecar path is worked out for every entry, but it is added only for a photo whose
    // sidecar exists.
    const QString annotations = AnnotationSidecar::pathFor(path);
    if (!isVideo(path) && QFileInfo::exists(annotations))
        files << annotations;
    return files;
}

namespace {
// The `listed` check comes before the poster and time checks, so a listed file never costs a look
// at the disk. The callback gets the path built by QDir::filePath from the folder as passed.
QStringList captures(const QString &folder, bool videos, const QDateTime &newerThan,
                     const std::function<bool(const QString &)> &listed)
{
    const QString suffix = videos ? GalleryFiles::videoSuffix() : QStringLiteral(".jpg");
    const QDir dir(folder);
    QStringList found;
    // The name filter narrows the list by suffix only. CaptureFiles::isCaptureName decides whether
    // a name is one of the capture names.
    for (const QString &name : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name)) {
        if (!CaptureFiles::isCaptureName(name, suffix))
            continue;
        const QString path = dir.filePath(name);
        if (listed(path))
            continue;
        const QString stem = path.left(path.size() - suffix.size());
        // For "a.jpg", a file "a.mp4" beside it makes it that video's poster, so a photo scan
        // leaves it out.
        if (!videos && QFileInfo::exists(stem + GalleryFiles::videoSuffix()))
            continue;
        // A file changed exactly at `newerThan` is left out: only strictly later changes count.
        if (newerThan.isValid() && QFileInfo(path).lastModified() <= newerThan)
            continue;
        found << path;
    }
    return found;
}
} // namespace

QStringList GalleryFiles::capturesIn(const QString &folder, bool videos, const QDateTime &newerThan)
{
    // No path counts as listed, so every file with a capture name that passes the poster and time
    // checks is returned.
    return captures(folder, videos, newerThan, [](const QString &) { return false; });
}

QStringList GalleryFiles::unlistedCaptures(const QStringList &folders, bool videos, const QStringList &listed,
                                           const QDateTime &newerThan)
{
    // Made only when a folder holds a capture at all.
    QSet<QString> known;
    bool made = false;
    // The set is filled on the lambda's first call, which happens only once captures() meets a
    // file with a capture name. The listed paths are cleaned so that they compare equal to the
    // paths built from the cleaned folder.
    auto isListed = [&](const QString &path) {
        if (!made) {
            made = true;
            known.reserve(listed.size());
            for (const QString &entry : listed)
                known.insert(QDir::cleanPath(entry));
        }
        return known.contains(path);
    };
    QStringList found;
    QSet<QString> scanned;
    for (const QString &folder : folders) {
        // Empty and relative folders are skipped. "/a/b/" and "/a/./b" both clean to "/a/b", so
        // that folder is scanned only once.
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            continue;
        const QString cleaned = QDir::cleanPath(folder);
        if (scanned.contains(cleaned))
            continue;
        scanned.insert(cleaned);
        for (const QString &path : captures(cleaned, videos, newerThan, isListed)) {
            // Each found path also goes into `known`, so it is returned only once and later lambda
            // calls treat it as listed.
            if (!known.contains(path)) {
                known.insert(path);
                found << path;
            }
        }
    }
    return found;
}

bool GalleryFiles::sameFile(const QString &a, const QString &b)
{
    // stat follows symbolic links, and the two results are compared by device and inode. A hard
    // link, or a link to the file, therefore counts as the same file. If either name cannot be
    // stat'ed, for example a destination that does not exist yet, the answer is false.
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0
        || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

namespace {
// SafeFile names the file in front of its reason; the callers name it
// themselves.
bool failed(const QString &destination, const QString &error, QString *reason)
{
    // For destination "/d/x.jpg" and error "/d/x.jpg: Disk full", the reason becomes "Disk full".
    // An error without that prefix is passed on whole. The function always returns false, so
    // callers can write `copied || failed(...)`.
    const QString named = destination + QStringLiteral(": ");
    if (reason)
        *reason = error.startsWith(named) ? error.mid(named.size()) : error;
    return false;
}
} // namespace

bool GalleryFiles::copyFile(const QString &source, const QString &destination, QString *error)
{
    // Copying a file onto itself counts as done, and nothing is read or written.
    if (sameFile(source, destination))
        return true;
    // Reading a FIFO or device would block or never end.
    if (!QFileInfo(source).isFile()) {
        *error = QFileInfo::exists(source) ? tr("%1 is not a regular file").arg(source)
                                           : tr("%1 cannot be found").arg(source);
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QString why;
    const bool copied = SafeFile::writeWith(
        destination,
        [&in](QIODevice &out, QString *readError) {
            // The file is read 1 MiB (1 << 20 bytes) at a time. An empty chunk ends the loop, and
            // the file's error state then tells the end of the file from a read failure. A short
            // write returns false without setting `readError`.
            for (;;) {
                const QByteArray chunk = in.read(1 << 20);
                if (chunk.isEmpty()) {
                    if (in.error() == QFileDevice::NoError)
                        return true;
                    *readError = in.errorString();
                    return false;
                }
                if (out.write(chunk) != chunk.size())
                    return false;
            }
        },
        &why);
    // On success failed() is not called, so `error` stays untouched.
    return copied || failed(destination, why, error);
}

bool GalleryFiles::convertPicture(const QString &source, const QString &destination, int quality,
                                  QString *error)
{
    if (sameFile(source, destination))
        return true;
    // The picture is decoded in full before the destination is touched, so a source that cannot be
    // read leaves the destination as it was.
    PictureDecoder decoder(source);
    const QImage picture = decoder.read();
    if (picture.isNull()) {
        *error = decoder.errorString();
        return false;
    }
    QString why;
    const bool converted = SafeFile::writeWith(
        destination,
        [&](QIODevice &out, QString *writeError) {
            // The format comes from the destination's suffix in lower case: "Out.JPG" is written
            // as "jpg" at the given quality.
            QImageWriter writer(&out, QFileInfo(destination).suffix().toLower().toLatin1());
            writer.setQuality(quality);
            if (writer.write(picture))
                return true;
            *writeError = writer.errorString();
            return false;
        },
        &why);
    return converted || failed(destination, why, error);
}

bool GalleryFiles::copyAnnotations(const QString &source, const QString &destination, QString *error)
{
    // A video has no sidecar to copy, and a picture copied onto itself keeps its own.
    if (isVideo(source) || sameFile(source, destination))
        return true;
    const QString from = AnnotationSidecar::pathFor(source);
    const QString to = AnnotationSidecar::pathFor(destination);
    if (QFileInfo::exists(from))
        return copyFile(from, to, error);
    // Drawings of the picture just replaced would land on this one.
    const QFileInfo stale(to);
    // isSymLink is checked as well because exists() follows links and reports false for a dangling
    // one, which would otherwise stay beside the new picture.
    if (stale.exists() || stale.isSymLink())
        return moveToTrash(to, error);
    return true;
}

bool GalleryFiles::moveToTrash(const QString &path, QString *error)
{
    const QFileInfo info(path);
    // A path that is not there counts as already gone and returns true, unless it is a dangling
    // link.
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    if (!file.moveToTrash()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
