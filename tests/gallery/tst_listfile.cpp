// The gallery list file, byte for byte, without a view.
#include "gallery/gallerymodel.h"
#include "gallery/gallerystore.h"
#include "gallery/listfile.h"
#include "gallery/photo.h"
#include "filesizelimit.h"
#include "smalldisk.h"
#include "testharness.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// Serializes s as QDataStream does, a 32-bit big-endian byte length followed by UTF-16 text,
// giving the expected bytes of one string field.
QByteArray text(const QString &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << s;
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY here returns from this helper, not from the calling test, which keeps running though
// already marked failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

// Tests of the list file's bytes, its reading with progress, damaged and special files, and writes
// that fail, partly through GalleryStore.
class TestListFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bytes_data();
    void bytes();
    void readsBackWithProgress_data();
    void readsBackWithProgress();
    void missingFileIsAnEmptyList();
    void damagedFileThatCannotBeKeptIsNotReplaced();
    void damagedFileIsKeptAndReadAsFarAsSound_data();
    void damagedFileIsKeptAndReadAsFarAsSound();
    void fifoInPlaceOfTheListDoesNotBlock();
    void failedWriteKeepsThePreviousList();
    void fullDiskNeverEmptiesTheList_data();
    void fullDiskNeverEmptiesTheList();
    void specialListIsNeverReplaced_data();
    void specialListIsNeverReplaced();

private:
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void TestListFile::init()
{
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

// Rows give file names, their captions, and which names get no file on disk; a null caption and an
// empty caption give different bytes.
void TestListFile::bytes_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("empty list: the count alone") << QStringList() << QStringList() << QStringList();
    QTest::newRow("null captions") << QStringList{"a.jpg", "b.jpg"} << QStringList{QString(), QString()}
                                   << QStringList();
    // A drive that is not mounted must not empty the gallery.
    QTest::newRow("file that cannot be seen is still written")
        << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{QString(), QString(), QString()}
        << QStringList{"b.jpg"};
    QTest::newRow("caption and non-ASCII name") << QStringList{"Präparat 東.jpg"}
                                                << QStringList{QStringLiteral("Zwiebel")} << QStringList();
    QTest::newRow("empty, non-null caption") << QStringList{"e.jpg"} << QStringList{QStringLiteral("")}
                                             << QStringList();
}

// The expected file is a big-endian qint32 entry count, built as three zero bytes and one count
// byte (so fewer than 256 entries), then each path and caption; a null caption is the length
// 0xffffffff with no text, QDataStream's form of a null QString.
void TestListFile::bytes()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, missing);
    ListFile::PhotoList entries;
    QByteArray expected = QByteArray::fromHex("000000") + char(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString path = file(names.at(i));
        // Names listed as missing get no file yet must still be written.
        if (!missing.contains(names.at(i)))
            writeFile(path, "x");
        entries.push_back(std::make_unique<Photo>(path));
        if (!captions.at(i).isNull())
            entries.back()->set_caption(captions.at(i));
        expected += text(path);
        expected += captions.at(i).isNull() ? QByteArray::fromHex("ffffffff") : text(captions.at(i));
    }
    // The data subfolder does not exist yet, so write has to create it.
    ListFile list(file(QStringLiteral("data")), QStringLiteral("PhotolistView.db"));
    QVERIFY(list.write(entries));
    QCOMPARE(list.path(), file(QStringLiteral("data/PhotolistView.db")));
    // Comparing the hex forms shows the differing bytes readably when the test fails.
    QCOMPARE(contentOf(list.path()).toHex(), expected.toHex());
    QCOMPARE(QDir(file(QStringLiteral("data"))).entryList(QDir::Files),
             QStringList{QStringLiteral("PhotolistView.db")}); // no temporary file left
}

// count is the header value and records the number of real records; a record for gone.jpg always
// follows them, and reading runs to the end of the data, not to count.
void TestListFile::readsBackWithProgress_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("percentages");
    // The last record names a file that cannot be seen: it is read too.
    QTest::newRow("count 3, two records and a missing file") << 3 << 2 << QStringList{"33%", "66%", "100%"};
    QTest::newRow("four of four and a missing file") << 4 << 4
                                                     << QStringList{"25%", "50%", "75%", "100%", "125%"};
    QTest::newRow("count 0 with records") << 0 << 2 << QStringList{"100%", "100%", "100%"};
    QTest::newRow("negative count") << -5 << 1 << QStringList{"0%", "0%"};
}

void TestListFile::readsBackWithProgress()
{
    QFETCH(int, count);
    QFETCH(int, records);
    QFETCH(QStringList, percentages);
    QByteArray bytes;
    QStringList paths;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(count);
        for (int i = 0; i < records; ++i) {
            paths << file(QStringLiteral("p%1.jpg").arg(i));
            writeFile(paths.last(), "x");
            out << paths.last() << QStringLiteral("caption %1").arg(i);
        }
        out << file(QStringLiteral("gone.jpg")) << QString(); // on a drive not mounted
        paths << file(QStringLiteral("gone.jpg"));
    }
    writeFile(file(QStringLiteral("list.db")), bytes);
    QStringList read, captions, progress;
    ListFile list(dir.path(), QStringLiteral("list.db"));
    // read returns true because the file is sound to its end, and gone.jpg is delivered though it
    // cannot be seen.
    QVERIFY(list.read([&](std::unique_ptr<Photo> photo, const QString &percent) {
        read << photo->get_fullpath();
        captions << photo->get_caption();
        progress << percent;
    }));
    QCOMPARE(read, paths);
    QCOMPARE(captions.value(0), QStringLiteral("caption 0"));
    QCOMPARE(progress, percentages);
}

// An absent list file reads as an empty list with success, and no damaged copy is made.
void TestListFile::missingFileIsAnEmptyList()
{
    int accepted = 0;
    ListFile list(dir.path(), QStringLiteral("none.db"));
    QVERIFY(list.read([&](std::unique_ptr<Photo>, const QString &) { ++accepted; }));
    QCOMPARE(accepted, 0);
    QVERIFY(!QFileInfo::exists(list.damagedCopyPath()));
}

// The file is a count of 2 then a string length of 0xfffffff0, far past the end, so load fails.
void TestListFile::damagedFileThatCannotBeKeptIsNotReplaced()
{
    // No room for the copy (here: a folder in its place, as a full disk
    // would refuse it): the damaged list is the user's only copy.
    const QByteArray bytes = QByteArray::fromHex("00000002") + QByteArray::fromHex("fffffff0");
    writeFile(file(QStringLiteral("only.db")), bytes);
    ListFile list(dir.path(), QStringLiteral("only.db"));
    // A folder at damagedCopyPath stops the copy; save then refuses with an error naming the list
    // path and leaves the bytes untouched.
    QVERIFY(QDir().mkpath(list.damagedCopyPath()));
    GalleryModel model;
    GalleryStore store(&model);
    store.setListFile(dir.path(), QStringLiteral("only.db"));
    QVERIFY(!store.load());
    QVERIFY(!store.save());
    QVERIFY(store.errorString().contains(list.path()));
    QCOMPARE(contentOf(list.path()), bytes);
    // With its copy kept, the list is written anew.
    QVERIFY(QDir(list.damagedCopyPath()).removeRecursively());
    // Once the folder is gone, loading again writes the copy with the same bytes, and only then
    // does save succeed.
    QVERIFY(!store.load());
    QCOMPARE(contentOf(list.damagedCopyPath()), bytes);
    QVERIFY(store.save());
}

// Three entries are promised but only two sound records come before tail, which begins a third
// path with an odd length, impossible for UTF-16, or a length far beyond the data.
void TestListFile::damagedFileIsKeptAndReadAsFarAsSound_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("sound");
    QTest::newRow("odd text length") << QByteArray::fromHex("00000009") << 2;
    QTest::newRow("length of almost 4 GB") << QByteArray::fromHex("fffffff0") + QByteArray(64, 'x') << 2;
}

// read must fail with an error after delivering the two sound records, and copy the file's exact
// bytes to damagedCopyPath.
void TestListFile::damagedFileIsKeptAndReadAsFarAsSound()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, sound);
    const QString a = file(QStringLiteral("a.jpg"));
    const QString b = file(QStringLiteral("b.jpg"));
    writeFile(a, "x");
    writeFile(b, "x");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(3) << a << QString() << b << QString();
    }
    bytes += tail;
    writeFile(file(QStringLiteral("list.db")), bytes);
    ListFile list(dir.path(), QStringLiteral("list.db"));
    int accepted = 0;
    QVERIFY(!list.read([&](std::unique_ptr<Photo>, const QString &) { ++accepted; }));
    QCOMPARE(accepted, sound);
    QVERIFY(!list.errorString().isEmpty());
    QCOMPARE(contentOf(list.damagedCopyPath()), bytes);
    QCOMPARE(contentOf(list.path()), bytes); // reading never changes the list
}

// Opening a FIFO for reading waits for a writer, so this only passes if read declines it; nothing
// may be delivered.
void TestListFile::fifoInPlaceOfTheListDoesNotBlock()
{
    const QString path = file(QStringLiteral("list.db"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ListFile list(dir.path(), QStringLiteral("list.db"));
    int accepted = 0;
    QVERIFY(!list.read([&](std::unique_ptr<Photo>, const QString &) { ++accepted; }));
    QCOMPARE(accepted, 0);
}

void TestListFile::failedWriteKeepsThePreviousList()
{
    // A folder where the list file should be: nothing can replace it, and
    // what is inside stays.
    QDir().mkpath(file(QStringLiteral("list.db")));
    writeFile(file(QStringLiteral("list.db/inside")), "kept");
    ListFile::PhotoList entries;
    entries.push_back(std::make_unique<Photo>(file(QStringLiteral("a.jpg"))));
    ListFile list(dir.path(), QStringLiteral("list.db"));
    // write fails with a reason and leaves the folder and the file inside it untouched.
    QVERIFY(!list.write(entries));
    QVERIFY(!list.errorString().isEmpty());
    QCOMPARE(contentOf(file(QStringLiteral("list.db/inside"))), QByteArray("kept"));
}

// One row limits file size while the write runs; the other writes to a small real disk and is
// skipped when that disk cannot be mounted.
void TestListFile::fullDiskNeverEmptiesTheList_data()
{
    QTest::addColumn<bool>("realDisk");
    QTest::newRow("file-size limit") << false;
    QTest::newRow("small disk") << true;
}

// A one-entry list is written first and its bytes kept; writing 40 long names then fails, and the
// list must still hold those bytes.
void TestListFile::fullDiskNeverEmptiesTheList()
{
    QFETCH(bool, realDisk);
    const QString folder = file(QStringLiteral("data"));
    std::unique_ptr<SmallDisk> disk;
    if (realDisk) {
        disk = std::make_unique<SmallDisk>(folder, 64);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->reason()));
    }
    ListFile::PhotoList few;
    few.push_back(std::make_unique<Photo>(file(QStringLiteral("first.jpg"))));
    ListFile list(folder, QStringLiteral("PhotolistView.db"));
    QVERIFY(list.write(few));
    const QByteArray before = contentOf(list.path());
    QVERIFY(!before.isEmpty());

    // More than there is room for, though less than a write buffer: the
    // failure then shows only when the buffer is flushed.
    ListFile::PhotoList many;
    for (int i = 0; i < 40; ++i)
        many.push_back(std::make_unique<Photo>(file(QStringLiteral("%1-a-long-name-for-a-photo.jpg").arg(i))));
    bool written = true;
    if (realDisk) {
        disk->fill();
        written = list.write(many);
    } else {
        // limit is constructed with 1024 inside this block, around the write only.
        FileSizeLimit limit(1024);
        written = list.write(many);
    }
    QVERIFY(!written);
    QVERIFY2(!list.errorString().isEmpty(), "the reason is told");
    QCOMPARE(contentOf(list.path()), before);
    // Apart from the file named ballast, only the list may remain in the folder.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("ballast"));
    QCOMPARE(left, QStringList{QStringLiteral("PhotolistView.db")}); // no temporary file left
}

void TestListFile::specialListIsNeverReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a folder") << "link to folder";
}

// PhotolistView.db is made a FIFO itself, or a symbolic link to a FIFO or to a folder named
// elsewhere.
void TestListFile::specialListIsNeverReplaced()
{
    QFETCH(QString, kind);
    const QString path = file(QStringLiteral("PhotolistView.db"));
    const QString fifo = file(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("link to folder")) {
        QVERIFY(QDir().mkpath(fifo));
    } else {
        QCOMPARE(mkfifo(QFile::encodeName(kind == QLatin1String("fifo") ? path : fifo).constData(), 0600), 0);
    }
    if (kind != QLatin1String("fifo"))
        QVERIFY(QFile::link(fifo, path));

    GalleryModel model;
    GalleryStore store(&model);
    store.setListFile(dir.path(), QStringLiteral("PhotolistView.db"));
    QVERIFY(!store.load()); // read without blocking, and not taken for a list
    QCOMPARE(model.count(), 0);
    QSignalSpy failed(&store, &GalleryStore::saveFailed);
    model.append(std::make_unique<Photo>(file(QStringLiteral("a.jpg"))));
    // The first save fails with one saveFailed signal carrying the list path and a reason.
    QVERIFY(!store.saveChanges());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), path);
    QVERIFY(!failed.first().at(1).toString().isEmpty());
    // Reported once, however often it is tried again.
    model.append(std::make_unique<Photo>(file(QStringLiteral("b.jpg"))));
    // Further saves also fail without another signal, and no save stays pending.
    QVERIFY(!store.saveChanges());
    QVERIFY(!store.saveChanges());
    QCOMPARE(failed.count(), 1);
    QVERIFY(!store.savePending());

    // The FIFO or link stays in place, links still lead to elsewhere, and the folder holds just
    // those one or two entries, so nothing was written beside them.
    const QFileInfo kept(path);
    if (kind == QLatin1String("fifo")) {
        QVERIFY(!kept.isSymLink());
        QVERIFY(!kept.isFile() && kept.exists());
    } else {
        QVERIFY(kept.isSymLink());
        QCOMPARE(kept.symLinkTarget(), fifo);
        QVERIFY(!QFileInfo(fifo).isFile());
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             kind == QLatin1String("fifo") ? 1 : 2);
}

ORVELLE_TEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
