// The gallery against what the world does to the program: a kill right
// after the captures, and hostile pictures under the mouse.
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "gallery/photoview.h"
#include "dialoganswerer.h"
#include "hostilepictures.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// The paths a list file records, read as its format is written down.
QStringList pathsInList(const QString &name)
{
    // Returns an empty list when the list file cannot be opened, which also covers a list not yet
    // written. The name passed in already carries the ".db" suffix.
    QFile list(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + name);
    QStringList paths;
    if (!list.open(QIODevice::ReadOnly))
        return paths;
    // The format is a qint32 count followed by path and caption string pairs. The count is read
    // only to step past it: the loop is bounded by end of file and stream status, not by the
    // count.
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

// The lines of `process`'s output that start with `tag`, without it.
QStringList linesTagged(const QByteArray &output, const QByteArray &tag)
{
    // Only lines that begin with the tag and then a space are kept. For example, with tag "photo",
    // the line "photo /p/a.jpg" yields "/p/a.jpg", while "photos x" and a bare "photo" are
    // skipped.
    QStringList lines;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(tag + ' '))
            lines << QString::fromLocal8Bit(line.mid(tag.size() + 1));
    }
    return lines;
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux. It never goes down, so a
// difference of two readings shows only how far the peak rose in between.
long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

class TestGallerySurvival : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void photosSurviveAKill();
    void recordingSurvivesAKill();
    void hoverOverHostilePictures_data();
    void hoverOverHostilePictures();
    void importRefusesWhatCannotBeDecoded_data();
    void importRefusesWhatCannotBeDecoded();

private:
    // This one folder is shared by every row of the hover test, so each row first removes what an
    // earlier row left at its path.
    QTemporaryDir dir;
};

void TestGallerySurvival::initTestCase()
{
    prepareApplication(*qApp);
}

void TestGallerySurvival::photosSurviveAKill()
{
    // The child's stderr is forwarded to the test log; its stdout is kept for the test to read the
    // tagged lines.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(GALLERY_CHILD), {QStringLiteral("capture"), QStringLiteral("2")});
    QVERIFY(child.waitForStarted(30000));
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    // The loop waits at most one second per read, so the clock and the child's state are checked
    // again even while the child is silent. It stops on "ready", after 120 s, or when the child
    // has exited.
    while (!output.contains("ready\n") && clock.elapsed() < 120000 && child.state() == QProcess::Running) {
        child.waitForReadyRead(1000);
        output += child.readAllStandardOutput();
    }
    const QStringList photos = linesTagged(output, "photo");
    // Two lines are expected because the child was asked for two captures.
    QCOMPARE(photos.size(), 2);
    for (const QString &photo : photos)
        QVERIFY(QFileInfo::exists(photo));
    // Soon after the captures the list is on disk, though nothing ended.
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(QStringLiteral("PhotolistView.db")), photos, 30000);
    child.kill(); // SIGKILL: no event loop, no destructor runs
    QVERIFY(child.waitForFinished(30000));
    // CrashExit shows that the kill ended the child, not a normal exit of its own.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A fresh process only reads and prints the list. Its entries must equal the paths the killed
    // child reported, in the same order.
    again.start(QStringLiteral(GALLERY_CHILD), {QStringLiteral("list")});
    QVERIFY(again.waitForFinished(120000));
    QCOMPARE(again.exitCode(), 0);
    QCOMPARE(linesTagged(again.readAllStandardOutput(), "entry"), photos);
}

void TestGallerySurvival::recordingSurvivesAKill()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(GALLERY_CHILD), {QStringLiteral("record")});
    QVERIFY(child.waitForStarted(30000));
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    // The loop waits until at least one "video" line has arrived, with the same stop conditions as
    // the photo case.
    while (linesTagged(output, "video").isEmpty() && clock.elapsed() < 120000
           && child.state() == QProcess::Running) {
        child.waitForReadyRead(1000);
        output += child.readAllStandardOutput();
    }
    const QStringList videos = linesTagged(output, "video");
    QCOMPARE(videos.size(), 1);
    const QString video = videos.first();
    // Listed while it runs, and some of it on disk.
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(QStringLiteral("VideolistView.db")), videos, 30000);
    // Waiting until the file has some bytes makes the kill land part-way through a recording that
    // already wrote data.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(video).size() > 0, 60000);
    child.kill(); // SIGKILL part-way through the recording
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    again.start(QStringLiteral(GALLERY_CHILD), {QStringLiteral("videos")});
    QVERIFY(again.waitForFinished(120000));
    QCOMPARE(again.exitCode(), 0);
    QCOMPARE(linesTagged(again.readAllStandardOutput(), "entry"), videos);
    // After the restart the partly written file is still there and not empty.
    QVERIFY(QFileInfo(video).size() > 0);
}

void TestGallerySurvival::hoverOverHostilePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // Decoded at the live view's size, this needed 260 MB and seconds.
    QTest::newRow("JPEG claiming 65000 x 65000") << "huge.jpg" << jpegClaiming(65000, 65000);
    QTest::newRow("16-bit PNG of 11500 x 11500") << "deep.png" << pngClaiming(11500, 11500, 16);
    // Opening it waited for a writer that never came.
    QTest::newRow("FIFO") << "pipe.jpg" << QByteArray();
}

void TestGallerySurvival::hoverOverHostilePictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir.filePath(name);
    // mkfifo fails when the path already exists, so the leftover from an earlier row is removed
    // first.
    QFile::remove(path);
    if (name == QLatin1String("pipe.jpg")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    FakePlatform platform; // no microscope
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *photos = window.findChild<PhotoView *>(QStringLiteral("PhotolistView"));
    QVERIFY(photos);
    // Adding the file creates its item; processing the events lets the view lay it out, so that
    // visualRect returns a real rectangle.
    photos->new_file(path);
    QCoreApplication::processEvents();
    const QPoint onItem = photos->visualRect(photos->QListView::model()->index(0, 0)).center();
    const long before = peakResidentKb();
    QElapsedTimer clock;
    clock.start();
    // sendEvent delivers the move synchronously, so the time and memory measured next cover the
    // whole hover handling. No button is held.
    QMouseEvent move(QEvent::MouseMove, onItem, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(photos->viewport(), &move);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // 128 * 1024 kilobytes is a limit of 128 MB on the rise of the peak.
    QVERIFY2(peakResidentKb() - before < 128 * 1024, qPrintable(QString::number(peakResidentKb() - before)));
    photos->setObjectName(QStringLiteral("scratch")); // keeps the real list out of it
}

void TestGallerySurvival::importRefusesWhatCannotBeDecoded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("not a picture\n");
    QTest::newRow("JPEG claiming 65000 x 65000") << "huge.jpg" << jpegClaiming(65000, 65000);
    // Copying it waited for a writer that never came.
    QTest::newRow("FIFO") << "pipe.jpg" << QByteArray();
}

void TestGallerySurvival::importRefusesWhatCannotBeDecoded()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // The source lies outside the photo folder, so a copy into that folder would show up as a new
    // file there.
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(name);
    if (name == QLatin1String("pipe.jpg")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    FakePlatform platform;
    MainWindow window;
    window.show();
    auto *photos = window.findChild<PhotoView *>(QStringLiteral("PhotolistView"));
    QVERIFY(photos);
    const int before = photos->count();
    // The answerer fills in the folder and the file name of the opened file dialog and accepts it,
    // in place of a user.
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        dialog->setDirectory(elsewhere.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
    window.findChild<QAction *>(QStringLiteral("actionImport"))->trigger();
    // The import must have shown exactly one dialog. It must leave the gallery count unchanged,
    // copy nothing into the photo folder, and name the refused source path in the status bar.
    QCOMPARE(answerer.answered, 1);
    QCOMPARE(photos->count(), before);
    QVERIFY(!QFileInfo::exists(GlobelSettings::instance()->photoDir + QLatin1Char('/') + name));
    QVERIFY2(window.statusBar()->currentMessage().contains(path), qPrintable(window.statusBar()->currentMessage()));
    photos->setObjectName(QStringLiteral("scratch"));
}

ORVELLE_TEST_MAIN(TestGallerySurvival)
#include "tst_gallerysurvival.moc"
