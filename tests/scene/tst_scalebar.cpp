/*
 * Tests the scale bar at two levels: the ScaleBar functions that pick a round length and write its
 * label, and the ScaleBarItem a DiagramScene adds. Data rows feed choose(), text() and
 * chooseMetric() with scales, widths and units, including degenerate inputs that must give a null
 * length. The item tests build a SceneFixture and change magnification, unit or mode, then check
 * that the bar's label and length follow, that adding, moving and removing go through the undo
 * stack, and that drags on the bar draw no shapes. The last test renders a calibrated micrometer
 * picture and counts pixels to check that the bar stands out from it.
 */
#include "scalebarcheck.h"
#include "scene/commands.h"
#include "scene/measureabstract.h"
#include "capture/scalebar.h"
#include "scene/scalebaritem.h"
#include "scenefixture.h"
#include "testharness.h"

#include <QGraphicsPixmapItem>
#include <QPainter>

#include <cmath>

class TestScaleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choose_data();
    void choose();
    void text_data();
    void text();
    void metric_data();
    void metric();
    void itemFollowsMagnificationAndUnit_data();
    void itemFollowsMagnificationAndUnit();
    void addingMovingAndRemovingAreUndoSteps();
    void pressOnBarDrawsNothing();
    void readableOnMicrometer();
};

// QSettings and the standard paths are keyed on the organization and application names, so they
// are set before any test reads settings.
void TestScaleBar::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestScaleBar::choose_data()
{
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("pixels");
    // B(96) = 3779.5276 pixels per metre at magnification 1.
    const double perMm = 3.7795276;
    // Each row expects the largest round length that still fits in a third of the width: at 768
    // pixels per unit and 1280 wide the limit is about 426.7 pixels, so 1 (768 px) is too long and
    // 0.5 (384 px) is chosen over 0.2 (153.6 px).
    QTest::newRow("micrometer at 1280: 0.5 mm") << 768.0 << 1280.0 << 0.5 << 384.0;
    QTest::newRow("micrometer at 1920: 0.5 mm") << 1152.0 << 1920.0 << 0.5 << 576.0;
    QTest::newRow("micrometer at 640: 0.5 mm") << 384.0 << 640.0 << 0.5 << 192.0;
    QTest::newRow("640 wide at 10x: 5 mm") << perMm * 10 << 640.0 << 5.0 << perMm * 50;
    QTest::newRow("1280 wide at 100x: 1 mm") << perMm * 100 << 1280.0 << 1.0 << perMm * 100;
    QTest::newRow("1280 wide at 1000x: 0.1 mm") << perMm * 1000 << 1280.0 << 0.1 << perMm * 100;
    QTest::newRow("1920 wide at 1000x: 0.1 mm") << perMm * 1000 << 1920.0 << 0.1 << perMm * 100;
    QTest::newRow("2592 wide at 1000x: 0.2 mm") << perMm * 1000 << 2592.0 << 0.2 << perMm * 200;
    QTest::newRow("1600 wide, 2 px per um: 200 um, a quarter") << 2.0 << 1600.0 << 200.0 << 400.0;
    QTest::newRow("2592 wide, 10 px per um: 50 um") << 10.0 << 2592.0 << 50.0 << 500.0;
    QTest::newRow("1000 wide in pixels: 200 pixels") << 1.0 << 1000.0 << 200.0 << 200.0;
    // A limit case: 0.05 at 20000 per unit is exactly 1000 pixels, a third of 3000, so the upper
    // bound must be inclusive.
    QTest::newRow("3000 wide at 20000 px per mm: 0.05 mm, a third") << 20000.0 << 3000.0 << 0.05 << 1000.0;
    // These last rows expect a null length: a scale that is zero, negative, infinite or NaN, or a
    // picture with no width.
    QTest::newRow("no magnification measure") << 0.0 << 1280.0 << 0.0 << 0.0;
    QTest::newRow("negative") << -5.0 << 1280.0 << 0.0 << 0.0;
    QTest::newRow("infinite") << double(INFINITY) << 1280.0 << 0.0 << 0.0;
    QTest::newRow("not a number") << double(NAN) << 1280.0 << 0.0 << 0.0;
    QTest::newRow("no picture") << 768.0 << 0.0 << 0.0 << 0.0;
}

void TestScaleBar::choose()
{
    QFETCH(double, pixelsPerUnit);
    QFETCH(double, width);
    QFETCH(double, value);
    QFETCH(double, pixels);
    const ScaleBar::Length length = ScaleBar::choose(pixelsPerUnit, width);
    // The tolerance is relative plus a tiny absolute term, so rows that expect a value of 0 pass
    // only when the result is essentially 0.
    QVERIFY2(std::abs(length.value - value) < value * 1e-9 + 1e-12,
             qPrintable(QString::number(length.value)));
    QVERIFY2(std::abs(length.pixels - pixels) < 1e-6, qPrintable(QString::number(length.pixels)));
    // A null length must coincide exactly with the rows whose expected pixels are 0.
    QCOMPARE(length.isNull(), pixels == 0);
    if (!length.isNull()) {
        // Round: 1, 2 or 5 times a power of ten.
        const double mantissa = value / std::pow(10.0, std::floor(std::log10(value) + 1e-9));
        QVERIFY(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9
                || std::abs(mantissa - 5) < 1e-9);
        // Between a ninth and a third of the picture whatever the scale.
        QVERIFY(length.pixels >= width / 9 && length.pixels <= width / 3);
    }
}

void TestScaleBar::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    // The rows expect no trailing zeros and no forced decimals: 1.0 prints as "1", and 0.05 keeps
    // both of its decimals.
    QTest::newRow("tenth of a millimetre") << 0.1 << "mm"
                                           << "0.1 mm";
    QTest::newRow("half a millimetre") << 0.5 << "mm"
                                       << "0.5 mm";
    QTest::newRow("hundredths") << 0.05 << "mm"
                                << "0.05 mm";
    QTest::newRow("two hundredths") << 0.02 << "cm"
                                    << "0.02 cm";
    QTest::newRow("whole") << 1.0 << "mm"
                           << "1 mm";
    // The unit string is appended after a single space just as given, including the non-ASCII
    // micro sign.
    QTest::newRow("micrometres") << 50.0 << QString::fromUtf8("\u00b5m") << QString::fromUtf8("50 \u00b5m");
    QTest::newRow("many pixels") << 2000.0 << "pixel"
                                 << "2000 pixel";
}

void TestScaleBar::text()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(ScaleBar::text(value, unit), text);
}

void TestScaleBar::metric_data()
{
    QTest::addColumn<double>("pixelsPerMetre");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pixels");
    // chooseMetric works from pixels per metre and chooses the unit itself: 768000 px/m is 768
    // px/mm, the 0.5 mm bar is labelled "500 µm", and its 384 pixels match the first choose() row.
    QTest::newRow("micrometer at 1280") << 768000.0 << 1280.0 << QString::fromUtf8("500 \u00b5m") << 384.0;
    QTest::newRow("micrometer at 1920") << 1152000.0 << 1920.0 << QString::fromUtf8("500 \u00b5m") << 576.0;
    QTest::newRow("10x at 640") << 37795.276 << 640.0 << QStringLiteral("5 mm") << 188.97638;
    QTest::newRow("100x at 1280") << 377952.76 << 1280.0 << QStringLiteral("1 mm") << 377.95276;
    // At 2e7 px/m, or 20 px/µm, a 1000-pixel width allows between about 111 and 333 pixels, and 10
    // µm (200 px) is the largest round length that fits.
    QTest::newRow("strong: 10 um") << 2e7 << 1000.0 << QString::fromUtf8("10 \u00b5m") << 200.0;
    // A zero scale gives an empty label as well as zero pixels.
    QTest::newRow("no magnification") << 0.0 << 1280.0 << QString() << 0.0;
}

void TestScaleBar::metric()
{
    QFETCH(double, pixelsPerMetre);
    QFETCH(double, width);
    QFETCH(QString, text);
    QFETCH(double, pixels);
    const ScaleBar::Metric bar = ScaleBar::chooseMetric(pixelsPerMetre, width);
    QCOMPARE(bar.text, text);
    QVERIFY2(std::abs(bar.pixels - pixels) < 1e-3, qPrintable(QString::number(bar.pixels)));
}

void TestScaleBar::itemFollowsMagnificationAndUnit_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pixelsPerUnit");
    // At magnification 1 the base scale gives pixels per millimetre; each row's pixelsPerUnit is
    // this times the magnification, converted to the row's unit.
    const double perMm = double(MeasureAbstract::basePixelsPerMetre(96)) / 1000;
    // The fixture's picture is 800 pixels wide: the bar spans 160 to 200.
    QTest::newRow("10x in mm") << 10.0 << int(UnitMillimetre) << "5 mm" << perMm * 10;
    QTest::newRow("100x in mm") << 100.0 << int(UnitMillimetre) << "0.5 mm" << perMm * 100;
    QTest::newRow("1000x in micrometres")
        << 1000.0 << int(UnitMicrometre) << QString::fromUtf8("50 \u00b5m") << perMm;
    // 1000x makes about 3780 px/mm, or 37795 px/cm; 0.005 cm is then about 189 pixels, the same
    // bar as 50 µm at 3.78 px/µm.
    QTest::newRow("1000x in cm") << 1000.0 << int(UnitCentimetre) << "0.005 cm" << perMm * 10000;
    QTest::newRow("in pixels") << 100.0 << int(UnitPixel) << "200 pixel" << 1.0;
}

void TestScaleBar::itemFollowsMagnificationAndUnit()
{
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(double, pixelsPerUnit);
    SceneFixture f; // 800 × 600
    f.scene->measure->dpi = 96;
    // The bar is added at one magnification and checked after another, so the test proves that it
    // updates rather than keeping its first value.
    f.scene->setMagnification(2);
    ScaleBarItem *bar = f.scene->addScaleBar();
    // The bar's origin is its bottom right end, 20 pixels in from the scene's corner; it extends
    // leftwards and upwards from there.
    QCOMPARE(bar->pos(), QPointF(800 - 20, 600 - 20)); // the bottom right corner
    // The unit is set before the magnification change, so the relabel caused by that change
    // already uses it.
    f.measureProperty.unit = unit;
    f.scene->setMagnification(magnification);
    QCOMPARE(bar->text(), text);
    const ScaleBar::Length expected = ScaleBar::choose(pixelsPerUnit, 800);
    QVERIFY(std::abs(bar->length().pixels - expected.pixels) < 1e-3);
    // After the length changes, the bar must still overlap the scene so that it stays reachable.
    QVERIFY(bar->sceneBoundingRect().intersects(f.scene->sceneRect()));
    // A change of unit alone reaches the bar through measuringChanged().
    f.measureProperty.unit = UnitPixel;
    f.scene->measuringChanged();
    QVERIFY(bar->text().endsWith(QStringLiteral(" pixel")));
}

void TestScaleBar::addingMovingAndRemovingAreUndoSteps()
{
    SceneFixture f;
    f.scene->setMagnification(50);
    ScaleBarItem *bar = f.scene->addScaleBar();
    // Adding the bar is itself one undo step.
    QCOMPARE(f.undoStack->count(), 1);
    const QPointF corner = bar->pos();
    // Half the bar's length to the left of the origin and 2 pixels above it lands in the middle of
    // the drawn bar.
    const QPointF grip = bar->mapToScene(bar->length().pixels * -0.5, -2); // on the bar itself
    // A drawing mode is active, yet a press on the bar must move it rather than start a
    // measurement line.
    f.scene->setMode(DiagramScene::MeasureAnyLine);
    f.drag(grip, grip + QPointF(-300, -200));
    QCOMPARE(f.undoStack->count(), 2);
    // The drag ends within 3 pixels of the target, which allows for snapping or rounding in the
    // moves.
    QVERIFY((bar->pos() - (corner + QPointF(-300, -200))).manhattanLength() < 3);
    f.undoStack->undo();
    QCOMPARE(bar->pos(), corner);
    f.undoStack->redo();
    bar->setSelected(true);
    // Removal hides the bar instead of deleting it, so undoing the removal can show the same item
    // again.
    f.scene->removeSelectedItems();
    QVERIFY(!bar->isVisible());
    QCOMPARE(f.undoStack->count(), 3);
    f.undoStack->undo();
    QVERIFY(bar->isVisible());
    // These two undos reverse the move and then the add; the test still reads bar afterwards, so
    // the item must outlive its removal from the scene.
    f.undoStack->undo();
    f.undoStack->undo();
    QVERIFY(!bar->scene()); // the add undone
}

void TestScaleBar::pressOnBarDrawsNothing()
{
    SceneFixture f;
    f.scene->setMagnification(50);
    ScaleBarItem *bar = f.scene->addScaleBar();
    for (DiagramScene::Mode mode : {DiagramScene::MeasureAnyLine, DiagramScene::DrawArrow,
                                    DiagramScene::MeasureDiameterCircle, DiagramScene::DrawRectangle}) {
        f.scene->setMode(mode);
        // The grip is recomputed each time because the previous drag moved the bar.
        const QPointF grip = bar->mapToScene(bar->length().pixels * -0.5, -2);
        f.drag(grip, grip + QPointF(-40, -30));
    }
    // Any of the four modes that drew a shape would add an item, so a single item proves that no
    // drag drew anything.
    QCOMPARE(f.scene->items().size(), 1); // the bar alone, moved four times
    // One add and four moves make five steps.
    QCOMPARE(f.undoStack->count(), 5);
}

void TestScaleBar::readableOnMicrometer()
{
    const QImage picture = micrometerPicture(QSize(1280, 1024));
    QVERIFY(!picture.isNull());
    SceneFixture f;
    f.scene->setSceneRect(0, 0, 1280, 1024);
    f.scene->addPixmap(QPixmap::fromImage(picture));
    f.measureProperty.unit = UnitMicrometre;
    f.scene->measure->dpi = 96;
    // Calibrated on the micrometer: 768 pixels make a millimetre.
    f.scene->setMagnification(768000 / double(MeasureAbstract::basePixelsPerMetre(96)));
    ScaleBarItem *bar = f.scene->addScaleBar();
    QCOMPARE(bar->text(), QString::fromUtf8("500 \u00b5m"));
    QVERIFY(std::abs(bar->length().pixels - 384) < 0.01);
    // The whole bar must lie inside the picture, not just overlap it.
    QVERIFY(f.scene->sceneRect().contains(bar->sceneBoundingRect()));

    QImage rendered(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&rendered);
    f.scene->render(&painter, QRectF(rendered.rect()), f.scene->sceneRect());
    // The painter is ended before the image is saved or read, so that all drawing is finished.
    painter.end();
    keepShot(rendered, QStringLiteral("scalebar-micrometer"));

    // The bar line runs from -length to 0 just above the item's origin; mapped to the scene, it
    // gives the bar's baseline.
    const QRect barRect =
        bar->mapRectToScene(QRectF(-bar->length().pixels, -1, bar->length().pixels, 1)).toAlignedRect();
    // The strip checked is the bar's width and 8 pixels tall, ending at the baseline.
    const QRect drawn(barRect.right() - int(bar->length().pixels), barRect.bottom() - 7,
                      int(bar->length().pixels), 8);
    const BarPixels with = barPixels(rendered, drawn, 60);
    // Counting the same strip in the bare picture shows that the white and the outline come from
    // the bar and not from the micrometer.
    const BarPixels without = barPixels(picture, drawn, 60);
    QVERIFY(with.barPixels > 0);
    QVERIFY2(with.whiteInBar >= with.barPixels * 9 / 10, qPrintable(QString::number(with.whiteInBar)));
    QCOMPARE(without.whiteInBar, 0);             // the micrometer's own light is not white
    QVERIFY(with.darkAroundBar > drawn.width()); // the outline all along
    QCOMPARE(without.darkAroundBar, 0);
    QVERIFY(with.whiteAboveBar > 100 && with.darkAboveBar > 100); // outlined text
}

ORVELLE_TEST_MAIN(TestScaleBar)
#include "tst_scalebar.moc"
