/*
 * Tests CameraControls against a FakeV4l2 that keeps control values for each node, records every
 * ioctl call and can have failures scripted into it. The tests check four things. Values the
 * camera accepts are saved in QSettings under the camera's identity. Refusals are reported through
 * failed() and are not saved. Saved values are checked against the camera before they are applied
 * again. An unplug is reported once. init() clears the settings and plugs a fresh node at
 * /dev/video2 before every test. open() then wraps a V4l2Device on the shared fake into a
 * CameraControls for a given identity.
 */
#include "capture/cameracontrols.h"
#include "platform/fakev4l2.h"
#include "testharness.h"

#include <QSettings>

#include <cerrno>
#include <cstring>

#include <linux/videodev2.h>

namespace {
// These two identities differ only in the serial. The group that key() writes under is Identity
// with each ':' turned into '_', which savedValuesAreCheckedAgainstTheCamera relies on to plant
// values.
const QString Identity = QStringLiteral("usb:1bcf:2c99:SN42");
const QString OtherIdentity = QStringLiteral("usb:1bcf:2c99:SN43");

// Opens the same user-scope native store, named after the application, that the saved values are
// read from. This lets the tests clear it and plant entries.
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::applicationName(), QStringLiteral("Settings"));
}

// A node the user may not open.
class ForbiddenIo : public V4l2Io
{
public:
    // open fails with a negative EACCES, so the device reports a permission problem rather than a
    // missing node.
    int open(const QString &) override { return -EACCES; }
    void close(int) override {}
    int ioctl(int, unsigned long, void *) override { return EBADF; }
};

QString key(quint32 id)
{
    // The control id is written as 8 zero-padded lowercase hex digits, so id 0x1234 becomes
    // ".../00001234".
    return QStringLiteral("CameraControls/usb_1bcf_2c99_SN42/%1").arg(id, 8, 16, QLatin1Char('0'));
}
} // namespace

class TestCameraControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valueTheCameraTookIsRemembered_data();
    void valueTheCameraTookIsRemembered();
    void refusalIsReportedAndNotRemembered_data();
    void refusalIsReportedAndNotRemembered();
    void valuesComeBackWhenTheCameraReturnsAtAnotherNode();
    void eachCameraKeepsItsOwnValues();
    void savedValuesAreCheckedAgainstTheCamera_data();
    void savedValuesAreCheckedAgainstTheCamera();
    void resetPutsDefaultsBackAndForgets();
    void unplugIsReportedOnce();
    void nodeThatCannotBeOpenedHasNoControls();
    void nodeWithoutPermissionSaysSo();

private:
    std::unique_ptr<CameraControls> open(const QString &path, const QString &identity = Identity);
    void plug(const QString &path);

    // Shared by every V4l2Device the test builds, so the test can unplug nodes, script failures
    // and read values without going through CameraControls.
    std::shared_ptr<FakeV4l2> fake;
};

void TestCameraControls::init()
{
    // Clears values saved by an earlier test, so they cannot leak into applySaved() or
    // savedValues().
    QSettings settings = store();
    settings.clear();
    fake = std::make_shared<FakeV4l2>();
    plug(QStringLiteral("/dev/video2"));
}

void TestCameraControls::plug(const QString &path)
{
    FakeV4l2::Node node;
    // Each plugged node starts with the fake's UVC control set at its starting values.
    node.controls = FakeV4l2::uvcControls();
    fake->addNode(path, node);
}

std::unique_ptr<CameraControls> TestCameraControls::open(const QString &path, const QString &identity)
{
    auto device = std::make_unique<V4l2Device>(fake);
    // The result is not checked: a node that is missing or forbidden still yields a
    // CameraControls, which simply has no controls available.
    device->open(path);
    return std::make_unique<CameraControls>(std::move(device), identity);
}

void TestCameraControls::valueTheCameraTookIsRemembered_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("kept");
    QTest::newRow("brightness") << quint32(V4L2_CID_BRIGHTNESS) << qint64(-20) << qint64(-20);
    QTest::newRow("menu entry") << quint32(V4L2_CID_POWER_LINE_FREQUENCY) << qint64(2) << qint64(2);
    // kept is what the camera stored. The fake rounds zoom 900 to 500, and both the cached value
    // and the saved value must follow that, not the request.
    QTest::newRow("rounded by the camera to its step")
        << quint32(V4L2_CID_ZOOM_ABSOLUTE) << qint64(900) << qint64(500);
}

void TestCameraControls::valueTheCameraTookIsRemembered()
{
    QFETCH(quint32, id);
    QFETCH(qint64, value);
    QFETCH(qint64, kept);
    auto controls = open(QStringLiteral("/dev/video2"));
    QSignalSpy failed(controls.get(), &CameraControls::failed);
    QSignalSpy changed(controls.get(), &CameraControls::controlsChanged);
    // Forgets the calls made while opening, so only the calls from setValue() are searched.
    fake->clearCalls();
    QVERIFY(controls->setValue(id, value));
    QCOMPARE(failed.count(), 0);
    QVERIFY(changed.count() >= 1);
    // The ioctl must carry the value as asked; rounding to the step is left to the camera.
    QVERIFY(std::any_of(fake->calls().cbegin(), fake->calls().cend(), [&](const FakeV4l2::Call &c) {
        return (c.request == VIDIOC_S_CTRL || c.request == VIDIOC_S_EXT_CTRLS) && c.id == id
               && c.value == value;
    }));
    QCOMPARE(controls->find(id)->value, kept);
    QCOMPARE(CameraControls::savedValues(Identity).value(id), kept);
}

void TestCameraControls::refusalIsReportedAndNotRemembered_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("scripted");
    QTest::addColumn<QString>("message");
    // scripted is an errno the fake injects for that control. A value of 0 means the fake refuses
    // on its own: the absolute exposure while automatic exposure holds it, or a menu entry it does
    // not have. The expected text comes from errorText() with the control's display name.
    QTest::newRow("busy") << quint32(V4L2_CID_GAIN) << qint64(40) << EBUSY
                          << CameraControls::errorText(EBUSY, QStringLiteral("Gain"));
    QTest::newRow("held by automatic exposure")
        << quint32(V4L2_CID_EXPOSURE_ABSOLUTE) << qint64(100) << 0
        << CameraControls::errorText(EACCES, QStringLiteral("Exposure time"));
    QTest::newRow("menu entry the camera lacks")
        << quint32(V4L2_CID_EXPOSURE_AUTO) << qint64(2) << 0
        << CameraControls::errorText(EINVAL, QStringLiteral("Exposure mode"));
    QTest::newRow("any other error") << quint32(V4L2_CID_CONTRAST) << qint64(10) << EIO
                                     << CameraControls::errorText(EIO, QStringLiteral("Contrast"));
}

void TestCameraControls::refusalIsReportedAndNotRemembered()
{
    QFETCH(quint32, id);
    QFETCH(qint64, value);
    QFETCH(int, scripted);
    QFETCH(QString, message);
    auto controls = open(QStringLiteral("/dev/video2"));
    // The value is read before the attempt, to show that a refusal leaves the cached value
    // untouched.
    const qint64 before = controls->find(id)->value;
    if (scripted)
        fake->setFailure(QStringLiteral("/dev/video2"), id, scripted);
    QSignalSpy failed(controls.get(), &CameraControls::failed);
    QVERIFY(!controls->setValue(id, value));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), message);
    QVERIFY(!message.isEmpty());
    QCOMPARE(controls->find(id)->value, before);
    QVERIFY(!CameraControls::savedValues(Identity).contains(id));
    // A refusal, unlike an unplug, keeps the device usable.
    QVERIFY(controls->isAvailable());
}

void TestCameraControls::valuesComeBackWhenTheCameraReturnsAtAnotherNode()
{
    {
        // The values are saved as they are set, so they outlive this CameraControls, which is
        // destroyed at the end of the block.
        auto controls = open(QStringLiteral("/dev/video2"));
        QVERIFY(controls->setValue(V4L2_CID_BRIGHTNESS, 30));
        QVERIFY(controls->setValue(V4L2_CID_AUTO_WHITE_BALANCE, 0));
        QVERIFY(controls->setValue(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 3200));
        QVERIFY(controls->setValue(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL));
        QVERIFY(controls->setValue(V4L2_CID_EXPOSURE_ABSOLUTE, 800));
        // The camera lists the focus before its automatic mode.
        QVERIFY(controls->setValue(V4L2_CID_FOCUS_AUTO, 0));
        QVERIFY(controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, 40));
    }
    fake->unplug(QStringLiteral("/dev/video2"));
    // The camera comes back at another node, at its power-on values.
    plug(QStringLiteral("/dev/video5"));
    auto controls = open(QStringLiteral("/dev/video5"));
    // Opening alone does not apply saved values: brightness is still at its starting 0 until
    // applySaved() runs.
    QCOMPARE(controls->find(V4L2_CID_BRIGHTNESS)->value, 0);
    // The temperature, the exposure time and the focus follow their
    // automatic modes: they can only be put back after them.
    QCOMPARE(controls->applySaved(), 7);
    const QString node = QStringLiteral("/dev/video5");
    QCOMPARE(fake->value(node, V4L2_CID_BRIGHTNESS), 30);
    QCOMPARE(fake->value(node, V4L2_CID_AUTO_WHITE_BALANCE), 0);
    QCOMPARE(fake->value(node, V4L2_CID_WHITE_BALANCE_TEMPERATURE), 3200);
    QCOMPARE(fake->value(node, V4L2_CID_EXPOSURE_AUTO), V4L2_EXPOSURE_MANUAL);
    QCOMPARE(fake->value(node, V4L2_CID_EXPOSURE_ABSOLUTE), 800);
    QCOMPARE(fake->value(node, V4L2_CID_FOCUS_AUTO), 0);
    QCOMPARE(fake->value(node, V4L2_CID_FOCUS_ABSOLUTE), 40);
    // Applying the saved values also updates the cached control list, not only the camera.
    QCOMPARE(controls->find(V4L2_CID_WHITE_BALANCE_TEMPERATURE)->value, 3200);
    // Nothing to do a second time.
    QCOMPARE(controls->applySaved(), 0);
}

// Two cameras with the same model but different serials keep separate saved groups, so setting one
// does not overwrite the other.
void TestCameraControls::eachCameraKeepsItsOwnValues()
{
    plug(QStringLiteral("/dev/video4"));
    auto first = open(QStringLiteral("/dev/video2"), Identity);
    auto second = open(QStringLiteral("/dev/video4"), OtherIdentity);
    QVERIFY(first->setValue(V4L2_CID_BRIGHTNESS, 10));
    QVERIFY(second->setValue(V4L2_CID_BRIGHTNESS, -10));
    QCOMPARE(CameraControls::savedValues(Identity).value(V4L2_CID_BRIGHTNESS), 10);
    QCOMPARE(CameraControls::savedValues(OtherIdentity).value(V4L2_CID_BRIGHTNESS), -10);
}

// In every rejected row, the control keeps the value the fresh node started with and the stored
// entry is skipped. For example, saturation ends at 64 whether the stored value was 129, text or
// 2^40.
void TestCameraControls::savedValuesAreCheckedAgainstTheCamera_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("result");
    QTest::newRow("valid") << quint32(V4L2_CID_SATURATION) << QVariant(100) << qint64(100);
    QTest::newRow("above the range") << quint32(V4L2_CID_SATURATION) << QVariant(129) << qint64(64);
    QTest::newRow("off the step") << quint32(V4L2_CID_FOCUS_ABSOLUTE) << QVariant(13) << qint64(125);
    QTest::newRow("menu entry the camera lacks")
        << quint32(V4L2_CID_EXPOSURE_AUTO) << QVariant(2) << qint64(3);
    QTest::newRow("not a number")
        << quint32(V4L2_CID_SATURATION) << QVariant(QStringLiteral("bright")) << qint64(64);
    QTest::newRow("beyond 32 bits")
        << quint32(V4L2_CID_SATURATION) << QVariant(qint64(1) << 40) << qint64(64);
    QTest::newRow("read-only control") << quint32(V4L2_CID_GAIN) << QVariant(50) << qint64(0);
}

void TestCameraControls::savedValuesAreCheckedAgainstTheCamera()
{
    QFETCH(quint32, id);
    QFETCH(QVariant, stored);
    QFETCH(qint64, result);
    // Gain is made read-only for the last row. Autofocus is turned off so that the absolute focus
    // can be written at all, for the "off the step" row.
    fake->setFlags(QStringLiteral("/dev/video2"), V4L2_CID_GAIN, V4L2_CTRL_FLAG_READ_ONLY);
    fake->setValue(QStringLiteral("/dev/video2"), V4L2_CID_FOCUS_AUTO, 0);
    {
        QSettings settings = store();
        settings.setValue(key(id), stored);
        // A valid value beside it still comes back.
        settings.setValue(key(V4L2_CID_HUE), 20);
        // A key that is not a hex id must be ignored without stopping the hue from coming back.
        settings.setValue(QStringLiteral("CameraControls/usb_1bcf_2c99_SN42/not-an-id"), 5);
    }
    auto controls = open(QStringLiteral("/dev/video2"));
    // Only the calls made by applySaved() are kept. The loop below then shows that no stored value
    // was sent and refused.
    fake->clearCalls();
    controls->applySaved();
    QCOMPARE(fake->value(QStringLiteral("/dev/video2"), id), result);
    QCOMPARE(fake->value(QStringLiteral("/dev/video2"), V4L2_CID_HUE), 20);
    // Nothing the camera would refuse was even tried.
    for (const FakeV4l2::Call &call : fake->calls())
        QCOMPARE(call.result, 0);
}

void TestCameraControls::resetPutsDefaultsBackAndForgets()
{
    auto controls = open(QStringLiteral("/dev/video2"));
    // Manual exposure and focus modes are set first, so the reset must also restore the automatic
    // modes before defaults hold for the values that depend on them.
    QVERIFY(controls->setValue(V4L2_CID_CONTRAST, 50));
    QVERIFY(controls->setValue(V4L2_CID_FOCUS_AUTO, 0));
    QVERIFY(controls->setValue(V4L2_CID_FOCUS_ABSOLUTE, 40));
    QVERIFY(controls->setValue(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL));
    QVERIFY(controls->setValue(V4L2_CID_EXPOSURE_ABSOLUTE, 1000));
    QSignalSpy failed(controls.get(), &CameraControls::failed);
    QVERIFY(controls->resetToDefaults());
    QCOMPARE(failed.count(), 0);
    for (const FakeV4l2::Control &control : FakeV4l2::uvcControls()) {
        // Class controls are headings with no value, so they are skipped.
        if (control.type == V4L2_CTRL_TYPE_CTRL_CLASS)
            continue;
        QCOMPARE(fake->value(QStringLiteral("/dev/video2"), control.id), control.defaultValue);
        QCOMPARE(controls->find(control.id)->value, control.defaultValue);
    }
    QVERIFY(CameraControls::savedValues(Identity).isEmpty());
}

void TestCameraControls::unplugIsReportedOnce()
{
    auto controls = open(QStringLiteral("/dev/video2"));
    QSignalSpy lost(controls.get(), &CameraControls::deviceLost);
    QSignalSpy failed(controls.get(), &CameraControls::failed);
    fake->unplug(QStringLiteral("/dev/video2"));
    // Every operation after the unplug fails. deviceLost is still expected only once, and the last
    // failure text is the unplug text with no control name.
    QVERIFY(!controls->setValue(V4L2_CID_BRIGHTNESS, 12));
    QVERIFY(!controls->setValue(V4L2_CID_BRIGHTNESS, 13));
    QVERIFY(!controls->resetToDefaults());
    controls->refresh();
    QCOMPARE(controls->applySaved(), 0);
    QCOMPARE(lost.count(), 1);
    QVERIFY(!controls->isAvailable());
    QCOMPARE(failed.last().first().toString(), CameraControls::errorText(ENODEV, QString()));
    QVERIFY(!CameraControls::savedValues(Identity).contains(V4L2_CID_BRIGHTNESS));
    // What was read before the unplug stays for showing.
    QVERIFY(!controls->controls().isEmpty());
}

void TestCameraControls::nodeThatCannotBeOpenedHasNoControls()
{
    // /dev/video9 was never plugged, so opening fails and nothing can be set or applied.
    auto controls = open(QStringLiteral("/dev/video9"));
    QVERIFY(!controls->isAvailable());
    QVERIFY(controls->controls().isEmpty());
    QVERIFY(!controls->setValue(V4L2_CID_BRIGHTNESS, 1));
    QCOMPARE(controls->applySaved(), 0);
}

void TestCameraControls::nodeWithoutPermissionSaysSo()
{
    auto device = std::make_unique<V4l2Device>(std::make_shared<ForbiddenIo>());
    QVERIFY(!device->open(QStringLiteral("/dev/video0")));
    CameraControls controls(std::move(device), Identity);
    QVERIFY(!controls.isAvailable());
    // A permission error names the system's message for EACCES, which is distinct from the text
    // shown for an unplugged camera.
    QVERIFY(controls.unavailableText().contains(QString::fromLocal8Bit(strerror(EACCES))));
    QVERIFY(controls.unavailableText() != CameraControls::errorText(ENODEV, QString()));
    // An unplugged camera is told as such.
    auto gone = open(QStringLiteral("/dev/video9"));
    QCOMPARE(gone->unavailableText(), CameraControls::errorText(ENODEV, QString()));
}

ORVELLE_TEST_GUILESS_MAIN(TestCameraControls)
#include "tst_cameracontrols.moc"
