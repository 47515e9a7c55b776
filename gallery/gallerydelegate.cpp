#include "gallerydelegate.h"

GalleryDelegate::GalleryDelegate(QSize box, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_box(box)
{
}

void GalleryDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The base takes the size of each picture: with the view's uniform item
    // sizes, one entry's proportions then decided where every caption went,
    // and a 16:9 picture pushed the captions of 4:3 ones out of sight.
    option->decorationSize = m_box;
}
