/*
 * Holds the gallery's entries as a flat list model of owned Photo objects, answering the view's
 * roles for name, path, tooltip, presence, recording state, thumbnail and video length. Whether an
 * entry's file exists is cached per path, together with the time of the look, measured on a clock
 * started in the constructor; a cached answer older than PresenceMs is looked up again. Thumbnails
 * come from the ThumbnailCache passed in, and lengths from a VideoDurations set later; when it
 * reports a length, the rows with that path are told that their DurationRole changed. Paths being
 * recorded stay in a set until setInProgress clears them.
 */
#include "gallerymodel.h"

#include "galleryfiles.h"
#include "photo.h"
#include "thumbnailcache.h"
#include "videodurations.h"

#include <QFileInfo>
#include <QIcon>

#include <algorithm>

GalleryModel::GalleryModel(ThumbnailCache *thumbnails, QObject *parent)
    : QAbstractListModel(parent)
    , m_thumbnails(thumbnails)
{
    // The ages of the answers in the presence cache are measured against this clock.
    m_clock.start();
}

GalleryModel::~GalleryModel() = default;

void GalleryModel::setDurations(VideoDurations *durations)
{
    // Cutting the old source's connections first stops a replaced VideoDurations from marking rows
    // as changed.
    if (m_durations)
        disconnect(m_durations, nullptr, this, nullptr);
    m_durations = durations;
    if (m_durations)
        connect(m_durations, &VideoDurations::durationKnown, this, &GalleryModel::durationKnown);
}

void GalleryModel::durationKnown(const QString &path)
{
    // Every row with that path is notified, not only the first, and DurationRole is the only role
    // named as changed.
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
    // An invalid index or a row out of range gives a null photo, and so an empty QVariant.
    const Photo *photo = index.isValid() ? photoAt(index.row()) : nullptr;
    if (!photo)
        return QVariant();
    const QString path = photo->get_fullpath();
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(path).fileName();
    case PathRole:
        return path;
    case Qt::ToolTipRole:
        if (isPresent(index.row()))
            return path;
        return path + QLatin1Char('\n')
               + tr("The file cannot be found. Is its drive or network folder connected?");
    case PresentRole:
        return isPresent(index.row());
    case InProgressRole:
        return isInProgress(path);
    case Qt::DecorationRole:
        // A thumbnail made before the file went away would show a picture
        // that cannot be opened.
        return m_thumbnails && isPresent(index.row()) ? m_thumbnails->icon(path) : QIcon();
    // There is no value while the length is not yet known or while the video is still recording. A
    // known length is given in milliseconds, and any other state as -1, which the delegate draws
    // as a question mark.
    case DurationRole: {
        if (!m_durations || !GalleryFiles::isVideo(path) || isInProgress(path))
            return QVariant();
        const VideoDurations::Duration duration = m_durations->duration(path);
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
    // A missing entry stays selectable: the user removes it on purpose.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

Photo *GalleryModel::photoAt(int row) const
{
    // Rows outside 0 to count() - 1 give null instead of reaching past the end of the list.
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

bool GalleryModel::lookAt(const QString &path) const
{
    // Each look refreshes the cache, so missingRows also updates what isPresent will answer.
    const bool present = QFileInfo::exists(path);
    m_seen.insert(path, {present, m_clock.elapsed()});
    return present;
}

bool GalleryModel::isPresent(int row) const
{
    const QString path = pathAt(row);
    if (path.isEmpty())
        return false;
    const auto seen = m_seen.constFind(path);
    // An answer younger than PresenceMs comes from the cache. At PresenceMs or older, the file is
    // looked at on disk again.
    if (seen != m_seen.constEnd() && m_clock.elapsed() - seen->at < PresenceMs)
        return seen->present;
    return lookAt(path);
}

QList<int> GalleryModel::missingRows() const
{
    QList<int> missing;
    for (int row = 0; row < count(); ++row) {
        if (!lookAt(pathAt(row)))
            missing << row;
    }
    return missing;
}

bool GalleryModel::hasMissing() const
{
    // Only paths looked at so far count. A path never checked is not treated as missing, and the
    // disk is not touched.
    return std::any_of(m_seen.cbegin(), m_seen.cend(), [](const Seen &seen) { return !seen.present; });
}

// Walks from `row` in steps of `step` (-1 backward, +1 forward) and returns the first row whose
// Photo reports itself present, skipping null entries. Step 0 would never move, so it gives -1 at
// once, as does a start outside the list.
int GalleryModel::presentRow(const PhotoList &entries, int row, int step)
{
    if (step == 0)
        return -1;
    for (int at = row; at >= 0 && at < int(entries.size()); at += step) {
        if (entries[size_t(at)] && entries[size_t(at)]->isPresent())
            return at;
    }
    return -1;
}

void GalleryModel::append(std::unique_ptr<Photo> photo)
{
    if (!photo)
        return;
    beginInsertRows(QModelIndex(), count(), count());
    m_entries.push_back(std::move(photo));
    endInsertRows();
}

void GalleryModel::appendEntries(PhotoList photos)
{
    // Null entries are dropped before counting, so the row range announced to views matches what
    // is added. Three photos with one null among them insert rows count() to count() + 1.
    photos.erase(std::remove(photos.begin(), photos.end(), nullptr), photos.end());
    if (photos.empty())
        return;
    beginInsertRows(QModelIndex(), count(), count() + int(photos.size()) - 1);
    m_entries.reserve(m_entries.size() + photos.size());
    for (auto &photo : photos)
        m_entries.push_back(std::move(photo));
    endInsertRows();
}

void GalleryModel::removeEntries(QList<int> rows)
{
    // Sorting from high to low and dropping duplicates keeps each remaining index valid after an
    // erase. For rows {2, 5, 2}, row 5 goes first, then row 2 once.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : qAsConst(rows)) {
        if (row < 0 || row >= count())
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        // The cache and recording entries are dropped before the Photo is erased, while pathAt can
        // still find its path.
        m_seen.remove(pathAt(row));
        m_inProgress.remove(pathAt(row));
        m_entries.erase(m_entries.begin() + row);
        endRemoveRows();
    }
}

void GalleryModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_seen.clear();
    m_inProgress.clear();
    endResetModel();
}

void GalleryModel::refreshDecoration(int row)
{
    if (row < 0 || row >= count())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}

void GalleryModel::setInProgress(const QString &path, bool inProgress)
{
    // Setting a state that already holds emits nothing.
    if (inProgress == isInProgress(path))
        return;
    if (inProgress)
        m_inProgress.insert(path);
    else
        m_inProgress.remove(path);
    const int row = rowOf(path);
    if (row >= 0)
        emit dataChanged(index(row), index(row),
                         {InProgressRole, DurationRole, Qt::DecorationRole});
}

int GalleryModel::rowOf(const QString &path) const
{
    for (int row = 0; row < count(); ++row) {
        if (pathAt(row) == path)
            return row;
    }
    return -1;
}
