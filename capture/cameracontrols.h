#ifndef CAMERACONTROLS_H
#define CAMERACONTROLS_H

#include "platform/v4l2device.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The controls of one camera as the user works them: each change goes to
// the device, the device's real value is read back, and a value the device
// took is remembered for that camera (by its USB identity, not its node,
// which changes between plugs) so that it can be put back when the camera
// returns. The settings live under "CameraControls/<camera>/<control id>".
class QTimer;

class CameraControls : public QObject
{
    Q_OBJECT

public:
    // `device` is the camera's node, open; `identity` what the camera is
    // remembered by (CaptureDevice::identity()).
    CameraControls(std::unique_ptr<V4l2Device> device, const QString &identity,
                   QObject *parent = nullptr);
    ~CameraControls() override;

    QString identity() const;
    // The controls as last read, in the device's order.
    QList<V4l2Control> controls() const;
    const V4l2Control *find(quint32 id) const;
    // Whether the device can be reached (false once it is unplugged).
    bool isAvailable() const;
    // What the user is told while it cannot be: unplugged, or a node that
    // would not open (no permission, say).
    QString unavailableText() const;

    // Reads every control and value again.
    void refresh();
    // Sets one control and reads everything back, since an automatic mode
    // turns others on or off. On failure the message goes out through
    // failed() and the controls hold the device's real values.
    bool setValue(quint32 id, qint64 value);
    // Sets every control the user may change to its default and forgets the
    // remembered values. False when the device refused any.
    bool resetToDefaults();
    // Puts back the values remembered for this camera, automatic modes
    // first; values the device does not describe as valid are skipped. The
    // number of controls set.
    int applySaved();

    // The remembered values of a camera, as stored (not yet validated).
    static QHash<quint32, qint64> savedValues(const QString &identity);
    static void forgetValues(const QString &identity);

    // The user's name for a control: translated for the standard ones,
    // the device's own otherwise.
    static QString displayName(const V4l2Control &control);
    static QString displayMenuItem(const V4l2Control &control, const V4l2MenuItem &item);
    // What the user is told when the device answered `error` to a change
    // of the control named `name`.
    static QString errorText(int error, const QString &name);

signals:
    // The controls were read again (values, flags, or all of them).
    void controlsChanged();
    void failed(const QString &message);
    // The device answered ENODEV: the camera was unplugged.
    void deviceLost();

private:
    int setOne(const V4l2Control &control, qint64 value);
    void readBack(quint32 id);
    void remember(quint32 id, qint64 value);
    void checkLost();

    std::unique_ptr<V4l2Device> m_device;
    QString m_identity;
    QList<V4l2Control> m_controls;
    bool m_lost = false;
    int m_openError = 0;
    void saveRemembered();

    // A dragged slider sets many values; they are written out together a
    // moment after the first, and when the controls go.
    static constexpr int SaveDelayMs = 500;
    QTimer *m_saveTimer = nullptr;
};

#endif // CAMERACONTROLS_H
