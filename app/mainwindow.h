#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "capture/structures.h"

#include <QImage>
#include <QMainWindow>
#include <QSize>

#include <memory>

class CalibrationBar;
class CameraOptions;
class CameraSession;
class CaptureActions;
class FocusStackPanel;
class GalleryCommands;
class HoverPreview;
class LanguageMenu;
class MagLineEdit;
class QComboBox;
class ViewOptions;
class WindowPlacement;
class QLabel;
class QMenu;
class QTranslator;
namespace Ui {
class MainWindow;
}

// The program's main window: the live picture, the two galleries, and the
// commands around them. It builds its form and hands each concern to a part
// of its own: the capture commands, the calibration bar, the camera's
// options, the language menu, the live view's options, the gallery's
// picture over it and the window's own size and place. The camera connection is its
// CameraSession's; the window connects the session to the parts. Its slots
// are the commands' entry points, kept for the form and for whoever
// connects to them by name.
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
    // The camera chosen in Options ▸ Camera replaces the one connected.
    void connectChosenCamera();
    // The date and time go into the frames, or no more.
    void setStamp(bool on);
    void retranslate();

private:
    void initGui();
    void createActions();
    void createStatusBar();
    void createParts();
    void loadGalleries();
    void connectMySlots();
    void addShortcuts();
    void showShortcutsInTips();
    void retranslateWindowTexts();
    void attachPipeline();

    std::unique_ptr<Ui::MainWindow> ui;
    QLabel *statusLabel = nullptr;
    QLabel *frameRateLabel = nullptr;
    QLabel *magLabel = nullptr;
    MagLineEdit *magEdit = nullptr;
    QComboBox *calibrationCombo = nullptr;
    QAction *importAction = nullptr;
    QAction *scaleBarAction = nullptr;
    QAction *stretchAction = nullptr;
    QMenu *cameraMenu = nullptr;
    QAction *cameraControlsAction = nullptr;
    QAction *focusStackAction = nullptr;

    CameraSession *session = nullptr;
    CaptureActions *captureActions = nullptr;
    FocusStackPanel *focusStackPanel = nullptr;
    GalleryCommands *galleryCommands = nullptr;
    CalibrationBar *calibrationBar = nullptr;
    CameraOptions *cameraOptions = nullptr;
    LanguageMenu *languageMenu = nullptr;
    ViewOptions *viewOptions = nullptr;
    HoverPreview *hoverPreview = nullptr;
    WindowPlacement *placement = nullptr;

    ProcessingFlags processingFlags;
    QSize previewSize;
};

#endif // MAINWINDOW_H
