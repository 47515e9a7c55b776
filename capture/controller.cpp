#include "controller.h"

#include "platform/logcategories.h"
#include "capturethread.h"
#include "imagebuffer.h"
#include "processingthread.h"


namespace {
// Destroying a running thread aborts the program: a thread that cannot be
// stopped now deletes itself once it ends. It shares the buffer, so nothing
// it touches goes away before it.
void deleteWhenFinished(std::unique_ptr<QThread> thread)
{
    QThread *running = thread.release();
    QObject::connect(running, SIGNAL(finished()), running, SLOT(deleteLater()));
    if (running->isFinished())
        running->deleteLater();
}
} // namespace

Controller::Controller(int deviceNumber, int imageBufferSize, int width, int height, int a, int b)
    : imageBuffer(std::make_shared<ImageBuffer>(imageBufferSize))
    , imageBufferSize(imageBufferSize)
    , m_captureThread(
          std::make_unique<CaptureThread>(imageBuffer, deviceNumber, width, height, a, b))
{
    captureThread = m_captureThread.get();
    const int grantedWidth = captureThread->getInputSourceWidth();
    const int grantedHeight = captureThread->getInputSourceHeight();
    qCDebug(lcCapture).nospace() << "width=" << grantedWidth << ",height=" << grantedHeight;
    m_processingThread = std::make_unique<ProcessingThread>(imageBuffer, grantedWidth, grantedHeight);
    processingThread = m_processingThread.get();
}

Controller::~Controller()
{
    // The owner deletes the threads after stopping them; whatever still runs
    // here goes once it ends.
    if (m_processingThread && m_processingThread->isRunning())
        deleteWhenFinished(std::move(m_processingThread));
    if (m_captureThread && m_captureThread->isRunning())
        deleteWhenFinished(std::move(m_captureThread));
}

void Controller::startThreads()
{
    // Not QThread::IdlePriority: on Linux that is the SCHED_IDLE policy,
    // under which any busy process starves the grab and the camera looks
    // unplugged. The capture loop lowers itself a little instead.
    captureThread->start(QThread::InheritPriority);
    processingThread->start(QThread::InheritPriority);
}

void Controller::stopCaptureThread()
{
    if (!captureThread)
        return;
    qCDebug(lcCapture) << "About to stop capture thread...";
    if (!captureThread->stopAndWait(StopTimeoutMs)) {
        abandonCaptureThread();
        return;
    }
    qCDebug(lcCapture) << "Capture thread successfully stopped.";
}

void Controller::abandonCaptureThread()
{
    // The camera hangs inside a grab (unplugged, or a driver that never
    // answers). Waiting for it would hang the program, and destroying a
    // running thread aborts it: leave the thread to finish and delete itself
    // when the grab returns. It shares the buffer, so nothing it touches goes.
    qCWarning(lcCapture) << "WARNING: Capture thread did not stop; the camera does not answer.";
    captureThread = nullptr;
    deleteWhenFinished(std::move(m_captureThread));
}

void Controller::stopProcessingThread()
{
    if (!processingThread)
        return;
    qCDebug(lcCapture) << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    // Normally the capture thread's next frame wakes the loop. When no frame
    // comes (the camera stalled or ended), a null entry does it instead.
    if (!processingThread->wait(100)) {
        while (!processingThread->wait(50))
            imageBuffer->tryWakeConsumer();
    }
    qCDebug(lcCapture) << "Processing thread successfully stopped.";
}

void Controller::shutdown()
{
    if (processingThread && processingThread->isRunning())
        stopProcessingThread();
    if (captureThread && captureThread->isRunning())
        stopCaptureThread();
    clearImageBuffer();
    const bool captureFinished = !captureThread || !captureThread->isRunning();
    const bool processingFinished = !processingThread || !processingThread->isRunning();
    if (captureFinished && processingFinished) {
        if (captureThread && captureThread->isCameraConnected())
            disconnectCamera();
        deleteProcessingThread();
        deleteCaptureThread();
    }
}

void Controller::deleteCaptureThread()
{
    captureThread = nullptr;
    m_captureThread.reset();
}

void Controller::deleteProcessingThread()
{
    processingThread = nullptr;
    m_processingThread.reset();
}

void Controller::clearImageBuffer()
{
    imageBuffer->clearBuffer();
}

void Controller::disconnectCamera()
{
    if (captureThread)
        captureThread->disconnectCamera();
}

int Controller::getInputSourceWidth() const
{
    return captureThread ? captureThread->getInputSourceWidth() : 0;
}

int Controller::getInputSourceHeight() const
{
    return captureThread ? captureThread->getInputSourceHeight() : 0;
}
