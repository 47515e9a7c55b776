#ifndef SCALEBARITEM_H
#define SCALEBARITEM_H

#include "capture/scalebar.h"

#include <QGraphicsItem>

class DiagramScene;

// A scale bar on the picture: a round length in the current unit, about a
// fifth of the picture wide. It can be moved; its length follows the
// picture's magnification and the unit (refresh()), its bottom right corner
// stays where it was put.
class ScaleBarItem : public QGraphicsItem
{
public:
    enum { Type = UserType + 20 };

    explicit ScaleBarItem(DiagramScene *scene);
    ~ScaleBarItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // Chooses the length again for the scene's magnification, unit and
    // picture width.
    void refresh();
    // Puts the bar into the picture's bottom right corner.
    void placeAtDefault();

    ScaleBar::Length length() const { return m_length; }
    QString text() const { return m_text; }

private:
    DiagramScene *m_scene;
    ScaleBar::Length m_length;
    QString m_text;
    ScaleBar::Layout m_layout;
};

#endif // SCALEBARITEM_H
