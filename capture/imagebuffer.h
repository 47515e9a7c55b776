#ifndef IMAGEBUFFER_H
#define IMAGEBUFFER_H

#include <QMutex>
#include <deque>
#include <QSemaphore>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

// One queued frame. A null pointer stands for a grab that delivered nothing.
using FramePtr = std::unique_ptr<cv::Mat>;

// The clock frames are stamped with when grabbed: monotonic, in nanoseconds,
// so that a clock adjustment or a busy machine cannot bend a recording's time.
qint64 monotonicNs();

// Bounded first-in-first-out queue of frames between the capture thread
// (producer) and the processing thread (consumer). A full buffer blocks the
// producer, an empty one the consumer; no frame is ever dropped.
class ImageBuffer
{
public:
    explicit ImageBuffer(int size);
    virtual ~ImageBuffer();

    // `grabbedNs` is the monotonicNs() at which the camera delivered the
    // frame; -1 when the caller does not know it.
    void addFrame(const cv::Mat *frame, qint64 grabbedNs = -1);
    // The oldest frame, and through `grabbedNs` the time it was grabbed.
    FramePtr getFrame(qint64 *grabbedNs = nullptr);
    void clearBuffer();
    int getSizeOfImageBuffer() const;
    int capacity() const { return m_capacity; }

    // Hands a taken frame back so that a later add can reuse its pixels
    // instead of allocating a new frame-sized buffer.
    void recycleFrame(FramePtr frame);

    // Queues a null entry if that can be done without waiting; wakes a
    // consumer blocked on an empty buffer whose producer has gone quiet.
    bool tryWakeConsumer();

    int freeSlotCount() const { return m_freeSlots.available(); }
    int usedSlotCount() const { return m_usedSlots.available(); }

protected:
    // Called by clearBuffer between its emptiness test and taking the gates,
    // where a consumer may drain the buffer; tests widen that window here.
    virtual void aboutToTakeGates() {}

private:
    FramePtr copyOf(const cv::Mat &frame);
    bool queueIsEmpty() const;

    struct Entry
    {
        FramePtr frame;
        qint64 grabbedNs = -1;
    };

    mutable QMutex m_queueLock;
    std::deque<Entry> m_queue;
    std::vector<FramePtr> m_spares;
    QSemaphore m_freeSlots;
    QSemaphore m_usedSlots;
    QSemaphore m_addGate;
    QSemaphore m_getGate;
    const int m_capacity;
};

#endif // IMAGEBUFFER_H
