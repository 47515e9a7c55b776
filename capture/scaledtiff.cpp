/*
 * Writes an uncompressed little-endian TIFF by hand. encode lays out the header, one IFD and the
 * out-of-line data its entries point to, then the pixel rows, under a given ImageDescription.
 * imageJ and ome differ only in that description, built by imageJDescription or omeDescription.
 * Both pass the scale, so encode adds resolution tags when it is positive. perCentimetre turns the
 * scale into the rational those tags store.
 */
#include "scaledtiff.h"

#include <QCoreApplication>
#include <QImage>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {
enum FieldType : quint16 { Ascii = 2, Short = 3, Long = 4, Rational = 5 };

struct Entry
{
    quint16 tag;
    FieldType type;
    quint32 count;
    quint32 value; // the value itself, or the offset of the data elsewhere
};

void put16(QByteArray &out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

// Little-endian TIFF: header, the one IFD, the data its entries point to,
// then the pixels.
// The pixels per centimetre as the rational the resolution tags hold, as
// many decimals as fit: the same value as a CSV file states.
std::pair<quint32, quint32> perCentimetre(double pixelsPerMetre)
{
    // Tries the denominators 100000, 10000 and 1000, most decimals first, and keeps the first
    // whose numerator fits in 32 bits. more / 100 is integer division, so the numerator is
    // pixelsPerMetre times 1000, 100 or 10. Example: 1234567.8 per metre gives 1234567800 /
    // 100000, which is 12345.678 per centimetre. Only when none fits does it fall back to the
    // rounded per-metre value over 100.
    quint32 denominator = 100;
    double numerator = std::round(pixelsPerMetre);
    for (quint32 more = 100000; more > 100; more /= 10) {
        const double scaled = std::round(pixelsPerMetre * (more / 100));
        if (scaled < double(std::numeric_limits<quint32>::max())) {
            denominator = more;
            numerator = scaled;
            break;
        }
    }
    return {quint32(numerator), denominator};
}

QByteArray encode(const QImage &image, const QByteArray &description, double pixelsPerMetre, QString *error)
{
    if (image.isNull()) {
        if (error)
            *error = QCoreApplication::translate("ScaledTiff", "The picture is empty.");
        return {};
    }
    // Only the first width × 3 bytes of each scan line are copied below, so any padding Qt adds to
    // a line never reaches the file.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const quint64 rowBytes = quint64(rgb.width()) * 3;
    const quint64 pixelBytes = rowBytes * quint64(rgb.height());
    // Far below a classic TIFF's 4 GiB of offsets, with room for the rest.
    if (pixelBytes > quint64(std::numeric_limits<quint32>::max()) - (1u << 20)) {
        if (error)
            *error = QCoreApplication::translate("ScaledTiff", "The picture is too large for a TIFF file.");
        return {};
    }
    // There are 12 entries without a scale and 15 with one, since the two resolutions and the unit
    // are added only then. This count must match the entries pushed below, because it sizes the
    // IFD and so every offset after it.
    const bool scaled = pixelsPerMetre > 0;
    const int entries = scaled ? 15 : 12;
    const quint32 ifdBytes = 2 + quint32(entries) * 12 + 4;
    // Data starts after the 8-byte header and the IFD. The IFD takes 2 bytes for the count, 12 per
    // entry, and 4 for the next-IFD offset, which is written as 0 for the single image.
    quint32 next = 8 + ifdBytes;
    auto place = [&next](quint32 bytes) {
        const quint32 at = next;
        next += bytes + (bytes & 1); // words start on even offsets
        return at;
    };
    QByteArray text = description;
    text.append('\0');
    // Values longer than 4 bytes live outside their entry: the three 16-bit bits-per-sample (6
    // bytes), the text with its closing NUL, and two 8-byte rationals. place hands out their
    // offsets in the same order they are written below.
    const quint32 bitsAt = place(6);
    const quint32 textAt = place(quint32(text.size()));
    const quint32 xAt = scaled ? place(8) : 0;
    const quint32 yAt = scaled ? place(8) : 0;
    // place(0) reserves nothing and only reads where the pixels begin, after the last padded
    // block.
    const quint32 pixelsAt = place(0);

    std::vector<Entry> ifd{{254, Long, 1, 0},
                           {256, Long, 1, quint32(rgb.width())},
                           {257, Long, 1, quint32(rgb.height())},
                           {258, Short, 3, bitsAt},
                           {259, Short, 1, 1},
                           {262, Short, 1, 2},
                           {270, Ascii, quint32(text.size()), textAt},
                           {273, Long, 1, pixelsAt},
                           {277, Short, 1, 3},
                           {278, Long, 1, quint32(rgb.height())},
                           {279, Long, 1, quint32(pixelBytes)}};
    if (scaled) {
        ifd.push_back({282, Rational, 1, xAt});
        ifd.push_back({283, Rational, 1, yAt});
    }
    // Pushed between the resolutions and 296 because TIFF expects entries in ascending tag order.
    ifd.push_back({284, Short, 1, 1});
    if (scaled)
        ifd.push_back({296, Short, 1, 3});

    QByteArray out;
    out.reserve(int(pixelsAt + pixelBytes));
    out.append("II", 2);
    put16(out, 42);
    put32(out, 8);
    put16(out, quint16(ifd.size()));
    for (const Entry &e : ifd) {
        put16(out, e.tag);
        put16(out, e.type);
        put32(out, e.count);
        // A single Short goes in the first two bytes of the 4-byte value field, followed by two
        // zero bytes.
        if (e.type == Short && e.count == 1) {
            put16(out, quint16(e.value));
            put16(out, 0);
        } else {
            put32(out, e.value);
        }
    }
    put32(out, 0);
    // Appends zeros up to the offset place assigned, which covers its odd-length padding. This
    // relies on the writes following place's order.
    auto padTo = [&out](quint32 at) { out.append(int(at) - out.size(), '\0'); };
    padTo(bitsAt);
    for (int i = 0; i < 3; ++i)
        put16(out, 8);
    padTo(textAt);
    out.append(text);
    if (scaled) {
        const auto [numerator, denominator] = perCentimetre(pixelsPerMetre);
        for (const quint32 at : {xAt, yAt}) {
            padTo(at);
            put32(out, numerator);
            put32(out, denominator);
        }
    }
    padTo(pixelsAt);
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), int(rowBytes));
    return out;
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}
} // namespace

namespace ScaledTiff {

double micrometresPerPixel(double pixelsPerMetre)
{
    return pixelsPerMetre > 0 ? 1e6 / pixelsPerMetre : 0;
}

QByteArray imageJDescription(double pixelsPerMetre)
{
    QByteArray text("ImageJ=1.53t\n");
    if (pixelsPerMetre > 0)
        text += "unit=um\n";
    return text;
}

QByteArray omeDescription(int width, int height, double pixelsPerMetre, const QString &name)
{
    QString size;
    if (pixelsPerMetre > 0) {
        // Seventeen significant digits carry the double's exact value into the XML.
        const QString perPixel = QString::number(micrometresPerPixel(pixelsPerMetre), 'g', 17);
        size = QStringLiteral(" PhysicalSizeX=\"%1\" PhysicalSizeY=\"%1\"").arg(perPixel);
    }
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<OME xmlns=\"http://www.openmicroscopy.org/Schemas/OME/2016-06\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:schemaLocation=\"http://www.openmicroscopy.org/Schemas/OME/2016-06 "
                       "http://www.openmicroscopy.org/Schemas/OME/2016-06/ome.xsd\">"
                       "<Image ID=\"Image:0\" Name=\"%1\">"
                       "<Pixels ID=\"Pixels:0\" DimensionOrder=\"XYCZT\" Type=\"uint8\" SizeX=\"%2\" "
                       "SizeY=\"%3\" SizeC=\"3\" SizeZ=\"1\" SizeT=\"1\" Interleaved=\"true\"%4>"
                       "<Channel ID=\"Channel:0:0\" SamplesPerPixel=\"3\"/>"
                       "<TiffData IFD=\"0\" PlaneCount=\"1\"/>"
                       "</Pixels></Image></OME>")
            .arg(xmlEscaped(name))
            .arg(width)
            .arg(height)
            .arg(size);
    return xml.toUtf8();
}

QByteArray imageJ(const QImage &image, double pixelsPerMetre, QString *error)
{
    return encode(image, imageJDescription(pixelsPerMetre), pixelsPerMetre, error);
}

QByteArray ome(const QImage &image, double pixelsPerMetre, const QString &name, QString *error)
{
    return encode(image, omeDescription(image.width(), image.height(), pixelsPerMetre, name), pixelsPerMetre,
                  error);
}

} // namespace ScaledTiff
