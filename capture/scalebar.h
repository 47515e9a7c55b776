#ifndef SCALEBAR_H
#define SCALEBAR_H

#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// The rule for scale bars, shared by the live view and the preview: which
// round length to show, its text, and how the bar is laid out and drawn.
namespace ScaleBar {

// A round length in some unit and the pixels it spans.
struct Length
{
    double value = 0;
    double pixels = 0;
    bool isNull() const { return !(pixels > 0); }
};

// The length of 1, 2 or 5 times a power of ten units whose bar spans a
// fifth to a quarter of `width` pixels, or comes nearest to that, where one
// unit spans `pixelsPerUnit` pixels. Null for anything not positive and
// finite.
Length choose(double pixelsPerUnit, double width);

// `value` with as few decimals as a round length needs ("0.05", "2", "500"),
// then a space and `unit`.
QString text(double value, const QString &unit);

// For the live view, which has no unit of its own: micrometres below a
// millimetre, millimetres from there on.
struct Metric
{
    double pixels = 0;
    QString text;
    bool isNull() const { return !(pixels > 0); }
};
Metric chooseMetric(double pixelsPerMetre, double width);

// The bar and its text with the bar's bottom right corner at (0, 0), sized
// for a picture `width` pixels wide.
struct Layout
{
    QRectF bar;
    QPainterPath text;
    double outline = 1;
    QRectF bounds() const;
};
Layout layout(double pixels, const QString &text, double width);

// How far the bar's corner stays from the picture's right and bottom edges.
double margin(double width);

// White with a dark outline, so that the bar reads on any background.
void paint(QPainter *painter, const Layout &layout);

} // namespace ScaleBar

#endif // SCALEBAR_H
