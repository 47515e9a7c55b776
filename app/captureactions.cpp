#include "captureactions.h"

#include "app/globelsettings.h"
#include "capture/camerachoice.h"
#include "capture/capturefiles.h"
#include "capture/framelabel.h"
#include "capture/magnification.h"
#include "capture/mytimer.h"
#include "capture/timelapserecorder.h"
#include "gallery/photoview.h"
#include "gallery/picturedecoder.h"
#include "platform/logcategories.h"
#include "platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace {
const QString VideoIcon = QStringLiteral(":/new/res/32/video-camera.png");
const QString VideoIconBlink = QStringLiteral(":/new/res/32/video-camera1.png");
const QSize NoticeSize(288, 112);
} // namespace

CaptureActions::CaptureActions(QWidget *window, const Widgets &widgets)
    : QObject(window)
    , m_window(window)
    , m_widgets(widgets)
    , m_blinkTimer(new QTimer(this))
    , m_captureTimer(new QTimer(this))
    , m_notice(new QLabel(window))
{
    m_blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    m_captureTimer->setObjectName(QStringLiteral("captureTimer"));
    connect(m_captureTimer, SIGNAL(timeout()), this, SLOT(captureStill()));

    m_notice->setObjectName(QStringLiteral("messageLabel"));
    m_notice->setAutoFillBackground(true);
    m_notice->setStyleSheet(QStringLiteral("border-width:4px"));
    m_notice->setAlignment(Qt::AlignCenter);
    QFont noticeFont = m_notice->font();
    noticeFont.setWeight(75);
    noticeFont.setPointSize(14);
    m_notice->setFont(noticeFont);
    m_notice->setWordWrap(true);
    QPalette notice = m_notice->palette();
    notice.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    notice.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
    m_notice->setPalette(notice);
    m_notice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_notice->hide();
}

CaptureActions::~CaptureActions() = default;

void CaptureActions::checkFolders()
{
    captureFolder(Videos);
    captureFolder(Photos);
}

bool CaptureActions::isRecording() const
{
    return m_widgets.video->isChecked() && !m_widgets.liveView->frame().isNull()
           && m_blinkTimer->isActive();
}

QString CaptureActions::recordingFile() const
{
    return m_recordingFile;
}

void CaptureActions::setStampEnabled(bool on)
{
    m_stamp = on;
}

double CaptureActions::typedMagnification() const
{
    // 0 (none) for anything the rule refuses.
    return Magnification::parse(m_widgets.magnification->text()).value_or(0);
}

QList<QAction *> CaptureActions::pictureActions() const
{
    QList<QAction *> actions{m_widgets.photo, m_widgets.video, m_widgets.timer};
    if (m_widgets.focusStack)
        actions.append(m_widgets.focusStack);
    return actions;
}

// Notices over the live view

void CaptureActions::showNoCamera(int otherCameras)
{
    // With other cameras about, it says how to choose one of them.
    showNotice(CameraChoice::noticeText(otherCameras));
}

void CaptureActions::showCameraFailure(const CameraFailure &failure)
{
    switch (failure.reason()) {
    case CameraFailure::Busy:
        showNotice(tr("Camera %1 is in use by another program; trying again.").arg(failure.device));
        return;
    case CameraFailure::PermissionDenied:
        showNotice(tr("Camera %1: permission denied — add the user to the video group.")
                       .arg(failure.device));
        return;
    case CameraFailure::NotReady:
        showNotice(tr("Camera %1 is not ready yet; trying again.").arg(failure.device));
        return;
    case CameraFailure::Unknown:
        break;
    }
    showNotice(tr("Camera %1 could not be opened; trying again.").arg(failure.device));
}

void CaptureActions::showNotice(const QString &text)
{
    FrameLabel *view = m_widgets.liveView;
    m_notice->setFixedSize(NoticeSize);
    m_notice->setText(text);
    m_notice->setParent(view);
    QPalette notice = m_notice->palette();
    notice.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    notice.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black, Qt::SolidPattern));
    m_notice->setPalette(notice);
    m_notice->move((view->width() - NoticeSize.width()) / 2,
                   (view->height() - NoticeSize.height()) / 2);
    m_notice->show();
    m_notice->repaint();

    for (QAction *action : pictureActions())
        action->setEnabled(false);
    m_window->update();
    m_window->repaint();
}

void CaptureActions::showCameraReady()
{
    m_notice->setParent(m_window);
    m_notice->hide();
    for (QAction *action : pictureActions()) {
        action->setVisible(true);
        action->setEnabled(true);
    }
}

// Folders

QString CaptureActions::captureFolder(Kind kind)
{
    GlobelSettings *settings = GlobelSettings::instance();
    QString &folder = kind == Photos ? settings->photoDir : settings->videoDir;
    if (CaptureFiles::isUsableFolder(folder))
        return folder;
    // Empty, relative, or nothing can be written there: captures must not
    // go astray (an empty folder put them at the root of the file system).
    const QString fallback =
        kind == Photos ? GlobelSettings::defaultPhotoDir() : GlobelSettings::defaultVideoDir();
    if (folder == fallback)
        return folder;
    const QString notice =
        kind == Photos
            ? tr("The photo folder \"%1\" cannot be used; photos are saved in %2.")
            : tr("The video folder \"%1\" cannot be used; videos are saved in %2.");
    qCWarning(lcApp).noquote() << "WARNING:" << notice.arg(folder, fallback);
    m_widgets.statusBar->showMessage(notice.arg(folder, fallback), 15000);
    folder = fallback;
    if (kind == Photos) {
        m_widgets.photos->setPhotoFolder(folder);
        m_widgets.videos->setPhotoFolder(folder);
    }
    settings->saveSoon();
    return folder;
}

void CaptureActions::choosePhotoFolder()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qCDebug(lcApp).noquote() << QStringLiteral("Photo dir = ") + settings->photoDir;
    const QString dir = QFileDialog::getExistingDirectory(m_window, QStringLiteral("Photo"),
                                                          settings->photoDir,
                                                          QFileDialog::ShowDirsOnly);
    settings->setPhotoDir(dir);
    m_widgets.photos->setPhotoFolder(settings->photoDir);
    m_widgets.videos->setPhotoFolder(settings->photoDir);
    if (!dir.isEmpty())
        settings->saveSoon();
}

void CaptureActions::chooseVideoFolder()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qCDebug(lcApp).noquote() << QStringLiteral("Video dir = ") + settings->videoDir;
    const QString dir = QFileDialog::getExistingDirectory(m_window, QStringLiteral("Video"),
                                                          settings->videoDir,
                                                          QFileDialog::ShowDirsOnly);
    settings->setVideoDir(dir);
    if (!dir.isEmpty())
        settings->saveSoon();
}

// Photo and video

void CaptureActions::capturePhoto()
{
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    keepPicture(frame);
}

void CaptureActions::keepPicture(const QImage &picture)
{
    savePicture(picture);
}

QString CaptureActions::savePicture(const QImage &picture)
{
    if (picture.isNull())
        return QString();
    QImage frame = picture;
    // The magnification is given for the screen the live view is shown at.
    const QImage live = m_widgets.liveView->frame();
    if (!live.isNull()) {
        frame.setDotsPerMeterX(live.dotsPerMeterX());
        frame.setDotsPerMeterY(live.dotsPerMeterY());
    }
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder + QLatin1Char('/'));
    const QString path = CaptureFiles::newPhotoPath(folder, QDateTime::currentDateTime());
    qCDebug(lcApp).noquote() << path;

    QString error;
    if (!CaptureFiles::savePhoto(frame, path, typedMagnification(), 95, &error)) {
        qCWarning(lcApp).noquote() << "WARNING:" << error;
        m_widgets.statusBar->showMessage(tr("The photo could not be saved to %1").arg(path), 8000);
        return QString();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_widgets.photos->new_file(path);
    QApplication::restoreOverrideCursor();
    return path;
}

void CaptureActions::captureVideo(bool on)
{
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    if (on) {
        const QString folder = captureFolder(Videos);
        QDir().mkpath(folder + QLatin1Char('/'));
        const CaptureFiles::VideoFiles files =
            CaptureFiles::newVideoFiles(folder, QDateTime::currentDateTime(), g_ext);
        CaptureFiles::saveNewImage(frame, files.poster);
        m_requestedVideo = files.video;
        emit startCapture(m_requestedVideo);
    } else if (m_blinkTimer->isActive()) {
        emit stopCapture();
    }
}

void CaptureActions::recordingStatus(const QString &fileName, int status)
{
    if (status != 0) {
        m_requestedVideo.clear();
        m_recordingFile = fileName;
        m_blinkTimer->start(500);
        connect(m_blinkTimer, SIGNAL(timeout()), this, SLOT(blink()), Qt::UniqueConnection);
        return;
    }
    disconnect(m_blinkTimer, SIGNAL(timeout()), this, SLOT(blink()));
    m_blinkTimer->stop();
    m_widgets.video->setIcon(QIcon(VideoIcon));
    m_recordingFile.clear();
    {
        // The recording is over whichever way it ended; the button shows it.
        const QSignalBlocker blocker(m_widgets.video);
        m_widgets.video->setChecked(false);
    }
    if (fileName.isEmpty() && !m_requestedVideo.isEmpty()) {
        // The recording never started: the writer could not be opened.
        m_widgets.statusBar->showMessage(
            tr("The video could not be recorded to %1").arg(m_requestedVideo), 8000);
        m_requestedVideo.clear();
    }
    if (!fileName.isEmpty() && QFileInfo(fileName).size() == 0) {
        // The writer ran, but nothing reached the disk (a full disk, say).
        // The empty file is the recording's own and holds nothing to lose.
        m_widgets.statusBar->showMessage(tr("The video could not be written to %1").arg(fileName),
                                         8000);
        QFile::remove(fileName);
        return;
    }
    if (!fileName.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_widgets.videos->new_file(fileName);
        QApplication::restoreOverrideCursor();
    }
}

void CaptureActions::blink()
{
    // One for the whole program: a new recording goes on from where the
    // last one left the button.
    static bool lit = false;
    m_widgets.video->setIcon(QIcon(lit ? VideoIcon : VideoIconBlink));
    lit = !lit;
}

void CaptureActions::openTimer()
{
    auto *timer = new MyTimer(m_window);
    connect(timer, SIGNAL(doCapture()), this, SLOT(captureTimedPhoto()));
    connect(timer, SIGNAL(progressChanged(QString)), this, SLOT(timerProgress(QString)));
    connect(timer, SIGNAL(doTimeLapse(bool)), this, SLOT(recordTimeLapse(bool)));
    connect(timer, SIGNAL(doRecord(bool)), this, SLOT(captureVideo(bool)));
    timer->setModal(true);
    timer->show();
}

void CaptureActions::captureTimedPhoto()
{
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    if (m_timeLapse) {
        if (!m_timeLapse->add(frame))
            m_widgets.statusBar->showMessage(m_timeLapse->errorString(), 8000);
        return;
    }
    const QString path = savePicture(frame);
    if (path.isEmpty())
        return;
    if (m_seriesOver) {
        m_series.clear();
        m_seriesOver = false;
    }
    m_series.append(path);
}

void CaptureActions::timerProgress(const QString &text)
{
    // The series ended (or its dialog closed): the next one starts afresh.
    if (text.isEmpty())
        m_seriesOver = true;
}

void CaptureActions::recordTimeLapse(bool on)
{
    if (on) {
        const QString folder = captureFolder(Videos);
        QDir().mkpath(folder + QLatin1Char('/'));
        const CaptureFiles::VideoFiles files = CaptureFiles::newVideoFiles(
            folder, QDateTime::currentDateTime(), QStringLiteral(".mp4"));
        m_timeLapse = std::make_unique<TimeLapseRecorder>(
            files.video, files.poster, TimeLapseRecorder::DefaultFramesPerSecond);
        return;
    }
    if (!m_timeLapse)
        return;
    const std::unique_ptr<TimeLapseRecorder> recorder = std::move(m_timeLapse);
    const int frames = recorder->finish();
    if (frames == 0)
        return;
    m_widgets.videos->new_file(recorder->video());
    m_widgets.statusBar->showMessage(
        tr("The time-lapse video %1 holds %2 frames.").arg(recorder->video()).arg(frames), 8000);
}

// Import and still capture

void CaptureActions::importPictures()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        m_window, tr("Select Image Files"), QString(), tr("Jpeg Files (*.jpg);;PNG file(*.png)"));
    if (files.isEmpty())
        return;
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder + QLatin1Char('/'));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &file : files) {
        PictureDecoder picture(file);
        if (!picture.canDecode()) {
            m_widgets.statusBar->showMessage(
                tr("%1 was not imported: %2").arg(file, picture.errorString()), 8000);
            continue;
        }
        const QString imported = importPicture(file, folder);
        if (!imported.isEmpty() && !isListed(m_widgets.photos, imported))
            m_widgets.photos->new_file(imported);
    }
    QApplication::restoreOverrideCursor();
}

QString CaptureActions::importPicture(const QString &file, const QString &folder)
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
        m_widgets.statusBar->showMessage(tr("The picture %1 could not be imported").arg(file), 8000);
        return QString();
    }
    return destination;
}

bool CaptureActions::isListed(const PhotoView *gallery, const QString &path)
{
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (int row = 0; row < gallery->count(); ++row) {
        if (QFileInfo(gallery->pathAt(row)).absoluteFilePath() == wanted)
            return true;
    }
    return false;
}

void CaptureActions::captureStill()
{
    m_captureTimer->stop();
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder);
    const QString still = CaptureFiles::newStillPath(folder, QDateTime::currentDateTime());
    if (CaptureFiles::saveNewImage(frame, still))
        finishStill(still);
}

void CaptureActions::finishStill(const QString &stillFile)
{
    const QString jpg = CaptureFiles::filePath(GlobelSettings::instance()->photoDir,
                                               QFileInfo(stillFile).completeBaseName(),
                                               QStringLiteral(".jpg"));
    QImage image(stillFile);
    if (image.isNull())
        return;
    if (m_stamp) {
        QPainter painter(&image);
        QFont font(QStringLiteral("Times"), 20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(QPoint(0, 40), QDateTime::currentDateTime().toString(
                                            QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    if (!CaptureFiles::savePhoto(image, jpg, typedMagnification(), 98))
        return;
    // The still was only the way to the photo, which is now complete.
    QFile::remove(stillFile);
    m_widgets.photos->new_file(jpg);
}
