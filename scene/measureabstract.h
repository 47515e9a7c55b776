#ifndef MEASUREABSTRACT_H
#define MEASUREABSTRACT_H

#include <QCoreApplication>
#include <QString>

struct DrawingProperty;

// Unit names (UTF-8), indexed by DrawingProperty::unit.
enum MeasureUnit { UnitMillimetre, UnitCentimetre, UnitPixel, UnitInch, UnitMicrometre, UnitCount };
extern const char *const str_units[UnitCount];

// The measuring state of one picture: its magnification and pixels per
// metre, and the conversion of pixel distances into the chosen unit.
class MeasureAbstract
{
    Q_DECLARE_TR_FUNCTIONS(MeasureAbstract)

public:
    explicit MeasureAbstract(DrawingProperty *measureProperty);

    // Pixels per metre of an object shown at magnification 1 on a screen of
    // `dpi` dots per inch.
    static float basePixelsPerMetre(int dpi);

    // Takes the picture's logical DPI and its stored dots per metre.
    void loadPicture(int logicalDpi, int dotsPerMeterX);
    void setMagnification(double m);

    // `pixels` in the current unit.
    double toUnit(double pixels) const;
    // The pixels per metre the conversion works with: the picture's, or
    // thirty times them for a picture without magnification.
    float pixelsPerMetreInForce() const;
    // The magnification at which a line that measures `measured` now, in
    // the current unit, would measure `actual`; 0 (none) when no
    // magnification does that: nothing typed, the pixel unit, or a result
    // outside the accepted range.
    double calibratedMagnification(double measured, double actual) const;
    QString distance2String(double value) const;
    QString unitName() const;

    // Whether the picture has a magnification of its own.
    bool isCalibrated() const { return magnification >= 1; }
    // Whether lengths read in a unit of the object while the picture has no
    // magnification: they follow the thirty-times rule, not a measurement.
    bool isNominal() const;
    // A length as a label shows it: distance2String(), marked "≈ … (not
    // calibrated)" when nominal.
    QString lengthLabel(double value) const;
    // How a label marks a nominal value after its number.
    static QString notCalibratedNote();

    double magnification;
    int dpi = 96;
    float pixelsPerMetre = 3780.0f;
    DrawingProperty *measureProperty;
};

#endif // MEASUREABSTRACT_H
