#ifndef MYTIMER_H
#define MYTIMER_H

#include <QDateTime>
#include <QDialog>

#include <functional>

class QDateTimeEdit;
class QLCDNumber;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

// Runs a series of photos or videos from a start time at a fixed interval.
// It captures nothing itself: it asks the main window through its signals.
class MyTimer : public QDialog
{
    Q_OBJECT

public:
    explicit MyTimer(QWidget *parent = nullptr);
    ~MyTimer() override;

    // Where the dialog reads the time; tests replace the wall clock.
    void setClock(std::function<QDateTime()> clock);

    int remainingCaptures() const { return remaining; }

    QRadioButton *radioPhoto;
    QRadioButton *radioVideo;
    QDateTimeEdit *dateTimeEdit;
    QSpinBox *spinInterval;
    QSpinBox *spinVideoTime;
    QSpinBox *spinTotalNumber;
    QLCDNumber *lcdNumber;
    QPushButton *startButton;
    QPushButton *cancelButton;
    QPushButton *closeButton;
    QTimer *tickTimer;

signals:
    void doCapture();
    void doRecord(bool start);

public slots:
    void Start();
    void Stop();
    void timeoutslot();
    void setPhotoRadio(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    qint64 secondsToStart() const;
    void showCount(int n);
    void recordOneVideo();
    void setFieldsEnabled(bool enabled);

    int remaining = 0;
    bool inTick = false;
    bool recordingRequested = false;
    bool closing = false;
    int seriesId = 0; // changes with every Stop
    std::function<QDateTime()> now;
};

#endif // MYTIMER_H
