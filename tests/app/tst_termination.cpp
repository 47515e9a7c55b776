#include "app/globelsettings.h"
#include "gallery/photoview.h"
#include "testharness.h"

#include <QProcess>
#include <QSettings>

#include <opencv2/videoio.hpp>

#include <csignal>

namespace {
// The object name selects which list loadData reads; the paths come back in row order.
QStringList listed(const QString &galleryName)
{
    PhotoView gallery;
    gallery.setObjectName(galleryName);
    gallery.loadData();
    QStringList paths;
    for (int row = 0; row < gallery.count(); ++row)
        paths << gallery.pathAt(row);
    return paths;
}

// Reads the file itself rather than through QSettings, so only what reached the disk counts; it is
// empty when the file cannot be opened.
QString settingsText()
{
    QFile file(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Orvelle Pro"), QStringLiteral("Settings"))
                   .fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
void clearAccount()
{
    QDir(PhotoView::dataFolder()).removeRecursively();
    // Captures left in the folders would be taken into the next run's
    // gallery, as after a kill.
    QDir(GlobelSettings::defaultPhotoDir()).removeRecursively();
    QDir(GlobelSettings::defaultVideoDir()).removeRecursively();
    // Removing the settings file keeps a key written by an earlier run from satisfying a later
    // check.
    QFile::remove(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                            QStringLiteral("Orvelle Pro"), QStringLiteral("Settings"))
                      .fileName());
}

// Starts the program with the simulated microscope and waits until it
// records; the recording's file name.
QString startRecording(QProcess &child)
{
    child.setProgram(QStringLiteral(TERMINATION_CHILD));
    // Standard error goes straight to this test's terminal, so only standard output is read below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(30000))
        return QString();
    QString recording;
    (void)QTest::qWaitFor(
        [&] {
            // Drains every complete line on each poll; the file name is whatever follows the 10
            // characters of "recording ".
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).trimmed();
                if (line.startsWith(QLatin1String("recording ")))
                    recording = line.mid(10);
            }
            // Also stops when the child has exited, so a child that dies before recording yields
            // an empty string at once instead of after 60 s.
            return !recording.isEmpty() || child.state() == QProcess::NotRunning;
        },
        60000);
    return recording;
}
} // namespace

class TestTermination : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quitsCleanlyOnSignal_data();
    void quitsCleanlyOnSignal();
    void secondStartLeavesTheFirstAlone();
    void unwritableListNeverHoldsUpTheEnd();
    void terminalShowsOnlyTheProgramsOwnLines();
};

void TestTermination::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestTermination::quitsCleanlyOnSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM, as a session's logout sends") << int(SIGTERM);
    QTest::newRow("SIGINT, as Ctrl+C sends") << int(SIGINT);
    QTest::newRow("SIGHUP, as a closed terminal sends") << int(SIGHUP);
}

void TestTermination::quitsCleanlyOnSignal()
{
    QFETCH(int, signalNumber);
    // The child shares this test's private home: its lists, settings and
    // captures are where this process reads them.
    clearAccount();

    QProcess child;
    child.setProgram(QStringLiteral(TERMINATION_CHILD));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForStarted(30000));
    QString recording;
    // Retried for up to 60 s; each try reads at most one line.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith(QLatin1String("recording ")))
                recording = line.mid(10);
            return !recording.isEmpty();
        }(),
        60000);

    // Sending by process id lets each data row deliver its own signal number.
    QCOMPARE(::kill(pid_t(child.processId()), signalNumber), 0);
    QVERIFY(child.waitForFinished(60000));
    // NormalExit with code 0 shows the child caught the signal and left by its own exit path
    // rather than being ended by it.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // not killed by the signal
    QCOMPARE(child.exitCode(), 0);

    // The normal close path ran: the settings, both lists, and the
    // recording finished and listed.
    QVERIFY(settingsText().contains(QLatin1String("ShowCrossing=false")));
    const QStringList photos = listed(QStringLiteral("PhotolistView"));
    // Exactly one photo is listed, and its file is not empty.
    QCOMPARE(photos.size(), 1);
    QVERIFY(QFileInfo(photos.first()).size() > 0);
    QCOMPARE(listed(QStringLiteral("VideolistView")), QStringList{recording});
    // Opening the file through FFmpeg and reading one frame checks that the recording was finished
    // into a readable video.
    cv::VideoCapture video(recording.toStdString(), cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    cv::Mat frame;
    QVERIFY(video.read(frame));
}

void TestTermination::secondStartLeavesTheFirstAlone()
{
    clearAccount();
    QProcess first;
    const QString recording = startRecording(first);
    QVERIFY(!recording.isEmpty());

    // The second start finds the first, asks it to the front and ends
    // without a window, a gallery or settings of its own.
    QProcess second;
    second.setProgram(QStringLiteral(TERMINATION_CHILD));
    // Without a forwarded error channel the second start's standard error is captured, so its
    // message can be checked.
    second.start();
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(second.readAllStandardError()).contains(QLatin1String("running already")));
    QCOMPARE(first.state(), QProcess::Running);

    QCOMPARE(::kill(pid_t(first.processId()), SIGTERM), 0);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    // Once the first has ended, the lists hold only its own captures, so the second start added
    // nothing.
    QCOMPARE(listed(QStringLiteral("PhotolistView")).size(), 1);
    QCOMPARE(listed(QStringLiteral("VideolistView")), QStringList{recording});
}

void TestTermination::unwritableListNeverHoldsUpTheEnd()
{
    clearAccount();
    // A folder where the list should be: it can never be written, and
    // nobody is there to answer a box about it.
    QVERIFY(QDir().mkpath(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db")));
    QProcess child;
    QVERIFY(!startRecording(child).isEmpty());
    QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // The directory is still there, so the child did not replace it while ending.
    QVERIFY(QFileInfo(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db")).isDir());
    QDir(PhotoView::dataFolder()).removeRecursively();
}

void TestTermination::terminalShowsOnlyTheProgramsOwnLines()
{
    clearAccount();
    QProcess child;
    child.setProgram(QStringLiteral(TERMINATION_CHILD));
    // With --play the child prints "played" on standard output, which the wait below looks for.
    child.setArguments({QStringLiteral("--play")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child runs with these two variables unset, so the check covers what it prints without
    // them.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.start();
    QVERIFY(child.waitForStarted(30000));
    QByteArray out;
    // Output is collected across polls, since "played\n" may arrive split over several reads.
    QTRY_VERIFY_WITH_TIMEOUT((out += child.readAllStandardOutput()).contains("played\n"), 90000);
    QCOMPARE(::kill(pid_t(child.processId()), SIGTERM), 0);
    QVERIFY(child.waitForFinished(60000));
    const QString terminal = QString::fromLocal8Bit(child.readAllStandardError());
    // Every non-empty line of standard error must begin with WARNING: or ERROR:, and a failure
    // shows the line that did not.
    for (const QString &line : terminal.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QVERIFY2(line.startsWith(QLatin1String("WARNING: ")) || line.startsWith(QLatin1String("ERROR: ")),
                 qPrintable(line));
    }
}

ORVELLE_TEST_MAIN(TestTermination)
#include "tst_termination.moc"
