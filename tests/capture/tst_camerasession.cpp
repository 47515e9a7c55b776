/*
 * Tests CameraSession on a FakePlatform that fakes USB attachment, the device list and camera
 * opening, with SyntheticCamera producing the frames. connectCamera() returns an Attempt giving
 * the device tried, its name, and the failure if the camera did not open. While the session is not
 * connected, a timer named cameraTimer stays active and connectionDue asks for another attempt.
 * Other tests follow a connected camera through its frames, through a recording when frames stop
 * or the file cannot grow, and through the log output of repeated attempts.
 */
#include "capture/camerasession.h"
#include "capture/devicelookup.h"
#include "capture/syntheticcamera.h"
#include "filesizelimit.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <QLoggingCategory>
#include <QTimer>

#include <cerrno>

class TestCameraSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void asksForAttemptsWhileNoneIsFound();
    void cameraThatDoesNotOpenIsTriedAgain();
    void connectedCameraDeliversFrames();
    void silentCameraIsLostWithItsRecording();
    void recordingThatCannotBeWrittenEndsWithItsReason();
    void retriesLogOnlyChanges_data();
    void retriesLogOnlyChanges();

private:
    void attach(int frameLimit = 0);
    // Rebuilt by init() and dropped by cleanup(), so each test starts with no USB device and no
    // camera listed.
    std::unique_ptr<FakePlatform> platform;
};

namespace {
// Filled by collect() only while that handler is installed in retriesLogOnlyChanges.
QStringList logged;

void collect(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Only the application's orvelle.* categories are kept, so messages from Qt itself cannot
    // change the comparison.
    if (QByteArray(context.category).startsWith("orvelle."))
        logged << message;
}
} // namespace

void TestCameraSession::init()
{
    platform = std::make_unique<FakePlatform>();
}

void TestCameraSession::cleanup()
{
    platform.reset();
}

void TestCameraSession::attach(int frameLimit)
{
    // Attaches a device with the supported microscope ids and lists it at index 2. Every index
    // opens a SyntheticCamera whose frameLimit is passed through. attach(60) is what gives a
    // camera whose frames stop.
    platform->attachUsb(Microscope::VendorId, Microscope::Type1ProductId,
                        QStringLiteral("USB Microscope"));
    platform->devices = {{QStringLiteral("USB Microscope"), 2}};
    platform->cameraFactory = [frameLimit](int) {
        SyntheticCamera::Options options;
        options.frameLimit = frameLimit;
        return std::make_unique<SyntheticCamera>(options);
    };
}

void TestCameraSession::asksForAttemptsWhileNoneIsFound()
{
    CameraSession session;
    QSignalSpy due(&session, &CameraSession::connectionDue);
    session.start();
    // With nothing attached, start() alone leads to connectionDue within the wait.
    QVERIFY(due.wait(20000));
    const CameraSession::Attempt attempt = session.connectCamera(QSize(1280, 1024), 0);
    QCOMPARE(attempt.deviceIndex, -1);
    // When no device is found, the attempt names "None" and carries index -1.
    QCOMPARE(attempt.name, QStringLiteral("None"));
    QVERIFY(!attempt.connected);
    QVERIFY(!session.isConnected());
    QVERIFY(due.wait(20000)); // and again
}

void TestCameraSession::cameraThatDoesNotOpenIsTriedAgain()
{
    attach();
    // Only the first open fails with EBUSY, so the second attempt below connects.
    platform->failOpening(EBUSY, 1);
    CameraSession session;
    const CameraSession::Attempt busy = session.connectCamera(QSize(1280, 1024), 1);
    QCOMPARE(busy.deviceIndex, 2);
    QVERIFY(!busy.connected);
    QCOMPARE(busy.failure.device, QStringLiteral("/dev/video2"));
    QCOMPARE(busy.failure.reason(), CameraFailure::Busy);
    QVERIFY(!session.isConnected());
    // After the failed attempt the retry timer runs. It is stopped once the camera connects.
    QVERIFY(session.findChild<QTimer *>(QStringLiteral("cameraTimer"))->isActive());

    const CameraSession::Attempt free = session.connectCamera(QSize(1280, 1024), 1);
    QVERIFY(free.connected);
    QCOMPARE(free.failure.error, 0);
    QVERIFY(session.isConnected());
    QVERIFY(!session.findChild<QTimer *>(QStringLiteral("cameraTimer"))->isActive());
}

void TestCameraSession::connectedCameraDeliversFrames()
{
    attach();
    CameraSession session;
    QSignalSpy frames(&session, &CameraSession::newFrame);
    QVERIFY(session.connectCamera(QSize(1280, 1024), 1).connected);
    QCOMPARE(session.grantedSize(), QSize(1280, 1024));
    // Frames arrive asynchronously, so the test polls until at least three have come in, allowing
    // up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 20000);
    QCOMPARE(frames.first().first().value<QImage>().size(), QSize(1280, 1024));
    session.disconnectCamera();
    QVERIFY(!session.isConnected());
    // The granted size is emptied on disconnect.
    QCOMPARE(session.grantedSize(), QSize());
}

void TestCameraSession::silentCameraIsLostWithItsRecording()
{
    attach(60);
    CameraSession session;
    QStringList events;
    connect(&session, &CameraSession::captureStatus, this, [&](const QString &file, int status) {
        events << QStringLiteral("%1 %2").arg(status).arg(file);
    });
    connect(&session, &CameraSession::cameraLost, this, [&] { events << QStringLiteral("lost"); });
    QVERIFY(session.connectCamera(QSize(640, 480), 1).connected);
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("clip.mp4"));
    session.startCapture(video);
    QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 20000);
    QCOMPARE(events.first(), QStringLiteral("1 ") + video);

    // The camera's frames end; after the silence it counts as unplugged,
    // and the recording that ran is reported ended before the loss.
    QTRY_VERIFY_WITH_TIMEOUT(!session.isConnected(), 30000);
    // The order matters: recording started (1), recording ended (0), then the loss. The timer is
    // active again afterwards to look for the camera.
    QCOMPARE(events, QStringList({QStringLiteral("1 ") + video, QStringLiteral("0 ") + video,
                                  QStringLiteral("lost")}));
    QVERIFY(session.findChild<QTimer *>(QStringLiteral("cameraTimer"))->isActive());
    // The file has content, so frames were written before the stream stopped.
    QVERIFY(QFileInfo(video).size() > 0);
}

void TestCameraSession::recordingThatCannotBeWrittenEndsWithItsReason()
{
    // A camera full of noise fills the 2 MB this process may write to a
    // file within a second or two.
    platform->attachUsb(Microscope::VendorId, Microscope::Type1ProductId,
                        QStringLiteral("USB Microscope"));
    platform->devices = {{QStringLiteral("USB Microscope"), 2}};
    platform->cameraFactory = [](int) {
        SyntheticCamera::Options options;
        options.pattern = QStringLiteral("snow");
        return std::make_unique<SyntheticCamera>(options);
    };
    // Caps the size of files this process may write at 2 MB. The "snow" pattern gives frames that
    // exceed this quickly.
    const FileSizeLimit limit(2 * 1024 * 1024);
    CameraSession session;
    QStringList events;
    connect(&session, &CameraSession::captureStatus, this, [&](const QString &file, int status) {
        events << QStringLiteral("%1 %2").arg(status).arg(file);
    });
    connect(&session, &CameraSession::captureFailed, this,
            [&](const QString &file, const QString &reason) { events << file + QStringLiteral(": ") + reason; });
    QVERIFY(session.connectCamera(QSize(640, 480), 1).connected);
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("clip.mp4"));
    session.startCapture(video);
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 3, 30000);
    // The write error EFBIG is reported between the start and end statuses, and the camera itself
    // stays connected.
    QCOMPARE(events, QStringList({QStringLiteral("1 ") + video,
                                  video + QStringLiteral(": ") + qt_error_string(EFBIG),
                                  QStringLiteral("0 ") + video}));
    // The camera goes on.
    QVERIFY(session.isConnected());
    QVERIFY(QFileInfo(video).size() > 0);
}

void TestCameraSession::retriesLogOnlyChanges_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("busyCamera");
    QTest::addColumn<QStringList>("expected");
    // Three attempts are made in every row. With no device and the default rules, nothing is
    // logged. With debug enabled, the device name is logged once. With a busy camera, one warning
    // is logged, not three.
    QTest::newRow("no device, default rules: silent") << QString() << false << QStringList();
    QTest::newRow("no device, debug on: the name once")
        << QStringLiteral("orvelle.*.debug=true") << false << QStringList{QStringLiteral("None")};
    QTest::newRow("busy camera: one warning")
        << QString() << true
        << QStringList{QStringLiteral("WARNING: The camera /dev/video2 does not open: ")
                       + qt_error_string(EBUSY)};
}

void TestCameraSession::retriesLogOnlyChanges()
{
    QFETCH(QString, rules);
    QFETCH(bool, busyCamera);
    QFETCH(QStringList, expected);
    if (busyCamera) {
        attach();
        // All three attempts fail, so a warning repeated on each one would show up in logged.
        platform->failOpening(EBUSY, 3);
    }
    QLoggingCategory::setFilterRules(rules);
    CameraSession session;
    // Cleared after the session is built, so only messages from the three attempts count.
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    for (int attempt = 0; attempt < 3; ++attempt)
        session.connectCamera(QSize(640, 480), 1);
    // The previous handler and the default rules are restored before comparing, so a failed
    // comparison is still shown and later tests log as usual.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(logged, expected);
}

ORVELLE_TEST_MAIN(TestCameraSession)
#include "tst_camerasession.moc"
