/*
 * Keeps one program per data folder by means of a lock file and a local socket. claim() makes the
 * folder and tries the lock without waiting. The holder starts a QLocalServer under serverName and
 * emits activationRequested for each connection that sends the request. A start that finds the
 * lock held connects to that name, writes the request and waits for the hang-up. When the lock
 * cannot be made for any other reason, failure() names the path and the program runs unguarded.
 * Both sides derive the name from the same folder, so they meet only when its absolute path
 * matches.
 */
#include "singleinstance.h"

#include "platform/logcategories.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace {
// Each of the three waits in askFirstToActivate gives up after this long, so a hung first program
// delays a later start by at most 15 s.
constexpr int AnswerMs = 5000;
// The whole request, newline included: takeRequest compares the line it reads with it byte for
// byte.
const QByteArray Request = QByteArrayLiteral("activate\n");
} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_folder(dataFolder)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/orvelle.lock");
}

QString SingleInstance::serverName(const QString &dataFolder)
{
    // The absolute path, so that a relative and a full spelling of one folder give one name.
    const QByteArray folder = QDir(dataFolder).absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex();
    // The user id keeps accounts apart, and the first 16 hex digits of the hash keep the name
    // short.
    return QStringLiteral("orvelle-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(16)));
}

SingleInstance::Role SingleInstance::claim()
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockPath(m_folder));
    // Only a lock whose program is gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
    // A timeout of 0 means no waiting: if a live program holds the lock, this start finds out at
    // once.
    if (m_lock->tryLock(0)) {
        listen();
        return First;
    }
    // LockFailedError means another live program holds the lock. Any other error means the file
    // itself could not be made.
    if (m_lock->error() == QLockFile::LockFailedError) {
        if (!askFirstToActivate())
            qCWarning(lcApp) << "The program is running already but did not answer";
        return Later;
    }
    m_failure = QStringLiteral("cannot make %1").arg(lockPath(m_folder));
    qCWarning(lcApp).noquote() << "Running without the single-program lock:" << m_failure;
    return Unguarded;
}

QString SingleInstance::failure() const
{
    return m_failure;
}

void SingleInstance::listen()
{
    const QString name = serverName(m_folder);
    m_server = new QLocalServer(this);
    // Only this user's programs may ask.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a crashed program is in the way; the lock says none
    // of ours runs.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcApp) << "Later starts cannot reach this program:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::takeRequest);
}

void SingleInstance::takeRequest()
{
    // One newConnection may stand for several pending sockets, so all of them are taken.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Anything but the one request is ignored.
            if (socket->canReadLine() && socket->readLine(64) == Request)
                emit activationRequested();
            // The asker takes the hang-up as its answer, so the socket hangs up after every read,
            // whatever was sent.
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askFirstToActivate() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    // False when no program listens under the name, or it did not accept the connection in time.
    if (!socket.waitForConnected(AnswerMs))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(AnswerMs))
        return false;
    // The first program hangs up once it has read the request.
    socket.waitForDisconnected(AnswerMs);
    return true;
}
