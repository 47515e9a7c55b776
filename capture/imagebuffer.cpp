#include "imagebuffer.h"

#include "platform/logcategories.h"


#include <chrono>

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ImageBuffer::ImageBuffer(int size)
    : m_freeSlots(size)
    , m_usedSlots(0)
    , m_addGate(1)
    , m_getGate(1)
    , m_capacity(size)
{
}

ImageBuffer::~ImageBuffer() = default;

FramePtr ImageBuffer::copyOf(const cv::Mat &frame)
{
    FramePtr copy;
    {
        QMutexLocker locker(&m_queueLock);
        if (!m_spares.empty()) {
            copy = std::move(m_spares.back());
            m_spares.pop_back();
        }
    }
    if (!copy)
        copy = std::make_unique<cv::Mat>();
    // copyTo keeps the spare's pixels when size and type match.
    frame.copyTo(*copy);
    return copy;
}

void ImageBuffer::addFrame(const cv::Mat *frame, qint64 grabbedNs)
{
    m_addGate.acquire();
    m_freeSlots.acquire();
    FramePtr entry = frame ? copyOf(*frame) : FramePtr();
    {
        QMutexLocker locker(&m_queueLock);
        m_queue.push_back({std::move(entry), grabbedNs});
    }
    m_addGate.release();
    m_usedSlots.release();
}

FramePtr ImageBuffer::getFrame(qint64 *grabbedNs)
{
    m_getGate.acquire();
    m_usedSlots.acquire();
    Entry entry;
    {
        QMutexLocker locker(&m_queueLock);
        entry = std::move(m_queue.front());
        m_queue.pop_front();
    }
    m_freeSlots.release();
    m_getGate.release();
    if (grabbedNs)
        *grabbedNs = entry.grabbedNs;
    return std::move(entry.frame);
}

bool ImageBuffer::tryWakeConsumer()
{
    if (!m_addGate.tryAcquire())
        return false;
    const bool added = m_freeSlots.tryAcquire();
    if (added) {
        QMutexLocker locker(&m_queueLock);
        m_queue.push_back({FramePtr(), -1});
    }
    m_addGate.release();
    if (added)
        m_usedSlots.release();
    return added;
}

void ImageBuffer::recycleFrame(FramePtr frame)
{
    if (!frame)
        return;
    QMutexLocker locker(&m_queueLock);
    if (int(m_spares.size()) < m_capacity)
        m_spares.push_back(std::move(frame));
}

bool ImageBuffer::queueIsEmpty() const
{
    QMutexLocker locker(&m_queueLock);
    return m_queue.empty();
}

void ImageBuffer::clearBuffer()
{
    // An empty buffer is what every shutdown and every retry of a busy camera
    // finds: nothing is wrong, so the line is a debug one despite its text.
    if (queueIsEmpty()) {
        qCDebug(lcCapture) << "WARNING: Could not clear image buffer: already empty.";
        return;
    }

    aboutToTakeGates();
    m_addGate.acquire();
    // A consumer that drained the buffer after the test above now waits for
    // a frame while holding the get gate. With the add gate held no frame can
    // come, so waiting for that gate would never end: give up once the queue
    // is seen empty instead.
    while (!m_getGate.tryAcquire(1, 5)) {
        if (queueIsEmpty()) {
            m_addGate.release();
            qCDebug(lcCapture) << "WARNING: Could not clear image buffer: already empty.";
            return;
        }
    }

    int n;
    {
        QMutexLocker locker(&m_queueLock);
        n = int(m_queue.size());
    }
    if (n == 0) {
        m_getGate.release();
        m_addGate.release();
        qCDebug(lcCapture) << "WARNING: Could not clear image buffer: already empty.";
        return;
    }
    m_freeSlots.release(n);
    m_freeSlots.acquire(m_capacity);
    m_usedSlots.acquire(n);
    {
        QMutexLocker locker(&m_queueLock);
        for (Entry &entry : m_queue) {
            if (entry.frame && int(m_spares.size()) < m_capacity)
                m_spares.push_back(std::move(entry.frame));
        }
        m_queue.clear();
    }
    m_freeSlots.release(m_capacity);
    m_getGate.release();
    m_addGate.release();

    qCDebug(lcCapture) << "Image buffer successfully cleared.";
}

int ImageBuffer::getSizeOfImageBuffer() const
{
    QMutexLocker locker(&m_queueLock);
    return int(m_queue.size());
}
