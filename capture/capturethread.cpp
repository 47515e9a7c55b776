#include "capturethread.h"

#include "imagebuffer.h"
#include "platform/platform.h"

#include <QDebug>

#include <opencv2/videoio.hpp>

CaptureThread::CaptureThread(std::shared_ptr<ImageBuffer> buffer, int deviceNumber, int width,
                             int height, int, int)
    : imageBuffer(std::move(buffer))
    , deviceNumber(deviceNumber)
{
    capture = Platform::instance()->openCamera(deviceNumber);
    if (!capture || !capture->isOpened()) {
        capture.reset();
        return;
    }
    capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
    capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    // Whether the camera granted the compressed format it was asked for.
    logFourcc();
}

CaptureThread::~CaptureThread() = default;

bool CaptureThread::stopRequested()
{
    QMutexLocker locker(&stoppedMutex);
    return stopped;
}

void CaptureThread::run()
{
    cv::Mat grabbed;
    forever {
        stoppedMutex.lock();
        if (stopped) {
            stopped = false;
            stoppedMutex.unlock();
            break;
        }
        stoppedMutex.unlock();

        const bool delivered = capture && capture->read(grabbed);
        // Taken here, as close to the camera as the program gets: a
        // recording places each frame at this time, however late the
        // processing comes to it.
        const qint64 grabbedNs = monotonicNs();
        // A stop requested while the grab hung (an unplugged camera) ends the
        // loop here: nobody may be left to make room in the buffer.
        if (stopRequested())
            continue;
        imageBuffer->addFrame(delivered ? &grabbed : nullptr, grabbedNs);
        msleep(30);
    }
    qDebug() << "Stopping capture thread...";
}

void CaptureThread::stopCaptureThread()
{
    QMutexLocker locker(&stoppedMutex);
    stopped = true;
}

void CaptureThread::changeSize(int width, int height, int, int)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        stopCaptureThread();
        while (stopRequested())
            msleep(100);
        while (!isFinished())
            msleep(100);
        imageBuffer->clearBuffer();
    }
    if (capture) {
        capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
        capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
        logFourcc();
    }
    if (wasRunning)
        start(InheritPriority);
}

void CaptureThread::logFourcc() const
{
    const QString text = fourccText(int(capture->get(cv::CAP_PROP_FOURCC)));
    if (!text.isEmpty())
        qDebug().noquote() << text;
}

QString CaptureThread::fourccText(int fourcc)
{
    if (fourcc == 0)
        return QString();
    QString text = QStringLiteral("fourcc =");
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += QLatin1Char(' ');
        text += QLatin1Char(char((fourcc >> shift) & 0xff));
    }
    return text;
}

void CaptureThread::disconnectCamera()
{
    if (!capture)
        return;
    capture->release();
    capture.reset();
    qDebug() << "Camera successfully disconnected.";
}

bool CaptureThread::isCameraConnected() const
{
    return capture != nullptr;
}

int CaptureThread::getInputSourceWidth() const
{
    return capture ? int(capture->get(cv::CAP_PROP_FRAME_WIDTH)) : 0;
}

int CaptureThread::getInputSourceHeight() const
{
    return capture ? int(capture->get(cv::CAP_PROP_FRAME_HEIGHT)) : 0;
}
