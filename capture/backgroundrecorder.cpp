#include "backgroundrecorder.h"

#include "platform/logcategories.h"
#include "videorecorder.h"

#include <QMutex>
#include <QThreadPool>

#include <deque>

struct BackgroundRecorder::State
{
    // Failed: the writer could not be opened. Broken: it was, but the file
    // could not be written on.
    enum Phase { Opening, Open, Failed, Broken };
    static constexpr int MaxDrainRounds = 4;

    // Writes the frames queued while the writer opened, here on the worker,
    // where waiting for the encoder harms nobody, while the loop goes on
    // queuing; then hands the writer to the loop.
    void drainQueue()
    {
        for (int round = 0;; ++round) {
            std::deque<std::pair<cv::Mat, qint64>> batch;
            {
                QMutexLocker locker(&lock);
                // An encoder slower than the camera would never catch up:
                // what is still queued after a few rounds is left out.
                if (queue.empty() || round == MaxDrainRounds || !writer.errorString().isEmpty()) {
                    queueDropped += int(queue.size());
                    dropQueue();
                    writer.setDropWhenBusy(true);
                    phase = writer.errorString().isEmpty() ? Open : Broken;
                    return;
                }
                batch.swap(queue);
                queuedBytes = 0;
            }
            for (const auto &[frame, grabbedNs] : batch) {
                if (!writer.write(frame, grabbedNs))
                    break;
            }
        }
    }

    void dropQueue()
    {
        queue.clear();
        queuedBytes = 0;
    }

    // Guards everything below. The loop holds it while it writes one frame;
    // the worker only to change the phase, never while opening or closing.
    QMutex lock;
    Phase phase = Opening;
    VideoRecorder writer;
    std::deque<std::pair<cv::Mat, qint64>> queue;
    qint64 queuedBytes = 0;
    int queueDropped = 0;
};

BackgroundRecorder::BackgroundRecorder(QThreadPool *workers, const QString &fileName, double fps,
                                       cv::Size frameSize, Report report)
    : m_state(std::make_shared<State>())
    , m_workers(workers)
    , m_fileName(fileName)
    , m_report(std::move(report))
{
    // The jobs hold the state, so it outlives this object until the file
    // is complete.
    std::shared_ptr<State> state = m_state;
    const Report reportTo = m_report;
    m_workers->start([state, fileName, fps, frameSize, reportTo] {
        // While the phase is Opening the loop touches only the queue, so the
        // writer may take its time here without the lock.
        if (!state->writer.open(fileName, fps, frameSize)) {
            {
                QMutexLocker locker(&state->lock);
                state->phase = State::Failed;
                state->dropQueue();
            }
            qCCritical(lcCapture) << "ERROR: Could not open the video writer for" << fileName;
            reportTo(QString(), 0, QString());
            return;
        }
        reportTo(fileName, 1, QString());
        state->drainQueue();
    });
}

BackgroundRecorder::~BackgroundRecorder()
{
    finish();
}

bool BackgroundRecorder::write(const cv::Mat &frame, qint64 grabbedNs)
{
    QMutexLocker locker(&m_state->lock);
    State &s = *m_state;
    switch (s.phase) {
    case State::Open:
        if (!s.writer.write(frame, grabbedNs))
            s.phase = State::Broken;
        break;
    case State::Opening: {
        const qint64 bytes = qint64(frame.total() * frame.elemSize());
        while (!s.queue.empty() && s.queuedBytes + bytes > QueueLimitBytes) {
            s.queuedBytes -= qint64(s.queue.front().first.total() * s.queue.front().first.elemSize());
            s.queue.pop_front();
            ++s.queueDropped;
        }
        s.queue.emplace_back(frame.clone(), grabbedNs);
        s.queuedBytes += bytes;
        break;
    }
    case State::Failed:
    case State::Broken:
        break;
    }
    return s.phase != State::Broken;
}

bool BackgroundRecorder::failed() const
{
    QMutexLocker locker(&m_state->lock);
    return m_state->phase == State::Failed;
}

void BackgroundRecorder::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    std::shared_ptr<State> state = m_state;
    const QString fileName = m_fileName;
    const Report reportTo = m_report;
    // Runs after the opening job: the writer is open, with the queue
    // written, or has failed by then.
    m_workers->start([state, fileName, reportTo] {
        bool open;
        {
            QMutexLocker locker(&state->lock);
            open = state->phase == State::Open || state->phase == State::Broken;
            if (state->queueDropped > 0)
                qCWarning(lcCapture)
                    << "WARNING: The video writer opened late;" << state->queueDropped
                    << "frames from the start of the recording were left out.";
        }
        if (!open)
            return;
        // Nothing writes any more: closing needs no lock.
        state->writer.release();
        reportTo(fileName, 0, state->writer.errorString());
    });
}
