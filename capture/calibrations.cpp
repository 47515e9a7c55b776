/*
 * Keeps pixels-per-metre calibrations keyed by a calibration name, a camera identity and a capture
 * size, with an ordered, unique list of names and a current name. record adds, updates or removes
 * one entry, and lookup returns the exact entry or scales the nearest entry of the same name and
 * camera to the asked width. load rebuilds the book from QSettings, rejecting and capping what the
 * file holds, and save replaces the whole group. CameraKey gives the text form stored with each
 * entry.
 */
#include "calibrations.h"

#include "magnification.h"

#include "platform/platform.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <cmath>

namespace {
const QString Group = QStringLiteral("Calibrations");
// No screen shows more dots per inch.
constexpr int MaxDpi = 10000;

// lookup, record and load all refuse sizes outside 1..MaxSide on either side.
bool isSaneSize(QSize size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= CalibrationBook::MaxSide
           && size.height() <= CalibrationBook::MaxSide;
}

// How far apart two sizes are for scaling: the ratio of the widths, the
// shape deciding only between equal widths.
double distance(QSize from, QSize to)
{
    // Shape is the difference of log aspect ratios, scaled down so that it only breaks near-ties.
    // Asked 1280x720, an entry of 1920x1080 scores |log 1.5| ≈ 0.405, and one of 640x480 scores
    // |log 0.5| ≈ 0.693 plus about 0.0003, so 1920x1080 is nearer.
    const double shape =
        std::abs(std::log(double(from.width()) / from.height()) - std::log(double(to.width()) / to.height()));
    return std::abs(std::log(double(from.width()) / to.width())) + shape * 1e-3;
}

// The pixels per metre of the entry the store stands at; 0 when it holds
// none that can be read. An entry without them holds the magnification it
// was made at on a screen of its "Dpi", or, written before the resolution
// was kept, of this screen.
double readPixelsPerMetre(const QSettings &store, int screenDpi)
{
    bool number = false;
    // PixelsPerMetre wins whenever it converts to a number; its range is checked by the caller,
    // not here.
    const double pixelsPerMetre = store.value(QStringLiteral("PixelsPerMetre")).toDouble(&number);
    if (number)
        return pixelsPerMetre;
    const double magnification = store.value(QStringLiteral("Magnification")).toDouble(&number);
    if (!number || !Magnification::isValid(magnification))
        return 0;
    bool known = false;
    const int dpi = store.value(QStringLiteral("Dpi")).toInt(&known);
    // A Dpi that is missing, unparsable or outside 1..MaxDpi falls back to the current screen's.
    return Magnification::toPixelsPerMetre(magnification, known && dpi >= 1 && dpi <= MaxDpi ? dpi : screenDpi);
}
} // namespace

QString CameraKey::toString() const
{
    // Vendor and product become four lowercase hex digits, as fromString requires; serial and name
    // are percent-encoded, so a colon inside them cannot add a field.
    return QStringLiteral("%1:%2:%3:%4")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(serial)),
             QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

std::optional<CameraKey> CameraKey::fromString(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{4}$"));
    const QStringList fields = text.split(QLatin1Char(':'));
    // A raw colon anywhere beyond the three separators yields more than four fields and is
    // refused; the length cap bounds what a settings file can feed in.
    if (text.size() > 1000 || fields.size() != 4 || !hex.match(fields.at(0)).hasMatch()
        || !hex.match(fields.at(1)).hasMatch())
        return std::nullopt;
    CameraKey key;
    key.vendorId = quint16(fields.at(0).toUInt(nullptr, 16));
    key.productId = quint16(fields.at(1).toUInt(nullptr, 16));
    key.serial = QUrl::fromPercentEncoding(fields.at(2).toLatin1());
    key.name = QUrl::fromPercentEncoding(fields.at(3).toLatin1());
    return key;
}

CameraKey CameraKey::forDevice(const CaptureDevice &device)
{
    return {device.vendorId, device.productId, device.serial, device.name};
}

bool CalibrationBook::isValidPixelsPerMetre(double pixelsPerMetre)
{
    return std::isfinite(pixelsPerMetre) && pixelsPerMetre >= 1 && pixelsPerMetre <= MaxPixelsPerMetre;
}

bool CalibrationBook::isValidName(const QString &name)
{
    // Names that are only whitespace, or that hold a control character such as a newline, are
    // refused.
    if (name.trimmed().isEmpty() || name.size() > MaxNameLength)
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

QStringList CalibrationBook::names() const
{
    return m_names;
}

bool CalibrationBook::setCurrent(const QString &name)
{
    if (!m_names.contains(name))
        return false;
    m_current = name;
    return true;
}

bool CalibrationBook::addName(const QString &name)
{
    // A new name becomes current; duplicates and names beyond MaxEntries are refused.
    if (!isValidName(name) || m_names.contains(name) || m_names.size() >= MaxEntries)
        return false;
    m_names << name;
    m_current = name;
    return true;
}

bool CalibrationBook::rename(const QString &from, const QString &to)
{
    if (!m_names.contains(from) || !isValidName(to) || (to != from && m_names.contains(to)))
        return false;
    m_names.replace(m_names.indexOf(from), to);
    // Entries and the current name follow the rename, so lookups by the new name find them.
    for (CameraCalibration &entry : m_entries)
        if (entry.name == from)
            entry.name = to;
    if (m_current == from)
        m_current = to;
    return true;
}

void CalibrationBook::remove(const QString &name)
{
    m_names.removeAll(name);
    for (int i = m_entries.size() - 1; i >= 0; --i)
        if (m_entries.at(i).name == name)
            m_entries.removeAt(i);
    if (m_current == name)
        m_current = m_names.value(0);
}

int CalibrationBook::indexOf(const QString &name, const CameraKey &camera, QSize size) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const CameraCalibration &entry = m_entries.at(i);
        if (entry.name == name && entry.camera == camera && entry.size == size)
            return i;
    }
    return -1;
}

CalibrationBook::InForce CalibrationBook::lookup(const QString &name, const CameraKey &camera,
                                                 QSize size) const
{
    if (!isSaneSize(size))
        return {};
    const int exact = indexOf(name, camera, size);
    if (exact >= 0)
        return {m_entries.at(exact).pixelsPerMetre, size};
    const CameraCalibration *nearest = nullptr;
    for (const CameraCalibration &entry : m_entries) {
        if (entry.name != name || entry.camera != camera)
            continue;
        // Strict < keeps the first of equally distant entries in book order.
        if (!nearest || distance(entry.size, size) < distance(nearest->size, size))
            nearest = &entry;
    }
    if (!nearest)
        return {};
    // The same field of view over more pixels: each pixel shows less.
    const double scaled = nearest->pixelsPerMetre * size.width() / nearest->size.width();
    if (!isValidPixelsPerMetre(scaled))
        return {};
    return {scaled, nearest->size};
}

bool CalibrationBook::knows(const CameraKey &camera) const
{
    for (const CameraCalibration &entry : m_entries)
        if (entry.camera == camera)
            return true;
    return false;
}

void CalibrationBook::record(const QString &name, const CameraKey &camera, QSize size, double pixelsPerMetre)
{
    if (!isValidName(name) || !camera.isValid() || !isSaneSize(size))
        return;
    const int at = indexOf(name, camera, size);
    // An invalid value deletes the exact entry instead of storing it, so recording 0 clears one
    // calibration.
    if (!isValidPixelsPerMetre(pixelsPerMetre)) {
        if (at >= 0)
            m_entries.removeAt(at);
        return;
    }
    if (!m_names.contains(name)) {
        if (m_names.size() >= MaxEntries)
            return;
        m_names << name;
    }
    // An existing entry is updated in place; a new one is dropped without notice once MaxEntries
    // are held.
    if (at >= 0) {
        m_entries[at].pixelsPerMetre = pixelsPerMetre;
    } else if (m_entries.size() < MaxEntries) {
        m_entries << CameraCalibration{name, camera, size, pixelsPerMetre};
    }
    if (m_current.isEmpty())
        m_current = name;
}

void CalibrationBook::load(QSettings &store, int screenDpi)
{
    m_entries.clear();
    m_names.clear();
    m_current.clear();
    store.beginGroup(Group);
    const QStringList names = store.value(QStringLiteral("Names")).toStringList();
    // Names are kept in stored order, skipping invalid and repeated ones and taking at most
    // MaxEntries.
    for (const QString &name : names)
        if (isValidName(name) && !m_names.contains(name) && m_names.size() < MaxEntries)
            m_names << name;
    // The count is the file's word: never read more than a book may hold.
    const int count = std::min(store.beginReadArray(QStringLiteral("Entries")), MaxEntries);
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        CameraCalibration entry;
        entry.name = store.value(QStringLiteral("Name")).toString();
        const std::optional<CameraKey> camera =
            CameraKey::fromString(store.value(QStringLiteral("Camera")).toString());
        bool wide = false;
        bool high = false;
        entry.size = QSize(store.value(QStringLiteral("Width")).toInt(&wide),
                           store.value(QStringLiteral("Height")).toInt(&high));
        entry.pixelsPerMetre = readPixelsPerMetre(store, screenDpi);
        // An entry is skipped whole if its name, camera, width, height, size or value fails.
        if (!isValidName(entry.name) || !camera || !camera->isValid() || !wide || !high
            || !isSaneSize(entry.size) || !isValidPixelsPerMetre(entry.pixelsPerMetre))
            continue;
        entry.camera = *camera;
        // A repeated name, camera and size keeps the first entry read.
        if (indexOf(entry.name, entry.camera, entry.size) >= 0)
            continue;
        // An entry whose name is not in Names adds it, unless the name list is full, in which case
        // the entry is skipped.
        if (!m_names.contains(entry.name)) {
            if (m_names.size() >= MaxEntries)
                continue;
            m_names << entry.name;
        }
        m_entries << entry;
    }
    store.endArray();
    const QString current = store.value(QStringLiteral("Current")).toString();
    // A stored current name that is not listed falls back to the first name.
    m_current = m_names.contains(current) ? current : m_names.value(0);
    store.endGroup();
}

void CalibrationBook::save(QSettings &store, int screenDpi) const
{
    // Removing the group first drops the entries and keys left from a previous save with more
    // entries.
    store.remove(Group);
    store.beginGroup(Group);
    store.setValue(QStringLiteral("Names"), m_names);
    store.setValue(QStringLiteral("Current"), m_current);
    store.beginWriteArray(QStringLiteral("Entries"), m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        const CameraCalibration &entry = m_entries.at(i);
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("Name"), entry.name);
        store.setValue(QStringLiteral("Camera"), entry.camera.toString());
        store.setValue(QStringLiteral("Width"), entry.size.width());
        store.setValue(QStringLiteral("Height"), entry.size.height());
        store.setValue(QStringLiteral("PixelsPerMetre"), entry.pixelsPerMetre);
        // Magnification and Dpi are written alongside PixelsPerMetre at this screen's dpi;
        // readPixelsPerMetre uses them only when PixelsPerMetre is not a number.
        store.setValue(QStringLiteral("Magnification"),
                       Magnification::fromPixelsPerMetre(entry.pixelsPerMetre, screenDpi));
        store.setValue(QStringLiteral("Dpi"), screenDpi);
    }
    store.endArray();
    store.endGroup();
}
