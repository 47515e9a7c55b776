#ifndef MAGNIFICATION_H
#define MAGNIFICATION_H

#include <QString>

#include <optional>

class QImage;

// The one rule for magnifications: what the program accepts, how it shows
// one, and how a magnification becomes a picture's resolution and back.
//
// A picture at magnification m on a screen of `dpi` dots per inch carries
// B(dpi) × m pixels per metre, B being the pixels per metre of the screen
// itself. Any value below 1 means "no magnification".
namespace Magnification {

// The largest magnification the program accepts.
constexpr double Maximum = 10000.0;

// Finite, at least 1 and at most Maximum.
bool isValid(double m);

// A magnification typed or stored as text; nothing for anything that is not
// one ("None", empty, letters, 0.5, 10001, inf, nan, 1e30).
std::optional<double> parse(const QString &text);

// The text a field shows: `none` for no magnification, else fixed notation.
QString format(double m, const QString &none, int decimals = 3);

// Whether two magnifications show alike: both none, or the same text.
bool showAlike(double a, double b);

// B(dpi): dpi × 1000 in single precision, divided by 25.4 in double
// precision, rounded to single precision.
float basePixelsPerMetre(int dpi);

// B(dpi) × m, in double precision.
double toPixelsPerMetre(double m, int dpi);

// The magnification a resolution stands for; 0 when it is below 1 (none).
double fromPixelsPerMetre(double pixelsPerMetre, int dpi);

// The whole dots per metre a picture file holds for m: B(dpi) × m rounded;
// without a valid magnification, half of B, which reads back as none.
int toDotsPerMetre(double m, int dpi);

// Writes m into the picture's resolution, both directions.
void applyTo(QImage &image, double m, int dpi);

// The logical dots per inch pictures and widgets are shown at: the screen's,
// as its pixmaps report it; 96 where there is no screen (no GUI).
int screenDpi();

} // namespace Magnification

#endif // MAGNIFICATION_H
