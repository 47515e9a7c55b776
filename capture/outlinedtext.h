#ifndef OUTLINEDTEXT_H
#define OUTLINEDTEXT_H

#include <QColor>

class QPainter;
class QPainterPath;

// Text and marks drawn over a picture of unknown brightness: filled in their
// own colour over a band of a colour that sets them off, so that they read
// on dark and light structure alike. Shared by the scale bars and the
// measurement labels.
namespace OutlinedText {

// Near-white around dark colours, near-black around light ones.
QColor outlineFor(const QColor &fill);

// Strokes `glyphs` `width` wide in `outline`, then fills them with `fill`.
void paint(QPainter *painter, const QPainterPath &glyphs, const QColor &fill, const QColor &outline,
           double width);

} // namespace OutlinedText

#endif // OUTLINEDTEXT_H
