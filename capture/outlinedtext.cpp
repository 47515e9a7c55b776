#include "outlinedtext.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace OutlinedText {

namespace {
double linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Beyond these a label is drawn as paths: growing a wider band, or more
// pixels, would cost more than stroking. Labels on screen and in exports
// at the picture's size have a band 2 pixels wide (4 on a screen of two
// pixels a point).
constexpr double MostRadius = 8;
constexpr qint64 MostPixels = 1024 * 1024;

// Rows are processed in blocks of this many pixels, which the compiler
// turns into vector instructions.
constexpr int Block = 16;

// Scale, turn and mirroring only: a disc stays a disc.
bool keepsShapes(const QTransform &t)
{
    if (t.type() == QTransform::TxProject)
        return false;
    const double across = t.m11() * t.m11() + t.m12() * t.m12();
    const double down = t.m21() * t.m21() + t.m22() * t.m22();
    const double skew = t.m11() * t.m21() + t.m12() * t.m22();
    const double tolerance = 1e-6 * std::max(across, down);
    return across > 0 && std::isfinite(across) && std::isfinite(down) && std::abs(across - down) <= tolerance
           && std::abs(skew) <= tolerance;
}

// The glyphs' coverage grown by `radius` pixels all round, as a stroke of
// twice that width with round joins covers it. Each pixel takes the most
// that a covered pixel within reach lends it: its coverage less its
// distance beyond the radius (in 1/255 of a pixel). An edge pixel's
// coverage says how far the edge passes from its centre, so the grown edge
// is as smooth as the glyph's.
std::vector<quint8> grow(const QImage &coverage, double radius)
{
    const int width = coverage.width();
    const int height = coverage.height();
    const int reach = int(std::ceil(radius)) + 1;
    const int rowLength = (width + Block - 1) / Block * Block;
    const int stride = rowLength + 2 * reach;
    // Uncovered pixels lend nothing, however close.
    constexpr qint16 Nothing = -20000;
    std::vector<qint16> source(size_t(stride) * size_t(height + 2 * reach), Nothing);
    for (int y = 0; y < height; ++y) {
        const uchar *line = coverage.constScanLine(y);
        qint16 *row = source.data() + size_t(y + reach) * stride + reach;
        for (int x = 0; x < width; ++x) {
            if (line[x])
                row[x] = line[x];
        }
    }
    std::vector<qint16> best(size_t(rowLength) * height, Nothing);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int lend = int(std::lround(255 * (radius - std::hypot(dx, dy))));
            if (lend <= -255)
                continue;
            for (int y = 0; y < height; ++y) {
                qint16 *__restrict to = best.data() + size_t(y) * rowLength;
                const qint16 *__restrict from = source.data() + size_t(y + reach + dy) * stride + reach + dx;
                for (int x = 0; x < rowLength; x += Block) {
                    for (int k = 0; k < Block; ++k) {
                        const qint16 lent = qint16(from[x + k] + lend);
                        to[x + k] = to[x + k] > lent ? to[x + k] : lent;
                    }
                }
            }
        }
    }
    std::vector<quint8> band(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            band[size_t(y) * width + x] = quint8(std::clamp<int>(best[size_t(y) * rowLength + x], 0, 255));
    }
    return band;
}

// The fill over the band, as paint() lays them one over the other, in
// premultiplied pixels. The fill is opaque.
QImage compose(const QImage &coverage, const std::vector<quint8> &band, const QColor &fill,
               const QColor &outline)
{
    const QRgb f = fill.rgb();
    const QRgb o = outline.rgba();
    // The pixel's colour from the fill's share and the band's, in 1/255³.
    auto pixel = [f, o](quint64 fillShare, quint64 bandShare) {
        constexpr quint64 Whole = 255ull * 255 * 255;
        auto mix = [&](int fillChannel, int bandChannel) {
            return int((fillShare * fillChannel + bandShare * bandChannel + Whole / 2) / Whole);
        };
        return qRgba(mix(qRed(f), qRed(o)), mix(qGreen(f), qGreen(o)), mix(qBlue(f), qBlue(o)),
                     mix(255, 255));
    };
    // Away from the glyphs' edges only the band shows, or only the fill.
    QRgb bandOnly[256];
    for (int b = 0; b < 256; ++b)
        bandOnly[b] = pixel(0, quint64(b) * qAlpha(o) * 255);
    const QRgb fillOnly = qPremultiply(f);

    QImage pixels(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *glyph = coverage.constScanLine(y);
        const quint8 *around = band.data() + size_t(y) * coverage.width();
        auto *out = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int g = glyph[x];
            if (g == 0)
                out[x] = bandOnly[around[x]];
            else if (g == 255)
                out[x] = fillOnly;
            else
                out[x] = pixel(quint64(g) * 255 * 255, quint64(around[x]) * qAlpha(o) * (255 - g));
        }
    }
    return pixels;
}
} // namespace

QColor outlineFor(const QColor &fill)
{
    const QColor rgb = fill.toRgb();
    const double luminance =
        0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
    // Where white and black would set the colour off equally well: above
    // it, black gives the higher contrast.
    return luminance > 0.179 ? QColor(20, 20, 20, 220) : QColor(255, 255, 255, 230);
}

void paint(QPainter *painter, const QPainterPath &glyphs, const QColor &fill, const QColor &outline,
           double width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(glyphs);
    painter->fillPath(glyphs, fill);
    painter->restore();
}

QImage rasterize(const QPainterPath &glyphs, const QTransform &device, const QColor &fill,
                 const QColor &outline, double width, QPoint *topLeft)
{
    if (glyphs.isEmpty() || fill.alpha() != 255 || !keepsShapes(device))
        return QImage();
    const double radius = width / 2 * std::sqrt(std::abs(device.determinant()));
    if (!(radius >= 0 && radius <= MostRadius))
        return QImage();
    const int margin = int(std::ceil(radius)) + 2;
    const QRectF mapped = device.mapRect(glyphs.boundingRect());
    const double farthest = 1e7;
    if (!(mapped.width() * mapped.height() < MostPixels) || !(std::abs(mapped.left()) < farthest)
        || !(std::abs(mapped.top()) < farthest) || !(std::abs(mapped.right()) < farthest)
        || !(std::abs(mapped.bottom()) < farthest))
        return QImage();
    const QPoint first(int(std::floor(mapped.left())) - margin, int(std::floor(mapped.top())) - margin);
    const QPoint last(int(std::ceil(mapped.right())) + margin, int(std::ceil(mapped.bottom())) + margin);
    const QRect box(first, last);
    if (qint64(box.width()) * box.height() > MostPixels)
        return QImage();
    QImage coverage(box.size(), QImage::Format_Alpha8);
    if (coverage.isNull())
        return QImage();
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(device * QTransform::fromTranslate(-box.left(), -box.top()));
        painter.fillPath(glyphs, Qt::black);
    }
    *topLeft = box.topLeft();
    return compose(coverage, grow(coverage, radius), fill, outline);
}

} // namespace OutlinedText
