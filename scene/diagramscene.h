#ifndef DIAGRAMSCENE_H
#define DIAGRAMSCENE_H

#include <QGraphicsScene>
#include <QPainterPath>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DiagramTextItem;
class MeasureAbstract;
class MeasureTool;
class MeasureTool_Angle;
class MeasureTool_Circle;
class MeasureTool_HalfCircle;
class MeasureTool_Line;
class MeasureTool_PolyLine;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QUndoStack;
class ScaleBarItem;
struct DrawingProperty;

// The picture of a preview window with everything drawn and measured on it.
// The mode decides what a drag does. The scene knows nothing of the settings:
// a calibration meant for the capture magnification goes out as a signal.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum Mode {
        DrawArrow = 0,
        DrawLine = 1,
        DrawFreehand = 2,
        DrawRectangle = 3,
        InsertNote = 4,
        Pointer = 5,
        MeasureAnyLine = 10,
        MeasureContinuousLine = 11,
        MeasureDiameterCircle = 12,
        MeasureRadiusCircle = 13,
        MeasureThreePointAngle = 14,
        Calibrate = 20
    };

    // What the calibration dialog answers: accepted, the magnification it
    // computed, and whether that should become the system magnification.
    struct CalibrationResult
    {
        bool accepted = false;
        double magnification = 0;
        bool useAsSystemMagnification = false;
    };
    // Runs the calibration dialog for a line that measured `measuredValue`
    // and covers `lineOnScreen` (global coordinates; empty while the scene
    // is not shown), which the dialog keeps clear of.
    using CalibrationDialog = std::function<CalibrationResult(QWidget *parent, MeasureAbstract *measure,
                                                              double measuredValue, const QRect &lineOnScreen)>;

    DiagramScene(DrawingProperty &lineProperty, DrawingProperty &noteProperty,
                 DrawingProperty &measureProperty, QObject *parent, QUndoStack *undoStack);
    ~DiagramScene() override;

    Mode currentMode() const { return mode; }
    void setMagnification(double m);
    // Ends every measuring tool, the running one included; a tool may call
    // this from its own handler, as it lives on until the scene's mouse
    // handler has returned.
    void endAllTools();
    // Takes an item out of the scene and deletes it; only for items that no
    // undo command refers to.
    void discardItem(QGraphicsItem *item);
    // Removes every item before another picture is shown; tools that were
    // building an item are ended first, so none can touch a deleted item.
    void clearForNewPicture();

    // The dialog a calibration opens; MagDialog unless replaced (tests).
    static void setCalibrationDialog(CalibrationDialog dialog);

    // Takes an item kept from an earlier visit as if it had been drawn, but
    // with nothing to undo.
    void addRestoredItem(QGraphicsItem *item);
    // Puts a scale bar into the picture's corner, as one undo step; none
    // without a magnification.
    ScaleBarItem *addScaleBar();
    // Takes the selected items off the picture, as one undo step.
    void removeSelectedItems();
    // Drops what is drawn but not finished (a line, stroke or rectangle
    // still being dragged, a measurement still waiting for its next point,
    // a continuous line's open chain, a drag of a scale bar) and ends every
    // tool; finished items stay. False when nothing was under way.
    bool cancelDrawing();
    // Whether a command of the history works on `item`.
    bool isReferenced(const QGraphicsItem *item) const;
    // Tells the scale bars and the results that the unit or the
    // magnification changed.
    void measuringChanged();
    // Whether a button that went down at `from` and came up at `to` made a
    // click rather than a drag: closer than a few pixels of the view the
    // press came from.
    bool isClick(QPointF to, QPointF from) const;

    MeasureTool *currentTool = nullptr;
    std::unique_ptr<MeasureTool_Line> lineTool;
    std::unique_ptr<MeasureTool_PolyLine> polyLineTool;
    std::unique_ptr<MeasureTool_Circle> circleTool;
    std::unique_ptr<MeasureTool_HalfCircle> halfCircleTool;
    std::unique_ptr<MeasureTool_Angle> angleTool;
    const std::unique_ptr<MeasureAbstract> measure;
    QUndoStack *undoStack;

public slots:
    void setMode(DiagramScene::Mode mode);
    void editorLostFocus(DiagramTextItem *item);

signals:
    void textInserted(QGraphicsTextItem *item);
    // A calibration's result for this picture, at full precision.
    void localMagnificationChanged(double mag);
    // A calibration whose result the user wants as the capture magnification.
    void captureMagnificationCalibrated(float mag);
    // The unit or the magnification changed: every value reads differently.
    void measuringConversionChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void pressMeasuring(QPointF pos, Qt::MouseButton button);
    void calibrate(QPointF pos, Qt::MouseButton button);
    // Where `area` of the scene is on the screen, in the first view showing
    // it; empty when none does.
    QRect onScreen(const QRectF &area) const;
    void record(QGraphicsItem *item);
    void dropRetiredTools();
    static bool isMeasuring(Mode mode);
    // The tool that works in `mode`; null when there is none.
    MeasureTool *toolFor(Mode mode) const;

    Mode mode = Pointer;
    QPointF pressPoint;
    QGraphicsLineItem *line = nullptr;
    DiagramTextItem *textItem = nullptr;
    DrawingProperty &lineProperty;
    DrawingProperty &measureProperty;
    DrawingProperty &noteProperty;
    std::optional<QPainterPath> freehandPath;
    QGraphicsPathItem *freehandItem = nullptr;
    QGraphicsRectItem *rectItem = nullptr;
    // Tools ended during the current mouse handler, deleted once it returns.
    std::vector<std::unique_ptr<MeasureTool>> retiredTools;
    // An item the user drags to another place, and where it was; the drag
    // is the item's alone, no tool sees it.
    QGraphicsItem *movingItem = nullptr;
    QPointF movingFrom;
    // How far, in scene units, a click may move and still be one.
    double clickRadius = 0;
};

#endif // DIAGRAMSCENE_H
