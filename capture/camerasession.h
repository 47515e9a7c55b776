#ifndef CAMERASESSION_H
#define CAMERASESSION_H

#include "structures.h"

#include "platform/platform.h"
#include "platform/v4l2device.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class Controller;
class QTimer;

// The connection to the microscope's camera: finds it, builds and starts
// its pipeline, watches that frames keep coming, and takes a camera that
// falls silent for unplugged. While no camera is connected (none found, or
// one that would not open), it asks for a new attempt every
// RetryIntervalMs. Its owner connects to its signals and slots; it knows
// nothing of the windows.
class CameraSession : public QObject
{
    Q_OBJECT

public:
    // What one connection attempt found.
    struct Attempt
    {
        // 1 when the type-1 microscope is on the USB bus, otherwise 2.
        int deviceType = 2;
        // The camera index of the microscope found; -1 for none.
        int deviceIndex = -1;
        // The USB name of the microscope found, or "None".
        QString name;
        // Whether a type-2 microscope delivers 1280 × 1024.
        bool offers1280x1024 = false;
        // Whether the camera opened and its pipeline runs.
        bool connected = false;
        // Why the camera of the microscope found did not open.
        CameraFailure failure;
        // The camera connected (or that would not open), with its USB
        // identity where the system tells it.
        CaptureDevice device;
        // A camera the user chose in the Camera menu rather than a
        // supported microscope; its modes, smallest first.
        bool chosenCamera = false;
        QList<V4l2Mode> modes;
        // Capture devices other than supported microscopes, for the notice.
        int otherCameras = 0;
    };

    explicit CameraSession(QObject *parent = nullptr);
    ~CameraSession() override;

    // Begins asking for connection attempts.
    void start();

    // One attempt: the microscope found, its camera opened at the size
    // chosen from `requested` and the kind seen last time, the pipeline
    // started. A running pipeline is shut down first.
    Attempt connectCamera(QSize requested, int lastDeviceType);
    // Shuts the pipeline down (a running recording is completed). Silent:
    // no signal comes of it.
    void disconnectCamera();

    bool isConnected() const;
    // The camera connected; an empty record while none is.
    CaptureDevice connectedDevice() const;
    // The size the camera delivers; empty while none is connected.
    QSize grantedSize() const;
    // Asks the camera for another size.
    void changeSize(QSize size);

    static constexpr int RetryIntervalMs = 1500;
    // How long a connected camera may deliver nothing before it is taken
    // for unplugged.
    static constexpr int SilenceMs = 2000;
    static constexpr int BufferSize = 5;

public slots:
    void startCapture(const QString &fileName);
    void stopCapture();
    void updateProcessingFlags(const ProcessingFlags &flags);
    void updateTaskData(const TaskData &taskData);

signals:
    void newFrame(const QImage &frame);
    // Status 1: a recording into `fileName` began; 0: it ended, and the
    // file named (if any) is complete.
    void captureStatus(const QString &fileName, int status);
    // The recording into `fileName` stopped because the file could not be
    // written on; captureStatus(fileName, 0) follows.
    void captureFailed(const QString &fileName, const QString &reason);
    // Time for the next connection attempt.
    void connectionDue();
    // The camera fell silent and was disconnected; a recording that ran was
    // reported ended just before.
    void cameraLost();

private:
    void attachPipeline();
    void relayFrame(const QImage &frame);
    void relayStatus(const QString &fileName, int status);
    void relayFailure(const QString &fileName, const QString &reason);
    void retryTick();
    void checkAlive();
    void applySavedControls();

    std::unique_ptr<Controller> m_controller;
    QTimer *m_cameraTimer = nullptr;
    QTimer *m_aliveTimer = nullptr;
    QElapsedTimer m_lastFrame;
    QString m_recordingFile;
    CaptureDevice m_device;
    QString m_lastDeviceName;
    QString m_lastFailure;
};

#endif // CAMERASESSION_H
