/*
 * Zooms the preview's QGraphicsView by replacing the view's scale and keeps the slider and percent
 * label showing it. A fitting flag, cleared by every explicit choice, decides whether a resize of
 * the view or a new picture refits the scene. Zoom steps follow a fixed ladder of percentages,
 * with Ctrl+wheel notches gathered into whole steps. The point under the pointer is held in place
 * where a pointer position is given.
 */
#include "zoomcontroller.h"

#include <QCursor>
#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <iterator>

ZoomController::ZoomController(QGraphicsView *view, QSlider *slider, QLabel *label, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_slider(slider)
    , m_label(label)
{
    // The view brings the resize events; the viewport brings the wheel events.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

double ZoomController::fitFactor() const
{
    const QSizeF picture = m_view->sceneRect().size();
    // An empty scene gives a factor of 1, so there is never a division by a zero width.
    if (picture.isEmpty())
        return 1.0;
    // The room without scroll bars, less a pixel, so that rounding cannot
    // bring the scroll bars in.
    const QSize room = m_view->maximumViewportSize();
    // For example, 801 × 601 of room and a 1600 × 1200 picture give min(0.5, 0.5) = 0.5.
    return qMin((room.width() - 1) / picture.width(), (room.height() - 1) / picture.height());
}

void ZoomController::setPicture(QGraphicsPixmapItem *item)
{
    m_picture = item;
    updateSmoothing();
}

void ZoomController::updateSmoothing()
{
    // From 100 % up every picture pixel is shown as it is, a block of
    // screen pixels, so that the real pixels can be judged; below, smoothing
    // keeps fine structure from breaking up.
    if (m_picture)
        m_picture->setTransformationMode(m_zoom < 1 ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void ZoomController::keepZoom()
{
    // A fitted window refits to the new picture's size; otherwise the last factor is kept.
    setZoom(m_fitting ? fitFactor() : m_zoom);
}

void ZoomController::setZoom(double factor, const QPoint *anchor)
{
    // The slider's range is the zoom's range: with a slider from 1 to 300, a factor of 5 becomes
    // 3.0.
    factor = qBound(m_slider->minimum() / 100.0, factor, m_slider->maximum() / 100.0);
    // The scene point under the anchor, taken before the scale changes.
    const QPointF held = anchor ? m_view->mapToScene(*anchor) : QPointF();
    const QTransform old = m_view->transform();
    QTransform transform;
    // The old translation is kept, but the scale replaces the old one rather than multiplying it.
    transform.translate(old.dx(), old.dy());
    transform.scale(factor, factor);
    m_view->setTransform(transform);
    if (anchor) {
        // Where the held point landed after scaling, less where it should be; scrolling by that
        // much brings it back under the anchor.
        const QPoint drift = m_view->mapFromScene(held) - *anchor;
        m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() + drift.x());
        m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() + drift.y());
    }
    m_zoom = factor;
    updateSmoothing();
    const int percent = qRound(factor * 100);
    {
        // The blocker stops the slider's valueChanged, so showing the value starts no new zoom
        // request.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(percent);
    }
    m_label->setText(QStringLiteral(" %1% ").arg(percent));
}

void ZoomController::setPercent(int percent)
{
    // A scale picked on the slider ends fitting.
    m_fitting = false;
    setZoom(percent / 100.0);
}

void ZoomController::fitToWindow()
{
    m_fitting = true;
    setZoom(fitFactor());
}

bool ZoomController::pointerOnView(QPoint *pointer) const
{
    *pointer = m_view->viewport()->mapFromGlobal(QCursor::pos());
    // The cursor must be over the viewport itself and inside its rectangle, not merely somewhere
    // on the screen.
    return m_view->viewport()->underMouse() && m_view->viewport()->rect().contains(*pointer);
}

void ZoomController::showActualSize()
{
    m_fitting = false;
    QPoint pointer;
    const bool under = pointerOnView(&pointer);
    // 100 % is held at the pointer when it is over the picture; otherwise no point is held.
    setZoom(1.0, under ? &pointer : nullptr);
}

double ZoomController::steppedPercent(double percent, int steps)
{
    static const int levels[] = {1, 2, 3, 5, 8, 10, 15, 20, 25, 33, 50, 67, 75, 100, 125, 150, 200, 250, 300};
    for (; steps > 0; --steps) {
        for (int level : levels) {
            // The 0.01 tolerance treats a value within a hundredth of a level as that level;
            // fitted at 47.3 %, one step up gives 50 and one step down gives 33.
            if (level > percent + 0.01) {
                percent = level;
                break;
            }
        }
    }
    for (; steps < 0; ++steps) {
        for (auto it = std::rbegin(levels); it != std::rend(levels); ++it) {
            if (*it < percent - 0.01) {
                percent = *it;
                break;
            }
        }
    }
    return percent;
}

void ZoomController::stepZoom(int steps, const QPoint *anchor)
{
    // Steps start from the current factor, so a fitted 47.3 % moves to the ladder's next level.
    const double percent = steppedPercent(m_zoom * 100, steps);
    m_fitting = false;
    setZoom(percent / 100, anchor);
}

void ZoomController::stepAtPointer(int steps)
{
    QPoint pointer;
    const bool under = pointerOnView(&pointer);
    stepZoom(steps, under ? &pointer : nullptr);
}

void ZoomController::zoomIn()
{
    stepAtPointer(1);
}

void ZoomController::zoomOut()
{
    stepAtPointer(-1);
}

bool ZoomController::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer is null once the view has been deleted.
    if (!m_view)
        return false;
    // While fitting, every resize of the view refits the scene.
    if (watched == m_view && event->type() == QEvent::Resize && m_fitting) {
        setZoom(fitFactor());
    } else if (watched == m_view->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Fine-grained wheels send parts of a notch; a step is a notch.
            m_wheelRemainder += wheel->angleDelta().y();
            const int steps = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
            m_wheelRemainder -= steps * QWheelEvent::DefaultDeltasPerStep;
            if (steps) {
                const QPoint anchor = wheel->position().toPoint();
                stepZoom(steps, &anchor);
            }
            // Ctrl+wheel is taken even when it makes no whole step, so the view never scrolls on
            // it; a plain wheel returns false and scrolls.
            return true;
        }
    }
    return false;
}
