/*
 * Tests how a failed camera open is reported. CameraFailure::reason sorts an errno value into
 * Busy, PermissionDenied, NotReady or Unknown. LinuxPlatform::cameraFailure reports the device
 * path and errno for a node in a dev folder the test makes. The platform gets its own sys and dev
 * roots inside a temporary folder, so no real device is touched.
 */
#include "platform/linuxplatform.h"
#include "testharness.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>

#include <unistd.h>

class TestCameraFailure : public QObject
{
    Q_OBJECT

private slots:
    void reason_data();
    void reason();
    void linuxNode_data();
    void linuxNode();
};

void TestCameraFailure::reason_data()
{
    // EACCES and EPERM both give PermissionDenied. ENOENT, ENODEV and ENXIO all give NotReady. EIO
    // and 0 fall to Unknown.
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("reason");
    QTest::newRow("in use elsewhere") << EBUSY << int(CameraFailure::Busy);
    QTest::newRow("no access") << EACCES << int(CameraFailure::PermissionDenied);
    QTest::newRow("not permitted") << EPERM << int(CameraFailure::PermissionDenied);
    QTest::newRow("node not made yet") << ENOENT << int(CameraFailure::NotReady);
    QTest::newRow("device gone") << ENODEV << int(CameraFailure::NotReady);
    QTest::newRow("no such device or address") << ENXIO << int(CameraFailure::NotReady);
    QTest::newRow("input/output error") << EIO << int(CameraFailure::Unknown);
    QTest::newRow("nothing known") << 0 << int(CameraFailure::Unknown);
}

void TestCameraFailure::reason()
{
    QFETCH(int, error);
    QFETCH(int, reason);
    // Only error is set; the other fields keep their defaults, so the result rests on the errno
    // alone.
    CameraFailure failure;
    failure.error = error;
    QCOMPARE(int(failure.reason()), reason);
}

void TestCameraFailure::linuxNode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("needsUser");
    QTest::addColumn<int>("error");
    QTest::newRow("no node") << "" << false << ENOENT;
    QTest::newRow("a node that is no camera") << "file" << false << 0;
    QTest::newRow("a node without permission") << "locked" << true << EACCES;
}

void TestCameraFailure::linuxNode()
{
    QFETCH(QString, node);
    QFETCH(bool, needsUser);
    QFETCH(int, error);
    // Root is not stopped by file permissions, so for root the locked node would open and give no
    // EACCES.
    if (needsUser && ::geteuid() == 0)
        QSKIP("permissions do not stop root");
    QTemporaryDir dir;
    const QString dev = dir.filePath(QStringLiteral("dev"));
    QDir().mkpath(dev);
    // cameraFailure(3) must report video3 in the given dev folder, and this path is built the same
    // way.
    const QString path = dev + QStringLiteral("/video3");
    if (!node.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Clearing every permission bit leaves a file the current user cannot open.
        if (node == QLatin1String("locked"))
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    }
    // The sys folder is never created; only the dev folder matters for these rows.
    LinuxPlatform platform(dir.filePath(QStringLiteral("sys")), dev);
    const CameraFailure failure = platform.cameraFailure(3);
    QCOMPARE(failure.device, path);
    // A missing node gives ENOENT, an empty plain file gives 0, and the locked one gives EACCES.
    QCOMPARE(failure.error, error);
}

ORVELLE_TEST_GUILESS_MAIN(TestCameraFailure)
#include "tst_camerafailure.moc"
