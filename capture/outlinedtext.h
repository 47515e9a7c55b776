#ifndef OUTLINEDTEXT_H
#define OUTLINEDTEXT_H

#include <QColor>
#include <QImage>

class QPainter;
class QPainterPath;
class QPoint;
class QTransform;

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

// What paint() draws through `device` (glyph units to device pixels), as
// premultiplied pixels to be laid over the device unscaled with their
// top-left corner at device pixel `*topLeft`. The band is grown out of the
// glyphs' own coverage instead of stroked: stroking curved glyph outlines
// costs many times as much, and a crowded picture has hundreds of labels.
// Null where only paint() gives the right picture: a transform that does
// not keep shapes (other than turning, mirroring and scaling them alike in
// both directions), a translucent fill, or a label too large for pixels.
QImage rasterize(const QPainterPath &glyphs, const QTransform &device, const QColor &fill,
                 const QColor &outline, double width, QPoint *topLeft);

} // namespace OutlinedText

#endif // OUTLINEDTEXT_H
