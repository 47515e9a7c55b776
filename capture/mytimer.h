#ifndef MYTIMER_H
#define MYTIMER_H

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QEventLoop;
class QTimer;

namespace Ui {
class MyTimer;
}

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

    // Where the series stands, for the dialog and the status bar: "3 of 10
    // taken, next in 00:07"; empty while no series runs.
    QString progressText() const;

    // The longest the wait for a video's end sleeps before it looks at the
    // clock again, which may be set forward meanwhile.
    static constexpr int ClockCheckMs = 250;

signals:
    void doCapture();
    void doRecord(bool start);
    // A series of photos recorded into one time-lapse video instead: it
    // begins before the first doCapture() and ends after the last.
    void doTimeLapse(bool start);
    // The progress text changed (once a second while a series runs); empty
    // when the series ended or the dialog closed.
    void progressChanged(const QString &text);

public slots:
    void Start();
    void Stop();
    void timeoutslot();
    void setPhotoRadio(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The buttons as wide as the form makes them, or as their text needs in
    // the language shown.
    void fitButtons();
    qint64 secondsToStart() const;
    void showCount(int n);
    void recordOneVideo();
    void waitUntil(const QDateTime &end);
    void setFieldsEnabled(bool enabled);
    void refuseStart(const QString &text);
    void showProgress();
    qint64 secondsToNextCapture() const;
    void countCapture();

    std::unique_ptr<Ui::MyTimer> ui;
    QTimer *tickTimer;
    int remaining = 0;
    // Between an accepted Start and Stop: a stray tick outside a series
    // must not start one now that any time past the start counts.
    bool armed = false;
    bool inTick = false;
    bool recordingRequested = false;
    bool closing = false;
    int seriesId = 0; // changes with every Stop
    QEventLoop *videoWait = nullptr;
    // The moment the series starts: the field's, or the moment of Start
    // when it starts now.
    QDateTime startAt;
    int taken = 0;
    bool recordingNow = false;
    QTimer *countdownTimer = nullptr;
    QCheckBox *timeLapseCheck = nullptr;
    bool timeLapseRunning = false;
    void endTimeLapse();
    std::function<QDateTime()> now;
};

#endif // MYTIMER_H
