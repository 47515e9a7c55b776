// Runs the camera pipeline on the synthetic camera and reports frame rates
// and per-frame costs. Run on demand:
//   ./build/bench/pipeline_bench [seconds] [WIDTHxHEIGHT] [--micrometer]
// --micrometer uses the camera drawn with OpenCV instead of GStreamer's test
// source, so that the run can go without GStreamer (to measure the FFmpeg
// writer: GST_PLUGIN_SYSTEM_PATH_1_0=/nonexistent GST_REGISTRY_1_0=/tmp/r).
#include "capture/controller.h"
#include "capture/capturethread.h"
#include "capture/framelabel.h"
#include "capture/imagebuffer.h"
#include "capture/matconversion.h"
#include "capture/processingthread.h"
#include "capture/syntheticcamera.h"
#include "capture/videorecorder.h"
#include "platform/fakeplatform.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <cstdio>

namespace {

// Runs the event loop for `ms` without spinning: a busy wait would take a
// core away from the pipeline being measured.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, SLOT(quit()));
    loop.exec();
}

class FrameCounter : public QObject
{
    Q_OBJECT
public:
    int frames = 0;
public slots:
    void onFrame(const QImage &) { ++frames; }
};

double pipelineRate(QSize size, double seconds, const QString &recordTo)
{
    Controller controller(0, 5, size.width(), size.height(), 0, 0);
    FrameCounter counter;
    QObject::connect(controller.processingThread, SIGNAL(newFrame(QImage)), &counter,
                     SLOT(onFrame(QImage)), Qt::QueuedConnection);
    controller.startThreads();

    // Let the camera settle and the frame-rate average form.
    runEventLoop(1500);
    if (!recordTo.isEmpty())
        controller.processingThread->startAvi(recordTo);

    counter.frames = 0;
    QElapsedTimer clock;
    clock.start();
    runEventLoop(int(seconds * 1000));
    const double rate = counter.frames * 1000.0 / clock.elapsed();

    if (!recordTo.isEmpty()) {
        controller.processingThread->stopAvi();
        runEventLoop(300);
    }
    controller.shutdown();
    return rate;
}

cv::Mat testFrame(QSize size)
{
    cv::Mat frame(size.height(), size.width(), CV_8UC3);
    cv::randu(frame, cv::Scalar::all(0), cv::Scalar::all(255));
    return frame;
}

struct FrameCosts
{
    double buffer = 0;     // the capture side: the copy into the buffer
    double processing = 0; // the processing loop: copy into the working frame, stamp, conversion
};

// The per-frame work of both loops, without their fixed sleeps.
FrameCosts frameCosts(QSize size, int rounds)
{
    ImageBuffer buffer(5);
    const cv::Mat grabbed = testFrame(size);
    cv::Mat working(grabbed.size(), CV_8UC3);
    QElapsedTimer clock;
    qint64 bufferNs = 0;
    qint64 processingNs = 0;
    for (int i = 0; i < rounds + 3; ++i) {
        clock.start();
        buffer.addFrame(&grabbed);
        FramePtr frame = buffer.getFrame();
        const qint64 buffered = clock.nsecsElapsed();
        frame->copyTo(working);
        ProcessingThread::drawStamp(working, QDateTime::currentDateTime());
        const QImage picture = IplImageToQImage(working);
        const qint64 processed = clock.nsecsElapsed() - buffered;
        buffer.recycleFrame(std::move(frame));
        if (i >= 3) { // warm-up rounds fill the spare pool
            bufferNs += buffered;
            processingNs += processed;
        }
        Q_UNUSED(picture);
    }
    return {bufferNs / 1e6 / rounds, processingNs / 1e6 / rounds};
}

template<typename Show>
double liveViewCost(QWidget &view, QSize size, int rounds, Show show)
{
    QList<QImage> pictures;
    for (int i = 0; i < 4; ++i)
        pictures << IplImageToQImage(testFrame(size));
    // Where the view paints, as the window's backing store would be.
    QImage target(view.size(), QImage::Format_RGB32);
    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 0; i < rounds; ++i) {
        // A picture the view has not seen, as every live frame is.
        QImage picture = pictures.at(i % pictures.size()).copy(0, 0, size.width(), size.height());
        clock.start();
        show(picture);
        view.render(&target);
        total += clock.nsecsElapsed();
    }
    return total / 1e6 / rounds;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    double seconds = 5.0;
    bool micrometer = false;
    QList<QSize> sizes = {QSize(1280, 1024), QSize(1920, 1080), QSize(2592, 1944)};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLatin1(argv[i]);
        if (arg == QLatin1String("--micrometer"))
            micrometer = true;
        else if (arg.contains(QLatin1Char('x')))
            sizes = {QSize(arg.section('x', 0, 0).toInt(), arg.section('x', 1, 1).toInt())};
        else
            seconds = arg.toDouble();
    }
    FakePlatform platform;
    platform.cameraFactory = [micrometer](int) {
        SyntheticCamera::Options options;
        options.framesPerSecond = 30;
        if (micrometer)
            options.source = SyntheticCamera::Micrometer;
        return std::make_unique<SyntheticCamera>(options);
    };
    QTemporaryDir dir;

    {
        VideoRecorder probe;
        probe.open(dir.filePath(QStringLiteral("probe.mp4")), 30, cv::Size(64, 48));
        printf("camera: %s; video writer: %s\n",
               micrometer ? "micrometer drawn with OpenCV" : "GStreamer videotestsrc",
               probe.backend() == VideoRecorder::GStreamer ? "GStreamer (x264, fragmented MP4)"
               : probe.backend() == VideoRecorder::FFmpeg ? "OpenCV FFmpeg (avc1)"
                                                            : "none");
    }
    printf("%-10s %8s %8s %6s %10s %10s %9s %10s %6s\n", "size", "fps", "fps rec", "ratio",
           "buffer ms", "process ms", "view ms", "QLabel ms", "gain");
    for (const QSize &size : sizes) {
        const double plain = pipelineRate(size, seconds, QString());
        const double recording = pipelineRate(size, seconds, dir.filePath(QStringLiteral("b.mp4")));
        const FrameCosts costs = frameCosts(size, 40);

        FrameLabel frameLabel;
        frameLabel.resize(1024, 768);
        frameLabel.show();
        const double view = liveViewCost(frameLabel, size, 40,
                                         [&](const QImage &p) { frameLabel.setFrame(p); });
        QLabel label;
        label.setScaledContents(true);
        label.resize(1024, 768);
        label.show();
        const double qlabel = liveViewCost(label, size, 20, [&](const QImage &p) {
            label.setPixmap(QPixmap::fromImage(p));
        });

        printf("%4dx%-5d %8.1f %8.1f %5.0f%% %10.2f %10.2f %9.2f %10.2f %5.1fx\n", size.width(),
               size.height(), plain, recording, 100.0 * recording / plain, costs.buffer,
               costs.processing, view, qlabel, qlabel / view);
        fflush(stdout);
    }
    return 0;
}

#include "pipeline_bench.moc"
