#include "diagramscene.h"

#include "capture/magnification.h"
#include "arrow.h"
#include "commands.h"
#include "diagramtextitem.h"
#include "drawingproperty.h"
#include "magdialog.h"
#include "measureabstract.h"
#include "measuretool.h"
#include "qmeasureline.h"
#include "scalebaritem.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTextCursor>
#include <QUndoStack>

#include <cmath>

namespace {
// Set on a note once it has been recorded, so that editing it again neither
// records it twice nor deletes it under its command.
constexpr int RecordedKey = 0x4f52;
// A press and a release this many pixels of the screen apart or closer make
// a click: a hand never holds a mouse perfectly still.
constexpr double ClickPixels = 2.0;

// Scene units per pixel of the view that sent `event`; 0 without a view.
double sceneUnitsPerPixel(const QGraphicsSceneMouseEvent *event)
{
    const QWidget *viewport = event->widget();
    const auto *view = viewport ? qobject_cast<const QGraphicsView *>(viewport->parentWidget()) : nullptr;
    if (!view)
        return 0;
    const double scale = std::sqrt(std::abs(view->transform().determinant()));
    return scale > 0 && std::isfinite(scale) ? 1 / scale : 0;
}

DiagramScene::CalibrationResult runMagDialog(QWidget *parent, MeasureAbstract *measure,
                                             double measuredValue, const QRect &lineOnScreen)
{
    DiagramScene::CalibrationResult result;
    MagDialog dialog(parent, measure, measuredValue, result.magnification,
                     result.useAsSystemMagnification);
    dialog.setModal(true);
    // The line stays in sight while the dimension is typed.
    dialog.keepClearOf(lineOnScreen);
    result.accepted = dialog.exec() == QDialog::Accepted;
    return result;
}

DiagramScene::CalibrationDialog &calibrationDialog()
{
    static DiagramScene::CalibrationDialog dialog = runMagDialog;
    return dialog;
}
} // namespace

DiagramScene::DiagramScene(DrawingProperty &lineProperty, DrawingProperty &noteProperty,
                           DrawingProperty &measureProperty, QObject *parent, QUndoStack *undoStack)
    : QGraphicsScene(parent)
    , measure(std::make_unique<MeasureAbstract>(&measureProperty))
    , undoStack(undoStack)
    , lineProperty(lineProperty)
    , measureProperty(measureProperty)
    , noteProperty(noteProperty)
{
}

DiagramScene::~DiagramScene()
{
    // The items go with the scene, and the history may be gone before it:
    // nothing is left to finish.
    if (polyLineTool)
        polyLineTool->item = nullptr;
    endAllTools();
    dropRetiredTools();
}

void DiagramScene::setCalibrationDialog(CalibrationDialog dialog)
{
    calibrationDialog() = dialog ? std::move(dialog) : CalibrationDialog(runMagDialog);
}

void DiagramScene::setMode(DiagramScene::Mode newMode)
{
    // A continuous line waits for its next point only in its own mode; its
    // rubber band would otherwise hang where the pointer last was.
    if (newMode != MeasureContinuousLine && polyLineTool)
        polyLineTool->hideRubberBand(this);
    mode = newMode;
}

bool DiagramScene::isClick(QPointF to, QPointF from) const
{
    return QLineF(from, to).length() <= clickRadius + 1e-12;
}

MeasureTool *DiagramScene::toolFor(Mode which) const
{
    switch (which) {
    case MeasureAnyLine:
    case Calibrate:
        return lineTool.get();
    case MeasureContinuousLine:
        return polyLineTool.get();
    case MeasureDiameterCircle:
        return circleTool.get();
    case MeasureRadiusCircle:
        return halfCircleTool.get();
    case MeasureThreePointAngle:
        return angleTool.get();
    default:
        return nullptr;
    }
}

void DiagramScene::setMagnification(double m)
{
    measure->setMagnification(m);
    measuringChanged();
}

void DiagramScene::measuringChanged()
{
    for (QGraphicsItem *item : items()) {
        if (auto *bar = qgraphicsitem_cast<ScaleBarItem *>(item))
            bar->refresh();
        else
            refreshMeasureLabel(item);
    }
    emit measuringConversionChanged();
}

void DiagramScene::addRestoredItem(QGraphicsItem *item)
{
    addItem(item);
    if (auto *note = qgraphicsitem_cast<DiagramTextItem *>(item)) {
        // A finished note: read-only until a double click, and never
        // recorded, so that editing it leaves nothing to undo.
        note->setData(RecordedKey, true);
        connect(note, SIGNAL(lostFocus(DiagramTextItem *)), this, SLOT(editorLostFocus(DiagramTextItem *)));
    } else if (auto *bar = qgraphicsitem_cast<ScaleBarItem *>(item)) {
        bar->refresh();
    }
}

ScaleBarItem *DiagramScene::addScaleBar()
{
    if (!measure->isCalibrated())
        return nullptr;
    auto *bar = new ScaleBarItem(this);
    bar->placeAtDefault();
    addItem(bar);
    record(bar);
    return bar;
}

void DiagramScene::removeSelectedItems()
{
    const QList<QGraphicsItem *> chosen = selectedItems();
    if (chosen.isEmpty())
        return;
    if (undoStack) {
        undoStack->push(new HideCommand(chosen));
    } else {
        for (QGraphicsItem *item : chosen) {
            item->setSelected(false);
            item->hide();
        }
    }
}

bool DiagramScene::cancelDrawing()
{
    bool cancelled = false;
    // Only what no command records is dropped: a continuous line's finished
    // segments belong to the history.
    auto drop = [this](QGraphicsItem *item) {
        if (item && item->scene() == this && !isReferenced(item))
            discardItem(item);
    };
    if (movingItem) {
        if (mouseGrabberItem() == movingItem)
            movingItem->ungrabMouse();
        movingItem->setPos(movingFrom);
        movingItem = nullptr;
        cancelled = true;
    }
    if (line) {
        drop(line);
        line = nullptr;
        cancelled = true;
    }
    if (freehandPath) {
        drop(freehandItem);
        freehandItem = nullptr;
        freehandPath.reset();
        cancelled = true;
    }
    if (rectItem) {
        drop(rectItem);
        rectItem = nullptr;
        cancelled = true;
    }
    if (lineTool)
        drop(lineTool->item);
    // The chain keeps its points; only the open end goes.
    if (polyLineTool)
        polyLineTool->finish(this);
    if (circleTool)
        drop(circleTool->item);
    if (halfCircleTool)
        drop(halfCircleTool->item);
    if (angleTool)
        drop(angleTool->item);
    // A tool lives only while its measurement is under way.
    if (lineTool || polyLineTool || circleTool || halfCircleTool || angleTool)
        cancelled = true;
    endAllTools();
    dropRetiredTools();
    return cancelled;
}

bool DiagramScene::isReferenced(const QGraphicsItem *item) const
{
    if (!undoStack)
        return false;
    for (int i = 0; i < undoStack->count(); ++i) {
        if (commandRefersTo(undoStack->command(i), item))
            return true;
    }
    return false;
}

bool DiagramScene::isMeasuring(Mode mode)
{
    return mode >= MeasureAnyLine && mode <= MeasureThreePointAngle;
}

void DiagramScene::endAllTools()
{
    if (polyLineTool)
        polyLineTool->finish(this);
    auto retire = [this](auto &tool) {
        if (tool)
            retiredTools.push_back(std::move(tool));
    };
    retire(lineTool);
    retire(polyLineTool);
    retire(circleTool);
    retire(halfCircleTool);
    retire(angleTool);
    currentTool = nullptr;
}

void DiagramScene::dropRetiredTools()
{
    retiredTools.clear();
}

void DiagramScene::discardItem(QGraphicsItem *item)
{
    const std::unique_ptr<QGraphicsItem> owned(item);
    if (owned && owned->scene() == this)
        removeItem(owned.get());
}

void DiagramScene::clearForNewPicture()
{
    endAllTools();
    dropRetiredTools();
    line = nullptr;
    rectItem = nullptr;
    freehandItem = nullptr;
    textItem = nullptr;
    movingItem = nullptr;
    freehandPath.reset();
    clear();
}

void DiagramScene::record(QGraphicsItem *item)
{
    if (undoStack)
        undoStack->push(new AddCommand(item, this));
}

// Mouse

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->scenePos();
    // A scale bar is moved, not drawn over.
    QGraphicsItem *under = itemAt(p, QTransform());
    if (under && (under->flags() & QGraphicsItem::ItemIsMovable)) {
        movingItem = under;
        movingFrom = under->pos();
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    pressPoint = p;
    clickRadius = ClickPixels * sceneUnitsPerPixel(event);
    switch (mode) {
    case DrawArrow:
    case DrawLine: {
        line = mode == DrawArrow ? new Arrow() : new QGraphicsLineItem();
        line->setLine(QLineF(p, p));
        line->setPen(lineProperty.pen);
        addItem(line);
        break;
    }
    case DrawFreehand:
        freehandPath.emplace(p);
        freehandItem = addPath(*freehandPath, lineProperty.pen, Qt::NoBrush);
        break;
    case DrawRectangle:
        rectItem = addRect(QRectF(p, QSizeF(0, 0)), lineProperty.pen, Qt::NoBrush);
        break;
    case InsertNote:
        textItem = new DiagramTextItem();
        textItem->setFont(noteProperty.font);
        textItem->setTextInteractionFlags(Qt::TextEditorInteraction);
        textItem->setZValue(1000.0);
        connect(textItem, SIGNAL(lostFocus(DiagramTextItem *)), this,
                SLOT(editorLostFocus(DiagramTextItem *)));
        addItem(textItem);
        textItem->setDefaultTextColor(noteProperty.textColor);
        textItem->setPos(p);
        emit textInserted(textItem);
        break;
    default:
        if (isMeasuring(mode) || mode == Calibrate)
            pressMeasuring(p, event->button());
        break;
    }
    QGraphicsScene::mousePressEvent(event);
    dropRetiredTools();
}

void DiagramScene::pressMeasuring(QPointF p, Qt::MouseButton button)
{
    switch (mode) {
    case MeasureAnyLine:
    case Calibrate:
        lineTool = std::make_unique<MeasureTool_Line>(mode == MeasureAnyLine);
        currentTool = lineTool.get();
        break;
    case MeasureContinuousLine:
        if (!polyLineTool)
            polyLineTool = std::make_unique<MeasureTool_PolyLine>();
        currentTool = polyLineTool.get();
        break;
    case MeasureDiameterCircle:
        circleTool = std::make_unique<MeasureTool_Circle>();
        currentTool = circleTool.get();
        break;
    case MeasureRadiusCircle:
        halfCircleTool = std::make_unique<MeasureTool_HalfCircle>();
        currentTool = halfCircleTool.get();
        break;
    case MeasureThreePointAngle:
        if (!angleTool)
            angleTool = std::make_unique<MeasureTool_Angle>();
        currentTool = angleTool.get();
        break;
    default:
        return;
    }
    currentTool->mousePressed(this, p, button);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF c = event->scenePos();
    if (movingItem) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    if ((mode == DrawArrow || mode == DrawLine) && line) {
        line->setLine(QLineF(line->line().p1(), c));
    } else if (mode == DrawFreehand && freehandPath) {
        freehandPath->lineTo(c);
        freehandItem->setPath(*freehandPath);
    } else if (mode == DrawRectangle && rectItem) {
        rectItem->setRect(QRectF(pressPoint, c).normalized());
    } else if ((isMeasuring(mode) || mode == Calibrate) && currentTool && currentTool == toolFor(mode)) {
        currentTool->mouseMove(this, c, event->button());
    }
    QGraphicsScene::mouseMoveEvent(event);
    dropRetiredTools();
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF r = event->scenePos();
    if (movingItem) {
        QGraphicsScene::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton) {
            if (movingItem->pos() != movingFrom && undoStack)
                undoStack->push(new MoveCommand(movingItem, movingFrom, movingItem->pos()));
            movingItem = nullptr;
        }
        return;
    }
    if ((mode == DrawArrow || mode == DrawLine) && line) {
        if (line->line().length() < 2.0) {
            discardItem(line);
            line = nullptr;
            return;
        }
        line->setLine(QLineF(line->line().p1(), r));
        line->setAcceptHoverEvents(false);
        record(line);
        line = nullptr;
    } else if (mode == DrawFreehand && freehandPath) {
        freehandPath->lineTo(r);
        freehandItem->setPath(*freehandPath);
        record(freehandItem);
        freehandPath.reset();
    } else if (mode == DrawRectangle && rectItem) {
        rectItem->setRect(QRectF(pressPoint, r).normalized());
        pressPoint = QPointF(0, 0);
        record(rectItem);
        rectItem = nullptr;
    } else if (mode == Calibrate) {
        if (event->button() == Qt::LeftButton && lineTool && lineTool->item)
            calibrate(r, event->button());
    } else if (isMeasuring(mode) && event->button() == Qt::LeftButton && currentTool) {
        currentTool->mouseReleased(this, r, event->button());
    }
    QGraphicsScene::mouseReleaseEvent(event);
    dropRetiredTools();
}

QRect DiagramScene::onScreen(const QRectF &area) const
{
    const QList<QGraphicsView *> shownIn = views();
    if (shownIn.isEmpty() || !shownIn.first()->isVisible())
        return QRect();
    const QGraphicsView *view = shownIn.first();
    const QRect inView = view->mapFromScene(area).boundingRect();
    return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

void DiagramScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // A double click ends a continuous line: its first click adds the last
    // point (or, on the last point, ends the chain already), its second
    // clicks on the last point. Elsewhere a double click is the items' own
    // (a note opens for editing).
    if (mode != MeasureContinuousLine || event->button() != Qt::LeftButton) {
        QGraphicsScene::mouseDoubleClickEvent(event);
        return;
    }
    if (polyLineTool)
        mousePressEvent(event);
}

void DiagramScene::calibrate(QPointF r, Qt::MouseButton button)
{
    MeasureLine *calibrationLine = lineTool->item;
    if (isClick(r, calibrationLine->line().p1())) {
        // A click measures no length to calibrate against.
        lineTool->mouseReleased(this, r, button);
        return;
    }
    // The length the line has now, where the button came up; what the item
    // last painted may lag a move behind.
    calibrationLine->setLine(QLineF(calibrationLine->line().p1(), r));
    // A known length in pixels says nothing of the object: a picture shown
    // in pixels (as one without a magnification opens) is calibrated in
    // millimetres.
    const int unit = measureProperty.unit;
    if (unit == UnitPixel)
        measureProperty.unit = UnitMillimetre;
    const double measured = measure->toUnit(calibrationLine->line().length());
    const CalibrationResult result = calibrationDialog()(qobject_cast<QWidget *>(parent()), measure.get(),
                                                         measured, onScreen(calibrationLine->sceneBoundingRect()));
    measureProperty.unit = unit;
    // A result of none changes nothing: the old magnification stays in force
    // rather than a field saying "None" over it.
    if (result.accepted && Magnification::isValid(result.magnification)) {
        if (result.useAsSystemMagnification)
            emit captureMagnificationCalibrated(float(result.magnification));
        emit localMagnificationChanged(result.magnification);
    }
    // The line tool ends every tool; the line itself goes too, so that a
    // calibration leaves nothing behind and nothing to undo.
    if (lineTool)
        lineTool->mouseReleased(this, r, button);
    discardItem(calibrationLine);
}

// Notes

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    const bool recorded = item->data(RecordedKey).toBool();
    if (item->toPlainText().isEmpty()) {
        if (recorded && isReferenced(item)) {
            // Its command still refers to it: take it out of the scene, and
            // the command, which now owns it, deletes it in its time.
            removeItem(item);
        } else {
            removeItem(item);
            item->deleteLater();
        }
        return;
    }
    if (!recorded) {
        item->setData(RecordedKey, true);
        record(item);
    }
}
