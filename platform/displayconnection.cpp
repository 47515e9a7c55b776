/*
 * Decides before the toolkit starts whether it will open an X display and, if it will, polls that
 * display until it accepts a connection. waitForDisplay() turns argv into a list and asks
 * platformName() which platform the toolkit will choose. Only for "xcb" does it check DISPLAY and
 * run retry(), with xServerAnswers() as the probe and a logging msleep as the wait. platformName()
 * and retry() take every input as an argument, so they run without a display or real sleeping.
 */
#include "displayconnection.h"

#include "logcategories.h"

#include <QThread>

#include <xcb/xcb.h>

namespace DisplayConnection {

QString platformName(const QStringList &arguments, const QByteArray &environment)
{
    QString name = QString::fromLocal8Bit(environment);
    // Starting at 1 skips the program name, and the i + 1 bound makes sure a value follows. The
    // last "-platform" wins: {"app", "-platform", "offscreen:x"} gives "offscreen".
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            name = arguments.at(i + 1);
    }
    name = name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("xcb");
    // Returning empty differs from "xcb", so waitForDisplay() goes on without waiting.
    if (name.contains(QLatin1Char(';')))
        return QString();
    return name.section(QLatin1Char(':'), 0, 0);
}

bool retry(const std::function<bool()> &connect, const std::function<void(int)> &wait, int attempts,
           int firstWaitMs)
{
    int waitMs = firstWaitMs;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (connect())
            return true;
        // No wait follows the last failure. With Attempts 7 and FirstWaitMs 50, the waits are 50,
        // 100, 200, 400, 800 and 1600 ms, 3150 ms in all.
        if (attempt == attempts)
            break;
        wait(waitMs);
        waitMs *= 2;
    }
    return false;
}

bool xServerAnswers(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // xcb reports a failed connect through xcb_connection_has_error, and the connection object
    // must still be disconnected.
    const bool answered = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return answered;
}

bool waitForDisplay(int argc, char *argv[], QString *problem)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Other platforms, such as offscreen or wayland, are left to the toolkit.
    if (platformName(arguments, qgetenv("QT_QPA_PLATFORM")) != QLatin1String("xcb"))
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        *problem = QStringLiteral("There is no display (DISPLAY is not set); the program needs one for its "
                                  "windows.");
        return false;
    }
    const bool answered = retry([&display] { return xServerAnswers(display); },
                                [&display](int ms) {
                                    qCDebug(lcPlatform).noquote()
                                        << "The display" << display << "refused a connection; trying again in"
                                        << ms << "ms";
                                    QThread::msleep(ulong(ms));
                                },
                                Attempts, FirstWaitMs);
    if (!answered)
        *problem = QStringLiteral("The display %1 does not take a connection; the program needs it for its "
                                  "windows.")
                       .arg(QString::fromLocal8Bit(display));
    return answered;
}

} // namespace DisplayConnection
