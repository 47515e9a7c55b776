/*
 * Filters what reaches the terminal. A Qt message handler prints only fatal messages and messages
 * from the program's own categories, each prefixed by its severity. A GLib handler prints only
 * errors from GLib and GStreamer. install() always sets the sound ranks, but skips both handlers
 * when QT_LOGGING_RULES is set, which leaves Qt's and GLib's default output in place.
 */
#include "terminallog.h"

#include <QByteArray>

#include <cstdio>

#include <glib.h>

namespace {

// The handler that install() replaced, possibly null; it is passed fatal messages only.
QtMessageHandler qtHandler = nullptr;

bool isOwnCategory(const char *category)
{
    // Matches any category whose name begins with the program's own prefix and its dot; a null
    // category never matches.
    return category && qstrncmp(category, "orvelle.", 8) == 0;
}

QString withPrefix(const QString &prefix, const QString &message)
{
    // A message that already carries a severity prefix is printed as it is, so none gets the
    // prefix twice.
    if (message.startsWith(QLatin1String("WARNING: ")) || message.startsWith(QLatin1String("ERROR: ")))
        return message;
    return prefix + message;
}

void printQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = TerminalLog::lineFor(type, context.category, message);
    if (!line.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
        std::fflush(stderr);
    }
    if (type == QtFatalMsg && qtHandler)
        qtHandler(type, context, message);
}

// GLib and GStreamer report through GLib's log; only what would end the
// program is kept.
void printGLibMessage(const gchar *domain, GLogLevelFlags level, const gchar *message, gpointer)
{
    if (level & (G_LOG_FLAG_FATAL | G_LOG_LEVEL_ERROR))
        std::fprintf(stderr, "ERROR: %s: %s\n", domain ? domain : "GLib", message);
}

} // namespace

namespace TerminalLog {

bool isVerbose()
{
    return !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
}

QString lineFor(QtMsgType type, const char *category, const QString &message)
{
    // Fatal messages are printed whatever their category.
    if (type == QtFatalMsg)
        return withPrefix(QStringLiteral("ERROR: "), message);
    if (!isOwnCategory(category))
        return QString();
    switch (type) {
    case QtWarningMsg:
        return withPrefix(QStringLiteral("WARNING: "), message);
    case QtCriticalMsg:
        return withPrefix(QStringLiteral("ERROR: "), message);
    default:
        // Shown only where the user turned the category's debug lines on.
        return message;
    }
}

QByteArray silentAudioRanks(const QByteArray &userRanks)
{
    // MAX ranks the silent sink above every other; NONE keeps the others from being chosen
    // automatically.
    QByteArray ranks = QByteArrayLiteral(
        "fakeaudiosink:MAX,pulsesink:NONE,alsasink:NONE,openalsink:NONE,oss4sink:NONE,"
        "osssink:NONE,jackaudiosink:NONE,pipewiresink:NONE");
    if (!userRanks.isEmpty())
        ranks += ',' + userRanks;
    return ranks;
}

void install()
{
    qputenv("GST_PLUGIN_FEATURE_RANK", silentAudioRanks(qgetenv("GST_PLUGIN_FEATURE_RANK")));
    if (isVerbose())
        return;
    qtHandler = qInstallMessageHandler(printQtMessage);
    g_log_set_default_handler(printGLibMessage, nullptr);
    for (const char *domain : {"GStreamer", "GLib", "GLib-GObject", "GLib-GIO"})
        g_log_set_handler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL),
                          printGLibMessage, nullptr);
}

} // namespace TerminalLog
