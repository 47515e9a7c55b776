#include "measurelabel.h"

#include "capture/outlinedtext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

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
    if (m_glyphs.isEmpty())
        return;
    if (painter->deviceTransform().type() <= QTransform::TxTranslate) {
        paintCached(painter, topLeft, color);
        return;
    }
    painter->save();
    painter->translate(topLeft);
    OutlinedText::paint(painter, m_glyphs, color, OutlinedText::outlineFor(color), OutlineWidth);
    painter->restore();
}

void MeasureLabel::paintCached(QPainter *painter, const QPointF &topLeft, const QColor &color) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QRectF box = bounds();
    if (m_pixels.isNull() || m_pixelsColor != color || !qFuzzyCompare(m_pixels.devicePixelRatioF(), ratio)) {
        m_pixels = QImage((box.size() * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        m_pixels.setDevicePixelRatio(ratio);
        m_pixels.fill(Qt::transparent);
        QPainter cache(&m_pixels);
        cache.setRenderHint(QPainter::Antialiasing);
        cache.translate(-box.topLeft());
        OutlinedText::paint(&cache, m_glyphs, color, OutlinedText::outlineFor(color), OutlineWidth);
        m_pixelsColor = color;
    }
    painter->drawImage(topLeft + box.topLeft(), m_pixels);
}
