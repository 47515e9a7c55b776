// Draws the program's icons and pictures. The PNG files it writes are kept
// in the repository; run it again after changing a drawing:
//   ./build/resources/icongen/icongen resources
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// The shared palette that every drawing below draws from.
const QColor Ink(0x2b, 0x3a, 0x4a);
const QColor Accent(0xe8, 0x8a, 0x2e);
const QColor Glass(0x5b, 0x9b, 0xd5);
const QColor Red(0xd8, 0x3a, 0x32);

// Set by main before drawAll runs; every file written lies under it.
QString outputRoot;

// `draw` works in a 32 × 32 coordinate space at any output size.
void save(const QString &path, const QSize &size, const std::function<void(QPainter &)> &draw)
{
    // Drawn at four times the size and scaled down, for clean edges at 32 px.
    const int scale = size.width() <= 64 ? 4 : 1;
    QImage big(size * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit drawing onto the canvas: at 16 px the factor is 4 × 16 / 32 = 2, at 256
        // px it is 256 / 32 = 8.
        p.scale(scale * size.width() / 32.0, scale * size.height() / 32.0);
        draw(p);
    }
    // Scaled back to the requested size; at scale 1 the size is unchanged.
    const QImage image = big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString file = outputRoot + QLatin1Char('/') + path;
    // Creates any missing directories on the path first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A failed write is reported on stderr, and the remaining drawings are still written.
    if (!image.save(file))
        fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

void icon(const QString &path, const std::function<void(QPainter &)> &draw)
{
    save(path, QSize(32, 32), draw);
}

// Round caps and joins for every outline drawn with this helper.
QPen pen(const QColor &c, qreal w, Qt::PenStyle s = Qt::SolidLine)
{
    QPen p(c, w, s, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// Drawn once in 32 units and saved at many sizes, from 16 to 256 px.
void drawMicroscope(QPainter &p)
{
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(0x48, 0x5a, 0x6c));
    p.drawRoundedRect(QRectF(5, 27, 22, 3), 1, 1);             // base
    p.drawRect(QRectF(20, 8, 3, 20));                          // arm
    p.drawRect(QRectF(9, 19, 12, 2));                          // stage
    p.save();
    // The tube and objective turn 20° about (14, 11); save and restore keep the rotation off the
    // stage and lens drawn after.
    p.translate(14, 11);
    p.rotate(-20);
    p.setBrush(QColor(0xe6, 0xe9, 0xee));
    p.drawRoundedRect(QRectF(-3, -9, 6, 15), 1.5, 1.5);       // tube
    p.setBrush(Accent);
    p.drawRect(QRectF(-2, 6, 4, 3));                           // objective
    p.restore();
    p.setBrush(Glass);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12.5, 19), 2.5, 1);
}

void penStyle(const QString &path, Qt::PenStyle style)
{
    icon(path, [style](QPainter &p) {
        // Flat caps leave the dashes and dots of each style at their own lengths; round caps would
        // lengthen them.
        QPen line(Ink, 3, style, Qt::FlatCap);
        p.setPen(line);
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
    });
}

void cameraBody(QPainter &p)
{
    p.setPen(pen(Ink, 1.5));
    p.setBrush(QColor(0x48, 0x5a, 0x6c));
    p.drawRoundedRect(QRectF(3, 9, 26, 18), 3, 3);
    p.drawRect(QRectF(11, 6, 10, 4));
    p.setBrush(Glass);
    p.drawEllipse(QPointF(16, 18), 6, 6);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(14, 16), 1.6, 1.6);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(25, 12.5), 1.5, 1.5);
}

void videoCamera(QPainter &p, bool recording)
{
    p.setPen(pen(Ink, 1.5));
    p.setBrush(QColor(0x48, 0x5a, 0x6c));
    p.drawRoundedRect(QRectF(2, 10, 20, 15), 3, 3);
    QPolygonF lens;
    lens << QPointF(22, 15) << QPointF(30, 10) << QPointF(30, 25) << QPointF(22, 20);
    p.drawPolygon(lens);
    // While recording, the dot is red with a white ring and a radius of 4.5 instead of 3.5.
    p.setBrush(recording ? Red : Glass);
    p.setPen(recording ? pen(Qt::white, 1) : Qt::NoPen);
    p.drawEllipse(QPointF(9, 17.5), recording ? 4.5 : 3.5, recording ? 4.5 : 3.5);
}

void arrowHead(QPainter &p, QPointF tip, qreal angle, qreal size)
{
    // `angle` is the direction the arrow travels; the two base corners lie `size` back, 0.45 rad
    // to either side of it. With a tip at (10, 0), angle 0 and size 8, they come out near (2.8,
    // 3.5) and (2.8, -3.5).
    const QPointF a = tip - QPointF(size * qCos(angle - 0.45), size * qSin(angle - 0.45));
    const QPointF b = tip - QPointF(size * qCos(angle + 0.45), size * qSin(angle + 0.45));
    // Filled in the pen's colour; the brush stays set that way for the caller.
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF() << tip << a << b);
}

void ruler(QPainter &p, bool diagonal)
{
    p.save();
    if (diagonal) {
        // Translate, rotate, translate back: the ruler turns 35° about the icon's centre instead
        // of the origin.
        p.translate(16, 16);
        p.rotate(-35);
        p.translate(-16, -16);
    }
    p.setPen(pen(Ink, 1.2));
    p.setBrush(QColor(0xf2, 0xc9, 0x4c));
    p.drawRect(QRectF(2, 11, 28, 10));
    // Thirteen ticks, 2 units apart from x = 4 to 28; ticks 0, 5 and 10 reach y = 17, the rest y =
    // 14.
    for (int i = 0; i <= 12; ++i) {
        const qreal x = 4 + i * 2;
        p.drawLine(QPointF(x, 11), QPointF(x, i % 5 == 0 ? 17 : 14));
    }
    p.restore();
}

void curvedArrow(QPainter &p, bool redo)
{
    p.save();
    // Redo is the undo drawing mirrored about x = 16.
    if (redo) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(pen(Ink, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(9, 12));
    path.cubicTo(QPointF(22, 4), QPointF(32, 18), QPointF(20, 27));
    p.drawPath(path);
    p.setPen(pen(Ink, 1));
    // Points the head back along the curve's start at (5, 14), toward the left.
    arrowHead(p, QPointF(5, 14), M_PI * 0.85, 8);
    p.restore();
}

void drawAll()
{
    icon(QStringLiteral("new/res/32/camera.png"), cameraBody);
    icon(QStringLiteral("new/res/32/video-camera.png"), [](QPainter &p) { videoCamera(p, false); });
    icon(QStringLiteral("new/res/32/video-camera1.png"), [](QPainter &p) { videoCamera(p, true); });
    icon(QStringLiteral("new/res/32/time.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 17), 12, 12);
        p.drawLine(QPointF(16, 17), QPointF(16, 9));
        p.setPen(pen(Accent, 2));
        p.drawLine(QPointF(16, 17), QPointF(22, 20));
        p.setPen(pen(Ink, 2));
        p.drawLine(QPointF(13, 3), QPointF(19, 3));
    });
    icon(QStringLiteral("new/res/32/fullscreen.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF() << QPointF(4, 11) << QPointF(4, 4) << QPointF(11, 4));
        p.drawPolyline(QPolygonF() << QPointF(21, 4) << QPointF(28, 4) << QPointF(28, 11));
        p.drawPolyline(QPolygonF() << QPointF(28, 21) << QPointF(28, 28) << QPointF(21, 28));
        p.drawPolyline(QPolygonF() << QPointF(11, 28) << QPointF(4, 28) << QPointF(4, 21));
        p.setPen(pen(Glass, 2));
        p.setBrush(QColor(Glass.red(), Glass.green(), Glass.blue(), 60));
        p.drawRect(QRectF(10, 10, 12, 12));
    });
    icon(QStringLiteral("new/res/32/undo.png"), [](QPainter &p) { curvedArrow(p, false); });
    icon(QStringLiteral("new/res/32/redo.png"), [](QPainter &p) { curvedArrow(p, true); });
    icon(QStringLiteral("new/res/32/back.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF() << QPointF(5, 16) << QPointF(17, 5) << QPointF(17, 11)
                                  << QPointF(27, 11) << QPointF(27, 21) << QPointF(17, 21)
                                  << QPointF(17, 27));
    });
    icon(QStringLiteral("new/res/32/forward.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF() << QPointF(27, 16) << QPointF(15, 5) << QPointF(15, 11)
                                  << QPointF(5, 11) << QPointF(5, 21) << QPointF(15, 21)
                                  << QPointF(15, 27));
    });
    icon(QStringLiteral("new/res/32/save.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 1.5));
        p.setBrush(Glass);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(0xe6, 0xe9, 0xee));
        p.drawRect(QRectF(8, 17, 16, 11));
        p.setBrush(Ink);
        p.drawRect(QRectF(18, 6, 3, 5));
    });
    icon(QStringLiteral("new/res/32/restore.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: this one starts at 60° and runs 300°, leaving
        // the upper right open for the arrowhead.
        p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 300 * 16);
        p.setPen(pen(Ink, 1));
        arrowHead(p, QPointF(22, 4.5), M_PI * 0.1, 8);
        p.setPen(pen(Accent, 2));
        p.drawLine(QPointF(16, 16), QPointF(16, 11));
        p.drawLine(QPointF(16, 16), QPointF(20, 18));
    });
    icon(QStringLiteral("new/res/32/pencil.png"), [](QPainter &p) {
        p.translate(16, 16);
        p.rotate(45);
        p.setPen(pen(Ink, 1.2));
        p.setBrush(Accent);
        p.drawRect(QRectF(-4, -13, 8, 19));
        p.setBrush(QColor(0xf3, 0xd9, 0xb1));
        p.drawPolygon(QPolygonF() << QPointF(-4, 6) << QPointF(4, 6) << QPointF(0, 14));
        p.setBrush(Ink);
        // The dark graphite point over the tip of the wood.
        p.drawPolygon(QPolygonF() << QPointF(-1.3, 11.4) << QPointF(1.3, 11.4) << QPointF(0, 14));
        p.setBrush(QColor(0xe0, 0x8f, 0xa0));
        p.drawRect(QRectF(-4, -15, 8, 3));
    });
    icon(QStringLiteral("new/res/32/kruler.png"), [](QPainter &p) { ruler(p, false); });
    icon(QStringLiteral("new/res/32/kruler2.png"), [](QPainter &p) {
        ruler(p, true);
        p.setPen(pen(Red, 2));
        p.drawLine(QPointF(22, 26), QPointF(30, 26));
        p.drawLine(QPointF(26, 22), QPointF(26, 30));
    });
    icon(QStringLiteral("new/res/32/file_copy.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 1.5));
        p.setBrush(QColor(0xe6, 0xe9, 0xee));
        p.drawRect(QRectF(4, 3, 16, 20));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 9, 17, 20));
        p.setPen(pen(Glass, 1.5));
        // Three text lines on the front page, at y = 14, 18 and 22.
        for (int y = 14; y <= 24; y += 4)
            p.drawLine(QPointF(14, y), QPointF(25, y));
    });

    penStyle(QStringLiteral("images/solid_style_pen.png"), Qt::SolidLine);
    penStyle(QStringLiteral("images/dash_style_pen.png"), Qt::DashLine);
    penStyle(QStringLiteral("images/dot_style_pen.png"), Qt::DotLine);
    penStyle(QStringLiteral("images/dash_dot_style_pen.png"), Qt::DashDotLine);
    penStyle(QStringLiteral("images/dash_dot_dot_style_pen.png"), Qt::DashDotDotLine);
    icon(QStringLiteral("images/arrow.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.5));
        p.drawLine(QPointF(5, 27), QPointF(24, 8));
        p.setPen(pen(Ink, 1));
        arrowHead(p, QPointF(28, 4), -M_PI / 4, 10);
    });
    icon(QStringLiteral("images/linepointer.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.5));
        p.drawLine(QPointF(5, 27), QPointF(27, 5));
        p.setBrush(Accent);
        p.setPen(pen(Ink, 1));
        p.drawEllipse(QPointF(5, 27), 2.5, 2.5);
        p.drawEllipse(QPointF(27, 5), 2.5, 2.5);
    });
    icon(QStringLiteral("images/curve.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath path(QPointF(3, 24));
        path.cubicTo(QPointF(8, 2), QPointF(16, 30), QPointF(21, 14));
        path.quadTo(QPointF(24, 6), QPointF(29, 8));
        p.drawPath(path);
    });
    icon(QStringLiteral("images/rect.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5, 8, 22, 16));
    });
    icon(QStringLiteral("images/text.png"), [](QPainter &p) {
        // QFont falls back to another serif face when DejaVu Serif is not installed, so the output
        // can differ between machines.
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Ink);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("T"));
    });
    icon(QStringLiteral("images/text_size.png"), [](QPainter &p) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(22);
        p.setFont(f);
        p.setPen(Ink);
        p.drawText(QRectF(1, 4, 20, 26), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(Accent);
        // The smaller accent letter sits to the right of the large one, sharing its baseline.
        p.drawText(QRectF(18, 10, 14, 20), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("A"));
    });
    icon(QStringLiteral("images/ruler.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2));
        p.drawLine(QPointF(4, 20), QPointF(28, 20));
        p.drawLine(QPointF(4, 14), QPointF(4, 26));
        p.drawLine(QPointF(28, 14), QPointF(28, 26));
        p.setPen(pen(Accent, 1.5));
        for (int x = 8; x < 28; x += 4)
            p.drawLine(QPointF(x, 20), QPointF(x, 17));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(Ink);
        // The unit label above the scale line.
        p.drawText(QRectF(4, 2, 24, 11), Qt::AlignCenter, QStringLiteral("mm"));
    });
    icon(QStringLiteral("images/lines.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2));
        p.setBrush(Qt::NoBrush);
        const QPolygonF line = QPolygonF() << QPointF(4, 26) << QPointF(12, 8) << QPointF(20, 22)
                                           << QPointF(28, 6);
        p.drawPolyline(line);
        p.setPen(pen(Ink, 1));
        p.setBrush(Accent);
        // Marks each vertex of the polyline.
        for (const QPointF &pt : line)
            p.drawEllipse(pt, 2.2, 2.2);
    });
    icon(QStringLiteral("images/circle.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setPen(pen(Accent, 1.5, Qt::DashLine));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
    });
    icon(QStringLiteral("images/halfcircle.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.setPen(pen(Accent, 1.5, Qt::DashLine));
        // The dashed line runs from the centre, marking a radius rather than a diameter.
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.setBrush(Ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 16), 2, 2);
    });
    icon(QStringLiteral("images/angle.png"), [](QPainter &p) {
        p.setPen(pen(Ink, 2.2));
        p.drawLine(QPointF(5, 26), QPointF(28, 26));
        p.drawLine(QPointF(5, 26), QPointF(22, 6));
        p.setPen(pen(Accent, 1.8));
        p.setBrush(Qt::NoBrush);
        // The arc is centred on the vertex (5, 26) with radius 11 and spans 0° to 50°, close to
        // the slope of the line to (22, 6), which is about 49.6°.
        p.drawArc(QRectF(-6, 15, 22, 22), 0, 50 * 16);
    });
    // Written through save rather than icon only because it goes under icons/ instead of new/res;
    // the size is the same 32 px.
    save(QStringLiteral("icons/globe.png"), QSize(32, 32), [](QPainter &p) {
        p.setPen(pen(Ink, 1.5));
        p.setBrush(QColor(0xd7, 0xe9, 0xf7));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 6, 13);
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        // The two latitude arcs span 140° each, curving away from the equator.
        p.drawArc(QRectF(5, 3, 22, 10), 200 * 16, 140 * 16);
        p.drawArc(QRectF(5, 19, 22, 10), 20 * 16, 140 * 16);
    });

    // A 64 px image is still at most 64, so it is drawn at four times its size.
    save(QStringLiteral("new/res/microscope.png"), QSize(64, 64), drawMicroscope);
    // The same picture for the desktop's menus and docks, at the sizes of
    // the hicolor theme; desktop/icons/hicolor/scalable/apps/orvelle.svg
    // holds it as a drawing with the same coordinates.
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        save(QStringLiteral("desktop/icons/hicolor/%1x%1/apps/orvelle.png").arg(side), QSize(side, side),
             drawMicroscope);

    // RGB32 has no alpha, so the splash is opaque; it is painted at its final size without passing
    // through save.
    QImage splash(480, 300, QImage::Format_RGB32);
    {
        QPainter p(&splash);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 300);
        sky.setColorAt(0, QColor(0x1f, 0x2b, 0x3a));
        sky.setColorAt(1, QColor(0x3b, 0x52, 0x6b));
        p.fillRect(splash.rect(), sky);
        // A light strip at the bottom, where the blue progress text goes.
        p.fillRect(QRect(0, 268, 480, 32), QColor(0xee, 0xf1, 0xf5));
        p.fillRect(QRect(0, 266, 480, 2), Accent);
        QRadialGradient light(QPointF(370, 138), 110);
        light.setColorAt(0, QColor(0xfd, 0xf3, 0xe1));
        light.setColorAt(0.8, QColor(0xe0, 0xd2, 0xb8));
        light.setColorAt(1, QColor(0x8a, 0x80, 0x70));
        p.setPen(QPen(QColor(0x11, 0x18, 0x22), 6));
        p.setBrush(light);
        p.drawEllipse(QPointF(370, 138), 100, 100);
        p.setPen(QPen(QColor(0x33, 0x2e, 0x28), 2));
        // Twenty-one ticks, 7 units apart from x = 300 to 440: every tenth rises to y = 118, every
        // fifth to 133, the rest to 143.
        for (int i = 0; i <= 20; ++i) {
            const qreal x = 300 + i * 7;
            p.drawLine(QPointF(x, 158), QPointF(x, i % 10 == 0 ? 118 : (i % 5 == 0 ? 133 : 143)));
        }
        p.drawLine(QPointF(300, 158), QPointF(440, 158));
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(40);
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::white);
        p.drawText(QRectF(30, 95, 260, 50), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Orvelle"));
        p.setPen(Accent);
        p.drawText(QRectF(30, 140, 260, 50), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Plus"));
        QFont sub(QStringLiteral("DejaVu Sans"));
        sub.setPixelSize(14);
        p.setFont(sub);
        p.setPen(QColor(0xc8, 0xd3, 0xdf));
        p.drawText(QRectF(32, 192, 260, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Digital microscope imaging"));
    }
    // The root is joined to the name here directly, without save's directory step.
    splash.save(outputRoot + QStringLiteral("/new/res/splash.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before QPainter can draw text with QFont.
    QGuiApplication app(argc, argv);
    // The output root is the first argument, or "resources" relative to the working directory.
    outputRoot = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    drawAll();
    return 0;
}
