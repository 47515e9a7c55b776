#include "capture/videorecorder.h"
#include "colourchart.h"
#include "filesizelimit.h"
#include "mediaprobe.h"
#include "smalldisk.h"
#include "testharness.h"

#include <QDir>
#include <QImage>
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

QByteArray output(const QString &program, const QStringList &arguments, bool errors = false)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QByteArray();
    return errors ? process.readAllStandardError() : process.readAllStandardOutput();
}

// The first frame of a video in RGB, as two independent decoders show it,
// each converting from Y'CbCr as the file's colour tags say.
QImage decodedByFfmpeg(const QString &fileName)
{
    return QImage::fromData(output(QStringLiteral("ffmpeg"),
                                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                    fileName, QStringLiteral("-frames:v"), QStringLiteral("1"),
                                    QStringLiteral("-vf"),
                                    QStringLiteral("scale=flags=accurate_rnd+full_chroma_int"),
                                    QStringLiteral("-f"), QStringLiteral("image2pipe"),
                                    QStringLiteral("-c:v"), QStringLiteral("png"), QStringLiteral("-")}),
                            "PNG");
}

// GStreamer converts through 16 bits here: its 8-bit path keeps only six
// bits of the matrix and strays by five levels whatever the file says.
QImage decodedByGStreamer(const QString &fileName)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("first.png"));
    output(QStringLiteral("gst-launch-1.0"),
           {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + fileName,
            QStringLiteral("!"), QStringLiteral("decodebin"), QStringLiteral("!"),
            QStringLiteral("videoconvert"), QStringLiteral("dither=none"), QStringLiteral("!"),
            QStringLiteral("video/x-raw,format=ARGB64"), QStringLiteral("!"),
            QStringLiteral("videoconvert"), QStringLiteral("dither=none"), QStringLiteral("!"),
            QStringLiteral("video/x-raw,format=RGB"), QStringLiteral("!"), QStringLiteral("pngenc"),
            QStringLiteral("snapshot=true"), QStringLiteral("!"), QStringLiteral("filesink"),
            QStringLiteral("location=") + picture});
    return QImage(picture);
}

// The average colour of the middle of a patch, where no edge is near.
QColor middleOf(const QImage &picture, const QRect &patch)
{
    const QRect middle = patch.adjusted(patch.width() / 4, patch.height() / 4, -patch.width() / 4,
                                        -patch.height() / 4);
    double r = 0, g = 0, b = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
        }
    const double n = double(middle.width()) * middle.height();
    return QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

// ffprobe's words for the colour a video says it holds, "matrix/range/
// primaries/transfer/chroma location"; and the same as the H.264 stream
// and the MP4 file each say it, in the standards' numbers.
QString colourTags(const QString &fileName)
{
    const QByteArray text = output(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-show_entries"),
         QStringLiteral("stream=color_space,color_range,color_primaries,color_transfer,chroma_location"),
         QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), fileName});
    return QString::fromLatin1(text).trimmed().replace(QLatin1Char('\n'), QLatin1Char('/'));
}

QString streamColourTags(const QString &fileName)
{
    const QString trace = QString::fromLatin1(output(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("debug"),
         QStringLiteral("-i"), fileName, QStringLiteral("-frames:v"), QStringLiteral("1"),
         QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-bsf:v"),
         QStringLiteral("trace_headers"), QStringLiteral("-f"), QStringLiteral("null"),
         QStringLiteral("-")},
        true));
    QStringList values;
    for (const char *field : {"colour_primaries", "transfer_characteristics", "matrix_coefficients",
                              "video_full_range_flag"}) {
        const QRegularExpression pattern(QStringLiteral("\\b%1 +[01]+ = (\\d+)").arg(QLatin1String(field)));
        values << pattern.match(trace).captured(1);
    }
    return values.join(QLatin1Char(' '));
}

QString fileColourTags(const QString &fileName)
{
    const QString trace = QString::fromLatin1(output(
        QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("trace"), fileName}, true));
    return QRegularExpression(QStringLiteral("nclx: (pri \\d+ trc \\d+ matrix \\d+ full \\d+)"))
        .match(trace)
        .captured(1);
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
    void reportsAFailedWrite_data();
    void reportsAFailedWrite();
    void colourChartKeepsItsColours_data();
    void colourChartKeepsItsColours();
    void colourTagsAgree();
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
    QTest::addColumn<double>("expectedFps"); // what the recording is opened with
    QTest::addColumn<double>("seconds");     // from the first grab to the last
    QTest::addColumn<double>("lastSeconds"); // how long the last frame shows
    QList<int> paced;
    for (int i = 0; i < 40; ++i)
        paced << i * 50;
    // The expected rate differs from the real one, as an estimate may.
    QTest::newRow("20 fps, written all at once") << paced << 30.0 << 1.95 << 0.05;
    // A busy machine: frames come in bursts of three, a millisecond apart,
    // after gaps; the video still lasts as long as the scene.
    QList<int> bursts;
    for (int burst = 0; burst < 10; ++burst)
        bursts << burst * 300 << burst * 300 + 1 << burst * 300 + 2;
    bursts << 3000;
    QTest::newRow("bursts") << bursts << 30.0 << 3.0 << 0.1;
    QTest::newRow("a stalled second") << QList<int>{0, 100, 200, 1200, 1300, 1400} << 30.0 << 1.4
                                      << 0.1;
    // The last frame shows for as long as the frames before it did, however
    // wrong the expected rate: a recording of 15 fps expected at 3.5 once
    // lasted 0.29 s longer than its frames.
    QList<int> fifteen;
    for (int i = 0; i < 30; ++i)
        fifteen << i * 1000 / 15;
    QTest::newRow("expected rate far too low") << fifteen << 3.5 << 1.933 << 1.0 / 15;
    QTest::newRow("expected rate far too high") << fifteen << 60.0 << 1.933 << 1.0 / 15;
}

void TestVideoRecorder::placesFramesAtGrabTimes()
{
    QFETCH(QList<int>, grabMs);
    QFETCH(double, expectedFps);
    QFETCH(double, seconds);
    QFETCH(double, lastSeconds);
    const QString name = dir.filePath(QStringLiteral("%1.mp4").arg(QTest::currentDataTag()));
    VideoRecorder recorder;
    QVERIFY(recorder.open(name, expectedFps, cv::Size(320, 240)));
    cv::Mat frame(240, 320, CV_8UC3);
    const qint64 base = 123456789;
    for (int ms : grabMs) {
        frame.setTo(cv::Scalar(ms % 255, 80, 160));
        recorder.write(frame, base + qint64(ms) * 1000000);
    }
    recorder.release();
    const MediaProbe probe = MediaProbe::of(name);
    QCOMPARE(probe.frames, grabMs.size());
    const double expected = seconds + lastSeconds;
    QVERIFY2(qAbs(probe.seconds - expected) < 0.01,
             qPrintable(QStringLiteral("%1 s, not %2 s").arg(probe.seconds).arg(expected)));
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

void TestVideoRecorder::reportsAFailedWrite_data()
{
    QTest::addColumn<bool>("withoutGStreamer");
    QTest::addColumn<bool>("smallDisk");
    QTest::newRow("GStreamer writer, file-size limit") << false << false;
    QTest::newRow("GStreamer writer, full disk") << false << true;
    QTest::newRow("FFmpeg fallback, file-size limit") << true << false;
    QTest::newRow("FFmpeg fallback, full disk") << true << true;
}

void TestVideoRecorder::reportsAFailedWrite()
{
    // Frames of noise, some 70 kB each once encoded, into 8 MB: the file
    // cannot take 300 of them. The writer says so and why, and what it
    // wrote before plays.
    QFETCH(bool, withoutGStreamer);
    QFETCH(bool, smallDisk);
    constexpr int Kilobytes = 8 * 1024;
    const QString folder = dir.filePath(QStringLiteral("disk %1 %2").arg(withoutGStreamer).arg(smallDisk));
    QDir().mkpath(folder);
    const QString name = folder + QStringLiteral("/failing.mp4");
    const QStringList arguments{name, QStringLiteral("300"), QStringLiteral("66"), QStringLiteral("noise")};
    QByteArray last;
    if (smallDisk) {
        const SmallDisk disk(folder, Kilobytes);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.reason()));
        last = runChild(arguments, withoutGStreamer);
        QVERIFY(MediaProbe::of(name).frames > 0);
    } else {
        {
            // The child keeps the limit it starts with.
            const FileSizeLimit limit(rlim_t(Kilobytes) * 1024);
            last = runChild(arguments, withoutGStreamer);
        }
        QVERIFY(QFileInfo(name).size() <= Kilobytes * 1024);
        QVERIFY(MediaProbe::of(name).frames > 0);
    }
    const QString reason = qt_error_string(smallDisk ? ENOSPC : EFBIG);
    QCOMPARE(QString::fromUtf8(last), QStringLiteral("failed: ") + reason);
}

void TestVideoRecorder::colourChartKeepsItsColours_data()
{
    QTest::addColumn<bool>("withoutGStreamer");
    QTest::addColumn<bool>("readByGStreamer");
    QTest::newRow("GStreamer writer, read by ffmpeg") << false << false;
    QTest::newRow("GStreamer writer, read by GStreamer") << false << true;
    QTest::newRow("FFmpeg fallback, read by ffmpeg") << true << false;
    QTest::newRow("FFmpeg fallback, read by GStreamer") << true << true;
}

void TestVideoRecorder::colourChartKeepsItsColours()
{
    // At 1280 × 720 a decoder left to guess takes BT.709; only what the
    // file says gives the colours back.
    QFETCH(bool, withoutGStreamer);
    QFETCH(bool, readByGStreamer);
    const QString name = dir.filePath(QStringLiteral("chart %1.mp4").arg(withoutGStreamer));
    if (!QFile::exists(name)) {
        QCOMPARE(runChild({name, QStringLiteral("5"), QStringLiteral("-1"), QStringLiteral("chart")},
                          withoutGStreamer),
                 withoutGStreamer ? QByteArray("ffmpeg") : QByteArray("gstreamer"));
    }
    const QImage picture = readByGStreamer ? decodedByGStreamer(name) : decodedByFfmpeg(name);
    QCOMPARE(picture.size(), QSize(1280, 720));
    const QList<QColor> colours = ColourChart::colours();
    QStringList wrong;
    for (int i = 0; i < colours.size(); ++i) {
        const QColor seen = middleOf(picture, ColourChart::patch(i, 1280, 720));
        const QColor &meant = colours[i];
        if (qAbs(seen.red() - meant.red()) > 3 || qAbs(seen.green() - meant.green()) > 3
            || qAbs(seen.blue() - meant.blue()) > 3)
            wrong << QStringLiteral("%1 came back as %2").arg(meant.name(), seen.name());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TestVideoRecorder::colourTagsAgree()
{
    // What the recorder writes (BT.601 matrix in limited range, from sRGB,
    // chroma averaged over each block) is said alike in the H.264 stream
    // and in the MP4 file, at every size.
    for (const cv::Size size : {cv::Size(320, 240), cv::Size(1280, 720)}) {
        const QString name = dir.filePath(QStringLiteral("tags %1.mp4").arg(size.width));
        VideoRecorder recorder;
        QVERIFY(recorder.open(name, 15, size));
        recorder.write(ColourChart::frame(size.width, size.height));
        recorder.release();
        QCOMPARE(colourTags(name), QStringLiteral("tv/smpte170m/bt709/bt709/center"));
        // primaries, transfer, matrix (6: BT.601's SMPTE 170M), full range
        QCOMPARE(streamColourTags(name), QStringLiteral("1 1 6 0"));
        QCOMPARE(fileColourTags(name), QStringLiteral("pri 1 trc 1 matrix 6 full 0"));
    }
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

