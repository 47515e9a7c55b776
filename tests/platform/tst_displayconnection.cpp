/*
 * Tests start-up where no display accepts the program. DisplayConnection::platformName picks a
 * platform from the arguments and an environment value. retry repeats a connection attempt with
 * growing waits, and xServerAnswers probes a display. The program started from ORVELLE_SIM must
 * end by itself with EXIT_FAILURE and an "ERROR:" message.
 */
#include "platform/displayconnection.h"
#include "testharness.h"

#include <QFileInfo>
#include <QProcess>

// The program's start where the display refuses it: an X server starting
// afresh after its last client left, or no display at all.

namespace {
// A display number no X server on this machine has.
QByteArray absentDisplay()
{
    // Counts up from a fixed number until neither the X socket in /tmp/.X11-unix nor the lock file
    // /tmp/.X<n>-lock exists. The loop has no upper bound.
    for (int number = 5731;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return ":" + QByteArray::number(number);
    }
}
} // namespace

class TestDisplayConnection : public QObject
{
    Q_OBJECT

private slots:
    void platformName_data();
    void platformName();
    void retry_data();
    void retry();
    void absentServerDoesNotAnswer();
    void launchEndsWithAReason_data();
    void launchEndsWithAReason();
};

// Options after ':' are dropped. Nothing named, or -platform with no value after it, gives xcb. A
// ';' list gives an empty name. A -platform or --platform argument wins over the environment.
void TestDisplayConnection::platformName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QString>("expected");
    const QStringList plain{QStringLiteral("orvelle")};
    QTest::newRow("nothing named: the toolkit's own, X") << plain << QByteArray() << "xcb";
    QTest::newRow("set in the environment") << plain << QByteArray("offscreen") << "offscreen";
    QTest::newRow("X with options") << plain << QByteArray("xcb:nograb") << "xcb";
    QTest::newRow("a list leaves the toolkit a choice") << plain << QByteArray("xcb;offscreen") << "";
    QTest::newRow("an argument before the environment")
        << QStringList{QStringLiteral("orvelle"), QStringLiteral("-platform"), QStringLiteral("offscreen")}
        << QByteArray("xcb") << "offscreen";
    QTest::newRow("an argument with two dashes")
        << QStringList{QStringLiteral("orvelle"), QStringLiteral("--platform"), QStringLiteral("wayland")}
        << QByteArray() << "wayland";
    QTest::newRow("the option without a name")
        << QStringList{QStringLiteral("orvelle"), QStringLiteral("-platform")} << QByteArray() << "xcb";
}

void TestDisplayConnection::platformName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(QString, expected);
    QCOMPARE(DisplayConnection::platformName(arguments, environment), expected);
}

void TestDisplayConnection::retry_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QList<int>>("waits");
    // Each failed attempt but the last is followed by a wait that starts at 50 ms and doubles.
    // With 6 failures the seventh attempt succeeds after six waits. With 100 failures the same six
    // waits pass before retry gives up.
    QTest::newRow("taken at once") << 0 << true << QList<int>();
    QTest::newRow("taken at the third attempt") << 2 << true << QList<int>{50, 100};
    QTest::newRow("taken at the last attempt") << 6 << true << QList<int>{50, 100, 200, 400, 800, 1600};
    QTest::newRow("never taken") << 100 << false << QList<int>{50, 100, 200, 400, 800, 1600};
}

void TestDisplayConnection::retry()
{
    QFETCH(int, failures);
    QFETCH(bool, connected);
    QFETCH(QList<int>, waits);
    int attempts = 0;
    QList<int> waited;
    // The attempt fails on its first `failures` calls. The wait is only recorded, not slept, so
    // the test runs at once.
    const bool result = DisplayConnection::retry([&] { return ++attempts > failures; },
                                                 [&](int ms) { waited << ms; }, DisplayConnection::Attempts,
                                                 DisplayConnection::FirstWaitMs);
    QCOMPARE(result, connected);
    QCOMPARE(waited, waits);
    // retry stops at the first success, so attempts is failures + 1, capped at Attempts when it
    // never connects.
    QCOMPARE(attempts, std::min(failures + 1, DisplayConnection::Attempts));
}

void TestDisplayConnection::absentServerDoesNotAnswer()
{
    // absentDisplay leaves no socket or lock file for the display, so no server can answer it.
    QVERIFY(!DisplayConnection::xServerAnswers(absentDisplay()));
}

void TestDisplayConnection::launchEndsWithAReason_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a display nobody serves") << absentDisplay() << QStringList() << "ERROR: The display";
    QTest::newRow("no display") << QByteArray() << QStringList() << "ERROR: There is no display";
    QTest::newRow("a platform that does not exist")
        << absentDisplay() << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuchplatform")}
        << "ERROR: The program cannot start";
}

void TestDisplayConnection::launchEndsWithAReason()
{
    QFETCH(QByteArray, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QProcess program;
    // QT_QPA_PLATFORM is removed so only DISPLAY and the arguments choose the platform. An empty
    // display sets DISPLAY to an empty string.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVELLE_SIM), arguments);
    QVERIFY(program.waitForStarted(30000));
    QVERIFY(program.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(program.readAllStandardError());
    // Ended by the program, not by an abort with a core dump.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // EXIT_FAILURE must come from the program's own handling of each case.
    QCOMPARE(program.exitCode(), EXIT_FAILURE);
    // Standard error is printed on failure, so the message the program gave can be read.
    QVERIFY2(output.contains(reason), qPrintable(output));
}

ORVELLE_TEST_MAIN(TestDisplayConnection)
#include "tst_displayconnection.moc"
