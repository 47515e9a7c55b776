// The main window's size and place on its own: a plain window with the
// part that places it, and the settings store it keeps them in.
#include "app/globelsettings.h"
#include "app/windowplacement.h"
#include "testharness.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstOpeningSuitsTheScreen_data();
    void firstOpeningSuitsTheScreen();
    void opensWhereItWasLeft();
    void damagedPlaceOpensAsTheFirstTime();
};

namespace {
// The smallest window size for the data-driven test; opensWhereItWasLeft uses the window's own
// minimumSizeHint instead.
QSize smallest()
{
    return QSize(844, 545);
}

// The primary screen's area without task bars, where restore() is expected to place a first
// window.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
} // namespace

void TestWindowPlacement::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestWindowPlacement::init()
{
    // Clears the kept geometry so each test starts as a first opening.
    GlobelSettings::instance()->windowGeometry.clear();
}

void TestWindowPlacement::firstOpeningSuitsTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("atLeast");
    QTest::newRow("1600x1200 gets far more than the smallest window")
        << QRect(0, 0, 1600, 1200) << QSize(1200, 900);
    QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << QSize(1500, 800);
    QTest::newRow("second screen to the right") << QRect(1600, 0, 1920, 1080) << QSize(1500, 850);
    // 800 × 480 is smaller than 844 × 545 both ways: the window keeps its smallest size and is
    // pinned to the screen's top-left.
    QTest::newRow("screen smaller than the window") << QRect(0, 0, 800, 480) << smallest();
}

void TestWindowPlacement::firstOpeningSuitsTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, atLeast);
    const QRect place = WindowPlacement::initialGeometry(screen, smallest());
    QVERIFY2(place.width() >= atLeast.width() && place.height() >= atLeast.height(),
             qPrintable(QStringLiteral("%1x%2").arg(place.width()).arg(place.height())));
    QVERIFY(place.width() >= smallest().width() && place.height() >= smallest().height());
    // A screen that fits the smallest window must hold all of it, centred; otherwise only the
    // top-left corner is checked.
    if (screen.width() >= smallest().width() && screen.height() >= smallest().height()) {
        QVERIFY(screen.contains(place));
        QCOMPARE(place.center(), screen.center());
    } else {
        QCOMPARE(place.topLeft(), screen.topLeft());
    }
}

void TestWindowPlacement::opensWhereItWasLeft()
{
    const QRect screen = available();
    // A place the first-opening size would not give: 30, 40 in from the corner and half the screen
    // each way.
    const QRect left(screen.topLeft() + QPoint(30, 40),
                     QSize(screen.width() / 2, screen.height() / 2));
    {
        QWidget window;
        WindowPlacement placement(&window);
        placement.restore();
        // First time: the size for this screen.
        QCOMPARE(window.geometry(), WindowPlacement::initialGeometry(screen, window.minimumSizeHint()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
        window.setGeometry(left);
        // The window manager may apply setGeometry late, hence the retries for up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), left, 20000);
    }
    // Kept as the user left it, and on disk soon after.
    QVERIFY(!GlobelSettings::instance()->windowGeometry.isEmpty());
    // Save, clear and load, so the second window reads the geometry back from the store and not
    // from memory.
    GlobelSettings::instance()->saveSettings();
    GlobelSettings::instance()->windowGeometry.clear();
    GlobelSettings::instance()->loadSettings();

    QWidget again;
    WindowPlacement placement(&again);
    placement.restore();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(again.geometry(), left, 20000);
}

void TestWindowPlacement::damagedPlaceOpensAsTheFirstTime()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                    QCoreApplication::applicationName(), QStringLiteral("Settings"));
    // Written straight into the native store, beside GlobelSettings, as bytes that are no saved
    // geometry.
    store.setValue(QStringLiteral("WindowGeometry"), QByteArray("not a window's place"));
    store.sync();
    GlobelSettings::instance()->loadSettings();

    QWidget window;
    WindowPlacement placement(&window);
    placement.restore();
    // Unreadable bytes are expected to give the same geometry as a first opening.
    QCOMPARE(window.geometry(), WindowPlacement::initialGeometry(available(), window.minimumSizeHint()));
}

ORVELLE_TEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
