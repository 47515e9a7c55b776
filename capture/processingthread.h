#ifndef PROCESSINGTHREAD_H
#define PROCESSINGTHREAD_H

#include "frameratemeter.h"
#include "structures.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QThreadPool>

#include <opencv2/core.hpp>

#include <memory>

class BackgroundRecorder;
class ImageBuffer;

// The consumer: takes frames out of the buffer, processes and stamps them,
// emits them as pictures and writes them into a running recording.
class ProcessingThread : public QThread
{
    Q_OBJECT

public:
    ProcessingThread(std::shared_ptr<ImageBuffer> buffer, int width, int height);
    ~ProcessingThread() override;

    void stopProcessingThread();

    // The frame rate averaged over the last 16 processed frames; 0 before.
    int averageFps() const;
    // Feeds one processing time into the frame-rate statistic.
    void updateFPS(int timeMs);

    static QString stampText(const QDateTime &when);
    static void drawStamp(cv::Mat &frame, const QDateTime &when);
    // Where drawStamp writes, in the frame's pixels.
    static QRect stampArea();

public slots:
    void updateProcessingFlags(ProcessingFlags flags);
    void updateProcessingSettings(ProcessingSettings settings);
    void updateTaskData(TaskData taskData);
    void startAvi(QString fileName);
    void stopAvi();

signals:
    void newFrame(const QImage &frame);
    void captureStatus(QString fileName, int status);
    // The file being recorded could not be written on (a full disk, say):
    // the recording ends, and captureStatus(fileName, 0) follows, the file
    // holding what was written until then.
    void captureFailed(QString fileName, QString reason);

protected:
    void run() override;

private:
    void startVideoCapture(const QString &fileName);
    double recordingFrameRate() const;
    void processFrame(const cv::Mat &frame, qint64 grabbedNs);
    void copyIntoWorkingFrame(const cv::Mat &frame);
    void applyProcessingSteps();
    void writeVideoFrame(qint64 grabbedNs);

    std::shared_ptr<ImageBuffer> imageBuffer;
    int width;
    int height;
    cv::Mat currentFrame;
    cv::Rect currentROI;
    cv::Rect workingROI;
    QImage frame;

    ProcessingFlags processingFlags;
    ProcessingSettings processingSettings;
    TaskData taskData;

    QElapsedTimer processingStopwatch;
    int processingTime = 0;
    QQueue<int> fps;
    int fpsSum = 0;
    int sampleNo = 0;
    int avgFPS = 0;
    // When the frames were grabbed (or, without that, taken), for the rate
    // of a recording started before the first average.
    FrameRateMeter frameIntervals;

    // Opens and closes the video writers, one job after the other, so that
    // neither ever holds up the loop.
    QThreadPool writerThread;
    std::unique_ptr<BackgroundRecorder> videoWriter;
    QString aviFileName;
    bool recording = false;

    bool stopped = false;
    QMutex stoppedMutex;
    mutable QMutex updateMembersMutex;
};

#endif // PROCESSINGTHREAD_H
