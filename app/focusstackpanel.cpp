/*
 * A dialog that takes a focus series from the live camera and fuses it into one picture.
 * attachCamera() opens the connected device's controls and creates a LiveFocusStack stepper when
 * that camera's focus can be stepped; otherwise the HandFocusCollector keeps frames between Start
 * and Stop. Both take frames from CameraSession::newFrame and end in framesTaken(), which hands
 * two or more frames to fuse(). The fusion runs on BackgroundJob's thread through a shared Fusion
 * and ends in fusionEnded(), which emits fused(). showIdle() restores the buttons after every
 * ending.
 */
#include "focusstackpanel.h"

#include "capture/backgroundjob.h"
#include "capture/cameracontrols.h"
#include "capture/camerasession.h"
#include "capture/focusstack.h"
#include "capture/handfocuscollector.h"
#include "capture/livefocusstack.h"
#include "capture/matconversion.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <linux/videodev2.h>

namespace {
// Upper bound of the Steps box; the lower bound is 2, the fewest frames framesTaken() will fuse.
constexpr int MaximumSteps = 60;
}

// One fusion's frames, stack and result, shared with its working thread.
struct FocusStackPanel::Fusion
{
    // Moved in on the window's thread and cleared by the working thread once fused. Shared
    // ownership keeps the frames, stack and result alive for that thread even after m_fusion is
    // reset or replaced.
    std::vector<cv::Mat> frames;
    FocusStack stack;
    // Read by fusionEnded() only after the job's finished signal.
    FocusStack::Result result;
};

FocusStackPanel::FocusStackPanel(CameraSession *session, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_collector(new HandFocusCollector(this))
    , m_job(new BackgroundJob(this))
{
    setObjectName(QStringLiteral("focusStackPanel"));
    buildForm();
    retranslate();

    // The collector is fed frames from the start; the stepper is connected later, in
    // attachCamera(), and only for a motorised camera.
    connect(m_session, &CameraSession::newFrame, m_collector, &HandFocusCollector::takeFrame);
    connect(m_collector, &HandFocusCollector::frameKept, this, &FocusStackPanel::frameKept);
    connect(m_collector, &HandFocusCollector::finished, this, &FocusStackPanel::framesTaken);
    connect(m_collector, &HandFocusCollector::cancelled, this, &FocusStackPanel::takingCancelled);
    connect(m_job, &BackgroundJob::progress, this, &FocusStackPanel::fusing);
    connect(m_job, &BackgroundJob::finished, this, &FocusStackPanel::fusionEnded);
    // Sets the button states once before any camera has been attached.
    showIdle(QString());
}

FocusStackPanel::~FocusStackPanel()
{
    // The job waits for its thread when it goes; the fusion must end first.
    if (m_fusion)
        m_fusion->stack.cancel();
    // It puts the focus back through the controls, which go before the
    // children do.
    delete m_stepper;
}

void FocusStackPanel::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    m_mode = new QLabel(this);
    m_mode->setObjectName(QStringLiteral("stackModeLabel"));
    m_mode->setWordWrap(true);
    layout->addWidget(m_mode);

    m_rangeBox = new QGroupBox(this);
    m_rangeBox->setObjectName(QStringLiteral("stackRangeBox"));
    auto *range = new QGridLayout(m_rangeBox);
    m_whole = new QRadioButton(m_rangeBox);
    m_whole->setObjectName(QStringLiteral("stackWholeRangeButton"));
    m_whole->setChecked(true);
    m_between = new QRadioButton(m_rangeBox);
    m_between->setObjectName(QStringLiteral("stackBetweenPointsButton"));
    // Enabled by showPoints() only once both points are set.
    m_between->setEnabled(false);
    m_focusLabel = new QLabel(m_rangeBox);
    m_focus = new QSlider(Qt::Horizontal, m_rangeBox);
    m_focus->setObjectName(QStringLiteral("stackFocusSlider"));
    m_focusLabel->setBuddy(m_focus);
    m_nearButton = new QPushButton(m_rangeBox);
    m_nearButton->setObjectName(QStringLiteral("stackNearPointButton"));
    m_farButton = new QPushButton(m_rangeBox);
    m_farButton->setObjectName(QStringLiteral("stackFarPointButton"));
    m_points = new QLabel(m_rangeBox);
    m_points->setObjectName(QStringLiteral("stackPointsLabel"));
    m_stepsLabel = new QLabel(m_rangeBox);
    m_steps = new QSpinBox(m_rangeBox);
    m_steps->setObjectName(QStringLiteral("stackStepsBox"));
    m_steps->setRange(2, MaximumSteps);
    m_steps->setValue(LiveFocusStack::DefaultSteps);
    m_stepsLabel->setBuddy(m_steps);
    range->addWidget(m_whole, 0, 0, 1, 3);
    range->addWidget(m_between, 1, 0, 1, 3);
    range->addWidget(m_focusLabel, 2, 0);
    range->addWidget(m_focus, 2, 1, 1, 2);
    range->addWidget(m_nearButton, 3, 1);
    range->addWidget(m_farButton, 3, 2);
    range->addWidget(m_points, 4, 1, 1, 2);
    range->addWidget(m_stepsLabel, 5, 0);
    range->addWidget(m_steps, 5, 1);
    layout->addWidget(m_rangeBox);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("stackProgressBar"));
    layout->addWidget(m_progress);
    m_frames = new QLabel(this);
    m_frames->setObjectName(QStringLiteral("stackFramesLabel"));
    layout->addWidget(m_frames);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("stackMessageLabel"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("stackStartButton"));
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("stackStopButton"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("stackCancelButton"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("stackCloseButton"));
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_focus, &QSlider::valueChanged, this, &FocusStackPanel::moveFocus);
    connect(m_nearButton, &QPushButton::clicked, this, &FocusStackPanel::setNearPoint);
    connect(m_farButton, &QPushButton::clicked, this, &FocusStackPanel::setFarPoint);
    connect(m_start, &QPushButton::clicked, this, &FocusStackPanel::start);
    connect(m_stop, &QPushButton::clicked, this, &FocusStackPanel::stop);
    connect(m_cancel, &QPushButton::clicked, this, &FocusStackPanel::cancel);
    // Closing goes through closeEvent(), which cancels whatever is running.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void FocusStackPanel::retranslate()
{
    setWindowTitle(tr("Focus stack"));
    // The mode text depends on the attached controls, so attachCamera() calls retranslate() again
    // after it changes them.
    m_mode->setText(isMotorised()
                        ? tr("The program steps the camera's focus through the specimen and "
                             "keeps one frame at each step.")
                        : tr("Press Start, turn the focus wheel slowly through the whole "
                             "specimen, then press Stop."));
    m_rangeBox->setTitle(tr("Focus range"));
    m_whole->setText(tr("The whole range of the focus"));
    m_between->setText(tr("From the near point to the far point"));
    m_focusLabel->setText(tr("Focus:"));
    m_nearButton->setText(tr("Set near point"));
    m_farButton->setText(tr("Set far point"));
    m_stepsLabel->setText(tr("Steps:"));
    m_start->setText(tr("Start"));
    m_stop->setText(tr("Stop"));
    m_cancel->setText(tr("Cancel"));
    m_close->setText(tr("Close"));
    // Also rewrites the points line, whose "not set" text is translated.
    showPoints();
}

void FocusStackPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool FocusStackPanel::isMotorised() const
{
    // Depends on m_controls, which stays empty until a connected camera is attached.
    return LiveFocusStack::canStep(m_controls.get());
}

bool FocusStackPanel::isBusy() const
{
    // The stepper exists only for a motorised camera, hence the null check; the collector and the
    // job always exist.
    return (m_stepper && m_stepper->isRunning()) || m_collector->isRunning() || m_job->isRunning();
}

void FocusStackPanel::showPanel()
{
    // A running stack keeps its camera and stepper: attaching anew while busy would delete the
    // running stepper.
    if (!isBusy())
        attachCamera();
    show();
    raise();
    activateWindow();
}

void FocusStackPanel::attachCamera()
{
    // Forgets the previous camera's stepper, controls and both points, and goes back to the whole
    // range.
    delete m_stepper;
    m_stepper = nullptr;
    m_controls.reset();
    m_near = m_far = -1;
    m_between->setChecked(false);
    m_whole->setChecked(true);
    if (m_session->isConnected()) {
        const CaptureDevice device = m_session->connectedDevice();
        m_controls = std::make_unique<CameraControls>(
            Platform::instance()->openDevice(device.index), device.identity());
        // Control failures appear as the panel's message.
        connect(m_controls.get(), &CameraControls::failed, m_message, &QLabel::setText);
    }
    if (isMotorised()) {
        m_stepper = new LiveFocusStack(m_controls.get(), this);
        // Each frame from the session reaches both the collector and the stepper.
        connect(m_session, &CameraSession::newFrame, m_stepper, &LiveFocusStack::takeFrame);
        connect(m_stepper, &LiveFocusStack::progress, this, &FocusStackPanel::stepped);
        connect(m_stepper, &LiveFocusStack::finished, this, &FocusStackPanel::framesTaken);
        connect(m_stepper, &LiveFocusStack::cancelled, this, &FocusStackPanel::takingCancelled);
        connect(m_stepper, &LiveFocusStack::failed, this, &FocusStackPanel::takingFailed);
        const V4l2Control *focus = m_controls->find(V4L2_CID_FOCUS_ABSOLUTE);
        // The blocker stops the new range and value from reaching moveFocus() and moving the
        // camera's focus.
        const QSignalBlocker blocker(m_focus);
        m_focus->setRange(int(focus->minimum), int(focus->maximum));
        // A step of 0 reported by the camera becomes a slider step of 1.
        m_focus->setSingleStep(int(qMax<qint64>(1, focus->step)));
        m_focus->setValue(int(currentFocus()));
    }
    m_rangeBox->setVisible(isMotorised());
    retranslate();
    showIdle(m_session->isConnected() ? QString() : tr("No camera delivers a picture."));
}

qint64 FocusStackPanel::currentFocus() const
{
    const V4l2Control *focus = m_controls ? m_controls->find(V4L2_CID_FOCUS_ABSOLUTE) : nullptr;
    if (!focus)
        return 0;
    // A control whose value was never read falls back to its default; without a focus control the
    // result is 0.
    return focus->hasValue ? focus->value : focus->defaultValue;
}

// The range, found on the live view

void FocusStackPanel::moveFocus(int position)
{
    // The slider moves the focus only while idle, so it never disturbs a stepping run.
    if (!isMotorised() || isBusy())
        return;
    // The camera refuses a position while its automatic focus holds it.
    const V4l2Control *autoFocus = m_controls->find(V4L2_CID_FOCUS_AUTO);
    if (autoFocus && autoFocus->hasValue && autoFocus->value != 0)
        m_controls->setValue(V4L2_CID_FOCUS_AUTO, 0);
    m_controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, position);
}

void FocusStackPanel::setNearPoint()
{
    // The focus may have been turned in the camera controls window too.
    if (m_controls)
        m_controls->refresh();
    // -1 marks an unset point throughout the panel; this value replaces it.
    m_near = currentFocus();
    pointsChosen();
}

void FocusStackPanel::setFarPoint()
{
    if (m_controls)
        m_controls->refresh();
    m_far = currentFocus();
    pointsChosen();
}

void FocusStackPanel::pointsChosen()
{
    showPoints();
    // Points the user has just set are the range meant.
    if (m_near >= 0 && m_far >= 0)
        m_between->setChecked(true);
}

void FocusStackPanel::showPoints()
{
    // The between-points range can be chosen only with both points set.
    const bool both = m_near >= 0 && m_far >= 0;
    m_between->setEnabled(both);
    const QString unset = tr("not set");
    m_points->setText(tr("Near point: %1, far point: %2")
                          .arg(m_near >= 0 ? QString::number(m_near) : unset,
                               m_far >= 0 ? QString::number(m_far) : unset));
}

// Taking the frames

void FocusStackPanel::start()
{
    if (isBusy() || !m_session->isConnected())
        return;
    m_message->clear();
    m_progress->setValue(0);
    m_frames->setText(tr("Frames: %1").arg(0));
    m_start->setEnabled(false);
    m_cancel->setEnabled(true);
    m_rangeBox->setEnabled(false);
    // By hand the number of frames is unknown, so the progress bar gets a 0..0 range, its busy
    // mode, and Stop becomes available.
    if (!isMotorised()) {
        m_progress->setRange(0, 0);
        m_stop->setEnabled(true);
        m_collector->start();
        return;
    }
    if (m_between->isChecked())
        m_stepper->setRange(m_near, m_far);
    else
        m_stepper->setWholeRange();
    m_stepper->setSteps(m_steps->value());
    // The focus to put back afterwards is the camera's now, wherever the
    // user turned it since.
    m_controls->refresh();
    // The bar spans the number of focus positions the stepper derived from the range and the
    // steps.
    m_progress->setRange(0, m_stepper->positions().size());
    m_stepper->start();
}

void FocusStackPanel::stop()
{
    // Only the hand-held run has a Stop; the stepper ends by itself after its last position.
    if (m_collector->isRunning())
        m_collector->stop();
}

void FocusStackPanel::cancel()
{
    // Cancels the stage that is running: stepping, then collecting, then fusing.
    if (m_stepper && m_stepper->isRunning())
        m_stepper->cancel();
    else if (m_collector->isRunning())
        m_collector->cancel();
    else if (m_fusion)
        m_fusion->stack.cancel();
}

void FocusStackPanel::stepped(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_frames->setText(tr("Frames: %1").arg(done));
}

void FocusStackPanel::frameKept(int count)
{
    m_frames->setText(tr("Frames: %1").arg(count));
}

void FocusStackPanel::framesTaken()
{
    // Both sources' finished signals lead here, so sender() tells which one holds the frames.
    std::vector<cv::Mat> frames =
        m_stepper && sender() == m_stepper ? m_stepper->takeFrames() : m_collector->takeFrames();
    // Fewer than two frames make no stack; e.g. a single kept frame returns to idle with this
    // message.
    if (frames.size() < 2) {
        showIdle(tr("Fewer than two different frames were kept: turn the focus further "
                    "through the specimen."));
        return;
    }
    fuse(std::move(frames));
}

void FocusStackPanel::takingCancelled()
{
    showIdle(tr("Cancelled."));
}

void FocusStackPanel::takingFailed(const QString &message)
{
    showIdle(message);
}

// Fusing them

void FocusStackPanel::fuse(std::vector<cv::Mat> frames)
{
    m_stop->setEnabled(false);
    m_cancel->setEnabled(true);
    m_message->setText(tr("Combining %1 frames into one sharp picture...").arg(frames.size()));
    m_progress->setRange(0, int(frames.size()));
    m_progress->setValue(0);
    // A new Fusion for each run. The lambda holds its own shared pointer, so the working thread
    // keeps it alive even when m_fusion is cleared.
    m_fusion = std::make_shared<Fusion>();
    m_fusion->frames = std::move(frames);
    std::shared_ptr<Fusion> fusion = m_fusion;
    m_job->start([fusion](const BackgroundJob::Progress &progress) {
        fusion->stack.setProgress(progress);
        fusion->result = fusion->stack.fuse(fusion->frames);
        // Frees the frames on the working thread as soon as they are fused.
        fusion->frames.clear();
        // The job's success flag is true only for a valid, uncancelled result.
        return fusion->result.isValid() && !fusion->result.cancelled;
    });
}

void FocusStackPanel::fusing(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void FocusStackPanel::fusionEnded(bool succeeded)
{
    // Taking m_fusion clears it, so a later cancel() no longer reaches this finished stack, and a
    // finished signal with no fusion pending returns at once.
    const std::shared_ptr<Fusion> fusion = std::move(m_fusion);
    if (!fusion)
        return;
    if (succeeded) {
        showIdle(tr("The frames were combined into one sharp picture."));
        emit fused(IplImageToQImage(fusion->result.picture));
    } else if (fusion->stack.isCancelled()) {
        showIdle(tr("Cancelled."));
    } else {
        showIdle(fusion->result.error.isEmpty() ? tr("The frames could not be combined.")
                                                : fusion->result.error);
    }
}

void FocusStackPanel::showIdle(const QString &message)
{
    m_message->setText(message);
    // A maximum of 0 is the busy mode left by a hand-held run; 0..1 stops that animation.
    if (m_progress->maximum() == 0)
        m_progress->setRange(0, 1);
    const bool camera = m_session->isConnected();
    m_start->setEnabled(camera);
    m_stop->setEnabled(false);
    // Stop is shown only when the focus is turned by hand.
    m_stop->setVisible(!isMotorised());
    m_cancel->setEnabled(false);
    m_rangeBox->setEnabled(true);
}

void FocusStackPanel::closeEvent(QCloseEvent *event)
{
    // Closing lets the frames go; the focus goes back where it was.
    cancel();
    QDialog::closeEvent(event);
}
