/*
 * Keeps one camera connection alive for its owner. A retry timer emits connectionDue until the
 * owner calls connectCamera and that call succeeds. connectCamera picks the camera: either the
 * supported microscope or one the user chose. It builds a Controller and, if the camera opens,
 * wires the processing thread's signals to the relay slots before starting the threads. A 500 ms
 * alive timer then checks the time since the last relayed frame, and too long a silence leads to
 * disconnectCamera and a restarted retry timer. Commands to the pipeline go through queued calls,
 * and signals from an earlier pipeline are dropped by a sender check.
 */
#include "camerasession.h"

#include "cameracontrols.h"
#include "camerachoice.h"
#include "platform/logcategories.h"
#include "capturethread.h"
#include "controller.h"
#include "devicelookup.h"
#include "processingthread.h"

#include <QTimer>

namespace {
// The supported microscope found, as the system lists it; where the list
// lacks its USB identity, the one the USB lookup found.
CaptureDevice microscopeDevice(const QList<CaptureDevice> &devices,
                               const CameraSession::Attempt &attempt)
{
    // Takes the system's entry for the microscope's index only if it is a USB device. Any other
    // entry at that index is passed over in favour of the record built below.
    for (const CaptureDevice &device : devices) {
        if (device.index == attempt.deviceIndex && device.isUsb())
            return device;
    }
    // The fallback identity takes its product id from the device type. Type 1 gives
    // Type1ProductId, and every other value gives Type2ProductId.
    return CaptureDevice(attempt.name, attempt.deviceIndex, Microscope::VendorId,
                         attempt.deviceType == 1 ? Microscope::Type1ProductId
                                                 : Microscope::Type2ProductId);
}
} // namespace

CameraSession::CameraSession(QObject *parent)
    : QObject(parent)
{
    // The registrations under these names let ProcessingFlags, ProcessingSettings and TaskData
    // values travel through queued connections and queued calls.
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");

    // While this timer runs, each tick either asks for an attempt or, if a pipeline exists, stops
    // the timer.
    m_cameraTimer = new QTimer(this);
    m_cameraTimer->setObjectName(QStringLiteral("cameraTimer"));
    m_cameraTimer->setInterval(RetryIntervalMs);
    connect(m_cameraTimer, &QTimer::timeout, this, &CameraSession::retryTick);

    // Checks for silence every 500 ms. With SilenceMs at 2000, a camera is taken for lost between
    // 2000 and about 2500 ms after its last frame.
    m_aliveTimer = new QTimer(this);
    m_aliveTimer->setObjectName(QStringLiteral("aliveTimer"));
    m_aliveTimer->setInterval(500);
    connect(m_aliveTimer, &QTimer::timeout, this, &CameraSession::checkAlive);
}

CameraSession::~CameraSession()
{
    // Shuts a running pipeline down when the session goes, without emitting any signal.
    disconnectCamera();
}

void CameraSession::start()
{
    m_cameraTimer->start();
}

CameraSession::Attempt CameraSession::connectCamera(QSize requested, int lastDeviceType)
{
    if (m_controller)
        disconnectCamera();

    Attempt attempt;
    QString probe;
    attempt.deviceType =
        findDevice(Microscope::VendorId, Microscope::Type1ProductId, probe) ? 1 : 2;
    attempt.name = QStringLiteral("None");
    attempt.deviceIndex = foundId(attempt.name);
    // The session tries again every RetryIntervalMs: the log tells only of
    // changes.
    if (attempt.name != m_lastDeviceName) {
        // The name is logged only when it differs from the previous attempt's.
        qCDebug(lcCapture).noquote() << attempt.name;
        m_lastDeviceName = attempt.name;
    }

    const QList<CaptureDevice> devices = Platform::instance()->captureDevices();
    const CameraChoice::Decision decision =
        CameraChoice::decide(devices, CameraChoice::remembered(), attempt.deviceIndex != -1);
    attempt.otherCameras = decision.otherCameras;

    QSize size;
    if (decision.kind == CameraChoice::ChosenCamera) {
        attempt.chosenCamera = true;
        attempt.device = decision.device;
        attempt.deviceIndex = decision.device.index;
        // The chosen camera's modes are read, and startSize picks a starting size from them and
        // the requested size.
        attempt.modes = Platform::instance()->openDevice(attempt.deviceIndex)->modes();
        size = CameraChoice::startSize(attempt.modes, requested);
        qDebug().noquote() << "Chosen camera:" << CameraChoice::menuText(attempt.device);
    } else {
        // The microscope path takes its size from connectionSize, based on this type, the type
        // seen last time and the requested size.
        size = connectionSize(attempt.deviceType, lastDeviceType, requested);
        if (attempt.deviceType == 2 && attempt.deviceIndex != -1)
            attempt.offers1280x1024 = isCamSize(attempt.deviceIndex, 1280, 1024);
        if (attempt.deviceIndex != -1)
            attempt.device = microscopeDevice(devices, attempt);
    }
    // Nothing to open: the retry timer restarts and the attempt is returned unconnected.
    if (attempt.deviceIndex == -1) {
        m_cameraTimer->start();
        return attempt;
    }

    // BufferSize frames may queue between capture and processing.
    m_controller = std::make_unique<Controller>(attempt.deviceIndex, BufferSize, size.width(),
                                                size.height(), 0, 0);
    // The camera is taken as open only if the capture thread holds a capture object.
    if (m_controller->captureThread->isCameraConnected()) {
        m_device = attempt.device;
        m_lastFailure.clear();
        attachPipeline();
        attempt.connected = true;
        return attempt;
    }
    // Busy in another program, or not yet set up after plugging in: the
    // next attempt may well succeed.
    attempt.failure = Platform::instance()->cameraFailure(attempt.deviceIndex);
    // The device and error text together form the failure key. A repeated identical failure is
    // logged once, and a new one is logged again.
    const QString failure = attempt.failure.device + qt_error_string(attempt.failure.error);
    if (failure != m_lastFailure) {
        qCWarning(lcCapture).noquote() << "WARNING: The camera" << attempt.failure.device
                                       << "does not open:" << qt_error_string(attempt.failure.error);
        m_lastFailure = failure;
    }
    // The failed controller is shut down and dropped so that m_controller stays null. That makes
    // isConnected false and lets retryTick emit again.
    m_controller->shutdown();
    m_controller.reset();
    m_cameraTimer->start();
    return attempt;
}

void CameraSession::attachPipeline()
{
    ProcessingThread *processing = m_controller->processingThread;
    connect(processing, &ProcessingThread::newFrame, this, &CameraSession::relayFrame,
            Qt::QueuedConnection);
    connect(processing, &ProcessingThread::captureStatus, this, &CameraSession::relayStatus,
            Qt::QueuedConnection);
    connect(processing, &ProcessingThread::captureFailed, this, &CameraSession::relayFailure,
            Qt::QueuedConnection);

    // The threads start last, so that no frame comes before the
    // connections exist.
    m_controller->startThreads();
    // Saved controls are applied once the threads are running and m_device is set by
    // connectCamera.
    applySavedControls();
    // The retry timer is stopped, and m_lastFrame is started so the first silence check counts
    // from here.
    m_cameraTimer->stop();
    m_lastFrame.start();
    m_aliveTimer->start();
}

void CameraSession::disconnectCamera()
{
    if (!m_controller)
        return;
    // The relays are cut before shutdown, so any status the pipeline emits while closing is not
    // passed on.
    m_aliveTimer->stop();
    if (ProcessingThread *processing = m_controller->processingThread)
        disconnect(processing, nullptr, this, nullptr);
    m_controller->shutdown();
    m_controller.reset();
    // The recording name and device are cleared, so connectedDevice returns an empty record
    // afterwards.
    m_recordingFile.clear();
    m_device = CaptureDevice();
}

bool CameraSession::isConnected() const
{
    return m_controller != nullptr;
}

CaptureDevice CameraSession::connectedDevice() const
{
    return m_device;
}

void CameraSession::applySavedControls()
{
    // Many cameras forget their settings when unplugged; what the user set
    // comes back with the camera. Nothing is asked of a camera without any.
    const QString identity = m_device.identity();
    if (CameraControls::savedValues(identity).isEmpty())
        return;
    CameraControls controls(Platform::instance()->openDevice(m_device.index), identity);
    const int applied = controls.applySaved();
    qDebug().noquote() << "Camera controls put back:" << applied;
}

QSize CameraSession::grantedSize() const
{
    // Without a controller the size is an empty QSize. With one, it is what the controller
    // reports, not what was asked for.
    if (!m_controller)
        return QSize();
    return QSize(m_controller->getInputSourceWidth(), m_controller->getInputSourceHeight());
}

void CameraSession::changeSize(QSize size)
{
    if (!m_controller || !m_controller->captureThread)
        return;
    m_controller->captureThread->changeSize(size.width(), size.height(), 0, 0);
    // The camera was silent while it switched; that is no unplugging.
    m_lastFrame.restart();
}

// The processing thread's object lives in this thread: its slots run here,
// queued, as they did when the window reached them by queued signals.

void CameraSession::startCapture(const QString &fileName)
{
    if (!m_controller || !m_controller->processingThread)
        return;
    ProcessingThread *processing = m_controller->processingThread;
    // The lambda holds its own copy of fileName and runs queued, in the thread of processing.
    QMetaObject::invokeMethod(
        processing, [processing, fileName] { processing->startAvi(fileName); },
        Qt::QueuedConnection);
}

void CameraSession::stopCapture()
{
    if (!m_controller || !m_controller->processingThread)
        return;
    ProcessingThread *processing = m_controller->processingThread;
    QMetaObject::invokeMethod(
        processing, [processing] { processing->stopAvi(); }, Qt::QueuedConnection);
}

void CameraSession::updateProcessingFlags(const ProcessingFlags &flags)
{
    if (!m_controller || !m_controller->processingThread)
        return;
    ProcessingThread *processing = m_controller->processingThread;
    QMetaObject::invokeMethod(
        processing, [processing, flags] { processing->updateProcessingFlags(flags); },
        Qt::QueuedConnection);
}

void CameraSession::updateTaskData(const TaskData &taskData)
{
    if (!m_controller || !m_controller->processingThread)
        return;
    ProcessingThread *processing = m_controller->processingThread;
    QMetaObject::invokeMethod(
        processing, [processing, taskData] { processing->updateTaskData(taskData); },
        Qt::QueuedConnection);
}

void CameraSession::relayFrame(const QImage &frame)
{
    // A frame queued by a pipeline that has since gone is stale.
    if (!m_controller || sender() != m_controller->processingThread)
        return;
    m_lastFrame.restart();
    emit newFrame(frame);
}

void CameraSession::relayStatus(const QString &fileName, int status)
{
    if (!m_controller || sender() != m_controller->processingThread)
        return;
    // Any nonzero status marks a recording as running. checkAlive relies on this record to report
    // the recording's end.
    if (status != 0)
        m_recordingFile = fileName;
    else
        m_recordingFile.clear();
    emit captureStatus(fileName, status);
}

void CameraSession::relayFailure(const QString &fileName, const QString &reason)
{
    if (!m_controller || sender() != m_controller->processingThread)
        return;
    emit captureFailed(fileName, reason);
}

void CameraSession::retryTick()
{
    // A tick that arrives while connected is stale, so it stops the timer instead of asking for an
    // attempt.
    if (m_controller) {
        m_cameraTimer->stop();
        return;
    }
    emit connectionDue();
}

void CameraSession::checkAlive()
{
    // Silence is measured from the last relayed frame, the pipeline's attachment or the last size
    // change.
    if (!m_controller || m_lastFrame.elapsed() <= SilenceMs)
        return;
    qCWarning(lcCapture) << "WARNING: The camera delivers no frames; taking it for unplugged.";
    // Shutting the pipeline down completes a running recording.
    const QString recording = m_recordingFile;
    disconnectCamera();
    m_cameraTimer->start();
    if (!recording.isEmpty())
        emit captureStatus(recording, 0);
    emit cameraLost();
}
