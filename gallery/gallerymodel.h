#ifndef GALLERYMODEL_H
#define GALLERYMODEL_H

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

class Photo;
class ThumbnailCache;
class VideoDurations;

// The entries of one gallery, one row per record, in the order they were
// added. The records live here and nowhere else, so the rows a view shows
// and the list a preview window steps through are one and the same.
//
// An entry stays whether its file can be seen or not (a drive that is not
// mounted, a network folder that is down): whether it is there is looked
// at when the entry is shown or used, never for all entries at once.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using PhotoList = std::vector<std::unique_ptr<Photo>>;

    enum Role {
        // A video's length in milliseconds (qint64), -1 when the file
        // cannot be read, nothing while it is not known yet, for a photo,
        // or while the video is being recorded.
        DurationRole = Qt::UserRole + 1,
        // The entry's full path (QString).
        PathRole,
        // Whether the entry's file can be seen (bool).
        PresentRole,
        // Whether the entry is a recording still being written (bool).
        InProgressRole
    };

    // How long an answer to "is the file there" is trusted before it is
    // looked at again, so that an entry comes back soon after its drive.
    static constexpr int PresenceMs = 2000;

    // `thumbnails`, when given, supplies the rows' icons and must outlive
    // the model.
    explicit GalleryModel(ThumbnailCache *thumbnails = nullptr, QObject *parent = nullptr);
    ~GalleryModel() override;

    // `durations`, when given, supplies the videos' lengths and must outlive
    // the model.
    void setDurations(VideoDurations *durations);

    // Display: the file name; tool tip: the full path, with a note when the
    // file cannot be found; decoration: the cached thumbnail.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const PhotoList &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    Photo *photoAt(int row) const;
    QString pathAt(int row) const;
    QList<Photo *> photos() const;
    QStringList paths() const;
    // The records of `rows`, in that order; rows out of range are skipped.
    QList<Photo *> photosAt(const QList<int> &rows) const;

    // Whether the file of `row` can be seen, as last looked at (again when
    // that is older than PresenceMs).
    bool isPresent(int row) const;
    // Every row whose file cannot be seen now; looks at all of them.
    QList<int> missingRows() const;
    // Whether some entry was found missing the last time it was looked at.
    bool hasMissing() const;
    // The nearest row from `row`, going by `step` (1 or -1), whose file can
    // be seen now; -1 when there is none. For whoever steps through the
    // entries, such as a preview window's next and previous picture.
    static int presentRow(const PhotoList &entries, int row, int step);

    void append(std::unique_ptr<Photo> photo);
    // Appends all of `photos` as one change.
    void appendEntries(PhotoList photos);
    // Removes the given rows, in any order, repeats allowed.
    void removeEntries(QList<int> rows);
    void clear();
    // Tells the views that the icon of `row` changed.
    void refreshDecoration(int row);

    // A recording being written to `path`: shown as such, without a length.
    void setInProgress(const QString &path, bool inProgress);
    bool isInProgress(const QString &path) const { return m_inProgress.contains(path); }
    // The first row whose path is `path`; -1 without one.
    int rowOf(const QString &path) const;

private:
    struct Seen
    {
        bool present = false;
        qint64 at = 0;
    };
    void durationKnown(const QString &path);
    bool lookAt(const QString &path) const;

    ThumbnailCache *m_thumbnails;
    VideoDurations *m_durations = nullptr;
    PhotoList m_entries;
    QSet<QString> m_inProgress;
    QElapsedTimer m_clock;
    mutable QHash<QString, Seen> m_seen;
};

#endif // GALLERYMODEL_H
