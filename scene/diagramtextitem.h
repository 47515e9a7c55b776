#ifndef DIAGRAMTEXTITEM_H
#define DIAGRAMTEXTITEM_H

#include <QGraphicsTextItem>

// A text note: editable until it loses the focus, again after a double click.
class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum { Type = UserType + 3 };

    explicit DiagramTextItem(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);
    ~DiagramTextItem() override;

    int type() const override { return Type; }

signals:
    void lostFocus(DiagramTextItem *item);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

#endif // DIAGRAMTEXTITEM_H
