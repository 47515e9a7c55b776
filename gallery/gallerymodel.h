#ifndef GALLERYMODEL_H
#define GALLERYMODEL_H

#include <QAbstractListModel>

#include <memory>
#include <vector>

class Photo;
class ThumbnailCache;
class VideoDurations;

// The entries of one gallery, one row per record, in the order they were
// added. The records live here and nowhere else, so the rows a view shows
// and the list a preview window steps through are one and the same.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using PhotoList = std::vector<std::unique_ptr<Photo>>;

    // A video's length in milliseconds (qint64), -1 when the file cannot be
    // read, nothing while it is not known yet or for a photo.
    enum Role { DurationRole = Qt::UserRole + 1 };

    // `thumbnails`, when given, supplies the rows' icons and must outlive
    // the model.
    explicit GalleryModel(const ThumbnailCache *thumbnails = nullptr, QObject *parent = nullptr);
    ~GalleryModel() override;

    // `durations`, when given, supplies the videos' lengths and must outlive
    // the model.
    void setDurations(VideoDurations *durations);

    // Display: the file name; tool tip: the full path; decoration: the
    // cached thumbnail.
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

    void append(std::unique_ptr<Photo> photo);
    // Removes the given rows, in any order, repeats allowed.
    void removeEntries(QList<int> rows);
    void clear();
    // Tells the views that the icon of `row` changed.
    void refreshDecoration(int row);

private:
    void durationKnown(const QString &path);

    const ThumbnailCache *m_thumbnails;
    VideoDurations *m_durations = nullptr;
    PhotoList m_entries;
};

#endif // GALLERYMODEL_H
