#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include <QListView>
#include <QMap>
#include <QPixmap>

#include <memory>
#include <vector>

class Photo;
class PreviewWindow;
class QAction;
class QProgressBar;
class QStandardItemModel;

// A strip of thumbnails, one per captured file, kept across runs in a list
// file named after the view's object name. The one named "VideolistView"
// holds videos; any other holds photos.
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

    QStringList get_tag_list() const;
    QStringList get_hierarchical_tag_list() const;
    QStringList get_selected_tag_list() const;
    QString get_selected_caption() const;
    bool isEmpty() const { return photos.empty(); }
    void add_tag_to_selected(const QString &tag);
    void add_tags_to_selected(const QStringList &tags);
    void remove_tags_from_selected(const QStringList &tags);
    void add_caption_to_selected(const QString &caption);
    void save_exif_data(QProgressBar *) {}
    void display_picture_dialog(const QModelIndex &) {}
    void update_gps_coordinates_to_selected(double, double, double) {}
    void add_globe(int row);
    void get_lens_data_for_selected(QString &, Qt::CheckState &, double &, Qt::CheckState &,
                                    double &, Qt::CheckState &, double &, Qt::CheckState &) {}
    void set_lens_data_for_selected(const QString &name, Qt::CheckState nameState, double value1,
                                    Qt::CheckState value1State, double value2,
                                    Qt::CheckState value2State, double value3,
                                    Qt::CheckState value3State);

    int count() const { return int(photos.size()); }
    QString pathAt(int row) const;
    Photo *photoAt(int row) const;
    QString listFilePath() const;
    bool isVideoView() const;

    // Where the list files and the thumbnail cache live.
    static QString dataFolder();
    // The cached thumbnail of `path` (for a video: of its poster picture).
    static QString thumbnailPath(const QString &path);
    // Pictures whose decoded size would exceed this are not decoded.
    static constexpr qint64 MaxDecodedBytes = 512LL * 1024 * 1024;
    static constexpr int ThumbnailWidth = 144;

    QMap<QString, PreviewWindow *> previews;

signals:
    void photoViewDeletePressed();
    void mouseInItem(const QString &fullpath);
    void mouseOutItem();

public slots:
    void ShowContextMenu(const QPoint &pos);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QList<Photo *> selectedPhotos() const;
    bool makeThumbnail(const QString &source, const QString &thumbnail) const;
    void keepDamagedList(const QString &why);
    void openPreview(int row);
    void deleteFiles(const QString &path);
    void deleteItem(const QModelIndex &target);
    void deleteAll();
    void saveAll();
    void saveAs(const QModelIndex &target);
    void copyToClipboard(const QModelIndex &target);

    QStandardItemModel *model;
    // The entries, parallel to the model's rows; shared by reference with
    // the preview windows this view opens.
    std::vector<std::unique_ptr<Photo>> photos;
    QPixmap globe;
    QAction *openAction;
    QAction *saveAsAction;
    QAction *saveAllAction;
    QAction *copyAction;
    QAction *deleteAction;
    QAction *deleteAllAction;
};

#endif // PHOTOVIEW_H
