/*
 * A QIconEngine that decodes a thumbnail file through PictureDecoder only when a pixmap is asked
 * for, and keeps the result in the global QPixmapCache. The static icon() factories wrap a new
 * engine in a QIcon, and the overload that takes a decoded pixmap seeds the cache so the first
 * paint needs no decode. paint() and actualSize() both go through pixmap(), which gets its image
 * from thumbnail(). forget() drops the cache entry, so the next thumbnail() reads the file again.
 */
#include "thumbnailicon.h"

#include "picturedecoder.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {
constexpr int Side = 144;

// Every engine for the same file uses this one key, so forget() and the seeding icon() reach the
// entry that thumbnail() later finds.
QString cacheKeyOf(const QString &fileName)
{
    return QStringLiteral("orvelle-thumbnail:") + fileName;
}
} // namespace

ThumbnailIcon::ThumbnailIcon(const QString &fileName)
    : m_fileName(fileName)
{
}

QIcon ThumbnailIcon::icon(const QString &fileName)
{
    return QIcon(new ThumbnailIcon(fileName));
}

QIcon ThumbnailIcon::icon(const QString &fileName, const QPixmap &decoded)
{
    QPixmapCache::insert(cacheKeyOf(fileName), decoded);
    return icon(fileName);
}

QPixmap ThumbnailIcon::thumbnail() const
{
    const QString cacheKey = cacheKeyOf(m_fileName);
    QPixmap pixmap;
    // A miss happens on first use or after the cache has evicted the entry; either way the file is
    // decoded again.
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        pixmap = QPixmap::fromImage(PictureDecoder(m_fileName).read());
        QPixmapCache::insert(cacheKey, pixmap);
    }
    return pixmap;
}

void ThumbnailIcon::forget(const QString &fileName)
{
    QPixmapCache::remove(cacheKeyOf(fileName));
}

void ThumbnailIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap scaled = pixmap(rect.size(), mode, state);
    if (scaled.isNull())
        return;
    // Centres the scaled picture: a 144x96 pixmap in a 144x144 rect is drawn 24 pixels down.
    const QPoint at(rect.x() + (rect.width() - scaled.width()) / 2,
                    rect.y() + (rect.height() - scaled.height()) / 2);
    painter->drawPixmap(at, scaled);
}

QPixmap ThumbnailIcon::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QPixmap full = thumbnail();
    // Never scales up. A 144x108 thumbnail asked for at 200x200 comes back unchanged; at 72x72 it
    // becomes 72x54.
    if (full.isNull() || (full.width() <= size.width() && full.height() <= size.height()))
        return full;
    return full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize ThumbnailIcon::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // Goes through pixmap(), so asking only for the size may still decode the file.
    return pixmap(size, mode, state).size();
}

QList<QSize> ThumbnailIcon::availableSizes(QIcon::Mode, QIcon::State) const
{
    return {QSize(Side, Side)};
}

QIconEngine *ThumbnailIcon::clone() const
{
    return new ThumbnailIcon(m_fileName);
}

QString ThumbnailIcon::key() const
{
    return QStringLiteral("ThumbnailIcon");
}
