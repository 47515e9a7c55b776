#ifndef GALLERYSTORE_H
#define GALLERYSTORE_H

#include "listfile.h"

#include <QObject>
#include <QTimer>

#include <functional>

class GalleryModel;

// Keeps a gallery's entries in its list file: reads them at start, and
// writes them soon after every change, so that a crash, a kill or a power
// loss loses none of the entries added since the last normal exit.
// Changes close together are written once; each write replaces the file
// atomically. A list nobody changed is never written: another instance may
// have written a newer one meanwhile.
class GalleryStore : public QObject
{
    Q_OBJECT

public:
    // How soon after a change the list reaches its file.
    static constexpr int SaveDelayMs = 300;
    // Told of the records read so far: the last one's path and the progress
    // ("66%").
    using Progress = std::function<void(const QString &path, const QString &percent)>;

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
    // Whether the entries changed since they were last read or written.
    bool isChanged() const { return m_changed; }

    // Reads the list file and adds its records to the model in one go;
    // `progress`, when given, hears of every record. False when the file
    // was damaged.
    bool load(const Progress &progress = Progress());
    // Writes the list now; false with errorString() when it cannot.
    bool save();
    // Writes the list if it changed; a failure is reported through
    // saveFailed() unless it was reported already. True when nothing had
    // to be written or the write succeeded.
    bool saveChanges();

signals:
    // A save failed; reported once until a save succeeds.
    void saveFailed(const QString &path, const QString &reason);

private:
    void schedule();

    GalleryModel *m_model;
    QString m_folder;
    QString m_name;
    QString m_error;
    QTimer m_timer;
    bool m_failureReported = false;
    bool m_loading = false;
    bool m_keepList = false;
    bool m_changed = false;
    QString m_unreadReason;
};

#endif // GALLERYSTORE_H
