#ifndef FRAMERATEMETER_H
#define FRAMERATEMETER_H

#include <QtGlobal>

#include <deque>

// The rate at which frames actually arrive, over the last two seconds: what
// the camera delivers, which may be well below what it offers (a dim scene
// lengthens the exposure, a busy USB bus drops frames).
class FrameRateMeter
{
public:
    // A frame arrived at `msecs` on a monotonic clock.
    void addFrame(qint64 msecs);
    // Frames per second over the window ending at `nowMsecs`; 0 until two
    // frames fall in it, and once frames stop coming.
    double rate(qint64 nowMsecs) const;
    // The same over the window ending at the last frame: the rate frames
    // came at, from their intervals alone, however long ago.
    double lastRate() const;
    void reset();

    static constexpr qint64 WindowMs = 2000;

private:
    std::deque<qint64> m_arrivals;
};

#endif // FRAMERATEMETER_H
