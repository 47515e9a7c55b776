#include "mytimer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QFont sized(const QFont &base, int points, bool bold = false)
{
    QFont font = base;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QSpinBox *spinBox(QWidget *parent, const char *name, const QFont &font)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 99);
    box->setValue(10);
    box->setFont(font);
    return box;
}
} // namespace

MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , now([] { return QDateTime::currentDateTime(); })
{
    setAttribute(Qt::WA_DeleteOnClose);
    setupUi();
    tickTimer = new QTimer(this);
    connect(tickTimer, SIGNAL(timeout()), this, SLOT(timeoutslot()));
    connect(startButton, SIGNAL(pressed()), this, SLOT(Start()));
    connect(cancelButton, SIGNAL(released()), this, SLOT(Stop()));
    connect(closeButton, SIGNAL(pressed()), this, SLOT(close()));
    connect(radioPhoto, SIGNAL(toggled(bool)), this, SLOT(setPhotoRadio(bool)));
}

MyTimer::~MyTimer() = default;

void MyTimer::setupUi()
{
    setObjectName(QStringLiteral("MyTimer"));
    setWindowTitle(tr("Timer"));
    resize(282, 310);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setWindowModality(Qt::WindowModal);
    setModal(true);

    const QFont big = sized(font(), 13);
    const QFont medium = sized(font(), 10);

    radioPhoto = new QRadioButton(tr("Photo"), this);
    radioPhoto->setObjectName(QStringLiteral("radioPhoto"));
    radioPhoto->setFont(big);
    radioPhoto->setChecked(true);
    radioVideo = new QRadioButton(tr("Video"), this);
    radioVideo->setObjectName(QStringLiteral("radioVideo"));
    radioVideo->setFont(big);

    dateTimeEdit = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    dateTimeEdit->setObjectName(QStringLiteral("dateTimeEdit"));
    dateTimeEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    dateTimeEdit->setCalendarPopup(true);
    dateTimeEdit->setFont(medium);

    spinInterval = spinBox(this, "spinInterval", medium);
    spinVideoTime = spinBox(this, "spinVideoTime", medium);
    spinVideoTime->setEnabled(false);
    spinTotalNumber = spinBox(this, "spinTotalNumber", medium);

    lcdNumber = new QLCDNumber(this);
    lcdNumber->setObjectName(QStringLiteral("lcdNumber"));
    lcdNumber->setFont(sized(font(), 8, true));
    lcdNumber->setFrameShape(QFrame::Box);
    lcdNumber->setFrameShadow(QFrame::Plain);
    lcdNumber->setSegmentStyle(QLCDNumber::Flat);
    lcdNumber->setSmallDecimalPoint(false);
    lcdNumber->setEnabled(false);
    lcdNumber->display(0);

    startButton = new QPushButton(tr("Start"), this);
    startButton->setObjectName(QStringLiteral("startButton"));
    startButton->setCheckable(true);
    cancelButton = new QPushButton(tr("Stop"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setEnabled(false);
    closeButton = new QPushButton(tr("Close"), this);
    for (QPushButton *button : {startButton, cancelButton, closeButton}) {
        button->setFixedSize(88, 38);
        button->setFont(big);
    }

    auto *radios = new QHBoxLayout;
    radios->addWidget(radioPhoto);
    radios->addWidget(radioVideo);
    auto *form = new QFormLayout;
    auto *label = new QLabel(tr("StartTime"), this);
    label->setObjectName(QStringLiteral("label"));
    form->addRow(label, dateTimeEdit);
    auto *label_3 = new QLabel(tr("Interval(sec):"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    form->addRow(label_3, spinInterval);
    auto *label_2 = new QLabel(tr("Video time(sec):"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    form->addRow(label_2, spinVideoTime);
    auto *label_6 = new QLabel(tr("Total Number:"), this);
    label_6->setObjectName(QStringLiteral("label_6"));
    form->addRow(label_6, spinTotalNumber);
    auto *label_8 = new QLabel(tr("Captured Number:"), this);
    label_8->setObjectName(QStringLiteral("label_8"));
    form->addRow(label_8, lcdNumber);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void MyTimer::setClock(std::function<QDateTime()> clock)
{
    now = std::move(clock);
}

qint64 MyTimer::secondsToStart() const
{
    return now().msecsTo(dateTimeEdit->dateTime()) / 1000;
}

void MyTimer::showCount(int n)
{
    lcdNumber->display(n);
    lcdNumber->repaint();
}

void MyTimer::setFieldsEnabled(bool enabled)
{
    dateTimeEdit->setEnabled(enabled);
    spinInterval->setEnabled(enabled);
    spinTotalNumber->setEnabled(enabled);
    radioPhoto->setEnabled(enabled);
    radioVideo->setEnabled(enabled);
    spinVideoTime->setEnabled(enabled && radioVideo->isChecked());
}

void MyTimer::Start()
{
    if (secondsToStart() <= 0) {
        QMessageBox::warning(nullptr, tr("Warning"),
                             tr("The start time must be later than the current system time!"),
                             QMessageBox::Yes);
        startButton->setChecked(false);
        startButton->setDown(false);
        return;
    }
    startButton->setEnabled(false);
    startButton->setChecked(true);
    tickTimer->start(1000);
    setFieldsEnabled(false);
    cancelButton->setEnabled(true);
}

void MyTimer::recordOneVideo()
{
    // The wait runs inside this handler with the event loop turning, so the
    // dialog may be stopped or closed meanwhile: both end the wait, and
    // every start is matched by exactly one stop.
    recordingRequested = true;
    emit doRecord(true);
    const QDateTime end = now().addMSecs(qint64(spinVideoTime->value()) * 1000);
    QPointer<MyTimer> self(this);
    while (self && !closing && recordingRequested && now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    if (self && recordingRequested) {
        recordingRequested = false;
        emit doRecord(false);
    }
}

void MyTimer::timeoutslot()
{
    // A tick that falls due while a video is being waited for must not
    // start a second, nested one.
    if (inTick)
        return;
    inTick = true;
    QPointer<MyTimer> self(this);
    const int series = seriesId;
    const int total = spinTotalNumber->value();
    const bool video = radioVideo->isChecked();
    // After a video's wait: false when the dialog went, or the series was
    // stopped, meanwhile.
    auto goesOn = [&] { return self && !closing && seriesId == series; };

    if (remaining != 0) {
        if (!video) {
            emit doCapture();
            --remaining;
            showCount(total - remaining);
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
    } else if (secondsToStart() == 0) {
        tickTimer->stop();
        remaining = total - 1;
        showCount(1);
        if (!video) {
            emit doCapture();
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
            tickTimer->start(spinInterval->value() * 1000);
        }
    }
    inTick = false;
}

void MyTimer::Stop()
{
    tickTimer->stop();
    ++seriesId;
    if ((radioVideo->isChecked() && remaining != 0) || recordingRequested) {
        recordingRequested = false;
        emit doRecord(false);
    }
    remaining = 0;
    showCount(0);
    startButton->setEnabled(true);
    startButton->setChecked(false);
    startButton->setDown(false);
    setFieldsEnabled(true);
    cancelButton->setEnabled(false);
}

void MyTimer::setPhotoRadio(bool on)
{
    spinVideoTime->setEnabled(!on);
}

void MyTimer::closeEvent(QCloseEvent *event)
{
    closing = true;
    tickTimer->stop();
    if (recordingRequested) {
        recordingRequested = false;
        emit doRecord(false);
    }
    QDialog::closeEvent(event);
}
