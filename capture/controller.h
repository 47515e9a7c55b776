#ifndef CONTROLLER_H
#define CONTROLLER_H

#include "capturethread.h"

#include <QObject>

#include <memory>

class ImageBuffer;
class ProcessingThread;

// One camera's pipeline: the frame buffer and the two threads around it.
class Controller : public QObject
{
    Q_OBJECT

public:
    Controller(int deviceNumber, int imageBufferSize, int width, int height, int, int);
    ~Controller() override;

    // Starts the capture thread, then the processing thread, each at the
    // scheduling it is meant to run at. The owner makes its connections
    // first, so that no frame is emitted before it listens.
    void startThreads();
    void stopCaptureThread();
    void stopProcessingThread();
    void deleteCaptureThread();
    void deleteProcessingThread();
    void clearImageBuffer();
    void disconnectCamera();
    int getInputSourceWidth() const;
    int getInputSourceHeight() const;

    // Stops and deletes both threads in the safe order: the processing thread
    // first, while frames still come to wake it, then the capture thread;
    // then the buffer is cleared and the camera released. The owner detaches
    // its connections before, and deletes the controller after.
    void shutdown();

    // The threads, for the owner to connect to; null once deleted (or, for
    // the capture thread, abandoned as stuck).
    CaptureThread *captureThread = nullptr;
    ProcessingThread *processingThread = nullptr;
    std::shared_ptr<ImageBuffer> imageBuffer;
    int imageBufferSize;

    // How long a stop waits for a thread before handling it as stuck.
    static constexpr int StopTimeoutMs = CaptureThread::StopTimeoutMs;

private:
    void abandonCaptureThread();

    std::unique_ptr<CaptureThread> m_captureThread;
    std::unique_ptr<ProcessingThread> m_processingThread;
};

#endif // CONTROLLER_H
