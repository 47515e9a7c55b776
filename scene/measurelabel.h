#ifndef MEASURELABEL_H
#define MEASURELABEL_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QTransform>

class QPainter;

// The text of a measurement laid out as glyph outlines, one or more lines,
// each centred or left-aligned in a box whose top-left corner is (0, 0).
// The glyphs are shapes of their own, not text for the paint device: a
// label is as large in an exported picture as on a screen at 100 %,
// whatever resolution the picture file carries. Drawn outlined, so that it
// reads over dark and light structure alike.
class MeasureLabel
{
public:
    explicit MeasureLabel(Qt::Alignment alignment = Qt::AlignLeft);

    // Lays the text out again when it or the font differs from the last.
    void setText(const QString &text, const QFont &font);
    QString text() const { return m_text; }

    // The text's box, as the font's metrics give it.
    QSizeF size() const { return m_size; }
    // The box with the outline around the glyphs.
    QRectF bounds() const;

    // Paints the label with its box's top-left corner at `topLeft`.
    void paint(QPainter *painter, const QPointF &topLeft, const QColor &color) const;

    // The glyphs' outlines, laid out with the box's top-left corner at (0, 0).
    const QPainterPath &glyphs() const { return m_glyphs; }

    // The width of the band around the glyphs, in the label's own units.
    static constexpr double OutlineWidth = 4.0;

private:
    bool paintPixels(QPainter *painter, const QPointF &topLeft, const QColor &color) const;

    Qt::Alignment m_alignment;
    QString m_text;
    QFont m_font;
    bool m_laidOut = false;
    QSizeF m_size;
    QPainterPath m_glyphs;
    // The outlined glyphs as device pixels, as last painted: a view repaints
    // every label it shows, and stroking the outlines each time would cost
    // more than the rest of the scene. They hold for the scale and turn of
    // `m_pixelsFrame`, the device transform without its translation.
    mutable QImage m_pixels;
    mutable QPoint m_pixelsAt;
    mutable QTransform m_pixelsFrame;
    mutable QColor m_pixelsColor;
};

#endif // MEASURELABEL_H
