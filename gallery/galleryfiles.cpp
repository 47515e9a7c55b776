#include "galleryfiles.h"

#include "picturedecoder.h"
#include "scene/annotationsidecar.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>

QString GalleryFiles::pictureFor(const QString &path)
{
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
    const QString annotations = AnnotationSidecar::pathFor(path);
    if (!isVideo(path) && QFileInfo::exists(annotations))
        files << annotations;
    return files;
}

bool GalleryFiles::sameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0
        || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool GalleryFiles::copyFile(const QString &source, const QString &destination, QString *error)
{
    if (sameFile(source, destination))
        return true;
    // Reading a FIFO or device would block or never end.
    if (!QFileInfo(source).isFile()) {
        *error = tr("%1 is not a regular file").arg(source);
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    for (;;) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty()) {
            if (in.error() == QFileDevice::NoError)
                break;
            *error = in.errorString();
            out.cancelWriting();
            return false;
        }
        // A failed write is remembered by the save file: commit() refuses.
        if (out.write(chunk) != chunk.size())
            break;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool GalleryFiles::convertPicture(const QString &source, const QString &destination, int quality,
                                  QString *error)
{
    if (sameFile(source, destination))
        return true;
    PictureDecoder decoder(source);
    const QImage picture = decoder.read();
    if (picture.isNull()) {
        *error = decoder.errorString();
        return false;
    }
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    QImageWriter writer(&out, QFileInfo(destination).suffix().toLower().toLatin1());
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        *error = writer.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool GalleryFiles::moveToTrash(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    if (!file.moveToTrash()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
