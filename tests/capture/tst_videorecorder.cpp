#include "capture/videorecorder.h"
#include "testharness.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/videoio.hpp>

#include <csignal>

namespace {
int countFrames(const QString &fileName, cv::Size *size = nullptr)
{
    cv::VideoCapture video(QFile::encodeName(fileName).toStdString(), cv::CAP_FFMPEG);
    if (!video.isOpened())
        return -1;
    if (size)
        *size = cv::Size(int(video.get(cv::CAP_PROP_FRAME_WIDTH)),
                         int(video.get(cv::CAP_PROP_FRAME_HEIGHT)));
    int frames = 0;
    cv::Mat frame;
    while (video.read(frame))
        ++frames;
    return frames;
}
} // namespace

class TestVideoRecorder : public QObject
{
    Q_OBJECT

private slots:
    void quotedValue_data();
    void quotedValue();
    void writesPlayableH264();
    void hostileFileNames_data();
    void hostileFileNames();
    void oddSizeIsRecordedEven();
    void refusesNonsense();
    void survivesKill();
    void fallsBackToFFmpeg();

private:
    QTemporaryDir dir;
};

void TestVideoRecorder::quotedValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "/a/b.mp4" << "\"/a/b.mp4\"";
    QTest::newRow("quote is escaped") << "a\"b" << "\"a\\\"b\"";
    QTest::newRow("backslash is escaped") << "a\\b" << "\"a\\\\b\"";
    QTest::newRow("pipeline characters stay literal") << "x ! y=z" << "\"x ! y=z\"";
}

void TestVideoRecorder::quotedValue()
{
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QCOMPARE(VideoRecorder::quotedPipelineValue(value), quoted);
}

void TestVideoRecorder::writesPlayableH264()
{
    const QString name = dir.filePath(QStringLiteral("plain.mp4"));
    VideoRecorder recorder;
    QVERIFY(recorder.open(name, 15, cv::Size(320, 240)));
    QCOMPARE(recorder.backend(), VideoRecorder::GStreamer);
    const cv::Mat frame(240, 320, CV_8UC3, cv::Scalar(0, 0, 200));
    for (int i = 0; i < 20; ++i)
        recorder.write(frame);
    recorder.release();

    cv::VideoCapture video(name.toStdString(), cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    QCOMPARE(video.get(cv::CAP_PROP_FPS), 15.0);
    const int fourcc = int(video.get(cv::CAP_PROP_FOURCC));
    QCOMPARE(fourcc, cv::VideoWriter::fourcc('a', 'v', 'c', '1')); // H.264 in MP4
    QCOMPARE(countFrames(name), 20);
}

void TestVideoRecorder::hostileFileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("spaces") << "my video 1.mp4";
    QTest::newRow("double quote") << "a\"b.mp4";
    QTest::newRow("closing quote and new element")
        << "x\" ! fakesink location=\"y.mp4";
    QTest::newRow("bang and equals") << "a ! b=c.mp4";
    QTest::newRow("backslash before quote") << "a\\\" b.mp4";
    QTest::newRow("single quotes and shell") << "it's $(touch pwned).mp4";
    QTest::newRow("non-ASCII") << "Aufnahme Größe µm.mp4";
}

void TestVideoRecorder::hostileFileNames()
{
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    const QString name = folder.filePath(fileName);
    VideoRecorder recorder;
    QVERIFY(recorder.open(name, 10, cv::Size(160, 120)));
    const cv::Mat frame(120, 160, CV_8UC3, cv::Scalar(50, 100, 150));
    for (int i = 0; i < 5; ++i)
        recorder.write(frame);
    recorder.release();

    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
    QCOMPARE(countFrames(name), 5);
}

void TestVideoRecorder::oddSizeIsRecordedEven()
{
    const QString name = dir.filePath(QStringLiteral("odd.mp4"));
    VideoRecorder recorder;
    QVERIFY(recorder.open(name, 10, cv::Size(161, 121)));
    const cv::Mat frame(121, 161, CV_8UC3, cv::Scalar::all(90));
    for (int i = 0; i < 3; ++i)
        recorder.write(frame);
    recorder.release();
    cv::Size size;
    QCOMPARE(countFrames(name, &size), 3);
    QCOMPARE(size, cv::Size(160, 120));
}

void TestVideoRecorder::refusesNonsense()
{
    VideoRecorder recorder;
    QVERIFY(!recorder.open(dir.filePath(QStringLiteral("zero.mp4")), 15, cv::Size(0, 0)));
    QVERIFY(!recorder.open(dir.filePath(QStringLiteral("rate.mp4")), 0, cv::Size(64, 48)));
    QVERIFY(!recorder.isOpened());
    recorder.write(cv::Mat(48, 64, CV_8UC3)); // harmless when closed
}

void TestVideoRecorder::survivesKill()
{
    const QString name = dir.filePath(QStringLiteral("killed.mp4"));
    QProcess child;
    child.start(QStringLiteral(RECORDER_CHILD), {name});
    QVERIFY(child.waitForStarted());

    // About three seconds of video at 15 frames per second.
    int written = 0;
    while (written < 45 && child.waitForReadyRead(5000)) {
        while (child.canReadLine())
            written = child.readLine().trimmed().toInt();
    }
    QVERIFY2(written >= 45, "the recorder did not get going");
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    while (child.canReadLine())
        written = child.readLine().trimmed().toInt();

    const int kept = countFrames(name);
    qInfo("written %d frames, %d playable after the kill", written, kept);
    // All but about the last second (15 frames, plus the encoder's few).
    QVERIFY2(kept >= written - 20, qPrintable(QStringLiteral("only %1 of %2").arg(kept).arg(written)));
    QVERIFY(kept <= written);
}

void TestVideoRecorder::fallsBackToFFmpeg()
{
    // A GStreamer that finds no plug-ins, as on a machine without them.
    QTemporaryDir empty;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), empty.path());
    env.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), empty.path());
    env.insert(QStringLiteral("GST_REGISTRY_1_0"), empty.filePath(QStringLiteral("registry.bin")));
    const QString name = dir.filePath(QStringLiteral("fallback.mp4"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(RECORDER_CHILD), {name, QStringLiteral("12")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.last(), QByteArray("ffmpeg"));

    cv::VideoCapture video(name.toStdString(), cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    QCOMPARE(int(video.get(cv::CAP_PROP_FOURCC)), cv::VideoWriter::fourcc('a', 'v', 'c', '1'));
    QCOMPARE(countFrames(name), 12);
}

ORVELLE_TEST_GUILESS_MAIN(TestVideoRecorder)
#include "tst_videorecorder.moc"

