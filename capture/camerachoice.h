#ifndef CAMERACHOICE_H
#define CAMERACHOICE_H

#include "platform/platform.h"
#include "platform/v4l2device.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Which capture device a connection uses. A supported microscope is taken
// on its own, as always; any other camera only once the user chose it in
// Options ▸ Camera. The choice is remembered by the camera's USB identity
// (settings key "ChosenCamera"), so it holds when the camera comes back at
// another /dev/videoN.
class CameraChoice
{
    Q_DECLARE_TR_FUNCTIONS(CameraChoice)

public:
    enum Kind {
        // No camera to connect: show the notice.
        Nothing,
        // The microscope of the two supported models: connect it as always.
        SupportedMicroscope,
        // The camera the user chose: `device`.
        ChosenCamera,
    };

    struct Decision
    {
        Kind kind = Nothing;
        CaptureDevice device;
        // Capture devices other than supported microscopes, for the notice.
        int otherCameras = 0;
    };

    // Whether the device is one of the two supported microscopes.
    static bool isSupportedMicroscope(const CaptureDevice &device);
    // Supported microscopes first, the others in the system's order.
    static QList<CaptureDevice> ordered(const QList<CaptureDevice> &devices);
    // The device remembered as `identity`, if attached: its position in
    // `devices`, or -1.
    static int find(const QList<CaptureDevice> &devices, const QString &identity);

    // The remembered choice wins while that camera is attached; otherwise a
    // supported microscope (`microscopeFound`, from the USB lookup);
    // otherwise nothing.
    static Decision decide(const QList<CaptureDevice> &devices, const QString &chosenIdentity,
                           bool microscopeFound);

    // The size a chosen camera opens with: the requested one when the camera
    // offers it, else its largest that still runs at a fluent 15 frames a
    // second (or its fastest); the requested one when the camera lists none.
    static QSize startSize(const QList<V4l2Mode> &modes, QSize requested);
    static constexpr double FluentRate = 15;

    // The entry of the Camera menu: the name, and the USB identity.
    static QString menuText(const CaptureDevice &device);
    // The no-device notice: the classic one when there is no camera at all,
    // otherwise one that points to the Camera menu.
    static QString noticeText(int otherCameras);

    static QString remembered();
    static void remember(const QString &identity);
};

#endif // CAMERACHOICE_H
