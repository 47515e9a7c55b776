#ifndef DISPLAYCONNECTION_H
#define DISPLAYCONNECTION_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The X display the program opens at its start. An X server that has just
// lost its last client starts afresh and drops connections meanwhile (Xvfb
// does so by default, and takes long on a busy machine); the toolkit, failing
// to connect, would end the program at once with a core dump. The program
// waits for the server instead, and where there is none says so plainly.
namespace DisplayConnection {

// The platform the toolkit will open: the one named by "-platform" in the
// arguments, else by QT_QPA_PLATFORM (`environment`), else "xcb"; options
// after a colon left out. Empty when a list leaves the toolkit a choice.
QString platformName(const QStringList &arguments, const QByteArray &environment);

// Calls `connect` until it succeeds, at most `attempts` times, calling
// `wait` with `firstWaitMs` after the first failure and twice as long after
// each next one. True when a call succeeded.
bool retry(const std::function<bool()> &connect, const std::function<void(int)> &wait, int attempts,
           int firstWaitMs);

// How long the program waits for a display that refuses it: enough for an
// X server to start afresh on a loaded machine.
constexpr int Attempts = 7;
constexpr int FirstWaitMs = 50;

// Whether the X server of `display` (":0", "host:1.0") takes a connection.
bool xServerAnswers(const QByteArray &display);

// Waits, where the toolkit is about to open an X display, until it takes a
// connection. False, with the reason in `problem`, when the program cannot
// show its windows.
bool waitForDisplay(int argc, char *argv[], QString *problem);

} // namespace DisplayConnection

#endif // DISPLAYCONNECTION_H
