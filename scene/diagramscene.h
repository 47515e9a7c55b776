#ifndef DIAGRAMSCENE_H
#define DIAGRAMSCENE_H

#include <QGraphicsScene>

#include <functional>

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
class QPainterPath;
class QUndoStack;
struct DrawingProperty;

// The picture of a preview window with everything drawn and measured on it.
// The mode decides what a drag does.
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
        float magnification = 0;
        bool useAsSystemMagnification = false;
    };
    // Runs the calibration dialog for a line that measured `measuredValue`.
    using CalibrationDialog = std::function<CalibrationResult(QWidget *parent, MeasureAbstract *measure,
                                                              double measuredValue)>;

    DiagramScene(DrawingProperty &lineProperty, DrawingProperty &noteProperty,
                 DrawingProperty &measureProperty, QObject *parent, QUndoStack *undoStack);
    ~DiagramScene() override;

    Mode currentMode() const { return mode; }
    void setMagnification(double m);
    // Deletes every measuring tool, the running one included.
    void endAllTools();
    // Removes every item before another picture is shown; tools that were
    // building an item are ended first, so none can touch a deleted item.
    void clearForNewPicture();

    // The dialog a calibration opens; MagDialog unless replaced (tests).
    static void setCalibrationDialog(CalibrationDialog dialog);

    MeasureTool *currentTool = nullptr;
    MeasureTool_Line *lineTool = nullptr;
    MeasureTool_PolyLine *polyLineTool = nullptr;
    MeasureTool_Circle *circleTool = nullptr;
    MeasureTool_HalfCircle *halfCircleTool = nullptr;
    MeasureTool_Angle *angleTool = nullptr;
    MeasureAbstract *measure;
    QUndoStack *undoStack;

public slots:
    void setMode(DiagramScene::Mode mode);
    void editorLostFocus(DiagramTextItem *item);

signals:
    void textInserted(QGraphicsTextItem *item);
    void localMagnificationChanged(float mag);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void pressMeasuring(QPointF pos, Qt::MouseButton button);
    void calibrate(QPointF pos, Qt::MouseButton button);
    void record(QGraphicsItem *item);
    static bool isMeasuring(Mode mode);

    Mode mode = Pointer;
    QPointF pressPoint;
    QGraphicsLineItem *line = nullptr;
    DiagramTextItem *textItem = nullptr;
    DrawingProperty &lineProperty;
    DrawingProperty &measureProperty;
    DrawingProperty &noteProperty;
    QPainterPath *freehandPath = nullptr;
    QGraphicsPathItem *freehandItem = nullptr;
    QGraphicsRectItem *rectItem = nullptr;
};

#endif // DIAGRAMSCENE_H
