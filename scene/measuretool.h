#ifndef MEASURETOOL_H
#define MEASURETOOL_H

#include <QPointF>

#include <memory>

class DiagramScene;
class MeasureAngle;
class MeasureLine;
class MeasurePolyLine;
class QGraphicsLineItem;

// Turns the mouse events of a measuring mode into one measurement item.
// The scene holds one tool per kind; "ending all tools" takes them all out of
// the scene's slots, the running one included, which lives on until the
// scene's mouse handler has returned.
class MeasureTool
{
public:
    virtual ~MeasureTool();
    virtual void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) = 0;
    virtual void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) = 0;
    virtual void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) = 0;

protected:
    std::unique_ptr<QPointF> startPoint;
};

// A straight line; a calibration line is drawn by one that does not record.
class MeasureTool_Line : public MeasureTool
{
public:
    explicit MeasureTool_Line(bool recordOnRelease = true);
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;

    MeasureLine *item = nullptr;
    bool recordOnRelease;
};

// A continuous line: one item, a chain of points. A drag, or a click
// followed by further clicks, adds segments, each from the chain's last
// point to where the button comes up; between them a rubber band follows
// the pointer. A click without a drag starts the chain and adds nothing;
// a click on the chain's last point ends it. The first segment records the
// item, every further point is an undo step of its own.
class MeasureTool_PolyLine : public MeasureTool
{
public:
    ~MeasureTool_PolyLine() override;
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;

    // The chain being drawn, when it is still in the scene; null otherwise.
    MeasurePolyLine *chain(const DiagramScene *scene) const;
    // Takes the rubber band away while another tool is in use.
    void hideRubberBand(const DiagramScene *scene);
    // The chain is complete: no rubber band, and a chain that never got a
    // segment leaves the scene.
    void finish(DiagramScene *scene);

    MeasurePolyLine *item = nullptr;

private:
    // Whether the press under way began the chain.
    bool startedChain = false;
};

// A circle through the two ends of a diameter.
class MeasureTool_Circle : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    virtual QGraphicsLineItem *CreateItem(DiagramScene *scene);

    QGraphicsLineItem *item = nullptr;
};

// A circle from its centre to its rim.
class MeasureTool_HalfCircle : public MeasureTool_Circle
{
public:
    QGraphicsLineItem *CreateItem(DiagramScene *scene) override;
};

// An angle: vertex and first arm by a drag, second arm by a click.
class MeasureTool_Angle : public MeasureTool
{
public:
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;

    int state = 0;
    QPointF cornerPoint;
    MeasureAngle *item = nullptr;
};

#endif // MEASURETOOL_H
