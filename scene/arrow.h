#ifndef ARROW_H
#define ARROW_H

#include <QGraphicsLineItem>

// A line with a filled head at its second point.
class Arrow : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 4 };

    explicit Arrow(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);
    ~Arrow() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // The head for a line from p1 to p2: (p2, first base point, second base point).
    static QPolygonF headFor(const QLineF &line);

private:
    QColor color = Qt::black;
    QPolygonF arrowHead;
};

#endif // ARROW_H
