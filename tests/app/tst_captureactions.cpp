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
#include <QTemporaryDir>

#include <cerrno>

namespace {
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

struct Desk
{
    Desk()
    {
        widgets.liveView = new FrameLabel(&window);
        widgets.liveView->setFixedSize(640, 480);
        widgets.photos = new PhotoView(&window);
        widgets.photos->setObjectName(QStringLiteral("PhotolistView"));
        widgets.videos = new PhotoView(&window);
        widgets.videos->setObjectName(QStringLiteral("VideolistView"));
        widgets.photo = new QAction(&window);
        widgets.video = new QAction(QIcon(QStringLiteral(":/new/res/32/video-camera.png")),
                                    QString(), &window);
        widgets.video->setCheckable(true);
        widgets.timer = new QAction(&window);
        widgets.magnification = new MagnificationEdit(&window);
        widgets.magnification->showMagnification(0);
        widgets.statusBar = new QStatusBar(&window);
        actions = new CaptureActions(&window, widgets);
    }

    void showPicture()
    {
        QImage frame(320, 240, QImage::Format_RGB888);
        frame.fill(QColor(30, 90, 150));
        widgets.liveView->setFrame(frame);
    }

    QLabel *notice() const { return window.findChild<QLabel *>(QStringLiteral("messageLabel")); }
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

private:
    QTemporaryDir photos;
    QTemporaryDir videos;
};

void TestCaptureActions::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestCaptureActions::init()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    for (const QString &folder : {photos.path(), videos.path()}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

void TestCaptureActions::photoCarriesTheFieldsMagnification_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("magnification");
    QTest::newRow("None halves the resolution") << "None" << 0.5;
    QTest::newRow("20 multiplies it") << "20" << 20.0;
}

void TestCaptureActions::photoCarriesTheFieldsMagnification()
{
    QFETCH(QString, field);
    QFETCH(double, magnification);
    Desk desk;
    desk.showPicture();
    const int screenDpm = desk.widgets.liveView->frame().dotsPerMeterX();
    desk.widgets.magnification->setText(field);
    desk.actions->capturePhoto();

    QCOMPARE(desk.widgets.photos->count(), 1);
    const QImage saved(desk.widgets.photos->pathAt(0));
    QCOMPARE(QFileInfo(desk.widgets.photos->pathAt(0)).absolutePath(), photos.path());
    QCOMPARE(saved.size(), QSize(320, 240));
    QVERIFY(qAbs(saved.dotsPerMeterX() / double(screenDpm) - magnification) < 0.01 * magnification);
}

void TestCaptureActions::nothingIsMadeWithoutAPicture()
{
    Desk desk;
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

    QFile written(video.filePath());
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("ftyp");
    written.close();
    desk.actions->recordingStatus(video.filePath(), 1);
    QVERIFY(desk.actions->isRecording());
    QCOMPARE(desk.actions->recordingFile(), video.filePath());
    desk.actions->captureVideo(false);
    QCOMPARE(stops.count(), 1);

    desk.actions->blink();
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
    QVERIFY(!QFileInfo::exists(video));
}

void TestCaptureActions::noticeOverTheLiveView_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("otherCameras");
    QTest::addColumn<QString>("text");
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

ORVELLE_TEST_MAIN(TestCaptureActions)
#include "tst_captureactions.moc"
