/*
 * Turns the scene's presses, drags and releases into measurement items. Each tool makes its item
 * on press, reshapes it on move, and on release either drops it (a click without a drag) or
 * records it on the scene's undo stack and ends all tools. The continuous-line tool keeps one
 * chain across many clicks and finds it again through chain() before each use, because undo may
 * have taken it away. The angle tool runs through states: 0 while the first arm is dragged, 1
 * while the second arm follows the pointer, 2 from the second click until its release records the
 * item.
 */
#include "measuretool.h"

#include "commands.h"
#include "diagramscene.h"
#include "qmeasureline.h"

#include <QUndoStack>

namespace {
// Pushes an AddCommand for the finished item; with no undo stack the item stays in the scene
// unrecorded.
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
    // startPoint marks a press under way; move and release do nothing to the item without it.
    startPoint = std::make_unique<QPointF>(pos);
    // The line starts with zero length at the press point and grows with each move.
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
    if (startPoint && item && scene->isClick(pos, *startPoint)) {
        // A click without a drag measures nothing; the tool stays current.
        scene->discardItem(item);
        // Clearing both pointers keeps a stray later move or release from touching the discarded
        // item.
        item = nullptr;
        startPoint.reset();
        return;
    }
    if (startPoint && item) {
        item->setLine(QLineF(*startPoint, pos));
        // A tool built with recordOnRelease false leaves the finished line in the scene with no
        // undo step.
        if (recordOnRelease)
            record(scene, item);
        startPoint.reset();
    }
    // Reached also by a release without a press, which still ends the tools.
    scene->endAllTools();
}

// Continuous line

MeasureTool_PolyLine::~MeasureTool_PolyLine() = default;

MeasurePolyLine *MeasureTool_PolyLine::chain(const DiagramScene *scene) const
{
    // An undo may have taken the chain out of the scene, and a later
    // command deleted it: it is looked for, never touched blindly.
    if (!item)
        return nullptr;
    // Compares pointers only and reads the type from the scene's own live item, so a stale `item`
    // is never dereferenced; the search is linear in the scene's items.
    for (QGraphicsItem *found : scene->items()) {
        if (found == item && found->type() == MeasurePolyLine::Type)
            return item;
    }
    return nullptr;
}

void MeasureTool_PolyLine::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    startPoint = std::make_unique<QPointF>(pos);
    MeasurePolyLine *line = chain(scene);
    // A chain that is gone, or that has lost all its points, is not reused: a fresh item replaces
    // the stale pointer, and the old object is left alone.
    startedChain = !line || line->points().isEmpty();
    if (startedChain) {
        item = new MeasurePolyLine(nullptr, scene);
        item->setPoints({pos});
        // Hover events make the view pass the pointer on between clicks.
        item->setAcceptHoverEvents(true);
        scene->addItem(item);
        line = item;
    }
    // Setting the band at the press point shows a zero-length band at once.
    line->setRubberBand(pos);
}

void MeasureTool_PolyLine::mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (MeasurePolyLine *line = chain(scene))
        line->setRubberBand(pos);
}

void MeasureTool_PolyLine::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    // A release whose press was not seen by this tool is ignored.
    if (!startPoint)
        return;
    const QPointF pressed = *startPoint;
    startPoint.reset();
    MeasurePolyLine *line = chain(scene);
    if (!line)
        return;
    const QPointF last = line->points().last();
    // Example: a click at A makes the chain [A]; startedChain is true and the release is at the
    // press, so the rubber band just follows. A click at B appends B. Another click on B lands on
    // the last point with startedChain false, so the chain ends.
    if (scene->isClick(pos, last)) {
        // The click that began the chain only starts it; a click on its
        // last point ends it.
        if (startedChain && scene->isClick(pos, pressed)) {
            line->setRubberBand(pos);
            return;
        }
        finish(scene);
        scene->endAllTools();
        return;
    }
    line->setRubberBand(pos);
    // One point means only the starting point, and the item has not been recorded yet: the first
    // segment records the whole item.
    if (line->points().size() == 1) {
        line->appendPoint(pos);
        record(scene, line);
    } else if (scene->undoStack) {
        scene->undoStack->push(new AddPointCommand(line, pos));
    } else {
        // Without an undo stack the point is appended directly.
        line->appendPoint(pos);
    }
}

void MeasureTool_PolyLine::hideRubberBand(const DiagramScene *scene)
{
    if (MeasurePolyLine *line = chain(scene))
        line->setRubberBand(std::nullopt);
}

void MeasureTool_PolyLine::finish(DiagramScene *scene)
{
    MeasurePolyLine *line = chain(scene);
    // Cleared first, so the next press always starts a new chain, even when the old one is already
    // gone.
    item = nullptr;
    if (!line)
        return;
    line->setRubberBand(std::nullopt);
    line->setAcceptHoverEvents(false);
    // A chain that does not count as a measurement and that no command refers to is discarded.
    if (!line->isMeasurement() && !scene->isReferenced(line))
        scene->discardItem(line);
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
    if (startPoint && item && scene->isClick(pos, *startPoint)) {
        // A click without a drag measures nothing; the tool stays current.
        scene->discardItem(item);
        item = nullptr;
        startPoint.reset();
        return;
    }
    if (startPoint && item) {
        item->setLine(QLineF(*startPoint, pos));
        // Unlike the straight line, a circle is always recorded.
        record(scene, item);
        startPoint.reset();
    }
    scene->endAllTools();
}

// Angle

void MeasureTool_Angle::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (state == 0) {
        // After a click without a drag the vertex is kept and state stays 0, so this press is
        // ignored and the next release away from the vertex ends the first arm: two clicks work
        // like a drag.
        if (startPoint)
            return;
        startPoint = std::make_unique<QPointF>(pos);
        item = new MeasureAngle(nullptr, scene);
        item->setArms(QLineF(pos, pos), QLineF(pos, pos));
        scene->addItem(item);
    } else if (state == 1 && item) {
        // Hover is switched off so the second arm stays where this click put it.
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
        // A release at the press point keeps the vertex and waits for another release.
        if (!scene->isClick(pos, *startPoint)) {
            cornerPoint = pos;
            state = 1;
        }
    } else if (state == 2 && item) {
        // Only the release after the second click records the angle; a release in state 1 does
        // nothing.
        startPoint.reset();
        item->setAcceptHoverEvents(false);
        record(scene, item);
        scene->endAllTools();
    }
}
