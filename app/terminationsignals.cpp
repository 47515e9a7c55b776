#include "terminationsignals.h"

#include "platform/logcategories.h"

#include <QSocketNotifier>

#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read in the event loop. A signal
// handler may do next to nothing; writing one byte is among what it may.
int signalSockets[2] = {-1, -1};

void onSignal(int number)
{
    const int savedErrno = errno;
    const char byte = char(number);
    // A full socket means a quit is on its way already.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}
} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        qCWarning(lcApp) << "WARNING: No socket for signals; SIGTERM ends the program at once.";
        signalSockets[0] = signalSockets[1] = -1;
        return;
    }
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::takeSignal);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(Handled[i], &action, &m_previous[i]);
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    restoreHandlers();
    delete m_notifier;
    for (int &socket : signalSockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void TerminationSignals::restoreHandlers()
{
    if (!m_installed)
        return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(Handled[i], &m_previous[i], nullptr);
    m_installed = false;
}

void TerminationSignals::takeSignal()
{
    char byte = 0;
    if (::read(signalSockets[1], &byte, 1) != 1)
        return;
    // If the close path hangs, the next signal must still end the program.
    restoreHandlers();
    m_notifier->setEnabled(false);
    qCDebug(lcApp) << "Quitting on signal" << int(byte);
    emit quitRequested(int(byte));
}
