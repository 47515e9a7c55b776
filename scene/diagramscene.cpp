#include "diagramscene.h"

#include "app/globelsettings.h"
#include "arrow.h"
#include "commands.h"
#include "diagramtextitem.h"
#include "drawingproperty.h"
#include "magdialog.h"
#include "measureabstract.h"
#include "measuretool.h"
#include "qmeasureline.h"

#include <QGraphicsSceneMouseEvent>
#include <QTextCursor>
#include <QUndoStack>

namespace {
// Set on a note once it has been recorded, so that editing it again neither
// records it twice nor deletes it under its command.
constexpr int RecordedKey = 0x4f52;

DiagramScene::CalibrationResult runMagDialog(QWidget *parent, MeasureAbstract *measure,
                                             double measuredValue)
{
    DiagramScene::CalibrationResult result;
    MagDialog dialog(parent, measure, measuredValue, result.magnification,
                     result.useAsSystemMagnification);
    dialog.setModal(true);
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
    , measure(new MeasureAbstract(&measureProperty))
    , undoStack(undoStack)
    , lineProperty(lineProperty)
    , measureProperty(measureProperty)
    , noteProperty(noteProperty)
{
}

DiagramScene::~DiagramScene()
{
    endAllTools();
    delete freehandPath;
    delete measure;
}

void DiagramScene::setCalibrationDialog(CalibrationDialog dialog)
{
    calibrationDialog() = dialog ? std::move(dialog) : CalibrationDialog(runMagDialog);
}

void DiagramScene::setMode(DiagramScene::Mode newMode)
{
    mode = newMode;
}

void DiagramScene::setMagnification(double m)
{
    measure->setMagnification(m);
}

bool DiagramScene::isMeasuring(Mode mode)
{
    return mode >= MeasureAnyLine && mode <= MeasureThreePointAngle;
}

void DiagramScene::endAllTools()
{
    MeasureTool *tools[] = {lineTool, polyLineTool, circleTool, halfCircleTool, angleTool};
    lineTool = nullptr;
    polyLineTool = nullptr;
    circleTool = nullptr;
    halfCircleTool = nullptr;
    angleTool = nullptr;
    currentTool = nullptr;
    for (MeasureTool *tool : tools)
        delete tool;
}

void DiagramScene::clearForNewPicture()
{
    endAllTools();
    line = nullptr;
    rectItem = nullptr;
    freehandItem = nullptr;
    textItem = nullptr;
    delete freehandPath;
    freehandPath = nullptr;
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
    pressPoint = p;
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
        delete freehandPath;
        freehandPath = new QPainterPath(p);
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
}

void DiagramScene::pressMeasuring(QPointF p, Qt::MouseButton button)
{
    switch (mode) {
    case MeasureAnyLine:
    case Calibrate:
        delete lineTool;
        lineTool = new MeasureTool_Line(mode == MeasureAnyLine);
        currentTool = lineTool;
        break;
    case MeasureContinuousLine:
        if (!polyLineTool)
            polyLineTool = new MeasureTool_PolyLine();
        currentTool = polyLineTool;
        break;
    case MeasureDiameterCircle:
        delete circleTool;
        circleTool = new MeasureTool_Circle();
        currentTool = circleTool;
        break;
    case MeasureRadiusCircle:
        delete halfCircleTool;
        halfCircleTool = new MeasureTool_HalfCircle();
        currentTool = halfCircleTool;
        break;
    case MeasureThreePointAngle:
        if (!angleTool)
            angleTool = new MeasureTool_Angle();
        currentTool = angleTool;
        break;
    default:
        return;
    }
    currentTool->mousePressed(this, p, button);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF c = event->scenePos();
    if ((mode == DrawArrow || mode == DrawLine) && line) {
        line->setLine(QLineF(line->line().p1(), c));
    } else if (mode == DrawFreehand && freehandPath) {
        freehandPath->lineTo(c);
        freehandItem->setPath(*freehandPath);
    } else if (mode == DrawRectangle && rectItem) {
        rectItem->setRect(QRectF(pressPoint, c).normalized());
    } else if (isMeasuring(mode) && currentTool) {
        currentTool->mouseMove(this, c, event->button());
    } else if (mode == Calibrate && currentTool) {
        currentTool->mouseMove(this, c, event->button());
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF r = event->scenePos();
    if ((mode == DrawArrow || mode == DrawLine) && line) {
        if (line->line().length() < 2.0) {
            delete line;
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
        delete freehandPath;
        freehandPath = nullptr;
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
}

void DiagramScene::calibrate(QPointF r, Qt::MouseButton button)
{
    MeasureLine *calibrationLine = lineTool->item;
    // The length the line has now, where the button came up; what the item
    // last painted may lag a move behind.
    calibrationLine->setLine(QLineF(calibrationLine->line().p1(), r));
    const double measured = measure->toUnit(calibrationLine->line().length());
    const CalibrationResult result =
        calibrationDialog()(qobject_cast<QWidget *>(parent()), measure, measured);
    if (result.accepted) {
        if (result.useAsSystemMagnification) {
            GlobelSettings *settings = GlobelSettings::instance();
            settings->systemMagnification = result.magnification;
            emit settings->MagnificationChanged(result.magnification);
        }
        emit localMagnificationChanged(result.magnification);
    }
    // The line tool ends every tool; the line itself goes too, so that a
    // calibration leaves nothing behind and nothing to undo.
    if (lineTool)
        lineTool->mouseReleased(this, r, button);
    removeItem(calibrationLine);
    delete calibrationLine;
}

// Notes

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    const bool recorded = item->data(RecordedKey).toBool();
    if (item->toPlainText().isEmpty()) {
        if (recorded) {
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
