/*
 * A fake camera whose reads give a few flat 640 × 480 frames, then block on a mutex and condition
 * shared by every instance until unblockAll. From then on, reads fail at once until rearm makes
 * them block again. isStalled tells whether any read is blocked right now.
 */
#include "stallingcamera.h"

#include <QAtomicInt>
#include <QMutex>
#include <QWaitCondition>

namespace {
QMutex stallMutex;
QWaitCondition stallCondition;
bool unblocked = false;
// Atomic so that isStalled can read it without taking the mutex.
QAtomicInt stalledGrabs;
} // namespace

bool StallingCamera::read(cv::OutputArray image)
{
    if (m_framesLeft > 0) {
        --m_framesLeft;
        image.create(480, 640, CV_8UC3);
        image.setTo(cv::Scalar(10, 20, 30));
        return true;
    }
    QMutexLocker locker(&stallMutex);
    stalledGrabs.fetchAndAddOrdered(1);
    while (!unblocked)
        stallCondition.wait(&stallMutex);
    stalledGrabs.fetchAndAddOrdered(-1);
    image.release();
    return false;
}

double StallingCamera::get(int propId) const
{
    if (propId == cv::CAP_PROP_FRAME_WIDTH)
        return 640;
    if (propId == cv::CAP_PROP_FRAME_HEIGHT)
        return 480;
    return 0;
}

void StallingCamera::unblockAll()
{
    QMutexLocker locker(&stallMutex);
    unblocked = true;
    stallCondition.wakeAll();
}

bool StallingCamera::isStalled()
{
    return stalledGrabs.loadAcquire() > 0;
}

void StallingCamera::rearm()
{
    QMutexLocker locker(&stallMutex);
    unblocked = false;
}
