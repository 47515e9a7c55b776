#ifndef HOSTILEPICTURES_H
#define HOSTILEPICTURES_H

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

// A PNG file whose header claims width × height RGB pixels of `depth` bits
// a channel, followed by a tiny data chunk: a reader learns the size and
// format, decoding finds almost nothing.
inline QByteArray pngClaiming(quint32 width, quint32 height, quint8 depth = 8)
{
    auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xffffffffu;
        for (char byte : data) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    QByteArray chunk("IHDR");
    QByteArray fields(13, '\0');
    qToBigEndian(width, fields.data());
    qToBigEndian(height, fields.data() + 4);
    fields[8] = char(depth);
    fields[9] = 2; // colour type RGB
    chunk += fields;
    auto withCrc = [&](const QByteArray &typed) {
        QByteArray length(4, '\0');
        qToBigEndian(quint32(typed.size() - 4), length.data());
        QByteArray crc(4, '\0');
        qToBigEndian(crc32(typed), crc.data());
        return length + typed + crc;
    };
    return QByteArray::fromHex("89504e470d0a1a0a") + withCrc(chunk)
           + withCrc(QByteArray("IDAT") + QByteArray::fromHex("789c030000000001"))
           + withCrc(QByteArray("IEND"));
}

// A small JPEG whose frame header claims width × height pixels (at most
// 65535 each): decoding it would need width × height × 4 bytes.
inline QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const int sof = jpeg.indexOf(QByteArray::fromHex("ffc0"));
    qToBigEndian(height, jpeg.data() + sof + 5);
    qToBigEndian(width, jpeg.data() + sof + 7);
    return jpeg;
}

#endif // HOSTILEPICTURES_H
