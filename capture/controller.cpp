#include "controller.h"

#include "capturethread.h"
#include "imagebuffer.h"
#include "processingthread.h"

#include <QDebug>

Controller::Controller(int deviceNumber, int imageBufferSize, int width, int height, int a, int b)
    : imageBuffer(std::make_shared<ImageBuffer>(imageBufferSize))
    , imageBufferSize(imageBufferSize)
{
    captureThread = new CaptureThread(imageBuffer, deviceNumber, width, height, a, b);
    const int grantedWidth = captureThread->getInputSourceWidth();
    const int grantedHeight = captureThread->getInputSourceHeight();
    qDebug().nospace() << "width=" << grantedWidth << ",height=" << grantedHeight;
    processingThread = new ProcessingThread(imageBuffer, grantedWidth, grantedHeight);
}

Controller::~Controller()
{
    // The owner deletes the threads after stopping them; whatever is left
    // here must not be destroyed while it still runs.
    if (processingThread && !processingThread->isRunning())
        delete processingThread;
    if (captureThread && !captureThread->isRunning())
        delete captureThread;
}

void Controller::stopCaptureThread()
{
    if (!captureThread)
        return;
    qDebug() << "About to stop capture thread...";
    captureThread->stopCaptureThread();
    if (imageBuffer->getSizeOfImageBuffer() == imageBufferSize)
        imageBuffer->recycleFrame(imageBuffer->getFrame());
    if (!captureThread->wait(StopTimeoutMs)) {
        abandonCaptureThread();
        return;
    }
    qDebug() << "Capture thread successfully stopped.";
}

void Controller::abandonCaptureThread()
{
    // The camera hangs inside a grab (unplugged, or a driver that never
    // answers). Waiting for it would hang the program, and destroying a
    // running thread aborts it: leave the thread to finish and delete itself
    // when the grab returns. It shares the buffer, so nothing it touches goes.
    qDebug() << "WARNING: Capture thread did not stop; the camera does not answer.";
    CaptureThread *stuck = captureThread;
    captureThread = nullptr;
    connect(stuck, SIGNAL(finished()), stuck, SLOT(deleteLater()));
}

void Controller::stopProcessingThread()
{
    if (!processingThread)
        return;
    qDebug() << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    // Normally the capture thread's next frame wakes the loop. When no frame
    // comes (the camera stalled or ended), a null entry does it instead.
    if (!processingThread->wait(100)) {
        while (!processingThread->wait(50))
            imageBuffer->tryWakeConsumer();
    }
    qDebug() << "Processing thread successfully stopped.";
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
    delete captureThread;
    captureThread = nullptr;
}

void Controller::deleteProcessingThread()
{
    delete processingThread;
    processingThread = nullptr;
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
