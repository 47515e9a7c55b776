#ifndef CAMERAOPTIONS_H
#define CAMERAOPTIONS_H

#include "capture/camerasession.h"
#include "capture/frameratemeter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>

class CameraControlsWindow;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QWidget;

// The camera's part of the Options menu: Camera (the cameras to choose
// from) with the window of the connected camera's controls, and Resolution
// (the sizes the camera connected offers); and the frame rate it really
// delivers, in the status bar. Connection attempts go through here, so that
// the menus show what each one found.
class CameraOptions : public QObject
{
    Q_OBJECT

public:
    // What the options show; all of it is the window's. The Resolution
    // menu holds the supported microscopes' sizes, named "action<width>_<height>".
    struct Widgets
    {
        QMenu *cameras = nullptr;
        QAction *controls = nullptr;
        QMenu *sizes = nullptr;
        QLabel *frameRate = nullptr;
    };

    // `window` parents the controls window.
    CameraOptions(QWidget *window, CameraSession *session, const Widgets &widgets);

    // One attempt to connect a camera at `requested` (or the size its kind
    // opens at), the Resolution entries showing the sizes it offers.
    CameraSession::Attempt connectCamera(QSize requested);
    // A camera connected, or the one connected was lost.
    void showConnected();
    void showLost();
    // A chosen camera that lists no sizes offers the one it gives.
    void offerOnly(QSize size);
    // Ticks the Resolution entry of `size`.
    void checkSize(QSize size);
    // Asks the camera for the size of a Resolution entry; false when none
    // is connected or the entry names no size.
    bool changeSize(QAction *entry);
    // A frame came from the camera.
    void countFrame();
    void retranslate();

    // The size a Resolution entry names ("2816*2112 (6M)" is 2816 × 2112);
    // an invalid size when the text names none.
    static QSize resolutionFromText(const QString &text);

public slots:
    void fillCameraMenu();
    void showCameraControls();

signals:
    // The user chose a camera in the menu; it is remembered, and is the
    // one to connect from now on.
    void cameraChosen();

private:
    void chooseCamera(const QString &identity);
    // The Resolution entries of a chosen camera's own sizes.
    void showCameraSizes(const QList<V4l2Mode> &modes);
    void retranslateCameraSizes();
    // The supported microscopes' entries for what the attempt found.
    void showMicroscopeSizes(const CameraSession::Attempt &attempt);
    QAction *sizeEntry(const char *name) const;
    void showDeviceInControls();

    QWidget *m_window;
    CameraSession *m_session;
    Widgets m_widgets;
    QActionGroup *m_cameraGroup;
    QActionGroup *m_sizeGroup;
    QPointer<CameraControlsWindow> m_controlsWindow;
    FrameRateMeter m_frameRate;
    QElapsedTimer m_frameClock;
    qint64 m_frameRateShownAt = 0;
};

#endif // CAMERAOPTIONS_H
