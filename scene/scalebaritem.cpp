/*
 * Works out a scale bar from the scene's magnification and unit, and draws it through the ScaleBar
 * helpers. refresh() stores three things together: the chosen length, its text, and a layout for
 * the picture's width. The constructor calls refresh(), so the bounds exist before the first
 * paint. boundingRect() and shape() both read the stored layout, and placeAtDefault() only moves
 * the item.
 */
#include "scalebaritem.h"

#include "diagramscene.h"
#include "measureabstract.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

ScaleBarItem::ScaleBarItem(DiagramScene *scene)
    : m_scene(scene)
{
    setFlags(ItemIsMovable | ItemIsSelectable);
    // Above drawings and measurements, below notes being typed.
    setZValue(900);
    refresh();
}

ScaleBarItem::~ScaleBarItem() = default;

void ScaleBarItem::refresh()
{
    // Announced before the layout changes, so that the scene drops the old bounds before
    // boundingRect() starts returning the new ones.
    prepareGeometryChange();
    m_length = {};
    m_text.clear();
    const double width = m_scene ? m_scene->sceneRect().width() : 0;
    // Without a magnification there is no scale to show.
    const MeasureAbstract *measure = m_scene ? m_scene->measure.get() : nullptr;
    if (measure && measure->isCalibrated()) {
        // toUnit(1.0) is the size of one picture pixel in the unit, and its inverse is pixels per
        // unit. For example, 0.5 units per pixel gives 2 pixels per unit, which is what choose()
        // receives along with the width.
        if (const double unitsPerPixel = measure->toUnit(1.0); unitsPerPixel > 0) {
            m_length = ScaleBar::choose(1.0 / unitsPerPixel, width);
            m_text = ScaleBar::text(m_length.value, measure->unitName());
        }
    }
    // A null length is laid out as zero pixels, so the bounds still come from the text and the
    // width.
    m_layout = ScaleBar::layout(m_length.isNull() ? 0 : m_length.pixels, m_text, width);
    update();
}

void ScaleBarItem::placeAtDefault()
{
    const QRectF picture = m_scene ? m_scene->sceneRect() : QRectF();
    const double margin = ScaleBar::margin(picture.width());
    // The item's origin goes a margin in from the picture's right and bottom edges.
    setPos(picture.right() - margin, picture.bottom() - margin);
}

QRectF ScaleBarItem::boundingRect() const
{
    return m_layout.bounds();
}

QPainterPath ScaleBarItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void ScaleBarItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (m_length.isNull())
        return;
    ScaleBar::paint(painter, m_layout);
    // Marked on screen only: an export shows the bar as it is.
    if (widget && (option->state & QStyle::State_Selected)) {
        painter->setPen(QPen(Qt::white, 0, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
}
