#include "processingthread.h"

#include "platform/logcategories.h"
#include "backgroundrecorder.h"
#include "imagebuffer.h"
#include "matconversion.h"

#include <QDateTime>

#include <opencv2/imgproc.hpp>

namespace {
constexpr int FpsSamples = 16;
const cv::Scalar DarkBlue(127, 0, 0);

// The part of `roi` that lies inside a frame of `size`.
cv::Rect clipped(const cv::Rect &roi, cv::Size size)
{
    return roi & cv::Rect(cv::Point(0, 0), size);
}
} // namespace

ProcessingThread::ProcessingThread(std::shared_ptr<ImageBuffer> buffer, int width, int height)
    : imageBuffer(std::move(buffer))
    , width(qMax(0, width))
    , height(qMax(0, height))
    , currentFrame(this->height, this->width, CV_8UC3, cv::Scalar::all(0))
    , currentROI(0, 0, this->width, this->height)
    , workingROI(currentROI)
{
    writerThread.setMaxThreadCount(1);
}

ProcessingThread::~ProcessingThread()
{
    // Completes a file that is still being written. Every job of the writer
    // thread ends within the writer's own time limits.
    {
        QMutexLocker locker(&updateMembersMutex);
        if (videoWriter)
            videoWriter->finish();
        videoWriter.reset();
    }
    writerThread.waitForDone();
}

void ProcessingThread::stopProcessingThread()
{
    QMutexLocker locker(&stoppedMutex);
    stopped = true;
}

void ProcessingThread::run()
{
    // An unplugged camera delivers nothing 30 times a second until the
    // session notices: one line says it.
    bool nullReported = false;
    forever {
        stoppedMutex.lock();
        if (stopped) {
            stopped = false;
            stoppedMutex.unlock();
            break;
        }
        stoppedMutex.unlock();

        processingTime = processingStopwatch.isValid() ? int(processingStopwatch.elapsed()) : 0;
        processingStopwatch.restart();

        qint64 grabbedNs = -1;
        FramePtr taken = imageBuffer->getFrame(&grabbedNs);
        if (!taken) {
            if (!nullReported)
                qCCritical(lcCapture) << "ERROR: Processing thread received a NULL image.";
            nullReported = true;
            continue;
        }
        nullReported = false;
        if (taken->cols == 0) {
            msleep(16);
        } else {
            processFrame(*taken, grabbedNs);
            msleep(16);
        }
        imageBuffer->recycleFrame(std::move(taken));
    }
    qCDebug(lcCapture) << "Stopping processing thread...";
}

void ProcessingThread::processFrame(const cv::Mat &input, qint64 grabbedNs)
{
    // The size is read by startAvi on the interface thread, so the whole
    // turn runs under the members lock.
    QMutexLocker locker(&updateMembersMutex);
    if (input.cols != width || input.rows != height) {
        width = input.cols;
        height = input.rows;
        currentFrame.create(height, width, CV_8UC3);
        currentROI = cv::Rect(0, 0, width, height);
        workingROI = currentROI;
    }
    copyIntoWorkingFrame(input);
    frameIntervals.addFrame((grabbedNs >= 0 ? grabbedNs : monotonicNs()) / 1000000);

    if (taskData.resetRoiFlag) {
        currentROI = cv::Rect(0, 0, width, height);
        workingROI = currentROI;
        qCDebug(lcCapture) << "ROI successfully RESET.";
        taskData.resetRoiFlag = false;
    } else if (taskData.setRoiFlag) {
        const QRect &r = taskData.roiRect;
        const cv::Rect selection = clipped(cv::Rect(r.left(), r.top(), r.width(), r.height()),
                                           currentFrame.size());
        if (selection.empty()) {
            qCWarning(lcCapture) << "WARNING: ROI outside the frame; ignored.";
        } else {
            currentFrame.setTo(DarkBlue);
            currentROI = selection;
            workingROI = selection;
            qCDebug(lcCapture) << "ROI successfully SET.";
        }
        taskData.setRoiFlag = false;
    } else {
        applyProcessingSteps();
    }

    frame = IplImageToQImage(currentFrame);
    updateFPS(processingTime);
    emit newFrame(frame);

    writeVideoFrame(grabbedNs);
}

void ProcessingThread::copyIntoWorkingFrame(const cv::Mat &input)
{
    const cv::Rect roi = clipped(currentROI, input.size());
    if (roi.empty() || roi.size() != workingROI.size())
        return;
    const cv::Mat source = input(roi);
    cv::Mat target = currentFrame(workingROI);
    switch (input.type()) {
    case CV_8UC3:
        source.copyTo(target);
        break;
    case CV_8UC1:
        cv::cvtColor(source, target, cv::COLOR_GRAY2BGR);
        break;
    case CV_8UC4:
        cv::cvtColor(source, target, cv::COLOR_BGRA2BGR);
        break;
    default:
        qCCritical(lcCapture)
            << "ERROR: Processing thread received a frame of unsupported type" << input.type();
        break;
    }
}

void ProcessingThread::applyProcessingSteps()
{
    cv::Mat roi = currentFrame(workingROI);
    const ProcessingSettings &s = processingSettings;
    try {
        if (processingFlags.smoothEnabled) {
            const cv::Size aperture(s.smoothSize1, s.smoothSize2 > 0 ? s.smoothSize2 : s.smoothSize1);
            switch (s.smoothKind) {
            case 0:
                cv::boxFilter(roi, roi, -1, aperture, cv::Point(-1, -1), false);
                break;
            case 1:
                cv::blur(roi, roi, aperture);
                break;
            case 3:
                cv::medianBlur(roi.clone(), roi, s.smoothSize1);
                break;
            case 4:
                cv::bilateralFilter(roi.clone(), roi, s.smoothSize1, s.smoothSigma1, s.smoothSigma2);
                break;
            default:
                cv::GaussianBlur(roi, roi, aperture, s.smoothSigma1, s.smoothSigma2);
                break;
            }
        }
        if (processingFlags.dilateEnabled)
            cv::dilate(roi, roi, cv::Mat(), cv::Point(-1, -1), s.dilateIterations);
        if (processingFlags.erodeEnabled)
            cv::erode(roi, roi, cv::Mat(), cv::Point(-1, -1), s.erodeIterations);
        if (processingFlags.flipEnabled)
            cv::flip(roi, roi, s.flipMode);
    } catch (const cv::Exception &e) {
        qCCritical(lcCapture) << "ERROR: Processing step failed:" << e.what();
    }
    if (processingFlags.stampEnabled)
        drawStamp(roi, QDateTime::currentDateTime());
}

QString ProcessingThread::stampText(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void ProcessingThread::drawStamp(cv::Mat &frame, const QDateTime &when)
{
    const QByteArray text = stampText(when).toLatin1();
    cv::putText(frame, text.constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                cv::Scalar(0, 0, 255), 1, cv::LINE_8);
}

QRect ProcessingThread::stampArea()
{
    // Digits differ a little in width; the widest date there is serves.
    const QByteArray widest = stampText(QDateTime(QDate(2000, 8, 28), QTime(8, 48, 48))).toLatin1();
    int baseline = 0;
    const cv::Size text =
        cv::getTextSize(widest.constData(), cv::FONT_HERSHEY_SIMPLEX, 0.5, 1, &baseline);
    return QRect(0, 20 - text.height - 1, text.width + 2, text.height + baseline + 2);
}

void ProcessingThread::writeVideoFrame(qint64 grabbedNs)
{
    // Called with the members lock held, so a stop request falls either
    // before or after this write-and-test.
    if (!videoWriter)
        return;
    if (videoWriter->failed()) {
        // Already reported by the writer thread.
        videoWriter.reset();
        recording = false;
        return;
    }
    const bool written = videoWriter->write(currentFrame, grabbedNs);
    if (!written || !recording) {
        // The writer thread completes the file and then reports status 0,
        // after why it was cut short, if it was.
        videoWriter->finish();
        videoWriter.reset();
        recording = false;
    }
}

void ProcessingThread::updateFPS(int timeMs)
{
    if (timeMs > 0) {
        fps.enqueue(1000 / timeMs);
        ++sampleNo;
    }
    if (fps.size() > FpsSamples)
        fps.dequeue();
    if (fps.size() == FpsSamples && sampleNo == FpsSamples) {
        while (!fps.isEmpty())
            fpsSum += fps.dequeue();
        avgFPS = fpsSum / FpsSamples;
        fpsSum = 0;
        sampleNo = 0;
    }
}

int ProcessingThread::averageFps() const
{
    QMutexLocker locker(&updateMembersMutex);
    return avgFPS;
}

double ProcessingThread::recordingFrameRate() const
{
    // Only the expected rate: the recording places each frame at its grab
    // time; this sets the key-frame interval and the spacing of frames that
    // carry no time.
    if (avgFPS > 0)
        return avgFPS;
    // A recording started within the first 16 frames: the rate seen so far
    // is closer to the truth than a guess from the width. It is taken from
    // the intervals between frames only; the loop's first turns also span
    // its start and the wait for the camera.
    const double seen = frameIntervals.lastRate();
    if (seen > 0)
        return seen;
    return width > 0 ? 19200.0 / width : 0.0;
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags flags)
{
    QMutexLocker locker(&updateMembersMutex);
    processingFlags = flags;
}

void ProcessingThread::updateProcessingSettings(ProcessingSettings settings)
{
    QMutexLocker locker(&updateMembersMutex);
    processingSettings = settings;
}

void ProcessingThread::updateTaskData(TaskData data)
{
    QMutexLocker locker(&updateMembersMutex);
    taskData.setRoiFlag = data.setRoiFlag;
    taskData.resetRoiFlag = data.resetRoiFlag;
    // QRect's width() already counts both inclusive edges.
    taskData.roiRect = data.roiRect;
}

void ProcessingThread::startAvi(QString fileName)
{
    startVideoCapture(fileName);
}

void ProcessingThread::startVideoCapture(const QString &fileName)
{
    // Only the request is made here, in the interface thread: the writer
    // opens on the writer thread, which reports status 1 once it is open, or
    // status 0 without a name when it cannot be. The frames processed
    // meanwhile are kept for the file, so the video begins with the first
    // frame after this request.
    QMutexLocker locker(&updateMembersMutex);
    if (videoWriter) {
        // The file being written is completed and reported with status 0
        // before the new one's status 1, so that it is listed, not orphaned.
        videoWriter->finish();
        videoWriter.reset();
    }
    videoWriter = std::make_unique<BackgroundRecorder>(
        &writerThread, fileName, recordingFrameRate(), cv::Size(width, height),
        [this](const QString &name, int status, const QString &problem) {
            if (!problem.isEmpty())
                emit captureFailed(name, problem);
            emit captureStatus(name, status);
        });
    aviFileName = fileName;
    recording = true;
}

void ProcessingThread::stopAvi()
{
    QMutexLocker locker(&updateMembersMutex);
    recording = false;
}
