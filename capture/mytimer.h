#ifndef MYTIMER_H
#define MYTIMER_H

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>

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

    // The longest the wait for a video's end sleeps before it looks at the
    // clock again, which may be set forward meanwhile.
    static constexpr int ClockCheckMs = 250;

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
    void changeEvent(QEvent *event) override;

private:
    qint64 secondsToStart() const;
    void showCount(int n);
    void recordOneVideo();
    void waitUntil(const QDateTime &end);
    void setFieldsEnabled(bool enabled);
    void refuseStart(const QString &text);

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
    std::function<QDateTime()> now;
};

#endif // MYTIMER_H
