#ifndef CONTROLLER_H
#define CONTROLLER_H

#include <QObject>

#include <memory>

class CaptureThread;
class ImageBuffer;
class ProcessingThread;

// One camera's pipeline: the frame buffer and the two threads around it.
class Controller : public QObject
{
    Q_OBJECT

public:
    Controller(int deviceNumber, int imageBufferSize, int width, int height, int, int);
    ~Controller() override;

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

    CaptureThread *captureThread = nullptr;
    ProcessingThread *processingThread = nullptr;
    std::shared_ptr<ImageBuffer> imageBuffer;
    int imageBufferSize;

    // How long a stop waits for a thread before handling it as stuck.
    static constexpr int StopTimeoutMs = 1500;

private:
    void abandonCaptureThread();
};

#endif // CONTROLLER_H
