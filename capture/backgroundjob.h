#ifndef BACKGROUNDJOB_H
#define BACKGROUNDJOB_H

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// One long piece of work (a fusion, a video) on a thread of its own, so that
// the window and the live view go on meanwhile. Its progress and its end
// come back as signals on the thread that owns the job. Cancelling is the
// work's own affair (FocusStack::cancel, TimeLapse::cancel): the job only
// runs it.
class BackgroundJob : public QObject
{
    Q_OBJECT

public:
    using Progress = std::function<void(int done, int total)>;
    // Does the work, reporting through `progress`; true when it succeeded.
    using Work = std::function<bool(const Progress &progress)>;

    explicit BackgroundJob(QObject *parent = nullptr);
    // Waits for work that still runs: whoever started it cancels it first.
    ~BackgroundJob() override;

    // False, starting nothing, while a job runs.
    bool start(const Work &work);
    bool isRunning() const { return m_thread != nullptr; }

signals:
    void progress(int done, int total);
    void finished(bool succeeded);

private:
    void ended();

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_succeeded{false};
};

#endif // BACKGROUNDJOB_H
