// The one rule for decoding a picture, against hostile files.
#include "gallery/picturedecoder.h"
#include "hostilepictures.h"
#include "testharness.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/stat.h>

// Data-driven tests: each *_data slot fills a table, and QtTest runs the matching slot once for
// each row, fetching that row's values with QFETCH.
class TestPictureDecoder : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void decodedSizeFollowsTheRealFormat_data();
    void decodedSizeFollowsTheRealFormat();
    void reducedDecoding_data();
    void reducedDecoding();

private:
    QString write(const QString &name, const QByteArray &content);
    // Every row of every slot shares this one temporary directory, so rows that reuse a name such
    // as "r.jpg" overwrite each other's files.
    QTemporaryDir dir;
};

// Opens with Truncate, so a reused name holds only this row's bytes and keeps nothing from an
// earlier, longer file.
QString TestPictureDecoder::write(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

namespace {
// Returns the whole file that Qt writes for the image in the named format, such as "JPG" or "PNG",
// kept in memory.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

void TestPictureDecoder::rule_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    // The problem is stored as an int so it compares directly with int(decoder.problem()). decodes
    // says whether read() must give a non-null image.
    QTest::addColumn<int>("problem");
    QTest::addColumn<bool>("decodes");
    QImage small(64, 48, QImage::Format_RGB32);
    small.fill(Qt::green);
    const QByteArray jpeg = encoded(small, "JPG");
    QTest::newRow("sound JPEG") << "a.jpg" << jpeg << int(PictureDecoder::NoProblem) << true;
    QTest::newRow("sound PNG") << "a.png" << encoded(small, "PNG") << int(PictureDecoder::NoProblem) << true;
    QTest::newRow("zero bytes") << "z.jpg" << QByteArray() << int(PictureDecoder::NotAPicture) << false;
    QTest::newRow("text named .jpg") << "t.jpg" << QByteArray("not a picture\n")
                                     << int(PictureDecoder::NotAPicture) << false;
    // Offset of the start-of-scan marker. The compressed picture data follows it.
    const int scan = jpeg.indexOf(QByteArray::fromHex("ffda"));
    // The bytes stop before the frame marker ffc0. The row expects UnknownSize.
    QTest::newRow("JPEG cut in its header") << "cut1.jpg" << jpeg.left(jpeg.indexOf(QByteArray::fromHex("ffc0")))
                                            << int(PictureDecoder::UnknownSize) << false;
    // Keeping 40 bytes past the scan marker leaves the header whole but most of the data missing.
    // The row still expects NoProblem and a non-null image.
    QTest::newRow("JPEG cut in its picture data") << "cut2.jpg" << jpeg.left(scan + 40)
                                                  << int(PictureDecoder::NoProblem) << true;
    QTest::newRow("JPEG claiming 65000 x 65000") << "huge.jpg" << jpegClaiming(65000, 65000)
                                                 << int(PictureDecoder::TooLarge) << false;
    QTest::newRow("PNG claiming 100000 x 100000") << "huge.png" << pngClaiming(100000, 100000)
                                                  << int(PictureDecoder::TooLarge) << false;
    // 504 MiB at 4 bytes a pixel: within the limit, so not decoded here.
    QTest::newRow("8-bit PNG of 11500 x 11500") << "big8.png" << pngClaiming(11500, 11500, 8)
                                                << int(PictureDecoder::NoProblem) << false;
    // The same at 16 bits a channel decodes at 8 bytes a pixel: 1 GiB.
    QTest::newRow("16-bit PNG of 11500 x 11500") << "big16.png" << pngClaiming(11500, 11500, 16)
                                                 << int(PictureDecoder::TooLarge) << false;
    // For these four kinds the content column is unused, because rule() makes the path itself
    // instead of writing a file.
    QTest::newRow("FIFO") << "fifo" << QByteArray() << int(PictureDecoder::NotARegularFile) << false;
    QTest::newRow("folder") << "folder" << QByteArray() << int(PictureDecoder::NotARegularFile) << false;
    QTest::newRow("character device") << "device" << QByteArray() << int(PictureDecoder::NotARegularFile)
                                      << false;
    QTest::newRow("missing file") << "missing" << QByteArray() << int(PictureDecoder::CannotOpen) << false;
}

// Every row reads and checks the image except the NoProblem rows with decodes false, such as the
// 8-bit 11500 x 11500 PNG, where read() is skipped. The timer covers construction and any read,
// with a limit of 10 seconds.
void TestPictureDecoder::rule()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, problem);
    QFETCH(bool, decodes);
    QString path;
    // Opening a FIFO for reading blocks until a writer appears. The row expects NotARegularFile
    // within the time limit.
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("pipe.jpg"));
        // mkfifo fails if the path already exists, so any earlier entry is removed first.
        QFile::remove(path);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        path = dir.filePath(QStringLiteral("folder.jpg"));
        // A directory whose name ends in .jpg, so the extension alone must not let it through.
        QDir().mkpath(path);
    } else if (kind == QLatin1String("device")) {
        // Reading this character device yields zero bytes without end.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("missing.jpg"));
    } else {
        path = write(kind, content);
    }
    QElapsedTimer clock;
    clock.start();
    PictureDecoder decoder(path);
    QCOMPARE(int(decoder.problem()), problem);
    // canDecode() and an empty errorString() must each hold exactly when the problem is NoProblem.
    QCOMPARE(decoder.canDecode(), problem == PictureDecoder::NoProblem);
    QCOMPARE(decoder.errorString().isEmpty(), problem == PictureDecoder::NoProblem);
    // For TooLarge the message must contain the claimed width, for example "65000" for the huge
    // JPEG row.
    if (problem == PictureDecoder::TooLarge)
        QVERIFY(decoder.errorString().contains(QString::number(decoder.size().width())));
    if (decodes || problem != PictureDecoder::NoProblem) {
        const QImage image = decoder.read();
        QCOMPARE(!image.isNull(), decodes);
    }
    QVERIFY2(clock.elapsed() < 10000, "the rule must answer at once");
}

void TestPictureDecoder::decodedSizeFollowsTheRealFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("bytesPerPixel");
    QTest::newRow("8-bit PNG") << int(QImage::Format_RGB32) << QByteArray("PNG") << 4;
    QTest::newRow("16-bit PNG") << int(QImage::Format_RGBA64) << QByteArray("PNG") << 8;
    // The greyscale JPEG is expected to count 4 bytes a pixel, not 1.
    QTest::newRow("grey JPEG still shown at 32 bits") << int(QImage::Format_Grayscale8) << QByteArray("JPG") << 4;
}

// Expects decodedBytes to be width × height × bytes per pixel: 40 × 30 × 8 = 9600 for the 16-bit
// PNG, and 40 × 30 × 4 = 4800 for the other two rows.
void TestPictureDecoder::decodedSizeFollowsTheRealFormat()
{
    QFETCH(int, format);
    QFETCH(QByteArray, type);
    QFETCH(int, bytesPerPixel);
    QImage image(40, 30, QImage::Format(format));
    image.fill(Qt::gray);
    const QString path = write(QStringLiteral("deep.") + QString::fromLatin1(type).toLower(),
                               encoded(image, type.constData()));
    PictureDecoder decoder(path);
    QVERIFY(decoder.canDecode());
    QCOMPARE(decoder.decodedBytes(), qint64(40 * 30 * bytesPerPixel));
    QCOMPARE(decoder.read().size(), QSize(40, 30));
}

void TestPictureDecoder::reducedDecoding_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<QSize>("result");
    // Scaling 1000 x 500 to width 144 keeps the 2:1 ratio, which gives 144 x 72.
    QTest::newRow("thumbnail of a wide JPEG") << QSize(1000, 500) << 144 << QSize() << QSize(144, 72);
    // The target width is larger than the picture, so the size stays 100 x 50.
    QTest::newRow("narrow picture never enlarged") << QSize(100, 50) << 144 << QSize() << QSize(100, 50);
    // A width of 0 selects read(bounds). The expected 320 x 240 fills the bounds instead of
    // keeping 2:1.
    QTest::newRow("hover picture stretched to the live view") << QSize(1000, 500) << 0 << QSize(320, 240)
                                                              << QSize(320, 240);
}

void TestPictureDecoder::reducedDecoding()
{
    QFETCH(QSize, size);
    QFETCH(int, width);
    QFETCH(QSize, bounds);
    QFETCH(QSize, result);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = write(QStringLiteral("r.jpg"), encoded(image, "JPG"));
    PictureDecoder decoder(path);
    QCOMPARE(decoder.size(), size);
    // Uses readScaledToWidth when width is positive, otherwise read(bounds).
    QCOMPARE(width > 0 ? decoder.readScaledToWidth(width).size() : decoder.read(bounds).size(), result);
    // The decoder has already been read once on the line above, so a second read() must give a
    // null image.
    QVERIFY(decoder.read().isNull()); // a decoder reads once
}

ORVELLE_TEST_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
