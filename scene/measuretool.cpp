#include "measuretool.h"

#include "commands.h"
#include "diagramscene.h"
#include "qmeasureline.h"

#include <QUndoStack>

#include <cmath>

namespace {
bool samePoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-12 && std::abs(a.y() - b.y()) < 1e-12;
}

void record(DiagramScene *scene, QGraphicsItem *item)
{
    if (scene->undoStack)
        scene->undoStack->push(new AddCommand(item, scene));
}
} // namespace

MeasureTool::~MeasureTool() = default;

// Straight line

MeasureTool_Line::MeasureTool_Line(bool record)
    : recordOnRelease(record)
{
}

void MeasureTool_Line::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    startPoint = std::make_unique<QPointF>(pos);
    item = new MeasureLine(nullptr, scene);
    item->setLine(QLineF(pos, pos));
    scene->addItem(item);
}

void MeasureTool_Line::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    if (startPoint && item)
        item->setLine(QLineF(*startPoint, pos));
}

void MeasureTool_Line::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (startPoint && item) {
        item->setLine(QLineF(*startPoint, pos));
        if (recordOnRelease)
            record(scene, item);
        startPoint.reset();
    }
    scene->endAllTools();
}

// Continuous line

MeasureTool_PolyLine::~MeasureTool_PolyLine() = default;

void MeasureTool_PolyLine::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    startPoint = std::make_unique<QPointF>(pos);
    item = new MeasureLine(nullptr, scene);
    item->setLine(QLineF(pos, pos));
    item->setAcceptHoverEvents(false);
    scene->addItem(item);
}

void MeasureTool_PolyLine::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    if (startPoint && item)
        item->setLine(QLineF(*startPoint, pos));
}

void MeasureTool_PolyLine::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (!startPoint || !item)
        return;
    item->setLine(QLineF(*startPoint, pos));
    startPoint.reset();
    if (lastPoint) {
        // The segment starts where the chain ended, not where the drag began.
        item->setLine(QLineF(*lastPoint, pos));
        record(scene, item);
        *lastPoint = pos;
    } else {
        lastPoint = std::make_unique<QPointF>(pos);
        item->setAcceptHoverEvents(false);
        item->setAcceptedMouseButtons(Qt::LeftButton);
        record(scene, item);
    }
}

// Circles

// A circle being drawn is recorded only on its release, so no command
// refers to the one replaced here.
QGraphicsLineItem *MeasureTool_Circle::CreateItem(DiagramScene *scene)
{
    scene->discardItem(item);
    item = nullptr;
    return new MeasureCircle(nullptr, scene);
}

QGraphicsLineItem *MeasureTool_HalfCircle::CreateItem(DiagramScene *scene)
{
    scene->discardItem(item);
    item = nullptr;
    return new MeasureHalfCircle(nullptr, scene);
}

void MeasureTool_Circle::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    startPoint = std::make_unique<QPointF>(pos);
    item = CreateItem(scene);
    item->setLine(QLineF(pos, pos));
    scene->addItem(item);
}

void MeasureTool_Circle::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    if (startPoint && item)
        item->setLine(QLineF(*startPoint, pos));
}

void MeasureTool_Circle::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (startPoint && item && samePoint(pos, *startPoint)) {
        // A click without a drag measures nothing; the tool stays current.
        scene->discardItem(item);
        item = nullptr;
        startPoint.reset();
        return;
    }
    if (startPoint && item) {
        item->setLine(QLineF(*startPoint, pos));
        record(scene, item);
        startPoint.reset();
    }
    scene->endAllTools();
}

// Angle

void MeasureTool_Angle::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (state == 0) {
        if (startPoint)
            return;
        startPoint = std::make_unique<QPointF>(pos);
        item = new MeasureAngle(nullptr, scene);
        item->setArms(QLineF(pos, pos), QLineF(pos, pos));
        scene->addItem(item);
    } else if (state == 1 && item) {
        item->setAcceptHoverEvents(false);
        item->setArms(QLineF(*startPoint, cornerPoint), QLineF(*startPoint, pos));
        state = 2;
    }
}

void MeasureTool_Angle::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    if (!startPoint || !item)
        return;
    if (state == 0)
        item->setArms(QLineF(*startPoint, pos), QLineF(*startPoint, *startPoint));
    else if (state == 1)
        item->setArms(QLineF(*startPoint, cornerPoint), QLineF(*startPoint, pos));
}

void MeasureTool_Angle::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (state == 0) {
        if (!startPoint || !item)
            return;
        item->setArms(QLineF(*startPoint, pos), QLineF(*startPoint, *startPoint));
        // Hover events let the second arm follow the pointer between clicks.
        item->setAcceptHoverEvents(true);
        if (!samePoint(pos, *startPoint)) {
            cornerPoint = pos;
            state = 1;
        }
    } else if (state == 2 && item) {
        startPoint.reset();
        item->setAcceptHoverEvents(false);
        record(scene, item);
        scene->endAllTools();
    }
}
