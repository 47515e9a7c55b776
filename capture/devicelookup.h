#ifndef DEVICELOOKUP_H
#define DEVICELOOKUP_H

#include <QSize>
#include <QString>

// The supported microscopes: one USB vendor, two products.
namespace Microscope {
constexpr quint16 VendorId = 0x0C45;
constexpr quint16 Type1ProductId = 0x6366;
constexpr quint16 Type2ProductId = 0x62C0;
} // namespace Microscope

// 1 when a USB device with these identifiers is attached (its name goes to
// `name`), otherwise 0.
int findDevice(quint16 vendorId, quint16 productId, QString &name);

// The camera index of the capture device whose name contains `name`: the
// last one when several do, -1 when none does, 0 when there is no capture
// device at all.
int matchCaptureDevice(const QString &name);

// Looks for either microscope; the camera index of the one found, or -1.
// The capture device is the one the platform ties to the USB device, or
// else the one matchCaptureDevice finds by name. The registry name of the
// microscope found is left in `name`.
int foundId(QString &name);

// Whether the camera at `index` delivers frames of exactly width × height.
bool isCamSize(int index, int width, int height);

// The size a connection opens the camera with: the requested size when the
// device type is the one seen last time and the width is at least 1280;
// otherwise 1280 × 1024.
QSize connectionSize(int deviceType, int lastDeviceType, QSize requested);

#endif // DEVICELOOKUP_H
