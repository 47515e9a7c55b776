#ifndef TERMINALLOG_H
#define TERMINALLOG_H

#include <QString>
#include <QtGlobal>

// What the program prints on its terminal: its own warnings and errors, as
// "WARNING: ..." and "ERROR: ..." lines, and nothing else. The libraries
// it uses (Qt's plug-ins, GStreamer, GLib, the sound system) talk a lot on
// a desktop without sound or with an unusual setup; that stays out unless
// the user turns debug output on with QT_LOGGING_RULES, when everything is
// printed as Qt prints it.
namespace TerminalLog {

// Installs the message handlers and keeps GStreamer away from the sound
// system (the program plays and records no sound). Call once, before
// GStreamer is first used.
void install();

// Whether the user asked for debug output.
bool isVerbose();

// The line a message becomes on the terminal, empty when it is left out.
QString lineFor(QtMsgType type, const char *category, const QString &message);

// The GStreamer feature ranks that keep every sound output but a silent one
// from being tried, put before `userRanks` so that the user's own win.
QByteArray silentAudioRanks(const QByteArray &userRanks);

} // namespace TerminalLog

#endif // TERMINALLOG_H
