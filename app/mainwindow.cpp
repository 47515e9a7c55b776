#include "mainwindow.h"

#include "app/cameracontrolswindow.h"
#include "app/globelsettings.h"
#include "platform/logcategories.h"
#include "app/maglineedit.h"
#include "app/splashprogress.h"
#include "app/startup.h"
#include "capture/camerachoice.h"
#include "capture/camerasession.h"
#include "capture/capturefiles.h"
#include "capture/framelabel.h"
#include "capture/magnification.h"
#include "capture/mytimer.h"
#include "gallery/fileoperations.h"
#include "gallery/photoview.h"
#include "gallery/picturedecoder.h"
#include "platform/v4l2device.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

#include <cmath>

namespace {
const QString VideoIcon = QStringLiteral(":/new/res/32/video-camera.png");
const QString VideoIconBlink = QStringLiteral(":/new/res/32/video-camera1.png");

// The magnification the field holds; 0 (none) for anything the rule refuses.
double magnificationOf(const QString &field)
{
    return Magnification::parse(field).value_or(0);
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
{
    GlobelSettings *settings = GlobelSettings::instance();
    crossingShown = settings->showCrossing;
    ui->setupUi(this);
    initGui();

    SplashProgress progress;
    for (PhotoView *view : {ui->PhotolistView, ui->VideolistView}) {
        view->setPhotoFolder(settings->photoDir);
        view->setSaveAllFolder(settings->saveAllDir);
        connect(view, &PhotoView::loadProgress, &progress, &SplashProgress::show);
        connect(view, SIGNAL(saveAllFolderChosen(const QString &)), settings, SLOT(setSaveAllDir(const QString &)));
    }
    ui->PhotolistView->loadData();
    progress.flush();
    ui->VideolistView->loadData();
    progress.flush();
    ui->PhotolistView->adoptCaptures({settings->photoDir, GlobelSettings::defaultPhotoDir()});
    ui->VideolistView->adoptCaptures({settings->videoDir, GlobelSettings::defaultVideoDir()});

    connectMySlots();
    addImportAction();
    addCameraMenus();
    addShortcuts();
    addStretchOption();

    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setMinimumSize(statusLabel->sizeHint());
    statusLabel->setAlignment(Qt::AlignHCenter);
    statusBar()->addWidget(statusLabel, 0);
    // What the camera really delivers, beside the size it delivers.
    frameRateLabel = new QLabel;
    frameRateLabel->setObjectName(QStringLiteral("frameRateLabel"));
    statusBar()->addWidget(frameRateLabel, 0);
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    statusBar()->setSizeGripEnabled(false);

    // No camera is connected yet: the first attempt comes when the session
    // asks for it.
    session->start();

    statusBar()->setSizeGripEnabled(false);
    adjustSize();
    // Folders read from the settings are checked before the first capture
    // needs them, so that the user learns of a bad one at once.
    captureFolder(Videos);
    captureFolder(Photos);
    connect(captureTimer, SIGNAL(timeout()), this, SLOT(doCaptureTimer()));
}

MainWindow::~MainWindow()
{
    const QString unfinished = recordingFile;
    disconnectCamera();
    // Deleting the pipeline completed a recording that was still running;
    // keep it in the gallery, which writes its list when it goes.
    if (!unfinished.isEmpty() && QFileInfo::exists(unfinished))
        ui->VideolistView->new_file(unfinished);
}

void MainWindow::initGui()
{
    GlobelSettings::instance();
    setWindowTitle(QStringLiteral("Orvelle Plus"));

    blinkTimer = new QTimer(this);
    blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    previewSize = QSize(640, 480);
    captureTimer = new QTimer(this);
    captureTimer->setObjectName(QStringLiteral("captureTimer"));
    session = new CameraSession(this);
    session->setObjectName(QStringLiteral("cameraSession"));

    // Kept by the window while it is not over the live view, so that it is
    // always owned by a widget.
    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setAutoFillBackground(true);
    messageLabel->setStyleSheet(QStringLiteral("border-width:4px"));
    messageLabel->setAlignment(Qt::AlignCenter);
    QFont noticeFont = messageLabel->font();
    noticeFont.setWeight(75);
    noticeFont.setPointSize(14);
    messageLabel->setFont(noticeFont);
    messageLabel->setWordWrap(true);
    QPalette notice = messageLabel->palette();
    notice.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    notice.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
    messageLabel->setPalette(notice);
    messageLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLabel->hide();

    resolutionGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);

    ui->mainToolBar->addSeparator();
    auto *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);
    ui->mainToolBar->setIconSize(QSize(32, 32));

    magLabel = new QLabel(tr("Magnification:"));
    magLabel->setObjectName(QStringLiteral("magLabel"));
    magEdit = new MagLineEdit(this);
    magEdit->setObjectName(QStringLiteral("magEdit"));
    magLabel->setBuddy(magEdit);
    connect(magEdit, SIGNAL(focussed(bool)), this, SLOT(doMagnificationClicked(bool)));
    // Return applies the typed value as leaving the field does.
    connect(magEdit, &QLineEdit::returnPressed, this,
            [this] { doChangeSysMagnification(magEdit->text()); });
    magEdit->setFixedWidth(88);
    magEdit->setText(tr("None"));

    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowIcon(QIcon(QStringLiteral(":/new/res/microscope.png")));

    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addWidget(magLabel);
    ui->mainToolBar->addWidget(magEdit);
    calibrationCombo = new QComboBox(this);
    calibrationCombo->setObjectName(QStringLiteral("calibrationCombo"));
    calibrationCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->mainToolBar->addWidget(calibrationCombo);
    showCalibrations();

    scaleBarAction = new QAction(tr("Scale Bar"), this);
    scaleBarAction->setObjectName(QStringLiteral("actionScaleBar"));
    scaleBarAction->setCheckable(true);
    scaleBarAction->setChecked(GlobelSettings::instance()->showScaleBar);
    // Beside the cross-hair, the other drawing over the live view.
    const QList<QAction *> options = ui->menuOptions->actions();
    ui->menuOptions->insertAction(options.value(options.indexOf(ui->menuCrossing->menuAction()) + 1),
                                  scaleBarAction);

    ui->actionDisplay_crossing->setChecked(crossingShown);
    ui->actionOff_2->setChecked(!crossingShown);
    ui->frameLabel->drawCrossing = crossingShown;

    for (QAction *action : ui->menuPreview_Size->actions()) {
        if (action->isSeparator())
            continue;
        action->setCheckable(true);
        resolutionGroup->addAction(action);
        action->setVisible(false);
    }
    for (QAction *action : ui->menuLanguage->actions())
        languageGroup->addAction(action);

    hoverLabel = new QLabel(this);
    hoverLabel->setObjectName(QStringLiteral("hoverLabel"));
    hoverLabel->setScaledContents(true);
    hoverLabel->hide();
}

void MainWindow::connectMySlots()
{
    connect(ui->actionAbout_us, SIGNAL(triggered()), this, SLOT(about()));
    connect(ui->menuPreview_Size, SIGNAL(triggered(QAction *)), this, SLOT(doPreviewSize(QAction *)));
    connect(ui->menuLanguage, SIGNAL(triggered(QAction *)), this, SLOT(doLang(QAction *)));
    connect(ui->frameLabel, SIGNAL(onMouseDoubleClickE()), this, SLOT(doFrameDbClik()));
    connect(ui->actionTimer, SIGNAL(triggered()), this, SLOT(doTimer()));
    connect(ui->actionPhotos_Directory, SIGNAL(triggered()), this, SLOT(doSelPhotoDir()));
    connect(ui->actionVideos_Directory, SIGNAL(triggered()), this, SLOT(doSelVideoDir()));
    connect(ui->PhotolistView, SIGNAL(mouseInItem(const QString &)), this,
            SLOT(doMouseInItem(const QString &)));
    connect(ui->PhotolistView, SIGNAL(mouseOutItem()), this, SLOT(doMouseOutItem()));
    connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), this,
            SLOT(SysMagnificationChanged(float)));
    connect(ui->actionDisplay_crossing, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->actionOff_2, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->frameLabel, SIGNAL(onExitFullScreen()), this, SLOT(doEscapeEvent()));
    connect(ui->actionManual, SIGNAL(triggered()), this, SLOT(doManual()));
    connect(scaleBarAction, &QAction::toggled, this, &MainWindow::doScaleBar);
    connect(calibrationCombo, QOverload<int>::of(&QComboBox::activated), this,
            &MainWindow::doCalibrationChosen);

    connect(session, &CameraSession::newFrame, this, &MainWindow::updateFrame);
    connect(session, &CameraSession::captureStatus, this, &MainWindow::VideoCaptureStatus);
    connect(session, &CameraSession::connectionDue, this, &MainWindow::doCameraTimer);
    connect(session, &CameraSession::cameraLost, this, &MainWindow::cameraLost);
    connect(this, &MainWindow::startCapture, session, &CameraSession::startCapture);
    connect(this, &MainWindow::stopCapture, session, &CameraSession::stopCapture);
    connect(this, &MainWindow::newProcessingFlags, session,
            &CameraSession::updateProcessingFlags);
    connect(this, &MainWindow::newTaskData, session, &CameraSession::updateTaskData);
}

void MainWindow::addImportAction()
{
    // Pictures taken elsewhere belong in the gallery too.
    auto *importAction = new QAction(this);
    importAction->setObjectName(QStringLiteral("actionImport"));
    ui->menuFile->insertAction(ui->actionPhotos_Directory, importAction);
    ui->menuFile->insertSeparator(ui->actionPhotos_Directory);
    connect(importAction, SIGNAL(triggered()), this, SLOT(doImport()));
    retranslateWindowTexts();
}

void MainWindow::addShortcuts()
{
    ui->actionPhoto->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_F12)});
    ui->actionVideo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ui->actionFullscreen_mode->setShortcut(QKeySequence(Qt::Key_F11));
    ui->actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->actionManual->setShortcut(QKeySequence(Qt::Key_F1));
    // In full screen the live view is a window of its own; the keys must
    // work there as well.
    ui->frameLabel->addActions({ui->actionPhoto, ui->actionVideo, ui->actionFullscreen_mode,
                                ui->actionExit, ui->actionManual});
    showShortcutsInTips();
}

void MainWindow::addStretchOption()
{
    // The frame keeps its proportions unless the user wants the whole area.
    auto *stretch = new QAction(this);
    stretch->setObjectName(QStringLiteral("actionStretch_to_fit"));
    stretch->setCheckable(true);
    stretch->setChecked(GlobelSettings::instance()->stretchToFit);
    ui->frameLabel->setStretchToFit(stretch->isChecked());
    ui->menuOptions->insertAction(ui->actionFullscreen_mode, stretch);
    connect(stretch, &QAction::toggled, this, [this](bool on) {
        ui->frameLabel->setStretchToFit(on);
        GlobelSettings::instance()->stretchToFit = on;
        GlobelSettings::instance()->saveSoon();
    });
    retranslateWindowTexts();
}

void MainWindow::showShortcutsInTips()
{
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
    if (auto *importAction = findChild<QAction *>(QStringLiteral("actionImport")))
        importAction->setText(tr("Import..."));
    scaleBarAction->setText(tr("Scale Bar"));
    showCalibrations();
    if (cameraMenu) {
        cameraMenu->setTitle(tr("Camera"));
        cameraControlsAction->setText(tr("Camera controls..."));
        fillCameraMenu();
        retranslateCameraSizes();
    }
    if (auto *stretch = findChild<QAction *>(QStringLiteral("actionStretch_to_fit")))
        stretch->setText(tr("Stretch to fit"));
    showShortcutsInTips();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    GlobelSettings::instance()->saveSettings();
    if (ui->actionVideo->isChecked() && !ui->frameLabel->frame().isNull() && blinkTimer
        && blinkTimer->isActive())
        emit stopCapture();
    event->accept();
    QApplication::closeAllWindows();
}

// Camera connection

void MainWindow::doCameraTimer()
{
    if (session->isConnected())
        return;
    const QSize saved = GlobelSettings::instance()->videoSize;
    connectToCamera(saved.width(), saved.height());
}

void MainWindow::connectToCamera(int width, int height)
{
    for (QAction *action : resolutionGroup->actions()) {
        action->setCheckable(true);
        action->setVisible(false);
    }
    GlobelSettings *settings = GlobelSettings::instance();
    const CameraSession::Attempt attempt =
        session->connectCamera(QSize(width, height), settings->lastDeviceType);

    showCameraSizes(attempt.modes);
    if (attempt.chosenCamera) {
        // Its own sizes only (above); the microscopes' entries stay hidden.
    } else if (attempt.deviceType == 1) {
        for (QAction *action : {ui->action1280_1024, ui->action1920_1080, ui->action2048_1536,
                                ui->action2320_1744, ui->action2592_1944})
            action->setVisible(true);
    } else {
        for (QAction *action : {ui->action640_480, ui->action1280_720, ui->action1920_1080})
            action->setVisible(true);
        if (attempt.offers1280x1024)
            ui->action1280_1024->setVisible(true);
    }
    if (settings->lastDeviceType != attempt.deviceType) {
        settings->lastDeviceType = attempt.deviceType;
        settings->saveSoon();
    }

    fillCameraMenu();
    if (attempt.deviceIndex == -1) {
        showNoDeviceNotice(attempt.otherCameras);
        return;
    }
    if (!attempt.connected) {
        showCameraNotice(cameraFailureText(attempt.failure));
        return;
    }
    camera = CameraKey::forDevice(attempt.device);
    hideNoDeviceNotice();
    attachPipeline();
    // A camera that lists no sizes still shows the one it gives.
    if (attempt.chosenCamera && attempt.modes.isEmpty() && previewSize.isValid()) {
        V4l2Mode granted;
        granted.size = previewSize;
        showCameraSizes({granted});
        videoSizeChanged(previewSize.width(), previewSize.height());
    }
    cameraConnected();
}

void MainWindow::attachPipeline()
{
    const bool stamp = GlobelSettings::instance()->showDateTimeString;
    if (ui->actionON->isChecked() != stamp) {
        (stamp ? ui->actionON : ui->actionOff)->setChecked(true);
    } else {
        // No toggle comes when the entry already has that state (a reconnection);
        // the new processing thread must still hear it.
        processingFlags.stampEnabled = stamp;
        emit newProcessingFlags(processingFlags);
    }
    updateSizeInfo();
}

void MainWindow::disconnectCamera()
{
    session->disconnectCamera();
}

void MainWindow::showNoDeviceNotice(int otherCameras)
{
    if (otherCameras > 0) {
        // Not the microscope the program knows, but cameras it could use.
        showCameraNotice(CameraChoice::noticeText(otherCameras));
        return;
    }
    showCameraNotice(
        tr("No device detected, please connect your Microscope directly to your PC USB port!"));
}

QString MainWindow::cameraFailureText(const CameraFailure &failure) const
{
    switch (failure.reason()) {
    case CameraFailure::Busy:
        return tr("Camera %1 is in use by another program; trying again.").arg(failure.device);
    case CameraFailure::PermissionDenied:
        return tr("Camera %1: permission denied — add the user to the video group.")
            .arg(failure.device);
    case CameraFailure::NotReady:
        return tr("Camera %1 is not ready yet; trying again.").arg(failure.device);
    case CameraFailure::Unknown:
        break;
    }
    return tr("Camera %1 could not be opened; trying again.").arg(failure.device);
}

void MainWindow::showCameraNotice(const QString &text)
{
    messageLabel->setFixedSize(288, 112);
    messageLabel->setText(text);
    messageLabel->setParent(ui->frameLabel);
    QPalette notice = messageLabel->palette();
    notice.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    notice.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black, Qt::SolidPattern));
    messageLabel->setPalette(notice);
    messageLabel->move((ui->frameLabel->width() - 288) / 2, (ui->frameLabel->height() - 112) / 2);
    messageLabel->show();
    messageLabel->repaint();

    menuBar()->show();
    ui->actionPhoto->setEnabled(false);
    ui->actionVideo->setEnabled(false);
    ui->actionTimer->setEnabled(false);
    update();
    repaint();
}

void MainWindow::hideNoDeviceNotice()
{
    messageLabel->setParent(this);
    messageLabel->hide();
    statusLabel->clear();
    menuBar()->setVisible(true);
    menuBar()->setEnabled(true);
    for (QAction *action : {ui->actionPhoto, ui->actionVideo, ui->actionTimer}) {
        action->setVisible(true);
        action->setEnabled(true);
    }
}

void MainWindow::cameraLost()
{
    // The next camera may be another one: its calibration comes with it.
    camera = CameraKey();
    calibratedCamera = CameraKey();
    ui->frameLabel->clearFrame();
    frameRate.reset();
    frameRateLabel->clear();
    if (controlsWindow)
        controlsWindow->setDevice(nullptr, QString());
    showNoDeviceNotice(
        CameraChoice::decide(Platform::instance()->captureDevices(), QString(), false).otherCameras);
}

void MainWindow::cameraConnected()
{
    frameRate.reset();
    frameRateLabel->clear();
    frameClock.start();
    frameRateShownAt = 0;
    fillCameraMenu();
    if (controlsWindow) {
        const CaptureDevice device = session->connectedDevice();
        controlsWindow->setDevice(Platform::instance()->openDevice(device.index), device.identity());
    }
}

void MainWindow::addCameraMenus()
{
    // A child of the Options menu, so that it takes the menus' look.
    cameraMenu = new QMenu(ui->menuOptions);
    cameraMenu->setObjectName(QStringLiteral("menuCamera"));
    cameraGroup = new QActionGroup(this);
    ui->menuOptions->insertMenu(ui->menuPreview_Size->menuAction(), cameraMenu);
    connect(cameraMenu, &QMenu::aboutToShow, this, &MainWindow::fillCameraMenu);

    cameraControlsAction = new QAction(this);
    cameraControlsAction->setObjectName(QStringLiteral("actionCameraControls"));
    ui->menuOptions->insertAction(ui->menuPreview_Size->menuAction(), cameraControlsAction);
    connect(cameraControlsAction, &QAction::triggered, this, &MainWindow::showCameraControls);
    retranslateWindowTexts();
}

void MainWindow::fillCameraMenu()
{
    // Not under the user's pointer: the connection attempts come every
    // 1.5 s.
    if (cameraMenu->isVisible())
        return;
    cameraMenu->clear();
    const QList<QAction *> old = cameraGroup->actions();
    for (QAction *action : old)
        delete action;
    const QList<CaptureDevice> devices = CameraChoice::ordered(Platform::instance()->captureDevices());
    if (devices.isEmpty()) {
        QAction *none = cameraMenu->addAction(tr("No camera found"));
        none->setEnabled(false);
        return;
    }
    const QString connected = session->isConnected() ? session->connectedDevice().identity()
                                                     : QString();
    for (const CaptureDevice &device : devices) {
        auto *entry = new QAction(CameraChoice::menuText(device), cameraGroup);
        entry->setObjectName(QStringLiteral("cameraEntry"));
        entry->setData(device.identity());
        entry->setCheckable(true);
        entry->setChecked(device.identity() == connected);
        cameraMenu->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, entry] {
            chooseCamera(entry->data().toString());
        });
    }
}

void MainWindow::chooseCamera(const QString &identity)
{
    CameraChoice::remember(identity);
    disconnectCamera();
    ui->frameLabel->clearFrame();
    const QSize saved = GlobelSettings::instance()->videoSize;
    connectToCamera(saved.width(), saved.height());
}

void MainWindow::showCameraControls()
{
    if (!controlsWindow) {
        controlsWindow = new CameraControlsWindow(this);
        if (session->isConnected()) {
            const CaptureDevice device = session->connectedDevice();
            controlsWindow->setDevice(Platform::instance()->openDevice(device.index),
                                      device.identity());
        }
    }
    controlsWindow->show();
    controlsWindow->raise();
    controlsWindow->activateWindow();
}

void MainWindow::showCameraSizes(const QList<V4l2Mode> &modes)
{
    for (QAction *action : resolutionGroup->actions()) {
        if (action->objectName() == QLatin1String("actionCameraSize"))
            delete action;
    }
    for (const V4l2Mode &mode : modes) {
        auto *entry = new QAction(ui->menuPreview_Size);
        entry->setObjectName(QStringLiteral("actionCameraSize"));
        entry->setCheckable(true);
        entry->setProperty("cameraSize", mode.size);
        entry->setProperty("cameraRate", mode.framesPerSecond);
        resolutionGroup->addAction(entry);
        ui->menuPreview_Size->addAction(entry);
    }
    retranslateCameraSizes();
}

void MainWindow::retranslateCameraSizes()
{
    for (QAction *action : resolutionGroup->actions()) {
        if (action->objectName() != QLatin1String("actionCameraSize"))
            continue;
        const QSize size = action->property("cameraSize").toSize();
        const double rate = action->property("cameraRate").toDouble();
        if (rate <= 0) {
            action->setText(QStringLiteral("%1*%2").arg(size.width()).arg(size.height()));
            continue;
        }
        // 30 as "30", 7.5 as "7.5", 29.97 as "30".
        const QString rateText = QString::number(std::round(rate * 10) / 10);
        action->setText(tr("%1*%2 (%3 fps)").arg(size.width()).arg(size.height()).arg(rateText));
    }
}

void MainWindow::showFrameRate()
{
    if (!frameClock.isValid())
        frameClock.start();
    const qint64 now = frameClock.elapsed();
    frameRate.addFrame(now);
    // Twice a second is enough to read, and spares the status bar.
    if (now - frameRateShownAt < 500)
        return;
    frameRateShownAt = now;
    const double rate = frameRate.rate(now);
    frameRateLabel->setText(rate > 0 ? tr("%1 fps").arg(rate, 0, 'f', 1) : QString());
}

void MainWindow::updateSizeInfo()
{
    if (!session->isConnected())
        return;
    previewSize = session->grantedSize();
    videoSizeChanged(previewSize.width(), previewSize.height());
    GlobelSettings *settings = GlobelSettings::instance();
    if (settings->videoSize != previewSize) {
        settings->videoSize = previewSize;
        settings->saveSoon();
    }
    applyCalibration();
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString size = QStringLiteral("%1*%2").arg(width).arg(height);
    for (QAction *action : resolutionGroup->actions()) {
        if (action->text().contains(size))
            action->setChecked(true);
    }
    if (!hoverActive)
        statusLabel->setText(size);
}

void MainWindow::updateFrame(const QImage &frame)
{
    if (frame.isNull())
        return;
    ui->frameLabel->setFrame(frame);
    videoSizeChanged(frame.width(), frame.height());
    if (scaleBarAction->isChecked())
        updateScaleBar();
    showFrameRate();
}

// Capture commands

QString MainWindow::captureFolder(CaptureKind kind)
{
    QString notice;
    const QString folder = GlobelSettings::instance()->captureFolder(
        kind == Photos ? GlobelSettings::Photos : GlobelSettings::Videos, &notice);
    if (!notice.isEmpty()) {
        qCWarning(lcApp).noquote() << "WARNING:" << notice;
        statusBar()->showMessage(notice, 15000);
    }
    return folder;
}

void MainWindow::doCapturePhoto()
{
    const QImage frame = ui->frameLabel->frame();
    if (frame.isNull())
        return;
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder + QLatin1Char('/'));
    const QString path = CaptureFiles::newPhotoPath(folder, QDateTime::currentDateTime());
    qCDebug(lcApp).noquote() << path;

    QString error;
    if (!CaptureFiles::savePhoto(frame, path, magnificationOf(magEdit->text()), 95, &error)) {
        qCWarning(lcApp).noquote() << "WARNING:" << error;
        statusBar()->showMessage(tr("The photo could not be saved to %1").arg(path), 8000);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->PhotolistView->new_file(path);
    QApplication::restoreOverrideCursor();
}

void MainWindow::doCaptureVideo(bool on)
{
    const QImage frame = ui->frameLabel->frame();
    if (frame.isNull())
        return;
    if (on) {
        const QString folder = captureFolder(Videos);
        QDir().mkpath(folder + QLatin1Char('/'));
        const CaptureFiles::VideoFiles files =
            CaptureFiles::newVideoFiles(folder, QDateTime::currentDateTime(), g_ext);
        CaptureFiles::saveNewImage(frame, files.poster);
        requestedVideo = files.video;
        emit startCapture(requestedVideo);
    } else if (blinkTimer->isActive()) {
        emit stopCapture();
    }
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    if (Status != 0) {
        requestedVideo.clear();
        recordingFile = aviFilename;
        ui->VideolistView->recordingStarted(aviFilename);
        blinkTimer->start(500);
        connect(blinkTimer, SIGNAL(timeout()), this, SLOT(doIconTimer()), Qt::UniqueConnection);
        return;
    }
    disconnect(blinkTimer, SIGNAL(timeout()), this, SLOT(doIconTimer()));
    blinkTimer->stop();
    ui->actionVideo->setIcon(QIcon(VideoIcon));
    recordingFile.clear();
    {
        // The recording is over whichever way it ended; the button shows it.
        const QSignalBlocker blocker(ui->actionVideo);
        ui->actionVideo->setChecked(false);
    }
    if (aviFilename.isEmpty() && !requestedVideo.isEmpty()) {
        // The recording never started: the writer could not be opened.
        statusBar()->showMessage(tr("The video could not be recorded to %1").arg(requestedVideo), 8000);
        requestedVideo.clear();
    }
    if (!aviFilename.isEmpty() && QFileInfo(aviFilename).size() == 0) {
        // The writer ran, but nothing reached the disk (a full disk, say).
        // The empty file is the recording's own and holds nothing to lose.
        statusBar()->showMessage(tr("The video could not be written to %1").arg(aviFilename), 8000);
        QFile::remove(aviFilename);
        ui->VideolistView->recordingFinished(aviFilename);
        return;
    }
    if (!aviFilename.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui->VideolistView->new_file(aviFilename);
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::doIconTimer()
{
    static bool blink = false;
    ui->actionVideo->setIcon(QIcon(blink ? VideoIcon : VideoIconBlink));
    blink = !blink;
}

void MainWindow::doTimer()
{
    auto *timer = new MyTimer(this);
    connect(timer, SIGNAL(doCapture()), this, SLOT(doCapturePhoto()));
    connect(timer, SIGNAL(doRecord(bool)), this, SLOT(doCaptureVideo(bool)));
    timer->setModal(true);
    timer->show();
}

void MainWindow::doSelPhotoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qCDebug(lcApp).noquote() << QStringLiteral("Photo dir = ") + settings->photoDir;
    const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Photo"),
                                                          settings->photoDir,
                                                          QFileDialog::ShowDirsOnly);
    settings->setPhotoDir(dir);
    ui->PhotolistView->setPhotoFolder(settings->photoDir);
    ui->VideolistView->setPhotoFolder(settings->photoDir);
    if (!dir.isEmpty())
        settings->saveSoon();
}

void MainWindow::doSelVideoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qCDebug(lcApp).noquote() << QStringLiteral("Video dir = ") + settings->videoDir;
    const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Video"),
                                                          settings->videoDir,
                                                          QFileDialog::ShowDirsOnly);
    settings->setVideoDir(dir);
    if (!dir.isEmpty())
        settings->saveSoon();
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
    if (!QFileInfo::exists(manual)) {
        QMessageBox::warning(this, tr("Manual"), tr("The manual %1 is not installed.").arg(manual));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        QMessageBox::warning(this, tr("Manual"),
                             tr("No program to show %1 was found.").arg(manual));
}

void MainWindow::doImport()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Select Image Files"), FileOperations::existingFolder(settings->importDir),
        FileOperations::importFilters());
    if (files.isEmpty())
        return;
    settings->importDir = QFileInfo(files.first()).absolutePath();
    settings->saveSoon();
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder + QLatin1Char('/'));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &file : files) {
        PictureDecoder picture(file);
        if (!picture.canDecode()) {
            statusBar()->showMessage(tr("%1 was not imported: %2").arg(file, picture.errorString()), 8000);
            continue;
        }
        const QString imported = importPicture(file, folder);
        if (!imported.isEmpty() && !isListed(ui->PhotolistView, imported))
            ui->PhotolistView->new_file(imported);
    }
    QApplication::restoreOverrideCursor();
}

QString MainWindow::importPicture(const QString &file, const QString &folder)
{
    const QFileInfo source(file);
    // A picture that lies in the photo folder already is listed where it is.
    if (source.canonicalPath() == QFileInfo(folder).canonicalFilePath())
        return CaptureFiles::filePath(folder, source.fileName(), QString());
    // A picture of the same name there is the user's too: the import goes
    // beside it under a name of its own.
    const QString destination = CaptureFiles::importPath(folder, file);
    QString error;
    if (!CaptureFiles::copyToNewFile(file, destination, &error)) {
        qCWarning(lcApp).noquote() << "WARNING:" << error;
        statusBar()->showMessage(tr("The picture %1 could not be imported").arg(file), 8000);
        return QString();
    }
    return destination;
}

bool MainWindow::isListed(const PhotoView *gallery, const QString &path)
{
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (int row = 0; row < gallery->count(); ++row) {
        if (QFileInfo(gallery->pathAt(row)).absoluteFilePath() == wanted)
            return true;
    }
    return false;
}

void MainWindow::doCaptureTimer()
{
    captureTimer->stop();
    const QImage frame = ui->frameLabel->frame();
    if (frame.isNull())
        return;
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder);
    const QString bmp = CaptureFiles::newStillPath(folder, QDateTime::currentDateTime());
    if (CaptureFiles::saveNewImage(frame, bmp))
        ImportSnapBmp(bmp);
}

void MainWindow::ImportSnapBmp(QString bmpFile)
{
    const QString jpg = CaptureFiles::filePath(QFileInfo(bmpFile).absolutePath(),
                                               QFileInfo(bmpFile).completeBaseName(),
                                               QStringLiteral(".jpg"));
    QImage image(bmpFile);
    if (image.isNull())
        return;
    if (processingFlags.stampEnabled) {
        QPainter painter(&image);
        QFont font(QStringLiteral("Times"), 20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(QPoint(0, 40), QDateTime::currentDateTime().toString(
                                            QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    if (!CaptureFiles::savePhoto(image, jpg, magnificationOf(magEdit->text()), 98))
        return;
    // The still was only the way to the photo, which is now complete.
    QFile::remove(bmpFile);
    ui->PhotolistView->new_file(jpg);
}

// View options and languages

void MainWindow::doShowDateTime(bool on)
{
    GlobelSettings::instance()->showDateTimeString = on;
    GlobelSettings::instance()->saveSoon();
    processingFlags.stampEnabled = on;
    emit newProcessingFlags(processingFlags);
}

void MainWindow::doFullScreen(bool on)
{
    if (on) {
        ui->frameLabel->enterFullScreen();
        return;
    }
    ui->frameLabel->clearFrame();
    ui->frameLabel->exitFullScreen();
    update();
    repaint();
}

void MainWindow::doFrameDbClik()
{
    ui->actionFullscreen_mode->toggle();
}

void MainWindow::doEscapeEvent()
{
    if (ui->frameLabel->isFullScreen())
        ui->actionFullscreen_mode->toggle();
}

QSize MainWindow::resolutionFromText(const QString &text)
{
    const int star = text.indexOf(QLatin1Char('*'));
    if (star <= 0)
        return QSize();
    QString rest = text.mid(star + 1);
    const int space = rest.indexOf(QLatin1Char(' '));
    if (space >= 0)
        rest = rest.left(space);
    return QSize(text.left(star).toInt(), rest.toInt());
}

void MainWindow::doPreviewSize(QAction *entry)
{
    if (!session->isConnected())
        return;
    // A chosen camera's entries carry their size; the others name it.
    const QVariant carried = entry->property("cameraSize");
    const QSize size = carried.isValid() ? carried.toSize() : resolutionFromText(entry->text());
    if (!size.isValid())
        return;
    session->changeSize(size);
    updateSizeInfo();
}

void MainWindow::doLang(QAction *entry)
{
    if (!translator) {
        translator = new QTranslator(qApp);
    }
    GlobelSettings *settings = GlobelSettings::instance();
    const QString code = entry->statusTip();
    const bool loaded = translator->load(QApplication::applicationDirPath() + QLatin1Char('/') + code);
    if (loaded) {
        QApplication::installTranslator(translator);
        settings->language = code;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    // Standard buttons and file dialogs are Qt's: they follow too.
    if (!qtTranslator)
        qtTranslator = new QTranslator(this);
    QApplication::removeTranslator(qtTranslator);
    if (loaded && loadQtTranslation(qtTranslator, code))
        QApplication::installTranslator(qtTranslator);
    settings->saveSoon();
    magLabel->setText(tr("Magnification") + QStringLiteral(": "));
    ui->retranslateUi(this);
    retranslateWindowTexts();
    ui->PhotolistView->retranslateUi();
    ui->VideolistView->retranslateUi();
    setWindowTitle(QStringLiteral("Orvelle Plus"));
    doChangeSysMagnification(magEdit->text());
}

void MainWindow::setLanguage(bool translationLoaded, QTranslator *appTranslator)
{
    Q_UNUSED(translationLoaded);
    translator = appTranslator;
    GlobelSettings *settings = GlobelSettings::instance();
    QTranslator probe;
    bool matched = false;
    for (QAction *entry : ui->menuLanguage->actions()) {
        entry->setCheckable(true);
        const QString code = entry->statusTip();
        if (probe.load(QApplication::applicationDirPath() + QLatin1Char('/') + code)) {
            entry->setEnabled(true);
            entry->setVisible(true);
            if (settings->language.compare(code, Qt::CaseInsensitive) == 0) {
                entry->setChecked(true);
                matched = true;
                doLang(entry);
            }
        } else {
            entry->setEnabled(false);
            entry->setChecked(false);
            entry->setVisible(false);
        }
    }
    if (!matched) {
        ui->actionEnglish->setChecked(true);
        settings->language = QStringLiteral("None");
        settings->saveSoon();
    }
    ui->actionEnglish->setEnabled(true);
    ui->actionEnglish->setVisible(true);
}

void MainWindow::doMouseInItem(const QString &path)
{
    hoverActive = true;
    if (!QFileInfo::exists(path))
        return;
    hoverLabel->setParent(ui->frameLabel);
    hoverLabel->setFixedSize(ui->frameLabel->size());
    hoverLabel->move(0, 0);
    if (path != hoverPath) {
        PictureDecoder decoder(path);
        const QSize size = decoder.size();
        // Decoding straight to the label's size keeps large photos quick.
        const QImage picture = decoder.read(ui->frameLabel->size());
        hoverLabel->setToolTip(QStringLiteral("%1*%2").arg(size.width()).arg(size.height()));
        hoverLabel->setPixmap(QPixmap::fromImage(picture));
        hoverPath = path;
    }
    statusLabel->setText(hoverLabel->toolTip());
    hoverLabel->show();
}

void MainWindow::doMouseOutItem()
{
    hoverActive = false;
    if (!hoverLabel->isVisible())
        return;
    hoverLabel->clear();
    hoverPath.clear();
    hoverLabel->hide();
    hoverLabel->setFixedSize(0, 0);
    updateSizeInfo();
}

void MainWindow::SysMagnificationChanged(float)
{
    // Every writer of the magnification announces it; this is where it is
    // saved.
    GlobelSettings::instance()->saveSoon();
    magEdit->setText(GlobelSettings::instance()->magnificationText());
    if (!applyingCalibration)
        recordCalibration();
    updateScaleBar();
}

void MainWindow::doChangeSysMagnification(const QString &text)
{
    if (text.isEmpty() || text == tr("None"))
        return;
    if (const std::optional<double> value = Magnification::parse(text))
        GlobelSettings::instance()->setSystemMagnification(float(*value));
    else
        magEdit->setText(tr("None"));
}

void MainWindow::doMagnificationClicked(bool hasFocus)
{
    if (!hasFocus) {
        doChangeSysMagnification(magEdit->text());
        return;
    }
    if (magEdit->text() != tr("None"))
        return;
    QMessageBox::information(nullptr, tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or "
                                "confirm\nthat the current display magnification is "
                                "suitable\nfor pictures to be taken!"));
    GlobelSettings *settings = GlobelSettings::instance();
    if (settings->systemMagnification < 1) {
        QMessageBox::information(nullptr, tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute "
                                    "calibration firstly!"));
        magEdit->clear();
    } else {
        magEdit->setText(settings->magnificationText());
    }
}

void MainWindow::ShowCrossing()
{
    const bool on = ui->actionDisplay_crossing->isChecked();
    crossingShown = on;
    GlobelSettings::instance()->showCrossing = on;
    GlobelSettings::instance()->saveSoon();
    ui->frameLabel->drawCrossing = on;
    ui->frameLabel->update();
}

// Calibrations per camera and size

void MainWindow::applyCalibration(bool force)
{
    if (!camera.isValid() || previewSize.isEmpty())
        return;
    if (!force && camera == calibratedCamera && previewSize == calibratedSize)
        return;
    calibratedCamera = camera;
    calibratedSize = previewSize;
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    if (book.isEmpty()) {
        // The first camera since calibrations were kept: the magnification
        // used so far becomes its calibration at this size.
        if (Magnification::isValid(double(settings->systemMagnification))) {
            book.record(tr("Default"), camera, previewSize, double(settings->systemMagnification));
            settings->saveSoon();
        }
        showCalibrations();
        return;
    }
    const QString name = book.current();
    const CalibrationBook::InForce found = book.lookup(name, camera, previewSize);
    QString message;
    applyingCalibration = true;
    if (found.scaled(previewSize)) {
        settings->setSystemMagnification(float(found.magnification));
        message = tr("Calibration \u201c%1\u201d made at %2 \u00d7 %3, scaled to %4 \u00d7 %5.")
                      .arg(name)
                      .arg(found.madeAt.width())
                      .arg(found.madeAt.height())
                      .arg(previewSize.width())
                      .arg(previewSize.height());
    } else if (found.found()) {
        settings->setSystemMagnification(float(found.magnification));
        message = tr("Calibration \u201c%1\u201d for %2 \u00d7 %3 in force.")
                      .arg(name)
                      .arg(previewSize.width())
                      .arg(previewSize.height());
    } else {
        // Another camera's magnification would measure wrongly here.
        settings->setSystemMagnification(0.5f);
        message = tr("No calibration \u201c%1\u201d for this camera yet: calibrate, or type the "
                     "magnification.")
                      .arg(name);
    }
    applyingCalibration = false;
    statusBar()->showMessage(message, 10000);
    showCalibrations();
}

void MainWindow::recordCalibration()
{
    if (!camera.isValid() || !session->isConnected() || previewSize.isEmpty())
        return;
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    const QString name = book.current().isEmpty() ? tr("Default") : book.current();
    const double magnification = double(settings->systemMagnification);
    // The field giving back what is in force (a scaled calibration, read
    // back to its decimals) is no calibration made at this size.
    const CalibrationBook::InForce inForce = book.lookup(name, camera, previewSize);
    if (inForce.found() && Magnification::showAlike(magnification, inForce.magnification))
        return;
    book.record(name, camera, previewSize, magnification);
    calibratedCamera = camera;
    calibratedSize = previewSize;
    settings->saveSoon();
    showCalibrations();
}

void MainWindow::showCalibrations()
{
    enum Command { Choose, New, Rename, Delete };
    const CalibrationBook &book = GlobelSettings::instance()->calibrations;
    QSignalBlocker quiet(calibrationCombo);
    calibrationCombo->clear();
    for (const QString &name : book.names())
        calibrationCombo->addItem(name, int(Choose));
    calibrationCombo->insertSeparator(calibrationCombo->count());
    calibrationCombo->addItem(tr("New Calibration..."), int(New));
    if (!book.current().isEmpty()) {
        calibrationCombo->addItem(tr("Rename Calibration..."), int(Rename));
        calibrationCombo->addItem(tr("Delete Calibration"), int(Delete));
    }
    calibrationCombo->setCurrentIndex(book.names().indexOf(book.current()));

    // The field says which calibration it shows.
    QString inForce;
    if (camera.isValid() && !book.current().isEmpty()) {
        const CalibrationBook::InForce found = book.lookup(book.current(), camera, previewSize);
        if (found.scaled(previewSize))
            inForce = tr("Calibration \u201c%1\u201d, made at %2 \u00d7 %3 and scaled to %4 \u00d7 %5")
                          .arg(book.current())
                          .arg(found.madeAt.width())
                          .arg(found.madeAt.height())
                          .arg(previewSize.width())
                          .arg(previewSize.height());
        else if (found.found())
            inForce = tr("Calibration \u201c%1\u201d at %2 \u00d7 %3")
                          .arg(book.current())
                          .arg(previewSize.width())
                          .arg(previewSize.height());
        else
            inForce = tr("No calibration \u201c%1\u201d for this camera yet").arg(book.current());
    }
    magEdit->setToolTip(inForce);
    calibrationCombo->setToolTip(inForce);
}

void MainWindow::doCalibrationChosen(int index)
{
    enum Command { Choose, New, Rename, Delete };
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    const QString current = book.current();
    auto refuseName = [this](const QString &title, const QString &name) {
        const QString why = tr("\u201c%1\u201d cannot name a calibration: it is empty, too long or taken.");
        QMessageBox::warning(this, title, why.arg(name));
    };
    switch (calibrationCombo->itemData(index).toInt()) {
    case Choose:
        if (book.setCurrent(calibrationCombo->itemText(index)) && book.current() != current) {
            settings->saveSoon();
            applyCalibration(true);
        }
        break;
    case New: {
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("New Calibration"),
                                                   tr("Name of the objective or zoom setting:"),
                                                   QLineEdit::Normal, QString(), &ok)
                                 .trimmed();
        if (!ok)
            break;
        if (!book.addName(name)) {
            refuseName(tr("New Calibration"), name);
            break;
        }
        settings->saveSoon();
        applyCalibration(true);
        break;
    }
    case Rename: {
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("Rename Calibration"),
                                                   tr("Name of the objective or zoom setting:"),
                                                   QLineEdit::Normal, current, &ok)
                                 .trimmed();
        if (ok && name != current) {
            if (book.rename(current, name))
                settings->saveSoon();
            else
                refuseName(tr("Rename Calibration"), name);
        }
        break;
    }
    case Delete:
        if (QMessageBox::question(
                this, tr("Delete Calibration"),
                tr("Forget the calibration \u201c%1\u201d of every camera and size?").arg(current),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes) {
            book.remove(current);
            settings->saveSoon();
            applyCalibration(true);
        }
        break;
    default:
        break;
    }
    showCalibrations();
}

// Scale bar over the live view

void MainWindow::doScaleBar(bool on)
{
    GlobelSettings::instance()->showScaleBar = on;
    GlobelSettings::instance()->saveSoon();
    updateScaleBar();
}

void MainWindow::updateScaleBar()
{
    const double magnification = double(GlobelSettings::instance()->systemMagnification);
    const QImage &frame = ui->frameLabel->frame();
    // As the photo will carry it: the frame's own dots per inch, as the
    // capture writes them.
    const double perMetre = Magnification::isValid(magnification) && !frame.isNull()
                                ? Magnification::toPixelsPerMetre(magnification, frame.logicalDpiX())
                                : 0;
    ui->frameLabel->setScaleBar(scaleBarAction->isChecked(), perMetre);
}
