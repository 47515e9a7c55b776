/*
 * Drives CaptureThread through a Controller built on a FakePlatform; each test may replace the
 * platform's camera factory with a synthetic, stalling or scheduling-probe camera. Frames flow
 * from the capture thread into the controller's ImageBuffer. The tests drain that buffer with
 * getFrame or count ProcessingThread's newFrame signals. They cover the reported size, blocking on
 * a full buffer, stop and restart, size changes, scheduling of the grabbing thread, the fourcc log
 * text, an ending source and shutdown in several states. init rearms StallingCamera and builds a
 * fresh platform before each test, and cleanup drops the platform afterwards.
 */
#include "capture/capturethread.h"
#include "capture/syntheticcamera.h"
#include "capture/controller.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "platform/fakeplatform.h"
#include "stallingcamera.h"
#include "testharness.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <atomic>

#include <cerrno>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// A frameLimit of 0 is the default here; endedSourceQueuesNullEntries passes 3 to get a source
// that ends after three frames.
std::unique_ptr<cv::VideoCapture> synthetic(QSize size, int frameLimit = 0)
{
    SyntheticCamera::Options options;
    options.size = size;
    options.frameLimit = frameLimit;
    options.framesPerSecond = 60;
    return std::make_unique<SyntheticCamera>(options);
}

int threadNice()
{
    // getpriority can legitimately return -1, so errno is cleared first to let a caller tell an
    // error apart. Passing the thread id from SYS_gettid asks for this thread's nice value rather
    // than the process's.
    errno = 0;
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}

// A synthetic camera that notes how the thread grabbing from it is
// scheduled.
class SchedulingProbe : public SyntheticCamera
{
public:
    bool read(cv::OutputArray image) override
    {
        // Both values are written on every grab in the grabbing thread. They are atomics because
        // the test thread reads them while that thread writes them.
        nice = threadNice();
        policy = sched_getscheduler(0);
        return SyntheticCamera::read(image);
    }
    static std::atomic<int> policy;
    static std::atomic<int> nice;
};
// No policy is -1 and no nice value is -100, so a value still at these marks means no grab has
// been seen. The test resets policy to -1 before each run.
std::atomic<int> SchedulingProbe::policy{-1};
std::atomic<int> SchedulingProbe::nice{-100};

// Takes frames until one is not null, or gives up after `tries`.
FramePtr nextRealFrame(ImageBuffer &buffer, int tries = 50)
{
    // getFrame can hand back null entries, so up to tries entries are taken and thrown away before
    // the helper returns a null pointer.
    for (int i = 0; i < tries; ++i) {
        FramePtr frame = buffer.getFrame();
        if (frame)
            return frame;
    }
    return FramePtr();
}
} // namespace

class TestCaptureThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void grantedSizeIsReported();
    void unopenableCameraReportsNothing();
    void fullBufferBlocksUntilStopFreesSlot();
    void stopAndRestart();
    void changeSizeOnIdleThreadOnlySetsProperties();
    void changeSizeOnRunningThreadDropsOldFrames();
    void changeSizeGivesUpOnStuckCamera();
    void captureThreadIsNeverIdleScheduled_data();
    void captureThreadIsNeverIdleScheduled();
    void fourccText_data();
    void fourccText();
    void endedSourceQueuesNullEntries();
    void shutdownWithFullBuffer();
    void shutdownWhileRunning();
    void shutdownWithStalledCamera();

private:
    std::unique_ptr<FakePlatform> platform;
};

void TestCaptureThread::initTestCase()
{
    // The log lines are checked here; the pipeline's steps are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("orvelle.*.debug=true"));
}

void TestCaptureThread::init()
{
    // StallingCamera keeps static state across tests, so it is rearmed before each one. A fresh
    // FakePlatform keeps a factory set by one test out of the next.
    StallingCamera::rearm();
    platform = std::make_unique<FakePlatform>();
}

void TestCaptureThread::cleanup()
{
    platform.reset();
}

void TestCaptureThread::grantedSizeIsReported()
{
    // The camera is 320x240, yet the controller asked for 1280x720 is expected to log and report
    // that size. Construction starts neither thread.
    platform->cameraFactory = [](int) { return synthetic(QSize(320, 240)); };
    QTest::ignoreMessage(QtDebugMsg, "width=1280,height=720");
    Controller controller(0, 5, 1280, 720, 0, 0);
    QVERIFY(controller.captureThread->isCameraConnected());
    QCOMPARE(controller.getInputSourceWidth(), 1280);
    QCOMPARE(controller.getInputSourceHeight(), 720);
    QVERIFY(!controller.captureThread->isRunning());
    QVERIFY(!controller.processingThread->isRunning());
}

void TestCaptureThread::unopenableCameraReportsNothing()
{
    // A default-constructed cv::VideoCapture is not opened, so the controller reports no
    // connection and a 0 x 0 size.
    platform->cameraFactory = [](int) { return std::make_unique<cv::VideoCapture>(); };
    QTest::ignoreMessage(QtDebugMsg, "width=0,height=0");
    Controller controller(3, 5, 640, 480, 0, 0);
    QVERIFY(!controller.captureThread->isCameraConnected());
    QCOMPARE(controller.getInputSourceWidth(), 0);
    QCOMPARE(controller.getInputSourceHeight(), 0);
}

void TestCaptureThread::fullBufferBlocksUntilStopFreesSlot()
{
    Controller controller(0, 5, 640, 480, 0, 0);
    // With no consumer the five-slot buffer fills and the next add blocks. stopCaptureThread must
    // still end the thread, and the count reads 5 again afterwards.
    controller.captureThread->start(QThread::IdlePriority);
    QTRY_COMPARE_WITH_TIMEOUT(controller.imageBuffer->getSizeOfImageBuffer(), 5, 15000);
    QTest::qWait(200);
    QVERIFY(controller.captureThread->isRunning()); // blocked in its add

    QTest::ignoreMessage(QtDebugMsg, "Capture thread successfully stopped.");
    controller.stopCaptureThread();
    QVERIFY(controller.captureThread->isFinished());
    QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 5);
}

void TestCaptureThread::stopAndRestart()
{
    Controller controller(0, 5, 640, 480, 0, 0);
    ImageBuffer &buffer = *controller.imageBuffer;
    // Two rounds show that a stopped thread can start again on the same buffer. Clearing the
    // buffer between rounds makes the second frame a new one.
    for (int round = 0; round < 2; ++round) {
        controller.captureThread->start();
        FramePtr frame = nextRealFrame(buffer);
        QVERIFY(frame);
        QCOMPARE(frame->cols, 640);
        controller.stopCaptureThread();
        QVERIFY(controller.captureThread->isFinished());
        buffer.clearBuffer();
    }
}

void TestCaptureThread::changeSizeOnIdleThreadOnlySetsProperties()
{
    Controller controller(0, 5, 640, 480, 0, 0);
    // On an idle thread changeSize only updates the reported size and queues nothing.
    QTest::ignoreMessage(QtDebugMsg, "fourcc = 3 R G B");
    controller.captureThread->changeSize(1280, 720, 0, 0);
    QCOMPARE(controller.getInputSourceWidth(), 1280);
    QCOMPARE(controller.getInputSourceHeight(), 720);
    QVERIFY(!controller.captureThread->isRunning());
    QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 0);
}

void TestCaptureThread::changeSizeOnRunningThreadDropsOldFrames()
{
    Controller controller(0, 5, 640, 480, 0, 0);
    ImageBuffer &buffer = *controller.imageBuffer;
    controller.captureThread->start();
    QTRY_COMPARE_WITH_TIMEOUT(buffer.getSizeOfImageBuffer(), 5, 15000);

    controller.captureThread->changeSize(320, 240, 0, 0);
    QVERIFY(controller.captureThread->isRunning());
    // Eight frames are more than the five buffered before the change, so every 640x480 frame must
    // have been dropped for all eight reads to be 320x240.
    for (int i = 0; i < 8; ++i) {
        FramePtr frame = nextRealFrame(buffer);
        QVERIFY(frame);
        QCOMPARE(frame->cols, 320);
        QCOMPARE(frame->rows, 240);
    }
    controller.shutdown();
}

void TestCaptureThread::changeSizeGivesUpOnStuckCamera()
{
    // With the camera stuck in a grab, changeSize must return false within ten seconds and leave
    // the width at 640 instead of waiting for the grab.
    platform->cameraFactory = [](int) { return std::make_unique<StallingCamera>(2); };
    Controller controller(0, 5, 640, 480, 0, 0);
    controller.captureThread->start();
    QTRY_VERIFY_WITH_TIMEOUT(StallingCamera::isStalled(), 10000);

    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg, "WARNING: Capture thread did not stop; the camera does not answer.");
    QVERIFY(!controller.captureThread->changeSize(320, 240, 0, 0));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(controller.getInputSourceWidth(), 640); // left alone during the hanging grab

    // Once the grab returns, the loop ends as asked, and shuts down cleanly.
    StallingCamera::unblockAll();
    QVERIFY(controller.captureThread->wait(10000));
    controller.shutdown();
    QVERIFY(!controller.captureThread);
}

void TestCaptureThread::captureThreadIsNeverIdleScheduled_data()
{
    QTest::addColumn<bool>("byController");
    QTest::newRow("started by the controller") << true;
    QTest::newRow("started at QThread::IdlePriority") << false;
}

void TestCaptureThread::captureThreadIsNeverIdleScheduled()
{
    QFETCH(bool, byController);
    // Leaving SCHED_IDLE without privilege depends on RLIMIT_NICE, so the IdlePriority row is
    // skipped for a non-root user whose limit is below 20. The controller row always runs.
    rlimit limit{};
    getrlimit(RLIMIT_NICE, &limit);
    if (!byController && geteuid() != 0 && limit.rlim_cur < 20)
        QSKIP("An unprivileged thread may not leave SCHED_IDLE here");
    SchedulingProbe::policy = -1;
    platform->cameraFactory = [](int) { return std::make_unique<SchedulingProbe>(); };
    Controller controller(0, 5, 320, 240, 0, 0);
    if (byController)
        controller.startThreads();
    else
        controller.captureThread->start(QThread::IdlePriority);
    // Noted at the first grab, after the loop has settled its scheduling.
    QTRY_VERIFY_WITH_TIMEOUT(SchedulingProbe::policy != -1, 10000);
    QCOMPARE(SchedulingProbe::policy.load(), SCHED_OTHER);
    // The grabbing thread should run under SCHED_OTHER at the test thread's nice value plus
    // NiceIncrement, capped at 19. A test thread at nice 0 expects exactly NiceIncrement, and one
    // at 18 with any increment above 1 expects 19.
    QCOMPARE(SchedulingProbe::nice.load(), qMin(19, threadNice() + CaptureThread::NiceIncrement));
    controller.shutdown();
}

void TestCaptureThread::fourccText_data()
{
    QTest::addColumn<int>("fourcc");
    QTest::addColumn<QString>("text");
    // cv::VideoWriter::fourcc puts the first character in the lowest byte, and the text lists
    // bytes from the most significant down, so MJPG reads G P J M. Zero gives a null string.
    QTest::newRow("zero logs nothing") << 0 << QString();
    QTest::newRow("MJPG from the most significant byte")
        << cv::VideoWriter::fourcc('M', 'J', 'P', 'G') << QStringLiteral("fourcc = G P J M");
    QTest::newRow("YUYV") << cv::VideoWriter::fourcc('Y', 'U', 'Y', 'V')
                          << QStringLiteral("fourcc = V Y U Y");
}

void TestCaptureThread::fourccText()
{
    QFETCH(int, fourcc);
    QFETCH(QString, text);
    QCOMPARE(CaptureThread::fourccText(fourcc), text);
}

void TestCaptureThread::endedSourceQueuesNullEntries()
{
    platform->cameraFactory = [](int) { return synthetic(QSize(160, 120), 3); };
    Controller controller(0, 5, 160, 120, 0, 0);
    ImageBuffer &buffer = *controller.imageBuffer;
    controller.captureThread->start();
    // The source ends after 3 frames, so 10 reads give 3 real frames and 7 null entries while the
    // thread keeps running.
    int real = 0;
    int nulls = 0;
    for (int i = 0; i < 10; ++i)
        buffer.getFrame() ? ++real : ++nulls;
    QCOMPARE(real, 3);
    QCOMPARE(nulls, 7);
    QVERIFY(controller.captureThread->isRunning()); // an absent frame does not end it
    controller.shutdown();
    QVERIFY(!controller.captureThread);
}

void TestCaptureThread::shutdownWithFullBuffer()
{
    Controller controller(0, 5, 640, 480, 0, 0);
    controller.captureThread->start(QThread::IdlePriority);
    // Shutdown with a full buffer and a blocked add must still end the thread, empty the buffer
    // back to 5 free slots and null both thread pointers.
    QTRY_COMPARE_WITH_TIMEOUT(controller.imageBuffer->getSizeOfImageBuffer(), 5, 15000);

    QTest::ignoreMessage(QtDebugMsg, "About to stop capture thread...");
    QTest::ignoreMessage(QtDebugMsg, "Image buffer successfully cleared.");
    QTest::ignoreMessage(QtDebugMsg, "Camera successfully disconnected.");
    controller.shutdown();
    QVERIFY(!controller.captureThread);
    QVERIFY(!controller.processingThread);
    QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 0);
    QCOMPARE(controller.imageBuffer->freeSlotCount(), 5);
}

void TestCaptureThread::shutdownWhileRunning()
{
    Controller controller(0, 5, 640, 480, 0, 0);
    std::atomic<int> frames{0}; // counted in the processing thread
    connect(controller.processingThread, &ProcessingThread::newFrame, [&] { ++frames; });
    controller.captureThread->start(QThread::IdlePriority);
    controller.processingThread->start();
    QTRY_VERIFY_WITH_TIMEOUT(frames >= 5, 15000);

    QElapsedTimer clock;
    clock.start();
    controller.shutdown();
    QVERIFY(!controller.captureThread);
    QVERIFY(!controller.processingThread);
    // Shutting down a running pipeline must finish within two seconds.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

void TestCaptureThread::shutdownWithStalledCamera()
{
    platform->cameraFactory = [](int) { return std::make_unique<StallingCamera>(3); };
    auto controller = std::make_unique<Controller>(0, 5, 640, 480, 0, 0);
    std::atomic<int> frames{0}; // counted in the processing thread
    connect(controller->processingThread, &ProcessingThread::newFrame, [&] { ++frames; });
    controller->captureThread->start(QThread::IdlePriority);
    controller->processingThread->start();
    QTRY_COMPARE_WITH_TIMEOUT(frames.load(), 3, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(StallingCamera::isStalled(), 15000);

    // The QPointer outlives the controller and turns null only when the abandoned thread object is
    // deleted, which is how the end of the test sees that thread finish.
    QPointer<CaptureThread> capture = controller->captureThread;
    QElapsedTimer clock;
    clock.start();
    controller->shutdown();
    controller.reset();
    // Shutdown and destruction must return within 2.5 seconds although the capture thread is still
    // stuck in a grab.
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));

    // The camera comes back to life later: the thread left behind ends and
    // deletes itself without touching anything that is gone.
    QVERIFY(capture);
    StallingCamera::unblockAll();
    QTRY_VERIFY_WITH_TIMEOUT(capture.isNull(), 15000);
}

ORVELLE_TEST_GUILESS_MAIN(TestCaptureThread)
#include "tst_capturethread.moc"
