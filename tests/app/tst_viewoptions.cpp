// The live view's options on their own: a live view and the entries that
// set them on a plain widget, the full-screen and stamp entries wired as the
// window's form wires them.
#include "app/globelsettings.h"
#include "app/viewoptions.h"
#include "capture/framelabel.h"
#include "testharness.h"

#include <QAction>

namespace {
QAction *checkable(QWidget *owner)
{
    auto *action = new QAction(owner);
    action->setCheckable(true);
    return action;
}

// The widgets ViewOptions works on, all owned by one window so they go with the View; build it
// only after setting GlobelSettings, since the tests expect ViewOptions to read the settings when
// it is constructed.
struct View
{
    View()
    {
        widgets.liveView = new FrameLabel(&window);
        widgets.liveView->setFixedSize(640, 480);
        widgets.fullScreen = checkable(&window);
        widgets.crossingOn = checkable(&window);
        widgets.crossingOff = checkable(&window);
        widgets.stampOn = checkable(&window);
        widgets.stampOff = checkable(&window);
        widgets.stampOff->setChecked(true);
        // These two stay plain actions; startsAsTheSettingsSay expects ViewOptions itself to make
        // them checkable.
        widgets.stretch = new QAction(&window);
        widgets.scaleBar = new QAction(&window);
        // The connections are made after construction, so whatever ViewOptions checks while
        // starting up does not reach its slots through them.
        options = new ViewOptions(&window, widgets);
        // Full screen and stamp follow toggled(bool), so even a setChecked reaches the slot;
        // showCrossing takes no argument and is reached only when either crossing entry is
        // triggered.
        QObject::connect(widgets.fullScreen, SIGNAL(toggled(bool)), options, SLOT(setFullScreen(bool)));
        QObject::connect(widgets.stampOn, SIGNAL(toggled(bool)), options, SLOT(showStamp(bool)));
        QObject::connect(widgets.crossingOn, SIGNAL(triggered()), options, SLOT(showCrossing()));
        QObject::connect(widgets.crossingOff, SIGNAL(triggered()), options, SLOT(showCrossing()));
    }

    // White pixels in the bottom right of the live view, where the bar goes.
    int whiteInCorner() const
    {
        // scaleBarNeedsAMagnification never shows the window, so this relies on grab() rendering a
        // hidden widget.
        const QImage shown = widgets.liveView->grab().toImage();
        int white = 0;
        // The lower quarter and right half: on the 640 × 480 view, rows 360 to 479 and columns 320
        // to 639, which is 38,400 pixels.
        for (int y = shown.height() * 3 / 4; y < shown.height(); ++y) {
            for (int x = shown.width() / 2; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                // Each channel must reach 250, so the test frame's grey of 40 never counts.
                white += qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
            }
        }
        return white;
    }

    QWidget window;
    ViewOptions::Widgets widgets;
    ViewOptions *options;
};
} // namespace

class TestViewOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsAsTheSettingsSay_data();
    void startsAsTheSettingsSay();
    void choicesAreKept();
    void stampIsAnnouncedOnceAReconnection();
    void fullScreenGoesThroughItsEntry();
    void scaleBarNeedsAMagnification();
};

void TestViewOptions::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestViewOptions::init()
{
    // Runs before each test and each data row, so one test's choices never carry into the next
    // through the shared settings.
    GlobelSettings *settings = GlobelSettings::instance();
    settings->showCrossing = true;
    settings->stretchToFit = false;
    settings->showScaleBar = false;
    settings->showDateTimeString = false;
    settings->systemMagnification = 0;
}

void TestViewOptions::startsAsTheSettingsSay_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("all on") << true;
    QTest::newRow("all off") << false;
}

void TestViewOptions::startsAsTheSettingsSay()
{
    QFETCH(bool, on);
    GlobelSettings *settings = GlobelSettings::instance();
    settings->showCrossing = on;
    settings->stretchToFit = on;
    settings->showScaleBar = on;
    View view;
    QCOMPARE(view.widgets.crossingOn->isChecked(), on);
    QCOMPARE(view.widgets.crossingOff->isChecked(), !on);
    QCOMPARE(view.widgets.liveView->drawCrossing, on);
    QVERIFY(view.widgets.stretch->isCheckable());
    QCOMPARE(view.widgets.stretch->isChecked(), on);
    QCOMPARE(view.widgets.liveView->stretchToFit(), on);
    QVERIFY(view.widgets.scaleBar->isCheckable());
    QCOMPARE(view.widgets.scaleBar->isChecked(), on);
}

// Triggering an unchecked checkable entry checks it; the test expects each choice applied to the
// live view and written to the settings.
void TestViewOptions::choicesAreKept()
{
    GlobelSettings *settings = GlobelSettings::instance();
    View view;
    view.widgets.crossingOff->trigger();
    QVERIFY(!view.widgets.crossingOn->isChecked());
    QVERIFY(!view.widgets.liveView->drawCrossing);
    QVERIFY(!settings->showCrossing);

    view.widgets.stretch->trigger();
    QVERIFY(view.widgets.liveView->stretchToFit());
    QVERIFY(settings->stretchToFit);

    view.widgets.scaleBar->trigger();
    QVERIFY(settings->showScaleBar);
}

void TestViewOptions::stampIsAnnouncedOnceAReconnection()
{
    GlobelSettings *settings = GlobelSettings::instance();
    View view;
    QSignalSpy stamps(view.options, SIGNAL(stampChanged(bool)));
    view.widgets.stampOn->trigger();
    QVERIFY(settings->showDateTimeString);
    QCOMPARE(stamps.count(), 1);
    QCOMPARE(stamps.takeFirst().at(0).toBool(), true);

    // A new pipeline hears the setting whether or not the entry changes.
    view.options->restoreStamp();
    // Announced again although the entry's state did not change.
    QCOMPARE(stamps.count(), 1);
    QCOMPARE(stamps.takeFirst().at(0).toBool(), true);
    // The setting is changed behind the entries' back: restoreStamp moves the entries to match and
    // announces false.
    settings->showDateTimeString = false;
    view.options->restoreStamp();
    QVERIFY(view.widgets.stampOff->isChecked());
    QCOMPARE(stamps.count(), 1);
    QCOMPARE(stamps.takeFirst().at(0).toBool(), false);
}

void TestViewOptions::fullScreenGoesThroughItsEntry()
{
    View view;
    view.window.show();
    FrameLabel *live = view.widgets.liveView;
    // A frame is set so the test can see it dropped on leaving full screen.
    live->setFrame(QImage(320, 240, QImage::Format_RGB32));
    // Goes through the entry: its check flips, and toggled reaches setFullScreen by the connection
    // made in View.
    view.options->toggleFullScreen();
    QVERIFY(view.widgets.fullScreen->isChecked());
    // The window system may apply full screen late, so QTRY_VERIFY retries until its timeout.
    QTRY_VERIFY(live->isFullScreen());
    QVERIFY(live->isWindow());

    view.options->leaveFullScreen();
    QVERIFY(!view.widgets.fullScreen->isChecked());
    QVERIFY(!live->isWindow());
    QVERIFY(live->frame().isNull()); // the next frame fills it again
    view.options->leaveFullScreen(); // not full screen: nothing
    QVERIFY(!view.widgets.fullScreen->isChecked());
}

void TestViewOptions::scaleBarNeedsAMagnification()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->showScaleBar = true;
    View view;
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(40, 40, 40));
    view.widgets.liveView->setFrame(frame);
    view.options->updateScaleBar();
    QCOMPARE(view.whiteInCorner(), 0); // no magnification

    // A magnification of 20 gives the bar a length, so white pixels appear; 100 is a loose bound.
    settings->systemMagnification = 20;
    view.options->updateScaleBar();
    QVERIFY(view.whiteInCorner() > 100);

    // Turning the bar off clears the setting and removes it from view without another
    // updateScaleBar call.
    view.widgets.scaleBar->trigger(); // off
    QVERIFY(!settings->showScaleBar);
    QCOMPARE(view.whiteInCorner(), 0);
}

ORVELLE_TEST_MAIN(TestViewOptions)
#include "tst_viewoptions.moc"
