#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "capture/calibrations.h"
#include "capture/frameratemeter.h"
#include "capture/structures.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <memory>

class CameraControlsWindow;
class CameraSession;
struct CameraFailure;
struct V4l2Mode;
class MagLineEdit;
class PhotoView;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class QTranslator;
namespace Ui {
class MainWindow;
}

// The program's main window: the live picture, the two galleries, and the
// commands around them. The camera connection is its CameraSession's; the
// window only connects to it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setLanguage(bool translationLoaded, QTranslator *translator);
    void connectToCamera(int width, int height);
    void disconnectCamera();
    void updateSizeInfo();

    // The size a Resolution entry names ("2816*2112 (6M)" is 2816 × 2112);
    // an invalid size when the text names none.
    static QSize resolutionFromText(const QString &text);

signals:
    void newProcessingFlags(ProcessingFlags p_flags);
    void newTaskData(TaskData taskData);
    void startCapture(QString filename);
    void stopCapture();

public slots:
    void doTimer();
    void about();
    void doCapturePhoto();
    void doCaptureVideo(bool on);
    void VideoCaptureStatus(QString aviFilename, int Status);
    void VideoCaptureFailed(const QString &fileName, const QString &reason);
    void doIconTimer();
    void doSelVideoDir();
    void doSelPhotoDir();
    void doManual();
    void doImport();
    void ImportSnapBmp(QString bmpFile);
    void doCaptureTimer();

    void doShowDateTime(bool on);
    void doFullScreen(bool on);
    void doEscapeEvent();
    void doPreviewSize(QAction *entry);
    void doLang(QAction *entry);
    void doFrameDbClik();
    void doMouseInItem(const QString &path);
    void doMouseOutItem();
    void SysMagnificationChanged(float magnification);
    void doChangeSysMagnification(const QString &text);
    void doMagnificationClicked(bool hasFocus);
    void ShowCrossing();

    void updateFrame(const QImage &frame);
    void videoSizeChanged(int width, int height);
    void doCameraTimer();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void cameraLost();
    void doScaleBar(bool on);
    void doCalibrationChosen(int index);
    // Options ▸ Camera: connects the camera with that identity, and
    // remembers it.
    void chooseCamera(const QString &identity);
    void showCameraControls();

private:
    enum CaptureKind { Photos, Videos };

    void initGui();
    // The folder captures of that kind go to: the one chosen, or the
    // default one (the user is told) when the chosen one cannot hold files.
    QString captureFolder(CaptureKind kind);
    void connectMySlots();
    void showNoDeviceNotice(int otherCameras = 0);
    void addCameraMenus();
    void fillCameraMenu();
    // The Resolution entries of a chosen camera's own sizes.
    void showCameraSizes(const QList<V4l2Mode> &modes);
    void retranslateCameraSizes();
    void showFrameRate();
    void cameraConnected();
    void showCameraNotice(const QString &text);
    QString cameraFailureText(const CameraFailure &failure) const;
    void hideNoDeviceNotice();
    void attachPipeline();
    void addImportAction();
    void addShortcuts();
    void addStretchOption();
    void showShortcutsInTips();
    // Brings one picture into `folder`; the path it is listed under there,
    // or empty when it could not be brought.
    QString importPicture(const QString &file, const QString &folder);
    static bool isListed(const PhotoView *gallery, const QString &path);
    void retranslateWindowTexts();
    // Puts the calibration of the connected camera at its size into force,
    // unless it already is (or `force`), and says so in the status bar.
    void applyCalibration(bool force = false);
    // Keeps the magnification now in force as the current calibration of
    // the connected camera at its size.
    void recordCalibration();
    void showCalibrations();
    void updateScaleBar();

    std::unique_ptr<Ui::MainWindow> ui;
    QLabel *statusLabel = nullptr;
    QTimer *blinkTimer = nullptr;
    QTimer *captureTimer = nullptr;
    QLabel *messageLabel = nullptr;
    QLabel *magLabel = nullptr;
    QLabel *hoverLabel = nullptr;
    CameraSession *session = nullptr;
    QActionGroup *resolutionGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *dateTimeGroup = nullptr;
    ProcessingFlags processingFlags;
    bool crossingShown = false;
    bool hoverActive = false;
    MagLineEdit *magEdit = nullptr;
    QSize previewSize;
    QTranslator *translator = nullptr;
    // Qt's own texts in the interface's language; the window's own.
    QTranslator *qtTranslator = nullptr;

    QComboBox *calibrationCombo = nullptr;
    QAction *scaleBarAction = nullptr;
    // The camera connected, and the camera and size whose calibration is in
    // force; applying one changes the magnification without recording it.
    CameraKey camera;
    CameraKey calibratedCamera;
    QSize calibratedSize;
    bool applyingCalibration = false;
    QMenu *cameraMenu = nullptr;
    QActionGroup *cameraGroup = nullptr;
    QAction *cameraControlsAction = nullptr;
    QPointer<CameraControlsWindow> controlsWindow;
    QLabel *frameRateLabel = nullptr;
    FrameRateMeter frameRate;
    QElapsedTimer frameClock;
    qint64 frameRateShownAt = 0;

    QString hoverPath;
    QString recordingFile;
    QString requestedVideo;
};

#endif // MAINWINDOW_H
