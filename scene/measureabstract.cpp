/*
 * Converts pixel distances of one picture into the user's unit. loadPicture and setMagnification
 * set magnification and pixelsPerMetre together. toUnit divides by the pixels per metre in force,
 * which are thirty times the stored ones while the magnification is below 1.
 * calibratedMagnification runs the same rule backwards for the calibration dialog. The label
 * helpers mark lengths as approximate when no magnification backs them.
 */
#include "measureabstract.h"

#include "capture/magnification.h"
#include "drawingproperty.h"

const char *const str_units[UnitCount] = {"mm", "cm", "pixel", "inch", "µm"};

namespace {
// A picture without magnification measures as if enlarged 30 times.
constexpr float NoMagnificationFactor = 30.0f;
} // namespace

MeasureAbstract::MeasureAbstract(DrawingProperty *property)
    : magnification(double(1.000125f))
    , measureProperty(property)
{
}

float MeasureAbstract::basePixelsPerMetre(int dpi)
{
    return Magnification::basePixelsPerMetre(dpi);
}

void MeasureAbstract::loadPicture(int logicalDpi, int dotsPerMeterX)
{
    dpi = logicalDpi;
    pixelsPerMetre = float(dotsPerMeterX);
    magnification = Magnification::fromPixelsPerMetre(dotsPerMeterX, dpi);
}

void MeasureAbstract::setMagnification(double m)
{
    magnification = m;
    // A magnification below 1 means none: pixels per metre are then computed for 1, and
    // pixelsPerMetreInForce multiplies them by thirty.
    pixelsPerMetre = float(Magnification::toPixelsPerMetre(m < 1 ? 1 : m, dpi));
}

float MeasureAbstract::pixelsPerMetreInForce() const
{
    return magnification < 1 ? pixelsPerMetre * NoMagnificationFactor : pixelsPerMetre;
}

double MeasureAbstract::toUnit(double pixels) const
{
    const float k = pixelsPerMetreInForce();
    // A null property reads as unit 0, millimetres; an unknown unit gives 0. Example: 378 pixels
    // at 3780 pixels per metre give 378 × 1000 / 3780 = 100 mm.
    switch (measureProperty ? measureProperty->unit : 0) {
    case UnitMillimetre:
        return pixels * 1000.0 / double(k);
    case UnitCentimetre:
        return pixels * 100.0 / double(k);
    case UnitPixel:
        return pixels;
    case UnitInch:
        // The pixels per inch are rounded to float before dividing; at 3780 pixels per metre that
        // is about 96.01.
        return pixels / double(float(double(k) * 25.4 / 1000.0));
    case UnitMicrometre:
        return pixels * 1000000.0 / double(k);
    default:
        return 0;
    }
}

double MeasureAbstract::calibratedMagnification(double measured, double actual) const
{
    const int unit = measureProperty ? measureProperty->unit : 0;
    // Pixels do not depend on magnification, so they cannot be calibrated; NaN inputs fail the > 0
    // tests and also give 0.
    if (!(measured > 0) || !(actual > 0) || unit == UnitPixel || unit < 0 || unit >= UnitCount)
        return 0;
    // Lengths fall as magnification rises: a line that reads 2 mm but should read 4 mm gives ratio
    // 0.5, so magnification 10 becomes 5.
    const double ratio = measured / actual;
    // The lengths scale with the pixels per metre the conversion used: the
    // stored ones, or thirty times them for a picture without magnification
    // (whatever its stored resolution: own photo, import, after a reset).
    const double m = magnification >= 1
                         ? magnification * ratio
                         : Magnification::fromPixelsPerMetre(
                             double(pixelsPerMetre * NoMagnificationFactor) * ratio, dpi);
    return Magnification::isValid(m) ? m : 0;
}

QString MeasureAbstract::unitName() const
{
    const int unit = measureProperty ? measureProperty->unit : 0;
    return unit >= 0 && unit < UnitCount ? QString::fromUtf8(str_units[unit]) : QString();
}

QString MeasureAbstract::distance2String(double value) const
{
    return QString::number(value, 'f', 3) + QLatin1Char(' ') + unitName();
}

bool MeasureAbstract::isNominal() const
{
    const int unit = measureProperty ? measureProperty->unit : 0;
    // A picture measured in pixels is never nominal, calibrated or not.
    return !isCalibrated() && unit != UnitPixel;
}

QString MeasureAbstract::lengthLabel(double value) const
{
    if (!isNominal())
        return distance2String(value);
    return QString::fromUtf8("\u2248 ") + distance2String(value) + QLatin1Char(' ') + notCalibratedNote();
}

QString MeasureAbstract::notCalibratedNote()
{
    return tr("(not calibrated)");
}
