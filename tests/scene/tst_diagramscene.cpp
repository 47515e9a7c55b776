/*
 * Drives DiagramScene through SceneFixture's mouse helpers in each drawing and measuring mode. It
 * checks the items the scene creates, the commands on its undo stack and whether the tool pointers
 * currentTool, lineTool, polyLineTool and angleTool are set. Drawing tests cover minimum lengths,
 * arrow heads, rectangle normalising and freehand strokes. Measuring tests cover chained
 * continuous lines, stray clicks, circles, three-point angles and calibration through a
 * replaceable dialog hook. Note and undo tests check when a command is recorded and who owns an
 * item that is out of the scene.
 */
#include "scene/arrow.h"
#include "scene/commands.h"
#include "scene/diagramtextitem.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/measuretool.h"
#include "scene/qmeasureline.h"
#include "scenefixture.h"
#include "testharness.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPointer>

class TestDiagramScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shortArrowIsDropped_data();
    void shortArrowIsDropped();
    void arrowHeadAtReleaseEnd();
    void rectangleIsNormalised();
    void freehandClickRecordsStroke();
    void undoRedoKeepsPosition();
    void undoneItemDiesWithHistory();
    void continuousLineChains();
    void newChainAfterOtherMeasurement();
    void strayClicksMeasureNothing_data();
    void strayClicksMeasureNothing();
    void continuousLineByClicks();
    void rightClicksIgnored();
    void diameterCircleClickWithoutMove();
    void radiusCircle();
    void angleTwoClicks();
    void angleClickWithoutMoveSetsVertexOnly();
    void calibration_data();
    void calibration();
    void noteRecordedOnce();
    void emptyNoteIsRemoved();
    void recordedNoteEmptiedStaysWithCommand();
    void clearingEndsTools();
    void unusedModesOnlyReachBase();
};

void TestDiagramScene::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestDiagramScene::shortArrowIsDropped_data()
{
    // Lengths of 1 are dropped and 2 is kept, so for arrows the cut-off lies between them.
    QTest::addColumn<int>("mode");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<bool>("kept");
    QTest::newRow("arrow of 1 unit") << int(DiagramScene::DrawArrow) << qreal(1) << false;
    QTest::newRow("arrow of 2 units") << int(DiagramScene::DrawArrow) << qreal(2) << true;
    QTest::newRow("line of 1 unit") << int(DiagramScene::DrawLine) << qreal(1) << false;
    QTest::newRow("long line") << int(DiagramScene::DrawLine) << qreal(120) << true;
}

void TestDiagramScene::shortArrowIsDropped()
{
    QFETCH(int, mode);
    QFETCH(qreal, length);
    QFETCH(bool, kept);
    SceneFixture f;
    f.scene->setMode(DiagramScene::Mode(mode));
    f.drag(QPointF(100, 100), QPointF(100 + length, 100));
    QCOMPARE(f.scene->items().size(), kept ? 1 : 0);
    // A dropped shape leaves no command either, so undo never holds an empty step.
    QCOMPARE(f.undoStack->count(), kept ? 1 : 0);
    if (kept) {
        auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(f.scene->items().first());
        // qgraphicsitem_cast goes by type(), and an Arrow reports UserType + 4, so it needs its
        // own cast; assigning it to the line pointer shows that Arrow derives from
        // QGraphicsLineItem.
        if (!line)
            line = qgraphicsitem_cast<Arrow *>(f.scene->items().first());
        QVERIFY(line);
        QCOMPARE(line->line(), QLineF(100, 100, 100 + length, 100));
        QCOMPARE(line->pen().color(), QColor(Qt::green));
        QCOMPARE(f.scene->items().first()->type(), mode == DiagramScene::DrawArrow
                                                       ? int(QGraphicsItem::UserType + 4)
                                                       : int(QGraphicsLineItem::Type));
    }
}

void TestDiagramScene::arrowHeadAtReleaseEnd()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::DrawArrow);
    // A right-to-left drag puts the head's tip at the release point, with both base points to its
    // right.
    f.drag(QPointF(300, 200), QPointF(200, 200)); // right to left
    Arrow *arrow = f.items<Arrow>().value(0);
    QVERIFY(arrow);
    const QPolygonF head = Arrow::headFor(arrow->line());
    QCOMPARE(head.first(), QPointF(200, 200));
    QVERIFY(head.at(1).x() > 200 && head.at(2).x() > 200);

    // With the decimal constants 6.28, 3.14 and 1.256 the base points of
    // (0,0)-(100,0) are (81.003, -6.253) and (80.953, 6.102).
    const QPolygonF example = Arrow::headFor(QLineF(0, 0, 100, 0));
    QVERIFY(qAbs(example.at(1).x() - 81.0026) < 0.001 && qAbs(example.at(1).y() + 6.2530) < 0.001);
    QVERIFY(qAbs(example.at(2).x() - 80.9534) < 0.001 && qAbs(example.at(2).y() - 6.1015) < 0.001);
    Arrow plain;
    plain.setLine(0, 0, 100, 0);
    plain.setPen(QPen(Qt::red, 2));
    // The expected box is the line grown by 11 on every side: x from -11 to 111, y from -11 to 11.
    QCOMPARE(plain.boundingRect(), QRectF(-11, -11, 122, 22));
}

void TestDiagramScene::rectangleIsNormalised()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::DrawRectangle);
    // The drag goes up and to the left, yet the stored rect has its corner at (250, 220), width
    // 400 - 250 = 150 and height 300 - 220 = 80.
    f.drag(QPointF(400, 300), QPointF(250, 220));
    QGraphicsRectItem *rect = f.items<QGraphicsRectItem>().value(0);
    QVERIFY(rect);
    QCOMPARE(rect->rect(), QRectF(250, 220, 150, 80));
    QCOMPARE(f.undoStack->count(), 1);
}

void TestDiagramScene::freehandClickRecordsStroke()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::DrawFreehand);
    f.drag(QPointF(10, 10), QPointF(60, 40));
    // A click without a move still records a stroke: two path items and two commands.
    f.press(QPointF(200, 200));
    f.release(QPointF(200, 200));
    QCOMPARE(f.items<QGraphicsPathItem>().size(), 2);
    QCOMPARE(f.undoStack->count(), 2);
}

void TestDiagramScene::undoRedoKeepsPosition()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::DrawLine);
    f.drag(QPointF(50, 50), QPointF(150, 80));
    QGraphicsItem *item = f.scene->items().first();
    // The move is not recorded, so redo puts the item back at (0, 0), where it was when its
    // command was made.
    item->setPos(5, 7); // moved after it was recorded
    f.undoStack->undo();
    QVERIFY(!item->scene());
    f.undoStack->redo();
    QCOMPARE(item->scene(), f.scene);
    QCOMPARE(item->pos(), QPointF(0, 0)); // where it was when recorded
}

void TestDiagramScene::undoneItemDiesWithHistory()
{
    SceneFixture f;
    // QPointer shows whether the item has been deleted.
    auto *note = new DiagramTextItem();
    QPointer<DiagramTextItem> watch(note);
    f.scene->addItem(note);
    f.undoStack->push(new AddCommand(note, f.scene));
    f.undoStack->undo();
    QVERIFY(watch);
    f.undoStack->clear(); // the command owns the undone item
    QVERIFY(!watch);

    auto *kept = new DiagramTextItem();
    QPointer<DiagramTextItem> keptWatch(kept);
    f.scene->addItem(kept);
    f.undoStack->push(new AddCommand(kept, f.scene));
    f.undoStack->clear(); // in the scene: the scene owns it
    QVERIFY(keptWatch);
}

void TestDiagramScene::continuousLineChains()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    // The second drag's press at (300, 300) is not added. The chain goes on from B and gains only
    // the release point D, one command per drag.
    f.drag(QPointF(100, 100), QPointF(200, 100)); // A-B
    f.drag(QPointF(300, 300), QPointF(400, 150)); // C-D
    const QList<MeasurePolyLine *> chains = f.items<MeasurePolyLine>();
    QCOMPARE(chains.size(), 1);
    QCOMPARE(chains.first()->points(),
             (QVector<QPointF>{QPointF(100, 100), QPointF(200, 100), QPointF(400, 150)}));
    QCOMPARE(f.undoStack->count(), 2);
    // The tool stays alive after each drag, waiting for the next point.
    QVERIFY(f.scene->polyLineTool);
}

void TestDiagramScene::newChainAfterOtherMeasurement()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    // Measuring with another tool ends the open chain, so polyLineTool is gone and the next
    // continuous drag starts a second chain.
    f.scene->setMode(DiagramScene::MeasureAnyLine);
    f.drag(QPointF(100, 400), QPointF(300, 400));
    QVERIFY(!f.scene->polyLineTool);
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.drag(QPointF(500, 100), QPointF(600, 200)); // E-F
    const QList<MeasurePolyLine *> chains = f.items<MeasurePolyLine>();
    QCOMPARE(chains.size(), 2);
    QCOMPARE(chains.last()->points(), (QVector<QPointF>{QPointF(500, 100), QPointF(600, 200)}));
    QVERIFY(!chains.first()->rubberBand());
}

void TestDiagramScene::strayClicksMeasureNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("slip");
    const QPointF still(0, 0);
    const QPointF jitter(1, 1); // a hand's slip of a pixel at 100 %
    // Each measuring mode gets one row clicking still and one slipping a pixel.
    for (const auto &[name, mode] : {std::pair<const char *, int>{"line", DiagramScene::MeasureAnyLine},
                                     {"continuous line", DiagramScene::MeasureContinuousLine},
                                     {"diameter circle", DiagramScene::MeasureDiameterCircle},
                                     {"radius circle", DiagramScene::MeasureRadiusCircle},
                                     {"calibration line", DiagramScene::Calibrate}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, still").arg(QLatin1String(name)))) << mode << still;
        QTest::newRow(qPrintable(QStringLiteral("%1, slipping a pixel").arg(QLatin1String(name))))
            << mode << jitter;
    }
}

void TestDiagramScene::strayClicksMeasureNothing()
{
    QFETCH(int, mode);
    QFETCH(QPointF, slip);
    SceneFixture f;
    int dialogs = 0;
    // The hook is set through the class and its lambda captures a local by reference, so it is
    // reset to nullptr before the test ends.
    DiagramScene::setCalibrationDialog([&](QWidget *, MeasureAbstract *, double, const QRect &) {
        ++dialogs;
        return DiagramScene::CalibrationResult();
    });
    f.scene->setMode(DiagramScene::Mode(mode));
    // Twice on the same spot: a continuous line's second click there ends
    // the chain its first one began.
    for (int i = 0; i < 2; ++i) {
        f.press(QPointF(200, 200));
        f.release(QPointF(200, 200) + slip);
    }
    QCOMPARE(dialogs, 0);
    QCOMPARE(f.undoStack->count(), 0);
    QVERIFY(Measurements::of(*f.scene, *f.scene->measure).isEmpty());
    QCOMPARE(f.scene->items().size(), 0);
    // A drag afterwards measures as ever.
    f.drag(QPointF(100, 100), QPointF(250, 100));
    DiagramScene::setCalibrationDialog(nullptr);
    // Only a calibration drag opens the dialog, and calibrating leaves no measurement behind.
    QCOMPARE(dialogs, mode == DiagramScene::Calibrate ? 1 : 0);
    QCOMPARE(Measurements::of(*f.scene, *f.scene->measure).size(), mode == DiagramScene::Calibrate ? 0 : 1);
}

void TestDiagramScene::continuousLineByClicks()
{
    SceneFixture f;
    // Pixel units make the lengths plain distances: A-B is 300 and B-C is 400, 700 in all.
    f.measureProperty.unit = UnitPixel;
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.press(QPointF(100, 100)); // A: starts the chain, measures nothing
    f.release(QPointF(100, 100));
    QCOMPARE(f.undoStack->count(), 0);
    QVERIFY(Measurements::of(*f.scene, *f.scene->measure).isEmpty());
    MeasurePolyLine *chain = f.items<MeasurePolyLine>().value(0);
    QVERIFY(chain);
    f.move(QPointF(150, 140), Qt::NoButton); // the rubber band follows the pointer
    QCOMPARE(chain->rubberBand(), std::optional<QPointF>(QPointF(150, 140)));

    f.press(QPointF(400, 100)); // B
    f.release(QPointF(400, 100));
    f.move(QPointF(420, 300), Qt::NoButton);
    QCOMPARE(chain->rubberBand(), std::optional<QPointF>(QPointF(420, 300)));
    f.press(QPointF(400, 500)); // C
    f.release(QPointF(400, 500));
    QCOMPARE(chain->points(), (QVector<QPointF>{QPointF(100, 100), QPointF(400, 100), QPointF(400, 500)}));
    QCOMPARE(f.undoStack->count(), 2);
    const QList<Measurement> measured = Measurements::of(*f.scene, *f.scene->measure);
    QCOMPARE(measured.size(), 1);
    QCOMPARE(measured.first().kind, Measurement::ContinuousLine);
    QCOMPARE(measured.first().value(Measurement::Length), 700.0);
    // The chain's total is written with three decimals and the unit name after a sigma.
    QCOMPARE(chain->totalLabelText(), QString::fromUtf8("\u03a3=700.000 pixel"));

    // Each point is an undo step; the chain goes on from its last point.
    f.undoStack->undo();
    QCOMPARE(chain->points().size(), 2);
    QVERIFY(chain->totalLabelText().isEmpty()); // one segment: its own label says it
    f.press(QPointF(100, 400)); // C'
    f.release(QPointF(100, 400));
    QCOMPARE(chain->points().last(), QPointF(100, 400));
    QCOMPARE(f.undoStack->count(), 2);

    // A double click on the last point ends the chain: no rubber band, and
    // the next click starts another.
    f.doubleClick(QPointF(100, 400));
    QVERIFY(!chain->rubberBand());
    QVERIFY(!f.scene->polyLineTool);
    QCOMPARE(chain->points().size(), 3);
    // After the chain ends, two clicks start a fresh chain of two points.
    f.press(QPointF(600, 100));
    f.release(QPointF(600, 100));
    f.press(QPointF(700, 100));
    f.release(QPointF(700, 100));
    QCOMPARE(f.items<MeasurePolyLine>().size(), 2);
    QCOMPARE(f.items<MeasurePolyLine>().last()->points(),
             (QVector<QPointF>{QPointF(600, 100), QPointF(700, 100)}));
    // Esc's way out keeps what was measured and drops only the open end.
    QVERIFY(f.scene->cancelDrawing());
    QCOMPARE(f.items<MeasurePolyLine>().size(), 2);
    QVERIFY(!f.items<MeasurePolyLine>().last()->rubberBand());
    // Another tool's mode takes the rubber band away.
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.press(QPointF(600, 300));
    f.release(QPointF(600, 300));
    // The hover after the mode change must not bring back any rubber band.
    f.scene->setMode(DiagramScene::MeasureAnyLine);
    f.move(QPointF(650, 350), Qt::NoButton);
    for (MeasurePolyLine *line : f.items<MeasurePolyLine>())
        QVERIFY(!line->rubberBand());
}

void TestDiagramScene::rightClicksIgnored()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    // A right-button drag neither adds to the chain nor records a command.
    f.press(QPointF(300, 300), Qt::RightButton);
    f.move(QPointF(350, 300), Qt::RightButton);
    f.release(QPointF(350, 300), Qt::RightButton);
    QCOMPARE(f.items<MeasurePolyLine>().size(), 1);
    QCOMPARE(f.items<MeasurePolyLine>().first()->points().size(), 2);
    QCOMPARE(f.undoStack->count(), 1);

    f.scene->setMode(DiagramScene::DrawRectangle);
    f.press(QPointF(10, 10), Qt::RightButton);
    f.release(QPointF(90, 90), Qt::RightButton);
    QCOMPARE(f.items<QGraphicsRectItem>().size(), 0);
}

void TestDiagramScene::diameterCircleClickWithoutMove()
{
    SceneFixture f;
    f.measureProperty.unit = 2;
    f.scene->setMode(DiagramScene::MeasureDiameterCircle);
    // A click without a move makes no circle and records nothing, but currentTool stays set, so
    // the drag below starts cleanly.
    f.press(QPointF(200, 200));
    f.release(QPointF(200, 200));
    QCOMPARE(f.scene->items().size(), 0);
    QCOMPARE(f.undoStack->count(), 0);
    QVERIFY(f.scene->currentTool);

    f.drag(QPointF(200, 200), QPointF(300, 200));
    const QList<MeasureCircle *> circles = f.items<MeasureCircle>();
    QCOMPARE(circles.size(), 1);
    QCOMPARE(circles.first()->line(), QLineF(200, 200, 300, 200));
    // The drag is a diameter: the circle is centred at the midpoint (250, 200) with radius 50,
    // giving (200, 150, 100, 100).
    QCOMPARE(circles.first()->CaclCircle(circles.first()->line()), QRectF(200, 150, 100, 100));
    QCOMPARE(f.undoStack->count(), 1);
    // The tool is cleared once the circle is recorded.
    QVERIFY(!f.scene->currentTool);
}

void TestDiagramScene::radiusCircle()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureRadiusCircle);
    f.drag(QPointF(200, 200), QPointF(260, 200));
    const QList<MeasureHalfCircle *> circles = f.items<MeasureHalfCircle>();
    QCOMPARE(circles.size(), 1);
    // In a radius circle the press point (200, 200) is the centre and the radius is 60, giving
    // (140, 140, 120, 120).
    QCOMPARE(circles.first()->CaclCircle(circles.first()->line()), QRectF(140, 140, 120, 120));
}

void TestDiagramScene::angleTwoClicks()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    // Press at V and release at P set the first arm. The hover moves the second arm, and a click
    // at Q records the angle as one command.
    f.press(QPointF(100, 300));            // vertex V
    f.move(QPointF(200, 300));
    f.release(QPointF(300, 300));          // P
    f.move(QPointF(200, 200), Qt::NoButton); // hovering: the second arm follows
    MeasureAngle *angle = f.items<MeasureAngle>().value(0);
    QVERIFY(angle);
    QCOMPARE(angle->secondArm, QLineF(100, 300, 200, 200));
    QCOMPARE(f.undoStack->count(), 0);
    f.press(QPointF(100, 100));            // Q
    f.release(QPointF(100, 100));
    QCOMPARE(angle->firstArm, QLineF(100, 300, 300, 300));
    QCOMPARE(angle->secondArm, QLineF(100, 300, 100, 100));
    // The first arm points along +x and the second straight up on screen, a quarter turn.
    QCOMPARE(angle->angle(), 90.0);
    QCOMPARE(f.undoStack->count(), 1);
    QVERIFY(!f.scene->angleTool && !f.scene->currentTool);

    MeasureAngle swapped(nullptr, f.scene);
    swapped.setArms(QLineF(0, 0, 0, 10), QLineF(0, 0, 10, 0));
    QCOMPARE(swapped.angle(), 90.0);
    // Swapping the arms gives 270, not 90, so angle() turns one way from the first arm to the
    // second rather than taking the smaller angle.
    swapped.setArms(QLineF(0, 0, 10, 0), QLineF(0, 0, 0, 10)); // y points down
    QCOMPARE(swapped.angle(), 270.0);
}

void TestDiagramScene::angleClickWithoutMoveSetsVertexOnly()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    // Clicking twice without moving sets V and then the end of the first arm; state 1 waits for
    // the second arm.
    f.press(QPointF(100, 100));
    f.release(QPointF(100, 100));
    f.press(QPointF(250, 100));
    f.release(QPointF(250, 100));
    MeasureAngle *angle = f.items<MeasureAngle>().value(0);
    QVERIFY(angle);
    QCOMPARE(angle->firstArm, QLineF(100, 100, 250, 100));
    QCOMPARE(f.scene->angleTool->state, 1); // waiting for the second arm
}

void TestDiagramScene::calibration_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("useAsSystem");
    QTest::addColumn<float>("result");
    QTest::newRow("accepted and ticked") << true << true << 25.0f;
    QTest::newRow("accepted, not ticked") << true << false << 25.0f;
    QTest::newRow("cancelled") << false << true << 25.0f;
    // 0 and 10001 lie outside 1 to 10000, so they are ignored even when accepted; the applies
    // formula below encodes this.
    QTest::newRow("accepted with none changes nothing") << true << true << 0.0f;
    QTest::newRow("accepted above the maximum changes nothing") << true << true << 10001.0f;
}

void TestDiagramScene::calibration()
{
    QFETCH(bool, accepted);
    QFETCH(bool, useAsSystem);
    QFETCH(float, result);
    SceneFixture f;
    // 100 pixels at 72 dpi is 100 / 72 inch, about 35.28 mm, and at 10x magnification that is
    // 3.528 mm, the value the hook should see.
    f.scene->measure->dpi = 72;
    f.scene->setMagnification(10);
    double seen = -1;
    DiagramScene::setCalibrationDialog([&](QWidget *, MeasureAbstract *, double measured, const QRect &) {
        seen = measured;
        DiagramScene::CalibrationResult answer;
        answer.accepted = accepted;
        answer.magnification = result;
        answer.useAsSystemMagnification = useAsSystem;
        return answer;
    });
    QSignalSpy local(f.scene, SIGNAL(localMagnificationChanged(double)));
    QSignalSpy capture(f.scene, SIGNAL(captureMagnificationCalibrated(float)));
    f.scene->setMode(DiagramScene::Calibrate);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    DiagramScene::setCalibrationDialog(nullptr);

    QVERIFY(qAbs(seen - 3.528) < 0.001); // 100 pixels at 72 dpi and 10x, in mm
    // A calibration line leaves no item and no command, and lineTool is cleared.
    QCOMPARE(f.scene->items().size(), 0);
    QCOMPARE(f.undoStack->count(), 0);
    QVERIFY(!f.scene->lineTool);
    const bool applies = accepted && result >= 1 && result <= 10000;
    // The local signal fires only when the answer applies; the capture signal also needs the
    // use-as-system choice.
    QCOMPARE(local.count(), applies ? 1 : 0);
    if (applies)
        QCOMPARE(local.first().first().toFloat(), 25.0f);
    QCOMPARE(capture.count(), applies && useAsSystem ? 1 : 0);
    if (capture.count())
        QCOMPARE(capture.first().first().toFloat(), 25.0f);
    QCOMPARE(f.scene->measure->magnification, 10.0); // the scene itself waits for its window
}

void TestDiagramScene::noteRecordedOnce()
{
    SceneFixture f;
    QSignalSpy inserted(f.scene, SIGNAL(textInserted(QGraphicsTextItem *)));
    f.scene->setMode(DiagramScene::InsertNote);
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
    QCOMPARE(inserted.count(), 1);
    DiagramTextItem *note = f.items<DiagramTextItem>().value(0);
    QVERIFY(note);
    QCOMPARE(note->pos(), QPointF(300, 300));
    // The test expects a new note at z 1000 with the note property's black text.
    QCOMPARE(note->zValue(), 1000.0);
    QCOMPARE(note->defaultTextColor(), QColor(Qt::black));
    note->setPlainText(QStringLiteral("nucleus"));
    // The first time focus is lost, the filled note is recorded; losing focus again after editing
    // adds no second command.
    f.scene->editorLostFocus(note);
    QCOMPARE(f.undoStack->count(), 1);
    // Edited again and left again: still one command.
    note->setPlainText(QStringLiteral("nucleus, stained"));
    f.scene->editorLostFocus(note);
    QCOMPARE(f.undoStack->count(), 1);
}

void TestDiagramScene::emptyNoteIsRemoved()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::InsertNote);
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
    QPointer<DiagramTextItem> note = f.items<DiagramTextItem>().value(0);
    QVERIFY(note);
    // Losing focus on an empty note takes it out of the scene and records nothing.
    f.scene->editorLostFocus(note);
    QVERIFY(!note->scene());
    QCOMPARE(f.undoStack->count(), 0);
    QTRY_VERIFY(!note); // deleted once control returns to the event loop
}

void TestDiagramScene::recordedNoteEmptiedStaysWithCommand()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::InsertNote);
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
    QPointer<DiagramTextItem> note = f.items<DiagramTextItem>().value(0);
    note->setPlainText(QStringLiteral("text"));
    f.scene->editorLostFocus(note);
    // Emptying a note that was recorded takes it out of the scene, but the object stays because
    // its command still refers to it.
    note->setPlainText(QString());
    f.scene->editorLostFocus(note);
    QTest::qWait(20);
    QVERIFY(note);            // its command still refers to it
    QVERIFY(!note->scene());
    f.undoStack->undo();
    f.undoStack->redo();      // harmless either way
    f.undoStack->clear();
    // Once the history is cleared, the note is either deleted or back in the scene; either is
    // accepted.
    QVERIFY(!note || note->scene());
}

void TestDiagramScene::clearingEndsTools()
{
    SceneFixture f;
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.drag(QPointF(100, 100), QPointF(200, 100));
    f.scene->setMode(DiagramScene::MeasureThreePointAngle);
    f.press(QPointF(100, 300));
    // The press and release leave an angle half-made, so angleTool is set when the scene is
    // cleared.
    f.release(QPointF(150, 300));
    // The history is cleared first, so no command is left referring to items that
    // clearForNewPicture takes away.
    f.undoStack->clear();
    f.scene->clearForNewPicture();
    QVERIFY(!f.scene->polyLineTool && !f.scene->angleTool && !f.scene->currentTool);
    // The next picture's measurements start afresh.
    f.scene->setMode(DiagramScene::MeasureContinuousLine);
    f.drag(QPointF(10, 10), QPointF(60, 10));
    QCOMPARE(f.items<MeasurePolyLine>().size(), 1);
    QCOMPARE(f.items<MeasurePolyLine>().first()->points(), (QVector<QPointF>{QPointF(10, 10), QPointF(60, 10)}));
}

void TestDiagramScene::unusedModesOnlyReachBase()
{
    SceneFixture f;
    // Each listed mode, and Pointer, gets a full drag; none of them may add an item or record a
    // command.
    for (int mode : {6, 9, 15, 19, int(DiagramScene::Pointer)}) {
        f.scene->setMode(DiagramScene::Mode(mode));
        f.drag(QPointF(100, 100), QPointF(200, 200));
    }
    QCOMPARE(f.scene->items().size(), 0);
    QCOMPARE(f.undoStack->count(), 0);
}

ORVELLE_TEST_MAIN(TestDiagramScene)
#include "tst_diagramscene.moc"
