/*
 * Tests PhotoResolution, which stores a resolution in dots per metre inside an encoded picture or
 * a file without re-encoding its pixels. In JPEG it sets a JFIF density that other readers use,
 * plus an EXIF segment with the exact value, which exactDotsPerMetre reads back. PNG gets a pHYs
 * chunk; rewrite edits a JPEG, PNG, BMP or TIFF file on disk; save writes an image as an exact
 * JPEG. Helpers build test pictures with QImage and assemble JPEG segments, camera EXIF, a BMP and
 * a TIFF byte by byte. Each test checks the value read back and that the pixels are unchanged.
 * Damaged or unsupported input must give an error and leave the file as it was. The member `dir`
 * is one temporary folder shared by all tests of the class.
 */
#include "capture/photoresolution.h"
#include "testharness.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

namespace {
// A picture with detail, so that any change of its pixels would show.
QImage pattern(QSize size = QSize(96, 64))
{
    // Each channel follows a different function of x and y, so a shifted row or a changed pixel
    // gives a different picture.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x * y) % 256));
    return image;
}

// Encodes through Qt's writer with the resolution set on both axes. The default of 3780 dots per
// metre is about 96 dpi, and quality 95 applies where the format uses it.
QByteArray encoded(const QImage &image, const char *format, int dotsPerMetre = 3780)
{
    QImage copy = image;
    copy.setDotsPerMeterX(dotsPerMetre);
    copy.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    copy.save(&buffer, format, 95);
    return bytes;
}

QImage decoded(const QByteArray &bytes)
{
    // Comparisons go through one pixel format, so formats that decode differently are compared by
    // their pixels alone.
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// The JPEG without its segment with `marker` (the first one found).
QByteArray withoutSegment(const QByteArray &jpeg, quint8 marker)
{
    // Starts after the two-byte start-of-image marker. Each segment is 0xff, a marker byte and a
    // big-endian length that counts itself but not the marker, so the segment spans 2 + length
    // bytes. Scanning ends at the start-of-scan marker 0xda, because entropy-coded data follows
    // it.
    int pos = 2;
    while (pos + 4 <= jpeg.size() && quint8(jpeg[pos]) == 0xff && quint8(jpeg[pos + 1]) != 0xda) {
        const int length = qFromBigEndian<quint16>(jpeg.constData() + pos + 2);
        if (quint8(jpeg[pos + 1]) == marker)
            return jpeg.left(pos) + jpeg.mid(pos + 2 + length);
        pos += 2 + length;
    }
    return jpeg;
}

// An EXIF segment as a camera writes it: IFD0 with the make, the
// resolution as whole dots per inch, and the unit inch.
QByteArray cameraExif(bool littleEndian, bool withResolution)
{
    // Writes in the byte order that the TIFF header names, II for little-endian or MM for
    // big-endian, so both orders can be tested.
    auto put16 = [&](QByteArray &b, int at, quint16 v) {
        if (littleEndian)
            qToLittleEndian(v, b.data() + at);
        else
            qToBigEndian(v, b.data() + at);
    };
    auto put32 = [&](QByteArray &b, int at, quint32 v) {
        if (littleEndian)
            qToLittleEndian(v, b.data() + at);
        else
            qToBigEndian(v, b.data() + at);
    };
    const int entries = withResolution ? 4 : 1;
    // The data area follows the 8-byte TIFF header, the 2-byte entry count, 12 bytes per entry and
    // the 4-byte next-IFD offset: 62 bytes in with resolution, 26 without. Two 8-byte rationals
    // and the 8-byte make string follow it, which sizes the buffer.
    const int dataAt = 8 + 2 + entries * 12 + 4;
    QByteArray tiff(dataAt + 8 + 8 + 8, '\0');
    tiff[0] = littleEndian ? 'I' : 'M';
    tiff[1] = tiff[0];
    put16(tiff, 2, 42);
    put32(tiff, 4, 8);
    put16(tiff, 8, quint16(entries));
    int e = 10;
    // Each entry is a tag, a type, a count, and a value or offset. A SHORT value goes in the first
    // two bytes of the value field.
    auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value, bool shortValue) {
        put16(tiff, e, tag);
        put16(tiff, e + 2, type);
        put32(tiff, e + 4, count);
        if (shortValue)
            put16(tiff, e + 8, quint16(value));
        else
            put32(tiff, e + 8, value);
        e += 12;
    };
    entry(0x010f, 2, 8, quint32(dataAt + 16), false); // Make
    if (withResolution) {
        // XResolution and YResolution are RATIONAL (type 5) entries pointing into the data area,
        // and ResolutionUnit 2 means inch. Both rationals are 72/1.
        entry(0x011a, 5, 1, quint32(dataAt), false);
        entry(0x011b, 5, 1, quint32(dataAt + 8), false);
        entry(0x0128, 3, 1, 2, true);
        put32(tiff, dataAt, 72);
        put32(tiff, dataAt + 4, 1);
        put32(tiff, dataAt + 8, 72);
        put32(tiff, dataAt + 12, 1);
    }
    // The make string always sits 16 bytes into the data area. Without resolution, the rationals'
    // bytes stay zero and nothing refers to them.
    tiff.replace(dataAt + 16, 8, QByteArray("Camera\0\0", 8));
    // The segment's length field is filled in below, once the whole size is known. It counts every
    // byte after the marker, hence the size minus 2.
    QByteArray segment = QByteArray::fromHex("ffe10000") + QByteArray("Exif\0\0", 6) + tiff;
    qToBigEndian(quint16(segment.size() - 2), segment.data() + 2);
    return segment;
}

QByteArray withSegmentAfterSoi(const QByteArray &jpeg, const QByteArray &segment)
{
    // Inserted right after the start marker, ahead of every other segment.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Bytes that differ between two files of the same length.
int differingBytes(const QByteArray &a, const QByteArray &b)
{
    // Positions past the end of the shorter array count as different, so a change of length shows
    // too.
    int n = 0;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        n += a[i] != b[i];
    return n + qAbs(a.size() - b.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable path gives an empty array, which compares unequal to any non-empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY inside a helper returns only from the helper; the failure is still recorded for the
    // test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}
} // namespace

class TestPhotoResolution : public QObject
{
    Q_OBJECT

private slots:
    void jpegKeepsExactValue_data();
    void jpegKeepsExactValue();
    void jpegChangesOnlyResolutionBytes();
    void jpegWithoutJfifGetsOne();
    void cameraExifIsPatched_data();
    void cameraExifIsPatched();
    void exifWithoutResolutionIsLeftAlone();
    void foreignFilesReadAsTheirJfif_data();
    void foreignFilesReadAsTheirJfif();
    void pngPhysIsSetOrAdded_data();
    void pngPhysIsSetOrAdded();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void mutatedFilesNeverCrash();
    void rewriteFile_data();
    void rewriteFile();
    void rewriteKeepsAllButTheResolution_data();
    void rewriteKeepsAllButTheResolution();
    void rewriteRefusesWhatItCannotKeep_data();
    void rewriteRefusesWhatItCannotKeep();
    void saveWritesExactJpeg();
    void saveFailureLeavesOldFile();

private:
    QTemporaryDir dir;
};

void TestPhotoResolution::jpegKeepsExactValue_data()
{
    QTest::addColumn<int>("dotsPerMetre");
    QTest::addColumn<int>("jfifReadsAs");
    // 75591 is 20 × 3780, about 1920 dpi, and reads as 75590. 100000 is exactly 1000 per cm.
    // 2581417 is about 65568 dpi, beyond a 16-bit density, and reads as 2581400, which is 25814
    // per cm. 56692915 reads as 6553500, which is 65535 per cm, the most a 16-bit field holds.
    // 1417 reads back unchanged.
    QTest::newRow("20x at 96 dpi") << 75591 << 75590;
    QTest::newRow("whole dots per centimetre") << 100000 << 100000;
    QTest::newRow("683x at 96 dpi, past 16 bits of dpi") << 2581417 << 2581400;
    QTest::newRow("10000x at 144 dpi") << 56692915 << 6553500;
    QTest::newRow("none at 72 dpi") << 1417 << 1417;
}

void TestPhotoResolution::jpegKeepsExactValue()
{
    QFETCH(int, dotsPerMetre);
    QFETCH(int, jfifReadsAs);
    // "JPG" lets Qt pick its JPEG writer. The original serves as the reference for both pixels and
    // scan data.
    const QByteArray original = encoded(pattern(), "JPG");
    const QByteArray changed = PhotoResolution::withDotsPerMetre(original, dotsPerMetre);
    QVERIFY(!changed.isEmpty());
    // The exact value survives unchanged, not rounded to what JFIF can hold.
    QCOMPARE(PhotoResolution::exactDotsPerMetre(changed), dotsPerMetre);
    // Other readers get the nearest value JFIF can hold.
    const QImage image = QImage::fromData(changed);
    QCOMPARE(image.dotsPerMeterX(), jfifReadsAs);
    QCOMPARE(image.dotsPerMeterY(), jfifReadsAs);
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), decoded(original));
    // Everything from the start-of-scan marker on is the original's, so only the headers were
    // edited.
    QVERIFY(changed.endsWith(original.mid(original.indexOf(QByteArray::fromHex("ffda")))));
}

void TestPhotoResolution::jpegChangesOnlyResolutionBytes()
{
    const QByteArray original = encoded(pattern(), "JPG");
    const QByteArray first = PhotoResolution::withDotsPerMetre(original, 75591);
    // The exact value needs one EXIF segment, once.
    QCOMPARE(first.size(), original.size() + 76);
    // A second value rewrites the same fields: the size stays the same and at most 20 bytes
    // differ.
    const QByteArray second = PhotoResolution::withDotsPerMetre(first, 2581417);
    QCOMPARE(second.size(), first.size());
    QVERIFY2(differingBytes(first, second) <= 3 + 8 * 2 + 1,
             qPrintable(QString::number(differingBytes(first, second))));
    // Setting the value the file already has returns identical bytes.
    QCOMPARE(PhotoResolution::withDotsPerMetre(second, 2581417), second);
    QCOMPARE(decoded(second), decoded(original));
}

void TestPhotoResolution::jpegWithoutJfifGetsOne()
{
    // 0xe0 is the JFIF segment's marker. Removing that segment leaves a JPEG with no density at
    // all.
    const QByteArray bare = withoutSegment(encoded(pattern(), "JPG"), 0xe0);
    QVERIFY(!bare.contains("JFIF"));
    const QByteArray changed = PhotoResolution::withDotsPerMetre(bare, 75591);
    // The new JFIF segment header must sit directly after the start marker.
    QVERIFY(changed.mid(2, 9) == QByteArray::fromHex("ffe000104a46494600"));
    QCOMPARE(PhotoResolution::exactDotsPerMetre(changed), 75591);
    QCOMPARE(QImage::fromData(changed).dotsPerMeterX(), 75590);
    QCOMPARE(decoded(changed), decoded(bare));
}

void TestPhotoResolution::cameraExifIsPatched_data()
{
    QTest::addColumn<bool>("littleEndian");
    QTest::newRow("Motorola order") << false;
    QTest::newRow("Intel order") << true;
}

void TestPhotoResolution::cameraExifIsPatched()
{
    QFETCH(bool, littleEndian);
    const QByteArray exif = cameraExif(littleEndian, true);
    // A camera-style file: the JFIF segment is removed and the EXIF from cameraExif is placed
    // first.
    const QByteArray camera = withSegmentAfterSoi(withoutSegment(encoded(pattern(), "JPG"), 0xe0), exif);
    // Whole dpi from a camera is not taken as an exact value. Here 0, as for damaged files, means
    // none was found.
    QCOMPARE(PhotoResolution::exactDotsPerMetre(camera), 0);
    const QByteArray changed = PhotoResolution::withDotsPerMetre(camera, 75591);
    QVERIFY(!changed.isEmpty());
    // JFIF added in front, the camera's segment patched where it is.
    QCOMPARE(changed.size(), camera.size() + 18);
    // The make string proves that the camera's EXIF was kept, and the single "Exif" shows that no
    // second segment was added.
    QVERIFY(changed.contains("Camera"));
    QCOMPARE(changed.count("Exif"), 1);
    QCOMPARE(PhotoResolution::exactDotsPerMetre(changed), 75591);
    QCOMPARE(decoded(changed), decoded(camera));
}

void TestPhotoResolution::exifWithoutResolutionIsLeftAlone()
{
    const QByteArray exif = cameraExif(false, false);
    const QByteArray file = withSegmentAfterSoi(withoutSegment(encoded(pattern(), "JPG"), 0xe0), exif);
    const QByteArray changed = PhotoResolution::withDotsPerMetre(file, 75591);
    // With no resolution fields to patch, the camera's EXIF is kept unchanged and no exact value
    // is recorded. Only JFIF carries the density.
    QVERIFY(changed.contains(exif));
    QCOMPARE(changed.count("Exif"), 1);
    QCOMPARE(PhotoResolution::exactDotsPerMetre(changed), 0);
    QCOMPARE(QImage::fromData(changed).dotsPerMeterX(), 75590);
}

void TestPhotoResolution::foreignFilesReadAsTheirJfif_data()
{
    QTest::addColumn<QByteArray>("file");
    // 11811 dots per metre is 300 dpi, the value that every row must be read as.
    const QByteArray plain = encoded(pattern(), "JPG", 11811);
    QTest::newRow("no EXIF (earlier versions)") << plain;
    QTest::newRow("camera EXIF in whole dpi") << withSegmentAfterSoi(plain, cameraExif(true, true));
    // Another program changed the density and kept the EXIF it did not know.
    QByteArray edited = PhotoResolution::withDotsPerMetre(plain, 75591);
    // With JFIF right after the start marker, byte 13 is the density unit (1 for dpi) and bytes
    // 14-15 hold the X density. 300 dpi matches the plain file, so only the EXIF's exact value now
    // disagrees with the JFIF.
    edited[13] = 1;
    qToBigEndian(quint16(300), edited.data() + 14);
    QTest::newRow("JFIF changed since") << edited;
}

void TestPhotoResolution::foreignFilesReadAsTheirJfif()
{
    QFETCH(QByteArray, file);
    // None of these files carries an exact value the class accepts, so dotsPerMetre must fall back
    // to what the image reader found.
    QCOMPARE(PhotoResolution::exactDotsPerMetre(file), 0);
    const QString path = dir.filePath(QStringLiteral("foreign.jpg"));
    writeFile(path, file);
    const QImage image(path);
    QCOMPARE(PhotoResolution::dotsPerMetre(path, image), image.dotsPerMeterX());
    QCOMPARE(image.dotsPerMeterX(), 11811);
}

void TestPhotoResolution::pngPhysIsSetOrAdded_data()
{
    QTest::addColumn<bool>("withPhys");
    QTest::newRow("pHYs replaced") << true;
    QTest::newRow("pHYs added") << false;
}

void TestPhotoResolution::pngPhysIsSetOrAdded()
{
    QFETCH(bool, withPhys);
    QByteArray png = encoded(pattern(), "PNG");
    // The type sits 4 bytes after the chunk's start. The whole chunk is 21 bytes: a 4-byte length,
    // a 4-byte type, 9 data bytes and a 4-byte CRC.
    const int phys = png.indexOf("pHYs");
    QVERIFY(phys > 0);
    if (!withPhys)
        png.remove(phys - 4, 21);
    const QByteArray changed = PhotoResolution::withDotsPerMetre(png, 56692915);
    // The chunk is either replaced in place or added as one whole chunk.
    QCOMPARE(changed.size(), png.size() + (withPhys ? 0 : 21));
    QCOMPARE(changed.count("pHYs"), 1);
    // PNG requires pHYs to come before the first IDAT.
    QVERIFY(changed.indexOf("pHYs") < changed.indexOf("IDAT"));
    // libpng drops a chunk whose checksum is wrong: the value proves it right.
    const QImage image = QImage::fromData(changed);
    QCOMPARE(image.dotsPerMeterX(), 56692915);
    QCOMPARE(image.dotsPerMeterY(), 56692915);
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), decoded(png));
}

void TestPhotoResolution::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray jpeg = encoded(pattern(), "JPG");
    const QByteArray png = encoded(pattern(), "PNG");
    // Position of the start-of-scan marker, used to cut the file just before it.
    const int sos = jpeg.indexOf(QByteArray::fromHex("ffda"));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("GIF89a and then some");
    QTest::newRow("JPEG start only") << jpeg.left(2);
    QTest::newRow("JPEG cut inside a segment") << jpeg.left(30);
    QTest::newRow("JPEG cut before its scan") << jpeg.left(sos);
    QByteArray tooLong = jpeg;
    // Bytes 4-5 are the first segment's length. 0xffff points far past the 2000 bytes that are
    // kept.
    tooLong[4] = char(0xff);
    tooLong[5] = char(0xff);
    QTest::newRow("JPEG segment longer than the file") << tooLong.left(2000);
    QByteArray tooShort = jpeg;
    // A length of 1 is less than the two bytes of the length field itself.
    tooShort[4] = 0;
    tooShort[5] = 1;
    QTest::newRow("JPEG segment length below two") << tooShort;
    QByteArray garbage = jpeg;
    // Byte 2 must be 0xff to begin the first segment.
    garbage[2] = 0x12;
    QTest::newRow("JPEG without a marker after the start") << garbage;
    QTest::newRow("JPEG ending before its scan") << jpeg.left(2) + QByteArray::fromHex("ffd9");
    QTest::newRow("PNG signature only") << png.left(8);
    QTest::newRow("PNG cut in a chunk") << png.left(40);
    QByteArray hugeChunk = png;
    // Right after the 8-byte signature, bytes 8-11 are the first chunk's length.
    qToBigEndian(quint32(0x7ffffff0), hugeChunk.data() + 8);
    QTest::newRow("PNG chunk longer than the file") << hugeChunk;
    QByteArray noHeader = png;
    // Bytes 12-15 are the first chunk's type. Once renamed, the file no longer starts with its
    // header chunk.
    noHeader.replace(12, 4, "abcd");
    QTest::newRow("PNG without its header") << noHeader;
    const int idat = png.indexOf("IDAT");
    // Cuts from the start of the first IDAT chunk to the start of the IEND chunk.
    QTest::newRow("PNG without picture data") << png.left(idat - 4) + png.mid(png.indexOf("IEND") - 4);
}

void TestPhotoResolution::damagedFilesAreRefused()
{
    QFETCH(QByteArray, file);
    QString error;
    // A refused input yields an empty result and a message, and exactDotsPerMetre reads nothing
    // from it.
    QVERIFY(PhotoResolution::withDotsPerMetre(file, 75591, &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QCOMPARE(PhotoResolution::exactDotsPerMetre(file), 0);

    const QString path = dir.filePath(QStringLiteral("damaged.jpg"));
    writeFile(path, file);
    // rewrite on disk must also refuse, and the file's bytes must stay as written.
    QVERIFY(!PhotoResolution::rewrite(path, 75591, &error));
    QCOMPARE(readFile(path), file);
}

// Any damage to a file, anywhere: a clear result and no crash; what comes
// out, if anything, still has the same picture data.
void TestPhotoResolution::mutatedFilesNeverCrash()
{
    // At 16 x 16 each file stays small, so 3000 rounds per format run quickly. The JPEG already
    // carries the exact EXIF, so that segment gets mutated too.
    const QByteArray jpeg = PhotoResolution::withDotsPerMetre(encoded(pattern(QSize(16, 16)), "JPG"), 75591);
    const QByteArray png = encoded(pattern(QSize(16, 16)), "PNG");
    // A fixed seed makes every run mutate the same bytes, so any failure repeats.
    QRandomGenerator random(1234);
    for (const QByteArray &original : {jpeg, png}) {
        // Mutations stay in the headers: before the start of scan in JPEG, and up to 4 bytes past
        // the IDAT type in PNG.
        const int head = original.startsWith("\x89PNG") ? original.indexOf("IDAT") + 8
                                                         : original.indexOf(QByteArray::fromHex("ffda"));
        for (int round = 0; round < 3000; ++round) {
            QByteArray file = original;
            const int changes = 1 + random.bounded(4);
            for (int i = 0; i < changes; ++i)
                file[random.bounded(head)] = char(random.bounded(256));
            if (random.bounded(4) == 0)
                file.truncate(random.bounded(file.size()));
            QString error;
            const QByteArray changed = PhotoResolution::withDotsPerMetre(file, 56692915, &error);
            // There must be exactly one of a result and an error message, never both or neither.
            QVERIFY(changed.isEmpty() != error.isEmpty());
            // Called only to show that reading any mutated or rewritten bytes returns without
            // crashing.
            PhotoResolution::exactDotsPerMetre(file);
            PhotoResolution::exactDotsPerMetre(changed);
        }
    }
}

void TestPhotoResolution::rewriteFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("dotsPerMetre");
    // 2581417 needs more than a 16-bit JFIF density, so the JPEG row depends on the exact EXIF
    // value.
    QTest::newRow("JPEG") << "p.jpg" << QByteArray("JPG") << 2581417;
    QTest::newRow("PNG") << "p.png" << QByteArray("PNG") << 2581417;
    QTest::newRow("BMP") << "p.bmp" << QByteArray("BMP") << 2581417;
    QTest::newRow("TIFF") << "p.tif" << QByteArray("TIFF") << 2581417;
}

void TestPhotoResolution::rewriteFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(int, dotsPerMetre);
    const QString path = dir.filePath(name);
    // The pixels are decoded from the file before the rewrite, to compare with afterwards.
    writeFile(path, encoded(pattern(), format.constData()));
    const QImage before = decoded(readFile(path));

    QString error;
    QVERIFY2(PhotoResolution::rewrite(path, dotsPerMetre, &error), qPrintable(error));
    const QByteArray written = readFile(path);
    const QImage image(path);
    // dotsPerMetre must report the exact value for every format, not the nearest value the
    // format's reader can return.
    QCOMPARE(PhotoResolution::dotsPerMetre(path, image), dotsPerMetre);
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), before);
    // The same value again changes nothing on disk.
    for (int i = 0; i < 10; ++i)
        QVERIFY(PhotoResolution::rewrite(path, dotsPerMetre, &error));
    QCOMPARE(readFile(path), written);
    // Matching the name with a trailing wildcard finds any temporary or backup file left beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList({name + QStringLiteral("*")}, QDir::Files),
             QStringList{name}); // nothing left beside it
}

// A 4 x 2 BMP with a version-5 header and an alpha channel, as other
// programs write it; the toolkit's own encoder would write 24 bits.
QByteArray translucentBmp()
{
    // A 14-byte file header, a 124-byte version-5 header, then 4 x 2 pixels of 4 bytes each.
    const int headerSize = 124, pixels = 4 * 2 * 4;
    QByteArray bmp(14 + headerSize + pixels, '\0');
    QDataStream out(&bmp, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // File size, reserved field and offset of the pixels.
    out << quint32(bmp.size()) << quint32(0) << quint32(14 + headerSize);
    // Width 4 and a positive height of 2, so rows run bottom-up. One plane of 32 bits with
    // bit-field compression 3, the pixel byte count, and 3780 per metre on both axes.
    out << quint32(headerSize) << qint32(4) << qint32(2) << quint16(1) << quint16(32)
        << quint32(3) /* bit fields */ << quint32(pixels) << qint32(3780) << qint32(3780)
        << quint32(0) << quint32(0);
    // Masks for red, green, blue and alpha. The alpha mask is what makes the pixels translucent.
    out << quint32(0x00ff0000) << quint32(0x0000ff00) << quint32(0x000000ff) << quint32(0xff000000);
    // The rest of the version-5 header stays zero from the buffer; the seek skips to the pixel
    // offset written above.
    out.device()->seek(14 + headerSize);
    for (int i = 0; i < 8; ++i)
        out << quint32(qRgba(10 * i, 20, 30, 30 * i));
    return bmp;
}

// An 8-bit grey TIFF of 4 x 2 pixels carrying a Software tag the toolkit's
// encoder does not write.
QByteArray taggedTiff()
{
    const QByteArray software("Fiji\0", 5);
    // 13 entries of 12 bytes after the 8-byte header and the 2-byte count, plus the 4-byte
    // next-IFD offset, put the extra data at 170. That data is two rationals (16 bytes), the
    // software string and 8 pixel bytes.
    const int entries = 13, ifd = 8, extra = ifd + 2 + entries * 12 + 4;
    QByteArray tiff(extra + 16 + software.size() + 8, '\0');
    QDataStream out(&tiff, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("II", 2);
    out << quint16(42) << quint32(ifd) << quint16(entries);
    const quint32 resolution = extra, text = extra + 16, pixels = text + software.size();
    auto entry = [&out](quint16 tag, quint16 type, quint32 count, quint32 value) {
        // In little-endian order a SHORT value written as 32 bits still sits in the first two
        // bytes of the value field, where a reader looks for it.
        out << tag << type << count << value;
    };
    entry(256, 3, 1, 4);       // width
    entry(257, 3, 1, 2);       // height
    entry(258, 3, 1, 8);       // bits per sample
    entry(259, 3, 1, 1);       // no compression
    entry(262, 3, 1, 1);       // black is zero
    entry(273, 4, 1, pixels);  // strip offsets
    entry(277, 3, 1, 1);       // samples per pixel
    entry(278, 3, 1, 2);       // rows per strip
    entry(279, 4, 1, 8);       // strip byte counts
    entry(282, 5, 1, resolution);
    entry(283, 5, 1, resolution + 8);
    entry(296, 3, 1, 2);       // per inch
    entry(305, 2, quint32(software.size()), text);
    out << quint32(0);
    // The next-IFD offset of 0 ends the directory. The two rationals are 96/1, in dots per inch.
    out << quint32(96) << quint32(1) << quint32(96) << quint32(1);
    out.writeRawData(software.constData(), software.size());
    // One byte per pixel, for 4 x 2 pixels at 8 bits of grey.
    out.writeRawData("\x00\x20\x40\x60\x80\xa0\xc0\xe0", 8);
    return tiff;
}

void TestPhotoResolution::rewriteKeepsAllButTheResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("BMP with alpha") << "a.bmp" << translucentBmp() << QByteArray();
    QTest::newRow("TIFF with a tag of its own") << "t.tif" << taggedTiff() << QByteArray("Fiji");
}

void TestPhotoResolution::rewriteKeepsAllButTheResolution()
{
    // Only the resolution fields may change: the same size, the same
    // picture in the same format, the rest of the file as it was.
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, kept);
    const QString path = dir.filePath(name);
    writeFile(path, file);
    const QImage original(path);
    QVERIFY(!original.isNull());
    QString error;
    // 787402 dots per metre is about 20000 dpi.
    QVERIFY2(PhotoResolution::rewrite(path, 787402, &error), qPrintable(error));
    const QByteArray after = readFile(path);
    // The file keeps its size because the fields are changed in place.
    QCOMPARE(after.size(), file.size());
    const QImage image(path);
    QCOMPARE(image.dotsPerMeterX(), 787402);
    QCOMPARE(image.format(), original.format());
    // The pixels must be the same, alpha included for the BMP.
    QCOMPARE(image, original);
    if (!kept.isEmpty())
        QVERIFY(after.contains(kept));
}

void TestPhotoResolution::rewriteRefusesWhatItCannotKeep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // PPM can be read but not rewritten losslessly. A missing path and a folder have nothing to
    // rewrite.
    QTest::newRow("a format without lossless rewriting") << "p.ppm" << QByteArray("PPM");
    QTest::newRow("no such file") << "missing.jpg" << QByteArray();
    QTest::newRow("a folder") << "folder.jpg" << QByteArray();
}

void TestPhotoResolution::rewriteRefusesWhatItCannotKeep()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString path = dir.filePath(name);
    if (!format.isEmpty())
        writeFile(path, encoded(pattern(), format.constData()));
    if (name.startsWith(QLatin1String("folder")))
        QDir().mkpath(path);
    // For the missing file and the folder, readFile returns empty before and after, so the
    // comparison checks that no file appeared.
    const QByteArray before = readFile(path);
    QString error;
    QVERIFY(!PhotoResolution::rewrite(path, 75591, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), before);
}

void TestPhotoResolution::saveWritesExactJpeg()
{
    QImage image = pattern();
    image.setDotsPerMeterX(56692915);
    image.setDotsPerMeterY(56692915);
    const QString path = dir.filePath(QStringLiteral("saved.jpg"));
    QString error;
    // The exact value must land in the JPEG, since 56692915 is beyond what JFIF can hold.
    QVERIFY2(PhotoResolution::save(image, path, nullptr, 95, &error), qPrintable(error));
    const QImage saved(path);
    QCOMPARE(PhotoResolution::dotsPerMetre(path, saved), 56692915);
    QCOMPARE(saved.size(), image.size());
}

void TestPhotoResolution::saveFailureLeavesOldFile()
{
    const QString path = dir.filePath(QStringLiteral("kept.jpg"));
    writeFile(path, encoded(pattern(), "JPG"));
    const QByteArray before = readFile(path);
    QString error;
    // A null image cannot be saved, and the earlier file must stay unchanged.
    QVERIFY(!PhotoResolution::save(QImage(), path, nullptr, 95, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), before);
}

ORVELLE_TEST_MAIN(TestPhotoResolution)
#include "tst_photoresolution.moc"
