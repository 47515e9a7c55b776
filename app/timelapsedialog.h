#ifndef TIMELAPSEDIALOG_H
#define TIMELAPSEDIALOG_H

#include "capture/timelapse.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// "Make time-lapse video…": the rate of the video and what is burnt into
// its frames, with how long the video of `frames` photos will play.
class TimeLapseDialog : public QDialog
{
    Q_OBJECT

public:
    TimeLapseDialog(int frames, QWidget *parent);

    TimeLapse::Options options() const;

    static constexpr double DefaultFramesPerSecond = 10;

private:
    void showDuration();

    int m_frames;
    QDoubleSpinBox *m_rate;
    QCheckBox *m_stamp;
    QCheckBox *m_scaleBar;
    QLabel *m_duration;
    QDialogButtonBox *m_buttons;
};

#endif // TIMELAPSEDIALOG_H
