#include "capture/videorecorder.h"
#include "mediaprobe.h"
#include "testharness.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <csignal>

Q_DECLARE_METATYPE(cv::Size)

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

// Stripes and a gradient: a frame whose rows were read at a wrong stride
// comes out sheared and fails the comparison.
cv::Mat testCard(cv::Size size)
{
    cv::Mat card(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            card.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar((x / 16) % 2 ? 220 : 30), uchar(255 * y / size.height),
                                                 uchar(255 * x / size.width));
    return card;
}

QStringList gstreamerOff(const QTemporaryDir &empty)
{
    return {QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0=") + empty.path(),
            QStringLiteral("GST_PLUGIN_PATH_1_0=") + empty.path(),
            QStringLiteral("GST_REGISTRY_1_0=") + empty.filePath(QStringLiteral("registry.bin"))};
}

// Runs the recorder child with `arguments`, GStreamer switched off when
// asked; its last line, the writer it used.
QByteArray runChild(const QStringList &arguments, bool withoutGStreamer)
{
    QTemporaryDir empty;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (withoutGStreamer) {
        for (const QString &setting : gstreamerOff(empty))
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(RECORDER_CHILD), arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return QByteArray();
    return child.readAllStandardOutput().trimmed().split('\n').last();
}
} // namespace

class TestVideoRecorder : public QObject
{
    Q_OBJECT

private slots:
    void writesPlayableH264();
    void hostileFileNames_data();
    void hostileFileNames();
    void oddSizeIsRecordedEven();
    void refusesNonsense();
    void survivesKill();
    void fallsBackToFFmpeg();
    void keepsThePicture_data();
    void keepsThePicture();
    void placesFramesAtGrabTimes_data();
    void placesFramesAtGrabTimes();
    void fallbackFollowsGrabTimes();
    void encodesAtConstantQuality();
    void firstRecordingOnFreshAccount_data();
    void firstRecordingOnFreshAccount();

private:
    QTemporaryDir dir;
};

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
    while (written < 45 && child.waitForReadyRead(30000)) {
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
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.last(), QByteArray("ffmpeg"));

    cv::VideoCapture video(name.toStdString(), cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    QCOMPARE(int(video.get(cv::CAP_PROP_FOURCC)), cv::VideoWriter::fourcc('a', 'v', 'c', '1'));
    QCOMPARE(countFrames(name), 12);
}

void TestVideoRecorder::keepsThePicture_data()
{
    QTest::addColumn<cv::Size>("size");
    QTest::newRow("rows of GStreamer's own layout") << cv::Size(320, 240);
    QTest::newRow("luma rows GStreamer would pad") << cv::Size(642, 482);
    QTest::newRow("chroma rows GStreamer would pad") << cv::Size(644, 480);
    QTest::newRow("camera size 2320") << cv::Size(2320, 1744);
}

void TestVideoRecorder::keepsThePicture()
{
    QFETCH(cv::Size, size);
    const QString name = dir.filePath(QStringLiteral("card %1.mp4").arg(size.width));
    const cv::Mat card = testCard(size);
    VideoRecorder recorder;
    QVERIFY(recorder.open(name, 10, size));
    for (int i = 0; i < 3; ++i)
        recorder.write(card);
    recorder.release();

    cv::VideoCapture video(QFile::encodeName(name).toStdString(), cv::CAP_FFMPEG);
    cv::Mat decoded;
    QVERIFY(video.read(decoded));
    QCOMPARE(decoded.size(), size);
    const double psnr = cv::PSNR(card, decoded);
    QVERIFY2(psnr > 30, qPrintable(QStringLiteral("PSNR %1 dB").arg(psnr)));
}

void TestVideoRecorder::placesFramesAtGrabTimes_data()
{
    QTest::addColumn<QList<int>>("grabMs");
    QTest::addColumn<double>("seconds"); // from the first grab to the last
    QList<int> paced;
    for (int i = 0; i < 40; ++i)
        paced << i * 50;
    QTest::newRow("20 fps, written all at once") << paced << 1.95;
    // A busy machine: frames come in bursts of three, a millisecond apart,
    // after gaps; the video still lasts as long as the scene.
    QList<int> bursts;
    for (int burst = 0; burst < 10; ++burst)
        bursts << burst * 300 << burst * 300 + 1 << burst * 300 + 2;
    bursts << 3000;
    QTest::newRow("bursts") << bursts << 3.0;
    QTest::newRow("a stalled second") << QList<int>{0, 100, 200, 1200, 1300, 1400} << 1.4;
}

void TestVideoRecorder::placesFramesAtGrabTimes()
{
    QFETCH(QList<int>, grabMs);
    QFETCH(double, seconds);
    const QString name = dir.filePath(QStringLiteral("%1.mp4").arg(QTest::currentDataTag()));
    VideoRecorder recorder;
    // The expected rate differs from the real one, as an estimate may.
    QVERIFY(recorder.open(name, 30, cv::Size(320, 240)));
    cv::Mat frame(240, 320, CV_8UC3);
    const qint64 base = 123456789;
    for (int ms : grabMs) {
        frame.setTo(cv::Scalar(ms % 255, 80, 160));
        recorder.write(frame, base + qint64(ms) * 1000000);
    }
    recorder.release();
    const MediaProbe probe = MediaProbe::of(name);
    QCOMPARE(probe.frames, grabMs.size());
    // The muxer shows the last frame for one expected interval.
    const double expected = seconds + 1.0 / 30;
    QVERIFY2(qAbs(probe.seconds - expected) < 0.01, qPrintable(QString::number(probe.seconds)));
}

void TestVideoRecorder::fallbackFollowsGrabTimes()
{
    // 20 frames grabbed 50 ms apart into FFmpeg's constant 15 fps: the file
    // lasts the second they took, frames left out where two share a slot.
    const QString name = dir.filePath(QStringLiteral("fallback timed.mp4"));
    QCOMPARE(runChild({name, QStringLiteral("20"), QStringLiteral("50")}, true), QByteArray("ffmpeg"));
    const MediaProbe probe = MediaProbe::of(name);
    QVERIFY2(qAbs(probe.seconds - 1.0) < 0.07, qPrintable(QString::number(probe.seconds)));
    QCOMPARE(probe.frames, 15);
}

void TestVideoRecorder::encodesAtConstantQuality()
{
    // A detailed scene at the largest camera size keeps its detail: x264's
    // default constant bitrate gave 29 dB here.
    const cv::Size size(2592, 1944);
    cv::Mat scene(size, CV_8UC3);
    cv::randu(scene, cv::Scalar::all(0), cv::Scalar::all(255));
    cv::GaussianBlur(scene, scene, cv::Size(0, 0), 2.0);
    const QString name = dir.filePath(QStringLiteral("detail.mp4"));
    VideoRecorder recorder;
    QVERIFY(recorder.open(name, 15, size));
    for (int i = 0; i < 5; ++i)
        recorder.write(scene);
    recorder.release();
    cv::VideoCapture video(QFile::encodeName(name).toStdString(), cv::CAP_FFMPEG);
    cv::Mat decoded;
    QVERIFY(video.read(decoded));
    const double psnr = cv::PSNR(scene, decoded);
    QVERIFY2(psnr > 33, qPrintable(QStringLiteral("PSNR %1 dB").arg(psnr)));

    // The pipeline is built from fixed text; the file name is not in it.
    const QString description = VideoRecorder::pipelineDescription(15);
    QVERIFY(description.contains(QLatin1String("pass=qual quantizer=23")));
    QVERIFY(description.contains(QLatin1String("key-int-max=75")));
    QVERIFY(!description.contains(QLatin1String("location")));
}

void TestVideoRecorder::firstRecordingOnFreshAccount_data()
{
    QTest::addColumn<bool>("warm");
    QTest::newRow("GStreamer warmed up at start-up") << true;
    QTest::newRow("the recording is GStreamer's first use") << false;
}

void TestVideoRecorder::firstRecordingOnFreshAccount()
{
    // A fresh account: GStreamer has no registry yet and builds it, which
    // takes seconds, on the first use in the process.
    QFETCH(bool, warm);
    QTemporaryDir cache;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    env.remove(QStringLiteral("GST_REGISTRY"));
    env.remove(QStringLiteral("GST_REGISTRY_1_0"));
    const QString name = dir.filePath(QStringLiteral("fresh %1.mp4").arg(warm));
    QProcess child;
    child.setProcessEnvironment(env);
    QStringList arguments{name};
    if (warm)
        arguments << QStringLiteral("--warm");
    child.start(QStringLiteral(FRESH_RECORDING_CHILD), arguments);
    QVERIFY(child.waitForFinished(120000));
    const QByteArray report = child.readAllStandardOutput().trimmed();
    qInfo("%s", report.constData());
    QVERIFY(QDir(cache.path()).exists(QStringLiteral("gstreamer-1.0"))); // it was built
    QRegularExpression pattern(QStringLiteral("gap=(\\d+) recorded=(\\d+) status=1,0$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(report));
    QVERIFY2(match.hasMatch(), report.constData());

    // Frames kept coming: the silence check (2 s) never took the camera for
    // unplugged.
    QVERIFY(match.captured(1).toInt() < 2000);
    // The file covers the recording from its start, despite the wait for
    // GStreamer: within two frames (15 fps) of the time between the two
    // requests.
    const double recorded = match.captured(2).toInt() / 1000.0;
    const MediaProbe probe = MediaProbe::of(name);
    QVERIFY2(qAbs(probe.seconds - recorded) < 0.15,
             qPrintable(QStringLiteral("%1 s played, %2 s recorded").arg(probe.seconds).arg(recorded)));
}

ORVELLE_TEST_GUILESS_MAIN(TestVideoRecorder)
#include "tst_videorecorder.moc"

