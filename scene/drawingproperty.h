#ifndef DRAWINGPROPERTY_H
#define DRAWINGPROPERTY_H

#include <QColor>
#include <QFont>
#include <QPen>

// How one kind of annotation is drawn: pen, text colour, font and unit.
struct DrawingProperty
{
    DrawingProperty();

    // Pen styles 0 (none) to 5 (dash-dot-dot); any other number changes nothing.
    void setPenStyle(int style);

    QPen pen;
    QColor textColor;
    QFont font;
    int unit = 0;
};

#endif // DRAWINGPROPERTY_H
