/*
 * Finds, checks, makes and deletes the thumbnail files of gallery entries, and keeps each entry's
 * icon in memory by its path. Both prepare() and icon() go through find(), which tries the
 * thumbnail named by the picture's hash, then, for an entry loaded from a list, the former name.
 * When neither is usable, make() decodes the picture through PictureDecoder and writes a new
 * thumbnail. The m_entries table is shared by every method: overlay() repaints an entry's icon
 * there, and remove() takes the entry out before deleting the thumbnail.
 */
#include "thumbnailcache.h"

#include "galleryfiles.h"
#include "picturedecoder.h"
#include "thumbnailicon.h"
#include "platform/logcategories.h"
#include "platform/safefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <sys/stat.h>

namespace {
// A directory, FIFO or device counts as absent, just like a path that cannot be read.
bool statOf(const QString &path, struct stat *info)
{
    return ::stat(QFile::encodeName(path).constData(), info) == 0 && S_ISREG(info->st_mode);
}

// Seconds are compared first, then nanoseconds; equal times count as not older, so 10.5 s against
// 10.5 s is true and 10.4 s against 10.5 s is false.
bool notOlder(const struct stat &a, const struct stat &b)
{
    return a.st_mtim.tv_sec > b.st_mtim.tv_sec
           || (a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec >= b.st_mtim.tv_nsec);
}

// A thumbnail file that can be shown: not empty, and it decodes. The
// decoded picture is kept for the first paint.
QIcon usable(const QString &file, const struct stat &info)
{
    // An empty file, such as one left by an interrupted write, is refused without decoding.
    if (info.st_size <= 0)
        return QIcon();
    // The decoding rule applies here too, so an oversized or unreadable thumbnail gives a null
    // icon.
    const QImage picture = PictureDecoder(file).read();
    if (picture.isNull())
        return QIcon();
    return ThumbnailIcon::icon(file, QPixmap::fromImage(picture));
}
} // namespace

ThumbnailCache::ThumbnailCache(const QString &folder)
    : m_folder(folder)
{
}

QString ThumbnailCache::thumbnailFolder() const
{
    return m_folder + QStringLiteral("/thumbnails");
}

QString ThumbnailCache::thumbnailPath(const QString &path) const
{
    const QString picture = GalleryFiles::pictureFor(path);
    struct stat info {};
    if (!statOf(picture, &info))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QFile::encodeName(QFileInfo(picture).absoluteFilePath()));
    // Size, modification time to the nanosecond and inode go into the hash, so a picture replaced
    // in place gets a different name.
    hash.addData(QByteArray::number(qint64(info.st_size)) + ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec))
                 + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ' '
                 + QByteArray::number(quint64(info.st_ino)));
    const QString suffix = QFileInfo(picture).suffix().toLower();
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    // The name keeps the first 32 of the 40 hex digits of SHA-1.
    return thumbnailFolder() + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex().left(32))
           + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
}

QString ThumbnailCache::formerPath(const QString &path) const
{
    return m_folder + QLatin1Char('/') + QFileInfo(GalleryFiles::pictureFor(path)).fileName();
}

ThumbnailCache::Entry ThumbnailCache::make(const QString &picture, const QString &thumbnail)
{
    // A picture wider than Width is decoded already reduced, so 4000×3000 gives 144×108; a
    // narrower one comes back at full size.
    const QImage full = PictureDecoder(picture).readScaledToWidth(Width);
    if (full.isNull())
        return Entry();
    // This stretches narrower pictures up to Width, so 100×50 becomes 144×72.
    const QImage scaled = full.scaledToWidth(Width, Qt::FastTransformation);
    QDir().mkpath(thumbnailFolder());
    // The format is the suffix thumbnailPath() chose: "jpg" or "png".
    const QByteArray format = QFileInfo(thumbnail).suffix().toLatin1();
    QString error;
    const bool written = SafeFile::writeWith(
        thumbnail,
        [&](QIODevice &device, QString *why) {
            QImageWriter writer(&device, format);
            if (writer.write(scaled))
                return true;
            *why = writer.errorString();
            return false;
        },
        &error);
    if (written)
        return {thumbnail, ThumbnailIcon::icon(thumbnail, QPixmap::fromImage(scaled))};
    // Shown all the same; made again next time.
    if (!m_writeFailureLogged) {
        // The warning is logged once for the life of the cache, not once per picture.
        m_writeFailureLogged = true;
        qCWarning(lcGallery).noquote() << QStringLiteral("WARNING: thumbnail not kept: ") + error;
    }
    // With no file recorded, remove() later falls back to thumbnailPath().
    return {QString(), QIcon(QPixmap::fromImage(scaled))};
}

ThumbnailCache::Entry ThumbnailCache::find(const QString &path, bool former)
{
    const QString picture = GalleryFiles::pictureFor(path);
    struct stat source {};
    if (!statOf(picture, &source))
        return Entry();
    const QString thumbnail = thumbnailPath(path);
    struct stat cached {};
    if (statOf(thumbnail, &cached)) {
        const QIcon icon = usable(thumbnail, cached);
        if (!icon.isNull())
            return {thumbnail, icon};
        // Cut short or damaged: it would be reused for ever.
        QFile::remove(thumbnail);
        ThumbnailIcon::forget(thumbnail);
    }
    const QString old = formerPath(path);
    // One older than the picture was made of another picture of its name.
    if (former && statOf(old, &cached) && notOlder(cached, source)) {
        const QIcon icon = usable(old, cached);
        if (!icon.isNull())
            return {old, icon};
    }
    // Reached when the hashed thumbnail is missing or was just deleted as unusable.
    return make(picture, thumbnail);
}

bool ThumbnailCache::prepare(const QString &path)
{
    // A new capture: a thumbnail under a former name shows another picture.
    const Entry found = find(path, false);
    // A null result is stored as well, so icon() returns it without decoding again.
    m_entries.insert(path, found);
    return !found.icon.isNull();
}

QIcon ThumbnailCache::icon(const QString &path)
{
    const auto known = m_entries.constFind(path);
    if (known != m_entries.constEnd())
        return known->icon;
    // Not prepared, so read from a list: it may have a thumbnail under a
    // former name.
    const Entry found = find(path, true);
    // A picture that cannot be seen now may come back with its drive.
    if (!found.icon.isNull() || QFileInfo::exists(GalleryFiles::pictureFor(path)))
        m_entries.insert(path, found);
    return found.icon;
}

void ThumbnailCache::remove(const QString &path)
{
    const Entry entry = m_entries.take(path);
    if (GalleryFiles::isVideo(path))
        return;
    // When the picture cannot be seen, this path is empty and fails the folder test below, so
    // nothing is deleted.
    const QString made = !entry.file.isEmpty() ? entry.file : thumbnailPath(path);
    // Thumbnails under a former name lie directly in the data folder, outside the thumbnail
    // folder, so they are kept.
    if (!made.startsWith(thumbnailFolder() + QLatin1Char('/')))
        return;
    // Only a thumbnail: the cache's own file, made again from its picture.
    QFile::remove(made);
    ThumbnailIcon::forget(made);
}

void ThumbnailCache::overlay(const QString &path, const QPixmap &overlay)
{
    // An entry with no icon gives a null pixmap, which is replaced by a transparent square of
    // Width × Width.
    QPixmap icon = this->icon(path).pixmap(Width, Width, QIcon::Normal, QIcon::Off);
    if (icon.isNull()) {
        icon = QPixmap(Width, Width);
        icon.fill(Qt::transparent);
    }
    QPainter painter(&icon);
    painter.drawPixmap(0, 0, overlay);
    painter.end();
    // The entry's file is kept, so remove() can still delete the thumbnail after an overlay.
    m_entries.insert(path, {m_entries.value(path).file, QIcon(icon)});
}
