// Measures the video recording. Run on demand (ffmpeg and ffprobe needed):
//   ./build/bench/recording_bench timing [seconds] [busy processes] [WIDTHxHEIGHT]
//       records through the real pipeline while `busy` processes (yes >
//       /dev/null) load the cores: the file's duration against the wall
//       clock, and the longest wait for a live frame (2 s counts as unplugged).
//   ./build/bench/recording_bench convert [frames] [WIDTHxHEIGHT]
//       the colour conversion alone: OpenCV's BGR to I420 against ours,
//       CPU and wall time per frame.
//   ./build/bench/recording_bench quality [frames] [WIDTHxHEIGHT]
//       encodes the micrometer and a detailed specimen scene with our writer
//       and with the ffmpeg command line at the same settings: SSIM and PSNR
//       in RGB against the source frames (both files decoded by one decoder,
//       honouring their colour tags), encoder cost per frame, size per
//       minute, and the colour tags each file carries.
#include "capture/controller.h"
#include "capture/processingthread.h"
#include "capture/syntheticcamera.h"
#include "capture/videorecorder.h"
#include "capture/yuvconverter.h"
#include "platform/fakeplatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

void runEventLoop(int ms)
{
    QEventLoop loop;
    // Queued signals from the pipeline's threads are delivered while the loop runs, and the timer
    // ends it.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits with no time limit, then returns standard output or, when errorOutput is set, standard
// error. ffmpeg's filter summaries go to standard error, which is why compare asks for it.
QString run(const QString &program, const QStringList &arguments, bool errorOutput = false)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(errorOutput ? process.readAllStandardError()
                                         : process.readAllStandardOutput());
}

double probeSeconds(const QString &file)
{
    return run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                           QStringLiteral("-show_entries"),
                                           QStringLiteral("format=duration"), QStringLiteral("-of"),
                                           QStringLiteral("csv=p=0"), file})
        .trimmed()
        .toDouble();
}

// When the file's last frame begins, in seconds from its first.
double probeLastFrame(const QString &file)
{
    // ffprobe prints one presentation time per packet of the first video stream, one per line.
    const QStringList times =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"),
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), file})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    double first = -1, last = -1;
    for (const QString &time : times) {
        const double t = time.toDouble();
        // Taking the smallest and largest times makes the order of the listed packets irrelevant.
        // With no packets both stay at −1 and the result is 0.
        first = first < 0 ? t : qMin(first, t);
        last = qMax(last, t);
    }
    return last - first;
}

int probeFrames(const QString &file)
{
    // -count_frames decodes the whole stream, so the count is exact but takes time on long files.
    return run(QStringLiteral("ffprobe"),
               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                QStringLiteral("-of"), QStringLiteral("csv=p=0"), file})
        .trimmed()
        .toInt();
}

// Processes that keep the cores busy, as other programs on a desktop do.
class Load
{
public:
    explicit Load(int processes)
    {
        for (int i = 0; i < processes; ++i) {
            auto busy = std::make_unique<QProcess>();
            // Each `yes` writes without pause into the null device, keeping one core busy.
            busy->setStandardOutputFile(QProcess::nullDevice());
            busy->start(QStringLiteral("yes"), QStringList());
            // Waiting until each process has started means the load is already in place before
            // anything is measured.
            busy->waitForStarted();
            m_processes.push_back(std::move(busy));
        }
    }
    ~Load()
    {
        for (auto &busy : m_processes) {
            // Killing each process and waiting for it means none outlives the bench.
            busy->kill();
            busy->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

int timing(double seconds, int busy, QSize size)
{
    FakePlatform platform;
    // The factory ignores its argument and gives a micrometer camera of the requested size at 15
    // fps.
    platform.cameraFactory = [size](int) {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = size;
        options.framesPerSecond = 15;
        return std::make_unique<SyntheticCamera>(options);
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("loaded.mp4"));
    // The load starts before the controller, so the pipeline's start-up also runs under it.
    const Load load(busy);

    Controller controller(0, 5, size.width(), size.height(), 0, 0);
    QElapsedTimer sinceFrame;
    qint64 longestGap = 0;
    int silences = 0;
    int frames = 0;
    int statuses = 0;
    // The queued connection runs the handler on the main thread, where all these counters are
    // read. The gap is measured between consecutive frames, and one of 2000 ms or more counts as a
    // silence.
    QObject::connect(controller.processingThread, &ProcessingThread::newFrame, qApp, [&] {
        if (sinceFrame.isValid()) {
            const qint64 gap = sinceFrame.elapsed();
            longestGap = qMax(longestGap, gap);
            silences += gap >= 2000;
        }
        sinceFrame.start();
        ++frames;
    }, Qt::QueuedConnection);
    QObject::connect(controller.processingThread, &ProcessingThread::captureStatus, qApp,
                     [&](const QString &, int) { ++statuses; }, Qt::QueuedConnection);
    controller.startThreads();
    runEventLoop(1500);

    QElapsedTimer clock;
    clock.start();
    // Frames from the 1.5 s of settling are dropped from the count.
    frames = 0;
    controller.processingThread->startAvi(file);
    runEventLoop(int(seconds * 1000));
    controller.processingThread->stopAvi();
    // recorded and shown are taken right at stopAvi, so the wait below adds nothing to either.
    const double recorded = clock.elapsed() / 1000.0;
    const int shown = frames;
    // Waits for at least two capture status reports. The wait is bounded at the recording time
    // plus 60 s from the start of recording, so a report that never arrives cannot hang the bench.
    while (statuses < 2 && clock.elapsed() < (seconds + 60) * 1000)
        runEventLoop(50);
    controller.shutdown();

    const double played = probeSeconds(file);
    const int inFile = probeFrames(file);
    const double lastFrame = probeLastFrame(file);
    // The average frame interval is lastFrame / (inFile − 1): 150 frames with the last at 9.933 s
    // give 66.7 ms, that is 15 fps. played − lastFrame is how long the last frame stays on screen.
    printf("%dx%d, %d busy processes: recorded %.3f s, plays %.3f s (%+.2f%%), %d frames in the "
           "file, %d shown (%.1f fps), last frame at %.3f s shown %.0f ms (one frame: %.0f ms), "
           "longest wait for a frame %lld ms, %d silences of 2 s\n",
           size.width(), size.height(), busy, recorded, played,
           100.0 * (played - recorded) / recorded, inFile, shown, shown / recorded, lastFrame,
           (played - lastFrame) * 1000, inFile > 1 ? lastFrame * 1000 / (inFile - 1) : 0.0,
           longestGap, silences);
    return 0;
}

// A stained specimen: texture at several scales with cell outlines, moved
// across the field as a stage drifts.
std::vector<cv::Mat> specimenFrames(cv::Size size, int count)
{
    // Frames move by up to ±32 pixels across and ±20 down, for example dx = 40 + round(32 sin …),
    // which lies in 8…72. The 40-pixel margin keeps each crop inside the canvas.
    const int margin = 40;
    const cv::Size canvasSize(size.width + 2 * margin, size.height + 2 * margin);
    // The fixed seed makes both scenes the same on every run, so results from different runs can
    // be compared.
    cv::RNG rng(7);
    cv::Mat canvas(canvasSize, CV_32FC3, cv::Scalar::all(0));
    for (double sigma : {1.0, 3.0, 9.0}) {
        cv::Mat noise(canvasSize, CV_32FC3);
        rng.fill(noise, cv::RNG::NORMAL, 0, 60);
        cv::GaussianBlur(noise, noise, cv::Size(0, 0), sigma);
        // The three layers are weighted 0.5, 1.5 and 4.5, which lifts the coarser layers that the
        // wider blur flattens most.
        canvas += noise * (sigma / 2);
    }
    canvas += cv::Scalar(170, 120, 200);
    cv::Mat specimen;
    // convertTo saturates, so noise that pushes the base colour past 0 or 255 is clipped.
    canvas.convertTo(specimen, CV_8UC3);
    for (int i = 0; i < 400; ++i) {
        const cv::Point centre(rng.uniform(0, canvasSize.width), rng.uniform(0, canvasSize.height));
        const cv::Size axes(rng.uniform(10, 60), rng.uniform(10, 60));
        cv::ellipse(specimen, centre, axes, rng.uniform(0, 180), 0, 360,
                    cv::Scalar(90, 40, 120), 2, cv::LINE_AA);
        cv::circle(specimen, centre, rng.uniform(3, 8), cv::Scalar(120, 30, 60), cv::FILLED,
                   cv::LINE_AA);
    }
    std::vector<cv::Mat> frames;
    for (int i = 0; i < count; ++i) {
        const int dx = margin + int(std::lround(margin * 0.8 * std::sin(i * 0.15)));
        const int dy = margin + int(std::lround(margin * 0.5 * std::sin(i * 0.09)));
        // The clone gives each frame its own contiguous pixels. qualityOf writes frame.data as one
        // block of total() × 3 bytes, and a bare region of the canvas would not be contiguous.
        frames.push_back(specimen(cv::Rect(dx, dy, size.width, size.height)).clone());
    }
    return frames;
}

std::vector<cv::Mat> micrometerFrames(cv::Size size, int count)
{
    SyntheticCamera::Options options;
    options.source = SyntheticCamera::Micrometer;
    options.size = QSize(size.width, size.height);
    options.framesPerSecond = 1000;
    SyntheticCamera camera(options);
    std::vector<cv::Mat> frames;
    for (int i = 0; i < count; ++i) {
        cv::Mat frame;
        camera.read(frame);
        // The stage drifts slowly; sample it faster to get motion.
        for (int skip = 0; skip < 4; ++skip)
            camera.read(frame);
        frames.push_back(frame.clone());
    }
    return frames;
}

// `who` is RUSAGE_SELF for this process or RUSAGE_CHILDREN for the children it has waited for.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Scores
{
    double ssim = 0;
    double psnr = 0;
};

// What ffprobe says of the first video stream's colour, as
// "matrix/range/primaries/transfer".
QString colourTags(const QString &video)
{
    // default=nw=1 prints bare key=value lines without section headers.
    const QStringList fields = run(QStringLiteral("ffprobe"),
                                   {QStringLiteral("-v"), QStringLiteral("error"),
                                    QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                                    QStringLiteral("-show_entries"),
                                    QStringLiteral("stream=color_space,color_range,color_primaries,"
                                                   "color_transfer"),
                                    QStringLiteral("-of"), QStringLiteral("default=nw=1"), video})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QMap<QString, QString> value;
    for (const QString &field : fields)
        value.insert(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
    // A tag that ffprobe does not report leaves its slot empty, so the string still has three
    // slashes.
    return QStringList{value.value(QStringLiteral("color_space")),
                       value.value(QStringLiteral("color_range")),
                       value.value(QStringLiteral("color_primaries")),
                       value.value(QStringLiteral("color_transfer"))}
        .join(QLatin1Char('/'));
}

// Both files are decoded by the same decoder (ffmpeg's) into RGB, honouring
// their matrix and range tags (an untagged file is taken for BT.601, which
// is what the command line writes) with accurate rounding; chroma is
// interpolated from the centre of each 2 × 2 block, where both writers put
// it. The scores are over the three colour planes against the camera's own
// frames.
Scores compare(const QString &video, const QString &raw, cv::Size size)
{
    // The raw file is read back as the second input, with the same size and frame rate it was
    // written with.
    const QStringList source = {QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                QStringLiteral("-pix_fmt"), QStringLiteral("bgr24"),
                                QStringLiteral("-s"),
                                QStringLiteral("%1x%2").arg(size.width).arg(size.height),
                                QStringLiteral("-r"), QStringLiteral("15"), QStringLiteral("-i"), raw};
    const QString decoder = QStringLiteral("scale=flags=accurate_rnd+full_chroma_int");
    Scores scores;
    for (const QString &filter : {QStringLiteral("ssim"), QStringLiteral("psnr")}) {
        // The encoded file is scaled to planar RGB and the camera frames are converted to it as
        // well. The filter compares them with the decoded picture first.
        const QString graph = QStringLiteral("[0:v]%1,format=gbrp[decoded];[1:v]format=gbrp[camera];"
                                             "[decoded][camera]%2")
                                  .arg(decoder, filter);
        const QString output = run(QStringLiteral("ffmpeg"),
                                   QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-i"), video}
                                       + source
                                       + QStringList{QStringLiteral("-lavfi"), graph,
                                                     QStringLiteral("-f"), QStringLiteral("null"),
                                                     QStringLiteral("-")},
                                   true);
        // "All:" is ssim's overall score and "average:" is psnr's. If nothing matches, the capture
        // is empty and the score reads 0.
        const QRegularExpression pattern(filter == QLatin1String("ssim")
                                             ? QStringLiteral("All:([0-9.]+)")
                                             : QStringLiteral("average:([0-9.]+|inf)"));
        const QRegularExpressionMatch match = pattern.match(output);
        (filter == QLatin1String("ssim") ? scores.ssim : scores.psnr) = match.captured(1).toDouble();
    }
    return scores;
}

void qualityOf(const char *scene, const std::vector<cv::Mat> &frames, const QTemporaryDir &dir)
{
    const cv::Size size = frames.front().size();
    const QString raw = dir.filePath(QStringLiteral("source.raw"));
    {
        QFile file(raw);
        file.open(QIODevice::WriteOnly);
        for (const cv::Mat &frame : frames)
            file.write(reinterpret_cast<const char *>(frame.data), qint64(frame.total() * 3));
    }
    const double fps = 15;
    // The length of the video at 15 fps, for example 45 frames give 3 s, or 0.05 minutes.
    const double minutes = frames.size() / fps / 60;

    const QString ours = dir.filePath(QStringLiteral("ours.mp4"));
    QElapsedTimer clock;
    clock.start();
    // Self time counts every thread this process runs, including any the writer starts.
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    {
        VideoRecorder recorder;
        recorder.open(ours, fps, size);
        for (const cv::Mat &frame : frames)
            recorder.write(frame);
        // Releasing inside the timed block means finishing the file counts toward the cost.
        recorder.release();
    }
    const double oursCpu = (cpuSeconds(RUSAGE_SELF) - cpuBefore) * 1000 / frames.size();
    const double oursWall = double(clock.elapsed()) / frames.size();

    const QString theirs = dir.filePath(QStringLiteral("ffmpeg.mp4"));
    clock.start();
    // Children's time only grows as waited-for processes end, so the difference isolates this one
    // ffmpeg run; run waits for it to finish.
    const double childBefore = cpuSeconds(RUSAGE_CHILDREN);
    // The encoder settings match the writer's constants: ultrafast, zerolatency, CRF set to
    // VideoRecorder::Quantizer, and a key frame interval of fps × KeyFrameSeconds frames.
    run(QStringLiteral("ffmpeg"),
        {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
         QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("bgr24"),
         QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width).arg(size.height),
         QStringLiteral("-r"), QStringLiteral("15"), QStringLiteral("-i"), raw,
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
         QStringLiteral("ultrafast"), QStringLiteral("-tune"), QStringLiteral("zerolatency"),
         QStringLiteral("-crf"), QString::number(VideoRecorder::Quantizer), QStringLiteral("-g"),
         QString::number(int(fps) * VideoRecorder::KeyFrameSeconds), QStringLiteral("-pix_fmt"),
         QStringLiteral("yuv420p"), theirs});
    const double theirsCpu = (cpuSeconds(RUSAGE_CHILDREN) - childBefore) * 1000 / frames.size();
    const double theirsWall = double(clock.elapsed()) / frames.size();

    for (const auto &[name, file, cpu, wall] :
         {std::make_tuple("Orvelle (appsrc, x264enc)", ours, oursCpu, oursWall),
          std::make_tuple("ffmpeg command line", theirs, theirsCpu, theirsWall)}) {
        const Scores scores = compare(file, raw, size);
        // The bit rate is MB × 8 over the length in seconds.
        const double megabytes = QFileInfo(file).size() / 1e6;
        printf("%-10s %4dx%-5d %-26s SSIM %.4f  PSNR %6.2f dB  %6.1f MB/min  %5.1f Mbit/s  "
               "CPU %6.1f ms/frame  wall %6.1f ms/frame  %s\n",
               scene, size.width, size.height, name, scores.ssim, scores.psnr, megabytes / minutes,
               megabytes * 8 / (minutes * 60), cpu, wall, qPrintable(colourTags(file)));
        fflush(stdout);
    }
    // The next scene writes to the same raw path.
    QFile::remove(raw);
}

int quality(int count, QSize size)
{
    QTemporaryDir dir;
    const cv::Size frameSize(size.width(), size.height());
    printf("%d frames at 15 fps; x264 ultrafast, zerolatency, quantizer/CRF %d, key frame every %d s\n",
           count, VideoRecorder::Quantizer, VideoRecorder::KeyFrameSeconds);
    qualityOf("micrometer", micrometerFrames(frameSize, count), dir);
    qualityOf("specimen", specimenFrames(frameSize, count), dir);
    return 0;
}

int convert(int count, QSize size)
{
    const cv::Size frameSize(size.width(), size.height());
    const std::vector<cv::Mat> frames = specimenFrames(frameSize, 4);
    // The I420 layout in one buffer: a full-size Y plane, then U and V at a quarter each. At 2592
    // × 1944 that is 5,038,848 bytes of Y and 1,259,712 bytes each of U and V, in height × 3/2
    // rows.
    cv::Mat planes(frameSize.height * 3 / 2, frameSize.width, CV_8UC1);
    YuvConverter::Planes out;
    out.y = planes.data;
    out.yStride = frameSize.width;
    out.u = planes.data + frameSize.area();
    out.v = out.u + frameSize.area() / 4;
    out.chromaStride = frameSize.width / 2;
    // Runs work count times, cycling through the four frames, and reports CPU and wall time per
    // frame.
    const auto measure = [&](const char *name, const std::function<void(const cv::Mat &)> &work) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        for (int i = 0; i < count; ++i)
            work(frames[size_t(i) % frames.size()]);
        printf("%-28s %4dx%-5d CPU %5.2f ms/frame  wall %5.2f ms/frame\n", name, size.width(),
               size.height(), (cpuSeconds(RUSAGE_SELF) - cpuBefore) * 1000 / count,
               double(clock.nsecsElapsed()) / 1e6 / count);
        fflush(stdout);
    };
    // Three alternating rounds show whether warm-up favours whichever converter runs first.
    for (int round = 0; round < 3; ++round) {
        measure("OpenCV BGR2YUV_I420", [&](const cv::Mat &frame) {
            cv::cvtColor(frame, planes, cv::COLOR_BGR2YUV_I420);
        });
        // out points into planes, so both converters write into the same buffer.
        measure("YuvConverter (averaged)", [&](const cv::Mat &frame) {
            YuvConverter::bgrToI420(frame, out);
        });
    }
    return 0;
}

QSize sizeArgument(const QString &text, QSize fallback)
{
    // Text without 'x' gives the fallback; text such as "640x" gives a height of 0.
    if (!text.contains(QLatin1Char('x')))
        return fallback;
    return QSize(text.section(QLatin1Char('x'), 0, 0).toInt(),
                 text.section(QLatin1Char('x'), 1, 1).toInt());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList args = app.arguments().mid(1);
    // Any first word other than convert or quality, and no word at all, runs timing, which
    // defaults to 10 s, 2 busy processes and 1280 × 1024.
    const QString mode = args.value(0, QStringLiteral("timing"));
    if (mode == QLatin1String("convert"))
        return convert(args.value(1, QStringLiteral("200")).toInt(),
                       sizeArgument(args.value(2), QSize(2592, 1944)));
    if (mode == QLatin1String("quality"))
        return quality(args.value(1, QStringLiteral("45")).toInt(),
                       sizeArgument(args.value(2), QSize(2592, 1944)));
    return timing(args.value(1, QStringLiteral("10")).toDouble(),
                  args.value(2, QStringLiteral("2")).toInt(),
                  sizeArgument(args.value(3), QSize(1280, 1024)));
}
