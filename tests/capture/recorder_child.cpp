// Records synthetic frames into the file named by its first argument,
// printing the number of frames written after each one: until it is killed,
// or, with a second argument, that many frames, then it prints the writer
// it used ("gstreamer" or "ffmpeg") and ends. With a third argument the
// frames carry grab times that many milliseconds apart and are written as
// fast as they come. With a fourth argument "chart" the frames are the
// colour chart at 1280 × 720 instead, with "noise" random pixels. When the
// file can no longer be written it stops and ends with a line
// "failed: <reason>".
#include "capture/videorecorder.h"
#include "colourchart.h"

#include <QCoreApplication>
#include <QThread>

#include <opencv2/imgproc.hpp>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const double fps = 15;
    const bool chart = argc > 4 && QByteArray(argv[4]) == "chart";
    const bool noise = argc > 4 && QByteArray(argv[4]) == "noise";
    const cv::Size size = chart ? cv::Size(1280, 720) : cv::Size(320, 240);
    VideoRecorder recorder;
    if (!recorder.open(QString::fromLocal8Bit(argv[1]), fps, size))
        return 1;
    const int limit = argc > 2 ? atoi(argv[2]) : 0;
    const qint64 intervalNs = argc > 3 ? atoll(argv[3]) * 1000000 : -1;
    cv::Mat frame(size, CV_8UC3);
    for (int n = 1; limit == 0 || n <= limit; ++n) {
        if (chart) {
            frame = ColourChart::frame(size.width, size.height);
        } else if (noise) {
            cv::randu(frame, cv::Scalar::all(0), cv::Scalar::all(256));
        } else {
            frame.setTo(cv::Scalar(n % 255, 80, 160));
            cv::putText(frame, std::to_string(n), cv::Point(20, 120), cv::FONT_HERSHEY_SIMPLEX, 2,
                        cv::Scalar(255, 255, 255), 3);
        }
        if (!recorder.write(frame, intervalNs < 0 ? -1 : 1000000000LL + (n - 1) * intervalNs))
            break;
        printf("%d\n", n);
        fflush(stdout);
        if (limit == 0)
            QThread::msleep(1000 / int(fps));
    }
    printf("%s\n", recorder.backend() == VideoRecorder::GStreamer ? "gstreamer" : "ffmpeg");
    recorder.release();
    if (!recorder.errorString().isEmpty())
        printf("failed: %s\n", qPrintable(recorder.errorString()));
    return 0;
}
