/*
 * Drives FrameLabel on screen inside a KeyCatcher parent and checks its mouse selection, key
 * handling and painting. init builds a fresh parent and label for every test, and cleanup deletes
 * the parent, which as Qt parent also deletes the label. Selection tests press, move and release
 * the mouse and read the newMouseData signal through a QSignalSpy. Painting tests set a frame and
 * options, then inspect the pixels of grab(). Full-screen tests wait until the label is shown full
 * screen.
 */
#include "capture/framelabel.h"
#include "scalebarcheck.h"
#include "capture/processingthread.h"
#include "testharness.h"

#include <QKeyEvent>

// QTest::mouseMove moves the cursor, which the offscreen platform does not
// turn into an event; send the move as a dragging mouse would.
void moveTo(QWidget *widget, QPoint pos)
{
    // The button argument is NoButton because a move changes no button, while the held buttons say
    // LeftButton, so the label sees a drag.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

class KeyCatcher : public QWidget
{
public:
    // Counts key presses that reach the parent; the key test expects none, so the label must
    // consume every key itself.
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
    void keptAspectCentresFrameOnGrey_data();
    void keptAspectCentresFrameOnGrey();
    void selectionMapsToFramePixels_data();
    void selectionMapsToFramePixels();
    void crossingMarksFrameCentre_data();
    void crossingMarksFrameCentre();
    void fullScreenHintAvoidsDateStamp_data();
    void fullScreenHintAvoidsDateStamp();
    void recordingShowsOnlyInFullScreen();

private:
    KeyCatcher *parent = nullptr;
    FrameLabel *label = nullptr;
};

void TestFrameLabel::init()
{
    // QSignalSpy can only store a signal's MouseData argument once that type is registered.
    qRegisterMetaType<MouseData>("MouseData");
    parent = new KeyCatcher;
    label = new FrameLabel(parent);
    label->resize(400, 300);
    parent->resize(400, 300);
    parent->show();
    // Waiting for exposure means the widget is shown at its size and can be grabbed before a test
    // starts.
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
    // The box size is the current point minus the press point, not normalised: from (200, 50) to
    // (150, 90) gives -50 by 40.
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
    // The emitted data carries the release flag, but the label's own copy no longer has it
    // afterwards.
    QVERIFY(!label->mouseData().leftButtonRelease);
    QVERIFY(!label->isDrawingBox());
}

void TestFrameLabel::rightClickDuringDragCancels()
{
    QSignalSpy spy(label, SIGNAL(newMouseData(MouseData)));
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(label, QPoint(60, 60));
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    // A right click during a drag ends the drag without emitting, and the later left release emits
    // nothing either.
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
    // Before any drag, a right click reports an empty box at the origin.
    QCOMPARE(data.selectionBox, QRect(0, 0, 0, 0));

    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    moveTo(label, QPoint(30, 40));
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(90, 90));
    // The three signals are the first right click, the drag's release and the second right click,
    // which repeats the box from (10, 10), size 20 by 30, wherever the click lands.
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
    // A double click with the right button is enough to ask for full screen.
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
    // None of A, Space or Escape reaches the parent.
    QCOMPARE(parent->keys, 0);
}

void TestFrameLabel::frameIsStretchedOverWidget()
{
    QImage frame(2, 2, QImage::Format_RGB888);
    frame.setPixel(0, 0, qRgb(255, 0, 0));
    frame.setPixel(1, 0, qRgb(0, 255, 0));
    frame.setPixel(0, 1, qRgb(0, 0, 255));
    frame.setPixel(1, 1, qRgb(255, 255, 0));
    label->setStretchToFit(true);
    // Each pixel of the 2x2 frame is stretched over a 200x150 quarter of the 400x300 widget, so
    // points 20 pixels in from each corner show the four colours.
    label->setFrame(frame);
    const QImage shown = label->grab().toImage();
    QCOMPARE(shown.size(), QSize(400, 300));
    QCOMPARE(shown.pixel(20, 20), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(380, 20), qRgb(0, 255, 0));
    QCOMPARE(shown.pixel(20, 280), qRgb(0, 0, 255));
    QCOMPARE(shown.pixel(380, 280), qRgb(255, 255, 0));

    label->clearFrame();
    QVERIFY(label->frame().isNull());
    // Without a frame the widget is painted dark grey.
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
    label->setStretchToFit(true);
    label->setFrame(frame);
    label->drawCrossing = crossing;
    const QImage shown = label->grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    // Stretched, the frame's centre is the widget's centre, so the blue lines run along y = 150
    // and x = 200; (100, 100) lies on neither and stays white.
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
    // A bar is expected only when it is switched on and the frame has a calibration; 0 pixels per
    // metre means none.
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

void TestFrameLabel::keptAspectCentresFrameOnGrey_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QRect>("area");
    // A kept frame is scaled by the smaller of the width and height ratios and centred: 2x2 grows
    // by 150 to 300x300 at x = 50, and 1920x1080 shrinks by 400/1920 to 400x225, with (300 - 225)
    // / 2 = 37.5 shown from y = 37.
    QTest::newRow("square frame: bars left and right") << QSize(2, 2) << QRect(50, 0, 300, 300);
    QTest::newRow("16:9 frame: bars above and below") << QSize(1920, 1080) << QRect(0, 37, 400, 225);
    QTest::newRow("4:3 frame fills a 4:3 view") << QSize(640, 480) << QRect(0, 0, 400, 300);
}

void TestFrameLabel::keptAspectCentresFrameOnGrey()
{
    QFETCH(QSize, frameSize);
    QFETCH(QRect, area);
    QImage frame(frameSize, QImage::Format_RGB888);
    frame.fill(qRgb(200, 30, 30));
    label->setFrame(frame);
    // Keeping the aspect is the default.
    QVERIFY(!label->stretchToFit());
    QCOMPARE(label->frameArea(), area);
    const QImage shown = label->grab().toImage();
    const QRgb grey = QColor(Qt::darkGray).rgb();
    QCOMPARE(shown.pixel(area.center()), qRgb(200, 30, 30));
    QCOMPARE(shown.pixel(area.topLeft() + QPoint(2, 2)), qRgb(200, 30, 30));
    QCOMPARE(shown.pixel(area.bottomRight() - QPoint(2, 2)), qRgb(200, 30, 30));
    // Grey is sampled three pixels outside the frame area: left of it for side bars, below it for
    // bars above and below.
    if (area.left() > 0)
        QCOMPARE(shown.pixel(area.left() - 3, area.center().y()), grey);
    if (area.top() > 0)
        QCOMPARE(shown.pixel(area.center().x(), area.bottom() + 3), grey);
}

void TestFrameLabel::selectionMapsToFramePixels_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("frameBox");
    // An 800 x 450 frame in the 400 x 300 view: kept, it is shown at half
    // size from y = 37; stretched, it is halved across and shrunk by 2/3 down.
    QTest::newRow("kept") << false << QPoint(100, 87) << QPoint(300, 187)
                          << QRect(QPoint(201, 101), QPoint(601, 301));
    // The expected corners agree with mapping pixel centres: kept, x = (100 + 0.5) × 2 = 201 and y
    // = (87 + 0.5 - 37) × 2 = 101; stretched, y = 87.5 × 1.5 ≈ 131; dragging right to left gives
    // the same frame box.
    QTest::newRow("kept, right to left") << false << QPoint(300, 187) << QPoint(100, 87)
                                         << QRect(QPoint(201, 101), QPoint(601, 301));
    // Points above the frame's top edge at y = 37 map to negative rows and are clipped to row 0.
    QTest::newRow("kept, into the grey is clipped") << false << QPoint(100, 10) << QPoint(300, 87)
                                                    << QRect(QPoint(201, 0), QPoint(601, 101));
    QTest::newRow("stretched") << true << QPoint(100, 87) << QPoint(300, 187)
                               << QRect(QPoint(201, 131), QPoint(601, 281));
}

void TestFrameLabel::selectionMapsToFramePixels()
{
    QFETCH(bool, stretch);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, frameBox);
    QImage frame(800, 450, QImage::Format_RGB888);
    frame.fill(Qt::white);
    label->setFrame(frame);
    label->setStretchToFit(stretch);
    QSignalSpy spy(label, SIGNAL(newMouseData(MouseData)));
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    moveTo(label, to);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(spy.count(), 1);
    const MouseData data = spy.at(0).at(0).value<MouseData>();
    // The view-space selection keeps the press point as its top-left even when dragged backwards,
    // while frameBox is in frame pixels.
    QCOMPARE(data.selectionBox.topLeft(), from);
    QCOMPARE(data.frameBox, frameBox);
}

void TestFrameLabel::crossingMarksFrameCentre_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("frameSize");
    QTest::newRow("kept, wide frame") << false << QSize(1280, 200);
    QTest::newRow("kept, tall frame") << false << QSize(300, 600);
    QTest::newRow("stretched, wide frame") << true << QSize(1280, 200);
}

void TestFrameLabel::crossingMarksFrameCentre()
{
    QFETCH(bool, stretch);
    QFETCH(QSize, frameSize);
    QImage frame(frameSize, QImage::Format_RGB888);
    frame.fill(Qt::white);
    label->setFrame(frame);
    label->setStretchToFit(stretch);
    label->drawCrossing = true;
    const QImage shown = label->grab().toImage();
    const QRgb blue = qRgb(0, 0, 255);
    // Where the two blue lines meet is the frame's centre.
    int column = -1;
    int row = -1;
    // The row and column scanned lie three pixels inside the frame area, so they cross the blue
    // lines but not the grey around a kept frame.
    const int y = label->frameArea().top() + 3;
    const int x = label->frameArea().left() + 3;
    // If several pixels are blue, the last one found along the line is kept.
    for (int i = 0; i < shown.width(); ++i)
        if (shown.pixel(i, y) == blue)
            column = i;
    for (int i = 0; i < shown.height(); ++i)
        if (shown.pixel(x, i) == blue)
            row = i;
    QVERIFY(column >= 0 && row >= 0);
    const QPointF centre = label->mapToFrame(QPointF(column + 0.5, row + 0.5));
    // The tolerance is frameWidth / 400 + 1 across and frameHeight / 300 + 1 down: for 1280x200
    // that is 4.2 and about 1.67 frame pixels.
    QVERIFY2(qAbs(centre.x() - frameSize.width() / 2.0) <= frameSize.width() / 400.0 + 1
                 && qAbs(centre.y() - frameSize.height() / 2.0) <= frameSize.height() / 300.0 + 1,
             qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
    // Nothing is drawn over the grey around a kept frame.
    if (!stretch && label->frameArea().top() > 0)
        QVERIFY(shown.pixel(column, 1) != blue);
    if (!stretch && label->frameArea().left() > 0)
        QVERIFY(shown.pixel(1, row) != blue);
}

void TestFrameLabel::fullScreenHintAvoidsDateStamp_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<bool>("stretch");
    QTest::newRow("small frame, kept") << QSize(320, 240) << false;
    QTest::newRow("small frame, stretched") << QSize(320, 240) << true;
    QTest::newRow("wide frame, kept") << QSize(1920, 1080) << false;
    QTest::newRow("narrow frame, kept") << QSize(160, 480) << false;
}

void TestFrameLabel::fullScreenHintAvoidsDateStamp()
{
    QFETCH(QSize, frameSize);
    QFETCH(bool, stretch);
    const QRgb colour = qRgb(60, 120, 180);
    QImage frame(frameSize, QImage::Format_RGB888);
    frame.fill(colour);
    label->setFrame(frame);
    label->setStretchToFit(stretch);
    label->enterFullScreen();
    // The switch to full screen is polled for up to 20 seconds before grabbing.
    QTRY_VERIFY_WITH_TIMEOUT(label->isFullScreen() && label->isVisible(), 20000);
    const QImage shown = label->grab().toImage();

    // The stamp area is in frame pixels; mapped into the view and cut to the visible frame, every
    // pixel inside must still show the frame colour, so the hint never covers it.
    const QRect stamp = label->mapFromFrame(QRectF(ProcessingThread::stampArea())).toAlignedRect()
                        & label->frameArea();
    QVERIFY(!stamp.isEmpty());
    for (int y = stamp.top(); y <= stamp.bottom(); ++y)
        for (int x = stamp.left(); x <= stamp.right(); ++x)
            QCOMPARE(shown.pixel(x, y), colour);
    // The hint itself is there: light box, dark text.
    int hintPixels = 0;
    // The frame colour's grey is (60 × 11 + 120 × 16 + 180 × 5) / 32 ≈ 108 and dark grey's is 128,
    // so only the hint's dark text falls below 40.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 40)
                ++hintPixels;
    QVERIFY(hintPixels > 50);
    label->exitFullScreen();
}

void TestFrameLabel::recordingShowsOnlyInFullScreen()
{
    const QRgb colour = qRgb(60, 120, 180);
    QImage frame(QSize(640, 480), QImage::Format_RGB888);
    frame.fill(colour);
    label->setFrame(frame);
    label->setRecordingText(QStringLiteral("REC 00:12 \u00b7 3.2 MB"));
    // A pixel counts as red when red is above 150 and green and blue are below 80; the frame
    // colour (60, 120, 180) never does, so any red comes from the recording text.
    auto redPixels = [](const QImage &shown, const QRect &area) {
        int red = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        return red;
    };
    // In the window the status bar tells it.
    QCOMPARE(redPixels(label->grab().toImage(), label->rect()), 0);

    label->enterFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(label->isFullScreen() && label->isVisible(), 20000);
    // The text box must lie inside the widget, off the mapped date stamp, starting in the left
    // quarter and below the middle.
    const QRect area = label->recordingTextArea();
    QVERIFY(label->rect().contains(area));
    // Clear of the date stamp, in the bottom left corner.
    const QRect stamp = label->mapFromFrame(QRectF(ProcessingThread::stampArea())).toAlignedRect();
    QVERIFY(!area.intersects(stamp));
    QVERIFY(area.left() < label->width() / 4 && area.top() > label->height() / 2);
    // Repaints follow the switch, so the red count is polled until it exceeds 50.
    QTRY_VERIFY_WITH_TIMEOUT(redPixels(label->grab().toImage(), area) > 50, 20000);

    label->setRecordingText(QString());
    // Setting an empty text must remove every red pixel again.
    QTRY_COMPARE_WITH_TIMEOUT(redPixels(label->grab().toImage(), label->rect()), 0, 20000);
    label->exitFullScreen();
}

ORVELLE_TEST_MAIN(TestFrameLabel)
#include "tst_framelabel.moc"
