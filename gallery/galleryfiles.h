#ifndef GALLERYFILES_H
#define GALLERYFILES_H

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What the gallery does to the user's files, without asking anyone: which
// files make up an entry, and copying, converting and discarding them so
// that no file is removed or cut short before its replacement is complete.
class GalleryFiles
{
    Q_DECLARE_TR_FUNCTIONS(GalleryFiles)

public:
    // The suffix of recorded videos; the gallery knows a video by it.
    static QString videoSuffix() { return QStringLiteral(".mp4"); }
    static bool isVideo(const QString &path) { return path.endsWith(videoSuffix()); }
    // The picture that stands for an entry: the photo itself, or the poster
    // picture saved beside a video.
    static QString pictureFor(const QString &path);

    // The user's files that belong to the entry at `path` and go with it
    // when it is deleted.
    static QStringList filesOf(const QString &path);

    // The photos (or with `videos`, the videos) in `folder` that carry the
    // program's own capture names and were changed after `newerThan` (any
    // time when it is invalid), by name. A picture beside a video of its
    // stem is the video's poster, not a photo.
    static QStringList capturesIn(const QString &folder, bool videos, const QDateTime &newerThan);
    // The same for several folders, leaving out those that `listed`
    // names; only the files left are looked at for their times, so that a
    // folder of many listed captures costs no more than reading its names.
    static QStringList unlistedCaptures(const QStringList &folders, bool videos, const QStringList &listed,
                                        const QDateTime &newerThan);

    // Whether the two names lead to one file.
    static bool sameFile(const QString &a, const QString &b);

    // Copies `source` to `destination` byte for byte through SafeFile: a
    // failure leaves the destination as it was. The same file on both
    // sides is left alone. On failure `error` says why.
    static bool copyFile(const QString &source, const QString &destination, QString *error);

    // Writes the picture at `source` to `destination` in the format its
    // suffix names, at `quality`, in the same way as copyFile.
    static bool convertPicture(const QString &source, const QString &destination, int quality,
                               QString *error);

    // Gives the copy `destination` of the picture `source` the drawings
    // kept beside it. Without any, drawings left beside `destination` by
    // the picture it replaced go to the trash, since they would show on
    // this one.
    static bool copyAnnotations(const QString &source, const QString &destination, QString *error);

    // Moves the file to the desktop's trash, from where the user can bring
    // it back. A file that no longer exists counts as gone.
    static bool moveToTrash(const QString &path, QString *error);
};

#endif // GALLERYFILES_H
