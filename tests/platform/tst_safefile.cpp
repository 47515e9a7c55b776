/*
 * Tests SafeFile, which the tests require to replace a file's contents whole or leave the old
 * contents in place. writeAll takes a byte array, writeWith hands a QIODevice to a callback, and a
 * SafeFile object is used through open, write and commit. Each test works in a QTemporaryDir and
 * checks the target's contents, the error text, and, through entries(), that no extra file is left
 * in the folder. Failures are provoked with FileSizeLimit, active only inside a block, and with
 * SmallDisk, whose test is skipped when it cannot mount.
 */
#include "platform/safefile.h"
#include "filesizelimit.h"
#include "smalldisk.h"
#include "testharness.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare the same.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper, so the calling test keeps running after a
// failed write, though the failure is recorded.
void put(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Only the files a test made itself: no temporary file stays behind.
QStringList entries(const QString &folder)
{
    // Hidden and System are included so a dot-named or special temporary file also shows up;
    // sorting by name keeps QStringList comparisons independent of directory order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot, QDir::Name);
}

// Fills 400 × 300 pixels with pseudo-random colours, which compress badly, so a PNG of it is far
// larger than the 2000 limit used below.
QImage noisyPicture()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Linear congruential step in quint32, which wraps modulo 2^32: from seed 7 the first
            // value is 3429651764, and its top 24 bits (>> 8) give the first pixel 0xCC6C55.
            seed = seed * 1103515245u + 12345u;
            picture.setPixel(x, y, seed >> 8);
        }
    }
    return picture;
}

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesWhole_data();
    void replacesWhole();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void fullDiskKeepsTheOldFile();
    void writerThatIgnoresFailuresStillFails();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
    void linkToAFileStaysALink();
    void createNewNeverReplaces();
    void keepsPermissions();
    void seekingWriterWritesWholeFile();
    void abandonedFileLeavesNothing();
};

// The rows cover creating, shrinking, growing and emptying, so a leftover tail of the old contents
// would show; 3 << 20 is 3145728 bytes.
void TestSafeFile::replacesWhole_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << QByteArray("fresh");
    QTest::newRow("longer file becomes shorter") << QByteArray(100000, 'x') << QByteArray("y");
    QTest::newRow("shorter file becomes longer") << QByteArray("y") << QByteArray(3 << 20, 'z');
    QTest::newRow("emptied on purpose") << QByteArray("old") << QByteArray();
}

void TestSafeFile::replacesWhole()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.db"));
    // An empty before means no file exists yet, so the "new file" row tests creation rather than
    // replacement.
    if (!before.isEmpty())
        put(path, before);
    QString error;
    QVERIFY2(SafeFile::writeAll(path, after, &error), qPrintable(error));
    QCOMPARE(contents(path), after);
    // Only list.db remains, so the write left no temporary file beside it.
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("list.db")});
}

// Limits of 0, of 4096 and of 1 << 20 with a size one byte larger (1048577), so the write fails
// before anything lands, in the middle, and at the last byte.
void TestSafeFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("size");
    QTest::newRow("nothing fits") << 0 << 300;
    QTest::newRow("stops part-way") << 4096 << 10000;
    QTest::newRow("stops in the last block") << (1 << 20) << (1 << 20) + 1;
}

void TestSafeFile::failedWriteKeepsTheOldFile()
{
    QFETCH(int, limit);
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawings.json"));
    put(path, "the user's drawings");
    QString error;
    {
        // The limit holds only inside this block, so the checks below read the file without it.
        FileSizeLimit full(rlim_t(limit));
        QVERIFY(!SafeFile::writeAll(path, QByteArray(size, 'n'), &error));
    }
    QCOMPARE(contents(path), QByteArray("the user's drawings"));
    // The message must begin with the target path followed by ": ".
    QVERIFY2(error.startsWith(path + QStringLiteral(": ")), qPrintable(error));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("drawings.json")});
}

void TestSafeFile::fullDiskKeepsTheOldFile()
{
    QTemporaryDir dir;
    SmallDisk disk(dir.filePath(QStringLiteral("disk")), 256);
    // Where SmallDisk cannot mount, the test is skipped with its reason instead of failing.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QString path = dir.filePath(QStringLiteral("disk/PhotolistView.db"));
    put(path, QByteArray(300, 'p'));
    disk.fill();
    QString error;
    QVERIFY(!SafeFile::writeAll(path, QByteArray(300, 'q'), &error));
    // The error must carry the system's text for ENOSPC, as std::strerror gives it, in the local
    // encoding.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(error));
    QCOMPARE(contents(path), QByteArray(300, 'p'));
    // The listing holds only the old database and the ballast file, so the failed write removed
    // its partial copy even on the full disk.
    QCOMPARE(entries(dir.filePath(QStringLiteral("disk"))),
             (QStringList{QStringLiteral("PhotolistView.db"), QStringLiteral("ballast")}));
    // release(1 << 16), that is 65536, frees room; the same write then succeeds, showing the
    // failure came only from the lack of space.
    disk.release(1 << 16);
    QVERIFY2(SafeFile::writeAll(path, QByteArray(300, 'q'), &error), qPrintable(error));
    QCOMPARE(contents(path), QByteArray(300, 'q'));
}

void TestSafeFile::writerThatIgnoresFailuresStillFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.png"));
    put(path, "an earlier export");
    QString error;
    bool ok = true;
    {
        FileSizeLimit full(2000);
        // The callback ignores the writer's result and always returns true; the test still expects
        // writeWith to fail under the 2000 limit, so the device's own write errors have to decide
        // the outcome.
        ok = SafeFile::writeWith(
            path,
            [](QIODevice &device, QString *) {
                QImageWriter(&device, "png").write(noisyPicture());
                return true;
            },
            &error);
    }
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), QByteArray("an earlier export"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("export.png")});
}

void TestSafeFile::refusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    // Each row turns path into something other than a regular file: /dev/null, a link to it, the
    // pipe, a link to the pipe, a folder, or a link to the missing "gone".
    QTest::newRow("device") << "device";
    QTest::newRow("link to a device") << "device link";
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("link to a pipe") << "fifo link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to nothing") << "dangling link";
}

void TestSafeFile::refusesWhatIsNoFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    // The pipe is made for every row, so before always lists it; 0600 limits it to the owner.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = dir.filePath(QStringLiteral("VideolistView.db"));
    if (kind == QLatin1String("device"))
        path = QStringLiteral("/dev/null");
    else if (kind == QLatin1String("device link"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    else if (kind == QLatin1String("fifo"))
        path = fifo;
    else if (kind == QLatin1String("fifo link"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));

    const QStringList before = entries(dir.path());
    QString error;
    // isReplaceable already says no, and writeAll refuses with an error that starts with the path.
    QVERIFY(!SafeFile::isReplaceable(path));
    QVERIFY(!SafeFile::writeAll(path, "list", &error));
    QVERIFY(error.startsWith(path));
    // Nothing in the folder was added or removed, and the link targets were not touched: /dev/null
    // is still no regular file and no "gone" was created.
    QCOMPARE(entries(dir.path()), before);
    QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

void TestSafeFile::linkToAFileStaysALink()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.db"));
    const QString link = dir.filePath(QStringLiteral("PhotolistView.db"));
    put(real, "old");
    QVERIFY(QFile::link(real, link));
    // Writing through the link must put the new contents into real.db and leave the link a
    // symbolic link instead of replacing it with a file.
    QVERIFY(SafeFile::writeAll(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(real), QByteArray("new"));
}

void TestSafeFile::createNewNeverReplaces()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("250101120000000.jpg"));
    // With CreateNew the first write creates the file and the second fails because the name
    // exists, leaving "first".
    QVERIFY(SafeFile::writeAll(path, "first", nullptr, SafeFile::CreateNew));
    QString error;
    QVERIFY(!SafeFile::writeAll(path, "second", &error, SafeFile::CreateNew));
    QCOMPARE(contents(path), QByteArray("first"));

    // A name taken while the new file was being written stays as it is.
    const QString late = dir.filePath(QStringLiteral("late.jpg"));
    SafeFile file(late, SafeFile::CreateNew);
    QVERIFY(file.open());
    QVERIFY(file.write("mine"));
    // Another writer takes the name after open and before commit; commit must then fail rather
    // than overwrite it.
    put(late, "someone else's");
    QVERIFY(!file.commit());
    QCOMPARE(contents(late), QByteArray("someone else's"));
    // Two entries, the jpg and late.jpg, so the failed commit also removed the file it had
    // written.
    QCOMPARE(entries(dir.path()).size(), 2);
}

void TestSafeFile::keepsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings.conf"));
    put(path, "old");
    // Owner read/write plus group read, so the replacement must carry over the old file's mode.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(SafeFile::writeAll(path, "new"));
    QCOMPARE(QFile::permissions(path) & 0x0777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // A new file is made as any other program makes one, not private.
    const mode_t mask = ::umask(022);
    const QString fresh = dir.filePath(QStringLiteral("fresh.jpg"));
    QVERIFY(SafeFile::writeAll(fresh, "new"));
    ::umask(mask);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), int(0666 & ~mask));
}

void TestSafeFile::seekingWriterWritesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.tif"));
    const QImage picture = noisyPicture();
    QString error;
    QVERIFY2(SafeFile::writeWith(
                 path,
                 [&](QIODevice &device, QString *why) {
                     // The TIFF writer seeks within the device while writing; reading the file
                     // back as the same picture shows every part landed.
                     QImageWriter writer(&device, "tiff");
                     if (writer.write(picture))
                         return true;
                     *why = writer.errorString();
                     return false;
                 },
                 &error),
             qPrintable(error));
    // convertToFormat makes the read-back image comparable pixel for pixel with the RGB32
    // original.
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
}

void TestSafeFile::abandonedFileLeavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.db"));
    put(path, "old");
    {
        SafeFile file(path);
        QVERIFY(file.open());
        QVERIFY(file.write("half"));
        // While the file is open, a second entry exists beside list.db, since the new contents go
        // elsewhere until commit.
        QCOMPARE(entries(dir.path()).size(), 2);
    }
    // Leaving the scope without commit drops the new contents and that entry; the old contents
    // stay.
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("list.db")});
}

ORVELLE_TEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
