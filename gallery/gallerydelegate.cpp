#include "gallerydelegate.h"

#include "gallerymodel.h"
#include "videodurations.h"

#include <QApplication>
#include <QPainter>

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
    // Greyed, as the style draws what cannot be used; still selectable.
    if (!index.data(GalleryModel::PresentRole).toBool()) {
        option->state &= ~QStyle::State_Enabled;
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    }
}

void GalleryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!(opt.state & QStyle::State_Enabled)) {
        paintMissing(painter, opt);
        return;
    }
    if (index.data(GalleryModel::InProgressRole).toBool()) {
        paintRecording(painter, opt);
        return;
    }
    const QVariant duration = index.data(GalleryModel::DurationRole);
    if (duration.isValid())
        paintDuration(painter, opt, duration);
}

QRect GalleryDelegate::pictureRect(const QStyleOptionViewItem &option) const
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, widget);
    // The picture is centred in its box.
    const QSize shown = option.icon.actualSize(box.size());
    QRect picture(QPoint(), shown.isEmpty() ? box.size() : shown);
    picture.moveCenter(box.center());
    return picture;
}

void GalleryDelegate::paintMissing(QPainter *painter, const QStyleOptionViewItem &option) const
{
    // An outline where the picture would be, with a question mark: the
    // file is somewhere the program cannot see now.
    const QRect picture = pictureRect(option).adjusted(4, 4, -4, -4);
    const QColor ink = option.palette.color(QPalette::Disabled, QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, 1.5, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(picture, 4, 4);
    QFont font = option.font;
    font.setBold(true);
    font.setPixelSize(qMax(12, picture.height() / 3));
    painter->setFont(font);
    painter->setPen(ink);
    painter->drawText(picture, Qt::AlignCenter, QStringLiteral("?"));
    painter->restore();
}

void GalleryDelegate::paintRecording(QPainter *painter, const QStyleOptionViewItem &option) const
{
    // A red dot where the length will be: the recording is still running.
    QRect dot(QPoint(), QSize(12, 12));
    dot.moveBottomRight(pictureRect(option).bottomRight() - QPoint(5, 5));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, 1.5));
    painter->setBrush(QColor(220, 20, 20));
    painter->drawEllipse(dot);
    painter->restore();
}

void GalleryDelegate::paintDuration(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QVariant &duration) const
{
    // The badge sits on the picture itself.
    const QRect picture = pictureRect(option);
    const qint64 ms = duration.toLongLong();
    const bool readable = ms >= 0;
    const QString text = readable ? VideoDurations::text(ms) : QStringLiteral("?");
    // A clip of a frame or two, or one that cannot be read, must not pass
    // for a good recording.
    const bool suspect = !readable || ms < VideoDurations::ShortMs;

    QFont font = option.font;
    font.setBold(true);
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    QRect badge(QPoint(), QSize(metrics.horizontalAdvance(text) + 8, metrics.height() + 2));
    badge.moveBottomRight(picture.bottomRight() - QPoint(3, 3));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(suspect ? QColor(200, 30, 30, 230) : QColor(0, 0, 0, 180));
    painter->drawRoundedRect(badge, 3, 3);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(badge, Qt::AlignCenter, text);
    painter->restore();
}
