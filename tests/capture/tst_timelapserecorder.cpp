/*
 * Tests `TimeLapseRecorder`, which takes captured frames one at a time and writes them straight
 * into one MP4 plus a poster picture. The frame size is fixed by the first frame: odd sides are
 * trimmed, and later sizes are scaled to match. `finish` returns the frame count, and after it
 * further frames are refused. A recorder that never got a frame leaves no files, and a taken name
 * is refused untouched. A child process killed in mid-series must still leave a playable video.
 */
#include "capture/timelapse.h"
#include "capture/timelapserecorder.h"
#include "mediaprobe.h"
#include "testharness.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/videoio.hpp>

#include <csignal>

namespace {
QImage frameOf(QSize size, int index)
{
    QImage frame(size, QImage::Format_RGB888);
    // One flat colour per index, its hue stepping 37 degrees, so consecutive frames differ.
    frame.fill(QColor::fromHsv((index * 37) % 360, 120, 200));
    return frame;
}

cv::Size videoSize(const QString &video)
{
    cv::VideoCapture capture(QFile::encodeName(video).toStdString(), cv::CAP_FFMPEG);
    // An empty size when the file cannot be opened lets the comparison fail instead of reading a
    // closed capture.
    return capture.isOpened() ? cv::Size(int(capture.get(cv::CAP_PROP_FRAME_WIDTH)),
                                         int(capture.get(cv::CAP_PROP_FRAME_HEIGHT)))
                              : cv::Size();
}
} // namespace

// The timer's series recorded straight into one time-lapse video.
class TestTimeLapseRecorder : public QObject
{
    Q_OBJECT

private slots:
    void oneFrameEachCapture_data();
    void oneFrameEachCapture();
    void noFrameNoVideo();
    void takenNameIsRefused();
    void survivesKill();

private:
    // One folder shared by every test in the object, so each file name is made distinct.
    QTemporaryDir dir;
};

void TestTimeLapseRecorder::oneFrameEachCapture_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("later");
    QTest::addColumn<QSize>("video");
    QTest::newRow("frames of one size") << QSize(320, 240) << QSize(320, 240) << QSize(320, 240);
    QTest::newRow("odd sides trimmed for H.264") << QSize(321, 241) << QSize(321, 241)
                                                 << QSize(320, 240);
    // Frames after the first arrive at 640 × 480 and are scaled to the first frame's 320 × 240.
    QTest::newRow("a later size change is scaled to the first")
        << QSize(320, 240) << QSize(640, 480) << QSize(320, 240);
}

void TestTimeLapseRecorder::oneFrameEachCapture()
{
    QFETCH(QSize, first);
    QFETCH(QSize, later);
    QFETCH(QSize, video);
    const QString name = dir.filePath(QStringLiteral("%1.mp4").arg(QTest::currentDataTag()));
    const QString poster = dir.filePath(QStringLiteral("%1.jpg").arg(QTest::currentDataTag()));
    {
        // The recorder lives in its own block, so it is destroyed before the file is probed.
        TimeLapseRecorder recorder(name, poster, TimeLapseRecorder::DefaultFramesPerSecond);
        QVERIFY(recorder.add(frameOf(first, 0)));
        for (int i = 1; i < 7; ++i)
            QVERIFY(recorder.add(frameOf(later, i)));
        // One first frame plus six later ones make 7.
        QCOMPARE(recorder.finish(), 7);
        // Finished is finished.
        QVERIFY(!recorder.add(frameOf(first, 8)));
    }
    const MediaProbe probe = MediaProbe::of(name);
    QCOMPARE(probe.frames, 7);
    // 7 frames at 10 fps should play for 0.7 s, within 0.05 s.
    QVERIFY2(std::abs(probe.seconds - TimeLapse::durationSeconds(7, 10)) < 0.05,
             qPrintable(QStringLiteral("%1 s").arg(probe.seconds)));
    QCOMPARE(videoSize(name), cv::Size(video.width(), video.height()));
    // The poster keeps the first frame's own size, 321 × 241 in the odd row, untrimmed.
    QCOMPARE(QImage(poster).size(), first);
}

void TestTimeLapseRecorder::noFrameNoVideo()
{
    const QString name = dir.filePath(QStringLiteral("empty.mp4"));
    {
        TimeLapseRecorder recorder(name, dir.filePath(QStringLiteral("empty.jpg")), 10);
        // A null image is refused, and destroying the recorder afterwards leaves neither the video
        // nor the poster.
        QVERIFY(!recorder.add(QImage()));
    }
    QVERIFY(!QFileInfo::exists(name));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("empty.jpg"))));
}

void TestTimeLapseRecorder::takenNameIsRefused()
{
    const QString name = dir.filePath(QStringLiteral("taken.mp4"));
    QFile taken(name);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("the user's");
    taken.close();
    TimeLapseRecorder recorder(name, dir.filePath(QStringLiteral("taken.jpg")), 10);
    // The very first frame is refused because the name is taken; the error names the path.
    QVERIFY(!recorder.add(frameOf(QSize(64, 48), 0)));
    QVERIFY(recorder.errorString().contains(name));
    recorder.finish();
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray("the user's"));
}

void TestTimeLapseRecorder::survivesKill()
{
    const QString name = dir.filePath(QStringLiteral("killed.mp4"));
    QProcess child;
    // The child records a series into the given video and poster paths and prints its running
    // frame count, one number per line.
    child.start(QStringLiteral(TIMELAPSE_CHILD), {name, dir.filePath(QStringLiteral("killed.jpg"))});
    QVERIFY(child.waitForStarted());
    // Three seconds of video at ten frames a second.
    int added = 0;
    // Reads the latest count until it reaches 30 or the child stays silent for 30 s.
    while (added < 30 && child.waitForReadyRead(30000)) {
        while (child.canReadLine())
            added = child.readLine().trimmed().toInt();
    }
    QVERIFY2(added >= 30, "the series did not get going");
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    // Lines the child wrote before dying are still buffered and give the final count.
    while (child.canReadLine())
        added = child.readLine().trimmed().toInt();

    const int kept = MediaProbe::of(name).frames;
    // All but about the last second of video: ten frames, and the few on
    // their way through the encoder.
    QVERIFY2(kept >= added - 15 && kept <= added,
             qPrintable(QStringLiteral("%1 of %2 frames playable").arg(kept).arg(added)));
}

ORVELLE_TEST_MAIN(TestTimeLapseRecorder)
#include "tst_timelapserecorder.moc"
