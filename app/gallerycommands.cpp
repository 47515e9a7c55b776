/*
 * Adds two selection commands to the photo gallery and runs each as a BackgroundJob behind a
 * progress dialog. combineSelected() and makeTimeLapse() check their input and create the job
 * object. They then call run() with three closures: the work for the thread, a cancel that reaches
 * the job object, and an outcome run when the job finishes. run() stores the cancel and the
 * outcome; jobEnded() closes the dialog, clears both and runs the outcome. updateCommands()
 * disables both actions while a job is running, so only one job runs at a time.
 */
#include "gallerycommands.h"

#include "app/captureactions.h"
#include "app/globelsettings.h"
#include "app/timelapsedialog.h"
#include "capture/capturefiles.h"
#include "capture/focusstackjob.h"
#include "capture/timelapse.h"
#include "gallery/photoview.h"
#include "platform/logcategories.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QProgressDialog>
#include <QStatusBar>

#include <memory>

namespace {
// Status-bar messages stay ten seconds.
constexpr int MessageMs = 10000;
}

GalleryCommands::GalleryCommands(QWidget *window, const Widgets &widgets)
    : QObject(window)
    , m_window(window)
    , m_widgets(widgets)
    , m_combine(new QAction(this))
    , m_timeLapse(new QAction(this))
    , m_job(new BackgroundJob(this))
{
    m_combine->setObjectName(QStringLiteral("actionCombineSharp"));
    m_timeLapse->setObjectName(QStringLiteral("actionTimeLapse"));
    m_widgets.photos->addSelectionCommand(m_combine);
    m_widgets.photos->addSelectionCommand(m_timeLapse);
    connect(m_combine, SIGNAL(triggered()), this, SLOT(combineSelected()));
    connect(m_timeLapse, SIGNAL(triggered()), this, SLOT(makeTimeLapse()));
    connect(m_job, SIGNAL(progress(int, int)), this, SLOT(showProgress(int, int)));
    connect(m_job, SIGNAL(finished(bool)), this, SLOT(jobEnded(bool)));
    // Changing the selection changes which commands apply.
    connect(m_widgets.photos->selectionModel(),
            SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this, SLOT(updateCommands()));
    retranslate();
    updateCommands();
}

GalleryCommands::~GalleryCommands()
{
    // The job waits for its thread when it goes.
    cancel();
}

void GalleryCommands::retranslate()
{
    m_combine->setText(tr("Combine into one sharp picture..."));
    m_timeLapse->setText(tr("Make time-lapse video..."));
}

void GalleryCommands::updateCommands()
{
    const int selected = m_widgets.photos->selectedPaths().size();
    // The time-lapse can also use the last timed series, e.g. one selected photo and a series of
    // three still enable it.
    const bool series = m_widgets.capture && m_widgets.capture->lastTimedSeries().size() >= 2;
    m_combine->setEnabled(!isBusy() && selected >= 2);
    m_timeLapse->setEnabled(!isBusy() && (selected >= 2 || series));
}

QString GalleryCommands::folder(bool videos) const
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString chosen = videos ? settings->videoDir : settings->photoDir;
    // A setting that is not a usable folder falls back to the default folder of its kind, which is
    // then created if missing.
    const QString folder = CaptureFiles::isUsableFolder(chosen)
                               ? chosen
                               : (videos ? GlobelSettings::defaultVideoDir()
                                         : GlobelSettings::defaultPhotoDir());
    QDir().mkpath(folder);
    return folder;
}

// Focus stack

void GalleryCommands::combineSelected()
{
    const QStringList inputs = m_widgets.photos->selectedPaths();
    if (isBusy())
        return;
    if (inputs.size() < 2) {
        m_widgets.statusBar->showMessage(
            tr("Select at least two photos of the same field, each sharp somewhere else."),
            MessageMs);
        return;
    }
    const QString output = CaptureFiles::newPhotoPath(folder(false), QDateTime::currentDateTime());
    // Shared so that the work, cancel and outcome closures all reach the same job after this
    // method returns.
    auto job = std::make_shared<FocusStackJob>(inputs, output);
    // Problems found before starting are reported at once, without a progress dialog.
    const QString fault = job->check();
    if (!fault.isEmpty()) {
        m_widgets.statusBar->showMessage(fault, MessageMs);
        return;
    }
    run(tr("Combining %1 photos into one sharp picture...").arg(inputs.size()),
        [job](const BackgroundJob::Progress &progress) {
            job->setProgress(progress);
            return job->run();
        },
        [job] { job->cancel(); },
        [this, job, output](bool succeeded) {
            if (succeeded) {
                m_widgets.photos->new_file(output);
                m_widgets.statusBar->showMessage(
                    tr("The sharp picture %1 was added to the gallery.").arg(output), MessageMs);
            } else if (!job->wasCancelled()) {
                qCWarning(lcApp).noquote() << "WARNING:" << job->errorString();
                m_widgets.statusBar->showMessage(job->errorString(), MessageMs);
            }
        });
}

// Time-lapse

void GalleryCommands::makeTimeLapse()
{
    if (isBusy())
        return;
    QStringList photos = m_widgets.photos->selectedPaths();
    if (photos.size() < 2 && m_widgets.capture)
        photos = m_widgets.capture->lastTimedSeries();
    if (photos.size() < 2) {
        m_widgets.statusBar->showMessage(
            tr("Select at least two photos, or take a timed series first."), MessageMs);
        return;
    }
    TimeLapseDialog dialog(photos.size(), m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CaptureFiles::VideoFiles files = CaptureFiles::newVideoFiles(
        folder(true), QDateTime::currentDateTime(), QStringLiteral(".mp4"));
    // The video follows the photos' time order, not the order of the selection.
    const QStringList ordered = TimeLapse::inTimeOrder(photos);
    auto video = std::make_shared<TimeLapse>(ordered, files.video);
    video->setOptions(dialog.options());
    const QString fault = video->check();
    if (!fault.isEmpty()) {
        m_widgets.statusBar->showMessage(fault, MessageMs);
        return;
    }
    run(tr("Making a time-lapse video of %1 photos...").arg(ordered.size()),
        [video, ordered, files](const BackgroundJob::Progress &progress) {
            video->setProgress(progress);
            if (!video->run())
                return false;
            // The gallery shows a video by the poster picture beside it.
            const QImage first(ordered.first());
            if (!first.isNull())
                CaptureFiles::saveNewImage(video->frameOf(first, ordered.first(), first.size()),
                                           files.poster);
            return true;
        },
        [video] { video->cancel(); },
        [this, video, files](bool succeeded) {
            if (succeeded) {
                m_widgets.videos->new_file(files.video);
                m_widgets.statusBar->showMessage(
                    tr("The time-lapse video %1 was added to the gallery.").arg(files.video),
                    MessageMs);
            } else if (!video->wasCancelled()) {
                qCWarning(lcApp).noquote() << "WARNING:" << video->errorString();
                m_widgets.statusBar->showMessage(video->errorString(), MessageMs);
            }
        });
}

// Running a job

void GalleryCommands::run(const QString &title, const BackgroundJob::Work &work,
                          const Cancel &cancel, const Outcome &outcome)
{
    // Only one cancel and one outcome are held; the busy checks in the commands ensure run() is
    // never called while a job runs.
    m_cancel = cancel;
    m_outcome = outcome;
    // A 0..0 range shows a busy indicator until the first progress report sets a maximum.
    m_progress = new QProgressDialog(title, tr("Cancel"), 0, 0, m_window);
    m_progress->setObjectName(QStringLiteral("galleryJobProgress"));
    m_progress->setWindowTitle(tr("Please wait"));
    // The dialog deletes itself on close; m_progress is a QPointer, so it becomes null then.
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    // Without these two settings the dialog would reset and hide once progress reached its
    // maximum, before jobEnded() runs.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->setMinimumDuration(0);
    connect(m_progress, SIGNAL(canceled()), this, SLOT(cancel()));
    m_progress->show();
    m_job->start(work);
    // Disables both commands now that the job is running.
    updateCommands();
}

void GalleryCommands::showProgress(int done, int total)
{
    if (!m_progress)
        return;
    m_progress->setMaximum(total);
    m_progress->setValue(done);
}

void GalleryCommands::cancel()
{
    // Empty when no job is running, so a Cancel after the end does nothing.
    if (m_cancel)
        m_cancel();
}

void GalleryCommands::jobEnded(bool succeeded)
{
    if (m_progress) {
        // Disconnected first, so closing the dialog cannot call cancel() for a job that has
        // already ended.
        m_progress->disconnect(this);
        m_progress->close();
        m_progress = nullptr;
    }
    // Copied so the members can be cleared before the outcome runs; the copy keeps the closures,
    // and the job object they share, alive until it returns.
    const Outcome outcome = m_outcome;
    m_cancel = nullptr;
    m_outcome = nullptr;
    if (outcome)
        outcome(succeeded);
    // Re-evaluates both commands now that the job is over.
    updateCommands();
}
