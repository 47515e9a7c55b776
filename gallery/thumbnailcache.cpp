#include "thumbnailcache.h"

#include "galleryfiles.h"
#include "picturedecoder.h"
#include "thumbnailicon.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

ThumbnailCache::ThumbnailCache(const QString &folder)
    : m_folder(folder)
{
}

QString ThumbnailCache::thumbnailPath(const QString &path) const
{
    return m_folder + QLatin1Char('/') + QFileInfo(GalleryFiles::pictureFor(path)).fileName();
}

namespace {
bool makeThumbnail(const QString &source, const QString &thumbnail)
{
    const QImage picture = PictureDecoder(source).readScaledToWidth(ThumbnailCache::Width);
    if (picture.isNull())
        return false;
    QDir().mkpath(QFileInfo(thumbnail).absolutePath());
    // A thumbnail is reused for as long as its file exists: one cut short
    // by a crash would stay broken, so it appears only when complete.
    QSaveFile file(thumbnail);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray format = QFileInfo(thumbnail).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QImageWriter writer(&file, format);
    if (!writer.write(picture.scaledToWidth(ThumbnailCache::Width, Qt::FastTransformation))) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

bool ThumbnailCache::prepare(const QString &path)
{
    const QString thumbnail = thumbnailPath(path);
    const bool cached = QFileInfo::exists(thumbnail)
                        || makeThumbnail(GalleryFiles::pictureFor(path), thumbnail);
    m_icons.insert(path, cached ? ThumbnailIcon::icon(thumbnail) : QIcon());
    return cached;
}

void ThumbnailCache::remove(const QString &path)
{
    const QString cached = m_folder + QLatin1Char('/') + QFileInfo(path).fileName();
    // Only a thumbnail: the cache's own file, made again from its picture.
    QFile::remove(cached);
    ThumbnailIcon::forget(cached);
    m_icons.remove(path);
}

void ThumbnailCache::overlay(const QString &path, const QPixmap &overlay)
{
    QPixmap icon = m_icons.value(path).pixmap(Width, Width, QIcon::Normal, QIcon::Off);
    if (icon.isNull()) {
        icon = QPixmap(Width, Width);
        icon.fill(Qt::transparent);
    }
    QPainter painter(&icon);
    painter.drawPixmap(0, 0, overlay);
    painter.end();
    m_icons.insert(path, QIcon(icon));
}
