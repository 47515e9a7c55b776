#include "capturethread.h"

#include "platform/logcategories.h"
#include "imagebuffer.h"
#include "platform/platform.h"


#include <opencv2/videoio.hpp>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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

void CaptureThread::useCaptureScheduling()
{
#ifdef Q_OS_LINUX
    // Started at QThread::IdlePriority the thread runs at SCHED_IDLE; leave
    // it where the system allows (an unprivileged thread may not).
    int policy = 0;
    sched_param param{};
    if (pthread_getschedparam(pthread_self(), &policy, &param) == 0 && policy == SCHED_IDLE) {
        param.sched_priority = 0;
        if (pthread_setschedparam(pthread_self(), SCHED_OTHER, &param) != 0)
            qCWarning(lcCapture)
                << "WARNING: The capture thread runs at idle priority; a busy machine can"
                   " starve it. Start it with Controller::startThreads().";
    }
    const id_t thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, thread, qMin(19, nice + NiceIncrement));
#endif
}

void CaptureThread::run()
{
    useCaptureScheduling();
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
    qCDebug(lcCapture) << "Stopping capture thread...";
}

void CaptureThread::stopCaptureThread()
{
    QMutexLocker locker(&stoppedMutex);
    stopped = true;
}

bool CaptureThread::stopAndWait(int timeoutMs)
{
    stopCaptureThread();
    // A loop blocked in its add because the buffer is full (nobody takes
    // frames) completes the add once a slot is free, then sees the request.
    if (imageBuffer->getSizeOfImageBuffer() >= imageBuffer->capacity())
        imageBuffer->recycleFrame(imageBuffer->getFrame());
    return wait(timeoutMs);
}

bool CaptureThread::changeSize(int width, int height, int, int)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        if (!stopAndWait(StopTimeoutMs)) {
            // Setting properties while a grab hangs is not safe; the loop
            // ends when the grab returns, and the live view's silence leads
            // to a reconnection as after the controller's stop.
            qCWarning(lcCapture)
                << "WARNING: Capture thread did not stop; the camera does not answer.";
            return false;
        }
        imageBuffer->clearBuffer();
    }
    if (capture) {
        capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
        capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
        logFourcc();
    }
    if (wasRunning)
        start(InheritPriority);
    return true;
}

void CaptureThread::logFourcc() const
{
    const QString text = fourccText(int(capture->get(cv::CAP_PROP_FOURCC)));
    if (!text.isEmpty())
        qCDebug(lcCapture).noquote() << text;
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
    qCDebug(lcCapture) << "Camera successfully disconnected.";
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
