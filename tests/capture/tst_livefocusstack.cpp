/*
 * Drives LiveFocusStack and HandFocusCollector against a simulated microscope on a FakePlatform,
 * whose scripted V4L2 device records every control call. init clears the stored settings, attaches
 * the microscope, connects a CameraSession and opens CameraControls on device 0, then empties the
 * call log so that each test sees only its own calls. focusSets reads the accepted focus writes
 * back out of that log, so tests compare the exact order of positions set. A Laplacian sharpness
 * measure over the relief specimen's regions checks that frames were taken at different depths.
 * The hand collector test feeds noisy rendered frames straight in, without the session.
 */
#include "capture/cameracontrols.h"
#include "capture/camerasession.h"
#include "capture/handfocuscollector.h"
#include "capture/livefocusstack.h"
#include "capture/matconversion.h"
#include "capture/reliefsample.h"
#include "capture/sensornoise.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <QSettings>

#include <opencv2/imgproc.hpp>

#include <linux/videodev2.h>

namespace {
// Shared by the simulated camera and the specimen built later, so the region rectangles line up
// with the frames.
const QSize FrameSize(640, 512);

// Standard deviation of the Laplacian of the grey area: the more fine detail the area shows, the
// sharper it is and the higher the value.
double energy(const cv::Mat &frame, const cv::Rect &area)
{
    cv::Mat grey, laplacian;
    cv::cvtColor(frame(area), grey, cv::COLOR_BGR2GRAY);
    cv::Laplacian(grey, laplacian, CV_32F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(laplacian, mean, deviation);
    return deviation[0];
}

// The frame in which `area` is sharpest.
int sharpestFor(const std::vector<cv::Mat> &frames, const cv::Rect &area)
{
    // Only strictly higher energy replaces `best`, so ties keep the earlier frame.
    int best = 0;
    for (int i = 1; i < int(frames.size()); ++i) {
        if (energy(frames[size_t(i)], area) > energy(frames[size_t(best)], area))
            best = i;
    }
    return best;
}

bool isSet(const FakeV4l2::Call &call)
{
    // Counts both single and extended set requests, and only those the device accepted with result
    // 0.
    return (call.request == VIDIOC_S_CTRL || call.request == VIDIOC_S_EXT_CTRLS) && call.result == 0;
}
} // namespace

// A focus stack from the live camera: the simulated microscope with its
// specimen with depth, its focus motor answering through the scripted V4L2
// device, its frames through the real pipeline.
class TestLiveFocusStack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stepsTheFocusAndPutsItBack_data();
    void stepsTheFocusAndPutsItBack();
    void cancelPutsTheFocusBack();
    void cameraWithoutFocusIsRefused();
    void handCollectorKeepsFramesAsTheFocusTurns();

private:
    QList<qint64> focusSets() const;

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<CameraSession> session;
    std::unique_ptr<CameraControls> controls;
};

void TestLiveFocusStack::init()
{
    // Clears what earlier runs stored under the application's name, so each test starts from the
    // same settings.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
              QStringLiteral("Settings"))
        .clear();
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform, FrameSize, {FrameSize}, SyntheticCamera::Relief);
    session = std::make_unique<CameraSession>();
    QVERIFY(session->connectCamera(FrameSize, 1).connected);
    controls = std::make_unique<CameraControls>(platform->openDevice(0),
                                                platform->devices.first().identity());
    // Every stack test needs a settable focus on this camera; cameraWithoutFocusIsRefused covers
    // the opposite case.
    QVERIFY(LiveFocusStack::canStep(controls.get()));
    // Drops the calls made while connecting and opening, so that focusSets starts empty.
    platform->v4l2->clearCalls();
}

void TestLiveFocusStack::cleanup()
{
    // Controls and session go before the platform that backs their device.
    controls.reset();
    session.reset();
    platform.reset();
}

QList<qint64> TestLiveFocusStack::focusSets() const
{
    QList<qint64> values;
    const QList<FakeV4l2::Call> calls = platform->v4l2->calls();
    for (const FakeV4l2::Call &call : calls) {
        // Only absolute focus writes count; autofocus switches are left out.
        if (isSet(call) && call.id == V4L2_CID_FOCUS_ABSOLUTE)
            values.append(call.value);
    }
    return values;
}

void TestLiveFocusStack::stepsTheFocusAndPutsItBack_data()
{
    QTest::addColumn<bool>("autoFocus");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QPoint>("range");
    QTest::addColumn<QList<qint64>>("positions");

    // The simulated focus runs from 0 to 250 in steps of 5.
    QTest::newRow("whole range") << false << 6 << QPoint()
                                 << QList<qint64>{0, 50, 100, 150, 200, 250};
    // The range is given far end first but the positions still ascend: 60 to 190 in three gaps of
    // 43.3 gives 103.3 and 146.7, which snap to the steps of 5 as 105 and 145.
    QTest::newRow("near and far points, far first")
        << false << 4 << QPoint(190, 60) << QList<qint64>{60, 105, 145, 190};
    // The range is clamped to 0–250, and five steps are 62.5 apart: 62.5 and 187.5 come out as 65
    // and 190.
    QTest::newRow("range beyond the control") << false << 5 << QPoint(-40, 400)
                                              << QList<qint64>{0, 65, 125, 190, 250};
    // 40 to 200 in four gaps of 40 needs no snapping, and autofocus stays on until the stack runs.
    QTest::newRow("automatic focus turned off and on again")
        << true << 5 << QPoint(40, 200) << QList<qint64>{40, 80, 120, 160, 200};
}

void TestLiveFocusStack::stepsTheFocusAndPutsItBack()
{
    QFETCH(bool, autoFocus);
    QFETCH(int, steps);
    QFETCH(QPoint, range);
    QFETCH(QList<qint64>, positions);

    const QString node = FakePlatform::nodePath(0);
    // In manual rows autofocus is turned off and the focus parked at 130, so the value to restore
    // is known.
    if (!autoFocus) {
        QVERIFY(controls->setValue(V4L2_CID_FOCUS_AUTO, 0));
        QVERIFY(controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, 130));
    }
    // Read straight from the fake device, not through the controls, as the value the stack must
    // put back.
    const qint64 focusBefore = platform->v4l2->value(node, V4L2_CID_FOCUS_ABSOLUTE);
    platform->v4l2->clearCalls();

    LiveFocusStack stack(controls.get());
    // The stack gets its frames only through this connection.
    connect(session.get(), &CameraSession::newFrame, &stack, &LiveFocusStack::takeFrame);
    stack.setSteps(steps);
    if (!range.isNull())
        stack.setRange(range.x(), range.y());
    // The planned positions are known before the stack starts.
    QCOMPARE(stack.positions(), positions);

    QSignalSpy progress(&stack, &LiveFocusStack::progress);
    QSignalSpy finished(&stack, &LiveFocusStack::finished);
    QSignalSpy failed(&stack, &LiveFocusStack::failed);
    QVERIFY(stack.start());
    QVERIFY(stack.isRunning());
    QVERIFY(finished.wait(30000));
    QVERIFY(failed.isEmpty());
    QVERIFY(!stack.isRunning());
    QCOMPARE(progress.count(), positions.size());
    // The last progress signal carries the number of frames taken, which equals the number of
    // positions.
    QCOMPARE(progress.last().at(0).toInt(), positions.size());
    QCOMPARE(int(stack.frames().size()), positions.size());

    // Every step issued in order, then the focus put back as it was.
    QCOMPARE(focusSets(), positions + QList<qint64>{focusBefore});
    QCOMPARE(platform->v4l2->value(node, V4L2_CID_FOCUS_ABSOLUTE), focusBefore);
    // Autofocus must be as it was: off in the manual rows, on again in the automatic row.
    QCOMPARE(platform->v4l2->value(node, V4L2_CID_FOCUS_AUTO), autoFocus ? 1 : 0);

    // Each frame was grabbed once its step had settled: the micrometer's
    // near end is sharpest in an earlier frame than its far end.
    const ReliefSample specimen(FrameSize);
    const std::vector<ReliefSample::Region> regions = specimen.regions();
    // Positions ascend, so the near end (the first region) must be sharpest at a lower index than
    // the far end (region 2).
    const int nearFrame = sharpestFor(stack.frames(), regions.front().rect);
    const int farFrame = sharpestFor(stack.frames(), regions.at(2).rect);
    QVERIFY2(nearFrame < farFrame, qPrintable(QStringLiteral("near end sharpest in frame %1, far end in %2")
                                                  .arg(nearFrame)
                                                  .arg(farFrame)));
}

void TestLiveFocusStack::cancelPutsTheFocusBack()
{
    const QString node = FakePlatform::nodePath(0);
    // The focus is parked at 90, so cancel has a known value to restore.
    QVERIFY(controls->setValue(V4L2_CID_FOCUS_AUTO, 0));
    QVERIFY(controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, 90));
    platform->v4l2->clearCalls();

    LiveFocusStack stack(controls.get());
    connect(session.get(), &CameraSession::newFrame, &stack, &LiveFocusStack::takeFrame);
    stack.setSteps(8);
    QSignalSpy progress(&stack, &LiveFocusStack::progress);
    QSignalSpy cancelled(&stack, &LiveFocusStack::cancelled);
    QSignalSpy finished(&stack, &LiveFocusStack::finished);
    QVERIFY(stack.start());
    // Waits for the first progress signal, so at least one step has run before the cancel.
    QVERIFY(progress.wait(30000));
    stack.cancel();
    // All of this holds as soon as cancel returns: the signal is sent, the frames are dropped and
    // the focus is back at 90.
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!stack.isRunning());
    QVERIFY(stack.frames().empty());
    QCOMPARE(platform->v4l2->value(node, V4L2_CID_FOCUS_ABSOLUTE), qint64(90));
    QCOMPARE(focusSets().last(), qint64(90));

    // Frames still coming move the focus no more.
    const int sets = focusSets().size();
    QSignalSpy frames(session.get(), &CameraSession::newFrame);
    // The stack stays connected while ten more frames go by; none of them may set the focus.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 10, 20000);
    QCOMPARE(focusSets().size(), sets);
    QVERIFY(finished.isEmpty());
    // Only the progress signal from before the cancel.
    QCOMPARE(progress.count(), 1);
}

void TestLiveFocusStack::cameraWithoutFocusIsRefused()
{
    // A device node with every UVC control except the two focus controls.
    FakeV4l2::Node fixedFocus;
    for (const FakeV4l2::Control &control : FakeV4l2::uvcControls()) {
        if (control.id != V4L2_CID_FOCUS_ABSOLUTE && control.id != V4L2_CID_FOCUS_AUTO)
            fixedFocus.controls.append(control);
    }
    platform->v4l2->addNode(QStringLiteral("/dev/video7"), fixedFocus);
    auto device = std::make_unique<V4l2Device>(platform->v4l2);
    QVERIFY(device->open(QStringLiteral("/dev/video7")));
    // The identity string is empty.
    CameraControls plain(std::move(device), QString());
    QVERIFY(!LiveFocusStack::canStep(&plain));

    LiveFocusStack stack(&plain);
    QSignalSpy failed(&stack, &LiveFocusStack::failed);
    // start refuses, and failed carries a message that is not empty.
    QVERIFY(!stack.start());
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(!stack.isRunning());
}

void TestLiveFocusStack::handCollectorKeepsFramesAsTheFocusTurns()
{
    // The user turns the wheel slowly through the specimen, pausing now and
    // then; the sensor's noise changes every frame.
    session.reset();
    const ReliefSample specimen(QSize(320, 256));
    SensorNoise noise(1, 9);
    // No camera session runs here: frames are rendered from the specimen and handed to takeFrame
    // directly.
    HandFocusCollector collector;
    QSignalSpy kept(&collector, &HandFocusCollector::frameKept);
    QSignalSpy finished(&collector, &HandFocusCollector::finished);
    collector.start();
    QList<int> keptAt;
    int shown = 0;
    // Focus from 0 to 250 in steps of 2 gives 126 positions.
    for (int focus = 0; focus <= 250; focus += 2) {
        const cv::Mat sharp = specimen.render(focus);
        // At the seven multiples of 40 from 0 to 240 the same focus is shown 12 times, so shown
        // ends at 126 + 7 × 11 = 203 and the limit below is 203 / 8 = 25.
        const int repeats = focus % 40 == 0 ? 12 : 1;
        for (int i = 0; i < repeats; ++i) {
            // A fresh copy each time, so the noise differs from frame to frame over the same sharp
            // image.
            cv::Mat frame = sharp.clone();
            noise.apply(frame);
            // Comparing the count before and after tells whether this frame was kept.
            const int before = collector.count();
            collector.takeFrame(IplImageToQImage(frame));
            ++shown;
            if (collector.count() > before)
                keptAt.append(focus);
        }
    }
    collector.stop();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(kept.count(), collector.count());
    // Not every frame, and no frame that only repeats the last one kept...
    QVERIFY2(collector.count() >= 5 && collector.count() <= shown / 8,
             qPrintable(QStringLiteral("%1 of %2 kept").arg(collector.count()).arg(shown)));
    // Kept focus values must strictly rise, so a pause at one focus adds at most one frame.
    for (int i = 1; i < keptAt.size(); ++i)
        QVERIFY2(keptAt.at(i) > keptAt.at(i - 1),
                 qPrintable(QStringLiteral("twice at %1").arg(keptAt.at(i))));
    // ... but frames through the whole depth of the specimen.
    const double depth = specimen.farthestFocus() - specimen.nearestFocus();
    // The kept frames must span at least 70% of the specimen's depth.
    QVERIFY2(keptAt.last() - keptAt.first() >= depth * 0.7,
             qPrintable(QStringLiteral("kept from %1 to %2").arg(keptAt.first()).arg(keptAt.last())));

    // Collecting again begins a new stack; Cancel lets it go.
    QSignalSpy cancelled(&collector, &HandFocusCollector::cancelled);
    // Starting again empties the collection.
    collector.start();
    QCOMPARE(collector.count(), 0);
    collector.takeFrame(IplImageToQImage(specimen.render(100)));
    QCOMPARE(collector.count(), 1);
    collector.cancel();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(collector.count(), 0);
    // After cancel the collector no longer collects, so frames are ignored.
    collector.takeFrame(IplImageToQImage(specimen.render(200)));
    QCOMPARE(collector.count(), 0);
}

ORVELLE_TEST_GUILESS_MAIN(TestLiveFocusStack)
#include "tst_livefocusstack.moc"
