// The capture commands on their own: a plain widget with a live view, two
// galleries, the three capture actions, a magnification field and a status
// bar, as the main window hands them over.
#include "app/captureactions.h"
#include "app/globelsettings.h"
#include "capture/camerachoice.h"
#include "capture/framelabel.h"
#include "capture/magnificationedit.h"
#include "capture/mytimer.h"
#include "gallery/photoview.h"
#include "platform/platform.h"
#include "testharness.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cerrno>

namespace {
// Renders at a fixed size and format so two icons can be compared pixel by pixel with ==.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Hidden files are counted too, so a dot file left behind is also caught.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Builds the widgets CaptureActions is handed, all owned by window; the two gallery views start
// without a parent until addTab reparents them into the tab widget.
struct Desk
{
    Desk()
    {
        widgets.liveView = new FrameLabel(&window);
        // A fixed size gives the notice checks a known centre.
        widgets.liveView->setFixedSize(640, 480);
        widgets.galleries = new QTabWidget(&window);
        widgets.photos = new PhotoView;
        widgets.photos->setObjectName(QStringLiteral("PhotolistView"));
        widgets.galleries->addTab(widgets.photos, QStringLiteral("Photo"));
        widgets.videos = new PhotoView;
        widgets.videos->setObjectName(QStringLiteral("VideolistView"));
        widgets.galleries->addTab(widgets.videos, QStringLiteral("Video"));
        widgets.photo = new QAction(&window);
        // The video action starts with this icon; recordingFromRequestToGallery checks that the
        // end of a recording puts it back.
        widgets.video = new QAction(QIcon(QStringLiteral(":/new/res/32/video-camera.png")),
                                    QString(), &window);
        widgets.video->setCheckable(true);
        widgets.timer = new QAction(&window);
        widgets.magnification = new MagnificationEdit(&window);
        widgets.magnification->showMagnification(0);
        widgets.statusBar = new QStatusBar(&window);
        // Built last, once every widget it takes exists.
        actions = new CaptureActions(&window, widgets);
    }

    void showPicture()
    {
        // A flat 320*240 frame: saved photos are checked against this size, and because blue
        // outweighs red, stillBecomesAPhoto can count red stamp pixels.
        QImage frame(320, 240, QImage::Format_RGB888);
        frame.fill(QColor(30, 90, 150));
        widgets.liveView->setFrame(frame);
    }

    // Labels that CaptureActions makes itself, found by object name under window.
    QLabel *notice() const { return window.findChild<QLabel *>(QStringLiteral("messageLabel")); }
    QLabel *recording() const { return window.findChild<QLabel *>(QStringLiteral("recordingLabel")); }
    QLabel *timerProgress() const
    {
        return window.findChild<QLabel *>(QStringLiteral("timerProgressLabel"));
    }
    QString message() const { return widgets.statusBar->currentMessage(); }

    QWidget window;
    CaptureActions::Widgets widgets;
    CaptureActions *actions;
};
} // namespace

class TestCaptureActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void photoCarriesTheFieldsMagnification_data();
    void photoCarriesTheFieldsMagnification();
    void nothingIsMadeWithoutAPicture();
    void recordingFromRequestToGallery();
    void recordingThatLeftNoVideo_data();
    void recordingThatLeftNoVideo();
    void noticeOverTheLiveView_data();
    void noticeOverTheLiveView();
    void stillBecomesAPhoto_data();
    void stillBecomesAPhoto();
    void timerDialogDrivesTheCommands();
    void photoSavedIsTold();
    void recordingText_data();
    void recordingText();
    void recordingShowsItsTimeAndSize();
    void newVideoIsShownInItsTab();
    void timerProgressInTheStatusBar();
    void connectingUntilTheFirstFrame();
    void noticeStaysCentred();

private:
    // One pair of folders for the whole run; init empties and remakes them before each test.
    QTemporaryDir photos;
    QTemporaryDir videos;
};

void TestCaptureActions::initTestCase()
{
    // Set once, so the code under test reads and writes its settings under the same names in every
    // test.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestCaptureActions::init()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    // Emptied and made again so each test's file counts start from zero.
    for (const QString &folder : {photos.path(), videos.path()}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

void TestCaptureActions::photoCarriesTheFieldsMagnification_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("magnification");
    // "None" means a factor of 0.5 and a number means itself; the saved photo's dots per metre,
    // divided by the live frame's, must give that factor.
    QTest::newRow("None halves the resolution") << "None" << 0.5;
    QTest::newRow("20 multiplies it") << "20" << 20.0;
}

void TestCaptureActions::photoCarriesTheFieldsMagnification()
{
    QFETCH(QString, field);
    QFETCH(double, magnification);
    Desk desk;
    desk.showPicture();
    // The live frame's density is the base the saved photo's density is compared to.
    const int screenDpm = desk.widgets.liveView->frame().dotsPerMeterX();
    desk.widgets.magnification->setText(field);
    desk.actions->capturePhoto();

    QCOMPARE(desk.widgets.photos->count(), 1);
    const QImage saved(desk.widgets.photos->pathAt(0));
    QCOMPARE(QFileInfo(desk.widgets.photos->pathAt(0)).absolutePath(), photos.path());
    // Saved at the frame's own size, not at the view's 640*480.
    QCOMPARE(saved.size(), QSize(320, 240));
    // Within 1% of the factor: for "20" the ratio must lie between 19.8 and 20.2.
    QVERIFY(qAbs(saved.dotsPerMeterX() / double(screenDpm) - magnification) < 0.01 * magnification);
}

void TestCaptureActions::nothingIsMadeWithoutAPicture()
{
    Desk desk;
    // No frame has been set on the live view, so none of the three commands may start anything or
    // write a file.
    QSignalSpy starts(desk.actions, SIGNAL(startCapture(QString)));
    desk.actions->capturePhoto();
    desk.actions->captureVideo(true);
    desk.actions->captureStill();
    QCOMPARE(starts.count(), 0);
    QCOMPARE(filesIn(photos.path()), QStringList());
    QCOMPARE(filesIn(videos.path()), QStringList());
    QCOMPARE(desk.widgets.photos->count(), 0);
}

void TestCaptureActions::recordingFromRequestToGallery()
{
    Desk desk;
    desk.showPicture();
    QSignalSpy starts(desk.actions, SIGNAL(startCapture(QString)));
    QSignalSpy stops(desk.actions, SIGNAL(stopCapture()));
    desk.widgets.video->setChecked(true);
    // Asking for a recording names the target file at once and leaves a .jpg with the same base
    // name beside it.
    desk.actions->captureVideo(true);
    QCOMPARE(starts.count(), 1);
    const QFileInfo video(starts.at(0).at(0).toString());
    QCOMPARE(video.absolutePath(), videos.path());
    QCOMPARE(video.suffix(), QStringLiteral("mp4"));
    QVERIFY(QFileInfo::exists(videos.filePath(video.completeBaseName() + QStringLiteral(".jpg"))));

    // Not begun yet: no stop, and nothing for the window to stop.
    QVERIFY(!desk.actions->isRecording());
    desk.actions->captureVideo(false);
    QCOMPARE(stops.count(), 0);

    // A few bytes on disk, so the finished file counts as written rather than empty.
    QFile written(video.filePath());
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("ftyp");
    written.close();
    // Status 1 from the writer marks the recording as begun for that file; only then does a stop
    // emit stopCapture.
    desk.actions->recordingStatus(video.filePath(), 1);
    QVERIFY(desk.actions->isRecording());
    QCOMPARE(desk.actions->recordingFile(), video.filePath());
    desk.actions->captureVideo(false);
    QCOMPARE(stops.count(), 1);

    // A blink runs before the end, so the icon check below covers the state the blink leaves.
    desk.actions->blink();
    // Status 0 ends the recording: the action is unticked, the file is forgotten and the video
    // joins its gallery.
    desk.actions->recordingStatus(video.filePath(), 0);
    QVERIFY(!desk.actions->isRecording());
    QVERIFY(desk.actions->recordingFile().isEmpty());
    QVERIFY(!desk.widgets.video->isChecked());
    QVERIFY(iconImage(desk.widgets.video->icon())
            == iconImage(QIcon(QStringLiteral(":/new/res/32/video-camera.png"))));
    QCOMPARE(desk.widgets.videos->count(), 1);
    QCOMPARE(desk.widgets.videos->pathAt(0), video.filePath());
}

void TestCaptureActions::recordingThatLeftNoVideo_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("message");
    // Both rows end with status 0, and each message ends with the file's path.
    QTest::newRow("the writer never opened") << false << "The video could not be recorded to ";
    QTest::newRow("nothing reached the disk") << true << "The video could not be written to ";
}

void TestCaptureActions::recordingThatLeftNoVideo()
{
    QFETCH(bool, opened);
    QFETCH(QString, message);
    Desk desk;
    desk.showPicture();
    QSignalSpy starts(desk.actions, SIGNAL(startCapture(QString)));
    desk.widgets.video->setChecked(true);
    desk.actions->captureVideo(true);
    const QString video = starts.at(0).at(0).toString();
    // Only the opened row writes an empty file and reports status 1; the other reports 0 with no
    // file name.
    if (opened) {
        QFile empty(video);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        desk.actions->recordingStatus(video, 1);
    }
    desk.actions->recordingStatus(opened ? video : QString(), 0);

    QCOMPARE(desk.message(), message + video);
    QVERIFY(!desk.widgets.video->isChecked());
    QCOMPARE(desk.widgets.videos->count(), 0);
    // The empty or absent file is not kept, and no gallery entry is made for it.
    QVERIFY(!QFileInfo::exists(video));
}

void TestCaptureActions::noticeOverTheLiveView_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("otherCameras");
    QTest::addColumn<QString>("text");
    // Error -1 selects showNoCamera; any other value, 0 included, goes through showCameraFailure.
    QTest::newRow("no camera") << -1 << 0 << CameraChoice::noticeText(0);
    QTest::newRow("other cameras to choose from") << -1 << 2 << CameraChoice::noticeText(2);
    QTest::newRow("camera in use")
        << EBUSY << 0 << "Camera /dev/video2 is in use by another program; trying again.";
    QTest::newRow("user not in the video group")
        << EACCES << 0 << "Camera /dev/video2: permission denied — add the user to the video group.";
    QTest::newRow("camera not ready") << ENOENT << 0 << "Camera /dev/video2 is not ready yet; trying again.";
    QTest::newRow("reason not known") << 0 << 0 << "Camera /dev/video2 could not be opened; trying again.";
}

void TestCaptureActions::noticeOverTheLiveView()
{
    QFETCH(int, error);
    QFETCH(int, otherCameras);
    QFETCH(QString, text);
    Desk desk;
    desk.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    // The errno value picks the wording, and 0 gets the generic text.
    if (error < 0) {
        desk.actions->showNoCamera(otherCameras);
    } else {
        CameraFailure failure;
        failure.device = QStringLiteral("/dev/video2");
        failure.error = error;
        desk.actions->showCameraFailure(failure);
    }
    QLabel *notice = desk.notice();
    QVERIFY(notice);
    QCOMPARE(notice->text(), text);
    QVERIFY(notice->isVisible());
    // While shown, the notice is a child of the live view, centred on it, and all three capture
    // actions are disabled.
    QCOMPARE(notice->parentWidget(), desk.widgets.liveView);
    QCOMPARE(notice->geometry().center(), desk.widgets.liveView->rect().center());
    for (QAction *action : {desk.widgets.photo, desk.widgets.video, desk.widgets.timer})
        QVERIFY(!action->isEnabled());

    desk.actions->showCameraReady();
    QVERIFY(!notice->isVisible());
    // Kept by the window, not by a live view that may go full screen.
    QCOMPARE(notice->parentWidget(), &desk.window);
    for (QAction *action : {desk.widgets.photo, desk.widgets.video, desk.widgets.timer})
        QVERIFY(action->isEnabled());
}

void TestCaptureActions::stillBecomesAPhoto_data()
{
    QTest::addColumn<bool>("stamp");
    QTest::newRow("as the live picture is") << false;
    QTest::newRow("with the date and time stamped") << true;
}

void TestCaptureActions::stillBecomesAPhoto()
{
    QFETCH(bool, stamp);
    Desk desk;
    desk.showPicture();
    // The stamp is drawn only when enabled; the red count below detects it.
    desk.actions->setStampEnabled(stamp);
    desk.actions->captureStill();

    // Only the photo is left of the still.
    const QStringList files = filesIn(photos.path());
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().endsWith(QLatin1String(".jpg")));
    QCOMPARE(desk.widgets.photos->count(), 1);
    QCOMPARE(desk.widgets.photos->pathAt(0), photos.filePath(files.first()));

    const QImage photo(desk.widgets.photos->pathAt(0));
    int red = 0;
    // Counts pixels near the top left whose red exceeds blue by more than 60; the plain frame has
    // more blue than red, so such pixels come from the stamp, and more than 20 of them count as a
    // stamp.
    for (int y = 15; y < 45; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = photo.pixelColor(x, y);
            red += c.red() - c.blue() > 60;
        }
    }
    QCOMPARE(red > 20, stamp);
}

void TestCaptureActions::timerDialogDrivesTheCommands()
{
    Desk desk;
    desk.showPicture();
    // The timer dialog is created as a modal child of window, and its signals drive the same photo
    // and recording commands.
    desk.actions->openTimer();
    auto *timer = desk.window.findChild<MyTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isModal());
    QSignalSpy starts(desk.actions, SIGNAL(startCapture(QString)));
    emit timer->doCapture();
    emit timer->doRecord(true);
    QCOMPARE(desk.widgets.photos->count(), 1);
    QCOMPARE(starts.count(), 1);
    timer->close();
}

void TestCaptureActions::photoSavedIsTold()
{
    Desk desk;
    desk.showPicture();
    desk.actions->capturePhoto();
    QCOMPARE(desk.widgets.photos->count(), 1);
    // The message names only the file, not its folder.
    QCOMPARE(desk.message(), "Saved " + QFileInfo(desk.widgets.photos->pathAt(0)).fileName());
    // For a few seconds only.
    QTRY_COMPARE_WITH_TIMEOUT(desk.message(), QString(), CaptureActions::SavedMessageMs + 20000);
}

void TestCaptureActions::recordingText_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Elapsed time is cut, not rounded, so 12900 ms shows 00:12; past an hour the hours appear
    // unpadded, so 3723000 ms is 1:02:03. Sizes use decimal units, so 3200000 bytes is 3.2 MB.
    QTest::newRow("just begun") << qint64(400) << qint64(0) << "REC 00:00 \u00b7 0 bytes";
    QTest::newRow("twelve seconds") << qint64(12900) << qint64(3200000) << "REC 00:12 \u00b7 3.2 MB";
    QTest::newRow("over an hour") << qint64(3723000) << qint64(1500000000)
                                  << "REC 1:02:03 \u00b7 1.5 GB";
}

void TestCaptureActions::recordingText()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(CaptureActions::recordingText(elapsedMs, bytes), text);
}

void TestCaptureActions::recordingShowsItsTimeAndSize()
{
    Desk desk;
    desk.window.show();
    desk.showPicture();
    QSignalSpy starts(desk.actions, SIGNAL(startCapture(QString)));
    desk.widgets.video->setChecked(true);
    desk.actions->captureVideo(true);
    const QString video = starts.at(0).at(0).toString();
    // The recording label stays hidden until the writer reports that recording began.
    QVERIFY(!desk.recording()->isVisible());
    QFile written(video);
    QVERIFY(written.open(QIODevice::WriteOnly));
    // 2500 bytes, which is shown as 2.5 kB.
    written.write(QByteArray(2500, 'x'));
    written.close();

    desk.actions->recordingStatus(video, 1);
    QVERIFY(desk.recording()->isVisible());
    QVERIFY(desk.recording()->text().startsWith(QLatin1String("REC 00:0")));
    // The size follows the file as it grows; the clock ticks with the blink.
    QTRY_VERIFY_WITH_TIMEOUT(desk.recording()->text().endsWith(QLatin1String("2.5 kB")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(desk.recording()->text().startsWith(QLatin1String("REC 00:01")), 20000);
    // Red, so that it is seen.
    QVERIFY(desk.recording()->palette().color(QPalette::WindowText).red() > 150);
    QCOMPARE(desk.widgets.liveView->recordingText(), desk.recording()->text());
    // A "Saved ..." message does not hide it.
    desk.widgets.statusBar->showMessage(QStringLiteral("Saved 1.jpg"), 5000);
    QVERIFY(desk.recording()->isVisible());

    // Status 0 hides the label and clears the live view's copy of the text.
    desk.actions->recordingStatus(video, 0);
    QVERIFY(!desk.recording()->isVisible());
    QCOMPARE(desk.widgets.liveView->recordingText(), QString());
}

void TestCaptureActions::newVideoIsShownInItsTab()
{
    Desk desk;
    desk.window.show();
    desk.showPicture();
    // An older clip in the list, and the photos in front.
    const QString older = videos.filePath(QStringLiteral("older.mp4"));
    // An empty file is enough for the gallery to list it.
    QFile(older).open(QIODevice::WriteOnly);
    desk.widgets.videos->new_file(older);
    desk.widgets.galleries->setCurrentIndex(0);

    QSignalSpy starts(desk.actions, SIGNAL(startCapture(QString)));
    desk.widgets.video->setChecked(true);
    desk.actions->captureVideo(true);
    const QString video = starts.at(0).at(0).toString();
    QFile written(video);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("ftyp");
    written.close();
    // Begun and ended at once; the new clip still goes to the end of the list and is selected, and
    // the Video tab is brought forward.
    desk.actions->recordingStatus(video, 1);
    desk.actions->recordingStatus(video, 0);

    QCOMPARE(desk.widgets.galleries->currentWidget(), desk.widgets.videos);
    QCOMPARE(desk.widgets.videos->count(), 2);
    QCOMPARE(desk.widgets.videos->currentIndex().row(), 1);
    QCOMPARE(desk.widgets.videos->pathAt(desk.widgets.videos->currentIndex().row()), video);
    QCOMPARE(desk.message(), "Saved " + QFileInfo(video).fileName());
}

void TestCaptureActions::timerProgressInTheStatusBar()
{
    Desk desk;
    desk.window.show();
    desk.showPicture();
    desk.actions->openTimer();
    auto *timer = desk.window.findChild<MyTimer *>();
    QVERIFY(timer);
    QVERIFY(!desk.timerProgress()->isVisible());
    // Any non-empty progress text shows the label, and an empty one hides it.
    emit timer->progressChanged(QStringLiteral("1 of 5 taken, next in 00:59"));
    QVERIFY(desk.timerProgress()->isVisible());
    QCOMPARE(desk.timerProgress()->text(), QStringLiteral("1 of 5 taken, next in 00:59"));
    // "Saved ..." beside it, not over it.
    desk.actions->capturePhoto();
    QVERIFY(desk.timerProgress()->isVisible());
    emit timer->progressChanged(QString());
    QVERIFY(!desk.timerProgress()->isVisible());

    emit timer->progressChanged(QStringLiteral("First capture in 00:10"));
    QVERIFY(desk.timerProgress()->isVisible());
    // However the dialog goes, its progress goes with it.
    delete timer;
    QVERIFY(!desk.timerProgress()->isVisible());
}

void TestCaptureActions::connectingUntilTheFirstFrame()
{
    Desk desk;
    desk.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    // With an empty name the wording is generic; a given name is put into the text.
    desk.actions->showConnecting(QString());
    QCOMPARE(desk.notice()->text(), QStringLiteral("Connecting to the camera\u2026"));
    desk.actions->showConnecting(QStringLiteral("Simulated microscope"));
    QVERIFY(desk.notice()->isVisible());
    QCOMPARE(desk.notice()->text(), QStringLiteral("Connecting to Simulated microscope\u2026"));
    QVERIFY(!desk.widgets.photo->isEnabled());

    desk.showPicture();
    // A real frame followed by frameShown ends the connecting notice and enables capture.
    desk.actions->frameShown();
    QVERIFY(!desk.notice()->isVisible());
    QVERIFY(desk.widgets.photo->isEnabled());

    // A frame does not take away a notice that says why none will come.
    desk.actions->showNoCamera(0);
    desk.actions->frameShown();
    QVERIFY(desk.notice()->isVisible());
}

void TestCaptureActions::noticeStaysCentred()
{
    Desk desk;
    desk.window.resize(900, 700);
    desk.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    desk.actions->showNoCamera(0);
    // The live view grows after the notice is shown; the wait lets the re-centring happen on a
    // later event instead of at once.
    desk.widgets.liveView->setFixedSize(800, 600);
    QTRY_COMPARE_WITH_TIMEOUT(desk.notice()->geometry().center(),
                              desk.widgets.liveView->rect().center(), 20000);
}

ORVELLE_TEST_MAIN(TestCaptureActions)
#include "tst_captureactions.moc"
