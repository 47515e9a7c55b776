#ifndef GALLERYSTORE_H
#define GALLERYSTORE_H

#include "listfile.h"

#include <QObject>
#include <QTimer>

class GalleryModel;

// Keeps a gallery's entries in its list file: reads them at start, and
// writes them soon after every change, so that a crash, a kill or a power
// loss loses none of the entries added since the last normal exit.
// Changes close together are written once; each write replaces the file
// atomically.
class GalleryStore : public QObject
{
    Q_OBJECT

public:
    // How soon after a change the list reaches its file.
    static constexpr int SaveDelayMs = 300;

    explicit GalleryStore(GalleryModel *model, QObject *parent = nullptr);

    // The list file `name` in `folder`.
    void setListFile(const QString &folder, const QString &name)
    {
        m_folder = folder;
        m_name = name;
        m_keepList = false;
    }
    QString listPath() const { return ListFile(m_folder, m_name).path(); }
    QString errorString() const { return m_error; }
    bool savePending() const { return m_timer.isActive(); }

    // Reads the list file, handing every record whose file exists to
    // `accept` (which adds it to the model). False when the file was damaged.
    bool load(const ListFile::Accept &accept);
    // Writes the list now; false with errorString() when it cannot.
    bool save();

signals:
    // A save after a change failed; reported once until a save succeeds.
    void saveFailed(const QString &path, const QString &reason);

private:
    void schedule();
    void saveSoon();

    GalleryModel *m_model;
    QString m_folder;
    QString m_name;
    QString m_error;
    QTimer m_timer;
    bool m_failureReported = false;
    bool m_loading = false;
    bool m_keepList = false;
    QString m_unreadReason;
};

#endif // GALLERYSTORE_H
