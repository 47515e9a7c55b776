/*
 * Checks that the scene's drawing items paint, size and measure themselves as expected. Each test
 * builds a fresh SceneFixture, adds items to its scene, renders the scene into an image and counts
 * pixels near the label colour (blue) or mark colour (red) inside chosen rectangles. It also
 * asserts on item geometry, type ids and computed distances. A measure item's distance is read
 * only after a render, because the tests show it stays 0 until the item has been painted.
 */
#include "scene/arrow.h"
#include "scene/diagramtextitem.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"
#include "scenefixture.h"
#include "testharness.h"

#include <QGraphicsSceneMouseEvent>

namespace {
// Renders the scene's 800 × 600 area on white.
QImage render(DiagramScene *scene)
{
    // Format_RGB32 has no alpha channel, so the white fill is the baseline every colour count is
    // measured against.
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target rectangles are equal, so scene coordinates map one to one onto image
    // pixels and tests can pass scene rectangles straight to pixelsOf.
    scene->render(&painter, QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 600));
    return image;
}

// Pixels close to `colour` inside `area`.
int pixelsOf(const QImage &image, QRect area, QColor colour)
{
    int count = 0;
    // Clipping keeps the loops inside the image; a rectangle wholly outside it counts 0.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must be within 59 of the target, so antialiased edge pixels still
            // count. For example, (40, 40, 220) matches pure blue, while mid grey does not.
            if (qAbs(c.red() - colour.red()) < 60 && qAbs(c.green() - colour.green()) < 60
                && qAbs(c.blue() - colour.blue()) < 60)
                ++count;
        }
    }
    return count;
}
} // namespace

class TestDrawingItems : public QObject
{
    Q_OBJECT

private slots:
    void penStyle_data();
    void penStyle();
    void itemTypes();
    void arrowPaintsHeadOnlyWhenLong();
    void measureLineLabel();
    void diagonalLineBoundsCoverLabel();
    void circleLabels_data();
    void circleLabels();
    void zeroCircleDrawsNothing();
    void angleLabel();
    void unitChangeReachesEveryLabel();
    void noteReopensOnDoubleClick();
};

void TestDrawingItems::penStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("result");
    // Styles 0 to 5 are expected to map to Qt pen styles; values outside that range must leave the
    // pen as it was.
    QTest::newRow("0 hides the pen") << 0 << int(Qt::NoPen);
    QTest::newRow("2 dashes") << 2 << int(Qt::DashLine);
    QTest::newRow("5 dash-dot-dot") << 5 << int(Qt::DashDotDotLine);
    QTest::newRow("6 changes nothing") << 6 << int(Qt::DotLine);
    QTest::newRow("-1 changes nothing") << -1 << int(Qt::DotLine);
}

void TestDrawingItems::penStyle()
{
    QFETCH(int, style);
    QFETCH(int, result);
    DrawingProperty property;
    // The preset DotLine is what lets the out-of-range rows prove that nothing changed.
    property.pen.setStyle(Qt::DotLine);
    property.setPenStyle(style);
    QCOMPARE(int(property.pen.style()), result);
}

void TestDrawingItems::itemTypes()
{
    SceneFixture f;
    // The type ids are pinned to fixed UserType offsets, so a change to any item's type() fails
    // here; these stack instances are never added to the scene.
    QCOMPARE(DiagramTextItem().type(), QGraphicsItem::UserType + 3);
    QCOMPARE(Arrow().type(), QGraphicsItem::UserType + 4);
    QCOMPARE(MeasureLine(nullptr, f.scene).type(), QGraphicsItem::UserType + 10);
    QCOMPARE(MeasureCircle(nullptr, f.scene).type(), QGraphicsItem::UserType + 12);
    QCOMPARE(MeasureHalfCircle(nullptr, f.scene).type(), QGraphicsItem::UserType + 13);
    QCOMPARE(MeasureAngle(nullptr, f.scene).type(), QGraphicsItem::UserType + 14);
}

void TestDrawingItems::arrowPaintsHeadOnlyWhenLong()
{
    SceneFixture f;
    auto *arrow = new Arrow();
    arrow->setPen(QPen(Qt::black, 1));
    arrow->setLine(QLineF(100, 100, 300, 100));
    f.scene->addItem(arrow);
    // The line runs from x 100 to 300, so the head region spans x 282 to 295 and the tail region
    // spans x 102 to 115. At the tail, only the one-unit shaft crosses the 14 columns, which keeps
    // the count under 20.
    QImage image = render(f.scene);
    // The head fills a wedge that is 20 units long at the second end.
    QVERIFY(pixelsOf(image, QRect(282, 94, 14, 12), Qt::black) > 40);
    QVERIFY(pixelsOf(image, QRect(102, 94, 14, 12), Qt::black) < 20);

    arrow->setLine(QLineF(100, 100, 101, 100)); // length 1: no head
    image = render(f.scene);
    // For a one-unit line, a 20-unit head would reach back to x 81, inside this rectangle, so zero
    // black pixels proves that no head is drawn.
    QCOMPARE(pixelsOf(image, QRect(80, 90, 18, 20), Qt::black), 0);
}

void TestDrawingItems::measureLineLabel()
{
    SceneFixture f;
    // At 72 dpi the base is 2834.6458 pixels per metre; magnification 10 gives 28346.458, so 100
    // pixels measure 3.5278 mm.
    f.scene->measure->dpi = 72;
    f.scene->setMagnification(10);
    auto *line = new MeasureLine(nullptr, f.scene);
    line->setLine(QLineF(200, 200, 300, 200)); // 100 pixels
    f.scene->addItem(line);
    // The distance is only worked out while painting, so it reads 0 before the first render.
    QCOMPARE(line->distance(), 0.0); // not painted yet
    const QImage image = render(f.scene);
    QVERIFY(qAbs(line->distance() - 3.5278) < 0.0001);
    // "3.528 mm" in the label colour just below the line, centred on it.
    const int h = QFontMetrics(f.measureProperty.font).height();
    QVERIFY(pixelsOf(image, QRect(200, 201, 100, h + 4), Qt::blue) > 20);
    // The region above the line must stay free of label colour, so the label appears only below
    // the line.
    QCOMPARE(pixelsOf(image, QRect(200, 150, 100, 45), Qt::blue), 0);
    // The end marks cross the line 8 units up and down.
    QVERIFY(pixelsOf(image, QRect(198, 192, 4, 4), Qt::red) > 0);
    QVERIFY(pixelsOf(image, QRect(298, 192, 4, 4), Qt::red) > 0);
    // The bounds must cover the end marks 8 units above the line (y 192) down to the label under
    // it, or repaints would leave stale pixels.
    QVERIFY(line->boundingRect().contains(QRectF(200, 192, 100, h + 12)));
}

void TestDrawingItems::diagonalLineBoundsCoverLabel()
{
    SceneFixture f;
    // Unit 2 is pixels, as the conversion rows in the other test file show.
    f.measureProperty.unit = 2;
    auto *line = new MeasureLine(nullptr, f.scene);
    line->setLine(QLineF(200, 400, 400, 200));
    f.scene->addItem(line);
    const QImage image = render(f.scene);
    const QRect bounds = line->boundingRect().toAlignedRect();
    const int inside = pixelsOf(image, bounds, Qt::blue);
    QVERIFY(inside > 20);
    // Every blue pixel in the whole image lies inside the item's bounding rectangle, so the
    // slanted line's label is never painted outside its bounds.
    QCOMPARE(pixelsOf(image, image.rect(), Qt::blue), inside);
}

void TestDrawingItems::circleLabels_data()
{
    QTest::addColumn<bool>("radius");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRectF>("square");
    // A diameter circle with a 10-unit line gives D=10, C=π·10=31.416 and S=π·5²=78.540. A radius
    // circle gives R=10, C=2π·10=62.832 and S=π·10²=314.159. The square is centred on the midpoint
    // of the line or on its start, respectively.
    QTest::newRow("diameter circle") << false << QString::fromUtf8("D=10.000 pixel\nC=31.416 pixel\nS=78.540 pixel\u00b2")
                                     << QRectF(0, -5, 10, 10);
    QTest::newRow("radius circle") << true << QString::fromUtf8("R=10.000 pixel\nC=62.832 pixel\nS=314.159 pixel\u00b2")
                                   << QRectF(-10, -10, 20, 20);
}

void TestDrawingItems::circleLabels()
{
    QFETCH(bool, radius);
    QFETCH(QString, label);
    QFETCH(QRectF, square);
    SceneFixture f;
    f.measureProperty.unit = 2;
    // The unique_ptr owns the circle. removeItem below hands ownership back from the scene before
    // the pointer deletes it.
    std::unique_ptr<MeasureCircle> circle(radius ? new MeasureHalfCircle(nullptr, f.scene)
                                                 : new MeasureCircle(nullptr, f.scene));
    const QLineF line(0, 0, 10, 0);
    circle->setLine(line);
    const QRectF s = circle->CaclCircle(line);
    QCOMPARE(s, square);
    // labelText takes the radius in the current unit: 5 for the diameter circle, whose label still
    // shows D=10, and 10 for the radius circle.
    QCOMPARE(circle->labelText(f.scene->measure->toUnit(s.width() * 0.5)), label);

    // Painted: the label sits under the circle, clear of its line.
    circle->setLine(radius ? QLineF(400, 300, 550, 300) : QLineF(250, 300, 550, 300));
    f.scene->addItem(circle.get());
    const QImage image = render(f.scene);
    f.scene->removeItem(circle.get());
    QVERIFY(pixelsOf(image, QRect(300, 452, 200, 60), Qt::blue) > 60);
    QCOMPARE(pixelsOf(image, QRect(250, 150, 300, 300), Qt::blue), 0);
    QCOMPARE(pixelsOf(image, QRect(0, 0, 800, 120), Qt::blue), 0);
    QVERIFY(pixelsOf(image, QRect(396, 145, 8, 10), Qt::red) > 0); // top of the circle
}

void TestDrawingItems::zeroCircleDrawsNothing()
{
    SceneFixture f;
    auto *circle = new MeasureCircle(nullptr, f.scene);
    circle->setLine(QLineF(300, 300, 300, 300));
    f.scene->addItem(circle);
    const QImage image = render(f.scene);
    // A zero-length line must leave all 800 × 600 pixels white.
    QCOMPARE(pixelsOf(image, image.rect(), Qt::white), 800 * 600);
}

void TestDrawingItems::angleLabel()
{
    SceneFixture f;
    auto *angle = new MeasureAngle(nullptr, f.scene);
    // Both arms start at the vertex (200, 300); the first runs 200 to the right and the second 200
    // up, giving a right angle.
    angle->setArms(QLineF(200, 300, 400, 300), QLineF(200, 300, 200, 100));
    f.scene->addItem(angle);
    const QImage image = render(f.scene);
    QCOMPARE(angle->angle(), 90.0);
    const int h = QFontMetrics(f.measureProperty.font).height();
    // "90.000" from the vertex, just below the first arm.
    QVERIFY(pixelsOf(image, QRect(200, 301, 100, h + 4), Qt::blue) > 20);
    // The arc, a quarter of the first arm (50) from the vertex, between the arms.
    QVERIFY(pixelsOf(image, QRect(230, 258, 12, 12), Qt::red) > 0);
    QVERIFY(angle->boundingRect().contains(QRectF(200, 100, 200, 200 + h + 4)));

    // When the second arm has zero length, the angle label is no longer drawn.
    angle->setArms(QLineF(200, 300, 400, 300), QLineF(200, 300, 200, 300)); // second arm empty
    const QImage firstOnly = render(f.scene);
    QCOMPARE(pixelsOf(firstOnly, QRect(200, 301, 100, h + 4), Qt::blue), 0);
}

void TestDrawingItems::unitChangeReachesEveryLabel()
{
    SceneFixture f;
    f.scene->measure->dpi = 72;
    f.scene->setMagnification(10);
    auto *line = new MeasureLine(nullptr, f.scene);
    line->setLine(QLineF(100, 100, 200, 100));
    f.scene->addItem(line);
    render(f.scene);
    QVERIFY(qAbs(line->distance() - 3.5278) < 0.0001);
    // Changing only the shared property changes the distance at the next render, so the line reads
    // the unit at paint time; 3.5278 mm becomes 0.35278 cm.
    f.measureProperty.unit = 1;
    render(f.scene);
    QVERIFY(qAbs(line->distance() - 0.35278) < 0.00001);
    f.measureProperty.unit = 2;
    f.scene->setMagnification(40);
    render(f.scene);
    // In pixel units the magnification has no effect, so 100 pixels read exactly 100 at 40x.
    QCOMPARE(line->distance(), 100.0);
}

void TestDrawingItems::noteReopensOnDoubleClick()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::InsertNote);
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
    DiagramTextItem *note = f.items<DiagramTextItem>().value(0);
    QVERIFY(note);
    // A press and release in InsertNote mode places one note, already open for editing.
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    QSignalSpy lost(note, SIGNAL(lostFocus(DiagramTextItem *)));
    note->setPlainText(QStringLiteral("cell wall"));
    note->setFocus();
    note->clearFocus();
    // Losing focus emits lostFocus once and ends editing; by then the undo stack holds exactly one
    // command.
    QCOMPARE(lost.count(), 1);
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(f.undoStack->count(), 1);

    f.scene->setMode(DiagramScene::Pointer);
    // f.at turns the note's scene centre into a viewport point, so the double-click lands on the
    // note in Pointer mode and reopens it for editing.
    const QPoint inside = f.at(note->mapToScene(note->boundingRect().center()));
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
}

ORVELLE_TEST_MAIN(TestDrawingItems)
#include "tst_drawingitems.moc"
