#ifndef THUMBNAILCACHE_H
#define THUMBNAILCACHE_H

#include <QHash>
#include <QIcon>
#include <QString>

// The gallery's thumbnails: picture files 144 pixels wide in a folder of
// their own, each named after the whole path, size, modification time and
// file number of the picture it shows (for a video: its poster). Two
// pictures of one name in different folders thus never share one, and a
// picture replaced by another gets a new one. Earlier versions named a
// thumbnail after its picture's file name alone, in the data folder; such
// a thumbnail is still shown for an entry loaded from a list, as long as
// it is not older than its picture.
//
// A thumbnail is looked for, checked and if need be made the first time
// its entry is shown, so that a start-up never looks at every entry's
// files. An empty or undecodable thumbnail is never used: it is made anew.
class ThumbnailCache
{
public:
    static constexpr int Width = 144;

    // `folder` is the data folder; the thumbnails go into a folder in it.
    explicit ThumbnailCache(const QString &folder);

    QString folder() const { return m_folder; }
    QString thumbnailFolder() const;
    // Where the thumbnail of the entry at `path` is kept, for its picture
    // as it is now; empty when the picture cannot be seen.
    QString thumbnailPath(const QString &path) const;
    // The name an earlier version gave it.
    QString formerPath(const QString &path) const;

    // Makes the thumbnail of a new entry now, unless one is cached; true
    // when there is one afterwards. A picture the decoding rule refuses
    // gets none.
    bool prepare(const QString &path);
    // The entry's icon, found or made the first time it is asked for; a
    // null icon when its picture gives none.
    QIcon icon(const QString &path);
    // Paints `overlay` over the top left of the entry's icon.
    void overlay(const QString &path, const QPixmap &overlay);
    // Forgets the entry's icon and deletes the thumbnail made for its
    // picture, before the picture itself goes. A video's poster thumbnail
    // stays with its poster, and a thumbnail under an earlier name, which
    // another picture of that name may show, stays too.
    void remove(const QString &path);

private:
    struct Entry
    {
        QString file;
        QIcon icon;
    };
    Entry find(const QString &path, bool former);
    Entry make(const QString &picture, const QString &thumbnail);

    QString m_folder;
    QHash<QString, Entry> m_entries;
    bool m_writeFailureLogged = false;
};

#endif // THUMBNAILCACHE_H
