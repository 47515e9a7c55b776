#include "frameratemeter.h"

void FrameRateMeter::addFrame(qint64 msecs)
{
    // A clock that went back (a reset meter fed late) starts afresh.
    if (!m_arrivals.empty() && msecs < m_arrivals.back())
        m_arrivals.clear();
    m_arrivals.push_back(msecs);
    while (!m_arrivals.empty() && m_arrivals.front() < msecs - WindowMs)
        m_arrivals.pop_front();
}

double FrameRateMeter::rate(qint64 nowMsecs) const
{
    auto first = m_arrivals.cbegin();
    while (first != m_arrivals.cend() && *first < nowMsecs - WindowMs)
        ++first;
    const auto count = m_arrivals.cend() - first;
    if (count < 2)
        return 0;
    // Intervals between the frames seen, so a window that is not yet full
    // (just after connecting) does not read low.
    const qint64 span = m_arrivals.back() - *first;
    return span > 0 ? (count - 1) * 1000.0 / span : 0;
}

double FrameRateMeter::lastRate() const
{
    return m_arrivals.empty() ? 0 : rate(m_arrivals.back());
}

void FrameRateMeter::reset()
{
    m_arrivals.clear();
}
