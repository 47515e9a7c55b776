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
    void changeSize(int width, int height, int, int);
    void disconnectCamera();
    bool isCameraConnected() const;
    int getInputSourceWidth() const;
    int getInputSourceHeight() const;

    // "fourcc = M J P G" for the format the capture reports, or empty for 0.
    static QString fourccText(int fourcc);

protected:
    void run() override;

private:
    bool stopRequested();
    void logFourcc() const;

    std::shared_ptr<ImageBuffer> imageBuffer;
    std::unique_ptr<cv::VideoCapture> capture;
    int deviceNumber;
    bool stopped = false;
    QMutex stoppedMutex;
};

#endif // CAPTURETHREAD_H
