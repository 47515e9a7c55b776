/*
 * Drives the whole main window on a fake platform to check how a USB camera other than the
 * supported microscopes is handled. The tests cover how it is listed in the Camera menu, chosen,
 * remembered across replugs and restarts, and given its own sizes, controls and frame-rate
 * read-out. Before each test, init clears the stored settings and builds a fresh FakePlatform,
 * whose camera factory hands out PluggedCamera objects that stop delivering frames once their node
 * is detached; cleanup drops the platform again. Tests attach cameras through plugGeneric before
 * window() builds the window, shows it and runs its camera timer once, so the first connection
 * attempt already sees them. Most checks wait with QTRY macros because frames, losses and
 * reconnections reach the window through its own timers.
 */
#include "app/cameracontrolswindow.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "capture/camerachoice.h"
#include "capture/cameracontrols.h"
#include "capture/devicelookup.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSlider>

#include <linux/videodev2.h>

namespace {
// Name, vendor and product shared by every generic camera plugged here; only the serial tells two
// of them apart, which choiceSurvivesAReplugAtAnotherNode relies on.
const QString CameraName = QStringLiteral("USB Digital Microscope");
const quint16 Vendor = 0x1bcf;
const quint16 Product = 0x2c99;
// Sizes each generic node advertises and the synthetic camera can deliver; the factory starts a
// camera at the first of them, 640*480.
const QList<QSize> Sizes = {QSize(640, 480), QSize(1280, 720), QSize(1920, 1080)};

// A camera whose frames end when its node is unplugged, as a real one's do.
class PluggedCamera : public SyntheticCamera
{
public:
    // The node table is held weakly so a camera never keeps it alive past the platform; path is
    // the node this camera was opened for.
    PluggedCamera(const Options &options, std::weak_ptr<FakeV4l2> nodes, QString path)
        : SyntheticCamera(options)
        , m_nodes(std::move(nodes))
        , m_path(std::move(path))
    {
    }
    bool read(cv::OutputArray image) override
    {
        // Locking fails once the platform is gone, and hasNode fails once unplugCamera has
        // detached this path; either way the frame is released and read reports failure, the way a
        // lost device does, so the window notices the unplug.
        const std::shared_ptr<FakeV4l2> nodes = m_nodes.lock();
        if (!nodes || !nodes->hasNode(m_path)) {
            image.release();
            return false;
        }
        return SyntheticCamera::read(image);
    }

private:
    std::weak_ptr<FakeV4l2> m_nodes;
    QString m_path;
};

// Texts a user would actually see, without hidden entries or separators, so comparisons ignore the
// sizes the Resolution menu keeps but hides.
QStringList visibleEntries(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// First entry with exactly this text, whether hidden or not, or null when none matches.
QAction *entryNamed(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
} // namespace

// Any USB camera besides the two supported microscopes: offered in
// Options ▸ Camera, remembered by its USB identity, with its own sizes and
// its controls.
class TestCameraMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noticeCountsTheOtherCameras();
    void otherCameraIsOfferedAndChosen();
    void supportedMicroscopeIsStillTakenOnItsOwn();
    void choiceSurvivesAReplugAtAnotherNode();
    void controlsComeBackAfterAReplug();
    void statusBarShowsTheDeliveredRate();

private:
    // Installs the camera factory on the current platform, replacing any earlier one; init calls
    // it with Sizes and a test may call it again with others.
    void useCamerasThatCanBeUnplugged(const QList<QSize> &sizes);
    // Gives the same identity for the same index and serial, which is what CameraChoice remembers
    // and what the Camera menu entries carry in their data.
    CaptureDevice genericCamera(int index, const QString &serial = QStringLiteral("SN42")) const;
    void plugGeneric(int index, const QString &serial = QStringLiteral("SN42"));
    std::unique_ptr<MainWindow> window();
    QAction *cameraEntry(MainWindow &window, const QString &identity);

    // Rebuilt in init and destroyed in cleanup, so no node or opened camera carries over from one
    // test to the next.
    std::unique_ptr<FakePlatform> platform;
};

void TestCameraMenu::init()
{
    // Stored settings are cleared first, so a camera remembered by an earlier test or run is not
    // reconnected on its own.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
              QStringLiteral("Settings"))
        .clear();
    platform = std::make_unique<FakePlatform>();
    // The settings object outlives each test, so the values these tests rely on are set again
    // every time: a small starting size and no date stamp on the frames.
    GlobelSettings *settings = GlobelSettings::instance();
    settings->lastDeviceType = 0;
    settings->videoSize = QSize(320, 240);
    settings->showDateTimeString = false;
    useCamerasThatCanBeUnplugged(Sizes);
}

void TestCameraMenu::useCamerasThatCanBeUnplugged(const QList<QSize> &sizes)
{
    // A weak copy, so neither the factory nor the cameras it makes extend the node table's life
    // past the platform's.
    const std::weak_ptr<FakeV4l2> nodes = platform->v4l2;
    platform->cameraFactory = [nodes, sizes](int index) -> std::unique_ptr<cv::VideoCapture> {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = sizes.first();
        options.sizes = sizes;
        // A camera opened for index i watches the node path of that index, so unplugging index 3
        // ends only that camera's frames.
        return std::make_unique<PluggedCamera>(options, nodes, FakePlatform::nodePath(index));
    };
}

void TestCameraMenu::cleanup()
{
    platform.reset();
}

CaptureDevice TestCameraMenu::genericCamera(int index, const QString &serial) const
{
    return CaptureDevice(CameraName, index, Vendor, Product, serial);
}

void TestCameraMenu::plugGeneric(int index, const QString &serial)
{
    FakeV4l2::Node node;
    node.card = CameraName;
    // The node advertises the same Sizes the synthetic camera can give, plus the standard control
    // set, so the Resolution menu and the controls window have something to list.
    node.formats = FakeV4l2::uvcFormats(Sizes);
    node.controls = FakeV4l2::uvcControls();
    platform->attachCamera(genericCamera(index, serial), node);
}

std::unique_ptr<MainWindow> TestCameraMenu::window()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    // One pass of the camera timer makes the first connection attempt at once, so checks made
    // right after window() already see its outcome.
    window->doCameraTimer();
    return window;
}

QAction *TestCameraMenu::cameraEntry(MainWindow &window, const QString &identity)
{
    QMenu *menu = windowMenu(&window, "menuCamera");
    // The Camera menu fills its entries when it is about to show, so the signal is emitted by hand
    // first; entries are matched by the identity in their data, not by their text.
    emit menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->data().toString() == identity)
            return action;
    }
    return nullptr;
}

void TestCameraMenu::noticeCountsTheOtherCameras()
{
    // Two generic cameras that differ only in serial count as two others.
    plugGeneric(3);
    plugGeneric(5, QStringLiteral("SN43"));
    auto main = window();
    QVERIFY(noticeLabel(main.get())->isVisible());
    QCOMPARE(noticeLabel(main.get())->text(), CameraChoice::noticeText(2));
    QVERIFY(noticeLabel(main.get())->text().contains(QLatin1String("Other cameras found: 2")));
    // Nothing is taken without the user's choice.
    QVERIFY(!cameraSession(main.get())->isConnected());
    QCOMPARE(platform->openedCount, 0);
}

void TestCameraMenu::otherCameraIsOfferedAndChosen()
{
    plugGeneric(3);
    auto main = window();
    QMenu *menu = windowMenu(main.get(), "menuCamera");
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("Camera"));
    QCOMPARE(windowAction(main.get(), "actionCameraControls")->text(),
             QStringLiteral("Camera controls..."));
    // Looked up by identity, since the text adds vendor, product and serial to the name.
    QAction *entry = cameraEntry(*main, genericCamera(3).identity());
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("USB Digital Microscope (1bcf:2c99 SN42)"));
    // Not ticked before it is chosen.
    QVERIFY(!entry->isChecked());

    // Triggering the entry connects at once, without waiting for a timer pass, and stores the
    // identity as the remembered choice.
    entry->trigger();
    QVERIFY(cameraSession(main.get())->isConnected());
    QCOMPARE(cameraSession(main.get())->connectedDevice().index, 3);
    // The notice goes with the first frame.
    QTRY_VERIFY_WITH_TIMEOUT(!noticeLabel(main.get())->isVisible(), 20000);
    QCOMPARE(CameraChoice::remembered(), genericCamera(3).identity());
    QVERIFY(cameraEntry(*main, genericCamera(3).identity())->isChecked());

    // The camera's own sizes with their rates, and nothing of the
    // microscopes' list.
    QMenu *resolution = windowMenu(main.get(), "menuPreview_Size");
    QCOMPARE(visibleEntries(resolution),
             QStringList({"640*480 (30 fps)", "1280*720 (30 fps)", "1920*1080 (30 fps)"}));
    // The largest size that runs fluently.
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel(main.get())->text(), QStringLiteral("1920*1080"), 20000);
    // The ticked entry follows the size actually reached, here the last of Sizes.
    QVERIFY(entryNamed(resolution, QStringLiteral("1920*1080 (30 fps)"))->isChecked());

    QAction *small = entryNamed(resolution, QStringLiteral("640*480 (30 fps)"));
    // Choosing a smaller size reconnects at it; the status label, the tick and grantedSize all
    // follow.
    small->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel(main.get())->text(), QStringLiteral("640*480"), 20000);
    QVERIFY(small->isChecked());
    QCOMPARE(cameraSession(main.get())->grantedSize(), QSize(640, 480));
}

void TestCameraMenu::supportedMicroscopeIsStillTakenOnItsOwn()
{
    // The supported microscope is attached first and sits at index 0; the generic camera at index
    // 3 must not take its place.
    attachSimulatedMicroscope(*platform, QSize(1280, 1024),
                              {QSize(1280, 1024), QSize(1920, 1080)});
    plugGeneric(3);
    auto main = window();
    QVERIFY(cameraSession(main.get())->isConnected());
    QCOMPARE(cameraSession(main.get())->connectedDevice().index, 0);
    // The Resolution menu shows its own fixed entries from 1280*1024 upward, without rates, not
    // just the two sizes the simulated microscope declared.
    QCOMPARE(visibleEntries(windowMenu(main.get(), "menuPreview_Size")),
             QStringList({"1280*1024", "1920*1080", "2048*1536", "2320*1744", "2592*1944"}));
    QVERIFY(!main->findChild<QAction *>(QStringLiteral("actionCameraSize")));

    // Listed first, and ticked.
    QMenu *menu = windowMenu(main.get(), "menuCamera");
    emit menu->aboutToShow();
    // Two entries, the microscope and the generic camera, with no placeholder.
    QCOMPARE(menu->actions().size(), 2);
    QVERIFY(menu->actions().first()->text().startsWith(QLatin1String("USB Microscope (0c45:6366")));
    QVERIFY(menu->actions().first()->isChecked());
    QVERIFY(!menu->actions().last()->isChecked());
    // Connecting to the supported microscope on its own stores no choice.
    QVERIFY(CameraChoice::remembered().isEmpty());
}

void TestCameraMenu::choiceSurvivesAReplugAtAnotherNode()
{
    plugGeneric(3);
    auto main = window();
    cameraEntry(*main, genericCamera(3).identity())->trigger();
    QVERIFY(cameraSession(main.get())->isConnected());
    // A shown frame proves the connection is fully running before the unplug.
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(main.get())->frame().isNull(), 20000);

    // Detaching the node makes PluggedCamera::read fail, which the window takes as the camera
    // being lost.
    platform->unplugCamera(3);
    QTRY_VERIFY_WITH_TIMEOUT(noticeLabel(main.get())->isVisible(), 20000);
    QVERIFY(!cameraSession(main.get())->isConnected());

    // The same model with another serial number is another camera.
    plugGeneric(4, QStringLiteral("SN43"));
    // An attempt has seen it (the notice counts it) and left it alone.
    QTRY_COMPARE_WITH_TIMEOUT(noticeLabel(main.get())->text(), CameraChoice::noticeText(1), 20000);
    QVERIFY(!cameraSession(main.get())->isConnected());

    // The chosen one, back at another node.
    plugGeneric(7);
    QTRY_VERIFY_WITH_TIMEOUT(cameraSession(main.get())->isConnected(), 20000);
    // Index 7 shows that the reconnection went by identity, not by the node the camera was first
    // seen at.
    QCOMPARE(cameraSession(main.get())->connectedDevice().index, 7);
    QTRY_VERIFY_WITH_TIMEOUT(!noticeLabel(main.get())->isVisible(), 20000);

    // And after a restart of the program.
    main.reset();
    auto again = window();
    QVERIFY(cameraSession(again.get())->isConnected());
    QCOMPARE(cameraSession(again.get())->connectedDevice().index, 7);
}

void TestCameraMenu::controlsComeBackAfterAReplug()
{
    plugGeneric(3);
    auto main = window();
    cameraEntry(*main, genericCamera(3).identity())->trigger();
    QVERIFY(cameraSession(main.get())->isConnected());
    // The notice goes with the first frame, and comes back with the unplug.
    QTRY_VERIFY_WITH_TIMEOUT(!noticeLabel(main.get())->isVisible(), 20000);

    // The controls entry opens a separate top-level window, found by its object name among the
    // main window's children.
    windowAction(main.get(), "actionCameraControls")->trigger();
    auto *controls = main->findChild<CameraControlsWindow *>(QStringLiteral("cameraControlsWindow"));
    QVERIFY(controls);
    QVERIFY(controls->isVisible());
    QVERIFY(controls->isWindow());
    // Looked up afresh on each call, because the editors go away while the camera is gone and are
    // made again when it returns.
    auto slider = [&] {
        return controls->findChild<QSlider *>(CameraControlsWindow::editorName(V4L2_CID_BRIGHTNESS));
    };
    QVERIFY(slider());
    slider()->setValue(slider()->maximum());
    // Moving the slider to its maximum writes straight to the node, which then reads 64.
    QCOMPARE(platform->v4l2->value(FakePlatform::nodePath(3), V4L2_CID_BRIGHTNESS), 64);

    platform->unplugCamera(3);
    QTRY_VERIFY_WITH_TIMEOUT(noticeLabel(main.get())->isVisible(), 20000);
    // The window stays, with nothing to control.
    QVERIFY(controls->isVisible());
    QVERIFY(!slider());

    // Back at another node, at its power-on values: the remembered ones are
    // put back, and the window shows the camera again.
    plugGeneric(8);
    QCOMPARE(platform->v4l2->value(FakePlatform::nodePath(8), V4L2_CID_BRIGHTNESS), 0);
    QTRY_VERIFY_WITH_TIMEOUT(cameraSession(main.get())->isConnected(), 20000);
    QCOMPARE(platform->v4l2->value(FakePlatform::nodePath(8), V4L2_CID_BRIGHTNESS), 64);
    QVERIFY(slider());
    // The editor shows the restored value rather than the node's starting one.
    QCOMPARE(slider()->value(), slider()->maximum());
}

void TestCameraMenu::statusBarShowsTheDeliveredRate()
{
    // Only the microscope is attached here, at index 0.
    attachSimulatedMicroscope(*platform, QSize(640, 480), {QSize(640, 480)});
    // Replaces init's factory so the camera delivers the 640*480 the microscope node declares.
    useCamerasThatCanBeUnplugged({QSize(640, 480)});
    auto main = window();
    QVERIFY(cameraSession(main.get())->isConnected());
    auto *rate = findPart<QLabel>(main.get(), "frameRateLabel");
    // One decimal place, such as 29.7 fps; the captured number is range-checked below.
    static const QRegularExpression format(QStringLiteral("^(\\d+\\.\\d) fps$"));
    QTRY_VERIFY_WITH_TIMEOUT(format.match(rate->text()).hasMatch(), 20000);
    // The simulated camera gives at most 30 a second (the pipeline's pauses
    // and a loaded machine give fewer).
    const double delivered = format.match(rate->text()).captured(1).toDouble();
    // Allows a little above the 30 a second the simulated camera gives, since the rate is measured
    // over real time.
    QVERIFY2(delivered > 0 && delivered <= 31, qPrintable(rate->text()));
    // Beside the size, in the status bar.
    QCOMPARE(rate->parentWidget(), statusLabel(main.get())->parentWidget());

    // The microscope sits at index 0.
    platform->unplugCamera(0);
    QTRY_VERIFY_WITH_TIMEOUT(noticeLabel(main.get())->isVisible(), 20000);
    // The read-out is cleared along with the loss, not left at the last rate.
    QVERIFY(rate->text().isEmpty());
}

ORVELLE_TEST_MAIN(TestCameraMenu)
#include "tst_cameramenu.moc"
