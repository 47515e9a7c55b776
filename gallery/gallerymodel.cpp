#include "gallerymodel.h"

#include "galleryfiles.h"
#include "photo.h"
#include "thumbnailcache.h"
#include "videodurations.h"

#include <QFileInfo>
#include <QIcon>

#include <algorithm>

GalleryModel::GalleryModel(const ThumbnailCache *thumbnails, QObject *parent)
    : QAbstractListModel(parent)
    , m_thumbnails(thumbnails)
{
}

GalleryModel::~GalleryModel() = default;

void GalleryModel::setDurations(VideoDurations *durations)
{
    if (m_durations)
        disconnect(m_durations, nullptr, this, nullptr);
    m_durations = durations;
    if (m_durations)
        connect(m_durations, &VideoDurations::durationKnown, this, &GalleryModel::durationKnown);
}

void GalleryModel::durationKnown(const QString &path)
{
    for (int row = 0; row < count(); ++row) {
        if (pathAt(row) == path)
            emit dataChanged(index(row), index(row), {DurationRole});
    }
}

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    const Photo *photo = index.isValid() ? photoAt(index.row()) : nullptr;
    if (!photo)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(photo->get_fullpath()).fileName();
    case Qt::ToolTipRole:
        return photo->get_fullpath();
    case Qt::DecorationRole:
        return m_thumbnails ? m_thumbnails->icon(photo->get_fullpath()) : QIcon();
    case DurationRole: {
        if (!m_durations || !GalleryFiles::isVideo(photo->get_fullpath()))
            return QVariant();
        const VideoDurations::Duration duration = m_durations->duration(photo->get_fullpath());
        if (duration.state == VideoDurations::Unknown)
            return QVariant();
        return duration.state == VideoDurations::Known ? duration.ms : qint64(-1);
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags GalleryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

Photo *GalleryModel::photoAt(int row) const
{
    return row >= 0 && row < count() ? m_entries[size_t(row)].get() : nullptr;
}

QString GalleryModel::pathAt(int row) const
{
    const Photo *photo = photoAt(row);
    return photo ? photo->get_fullpath() : QString();
}

QList<Photo *> GalleryModel::photos() const
{
    QList<Photo *> all;
    for (const auto &photo : m_entries)
        all << photo.get();
    return all;
}

QStringList GalleryModel::paths() const
{
    QStringList all;
    for (const auto &photo : m_entries)
        all << photo->get_fullpath();
    return all;
}

QList<Photo *> GalleryModel::photosAt(const QList<int> &rows) const
{
    QList<Photo *> photos;
    for (int row : rows) {
        if (Photo *photo = photoAt(row))
            photos << photo;
    }
    return photos;
}

void GalleryModel::append(std::unique_ptr<Photo> photo)
{
    if (!photo)
        return;
    beginInsertRows(QModelIndex(), count(), count());
    m_entries.push_back(std::move(photo));
    endInsertRows();
}

void GalleryModel::removeEntries(QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : qAsConst(rows)) {
        if (row < 0 || row >= count())
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.erase(m_entries.begin() + row);
        endRemoveRows();
    }
}

void GalleryModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void GalleryModel::refreshDecoration(int row)
{
    if (row < 0 || row >= count())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}
