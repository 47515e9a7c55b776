/*
 * Tests a thread that takes frames from a shared ImageBuffer, turns them into Qt images and can
 * stamp, flip, crop to a region and record them to MP4. A Fixture starts the thread on a five-slot
 * buffer and routes its frame, status and failure signals through queued connections to a
 * Collector. As a result, the test thread sees them in order whenever its event loop spins. feed()
 * pushes one frame and spins until one more picture has been shown. Recordings are read back
 * through OpenCV's FFmpeg backend or MediaProbe to check frame count, rate, size and codec. Ending
 * the thread takes a stop request and then one more buffer entry.
 */
#include "capture/controller.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "capture/syntheticcamera.h"
#include "filesizelimit.h"
#include "mediaprobe.h"
#include "smalldisk.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <atomic>

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <opencv2/videoio.hpp>

namespace {
// cv::Mat takes rows first, so height comes before width. The channels are in OpenCV's
// blue-green-red order, so Scalar(255, 0, 0) is blue.
cv::Mat solid(int width, int height, cv::Scalar bgr)
{
    return cv::Mat(height, width, CV_8UC3, bgr);
}

// Counts the pure red pixels (the stamp's colour) in the stamp's area.
int redPixelsInStampArea(const QImage &picture)
{
    // Only the top-left 160 × 24 area is scanned, clipped by qMin for smaller pictures. Only exact
    // matches count, so blended edge pixels of the text are not counted.
    int red = 0;
    for (int y = 0; y < qMin(24, picture.height()); ++y)
        for (int x = 0; x < qMin(160, picture.width()); ++x)
            if (picture.pixel(x, y) == qRgb(255, 0, 0))
                ++red;
    return red;
}

// A count of zero or less gives an empty list.
QList<int> repeated(int count, int value)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list << value;
    return list;
}

// What readBack found in a file. If the file could not be opened, it keeps zero values and an
// empty codec.
struct Recording
{
    int frames = 0;
    double fps = 0;
    int width = 0;
    int height = 0;
    QString codec;
};

Recording readBack(const QString &fileName)
{
    Recording r;
    // The FFmpeg backend is forced so the reading backend does not vary between machines.
    cv::VideoCapture video(fileName.toStdString(), cv::CAP_FFMPEG);
    if (!video.isOpened())
        return r;
    r.fps = video.get(cv::CAP_PROP_FPS);
    r.width = int(video.get(cv::CAP_PROP_FRAME_WIDTH));
    r.height = int(video.get(cv::CAP_PROP_FRAME_HEIGHT));
    // The fourcc packs four characters with the first in the lowest byte, so shifting by 0, 8, 16
    // and 24 rebuilds the code, for example "avc1".
    const int fourcc = int(video.get(cv::CAP_PROP_FOURCC));
    for (int shift = 0; shift < 32; shift += 8)
        r.codec += QChar(char((fourcc >> shift) & 0xff));
    cv::Mat frame;
    // Frames are counted by decoding each one until read fails.
    while (video.read(frame))
        ++r.frames;
    return r;
}
} // namespace

// Receives the thread's signals in the test's thread, as the main window does.
class Collector : public QObject
{
    Q_OBJECT

public:
    // Grows by one per shown picture; feed() waits on its count.
    QList<QImage> frames;
    // Pairs of file name and status; the tests read 1 after a recording starts and 0 once it ends
    // or cannot start.
    QList<QPair<QString, int>> statuses;
    // Statuses and failures in the order they came.
    QStringList events;

public slots:
    void onFrame(const QImage &frame) { frames.append(frame); }
    // With queued connections these slots run only while the test thread's event loop spins, for
    // example inside qWaitFor or a QTRY macro.
    void onStatus(QString fileName, int status)
    {
        statuses.append({fileName, status});
        events << QStringLiteral("status %1 %2").arg(status).arg(fileName);
    }
    void onFailure(QString fileName, QString reason)
    {
        events << QStringLiteral("failed %1: %2").arg(fileName, reason);
    }
};

// A processing thread fed by the test, one frame at a time.
class Fixture
{
public:
    // The buffer holds five frames. The tests show that the pictures follow each fed frame's size,
    // not the width and height given here.
    Fixture(int width = 320, int height = 240)
        : buffer(std::make_shared<ImageBuffer>(5))
        , thread(buffer, width, height)
    {
        // Queued delivery puts every signal into the test thread, so the Collector's lists are
        // only touched there and need no locking.
        QObject::connect(&thread, SIGNAL(newFrame(QImage)), &collector, SLOT(onFrame(QImage)),
                         Qt::QueuedConnection);
        QObject::connect(&thread, SIGNAL(captureStatus(QString, int)), &collector,
                         SLOT(onStatus(QString, int)), Qt::QueuedConnection);
        QObject::connect(&thread, SIGNAL(captureFailed(QString, QString)), &collector,
                         SLOT(onFailure(QString, QString)), Qt::QueuedConnection);
        thread.start();
    }
    ~Fixture()
    {
        // The order matters. The thread only sees the stop request after taking another entry, so
        // the null entry must come after the request, and wait() can then join it.
        thread.stopProcessingThread();
        buffer->addFrame(nullptr);
        thread.wait();
    }
    // Feeds a frame, grabbed at `grabbedNs` if given, and waits until it
    // has been shown.
    QImage feed(const cv::Mat &frame, qint64 grabbedNs = -1)
    {
        // A skipped null or empty frame never raises this count, so feeding one through feed()
        // would wait out the whole timeout.
        const int before = collector.frames.count();
        buffer->addFrame(&frame, grabbedNs);
        // On a timeout, a null QImage is returned so the caller's checks fail instead of the test
        // hanging.
        if (!QTest::qWaitFor([&] { return collector.frames.count() > before; }, 30000))
            return QImage();
        return collector.frames.last();
    }
    int frameCount() const { return collector.frames.count(); }
    int statusCount() const { return collector.statuses.count(); }
    QPair<QString, int> status(int i) const { return collector.statuses.at(i); }

    std::shared_ptr<ImageBuffer> buffer;
    ProcessingThread thread;
    Collector collector;
};

// All files go into one temporary directory, so each test uses its own file names.
class TestProcessingThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameRateStatistic_data();
    void frameRateStatistic();
    void emitsConvertedFrames();
    void stamp_data();
    void stamp();
    void stampText();
    void followsFrameSize();
    void skipsNullAndEmptyFrames();
    void runOfNullFramesIsReportedOnce();
    void regionSetAndReset();
    void flip_data();
    void flip();
    void recordingBeforeAverageUsesWidthRule();
    void recordingBeforeAverageUsesRateSeenSoFar();
    void earlyRateComesFromFrameIntervals_data();
    void earlyRateComesFromFrameIntervals();
    void stopAviWritesOneMoreFrame();
    void pacedFeedPlaysAtItsRate();
    void recordingLastsAsLongAsTheScene();
    void startDuringRecordingCompletesTheFirst();
    void recordingKeepsItsSizeWhenFramesChange();
    void writerThatCannotOpenReportsIdle();
    void failedWriteEndsTheRecording_data();
    void failedWriteEndsTheRecording();
    void stopWhileBufferEmptyEndsOnNextFrame();
    void stopsAndStartsAgain();

private:
    QTemporaryDir dir;
};

void TestProcessingThread::initTestCase()
{
    // Registering these types by name lets Qt carry them through queued calls between threads.
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    qRegisterMetaType<TaskData>("TaskData");
    QVERIFY(dir.isValid());
    // The steps' log lines are checked here; they are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("orvelle.*.debug=true"));
}

void TestProcessingThread::frameRateStatistic_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("average");
    // Each sample counts as 1000 / time in whole numbers. For 33 ms that is 30, so sixteen of them
    // average 30, while fifteen give no average yet.
    QTest::newRow("no average before 16 samples") << repeated(15, 33) << 0;
    QTest::newRow("16 samples of 33 ms") << repeated(16, 33) << 30;
    // The two zeros are not counted, so only fifteen samples remain and there is still no average.
    QTest::newRow("zero times are not samples") << (repeated(15, 50) << 0 << 0) << 0;
    // 1000 / 47 is 21 after integer division, not 21.28.
    QTest::newRow("integer division per sample") << repeated(16, 47) << 21;
    // The first sixteen samples of 50 ms give 20. The next sixteen of 25 ms give 40, which
    // replaces it instead of being blended in.
    QTest::newRow("refreshed every 16 frames") << (repeated(16, 50) + repeated(16, 25)) << 40;
    QTest::newRow("kept between refreshes") << (repeated(16, 50) + repeated(10, 25)) << 20;
}

void TestProcessingThread::frameRateStatistic()
{
    QFETCH(QList<int>, times);
    QFETCH(int, average);
    // The thread is never started; updateFPS is called directly from the test thread.
    ProcessingThread thread(std::make_shared<ImageBuffer>(5), 64, 48);
    for (int t : times)
        thread.updateFPS(t);
    QCOMPARE(thread.averageFps(), average);
}

void TestProcessingThread::emitsConvertedFrames()
{
    Fixture f;
    const QImage picture = f.feed(solid(320, 240, cv::Scalar(255, 0, 0)));
    QCOMPARE(picture.size(), QSize(320, 240));
    QCOMPARE(picture.pixel(100, 100), qRgb(0, 0, 255)); // blue-green-red order became RGB
}

void TestProcessingThread::stamp_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestProcessingThread::stamp()
{
    QFETCH(bool, enabled);
    Fixture f;
    ProcessingFlags flags;
    flags.stampEnabled = enabled;
    f.thread.updateProcessingFlags(flags);
    const QImage picture = f.feed(solid(320, 240, cv::Scalar::all(0)));
    // More than 50 red pixels tells a stamp from none. The pixel at (200, 200) lies outside the
    // stamp and must stay black.
    QCOMPARE(redPixelsInStampArea(picture) > 50, enabled);
    QCOMPARE(picture.pixel(200, 200), qRgb(0, 0, 0));

    if (enabled) {
        // The same text drawn for this second, or the one before, matches.
        const QDateTime now = QDateTime::currentDateTime();
        bool matches = false;
        for (int back = 0; back <= 1 && !matches; ++back) {
            cv::Mat expected = solid(320, 240, cv::Scalar::all(0));
            ProcessingThread::drawStamp(expected, now.addSecs(-back));
            // The picture is converted to RGB888 and swapped to blue-green-red, so its bytes can
            // be compared with the OpenCV image. That image is wrapped using its own step as the
            // bytes per line.
            matches = picture.convertToFormat(QImage::Format_RGB888).rgbSwapped()
                      == QImage(expected.data, 320, 240, int(expected.step), QImage::Format_RGB888);
        }
        QVERIFY(matches);
    }
}

void TestProcessingThread::stampText()
{
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 2));
    // The text uses zero-padded fields and a 24-hour clock.
    QCOMPARE(ProcessingThread::stampText(when), QStringLiteral("2024-03-07 09:05:02"));
}

void TestProcessingThread::followsFrameSize()
{
    Fixture f(320, 240);
    // The odd 641 × 481 size checks that unaligned rows are also converted whole.
    QCOMPARE(f.feed(solid(320, 240, cv::Scalar::all(9))).size(), QSize(320, 240));
    QCOMPARE(f.feed(solid(160, 90, cv::Scalar::all(9))).size(), QSize(160, 90));
    QCOMPARE(f.feed(solid(641, 481, cv::Scalar::all(9))).size(), QSize(641, 481));
}

void TestProcessingThread::skipsNullAndEmptyFrames()
{
    Fixture f;
    // ignoreMessage also makes the test fail if this message is not logged.
    QTest::ignoreMessage(QtCriticalMsg, "ERROR: Processing thread received a NULL image.");
    f.buffer->addFrame(nullptr);
    const cv::Mat empty;
    f.buffer->addFrame(&empty);
    const QImage picture = f.feed(solid(320, 240, cv::Scalar::all(1)));
    QVERIFY(!picture.isNull());
    // Neither the null entry nor the empty Mat produced a picture.
    QCOMPARE(f.frameCount(), 1); // only the real frame was shown
}

namespace {
// The counter is atomic because the handler runs in whichever thread logs, here the processing
// thread.
std::atomic<int> nullReports{0};

// While this handler is installed, it swallows every other message.
void countNullReports(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("NULL image")))
        ++nullReports;
}
} // namespace

void TestProcessingThread::runOfNullFramesIsReportedOnce()
{
    // What an unplugged camera gives until the session lets it go.
    Fixture f;
    nullReports = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countNullReports);
    for (int i = 0; i < 5; ++i)
        f.buffer->addFrame(nullptr);
    // Feeding a real frame between the two runs ends the first run, so the second run counts as
    // new.
    f.feed(solid(320, 240, cv::Scalar::all(1)));
    for (int i = 0; i < 3; ++i)
        f.buffer->addFrame(nullptr);
    f.feed(solid(320, 240, cv::Scalar::all(1)));
    qInstallMessageHandler(previous);
    // Five nulls and then three nulls make two runs, hence two reports and not eight.
    QCOMPARE(nullReports.load(), 2);
}

void TestProcessingThread::regionSetAndReset()
{
    Fixture f;
    const cv::Mat white = solid(320, 240, cv::Scalar::all(255));
    TaskData task;
    task.roiRect = QRect(QPoint(10, 20), QPoint(59, 69)); // inclusive: 50 × 50
    task.setRoiFlag = true;
    f.thread.updateTaskData(task);

    QTest::ignoreMessage(QtDebugMsg, "ROI successfully SET.");
    QImage picture = f.feed(white);
    QCOMPARE(picture.pixel(30, 40), qRgb(0, 0, 127)); // the turn that sets it is all dark blue

    // Only the 50 × 50 region stays white. Its edges at 10 and 59 across and 69 down are inside
    // it, while columns 9 and 60 are dark blue.
    picture = f.feed(white);
    QCOMPARE(picture.pixel(10, 20), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(59, 69), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(60, 69), qRgb(0, 0, 127));
    QCOMPARE(picture.pixel(9, 20), qRgb(0, 0, 127));

    // A fresh TaskData clears setRoiFlag, so the region is not set a second time.
    task = TaskData();
    task.resetRoiFlag = true;
    f.thread.updateTaskData(task);
    QTest::ignoreMessage(QtDebugMsg, "ROI successfully RESET.");
    // The frame on which the reset happens is not checked. The one after it is white again even at
    // (300, 200), far outside the old region.
    f.feed(white);
    picture = f.feed(white);
    QCOMPARE(picture.pixel(300, 200), qRgb(255, 255, 255));
}

void TestProcessingThread::flip_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("whiteAt");
    // The modes follow cv::flip: 0 flips around the horizontal axis, a positive value around the
    // vertical axis, and a negative value around both.
    QTest::newRow("0 turns upside down") << 0 << QPoint(0, 239);
    QTest::newRow("positive mirrors left-right") << 1 << QPoint(319, 0);
    QTest::newRow("negative does both") << -1 << QPoint(319, 239);
}

void TestProcessingThread::flip()
{
    QFETCH(int, mode);
    QFETCH(QPoint, whiteAt);
    Fixture f;
    ProcessingFlags flags;
    flags.flipEnabled = true;
    ProcessingSettings settings;
    settings.flipMode = mode;
    f.thread.updateProcessingFlags(flags);
    f.thread.updateProcessingSettings(settings);
    cv::Mat frame = solid(320, 240, cv::Scalar::all(0));
    // One white pixel in the top-left corner; where it lands shows which flip was done.
    frame.at<cv::Vec3b>(0, 0) = cv::Vec3b(255, 255, 255);
    const QImage picture = f.feed(frame);
    QCOMPARE(picture.pixel(whiteAt), qRgb(255, 255, 255));
    // None of the rows puts the white pixel at the origin, so this checks that the corner has gone
    // black.
    QCOMPARE(picture.pixel(0, 0), whiteAt == QPoint(0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
}

void TestProcessingThread::recordingBeforeAverageUsesWidthRule()
{
    Fixture f(640, 480);
    const QString name = dir.filePath(QStringLiteral("early.mp4"));
    f.thread.startAvi(name);
    // The start status with the file name arrives before any frame is fed.
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 1, 30000);
    QCOMPARE(f.status(0).first, name);
    QCOMPARE(f.status(0).second, 1);
    const cv::Mat frame = solid(640, 480, cv::Scalar(0, 128, 0));
    for (int i = 0; i < 5; ++i)
        f.feed(frame);
    f.thread.stopAvi();
    // stopAvi takes effect only on the next frame, which also gets written; after that the closing
    // status arrives.
    f.feed(frame);
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);

    const Recording r = readBack(name);
    QCOMPARE(r.fps, 30.0); // 19200 / 640
    QCOMPARE(r.width, 640);
    QCOMPARE(r.height, 480);
    QCOMPARE(r.codec, QStringLiteral("avc1")); // H.264 as MP4 stores it
}

void TestProcessingThread::recordingBeforeAverageUsesRateSeenSoFar()
{
    Fixture f(320, 240);
    const cv::Mat frame = solid(320, 240, cv::Scalar(0, 128, 0));
    // Sixteen samples are needed for an average. The 40 ms pause is added to each feed.
    for (int i = 0; i < 6; ++i) { // fewer than 16: no average yet
        f.feed(frame);
        QTest::qWait(40);
    }
    QCOMPARE(f.thread.averageFps(), 0);
    const QString name = dir.filePath(QStringLiteral("soon.mp4"));
    f.thread.startAvi(name);
    f.feed(frame);
    f.thread.stopAvi();
    f.feed(frame);
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);
    // One frame every 40 ms or so (plus the loop's own 16 ms), not 19200 / 320 = 60.
    const double fps = readBack(name).fps;
    // The range allows for a slow machine while still excluding the 60 fps guess from the width.
    QVERIFY2(fps > 10 && fps < 30, qPrintable(QString::number(fps)));
}

void TestProcessingThread::earlyRateComesFromFrameIntervals_data()
{
    QTest::addColumn<bool>("grabTimes");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Five frames grabbed 50 ms apart, taken as fast as the loop goes.
    QTest::newRow("grabbed at 20 fps") << true << 19.5 << 20.5;
    // Five frames without grab times, taken some 50 ms apart (later on a
    // busy machine, never sooner).
    QTest::newRow("taken at 20 fps") << false << 5.0 << 21.0;
}

void TestProcessingThread::earlyRateComesFromFrameIntervals()
{
    // The frames of the recording carry no grab times, so the file shows
    // the rate it was declared at.
    QFETCH(bool, grabTimes);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    Fixture f(640, 480);
    const cv::Mat frame = solid(640, 480, cv::Scalar(0, 128, 0));
    // Grab times are placed on the same monotonic clock that the thread measures against.
    const qint64 start = monotonicNs();
    for (int i = 0; i < 5; ++i) {
        if (grabTimes) {
            f.feed(frame, start + i * 50000000LL);
        } else {
            f.feed(frame);
            QTest::qWait(50);
        }
    }
    const QString name = dir.filePath(QStringLiteral("early %1.mp4").arg(grabTimes));
    f.thread.startAvi(name);
    // These ten frames fed as fast as possible would show a high rate, so the file's rate must
    // come from the five frames fed earlier.
    for (int i = 0; i < 10; ++i)
        f.feed(frame);
    f.thread.stopAvi();
    f.feed(frame);
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);
    const double fps = readBack(name).fps;
    QVERIFY2(fps >= lowest && fps <= highest, qPrintable(QString::number(fps)));
}

void TestProcessingThread::stopAviWritesOneMoreFrame()
{
    Fixture f;
    const QString name = dir.filePath(QStringLiteral("one more.mp4"));
    f.thread.startAvi(name);
    const cv::Mat frame = solid(320, 240, cv::Scalar(30, 60, 90));
    // Seven frames go into the file. Of the three fed after the stop, only the first is written,
    // giving eight.
    for (int i = 0; i < 7; ++i)
        f.feed(frame);
    f.thread.stopAvi();
    for (int i = 0; i < 3; ++i)
        f.feed(frame);

    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);
    QCOMPARE(f.status(1).first, name);
    // The closing status names the file and reports 0.
    QCOMPARE(f.status(1).second, 0);
    QCOMPARE(readBack(name).frames, 8);
}

void TestProcessingThread::pacedFeedPlaysAtItsRate()
{
    // Frames grabbed at 20 fps, recorded from before the frame-rate average
    // exists (its guess from the width is 30 fps), processed in whatever
    // rhythm the machine allows.
    Fixture f(640, 480);
    const QString name = dir.filePath(QStringLiteral("paced.mp4"));
    f.thread.startAvi(name);
    const cv::Mat frame = solid(640, 480, cv::Scalar(0, 128, 0));
    const qint64 start = monotonicNs();
    // Forty frames with grab times 50 ms apart, and one more after the stop, make 41.
    for (int i = 0; i < 40; ++i)
        f.feed(frame, start + i * 50000000LL);
    f.thread.stopAvi();
    f.feed(frame, start + 40 * 50000000LL);
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);

    const MediaProbe probe = MediaProbe::of(name);
    QCOMPARE(probe.frames, 41);
    // The last frame is shown as long as the frames before it (1/20 s).
    const double fps = (probe.frames - 1) / (probe.seconds - 1.0 / 20);
    QVERIFY2(qAbs(fps - 20) < 1, qPrintable(QString::number(fps)));
}

void TestProcessingThread::recordingLastsAsLongAsTheScene()
{
    // The real capture thread stamps the frames of a camera at 20 fps.
    FakePlatform platform;
    // The factory ignores its argument and returns a synthetic micrometer scene of 320 × 240 at 20
    // fps.
    platform.cameraFactory = [](int) {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = QSize(320, 240);
        options.framesPerSecond = 20;
        return std::make_unique<SyntheticCamera>(options);
    };
    Controller controller(0, 5, 320, 240, 0, 0);
    Collector collector;
    std::atomic<int> frames{0}; // counted in the processing thread
    // With no context object, this lambda runs in the emitting thread, which is why the counter is
    // atomic.
    connect(controller.processingThread, &ProcessingThread::newFrame, [&] { ++frames; });
    QObject::connect(controller.processingThread, SIGNAL(captureStatus(QString, int)), &collector,
                     SLOT(onStatus(QString, int)), Qt::QueuedConnection);
    controller.startThreads();
    QTRY_VERIFY_WITH_TIMEOUT(frames > 0, 10000);

    const QString name = dir.filePath(QStringLiteral("scene.mp4"));
    QElapsedTimer clock;
    clock.start();
    controller.processingThread->startAvi(name);
    const int before = frames;
    // At 20 fps, 60 frames take about 3 s; waiting for both the frame count and the time keeps a
    // slow feed from ending the recording early.
    QTRY_VERIFY_WITH_TIMEOUT(frames >= before + 60 && clock.elapsed() >= 3000, 30000);
    controller.processingThread->stopAvi();
    // The elapsed time is taken right after stopAvi, so it matches the span the file should cover.
    const double recorded = clock.elapsed() / 1000.0;
    QTRY_COMPARE_WITH_TIMEOUT(collector.statuses.size(), 2, 30000);
    controller.shutdown();

    const MediaProbe probe = MediaProbe::of(name);
    // Within a frame or two at each end, however busy the machine.
    QVERIFY2(qAbs(probe.seconds - recorded) < 0.15,
             qPrintable(QStringLiteral("%1 s played, %2 s recorded").arg(probe.seconds).arg(recorded)));
}

void TestProcessingThread::startDuringRecordingCompletesTheFirst()
{
    Fixture f;
    const cv::Mat frame = solid(320, 240, cv::Scalar(30, 60, 90));
    const QString first = dir.filePath(QStringLiteral("first.mp4"));
    const QString second = dir.filePath(QStringLiteral("second.mp4"));
    f.thread.startAvi(first);
    f.feed(frame);
    f.feed(frame);
    // The second startAvi ends the first file after its two frames. The second file gets one frame
    // plus the one written after the stop.
    f.thread.startAvi(second);
    f.feed(frame);
    f.thread.stopAvi();
    f.feed(frame);
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 4, 30000);
    // The first file is completed and reported, so that it is listed.
    const QList<QPair<QString, int>> expected{{first, 1}, {first, 0}, {second, 1}, {second, 0}};
    // Both files report a start and then an end, in that order, before the next one starts.
    QCOMPARE(f.collector.statuses, expected);
    QCOMPARE(readBack(first).frames, 2);
    QCOMPARE(readBack(second).frames, 2);
}

void TestProcessingThread::recordingKeepsItsSizeWhenFramesChange()
{
    Fixture f;
    const QString name = dir.filePath(QStringLiteral("resized.mp4"));
    f.thread.startAvi(name);
    f.feed(solid(320, 240, cv::Scalar::all(50)));
    // The 640 × 480 frames are still counted in the file, but the file keeps the size of its first
    // frame.
    f.feed(solid(640, 480, cv::Scalar::all(50)));
    f.thread.stopAvi();
    f.feed(solid(640, 480, cv::Scalar::all(50)));
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);
    const Recording r = readBack(name);
    // Two frames before the stop and one after it make three.
    QCOMPARE(r.frames, 3);
    QCOMPARE(r.width, 320);
    QCOMPARE(r.height, 240);
}

void TestProcessingThread::writerThatCannotOpenReportsIdle()
{
    Fixture f;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^ERROR: ")));
    // The folder does not exist, so the writer cannot open the file.
    f.thread.startAvi(dir.filePath(QStringLiteral("missing/folder/x.mp4")));
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 1, 30000);
    // The failure is reported as status 0 with an empty name, and no failure message is sent.
    QCOMPARE(f.status(0).first, QString());
    QCOMPARE(f.status(0).second, 0);
    f.feed(solid(320, 240, cv::Scalar::all(0)));
    // Later frames bring no more statuses.
    QCOMPARE(f.statusCount(), 1);
}

void TestProcessingThread::failedWriteEndsTheRecording_data()
{
    QTest::addColumn<bool>("smallDisk");
    QTest::newRow("file-size limit") << false;
    QTest::newRow("disk full") << true;
}

void TestProcessingThread::failedWriteEndsTheRecording()
{
    // The camera goes on; the file can take only so much of its noise.
    QFETCH(bool, smallDisk);
    // The limit is 4096 KiB, so 4 MiB.
    constexpr int Kilobytes = 4 * 1024;
    const QString folder = dir.filePath(QStringLiteral("failing %1").arg(smallDisk));
    QDir().mkpath(folder);
    std::unique_ptr<SmallDisk> disk;
    std::unique_ptr<FileSizeLimit> limit;
    if (smallDisk) {
        disk = std::make_unique<SmallDisk>(folder, Kilobytes);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->reason()));
    } else {
        // The limit is held only while this object lives; reset() below lifts it before the file
        // is probed.
        limit = std::make_unique<FileSizeLimit>(rlim_t(Kilobytes) * 1024);
    }
    const QString name = folder + QStringLiteral("/cut short.mp4");
    Fixture f(320, 240);
    f.thread.startAvi(name);
    cv::Mat frame(240, 320, CV_8UC3);
    const qint64 start = monotonicNs();
    for (int i = 0; i < 400 && f.statusCount() < 2; ++i) {
        // Random noise compresses badly, so the file quickly reaches the limit. Grab times about
        // 66.7 ms apart make a 15 fps feed, and the loop stops once the closing status arrives.
        cv::randu(frame, cv::Scalar::all(0), cv::Scalar::all(256));
        f.feed(frame, start + i * 66666667LL);
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.statusCount(), 2, 30000);
    limit.reset();

    // Why, then the end, which lists the file; the button stops blinking.
    const QString reason = qt_error_string(smallDisk ? ENOSPC : EFBIG);
    const QStringList expected{QStringLiteral("status 1 ") + name,
                               QStringLiteral("failed %1: %2").arg(name, reason),
                               QStringLiteral("status 0 ") + name};
    // Exactly these three events come in, in this order.
    QCOMPARE(f.collector.events, expected);
    // The recording is over: frames go on without another report.
    f.feed(frame);
    QCOMPARE(f.collector.events.size(), 3);
    // What was written before plays.
    QVERIFY(MediaProbe::of(name).frames >= 15);
}

// The thread runs without a Fixture, so nothing feeds the closing entry.
void TestProcessingThread::stopWhileBufferEmptyEndsOnNextFrame()
{
    auto buffer = std::make_shared<ImageBuffer>(5);
    ProcessingThread thread(buffer, 64, 48);
    thread.start();
    QTest::qWait(50);
    thread.stopProcessingThread();
    // The stop request alone does not end the thread while it is blocked on an empty buffer.
    QVERIFY(!thread.wait(200)); // waiting for a frame
    const cv::Mat frame = solid(64, 48, cv::Scalar::all(0));
    buffer->addFrame(&frame);
    QVERIFY(thread.wait(15000));
}

void TestProcessingThread::stopsAndStartsAgain()
{
    Fixture f;
    QVERIFY(!f.feed(solid(320, 240, cv::Scalar::all(1))).isNull());
    f.thread.stopProcessingThread();
    f.buffer->addFrame(nullptr); // the next entry lets it see the request
    QVERIFY(f.thread.wait(15000));

    // The same thread object and buffer are started again. The Collector keeps counting across
    // both runs, so two pictures are expected in total.
    f.thread.start();
    QVERIFY(!f.feed(solid(320, 240, cv::Scalar::all(2))).isNull());
    QCOMPARE(f.frameCount(), 2);
}

ORVELLE_TEST_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"
