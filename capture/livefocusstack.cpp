/*
 * Runs a focus sweep on the live feed. start() saves the focus and automatic-focus state, turns
 * the automatic focus off and calls moveTo(0). Each takeFrame() that passes the settling rules
 * keeps one converted frame and moves to the next position, until the last one calls stop(). The
 * single-shot watchdog, re-armed by every moveTo(), and the camera's deviceLost signal both end a
 * running stack through fail(). Finishing, cancelling and failing all pass through stop() and so
 * restore(), which puts the saved focus and automatic focus back.
 */
#include "livefocusstack.h"

#include "cameracontrols.h"
#include "matconversion.h"

#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <linux/videodev2.h>

LiveFocusStack::LiveFocusStack(CameraControls *controls, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_watchdog(new QTimer(this))
{
    // Single-shot and re-armed on every move, so it fires only when one step goes its settling
    // time plus FrameTimeoutMs without keeping a frame.
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this, &LiveFocusStack::timedOut);
    if (m_controls)
        connect(m_controls, &CameraControls::deviceLost, this, &LiveFocusStack::cameraLost);
}

LiveFocusStack::~LiveFocusStack()
{
    // A finished, cancelled or failed stack has already been restored through stop().
    if (m_running)
        restore();
}

bool LiveFocusStack::canStep(const CameraControls *controls)
{
    if (!controls || !controls->isAvailable())
        return false;
    const V4l2Control *focus = controls->find(V4L2_CID_FOCUS_ABSOLUTE);
    // A control the program cannot write, or whose range holds a single value, leaves nothing to
    // step through.
    return focus && !focus->isReadOnly() && focus->maximum > focus->minimum;
}

void LiveFocusStack::setRange(qint64 nearPoint, qint64 farPoint)
{
    m_near = nearPoint;
    m_far = farPoint;
    m_rangeSet = true;
}

void LiveFocusStack::setWholeRange()
{
    // The near and far points stay stored, but positions() ignores them until setRange is called
    // again.
    m_rangeSet = false;
}

void LiveFocusStack::setSteps(int steps)
{
    // At least two, so positions() never divides by zero in m_steps - 1, and both ends of the
    // range are visited.
    m_steps = std::max(2, steps);
}

void LiveFocusStack::setSettling(int milliseconds, int frames)
{
    m_settleMs = std::max(0, milliseconds);
    m_settleFrames = std::max(0, frames);
}

QList<qint64> LiveFocusStack::positions() const
{
    QList<qint64> positions;
    const V4l2Control *focus = m_controls ? m_controls->find(V4L2_CID_FOCUS_ABSOLUTE) : nullptr;
    if (!focus)
        return positions;
    auto inRange = [focus](qint64 value) { return std::clamp(value, focus->minimum, focus->maximum); };
    const qint64 from = m_rangeSet ? inRange(std::min(m_near, m_far)) : focus->minimum;
    const qint64 to = m_rangeSet ? inRange(std::max(m_near, m_far)) : focus->maximum;
    const qint64 step = std::max<qint64>(1, focus->step);
    for (int i = 0; i < m_steps; ++i) {
        // Example: with a range of 0 to 250, step 5 and 10 steps, i = 1 gives 27.78. That is 5.56
        // control steps, which llround makes 6, so the position is 30.
        const double exact = from + double(to - from) * i / (m_steps - 1);
        // On the control's own steps, as the camera would round it.
        const qint64 position =
            inRange(focus->minimum + qint64(std::llround((exact - focus->minimum) / step)) * step);
        // Rounding can put neighbouring points on the same position when the range has fewer
        // control steps than m_steps. Positions never fall, so dropping repeats of the last one
        // removes every duplicate. A range of 0 to 3 with 10 steps gives 0, 1, 2, 3.
        if (positions.isEmpty() || positions.last() != position)
            positions.append(position);
    }
    return positions;
}

bool LiveFocusStack::start()
{
    if (m_running)
        return false;
    if (!canStep(m_controls)) {
        emit failed(tr("This camera has no focus the program can set: turn the focus by hand "
                       "and collect the frames as it changes."));
        return false;
    }
    m_frames.clear();
    m_positions = positions();
    const V4l2Control *focus = m_controls->find(V4L2_CID_FOCUS_ABSOLUTE);
    // When the driver reported no current value, restore() puts back the default instead.
    m_originalFocus = focus->hasValue ? focus->value : focus->defaultValue;
    const V4l2Control *autoFocus = m_controls->find(V4L2_CID_FOCUS_AUTO);
    m_autoFocusWasOn = autoFocus && autoFocus->hasValue && autoFocus->value != 0;
    m_running = true;
    // The automatic focus would hold the motor, and the camera refuses a
    // position while it is on.
    if (m_autoFocusWasOn && !m_controls->setValue(V4L2_CID_FOCUS_AUTO, 0)) {
        fail(tr("The camera's automatic focus could not be turned off."));
        return false;
    }
    // A refused first move ends in fail(), which clears m_running, so the return value reports
    // whether the move was accepted.
    moveTo(0);
    return m_running;
}

void LiveFocusStack::moveTo(int step)
{
    m_step = step;
    if (!m_controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, m_positions.at(step))) {
        fail(tr("The camera did not move its focus to %1.").arg(m_positions.at(step)));
        return;
    }
    // Both settling counters and the watchdog start from this change, not from the previous one.
    m_framesSinceChange = 0;
    m_sinceChange.start();
    m_watchdog->start(m_settleMs + FrameTimeoutMs);
}

void LiveFocusStack::takeFrame(const QImage &frame)
{
    if (!m_running)
        return;
    // Counted before the test, so with two settling frames the first two frames after a change are
    // dropped. The third is kept if the settling time has also passed.
    ++m_framesSinceChange;
    // A frame grabbed before the motor stopped, or still in the pipeline
    // from before the change, would be sharp in the wrong place.
    if (m_sinceChange.elapsed() < m_settleMs || m_framesSinceChange <= m_settleFrames)
        return;
    // A picture that converts to nothing is skipped without advancing, and the watchdog keeps
    // running.
    const cv::Mat kept = QImageToMat(frame);
    if (kept.empty())
        return;
    m_frames.push_back(kept);
    emit progress(int(m_frames.size()), m_positions.size());
    // Judged by m_positions, which may be shorter than m_steps once duplicates were dropped.
    if (m_step + 1 < m_positions.size()) {
        moveTo(m_step + 1);
        return;
    }
    // stop() runs before finished(), so handlers see isRunning() false and the focus already put
    // back. The frames stay for frames() or takeFrames().
    stop();
    emit finished();
}

void LiveFocusStack::restore()
{
    m_watchdog->stop();
    // With the camera gone, nothing can be written back.
    if (!m_controls || !m_controls->isAvailable())
        return;
    m_controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, m_originalFocus);
    if (m_autoFocusWasOn)
        m_controls->setValue(V4L2_CID_FOCUS_AUTO, 1);
}

void LiveFocusStack::stop()
{
    m_running = false;
    restore();
}

void LiveFocusStack::cancel()
{
    if (!m_running)
        return;
    stop();
    // Unlike a finished stack, a cancelled one discards its frames.
    m_frames.clear();
    emit cancelled();
}

void LiveFocusStack::fail(const QString &message)
{
    stop();
    m_frames.clear();
    emit failed(message);
}

void LiveFocusStack::timedOut()
{
    if (m_running)
        fail(tr("No picture came from the camera while the focus was stepped."));
}

void LiveFocusStack::cameraLost()
{
    // ENODEV gives the same message CameraControls uses for a device that has gone.
    if (m_running)
        fail(CameraControls::errorText(ENODEV, QString()));
}

std::vector<cv::Mat> LiveFocusStack::takeFrames()
{
    std::vector<cv::Mat> frames;
    // Swapping hands the stack to the caller and leaves m_frames empty, so a second call returns
    // nothing.
    frames.swap(m_frames);
    return frames;
}
