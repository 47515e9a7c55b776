// The camera's options on their own: a Camera menu, a controls entry, a
// Resolution menu with the microscopes' sizes and a frame-rate label on a
// plain widget, with a camera session on the fake platform.
#include "app/cameracontrolswindow.h"
#include "app/cameraoptions.h"
#include "app/globelsettings.h"
#include "capture/camerachoice.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>

#include <linux/videodev2.h>

namespace {
// Small is the size every connection here asks for; Large is a second size the simulated
// microscope declares, used to change to.
const QSize Small(1280, 1024);
const QSize Large(2048, 1536);

// Gives CameraOptions the widgets the main window would hand over, each a child of window, plus a
// session it works on.
struct Options
{
    Options()
    {
        widgets.cameras = new QMenu(&window);
        widgets.controls = new QAction(&window);
        widgets.sizes = new QMenu(&window);
        // The names follow the actionW_H pattern of the main window's Resolution entries.
        for (const char *name : {"action640_480", "action1280_720", "action1280_1024",
                                 "action1920_1080", "action2048_1536", "action2320_1744",
                                 "action2592_1944"}) {
            auto *entry = new QAction(&window);
            entry->setObjectName(QLatin1String(name));
            // Adding 6 skips the "action" prefix and each underscore becomes a star, so
            // "action640_480" reads "640*480".
            entry->setText(QString::fromLatin1(name + 6).replace(QLatin1Char('_'), QLatin1Char('*')));
            widgets.sizes->addAction(entry);
        }
        widgets.frameRate = new QLabel(&window);
        // Built last, once every widget it is handed exists.
        options = new CameraOptions(&window, &session, widgets);
    }

    QStringList visibleSizes() const
    {
        QStringList texts;
        for (const QAction *action : widgets.sizes->actions()) {
            if (action->isVisible())
                texts << action->text();
        }
        return texts;
    }

    QAction *sizeNamed(const QString &text) const
    {
        for (QAction *action : widgets.sizes->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Parent of every widget and of the CameraOptions, so all of them are deleted with it.
    QWidget window;
    CameraSession session;
    CameraOptions::Widgets widgets;
    // Owned by window, not by this struct.
    CameraOptions *options;
};

// Returns the same identity for the same index, so what CameraChoice remembers matches the node
// plugged at that index.
CaptureDevice genericCamera(int index)
{
    return CaptureDevice(QStringLiteral("USB Digital Microscope"), index, 0x1bcf, 0x2c99,
                         QStringLiteral("SN42"));
}
} // namespace

class TestCameraOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesAreHiddenUntilACameraOffersThem();
    void sizesFollowTheAttempt_data();
    void sizesFollowTheAttempt();
    void sizeChangeNeedsACameraAndASize();
    void cameraMenuListsAndChooses();
    void controlsWindowFollowsTheCamera();
    void frameRateIsShownAndCleared();

private:
    void plugGeneric(int index);
    std::unique_ptr<FakePlatform> platform;
};

void TestCameraOptions::init()
{
    // Cleared so that no camera choice remembered by an earlier test is connected on its own.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
              QStringLiteral("Settings"))
        .clear();
    platform = std::make_unique<FakePlatform>();
    GlobelSettings::instance()->lastDeviceType = 0;
}

void TestCameraOptions::cleanup()
{
    platform.reset();
}

void TestCameraOptions::plugGeneric(int index)
{
    FakeV4l2::Node node;
    node.card = genericCamera(index).name;
    // Only two sizes, which the chosen-camera row of sizesFollowTheAttempt expects to see, each
    // with its rate.
    node.formats = FakeV4l2::uvcFormats({QSize(640, 480), QSize(1280, 720)});
    node.controls = FakeV4l2::uvcControls();
    platform->attachCamera(genericCamera(index), node);
}

void TestCameraOptions::entriesAreHiddenUntilACameraOffersThem()
{
    Options options;
    // Every size starts hidden; only a connection shows the ones that apply.
    QCOMPARE(options.visibleSizes(), QStringList());
    // Every entry is checkable, so a tick can mark the delivered size.
    for (QAction *entry : options.widgets.sizes->actions())
        QVERIFY(entry->isCheckable());

    // No camera: the menu says so.
    const CameraSession::Attempt attempt = options.options->connectCamera(Small);
    // An attempt that finds no device reports index -1.
    QCOMPARE(attempt.deviceIndex, -1);
    const QList<QAction *> cameras = options.widgets.cameras->actions();
    QCOMPARE(cameras.size(), 1);
    QCOMPARE(cameras.first()->text(), QStringLiteral("No camera found"));
    QVERIFY(!cameras.first()->isEnabled());
}

void TestCameraOptions::sizesFollowTheAttempt_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("visible");
    // Each row sets up one kind of camera and lists, in menu order, the Resolution entries that
    // must be visible afterwards.
    QTest::newRow("type-1 microscope")
        << "microscope" << QStringList{"1280*1024", "1920*1080", "2048*1536", "2320*1744", "2592*1944"};
    QTest::newRow("a chosen camera's own sizes, with their rates")
        << "chosen" << QStringList{"640*480 (30 fps)", "1280*720 (30 fps)"};
    QTest::newRow("a chosen camera that lists none offers the size it gives")
        << "chosen, no sizes" << QStringList{"800*600"};
}

void TestCameraOptions::sizesFollowTheAttempt()
{
    QFETCH(QString, camera);
    QFETCH(QStringList, visible);
    if (camera == QLatin1String("microscope")) {
        attachSimulatedMicroscope(*platform, Small, {Small, Large});
    } else {
        plugGeneric(3);
        // Remembering the identity first is what makes connectCamera take the generic camera
        // instead of only listing it.
        CameraChoice::remember(genericCamera(3).identity());
    }
    Options options;
    const CameraSession::Attempt attempt = options.options->connectCamera(Small);
    QVERIFY(attempt.connected);
    // A successful attempt stores its device type in the shared settings.
    QCOMPARE(GlobelSettings::instance()->lastDeviceType, attempt.deviceType);
    if (camera == QLatin1String("chosen, no sizes"))
        options.options->offerOnly(QSize(800, 600));
    QCOMPARE(options.visibleSizes(), visible);

    // The size delivered is ticked where it is offered.
    const QSize delivered = options.session.grantedSize();
    // Formats the delivered size the way entry texts begin, for example 640*480, so that "640*480
    // (30 fps)" matches by prefix.
    const QString size = QStringLiteral("%1*%2").arg(delivered.width()).arg(delivered.height());
    options.options->checkSize(delivered);
    int ticked = 0;
    for (QAction *entry : options.widgets.sizes->actions()) {
        if (entry->isVisible() && entry->isChecked()) {
            ++ticked;
            QVERIFY2(entry->text().startsWith(size), qPrintable(entry->text()));
        }
    }
    // In the last row the delivered size is not among the visible entries, so none is ticked.
    QCOMPARE(ticked, camera == QLatin1String("chosen, no sizes") ? 0 : 1);
}

void TestCameraOptions::sizeChangeNeedsACameraAndASize()
{
    attachSimulatedMicroscope(*platform, Small, {Small, Large});
    Options options;
    QAction *large = options.sizeNamed(QStringLiteral("2048*1536"));
    QVERIFY(!options.options->changeSize(large)); // no camera yet

    QVERIFY(options.options->connectCamera(Small).connected);
    // An entry whose text is not a size is refused, and the session keeps its size.
    QAction nameless(QStringLiteral("Auto"));
    QVERIFY(!options.options->changeSize(&nameless));
    QCOMPARE(options.session.grantedSize(), Small);
    // A proper size entry reconnects the session at that size.
    QVERIFY(options.options->changeSize(large));
    QCOMPARE(options.session.grantedSize(), Large);
}

void TestCameraOptions::cameraMenuListsAndChooses()
{
    attachSimulatedMicroscope(*platform, Small, {Small});
    plugGeneric(3);
    Options options;
    QVERIFY(options.options->connectCamera(Small).connected);
    // The menu fills its entries on aboutToShow.
    emit options.widgets.cameras->aboutToShow();
    const QList<QAction *> entries = options.widgets.cameras->actions();
    QCOMPARE(entries.size(), 2);
    // The supported microscope first, ticked as the one connected.
    QVERIFY(entries.first()->text().startsWith(QLatin1String("USB Microscope (0c45:6366")));
    QVERIFY(entries.first()->isChecked());
    QCOMPARE(entries.last()->text(), QStringLiteral("USB Digital Microscope (1bcf:2c99 SN42)"));
    QVERIFY(!entries.last()->isChecked());

    // Choosing an entry emits cameraChosen once and stores the camera's identity.
    QSignalSpy chosen(options.options, SIGNAL(cameraChosen()));
    entries.last()->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(CameraChoice::remembered(), genericCamera(3).identity());
}

void TestCameraOptions::controlsWindowFollowsTheCamera()
{
    plugGeneric(3);
    CameraChoice::remember(genericCamera(3).identity());
    Options options;
    QVERIFY(options.options->connectCamera(Small).connected);
    options.widgets.controls->trigger();
    auto *controls = options.window.findChild<CameraControlsWindow *>(QStringLiteral("cameraControlsWindow"));
    QVERIFY(controls);
    QVERIFY(controls->isVisible());
    QVERIFY(controls->isWindow());
    auto slider = [&] {
        return controls->findChild<QSlider *>(CameraControlsWindow::editorName(V4L2_CID_BRIGHTNESS));
    };
    QVERIFY(slider());

    options.session.disconnectCamera();
    // The window empties on showLost but stays open.
    options.options->showLost();
    QVERIFY(controls->isVisible());
    QVERIFY(!slider());

    QVERIFY(options.options->connectCamera(Small).connected);
    // showConnected after a new connection rebuilds the editors.
    options.options->showConnected();
    QVERIFY(slider());
    // Asked again, the same window comes forward.
    options.widgets.controls->trigger();
    // A second trigger brings back the existing window instead of making another.
    QCOMPARE(options.window.findChildren<CameraControlsWindow *>().size(), 1);
}

void TestCameraOptions::frameRateIsShownAndCleared()
{
    Options options;
    QLabel *rate = options.widgets.frameRate;
    // showConnected starts the read-out, and countFrame feeds it without any camera.
    options.options->showConnected();
    static const QRegularExpression format(QStringLiteral("^\\d+\\.\\d fps$"));
    // A frame at every look, for as long as it takes the read-out to come.
    QTRY_VERIFY_WITH_TIMEOUT((options.options->countFrame(), format.match(rate->text()).hasMatch()),
                             20000);
    options.options->showLost();
    // showLost clears the read-out.
    QVERIFY(rate->text().isEmpty());
}

ORVELLE_TEST_MAIN(TestCameraOptions)
#include "tst_cameraoptions.moc"
