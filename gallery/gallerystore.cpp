/*
 * Writes a gallery's entries to its list file shortly after the model changes, and reads them back
 * at start. Every row insertion, removal or reset of the model goes to schedule(), which arms a
 * single-shot timer; its timeout runs saveChanges(), which calls save() only when m_changed is
 * set. load() raises m_loading around its own append so that reading the list does not count as a
 * change. save() refuses while m_keepList holds, which load() sets when a damaged list could not
 * be copied aside.
 */
#include "gallerystore.h"

#include "gallerymodel.h"
#include "photo.h"

GalleryStore::GalleryStore(GalleryModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(SaveDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &GalleryStore::saveChanges);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GalleryStore::schedule);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GalleryStore::schedule);
    connect(model, &QAbstractItemModel::modelReset, this, &GalleryStore::schedule);
}

void GalleryStore::schedule()
{
    // The entries being read are no change.
    if (m_loading)
        return;
    m_changed = true;
    // Not pushed back by every change: a burst of captures is written
    // once, soon after its first.
    if (!m_timer.isActive())
        m_timer.start();
}

bool GalleryStore::load(const Progress &progress)
{
    ListFile list(m_folder, m_name);
    ListFile::PhotoList read;
    const bool sound = list.read([&](std::unique_ptr<Photo> photo, const QString &percent) {
        if (progress)
            progress(photo->get_fullpath(), percent);
        read.push_back(std::move(photo));
    });
    // Raised only around the append, so the rows it inserts do not mark the list just read as
    // changed.
    m_loading = true;
    m_model->appendEntries(std::move(read));
    m_loading = false;
    m_error = list.errorString();
    m_keepList = !list.mayBeReplaced();
    // Kept apart from m_error, which later saves overwrite, so that a refusal in save() can still
    // give the read's reason.
    m_unreadReason = m_error;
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
    m_changed = false;
    m_failureReported = false;
    return true;
}

bool GalleryStore::saveChanges()
{
    m_timer.stop();
    // With nothing changed this reports success without touching the file.
    if (!m_changed || save())
        return true;
    if (!m_failureReported) {
        m_failureReported = true;
        emit saveFailed(listPath(), m_error);
    }
    return false;
}
