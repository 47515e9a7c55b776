/*
 * Every annotation kind starts with a round-capped red pen of width 2 and blue text; setPenStyle
 * ignores styles outside Qt's range.
 */
#include "drawingproperty.h"

DrawingProperty::DrawingProperty()
    : pen(QBrush(Qt::red), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    , textColor(Qt::blue)
{
}

void DrawingProperty::setPenStyle(int style)
{
    if (style >= Qt::NoPen && style <= Qt::DashDotDotLine)
        pen.setStyle(Qt::PenStyle(style));
}
