#include "capture/outlinedtext.h"
#include "scalebarcheck.h"
#include "scene/annotationsidecar.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/qmeasureline.h"
#include "scenefixture.h"
#include "testharness.h"

#include <QGraphicsPixmapItem>
#include <QPicture>

#include <cmath>
#include <functional>

// The labels of measurements as the user reads them: over dark and light
// structure, at every zoom of the view, in exports, with their units' glyphs.

namespace {
enum Kind { Line, DiameterCircle, RadiusCircle, Angle };

QString kindName(int kind)
{
    static const char *const names[] = {"line", "diameter circle", "radius circle", "angle"};
    return QString::fromLatin1(names[kind]);
}

// A measurement of `kind` placed around `at`: the line and the first arm
// run 120 to the right, circles have a radius of 40.
QGraphicsItem *addMeasurement(DiagramScene *scene, int kind, QPointF at)
{
    QGraphicsItem *item = nullptr;
    switch (kind) {
    case Line: {
        auto *line = new MeasureLine(nullptr, scene);
        line->setLine(QLineF(at, at + QPointF(120, 0)));
        item = line;
        break;
    }
    case DiameterCircle: {
        auto *circle = new MeasureCircle(nullptr, scene);
        circle->setLine(QLineF(at - QPointF(40, 0), at + QPointF(40, 0)));
        item = circle;
        break;
    }
    case RadiusCircle: {
        auto *circle = new MeasureHalfCircle(nullptr, scene);
        circle->setLine(QLineF(at, at + QPointF(40, 0)));
        item = circle;
        break;
    }
    default: {
        auto *angle = new MeasureAngle(nullptr, scene);
        angle->setArms(QLineF(at, at + QPointF(120, 0)), QLineF(at, at + QPointF(0, -120)));
        item = angle;
        break;
    }
    }
    scene->addItem(item);
    return item;
}

// The picture under the measurements, as the preview window has it.
void addPicture(DiagramScene *scene, const QColor &colour)
{
    QPixmap picture(scene->sceneRect().size().toSize());
    picture.fill(colour);
    QGraphicsPixmapItem *item = scene->addPixmap(picture);
    item->setZValue(-1);
}

// The scene rendered as an export renders it, `scale` times the picture.
QImage exported(DiagramScene *scene, double scale = 1, int dotsPerMetre = 0)
{
    const QRectF rect = scene->sceneRect();
    QImage image(int(rect.width() * scale), int(rect.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (dotsPerMetre > 0) {
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene->render(&painter, QRectF(image.rect()), rect, Qt::KeepAspectRatio);
    return image;
}

// The view as the screen shows it, at `zoom` (1 is 100 %), centred on
// `centre`.
QImage onScreen(SceneFixture &f, double zoom, QPointF centre)
{
    f.view.setTransform(QTransform::fromScale(zoom, zoom));
    f.view.centerOn(centre);
    f.viewport()->repaint();
    // A label that finds the zoom changed asks for its new room.
    QCoreApplication::processEvents();
    f.viewport()->repaint();
    return f.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb pixel, const QColor &colour, int tolerance = 50)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The box of the pixels in the text colour: the glyphs of the labels.
QRect glyphBox(const QImage &image, const QColor &text, QRect area = QRect())
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    area = area.isNull() ? rgb.rect() : area & rgb.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(rgb.pixel(x, y), text))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

double luminance(const QColor &c)
{
    auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours as the accessibility guidelines count it.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Two pixels away from every glyph pixel: what sets the glyph off.
struct Surround
{
    int contrasting = 0; // reads against the text (3:1 or more)
    int blending = 0;    // hardly differs from the text (below 1.5:1)
};

Surround surroundOfGlyphs(const QImage &picture, const QColor &text)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Surround s;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (!near(image.pixel(x, y), text, 30))
                continue;
            for (const QPoint d : {QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2)}) {
                const QRgb around = image.pixel(x + d.x(), y + d.y());
                if (near(around, text, 60))
                    continue;
                const double ratio = contrast(QColor(around), text);
                s.contrasting += ratio >= 3;
                s.blending += ratio < 1.5;
            }
        }
    }
    return s;
}

// Whether the line comes within `margin` of the box.
bool touches(const QLineF &line, const QRectF &box, double margin)
{
    const QRectF grown = box.adjusted(-margin, -margin, margin, margin);
    const int steps = int(line.length() * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        if (grown.contains(line.pointAt(double(i) / steps)))
            return true;
    }
    return false;
}

// The rows of glyph pixels in `box` split where no glyph pixel is: the
// lines of a label, top to bottom.
QVector<QRect> textLines(const QImage &image, const QColor &text, const QRect &box)
{
    QVector<QRect> lines;
    QRect current;
    for (int y = box.top(); y <= box.bottom() + 1; ++y) {
        QRect row;
        for (int x = box.left(); y <= box.bottom() && x <= box.right(); ++x) {
            if (near(image.pixel(x, y), text))
                row |= QRect(x, y, 1, 1);
        }
        if (row.isNull()) {
            if (!current.isNull())
                lines << current;
            current = QRect();
        } else {
            current |= row;
        }
    }
    return lines;
}

// The rightmost glyph of a text line: the lowest of its pixels in the two
// rightmost columns, as a share of the line's height (0 top, 1 bottom). A
// superscript two or a degree sign stays in the upper part.
double lastGlyphReach(const QImage &image, const QColor &text, const QRect &line)
{
    int lowest = line.top();
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.right() - 1; x <= line.right(); ++x) {
            if (near(image.pixel(x, y), text))
                lowest = std::max(lowest, y);
        }
    }
    return double(lowest - line.top() + 1) / line.height();
}

// How far two pictures of the same labels differ, channel by channel, over
// the pixels that either changed in `under`, the picture beneath them.
struct Difference
{
    double mean = 0;   // levels
    double beyond = 0; // the share off by more than `Noticeable`
    int most = 0;      // levels
    static constexpr int Noticeable = 64;
};

Difference differenceOf(const QImage &a, const QImage &b, const QImage &under)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    const QImage z = under.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size() || x.size() != z.size())
        return {255, 1, 255};
    auto off = [](QRgb p, QRgb q) {
        return std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
                         qAbs(qAlpha(p) - qAlpha(q))});
    };
    Difference d;
    qint64 sum = 0;
    qint64 beyond = 0;
    qint64 counted = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        const auto *r = reinterpret_cast<const QRgb *>(z.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] == r[col] && q[col] == r[col])
                continue;
            const int o = off(p[col], q[col]);
            ++counted;
            sum += o;
            beyond += o > Difference::Noticeable;
            d.most = std::max(d.most, o);
        }
    }
    if (counted == 0)
        return {255, 1, 255};
    d.mean = double(sum) / counted;
    d.beyond = double(beyond) / counted;
    return d;
}

QString describe(const Difference &d)
{
    return QStringLiteral("mean %1 levels, %2 % of pixels beyond %3, most %4")
        .arg(d.mean, 0, 'f', 3)
        .arg(d.beyond * 100, 0, 'f', 3)
        .arg(Difference::Noticeable)
        .arg(d.most);
}

// A picture dark at one corner and light at the other, so that both the
// band and the glyphs differ from what lies under them.
QImage structured(QSize size, qreal ratio)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 30, 30));
    gradient.setColorAt(0.5, QColor(200, 190, 170));
    gradient.setColorAt(1, QColor(250, 250, 250));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}
} // namespace

class TestMeasureLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelsReadOverAnyPicture_data();
    void labelsReadOverAnyPicture();
    void labelsKeepTheirSizeOnScreen_data();
    void labelsKeepTheirSizeOnScreen();
    void twoViewsAtTwoZooms();
    void exportsIgnoreTheViewZoom();
    void exportsKeepLabelsWithThePicture();
    void circleTextClearsItsLine_data();
    void circleTextClearsItsLine();
    void unitsCarryTheirGlyphs_data();
    void unitsCarryTheirGlyphs();
    void glyphsShowInThePicture_data();
    void glyphsShowInThePicture();
    void selectionAndSidecarIgnoreLabels();
    void labelsLookAsStroked_data();
    void labelsLookAsStroked();
    void exportsLookAsStroked();
    void shots();
};

void TestMeasureLabels::labelsReadOverAnyPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<QColor>("text");
    for (int kind = Line; kind <= Angle; ++kind) {
        const QString name = kindName(kind);
        QTest::newRow(qPrintable(name + ", blue over black"))
            << kind << QColor(Qt::black) << QColor(Qt::blue);
        QTest::newRow(qPrintable(name + ", blue over white"))
            << kind << QColor(Qt::white) << QColor(Qt::blue);
        QTest::newRow(qPrintable(name + ", yellow over white"))
            << kind << QColor(Qt::white) << QColor(Qt::yellow);
        QTest::newRow(qPrintable(name + ", yellow over black"))
            << kind << QColor(Qt::black) << QColor(Qt::yellow);
    }
}

void TestMeasureLabels::labelsReadOverAnyPicture()
{
    QFETCH(int, kind);
    QFETCH(QColor, picture);
    QFETCH(QColor, text);
    SceneFixture f;
    f.measureProperty.unit = UnitPixel;
    f.measureProperty.textColor = text;
    f.measureProperty.pen.setColor(Qt::red);
    addPicture(f.scene, picture);
    addMeasurement(f.scene, kind, QPointF(300, 300));
    const QImage image = exported(f.scene);
    const Surround s = surroundOfGlyphs(image, text);
    // Nearly every glyph edge is set off against the text colour, whatever
    // the picture is.
    QVERIFY2(s.contrasting > 40, qPrintable(QStringLiteral("%1 contrasting").arg(s.contrasting)));
    QVERIFY2(s.blending * 20 < s.contrasting,
             qPrintable(QStringLiteral("%1 blending, %2 contrasting").arg(s.blending).arg(s.contrasting)));
}

void TestMeasureLabels::labelsKeepTheirSizeOnScreen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("zoom");
    for (int kind = Line; kind <= Angle; ++kind) {
        QTest::newRow(qPrintable(kindName(kind) + " at 25 %")) << kind << 0.25;
        QTest::newRow(qPrintable(kindName(kind) + " at 400 %")) << kind << 4.0;
    }
}

void TestMeasureLabels::labelsKeepTheirSizeOnScreen()
{
    QFETCH(int, kind);
    QFETCH(double, zoom);
    SceneFixture f;
    f.measureProperty.unit = UnitPixel;
    addPicture(f.scene, Qt::white);
    const QPointF at(400, 300);
    QGraphicsItem *item = addMeasurement(f.scene, kind, at);
    const QPointF centre = item->sceneBoundingRect().center();
    const QRect atFull = glyphBox(onScreen(f, 1, centre), Qt::blue);
    const QRect zoomed = glyphBox(onScreen(f, zoom, centre), Qt::blue);
    const int lineHeight = QFontMetrics(f.measureProperty.font).height();
    QVERIFY(atFull.height() >= lineHeight / 2);
    // As big as at 100 %: neither shrunk to dots nor blown up.
    QVERIFY2(qAbs(zoomed.height() - atFull.height()) <= 2 && qAbs(zoomed.width() - atFull.width()) <= 3,
             qPrintable(QStringLiteral("%1 x %2 at 100 %, %3 x %4 zoomed")
                            .arg(atFull.width())
                            .arg(atFull.height())
                            .arg(zoomed.width())
                            .arg(zoomed.height())));
}

void TestMeasureLabels::twoViewsAtTwoZooms()
{
    SceneFixture f;
    f.measureProperty.unit = UnitPixel;
    addPicture(f.scene, Qt::white);
    QGraphicsItem *item = addMeasurement(f.scene, Line, QPointF(300, 300));
    const QRect atFull = glyphBox(onScreen(f, 1, QPointF(360, 300)), Qt::blue);
    QGraphicsView close(f.scene);
    close.setFrameShape(QFrame::NoFrame);
    close.resize(600, 400);
    close.setTransform(QTransform::fromScale(4, 4));
    close.centerOn(QPointF(360, 305));
    close.show();
    QVERIFY(QTest::qWaitForWindowExposed(&close));
    const QImage far = onScreen(f, 0.25, QPointF(400, 300));
    close.viewport()->repaint();
    QCoreApplication::processEvents();
    const QRectF bounds = item->boundingRect();
    // Painting either view again leaves the item's room as it is: the views
    // do not take turns at changing it.
    close.viewport()->repaint();
    f.viewport()->repaint();
    QCOMPARE(item->boundingRect(), bounds);
    for (const QImage &shown : {far, close.viewport()->grab().toImage()}) {
        const QRect box = glyphBox(shown, Qt::blue);
        QVERIFY(qAbs(box.height() - atFull.height()) <= 2);
        QVERIFY(qAbs(box.width() - atFull.width()) <= 3);
    }
}

void TestMeasureLabels::exportsIgnoreTheViewZoom()
{
    SceneFixture f;
    addPicture(f.scene, Qt::darkGray);
    for (int kind = Line; kind <= Angle; ++kind)
        addMeasurement(f.scene, kind, QPointF(100 + 150 * kind, 100 + 120 * kind));
    const QImage before = exported(f.scene);
    onScreen(f, 0.25, QPointF(400, 300));
    const QImage small = exported(f.scene);
    onScreen(f, 4, QPointF(400, 300));
    const QImage large = exported(f.scene);
    QVERIFY(before == small);
    QVERIFY(before == large);
}

void TestMeasureLabels::exportsKeepLabelsWithThePicture()
{
    SceneFixture f;
    f.measureProperty.unit = UnitPixel;
    addPicture(f.scene, Qt::white);
    addMeasurement(f.scene, Line, QPointF(300, 300));
    onScreen(f, 0.25, QPointF(400, 300));
    const QRect plain = glyphBox(exported(f.scene), Qt::blue);
    // A magnified photo's export carries the magnification in its
    // resolution; the label is the picture's, not the resolution's.
    const QRect magnified = glyphBox(exported(f.scene, 1, 75590), Qt::blue);
    QVERIFY(qAbs(magnified.height() - plain.height()) <= 1);
    QVERIFY(qAbs(magnified.width() - plain.width()) <= 1);
    // Printed larger (the PDF page), the label grows with the picture.
    const QRect doubled = glyphBox(exported(f.scene, 2), Qt::blue);
    QVERIFY2(qAbs(doubled.height() - 2 * plain.height()) <= 3
                 && qAbs(doubled.width() - 2 * plain.width()) <= 4,
             qPrintable(QStringLiteral("%1 x %2, doubled %3 x %4")
                            .arg(plain.width())
                            .arg(plain.height())
                            .arg(doubled.width())
                            .arg(doubled.height())));
}

void TestMeasureLabels::circleTextClearsItsLine_data()
{
    QTest::addColumn<bool>("radius");
    QTest::addColumn<QLineF>("line");
    for (const bool radius : {false, true}) {
        const QString kind = radius ? QStringLiteral("radius, ") : QStringLiteral("diameter, ");
        QTest::newRow(qPrintable(kind + "across")) << radius << QLineF(300, 300, 380, 300);
        QTest::newRow(qPrintable(kind + "slanting")) << radius << QLineF(300, 300, 360, 240);
        QTest::newRow(qPrintable(kind + "upright")) << radius << QLineF(400, 250, 400, 330);
        QTest::newRow(qPrintable(kind + "at the bottom edge")) << radius << QLineF(300, 560, 360, 580);
        QTest::newRow(qPrintable(kind + "filling the picture")) << radius << QLineF(400, 10, 400, 590);
        QTest::newRow(qPrintable(kind + "large and slanting")) << radius << QLineF(200, 100, 600, 500);
    }
}

void TestMeasureLabels::circleTextClearsItsLine()
{
    QFETCH(bool, radius);
    QFETCH(QLineF, line);
    SceneFixture f;
    f.measureProperty.unit = UnitMillimetre;
    addPicture(f.scene, Qt::white);
    auto *circle = radius ? new MeasureHalfCircle(nullptr, f.scene) : new MeasureCircle(nullptr, f.scene);
    circle->setLine(line);
    f.scene->addItem(circle);

    const QImage image = exported(f.scene);
    const QRect text = glyphBox(image, Qt::blue);
    QVERIFY(!text.isNull());
    QVERIFY2(!touches(line, text, 1), qPrintable(QStringLiteral("text at %1,%2 %3 x %4")
                                                      .arg(text.x())
                                                      .arg(text.y())
                                                      .arg(text.width())
                                                      .arg(text.height())));
    QVERIFY(image.rect().contains(text)); // the whole text is in the picture
    QCOMPARE(textLines(image, Qt::blue, text).size(), 3);

    // On screen, where the label keeps its own size.
    const QImage shown = onScreen(f, 0.5, QPointF(400, 300));
    const QRect shownText = glyphBox(shown, Qt::blue);
    QVERIFY(!shownText.isNull());
    QVERIFY(!touches(QLineF(f.view.mapFromScene(line.p1()), f.view.mapFromScene(line.p2())), shownText, 1));
}

void TestMeasureLabels::unitsCarryTheirGlyphs_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("area");
    QTest::newRow("millimetre") << int(UnitMillimetre) << QString::fromUtf8(" mm\u00b2");
    QTest::newRow("micrometre") << int(UnitMicrometre) << QString::fromUtf8(" \u00b5m\u00b2");
    QTest::newRow("centimetre") << int(UnitCentimetre) << QString::fromUtf8(" cm\u00b2");
    QTest::newRow("inch") << int(UnitInch) << QString::fromUtf8(" inch\u00b2");
    QTest::newRow("pixel") << int(UnitPixel) << QString::fromUtf8(" pixel\u00b2");
}

void TestMeasureLabels::unitsCarryTheirGlyphs()
{
    QFETCH(int, unit);
    QFETCH(QString, area);
    SceneFixture f;
    f.measureProperty.unit = unit;
    f.scene->measure->dpi = 72;
    f.scene->setMagnification(10);
    const QString unitName = QString::fromUtf8(str_units[unit]);
    for (int kind : {DiameterCircle, RadiusCircle}) {
        auto *circle = static_cast<MeasureCircle *>(addMeasurement(f.scene, kind, QPointF(300, 300)));
        const QStringList lines = circle->labelText(f.scene->measure->toUnit(40)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(2).startsWith(QLatin1String("S=")) && lines.at(2).endsWith(area),
                 qPrintable(lines.at(2)));
        QVERIFY(lines.at(1).endsWith(QLatin1Char(' ') + unitName));
        for (const QString &line : lines) // three decimals
            QVERIFY2(QRegularExpression(QStringLiteral("^[DRCS]=\\d+\\.\\d{3} ")).match(line).hasMatch(),
                     qPrintable(line));
        // The results table names the same units.
        QCOMPARE(QLatin1Char(' ') + Measurements::unitOf(Measurement::Area, *f.scene->measure), area);
    }
    auto *angle = static_cast<MeasureAngle *>(addMeasurement(f.scene, Angle, QPointF(300, 300)));
    const Measurement m = Measurements::of(angle, *f.scene->measure);
    QCOMPARE(QString::number(m.value(Measurement::AngleValue), 'f', 3) + Measurements::unitOf(m, *f.scene->measure),
             QString::fromUtf8("90.000\u00b0"));
    QCOMPARE(angle->labelText(), QString::fromUtf8("90.000\u00b0"));
}

void TestMeasureLabels::glyphsShowInThePicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::newRow("angle: degree sign") << int(Angle) << int(UnitMillimetre);
    QTest::newRow("radius circle in mm: squared") << int(RadiusCircle) << int(UnitMillimetre);
    QTest::newRow("radius circle in pixels: squared") << int(RadiusCircle) << int(UnitPixel);
    QTest::newRow("diameter circle in cm: squared") << int(DiameterCircle) << int(UnitCentimetre);
}

void TestMeasureLabels::glyphsShowInThePicture()
{
    QFETCH(int, kind);
    QFETCH(int, unit);
    SceneFixture f;
    f.measureProperty.unit = unit;
    QFont font = f.measureProperty.font;
    font.setPixelSize(28); // large enough to tell a superscript from a digit
    f.measureProperty.font = font;
    addPicture(f.scene, Qt::white);
    auto *item = addMeasurement(f.scene, kind, QPointF(300, 250));
    if (kind != Angle)
        static_cast<QGraphicsLineItem *>(item)->setLine(kind == RadiusCircle ? QLineF(300, 250, 400, 250)
                                                                             : QLineF(250, 250, 450, 250));
    const QImage image = exported(f.scene).convertToFormat(QImage::Format_RGB32);
    const QVector<QRect> lines = textLines(image, Qt::blue, glyphBox(image, Qt::blue));
    QCOMPARE(lines.size(), kind == Angle ? 1 : 3);
    // The area's square and the degree sign are raised; a "2" or a digit
    // would reach down to the line's foot.
    const double reach = lastGlyphReach(image, Qt::blue, lines.last());
    QVERIFY2(reach < 0.6, qPrintable(QString::number(reach)));
    if (kind != Angle)
        QVERIFY(lastGlyphReach(image, Qt::blue, lines.first()) > 0.7); // "mm", "cm", "l" of pixel
}

void TestMeasureLabels::selectionAndSidecarIgnoreLabels()
{
    SceneFixture f;
    f.measureProperty.unit = UnitMillimetre;
    for (int kind = Line; kind <= Angle; ++kind)
        addMeasurement(f.scene, kind, QPointF(100 + 150 * kind, 100 + 120 * kind));
    QCOMPARE(f.scene->items().size(), 4); // a label is no item of its own
    const QImage before = exported(f.scene);

    // Clicking the measured line selects it, also at low zoom.
    onScreen(f, 0.25, QPointF(400, 300));
    auto *line = f.items<MeasureLine>().value(0);
    QVERIFY(line);
    const QPoint onLine = f.view.mapFromScene(QPointF(160, 100));
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, onLine);
    QVERIFY(line->isSelected());

    // What the sidecar keeps brings back the same picture.
    const QByteArray kept = AnnotationSidecar::encode(*f.scene, QSize(800, 600), UnitMillimetre);
    SceneFixture other;
    int unit = -1;
    QString error;
    QVERIFY2(AnnotationSidecar::decode(kept, other.scene, QSize(800, 600), &unit, &error), qPrintable(error));
    other.measureProperty.unit = unit;
    QCOMPARE(other.scene->items().size(), 4);
    line->setSelected(false);
    QVERIFY(exported(other.scene) == before);
}

void TestMeasureLabels::labelsLookAsStroked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("pixels");
    const QString one = QString::fromUtf8("123.456 \u00b5m");
    const QString three = QString::fromUtf8("D=1.541 mm\nC=4.841 mm\nS=1.865 mm\u00b2");
    const QString angle = QString::fromUtf8("163.974\u00b0");
    QTransform turned;
    turned.translate(150, 120).rotate(30);
    QTransform turnedBetween;
    turnedBetween.translate(150.37, 119.71).rotate(-147);
    QTransform doubled;
    doubled.translate(60.5, 40.25).rotate(10).scale(2, 2);
    QTransform mirrored;
    mirrored.translate(250.3, 60.8).scale(-1, 1);
    QTransform upsideDown;
    upsideDown.translate(200.2, 200.9).rotate(180);
    QTransform upright;
    upright.translate(150, 250.5).rotate(-90);
    const QTransform atPixel = QTransform::fromTranslate(40, 50);
    const QTransform betweenPixels = QTransform::fromTranslate(40.4, 50.7);
    for (const QColor &colour : {QColor(Qt::blue), QColor(Qt::yellow)}) {
        const char *c = colour == Qt::blue ? "blue" : "yellow";
        QTest::addRow("%s, one line at a whole pixel", c) << one << colour << atPixel << 1.0 << true;
        QTest::addRow("%s, one line between pixels", c) << one << colour << betweenPixels << 1.0 << true;
        QTest::addRow("%s, three lines between pixels", c) << three << colour << betweenPixels << 1.0 << true;
        QTest::addRow("%s, turned", c) << one << colour << turned << 1.0 << true;
        QTest::addRow("%s, angle turned between pixels", c) << angle << colour << turnedBetween << 1.0 << true;
        QTest::addRow("%s, three lines doubled and turned", c) << three << colour << doubled << 1.0 << true;
        QTest::addRow("%s, mirrored", c) << one << colour << mirrored << 1.0 << true;
        QTest::addRow("%s, upside down", c) << angle << colour << upsideDown << 1.0 << true;
        QTest::addRow("%s, upright", c) << one << colour << upright << 1.0 << true;
        QTest::addRow("%s, screen of two pixels a point", c) << three << colour << turned << 2.0 << true;
    }
    // Where pixels grown from the glyphs would not look the same, the
    // label is stroked as before.
    QTest::newRow("translucent colour") << three << QColor(0, 0, 255, 128) << turned << 1.0 << false;
    QTest::newRow("sheared") << one << QColor(Qt::blue) << QTransform(1, 0, 0.4, 1, 30.5, 40) << 1.0 << false;
}

void TestMeasureLabels::labelsLookAsStroked()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QTransform, transform);
    QFETCH(qreal, ratio);
    QFETCH(bool, pixels);
    MeasureLabel label(Qt::AlignHCenter);
    label.setText(text, QFont());
    const QPointF topLeft(3.3, 2.6);
    const QImage background = structured(QSize(400, 320) * ratio, ratio);

    QImage drawn = background;
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    label.paint(&painter, topLeft, colour);
    // Drawn from pixels, a label lies at a whole device pixel: the same
    // paths, laid there.
    const QTransform device = QTransform::fromTranslate(topLeft.x(), topLeft.y()) * painter.deviceTransform();
    const QPointF shift =
        pixels ? QPointF(qRound(device.dx()) - device.dx(), qRound(device.dy()) - device.dy()) : QPointF();
    QVERIFY(qAbs(shift.x()) <= 0.5 && qAbs(shift.y()) <= 0.5);
    painter.end();

    QImage stroked = background;
    painter.begin(&stroked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform * QTransform::fromTranslate(shift.x() / ratio, shift.y() / ratio));
    painter.translate(topLeft);
    OutlinedText::paint(&painter, label.glyphs(), colour, OutlinedText::outlineFor(colour),
                        MeasureLabel::OutlineWidth);
    painter.end();

    if (!pixels) {
        QVERIFY(drawn == stroked);
        return;
    }
    const Difference d = differenceOf(drawn, stroked, background);
    // They differ in the smoothing of the edges: a few levels on average
    // over the label's pixels, and a quarter of the range at a few of them
    // (the band grown out of the glyphs is a tenth of a pixel thinner than
    // a stroke in the narrow gaps between them).
    QVERIFY2(d.mean < 10 && d.beyond < 0.04, qPrintable(describe(d)));
}

void TestMeasureLabels::exportsLookAsStroked()
{
    SceneFixture f;
    f.measureProperty.unit = UnitMillimetre;
    // Only the labels show, over a plain picture.
    f.measureProperty.pen.setColor(Qt::transparent);
    f.scene->measure->dpi = 96;
    f.scene->setMagnification(20);
    const QColor grey(128, 128, 128);
    addPicture(f.scene, grey);
    for (int i = 0; i < 12; ++i) {
        const QPointF at(80 + 55 * i, 60 + 40 * i);
        QGraphicsItem *item = addMeasurement(f.scene, i % 4, at);
        if (auto *line = qgraphicsitem_cast<MeasureLine *>(item))
            line->setLine(QLineF(at, at + QPointF(std::cos(i * 0.7), std::sin(i * 0.7)) * 130.3));
        if (auto *angle = qgraphicsitem_cast<MeasureAngle *>(item))
            angle->setArms(QLineF(at, at + QPointF(std::cos(i), -std::sin(i)) * 110.6),
                           QLineF(at, at + QPointF(0, -90)));
    }
    // Shown first, as a picture is before it is exported.
    onScreen(f, 0.5, QPointF(400, 300));
    const QImage pixels = exported(f.scene);

    // The same scene with every label stroked as paths, as on a PDF page.
    QPicture recorded;
    QPainter recorder(&recorded);
    recorder.setRenderHint(QPainter::Antialiasing);
    f.scene->render(&recorder, QRectF(f.scene->sceneRect()), f.scene->sceneRect(), Qt::KeepAspectRatio);
    recorder.end();
    QImage stroked(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    stroked.fill(Qt::white);
    QPainter player(&stroked);
    player.drawPicture(0, 0, recorded);
    player.end();

    QImage under(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    under.fill(grey);
    // Labels lie up to half a pixel from where the paths do, so more edge
    // pixels differ than when the two are compared in place.
    const Difference d = differenceOf(pixels, stroked, under);
    QVERIFY2(d.mean < 10 && d.beyond < 0.04, qPrintable(describe(d)));
    const QRect box = glyphBox(pixels, Qt::blue);
    const QRect strokedBox = glyphBox(stroked, Qt::blue);
    QVERIFY2(!box.isNull() && qAbs(box.left() - strokedBox.left()) <= 1
                 && qAbs(box.top() - strokedBox.top()) <= 1 && qAbs(box.right() - strokedBox.right()) <= 1
                 && qAbs(box.bottom() - strokedBox.bottom()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(strokedBox.x())
                            .arg(strokedBox.y())
                            .arg(strokedBox.width())
                            .arg(strokedBox.height())));
}

void TestMeasureLabels::shots()
{
    for (const bool dark : {true, false}) {
        SceneFixture f;
        f.measureProperty.unit = UnitMillimetre;
        f.scene->measure->dpi = 96;
        f.scene->setMagnification(20);
        QImage picture = micrometerPicture(QSize(800, 600));
        QVERIFY(!picture.isNull());
        if (dark)
            picture.invertPixels();
        f.scene->addPixmap(QPixmap::fromImage(picture))->setZValue(-1);
        for (int kind = Line; kind <= Angle; ++kind)
            addMeasurement(f.scene, kind, QPointF(120 + 170 * kind, 150 + 110 * kind));
        const QString background = dark ? QStringLiteral("dark") : QStringLiteral("light");
        keepShot(onScreen(f, 0.25, QPointF(400, 300)), QStringLiteral("labels-%1-25").arg(background));
        keepShot(onScreen(f, 4, QPointF(185, 180)), QStringLiteral("labels-%1-400").arg(background));
        keepShot(exported(f.scene), QStringLiteral("labels-%1-export").arg(background));
    }
}

ORVELLE_TEST_MAIN(TestMeasureLabels)
#include "tst_measurelabels.moc"
