#ifndef CAPTUREACTIONS_H
#define CAPTUREACTIONS_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

struct CameraFailure;
class FrameLabel;
class MagnificationEdit;
class PhotoView;
class QAction;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTimer;
class QWidget;
class TimeLapseRecorder;

// What the capture commands do: a photo of the live picture, a recording
// with its blinking button, the timed-capture dialog, the still capture, the
// import of pictures taken elsewhere and the choice of the two folders. Every
// file made goes into its gallery, and the status bar says what was done or
// what went wrong: the photo saved, the recording's time and size while it
// runs (over the live view too in full screen), where a timed series
// stands. While no camera delivers, a notice over the live view says why,
// or that the camera is being connected, and the commands that need a
// picture are off.
class CaptureActions : public QObject
{
    Q_OBJECT

public:
    // What the commands read and change; all of it is the window's.
    struct Widgets
    {
        FrameLabel *liveView = nullptr;
        PhotoView *photos = nullptr;
        PhotoView *videos = nullptr;
        QAction *photo = nullptr;
        QAction *video = nullptr;
        QAction *timer = nullptr;
        // Optional: the focus stack, which needs a picture too.
        QAction *focusStack = nullptr;
        // Photos carry the magnification in force in this field.
        MagnificationEdit *magnification = nullptr;
        QStatusBar *statusBar = nullptr;
        // The tabs of the two galleries; a new video shows in its tab.
        QTabWidget *galleries = nullptr;
    };

    // `window` parents the dialogs, and keeps the notice while it is not
    // over the live view.
    CaptureActions(QWidget *window, const Widgets &widgets);
    ~CaptureActions() override;

    // Checks both folders, so that the user learns of an unusable one
    // before the first capture needs it.
    void checkFolders();
    // Whether a recording is under way that closing the window must stop.
    bool isRecording() const;
    // The file being recorded; empty while none is.
    QString recordingFile() const;
    // The photos of the last series the timer took (of the one it takes
    // now), in the order taken.
    QStringList lastTimedSeries() const { return m_series; }
    // Whether the still capture stamps the date and time on its photo, as
    // the processing thread does on the live picture.
    void setStampEnabled(bool on);

    // The notice over the live view: no camera (with the number of other
    // cameras that could be chosen), or one that would not open; and its
    // end once a camera delivers.
    void showNoCamera(int otherCameras);
    void showCameraFailure(const CameraFailure &failure);
    void showCameraReady();
    // From the attempt until the first frame: the camera named (none yet
    // known: empty) is being connected.
    void showConnecting(const QString &camera);
    // A frame is shown: the connecting notice has done its work.
    void frameShown();

    // How long a "Saved ..." stays in the status bar.
    static constexpr int SavedMessageMs = 4000;
    // "REC 01:05 · 3.2 MB": the recording's time since it began and the
    // size of its file.
    static QString recordingText(qint64 elapsedMs, qint64 bytes);

public slots:
    void capturePhoto();
    // Keeps `picture`, made from the live view (a fused focus stack, say),
    // as a new photo, named and carrying the magnification as every photo.
    void keepPicture(const QImage &picture);
    void captureVideo(bool on);
    // Status 1: a recording into `fileName` began; 0: it ended, and the
    // file named (if any) is complete.
    void recordingStatus(const QString &fileName, int status);
    // The recording into `fileName` stopped because the file could not be
    // written on; status 0 follows.
    void recordingFailed(const QString &fileName, const QString &reason);
    void blink();
    void openTimer();
    // A photo of the timer's series.
    void captureTimedPhoto();
    // The timer's series goes into one time-lapse video (on), which is
    // complete and listed (off).
    void recordTimeLapse(bool on);
    void choosePhotoFolder();
    void chooseVideoFolder();
    void importPictures();
    // A still of the live picture, which becomes a photo by finishStill.
    void captureStill();
    void finishStill(const QString &stillFile);
    // Where a timed series stands; empty when none runs.
    void showTimerProgress(const QString &text);

signals:
    void startCapture(QString filename);
    void stopCapture();

protected:
    // Keeps the notice in the middle of the live view as its size changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Kind { Photos, Videos };

    // The folder captures of that kind go to: the one chosen, or the
    // default one (the user is told) when the chosen one cannot hold files.
    QString captureFolder(Kind kind);
    void showNotice(const QString &text);
    void centreNotice();
    // Brings one picture into `folder`; the path it is listed under there,
    // or empty when it could not be brought.
    QString importPicture(const QString &file, const QString &folder);
    static bool isListed(const PhotoView *gallery, const QString &path);
    double magnificationInForce() const;
    void showSaved(const QString &path);
    void showRecording();
    void endRecordingDisplay();
    // The video tab in front, with `path` selected in it.
    void showNewVideo(const QString &path);
    QList<QAction *> pictureActions() const;
    // The path of the new photo; empty when it could not be saved.
    QString savePicture(const QImage &picture);

    QWidget *m_window;
    Widgets m_widgets;
    QTimer *m_blinkTimer;
    QTimer *m_captureTimer;
    QLabel *m_notice;
    // In the status bar, beside the messages: the recording, the series.
    QLabel *m_recording;
    QLabel *m_timerProgress;
    QElapsedTimer m_recordingClock;
    bool m_connecting = false;
    bool m_stamp = false;
    QString m_recordingFile;
    // The last note that a folder could not be used.
    QString m_folderNotice;
    // Why the last recording stopped early, while the status bar shows it.
    QString m_failureNotice;
    QString m_requestedVideo;
    QStringList m_series;
    bool m_seriesOver = true;
    std::unique_ptr<TimeLapseRecorder> m_timeLapse;
};

#endif // CAPTUREACTIONS_H
