// Records synthetic frames into the file named by its first argument until
// it is killed, printing the number of frames written after each one.
#include "capture/videorecorder.h"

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
    VideoRecorder recorder;
    if (!recorder.open(QString::fromLocal8Bit(argv[1]), fps, cv::Size(320, 240)))
        return 1;
    cv::Mat frame(240, 320, CV_8UC3);
    for (int n = 1;; ++n) {
        frame.setTo(cv::Scalar(n % 255, 80, 160));
        cv::putText(frame, std::to_string(n), cv::Point(20, 120), cv::FONT_HERSHEY_SIMPLEX, 2,
                    cv::Scalar(255, 255, 255), 3);
        recorder.write(frame);
        printf("%d\n", n);
        fflush(stdout);
        QThread::msleep(1000 / int(fps));
    }
}
