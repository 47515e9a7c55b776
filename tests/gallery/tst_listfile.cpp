// The gallery list file, byte for byte, without a view.
#include "gallery/gallerymodel.h"
#include "gallery/gallerystore.h"
#include "gallery/listfile.h"
#include "gallery/photo.h"
#include "testharness.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
} // namespace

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

private:
    QString file(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void TestListFile::init()
{
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

void TestListFile::bytes_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("empty list: the count alone") << QStringList() << QStringList() << QStringList();
    QTest::newRow("null captions") << QStringList{"a.jpg", "b.jpg"} << QStringList{QString(), QString()}
                                   << QStringList();
    QTest::newRow("vanished file counted, not written")
        << QStringList{"a.jpg", "b.jpg", "c.jpg"} << QStringList{QString(), QString(), QString()}
        << QStringList{"b.jpg"};
    QTest::newRow("caption and non-ASCII name") << QStringList{"Präparat 東.jpg"}
                                                << QStringList{QStringLiteral("Zwiebel")} << QStringList();
    QTest::newRow("empty, non-null caption") << QStringList{"e.jpg"} << QStringList{QStringLiteral("")}
                                             << QStringList();
}

void TestListFile::bytes()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, missing);
    ListFile::PhotoList entries;
    QByteArray expected = QByteArray::fromHex("000000") + char(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString path = file(names.at(i));
        if (!missing.contains(names.at(i)))
            writeFile(path, "x");
        entries.push_back(std::make_unique<Photo>(path));
        if (!captions.at(i).isNull())
            entries.back()->set_caption(captions.at(i));
        if (!missing.contains(names.at(i))) {
            expected += text(path);
            expected += captions.at(i).isNull() ? QByteArray::fromHex("ffffffff") : text(captions.at(i));
        }
    }
    ListFile list(file(QStringLiteral("data")), QStringLiteral("PhotolistView.db"));
    QVERIFY(list.write(entries));
    QCOMPARE(list.path(), file(QStringLiteral("data/PhotolistView.db")));
    QCOMPARE(contentOf(list.path()).toHex(), expected.toHex());
    QCOMPARE(QDir(file(QStringLiteral("data"))).entryList(QDir::Files),
             QStringList{QStringLiteral("PhotolistView.db")}); // no temporary file left
}

void TestListFile::readsBackWithProgress_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("percentages");
    QTest::newRow("count 3, two records") << 3 << 2 << QStringList{"33%", "66%"};
    QTest::newRow("four of four") << 4 << 4 << QStringList{"25%", "50%", "75%", "100%"};
    QTest::newRow("count 0 with records") << 0 << 2 << QStringList{"100%", "100%"};
    QTest::newRow("negative count") << -5 << 1 << QStringList{"0%"};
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
        out << file(QStringLiteral("gone.jpg")) << QString(); // a vanished file
    }
    writeFile(file(QStringLiteral("list.db")), bytes);
    QStringList read, captions, progress;
    ListFile list(dir.path(), QStringLiteral("list.db"));
    QVERIFY(list.read([&](std::unique_ptr<Photo> photo, const QString &percent) {
        read << photo->get_fullpath();
        captions << photo->get_caption();
        progress << percent;
    }));
    QCOMPARE(read, paths);
    QCOMPARE(captions.value(0), QStringLiteral("caption 0"));
    QCOMPARE(progress, percentages);
}

void TestListFile::missingFileIsAnEmptyList()
{
    int accepted = 0;
    ListFile list(dir.path(), QStringLiteral("none.db"));
    QVERIFY(list.read([&](std::unique_ptr<Photo>, const QString &) { ++accepted; }));
    QCOMPARE(accepted, 0);
    QVERIFY(!QFileInfo::exists(list.damagedCopyPath()));
}

void TestListFile::damagedFileThatCannotBeKeptIsNotReplaced()
{
    // No room for the copy (here: a folder in its place, as a full disk
    // would refuse it): the damaged list is the user's only copy.
    const QByteArray bytes = QByteArray::fromHex("00000002") + QByteArray::fromHex("fffffff0");
    writeFile(file(QStringLiteral("only.db")), bytes);
    ListFile list(dir.path(), QStringLiteral("only.db"));
    QVERIFY(QDir().mkpath(list.damagedCopyPath()));
    GalleryModel model;
    GalleryStore store(&model);
    store.setListFile(dir.path(), QStringLiteral("only.db"));
    QVERIFY(!store.load([](std::unique_ptr<Photo>, const QString &) {}));
    QVERIFY(!store.save());
    QVERIFY(store.errorString().contains(list.path()));
    QCOMPARE(contentOf(list.path()), bytes);
    // With its copy kept, the list is written anew.
    QVERIFY(QDir(list.damagedCopyPath()).removeRecursively());
    QVERIFY(!store.load([](std::unique_ptr<Photo>, const QString &) {}));
    QCOMPARE(contentOf(list.damagedCopyPath()), bytes);
    QVERIFY(store.save());
}

void TestListFile::damagedFileIsKeptAndReadAsFarAsSound_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("sound");
    QTest::newRow("odd text length") << QByteArray::fromHex("00000009") << 2;
    QTest::newRow("length of almost 4 GB") << QByteArray::fromHex("fffffff0") + QByteArray(64, 'x') << 2;
}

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
    QVERIFY(!list.write(entries));
    QVERIFY(!list.errorString().isEmpty());
    QCOMPARE(contentOf(file(QStringLiteral("list.db/inside"))), QByteArray("kept"));
}

ORVELLE_TEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
