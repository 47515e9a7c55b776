/*
 * Checks the naming and writing rules of CaptureFiles. Names come from a capture time, and a
 * collision suffix is checked against every extension of a capture. It also covers import names,
 * recognising capture names and judging folders. Photo saves and copies must be all-or-nothing and
 * must never overwrite an existing file. Each test builds its situation in a fresh QTemporaryDir
 * with the helpers below, calls one static function and compares the result or the folder's
 * listing. Data-driven tests pair a _data function that fills rows with a body that fetches them
 * by column name.
 */
#include "capture/capturefiles.h"
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "filesizelimit.h"
#include "testharness.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Fixed capture time for every naming test. It formats as 250314090503007: two-digit year 25,
// month 03, day 14, hour 09, minute 05, second 03 and millisecond 007. Every expected stem below
// starts from that string.
const QDateTime PiDay(QDate(2025, 3, 14), QTime(9, 5, 3, 7));

// Creates or truncates a file with the given content. On failure QVERIFY returns only from this
// void helper, so the calling test goes on and fails later on the missing file. The file is closed
// when QFile goes out of scope.
void touch(const QString &path, const QByteArray &content = QByteArray())
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Returns an empty array both for an empty file and for one that cannot be opened, so a comparison
// with expected content fails in either case.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture that does not compress: its JPEG is large.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 needs the top byte of each pixel word to be 0xff. OR-ing each random word
        // with 0xff000000 makes it opaque and leaves the three colour bytes random.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random->generate() | 0xff000000u;
    }
    return image;
}

QStringList entries(const QString &folder)
{
    // Hidden and System entries are listed too, so a leftover dot-prefixed temporary or a special
    // file shows up and fails the emptiness and exact-listing checks.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

class TestCaptureFiles : public QObject
{
    Q_OBJECT

private slots:
    void captureName();
    void uniqueStem_data();
    void uniqueStem();
    void capturePaths_data();
    void capturePaths();
    void importPath_data();
    void importPath();
    void captureNames_data();
    void captureNames();
    void usableFolder_data();
    void usableFolder();
    void magnificationInResolution_data();
    void magnificationInResolution();
    void photoIsWrittenComplete();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void newFileNeverReplacesOne_data();
    void newFileNeverReplacesOne();
    void copyIsByteForByte();
    void copyRefusesWhatIsNoFile();
    void copyFileKeepsExisting();
};

void TestCaptureFiles::captureName()
{
    QCOMPARE(CaptureFiles::captureName(PiDay), QStringLiteral("250314090503007"));
}

void TestCaptureFiles::uniqueStem_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("stem");
    // Each row lists the files already present and the stem that uniqueStem should return when
    // both .jpg and .mp4 count as taken extensions.
    QTest::newRow("free name is kept") << QStringList() << "250314090503007";
    QTest::newRow("taken photo gets a suffix") << QStringList{"250314090503007.jpg"}
                                               << "250314090503007_1";
    // The _1 stem is taken by its .mp4 alone, although no _1.jpg exists, so the suffix moves on to
    // _2. A stem is free only when none of the counted extensions uses it.
    QTest::newRow("a poster alone takes the name too")
        << QStringList{"250314090503007.jpg", "250314090503007_1.mp4"} << "250314090503007_2";
    QTest::newRow("other extensions do not count") << QStringList{"250314090503007.png"}
                                                   << "250314090503007";
}

void TestCaptureFiles::uniqueStem()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, stem);
    QTemporaryDir dir;
    for (const QString &name : existing)
        touch(dir.filePath(name));
    QCOMPARE(CaptureFiles::uniqueStem(dir.path(), QStringLiteral("250314090503007"),
                                      {QStringLiteral(".jpg"), QStringLiteral(".mp4")}),
             stem);
}

void TestCaptureFiles::capturePaths_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("paths");
    const QString stem = QStringLiteral("250314090503007");
    QTest::newRow("photo") << QStringList() << "photo" << QStringList{stem + ".jpg"};
    QTest::newRow("second photo in that millisecond")
        << QStringList{stem + ".jpg"} << "photo" << QStringList{stem + "_1.jpg"};
    QTest::newRow("video and its poster")
        << QStringList() << "video" << QStringList{stem + ".mp4", stem + ".jpg"};
    // The plain stem is taken by a photo, so the video and its poster move to _1 together. The
    // poster shares the video's stem with a .jpg extension.
    QTest::newRow("a photo's name is no video's")
        << QStringList{stem + ".jpg"} << "video"
        << QStringList{stem + "_1.mp4", stem + "_1.jpg"};
    QTest::newRow("still kept as bmp") << QStringList() << "still" << QStringList{stem + ".bmp"};
    // A still is saved as .bmp, yet an existing .jpg with the plain stem still forces _1, so the
    // .jpg name counts for stills as well.
    QTest::newRow("still whose jpeg name is taken")
        << QStringList{stem + ".jpg"} << "still" << QStringList{stem + "_1.bmp"};
}

void TestCaptureFiles::capturePaths()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, kind);
    QFETCH(QStringList, paths);
    QTemporaryDir dir;
    for (const QString &name : existing)
        touch(dir.filePath(name));
    QStringList made;
    if (kind == QLatin1String("photo")) {
        made << CaptureFiles::newPhotoPath(dir.path(), PiDay);
    } else if (kind == QLatin1String("video")) {
        const CaptureFiles::VideoFiles files =
            CaptureFiles::newVideoFiles(dir.path(), PiDay, QStringLiteral(".mp4"));
        made << files.video << files.poster;
    } else {
        made << CaptureFiles::newStillPath(dir.path(), PiDay);
    }
    // The table holds relative names because the temporary path is only known here. They are
    // joined to it with '/' to match the full paths the functions return.
    for (QString &name : paths)
        name = dir.path() + QLatin1Char('/') + name;
    QCOMPARE(made, paths);
}

void TestCaptureFiles::importPath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    // The suffix goes before the last dot, so a.b.png becomes a.b_1.png, and a name without a dot
    // takes it at the end. A leftover slide.jpg.annotations.json counts as taking slide.jpg.
    QTest::newRow("a free name is kept") << QStringList() << "/elsewhere/slide.jpg" << "slide.jpg";
    QTest::newRow("a taken name gets _1") << QStringList{"slide.jpg"} << "/elsewhere/slide.jpg"
                                          << "slide_1.jpg";
    QTest::newRow("and then _2") << QStringList{"slide.jpg", "slide_1.jpg"}
                                 << "/elsewhere/slide.jpg" << "slide_2.jpg";
    QTest::newRow("dots inside the name") << QStringList{"a.b.png"} << "/x/a.b.png" << "a.b_1.png";
    QTest::newRow("no extension") << QStringList{"slide"} << "/x/slide" << "slide_1";
    QTest::newRow("drawings left by a deleted photo") << QStringList{"slide.jpg.annotations.json"}
                                                      << "/elsewhere/slide.jpg" << "slide_1.jpg";
}

void TestCaptureFiles::importPath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QTemporaryDir dir;
    for (const QString &file : existing)
        touch(dir.filePath(file));
    QCOMPARE(CaptureFiles::importPath(dir.path(), source), dir.filePath(name));
}

void TestCaptureFiles::captureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("capture");
    // A capture name is exactly 15 digits, optionally an underscore with at least one digit, then
    // exactly the given suffix. The 14- and 16-digit stems, the letter, the bare underscore and
    // any trailing text after the suffix are each rejected.
    QTest::newRow("photo") << "250314090503007.jpg" << ".jpg" << true;
    QTest::newRow("photo with a number") << "250314090503007_12.jpg" << ".jpg" << true;
    QTest::newRow("video") << "250314090503007.mp4" << ".mp4" << true;
    QTest::newRow("other suffix") << "250314090503007.png" << ".jpg" << false;
    QTest::newRow("stem too short") << "25031409050300.jpg" << ".jpg" << false;
    QTest::newRow("stem too long") << "2503140905030071.jpg" << ".jpg" << false;
    QTest::newRow("letters in the stem") << "25031409050300x.jpg" << ".jpg" << false;
    QTest::newRow("underscore without a number") << "250314090503007_.jpg" << ".jpg" << false;
    QTest::newRow("a name of the user's") << "holiday.jpg" << ".jpg" << false;
    QTest::newRow("annotations beside a photo") << "250314090503007.jpg.annotations.json" << ".jpg" << false;
    QTest::newRow("a temporary file") << ".250314090503007.jpg.a1B2c3" << ".jpg" << false;
}

void TestCaptureFiles::captureNames()
{
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    QFETCH(bool, capture);
    QCOMPARE(CaptureFiles::isCaptureName(name, suffix), capture);
}

void TestCaptureFiles::usableFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("usable");
    // The expected rules: the folder must be absolute and must not resolve to the root in any
    // spelling. It must exist as a folder or have an existing folder as its direct parent, and a
    // plain file at the path or above it makes it unusable.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("relative") << "Pictures" << false;
    QTest::newRow("the root") << "/" << false;
    QTest::newRow("the root, spelled long") << "//./" << false;
    QTest::newRow("an existing folder") << "@" << true;
    QTest::newRow("a folder yet to be made") << "@/new" << true;
    // The missing parent may be a drive that is not mounted.
    QTest::newRow("a folder whose parent is missing") << "@/new/deeper" << false;
    QTest::newRow("a file in the way") << "@/file" << false;
    QTest::newRow("under a file") << "@/file/photos" << false;
}

void TestCaptureFiles::usableFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    // The plain file exists before the check so that the "file in the way" and "under a file" rows
    // find it.
    touch(dir.filePath(QStringLiteral("file")));
    // Each '@' in a row is replaced with the temporary folder's path before the check.
    folder.replace(QLatin1Char('@'), dir.path());
    QCOMPARE(CaptureFiles::isUsableFolder(folder), usable);
}

void TestCaptureFiles::magnificationInResolution_data()
{
    QTest::addColumn<float>("magnification");
    QTest::addColumn<QString>("readBack");
    // Each row gives the magnification passed to savePhoto and the text Magnification::format
    // should produce after the density is read back. Values below 1, infinity, NaN and 1e30 all
    // come back as None.
    QTest::newRow("none") << 0.0f << QStringLiteral("None");
    QTest::newRow("below 1 is none") << 0.999f << QStringLiteral("None");
    QTest::newRow("1") << 1.0f << QStringLiteral("1.000");
    QTest::newRow("20") << 20.0f << QStringLiteral("20.000");
    QTest::newRow("12.5") << 12.5f << QStringLiteral("12.500");
    // With the frame at 3780 dots per metre, magnification 2000 means 7.56 million dots per metre,
    // about 192000 per inch. That is more than 65535, the limit of a 16-bit density field, yet the
    // row expects 2000.000 back exactly.
    QTest::newRow("beyond the 16-bit density") << 2000.0f << QStringLiteral("2000.000");
    QTest::newRow("infinity is none") << std::numeric_limits<float>::infinity() << QStringLiteral("None");
    QTest::newRow("nan is none") << std::numeric_limits<float>::quiet_NaN() << QStringLiteral("None");
    QTest::newRow("too large to store is none") << 1e30f << QStringLiteral("None");
}

// A saved photo reads back at the magnification it was taken with.
void TestCaptureFiles::magnificationInResolution()
{
    QFETCH(float, magnification);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::gray);
    frame.setDotsPerMeterX(3780);
    frame.setDotsPerMeterY(3780);
    const QString path = CaptureFiles::newPhotoPath(dir.path(), PiDay);
    QVERIFY(CaptureFiles::savePhoto(frame, path, magnification));
    // PhotoResolution gets both the path and the decoded image. Its dots per metre are turned back
    // into a magnification against 96, and None is the text for no magnification.
    const int dotsPerMetre = PhotoResolution::dotsPerMetre(path, QImage(path));
    QCOMPARE(Magnification::format(Magnification::fromPixelsPerMetre(dotsPerMetre, 96),
                                   QStringLiteral("None")),
             readBack);
}

void TestCaptureFiles::photoIsWrittenComplete()
{
    QTemporaryDir dir;
    const QString path = CaptureFiles::newPhotoPath(dir.path(), PiDay);
    QImage frame = noise(320, 240);
    frame.setDotsPerMeterX(3780);
    frame.setDotsPerMeterY(3780);
    QString error;
    // The photo is saved at magnification 20 with quality 95, and the error text is printed if the
    // save fails.
    QVERIFY2(CaptureFiles::savePhoto(frame, path, 20, 95, &error), qPrintable(error));
    QCOMPARE(entries(dir.path()), QStringList{QFileInfo(path).fileName()}); // nothing beside it
    const QByteArray bytes = contentOf(path);
    // A complete JPEG starts with the FF D8 marker and ends with FF D9, so a truncated file fails
    // one of these checks.
    QVERIFY(bytes.startsWith("\xff\xd8"));
    QVERIFY(bytes.endsWith("\xff\xd9"));
    const QImage saved(path);
    // The saved density should be 3780 × 20 = 75600 dots per metre, rounded through whole dots per
    // inch. 75600 / 39.37 ≈ 1920.2 is stored as 1920, which reads back as about 75591.
    QCOMPARE(saved.size(), frame.size());
    // JPEG keeps the density in whole dots per inch.
    QVERIFY(qAbs(saved.dotsPerMeterX() - 75591) < 40);
    // A new file is readable as any other the user makes.
    const mode_t umaskNow = ::umask(0);
    ::umask(umaskNow);
    // The mode is compared with 0666 masked by the umask read just above, so a umask of 022 gives
    // 0644. The umask can only be read by setting it, hence the set to 0 and the restore right
    // after.
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0666 & ~umaskNow);
}

void TestCaptureFiles::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("photo") << "photo";
    QTest::newRow("copy") << "copy";
}

void TestCaptureFiles::failedWriteLeavesNothing()
{
    // The disk fills up (or the program is killed) part-way through the
    // file: nothing may stay under the final name, which the gallery lists.
    QFETCH(QString, kind);
    QTemporaryDir source;
    QTemporaryDir dir;
    // The noise picture is also saved as a PNG source for the copy row. It cannot be compressed,
    // so it stays far above the 64 KiB limit set below.
    const QImage frame = noise(1280, 1024);
    const QString original = source.filePath(QStringLiteral("big.png"));
    if (kind == QLatin1String("copy"))
        QVERIFY(frame.save(original));
    const QString path = dir.filePath(kind == QLatin1String("copy") ? QStringLiteral("big.png")
                                                                    : QStringLiteral("big.jpg"));
    bool written = true;
    {
        // The limit object lives only inside these braces, so the checks after it run without the
        // cap.
        const FileSizeLimit limit(64 * 1024);
        written = kind == QLatin1String("copy") ? CaptureFiles::copyToNewFile(original, path)
                                                : CaptureFiles::savePhoto(frame, path, 0);
    }
    // The write must report failure, and neither the final name nor any other entry may remain in
    // the folder.
    QVERIFY(!written);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(entries(dir.path()), QStringList());
}

void TestCaptureFiles::newFileNeverReplacesOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("photo") << "photo";
    QTest::newRow("copy") << "copy";
}

void TestCaptureFiles::newFileNeverReplacesOne()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.jpg"));
    QVERIFY(noise(64, 48).save(source));
    const QString path = dir.filePath(QStringLiteral("taken.jpg"));
    // The target already holds known content. Both a photo save and a copy must fail, leave it
    // byte-identical and add no file beside source.jpg.
    touch(path, "the user's");
    const bool written = kind == QLatin1String("copy")
                             ? CaptureFiles::copyToNewFile(source, path)
                             : CaptureFiles::savePhoto(noise(64, 48), path, 0);
    QVERIFY(!written);
    QCOMPARE(contentOf(path), QByteArray("the user's"));
    QCOMPARE(entries(dir.path()), QStringList({"source.jpg", "taken.jpg"}));
}

void TestCaptureFiles::copyIsByteForByte()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("slide.jpg"));
    QByteArray bytes;
    // The source is 3 MiB plus 17 bytes of a pattern that repeats every 256 bytes, because 7 is
    // odd. A copy that drops or repeats a chunk, or loses the odd tail, changes the bytes.
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i)
        bytes.append(char(i * 7));
    touch(source, bytes);
    const QString copy = dir.filePath(QStringLiteral("copy.jpg"));
    QString error;
    QVERIFY2(CaptureFiles::copyToNewFile(source, copy, &error), qPrintable(error));
    QCOMPARE(contentOf(copy), bytes);
    // The source is checked too, to show that copying left it unchanged.
    QCOMPARE(contentOf(source), bytes);
}

void TestCaptureFiles::copyRefusesWhatIsNoFile()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    // Opening a FIFO for reading waits for a writer, so a copy that opened it without checking the
    // file type would hang; the 5-second bound catches that. A directory as the source must be
    // refused as well.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!CaptureFiles::copyToNewFile(fifo, dir.filePath(QStringLiteral("copy.jpg"))));
    QVERIFY(!CaptureFiles::copyToNewFile(dir.path(), dir.filePath(QStringLiteral("copy2.jpg"))));
    QVERIFY(clock.elapsed() < 5000); // no wait for a writer that never comes
    // The refused FIFO copy must not leave copy.jpg behind.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("copy.jpg"))));
}

void TestCaptureFiles::copyFileKeepsExisting()
{
    QTemporaryDir from;
    QTemporaryDir to;
    const QString source = from.filePath(QStringLiteral("a.jpg"));
    touch(source, "new");
    // CopyFile takes a target folder and keeps the source's file name, so the copy lands at a.jpg
    // there.
    QVERIFY(CopyFile(source, to.path()));
    const QString existing = to.filePath(QStringLiteral("a.jpg"));
    QCOMPARE(contentOf(existing), QByteArray("new"));
    // After the copy is overwritten with "old", a second CopyFile must report failure and leave
    // that content untouched.
    touch(existing, "old");
    QVERIFY(!CopyFile(source, to.path()));
    QCOMPARE(contentOf(existing), QByteArray("old"));
}

ORVELLE_TEST_GUILESS_MAIN(TestCaptureFiles)
#include "tst_capturefiles.moc"
