/*
 * Turns the window's capture commands into files, gallery entries and status-bar messages. The
 * constructor builds a notice label, two permanent status-bar labels and two timers, and filters
 * the live view's resizes to keep the notice centred. showNotice moves the notice onto the live
 * view and disables the picture actions; showCameraReady, or the first frameShown after
 * showConnecting, puts it back on the window and enables them again. A recording starts with
 * captureVideo emitting startCapture, and recordingStatus then runs the blink timer, whose ticks
 * refresh the REC text until status 0 lists the file. The timer dialog drives captureTimedPhoto
 * and recordTimeLapse, and while m_timeLapse is set, timed frames go into it rather than becoming
 * photos.
 */
#include "captureactions.h"

#include "app/globelsettings.h"
#include "capture/camerachoice.h"
#include "capture/capturefiles.h"
#include "capture/framelabel.h"
#include "capture/magnificationedit.h"
#include "capture/mytimer.h"
#include "gallery/fileoperations.h"
#include "capture/timelapserecorder.h"
#include "gallery/photoview.h"
#include "gallery/picturedecoder.h"
#include "platform/failurereport.h"
#include "platform/logcategories.h"
#include "platform/platform.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QLocale>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

namespace {
const QString VideoIcon = QStringLiteral(":/new/res/32/video-camera.png");
const QString VideoIconBlink = QStringLiteral(":/new/res/32/video-camera1.png");
// Every notice is given exactly this size before it is centred, so centreNotice can use it instead
// of the label's own geometry.
const QSize NoticeSize(288, 112);
} // namespace

// The timers are children of this object and the labels children of the window, so Qt deletes them
// all; the notice starts on the window and moves onto the live view only while shown.
CaptureActions::CaptureActions(QWidget *window, const Widgets &widgets)
    : QObject(window)
    , m_window(window)
    , m_widgets(widgets)
    , m_blinkTimer(new QTimer(this))
    , m_captureTimer(new QTimer(this))
    , m_notice(new QLabel(window))
    , m_recording(new QLabel(window))
    , m_timerProgress(new QLabel(window))
{
    m_blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    m_captureTimer->setObjectName(QStringLiteral("captureTimer"));
    // captureStill stops this timer before anything else, so each start of it yields at most one
    // still.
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
    // White ground, black text; showNotice sets the same palette again each time it shows a
    // notice.
    QPalette notice = m_notice->palette();
    notice.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    notice.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black));
    m_notice->setPalette(notice);
    m_notice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_notice->hide();

    m_recording->setObjectName(QStringLiteral("recordingLabel"));
    QPalette red = m_recording->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    m_recording->setPalette(red);
    QFont bold = m_recording->font();
    bold.setBold(true);
    m_recording->setFont(bold);
    m_recording->hide();
    m_timerProgress->setObjectName(QStringLiteral("timerProgressLabel"));
    m_timerProgress->hide();
    // Permanent: a "Saved ..." message must not hide them.
    m_widgets.statusBar->addPermanentWidget(m_timerProgress);
    m_widgets.statusBar->addPermanentWidget(m_recording);
    // Only resizes of the live view matter to the filter below.
    m_widgets.liveView->installEventFilter(this);
}

bool CaptureActions::eventFilter(QObject *watched, QEvent *event)
{
    // Centring happens only while the notice sits on the live view; once showCameraReady has
    // returned it to the window, resizes leave it alone.
    if (watched == m_widgets.liveView && event->type() == QEvent::Resize
        && m_notice->parentWidget() == m_widgets.liveView)
        centreNotice();
    // The filter never consumes the event, so the live view still gets its own resize.
    return QObject::eventFilter(watched, event);
}

void CaptureActions::centreNotice()
{
    const FrameLabel *view = m_widgets.liveView;
    // A 640×480 view puts the notice at ((640−288)/2, (480−112)/2) = (176, 184); a view smaller
    // than the notice gives negative coordinates.
    m_notice->move((view->width() - NoticeSize.width()) / 2,
                   (view->height() - NoticeSize.height()) / 2);
}

CaptureActions::~CaptureActions() = default;

void CaptureActions::checkFolders()
{
    // Called for the warning it may show; the returned folders are not used here.
    captureFolder(Videos);
    captureFolder(Photos);
}

bool CaptureActions::isRecording() const
{
    // All three must hold; the blink timer runs only between a recordingStatus of 1 and the next
    // of 0, so a checked button alone is not a recording.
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

double CaptureActions::magnificationInForce() const
{
    // A text still being typed counts as ending the edit would have it, so
    // that the photo carries what the field shows afterwards.
    m_widgets.magnification->finishEditing();
    return m_widgets.magnification->magnification();
}

QList<QAction *> CaptureActions::pictureActions() const
{
    // The actions showNotice disables and showCameraReady enables again; the focus stack counts
    // only when the window supplied one.
    QList<QAction *> actions{m_widgets.photo, m_widgets.video, m_widgets.timer};
    if (m_widgets.focusStack)
        actions.append(m_widgets.focusStack);
    return actions;
}

// Notices over the live view

void CaptureActions::showNoCamera(int otherCameras)
{
    // With the flag cleared, later frames do not hide this notice through frameShown; only
    // showCameraReady does.
    m_connecting = false;
    // With other cameras about, it says how to choose one of them.
    showNotice(CameraChoice::noticeText(otherCameras));
}

void CaptureActions::showCameraFailure(const CameraFailure &failure)
{
    m_connecting = false;
    // Each known reason has its own text and returns; Unknown, or any other value, falls out of
    // the switch to the generic text below.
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
    // Reparenting hides a widget in Qt, which is why show follows below.
    m_notice->setParent(view);
    QPalette notice = m_notice->palette();
    notice.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    notice.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::black, Qt::SolidPattern));
    m_notice->setPalette(notice);
    centreNotice();
    m_notice->show();
    // repaint paints at once rather than on the next pass of the event loop, so the text is on
    // screen even if a long step follows before control returns.
    m_notice->repaint();

    // Nothing that needs a picture can run while the notice says there is none.
    for (QAction *action : pictureActions())
        action->setEnabled(false);
    m_window->update();
    m_window->repaint();
}

void CaptureActions::showConnecting(const QString &camera)
{
    showNotice(camera.isEmpty() ? tr("Connecting to the camera\u2026")
                                : tr("Connecting to %1\u2026").arg(camera));
    // Set after showNotice, so this flag belongs to the notice just shown; showNoCamera and
    // showCameraFailure clear it.
    m_connecting = true;
}

void CaptureActions::frameShown()
{
    // Only the connecting notice ends with a frame; the no-camera and failure notices stay until
    // showCameraReady is called.
    if (m_connecting)
        showCameraReady();
}

void CaptureActions::showCameraReady()
{
    m_connecting = false;
    // Back on the window, the notice is no longer a child of the live view, and the event filter
    // stops centring it.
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
    QString notice;
    // The settings hand back the chosen folder, or a fallback, and fill `notice` when they had to
    // fall back.
    const QString folder = GlobelSettings::instance()->captureFolder(
        kind == Photos ? GlobelSettings::Photos : GlobelSettings::Videos, &notice);
    if (!notice.isEmpty()) {
        qCWarning(lcApp).noquote() << "WARNING:" << notice;
        // Remembered so that showSaved does not cover this message with "Saved ..." while it is
        // shown.
        m_folderNotice = notice;
        m_widgets.statusBar->showMessage(notice, 15000);
    }
    return folder;
}

void CaptureActions::choosePhotoFolder()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qCDebug(lcApp).noquote() << QStringLiteral("Photo dir = ") + settings->photoDir;
    const QString dir = QFileDialog::getExistingDirectory(m_window, tr("Photos Directory"),
                                                          settings->photoDir,
                                                          QFileDialog::ShowDirsOnly);
    // The answer is stored even when the dialog was cancelled and returned an empty string; the
    // gallery then takes whatever photoDir holds, and only a real choice is saved.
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
    const QString dir = QFileDialog::getExistingDirectory(m_window, tr("Videos Directory"),
                                                          settings->videoDir,
                                                          QFileDialog::ShowDirsOnly);
    settings->setVideoDir(dir);
    if (!dir.isEmpty())
        settings->saveSoon();
}

// Photo and video

void CaptureActions::capturePhoto()
{
    // With no frame (no camera delivering) nothing is captured and nothing is said.
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    keepPicture(frame);
}

void CaptureActions::keepPicture(const QImage &picture)
{
    // The path savePicture returns is not needed here.
    savePicture(picture);
}

QString CaptureActions::savePicture(const QImage &picture)
{
    // A null picture saves nothing and yields the empty path callers read as failure.
    if (picture.isNull())
        return QString();
    QImage frame = picture;
    // The magnification is given for the screen the live view is shown at.
    const QImage live = m_widgets.liveView->frame();
    // The photo takes the live frame's resolution, so its magnification applies to the same dots
    // per metre; with no live frame it keeps its own.
    if (!live.isNull()) {
        frame.setDotsPerMeterX(live.dotsPerMeterX());
        frame.setDotsPerMeterY(live.dotsPerMeterY());
    }
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder + QLatin1Char('/'));
    const QString path = CaptureFiles::newPhotoPath(folder, QDateTime::currentDateTime());
    qCDebug(lcApp).noquote() << path;

    QString error;
    // Quality 95; the failure is logged and shown for 8 seconds, and nothing is added to the
    // gallery.
    if (!CaptureFiles::savePhoto(frame, path, magnificationInForce(), 95, &error)) {
        qCWarning(lcApp).noquote() << "WARNING:" << error;
        m_widgets.statusBar->showMessage(tr("The photo could not be saved to %1").arg(path), 8000);
        return QString();
    }
    // The wait cursor covers only the gallery's work on the new file.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_widgets.photos->new_file(path);
    QApplication::restoreOverrideCursor();
    showSaved(path);
    return path;
}

void CaptureActions::showSaved(const QString &path)
{
    // Where the capture went instead of the folder chosen, or why a
    // recording stopped early, matters more.
    const QString shown = m_widgets.statusBar->currentMessage();
    // For example, a folder fallback notice still showing is left in place when a photo is then
    // saved; once it has timed out, currentMessage is empty and "Saved ..." shows again.
    if (!shown.isEmpty() && (shown == m_folderNotice || shown == m_failureNotice))
        return;
    m_widgets.statusBar->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()),
                                     SavedMessageMs);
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
        // Kept until recordingStatus says whether the recording began, so a failure to start can
        // name the file.
        m_requestedVideo = files.video;
        emit startCapture(m_requestedVideo);
    } else if (m_blinkTimer->isActive()) {
        emit stopCapture();
    }
}

void CaptureActions::recordingStatus(const QString &fileName, int status)
{
    // Any status other than 0 counts as a start.
    if (status != 0) {
        m_requestedVideo.clear();
        m_recordingFile = fileName;
        m_widgets.videos->recordingStarted(fileName);
        m_recordingClock.start();
        // Every 500 ms the button's icon alternates and the REC text is refreshed from the clock
        // and the file size.
        m_blinkTimer->start(500);
        // UniqueConnection keeps a second start from connecting blink twice; the end disconnects
        // it.
        connect(m_blinkTimer, SIGNAL(timeout()), this, SLOT(blink()), Qt::UniqueConnection);
        showRecording();
        return;
    }
    disconnect(m_blinkTimer, SIGNAL(timeout()), this, SLOT(blink()));
    m_blinkTimer->stop();
    endRecordingDisplay();
    m_widgets.video->setIcon(QIcon(VideoIcon));
    m_recordingFile.clear();
    {
        // The recording is over whichever way it ended; the button shows it.
        const QSignalBlocker blocker(m_widgets.video);
        m_widgets.video->setChecked(false);
    }
    // No file name while one was requested: the recording never began, so nothing is listed.
    if (fileName.isEmpty() && !m_requestedVideo.isEmpty()) {
        // The recording never started: the writer could not be opened.
        m_widgets.statusBar->showMessage(
            tr("The video could not be recorded to %1").arg(m_requestedVideo), 8000);
        m_requestedVideo.clear();
    }
    // A file that exists but holds no bytes is reported, removed and handed back to the gallery as
    // finished, without being listed as new.
    if (!fileName.isEmpty() && QFileInfo(fileName).size() == 0) {
        // The writer ran, but nothing reached the disk (a full disk, say).
        // The empty file is the recording's own and holds nothing to lose.
        m_widgets.statusBar->showMessage(tr("The video could not be written to %1").arg(fileName),
                                         8000);
        QFile::remove(fileName);
        m_widgets.videos->recordingFinished(fileName);
        return;
    }
    // A complete recording is listed, its tab brought forward with it selected, and "Saved ..."
    // shown unless a failure or folder notice is still up.
    if (!fileName.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_widgets.videos->new_file(fileName);
        QApplication::restoreOverrideCursor();
        showNewVideo(fileName);
        showSaved(fileName);
    }
}

void CaptureActions::recordingFailed(const QString &fileName, const QString &reason)
{
    // The status 0 that follows stops the blinking and lists what was
    // written; the box waits for nobody, so it arrives meanwhile.
    const QString text =
        tr("The recording into %1 stopped: %2. What was recorded until then is kept.")
            .arg(QDir::toNativeSeparators(fileName), reason);
    // Remembered so that the "Saved ..." of the status 0 that follows does not cover it.
    m_failureNotice = text;
    m_widgets.statusBar->showMessage(text, 15000);
    // With nobody to answer, the status-bar message is all there is.
    if (FailureReport::isUnattended())
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Recording stopped"), text,
                                QMessageBox::Ok, m_window);
    // open shows the box window-modal without waiting, and it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CaptureActions::showNewVideo(const QString &path)
{
    PhotoView *videos = m_widgets.videos;
    // The galleries' tabs are optional; every tab that contains the video gallery is made current,
    // the last such one winning.
    if (QTabWidget *tabs = m_widgets.galleries) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(videos))
                tabs->setCurrentIndex(tab);
        }
    }
    // Searching from the last row, the last entry with this path is the one selected.
    for (int row = videos->count() - 1; row >= 0; --row) {
        if (videos->pathAt(row) == path) {
            const QModelIndex entry = videos->model()->index(row, 0);
            videos->setCurrentIndex(entry);
            videos->scrollTo(entry);
            return;
        }
    }
}

QString CaptureActions::recordingText(qint64 elapsedMs, qint64 bytes)
{
    // Negative values count as 0. For elapsedMs 3 725 000: seconds 3725, 3725 % 3600 = 125 gives
    // "02:05", and since 3725 ≥ 3600 the hours are added: "1:02:05".
    const qint64 seconds = qMax<qint64>(0, elapsedMs) / 1000;
    const QString clock = QTime(0, 0).addSecs(int(seconds % 3600)).toString(QStringLiteral("mm:ss"));
    const QString time = seconds >= 3600 ? QString::number(seconds / 3600) + QLatin1Char(':') + clock
                                         : clock;
    // With SI units and one decimal, 3 200 000 bytes read "3.2 MB".
    return tr("REC %1 \u00b7 %2")
        .arg(time, QLocale().formattedDataSize(qMax<qint64>(0, bytes), 1, QLocale::DataSizeSIFormat));
}

void CaptureActions::showRecording()
{
    // Nothing is shown before a recording file is known.
    if (m_recordingFile.isEmpty())
        return;
    // The size is read from disk at each tick, so the text follows what the writer has flushed.
    const QString text = recordingText(m_recordingClock.elapsed(), QFileInfo(m_recordingFile).size());
    m_recording->setText(text);
    m_recording->show();
    // The status bar is out of sight in full screen.
    m_widgets.liveView->setRecordingText(text);
}

void CaptureActions::endRecordingDisplay()
{
    m_recording->clear();
    m_recording->hide();
    m_widgets.liveView->setRecordingText(QString());
}

void CaptureActions::blink()
{
    // One for the whole program: a new recording goes on from where the
    // last one left the button.
    static bool lit = false;
    // `lit` is static, so it is shared by every instance and survives between recordings.
    m_widgets.video->setIcon(QIcon(lit ? VideoIcon : VideoIconBlink));
    lit = !lit;
    showRecording();
}

void CaptureActions::openTimer()
{
    // The dialog is parented to the window; its signals drive timed photos, time-lapse and
    // recording through this object's slots.
    auto *timer = new MyTimer(m_window);
    connect(timer, SIGNAL(doCapture()), this, SLOT(captureTimedPhoto()));
    connect(timer, SIGNAL(doTimeLapse(bool)), this, SLOT(recordTimeLapse(bool)));
    connect(timer, SIGNAL(doRecord(bool)), this, SLOT(captureVideo(bool)));
    connect(timer, SIGNAL(progressChanged(QString)), this, SLOT(showTimerProgress(QString)));
    // However the dialog goes, its series is over.
    connect(timer, &QObject::destroyed, this, [this] { showTimerProgress(QString()); });
    // Modal, but show returns at once, so the dialog runs alongside the event loop.
    timer->setModal(true);
    timer->show();
}

void CaptureActions::showTimerProgress(const QString &text)
{
    m_timerProgress->setText(text);
    m_timerProgress->setVisible(!text.isEmpty());
    // The series ended (or its dialog closed): the next one starts afresh.
    if (text.isEmpty())
        m_seriesOver = true;
}

void CaptureActions::captureTimedPhoto()
{
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    // During a time-lapse a frame goes into the recorder and becomes neither a photo nor part of
    // m_series; a failed add is reported and the series goes on.
    if (m_timeLapse) {
        if (!m_timeLapse->add(frame))
            m_widgets.statusBar->showMessage(m_timeLapse->errorString(), 8000);
        return;
    }
    const QString path = savePicture(frame);
    if (path.isEmpty())
        return;
    // For example, after a finished series of three photos, the next timed photo empties the list
    // and starts a new one holding only itself.
    if (m_seriesOver) {
        m_series.clear();
        m_seriesOver = false;
    }
    m_series.append(path);
}

void CaptureActions::recordTimeLapse(bool on)
{
    if (on) {
        const QString folder = captureFolder(Videos);
        QDir().mkpath(folder + QLatin1Char('/'));
        const CaptureFiles::VideoFiles files = CaptureFiles::newVideoFiles(
            folder, QDateTime::currentDateTime(), QStringLiteral(".mp4"));
        // The time-lapse always uses ".mp4", whatever extension ordinary recordings use.
        m_timeLapse = std::make_unique<TimeLapseRecorder>(
            files.video, files.poster, TimeLapseRecorder::DefaultFramesPerSecond);
        return;
    }
    if (!m_timeLapse)
        return;
    // Moved out first, so m_timeLapse is null before finishing and timed photos no longer reach
    // the recorder; it is destroyed when this function returns.
    const std::unique_ptr<TimeLapseRecorder> recorder = std::move(m_timeLapse);
    const int frames = recorder->finish();
    // A time-lapse of no frames is neither listed nor announced.
    if (frames == 0)
        return;
    m_widgets.videos->new_file(recorder->video());
    m_widgets.statusBar->showMessage(
        tr("The time-lapse video %1 holds %2 frames.").arg(recorder->video()).arg(frames), 8000);
}

// Import and still capture

void CaptureActions::importPictures()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QStringList files = QFileDialog::getOpenFileNames(
        m_window, tr("Select Image Files"), FileOperations::existingFolder(settings->importDir),
        FileOperations::importFilters());
    if (files.isEmpty())
        return;
    // The next import starts in the folder of the first file chosen.
    settings->importDir = QFileInfo(files.first()).absolutePath();
    settings->saveSoon();
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder + QLatin1Char('/'));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &file : files) {
        PictureDecoder picture(file);
        // Each undecodable file is skipped with its own message, each replacing the one before, so
        // the last one stays visible.
        if (!picture.canDecode()) {
            m_widgets.statusBar->showMessage(
                tr("%1 was not imported: %2").arg(file, picture.errorString()), 8000);
            continue;
        }
        const QString imported = importPicture(file, folder);
        // A file already in the gallery, such as one imported from the photo folder itself, is not
        // listed twice.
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
    // On failure the copy is logged and reported, and the empty result tells importPictures to
    // list nothing.
    if (!CaptureFiles::copyToNewFile(file, destination, &error)) {
        qCWarning(lcApp).noquote() << "WARNING:" << error;
        m_widgets.statusBar->showMessage(tr("The picture %1 could not be imported").arg(file), 8000);
        return QString();
    }
    return destination;
}

bool CaptureActions::isListed(const PhotoView *gallery, const QString &path)
{
    // Absolute but not canonical paths are compared, so the same file reached through a link
    // counts as a different one.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (int row = 0; row < gallery->count(); ++row) {
        if (QFileInfo(gallery->pathAt(row)).absoluteFilePath() == wanted)
            return true;
    }
    return false;
}

void CaptureActions::captureStill()
{
    // Stopped first, so that each timeout yields at most one still, even when no frame is there.
    m_captureTimer->stop();
    const QImage frame = m_widgets.liveView->frame();
    if (frame.isNull())
        return;
    const QString folder = captureFolder(Photos);
    QDir().mkpath(folder);
    const QString still = CaptureFiles::newStillPath(folder, QDateTime::currentDateTime());
    // finishStill runs only when the still was written.
    if (CaptureFiles::saveNewImage(frame, still))
        finishStill(still);
}

void CaptureActions::finishStill(const QString &stillFile)
{
    // For a still named x.y.ext, completeBaseName keeps x.y, so the photo is x.y.jpg beside it.
    const QString jpg = CaptureFiles::filePath(QFileInfo(stillFile).absolutePath(),
                                               QFileInfo(stillFile).completeBaseName(),
                                               QStringLiteral(".jpg"));
    // The still is read back from disk; if it cannot be read, nothing more happens and it stays.
    QImage image(stillFile);
    if (image.isNull())
        return;
    if (m_stamp) {
        QPainter painter(&image);
        QFont font(QStringLiteral("Times"), 20);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::red);
        // The stamp is the time of finishing, not of capture, drawn in red with its baseline 40
        // pixels from the top.
        painter.drawText(QPoint(0, 40), QDateTime::currentDateTime().toString(
                                            QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    // Quality 98; if the photo cannot be saved the still is kept on disk.
    if (!CaptureFiles::savePhoto(image, jpg, magnificationInForce(), 98))
        return;
    // The still was only the way to the photo, which is now complete.
    QFile::remove(stillFile);
    m_widgets.photos->new_file(jpg);
    showSaved(jpg);
}
