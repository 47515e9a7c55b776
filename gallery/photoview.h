#ifndef PHOTOVIEW_H
#define PHOTOVIEW_H

#include <QListView>

#include <memory>
#include <vector>

class Photo;
class QStandardItemModel;

// A strip of thumbnails, one per captured file, kept across runs in a list
// file named after the view's object name.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);
    ~PhotoView() override;

    void new_file(const QString &path);
    bool appendIcon(Photo *photo);
    bool saveData();
    bool loadData();
    void retranslateUi();

    int count() const { return int(photos.size()); }
    QString pathAt(int row) const;
    QString listFilePath() const;

    static constexpr int ThumbnailWidth = 144;

signals:
    void photoViewDeletePressed();
    void mouseInItem(const QString &fullpath);
    void mouseOutItem();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap thumbnailFor(const QString &path) const;

    QStandardItemModel *model;
    std::vector<std::unique_ptr<Photo>> photos;
};

#endif // PHOTOVIEW_H
