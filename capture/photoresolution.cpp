/*
 * Changes the resolution stored in picture files, in dots per metre, by editing their bytes so the
 * pixels are never encoded again. JPEG files get the value in a JFIF density and an EXIF rational.
 * PNG files get a pHYs chunk. BMP and TIFF files have existing fields overwritten in place.
 * exactDotsPerMetre reads a JPEG's value back exactly only when both records still agree. encode
 * and save write an image through QImageWriter and then patch JPEG output the same way, and every
 * failure is reported as text through an optional QString pointer.
 */
#include "photoresolution.h"

#include "platform/safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Files larger than this are not read into memory to change a few bytes.
constexpr qint64 MaxFileBytes = 1024LL * 1024 * 1024;
// Enough of a JPEG's head to reach its picture data in any sane file.
constexpr qint64 MaxHeaderBytes = 4LL * 1024 * 1024;

// Texts that reach the user, in the context "PhotoResolution".
class Text
{
    Q_DECLARE_TR_FUNCTIONS(PhotoResolution)

public:
    static QString damaged() { return tr("The picture file is damaged or cut short."); }
    static QString unreadable() { return tr("The picture file cannot be read."); }
    static QString tooLarge() { return tr("The picture file is too large."); }
    static QString lossy()
    {
        return tr("This kind of picture file cannot take a new resolution without losing quality.");
    }
    static QString manyPictures() { return tr("The picture file holds more than one picture."); }
};

// A null pointer means the caller wants no text; exactDotsPerMetre parses this way.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The cast to unsigned makes a byte such as 0xff compare as 255 rather than as a negative char.
quint8 byteAt(const QByteArray &data, qint64 pos)
{
    return quint8(data.at(int(pos)));
}

// Multi-byte values in the byte order a file asks for.
struct Endian
{
    bool big = true;

    // Bytes 0x12 0x34 give 0x1234 in big order and 0x3412 in little order.
    quint32 u16(const QByteArray &data, qint64 pos) const
    {
        const quint32 a = byteAt(data, pos), b = byteAt(data, pos + 1);
        return big ? (a << 8 | b) : (b << 8 | a);
    }
    // Built from two 16-bit halves. For bytes 01 02 03 04, little order reads the halves as 0x0201
    // and 0x0403, and the second becomes the high half: 0x04030201.
    quint32 u32(const QByteArray &data, qint64 pos) const
    {
        const quint32 a = u16(data, pos), b = u16(data, pos + 2);
        return big ? (a << 16 | b) : (b << 16 | a);
    }
    void put16(QByteArray &data, qint64 pos, quint32 value) const
    {
        const char hi = char(value >> 8 & 0xff), lo = char(value & 0xff);
        data[int(pos)] = big ? hi : lo;
        data[int(pos + 1)] = big ? lo : hi;
    }
    // The high half goes at pos in big order and at pos + 2 in little order, mirroring u32.
    void put32(QByteArray &data, qint64 pos, quint32 value) const
    {
        put16(data, big ? pos : pos + 2, value >> 16);
        put16(data, big ? pos + 2 : pos, value & 0xffff);
    }
};

const Endian BigEndian{true};

// Four bytes, most significant first, as PNG lengths and CRCs and the big-endian EXIF built here
// need.
QByteArray big32(quint32 value)
{
    QByteArray bytes(4, '\0');
    BigEndian.put32(bytes, 0, value);
    return bytes;
}

// JPEG

constexpr quint8 SOS = 0xda, EOI = 0xd9, APP0 = 0xe0, APP1 = 0xe1;
// The explicit lengths keep the trailing zero bytes, so comparisons include them.
const QByteArray JfifId("JFIF\0", 5);
const QByteArray ExifId("Exif\0\0", 6);
constexpr quint32 TagXResolution = 0x011a, TagYResolution = 0x011b, TagResolutionUnit = 0x0128;
constexpr quint32 TypeShort = 3, TypeRational = 5;
constexpr quint32 UnitInch = 2, UnitCentimetre = 3;
// Our rationals have this denominator; cameras write 1, which keeps their
// files reading as the JFIF density says.
constexpr quint32 ExactDenominator = 100;

// A marker segment's span; fill bytes count toward the segment they precede.
struct Segment
{
    qint64 start = 0;   // first byte, fill bytes included
    qint64 end = 0;     // one past the last byte
    qint64 payload = 0; // first byte after the length field
    quint8 marker = 0;

    qint64 payloadSize() const { return end - payload; }
};

struct JpegLayout
{
    QVector<Segment> segments;
    qint64 scan = 0; // where the first scan's header begins
};

// Walks the markers after SOI up to the first SOS, collecting each segment. The length field
// counts itself but not the marker. For ff e0 00 10 at pos 2: p = 3, length 16, end = 20, payload
// = 6.
bool parseJpeg(const QByteArray &data, JpegLayout &layout, QString *error)
{
    const qint64 size = data.size();
    if (size < 4 || byteAt(data, 0) != 0xff || byteAt(data, 1) != 0xd8) {
        setError(error, Text::damaged());
        return false;
    }
    qint64 pos = 2;
    for (;;) {
        qint64 p = pos;
        while (p < size && byteAt(data, p) == 0xff)
            ++p;
        // p == pos means no 0xff came before the byte, so this is not a marker.
        if (p >= size || p == pos) {
            setError(error, Text::damaged());
            return false;
        }
        const quint8 marker = byteAt(data, p);
        if (marker == SOS) {
            layout.scan = pos;
            return true;
        }
        // An end of image before any scan, or a stuffed zero, leaves no picture data to keep.
        if (marker == EOI || marker == 0x00) {
            setError(error, Text::damaged());
            return false;
        }
        // TEM and RST0 to RST7 stand alone, with no length field.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            pos = p + 1;
            continue;
        }
        // Both length bytes must lie inside the data.
        if (p + 2 >= size) {
            setError(error, Text::damaged());
            return false;
        }
        const qint64 length = qint64(BigEndian.u16(data, p + 1));
        const qint64 end = p + 1 + length;
        if (length < 2 || end > size) {
            setError(error, Text::damaged());
            return false;
        }
        layout.segments.push_back({pos, end, p + 3, marker});
        pos = end;
    }
}

// 14 payload bytes: 5 of id, 2 of version, 1 unit, two 2-byte densities and 2 thumbnail sizes. The
// unit sits at payload + 7 and the densities at + 8 and + 10.
bool isJfif(const QByteArray &data, const Segment &s)
{
    return s.marker == APP0 && s.payloadSize() >= 14 && data.mid(int(s.payload), 5) == JfifId;
}

bool isExif(const QByteArray &data, const Segment &s)
{
    return s.marker == APP1 && s.payloadSize() >= 14 && data.mid(int(s.payload), 6) == ExifId;
}

// The JFIF density nearest to a resolution: whole dots per inch or per
// centimetre, as other programs read them back.
struct JfifDensity
{
    // Unit 1 counts per inch, unit 2 per centimetre.
    quint8 unit = 1;
    quint16 density = 1;
};

// Per inch is truncated. For example, 300 gives 100 * 300 / 2.54 = 11811.02, read as 11811.
qint64 jfifReadBack(const JfifDensity &d)
{
    return d.unit == 2 ? qint64(d.density) * 100 : qint64(100.0 * d.density / 2.54);
}

// Picks whichever unit reads back closer; a tie goes to inches. For 11811, per inch is 300, which
// reads back as 11811 with an error of 0. Per centimetre is 118, which reads back as 11800 with an
// error of 11, so per inch wins.
JfifDensity nearestJfif(int dotsPerMetre)
{
    // The density field takes 1 to 65535; 0 would be no density.
    auto clamp16 = [](double v) { return quint16(std::min(65535.0, std::max(1.0, std::round(v)))); };
    const JfifDensity perInch{1, clamp16(dotsPerMetre * 0.0254)};
    const JfifDensity perCm{2, clamp16(dotsPerMetre / 100.0)};
    const qint64 inchError = std::abs(jfifReadBack(perInch) - dotsPerMetre);
    const qint64 cmError = std::abs(jfifReadBack(perCm) - dotsPerMetre);
    return cmError < inchError ? perCm : perInch;
}

// 18 bytes: the marker, a length of 16, the id, version 1.1, the unit, equal X and Y densities,
// and no thumbnail.
QByteArray jfifSegment(const JfifDensity &d)
{
    QByteArray s("\xff\xe0\x00\x10", 4);
    s += JfifId;
    s += QByteArray("\x01\x01", 2);
    s += char(d.unit);
    QByteArray densities(4, '\0');
    BigEndian.put16(densities, 0, d.density);
    BigEndian.put16(densities, 2, d.density);
    s += densities;
    s += QByteArray("\x00\x00", 2);
    return s;
}

// A minimal EXIF segment: IFD0 with the resolution alone.
QByteArray exifSegment(int dotsPerMetre)
{
    // A big-endian TIFF header whose first IFD starts at offset 8 and holds 3 entries.
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x03", 2);
    // Offset 50 for the X rational: header 8, count 2, three 12-byte entries, and the 4-byte
    // next-IFD offset. Y follows at 58.
    const quint32 values = 8 + 2 + 3 * 12 + 4;
    // A SHORT value is left-aligned in the 4-byte value field.
    auto entry = [](quint32 tag, quint32 type, quint32 value) {
        QByteArray e(12, '\0');
        BigEndian.put16(e, 0, tag);
        BigEndian.put16(e, 2, type);
        BigEndian.put32(e, 4, 1);
        if (type == TypeShort)
            BigEndian.put16(e, 8, value);
        else
            BigEndian.put32(e, 8, value);
        return e;
    };
    tiff += entry(TagXResolution, TypeRational, values);
    tiff += entry(TagYResolution, TypeRational, values + 8);
    tiff += entry(TagResolutionUnit, TypeShort, UnitCentimetre);
    // No next IFD.
    tiff += big32(0);
    // With the unit in centimetres, dotsPerMetre / 100 is dots per centimetre exactly.
    for (int i = 0; i < 2; ++i)
        tiff += big32(quint32(dotsPerMetre)) + big32(ExactDenominator);
    QByteArray s("\xff\xe1", 2);
    QByteArray length(2, '\0');
    // The length counts its own two bytes, the 6-byte id and the 66-byte TIFF body: 74.
    BigEndian.put16(length, 0, quint32(2 + ExifId.size() + tiff.size()));
    return s + length + ExifId + tiff;
}

// Where the resolution lives inside an EXIF segment.
struct ExifResolution
{
    Endian endian;
    qint64 x = -1, y = -1; // absolute offsets of the two rationals
    qint64 unit = -1;      // absolute offset of the unit's value; -1: absent (inch)
};

// The resolution tags of the first picture of a TIFF structure that starts
// at tiff and holds size bytes.
bool findTiffResolution(const QByteArray &data, qint64 tiff, qint64 size, ExifResolution &found)
{
    // Offsets inside a TIFF structure count from `tiff`; the header alone takes 8 bytes.
    if (size < 8)
        return false;
    const QByteArray order = data.mid(int(tiff), 2);
    if (order == "II")
        found.endian.big = false;
    else if (order != "MM")
        return false;
    const Endian &e = found.endian;
    if (e.u16(data, tiff + 2) != 42)
        return false;
    // An IFD below 8 would overlap the header.
    const qint64 ifd = e.u32(data, tiff + 4);
    if (ifd < 8 || ifd + 2 > size)
        return false;
    const qint64 count = e.u16(data, tiff + ifd);
    if (ifd + 2 + count * 12 > size)
        return false;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = tiff + ifd + 2 + i * 12;
        const quint32 tag = e.u16(data, entry), type = e.u16(data, entry + 2);
        const quint32 n = e.u32(data, entry + 4);
        // Only single rationals are taken, and each must lie wholly inside the structure.
        if ((tag == TagXResolution || tag == TagYResolution) && type == TypeRational && n == 1) {
            const qint64 offset = e.u32(data, entry + 8);
            if (offset < 8 || offset + 8 > size)
                return false;
            (tag == TagXResolution ? found.x : found.y) = tiff + offset;
        } else if (tag == TagResolutionUnit && type == TypeShort && n == 1) {
            // The SHORT value sits at entry + 8, already an absolute offset because `entry`
            // includes `tiff`.
            found.unit = entry + 8;
        }
    }
    // A unit alone is not enough; both rationals are needed.
    return found.x >= 0 && found.y >= 0;
}

bool findExifResolution(const QByteArray &data, const Segment &s, ExifResolution &found)
{
    // The TIFF data starts after the 6-byte EXIF id.
    const qint64 tiff = s.payload + ExifId.size();
    return findTiffResolution(data, tiff, s.end - tiff, found);
}

// Writes over the found fields without moving any data. With a unit tag, it writes centimetres and
// dotsPerMetre / 100. Without one, it writes per inch: 11811 becomes 29999.94, rounded to 30000,
// over 100, which is 300 dpi.
void putExifResolution(QByteArray &data, const ExifResolution &r, int dotsPerMetre)
{
    const Endian &e = r.endian;
    quint32 numerator = quint32(dotsPerMetre);
    if (r.unit >= 0) {
        e.put16(data, r.unit, UnitCentimetre);
    } else {
        // Without a unit tag the rationals count per inch.
        numerator = quint32(std::llround(dotsPerMetre * 2.54));
    }
    for (qint64 at : {r.x, r.y}) {
        e.put32(data, at, numerator);
        e.put32(data, at + 4, ExactDenominator);
    }
}

// Only values this code writes are trusted: the denominator must be 100. In inches, 30000 gives
// round(30000 / 2.54) = 11811. Any other unit gives 0.
int readExifResolution(const QByteArray &data, const ExifResolution &r)
{
    const Endian &e = r.endian;
    const quint32 numerator = e.u32(data, r.x);
    if (e.u32(data, r.x + 4) != ExactDenominator || numerator == 0)
        return 0;
    const quint32 unit = r.unit >= 0 ? e.u16(data, r.unit) : UnitInch;
    double perMetre = 0;
    if (unit == UnitCentimetre)
        perMetre = numerator;
    else if (unit == UnitInch)
        perMetre = std::round(numerator / 2.54);
    return perMetre > 0 && perMetre <= 2147483647.0 ? int(perMetre) : 0;
}

// Copies SOI, then adds a JFIF segment after it if the file has none, followed by an EXIF segment
// if that is missing too. Each segment is copied. The first JFIF gets its density patched, and a
// new EXIF goes after it when none exists. The first EXIF is patched in place. Everything from the
// scan header on is copied unchanged.
QByteArray jpegWithDotsPerMetre(const QByteArray &data, int dotsPerMetre, QString *error)
{
    JpegLayout layout;
    if (!parseJpeg(data, layout, error))
        return QByteArray();
    const JfifDensity density = nearestJfif(dotsPerMetre);
    const Segment *jfif = nullptr;
    const Segment *exif = nullptr;
    for (const Segment &s : layout.segments) {
        if (!jfif && isJfif(data, s))
            jfif = &s;
        if (!exif && isExif(data, s))
            exif = &s;
    }

    QByteArray out;
    // 128 bytes cover the 18-byte JFIF and 74-byte EXIF segments that may be added.
    out.reserve(data.size() + 128);
    out += data.left(2);
    if (!jfif) {
        out += jfifSegment(density);
        if (!exif)
            out += exifSegment(dotsPerMetre);
    }
    for (const Segment &s : layout.segments) {
        // Where this segment's payload will lie in `out`, past its fill bytes, marker and length.
        const qint64 at = out.size() + (s.payload - s.start);
        out += data.mid(int(s.start), int(s.end - s.start));
        if (&s == jfif) {
            out[int(at + 7)] = char(density.unit);
            BigEndian.put16(out, at + 8, density.density);
            BigEndian.put16(out, at + 10, density.density);
            if (!exif)
                out += exifSegment(dotsPerMetre);
        } else if (&s == exif) {
            // An EXIF segment whose resolution cannot be found is left as it
            // is; the JFIF density then carries the value alone.
            ExifResolution r;
            if (findExifResolution(data, s, r)) {
                // Maps offsets found in `data` onto the copy. A segment starting at 20 and copied
                // to 38 gives a shift of 18.
                const qint64 shift = (out.size() - (s.end - s.start)) - s.start;
                r.x += shift;
                r.y += shift;
                if (r.unit >= 0)
                    r.unit += shift;
                putExifResolution(out, r, dotsPerMetre);
            }
        }
    }
    // The scan header onward, including the end marker and any trailing bytes.
    out += data.mid(int(layout.scan));
    return out;
}

// PNG

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// The CRC-32 that PNG chunks carry, using a table built on the first call.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// The length counts the content only; the CRC covers the type and content.
QByteArray pngChunk(const QByteArray &type, const QByteArray &content)
{
    return big32(quint32(content.size())) + type + content + big32(crc32(type + content));
}

// The first chunk must be IHDR. The new pHYs takes the place of the first existing pHYs, or goes
// before the first IDAT. Once it is placed, any later pHYs is dropped. Copying stops after IEND,
// and any bytes after it are kept as they are.
QByteArray pngWithDotsPerMetre(const QByteArray &data, int dotsPerMetre, QString *error)
{
    const qint64 size = data.size();
    QByteArray physical = big32(quint32(dotsPerMetre)) + big32(quint32(dotsPerMetre));
    // Unit 1 is the metre.
    physical += char(1); // per metre
    const QByteArray chunk = pngChunk("pHYs", physical);

    QByteArray out = PngSignature;
    out.reserve(data.size() + chunk.size());
    qint64 pos = PngSignature.size();
    bool placed = false;
    bool header = false;
    bool seenData = false;
    while (pos < size) {
        // 12 bytes of length, type and CRC surround every chunk.
        if (pos + 12 > size) {
            setError(error, Text::damaged());
            return QByteArray();
        }
        const qint64 length = BigEndian.u32(data, pos);
        const QByteArray type = data.mid(int(pos + 4), 4);
        if (length > 0x7fffffff || pos + 12 + length > size) {
            setError(error, Text::damaged());
            return QByteArray();
        }
        if (!header && type != "IHDR") {
            setError(error, Text::damaged());
            return QByteArray();
        }
        header = true;
        const qint64 end = pos + 12 + length;
        if (type == "IDAT") {
            seenData = true;
            if (!placed) {
                out += chunk;
                placed = true;
            }
        }
        if (type == "pHYs") {
            if (!placed) {
                out += chunk;
                placed = true;
            }
        } else {
            out += data.mid(int(pos), int(end - pos));
        }
        pos = end;
        if (type == "IEND")
            break;
    }
    if (!seenData) {
        setError(error, Text::damaged());
        return QByteArray();
    }
    out += data.mid(int(pos));
    return out;
}

// Refuses anything that is not a file and anything over 1 GiB. A read that returns fewer bytes
// than the file size counts as unreadable.
bool readWhole(const QString &path, QByteArray &data, QString *error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        setError(error, Text::unreadable());
        return false;
    }
    if (file.size() > MaxFileBytes) {
        setError(error, Text::tooLarge());
        return false;
    }
    data = file.readAll();
    if (data.size() != file.size()) {
        setError(error, Text::unreadable());
        return false;
    }
    return true;
}

bool writeWhole(const QString &path, const QByteArray &data, QString *error)
{
    QString why;
    if (SafeFile::writeAll(path, data, &why))
        return true;
    setError(error, why);
    return false;
}

// BMP: the header of 40 bytes or more holds the pixels per metre as two
// little-endian integers; the oldest, 12-byte header has no room for them.
bool putBmpResolution(QByteArray &data, int dotsPerMetre)
{
    // After the 14-byte file header, the info header starts with its own size. The X and Y fields
    // lie 24 and 28 bytes into it.
    constexpr qint64 InfoHeader = 14, XPerMetre = 38, YPerMetre = 42;
    const Endian little{false};
    // An info header under 40 bytes is the 12-byte kind.
    if (data.size() < YPerMetre + 4 || !data.startsWith("BM") || little.u32(data, InfoHeader) < 40)
        return false;
    little.put32(data, XPerMetre, quint32(dotsPerMetre));
    little.put32(data, YPerMetre, quint32(dotsPerMetre));
    return true;
}

// TIFF: only where the first picture already has both resolution tags and
// a unit; anything else would mean moving the file's other data.
bool putTiffResolution(QByteArray &data, int dotsPerMetre)
{
    // The TIFF structure starts at byte 0. Without a unit tag the value would be read per inch, so
    // such files are refused.
    ExifResolution r;
    if (!findTiffResolution(data, 0, data.size(), r) || r.unit < 0)
        return false;
    putExifResolution(data, r, dotsPerMetre);
    return true;
}

// Only SOI is checked here; parseJpeg checks the rest.
bool isJpeg(const QByteArray &data)
{
    return data.size() >= 2 && byteAt(data, 0) == 0xff && byteAt(data, 1) == 0xd8;
}

bool isPng(const QByteArray &data)
{
    return data.startsWith(PngSignature);
}

} // namespace

namespace PhotoResolution {

// Values below 1 become 1. Formats other than JPEG and PNG are refused rather than encoded again.
QByteArray withDotsPerMetre(const QByteArray &file, int dotsPerMetre, QString *error)
{
    dotsPerMetre = std::max(1, dotsPerMetre);
    if (isJpeg(file))
        return jpegWithDotsPerMetre(file, dotsPerMetre, error);
    if (isPng(file))
        return pngWithDotsPerMetre(file, dotsPerMetre, error);
    setError(error, Text::lossy());
    return QByteArray();
}

// Nonzero only for a JPEG whose EXIF rational has denominator 100 and whose JFIF unit and X
// density equal what nearestJfif gives for it. For 11811, that is per inch, 300; a JFIF density of
// 72 then makes this return 0.
int exactDotsPerMetre(const QByteArray &file)
{
    JpegLayout layout;
    if (!parseJpeg(file, layout, nullptr))
        return 0;
    const Segment *jfif = nullptr;
    const Segment *exif = nullptr;
    for (const Segment &s : layout.segments) {
        if (!jfif && isJfif(file, s))
            jfif = &s;
        if (!exif && isExif(file, s))
            exif = &s;
    }
    ExifResolution r;
    if (!jfif || !exif || !findExifResolution(file, *exif, r))
        return 0;
    const int exact = readExifResolution(file, r);
    if (exact <= 0)
        return 0;
    // A file changed by another program since keeps its JFIF word.
    const JfifDensity expected = nearestJfif(exact);
    const quint8 unit = byteAt(file, jfif->payload + 7);
    const quint32 x = BigEndian.u16(file, jfif->payload + 8);
    return unit == expected.unit && x == expected.density ? exact : 0;
}

// The first 4 MiB are enough because parsing stops at the first scan. Otherwise it falls back to
// the decoder's X value.
int dotsPerMetre(const QString &path, const QImage &decoded)
{
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(MaxHeaderBytes);
        if (const int exact = exactDotsPerMetre(head))
            return exact;
    }
    return decoded.dotsPerMeterX();
}

// Encodes in memory and patches JPEG output with the image's X resolution, so exactDotsPerMetre
// can read it back. Other formats return as the writer made them. An empty result means failure,
// with the text set.
QByteArray encode(const QImage &image, const char *format, int quality, QString *error)
{
    QByteArray encoded;
    {
        // The braces close the buffer and writer before `encoded` is inspected.
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setQuality(quality);
        if (!writer.write(image)) {
            setError(error, writer.errorString());
            return QByteArray();
        }
    }
    if (isJpeg(encoded))
        encoded = jpegWithDotsPerMetre(encoded, image.dotsPerMeterX(), error);
    return encoded;
}

bool save(const QImage &image, const QString &path, const char *format, int quality, QString *error)
{
    // Without a format, the lowercased suffix is used: "a.JPG" gives "jpg".
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    const QByteArray encoded = encode(image, format ? format : suffix.constData(), quality, error);
    return !encoded.isEmpty() && writeWhole(path, encoded, error);
}

// Reads the whole file and writes it back only when its bytes change.
bool rewrite(const QString &path, int dotsPerMetre, QString *error)
{
    QByteArray data;
    if (!readWhole(path, data, error))
        return false;
    if (isJpeg(data) || isPng(data)) {
        const QByteArray changed = withDotsPerMetre(data, dotsPerMetre, error);
        if (changed.isEmpty())
            return false;
        return changed == data || writeWhole(path, changed, error);
    }

    // BMP and TIFF keep the resolution in fields of fixed size, changed in
    // place: written again through a decoder, an alpha channel, a bit
    // depth or a tag another program keeps its metadata in could be lost.
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Only the first picture's tags would change, so a TIFF with several pictures is refused.
    if (format == "tiff" && reader.imageCount() > 1) {
        setError(error, Text::manyPictures());
        return false;
    }
    QByteArray changed = data;
    // Anything else lands here: other formats, a BMP with a 12-byte header, or a TIFF lacking the
    // tags.
    if (!(format == "bmp" && putBmpResolution(changed, dotsPerMetre))
        && !(format == "tiff" && putTiffResolution(changed, dotsPerMetre))) {
        setError(error, Text::lossy());
        return false;
    }
    return changed == data || writeWhole(path, changed, error);
}

} // namespace PhotoResolution
