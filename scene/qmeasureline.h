#ifndef QMEASURELINE_H
#define QMEASURELINE_H

#include "measurelabel.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QPen>
#include <QVector>

#include <optional>
#include <vector>

class DiagramScene;
class MeasureAbstract;

// The measurement items. Each copies the measurement pen, label colour and
// font when it is made, and converts its length into the current unit every
// time it paints. They can be selected (the results table selects them too);
// the selection is marked on screen only, never in an export.
//
// A label is part of the picture in an export, at the size its font gives
// in the picture's pixels; on screen it keeps that size in the screen's
// pixels at every zoom, so that it neither shrinks to dots nor covers the
// structure when zoomed in. Its room on screen is known only once the item
// has been painted in the view, and is kept for the bounds from then on.

// Lays the label of a measurement item out again and asks for its room,
// after the unit or the magnification changed; anything else is left alone.
void refreshMeasureLabel(QGraphicsItem *item);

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
    void refreshLabel();
    // The label as it is drawn now.
    QString labelText() const;

private:
    const MeasureAbstract *measure() const;
    QTransform labelFrame(double units) const;
    void keepLabelUnits(double units);

    DiagramScene *m_scene;
    double m_distance = 0;
    QFont font;
    QColor textColor;
    QPen pen;
    mutable MeasureLabel m_label{Qt::AlignHCenter};
    // Picture pixels per label pixel in the view, as last painted there.
    double m_labelUnits = 1;
};

// A continuous line: a chain of segments from point to point, each
// labelled with its length, and the whole labelled with its total ("Σ=")
// at its last point once it has two segments or more. While the chain is
// drawn, a dashed rubber band runs from its last point to the pointer; it
// is no part of the measurement.
class MeasurePolyLine : public QGraphicsItem
{
public:
    enum { Type = UserType + 11 };

    MeasurePolyLine(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasurePolyLine() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    QVector<QPointF> points() const { return m_points; }
    void setPoints(const QVector<QPointF> &points);
    void appendPoint(const QPointF &point);
    void removeLastPoint();
    // A chain of fewer than two points measures nothing yet.
    bool isMeasurement() const { return m_points.size() >= 2; }
    // The length of all segments together, in the picture's pixels.
    double totalPixels() const;

    std::optional<QPointF> rubberBand() const { return m_rubberBand; }
    void setRubberBand(const std::optional<QPointF> &end);

    // The label of the whole chain, as drawn at its last point.
    QString totalLabelText() const;

    MeasureLook look() const { return {pen, textColor, font}; }
    void setLook(const MeasureLook &look);
    void refreshLabel();

private:
    const MeasureAbstract *measure() const;
    QString segmentLabelText(const QLineF &segment) const;
    void layOutLabels() const;
    QTransform segmentFrame(const QLineF &segment, double units) const;
    QTransform totalFrame(double units) const;
    void keepLabelUnits(double units);

    DiagramScene *m_scene;
    QVector<QPointF> m_points;
    std::optional<QPointF> m_rubberBand;
    QFont font;
    QColor textColor;
    QPen pen;
    // One label per segment, the rubber band's last; then the total.
    mutable std::vector<MeasureLabel> m_segmentLabels;
    mutable MeasureLabel m_totalLabel{Qt::AlignLeft};
    double m_labelUnits = 1;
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
    void refreshLabel();

protected:
    const MeasureAbstract *measure() const;

    DiagramScene *m_scene;
    QFont font;
    QColor textColor;
    QPen pen;

private:
    // The top-left corner of the label and its box, for `units` picture
    // pixels per label pixel.
    QPointF labelAt(double units) const;
    QRectF labelRect(double units) const;
    void keepLabelUnits(double units);

    mutable MeasureLabel m_label{Qt::AlignHCenter};
    double m_labelUnits = 1;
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
    // The angle as its label reads.
    QString labelText() const;

    MeasureLook look() const { return {pen, textColor, font}; }
    void setLook(const MeasureLook &look);
    void refreshLabel();

    QLineF firstArm;
    QLineF secondArm;

private:
    const MeasureAbstract *measure() const;
    QTransform labelFrame(double units) const;
    void keepLabelUnits(double units);

    DiagramScene *m_scene;
    QFont font;
    QColor textColor;
    QPen pen;
    mutable MeasureLabel m_label{Qt::AlignLeft};
    double m_labelUnits = 1;
};

#endif // QMEASURELINE_H
