#ifndef GALLERYDELEGATE_H
#define GALLERYDELEGATE_H

#include <QStyledItemDelegate>

// Draws a gallery entry: every thumbnail fitted into one box of the same
// size, whatever its picture's proportions, so that all entries are laid
// out alike and each caption has its place below the box; on a video's
// thumbnail, how long the video plays, or a red dot while it is being
// recorded. An entry whose file cannot be found is drawn greyed.
class GalleryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // `box` is the thumbnail's place in every entry.
    explicit GalleryDelegate(QSize box, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QRect pictureRect(const QStyleOptionViewItem &option) const;
    void paintMissing(QPainter *painter, const QStyleOptionViewItem &option) const;
    void paintRecording(QPainter *painter, const QStyleOptionViewItem &option) const;
    void paintDuration(QPainter *painter, const QStyleOptionViewItem &option,
                       const QVariant &duration) const;

    QSize m_box;
};

#endif // GALLERYDELEGATE_H
