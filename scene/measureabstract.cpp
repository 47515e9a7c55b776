#include "measureabstract.h"

#include "drawingproperty.h"

const char *const str_units[4] = {"mm", "cm", "pixel", "inch"};

MeasureAbstract::MeasureAbstract(DrawingProperty *property)
    : magnification(double(1.000125f))
    , measureProperty(property)
{
}

float MeasureAbstract::basePixelsPerMetre(int dpi)
{
    return float(double(float(dpi) * 1000.0f) / 25.4);
}

void MeasureAbstract::loadPicture(int logicalDpi, int dotsPerMeterX)
{
    dpi = logicalDpi;
    pixelsPerMetre = float(dotsPerMeterX);
    const float x = pixelsPerMetre / basePixelsPerMetre(dpi);
    magnification = x < 1 ? 0.0 : double(x);
}

void MeasureAbstract::setMagnification(double m)
{
    magnification = m;
    if (m < 1)
        pixelsPerMetre = basePixelsPerMetre(dpi);
    else
        pixelsPerMetre = float(double(basePixelsPerMetre(dpi)) * m);
}

double MeasureAbstract::toUnit(double pixels) const
{
    float k = pixelsPerMetre;
    // A picture without magnification measures as if enlarged 30 times.
    if (magnification < 1)
        k = k * 30.0f;
    switch (measureProperty ? measureProperty->unit : 0) {
    case 0:
        return pixels * 1000.0 / double(k);
    case 1:
        return pixels * 100.0 / double(k);
    case 2:
        return pixels;
    case 3:
        return pixels / double(float(double(k) * 25.4 / 1000.0));
    default:
        return 0;
    }
}

QString MeasureAbstract::unitName() const
{
    const int unit = measureProperty ? measureProperty->unit : 0;
    return unit >= 0 && unit < 4 ? QString::fromLatin1(str_units[unit]) : QString();
}

QString MeasureAbstract::distance2String(double value) const
{
    return QString::number(value, 'f', 3) + QLatin1Char(' ') + unitName();
}
