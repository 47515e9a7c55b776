#include "capture/framelabel.h"
#include "scalebarcheck.h"
#include "testharness.h"

#include <QKeyEvent>

// QTest::mouseMove moves the cursor, which the offscreen platform does not
// turn into an event; send the move as a dragging mouse would.
void moveTo(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

class KeyCatcher : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

class TestFrameLabel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leftDrag_data();
    void leftDrag();
    void rightClickDuringDragCancels();
    void rightClickWithoutDragRepeatsSelection();
    void doubleClickAsksForFullScreen();
    void escapeSignalsAndOtherKeysAreSwallowed();
    void frameIsStretchedOverWidget();
    void crossingMarksWidgetCentre_data();
    void crossingMarksWidgetCentre();
    void scaleBarOverFrame_data();
    void scaleBarOverFrame();

private:
    KeyCatcher *parent = nullptr;
    FrameLabel *label = nullptr;
};

void TestFrameLabel::init()
{
    qRegisterMetaType<MouseData>("MouseData");
    parent = new KeyCatcher;
    label = new FrameLabel(parent);
    label->resize(400, 300);
    parent->resize(400, 300);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent));
}

void TestFrameLabel::cleanup()
{
    delete parent;
}

void TestFrameLabel::leftDrag_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("down and right") << QPoint(10, 20) << QPoint(110, 70) << QSize(100, 50);
    QTest::newRow("right to left gives negative width") << QPoint(200, 50) << QPoint(150, 90)
                                                         << QSize(-50, 40);
    QTest::newRow("upwards gives negative height") << QPoint(50, 200) << QPoint(80, 100)
                                                    << QSize(30, -100);
}

void TestFrameLabel::leftDrag()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    QSignalSpy spy(label, SIGNAL(newMouseData(MouseData)));
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(label->isDrawingBox());
    moveTo(label, to);
    QCOMPARE(label->box().size(), size);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);

    QCOMPARE(spy.count(), 1);
    const MouseData data = spy.at(0).at(0).value<MouseData>();
    QCOMPARE(data.selectionBox.topLeft(), from);
    QCOMPARE(data.selectionBox.size(), size);
    QVERIFY(data.leftButtonRelease);
    QVERIFY(!data.rightButtonRelease);
    QVERIFY(!label->mouseData().leftButtonRelease);
    QVERIFY(!label->isDrawingBox());
}

void TestFrameLabel::rightClickDuringDragCancels()
{
    QSignalSpy spy(label, SIGNAL(newMouseData(MouseData)));
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(label, QPoint(60, 60));
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!label->isDrawingBox());
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(spy.count(), 0);
}

void TestFrameLabel::rightClickWithoutDragRepeatsSelection()
{
    QSignalSpy spy(label, SIGNAL(newMouseData(MouseData)));
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    MouseData data = spy.at(0).at(0).value<MouseData>();
    QVERIFY(data.rightButtonRelease);
    QCOMPARE(data.selectionBox, QRect(0, 0, 0, 0));

    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(label, QPoint(30, 40));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(90, 90));
    QCOMPARE(spy.count(), 3);
    data = spy.at(2).at(0).value<MouseData>();
    QVERIFY(data.rightButtonRelease);
    QVERIFY(!data.leftButtonRelease);
    QCOMPARE(data.selectionBox, QRect(10, 10, 20, 30));
    QVERIFY(!label->mouseData().rightButtonRelease);
}

void TestFrameLabel::doubleClickAsksForFullScreen()
{
    QSignalSpy spy(label, SIGNAL(onMouseDoubleClickE()));
    QTest::mouseDClick(label, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(spy.count(), 1);
}

void TestFrameLabel::escapeSignalsAndOtherKeysAreSwallowed()
{
    QSignalSpy spy(label, SIGNAL(onExitFullScreen()));
    QTest::keyClick(label, Qt::Key_A);
    QTest::keyClick(label, Qt::Key_Space);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(label, Qt::Key_Escape);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(parent->keys, 0);
}

void TestFrameLabel::frameIsStretchedOverWidget()
{
    QImage frame(2, 2, QImage::Format_RGB888);
    frame.setPixel(0, 0, qRgb(255, 0, 0));
    frame.setPixel(1, 0, qRgb(0, 255, 0));
    frame.setPixel(0, 1, qRgb(0, 0, 255));
    frame.setPixel(1, 1, qRgb(255, 255, 0));
    label->setFrame(frame);
    const QImage shown = label->grab().toImage();
    QCOMPARE(shown.size(), QSize(400, 300));
    QCOMPARE(shown.pixel(20, 20), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(380, 20), qRgb(0, 255, 0));
    QCOMPARE(shown.pixel(20, 280), qRgb(0, 0, 255));
    QCOMPARE(shown.pixel(380, 280), qRgb(255, 255, 0));

    label->clearFrame();
    QVERIFY(label->frame().isNull());
    QCOMPARE(label->grab().toImage().pixel(20, 20), QColor(Qt::darkGray).rgb());
}

void TestFrameLabel::crossingMarksWidgetCentre_data()
{
    QTest::addColumn<bool>("crossing");
    QTest::addColumn<QSize>("frameSize");
    QTest::newRow("on, small frame") << true << QSize(64, 48);
    QTest::newRow("on, wide frame") << true << QSize(1280, 200);
    QTest::newRow("off") << false << QSize(64, 48);
}

void TestFrameLabel::crossingMarksWidgetCentre()
{
    QFETCH(bool, crossing);
    QFETCH(QSize, frameSize);
    QImage frame(frameSize, QImage::Format_RGB888);
    frame.fill(Qt::white);
    label->setFrame(frame);
    label->drawCrossing = crossing;
    const QImage shown = label->grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    QCOMPARE(shown.pixel(10, 150) == blue, crossing);
    QCOMPARE(shown.pixel(200, 10) == blue, crossing);
    QCOMPARE(shown.pixel(100, 100), qRgb(255, 255, 255));
}

void TestFrameLabel::scaleBarOverFrame_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("pixelsPerMetre");
    QTest::newRow("on, calibrated") << true << 768000.0;
    QTest::newRow("on, without magnification") << true << 0.0;
    QTest::newRow("off") << false << 768000.0;
}

void TestFrameLabel::scaleBarOverFrame()
{
    QFETCH(bool, shown);
    QFETCH(double, pixelsPerMetre);
    const bool drawn = shown && pixelsPerMetre > 0;
    const QImage frame = micrometerPicture(QSize(1280, 1024));
    QVERIFY(!frame.isNull());
    label->resize(640, 512);
    label->setFrame(frame);
    label->setScaleBar(shown, pixelsPerMetre);
    const QImage view = label->grab().toImage();
    if (drawn)
        keepShot(view, QStringLiteral("liveview-scalebar-micrometer"));
    // 500 µm of the micrometer span 384 of the frame's 1280 pixels, 192 of
    // the widget's 640; the bar ends 16 pixels from the corner.
    const BarPixels counts = barPixels(view, QRect(624 - 192, 492, 192, 5), 50);
    QCOMPARE(counts.whiteInBar > counts.barPixels * 9 / 10, drawn);
    QCOMPARE(counts.darkAroundBar > 192, drawn);
    QCOMPARE(counts.whiteAboveBar > 30 && counts.darkAboveBar > 30, drawn);
}

ORVELLE_TEST_MAIN(TestFrameLabel)
#include "tst_framelabel.moc"
