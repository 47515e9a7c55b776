/*
 * Runs a MainWindow against a FakePlatform whose USB list and camera factory each case fills. The
 * cases cover the camera connection cycle (notice, hot plug, failed opens, unplugging), the
 * resolution entries per device type, settings written on change and on close, recordings across
 * closing and unplugging, the splash shown while a large gallery loads, and the startup language.
 * attach registers a type 1 or type 2 microscope and makes capture index 2 a SyntheticCamera with
 * the given sizes and frame limit. connectedWindow shows a window and runs one camera tick at
 * once. init resets the settings these cases depend on.
 */
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "capture/controller.h"
#include "capture/devicelookup.h"
#include "capture/framelabel.h"
#include "capture/processingthread.h"
#include "capture/syntheticcamera.h"
#include "gallery/photoview.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QSettings>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cerrno>

#include <opencv2/videoio.hpp>

namespace {
// The USB product name given to the platform, and also the name of capture device 2; the
// connecting notice is expected to quote it.
const QString MicroscopeName = QStringLiteral("USB Microscope");

// Texts of the Preview Size entries that are visible, in menu order. The rows below expect only
// the sizes the device type and camera allow to stay visible.
QStringList visibleResolutions(MainWindow &window)
{
    QStringList texts;
    const QList<QAction *> entries = menuEntries(&window, "menuPreview_Size");
    for (QAction *action : entries) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithNoResolutionAndItsTitle();
    void noDeviceShowsCentredNotice();
    void hotPlugConnectsOnNextTick();
    void connectingNoticeUntilTheFirstFrame();
    void resolutionEntriesPerDeviceType_data();
    void resolutionEntriesPerDeviceType();
    void openingSize_data();
    void openingSize();
    void switchingResolution();
    void closingWritesSettingsWithoutCamera();
    void settingsReachTheDiskSoonAfterAChange_data();
    void settingsReachTheDiskSoonAfterAChange();
    void liveViewKeepsAspectUnlessStretched_data();
    void liveViewKeepsAspectUnlessStretched();
    void closingDuringRecordingStopsOnce();
    void unpluggedCameraIsDroppedAndReconnected();
    void cameraThatDoesNotOpen_data();
    void cameraThatDoesNotOpen();
    void recordingSurvivesUnplugging();
    void startupTranslationFallsBackToSystemLocale();
    void splashRepaintsSeldomButShowsTheLastEntry();
    void languageMenuOffersInstalledTranslations();

private:
    void attach(int deviceType, QList<QSize> sizes = {}, int frameLimit = 0);
    std::unique_ptr<MainWindow> connectedWindow();

    std::unique_ptr<FakePlatform> platform;
};

void TestMainWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

// No device type is remembered and the saved size is 320x240 in every case, so a remembered size
// only takes effect where a case sets one.
void TestMainWindow::init()
{
    platform = std::make_unique<FakePlatform>();
    GlobelSettings *settings = GlobelSettings::instance();
    settings->lastDeviceType = 0;
    settings->videoSize = QSize(320, 240);
    settings->showDateTimeString = false;
    settings->language = QStringLiteral("en_US");
}

void TestMainWindow::cleanup()
{
    platform.reset();
}

void TestMainWindow::attach(int deviceType, QList<QSize> sizes, int frameLimit)
{
    // Type 1 takes the first product id; any other type takes the second.
    const quint16 product = deviceType == 1 ? Microscope::Type1ProductId : Microscope::Type2ProductId;
    platform->attachUsb(Microscope::VendorId, product, MicroscopeName);
    // Device 0 is a plain camera and device 2 the microscope. Only index 2 gets a synthetic
    // camera; any other index gets a cv::VideoCapture that was never opened.
    platform->devices = {{QStringLiteral("Integrated Camera"), 0}, {MicroscopeName, 2}};
    // sizes and frameLimit are captured by value, so the factory stays valid after attach returns.
    // The unplugging cases pass 15 or 60 and then expect the session to drop.
    platform->cameraFactory = [sizes, frameLimit](int index) -> std::unique_ptr<cv::VideoCapture> {
        if (index != 2)
            return std::make_unique<cv::VideoCapture>();
        SyntheticCamera::Options options;
        options.sizes = sizes;
        options.frameLimit = frameLimit;
        options.size = QSize(640, 480);
        return std::make_unique<SyntheticCamera>(options);
    };
}

// Runs the camera tick at once instead of waiting the 1500 ms timer interval. Whether a session
// connects is left to the caller to check.
std::unique_ptr<MainWindow> TestMainWindow::connectedWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->doCameraTimer();
    return window;
}

void TestMainWindow::startsWithNoResolutionAndItsTitle()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvelle Plus"));
    // Before any tick, no resolution entry is visible and the reconnect timer runs every 1500 ms.
    QVERIFY(visibleResolutions(window).isEmpty());
    QVERIFY(cameraTimer(&window)->isActive());
    QCOMPARE(cameraTimer(&window)->interval(), 1500);
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("None"));
    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, QStringList({"File", "Options", "Capture", "Help"}));
}

void TestMainWindow::noDeviceShowsCentredNotice()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.doCameraTimer();

    QLabel *notice = noticeLabel(&window);
    FrameLabel *live = liveView(&window);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->parentWidget(), live);
    // The notice is a fixed 288x112 child of the live view, centred by integer division; with an
    // odd spare width the extra pixel goes to the right.
    QCOMPARE(notice->size(), QSize(288, 112));
    QCOMPARE(notice->pos(), QPoint((live->width() - 288) / 2, (live->height() - 112) / 2));
    QVERIFY(notice->text().startsWith(QLatin1String("No device detected")));
    // With no camera, none of photo, video or timer capture can be started.
    QVERIFY(!windowAction(&window, "actionPhoto")->isEnabled());
    QVERIFY(!windowAction(&window, "actionVideo")->isEnabled());
    QVERIFY(!windowAction(&window, "actionTimer")->isEnabled());
    QCOMPARE(GlobelSettings::instance()->lastDeviceType, 2);
    QVERIFY(!cameraSession(&window)->isConnected());
    QVERIFY(cameraTimer(&window)->isActive());
}

void TestMainWindow::hotPlugConnectsOnNextTick()
{
    MainWindow window;
    window.show();
    window.doCameraTimer();
    QVERIFY(noticeLabel(&window)->isVisible());

    attach(1);
    // The window's own timer makes the next attempt; the notice goes with
    // the first frame.
    QTRY_VERIFY_WITH_TIMEOUT(cameraSession(&window)->isConnected(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 20000);
    QVERIFY(!noticeLabel(&window)->isVisible());
    QVERIFY(windowAction(&window, "actionPhoto")->isEnabled());
    // Type 1 opens at 1280*1024 here, because init left lastDeviceType at 0, which does not match
    // type 1.
    QCOMPARE(statusLabel(&window)->text(), QStringLiteral("1280*1024"));
    QVERIFY(windowAction(&window, "action1280_1024")->isChecked());
    // Once connected, the reconnect timer stops.
    QTRY_VERIFY_WITH_TIMEOUT(!cameraTimer(&window)->isActive(), 20000);
}

void TestMainWindow::connectingNoticeUntilTheFirstFrame()
{
    attach(1);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Not grey and silent before the first attempt.
    QVERIFY(noticeLabel(&window)->isVisible());
    QCOMPARE(noticeLabel(&window)->text(), QStringLiteral("Connecting to the camera\u2026"));
    // After the tick the session is connected but no frame has come yet, so the notice now names
    // the device.
    window.doCameraTimer();
    QVERIFY(cameraSession(&window)->isConnected());
    QVERIFY(liveView(&window)->frame().isNull());
    QVERIFY(noticeLabel(&window)->isVisible());
    QCOMPARE(noticeLabel(&window)->text(), "Connecting to " + MicroscopeName + "\u2026");
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 20000);
    QVERIFY(!noticeLabel(&window)->isVisible());
    QVERIFY(windowAction(&window, "actionPhoto")->isEnabled());
}

void TestMainWindow::resolutionEntriesPerDeviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("offers1280x1024");
    QTest::addColumn<QStringList>("visible");
    // Type 1 shows only the sizes from 1280*1024 up. Type 2 shows 640*480 to 1920*1080, with
    // 1280*1024 only when the camera offers it.
    QTest::newRow("type 1") << 1 << true
                            << QStringList{"1280*1024", "1920*1080", "2048*1536", "2320*1744",
                                           "2592*1944"};
    QTest::newRow("type 2 confirming 1280*1024")
        << 2 << true << QStringList{"640*480", "1280*720", "1280*1024", "1920*1080"};
    QTest::newRow("type 2 without 1280*1024")
        << 2 << false << QStringList{"640*480", "1280*720", "1920*1080"};
}

void TestMainWindow::resolutionEntriesPerDeviceType()
{
    QFETCH(int, type);
    QFETCH(bool, offers1280x1024);
    QFETCH(QStringList, visible);
    // Every row offers the same six sizes, so only the device type and the 1280*1024 flag change
    // what is visible.
    QList<QSize> sizes = {QSize(640, 480), QSize(1280, 720), QSize(1920, 1080), QSize(2048, 1536),
                          QSize(2320, 1744), QSize(2592, 1944)};
    if (offers1280x1024)
        sizes << QSize(1280, 1024);
    attach(type, sizes);
    auto window = connectedWindow();
    QVERIFY(cameraSession(window.get())->isConnected());
    QCOMPARE(visibleResolutions(*window), visible);
    QCOMPARE(GlobelSettings::instance()->lastDeviceType, type);
}

void TestMainWindow::openingSize_data()
{
    QTest::addColumn<int>("lastType");
    QTest::addColumn<QSize>("saved");
    QTest::addColumn<QString>("opened");
    // The saved size is reopened only when the last type matches. Another type, or a saved
    // 800x600, opens 1280*1024 instead. Either way the size opened is written back to videoSize.
    QTest::newRow("same type reopens the saved size") << 1 << QSize(2048, 1536) << "2048*1536";
    QTest::newRow("other type opens 1280*1024") << 2 << QSize(2048, 1536) << "1280*1024";
    QTest::newRow("narrow saved size opens 1280*1024") << 1 << QSize(800, 600) << "1280*1024";
}

void TestMainWindow::openingSize()
{
    QFETCH(int, lastType);
    QFETCH(QSize, saved);
    QFETCH(QString, opened);
    GlobelSettings::instance()->lastDeviceType = lastType;
    GlobelSettings::instance()->videoSize = saved;
    attach(1);
    auto window = connectedWindow();
    QCOMPARE(statusLabel(window.get())->text(), opened);
    QCOMPARE(GlobelSettings::instance()->lastDeviceType, 1);
    QCOMPARE(QStringLiteral("%1*%2").arg(GlobelSettings::instance()->videoSize.width())
                 .arg(GlobelSettings::instance()->videoSize.height()),
             opened);
}

void TestMainWindow::switchingResolution()
{
    attach(1);
    auto window = connectedWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 20000);
    windowAction(window.get(), "action1920_1080")->trigger();
    // The size in use is read back at once, before any frame of it comes.
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("1920*1080"));
    QCOMPARE(GlobelSettings::instance()->videoSize, QSize(1920, 1080));
    // Frames of the new size arrive later; until then and afterwards the label reads the same.
    QTRY_COMPARE_WITH_TIMEOUT(liveView(window.get())->frame().size(), QSize(1920, 1080), 20000);
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("1920*1080"));
    QVERIFY(windowAction(window.get(), "action1920_1080")->isChecked());
}

void TestMainWindow::closingWritesSettingsWithoutCamera()
{
    MainWindow window;
    window.show();
    // An arbitrary size, easy to find in the store after closing.
    GlobelSettings::instance()->stillSize = QSize(11, 22);
    QSignalSpy stops(&window, SIGNAL(stopCapture()));
    window.close();
    // No camera is connected, so closing emits no stopCapture but still writes the settings.
    QCOMPARE(stops.count(), 0);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvelle Pro"),
                    QStringLiteral("Settings"));
    QCOMPARE(store.value(QStringLiteral("StillSize")).toSize(), QSize(11, 22));
}

void TestMainWindow::settingsReachTheDiskSoonAfterAChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("crossing off") << "actionOff_2" << "ShowCrossing" << QVariant(false);
    QTest::newRow("date and time on") << "actionON" << "ShowDateTimeString" << QVariant(true);
    QTest::newRow("magnification typed") << "3" << "SystemMagnification" << QVariant(3.0f);
    QTest::newRow("stretch to fit on") << "actionStretch_to_fit" << "StretchToFit" << QVariant(true);
}

void TestMainWindow::settingsReachTheDiskSoonAfterAChange()
{
    // A crash or a power cut loses no choice the user made: the settings
    // are written soon after a change, not only when the window closes.
    QFETCH(QString, change);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // Writes the current values first, so that the store holds the old value before the change.
    GlobelSettings::instance()->saveSettings();
    MainWindow window;
    window.show();
    if (change.startsWith(QLatin1String("action"))) {
        windowAction(&window, change.toLatin1().constData())->trigger();
    } else {
        magnificationField(&window)->setText(change);
        // Applies the text set just above as the magnification.
        window.doMagnificationClicked(false);
    }
    // Only saveSettings writes the store, and each write ends in a sync:
    // what a fresh reader sees is what the disk holds.
    auto stored = [&] {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Orvelle Pro"), QStringLiteral("Settings"))
            .value(key);
    };
    // The write is deferred, so right after the change the disk still holds the old value; the new
    // one is waited for up to 20 s.
    QVERIFY(stored() != value);
    QTRY_COMPARE_WITH_TIMEOUT(stored(), value, 20000);
    // Puts back the values the rows changed, for the cases that follow.
    GlobelSettings::instance()->showCrossing = true;
    GlobelSettings::instance()->showDateTimeString = false;
    GlobelSettings::instance()->systemMagnification = 0;
    GlobelSettings::instance()->stretchToFit = false;
}

void TestMainWindow::liveViewKeepsAspectUnlessStretched_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("kept by default") << false;
    QTest::newRow("stretched when chosen before") << true;
}

void TestMainWindow::liveViewKeepsAspectUnlessStretched()
{
    QFETCH(bool, stored);
    GlobelSettings::instance()->stretchToFit = stored;
    MainWindow window;
    QAction *stretch = windowAction(&window, "actionStretch_to_fit");
    QCOMPARE(stretch->text(), QStringLiteral("Stretch to fit"));
    QVERIFY(menuEntries(&window, "menuOptions").contains(stretch));
    // The action's check state and the live view's mode both start from the setting; one trigger
    // flips both and the setting.
    QCOMPARE(stretch->isChecked(), stored);
    QCOMPARE(liveView(&window)->stretchToFit(), stored);
    stretch->trigger();
    QCOMPARE(liveView(&window)->stretchToFit(), !stored);
    QCOMPARE(GlobelSettings::instance()->stretchToFit, !stored);
    // Restored for the cases that follow.
    GlobelSettings::instance()->stretchToFit = false;
}

void TestMainWindow::closingDuringRecordingStopsOnce()
{
    attach(1);
    auto window = connectedWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 20000);
    QStringList started; // received in this thread, whichever thread sends
    // Only starts, with a nonzero status, are kept; the first name is the file being recorded.
    connect(cameraSession(window.get()), &CameraSession::captureStatus, this,
            [&](const QString &name, int status) { if (status) started << name; }, Qt::QueuedConnection);
    QSignalSpy stops(window.get(), SIGNAL(stopCapture()));
    windowAction(window.get(), "actionVideo")->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
    const QString file = started.first();
    QSignalSpy frames(cameraSession(window.get()), &CameraSession::newFrame);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 10, 20000); // some of them recorded

    window->close();
    // Closing while recording emits stopCapture exactly once.
    QCOMPARE(stops.count(), 1);
    // Destroying the window ends the pipeline, which finishes the file before it is opened below.
    window.reset();

    // The pipeline's end completed the file, and the gallery kept it.
    cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
    // Opening the file and reading a frame through FFmpeg shows it was completed.
    QVERIFY(video.isOpened());
    cv::Mat frame;
    QVERIFY(video.read(frame));
    // A fresh PhotoView named like the video gallery loads the saved video list; the recording
    // must be its last entry.
    PhotoView reloaded;
    reloaded.setObjectName(QStringLiteral("VideolistView"));
    reloaded.loadData();
    QVERIFY(reloaded.count() >= 1);
    QCOMPARE(reloaded.pathAt(reloaded.count() - 1), file);
}

void TestMainWindow::unpluggedCameraIsDroppedAndReconnected()
{
    // A limit of 15 frames: after that the camera delivers nothing, as if it had been unplugged.
    attach(1, {}, 15);
    auto window = connectedWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 20000);
    // The camera goes silent: after about two seconds it counts as gone.
    QTRY_VERIFY_WITH_TIMEOUT(!cameraSession(window.get())->isConnected(), 20000);
    // Once dropped, the window shows the notice again, restarts the reconnect timer and disables
    // capture.
    QVERIFY(noticeLabel(window.get())->isVisible());
    QVERIFY(cameraTimer(window.get())->isActive());
    QVERIFY(!windowAction(window.get(), "actionPhoto")->isEnabled());

    attach(1); // plugged in again, delivering
    QTRY_VERIFY_WITH_TIMEOUT(cameraSession(window.get())->isConnected(), 20000);
    // The notice goes with the first frame.
    QTRY_VERIFY_WITH_TIMEOUT(!noticeLabel(window.get())->isVisible(), 20000);
    QVERIFY(!liveView(window.get())->frame().isNull());
}

void TestMainWindow::cameraThatDoesNotOpen_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QString>("notice");
    // attempts -1 keeps every open failing until the case clears it, while 2 lets the camera open
    // after its failures. Each error number gives its own notice, and 0 gives the general one.
    QTest::newRow("in use by another program")
        << EBUSY << -1 << "Camera /dev/video2 is in use by another program; trying again.";
    QTest::newRow("user not in the video group")
        << EACCES << -1
        << "Camera /dev/video2: permission denied — add the user to the video group.";
    QTest::newRow("node not set up yet, then ready")
        << ENOENT << 2 << "Camera /dev/video2 is not ready yet; trying again.";
    QTest::newRow("reason not known")
        << 0 << -1 << "Camera /dev/video2 could not be opened; trying again.";
}

void TestMainWindow::cameraThatDoesNotOpen()
{
    QFETCH(int, error);
    QFETCH(int, attempts);
    QFETCH(QString, notice);
    attach(1);
    platform->failOpening(error, attempts);
    MainWindow window;
    window.show();
    window.doCameraTimer();

    // The user is told why, and nothing can be captured from a grey view.
    QLabel *label = noticeLabel(&window);
    QVERIFY(label->isVisible());
    QCOMPARE(label->parentWidget(), liveView(&window));
    QCOMPARE(label->text(), notice);
    QVERIFY(!windowAction(&window, "actionPhoto")->isEnabled());
    QVERIFY(!windowAction(&window, "actionVideo")->isEnabled());
    QVERIFY(!cameraSession(&window)->isConnected());
    QVERIFY(cameraTimer(&window)->isActive());

    // The timer keeps trying; once the camera is free it connects.
    const int opened = platform->openedCount;
    QTRY_VERIFY_WITH_TIMEOUT(platform->openedCount > opened, 20000);
    if (attempts < 0) {
        QVERIFY(!cameraSession(&window)->isConnected());
        // Failures that would never end are cleared here, so the next tick can connect.
        platform->failOpening(0, 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(cameraSession(&window)->isConnected(), 20000);
    // The notice goes with the first frame.
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 20000);
    QVERIFY(!label->isVisible());
    QVERIFY(windowAction(&window, "actionPhoto")->isEnabled());
}

void TestMainWindow::recordingSurvivesUnplugging()
{
    // 60 frames is enough for a recording to start before the camera falls silent.
    attach(1, {}, 60);
    auto window = connectedWindow();
    PhotoView *videos = videoGallery(window.get());
    const int before = videos->count();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 20000);
    QStringList started; // received in this thread, whichever thread sends
    connect(cameraSession(window.get()), &CameraSession::captureStatus, this,
            [&](const QString &name, int status) { if (status) started << name; }, Qt::QueuedConnection);
    windowAction(window.get(), "actionVideo")->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
    const QString file = started.first();

    // Losing the camera ends the recording: the Video action unchecks and the file is listed
    // exactly once, after the entries that were there before.
    QTRY_VERIFY_WITH_TIMEOUT(!cameraSession(window.get())->isConnected(), 20000);
    QVERIFY(!windowAction(window.get(), "actionVideo")->isChecked());
    QCOMPARE(videos->count(), before + 1);
    QCOMPARE(videos->pathAt(before), file);
    cv::VideoCapture video(file.toStdString(), cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    int frames = 0;
    cv::Mat frame;
    while (video.read(frame))
        ++frames;
    // More than five readable frames show that the file was finished rather than cut off.
    QVERIFY2(frames > 5, qPrintable(QString::number(frames)));
}

void TestMainWindow::splashRepaintsSeldomButShowsTheLastEntry()
{
    // A gallery of a few thousand entries, as an earlier run leaves it: a
    // list file and cached thumbnails.
    QTemporaryDir photos;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString first = photos.filePath(QStringLiteral("0000.jpg"));
    QVERIFY(picture.save(first));
    // 3000 entries, all links to one 8x6 picture, so building them stays quick.
    const int entries = 3000;
    QString last;
    QDir().mkpath(PhotoView::dataFolder());
    QFile list(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    QDataStream out(&list);
    // The list written here is a count followed, for each entry, by its path and an empty string.
    out << qint32(entries);
    for (int i = 0; i < entries; ++i) {
        last = photos.filePath(QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        // Links are quick to make and read as the picture itself.
        QVERIFY(i == 0 || QFile::link(first, last));
        // Any old thumbnail is removed first, because QFile::link fails when the link name already
        // exists.
        QFile::remove(PhotoView::thumbnailPath(last));
        QVERIFY(QFile::link(first, PhotoView::thumbnailPath(last)));
        out << last << QString();
    }
    list.close();
    // Videos left by earlier cases would load after the photos.
    QFile::remove(PhotoView::dataFolder() + QStringLiteral("/VideolistView.db"));

    splash = new QSplashScreen(QPixmap(400, 300));
    splash->show();
    QStringList shown;
    // Disconnected when this case returns, even early on a failure.
    QObject listener;
    connect(splash, &QSplashScreen::messageChanged, &listener,
            [&shown](const QString &message) { shown << message; });
    QElapsedTimer loading;
    loading.start();
    {
        MainWindow window;
        QCOMPARE(photoGallery(&window)->count(), entries);
        const qint64 ms = loading.elapsed();
        // At most one repaint per 40 ms of loading, and the final one.
        QVERIFY2(shown.size() <= ms / 40 + 3,
                 qPrintable(QStringLiteral("%1 repaints in %2 ms").arg(shown.size()).arg(ms)));
        // The last message names the last entry at 100%.
        QCOMPARE(shown.last(), QStringLiteral("Loading...%1  :  100%").arg(QFileInfo(last).fileName()));
        photoGallery(&window)->setObjectName(QStringLiteral("scratch")); // keep no list
    }
    delete splash;
    // Reset to null so nothing later uses the deleted splash.
    splash = nullptr;
    // The list is removed so the cases that follow start with an empty photo gallery.
    QFile::remove(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
}

void TestMainWindow::startupTranslationFallsBackToSystemLocale()
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QTranslator translator;
    // The result is the code that was loaded: with en_US asked for, the system's de_DE is loaded
    // instead, and its German texts are in force.
    QCOMPARE(loadStartupTranslation(&translator, folder, QStringLiteral("en_US"),
                                    QStringLiteral("de_DE")),
             QStringLiteral("de_DE"));
    QCOMPARE(translator.translate("MainWindow", "File"), QStringLiteral("Datei"));
    // fr_FR can be loaded itself, so the system locale is not used.
    QCOMPARE(loadStartupTranslation(&translator, folder, QStringLiteral("fr_FR"),
                                    QStringLiteral("de_DE")),
             QStringLiteral("fr_FR"));
    // When neither it_IT nor pl_PL can be loaded, the result is an empty string.
    QCOMPARE(loadStartupTranslation(&translator, folder, QStringLiteral("it_IT"),
                                    QStringLiteral("pl_PL")),
             QString());
}

void TestMainWindow::languageMenuOffersInstalledTranslations()
{
    auto *translator = new QTranslator(qApp);
    {
        GlobelSettings::instance()->language = QStringLiteral("de_DE");
        MainWindow window;
        window.setLanguage(false, translator);
        QVERIFY(windowAction(&window, "actionDeutsch")->isChecked());
        QVERIFY(windowAction(&window, "actionDeutsch")->isVisible());
        QVERIFY(windowAction(&window, "actionFrench")->isVisible());
        // No Italian file is present, so its entry is hidden while English, German and French
        // show.
        QVERIFY(!windowAction(&window, "actionItalian")->isVisible());
        QVERIFY(windowAction(&window, "actionEnglish")->isVisible());
        QCOMPARE(windowMenu(&window, "menuFile")->title(), QStringLiteral("Datei"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvelle Plus"));
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("de_DE"));

        windowAction(&window, "actionEnglish")->trigger();
        QCOMPARE(windowMenu(&window, "menuFile")->title(), QStringLiteral("File"));
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("en_US"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvelle Plus"));
    }
    {
        GlobelSettings::instance()->language = QStringLiteral("it_IT");
        MainWindow window;
        window.setLanguage(false, translator);
        // A stored language that cannot be loaded leaves English checked and records None in the
        // settings.
        QVERIFY(windowAction(&window, "actionEnglish")->isChecked());
        QVERIFY(!windowAction(&window, "actionItalian")->isVisible());
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("None"));
    }
    // Taken out of the application before it is deleted.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

ORVELLE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
