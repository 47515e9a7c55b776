#include "qmeasureline.h"

#include "diagramscene.h"
#include "drawingproperty.h"
#include "measureabstract.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

namespace {
constexpr double Pi = 3.141592653;

// Turns the frame about `origin` by -degrees, as the labels are turned.
QTransform turnAbout(const QPointF &origin, double degrees)
{
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.rotate(-degrees);
    t.translate(-origin.x(), -origin.y());
    return t;
}

QFont currentFont(const MeasureAbstract *measure)
{
    return measure && measure->measureProperty ? measure->measureProperty->font : QFont();
}

QRectF grown(const QRectF &rect, qreal by)
{
    return rect.normalized().adjusted(-by, -by, by, by);
}

void copyLook(DiagramScene *scene, QFont &font, QColor &textColor, QPen &pen)
{
    if (!scene || !scene->measure || !scene->measure->measureProperty)
        return;
    const DrawingProperty &property = *scene->measure->measureProperty;
    font = property.font;
    textColor = property.textColor;
    pen = property.pen;
}

QPen labelPen(const QPen &pen, const QColor &color)
{
    QPen copy = pen;
    copy.setColor(color);
    return copy;
}

// A selected measurement shows a dashed frame in the view; `widget` is null
// when the scene is rendered into a picture.
void markSelected(QPainter *painter, const QStyleOptionGraphicsItem *option, const QWidget *widget,
                  const QRectF &rect, const QColor &color)
{
    if (!widget || !option || !(option->state & QStyle::State_Selected))
        return;
    painter->save();
    painter->setPen(QPen(color, 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}
} // namespace

// MeasureLine

MeasureLine::MeasureLine(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
    , m_scene(scene)
{
    copyLook(scene, font, textColor, pen);
    setAcceptHoverEvents(false);
    setFlag(ItemIsSelectable);
}

void MeasureLine::setLook(const MeasureLook &look)
{
    pen = look.pen;
    textColor = look.textColor;
    font = look.font;
    update();
}

MeasureLine::~MeasureLine() = default;

const MeasureAbstract *MeasureLine::measure() const
{
    return m_scene ? m_scene->measure.get() : nullptr;
}

QPainterPath MeasureLine::shape() const
{
    return QGraphicsLineItem::shape();
}

QRectF MeasureLine::boundingRect() const
{
    const QLineF l = line();
    const QTransform turn = turnAbout(l.p1(), l.angle());
    const QString text = measure() ? measure()->distance2String(l.length()) : QString();
    const QFontMetricsF metrics(currentFont(measure()));
    const qreal tw = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    const int n = int(l.length());
    const QRectF label = tw < n ? QRectF(l.p1().x(), l.p1().y(), n, h + 4)
                                : QRectF(l.p1().x() - int((tw - n) * 0.5), l.p1().y(), tw, h + 4);
    return grown(turn.mapRect(label), (int(QGraphicsLineItem::pen().widthF()) + 20) * 0.5);
}

void MeasureLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QLineF l = line();
    const double length = l.length();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    painter->save();
    painter->setTransform(turnAbout(l.p1(), l.angle()), true);
    const int x1 = int(l.p1().x());
    const int x2 = int(length + l.p1().x());
    const int y = int(l.p1().y());
    const int yt = int(l.p1().y() - 8);
    const int yb = int(l.p1().y() + 8);
    painter->drawLine(x1, y, x2, y);
    painter->drawLine(x1, yt, x1, yb);
    painter->drawLine(x2, yt, x2, yb);

    m_distance = measure() ? measure()->toUnit(length) : length;
    const QString label = measure() ? measure()->distance2String(m_distance) : QString();
    const qreal h = QFontMetricsF(currentFont(measure())).height();
    painter->setPen(labelPen(pen, textColor));
    painter->drawText(QRectF(l.p1().x(), l.p1().y(), int(length), h + 4),
                      Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom | Qt::TextDontClip, label);
    painter->restore();
    markSelected(painter, option, widget, boundingRect(), pen.color());
}

// MeasureCircle

MeasureCircle::MeasureCircle(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
    , m_scene(scene)
{
    copyLook(scene, font, textColor, pen);
    setFlag(ItemIsSelectable);
}

void MeasureCircle::setLook(const MeasureLook &look)
{
    pen = look.pen;
    textColor = look.textColor;
    font = look.font;
    update();
}

MeasureCircle::~MeasureCircle() = default;

const MeasureAbstract *MeasureCircle::measure() const
{
    return m_scene ? m_scene->measure.get() : nullptr;
}

QRectF MeasureCircle::CaclCircle(const QLineF &l) const
{
    const double length = l.length();
    const QPointF centre = l.p1() + (l.p2() - l.p1()) * 0.5;
    return QRectF(centre.x() - length / 2, centre.y() - length / 2, length, length);
}

QString MeasureCircle::labelText(double rho) const
{
    const MeasureAbstract *m = measure();
    if (!m)
        return QString();
    return QStringLiteral("D=") + m->distance2String(2 * rho) + QLatin1Char('\n')
           + QStringLiteral("C=") + m->distance2String(2 * rho * Pi) + QLatin1Char('\n')
           + QStringLiteral("S=") + m->distance2String(Pi * rho * rho) + QStringLiteral("^2");
}

QRectF MeasureCircle::boundingRect() const
{
    const QRectF square = CaclCircle(line());
    const QSizeF text = QFontMetricsF(currentFont(measure()))
                            .size(0, QStringLiteral("R= 0.000000 MM\nC= 0.000000 MM\nS= 0.000000 MM^2"));
    const QRectF label(square.center().x() - text.width() / 2, square.center().y() - text.height() / 2,
                       text.width(), text.height());
    return grown(square.united(label), (int(QGraphicsLineItem::pen().widthF()) + 20) * 0.5);
}

QPainterPath MeasureCircle::shape() const
{
    return QGraphicsLineItem::shape();
}

void MeasureCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    const QRectF square = CaclCircle(line());
    const double r = square.width() * 0.5;
    if (r == 0)
        return;
    painter->drawLine(line());
    painter->drawEllipse(square.center(), r, r);

    const double rho = measure() ? measure()->toUnit(r) : r;
    const QString label = labelText(rho);
    const QSizeF text = QFontMetricsF(currentFont(measure())).size(0, label);
    const QRectF labelRect(square.center().x() - text.width() / 2,
                           square.center().y() - text.height() / 2, text.width(), text.height());
    painter->setPen(labelPen(pen, textColor));
    painter->drawText(square.united(labelRect), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
                      label);
    markSelected(painter, option, widget, boundingRect(), pen.color());
}

// MeasureHalfCircle

MeasureHalfCircle::MeasureHalfCircle(QGraphicsItem *parent, DiagramScene *scene)
    : MeasureCircle(parent, scene)
{
}

MeasureHalfCircle::~MeasureHalfCircle() = default;

QRectF MeasureHalfCircle::CaclCircle(const QLineF &l) const
{
    const double length = l.length();
    return QRectF(l.p1().x() - length, l.p1().y() - length, 2 * length, 2 * length);
}

QString MeasureHalfCircle::labelText(double rho) const
{
    const MeasureAbstract *m = measure();
    if (!m)
        return QString();
    return QStringLiteral("R=") + m->distance2String(rho) + QLatin1Char('\n')
           + QStringLiteral("C=") + m->distance2String(2 * rho * Pi) + QLatin1Char('\n')
           + QStringLiteral("S=") + m->distance2String(Pi * rho * rho) + QStringLiteral("^2");
}

// MeasureAngle

MeasureAngle::MeasureAngle(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsItem(parent)
    , m_scene(scene)
{
    copyLook(scene, font, textColor, pen);
    setFlag(ItemIsSelectable);
}

void MeasureAngle::setLook(const MeasureLook &look)
{
    pen = look.pen;
    textColor = look.textColor;
    font = look.font;
    update();
}

MeasureAngle::~MeasureAngle() = default;

const MeasureAbstract *MeasureAngle::measure() const
{
    return m_scene ? m_scene->measure.get() : nullptr;
}

void MeasureAngle::setArms(const QLineF &first, const QLineF &second)
{
    prepareGeometryChange();
    firstArm = first;
    secondArm = second;
    update();
}

double MeasureAngle::angle() const
{
    return firstArm.angleTo(secondArm);
}

QRectF MeasureAngle::boundingRect() const
{
    const MeasureAbstract *m = measure();
    const qreal w = m && m->measureProperty ? m->measureProperty->pen.widthF() : pen.widthF();
    const qreal h = QFontMetricsF(currentFont(m)).size(0, QStringLiteral("R= 360 0C")).height();
    const QPointF vertex = firstArm.p1();
    const QRectF label(vertex.x(), vertex.y(), firstArm.length(), h + 4);
    const QRectF turned = turnAbout(vertex, firstArm.angle()).mapRect(label);
    const QRectF first(firstArm.p1(), QSizeF(firstArm.dx(), firstArm.dy()));
    const QRectF second(secondArm.p1(), QSizeF(secondArm.dx(), secondArm.dy()));
    return grown(turned.united(first.normalized()).united(second.normalized()), (w + 20) * 0.5);
}

void MeasureAngle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(firstArm);
    if (secondArm.length() == 0)
        return;
    painter->drawLine(secondArm);

    const QPointF vertex = firstArm.p1();
    const double radius = firstArm.length() / 4;
    const double phi = firstArm.angle();
    const double alpha = angle();
    painter->drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius),
                     int(phi * 16), int(alpha * 16));

    const QString label = QString::number(alpha, 'f', 3);
    const qreal h = QFontMetricsF(currentFont(measure())).height();
    painter->save();
    painter->setTransform(turnAbout(vertex, phi), true);
    painter->setPen(labelPen(pen, textColor));
    painter->drawText(QRectF(vertex.x(), vertex.y(), firstArm.length(), h + 4),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label);
    painter->restore();
    markSelected(painter, option, widget, boundingRect(), pen.color());
}
