// What the gallery does to the user's files: nothing is removed or cut
// short before its replacement is complete.
#include "gallery/fileoperations.h"
#include "gallery/galleryfiles.h"
#include "scene/annotationsidecar.h"
#include "testharness.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file
// compares as empty instead of stopping the test.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file and writes the bytes; a failed open is not checked here, so each
// test checks the content it depends on afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Builds a fixed byte sequence whose byte i is i*13 mod 253, e.g. byte 20 is 260 mod 253 = 7, so a
// copy that is shifted, cut short or repeated no longer compares equal.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 13 % 253);
    return bytes;
}
} // namespace

// Each test works on real files in a temporary folder, which init empties before every test
// function and data row.
class TestGalleryFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void names_data();
    void names();
    void copy_data();
    void copy();
    void failedCopyLeavesTheDestination_data();
    void failedCopyLeavesTheDestination();
    void convert_data();
    void convert();
    void trash();
    void annotationsGoWithThePhoto();

private:
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Removing and recreating the folder gives every row an empty folder, which the file count checked
// at the end of copy relies on.
void TestGalleryFiles::init()
{
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

// Each row gives a path, whether it is taken for a video, and which picture stands for it; a
// suffix in upper case is not taken for a video.
void TestGalleryFiles::names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("picture");
    QTest::newRow("photo") << "/p/250314090503007.jpg" << false << "/p/250314090503007.jpg";
    QTest::newRow("video and its poster") << "/v/250314090503007.mp4" << true << "/v/250314090503007.jpg";
    QTest::newRow("suffix in upper case is no recording") << "/v/a.MP4" << false << "/v/a.MP4";
}

void TestGalleryFiles::names()
{
    QFETCH(QString, path);
    QFETCH(bool, video);
    QFETCH(QString, picture);
    QCOMPARE(GalleryFiles::isVideo(path), video);
    QCOMPARE(GalleryFiles::pictureFor(path), picture);
    // Whatever the path, the file itself is expected among the files that belong to it.
    QVERIFY(GalleryFiles::filesOf(path).contains(path));
}

void TestGalleryFiles::copy_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("link"); // how the destination is made: "", "old", "symlink", "hardlink"
    QTest::newRow("new file") << "copy.jpg" << "";
    QTest::newRow("replacing another file") << "copy.jpg" << "old";
    QTest::newRow("onto itself") << "source.jpg" << "";
    QTest::newRow("onto itself through a symbolic link") << "alias.jpg" << "symlink";
    QTest::newRow("onto itself through a hard link") << "twin.jpg" << "hardlink";
}

// Copies a 3 MiB source (3 << 20 = 3,145,728 bytes) onto the row's destination; afterwards both
// names must hold the full pattern.
void TestGalleryFiles::copy()
{
    QFETCH(QString, destination);
    QFETCH(QString, link);
    const QString source = file(QStringLiteral("source.jpg"));
    const QByteArray bytes = pattern(3 << 20); // more than one chunk
    writeFile(source, bytes);
    const QString target = file(destination);
    // The "old" row leaves a five-byte file that must be fully replaced; the link rows make target
    // name the source's own data, so a copy that truncated target before reading would destroy the
    // source.
    if (link == QLatin1String("old"))
        writeFile(target, "older");
    else if (link == QLatin1String("symlink"))
        QVERIFY(QFile::link(source, target));
    else if (link == QLatin1String("hardlink"))
        QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()), 0);
    QString error;
    QVERIFY2(GalleryFiles::copyFile(source, target, &error), qPrintable(error));
    QCOMPARE(contentOf(source), bytes);
    QCOMPARE(contentOf(target), bytes);
    // For link rows the link must still lead to the source: a copy that put a new file in its
    // place would make sameFile false.
    if (!link.isEmpty() && link != QLatin1String("old"))
        QVERIFY(GalleryFiles::sameFile(source, target)); // left alone
    // At most the source and the destination may remain, and in the "onto itself" row only one
    // file exists; any further file is a leftover from the copy.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() <= 2); // no temporary file left
}

// No row's source can be read as a regular file: it is absent, a FIFO, or a directory.
void TestGalleryFiles::failedCopyLeavesTheDestination_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing source") << "missing.jpg";
    QTest::newRow("FIFO as source") << "pipe.jpg";
    QTest::newRow("folder as source") << "folder.jpg";
}

// Opening the FIFO for reading with no writer would block, so the row only passes if copyFile
// returns; in every row it must fail with an error and leave the target's bytes as they were.
void TestGalleryFiles::failedCopyLeavesTheDestination()
{
    QFETCH(QString, source);
    const QString path = file(source);
    if (source == QLatin1String("pipe.jpg"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (source == QLatin1String("folder.jpg"))
        QDir().mkpath(path);
    const QString target = file(QStringLiteral("kept.jpg"));
    writeFile(target, "the user's photo");
    QString error;
    QVERIFY(!GalleryFiles::copyFile(path, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentOf(target), QByteArray("the user's photo"));
}

// written says whether a picture is expected at the destination; destinations starting with "old"
// get an existing file first, whose bytes must survive a failed conversion.
void TestGalleryFiles::convert_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("written");
    QTest::newRow("JPEG to PNG") << "a.jpg" << "b.png" << true;
    QTest::newRow("JPEG to TIFF over an older file") << "a.jpg" << "old.tif" << true;
    QTest::newRow("unknown format") << "a.jpg" << "old.nosuchformat" << false;
    QTest::newRow("source no picture") << "text.jpg" << "old.png" << false;
}

void TestGalleryFiles::convert()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(bool, written);
    // a.jpg is a real 64×48 picture and text.jpg holds text that no image reader decodes; 90 is
    // passed to convertPicture as a quality value.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(file(QStringLiteral("a.jpg"))));
    writeFile(file(QStringLiteral("text.jpg")), "not a picture");
    if (destination.startsWith(QLatin1String("old")))
        writeFile(file(destination), "older");
    QString error;
    QCOMPARE(GalleryFiles::convertPicture(file(source), file(destination), 90, &error), written);
    // The error must be empty exactly when a picture was written; on failure either the older file
    // keeps its bytes or, where there was none, nothing is created.
    QCOMPARE(error.isEmpty(), written);
    if (written)
        QCOMPARE(QImage(file(destination)).size(), QSize(64, 48));
    else if (destination.startsWith(QLatin1String("old")))
        QCOMPARE(contentOf(file(destination)), QByteArray("older"));
    else
        QVERIFY(!QFileInfo::exists(file(destination)));
}

// Trashing follows the layout under the generic data location: the content under Trash/files keeps
// its name and a .trashinfo under Trash/info records a Path= line.
void TestGalleryFiles::trash()
{
    const QString path = file(QStringLiteral("doomed.jpg"));
    writeFile(path, "bring me back");
    QString error;
    QVERIFY2(GalleryFiles::moveToTrash(path, &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Trash");
    QCOMPARE(contentOf(trash + QStringLiteral("/files/doomed.jpg")), QByteArray("bring me back"));
    QVERIFY(contentOf(trash + QStringLiteral("/info/doomed.jpg.trashinfo")).contains("Path="));
    // Already gone: nothing to do, nothing failed.
    QVERIFY(GalleryFiles::moveToTrash(path, &error));
}

void TestGalleryFiles::annotationsGoWithThePhoto()
{
    const QString photo = file(QStringLiteral("measured.jpg"));
    const QString annotations = AnnotationSidecar::pathFor(photo);
    writeFile(photo, "photo");
    // The annotation sidecar counts as one of the photo's files only once it exists on disk.
    QCOMPARE(GalleryFiles::filesOf(photo), QStringList{photo}); // none kept yet
    writeFile(annotations, "{}");
    QCOMPARE(GalleryFiles::filesOf(photo), (QStringList{photo, annotations}));
    const QString video = file(QStringLiteral("clip.mp4"));
    writeFile(AnnotationSidecar::pathFor(video), "{}");
    // A video's sidecar is not counted even when it exists.
    QCOMPARE(GalleryFiles::filesOf(video), QStringList{video});

    // The gallery's Delete: both go to the trash, from where both come back.
    QCOMPARE(FileOperations::moveToTrash(nullptr, QStringLiteral("Delete"), {photo}), QList<int>{0});
    // Deleting the photo alone also takes its sidecar out of the folder.
    QVERIFY(!QFileInfo::exists(photo));
    QVERIFY(!QFileInfo::exists(annotations));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QStringLiteral("/Trash/files/");
    // Both keep their names in the trash, so the sidecar name still matches pathFor of the photo
    // once the two are put back.
    QCOMPARE(contentOf(trash + QStringLiteral("measured.jpg")), QByteArray("photo"));
    QCOMPARE(contentOf(trash + QStringLiteral("measured.jpg.annotations.json")), QByteArray("{}"));
}

ORVELLE_TEST_GUILESS_MAIN(TestGalleryFiles)
#include "tst_galleryfiles.moc"
