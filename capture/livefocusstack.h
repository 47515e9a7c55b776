#ifndef LIVEFOCUSSTACK_H
#define LIVEFOCUSSTACK_H

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <opencv2/core.hpp>

#include <vector>

class CameraControls;
class QImage;
class QTimer;

// A focus stack taken from the live camera by stepping its focus motor
// (V4L2 focus_absolute): from the near to the far point (the whole range
// unless set) in a number of steps; at each, once the focus has settled
// (a time, and a few frames grabbed after the change), one frame is kept.
// The focus, and the automatic focus when it was on, are put back
// afterwards, whether the stack was finished, cancelled or failed.
//
// Frames come from the pipeline: connect CameraSession::newFrame (or
// ProcessingThread::newFrame) to takeFrame(). The live view goes on.
class LiveFocusStack : public QObject
{
    Q_OBJECT

public:
    explicit LiveFocusStack(CameraControls *controls, QObject *parent = nullptr);
    // Puts the focus back if a stack is still being taken.
    ~LiveFocusStack() override;

    // Whether the camera has a focus the program can set.
    static bool canStep(const CameraControls *controls);

    // The focus positions to go between, on the control's scale, in either
    // order; outside the control's range they are brought into it.
    void setRange(qint64 nearPoint, qint64 farPoint);
    // Clears the range set: the whole range of the control.
    void setWholeRange();
    void setSteps(int steps);
    // How long a step waits after the change, and how many frames must come
    // after it, before one is kept.
    void setSettling(int milliseconds, int frames);

    // The positions the next start() steps through: evenly spread over the
    // range, on the control's own steps, none twice.
    QList<qint64> positions() const;

    // Begins stepping; false, with failed() emitted, when the camera has no
    // focus to step or refused the first change.
    bool start();
    void cancel();
    bool isRunning() const { return m_running; }
    // The frames kept so far (8-bit, blue-green-red), nearest focus first.
    const std::vector<cv::Mat> &frames() const { return m_frames; }
    std::vector<cv::Mat> takeFrames();

    static constexpr int DefaultSteps = 10;
    static constexpr int DefaultSettleMs = 300;
    static constexpr int DefaultSettleFrames = 2;
    // A step that sees no frame for this long fails the stack.
    static constexpr int FrameTimeoutMs = 10000;

public slots:
    void takeFrame(const QImage &frame);

signals:
    // After each frame kept: `done` of `total` steps.
    void progress(int done, int total);
    // Every step has its frame; frames() holds the stack.
    void finished();
    void cancelled();
    void failed(const QString &message);

private:
    void moveTo(int step);
    void restore();
    void stop();
    void fail(const QString &message);
    void timedOut();
    void cameraLost();

    CameraControls *m_controls;
    qint64 m_near = 0;
    qint64 m_far = 0;
    bool m_rangeSet = false;
    int m_steps = DefaultSteps;
    int m_settleMs = DefaultSettleMs;
    int m_settleFrames = DefaultSettleFrames;

    bool m_running = false;
    QList<qint64> m_positions;
    int m_step = 0;
    int m_framesSinceChange = 0;
    QElapsedTimer m_sinceChange;
    QTimer *m_watchdog = nullptr;
    std::vector<cv::Mat> m_frames;
    // What is put back at the end.
    qint64 m_originalFocus = 0;
    bool m_autoFocusWasOn = false;
};

#endif // LIVEFOCUSSTACK_H
