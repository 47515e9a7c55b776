/*
 * Tests TerminalLog's choice of which Qt messages reach the terminal and how they read, and the
 * audio rank list it builds. lineFor takes a message type, category and text and returns the line
 * to print, or an empty string when the message is dropped. The rows show warnings and criticals
 * printed only for the orvelle.* categories, with a WARNING: or ERROR: prefix, while fatal
 * messages print from any category.
 */
#include "platform/terminallog.h"
#include "testharness.h"

class TestTerminalLog : public QObject
{
    Q_OBJECT

private slots:
    void lineFor_data();
    void lineFor();
    void usersOwnRanksWin();
};

void TestTerminalLog::lineFor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QTest::newRow("own warning") << int(QtWarningMsg) << QByteArray("orvelle.capture")
                                 << "Camera lost" << "WARNING: Camera lost";
    QTest::newRow("own error") << int(QtCriticalMsg) << QByteArray("orvelle.gallery")
                               << "List damaged" << "ERROR: List damaged";
    // A text that already starts with ERROR: is kept as it is, without a second prefix.
    QTest::newRow("prefix not doubled") << int(QtWarningMsg) << QByteArray("orvelle.capture")
                                        << "ERROR: Writer failed" << "ERROR: Writer failed";
    // Warnings and criticals from the default category or Qt's own categories give an empty line,
    // even when the text already reads as a warning.
    QTest::newRow("a plug-in's warning") << int(QtWarningMsg) << QByteArray("default")
                                         << "Warning: \"Failed to connect\"" << "";
    QTest::newRow("Qt's own category") << int(QtWarningMsg) << QByteArray("qt.qpa.xcb")
                                       << "XCB error" << "";
    QTest::newRow("a library's critical") << int(QtCriticalMsg) << QByteArray("default")
                                          << "something" << "";
    // A fatal message prints with ERROR: whatever its category.
    QTest::newRow("whoever ends the program") << int(QtFatalMsg) << QByteArray("default")
                                              << "out of memory" << "ERROR: out of memory";
}

void TestTerminalLog::lineFor()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(QString, line);
    QCOMPARE(TerminalLog::lineFor(QtMsgType(type), category.constData(), message), line);
}

void TestTerminalLog::usersOwnRanksWin()
{
    // With nothing given, the comma-separated name:rank list starts with fakeaudiosink:MAX.
    QCOMPARE(TerminalLog::silentAudioRanks(QByteArray()).split(',').first(),
             QByteArray("fakeaudiosink:MAX"));
    // A rank list the user supplies comes last, after the entries added here.
    QCOMPARE(TerminalLog::silentAudioRanks("pulsesink:PRIMARY").split(',').last(),
             QByteArray("pulsesink:PRIMARY"));
}

ORVELLE_TEST_GUILESS_MAIN(TestTerminalLog)
#include "tst_terminallog.moc"
