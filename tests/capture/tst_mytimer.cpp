#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "capture/devicelookup.h"
#include "capture/framelabel.h"
#include "capture/mytimer.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "gallery/photoview.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDir>
#include <QLCDNumber>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

// A dialog on a clock the test moves.
struct TimerFixture
{
    TimerFixture()
        : start(QDate(2026, 5, 4), QTime(10, 0, 0))
        , now(start.addSecs(-10))
        , dialog(new MyTimer)
    {
        dialog->setClock([this] { return now; });
        dialog->dateTimeEdit->setDateTime(start);
        QObject::connect(dialog, &MyTimer::doCapture, [this] { events << QStringLiteral("photo"); });
        QObject::connect(dialog, &MyTimer::doRecord, [this](bool on) {
            events << (on ? QStringLiteral("start") : QStringLiteral("stop"));
        });
        dialog->show();
    }
    ~TimerFixture() { delete dialog; }

    // A tick of the dialog's timer at `offsetMs` from the start time.
    void tickAt(qint64 offsetMs)
    {
        now = start.addMSecs(offsetMs);
        dialog->timeoutslot();
    }
    int display() const { return dialog ? int(dialog->lcdNumber->value()) : -1; }

    QDateTime start;
    QDateTime now;
    QPointer<MyTimer> dialog;
    QStringList events;
};

// Moves the clock on while a video is being waited for.
class ClockDriver : public QObject
{
public:
    ClockDriver(QDateTime *now, std::function<void()> during = {})
        : m_now(now)
        , m_during(std::move(during))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            *m_now = m_now->addMSecs(500);
            if (m_during) {
                auto once = std::move(m_during);
                m_during = {};
                once();
            }
        });
        m_timer.start(2);
    }

private:
    QDateTime *m_now;
    std::function<void()> m_during;
    QTimer m_timer;
};

class TestMyTimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void startTimeMustBeLater();
    void photoVideoSwitch();
    void photoSeries();
    void singlePhoto();
    void totalZeroRunsUntilStop();
    void intervalZero();
    void videoSeries();
    void stopDuringSeries_data();
    void stopDuringSeries();
    void closingDuringVideoWait();
    void seriesThroughSimulatedMicroscope();
};

void TestMyTimer::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestMyTimer::form()
{
    MyTimer dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Timer"));
    QCOMPARE(dialog.objectName(), QStringLiteral("MyTimer"));
    QVERIFY(dialog.radioPhoto->isChecked());
    QCOMPARE(dialog.dateTimeEdit->displayFormat(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    for (QSpinBox *box : {dialog.spinInterval, dialog.spinVideoTime, dialog.spinTotalNumber}) {
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 99);
        QCOMPARE(box->value(), 10);
    }
    QVERIFY(!dialog.spinVideoTime->isEnabled());
    QVERIFY(!dialog.lcdNumber->isEnabled());
    QVERIFY(!dialog.cancelButton->isEnabled());
    QCOMPARE(dialog.startButton->size(), QSize(88, 38));
    QCOMPARE(dialog.closeButton->text(), QStringLiteral("Close"));
}

void TestMyTimer::startTimeMustBeLater()
{
    TimerFixture f;
    f.now = f.start; // the start time is the current second
    MessageBoxAnswerer answerer;
    QTest::mousePress(f.dialog->startButton, Qt::LeftButton);
    QTest::mouseRelease(f.dialog->startButton, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"The start time must be later than the current system time!"});
    QCOMPARE(answerer.titles, QStringList{"Warning"});
    QVERIFY(!f.dialog->startButton->isChecked());
    QVERIFY(f.dialog->startButton->isEnabled());
    QVERIFY(!f.dialog->tickTimer->isActive());
}

void TestMyTimer::photoVideoSwitch()
{
    MyTimer dialog;
    dialog.radioVideo->setChecked(true);
    QVERIFY(dialog.spinVideoTime->isEnabled());
    dialog.radioPhoto->setChecked(true);
    QVERIFY(!dialog.spinVideoTime->isEnabled());
}

void TestMyTimer::photoSeries()
{
    TimerFixture f;
    f.dialog->spinTotalNumber->setValue(3);
    f.dialog->spinInterval->setValue(5);
    f.dialog->Start();
    QVERIFY(f.dialog->tickTimer->isActive());
    QVERIFY(!f.dialog->dateTimeEdit->isEnabled() && f.dialog->cancelButton->isEnabled());
    // Ticks once a second, about 0.3 s before each whole second.
    for (qint64 t = -5300; t < -1000; t += 1000)
        f.tickAt(t);
    QVERIFY(f.events.isEmpty());
    f.tickAt(-300); // within a second of the start: the first photo
    QCOMPARE(f.events, QStringList{"photo"});
    QCOMPARE(f.display(), 1);
    QCOMPARE(f.dialog->tickTimer->interval(), 5000);
    f.tickAt(4700);
    QCOMPARE(f.display(), 2);
    f.tickAt(9700);
    QCOMPARE(f.events, QStringList({"photo", "photo", "photo"}));
    QTRY_VERIFY(!f.dialog); // the dialog closes after the last one
}

void TestMyTimer::singlePhoto()
{
    TimerFixture f;
    f.dialog->spinTotalNumber->setValue(1);
    f.dialog->Start();
    f.tickAt(-200);
    QCOMPARE(f.events, QStringList{"photo"});
    QTRY_VERIFY(!f.dialog);
}

void TestMyTimer::totalZeroRunsUntilStop()
{
    TimerFixture f;
    f.dialog->spinTotalNumber->setValue(0);
    f.dialog->spinInterval->setValue(2);
    f.dialog->Start();
    f.tickAt(-100);
    for (int i = 1; i <= 5; ++i)
        f.tickAt(i * 2000 - 100);
    QCOMPARE(f.events.size(), 6);
    QVERIFY(f.dialog);
    QTest::mouseClick(f.dialog->cancelButton, Qt::LeftButton);
    QCOMPARE(f.display(), 0);
    QVERIFY(!f.dialog->tickTimer->isActive());
    QVERIFY(f.dialog->startButton->isEnabled() && f.dialog->dateTimeEdit->isEnabled());
    QVERIFY(!f.dialog->cancelButton->isEnabled());
}

void TestMyTimer::intervalZero()
{
    TimerFixture f;
    f.dialog->spinTotalNumber->setValue(4);
    f.dialog->spinInterval->setValue(0);
    f.dialog->Start();
    f.tickAt(-100);
    // The timer runs again at once: the rest follow as fast as events allow.
    QTRY_COMPARE(f.events.size(), 4);
    QTRY_VERIFY(!f.dialog);
}

void TestMyTimer::videoSeries()
{
    TimerFixture f;
    f.dialog->radioVideo->setChecked(true);
    f.dialog->spinTotalNumber->setValue(2);
    f.dialog->spinVideoTime->setValue(10);
    f.dialog->spinInterval->setValue(30);
    f.dialog->Start();
    {
        // A tick that falls due during the wait must not nest.
        ClockDriver driver(&f.now, [&] { f.dialog->timeoutslot(); });
        f.tickAt(-300);
    }
    QCOMPARE(f.events, QStringList({"start", "stop"}));
    QVERIFY(f.now >= f.start.addSecs(9)); // the video lasted its ten seconds
    QCOMPARE(f.display(), 1);
    QCOMPARE(f.dialog->tickTimer->interval(), 30000);
    {
        ClockDriver driver(&f.now);
        f.tickAt(40000);
    }
    QCOMPARE(f.events, QStringList({"start", "stop", "start", "stop"}));
    QTRY_VERIFY(!f.dialog);
}

void TestMyTimer::stopDuringSeries_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("video, stopped while recording") << true;
}

void TestMyTimer::stopDuringSeries()
{
    QFETCH(bool, video);
    TimerFixture f;
    f.dialog->radioVideo->setChecked(video);
    f.dialog->spinTotalNumber->setValue(5);
    f.dialog->spinInterval->setValue(3);
    f.dialog->Start();
    if (video) {
        ClockDriver driver(&f.now, [&] { f.dialog->Stop(); });
        f.tickAt(-100);
        QCOMPARE(f.events, QStringList({"start", "stop"})); // one stop, at once
    } else {
        f.tickAt(-100);
        f.tickAt(2900);
        f.dialog->Stop();
        QCOMPARE(f.events.size(), 2);
    }
    QCOMPARE(f.display(), 0);
    QVERIFY(!f.dialog->tickTimer->isActive());
    QVERIFY(f.dialog->spinTotalNumber->isEnabled());
    QCOMPARE(f.dialog->spinVideoTime->isEnabled(), video);
    const int before = f.events.size();
    f.tickAt(10000); // a stray tick after the stop captures nothing
    QCOMPARE(f.events.size(), before);
}

void TestMyTimer::closingDuringVideoWait()
{
    TimerFixture f;
    f.dialog->radioVideo->setChecked(true);
    f.dialog->spinTotalNumber->setValue(3);
    f.dialog->Start();
    {
        ClockDriver driver(&f.now, [&] { f.dialog->close(); });
        f.tickAt(-100);
    }
    QCOMPARE(f.events, QStringList({"start", "stop"}));
    QTRY_VERIFY(!f.dialog); // deleted once the wait had ended
}

void TestMyTimer::seriesThroughSimulatedMicroscope()
{
    QTemporaryDir photos;
    GlobelSettings::instance()->photoDir = photos.path();
    FakePlatform platform;
    attachSimulatedMicroscope(platform);
    MainWindow window;
    window.show();
    window.doCameraTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 5000);

    windowAction(&window, "actionTimer")->trigger();
    MyTimer *timer = window.findChild<MyTimer *>();
    QVERIFY(timer);
    timer->spinTotalNumber->setValue(3);
    timer->spinInterval->setValue(0);
    timer->dateTimeEdit->setDateTime(QDateTime::currentDateTime().addSecs(2));
    timer->Start();
    QTRY_COMPARE_WITH_TIMEOUT(photoGallery(&window)->count(), 3, 8000);
    QCOMPARE(QDir(photos.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 3);
}

ORVELLE_TEST_MAIN(TestMyTimer)
#include "tst_mytimer.moc"
