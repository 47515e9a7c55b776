#ifndef QMEASURELINE_H
#define QMEASURELINE_H

#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>

class DiagramScene;
class MeasureAbstract;

// The measurement items. Each copies the measurement pen, label colour and
// font when it is made, and converts its length into the current unit every
// time it paints. They can be selected (the results table selects them too);
// the selection is marked on screen only, never in an export.

// How a measurement is drawn: the pen, the colour and font of its label.
struct MeasureLook
{
    QPen pen;
    QColor textColor;
    QFont font;
};

// A measured straight line with end marks and its length below it.
class MeasureLine : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 10 };

    MeasureLine(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureLine() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // The value shown at the last paint, in that paint's unit.
    double distance() const { return m_distance; }

    MeasureLook look() const { return {pen, textColor, font}; }
    void setLook(const MeasureLook &look);

private:
    const MeasureAbstract *measure() const;

    DiagramScene *m_scene;
    double m_distance = 0;
    QFont font;
    QColor textColor;
    QPen pen;
};

// A circle measured by its diameter (the base line), labelled with its
// diameter, circumference and area.
class MeasureCircle : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 12 };

    MeasureCircle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureCircle() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // The circle's bounding square for `line`.
    virtual QRectF CaclCircle(const QLineF &line) const;
    // The three lines of the label for a radius ρ in the current unit.
    virtual QString labelText(double rho) const;

    MeasureLook look() const { return {pen, textColor, font}; }
    void setLook(const MeasureLook &look);

protected:
    const MeasureAbstract *measure() const;

    DiagramScene *m_scene;
    QFont font;
    QColor textColor;
    QPen pen;
};

// A circle measured from its centre (the base line's first point) to its rim.
class MeasureHalfCircle : public MeasureCircle
{
public:
    enum { Type = UserType + 13 };

    MeasureHalfCircle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureHalfCircle() override;

    int type() const override { return Type; }
    QRectF CaclCircle(const QLineF &line) const override;
    QString labelText(double rho) const override;
};

// Two arms from a common vertex and the angle between them.
class MeasureAngle : public QGraphicsItem
{
public:
    enum { Type = UserType + 14 };

    MeasureAngle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureAngle() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // Sets both arms, telling the scene first that the bounds change.
    void setArms(const QLineF &first, const QLineF &second);
    // The angle from the first arm to the second, counter-clockwise, in degrees.
    double angle() const;

    MeasureLook look() const { return {pen, textColor, font}; }
    void setLook(const MeasureLook &look);

    QLineF firstArm;
    QLineF secondArm;

private:
    const MeasureAbstract *measure() const;

    DiagramScene *m_scene;
    QFont font;
    QColor textColor;
    QPen pen;
};

#endif // QMEASURELINE_H
