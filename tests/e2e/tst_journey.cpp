// A user's journey through the whole program with the simulated microscope,
// driven by mouse and keyboard on the real windows. Under xvfb-run the
// windows are real X11 windows; screenshots of every step are written to
// e2e-shots/ beside the test.
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "capture/devicelookup.h"
#include "capture/framelabel.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "dialoganswerer.h"
#include "gallery/photoview.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "player/player.h"
#include "preview/previewwindow.h"
#include "scene/diagramscene.h"
#include "scene/diagramtextitem.h"
#include "scene/magdialog.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"
#include "testharness.h"
#include "windowparts.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <opencv2/videoio.hpp>

namespace {
QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Each call creates the folder if needed and saves a grab of the widget there as name.png. A
// failed save is not checked.
void shot(QWidget *widget, const QString &name)
{
    QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/e2e-shots"));
    widget->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/e2e-shots/") + name
                        + QStringLiteral(".png"));
}

QWidget *buttonOf(QToolBar *bar, QAction *action)
{
    return bar->widgetForAction(action);
}

// Presses at from, then sends four moves at quarter steps with the left button held, then releases
// at to. For example, from (0,0) to (100,40) moves through (25,10), (50,20), (75,30) and (100,40).
// The division rounds each point to whole pixels.
void drag(QWidget *viewport, QPoint from, QPoint to)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = from + (to - from) * i / 4;
        QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// Depth-first search: each action's own text is compared before its submenu is searched. The first
// exact text match wins, and nullptr is returned when no action matches.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = actionNamed(action->menu(), text))
                return inner;
    }
    return nullptr;
}
} // namespace

class TestJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStart();
    void photoCarriesMagnification();
    void recordAndPlayVideo();
    void measureAnnotateExportCalibrate();
    void switchLanguage();
    void restartRestoresEverything();

private:
    // These members carry state from one slot to the next. The slots run in declared order, and
    // the later steps need the window, photo, video and calibrated value that earlier steps set.
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<MainWindow> window;
    QString photo;
    QString video;
    QTemporaryDir exports;
    float calibrated = 0;
};

void TestJourney::initTestCase()
{
    platform = std::make_unique<FakePlatform>();
    // Before any window exists, the fake platform gets a simulated microscope with a 1280x1024
    // picture and two offered sizes.
    attachSimulatedMicroscope(*platform, QSize(1280, 1024), {QSize(1280, 1024), QSize(1920, 1080)});
    prepareApplication(*qApp);
}

void TestJourney::cleanupTestCase()
{
    // The window is destroyed before the platform, the reverse of the order in which they were
    // created.
    window.reset();
    platform.reset();
}

void TestJourney::firstStart()
{
    // The test needs a clean start: the photo folder must not exist yet, so that its creation can
    // be checked.
    QVERIFY(!QFileInfo::exists(documents() + QStringLiteral("/Orvelle_Photo")));
    window.reset(startMainWindow(*qApp));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvelle Plus"));
    QVERIFY(QFileInfo(documents() + QStringLiteral("/Orvelle_Photo")).isDir());
    QVERIFY(QFileInfo(documents() + QStringLiteral("/Orvelle_Video")).isDir());
    // The camera timer connects the microscope within 1.5 s.
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 30000);
    // The status label shows the connected picture size as width*height.
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("1280*1024"));
    shot(window.get(), QStringLiteral("1-first-start"));
}

void TestJourney::photoCarriesMagnification()
{
    const MainWindow *win = window.get();
    MagLineEdit *field = magnificationField(window.get());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    {
        MessageBoxAnswerer answerer; // the two boxes of an empty magnification
        QTest::mouseClick(field, Qt::LeftButton);
        // Clicking into the empty magnification field raises exactly two message boxes, which the
        // answerer dismisses.
        QCOMPARE(answerer.texts.size(), 2);
    }
    QCOMPARE(field->text(), QString());
    // The boxes took the focus: back in the window, click into the now
    // empty field and type.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 20000);
    QTest::keyClicks(field, QStringLiteral("10"));
    // Clicking elsewhere takes the focus from the field, which applies it.
    QTest::mouseClick(photoGallery(win)->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The applied value is shown with three decimals, so the typed "10" reads back as "10.000".
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("10.000"), 20000);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 10.0f);

    // The live frame's resolution is read before the capture. The saved photo must carry ten times
    // it, matching the 10x magnification.
    const int screenDpm = liveView(win)->frame().dotsPerMeterX();
    QToolBar *toolBar = findPart<QToolBar>(win, "mainToolBar");
    QTest::mouseClick(buttonOf(toolBar, windowAction(win, "actionPhoto")), Qt::LeftButton);
    QCOMPARE(photoGallery(win)->count(), 1);
    photo = photoGallery(win)->pathAt(0);
    QVERIFY(QFileInfo(PhotoView::thumbnailPath(photo)).size() > 0);
    // The thumbnail is made 144 pixels wide.
    QCOMPARE(QImage(PhotoView::thumbnailPath(photo)).width(), 144);
    const QImage saved(photo);
    QCOMPARE(saved.size(), QSize(1280, 1024));
    QVERIFY(qAbs(saved.dotsPerMeterX() / double(screenDpm) - 10.0) < 0.1);
    shot(window.get(), QStringLiteral("2-photo"));
}

void TestJourney::recordAndPlayVideo()
{
    const MainWindow *win = window.get();
    QAction *videoAction = windowAction(win, "actionVideo");
    // The normal icon is kept so that a blinking, changed icon can be detected while recording
    // runs.
    const QImage normalIcon = videoAction->icon().pixmap(32).toImage();
    QWidget *button = buttonOf(findPart<QToolBar>(win, "mainToolBar"), videoAction);
    QElapsedTimer recordingFor;
    recordingFor.start();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(videoAction->icon().pixmap(32).toImage() != normalIcon, 30000); // blinking
    shot(window.get(), QStringLiteral("3-recording"));
    QTest::qWait(3000);
    QTest::mouseClick(button, Qt::LeftButton);
    // On a busy machine the clicks take their time; the clip lasts as long
    // as the recording did, and not longer.
    const qint64 longest = recordingFor.elapsed() / 1000 + 1;
    // Listed from its start; played once it is finished.
    QTRY_VERIFY_WITH_TIMEOUT(!findPart<QTimer>(win, "blinkTimer")->isActive(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(videoGallery(win)->count(), 1, 30000);
    video = videoGallery(win)->pathAt(0);
    QVERIFY(video.endsWith(QLatin1String(".mp4")));
    // The poster name swaps the "mp4" ending for "jpg", so "/v/x.mp4" becomes "/v/x.jpg".
    const QString poster = video.left(video.size() - 3) + QStringLiteral("jpg");
    QVERIFY(QFileInfo::exists(poster));
    QVERIFY(QFileInfo::exists(PhotoView::thumbnailPath(video)));

    // The video tab must be current, so that its view is shown and visualRect and the clicks reach
    // the item.
    findPart<QTabWidget>(win, "tabWidget")->setCurrentIndex(1);
    PhotoView *videos = videoGallery(win);
    const QRect item = videos->visualRect(videos->QListView::model()->index(0, 0));
    QTest::mouseClick(videos->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::mouseDClick(videos->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    // The double click opens a Player as a child of the video gallery.
    Player *player = videos->findChild<Player *>();
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->durationSeconds() >= 2, 30000);
    {
        // This only logs what OpenCV reads from the file beside the player's duration, to help
        // when the bounds fail.
        cv::VideoCapture check(video.toStdString(), cv::CAP_FFMPEG);
        qInfo("recorded %d frames at %.1f fps; the player reads %lld s",
              int(check.get(cv::CAP_PROP_FRAME_COUNT)), check.get(cv::CAP_PROP_FPS),
              player->durationSeconds());
    }
    // The duration may not exceed four seconds or the measured recording time plus one, whichever
    // is larger.
    QVERIFY2(player->durationSeconds() <= qMax<qint64>(4, longest),
             qPrintable(QStringLiteral("%1 s for %2 s").arg(player->durationSeconds()).arg(longest)));
    shot(player, QStringLiteral("3-player"));
    // Playback is stopped and the player closed, and the photo tab is shown again, so the next
    // step starts from the photo gallery.
    player->mediaPlayer()->stop();
    player->close();
    findPart<QTabWidget>(win, "tabWidget")->setCurrentIndex(0);
}

void TestJourney::measureAnnotateExportCalibrate()
{
    const MainWindow *win = window.get();
    PhotoView *photos = photoGallery(win);
    const QRect item = photos->visualRect(photos->QListView::model()->index(0, 0));
    QTest::mouseClick(photos->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::mouseDClick(photos->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    // Previews are looked up by the photo's path; the double click must have opened one for the
    // saved photo.
    PreviewWindow *preview = photos->previews.value(photo);
    QVERIFY(preview);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    preview->resize(1100, 800);
    // JPEG keeps whole dots per inch: the magnification comes back within 0.01.
    QVERIFY(qAbs(preview->magnificationEdit()->text().toDouble() - 10.0) < 0.01);
    DiagramScene *scene = preview->diagramScene();
    QGraphicsView *view = preview->graphicsView();
    preview->zoomSlider()->setValue(50);
    QTest::qWait(100);
    // The mapping uses the view's transform at each call, so points are correct after any zoom
    // change.
    auto at = [view](QPointF scenePos) { return view->mapFromScene(scenePos); };

    // Measure the micrometer's millimetre: 768 pixels of this picture.
    const double perMm = SyntheticCamera::micrometerPixelsPerMillimetre(1280);
    const QPointF zero(256, 600);
    drag(view->viewport(), at(zero), at(zero + QPointF(perMm, 0)));
    MeasureLine *line = nullptr;
    // The last MeasureLine in the item list is taken.
    for (QGraphicsItem *graphic : scene->items())
        if (auto *measured = qgraphicsitem_cast<MeasureLine *>(graphic))
            line = measured;
    QVERIFY(line);
    const double pixels = line->line().length();
    QVERIFY(qAbs(pixels - perMm) < 4); // the view maps whole pixels
    QTest::qWait(100);
    QTRY_VERIFY_WITH_TIMEOUT(line->distance() > 0, 20000);
    // Converts pixels to millimetres through the scene's pixels per metre. For example, 768 pixels
    // at 768000 pixels per metre give 1 mm.
    const double expectedMm = pixels * 1000 / double(scene->measure->pixelsPerMetre);
    QVERIFY2(qAbs(line->distance() - expectedMm) < 1e-6, qPrintable(QString::number(line->distance())));
    // This is the same length worked out from the base pixels per metre for the scene's dpi, times
    // the magnification of 10.
    QVERIFY(qAbs(line->distance() - 768 * 1000 / (MeasureAbstract::basePixelsPerMetre(scene->measure->dpi) * 10.0)) < 0.2);

    // An arrow and a note.
    actionNamed(preview->drawingButton()->menu(), QStringLiteral("Arrow"))->trigger();
    drag(view->viewport(), at(QPointF(200, 900)), at(QPointF(420, 780)));
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview));
    QTest::mouseClick(preview->notesButton(), Qt::LeftButton);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(QPointF(150, 760)));
    QTest::keyClicks(view->viewport(), QStringLiteral("0.1 mm"));
    // Clicking elsewhere takes the focus from the note, which records it.
    QTest::mouseClick(preview->magnificationEdit(), Qt::LeftButton);
    // Three history steps: the measurement, the arrow and the note.
    QTRY_COMPARE_WITH_TIMEOUT(preview->history()->count(), 3, 20000);
    DiagramTextItem *note = nullptr;
    for (QGraphicsItem *graphic : scene->items())
        if (auto *text = qgraphicsitem_cast<DiagramTextItem *>(graphic))
            note = text;
    QVERIFY(note);
    QCOMPARE(note->toPlainText(), QStringLiteral("0.1 mm"));
    shot(preview, QStringLiteral("4-annotated"));

    // One undo removes exactly one scene item, and redo puts it back.
    const int items = scene->items().size();
    preview->history()->undo();
    QCOMPARE(scene->items().size(), items - 1);
    preview->history()->redo();
    QCOMPARE(scene->items().size(), items);

    // Exports at full size.
    {
        // The answerer chooses the export folder and file name, so savePNG writes there without a
        // user.
        DialogAnswerer<QFileDialog> files([this](QFileDialog *dialog) {
            dialog->setDirectory(exports.path());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("annotated.png"));
            static_cast<QDialog *>(dialog)->accept();
        });
        preview->savePNG();
    }
    // The export keeps the photo's full 1280x1024, not the zoomed view size.
    QCOMPARE(QImage(exports.filePath(QStringLiteral("annotated.png"))).size(), QSize(1280, 1024));
    {
        DialogAnswerer<QFileDialog> files([this](QFileDialog *dialog) {
            dialog->setDirectory(exports.path());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("annotated.pdf"));
            static_cast<QDialog *>(dialog)->accept();
        });
        preview->savePDF();
    }
    QFile pdf(exports.filePath(QStringLiteral("annotated.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The PDF's page box is matched as literal text, so any change in page size or number
    // formatting fails this check.
    QVERIFY(pdf.readAll().contains("/MediaBox [0 0 842.000000 1191.000000]"));

    // Calibrate against the micrometer's millimetre.
    actionNamed(preview->calibrationButton()->menu(), QStringLiteral("Calibration"))->trigger();
    double shownBefore = 0;
    // The answerer records the magnification the dialog shows, enters 1 as the new value and
    // confirms with OK.
    DialogAnswerer<MagDialog> calibration([&](MagDialog *dialog) {
        shownBefore = dialog->findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text().toDouble();
        shot(dialog, QStringLiteral("4-calibration"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), QStringLiteral("1"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    // A second line of the same length, 60 pixels lower, is drawn; with calibration selected it
    // opens the dialog.
    drag(view->viewport(), at(zero + QPointF(0, 60)), at(zero + QPointF(perMm, 60)));
    QTRY_COMPARE_WITH_TIMEOUT(calibration.answered, 1, 20000);
    QVERIFY(qAbs(shownBefore - 10.0) < 0.02);
    calibrated = GlobelSettings::instance()->systemMagnification;
    // The line measured perMm pixels at 10x; made to read 1 mm it gives about 203x.
    const double expected = perMm * 1000 / MeasureAbstract::basePixelsPerMetre(scene->measure->dpi);
    QVERIFY2(qAbs(calibrated - expected) < 2, qPrintable(QString::number(calibrated)));
    // Both magnification fields show the calibrated value with three decimals.
    QCOMPARE(preview->magnificationEdit()->text(), QString::number(double(calibrated), 'f', 3));
    QCOMPARE(magnificationField(window.get())->text(), QString::number(double(calibrated), 'f', 3));
    QCOMPARE(preview->history()->count(), 3); // the calibration leaves no step
    QTest::qWait(100);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(line->distance() - 1.0) < 0.02, 20000); // the millimetre now reads 1 mm
    shot(preview, QStringLiteral("4-calibrated"));

    // The zoom by its keys: fitted, real pixels, and three screen pixels to
    // each picture pixel.
    preview->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(preview));
    // Ctrl+0 fits the picture: its mapped bounds must lie inside the viewport, with one pixel of
    // slack for rounding.
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    const QRect fitted = view->mapFromScene(scene->sceneRect()).boundingRect();
    QVERIFY(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(fitted));
    QTest::qWait(100);
    shot(preview, QStringLiteral("4-zoom-fit"));
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    // Ctrl+1 shows real pixels, which the slider reports as 100.
    QCOMPARE(preview->zoomSlider()->value(), 100);
    view->centerOn(zero);
    QTest::qWait(100);
    shot(preview, QStringLiteral("4-zoom-100"));
    preview->zoomSlider()->setValue(300);
    // A slider value of 300 scales the view by exactly 3.
    QCOMPARE(view->transform().m11(), 3.0);
    view->centerOn(zero);
    QTest::qWait(100);
    shot(preview, QStringLiteral("4-zoom-300"));
}

void TestJourney::switchLanguage()
{
    const MainWindow *win = window.get();
    // Switching to German changes the menu texts. The window title stays the same.
    windowAction(win, "actionDeutsch")->trigger();
    QCOMPARE(windowMenu(win, "menuFile")->title(), QStringLiteral("Datei"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvelle Plus"));
    shot(window.get(), QStringLiteral("5-german"));
    {
        // Qt's own dialogs speak German too.
        QString lookIn, cancel;
        // The answerer reads the dialog's "look in" label and its Cancel text, then rejects the
        // dialog so that nothing changes.
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
            QTRY_VERIFY(dialog->isVisible());
            shot(dialog, QStringLiteral("5-german-file-dialog"));
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel")))
                lookIn = label->text();
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                cancel = buttons->button(QDialogButtonBox::Cancel)->text();
            dialog->reject();
        });
        windowAction(win, "actionPhotos_Directory")->trigger();
        QCOMPARE(answerer.answered, 1);
        QCOMPARE(lookIn, QStringLiteral("Suchen in:"));
        QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    }
    windowAction(win, "actionEnglish")->trigger();
    QCOMPARE(windowMenu(win, "menuFile")->title(), QStringLiteral("File"));
    // Switching back to English also stores "en_US" as the language setting.
    QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("en_US"));
}

void TestJourney::restartRestoresEverything()
{
    {
        // The preview holds annotations: its own question comes at close.
        MessageBoxAnswerer discard(QMessageBox::Discard);
        // Closing the window closes the preview too; its question about the unsaved annotations is
        // answered with Discard.
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(photoGallery(window.get())->previews.isEmpty(), 20000);
    }
    window.reset(); // the galleries write their lists
    // The in-memory magnification and language are first set to other values. That way, equal
    // values after the restart prove that loadSettings read them from storage.
    GlobelSettings::instance()->systemMagnification = 0;
    GlobelSettings::instance()->language = QStringLiteral("fr_FR");
    GlobelSettings::instance()->loadSettings(); // as a new process reads them

    // The new window must list the same photo and video, and restore both the calibrated
    // magnification and English.
    window.reset(startMainWindow(*qApp));
    const MainWindow *win = window.get();
    QCOMPARE(photoGallery(win)->count(), 1);
    QCOMPARE(photoGallery(win)->pathAt(0), photo);
    QCOMPARE(videoGallery(win)->count(), 1);
    QCOMPARE(videoGallery(win)->pathAt(0), video);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, calibrated);
    QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("en_US"));
    QVERIFY(windowAction(win, "actionEnglish")->isChecked());
    QCOMPARE(windowMenu(win, "menuFile")->title(), QStringLiteral("File"));
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(win)->frame().isNull(), 30000);
    shot(window.get(), QStringLiteral("6-restarted"));
}

ORVELLE_TEST_MAIN(TestJourney)
#include "tst_journey.moc"
