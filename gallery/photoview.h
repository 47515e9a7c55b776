#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include "gallerymodel.h"
#include "photoselection.h"
#include "thumbnailcache.h"

#include <QListView>
#include <QMap>
#include <QPixmap>
#include <QPointer>

#include <memory>

class GalleryStore;
class Photo;
class Player;
class PreviewWindow;
class QAction;
class QProgressBar;
class VideoDurations;

// A strip of thumbnails, one per captured file, kept across runs in a list
// file named after the view's object name. The one named "VideolistView"
// holds videos; any other holds photos. The entries live in a GalleryModel
// that a GalleryStore keeps in the list file, the thumbnails in a
// ThumbnailCache; the view shows them, opens previews and players, and
// offers the file commands.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);
    ~PhotoView() override;

    void new_file(const QString &path);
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

public slots:
    void ShowContextMenu(const QPoint &pos);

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
    void removeTrashed(const QList<int> &rows);
    void copyToClipboard(const QModelIndex &target);
    void openContainingFolder(const QModelIndex &target);

    // Declared before the model, which shows its icons and goes first.
    ThumbnailCache m_thumbnails;
    std::unique_ptr<GalleryModel> m_model;
    // Declared after the model, which it writes out.
    std::unique_ptr<GalleryStore> m_store;
    QString m_photoFolder;
    QPixmap globe;
    VideoDurations *m_durations;
    QAction *openAction;
    QAction *openFolderAction;
    QAction *saveAsAction;
    QAction *saveAllAction;
    QAction *copyAction;
    QAction *deleteAction;
    QAction *deleteAllAction;
    QList<QAction *> m_selectionCommands;
};

#endif // PHOTOVIEW_H
