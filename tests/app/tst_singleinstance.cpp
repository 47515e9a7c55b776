/*
 * Tests that a SingleInstance claim on a data folder makes the first claimant First, while a later
 * claim on the same folder answers Later and makes the first emit activationRequested. Claims on
 * two different folders are each First and get different server names. A lock file left behind by
 * an exited process is taken over, and a folder that cannot hold a lock gives Unguarded with a
 * failure text. A stranger that connects and sends some other line is disconnected without an
 * activation, and the server's socket file lacks read and write bits for other users.
 */
#include "app/singleinstance.h"
#include "testharness.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterStartBringsTheFirstForward();
    void lockOfACrashedProgramIsTakenOver();
    void anotherDataFolderRunsOnItsOwn();
    void folderWithoutRoomForALockRunsUnguarded();
    void strangersCannotActivate();
};

namespace {
// A later start runs in a thread of its own, as it would in its own
// process: its question waits for the first program's event loop.
SingleInstance::Role claimElsewhere(const QString &folder)
{
    // done is atomic because the worker thread writes it while this thread polls it; role is read
    // only after join, which orders the worker's write before the read.
    std::atomic<bool> done{false};
    SingleInstance::Role role = SingleInstance::First;
    std::thread later([&] {
        role = SingleInstance(folder).claim();
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done.load(); }, 60000);
    // Joined even when the wait timed out, so the worker never outlives the locals its lambda
    // refers to.
    later.join();
    return role;
}
} // namespace

void TestSingleInstance::laterStartBringsTheFirstForward()
{
    QTemporaryDir data;
    SingleInstance first(data.path());
    QCOMPARE(first.claim(), SingleInstance::First);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    QCOMPARE(claimElsewhere(data.path()), SingleInstance::Later);
    // The activation arrives through the event loop after the later claim has returned, so the
    // count is retried for up to 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(activations.count(), 1, 30000);
}

void TestSingleInstance::lockOfACrashedProgramIsTakenOver()
{
    QTemporaryDir data;
    // The forked child takes the lock and leaves through _exit, which runs no destructors, so
    // QLockFile never removes its file.
    const pid_t crashed = ::fork();
    if (crashed == 0) {
        QLockFile lock(SingleInstance::lockPath(data.path()));
        lock.tryLock(0);
        ::_exit(0); // gone without unlocking, as a killed program goes
    }
    int status = 0;
    QCOMPARE(::waitpid(crashed, &status, 0), crashed);
    // The lock file must still exist, so the next claim meets a lock whose owner is gone.
    QVERIFY(QFileInfo::exists(SingleInstance::lockPath(data.path())));

    SingleInstance next(data.path());
    // First shows that the stale lock is taken over rather than being counted as a running
    // program.
    QCOMPARE(next.claim(), SingleInstance::First);
}

void TestSingleInstance::anotherDataFolderRunsOnItsOwn()
{
    QTemporaryDir one;
    QTemporaryDir other;
    SingleInstance first(one.path());
    QCOMPARE(first.claim(), SingleInstance::First);
    SingleInstance second(other.path());
    QCOMPARE(second.claim(), SingleInstance::First);
    QVERIFY(SingleInstance::serverName(one.path()) != SingleInstance::serverName(other.path()));
}

void TestSingleInstance::folderWithoutRoomForALockRunsUnguarded()
{
    QTemporaryDir data;
    QFile file(data.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder below a regular file cannot be created, so no lock file can be placed there.
    SingleInstance instance(data.filePath(QStringLiteral("file/below")));
    QCOMPARE(instance.claim(), SingleInstance::Unguarded);
    QVERIFY(!instance.failure().isEmpty());
}

void TestSingleInstance::strangersCannotActivate()
{
    QTemporaryDir data;
    SingleInstance first(data.path());
    QCOMPARE(first.claim(), SingleInstance::First);
    QSignalSpy activations(&first, &SingleInstance::activationRequested);
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::serverName(data.path()));
    QVERIFY(socket.waitForConnected(30000));
    // Any line other than the request the instance expects.
    socket.write("rm -rf /\n");
    // The server drops the connection on its own; the test only waits for the disconnection.
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 30000);
    QCOMPARE(activations.count(), 0);
    // The first QLocalServer child of the instance; its socket file must have neither ReadOther
    // nor WriteOther set.
    const QString socketPath = first.findChild<QLocalServer *>()->fullServerName();
    QCOMPARE(QFile::permissions(socketPath) & (QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
}

ORVELLE_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
