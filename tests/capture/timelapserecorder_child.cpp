// Records a timed series into a time-lapse video named by its first
// argument, one frame every tenth of a second, printing the number of
// frames added after each one, until it is killed.
#include "capture/timelapserecorder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    TimeLapseRecorder recorder(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                               TimeLapseRecorder::DefaultFramesPerSecond);
    QImage frame(320, 240, QImage::Format_RGB888);
    for (int n = 1;; ++n) {
        frame.fill(QColor::fromHsv((n * 23) % 360, 160, 200));
        if (!recorder.add(frame))
            return 1;
        printf("%d\n", n);
        fflush(stdout);
        QThread::msleep(100);
    }
}
