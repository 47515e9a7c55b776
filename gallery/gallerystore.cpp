#include "gallerystore.h"

#include "gallerymodel.h"

GalleryStore::GalleryStore(GalleryModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(SaveDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &GalleryStore::saveSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GalleryStore::schedule);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GalleryStore::schedule);
    connect(model, &QAbstractItemModel::modelReset, this, &GalleryStore::schedule);
}

void GalleryStore::schedule()
{
    // The entries being read are no change. The splash processes events
    // while it shows the progress: a save then would write the part read
    // so far over the whole list.
    if (m_loading)
        return;
    // Not pushed back by every change: a burst of captures is written
    // once, soon after its first.
    if (!m_timer.isActive())
        m_timer.start();
}

bool GalleryStore::load(const ListFile::Accept &accept)
{
    ListFile list(m_folder, m_name);
    m_loading = true;
    const bool sound = list.read(accept);
    m_loading = false;
    m_error = list.errorString();
    m_keepList = !list.mayBeReplaced();
    m_unreadReason = m_error;
    // Reading is no change: the file is written again with the next one
    // (a damaged file too, which then stays beside it as it was).
    m_timer.stop();
    return sound;
}

bool GalleryStore::save()
{
    m_timer.stop();
    ListFile list(m_folder, m_name);
    if (m_keepList) {
        // The user's only copy of the list: it stays until a start reads it.
        m_error = QStringLiteral("%1 could not be read nor copied, and is left as it is (%2)")
                      .arg(list.path(), m_unreadReason);
        return false;
    }
    if (!list.write(m_model->entries())) {
        m_error = list.errorString();
        return false;
    }
    m_error.clear();
    m_failureReported = false;
    return true;
}

void GalleryStore::saveSoon()
{
    if (save() || m_failureReported)
        return;
    m_failureReported = true;
    emit saveFailed(listPath(), m_error);
}
