/*
 * Implements the magnification rules as free functions. Text is accepted only through isValid and
 * shown through format. Every conversion to or from a resolution goes through basePixelsPerMetre,
 * so all of them share its rounding.
 */
#include "magnification.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Magnification {

bool isValid(double m)
{
    return std::isfinite(m) && m >= 1 && m <= Maximum;
}

std::optional<double> parse(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !isValid(value))
        return std::nullopt;
    return value;
}

QString format(double m, const QString &none, int decimals)
{
    if (!std::isfinite(m) || m < 1)
        return none;
    return QString::number(m, 'f', decimals);
}

bool showAlike(double a, double b)
{
    return format(a, QString()) == format(b, QString());
}

float basePixelsPerMetre(int dpi)
{
    // At 96 dpi: 96 × 1000 = 96000, divided by 25.4 gives 3779.527…, which is then stored as the
    // nearest float.
    return float(double(float(dpi) * 1000.0f) / 25.4);
}

double toPixelsPerMetre(double m, int dpi)
{
    return double(basePixelsPerMetre(dpi)) * m;
}

double fromPixelsPerMetre(double pixelsPerMetre, int dpi)
{
    const double base = double(basePixelsPerMetre(dpi));
    // A dpi of 0 makes the base 0, which gives 0 rather than a division by zero.
    const double m = base > 0 ? pixelsPerMetre / base : 0;
    return std::isfinite(m) && m >= 1 ? m : 0;
}

int toDotsPerMetre(double m, int dpi)
{
    // Half the base reads back through fromPixelsPerMetre as 0.5, which is below 1, so an invalid
    // m is stored as none.
    const double perMetre = isValid(m) ? toPixelsPerMetre(m, dpi) : toPixelsPerMetre(0.5, dpi);
    double whole = std::round(perMetre);
    // Rounded down below the base, a magnification of 1 would read as none.
    if (isValid(m) && whole < double(basePixelsPerMetre(dpi)))
        whole = std::ceil(perMetre);
    // A huge screen resolution must not wrap the picture's.
    return int(std::min(whole, double(std::numeric_limits<int>::max())));
}

void applyTo(QImage &image, double m, int dpi)
{
    const int dotsPerMetre = toDotsPerMetre(m, dpi);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

int screenDpi()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 96;
    return QPixmap(1, 1).logicalDpiX();
}

} // namespace Magnification
