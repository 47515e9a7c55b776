/*
 * Runs one Work on a QThread it creates; when that thread finishes, ended() runs on the owner's
 * thread, joins and drops it, then emits finished with the work's result.
 */
#include "backgroundjob.h"

#include <QThread>

BackgroundJob::BackgroundJob(QObject *parent)
    : QObject(parent)
{
}

BackgroundJob::~BackgroundJob()
{
    if (m_thread)
        m_thread->wait();
}

bool BackgroundJob::start(const Work &work)
{
    if (m_thread)
        return false;
    m_succeeded = false;
    // Emitted on the working thread, the progress reaches the owner's
    // thread queued.
    m_thread.reset(QThread::create([this, work] {
        // Written on the working thread, m_succeeded is only read in ended() after wait() has
        // joined it.
        m_succeeded = work([this](int done, int total) { emit progress(done, total); });
    }));
    connect(m_thread.get(), &QThread::finished, this, &BackgroundJob::ended);
    m_thread->start();
    return true;
}

void BackgroundJob::ended()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
    emit finished(m_succeeded);
}
