// The gallery's entries without a view: the model and the store that keeps
// them in their list file.
#include "gallery/gallerymodel.h"
#include "gallery/gallerystore.h"
#include "gallery/photo.h"
#include "gallery/thumbnailcache.h"
#include "testharness.h"

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

namespace {
// Collects each entry's full path in model order, for comparing the model with an expected list.
QStringList pathsOf(const GalleryModel &model)
{
    QStringList paths;
    for (const auto &photo : model.entries())
        paths << photo->get_fullpath();
    return paths;
}

// Reads the list file directly with ListFile, apart from any store, so a test sees what reached
// the disk; the progress text is ignored.
QStringList pathsInList(const QString &path)
{
    QStringList paths;
    ListFile list(QFileInfo(path).absolutePath(), QFileInfo(path).fileName());
    list.read([&](std::unique_ptr<Photo> photo, const QString &) { paths << photo->get_fullpath(); });
    return paths;
}
} // namespace

// Tests of GalleryModel on its own and of GalleryStore saving it to and loading it from a list
// file in a temporary folder.
class TestGalleryModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsShowTheEntries();
    void removingRows_data();
    void removingRows();
    void entriesAreTheSharedList();
    void changesReachTheListFileSoon();
    void loadingWritesNothing();
    void failedSaveReportedOncePerFailure();
    void steppingSkipsMissingEntries_data();
    void steppingSkipsMissingEntries();
    void presenceIsLookedAtWhenShown();

private:
    QString touch(const QString &name);
    QTemporaryDir dir;
};

void TestGalleryModel::init()
{
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

// Writes a one-byte file so the path exists; entries made from other paths name files that cannot
// be seen.
QString TestGalleryModel::touch(const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

// The 1000×500 picture gets a 144×72 thumbnail, keeping its 2:1 shape, while the one-byte
// broken.jpg gets none, so its row shows a null icon.
void TestGalleryModel::rowsShowTheEntries()
{
    const QString folder = dir.filePath(QStringLiteral("cache"));
    ThumbnailCache thumbnails(folder);
    const QString photo = dir.filePath(QStringLiteral("wide.png"));
    QImage picture(1000, 500, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(photo));
    const QString broken = touch(QStringLiteral("broken.jpg"));
    QVERIFY(thumbnails.prepare(photo));
    QVERIFY(!thumbnails.prepare(broken));
    QCOMPARE(QImage(thumbnails.thumbnailPath(photo)).size(), QSize(144, 72));

    GalleryModel model(&thumbnails);
    model.append(std::make_unique<Photo>(photo));
    model.append(std::make_unique<Photo>(broken));
    QCOMPARE(model.rowCount(), 2);
    // The display role shows the file name only and the tooltip the full path; row 2 lies past the
    // end and gives an invalid value.
    QCOMPARE(model.index(0).data(Qt::DisplayRole).toString(), QStringLiteral("wide.png"));
    QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), photo);
    QVERIFY(!qvariant_cast<QIcon>(model.index(0).data(Qt::DecorationRole)).isNull());
    QVERIFY(qvariant_cast<QIcon>(model.index(1).data(Qt::DecorationRole)).isNull());
    QVERIFY(!model.index(2).data(Qt::DisplayRole).isValid());
}

// Five entries named "0" to "4" lose the listed rows; a repeated row is removed once and rows
// outside 0 to 4 are skipped, so {3, 1, 3} leaves 0, 2 and 4.
void TestGalleryModel::removingRows_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("three of five, in order") << QList<int>{0, 2, 4} << QStringList{"1", "3"};
    QTest::newRow("unordered with repeats") << QList<int>{3, 1, 3} << QStringList{"0", "2", "4"};
    QTest::newRow("out of range ignored") << QList<int>{-1, 5, 2} << QStringList{"0", "1", "3", "4"};
    QTest::newRow("all") << QList<int>{4, 3, 2, 1, 0} << QStringList();
}

// One rowsRemoved signal is expected per row actually removed, e.g. {-1, 5, 2} removes only row 2,
// so 5 - 4 = 1 signal.
void TestGalleryModel::removingRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, left);
    GalleryModel model;
    for (int i = 0; i < 5; ++i)
        model.append(std::make_unique<Photo>(QString::number(i)));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removeEntries(rows);
    QCOMPARE(pathsOf(model), left);
    QCOMPARE(model.rowCount(), left.size());
    QCOMPARE(removed.count(), 5 - left.size());
}

// entries() hands out a reference to the model's own list, so appends, removals and clear made
// later all show through the reference taken first.
void TestGalleryModel::entriesAreTheSharedList()
{
    // A preview window steps through the very list the rows show.
    GalleryModel model;
    const GalleryModel::PhotoList &shared = model.entries();
    model.append(std::make_unique<Photo>(QStringLiteral("a")));
    model.append(std::make_unique<Photo>(QStringLiteral("b")));
    QCOMPARE(shared.size(), size_t(2));
    QCOMPARE(shared[1].get(), model.photoAt(1));
    model.removeEntries({0});
    QCOMPARE(shared.size(), size_t(1));
    QCOMPARE(shared[0]->get_fullpath(), model.index(0).data(GalleryModel::PathRole).toString());
    model.clear();
    QVERIFY(shared.empty());
}

// The store saves by itself after a change: savePending becomes true on the append and false again
// once the file holds the entry, within the ten seconds allowed.
void TestGalleryModel::changesReachTheListFileSoon()
{
    GalleryModel model;
    GalleryStore store(&model);
    store.setListFile(dir.filePath(QStringLiteral("data")), QStringLiteral("list.db"));
    const QString a = touch(QStringLiteral("a.jpg"));
    const QString b = touch(QStringLiteral("b.jpg"));
    model.append(std::make_unique<Photo>(a));
    QVERIFY(store.savePending());
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(store.listPath()), QStringList{a}, 10000);
    QVERIFY(!store.savePending());
    model.append(std::make_unique<Photo>(b));
    // After appending b and removing a, the file ends up holding only b, the model's latest state.
    model.removeEntries({0});
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(store.listPath()), QStringList{b}, 10000);
    model.clear();
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(store.listPath()), QStringList(), 10000);
}

// One model and store save a single entry and go out of scope; a fresh pair then loads it, and
// filling the model from the file must neither mark it changed nor schedule a save.
void TestGalleryModel::loadingWritesNothing()
{
    const QString a = touch(QStringLiteral("a.jpg"));
    {
        GalleryModel model;
        model.append(std::make_unique<Photo>(a));
        GalleryStore store(&model);
        store.setListFile(dir.path(), QStringLiteral("list.db"));
        QVERIFY(store.save());
    }
    GalleryModel model;
    GalleryStore store(&model);
    store.setListFile(dir.path(), QStringLiteral("list.db"));
    QVERIFY(store.load());
    QCOMPARE(pathsOf(model), QStringList{a});
    QVERIFY(!store.savePending());
    QVERIFY(!store.isChanged());
}

// A regular file passed as the data folder makes blocker/list.db impossible to create; saveFailed
// then carries that path and a non-empty reason.
void TestGalleryModel::failedSaveReportedOncePerFailure()
{
    GalleryModel model;
    GalleryStore store(&model);
    // A file where the data folder should be: nothing can be written.
    const QString blocker = touch(QStringLiteral("blocker"));
    store.setListFile(blocker, QStringLiteral("list.db"));
    QSignalSpy failed(&store, &GalleryStore::saveFailed);
    model.append(std::make_unique<Photo>(touch(QStringLiteral("a.jpg"))));
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().at(0).toString(), blocker + QStringLiteral("/list.db"));
    QVERIFY(!failed.first().at(1).toString().isEmpty());
    // A further change while writing still fails ends its pending save without a second signal.
    model.append(std::make_unique<Photo>(touch(QStringLiteral("b.jpg"))));
    QTRY_VERIFY_WITH_TIMEOUT(!store.savePending(), 10000);
    QCOMPARE(failed.count(), 1); // not again after every change

    // A writable folder lets all three entries reach the disk; pointing back at the blocker and
    // changing again is a new failure, told with a second signal.
    store.setListFile(dir.filePath(QStringLiteral("data")), QStringLiteral("list.db"));
    model.append(std::make_unique<Photo>(touch(QStringLiteral("c.jpg"))));
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(store.listPath()).size(), 3, 10000);
    store.setListFile(blocker, QStringLiteral("list.db"));
    model.removeEntries({0});
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, 10000); // a new failure is told
}

// The model holds 0.jpg and 3.jpg, which exist, and two entries under drive/ that do not.
void TestGalleryModel::steppingSkipsMissingEntries_data()
{
    // Entries 1 and 2 are on a drive that is not mounted.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("row");
    QTest::newRow("next over two missing") << 1 << 1 << 3;
    QTest::newRow("previous over two missing") << 2 << -1 << 0;
    QTest::newRow("a present one is itself") << 3 << 1 << 3;
    QTest::newRow("nothing present before") << 0 << -1 << 0;
    QTest::newRow("past the end") << 4 << 1 << -1;
    QTest::newRow("before the start") << -1 << -1 << -1;
    QTest::newRow("no step") << 1 << 0 << -1;
}

// presentRow returns from itself when that entry is present, otherwise moves by step to the first
// present row; it gives -1 when from lies outside the list, when it runs off the end, or when step
// is 0, e.g. from 2 with step -1 passes 1 and stops at 0.
void TestGalleryModel::steppingSkipsMissingEntries()
{
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, row);
    GalleryModel model;
    model.append(std::make_unique<Photo>(touch(QStringLiteral("0.jpg"))));
    model.append(std::make_unique<Photo>(dir.filePath(QStringLiteral("drive/1.jpg"))));
    model.append(std::make_unique<Photo>(dir.filePath(QStringLiteral("drive/2.jpg"))));
    model.append(std::make_unique<Photo>(touch(QStringLiteral("3.jpg"))));
    QCOMPARE(GalleryModel::presentRow(model.entries(), from, step), row);
}

// Presence is only recorded when PresentRole is read, so hasMissing stays false until the absent
// row's data has been asked for, and missingRows then lists row 1.
void TestGalleryModel::presenceIsLookedAtWhenShown()
{
    GalleryModel model;
    model.append(std::make_unique<Photo>(touch(QStringLiteral("here.jpg"))));
    model.append(std::make_unique<Photo>(dir.filePath(QStringLiteral("drive/away.jpg"))));
    QVERIFY(!model.hasMissing()); // nothing looked at yet
    QVERIFY(model.index(0).data(GalleryModel::PresentRole).toBool());
    QVERIFY(!model.hasMissing());
    QVERIFY(!model.index(1).data(GalleryModel::PresentRole).toBool());
    QVERIFY(model.hasMissing());
    QCOMPARE(model.missingRows(), QList<int>{1});
    QVERIFY(model.index(0).flags() & Qt::ItemIsSelectable); // removable on purpose
    QVERIFY(model.index(1).flags() & Qt::ItemIsSelectable);
}

ORVELLE_TEST_MAIN(TestGalleryModel)
#include "tst_gallerymodel.moc"
