#ifndef CALIBRATIONS_H
#define CALIBRATIONS_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;
struct CaptureDevice;

// Which camera a calibration was made with: what the USB bus and the device
// lookup tell of it. Room for more as the lookup learns it.
struct CameraKey
{
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serial;
    QString name;

    bool isValid() const { return vendorId != 0 || productId != 0 || !serial.isEmpty() || !name.isEmpty(); }
    // "0c45:6366:SN123:USB%20Microscope": the USB identifiers in hexadecimal,
    // then the serial and the name percent-encoded, so that no field holds
    // the separator.
    QString toString() const;
    static std::optional<CameraKey> fromString(const QString &text);
    static CameraKey forDevice(const CaptureDevice &device);

    bool operator==(const CameraKey &other) const
    {
        return vendorId == other.vendorId && productId == other.productId && serial == other.serial
               && name == other.name;
    }
    bool operator!=(const CameraKey &other) const { return !(*this == other); }
};

// What one camera at one capture size shows of the object: how many pixels
// of its picture make one metre, under a name (one per objective or zoom
// setting). A fact of the optics: the magnification a screen shows for it
// follows from the screen's resolution (Magnification).
struct CameraCalibration
{
    QString name;
    CameraKey camera;
    QSize size;
    double pixelsPerMetre = 0;
};

// The named calibrations the user made, and which name is in use. A camera
// sees the same field at every capture size, so a calibration made at one
// size serves another of the same camera scaled by the widths.
class CalibrationBook
{
public:
    static constexpr int MaxEntries = 256;
    static constexpr int MaxNameLength = 64;
    static constexpr int MaxSide = 10000;
    // A magnification of 10000 on a screen of 2540 dots per inch.
    static constexpr double MaxPixelsPerMetre = 1e9;

    // What a lookup found: the pixels per metre for the size asked, and the
    // size the calibration was made at (another one when scaled).
    struct InForce
    {
        double pixelsPerMetre = 0;
        QSize madeAt;
        bool found() const { return pixelsPerMetre > 0; }
        bool scaled(QSize size) const { return found() && madeAt != size; }
    };

    // Whether a user may call a calibration so: not empty, not too long, no
    // control characters.
    static bool isValidName(const QString &name);
    // Finite, at least 1 and at most MaxPixelsPerMetre.
    static bool isValidPixelsPerMetre(double pixelsPerMetre);

    QStringList names() const;
    QString current() const { return m_current; }
    // False for a name nobody made.
    bool setCurrent(const QString &name);
    // A new name with nothing measured yet; it becomes the current one.
    bool addName(const QString &name);
    bool rename(const QString &from, const QString &to);
    void remove(const QString &name);

    InForce lookup(const QString &name, const CameraKey &camera, QSize size) const;
    // Whether anything at all was measured with `camera`.
    bool knows(const CameraKey &camera) const;
    bool isEmpty() const { return m_entries.isEmpty() && m_names.isEmpty(); }
    // Keeps `pixelsPerMetre` as the calibration `name` of that camera at
    // that size; a value that is not valid (0 for none) forgets it.
    void record(const QString &name, const CameraKey &camera, QSize size, double pixelsPerMetre);

    QList<CameraCalibration> entries() const { return m_entries; }

    // Reads what save() wrote, leaving out whatever is not sound. Earlier
    // versions kept a magnification alone, made on this screen: it is read
    // at `screenDpi`.
    void load(QSettings &store, int screenDpi);
    // Beside the pixels per metre, each entry keeps the magnification they
    // make at `screenDpi`, with that resolution, for earlier versions.
    void save(QSettings &store, int screenDpi) const;

private:
    int indexOf(const QString &name, const CameraKey &camera, QSize size) const;

    QList<CameraCalibration> m_entries;
    // Every name, in the order made, also those with nothing measured yet.
    QStringList m_names;
    QString m_current;
};

#endif // CALIBRATIONS_H
