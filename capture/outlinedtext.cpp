#include "outlinedtext.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace OutlinedText {

namespace {
double linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
} // namespace

QColor outlineFor(const QColor &fill)
{
    const QColor rgb = fill.toRgb();
    const double luminance =
        0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
    // Where white and black would set the colour off equally well: above
    // it, black gives the higher contrast.
    return luminance > 0.179 ? QColor(20, 20, 20, 220) : QColor(255, 255, 255, 230);
}

void paint(QPainter *painter, const QPainterPath &glyphs, const QColor &fill, const QColor &outline,
           double width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(glyphs);
    painter->fillPath(glyphs, fill);
    painter->restore();
}

} // namespace OutlinedText
