#ifndef CAPTURETHREAD_H
#define CAPTURETHREAD_H

#include <QMutex>
#include <QThread>

#include <memory>

namespace cv {
class VideoCapture;
}
class ImageBuffer;

// The producer: grabs camera frames and queues copies of them.
class CaptureThread : public QThread
{
    Q_OBJECT

public:
    CaptureThread(std::shared_ptr<ImageBuffer> buffer, int deviceNumber, int width, int height,
                  int, int);
    ~CaptureThread() override;

    void stopCaptureThread();
    // Asks the loop to end and waits at most `timeoutMs` for it, making room
    // in a full buffer so that a loop blocked in its add can see the
    // request. False when the loop did not end: the camera hangs in a grab.
    bool stopAndWait(int timeoutMs);
    // False when the loop did not stop within StopTimeoutMs: the size is
    // then left as it was, and the loop ends once the grab returns.
    bool changeSize(int width, int height, int, int);
    void disconnectCamera();
    bool isCameraConnected() const;
    int getInputSourceWidth() const;
    int getInputSourceHeight() const;

    // "fourcc = M J P G" for the format the capture reports, or empty for 0.
    static QString fourccText(int fourcc);

    // How long a stop waits for the loop before handling it as stuck.
    static constexpr int StopTimeoutMs = 1500;
    // How much less CPU the loop claims than the interface when both want
    // it (a nice increment): it keeps the interface responsive without the
    // SCHED_IDLE policy, which any busy process starves outright, so that
    // the camera looks unplugged.
    static constexpr int NiceIncrement = 2;

protected:
    void run() override;

private:
    bool stopRequested();
    void logFourcc() const;
    static void useCaptureScheduling();

    std::shared_ptr<ImageBuffer> imageBuffer;
    std::unique_ptr<cv::VideoCapture> capture;
    int deviceNumber;
    bool stopped = false;
    QMutex stoppedMutex;
};

#endif // CAPTURETHREAD_H
