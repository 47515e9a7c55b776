#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include "gallerymodel.h"
#include "photoselection.h"
#include "thumbnailcache.h"

#include <QDateTime>
#include <QListView>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>

class GalleryStore;
class Photo;
class Player;
class PreviewWindow;
class QAction;
class QProgressBar;
class QThread;
class VideoDurations;

// A strip of thumbnails, one per captured file, kept across runs in a list
// file named after the view's object name. The one named "VideolistView"
// holds videos; any other holds photos. The entries live in a GalleryModel
// that a GalleryStore keeps in the list file, the thumbnails in a
// ThumbnailCache; the view shows them, opens previews and players, and
// offers the file commands. An entry whose file cannot be seen stays,
// greyed, until the user removes it.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    // How often at most the splash hears of the entries being read.
    static constexpr int ProgressIntervalMs = 40;
    // How long the end waits for a capture folder still being read.
    static constexpr int ScanWaitMs = 2000;

    explicit PhotoView(QWidget *parent = nullptr);
    ~PhotoView() override;

    // A new capture or import; for a recording listed while it ran, its end.
    void new_file(const QString &path);
    // A recording has started writing `path`: it is listed at once, so that
    // a crash or a kill loses at most its last moments.
    void recordingStarted(const QString &path);
    // The recording at `path` has ended: its entry shows the finished file,
    // or goes when nothing of it reached the disk.
    void recordingFinished(const QString &path);
    // Lists the captures in `folders` that carry the program's own names
    // but are in no list (left by a crash or a kill before the list was
    // written): those newer than the list file as this run found it, or
    // all of them without a sound one. The folders are read on a thread;
    // capturesAdopted() tells how many were taken.
    void adoptCaptures(const QStringList &folders);
    bool appendIcon(Photo *photo);
    void OpenItem(const QModelIndex &index);
    void remove_selected_items();
    bool is_selection() const;
    void retranslateUi();
    void closePreviews();
    static QString strippedName(const QString &path);
    bool saveData();
    bool loadData();

    // What the records of the selection share, and changes to all of them.
    QStringList get_tag_list() const { return PhotoSelection(m_model->photos()).tags(); }
    QStringList get_hierarchical_tag_list() const
    {
        return PhotoSelection(m_model->photos()).hierarchicalTags();
    }
    QStringList get_selected_tag_list() const { return selection().commonTags(); }
    QString get_selected_caption() const { return selection().caption(); }
    bool isEmpty() const { return count() == 0; }
    void add_tag_to_selected(const QString &tag)
    {
        if (!tag.isEmpty())
            selection().addTags({tag});
    }
    void add_tags_to_selected(const QStringList &tags) { selection().addTags(tags); }
    void remove_tags_from_selected(const QStringList &tags) { selection().removeTags(tags); }
    void add_caption_to_selected(const QString &caption) { selection().setCaption(caption); }
    void save_exif_data(QProgressBar *) {}
    void display_picture_dialog(const QModelIndex &) {}
    void update_gps_coordinates_to_selected(double, double, double) {}
    void add_globe(int row);
    void get_lens_data_for_selected(QString &, Qt::CheckState &, double &, Qt::CheckState &,
                                    double &, Qt::CheckState &, double &, Qt::CheckState &) {}
    void set_lens_data_for_selected(const QString &name, Qt::CheckState nameState, double value1,
                                    Qt::CheckState value1State, double value2,
                                    Qt::CheckState value2State, double value3,
                                    Qt::CheckState value3State)
    {
        selection().setLensData(name, nameState, value1, value1State, value2, value2State, value3,
                                value3State);
    }

    // Commands of others on the selected entries, offered at the end of the
    // context menu; their owner acts on triggered().
    void addSelectionCommand(QAction *command);
    // The files of the selected entries, in the gallery's order.
    QStringList selectedPaths() const;

    GalleryModel *galleryModel() const { return m_model.get(); }
    int count() const { return m_model->count(); }
    QString pathAt(int row) const { return m_model->pathAt(row); }
    Photo *photoAt(int row) const { return m_model->photoAt(row); }
    QString listFilePath() const;
    bool isVideoView() const;
    // The capture folder of photos, named in the debug log by Save All.
    void setPhotoFolder(const QString &folder) { m_photoFolder = folder; }
    QString saveAllFolder() const { return m_saveAllFolder; }

    // Where the list files and the thumbnail cache live.
    static QString dataFolder();
    // The cached thumbnail of `path` (for a video: of its poster picture).
    static QString thumbnailPath(const QString &path);
    QMap<QString, PreviewWindow *> previews;
    // One player a video: opening it again brings its player forward.
    QMap<QString, QPointer<Player>> players;

signals:
    void photoViewDeletePressed();
    void mouseInItem(const QString &fullpath);
    void mouseOutItem();
    // While loadData() reads the list: the progress text for the splash.
    void loadProgress(const QString &message);
    // Save All wrote into `folder`; the next one starts there.
    void saveAllFolderChosen(const QString &folder);
    void capturesAdopted(int count);

public slots:
    void ShowContextMenu(const QPoint &pos);
    // Where Save All's folder chooser starts (the pictures folder when it
    // does not exist).
    void setSaveAllFolder(const QString &folder) { m_saveAllFolder = folder; }
    // Asks, then takes the entries whose files cannot be found out of the
    // gallery; the files themselves are not touched.
    void removeMissingEntries();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QList<int> selectedRows() const;
    PhotoSelection selection() const { return PhotoSelection(m_model->photosAt(selectedRows())); }
    void warnUnwritable(const QString &path, const QString &reason);
    void openPreview(int row);
    void deleteItem(const QModelIndex &target);
    void deleteAll();
    void saveAll();
    void copyToClipboard(const QModelIndex &target);
    void openContainingFolder(const QModelIndex &target);
    bool refuseMissing(int row, const QString &title);
    void adopt(const QStringList &found);
    void refreshPresence();

    // Declared before the model, which shows its icons and goes first.
    ThumbnailCache m_thumbnails;
    std::unique_ptr<GalleryModel> m_model;
    // Declared after the model, which it writes out.
    std::unique_ptr<GalleryStore> m_store;
    QString m_photoFolder;
    QString m_saveAllFolder;
    // When the list file was last written before this run; invalid
    // without one.
    QDateTime m_listWritten;
    QTimer m_presenceTimer;
    QList<QThread *> m_scans;
    QPixmap globe;
    VideoDurations *m_durations;
    QAction *openAction;
    QAction *openFolderAction;
    QAction *saveAsAction;
    QAction *saveAllAction;
    QAction *copyAction;
    QAction *deleteAction;
    QAction *deleteAllAction;
    QAction *removeMissingAction;
    QList<QAction *> m_selectionCommands;
};

#endif // PHOTOVIEW_H
