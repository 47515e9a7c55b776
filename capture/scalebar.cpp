/*
 * Picks a round scale-bar length, formats its label, and lays out and paints the bar with its text
 * relative to the bar's bottom-right corner. choose finds the length in any unit, and chooseMetric
 * feeds it pixels per micrometre and writes µm or mm. layout sizes everything from the picture
 * width, and paint draws the result. bounds and margin let callers place it.
 */
#include "scalebar.h"

#include "outlinedtext.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace ScaleBar {

namespace {
constexpr double Steps[] = {1, 2, 5};

// How far `length` lies outside [low, high], as a ratio; 0 inside.
double missBy(double length, double low, double high)
{
    // A log ratio, so that falling short by a factor of 1.28 weighs the same as overshooting by
    // 1.28.
    if (length < low)
        return std::log(low / length);
    if (length > high)
        return std::log(length / high);
    return 0;
}
} // namespace

Length choose(double pixelsPerUnit, double width)
{
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !(width > 0) || !std::isfinite(width))
        return {};
    const double low = width / 5 / pixelsPerUnit;
    const double high = width / 4 / pixelsPerUnit;
    if (!std::isfinite(low) || !std::isfinite(high) || !(low > 0))
        return {};
    Length best;
    double bestMiss = HUGE_VAL;
    // Starting one decade below low and trying four decades gives twelve candidates. Example:
    // width 1280 at 2 pixels per unit gives low 128 and high 160, and exponents 1 to 4. 100 misses
    // by log 1.28 and 200 by log 1.25, so 200 wins at 400 pixels.
    const int first = int(std::floor(std::log10(low))) - 1;
    for (int exponent = first; exponent <= first + 3; ++exponent) {
        for (double step : Steps) {
            const double value = step * std::pow(10.0, exponent);
            const double miss = missBy(value, low, high);
            // Strict comparison: on a tie the smaller, earlier candidate stays.
            if (miss < bestMiss) {
                bestMiss = miss;
                best = {value, value * pixelsPerUnit};
            }
        }
    }
    return std::isfinite(best.pixels) ? best : Length();
}

QString text(double value, const QString &unit)
{
    int decimals = 0;
    // For 0.05 this gives ceil(1.30) = 2 decimals. The epsilon keeps exact powers such as 0.1 at
    // one decimal when log10 rounds a hair high.
    if (value > 0 && value < 1)
        decimals = int(std::ceil(-std::log10(value) - 1e-9));
    return QString::number(value, 'f', decimals) + QLatin1Char(' ') + unit;
}

Metric chooseMetric(double pixelsPerMetre, double width)
{
    const Length micrometres = choose(pixelsPerMetre / 1e6, width);
    if (micrometres.isNull())
        return {};
    if (micrometres.value >= 1000)
        return {micrometres.pixels, text(micrometres.value / 1000, QStringLiteral("mm"))};
    return {micrometres.pixels, text(micrometres.value, QString::fromUtf8("\u00b5m"))};
}

double margin(double width)
{
    return std::max(8.0, width / 40);
}

Layout layout(double pixels, const QString &label, double width)
{
    Layout result;
    // At 1280 pixels this gives thickness 8, outline 2 and a 28-pixel font. Narrow pictures keep
    // the floors.
    const double thickness = std::max(4.0, width / 160);
    result.outline = std::max(1.0, std::round(thickness / 4));
    result.bar = QRectF(-pixels, -thickness, pixels, thickness);
    QFont font;
    font.setPixelSize(int(std::max(12.0, width / 45)));
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, label);
    const QRectF box = path.boundingRect();
    // Centred over the bar, a little above it.
    path.translate(-pixels / 2 - box.center().x(), -thickness * 2 - box.bottom());
    result.text = path;
    return result;
}

QRectF Layout::bounds() const
{
    const double grow = outline * 2;
    return bar.united(text.boundingRect()).adjusted(-grow, -grow, grow, grow);
}

void paint(QPainter *painter, const Layout &layout)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor dark(20, 20, 20, 220);
    OutlinedText::paint(painter, layout.text, Qt::white, dark, layout.outline * 2);
    // Filled rather than stroked: a stroke along the bar's edge would blur
    // into grey across two rows of pixels.
    const double o = layout.outline;
    // The dark rectangle is o larger all round, so once the white bar covers its middle an
    // outline-wide rim is left.
    painter->fillRect(layout.bar.adjusted(-o, -o, o, o), dark);
    painter->fillRect(layout.bar, Qt::white);
    painter->restore();
}

} // namespace ScaleBar
