#ifndef BACKGROUNDRECORDER_H
#define BACKGROUNDRECORDER_H

#include <QString>

#include <opencv2/core.hpp>

#include <functional>
#include <memory>

class QThreadPool;

// One recording whose video writer is opened and closed on a worker thread,
// so that the loop feeding it never waits for GStreamer (building its
// registry on a fresh account takes seconds) and the live view keeps going.
//
// Frames written while the writer is still opening are queued, up to
// QueueLimitBytes (the oldest give way beyond it), and go into the file
// first, with their own grab times: the video begins at the frame after the
// request, not when the writer happened to be ready.
//
// The workers must run one job at a time: jobs then run in the order they
// were asked for, and the reports of several recordings never overtake one
// another.
class BackgroundRecorder
{
public:
    // Called on the worker thread: (file name, 1) once the writer is open,
    // (file name, 0) once the file is complete, (empty, 0) when the writer
    // could not be opened. `problem` is empty but for a file that could not
    // be written to its end (a full disk, say), given with status 0: the
    // file then holds what was written before.
    using Report = std::function<void(const QString &fileName, int status, const QString &problem)>;

    BackgroundRecorder(QThreadPool *workers, const QString &fileName, double fps,
                       cv::Size frameSize, Report report);
    // Finishes the recording if that was not asked for.
    ~BackgroundRecorder();
    BackgroundRecorder(const BackgroundRecorder &) = delete;
    BackgroundRecorder &operator=(const BackgroundRecorder &) = delete;

    // Writes the frame, or queues it while the writer opens. False once
    // the file can no longer be written: the recording is to be finished,
    // and its report says why.
    bool write(const cv::Mat &frame, qint64 grabbedNs);
    // Completes the file on the worker; the report of status 0 follows.
    void finish();
    // The writer could not be opened; writing is useless.
    bool failed() const;

    QString fileName() const { return m_fileName; }

    static constexpr qint64 QueueLimitBytes = 256LL << 20;

private:
    struct State;

    std::shared_ptr<State> m_state;
    QThreadPool *m_workers;
    QString m_fileName;
    Report m_report;
    bool m_finished = false;
};

#endif // BACKGROUNDRECORDER_H
