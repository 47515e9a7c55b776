#ifndef FOCUSSTACKPANEL_H
#define FOCUSSTACKPANEL_H

#include <QDialog>

#include "capture/focusstack.h"

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

class BackgroundJob;
class CameraControls;
class CameraSession;
class HandFocusCollector;
class LiveFocusStack;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

// "Focus stack…": one sharp picture of a specimen deeper than the depth of
// field, taken from the live camera. With a camera whose focus the program
// can set, it steps the focus over the whole range or between a near and a
// far point the user finds on the live view, in a number of steps; with a
// microscope focused by hand, it keeps frames between Start and Stop while
// the user turns the wheel. The frames are then fused on a thread of their
// own. The live view goes on throughout, and the picture goes out through
// fused() to be kept as every photo is.
class FocusStackPanel : public QDialog
{
    Q_OBJECT

public:
    FocusStackPanel(CameraSession *session, QWidget *parent);
    ~FocusStackPanel() override;

    // Whether the focus is stepped by the program rather than by hand.
    bool isMotorised() const;
    // Whether frames are being taken or fused.
    bool isBusy() const;

signals:
    // The fused picture, to be saved as a new photo.
    void fused(const QImage &picture);

public slots:
    // Shows the panel for the camera connected now.
    void showPanel();
    void start();
    // By hand: the frames kept so far are fused.
    void stop();
    void cancel();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void moveFocus(int position);
    void setNearPoint();
    void setFarPoint();
    void stepped(int done, int total);
    void frameKept(int count);
    void framesTaken();
    void takingCancelled();
    void takingFailed(const QString &message);
    void fusing(int done, int total);
    void fusionEnded(bool succeeded);

private:
    void buildForm();
    void retranslate();
    void attachCamera();
    void fuse(std::vector<cv::Mat> frames);
    void showIdle(const QString &message);
    void showPoints();
    void pointsChosen();
    qint64 currentFocus() const;

    CameraSession *m_session;
    std::unique_ptr<CameraControls> m_controls;
    LiveFocusStack *m_stepper = nullptr;
    HandFocusCollector *m_collector;
    BackgroundJob *m_job;
    struct Fusion;
    std::shared_ptr<Fusion> m_fusion;
    qint64 m_near = -1;
    qint64 m_far = -1;

    QLabel *m_mode;
    QGroupBox *m_rangeBox;
    QRadioButton *m_whole;
    QRadioButton *m_between;
    QLabel *m_focusLabel;
    QSlider *m_focus;
    QPushButton *m_nearButton;
    QPushButton *m_farButton;
    QLabel *m_points;
    QLabel *m_stepsLabel;
    QSpinBox *m_steps;
    QProgressBar *m_progress;
    QLabel *m_frames;
    QLabel *m_message;
    QPushButton *m_start;
    QPushButton *m_stop;
    QPushButton *m_cancel;
    QPushButton *m_close;
};

#endif // FOCUSSTACKPANEL_H
