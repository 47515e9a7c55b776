#ifndef CAPTUREACTIONS_H
#define CAPTUREACTIONS_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

struct CameraFailure;
class FrameLabel;
class PhotoView;
class QAction;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;
class QWidget;
class TimeLapseRecorder;

// What the capture commands do: a photo of the live picture, a recording
// with its blinking button, the timed-capture dialog, the still capture, the
// import of pictures taken elsewhere and the choice of the two folders. Every
// file made goes into its gallery; what went wrong is said in the status
// bar. While no camera delivers, a notice over the live view says why, and
// the commands that need a picture are off.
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
        // Photos carry the magnification this field shows.
        QLineEdit *magnification = nullptr;
        QStatusBar *statusBar = nullptr;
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

public slots:
    void capturePhoto();
    // Keeps `picture`, made from the live view (a fused focus stack, say),
    // as a new photo, named and carrying the magnification as every photo.
    void keepPicture(const QImage &picture);
    void captureVideo(bool on);
    // Status 1: a recording into `fileName` began; 0: it ended, and the
    // file named (if any) is complete.
    void recordingStatus(const QString &fileName, int status);
    void blink();
    void openTimer();
    // A photo of the timer's series.
    void captureTimedPhoto();
    void timerProgress(const QString &text);
    // The timer's series goes into one time-lapse video (on), which is
    // complete and listed (off).
    void recordTimeLapse(bool on);
    void choosePhotoFolder();
    void chooseVideoFolder();
    void importPictures();
    // A still of the live picture, which becomes a photo by finishStill.
    void captureStill();
    void finishStill(const QString &stillFile);

signals:
    void startCapture(QString filename);
    void stopCapture();

private:
    enum Kind { Photos, Videos };

    // The folder captures of that kind go to: the one chosen, or the
    // default one (the user is told) when the chosen one cannot hold files.
    QString captureFolder(Kind kind);
    void showNotice(const QString &text);
    // Brings one picture into `folder`; the path it is listed under there,
    // or empty when it could not be brought.
    QString importPicture(const QString &file, const QString &folder);
    static bool isListed(const PhotoView *gallery, const QString &path);
    double typedMagnification() const;
    QList<QAction *> pictureActions() const;
    // The path of the new photo; empty when it could not be saved.
    QString savePicture(const QImage &picture);

    QWidget *m_window;
    Widgets m_widgets;
    QTimer *m_blinkTimer;
    QTimer *m_captureTimer;
    QLabel *m_notice;
    bool m_stamp = false;
    QString m_recordingFile;
    QString m_requestedVideo;
    QStringList m_series;
    bool m_seriesOver = true;
    std::unique_ptr<TimeLapseRecorder> m_timeLapse;
};

#endif // CAPTUREACTIONS_H
