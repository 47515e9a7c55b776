// Faults a user may meet: folders that vanish, a full disk, settings and
// gallery lists damaged between runs. Nothing already captured may be lost.
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "capture/devicelookup.h"
#include "capture/framelabel.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "gallery/photoview.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStorageInfo>
#include <QStatusBar>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace {
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file system of a few hundred kilobytes, mounted for the test.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted = ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0,
                          options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount(QFile::encodeName(dir.path()).constData());
    }
    QString path() const { return dir.path(); }
    // Fills the disk up to about `spareKilobytes`.
    void fill(int spareKilobytes)
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
            filler.flush();
            if (QStorageInfo(dir.path()).bytesAvailable() < spareKilobytes * 1024)
                break;
        }
    }

    QTemporaryDir dir;
    bool mounted = false;
};
} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void photoFolderRemovedDuringUse();
    void fullDiskKeepsWhatWasCaptured();
    void damagedSettingsAndListsBetweenRuns();

private:
    std::unique_ptr<MainWindow> liveWindow();
    std::unique_ptr<FakePlatform> platform;
};

void TestFaults::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestFaults::init()
{
    platform.reset(); // the old one uninstalls itself when it goes
    // Each case starts with empty galleries: an entry whose file is gone
    // stays listed.
    QDir(PhotoView::dataFolder()).removeRecursively();
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform, QSize(640, 480), {QSize(640, 480)});
    GlobelSettings::instance()->lastDeviceType = 1;
    GlobelSettings::instance()->videoSize = QSize(640, 480);
}

std::unique_ptr<MainWindow> TestFaults::liveWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->doCameraTimer();
    if (!QTest::qWaitFor([&] { return !liveView(window.get())->frame().isNull(); }, 30000))
        return nullptr;
    return window;
}

void TestFaults::photoFolderRemovedDuringUse()
{
    QTemporaryDir root;
    const QString photos = root.filePath(QStringLiteral("photos"));
    GlobelSettings::instance()->photoDir = photos;
    auto window = liveWindow();
    QVERIFY(window);
    window->doCapturePhoto();
    QCOMPARE(photoGallery(window.get())->count(), 1);

    QDir(photos).removeRecursively(); // removed behind the program's back
    window->doCapturePhoto();
    QCOMPARE(photoGallery(window.get())->count(), 2);
    QVERIFY(QFileInfo::exists(photoGallery(window.get())->pathAt(1))); // made again
}

void TestFaults::fullDiskKeepsWhatWasCaptured()
{
    SmallDisk disk(600);
    if (!disk.mounted)
        QSKIP("cannot mount a small file system here (needs root)");
    GlobelSettings::instance()->photoDir = disk.path();
    GlobelSettings::instance()->videoDir = disk.path();
    auto window = liveWindow();
    QVERIFY(window);
    PhotoView *gallery = photoGallery(window.get());
    window->doCapturePhoto();
    QCOMPARE(gallery->count(), 1);
    const QString first = gallery->pathAt(0);
    const QByteArray firstBytes = contentOf(first);
    QVERIFY(!QImage(first).isNull());

    disk.fill(4);
    window->doCapturePhoto();
    QCOMPARE(gallery->count(), 1); // not listed as if it existed
    QVERIFY(window->statusBar()->currentMessage().startsWith(QLatin1String("The photo could not be saved")));
    QCOMPARE(contentOf(first), firstBytes); // nothing already captured is damaged

    // A recording onto the full disk ends without hanging the program, and
    // the user is told instead of finding an empty video in the gallery.
    // The failed photo left nothing behind, so the disk is filled up again.
    disk.fill(0);
    auto toldFailure = [&] {
        return window->statusBar()->currentMessage().startsWith(
            QLatin1String("The video could not be"));
    };
    windowAction(window.get(), "actionVideo")->setChecked(true);
    // The first writer of a process can take seconds to open on a busy
    // machine; a stop before its start is reported would be no stop.
    const QTimer *blink = findPart<QTimer>(window.get(), "blinkTimer");
    QTRY_VERIFY_WITH_TIMEOUT(blink->isActive() || toldFailure(), 30000);
    windowAction(window.get(), "actionVideo")->setChecked(false);
    QTRY_VERIFY_WITH_TIMEOUT(toldFailure(), 30000);
    QCOMPARE(videoGallery(window.get())->count(), 0);
    QCOMPARE(contentOf(first), firstBytes);
    window.reset();
    QCOMPARE(contentOf(first), firstBytes);
}

void TestFaults::damagedSettingsAndListsBetweenRuns()
{
    QTemporaryDir photos;
    GlobelSettings::instance()->photoDir = photos.path();
    QStringList captured;
    {
        auto window = liveWindow();
        QVERIFY(window);
        for (int i = 0; i < 3; ++i)
            window->doCapturePhoto();
        for (int row = 0; row < 3; ++row)
            captured << photoGallery(window.get())->pathAt(row);
        window->close();
    }
    const QString list = PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db");
    const QString settingsFile = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("Orvelle Pro"), QStringLiteral("Settings"))
                                     .fileName();
    // Damage both between the runs: the list loses its tail, the settings
    // file gets binary junk in the middle.
    QByteArray bytes = contentOf(list);
    QFile(list).remove();
    QFile cut(list);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() - 20) + QByteArray::fromHex("7ffffff1"));
    cut.close();
    QByteArray settings = contentOf(settingsFile);
    settings.insert(settings.size() / 2, QByteArray::fromHex("00ff13fe") + "[[[=\n");
    QFile junk(settingsFile);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(settings);
    junk.close();

    GlobelSettings::instance()->loadSettings();
    MainWindow window; // starts
    PhotoView *gallery = photoGallery(&window);
    QCOMPARE(gallery->count(), 2); // what could be read
    QCOMPARE(gallery->pathAt(0), captured.at(0));
    QVERIFY(QFileInfo::exists(list + QStringLiteral(".damaged"))); // and the rest is kept
    // The capture the damage took out of the list is found in its folder.
    QTRY_COMPARE_WITH_TIMEOUT(gallery->count(), 3, 20000);
    QCOMPARE(gallery->pathAt(2), captured.at(2));
    for (const QString &file : captured)
        QVERIFY(QFileInfo::exists(file)); // no capture lost on disk
}

ORVELLE_TEST_MAIN(TestFaults)
#include "tst_faults.moc"
