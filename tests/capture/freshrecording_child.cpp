// Starts the camera pipeline on the simulated microscope in a fresh process,
// records into the file named by its first argument from the first frame
// on for about three seconds, and prints what it saw:
//   opened=<ms until the writer was open> gap=<longest wait for a frame, ms>
//   recorded=<ms from start to stop request> status=<statuses reported, in order>
// With "--warm" GStreamer is first initialised in the background, as the
// program does at start-up; otherwise the recording is the first to use it.
#include "capture/controller.h"
#include "capture/processingthread.h"
#include "capture/syntheticcamera.h"
#include "capture/videorecorder.h"
#include "platform/fakeplatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    if (argc > 2 && QByteArray(argv[2]) == "--warm")
        VideoRecorder::initialiseInBackground();

    FakePlatform platform;
    platform.cameraFactory = [](int) {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = QSize(640, 480);
        options.framesPerSecond = 15;
        return std::make_unique<SyntheticCamera>(options);
    };
    Controller controller(0, 5, 640, 480, 0, 0);

    QElapsedTimer sinceFrame;
    QElapsedTimer recordingClock;
    qint64 longestGap = 0;
    qint64 recordedMs = -1;
    qint64 openedMs = -1;
    QStringList statuses;
    ProcessingThread *processing = controller.processingThread;
    QObject::connect(processing, &ProcessingThread::newFrame, &app, [&] {
        if (sinceFrame.isValid())
            longestGap = qMax(longestGap, sinceFrame.elapsed());
        sinceFrame.start();
        if (!recordingClock.isValid()) {
            recordingClock.start();
            processing->startAvi(fileName);
        } else if (recordedMs < 0 && recordingClock.elapsed() >= 3000
                   && statuses.contains(QStringLiteral("1"))) {
            recordedMs = recordingClock.elapsed();
            processing->stopAvi();
        }
    }, Qt::QueuedConnection);
    QObject::connect(processing, &ProcessingThread::captureStatus, &app,
                     [&](const QString &, int status) {
                         statuses << QString::number(status);
                         if (status == 1)
                             openedMs = recordingClock.elapsed();
                         if (status == 0)
                             app.quit();
                     }, Qt::QueuedConnection);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    controller.startThreads();
    app.exec();
    controller.shutdown();
    printf("opened=%lld gap=%lld recorded=%lld status=%s\n", openedMs, longestGap, recordedMs,
           qPrintable(statuses.join(QLatin1Char(','))));
    return 0;
}
