#ifndef THUMBNAILCACHE_H
#define THUMBNAILCACHE_H

#include <QHash>
#include <QIcon>
#include <QString>

// The gallery's thumbnails: picture files 144 pixels wide in one folder,
// each named with the file name of the picture it shows (for a video: its
// poster). A thumbnail is made once and reused while a file of its name
// exists, so later runs never decode the full pictures again.
class ThumbnailCache
{
public:
    static constexpr int Width = 144;

    explicit ThumbnailCache(const QString &folder);

    QString folder() const { return m_folder; }
    // Where the thumbnail of the entry at `path` is kept.
    QString thumbnailPath(const QString &path) const;

    // Makes the entry's thumbnail unless one is cached; true when there is
    // one afterwards. A picture the decoding rule refuses gets none.
    bool prepare(const QString &path);
    // The icon prepare() found or made for `path`; a null icon without one.
    QIcon icon(const QString &path) const { return m_icons.value(path); }
    // Paints `overlay` over the top left of the entry's icon.
    void overlay(const QString &path, const QPixmap &overlay);
    // Deletes the cached file named like `path` itself (a video's poster
    // thumbnail stays with its poster) and forgets its icon.
    void remove(const QString &path);

private:
    QString m_folder;
    QHash<QString, QIcon> m_icons;
};

#endif // THUMBNAILCACHE_H
