/*
 * Draws a line with a filled triangular head at its second point. headFor() builds the head from
 * the line alone; paint() rebuilds it on every paint and keeps it, so shape() hit-tests with the
 * head last painted. boundingRect() pads the line's box so that a head up to 20 units long stays
 * inside.
 */
#include "arrow.h"

#include <QPainter>
#include <QPen>

#include <cmath>

Arrow::Arrow(QGraphicsItem *parent, QGraphicsScene *)
    : QGraphicsLineItem(parent)
{
}

Arrow::~Arrow() = default;

QRectF Arrow::boundingRect() const
{
    // The pen width is cut to whole units before halving, e.g. width 2.5 gives (2 + 20) * 0.5 = 11
    // of padding on each side.
    const qreal extra = (int(pen().widthF()) + 20) * 0.5;
    return QRectF(line().p1(), QSizeF(line().p2().x() - line().p1().x(),
                                      line().p2().y() - line().p1().y()))
        .normalized()
        .adjusted(-extra, -extra, extra, extra);
}

QPainterPath Arrow::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(arrowHead);
    return path;
}

// For (0,0)→(10,0), acos gives 0 and dy is 0, so the angle becomes 6.28; the base points come out
// near (-9, -6.2) and (-9, 6.1), each 20 from the tip.
QPolygonF Arrow::headFor(const QLineF &line)
{
    const QPointF p2 = line.p2();
    const double dx = line.dx();
    const double dy = line.dy();
    const double length = line.length();
    // The decimal constants are part of the arrow's look.
    double angle = length > 0 ? std::acos(dx / length) : 0;
    if (dy >= 0)
        angle = 6.28 - angle;
    const QPointF first = p2 - QPointF(std::sin(angle + 1.256) * 20, std::cos(angle + 1.256) * 20);
    const QPointF second = p2 - QPointF(std::sin(angle + 3.14 - 1.256) * 20,
                                        std::cos(angle + 3.14 - 1.256) * 20);
    return QPolygonF() << p2 << first << second;
}

void Arrow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    color = pen().color();
    painter->setPen(pen());
    painter->setBrush(color);
    arrowHead = headFor(line());
    painter->drawLine(line());
    // A line of a pixel or less gets no head, which would swamp it.
    if (line().length() > 1)
        painter->drawPolygon(arrowHead);
}
