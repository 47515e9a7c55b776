/*
 * Drives the main window's commands through Qt Test: photo and video capture, magnification entry,
 * folder fallback, recording status, language switching, hover preview, full screen, folder
 * choice, import and the timer dialog. Most slots build their own MainWindow, often inside
 * LiveWindow so a picture is present without a camera, then check the result through the
 * window-part helpers (liveView, photoGallery, windowAction) and the files left in temporary
 * folders. Before every slot, init points the shared GlobelSettings photo and video folders at
 * emptied temporary directories and clears the gallery's data folder, so gallery counts start at
 * zero. Dialog and box answerers are created before the action that opens them, so they can answer
 * it.
 */
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "capture/controller.h"
#include "capture/devicelookup.h"
#include "capture/framelabel.h"
#include "capture/processingthread.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "gallery/photoview.h"
#include "capture/mytimer.h"
#include "capture/timelapse.h"
#include "capture/mediaprobe.h"
#include "dialoganswerer.h"
#include "filesizelimit.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>

namespace {
// A window with a live picture but no pipeline: the commands that only
// read the live view can run without a camera.
struct LiveWindow
{
    // Fills a 320x240 frame with one flat colour and feeds it in as a first frame. That size is
    // what photoCarriesMagnification expects to find in the saved JPEG.
    LiveWindow()
    {
        QImage frame(320, 240, QImage::Format_RGB888);
        frame.fill(QColor(30, 90, 150));
        // As the camera's first frame arrives.
        window.updateFrame(frame);
    }
    // A member, so it is built before the constructor body runs and is destroyed when the
    // LiveWindow leaves the test's scope.
    MainWindow window;
};

// Renders the icon at 32x32 and converts it to ARGB32, so two icons can be compared pixel for
// pixel with == whatever format the pixmap came in.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Returns the full path only when exactly one file matches. Zero or several matches give an empty
// string, so a caller's isEmpty check also fails when a capture wrote more than one file.
QString onlyFile(const QString &folder, const QString &pattern)
{
    const QStringList files = QDir(folder).entryList({pattern}, QDir::Files);
    return files.size() == 1 ? folder + QLatin1Char('/') + files.first() : QString();
}
} // namespace

// Each private slot is one test, and each _data slot supplies the rows of the test named like it.
// Qt Test calls init before every row.
class TestCaptureCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void photoCarriesMagnification_data();
    void photoCarriesMagnification();
    void photoThatCannotBeSavedIsNotListed();
    void unusableFolderFallsBackToDefault_data();
    void unusableFolderFallsBackToDefault();
    void nothingHappensWithoutPicture();
    void videoStartNamesFileAndPoster();
    void uncheckBeforeStartSendsNoStop();
    void blinkAlternates();
    void recordingStatusZeroListsFileAndResetsButton();
    void recordingCutShortIsReportedAndListed();
    void resolutionFromText_data();
    void resolutionFromText();
    void magnificationTyped_data();
    void magnificationTyped();
    void magnificationClickWithoutHistory();
    void magnificationClickWithHistory();
    void languageSwitchReplacesNone();
    void hoverPreview();
    void crossingAndDateTimeOptions();
    void captureThroughSimulatedMicroscope();
    void fullScreenInAndOut();
    void folderChoice_data();
    void folderChoice();
    void aboutBox();
    void importAddsCopiesToGallery();
    void importStartsWhereTheLastOneWas_data();
    void importStartsWhereTheLastOneWas();
    void importOfATakenNameGetsANameOfItsOwn();
    void timerDialogCapturesThroughWindow();
    void timerRecordsOneTimeLapseVideo();

private:
    // Scratch space for blocker files, hover pictures and chosen folders. It is never set as a
    // capture folder.
    QTemporaryDir folder;
    // init points the photo and video settings at these two folders. All three folders are removed
    // when the test object is destroyed.
    QTemporaryDir photos;
    QTemporaryDir videos;
};

// Runs once, before any slot, so locations that QStandardPaths or QSettings derive from the
// application's names are the same for every test.
void TestCaptureCommands::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestCaptureCommands::init()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    // Zero means no stored magnification, which magnificationClickWithoutHistory relies on. Tests
    // that need a stored value set their own.
    settings->systemMagnification = 0;
    // Removing and then recreating the folders empties them while keeping the paths that the
    // settings and QTemporaryDir hold.
    QDir(photos.path()).removeRecursively();
    QDir(videos.path()).removeRecursively();
    QDir().mkpath(photos.path());
    QDir().mkpath(videos.path());
    // Entries of files removed above would stay listed, as missing.
    QDir(PhotoView::dataFolder()).removeRecursively();
}

// The expected value is the saved photo's density divided by the screen density. "None", empty,
// inf and 1e40 all end as 0.5, and only a usable number such as 20 multiplies the density.
void TestCaptureCommands::photoCarriesMagnification_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("magnification");
    QTest::newRow("None halves the resolution") << "None" << 0.5;
    QTest::newRow("20 multiplies it") << "20" << 20.0;
    QTest::newRow("empty counts as none") << "" << 0.5;
    QTest::newRow("inf never reaches the file") << "inf" << 0.5;
    QTest::newRow("1e40 never reaches the file") << "1e40" << 0.5;
}

// The screen density is read from the live frame before the capture. For "20" and a screen of 3780
// dots per metre, the JPEG should hold about 75600, with a tolerance of 1% of the expected ratio.
void TestCaptureCommands::photoCarriesMagnification()
{
    QFETCH(QString, field);
    QFETCH(double, magnification);
    LiveWindow live;
    const int screenDpm = liveView(&live.window)->frame().dotsPerMeterX();
    magnificationField(&live.window)->setText(field);
    live.window.doCapturePhoto();

    const QString path = onlyFile(photos.path(), QStringLiteral("*.jpg"));
    QVERIFY(!path.isEmpty());
    // The name the window gives a photo is exactly fifteen digits, with nothing else in the base
    // name.
    QVERIFY(QFileInfo(path).completeBaseName().contains(QRegularExpression(QStringLiteral("^\\d{15}$"))));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(320, 240));
    // JPEG keeps the density in whole dots per inch.
    QVERIFY2(qAbs(saved.dotsPerMeterX() / double(screenDpm) - magnification) < 0.01 * magnification,
             qPrintable(QString::number(saved.dotsPerMeterX())));
    // The capture also lists the photo, as the only gallery entry, under the same path it was
    // saved to.
    QCOMPARE(photoGallery(&live.window)->count(), 1);
    QCOMPARE(photoGallery(&live.window)->pathAt(0), path);
}

void TestCaptureCommands::photoThatCannotBeSavedIsNotListed()
{
    // The disk fills up part-way through the photo (as a kill or a power
    // loss would cut it): nothing is listed, the user is told, and no
    // truncated picture lies under the name.
    LiveWindow live;
    // The varied pattern keeps the encoded 1280x1024 JPEG well above the 16 KiB limit below. A
    // flat fill like LiveWindow's would compress small enough to be saved.
    QImage frame(1280, 1024, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb(x * 7 % 256, (x ^ y) % 256, y * 13 % 256));
    }
    liveView(&live.window)->setFrame(frame);
    // The failure message has to name the folder the photo was meant for.
    const QString blocked = photos.path();
    {
        // The limit holds only inside these braces: 16 * 1024 = 16384 bytes. Once `limit` is
        // destroyed, the capture below has room again.
        const FileSizeLimit limit(16 * 1024);
        live.window.doCapturePhoto();
    }
    QCOMPARE(photoGallery(&live.window)->count(), 0);
    QVERIFY(live.window.statusBar()->currentMessage().contains(blocked));
    QVERIFY(live.window.statusBar()->currentMessage().startsWith(
        QLatin1String("The photo could not be saved")));
    // Hidden files are listed too, so a dot-named partial file left behind would also fail the
    // check.
    QCOMPARE(QDir(photos.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    live.window.doCapturePhoto(); // room again: the next one is whole
    QCOMPARE(photoGallery(&live.window)->count(), 1);
    QCOMPARE(QImage(photoGallery(&live.window)->pathAt(0)).size(), frame.size());
}

// '@' is later replaced by the scratch folder. "@blocked" is a plain file the test creates, so no
// folder can be made at it or under it. "start" rows put the folder in the settings before the
// window is built.
void TestCaptureCommands::unusableFolderFallsBackToDefault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty photo folder") << "photo" << "";
    QTest::newRow("relative photo folder") << "photo" << "Pictures";
    QTest::newRow("a file in the photo folder's way") << "photo" << "@blocked";
    QTest::newRow("the root as photo folder") << "photo" << "/";
    QTest::newRow("empty video folder") << "video" << "";
    QTest::newRow("a file in the video folder's way") << "video" << "@blocked/videos";
    QTest::newRow("empty photo folder at start") << "start" << "";
    // Its parent may be a drive that is not mounted: nothing is made there.
    QTest::newRow("photo folder on a missing drive") << "photo" << "@drive/photos";
    QTest::newRow("video folder on a missing drive") << "video" << "@drive/videos";
    QTest::newRow("photo folder on a missing drive at start") << "start" << "@drive/photos";
}

void TestCaptureCommands::unusableFolderFallsBackToDefault()
{
    QFETCH(QString, kind);
    QFETCH(QString, folder);
    // The blocker file is created again for every row as an empty file, because opening it
    // WriteOnly creates it.
    QFile blocker(this->folder.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // For example, "@drive/photos" becomes "<scratch>/drive/photos". "drive" is never created, and
    // the check further down proves the capture did not create it either.
    folder.replace(QLatin1Char('@'), this->folder.path() + QLatin1Char('/'));
    // A snapshot of the files at the root, so the "/" row can show that nothing was written there.
    const QStringList rootBefore = QDir(QStringLiteral("/")).entryList(QDir::Files);

    GlobelSettings *settings = GlobelSettings::instance();
    const bool video = kind == QLatin1String("video");
    // A reference into the singleton: assigning to it changes the stored photo or video folder
    // directly.
    QString &setting = video ? settings->videoDir : settings->photoDir;
    const QString fallback = video ? GlobelSettings::defaultVideoDir()
                                   : GlobelSettings::defaultPhotoDir();
    // Read from the settings at start, or set while the program runs.
    if (kind == QLatin1String("start"))
        setting = folder;
    LiveWindow live;
    // Non-start rows build the window with init's usable folder and only then switch to the bad
    // one, as a change made while the program runs.
    setting = kind == QLatin1String("start") ? setting : folder;
    // The spy must exist before doCaptureVideo, because the start signal is emitted during that
    // call.
    QSignalSpy starts(&live.window, SIGNAL(startCapture(QString)));
    if (kind == QLatin1String("photo"))
        live.window.doCapturePhoto();
    else if (video)
        live.window.doCaptureVideo(true);

    // Only for now: the choice stays, to be used again once it can be.
    QCOMPARE(setting, folder);
    // The user is told where the capture went instead.
    QVERIFY(live.window.statusBar()->currentMessage().contains(fallback));
    QVERIFY(!QFileInfo::exists(this->folder.filePath(QStringLiteral("drive"))));
    if (kind == QLatin1String("photo")) {
        // The photo is still taken and listed, but in the default photo folder.
        QCOMPARE(photoGallery(&live.window)->count(), 1);
        QCOMPARE(QFileInfo(photoGallery(&live.window)->pathAt(0)).absolutePath(), fallback);
    } else if (video) {
        // For video, the single start request names a file in the default video folder.
        QCOMPARE(starts.count(), 1);
        QCOMPARE(QFileInfo(starts.at(0).at(0).toString()).absolutePath(), fallback);
    }
    QCOMPARE(QDir(QStringLiteral("/")).entryList(QDir::Files), rootBefore);
    // Deletes the default folder the capture used, along with its contents, so the next row starts
    // without it.
    QDir(fallback).removeRecursively();
}

// No LiveWindow here, so there is no picture yet. Neither command may emit a start or write into
// either folder.
void TestCaptureCommands::nothingHappensWithoutPicture()
{
    MainWindow window;
    QSignalSpy starts(&window, SIGNAL(startCapture(QString)));
    window.doCapturePhoto();
    window.doCaptureVideo(true);
    QCOMPARE(starts.count(), 0);
    QVERIFY(QDir(photos.path()).isEmpty());
    QVERIFY(QDir(videos.path()).isEmpty());
}

// Checking the video action sends one start request. The file it names is in the video folder,
// ends in .mp4, has a fifteen-digit base name and already has a poster JPEG of the same base name
// beside it.
void TestCaptureCommands::videoStartNamesFileAndPoster()
{
    LiveWindow live;
    QSignalSpy starts(&live.window, SIGNAL(startCapture(QString)));
    windowAction(&live.window, "actionVideo")->setChecked(true);
    QCOMPARE(starts.count(), 1);
    const QString video = starts.at(0).at(0).toString();
    const QFileInfo info(video);
    QCOMPARE(info.absolutePath(), QFileInfo(videos.path()).absoluteFilePath());
    QCOMPARE(info.suffix(), QStringLiteral("mp4"));
    QVERIFY(info.completeBaseName().contains(QRegularExpression(QStringLiteral("^\\d{15}$"))));
    QVERIFY(QFileInfo::exists(info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                              + QStringLiteral(".jpg")));
}

// A stop is sent only after the pipeline has reported a start through VideoCaptureStatus with
// status 1. Unchecking before that report sends nothing.
void TestCaptureCommands::uncheckBeforeStartSendsNoStop()
{
    LiveWindow live;
    QSignalSpy stops(&live.window, SIGNAL(stopCapture()));
    windowAction(&live.window, "actionVideo")->setChecked(true);
    windowAction(&live.window, "actionVideo")->setChecked(false); // no start reported yet
    QCOMPARE(stops.count(), 0);

    // Status 1 reports the recording as started. The path does not need to exist.
    live.window.VideoCaptureStatus(QStringLiteral("/v/a.mp4"), 1);
    windowAction(&live.window, "actionVideo")->setChecked(true);
    windowAction(&live.window, "actionVideo")->setChecked(false);
    QCOMPARE(stops.count(), 1);
}

// While recording, each doIconTimer call swaps the video icon between the lit and normal pictures,
// beginning with the lit one.
void TestCaptureCommands::blinkAlternates()
{
    LiveWindow live;
    QAction *video = windowAction(&live.window, "actionVideo");
    const QImage normal = iconImage(QIcon(QStringLiteral(":/new/res/32/video-camera.png")));
    const QImage lit = iconImage(QIcon(QStringLiteral(":/new/res/32/video-camera1.png")));
    // The two resource icons must differ, or the equality checks below would prove nothing.
    QVERIFY(normal != lit);
    live.window.VideoCaptureStatus(QStringLiteral("/v/a.mp4"), 1);
    live.window.doIconTimer();
    const QImage first = iconImage(video->icon());
    QVERIFY(first == lit); // the first recording begins with the lit icon
    live.window.doIconTimer();
    QVERIFY(iconImage(video->icon()) == normal);
    live.window.doIconTimer();
    QVERIFY(iconImage(video->icon()) == lit);
    // After three manual calls the icon is lit, so seeing the normal icon within 10 s shows that
    // the window's own timer has ticked.
    QTRY_VERIFY_WITH_TIMEOUT(iconImage(video->icon()) == normal, 10000); // the blink timer runs
}

// Status 0 with a file name ends the recording: the icon goes back to normal, the action is
// unchecked and the file is listed in the video gallery.
void TestCaptureCommands::recordingStatusZeroListsFileAndResetsButton()
{
    LiveWindow live;
    QAction *video = windowAction(&live.window, "actionVideo");
    // A fifteen-digit name like those the window generates, created in the video folder.
    const QString file = videos.filePath(QStringLiteral("250314090503007.mp4"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("ftyp"); // a file the writer wrote something into
    written.close();
    live.window.VideoCaptureStatus(file, 1);
    video->setChecked(true);
    live.window.doIconTimer();
    live.window.VideoCaptureStatus(file, 0);
    QVERIFY(iconImage(video->icon())
            == iconImage(QIcon(QStringLiteral(":/new/res/32/video-camera.png"))));
    QVERIFY(!video->isChecked());
    QCOMPARE(videoGallery(&live.window)->count(), 1);

    // A writer that could not be opened: status 0 without a name lists
    // nothing, and the user is told.
    video->setChecked(true);
    // An empty name with status 0 unchecks the action and leaves the gallery at its single entry.
    live.window.VideoCaptureStatus(QString(), 0);
    QVERIFY(!video->isChecked());
    QCOMPARE(videoGallery(&live.window)->count(), 1);
    QVERIFY(live.window.statusBar()->currentMessage().startsWith(
        QLatin1String("The video could not be recorded to ")));
}

// A failure report during recording is shown at once. The end report that follows still lists the
// partly written file and keeps the failure message in the status bar.
void TestCaptureCommands::recordingCutShortIsReportedAndListed()
{
    LiveWindow live;
    QAction *video = windowAction(&live.window, "actionVideo");
    const QString file = videos.filePath(QStringLiteral("250314090503008.mp4"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("ftyp"); // what reached the disk before it was full
    written.close();
    live.window.VideoCaptureStatus(file, 1);
    video->setChecked(true);
    live.window.VideoCaptureFailed(file, QStringLiteral("No space left on device"));

    // Told at once, in the status bar and in a box that waits for nobody.
    const QString shown = live.window.statusBar()->currentMessage();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(file)) && shown.contains(QLatin1String("No space left on device")),
             qPrintable(shown));
    // A QPointer, so the box being deleted after close can be observed. The test goes on while the
    // box is visible, so the box does not block.
    QPointer<QMessageBox> box = live.window.findChild<QMessageBox *>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The box and the status bar show the same text, which names the file in native separators and
    // gives the reason.
    QCOMPARE(box->text(), shown);

    // The end that follows stops the blinking and lists what was written.
    live.window.VideoCaptureStatus(file, 0);
    QVERIFY(!video->isChecked());
    QVERIFY(iconImage(video->icon())
            == iconImage(QIcon(QStringLiteral(":/new/res/32/video-camera.png"))));
    QCOMPARE(videoGallery(&live.window)->count(), 1);
    // The end report does not overwrite the failure message.
    QCOMPARE(live.window.statusBar()->currentMessage(), shown);
    box->close();
    // The box is gone some time after close, so the check polls the event loop until the pointer
    // is null.
    QTRY_VERIFY(box.isNull());
}

// Digits before and after '*' become width and height, and a trailing "(6M)" label is ignored. A
// leading star or no star gives an invalid QSize, which is -1 by -1. Words around the star give 0
// by 0.
void TestCaptureCommands::resolutionFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("plain") << "1280*1024" << QSize(1280, 1024);
    QTest::newRow("6M entry") << "2816*2112 (6M)" << QSize(2816, 2112);
    QTest::newRow("9M entry") << "3488*2616 (9M)" << QSize(3488, 2616);
    QTest::newRow("star first") << "*480" << QSize();
    QTest::newRow("no star") << "Auto" << QSize();
    QTest::newRow("words around the star") << "wide*tall" << QSize(0, 0);
}

void TestCaptureCommands::resolutionFromText()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QCOMPARE(MainWindow::resolutionFromText(text), size);
}

// The stored value starts at 7 in every row. Accepted entries are shown with three decimals, for
// example "3" becomes "3.000". Entries below 1, letters, inf, nan and 1e40 show "None" and leave 7
// stored.
void TestCaptureCommands::magnificationTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");
    QTest::newRow("3 is stored") << "3" << "3.000" << 3.0f;
    QTest::newRow("exactly 1 is a magnification") << "1" << "1.000" << 1.0f;
    QTest::newRow("0.5 is none") << "0.5" << "None" << 7.0f;
    QTest::newRow("letters are none") << "abc" << "None" << 7.0f;
    QTest::newRow("inf is none") << "inf" << "None" << 7.0f;
    QTest::newRow("nan is none") << "nan" << "None" << 7.0f;
    QTest::newRow("1e40 is none") << "1e40" << "None" << 7.0f;
}

void TestCaptureCommands::magnificationTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    GlobelSettings::instance()->systemMagnification = 7.0f;
    MainWindow window;
    // The spy is attached to the singleton, so only changes made during this row are counted.
    QSignalSpy announced(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));
    magnificationField(&window)->setText(typed);
    window.doMagnificationClicked(false); // the field lost the focus
    QCOMPARE(magnificationField(&window)->text(), shown);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
    // The change is announced exactly once for an accepted value and never for one that shows
    // "None".
    QCOMPARE(announced.count(), shown == QLatin1String("None") ? 0 : 1);
}

// With nothing stored (init sets 0), one click brings two boxes: the measurement hint, then the
// notice that there is no history. The field is left empty.
void TestCaptureCommands::magnificationClickWithoutHistory()
{
    MainWindow window;
    window.show();
    MessageBoxAnswerer answerer;
    QTest::mouseClick(magnificationField(&window), Qt::LeftButton);
    // MessageBoxAnswerer records each box's title and text. Two entries means two boxes were shown
    // during the click.
    QCOMPARE(answerer.texts.size(), 2);
    QCOMPARE(answerer.titles, QStringList({"Magnification", "Magnification"}));
    QVERIFY(answerer.texts.at(0).startsWith(QLatin1String("To do measurement, please execute\n")));
    QCOMPARE(answerer.texts.at(1),
             QStringLiteral("No history magnification detected,\nplease execute calibration firstly!"));
    QCOMPARE(magnificationField(&window)->text(), QString());
}

// With 12.5 stored, the field starts as "None". A click shows one box and fills in "12.500". A
// second click finds a number rather than "None" and shows nothing.
void TestCaptureCommands::magnificationClickWithHistory()
{
    GlobelSettings::instance()->systemMagnification = 12.5f;
    MainWindow window;
    window.show();
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("None"));
    MessageBoxAnswerer answerer;
    QTest::mouseClick(magnificationField(&window), Qt::LeftButton);
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("12.500"));
    QTest::mouseClick(magnificationField(&window), Qt::LeftButton); // not "None": no box
    QCOMPARE(answerer.texts.size(), 1);
}

// German is chosen before the window is built, so setLanguage loads it and "None" reads "Keine".
// The French action then retranslates the field, the menus and the title, and stores "fr_FR".
void TestCaptureCommands::languageSwitchReplacesNone()
{
    // The translator is parented to qApp but is removed and deleted explicitly after the window's
    // scope ends, so the window is destroyed while the translator is still installed.
    auto *translator = new QTranslator(qApp);
    GlobelSettings::instance()->language = QStringLiteral("de_DE");
    {
        MainWindow window;
        window.setLanguage(true, translator);
        QCOMPARE(magnificationField(&window)->text(), QStringLiteral("Keine"));
        windowAction(&window, "actionFrench")->trigger();
        QCOMPARE(magnificationField(&window)->text(), QStringLiteral("Aucun"));
        QCOMPARE(windowMenu(&window, "menuFile")->title(), QStringLiteral("Fichier"));
        QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("fr_FR"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvelle Plus"));
    }
    QCoreApplication::removeTranslator(translator);
    delete translator;
    // Later slots expect English, so the language setting is put back.
    GlobelSettings::instance()->language = QStringLiteral("en_US");
}

// Hovering a gallery item previews it over the live view and shows its size in the status label.
// Hovering a missing file shows nothing. A resolution change during a hover does not replace the
// read-out.
void TestCaptureCommands::hoverPreview()
{
    LiveWindow live;
    live.window.show();
    // This sets the status read-out to "320*240", which the missing-file hover must leave in
    // place.
    live.window.videoSizeChanged(320, 240);
    live.window.doMouseInItem(folder.filePath(QStringLiteral("missing.jpg")));
    for (QLabel *label : liveView(&live.window)->findChildren<QLabel *>())
        QVERIFY(!label->isVisible()); // a missing file shows nothing
    live.window.videoSizeChanged(640, 480); // hovering keeps the read-out
    QCOMPARE(statusLabel(&live.window)->text(), QStringLiteral("320*240"));

    const QString photo = folder.filePath(QStringLiteral("hover.jpg"));
    QImage picture(1280, 1024, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(photo));
    live.window.doMouseInItem(photo);
    QCOMPARE(statusLabel(&live.window)->text(), QStringLiteral("1280*1024"));
    // The preview label has no object name, so it is found as the visible label whose tooltip is
    // the picture's size.
    QLabel *hover = nullptr;
    for (QLabel *label : liveView(&live.window)->findChildren<QLabel *>()) {
        if (label->isVisible() && label->toolTip() == QLatin1String("1280*1024"))
            hover = label;
    }
    QVERIFY(hover);
    // The preview covers the whole live view.
    QCOMPARE(hover->size(), liveView(&live.window)->size());

    live.window.doMouseOutItem();
    QVERIFY(!hover->isVisible());
}

// The crossing actions change drawCrossing and the stored setting. Each date-time action emits one
// newProcessingFlags, so four triggers give exactly two emissions: the first enables the stamp and
// the second disables it.
void TestCaptureCommands::crossingAndDateTimeOptions()
{
    MainWindow window;
    QSignalSpy flags(&window, SIGNAL(newProcessingFlags(ProcessingFlags)));
    windowAction(&window, "actionOff_2")->trigger();
    QVERIFY(!liveView(&window)->drawCrossing);
    QCOMPARE(GlobelSettings::instance()->showCrossing, false);
    windowAction(&window, "actionDisplay_crossing")->trigger();
    QVERIFY(liveView(&window)->drawCrossing);
    QCOMPARE(GlobelSettings::instance()->showCrossing, true);

    windowAction(&window, "actionON")->trigger();
    QCOMPARE(GlobelSettings::instance()->showDateTimeString, true);
    windowAction(&window, "actionOff")->trigger();
    QCOMPARE(GlobelSettings::instance()->showDateTimeString, false);
    QCOMPARE(flags.count(), 2);
    QCOMPARE(flags.at(0).at(0).value<ProcessingFlags>().stampEnabled, true);
    QCOMPARE(flags.at(1).at(0).value<ProcessingFlags>().stampEnabled, false);
}

// A fake platform with a simulated microscope lets doCameraTimer connect a real session. The test
// then waits up to 20 s for the first frame, enters a magnification of 40 and takes a photo
// through the action.
void TestCaptureCommands::captureThroughSimulatedMicroscope()
{
    FakePlatform platform;
    attachSimulatedMicroscope(platform);
    MainWindow window;
    window.show();
    window.doCameraTimer();
    QVERIFY(cameraSession(&window)->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 20000);
    const int screenDpm = liveView(&window)->frame().dotsPerMeterX();

    magnificationField(&window)->setText(QStringLiteral("40"));
    window.doMagnificationClicked(false);
    windowAction(&window, "actionPhoto")->trigger();

    const QString path = onlyFile(photos.path(), QStringLiteral("*.jpg"));
    QVERIFY(!path.isEmpty());
    const QImage photo(path);
    QCOMPARE(photo.size(), QSize(1280, 1024));
    // The tolerance of 0.4 is 1% of 40, as in photoCarriesMagnification. The frame is 1280x1024,
    // unlike LiveWindow's 320x240.
    QVERIFY(qAbs(photo.dotsPerMeterX() / double(screenDpm) - 40.0) < 0.4);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 40.0f);
}

// A double click checks the full-screen action and turns the view into a top-level window. Escape
// undoes both and clears the view's frame, and Escape when not full screen does nothing.
void TestCaptureCommands::fullScreenInAndOut()
{
    LiveWindow live;
    live.window.show();
    FrameLabel *view = liveView(&live.window);
    QTest::mouseDClick(view, Qt::LeftButton);
    QVERIFY(windowAction(&live.window, "actionFullscreen_mode")->isChecked());
    // Full-screen state arrives asynchronously from the window system, so the check polls.
    QTRY_VERIFY(view->isFullScreen());
    QVERIFY(view->isWindow());

    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!windowAction(&live.window, "actionFullscreen_mode")->isChecked());
    QVERIFY(!view->isWindow());
    QVERIFY(view->frame().isNull()); // the next frame refills it
    QTest::keyClick(view, Qt::Key_Escape); // not full screen: nothing
    QVERIFY(!windowAction(&live.window, "actionFullscreen_mode")->isChecked());
}

// One row cancels the photo folder dialog and the other picks a folder named "chosen" inside the
// scratch folder.
void TestCaptureCommands::folderChoice_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("cancel keeps the folder") << false;
    QTest::newRow("a chosen folder is stored") << true;
}

void TestCaptureCommands::folderChoice()
{
    QFETCH(bool, choose);
    MainWindow window;
    const QString before = GlobelSettings::instance()->photoDir;
    const QString chosen = folder.filePath(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    // The callback runs when the dialog opens. It checks the title, then either types the folder
    // name into the dialog's file-name field and accepts, or rejects.
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Photos Directory"));
        if (choose) {
            dialog->setDirectory(folder.path());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("chosen"));
            static_cast<QDialog *>(dialog)->accept();
        } else {
            dialog->reject();
        }
    });
    windowAction(&window, "actionPhotos_Directory")->trigger();
    // Exactly one dialog must have been answered, or the comparison below would test nothing.
    QCOMPARE(answerer.answered, 1);
    QCOMPARE(QDir(GlobelSettings::instance()->photoDir).absolutePath(),
             QDir(choose ? chosen : before).absolutePath());
    GlobelSettings::instance()->photoDir = before;
}

void TestCaptureCommands::aboutBox()
{
    MainWindow window;
    MessageBoxAnswerer answerer;
    windowAction(&window, "actionAbout_us")->trigger();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("About us...")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("<h4>Orvelle Plus</h4><p>Version 1.0</p>")});
}

// Import is a File menu action. It copies the chosen picture into the photo folder under its own
// name and lists the copy in the gallery.
void TestCaptureCommands::importAddsCopiesToGallery()
{
    MainWindow window;
    QAction *import = window.findChild<QAction *>(QStringLiteral("actionImport"));
    QVERIFY(import);
    QCOMPARE(import->text(), QStringLiteral("Import..."));
    QVERIFY(windowMenu(&window, "menuFile")->actions().contains(import));

    QTemporaryDir elsewhere;
    const QString picture = elsewhere.filePath(QStringLiteral("slide.jpg"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(picture));
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        dialog->setDirectory(elsewhere.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("slide.jpg"));
        static_cast<QDialog *>(dialog)->accept();
    });
    import->trigger();
    QCOMPARE(answerer.answered, 1);
    const QString copy = photos.filePath(QStringLiteral("slide.jpg"));
    QVERIFY(QFileInfo::exists(copy));
    QCOMPARE(photoGallery(&window)->count(), 1);
    QCOMPARE(photoGallery(&window)->pathAt(0), copy);
}

// '@' becomes a fresh temporary folder. "@last" is created, "@gone/away" is not, and an empty
// value means no earlier import. Only an existing folder is used as the dialog's start.
void TestCaptureCommands::importStartsWhereTheLastOneWas_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("startsThere");
    QTest::newRow("the last import folder") << "@last" << true;
    QTest::newRow("the last import folder is gone") << "@gone/away" << false;
    QTest::newRow("no import yet") << "" << false;
}

void TestCaptureCommands::importStartsWhereTheLastOneWas()
{
    QFETCH(QString, last);
    QFETCH(bool, startsThere);
    QTemporaryDir elsewhere;
    last.replace(QLatin1Char('@'), elsewhere.path() + QLatin1Char('/'));
    if (startsThere)
        QDir().mkpath(last);
    GlobelSettings *settings = GlobelSettings::instance();
    settings->importDir = last;
    const QString from = elsewhere.filePath(QStringLiteral("from"));
    QDir().mkpath(from);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(from + QStringLiteral("/scan.tif")));

    MainWindow window;
    QString folder;
    QStringList filters;
    // The starting folder and filters are recorded before the callback moves the dialog to the
    // source folder.
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        dialog->setDirectory(from);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("scan.tif"));
        static_cast<QDialog *>(dialog)->accept();
    });
    windowAction(&window, "actionImport")->trigger();
    QCOMPARE(answerer.answered, 1);
    // Whatever the case, the dialog must open on an existing folder: the last one, or else
    // Pictures or the home folder.
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    if (startsThere)
        QCOMPARE(folder, last);
    else
        QVERIFY(folder == QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                || folder == QDir::homePath());
    // Every format the program reads, first; TIFF and BMP among them.
    QVERIFY2(!filters.isEmpty() && filters.first().startsWith(QLatin1String("All pictures (")),
             qPrintable(filters.join(QLatin1Char('|'))));
    // Each pattern must appear in the first, all-pictures filter.
    for (const QString &pattern : {"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.tif", "*.tiff"})
        QVERIFY2(filters.first().contains(pattern), qPrintable(pattern));
    QCOMPARE(photoGallery(&window)->count(), 1);
    QCOMPARE(photoGallery(&window)->pathAt(0), photos.filePath(QStringLiteral("scan.tif")));
    // The folder the picture came from becomes the next import's start.
    QCOMPARE(settings->importDir, from); // where the next one starts
}

// A photo folder that already holds a red slide.jpg receives green copies named slide_1.jpg and
// then slide_2.jpg. Importing the folder's own slide.jpg adds no copy and no second entry.
void TestCaptureCommands::importOfATakenNameGetsANameOfItsOwn()
{
    MainWindow window;
    QAction *import = windowAction(&window, "actionImport");
    PhotoView *gallery = photoGallery(&window);
    auto importFile = [&](const QString &folder, const QString &name) {
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
            dialog->setDirectory(folder);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            static_cast<QDialog *>(dialog)->accept();
        });
        import->trigger();
        QCOMPARE(answerer.answered, 1);
    };
    auto picture = [](const QString &path, Qt::GlobalColor colour) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(path));
    };
    auto colourOf = [](const QString &path) { return QImage(path).pixelColor(10, 10); };

    const QString mine = photos.filePath(QStringLiteral("slide.jpg"));
    picture(mine, Qt::red);
    // Lists the user's own picture as gallery entry 0, so the copies become entries 1 and 2.
    gallery->new_file(mine);
    QTemporaryDir elsewhere;
    picture(elsewhere.filePath(QStringLiteral("slide.jpg")), Qt::green);

    importFile(elsewhere.path(), QStringLiteral("slide.jpg"));
    const QString copy = photos.filePath(QStringLiteral("slide_1.jpg"));
    QCOMPARE(gallery->count(), 2);
    QCOMPARE(gallery->pathAt(1), copy);
    QVERIFY(colourOf(copy).green() > 200); // the picture chosen
    QVERIFY(colourOf(mine).red() > 200);   // and the user's own one untouched

    importFile(elsewhere.path(), QStringLiteral("slide.jpg"));
    QCOMPARE(gallery->count(), 3);
    QCOMPARE(gallery->pathAt(2), photos.filePath(QStringLiteral("slide_2.jpg")));

    // A picture of the photo folder itself is listed once, where it lies.
    importFile(photos.path(), QStringLiteral("slide.jpg"));
    QCOMPARE(gallery->count(), 3);
    // The three files are slide.jpg, slide_1.jpg and slide_2.jpg. Nothing was copied for the last
    // import.
    QCOMPARE(QDir(photos.path()).entryList(QDir::Files).size(), 3);
}

// The timer action opens a modal MyTimer that does not block the test, since trigger returns while
// it is visible. Its doCapture signal takes a photo through the window.
void TestCaptureCommands::timerDialogCapturesThroughWindow()
{
    LiveWindow live;
    windowAction(&live.window, "actionTimer")->trigger();
    MyTimer *timer = live.window.findChild<MyTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isModal());
    QVERIFY(timer->isVisible());
    emit timer->doCapture();
    QCOMPARE(photoGallery(&live.window)->count(), 1);
    timer->close();
}

// A time lapse of 3 shots, one second apart and started at once, records one video. The dialog is
// deleted when the series ends, and no separate photos are kept.
void TestCaptureCommands::timerRecordsOneTimeLapseVideo()
{
    LiveWindow live;
    windowAction(&live.window, "actionTimer")->trigger();
    QPointer<MyTimer> timer = live.window.findChild<MyTimer *>();
    QVERIFY(timer);
    timer->findChild<QCheckBox *>(QStringLiteral("timeLapseCheck"))->setChecked(true);
    timer->findChild<QCheckBox *>(QStringLiteral("startNowCheck"))->setChecked(true);
    timer->findChild<QSpinBox *>(QStringLiteral("spinTotalNumber"))->setValue(3);
    timer->findChild<QSpinBox *>(QStringLiteral("spinInterval"))->setValue(1);
    QTest::mouseClick(timer->findChild<QPushButton *>(QStringLiteral("startButton")), Qt::LeftButton);

    // The series ends with its last photo, and its video is listed.
    QTRY_COMPARE_WITH_TIMEOUT(videoGallery(&live.window)->count(), 1, 30000);
    // The QPointer becomes null once the dialog has been deleted.
    QTRY_VERIFY_WITH_TIMEOUT(!timer, 20000);
    const QString video = videoGallery(&live.window)->pathAt(0);
    QVERIFY(video.endsWith(QStringLiteral(".mp4")));
    // Like a normal recording, the video has a poster JPEG of the same base name.
    QVERIFY(QFileInfo::exists(video.chopped(4) + QStringLiteral(".jpg")));
    // The probe reads the frame count and duration from the written file. The duration is compared
    // with TimeLapse::durationSeconds for 3 frames and the argument 10, within 0.05 s.
    const MediaProbe probe = MediaProbe::of(video);
    QCOMPARE(probe.frames, 3);
    QVERIFY2(std::abs(probe.seconds - TimeLapse::durationSeconds(3, 10)) < 0.05,
             qPrintable(QStringLiteral("%1 s").arg(probe.seconds)));
    // One frame an interval, and no separate photos.
    QCOMPARE(photoGallery(&live.window)->count(), 0);
    QVERIFY(onlyFile(photos.path(), QStringLiteral("*.jpg")).isEmpty());
}

// The harness macro from testharness.h supplies main for this test class, and the moc include that
// follows provides the class's slot metadata.
ORVELLE_TEST_MAIN(TestCaptureCommands)
#include "tst_capturecommands.moc"
