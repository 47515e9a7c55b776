/*
 * Exercises the MyTimer dialog, which schedules a series of photos or videos from a start time, a
 * count and an interval. Most tests give the dialog a clock that the test sets, and call its tick
 * slot directly, so a series runs at once and the same way each time. The dialog's doCapture,
 * doRecord and doTimeLapse signals are logged as words in TimerFixture::events and compared
 * afterwards. A video waits on that clock while it records, so ClockDriver moves the clock on from
 * a fast real timer and can inject one call into the wait. A few tests use the real clock instead,
 * one of them inside a MainWindow with a simulated microscope.
 */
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
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QDir>
#include <QLCDNumber>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

namespace {
// Looks up a child of the dialog by object name. A null dialog, which a QPointer becomes once the
// dialog has deleted itself, gives nullptr instead of a crash.
template<typename T>
T *part(QObject *dialog, const char *name)
{
    return dialog ? dialog->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Returns the CPU time, user plus system, used so far by the calling thread, in seconds. The
// difference between two calls measures how hard the thread worked in between.
double threadCpuSeconds()
{
    rusage usage{};
    // RUSAGE_THREAD limits the count to this thread, so work done by other threads does not
    // inflate the figure.
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

// A dialog on a clock the test moves.
struct TimerFixture
{
    // The clock starts ten seconds before the start time, which the dialog requires to be in the
    // future. Tests that call Start without moving the clock rely on this.
    TimerFixture()
        : start(QDate(2026, 5, 4), QTime(10, 0, 0))
        , now(start.addSecs(-10))
        , dialog(new MyTimer)
    {
        // The dialog asks this lambda for the current time, so setting `now` is all it takes to
        // move its clock. The lambda captures the fixture, which must therefore outlive the
        // dialog, as the destructor ensures.
        dialog->setClock([this] { return now; });
        part<QDateTimeEdit>(dialog, "dateTimeEdit")->setDateTime(start);
        // Each signal becomes a word in `events`, so a test can compare the exact order of photos,
        // recording starts and stops, and time-lapse brackets.
        QObject::connect(dialog, &MyTimer::doCapture, [this] { events << QStringLiteral("photo"); });
        QObject::connect(dialog, &MyTimer::doRecord, [this](bool on) {
            events << (on ? QStringLiteral("start") : QStringLiteral("stop"));
        });
        QObject::connect(dialog, &MyTimer::doTimeLapse, [this](bool on) {
            events << (on ? QStringLiteral("time-lapse") : QStringLiteral("time-lapse end"));
        });
        dialog->show();
    }
    // Deleting a null QPointer does nothing, so a dialog that already deleted itself is not
    // deleted twice.
    ~TimerFixture() { delete dialog; }

    // A tick of the dialog's timer at `offsetMs` from the start time.
    void tickAt(qint64 offsetMs)
    {
        // The clock moves first so that the slot, called straight away rather than by the real
        // timer, sees the new time; for example, tickAt(-300) is 0.3 s before the start.
        now = start.addMSecs(offsetMs);
        dialog->timeoutslot();
    }
    // Gives -1 once the dialog is gone, so a comparison fails instead of reading through a null
    // part.
    int display() const { return dialog ? int(part<QLCDNumber>(dialog, "lcdNumber")->value()) : -1; }
    QSpinBox *spin(const char *name) const { return part<QSpinBox>(dialog, name); }
    QPushButton *button(const char *name) const { return part<QPushButton>(dialog, name); }
    QRadioButton *radio(const char *name) const { return part<QRadioButton>(dialog, name); }
    QTimer *tickTimer() const { return part<QTimer>(dialog, "tickTimer"); }

    QDateTime start;
    QDateTime now;
    // A QPointer rather than a plain pointer, because several series end with the dialog deleting
    // itself. The pointer then turns null, which tests wait for and which display() and the
    // destructor handle.
    QPointer<MyTimer> dialog;
    QStringList events;
};

// Moves the clock on while a video is being waited for.
class ClockDriver : public QObject
{
public:
    // Starts a 2 ms real timer that adds 500 ms to *now at each timeout, so a ten-second recording
    // passes in about 20 timeouts, some 40 ms of real time. It only runs while something spins the
    // event loop, as the dialog does while it waits. The timer stops when the driver goes out of
    // scope.
    ClockDriver(QDateTime *now, std::function<void()> during = {})
        : m_now(now)
        , m_during(std::move(during))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            *m_now = m_now->addMSecs(500);
            if (m_during) {
                // The callback is moved out and cleared before it runs. If it spins the event loop
                // and this timeout fires again, it is not called a second time.
                auto once = std::move(m_during);
                m_during = {};
                once();
            }
        });
        m_timer.start(2);
    }

private:
    // Points at the fixture's clock, which must outlive the driver.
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
    void timeLapseBracketsTheSeries_data();
    void timeLapseBracketsTheSeries();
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
    void lateTickStillStarts_data();
    void lateTickStillStarts();
    void videoTimeZeroIsRefused();
    void videoWaitSleeps();
    void typingADateAndTimeTakes_data();
    void typingADateAndTimeTakes();
    void clickingTheFieldChangesNothing();
    void startNowIsTheDefault();
    void settingAStartTimeTurnsStartNowOff();
    void progressShowsCountAndCountdown();
};

void TestMyTimer::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

// Checks the defaults a user sees on opening: photo mode, the date format that the typing test
// relies on, and every spin box ranging from 0 to 99 and set to 10. The video time, the counter
// and the cancel button stay disabled until they apply.
void TestMyTimer::form()
{
    MyTimer dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Timer"));
    QCOMPARE(dialog.objectName(), QStringLiteral("MyTimer"));
    QVERIFY(part<QRadioButton>(&dialog, "radioPhoto")->isChecked());
    QCOMPARE(part<QDateTimeEdit>(&dialog, "dateTimeEdit")->displayFormat(),
             QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    for (const char *name : {"spinInterval", "spinVideoTime", "spinTotalNumber"}) {
        QSpinBox *box = part<QSpinBox>(&dialog, name);
        QCOMPARE(box->minimum(), 0);
        QCOMPARE(box->maximum(), 99);
        QCOMPARE(box->value(), 10);
    }
    QVERIFY(!part<QSpinBox>(&dialog, "spinVideoTime")->isEnabled());
    QVERIFY(!part<QLCDNumber>(&dialog, "lcdNumber")->isEnabled());
    QVERIFY(!part<QPushButton>(&dialog, "cancelButton")->isEnabled());
    QCOMPARE(part<QPushButton>(&dialog, "startButton")->size(), QSize(88, 38));
    QCOMPARE(part<QPushButton>(&dialog, "closeButton")->text(), QStringLiteral("Close"));
}

void TestMyTimer::startTimeMustBeLater()
{
    TimerFixture f;
    // With the clock on the start second itself, Start must refuse: the start time has to lie
    // strictly later.
    f.now = f.start; // the start time is the current second
    MessageBoxAnswerer answerer;
    // MessageBoxAnswerer records the warning box that the press and release bring up, so its text,
    // title and buttons can be checked.
    QTest::mousePress(f.button("startButton"), Qt::LeftButton);
    QTest::mouseRelease(f.button("startButton"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"The start time must be later than the current system time!"});
    QCOMPARE(answerer.titles, QStringList{"Warning"});
    QCOMPARE(answerer.buttons, QStringList{"OK"});
    // After the refusal the dialog is back where it was: the start button is unchecked and
    // enabled, and no ticks are running.
    QVERIFY(!f.button("startButton")->isChecked());
    QVERIFY(f.button("startButton")->isEnabled());
    QVERIFY(!f.tickTimer()->isActive());
}

void TestMyTimer::photoVideoSwitch()
{
    MyTimer dialog;
    part<QRadioButton>(&dialog, "radioVideo")->setChecked(true);
    QVERIFY(part<QSpinBox>(&dialog, "spinVideoTime")->isEnabled());
    part<QRadioButton>(&dialog, "radioPhoto")->setChecked(true);
    QVERIFY(!part<QSpinBox>(&dialog, "spinVideoTime")->isEnabled());
}

void TestMyTimer::timeLapseBracketsTheSeries_data()
{
    QTest::addColumn<bool>("timeLapse");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("events");
    // With a 5 s interval the second photo falls due at tick 4700. The cancelled row never reaches
    // that tick, yet its time-lapse end still follows its single photo.
    QTest::newRow("photos") << false << false << QStringList{"photo", "photo"};
    QTest::newRow("one time-lapse video")
        << true << false << QStringList{"time-lapse", "photo", "photo", "time-lapse end"};
    QTest::newRow("a cancelled series still ends its video")
        << true << true << QStringList{"time-lapse", "photo", "time-lapse end"};
}

void TestMyTimer::timeLapseBracketsTheSeries()
{
    QFETCH(bool, timeLapse);
    QFETCH(bool, cancel);
    QFETCH(QStringList, events);
    TimerFixture f;
    auto *check = part<QCheckBox>(f.dialog, "timeLapseCheck");
    // Only a series of photos goes into a time-lapse video.
    f.radio("radioVideo")->setChecked(true);
    // The time-lapse box is enabled only in photo mode, and it is disabled again once a series
    // runs.
    QVERIFY(!check->isEnabled());
    f.radio("radioPhoto")->setChecked(true);
    QVERIFY(check->isEnabled());
    check->setChecked(timeLapse);
    f.spin("spinTotalNumber")->setValue(2);
    f.spin("spinInterval")->setValue(5);
    f.dialog->Start();
    QVERIFY(!check->isEnabled());
    // At 0.3 s before the start the tick falls within the start second, so the first photo is
    // taken here; 4700 is that point plus the 5 s interval.
    f.tickAt(-300);
    if (cancel)
        QTest::mouseClick(f.button("cancelButton"), Qt::LeftButton);
    else
        f.tickAt(4700);
    QCOMPARE(f.events, events);
}

void TestMyTimer::photoSeries()
{
    TimerFixture f;
    f.spin("spinTotalNumber")->setValue(3);
    f.spin("spinInterval")->setValue(5);
    f.dialog->Start();
    // Start only arms the tick timer and locks the form; nothing is captured until a tick comes
    // near the start time.
    QVERIFY(f.tickTimer()->isActive());
    QVERIFY(!part<QDateTimeEdit>(f.dialog, "dateTimeEdit")->isEnabled() && f.button("cancelButton")->isEnabled());
    // Ticks once a second, about 0.3 s before each whole second.
    for (qint64 t = -5300; t < -1000; t += 1000)
        f.tickAt(t);
    // The four ticks at -5300, -4300, -3300 and -2300 ms are all more than a second before the
    // start, so none of them takes a photo.
    QVERIFY(f.events.isEmpty());
    f.tickAt(-300); // within a second of the start: the first photo
    QCOMPARE(f.events, QStringList{"photo"});
    QCOMPARE(f.display(), 1);
    // After the first capture the tick timer switches from pacing by the second to the interval: 5
    // s times 1000 ms.
    QCOMPARE(f.tickTimer()->interval(), 5000);
    f.tickAt(4700);
    QCOMPARE(f.display(), 2);
    // The third tick reaches the total of 3, which ends the series.
    f.tickAt(9700);
    QCOMPARE(f.events, QStringList({"photo", "photo", "photo"}));
    QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 15000); // the dialog closes after the last one
}

void TestMyTimer::singlePhoto()
{
    TimerFixture f;
    f.spin("spinTotalNumber")->setValue(1);
    f.dialog->Start();
    f.tickAt(-200);
    QCOMPARE(f.events, QStringList{"photo"});
    QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 15000);
}

void TestMyTimer::totalZeroRunsUntilStop()
{
    TimerFixture f;
    // A total of 0 means no limit: the series keeps going until it is cancelled.
    f.spin("spinTotalNumber")->setValue(0);
    f.spin("spinInterval")->setValue(2);
    f.dialog->Start();
    f.tickAt(-100);
    for (int i = 1; i <= 5; ++i)
        f.tickAt(i * 2000 - 100);
    // One photo at -100 and five more in 2 s steps, from 1900 to 9900, make six, and the dialog
    // stays open.
    QCOMPARE(f.events.size(), 6);
    QVERIFY(f.dialog);
    QTest::mouseClick(f.button("cancelButton"), Qt::LeftButton);
    // Cancelling resets the counter to 0, stops the ticks and unlocks the form for another start.
    QCOMPARE(f.display(), 0);
    QVERIFY(!f.tickTimer()->isActive());
    QVERIFY(f.button("startButton")->isEnabled() && part<QDateTimeEdit>(f.dialog, "dateTimeEdit")->isEnabled());
    QVERIFY(!f.button("cancelButton")->isEnabled());
}

void TestMyTimer::intervalZero()
{
    TimerFixture f;
    f.spin("spinTotalNumber")->setValue(4);
    f.spin("spinInterval")->setValue(0);
    f.dialog->Start();
    // Only the first photo comes from a direct tick. The rest are left to the dialog's own 0 ms
    // timer, which fires on each pass of the event loop that QTRY spins.
    f.tickAt(-100);
    // The timer runs again at once: the rest follow as fast as events allow.
    QTRY_COMPARE_WITH_TIMEOUT(f.events.size(), 4, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 15000);
}

void TestMyTimer::videoSeries()
{
    TimerFixture f;
    f.radio("radioVideo")->setChecked(true);
    f.spin("spinTotalNumber")->setValue(2);
    f.spin("spinVideoTime")->setValue(10);
    f.spin("spinInterval")->setValue(30);
    f.dialog->Start();
    {
        // A tick that falls due during the wait must not nest.
        ClockDriver driver(&f.now, [&] { f.dialog->timeoutslot(); });
        // Starts the first video. The driver lets about 10 s pass on the fake clock during the
        // recording, and its single injected tick arrives in the middle of the wait.
        f.tickAt(-300);
    }
    QCOMPARE(f.events, QStringList({"start", "stop"}));
    QVERIFY(f.now >= f.start.addSecs(9)); // the video lasted its ten seconds
    QCOMPARE(f.display(), 1);
    // The 30 s interval replaces the pacing by the second after the first video.
    QCOMPARE(f.tickTimer()->interval(), 30000);
    {
        ClockDriver driver(&f.now);
        // Any tick past the interval takes the second and last video, after which the dialog
        // deletes itself.
        f.tickAt(40000);
    }
    QCOMPARE(f.events, QStringList({"start", "stop", "start", "stop"}));
    QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 15000);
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
    // In the photo row this unchecks nothing, since photo is the default mode.
    f.radio("radioVideo")->setChecked(video);
    f.spin("spinTotalNumber")->setValue(5);
    f.spin("spinInterval")->setValue(3);
    f.dialog->Start();
    if (video) {
        // Stop is called from inside the recording wait, one 500 ms step in. The wait has to end
        // at once with a single stop signal, not after the video time has run out.
        ClockDriver driver(&f.now, [&] { f.dialog->Stop(); });
        f.tickAt(-100);
        QCOMPARE(f.events, QStringList({"start", "stop"})); // one stop, at once
    } else {
        // With a 3 s interval the ticks at -100 and 2900 take two of the five photos before the
        // stop.
        f.tickAt(-100);
        f.tickAt(2900);
        f.dialog->Stop();
        QCOMPARE(f.events.size(), 2);
    }
    QCOMPARE(f.display(), 0);
    QVERIFY(!f.tickTimer()->isActive());
    QVERIFY(f.spin("spinTotalNumber")->isEnabled());
    // The video time box comes back enabled only in video mode, as after opening.
    QCOMPARE(f.spin("spinVideoTime")->isEnabled(), video);
    const int before = f.events.size();
    f.tickAt(10000); // a stray tick after the stop captures nothing
    QCOMPARE(f.events.size(), before);
}

void TestMyTimer::closingDuringVideoWait()
{
    TimerFixture f;
    f.radio("radioVideo")->setChecked(true);
    f.spin("spinTotalNumber")->setValue(3);
    f.dialog->Start();
    {
        // Closing from inside the recording wait must still let the recording stop before the
        // dialog goes away.
        ClockDriver driver(&f.now, [&] { f.dialog->close(); });
        f.tickAt(-100);
    }
    QCOMPARE(f.events, QStringList({"start", "stop"}));
    QTRY_VERIFY_WITH_TIMEOUT(!f.dialog, 15000); // deleted once the wait had ended
}

void TestMyTimer::seriesThroughSimulatedMicroscope()
{
    QTemporaryDir photos;
    // Photos go to a temporary folder, so the file count below is exact.
    GlobelSettings::instance()->photoDir = photos.path();
    FakePlatform platform;
    // The fake platform with a simulated microscope supplies camera frames. The wait below makes
    // sure the live view has one before the timer is opened.
    attachSimulatedMicroscope(platform);
    MainWindow window;
    window.show();
    window.doCameraTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 5000);

    windowAction(&window, "actionTimer")->trigger();
    MyTimer *timer = window.findChild<MyTimer *>();
    QVERIFY(timer);
    part<QSpinBox>(timer, "spinTotalNumber")->setValue(3);
    part<QSpinBox>(timer, "spinInterval")->setValue(0);
    // The start is set two seconds ahead on the real clock. With an interval of 0, the three
    // photos follow each other as soon as the first is due.
    part<QDateTimeEdit>(timer, "dateTimeEdit")->setDateTime(QDateTime::currentDateTime().addSecs(2));
    timer->Start();
    // Each capture must show up both in the gallery and as a JPEG file in the folder.
    QTRY_COMPARE_WITH_TIMEOUT(photoGallery(&window)->count(), 3, 8000);
    QCOMPARE(QDir(photos.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 3);
}

void TestMyTimer::lateTickStillStarts_data()
{
    QTest::addColumn<bool>("video");
    QTest::newRow("photo") << false;
    QTest::newRow("video") << true;
}

void TestMyTimer::lateTickStillStarts()
{
    // A suspend, a busy interface or the clock set forward: the tick after
    // the one at T-1.3 s comes at T+2.5 s, past the start second.
    QFETCH(bool, video);
    TimerFixture f;
    f.radio("radioVideo")->setChecked(video);
    f.spin("spinTotalNumber")->setValue(2);
    f.spin("spinVideoTime")->setValue(1);
    f.dialog->Start();
    // At -1300 the tick is more than a second early, so nothing happens yet.
    f.tickAt(-1300);
    QVERIFY(f.events.isEmpty());
    {
        // The driver keeps the fake clock moving in case the late tick starts a one-second
        // recording that waits on it.
        ClockDriver driver(&f.now);
        f.tickAt(2500);
    }
    // The late tick still takes the first capture, photo or video, rather than skipping past the
    // start.
    QCOMPARE(f.events, video ? QStringList({"start", "stop"}) : QStringList{"photo"});
    QCOMPARE(f.display(), 1);
}

void TestMyTimer::videoTimeZeroIsRefused()
{
    // Its recording would be asked to stop before it had started, and run
    // on unlisted.
    TimerFixture f;
    f.radio("radioVideo")->setChecked(true);
    f.spin("spinVideoTime")->setValue(0);
    MessageBoxAnswerer answerer;
    QTest::mousePress(f.button("startButton"), Qt::LeftButton);
    QTest::mouseRelease(f.button("startButton"), Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList{"The video time must be at least one second!"});
    QVERIFY(!f.button("startButton")->isChecked());
    QVERIFY(!f.tickTimer()->isActive());
    QVERIFY(f.spin("spinVideoTime")->isEnabled());
    // No series was armed by the refused start, so a tick at the start time captures nothing.
    f.tickAt(0);
    QVERIFY(f.events.isEmpty());

    // A photo series does not use the video time.
    f.radio("radioPhoto")->setChecked(true);
    // The tick at 0 left the clock on the start second, which Start would refuse. Moving it back
    // ten seconds isolates the video-time check.
    f.now = f.start.addSecs(-10);
    f.dialog->Start();
    QVERIFY(f.tickTimer()->isActive());
}

void TestMyTimer::videoWaitSleeps()
{
    // On the real clock: a one-second video while the event loop would have
    // spun, taking a whole core, in the old wait.
    QPointer<MyTimer> dialog(new MyTimer);
    part<QRadioButton>(dialog, "radioVideo")->setChecked(true);
    part<QSpinBox>(dialog, "spinTotalNumber")->setValue(1);
    part<QSpinBox>(dialog, "spinVideoTime")->setValue(1);
    // The start is set 1.5 s ahead on the real clock with a single one-second video, so the dialog
    // deletes itself after one recording.
    part<QDateTimeEdit>(dialog, "dateTimeEdit")->setDateTime(QDateTime::currentDateTime().addMSecs(1500));
    double cpuAtStart = -1;
    double cpuAtStop = -1;
    QElapsedTimer wall;
    qint64 wallMs = 0;
    // Wall time and thread CPU are sampled at the signals for the start and stop of recording.
    // Both signals run on this thread, the one that waits.
    connect(dialog, &MyTimer::doRecord, [&](bool on) {
        if (on) {
            wall.start();
            cpuAtStart = threadCpuSeconds();
        } else {
            wallMs = wall.elapsed();
            cpuAtStop = threadCpuSeconds();
        }
    });
    dialog->show();
    dialog->Start();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 15000);
    // A negative cpuAtStop means the stop signal never came.
    QVERIFY(cpuAtStop >= 0);
    QVERIFY2(wallMs >= 900, qPrintable(QString::number(wallMs)));
    const double busy = cpuAtStop - cpuAtStart;
    // The wait must use less than 30% of one core: for a 1000 ms wait, that is under 0.3 s of CPU.
    QVERIFY2(busy < 0.3 * wallMs / 1000.0,
             qPrintable(QStringLiteral("%1 s of CPU in %2 ms").arg(busy).arg(wallMs)));
}

void TestMyTimer::typingADateAndTimeTakes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("whole date and time") << "2027/01/02 03:04:05"
                                         << QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5));
    QTest::newRow("later the same day") << "2026/05/04 18:30:00"
                                        << QDateTime(QDate(2026, 5, 4), QTime(18, 30, 0));
    QTest::newRow("end of a month") << "2026/12/31 23:59:59"
                                    << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
}

void TestMyTimer::typingADateAndTimeTakes()
{
    QFETCH(QString, typed);
    QFETCH(QDateTime, expected);
    TimerFixture f;
    QDateTimeEdit *edit = part<QDateTimeEdit>(f.dialog, "dateTimeEdit");
    edit->setFocus();
    // Home puts the cursor in the first section, so the typed text, in the yyyy/MM/dd hh:mm:ss
    // format, overwrites every field in turn. Tab then moves focus away to commit it.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->dateTime(), expected);
}

void TestMyTimer::clickingTheFieldChangesNothing()
{
    TimerFixture f;
    // The resize makes the field wide enough for the three click points: near the left edge, at
    // the centre, and 30 px in from the right.
    f.dialog->resize(400, 360);
    QDateTimeEdit *edit = part<QDateTimeEdit>(f.dialog, "dateTimeEdit");
    const QDateTime before = edit->dateTime();
    for (const QPoint at : {QPoint(8, edit->height() / 2), edit->rect().center(),
                            QPoint(edit->width() - 30, edit->height() / 2)}) {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(edit->dateTime(), before);
    }
}

void TestMyTimer::startNowIsTheDefault()
{
    // Opened and started at once, as a user pressing Return does: no
    // refusal, the first photo now, the next after the interval.
    QPointer<MyTimer> dialog = new MyTimer;
    QStringList events;
    connect(dialog, &MyTimer::doCapture, [&] { events << QStringLiteral("photo"); });
    dialog->show();
    // Start now is checked on opening, so pressing start on the real clock takes the first photo
    // without the start-time check.
    QVERIFY(part<QCheckBox>(dialog, "startNowCheck")->isChecked());
    MessageBoxAnswerer answerer;
    QTest::mousePress(part<QPushButton>(dialog, "startButton"), Qt::LeftButton);
    QTest::mouseRelease(part<QPushButton>(dialog, "startButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(events, QStringList{"photo"}, 30000);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(int(part<QLCDNumber>(dialog, "lcdNumber")->value()), 1);
    QVERIFY(part<QTimer>(dialog, "tickTimer")->isActive());
    // The default interval of 10 s, in milliseconds, paces the series after the first photo.
    QCOMPARE(part<QTimer>(dialog, "tickTimer")->interval(), 10000);
    // The start-now box stays locked while the series runs.
    QVERIFY(!part<QCheckBox>(dialog, "startNowCheck")->isEnabled());
    delete dialog;
}

void TestMyTimer::settingAStartTimeTurnsStartNowOff()
{
    MyTimer dialog;
    QDateTimeEdit *edit = part<QDateTimeEdit>(&dialog, "dateTimeEdit");
    // Any change of the start time, here an hour later, unchecks start now.
    edit->setDateTime(edit->dateTime().addSecs(3600));
    QVERIFY(!part<QCheckBox>(&dialog, "startNowCheck")->isChecked());
}

void TestMyTimer::progressShowsCountAndCountdown()
{
    TimerFixture f;
    f.spin("spinTotalNumber")->setValue(3);
    f.spin("spinInterval")->setValue(30);
    // The spy records each progressChanged signal; its first argument is the same text the label
    // shows.
    QSignalSpy progress(f.dialog.data(), &MyTimer::progressChanged);
    QLabel *label = part<QLabel>(f.dialog, "nextCaptureLabel");
    QCOMPARE(label->text(), QString());
    f.dialog->Start();
    // The fixture clock is ten seconds before the start, hence 00:10 before any tick.
    QCOMPARE(label->text(), QStringLiteral("First capture in 00:10"));
    QCOMPARE(progress.last().at(0).toString(), label->text());
    f.tickAt(0);
    // After the first photo the label counts captures against the total and counts down to the
    // next one, 30 s away.
    QVERIFY2(label->text().startsWith(QLatin1String("1 of 3 taken, next in 00:")), qPrintable(label->text()));
    // The countdown follows the real timer, which a busy machine may have
    // let run a moment already.
    const int seconds = label->text().right(2).toInt();
    // The last two characters are the seconds. The range 25 to 30 leaves a few seconds in which
    // the real 30 s timer may already have run.
    QVERIFY2(seconds >= 25 && seconds <= 30, qPrintable(label->text()));
    // Stopping clears the label and sends an empty text as well.
    f.dialog->Stop();
    QCOMPARE(label->text(), QString());
    QCOMPARE(progress.last().at(0).toString(), QString());
}

ORVELLE_TEST_MAIN(TestMyTimer)
#include "tst_mytimer.moc"
