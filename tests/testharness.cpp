/*
 * Prepares each test process and checks it at the end. setUp() points HOME and the XDG folders at
 * one temporary directory, chooses the offscreen platform unless one is set, installs a message
 * handler and gives fake platforms a synthetic camera. The handler counts every message that
 * mentions "QObject::connect" and passes all messages on; finish() turns any such count into a
 * failing exit code.
 */
#include "testharness.h"

#include "capture/syntheticcamera.h"
#include "platform/fakeplatform.h"

#include <QAtomicInt>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The count is atomic because messages can be logged from any thread.
QAtomicInt failedConnects;
QtMessageHandler previousHandler = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Any message with this text counts, whatever its type.
    if (message.contains(QLatin1String("QObject::connect"))) {
        failedConnects.fetchAndAddOrdered(1);
        fprintf(stderr, "FAIL!  : failed connection: %s\n", qPrintable(message));
    }
    // Messages are passed on, so the earlier handler still prints them as before.
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

namespace TestHarness {

void setUp()
{
    // The directory is static, so it is created once per process and removed at exit, and every
    // call to setUp reuses it.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/orvelle-test-XXXXXX"));
    const QString root = home.path();
    const QStringList folders = {QStringLiteral("/config"), QStringLiteral("/data"),
                                 QStringLiteral("/cache"), QStringLiteral("/runtime"),
                                 QStringLiteral("/Documents")};
    for (const QString &folder : folders)
        QDir().mkpath(root + folder);
    // Owner-only access on the runtime folder matches what the XDG specification requires of that
    // directory; Qt warns when it is looser.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner
                                                                 | QFile::ExeOwner);
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toLocal8Bit());
    // Without this variable, the documents folder falls back to one under the new HOME.
    qunsetenv("XDG_DOCUMENTS_DIR");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(handler);
    // A fake platform's camera, unless a test gives its own: GStreamer's
    // test pattern.
    FakePlatform::setDefaultCameraFactory(
        [](int) -> std::unique_ptr<cv::VideoCapture> { return std::make_unique<SyntheticCamera>(); });
}

int connectWarnings()
{
    return failedConnects.loadAcquire();
}

int finish(int qtestResult)
{
    // A successful QtTest result of 0 becomes 1 when a connection failed; a nonzero result is kept
    // as it is.
    if (connectWarnings() > 0) {
        fprintf(stderr, "%d connection(s) failed at run time\n", connectWarnings());
        return qtestResult ? qtestResult : 1;
    }
    return qtestResult;
}

} // namespace TestHarness
