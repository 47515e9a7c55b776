#ifndef GALLERYCOMMANDS_H
#define GALLERYCOMMANDS_H

#include "capture/backgroundjob.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CaptureActions;
class PhotoView;
class QAction;
class QProgressDialog;
class QStatusBar;
class QWidget;

// The photo gallery's commands that make one new file of several photos:
// "Combine into one sharp picture…" fuses a focus stack, "Make time-lapse
// video…" makes a video of the photos in the order they were taken (of the
// last timed series when fewer than two are selected). Each runs on a
// thread of its own behind a progress dialog with Cancel, one at a time;
// the file made is listed in its gallery, and the photos are only read.
class GalleryCommands : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        PhotoView *photos = nullptr;
        PhotoView *videos = nullptr;
        QStatusBar *statusBar = nullptr;
        // Knows the last timed series.
        CaptureActions *capture = nullptr;
    };

    // `window` parents the dialogs.
    GalleryCommands(QWidget *window, const Widgets &widgets);
    // A running job is cancelled and waited for.
    ~GalleryCommands() override;

    void retranslate();
    bool isBusy() const { return m_job->isRunning(); }

public slots:
    void combineSelected();
    void makeTimeLapse();

private slots:
    void showProgress(int done, int total);
    void jobEnded(bool succeeded);
    void updateCommands();
    void cancel();

private:
    using Cancel = std::function<void()>;
    // What a job's end does on the window's thread.
    using Outcome = std::function<void(bool succeeded)>;

    void run(const QString &title, const BackgroundJob::Work &work, const Cancel &cancel,
             const Outcome &outcome);
    QString folder(bool videos) const;

    QWidget *m_window;
    Widgets m_widgets;
    QAction *m_combine;
    QAction *m_timeLapse;
    BackgroundJob *m_job;
    QPointer<QProgressDialog> m_progress;
    Cancel m_cancel;
    Outcome m_outcome;
};

#endif // GALLERYCOMMANDS_H
