#include "measurelabel.h"

#include "capture/outlinedtext.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

MeasureLabel::MeasureLabel(Qt::Alignment alignment)
    : m_alignment(alignment)
{
}

void MeasureLabel::setText(const QString &text, const QFont &font)
{
    if (m_laidOut && text == m_text && font == m_font)
        return;
    m_laidOut = true;
    m_text = text;
    m_font = font;
    const QFontMetricsF metrics(font);
    m_size = text.isEmpty() ? QSizeF() : metrics.size(0, text);
    m_glyphs = QPainterPath();
    m_pixels = QImage();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const qreal advance = metrics.horizontalAdvance(lines.at(i));
        const qreal x = m_alignment & Qt::AlignHCenter ? (m_size.width() - advance) / 2 : 0;
        m_glyphs.addText(x, metrics.ascent() + i * metrics.lineSpacing(), font, lines.at(i));
    }
}

QRectF MeasureLabel::bounds() const
{
    const qreal grow = OutlineWidth / 2 + 1;
    return QRectF(QPointF(0, 0), m_size).united(m_glyphs.boundingRect()).adjusted(-grow, -grow, grow, grow);
}

void MeasureLabel::paint(QPainter *painter, const QPointF &topLeft, const QColor &color) const
{
    if (m_glyphs.isEmpty() || paintPixels(painter, topLeft, color))
        return;
    // A PDF page, or a device the pixels do not suit, takes the paths.
    painter->save();
    painter->translate(topLeft);
    OutlinedText::paint(painter, m_glyphs, color, OutlinedText::outlineFor(color), OutlineWidth);
    painter->restore();
}

namespace {
// The same scale and turn, give or take what arithmetic leaves over: a view
// at any zoom shows its labels at one screen pixel to a label unit, as does
// an export at the picture's size.
bool sameFrame(const QTransform &a, const QTransform &b)
{
    const double tolerance =
        1e-9 * (std::abs(a.m11()) + std::abs(a.m12()) + std::abs(a.m21()) + std::abs(a.m22()));
    return std::abs(a.m11() - b.m11()) <= tolerance && std::abs(a.m12() - b.m12()) <= tolerance
           && std::abs(a.m21() - b.m21()) <= tolerance && std::abs(a.m22() - b.m22()) <= tolerance;
}
} // namespace

bool MeasureLabel::paintPixels(QPainter *painter, const QPointF &topLeft, const QColor &color) const
{
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform device =
        QTransform::fromTranslate(topLeft.x(), topLeft.y()) * painter->deviceTransform();
    if (device.type() == QTransform::TxProject || !device.isInvertible() || !(std::abs(device.dx()) < 1e9)
        || !(std::abs(device.dy()) < 1e9))
        return false;
    // Laid at the nearest whole pixel, the same pixels serve every view and
    // every export at the picture's size; half a pixel does not show.
    const QPoint at(qRound(device.dx()), qRound(device.dy()));
    const QTransform frame(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
    if (m_pixels.isNull() || m_pixelsColor != color || !sameFrame(m_pixelsFrame, frame)) {
        m_pixels = OutlinedText::rasterize(m_glyphs, frame, color, OutlinedText::outlineFor(color),
                                           OutlineWidth, &m_pixelsAt);
        m_pixelsFrame = frame;
        m_pixelsColor = color;
        if (m_pixels.isNull())
            return false;
    }
    painter->save();
    // One image pixel to one device pixel, whatever the painter's own
    // transform and the device's pixel ratio.
    painter->setWorldTransform(QTransform::fromTranslate(at.x() + m_pixelsAt.x(), at.y() + m_pixelsAt.y())
                               * painter->deviceTransform().inverted() * painter->worldTransform());
    painter->drawImage(QPointF(0, 0), m_pixels);
    painter->restore();
    return true;
}
