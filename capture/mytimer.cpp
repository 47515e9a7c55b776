#include "mytimer.h"

#include "ui_mytimer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimer>

MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::MyTimer>())
    , tickTimer(new QTimer(this))
    , now([] { return QDateTime::currentDateTime(); })
{
    countdownTimer = new QTimer(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    fitButtons();
    ui->dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    ui->lcdNumber->display(0);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    // A coarse timer may fire up to 5 % of the interval late: minutes in
    // an hour-long series.
    tickTimer->setTimerType(Qt::PreciseTimer);
    connect(tickTimer, SIGNAL(timeout()), this, SLOT(timeoutslot()));
    // A start time the user sets is the one meant.
    connect(ui->dateTimeEdit, &QDateTimeEdit::dateTimeChanged, ui->startNowCheck,
            [this] { ui->startNowCheck->setChecked(false); });
    // A long series of photos is often wanted as one video in the end.
    timeLapseCheck = new QCheckBox(this);
    timeLapseCheck->setObjectName(QStringLiteral("timeLapseCheck"));
    timeLapseCheck->setText(tr("Into one time-lapse video"));
    timeLapseCheck->setEnabled(ui->radioPhoto->isChecked());
    ui->kindLayout->addWidget(timeLapseCheck);
    countdownTimer->setInterval(1000);
    connect(countdownTimer, &QTimer::timeout, this, &MyTimer::showProgress);
}

MyTimer::~MyTimer()
{
    endTimeLapse();
    if (videoWait)
        videoWait->quit();
}

void MyTimer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitButtons();
        timeLapseCheck->setText(tr("Into one time-lapse video"));
    }
    QDialog::changeEvent(event);
}

void MyTimer::fitButtons()
{
    const int formWidth = 88;
    for (QPushButton *button : {ui->startButton, ui->cancelButton, ui->closeButton})
        button->setFixedWidth(qMax(formWidth, button->minimumSizeHint().width()));
}

void MyTimer::setClock(std::function<QDateTime()> clock)
{
    now = std::move(clock);
}

qint64 MyTimer::secondsToStart() const
{
    const QDateTime start = armed ? startAt : ui->dateTimeEdit->dateTime();
    return now().msecsTo(start) / 1000;
}

qint64 MyTimer::secondsToNextCapture() const
{
    if (remaining == 0)
        return qMax<qint64>(0, secondsToStart());
    return tickTimer->isActive() ? (tickTimer->remainingTime() + 999) / 1000 : 0;
}

namespace {
QString duration(qint64 seconds)
{
    const QTime time = QTime(0, 0).addSecs(int(seconds % 86400));
    return seconds >= 3600 ? QString::number(seconds / 3600) + time.toString(QStringLiteral(":mm:ss"))
                           : time.toString(QStringLiteral("mm:ss"));
}
} // namespace

QString MyTimer::progressText() const
{
    if (!armed)
        return QString();
    if (recordingNow)
        return tr("Recording video %1").arg(taken);
    const QString next = duration(secondsToNextCapture());
    if (taken == 0)
        return tr("First capture in %1").arg(next);
    const int total = ui->spinTotalNumber->value();
    return total > 0 ? tr("%1 of %2 taken, next in %3").arg(taken).arg(total).arg(next)
                     : tr("%1 taken, next in %2").arg(taken).arg(next);
}

void MyTimer::showProgress()
{
    const QString text = progressText();
    ui->nextCaptureLabel->setText(text);
    emit progressChanged(text);
}

void MyTimer::countCapture()
{
    ++taken;
    showProgress();
}

void MyTimer::showCount(int n)
{
    ui->lcdNumber->display(n);
    ui->lcdNumber->repaint();
}

void MyTimer::setFieldsEnabled(bool enabled)
{
    ui->dateTimeEdit->setEnabled(enabled);
    ui->startNowCheck->setEnabled(enabled);
    ui->spinInterval->setEnabled(enabled);
    ui->spinTotalNumber->setEnabled(enabled);
    ui->radioPhoto->setEnabled(enabled);
    ui->radioVideo->setEnabled(enabled);
    ui->spinVideoTime->setEnabled(enabled && ui->radioVideo->isChecked());
    timeLapseCheck->setEnabled(enabled && ui->radioPhoto->isChecked());
}

void MyTimer::refuseStart(const QString &text)
{
    QMessageBox::warning(nullptr, tr("Warning"), text, QMessageBox::Ok);
    ui->startButton->setChecked(false);
    ui->startButton->setDown(false);
}

void MyTimer::Start()
{
    const bool startNow = ui->startNowCheck->isChecked();
    if (!startNow && secondsToStart() <= 0) {
        refuseStart(tr("The start time must be later than the current system time!"));
        return;
    }
    // A video of no length would be stopped before the recording has been
    // reported started, and such a stop is not sent: it would run on,
    // unlisted.
    if (ui->radioVideo->isChecked() && ui->spinVideoTime->value() == 0) {
        refuseStart(tr("The video time must be at least one second!"));
        return;
    }
    startAt = startNow ? now() : ui->dateTimeEdit->dateTime();
    taken = 0;
    armed = true;
    ui->startButton->setEnabled(false);
    ui->startButton->setChecked(true);
    tickTimer->start(1000);
    setFieldsEnabled(false);
    ui->cancelButton->setEnabled(true);
    countdownTimer->start();
    showProgress();
    if (ui->radioPhoto->isChecked() && timeLapseCheck->isChecked()) {
        timeLapseRunning = true;
        emit doTimeLapse(true);
    }
    // The first capture at once, after the button's own press has been
    // handled.
    if (startNow)
        QTimer::singleShot(0, this, &MyTimer::timeoutslot);
}

void MyTimer::waitUntil(const QDateTime &end)
{
    // Sleeps in the event loop instead of turning it over and over, which
    // kept a core busy; Stop, close and the clock reaching `end` end it.
    QPointer<MyTimer> self(this);
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    auto check = [&] {
        const qint64 left = self ? now().msecsTo(end) : 0;
        if (!self || closing || !recordingRequested || left <= 0)
            loop.quit();
        else
            wake.start(int(qMin<qint64>(left, ClockCheckMs)));
    };
    connect(&wake, &QTimer::timeout, &loop, check);
    check();
    if (!wake.isActive())
        return;
    videoWait = &loop;
    loop.exec();
    if (self)
        videoWait = nullptr;
}

void MyTimer::recordOneVideo()
{
    // The wait runs inside this handler with the event loop turning, so the
    // dialog may be stopped or closed meanwhile: both end the wait, and
    // every start is matched by exactly one stop.
    recordingRequested = true;
    recordingNow = true;
    emit doRecord(true);
    countCapture();
    QPointer<MyTimer> self(this);
    waitUntil(now().addMSecs(qint64(ui->spinVideoTime->value()) * 1000));
    if (!self)
        return;
    recordingNow = false;
    showProgress();
    if (recordingRequested) {
        recordingRequested = false;
        emit doRecord(false);
    }
}

void MyTimer::timeoutslot()
{
    // A tick that falls due while a video is being waited for must not
    // start a second, nested one.
    if (inTick || !armed)
        return;
    inTick = true;
    QPointer<MyTimer> self(this);
    const int series = seriesId;
    const int total = ui->spinTotalNumber->value();
    const bool video = ui->radioVideo->isChecked();
    // After a video's wait: false when the dialog went, or the series was
    // stopped, meanwhile.
    auto goesOn = [&] { return self && !closing && seriesId == series; };

    if (remaining != 0) {
        if (!video) {
            emit doCapture();
            --remaining;
            showCount(total - remaining);
            countCapture();
        } else {
            showCount(total - remaining);
            recordOneVideo();
            if (!goesOn()) {
                if (self)
                    inTick = false;
                return;
            }
            --remaining;
        }
        if (remaining == 0) {
            Stop();
            close();
        }
    } else if (secondsToStart() <= 0) {
        // Reached or passed: a late tick (a suspend, a busy interface, the
        // clock set forward) may jump over the start second.
        tickTimer->stop();
        remaining = total - 1;
        showCount(1);
        if (!video) {
            emit doCapture();
            countCapture();
        } else {
            recordOneVideo();
            if (!goesOn()) {
                if (self)
                    inTick = false;
                return;
            }
        }
        if (remaining == 0) {
            Stop();
            close();
        } else {
            tickTimer->start(ui->spinInterval->value() * 1000);
            showProgress();
        }
    }
    inTick = false;
}

void MyTimer::Stop()
{
    tickTimer->stop();
    countdownTimer->stop();
    armed = false;
    recordingNow = false;
    ++seriesId;
    if ((ui->radioVideo->isChecked() && remaining != 0) || recordingRequested) {
        recordingRequested = false;
        emit doRecord(false);
    }
    if (videoWait)
        videoWait->quit();
    endTimeLapse();
    remaining = 0;
    showCount(0);
    ui->startButton->setEnabled(true);
    ui->startButton->setChecked(false);
    ui->startButton->setDown(false);
    setFieldsEnabled(true);
    ui->cancelButton->setEnabled(false);
    showProgress();
}

void MyTimer::endTimeLapse()
{
    if (!timeLapseRunning)
        return;
    timeLapseRunning = false;
    emit doTimeLapse(false);
}

void MyTimer::setPhotoRadio(bool on)
{
    ui->spinVideoTime->setEnabled(!on);
    timeLapseCheck->setEnabled(on);
}

void MyTimer::closeEvent(QCloseEvent *event)
{
    closing = true;
    tickTimer->stop();
    countdownTimer->stop();
    armed = false;
    emit progressChanged(QString());
    if (videoWait)
        videoWait->quit();
    if (recordingRequested) {
        recordingRequested = false;
        emit doRecord(false);
    }
    endTimeLapse();
    QDialog::closeEvent(event);
}
