#ifndef PNGHEADER_H
#define PNGHEADER_H

#include <QByteArray>
#include <QtEndian>

// A PNG file whose header claims width × height pixels, followed by a tiny
// data chunk: a reader learns the size, decoding finds almost nothing.
inline QByteArray pngClaiming(quint32 width, quint32 height)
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
    fields[8] = 8; // bit depth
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

#endif // PNGHEADER_H
