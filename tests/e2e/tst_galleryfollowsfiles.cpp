// The gallery through the real main window, against what happens to the
// files between runs: a drive that is not mounted at start, and captures
// that a crash or a kill left out of the lists.
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "gallery/gallerymodel.h"
#include "gallery/photoview.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {
QStringList pathsInList(const QString &name)
{
    QFile list(PhotoView::dataFolder() + QLatin1Char('/') + name + QStringLiteral(".db"));
    QStringList paths;
    if (!list.open(QIODevice::ReadOnly))
        return paths;
    QDataStream in(&list);
    qint32 count = 0;
    in >> count;
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        QString path, caption;
        in >> path >> caption;
        paths << path;
    }
    return paths;
}

QStringList pathsOf(const PhotoView *gallery)
{
    QStringList paths;
    for (int row = 0; row < gallery->count(); ++row)
        paths << gallery->pathAt(row);
    return paths;
}

bool isShownPresent(PhotoView *gallery, int row)
{
    return gallery->galleryModel()->index(row).data(GalleryModel::PresentRole).toBool();
}

void makeFile(const QString &path, const QByteArray &bytes = QByteArray("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Gives the file at `path` the modification time `when`.
void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

void makePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path);
}

// A main window whose live view shows a picture, without a camera.
struct Window
{
    Window()
    {
        QImage frame(320, 240, QImage::Format_RGB888);
        frame.fill(QColor(30, 90, 150));
        liveView(&window)->setFrame(frame);
    }
    FakePlatform platform;
    MainWindow window;
};
} // namespace

class TestGalleryFollowsFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void missingDriveAtStartDropsNothing();
    void capturesLeftOutAreListedAtStart_data();
    void capturesLeftOutAreListedAtStart();

private:
    QTemporaryDir root;
};

void TestGalleryFollowsFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestGalleryFollowsFiles::init()
{
    QDir(PhotoView::dataFolder()).removeRecursively();
    QDir(root.path()).removeRecursively();
    QDir().mkpath(root.path());
    QDir(GlobelSettings::defaultPhotoDir()).removeRecursively();
    QDir(GlobelSettings::defaultVideoDir()).removeRecursively();
}

void TestGalleryFollowsFiles::missingDriveAtStartDropsNothing()
{
    // The photo folder is on an external drive, mounted at root/drive.
    const QString drive = root.filePath(QStringLiteral("drive"));
    const QString photos = drive + QStringLiteral("/photos");
    QDir().mkpath(photos);
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos;
    settings->videoDir = root.filePath(QStringLiteral("videos"));
    const QString local = root.filePath(QStringLiteral("local/imported.jpg"));
    makePicture(local);
    QStringList listed;
    {
        Window first;
        first.window.doCapturePhoto();
        first.window.doCapturePhoto();
        photoGallery(&first.window)->new_file(local);
        listed = pathsOf(photoGallery(&first.window));
        QCOMPARE(listed.size(), 3);
        QVERIFY(listed.at(0).startsWith(photos));
    }
    QCOMPARE(pathsInList(QStringLiteral("PhotolistView")), listed);

    // Started while the drive is not mounted.
    QVERIFY(QDir().rename(drive, drive + QStringLiteral(".unmounted")));
    QStringList afterwards;
    {
        Window second;
        PhotoView *gallery = photoGallery(&second.window);
        QCOMPARE(pathsOf(gallery), listed);
        QVERIFY(!isShownPresent(gallery, 0));
        QVERIFY(!isShownPresent(gallery, 1));
        QVERIFY(isShownPresent(gallery, 2));
        // A capture meanwhile goes to the default folder, for now, and
        // nothing is made where the drive should be.
        second.window.doCapturePhoto();
        QCOMPARE(gallery->count(), 4);
        QCOMPARE(QFileInfo(gallery->pathAt(3)).absolutePath(), GlobelSettings::defaultPhotoDir());
        QVERIFY2(second.window.statusBar()->currentMessage().contains(GlobelSettings::defaultPhotoDir()),
                 qPrintable(second.window.statusBar()->currentMessage()));
        QVERIFY(!QFileInfo::exists(drive));
        QCOMPARE(settings->photoDir, photos);
        afterwards = pathsOf(gallery);
    }
    QCOMPARE(pathsInList(QStringLiteral("PhotolistView")), afterwards);
    QVERIFY(!QFileInfo::exists(drive));

    // The drive is back: everything is there.
    QVERIFY(QDir().rename(drive + QStringLiteral(".unmounted"), drive));
    Window third;
    PhotoView *gallery = photoGallery(&third.window);
    QCOMPARE(pathsOf(gallery), afterwards);
    for (int row = 0; row < gallery->count(); ++row)
        QVERIFY2(isShownPresent(gallery, row), qPrintable(gallery->pathAt(row)));
    third.window.doCapturePhoto();
    QVERIFY(gallery->pathAt(4).startsWith(photos)); // the chosen folder again
}

void TestGalleryFollowsFiles::capturesLeftOutAreListedAtStart_data()
{
    QTest::addColumn<bool>("oneFolder");
    QTest::newRow("photo and video folders apart") << false;
    QTest::newRow("photos and videos in one folder") << true;
}

void TestGalleryFollowsFiles::capturesLeftOutAreListedAtStart()
{
    QFETCH(bool, oneFolder);
    const QString photos = root.filePath(QStringLiteral("photos"));
    const QString videos = oneFolder ? photos : root.filePath(QStringLiteral("videos"));
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos;
    settings->videoDir = videos;
    QString captured;
    {
        Window first;
        first.window.doCapturePhoto();
        captured = photoGallery(&first.window)->pathAt(0);
    }
    QTRY_COMPARE(pathsInList(QStringLiteral("PhotolistView")), QStringList{captured});
    // One the user took out of the gallery (the Delete key), long ago.
    const QString removedOnPurpose = photos + QStringLiteral("/240101120000000.jpg");
    makePicture(removedOnPurpose);
    setModified(removedOnPurpose, QDateTime::currentDateTime().addDays(-2));
    setModified(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"), QDateTime::currentDateTime().addDays(-1));

    // What a kill right after the captures leaves: files in no list.
    const QString photo = photos + QStringLiteral("/250314090503007.jpg");
    const QString another = photos + QStringLiteral("/250314090503007_1.jpg");
    const QString video = videos + QStringLiteral("/250314090504001.mp4");
    const QString poster = videos + QStringLiteral("/250314090504001.jpg");
    makePicture(photo);
    makeFile(photo + QStringLiteral(".annotations.json"), "{}");
    makePicture(another);
    makeFile(video, QByteArray(4096, 'v'));
    makePicture(poster);
    makePicture(photos + QStringLiteral("/holiday.jpg")); // not a name the program gives

    Window second;
    PhotoView *photoList = photoGallery(&second.window);
    PhotoView *videoList = videoGallery(&second.window);
    QTRY_COMPARE_WITH_TIMEOUT(pathsOf(photoList), (QStringList{captured, photo, another}), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(pathsOf(videoList), QStringList{video}, 20000);
    // And they are in the lists, so they stay after the next kill too.
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(QStringLiteral("PhotolistView")), (QStringList{captured, photo, another}),
                              20000);
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(QStringLiteral("VideolistView")), QStringList{video}, 20000);
}

ORVELLE_TEST_MAIN(TestGalleryFollowsFiles)
#include "tst_galleryfollowsfiles.moc"
