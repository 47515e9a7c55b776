/*
 * Drives the Options menu's camera and resolution entries and the frame-rate label for a
 * CameraSession. connectCamera asks the session to connect, then shows either the sizes the camera
 * reported, as entries made here, or a fixed set of the menu's own entries, and keeps the device
 * type in the settings. Both kinds of size entry share one QActionGroup, exclusive by default;
 * made entries are told apart by the object name CameraSizeEntry and carry their size and rate as
 * properties. The camera menu is rebuilt from the platform's device list when it is about to show
 * and after connection changes; choosing a camera stores it through CameraChoice and emits
 * cameraChosen. countFrame feeds frame times to m_frameRate and updates the label at most every
 * 500 ms.
 */
#include "cameraoptions.h"

#include "app/cameracontrolswindow.h"
#include "app/globelsettings.h"
#include "capture/camerachoice.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include <cmath>

namespace {
const QString CameraSizeEntry = QStringLiteral("actionCameraSize");
} // namespace

CameraOptions::CameraOptions(QWidget *window, CameraSession *session, const Widgets &widgets)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_widgets(widgets)
    , m_cameraGroup(new QActionGroup(this))
    , m_sizeGroup(new QActionGroup(this))
{
    // Hidden until a camera offers them.
    for (QAction *action : m_widgets.sizes->actions()) {
        // Separators stay outside the group.
        if (action->isSeparator())
            continue;
        action->setCheckable(true);
        m_sizeGroup->addAction(action);
        action->setVisible(false);
    }
    connect(m_widgets.cameras, &QMenu::aboutToShow, this, &CameraOptions::fillCameraMenu);
    connect(m_widgets.controls, &QAction::triggered, this, &CameraOptions::showCameraControls);
}

// Connection attempts

CameraSession::Attempt CameraOptions::connectCamera(QSize requested)
{
    // Every size entry is hidden before each attempt; only what this attempt offers is shown again
    // below.
    for (QAction *action : m_sizeGroup->actions()) {
        action->setCheckable(true);
        action->setVisible(false);
    }
    GlobelSettings *settings = GlobelSettings::instance();
    const CameraSession::Attempt attempt = m_session->connectCamera(requested, settings->lastDeviceType);

    showCameraSizes(attempt.modes);
    showMicroscopeSizes(attempt);
    // Saved only when the type actually changes.
    if (settings->lastDeviceType != attempt.deviceType) {
        settings->lastDeviceType = attempt.deviceType;
        settings->saveSoon();
    }
    fillCameraMenu();
    return attempt;
}

void CameraOptions::showMicroscopeSizes(const CameraSession::Attempt &attempt)
{
    // A chosen camera has its own sizes only; the microscopes' stay hidden.
    if (attempt.chosenCamera)
        return;
    QList<const char *> offered;
    // Device type 1 is offered its own list; any other type gets the shorter one, with 1280*1024
    // only when the attempt says it is offered.
    if (attempt.deviceType == 1) {
        offered = {"action1280_1024", "action1920_1080", "action2048_1536", "action2320_1744",
                   "action2592_1944"};
    } else {
        offered = {"action640_480", "action1280_720", "action1920_1080"};
        if (attempt.offers1280x1024)
            offered << "action1280_1024";
    }
    for (const char *name : offered) {
        // A name that is not in the menu is skipped.
        if (QAction *entry = sizeEntry(name))
            entry->setVisible(true);
    }
}

QAction *CameraOptions::sizeEntry(const char *name) const
{
    for (QAction *action : m_widgets.sizes->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

void CameraOptions::showConnected()
{
    // The rate restarts from this connection, so frames from an earlier one do not count.
    m_frameRate.reset();
    m_widgets.frameRate->clear();
    m_frameClock.start();
    m_frameRateShownAt = 0;
    fillCameraMenu();
    // An open controls window is given the new device.
    if (m_controlsWindow)
        showDeviceInControls();
}

void CameraOptions::showLost()
{
    m_frameRate.reset();
    m_widgets.frameRate->clear();
    if (m_controlsWindow)
        m_controlsWindow->setDevice(nullptr, QString());
}

// Options ▸ Camera

void CameraOptions::fillCameraMenu()
{
    QMenu *menu = m_widgets.cameras;
    // Not under the user's pointer: the connection attempts come every
    // 1.5 s.
    if (menu->isVisible())
        return;
    menu->clear();
    const QList<QAction *> old = m_cameraGroup->actions();
    // Deleted by hand: the entries belong to m_cameraGroup, so menu->clear() only removes them
    // from the menu.
    for (QAction *action : old)
        delete action;
    const QList<CaptureDevice> devices = CameraChoice::ordered(Platform::instance()->captureDevices());
    if (devices.isEmpty()) {
        QAction *none = menu->addAction(tr("No camera found"));
        none->setEnabled(false);
        return;
    }
    const QString connected = m_session->isConnected() ? m_session->connectedDevice().identity()
                                                       : QString();
    for (const CaptureDevice &device : devices) {
        auto *entry = new QAction(CameraChoice::menuText(device), m_cameraGroup);
        entry->setObjectName(QStringLiteral("cameraEntry"));
        entry->setData(device.identity());
        entry->setCheckable(true);
        // The connected camera is checked by identity.
        entry->setChecked(device.identity() == connected);
        menu->addAction(entry);
        connect(entry, &QAction::triggered, this,
                [this, entry] { chooseCamera(entry->data().toString()); });
    }
}

void CameraOptions::chooseCamera(const QString &identity)
{
    CameraChoice::remember(identity);
    // Only remembered here; connecting to it is left to whoever receives cameraChosen.
    emit cameraChosen();
}

void CameraOptions::showCameraControls()
{
    // A window is created only when none exists; an existing one is just brought to the front.
    if (!m_controlsWindow) {
        m_controlsWindow = new CameraControlsWindow(m_window);
        if (m_session->isConnected())
            showDeviceInControls();
    }
    m_controlsWindow->show();
    m_controlsWindow->raise();
    m_controlsWindow->activateWindow();
}

void CameraOptions::showDeviceInControls()
{
    const CaptureDevice device = m_session->connectedDevice();
    // The controls window gets a device of its own, opened by the connected device's index.
    m_controlsWindow->setDevice(Platform::instance()->openDevice(device.index), device.identity());
}

// Options ▸ Resolution

void CameraOptions::showCameraSizes(const QList<V4l2Mode> &modes)
{
    for (QAction *action : m_sizeGroup->actions()) {
        // Only entries made here are deleted; the menu's own entries stay in the group.
        if (action->objectName() == CameraSizeEntry)
            delete action;
    }
    for (const V4l2Mode &mode : modes) {
        auto *entry = new QAction(m_widgets.sizes);
        entry->setObjectName(CameraSizeEntry);
        entry->setCheckable(true);
        entry->setProperty("cameraSize", mode.size);
        entry->setProperty("cameraRate", mode.framesPerSecond);
        m_sizeGroup->addAction(entry);
        m_widgets.sizes->addAction(entry);
    }
    retranslateCameraSizes();
}

void CameraOptions::offerOnly(QSize size)
{
    // A rate of 0 makes retranslateCameraSizes show this entry without fps.
    V4l2Mode granted;
    granted.size = size;
    showCameraSizes({granted});
}

void CameraOptions::retranslate()
{
    fillCameraMenu();
    retranslateCameraSizes();
}

void CameraOptions::retranslateCameraSizes()
{
    for (QAction *action : m_sizeGroup->actions()) {
        if (action->objectName() != CameraSizeEntry)
            continue;
        const QSize size = action->property("cameraSize").toSize();
        const double rate = action->property("cameraRate").toDouble();
        // Without a known rate the text is just the size, as in "640*480".
        if (rate <= 0) {
            action->setText(QStringLiteral("%1*%2").arg(size.width()).arg(size.height()));
            continue;
        }
        // 30 as "30", 7.5 as "7.5", 29.97 as "30".
        const QString rateText = QString::number(std::round(rate * 10) / 10);
        action->setText(tr("%1*%2 (%3 fps)").arg(size.width()).arg(size.height()).arg(rateText));
    }
}

void CameraOptions::checkSize(QSize size)
{
    const QString text = QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
    for (QAction *action : m_sizeGroup->actions()) {
        // Matches any entry whose text contains the size, so "1920*1080" also checks "1920*1080
        // (30 fps)".
        if (action->text().contains(text))
            action->setChecked(true);
    }
}

bool CameraOptions::changeSize(QAction *entry)
{
    if (!m_session->isConnected())
        return false;
    // A chosen camera's entries carry their size; the others name it.
    const QVariant carried = entry->property("cameraSize");
    // Entries made here carry their size; the menu's own are read from their text.
    const QSize size = carried.isValid() ? carried.toSize() : resolutionFromText(entry->text());
    // An unreadable size leaves the session unchanged and reports false.
    if (!size.isValid())
        return false;
    m_session->changeSize(size);
    return true;
}

QSize CameraOptions::resolutionFromText(const QString &text)
{
    // "1920*1080 (30 fps)" gives star 4, then "1080" after cutting at the space, so QSize(1920,
    // 1080); no star, or one at the start, gives an invalid QSize.
    const int star = text.indexOf(QLatin1Char('*'));
    if (star <= 0)
        return QSize();
    QString rest = text.mid(star + 1);
    const int space = rest.indexOf(QLatin1Char(' '));
    if (space >= 0)
        rest = rest.left(space);
    return QSize(text.left(star).toInt(), rest.toInt());
}

// The rate delivered

void CameraOptions::countFrame()
{
    // Started here as well, in case frames arrive before showConnected.
    if (!m_frameClock.isValid())
        m_frameClock.start();
    const qint64 now = m_frameClock.elapsed();
    m_frameRate.addFrame(now);
    // Twice a second is enough to read, and spares the status bar.
    if (now - m_frameRateShownAt < 500)
        return;
    m_frameRateShownAt = now;
    const double rate = m_frameRate.rate(now);
    // One decimal; the label is emptied while the rate is 0 or less.
    m_widgets.frameRate->setText(rate > 0 ? tr("%1 fps").arg(rate, 0, 'f', 1) : QString());
}
