/*
 * Draws the measurement items (straight line, continuous line, circle by diameter or by radius,
 * angle) and their labels. Each item finds its converter through its scene's measure, copies the
 * scene's look when it is built, and builds its label text from converted values. On screen a
 * label keeps its size whatever the zoom, while in an export it scales with the picture. For that
 * reason each item's bounds cover its label at scale 1 and at the scale of the most zoomed-out
 * view (m_labelUnits), which paint keeps up to date. Every setter of geometry, and refreshLabel,
 * calls prepareGeometryChange first, so the scene asks for the bounds again.
 */
#include "qmeasureline.h"

#include "diagramscene.h"
#include "drawingproperty.h"
#include "measureabstract.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Without a measure or property the default font is used, so bounds can still be measured.
    return measure && measure->measureProperty ? measure->measureProperty->font : QFont();
}

QRectF grown(const QRectF &rect, qreal by)
{
    // Normalized first, so a rectangle built from negative dx or dy grows outward rather than
    // shrinking.
    return rect.normalized().adjusted(-by, -by, by, by);
}

void copyLook(DiagramScene *scene, QFont &font, QColor &textColor, QPen &pen)
{
    // Without a scene look, the item keeps its default-constructed font, colour and pen.
    if (!scene || !scene->measure || !scene->measure->measureProperty)
        return;
    const DrawingProperty &property = *scene->measure->measureProperty;
    font = property.font;
    textColor = property.textColor;
    pen = property.pen;
}

// Between a label and the geometry it belongs to, in label pixels.
constexpr double LabelGap = 4;

// Picture pixels per label pixel: on screen (a widget to paint on) a label
// keeps its size in the screen's pixels whatever the zoom; in an export it
// is part of the picture.
double labelUnitsFor(const QPainter *painter, const QWidget *widget)
{
    if (!widget)
        return 1;
    // For a uniform zoom, the square root of |det| is the scale. Example: zoom 2 gives det 4 and
    // scale 2, so a label pixel is 0.5 picture pixels. A degenerate transform falls back to 1.
    const double scale = std::sqrt(std::abs(painter->worldTransform().determinant()));
    return scale > 0 && std::isfinite(scale) ? 1 / scale : 1;
}

// Picture pixels per label pixel in the most zoomed-out view of the item's
// scene: the room its label needs on any screen. Taken from the views, not
// from the one being painted, so that two views at different zooms do not
// keep asking for the item's bounds to change.
double viewLabelUnits(const QGraphicsItem *item)
{
    // Takes the largest units, that is the smallest zoom. Example: views at 50% and 200% give 2
    // and 0.5, and 2 is kept.
    double units = 0;
    if (item->scene()) {
        for (const QGraphicsView *view : item->scene()->views()) {
            const double scale =
                std::sqrt(std::abs(item->deviceTransform(view->viewportTransform()).determinant()));
            if (scale > 0 && std::isfinite(scale))
                units = std::max(units, 1 / scale);
        }
    }
    return units > 0 ? units : 1;
}

// A label's frame: turned by `degrees` about `anchor`, `units` item units
// to a label pixel.
QTransform frameAt(const QPointF &anchor, double degrees, double units)
{
    QTransform frame;
    frame.translate(anchor.x(), anchor.y());
    frame.rotate(-degrees);
    frame.scale(units, units);
    return frame;
}

void paintLabel(QPainter *painter, const MeasureLabel &label, const QTransform &frame, const QPointF &topLeft,
                const QColor &color)
{
    painter->save();
    painter->setTransform(frame, true);
    label.paint(painter, topLeft, color);
    painter->restore();
}

// The picture's rectangle in scene coordinates. A scene without a set
// rectangle grows one from its items' bounds, which ask for it again; they
// get none.
QRectF pictureRect(const QGraphicsItem *item)
{
    // A nested call made while the scene computes its rectangle gets an invalid rectangle, so
    // labels are placed without clamping to the picture.
    static bool asking = false;
    if (asking || !item->scene())
        return QRectF();
    asking = true;
    const QRectF rect = item->mapRectFromScene(item->scene()->sceneRect());
    asking = false;
    return rect;
}

// Slides `box` along the unit vector `direction` by the least distance that
// brings it into `picture`; leaves it where none does.
QRectF slidInto(const QRectF &box, const QPointF &direction, const QRectF &picture)
{
    // [low, high] is the range of shifts t along `direction` that keep the box inside the picture
    // on both axes; clamping 0 into it picks the shift closest to none. Example: direction (1,0),
    // box x 90..110, picture x 0..100 gives [-90,-10], so the box moves 10 to the left.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    auto limit = [&](double d, double from, double to, double pictureFrom, double pictureTo) {
        // With no movement on this axis the box must already fit on it.
        if (std::abs(d) < 1e-9) {
            if (from < pictureFrom || to > pictureTo)
                low = high + 1;
            return;
        }
        double a = (pictureFrom - from) / d;
        double b = (pictureTo - to) / d;
        if (a > b)
            std::swap(a, b);
        low = std::max(low, a);
        high = std::min(high, b);
    };
    limit(direction.x(), box.left(), box.right(), picture.left(), picture.right());
    limit(direction.y(), box.top(), box.bottom(), picture.top(), picture.bottom());
    // No shift fits both axes: the box stays.
    if (!(low <= high))
        return box;
    return box.translated(direction * std::clamp(0.0, low, high));
}

// The top-left corner of a circle's label box of `size`, all in item units:
// below the circle, above it where the picture ends below, and where
// neither fits, inside it beside the line through its centre (the diameter
// or the radius) so that the line never runs through the text.
QPointF circleLabelAt(const QRectF &square, const QLineF &line, const QSizeF &size, const QRectF &picture,
                      double gap)
{
    const QPointF centre = square.center();
    const bool bounded = picture.isValid();
    // Centred under the circle, and kept inside the picture sideways when the picture is wide
    // enough.
    double x = centre.x() - size.width() / 2;
    if (bounded && size.width() <= picture.width())
        x = std::clamp(x, picture.left(), picture.right() - size.width());
    const double below = square.bottom() + gap;
    // With no known picture the label always goes below.
    if (!bounded || below + size.height() <= picture.bottom())
        return QPointF(x, below);
    // Example: square bottom 500, gap 4, height 30 and picture bottom 520 give 534 > 520, so the
    // label is tried above the circle.
    const double above = square.top() - gap - size.height();
    if (above >= picture.top())
        return QPointF(x, above);
    const double length = line.length();
    const QPointF along = length > 0 ? QPointF(line.dx(), line.dy()) / length : QPointF(1, 0);
    QPointF normal(-along.y(), along.x());
    // The normal is chosen to point down, or right for a vertical line. Example: along (0,1) gives
    // normal (-1,0), which flips to (1,0), so the box sits right of the centre.
    if (normal.y() < 0 || (normal.y() == 0 && normal.x() < 0))
        normal = -normal;
    // Half the box's extent along the normal plus the gap, so the box's near edge clears the line
    // by `gap`; the box is then slid along the line into the picture.
    const double reach =
        std::abs(normal.x()) * size.width() / 2 + std::abs(normal.y()) * size.height() / 2 + gap;
    const QPointF middle = centre + normal * reach;
    const QRectF box(middle - QPointF(size.width() / 2, size.height() / 2), size);
    return slidInto(box, along, picture).topLeft();
}

// The three lines of a circle's label: its diameter or radius `first`
// (named by `symbol`), circumference and area for the radius ρ; "≈" for
// "=" and a last line saying so when the values are nominal.
QString circleLabel(const MeasureAbstract *m, const QString &symbol, double first, double rho)
{
    if (!m)
        return QString();
    const QString is = m->isNominal() ? QString(QChar(0x2248)) : QStringLiteral("=");
    QString text = symbol + is + m->distance2String(first) + QLatin1Char('\n') + QStringLiteral("C") + is
                   + m->distance2String(2 * rho * Pi) + QLatin1Char('\n') + QStringLiteral("S") + is
                   + m->distance2String(Pi * rho * rho) + QChar(0x00b2);
    if (m->isNominal())
        text += QLatin1Char('\n') + MeasureAbstract::notCalibratedNote();
    return text;
}

// A selected measurement shows a dashed frame in the view; `widget` is null
// when the scene is rendered into a picture.
void markSelected(QPainter *painter, const QStyleOptionGraphicsItem *option, const QWidget *widget,
                  const QRectF &rect, const QColor &color)
{
    // Only drawn on screen, and only while the item is selected.
    if (!widget || !option || !(option->state & QStyle::State_Selected))
        return;
    painter->save();
    painter->setPen(QPen(color, 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}
} // namespace

void refreshMeasureLabel(QGraphicsItem *item)
{
    if (!item)
        return;
    // Dispatches on type(); a half circle uses MeasureCircle's refreshLabel, and items of any
    // other type are ignored.
    switch (item->type()) {
    case MeasureLine::Type:
        static_cast<MeasureLine *>(item)->refreshLabel();
        break;
    case MeasureCircle::Type:
    case MeasureHalfCircle::Type:
        static_cast<MeasureCircle *>(item)->refreshLabel();
        break;
    case MeasureAngle::Type:
        static_cast<MeasureAngle *>(item)->refreshLabel();
        break;
    case MeasurePolyLine::Type:
        static_cast<MeasurePolyLine *>(item)->refreshLabel();
        break;
    default:
        break;
    }
}

// MeasureLine

MeasureLine::MeasureLine(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
    , m_scene(scene)
{
    // The scene's look is copied once; later changes reach the item only through setLook.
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

void MeasureLine::refreshLabel()
{
    // The label depends on the scene's unit and calibration, which change outside the item, so the
    // bounds must be asked for again.
    prepareGeometryChange();
    update();
}

void MeasureLine::keepLabelUnits(double units)
{
    // The relative tolerance avoids a geometry change on every paint when the zoom has not
    // changed.
    if (std::abs(units - m_labelUnits) <= 1e-9 * units)
        return;
    prepareGeometryChange();
    m_labelUnits = units;
}

QString MeasureLine::labelText() const
{
    const MeasureAbstract *m = measure();
    return m ? m->lengthLabel(m->toUnit(line().length())) : QString();
}

// Under the middle of the line, turned with it.
QTransform MeasureLine::labelFrame(double units) const
{
    const QLineF l = line();
    // Half the truncated length along x from p1, turned onto the line. Example: p1 (0,0), p2
    // (0,-10), length 10: (5,0) maps to (0,-5).
    const QPointF middle =
        turnAbout(l.p1(), l.angle()).map(QPointF(l.p1().x() + int(l.length()) / 2.0, l.p1().y()));
    return frameAt(middle, l.angle(), units);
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
    // The box is as wide as the line or the text, whichever is wider, centred on the line's span,
    // and drawn below it.
    const QRectF label = tw < n ? QRectF(l.p1().x(), l.p1().y(), n, h + 4)
                                : QRectF(l.p1().x() - int((tw - n) * 0.5), l.p1().y(), tw, h + 4);
    QRectF bounds = grown(turn.mapRect(label), (int(QGraphicsLineItem::pen().widthF()) + 20) * 0.5);
    m_label.setText(labelText(), font);
    const QRectF box = m_label.bounds().translated(-m_label.size().width() / 2, LabelGap);
    // The label's box at export scale and at the most zoomed-out view's scale, so it is inside the
    // bounds in both.
    for (const double units : {1.0, m_labelUnits})
        bounds |= labelFrame(units).mapRect(box);
    return bounds;
}

void MeasureLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Units for this paint. The kept units come from all views, so one view's zoom does not keep
    // moving the bounds.
    const double units = labelUnitsFor(painter, widget);
    if (widget)
        keepLabelUnits(viewLabelUnits(this));
    const QLineF l = line();
    const double length = l.length();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    painter->save();
    // In the turned frame the line is horizontal from p1; its ticks reach 8 above and below each
    // end, with coordinates truncated to whole units.
    painter->setTransform(turnAbout(l.p1(), l.angle()), true);
    const int x1 = int(l.p1().x());
    const int x2 = int(length + l.p1().x());
    const int y = int(l.p1().y());
    const int yt = int(l.p1().y() - 8);
    const int yb = int(l.p1().y() + 8);
    painter->drawLine(x1, y, x2, y);
    painter->drawLine(x1, yt, x1, yb);
    painter->drawLine(x2, yt, x2, yb);
    painter->restore();

    m_distance = measure() ? measure()->toUnit(length) : length;
    m_label.setText(labelText(), font);
    paintLabel(painter, m_label, labelFrame(units), QPointF(-m_label.size().width() / 2, LabelGap),
               textColor);
    // The dashed frame follows the bounds, label included.
    markSelected(painter, option, widget, boundingRect(), pen.color());
}

// MeasurePolyLine

MeasurePolyLine::MeasurePolyLine(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsItem(parent)
    , m_scene(scene)
{
    copyLook(scene, font, textColor, pen);
    setFlag(ItemIsSelectable);
}

MeasurePolyLine::~MeasurePolyLine() = default;

const MeasureAbstract *MeasurePolyLine::measure() const
{
    return m_scene ? m_scene->measure.get() : nullptr;
}

void MeasurePolyLine::setLook(const MeasureLook &look)
{
    pen = look.pen;
    textColor = look.textColor;
    font = look.font;
    update();
}

void MeasurePolyLine::setPoints(const QVector<QPointF> &points)
{
    prepareGeometryChange();
    m_points = points;
    update();
}

void MeasurePolyLine::appendPoint(const QPointF &point)
{
    prepareGeometryChange();
    m_points.append(point);
    update();
}

void MeasurePolyLine::removeLastPoint()
{
    if (m_points.isEmpty())
        return;
    prepareGeometryChange();
    m_points.removeLast();
    update();
}

void MeasurePolyLine::setRubberBand(const std::optional<QPointF> &end)
{
    // Skips the geometry change while the pointer stands still; two empty optionals compare equal
    // too.
    if (end == m_rubberBand)
        return;
    prepareGeometryChange();
    m_rubberBand = end;
    update();
}

double MeasurePolyLine::totalPixels() const
{
    // Sum of the segment lengths in pixels. Example: (0,0),(3,4),(3,10) gives 5 + 6 = 11; fewer
    // than two points give 0.
    double total = 0;
    for (int i = 1; i < m_points.size(); ++i)
        total += QLineF(m_points.at(i - 1), m_points.at(i)).length();
    return total;
}

void MeasurePolyLine::refreshLabel()
{
    prepareGeometryChange();
    update();
}

void MeasurePolyLine::keepLabelUnits(double units)
{
    if (std::abs(units - m_labelUnits) <= 1e-9 * units)
        return;
    prepareGeometryChange();
    m_labelUnits = units;
}

QString MeasurePolyLine::segmentLabelText(const QLineF &segment) const
{
    const MeasureAbstract *m = measure();
    if (!m)
        return QString();
    const double value = m->toUnit(segment.length());
    // A lone segment is the whole chain: its label says all.
    if (m_points.size() == 2 && segment.p1() == m_points.first() && segment.p2() == m_points.last())
        return m->lengthLabel(value);
    // With more than one segment, or for the rubber band on a one-point chain, each label is just
    // the number, prefixed with ≈ when uncalibrated.
    return (m->isNominal() ? QString::fromUtf8("\u2248 ") : QString()) + m->distance2String(value);
}

QString MeasurePolyLine::totalLabelText() const
{
    const MeasureAbstract *m = measure();
    // A total needs at least two segments; the rubber band is not counted in it.
    if (!m || m_points.size() < 3)
        return QString();
    const double total = m->toUnit(totalPixels());
    if (!m->isNominal())
        return QString::fromUtf8("\u03a3=") + m->distance2String(total);
    return QString::fromUtf8("\u03a3\u2248") + m->distance2String(total) + QLatin1Char(' ')
           + MeasureAbstract::notCalibratedNote();
}

// The segments' labels, the rubber band's last, and the total's.
void MeasurePolyLine::layOutLabels() const
{
    // One label per segment, plus one for the rubber band, so index i matches segment i of the
    // point list extended by the band in boundingRect and paint.
    const int segments = std::max(0, int(m_points.size()) - 1);
    const int count = segments + (m_rubberBand && !m_points.isEmpty() ? 1 : 0);
    m_segmentLabels.resize(size_t(count), MeasureLabel(Qt::AlignHCenter));
    for (int i = 0; i < segments; ++i)
        m_segmentLabels[size_t(i)].setText(segmentLabelText(QLineF(m_points.at(i), m_points.at(i + 1))), font);
    if (count > segments)
        m_segmentLabels[size_t(segments)].setText(segmentLabelText(QLineF(m_points.last(), *m_rubberBand)),
                                                  font);
    m_totalLabel.setText(totalLabelText(), font);
}

// Under the middle of the segment, turned with it.
QTransform MeasurePolyLine::segmentFrame(const QLineF &segment, double units) const
{
    return frameAt(segment.center(), segment.angle(), units);
}

// Beside the last point, below and to the right of it.
QTransform MeasurePolyLine::totalFrame(double units) const
{
    // The total label is not turned.
    return frameAt(m_points.isEmpty() ? QPointF() : m_points.last(), 0, units);
}

QRectF MeasurePolyLine::boundingRect() const
{
    QVector<QPointF> all = m_points;
    if (m_rubberBand && !m_points.isEmpty())
        all << *m_rubberBand;
    if (all.isEmpty())
        return QRectF();
    QRectF bounds(all.first(), QSizeF(0, 0));
    for (const QPointF &p : all)
        bounds |= QRectF(p, QSizeF(0, 0));
    // The points' box is grown by half of (pen width + 20), for the end marks and the pen.
    bounds = grown(bounds, (pen.widthF() + 20) * 0.5);
    layOutLabels();
    // The same boxes are added for the export scale and for the view scale.
    for (const double units : {1.0, m_labelUnits}) {
        for (int i = 0; i + 1 < all.size(); ++i) {
            const MeasureLabel &label = m_segmentLabels[size_t(i)];
            const QRectF box = label.bounds().translated(-label.size().width() / 2, LabelGap);
            bounds |= segmentFrame(QLineF(all.at(i), all.at(i + 1)), units).mapRect(box);
        }
        if (!m_totalLabel.text().isEmpty())
            bounds |= totalFrame(units).mapRect(m_totalLabel.bounds().translated(LabelGap, LabelGap));
    }
    return bounds;
}

QPainterPath MeasurePolyLine::shape() const
{
    QPainterPath path;
    if (m_points.isEmpty())
        return path;
    path.moveTo(m_points.first());
    for (int i = 1; i < m_points.size(); ++i)
        path.lineTo(m_points.at(i));
    QPainterPathStroker stroker;
    // At least 7 units wide, so a thin chain is easy to click; the rubber band is not part of the
    // shape.
    stroker.setWidth(std::max(pen.widthF(), 1.0) + 6);
    return stroker.createStroke(path);
}

void MeasurePolyLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const double units = labelUnitsFor(painter, widget);
    if (widget)
        keepLabelUnits(viewLabelUnits(this));
    if (m_points.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(pen);
    // An end mark 16 units long across each end of every segment.
    auto mark = [painter](const QPointF &at, const QLineF &along) {
        if (along.length() <= 0)
            return;
        // Scaled to 8 units along the normal on each side of the point.
        const QPointF normal = QPointF(-along.dy(), along.dx()) / along.length() * 8;
        painter->drawLine(at - normal, at + normal);
    };
    for (int i = 1; i < m_points.size(); ++i) {
        const QLineF segment(m_points.at(i - 1), m_points.at(i));
        painter->drawLine(segment);
        mark(segment.p1(), segment);
        mark(segment.p2(), segment);
    }
    if (m_rubberBand) {
        QPen band = pen;
        // The band is dashed so it reads as not yet part of the chain.
        band.setStyle(Qt::DashLine);
        painter->setPen(band);
        painter->drawLine(QLineF(m_points.last(), *m_rubberBand));
        painter->setPen(pen);
    }

    layOutLabels();
    // Extended by the band exactly as in layOutLabels, so labels and segments line up.
    QVector<QPointF> all = m_points;
    if (m_rubberBand)
        all << *m_rubberBand;
    for (int i = 0; i + 1 < all.size(); ++i) {
        const MeasureLabel &label = m_segmentLabels[size_t(i)];
        paintLabel(painter, label, segmentFrame(QLineF(all.at(i), all.at(i + 1)), units),
                   QPointF(-label.size().width() / 2, LabelGap), textColor);
    }
    if (!m_totalLabel.text().isEmpty())
        paintLabel(painter, m_totalLabel, totalFrame(units), QPointF(LabelGap, LabelGap), textColor);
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
    // The line is the diameter. Example: (0,0)–(6,8) has length 10 and centre (3,4), giving the
    // square (-2,-1,10,10).
    const QPointF centre = l.p1() + (l.p2() - l.p1()) * 0.5;
    return QRectF(centre.x() - length / 2, centre.y() - length / 2, length, length);
}

QString MeasureCircle::labelText(double rho) const
{
    return circleLabel(measure(), QStringLiteral("D"), 2 * rho, rho);
}

void MeasureCircle::refreshLabel()
{
    prepareGeometryChange();
    update();
}

void MeasureCircle::keepLabelUnits(double units)
{
    if (std::abs(units - m_labelUnits) <= 1e-9 * units)
        return;
    prepareGeometryChange();
    m_labelUnits = units;
}

QPointF MeasureCircle::labelAt(double units) const
{
    const QRectF square = CaclCircle(line());
    const double r = square.width() * 0.5;
    // The label text is set here from the converted radius, so any call to labelAt refreshes
    // m_label.
    m_label.setText(labelText(measure() ? measure()->toUnit(r) : r), font);
    // Label size and gap are scaled into item units before placement.
    return circleLabelAt(square, line(), m_label.size() * units, pictureRect(this), LabelGap * units);
}

QRectF MeasureCircle::labelRect(double units) const
{
    return frameAt(labelAt(units), 0, units).mapRect(m_label.bounds());
}

QRectF MeasureCircle::boundingRect() const
{
    const QRectF square = CaclCircle(line());
    QRectF bounds = grown(square, (int(QGraphicsLineItem::pen().widthF()) + 20) * 0.5);
    // A circle with no size adds no label to its bounds.
    if (square.width() > 0) {
        for (const double units : {1.0, m_labelUnits})
            bounds |= labelRect(units);
    }
    return bounds;
}

QPainterPath MeasureCircle::shape() const
{
    return QGraphicsLineItem::shape();
}

void MeasureCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const double units = labelUnitsFor(painter, widget);
    if (widget)
        keepLabelUnits(viewLabelUnits(this));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    const QRectF square = CaclCircle(line());
    const double r = square.width() * 0.5;
    // A zero radius draws nothing, label included.
    if (r == 0)
        return;
    painter->drawLine(line());
    painter->drawEllipse(square.center(), r, r);

    // labelAt runs while the arguments are built, so m_label already holds the current text when
    // it is painted.
    paintLabel(painter, m_label, frameAt(labelAt(units), 0, units), QPointF(0, 0), textColor);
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
    // p1 is the centre and the length is the radius. Example: (0,0)–(3,4) gives radius 5 and the
    // square (-5,-5,10,10).
    return QRectF(l.p1().x() - length, l.p1().y() - length, 2 * length, 2 * length);
}

QString MeasureHalfCircle::labelText(double rho) const
{
    return circleLabel(measure(), QStringLiteral("R"), rho, rho);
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
    // Counter-clockwise from the first arm to the second, 0 to 360. Example: arms at 30° and 100°
    // give 70; swapping them gives 290.
    return firstArm.angleTo(secondArm);
}

QString MeasureAngle::labelText() const
{
    // Degrees to three decimals; no unit conversion applies.
    return QString::number(angle(), 'f', 3) + QChar(0x00b0);
}

void MeasureAngle::refreshLabel()
{
    prepareGeometryChange();
    update();
}

void MeasureAngle::keepLabelUnits(double units)
{
    if (std::abs(units - m_labelUnits) <= 1e-9 * units)
        return;
    prepareGeometryChange();
    m_labelUnits = units;
}

// From the vertex along the first arm, just below it.
QTransform MeasureAngle::labelFrame(double units) const
{
    return frameAt(firstArm.p1(), firstArm.angle(), units);
}

QRectF MeasureAngle::boundingRect() const
{
    const MeasureAbstract *m = measure();
    // Uses the scene's current pen width when there is one, otherwise the item's own.
    const qreal w = m && m->measureProperty ? m->measureProperty->pen.widthF() : pen.widthF();
    const qreal h = QFontMetricsF(currentFont(m)).size(0, QStringLiteral("R= 360 0C")).height();
    const QPointF vertex = firstArm.p1();
    const QRectF label(vertex.x(), vertex.y(), firstArm.length(), h + 4);
    const QRectF turned = turnAbout(vertex, firstArm.angle()).mapRect(label);
    // Rectangles built from dx and dy may have negative sizes; they are normalized before the
    // union.
    const QRectF first(firstArm.p1(), QSizeF(firstArm.dx(), firstArm.dy()));
    const QRectF second(secondArm.p1(), QSizeF(secondArm.dx(), secondArm.dy()));
    QRectF bounds = grown(turned.united(first.normalized()).united(second.normalized()), (w + 20) * 0.5);
    m_label.setText(labelText(), font);
    for (const double units : {1.0, m_labelUnits})
        bounds |= labelFrame(units).mapRect(m_label.bounds());
    return bounds;
}

void MeasureAngle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const double units = labelUnitsFor(painter, widget);
    if (widget)
        keepLabelUnits(viewLabelUnits(this));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(firstArm);
    // While the second arm has zero length only the first arm is drawn, with no arc or label.
    if (secondArm.length() == 0)
        return;
    painter->drawLine(secondArm);

    const QPointF vertex = firstArm.p1();
    // drawArc takes sixteenths of a degree, starting at the first arm and sweeping by the angle.
    // Example: phi 30 and alpha 70 give a start of 480 and a span of 1120, on a circle a quarter
    // as long as the first arm.
    const double radius = firstArm.length() / 4;
    const double phi = firstArm.angle();
    const double alpha = angle();
    painter->drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius),
                     int(phi * 16), int(alpha * 16));

    m_label.setText(labelText(), font);
    paintLabel(painter, m_label, labelFrame(units), QPointF(0, 0), textColor);
    markSelected(painter, option, widget, boundingRect(), pen.color());
}
