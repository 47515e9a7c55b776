/*
 * Assembles the main window from parts and routes between them. The constructor builds the toolbar
 * widgets and extra actions, creates one helper object per concern (capture, gallery, calibration,
 * camera, language, view, hover preview, placement), fills the galleries and connects signals, and
 * only then starts the camera session and restores the window's placement. Most slots forward to a
 * part; the window itself keeps previewSize and the processing flags, turns the session's
 * connection requests into attempts, and relays capture commands and flag changes to the session
 * through its own signals. Closing saves the settings directly and stops a running recording.
 */
#include "mainwindow.h"

#include "app/calibrationbar.h"
#include "app/cameraoptions.h"
#include "app/captureactions.h"
#include "app/focusstackpanel.h"
#include "app/gallerycommands.h"
#include "app/globelsettings.h"
#include "app/hoverpreview.h"
#include "app/languagemenu.h"
#include "app/maglineedit.h"
#include "app/splashprogress.h"
#include "app/viewoptions.h"
#include "app/windowplacement.h"
#include "capture/camerachoice.h"
#include "capture/camerasession.h"
#include "capture/framelabel.h"
#include "gallery/photoview.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);
    // Order matters: initGui makes the session and the magnification field, and createActions
    // makes the actions that createParts hands to the parts. retranslateWindowTexts calls parts
    // that createParts made, so it comes after.
    initGui();
    createActions();
    createStatusBar();
    createParts();
    loadGalleries();
    connectMySlots();
    addShortcuts();
    retranslateWindowTexts();

    // No camera is connected yet: the first attempt comes when the session
    // asks for it; until a picture comes, the live view says so.
    captureActions->showConnecting(QString());
    // Started after connectMySlots, so the first connectionDue and newFrame reach this window.
    session->start();
    adjustSize();
    // After adjustSize, so a remembered geometry overrides the computed size.
    placement->restore();
    captureActions->checkFolders();
}

MainWindow::~MainWindow()
{
    // Taken before disconnectCamera ends the pipeline.
    const QString unfinished = captureActions->recordingFile();
    disconnectCamera();
    // Deleting the pipeline completed a recording that was still running;
    // keep it in the gallery, which writes its list when it goes.
    if (!unfinished.isEmpty() && QFileInfo::exists(unfinished))
        ui->VideolistView->new_file(unfinished);
}

// Building the window

void MainWindow::initGui()
{
    setWindowTitle(QStringLiteral("Orvelle Plus"));
    setWindowIcon(QIcon(QStringLiteral(":/new/res/microscope.png")));
    // Used when a chosen camera lists no sizes, until updateSizeInfo stores the size the session
    // granted.
    previewSize = QSize(640, 480);
    session = new CameraSession(this);
    session->setObjectName(QStringLiteral("cameraSession"));

    ui->mainToolBar->addSeparator();
    ui->mainToolBar->setIconSize(QSize(32, 32));

    magLabel = new QLabel(tr("Magnification:"));
    magLabel->setObjectName(QStringLiteral("magLabel"));
    magEdit = new MagLineEdit(this);
    magEdit->setObjectName(QStringLiteral("magEdit"));
    magLabel->setBuddy(magEdit);
    magEdit->setFixedWidth(88);
    magEdit->setNoneText(tr("None"));
    // setNoneText must come first, since 0 is shown as that text.
    magEdit->showMagnification(0);
    calibrationCombo = new QComboBox(this);
    calibrationCombo->setObjectName(QStringLiteral("calibrationCombo"));
    // Grows with its longest entry, so calibration names are not cut off.
    calibrationCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // Pushes the magnification and the calibrations to the toolbar's end.
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addWidget(magLabel);
    ui->mainToolBar->addWidget(magEdit);
    ui->mainToolBar->addWidget(calibrationCombo);
}

void MainWindow::createActions()
{
    // Pictures taken elsewhere belong in the gallery too.
    importAction = new QAction(this);
    importAction->setObjectName(QStringLiteral("actionImport"));
    ui->menuFile->insertAction(ui->actionPhotos_Directory, importAction);
    ui->menuFile->insertSeparator(ui->actionPhotos_Directory);

    scaleBarAction = new QAction(this);
    scaleBarAction->setObjectName(QStringLiteral("actionScaleBar"));
    // Beside the cross-hair, the other drawing over the live view.
    const QList<QAction *> options = ui->menuOptions->actions();
    // If the cross-hair menu is the last entry, value() returns null and insertAction appends the
    // scale bar at the end.
    ui->menuOptions->insertAction(options.value(options.indexOf(ui->menuCrossing->menuAction()) + 1),
                                  scaleBarAction);

    // A child of the Options menu, so that it takes the menus' look.
    cameraMenu = new QMenu(ui->menuOptions);
    cameraMenu->setObjectName(QStringLiteral("menuCamera"));
    ui->menuOptions->insertMenu(ui->menuPreview_Size->menuAction(), cameraMenu);
    cameraControlsAction = new QAction(this);
    cameraControlsAction->setObjectName(QStringLiteral("actionCameraControls"));
    ui->menuOptions->insertAction(ui->menuPreview_Size->menuAction(), cameraControlsAction);

    // One sharp picture of a deep specimen: a capture command beside the timer.
    focusStackAction = new QAction(this);
    focusStackAction->setObjectName(QStringLiteral("actionFocusStack"));
    const QList<QAction *> tools = ui->mainToolBar->actions();
    // If the timer action were missing, indexOf gives -1 and the command would go before the first
    // tool.
    ui->mainToolBar->insertAction(tools.value(tools.indexOf(ui->actionTimer) + 1), focusStackAction);
    ui->menuCapture->addAction(focusStackAction);

    // The frame keeps its proportions unless the user wants the whole area.
    stretchAction = new QAction(this);
    stretchAction->setObjectName(QStringLiteral("actionStretch_to_fit"));
    ui->menuOptions->insertAction(ui->actionFullscreen_mode, stretchAction);
}

void MainWindow::createStatusBar()
{
    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // The minimum is taken from the empty label's hint, so the bar does not collapse before a size
    // is shown.
    statusLabel->setMinimumSize(statusLabel->sizeHint());
    statusLabel->setAlignment(Qt::AlignHCenter);
    statusBar()->addWidget(statusLabel, 0);
    // What the camera really delivers, beside the size it delivers.
    frameRateLabel = new QLabel;
    frameRateLabel->setObjectName(QStringLiteral("frameRateLabel"));
    statusBar()->addWidget(frameRateLabel, 0);
    // Removes the frame Qt draws around each status bar item.
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    statusBar()->setSizeGripEnabled(false);
}

void MainWindow::createParts()
{
    // One part per concern, each given the widgets it drives. A new capture
    // feature comes as another part here, beside these.
    CaptureActions::Widgets capture;
    capture.liveView = ui->frameLabel;
    capture.photos = ui->PhotolistView;
    capture.videos = ui->VideolistView;
    capture.photo = ui->actionPhoto;
    capture.video = ui->actionVideo;
    capture.timer = ui->actionTimer;
    capture.focusStack = focusStackAction;
    capture.magnification = magEdit;
    capture.statusBar = statusBar();
    capture.galleries = ui->tabWidget;
    // Made before GalleryCommands, which is given it.
    captureActions = new CaptureActions(this, capture);
    // The panel drives the session directly; its result reaches the gallery through keepPicture.
    focusStackPanel = new FocusStackPanel(session, this);

    GalleryCommands::Widgets gallery;
    gallery.photos = ui->PhotolistView;
    gallery.videos = ui->VideolistView;
    gallery.statusBar = statusBar();
    gallery.capture = captureActions;
    galleryCommands = new GalleryCommands(this, gallery);

    // Shares the session, the field and the combo; it shows its messages in the status bar.
    calibrationBar = new CalibrationBar(this, session, magEdit, calibrationCombo, statusBar());

    CameraOptions::Widgets camera;
    camera.cameras = cameraMenu;
    camera.controls = cameraControlsAction;
    camera.sizes = ui->menuPreview_Size;
    camera.frameRate = frameRateLabel;
    cameraOptions = new CameraOptions(this, session, camera);

    // Relabels the form's language entries with native names as it is built.
    languageMenu = new LanguageMenu(ui->menuLanguage, ui->actionEnglish, this);

    ViewOptions::Widgets view;
    view.liveView = ui->frameLabel;
    view.fullScreen = ui->actionFullscreen_mode;
    view.crossingOn = ui->actionDisplay_crossing;
    view.crossingOff = ui->actionOff_2;
    view.stampOn = ui->actionON;
    view.stampOff = ui->actionOff;
    view.stretch = stretchAction;
    view.scaleBar = scaleBarAction;
    viewOptions = new ViewOptions(this, view);

    // Writes into statusLabel, which is why videoSizeChanged checks isActive before writing there.
    hoverPreview = new HoverPreview(this, ui->frameLabel, statusLabel);

    placement = new WindowPlacement(this);
}

void MainWindow::loadGalleries()
{
    GlobelSettings *settings = GlobelSettings::instance();
    // Lives only while the galleries load; both views report their progress to it.
    SplashProgress progress;
    for (PhotoView *view : {ui->PhotolistView, ui->VideolistView}) {
        view->setPhotoFolder(settings->photoDir);
        view->setSaveAllFolder(settings->saveAllDir);
        connect(view, &PhotoView::loadProgress, &progress, &SplashProgress::show);
        // setSaveAllDir writes only when the folder changed.
        connect(view, &PhotoView::saveAllFolderChosen, settings, &GlobelSettings::setSaveAllDir);
    }
    ui->PhotolistView->loadData();
    // Flushed after each gallery, so each one's progress is shown before the next starts.
    progress.flush();
    ui->VideolistView->loadData();
    progress.flush();
    // Both the chosen and the default folder are passed, since captureFolder may have sent
    // captures to the default while the chosen one could not be used.
    ui->PhotolistView->adoptCaptures({settings->photoDir, GlobelSettings::defaultPhotoDir()});
    ui->VideolistView->adoptCaptures({settings->videoDir, GlobelSettings::defaultVideoDir()});
}

void MainWindow::connectMySlots()
{
    // String-based connections are checked only at run time: a mistyped signature gives a warning
    // and no link, not a build error.
    connect(ui->actionAbout_us, SIGNAL(triggered()), this, SLOT(about()));
    connect(ui->menuPreview_Size, SIGNAL(triggered(QAction *)), this, SLOT(doPreviewSize(QAction *)));
    connect(ui->menuLanguage, SIGNAL(triggered(QAction *)), this, SLOT(doLang(QAction *)));
    connect(ui->frameLabel, SIGNAL(onMouseDoubleClickE()), this, SLOT(doFrameDbClik()));
    connect(ui->actionTimer, SIGNAL(triggered()), this, SLOT(doTimer()));
    connect(ui->actionPhotos_Directory, SIGNAL(triggered()), this, SLOT(doSelPhotoDir()));
    connect(ui->actionVideos_Directory, SIGNAL(triggered()), this, SLOT(doSelVideoDir()));
    connect(importAction, SIGNAL(triggered()), this, SLOT(doImport()));
    connect(ui->PhotolistView, SIGNAL(mouseInItem(const QString &)), this,
            SLOT(doMouseInItem(const QString &)));
    connect(ui->PhotolistView, SIGNAL(mouseOutItem()), this, SLOT(doMouseOutItem()));
    connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), this,
            SLOT(SysMagnificationChanged(float)));
    connect(magEdit, SIGNAL(focussed(bool)), this, SLOT(doMagnificationClicked(bool)));
    connect(ui->actionDisplay_crossing, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->actionOff_2, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->frameLabel, SIGNAL(onExitFullScreen()), this, SLOT(doEscapeEvent()));
    connect(ui->actionManual, SIGNAL(triggered()), this, SLOT(doManual()));

    // What the parts ask of the window.
    connect(captureActions, SIGNAL(startCapture(QString)), this, SIGNAL(startCapture(QString)));
    connect(captureActions, SIGNAL(stopCapture()), this, SIGNAL(stopCapture()));
    connect(focusStackAction, SIGNAL(triggered()), focusStackPanel, SLOT(showPanel()));
    connect(focusStackPanel, SIGNAL(fused(QImage)), captureActions, SLOT(keepPicture(QImage)));
    connect(cameraOptions, SIGNAL(cameraChosen()), this, SLOT(connectChosenCamera()));
    connect(languageMenu, SIGNAL(languageChanged()), this, SLOT(retranslate()));
    connect(viewOptions, SIGNAL(stampChanged(bool)), this, SLOT(setStamp(bool)));
    // When the preview ends, the live size returns to the read-out.
    connect(hoverPreview, &HoverPreview::ended, this, &MainWindow::updateSizeInfo);
    // Only the photo list's model, the only view whose hover signals are connected above.
    hoverPreview->follow(ui->PhotolistView->model());

    // The camera's news, and the commands it carries to the pipeline.
    connect(session, &CameraSession::newFrame, this, &MainWindow::updateFrame);
    connect(session, &CameraSession::captureStatus, this, &MainWindow::VideoCaptureStatus);
    connect(session, &CameraSession::captureFailed, this, &MainWindow::VideoCaptureFailed);
    // The session asks for a connection attempt through this signal; doCameraTimer ignores it
    // while connected.
    connect(session, &CameraSession::connectionDue, this, &MainWindow::doCameraTimer);
    connect(session, &CameraSession::cameraLost, this, &MainWindow::cameraLost);
    connect(this, &MainWindow::startCapture, session, &CameraSession::startCapture);
    connect(this, &MainWindow::stopCapture, session, &CameraSession::stopCapture);
    connect(this, &MainWindow::newProcessingFlags, session,
            &CameraSession::updateProcessingFlags);
    connect(this, &MainWindow::newTaskData, session, &CameraSession::updateTaskData);
}

void MainWindow::addShortcuts()
{
    // Space and F12 both take a photo.
    ui->actionPhoto->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_F12)});
    ui->actionVideo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ui->actionFullscreen_mode->setShortcut(QKeySequence(Qt::Key_F11));
    ui->actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->actionManual->setShortcut(QKeySequence(Qt::Key_F1));
    // In full screen the live view is a window of its own; the keys must
    // work there as well.
    ui->frameLabel->addActions({ui->actionPhoto, ui->actionVideo, ui->actionFullscreen_mode,
                                ui->actionExit, ui->actionManual});
}

void MainWindow::showShortcutsInTips()
{
    // For example "Photo (Space, F12)"; an action without shortcuts gets its plain text. Run again
    // after each retranslation, since the texts change.
    for (QAction *action : {ui->actionPhoto, ui->actionVideo, ui->actionFullscreen_mode,
                            ui->actionExit, ui->actionManual}) {
        QStringList keys;
        for (const QKeySequence &shortcut : action->shortcuts())
            keys << shortcut.toString(QKeySequence::NativeText);
        const QString tip = QStringLiteral("%1 (%2)").arg(action->text(), keys.join(QStringLiteral(", ")));
        action->setToolTip(keys.isEmpty() ? action->text() : tip);
    }
}

void MainWindow::retranslateWindowTexts()
{
    // The texts the form does not hold.
    importAction->setText(tr("Import..."));
    scaleBarAction->setText(tr("Scale Bar"));
    // Refills the calibration combo, whose entries carry translated texts.
    calibrationBar->showCalibrations();
    cameraMenu->setTitle(tr("Camera"));
    cameraControlsAction->setText(tr("Camera controls..."));
    cameraOptions->retranslate();
    stretchAction->setText(tr("Stretch to fit"));
    focusStackAction->setText(tr("Focus stack..."));
    galleryCommands->retranslate();
    showShortcutsInTips();
}

void MainWindow::retranslate()
{
    magLabel->setText(tr("Magnification") + QStringLiteral(": "));
    // Resets every text the form holds, so the code-made texts are set again right after.
    ui->retranslateUi(this);
    retranslateWindowTexts();
    ui->PhotolistView->retranslateUi();
    ui->VideolistView->retranslateUi();
    // Set after retranslateUi, so the fixed title is what remains.
    setWindowTitle(QStringLiteral("Orvelle Plus"));
    // A "None" of the former language becomes the new one's.
    doChangeSysMagnification(magEdit->text());
    // Translated texts can change widths; the placement keeps the window's contents from being cut
    // off.
    placement->keepContentsWhole();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Stores the geometry first, so it goes out in the same write.
    placement->remember();
    // Written at once rather than through saveSoon, as the window is closing; this also stops a
    // pending delayed write.
    GlobelSettings::instance()->saveSettings();
    if (captureActions->isRecording())
        emit stopCapture();
    event->accept();
    // Also closes other top-level windows, such as the full-screen live view or open panels.
    QApplication::closeAllWindows();
}

// Camera connection

void MainWindow::doCameraTimer()
{
    if (session->isConnected())
        return;
    // The last size granted, or 320 by 240 on a first run.
    const QSize saved = GlobelSettings::instance()->videoSize;
    connectToCamera(saved.width(), saved.height());
}

void MainWindow::connectToCamera(int width, int height)
{
    const CameraSession::Attempt attempt = cameraOptions->connectCamera(QSize(width, height));
    // -1 means no device was picked; otherCameras lists what was found instead.
    if (attempt.deviceIndex == -1) {
        captureActions->showNoCamera(attempt.otherCameras);
        return;
    }
    if (!attempt.connected) {
        captureActions->showCameraFailure(attempt.failure);
        return;
    }
    // Calibrations are keyed to the connected device.
    calibrationBar->setCamera(CameraKey::forDevice(attempt.device));
    // The notice goes with the first frame.
    captureActions->showConnecting(attempt.device.name);
    statusLabel->clear();
    attachPipeline();
    // A camera that lists no sizes still shows the one it gives.
    if (attempt.chosenCamera && attempt.modes.isEmpty() && previewSize.isValid()) {
        cameraOptions->offerOnly(previewSize);
        videoSizeChanged(previewSize.width(), previewSize.height());
    }
    cameraOptions->showConnected();
}

void MainWindow::connectChosenCamera()
{
    // The old camera's last frame is cleared so it does not stay on screen during the new attempt.
    disconnectCamera();
    ui->frameLabel->clearFrame();
    const QSize saved = GlobelSettings::instance()->videoSize;
    connectToCamera(saved.width(), saved.height());
}

void MainWindow::attachPipeline()
{
    viewOptions->restoreStamp();
    updateSizeInfo();
}

void MainWindow::disconnectCamera()
{
    session->disconnectCamera();
}

void MainWindow::cameraLost()
{
    calibrationBar->forgetCamera();
    ui->frameLabel->clearFrame();
    cameraOptions->showLost();
    // The empty name and false are given only to get the list of other cameras for the message.
    captureActions->showNoCamera(
        CameraChoice::decide(Platform::instance()->captureDevices(), QString(), false).otherCameras);
}

void MainWindow::updateSizeInfo()
{
    // Does nothing while disconnected, which happens when a hover preview ends without a camera.
    if (!session->isConnected())
        return;
    // The granted size can differ from the one asked for; storing it means the next connection
    // asks for what the camera gave.
    previewSize = session->grantedSize();
    videoSizeChanged(previewSize.width(), previewSize.height());
    GlobelSettings *settings = GlobelSettings::instance();
    if (settings->videoSize != previewSize) {
        settings->videoSize = previewSize;
        settings->saveSoon();
    }
    calibrationBar->setCaptureSize(previewSize);
}

void MainWindow::videoSizeChanged(int width, int height)
{
    cameraOptions->checkSize(QSize(width, height));
    // While a preview is shown, the read-out is the preview's; the size is still checked against
    // the menu.
    if (!hoverPreview->isActive())
        statusLabel->setText(QStringLiteral("%1*%2").arg(width).arg(height));
}

void MainWindow::updateFrame(const QImage &frame)
{
    if (frame.isNull())
        return;
    ui->frameLabel->setFrame(frame);
    captureActions->frameShown();
    // Each frame reports its own size, so the read-out follows what the camera really delivers.
    videoSizeChanged(frame.width(), frame.height());
    // Redrawn only while the scale bar is on.
    if (scaleBarAction->isChecked())
        viewOptions->updateScaleBar();
    // Feeds the measured frame rate shown beside the size.
    cameraOptions->countFrame();
}

void MainWindow::doPreviewSize(QAction *entry)
{
    // Only a size that changeSize accepts updates the stored size and the read-out.
    if (cameraOptions->changeSize(entry))
        updateSizeInfo();
}

QSize MainWindow::resolutionFromText(const QString &text)
{
    return CameraOptions::resolutionFromText(text);
}

// Capture commands

void MainWindow::doCapturePhoto()
{
    captureActions->capturePhoto();
}

void MainWindow::doCaptureVideo(bool on)
{
    captureActions->captureVideo(on);
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    captureActions->recordingStatus(aviFilename, Status);
}

void MainWindow::VideoCaptureFailed(const QString &fileName, const QString &reason)
{
    captureActions->recordingFailed(fileName, reason);
}

void MainWindow::doIconTimer()
{
    captureActions->blink();
}

void MainWindow::doTimer()
{
    captureActions->openTimer();
}

void MainWindow::doSelPhotoDir()
{
    captureActions->choosePhotoFolder();
}

void MainWindow::doSelVideoDir()
{
    captureActions->chooseVideoFolder();
}

void MainWindow::doImport()
{
    captureActions->importPictures();
}

void MainWindow::doCaptureTimer()
{
    captureActions->captureStill();
}

void MainWindow::ImportSnapBmp(QString bmpFile)
{
    captureActions->finishStill(bmpFile);
}

void MainWindow::about()
{
    QMessageBox::about(this, tr("About us..."),
                       QStringLiteral("<h4>") + QStringLiteral("Orvelle Plus")
                           + QStringLiteral("</h4><p>") + QStringLiteral("Version ")
                           + QStringLiteral("1.0") + QStringLiteral("</p>"));
}

void MainWindow::doManual()
{
    // Installed beside the program; in the build tree the build puts it there too.
    const QString manual = QApplication::applicationDirPath() + QStringLiteral("/Manual.pdf");
    // Checked first, so a missing manual and a missing viewer give different messages.
    if (!QFileInfo::exists(manual)) {
        QMessageBox::warning(this, tr("Manual"), tr("The manual %1 is not installed.").arg(manual));
        return;
    }
    // openUrl returns false when no program handles the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        QMessageBox::warning(this, tr("Manual"),
                             tr("No program to show %1 was found.").arg(manual));
}

// Magnification and languages

void MainWindow::SysMagnificationChanged(float)
{
    // The value itself is not used here.
    calibrationBar->magnificationChanged();
    viewOptions->updateScaleBar();
}

void MainWindow::doChangeSysMagnification(const QString &text)
{
    calibrationBar->applyTyped(text);
}

void MainWindow::doMagnificationClicked(bool hasFocus)
{
    calibrationBar->fieldFocused(hasFocus);
}

void MainWindow::doLang(QAction *entry)
{
    languageMenu->choose(entry);
}

void MainWindow::setLanguage(bool translationLoaded, QTranslator *translator)
{
    // LanguageMenu probes the translation files itself.
    Q_UNUSED(translationLoaded);
    languageMenu->setLanguage(translator);
}

// View options

void MainWindow::doShowDateTime(bool on)
{
    viewOptions->showStamp(on);
}

void MainWindow::setStamp(bool on)
{
    // The whole flag set is sent each time; newProcessingFlags carries it to the session.
    processingFlags.stampEnabled = on;
    captureActions->setStampEnabled(on);
    emit newProcessingFlags(processingFlags);
}

void MainWindow::doFullScreen(bool on)
{
    viewOptions->setFullScreen(on);
}

void MainWindow::doFrameDbClik()
{
    viewOptions->toggleFullScreen();
}

void MainWindow::doEscapeEvent()
{
    viewOptions->leaveFullScreen();
}

void MainWindow::ShowCrossing()
{
    viewOptions->showCrossing();
}

void MainWindow::doMouseInItem(const QString &path)
{
    hoverPreview->show(path);
}

void MainWindow::doMouseOutItem()
{
    hoverPreview->hide();
}
