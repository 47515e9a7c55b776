/*
 * Tests V4l2Device, which reads a camera's capture capability, modes and controls through a V4l2Io
 * and sets controls, plus V4l2Capture::modeFor. Most tests use a FakeV4l2 that init() rebuilds
 * before each test with one camera at /dev/video3 offering three sizes and UVC-style controls;
 * FakeV4l2 records calls, holds values, and can be scripted to fail or be unplugged. Two small
 * V4l2Io classes here answer ioctl with 0 or an errno value, one to test that an endless control
 * walk stops and one to report sizes and intervals as ranges. Tests read lastError() for the errno
 * the device kept.
 */
#include "platform/fakev4l2.h"
#include "platform/v4l2capture.h"
#include "platform/v4l2device.h"
#include "testharness.h"

#include <cerrno>

#include <linux/videodev2.h>

// Lets QList<V4l2Mode> serve as a QTest data column in preferredModes_data.
Q_DECLARE_METATYPE(QList<V4l2Mode>)

namespace {
const QString Node = QStringLiteral("/dev/video3");

// Fills size, pixel format and rate; the other fields keep their defaults.
V4l2Mode mode(int width, int height, quint32 format, double rate)
{
    V4l2Mode m;
    m.size = QSize(width, height);
    m.pixelFormat = format;
    m.framesPerSecond = rate;
    return m;
}

// A driver that ignores V4L2_CTRL_FLAG_NEXT_CTRL and answers the same
// control for every question.
class StuckWalkIo : public V4l2Io
{
public:
    // Every open succeeds with descriptor 7; close only counts.
    int open(const QString &) override { return 7; }
    void close(int) override { ++closed; }
    // Each VIDIOC_QUERYCTRL returns brightness, 0 to 255 in steps of 1, whatever id was asked, so
    // a walk that follows the returned id never moves on; VIDIOC_G_CTRL succeeds and anything else
    // gets EINVAL.
    int ioctl(int, unsigned long request, void *argument) override
    {
        ++calls;
        if (request == VIDIOC_QUERYCTRL) {
            auto *query = static_cast<v4l2_queryctrl *>(argument);
            *query = v4l2_queryctrl{};
            query->id = V4L2_CID_BRIGHTNESS;
            query->type = V4L2_CTRL_TYPE_INTEGER;
            query->maximum = 255;
            query->step = 1;
            return 0;
        }
        if (request == VIDIOC_G_CTRL)
            return 0;
        return EINVAL;
    }
    // calls counts every ioctl so the test can bound the walk; closed counts closes.
    int calls = 0;
    int closed = 0;
};
// A camera that describes its sizes and intervals as ranges (as some
// non-UVC drivers do) in one format.
class RangeIo : public V4l2Io
{
public:
    int open(const QString &) override { return 3; }
    void close(int) override {}
    int ioctl(int, unsigned long request, void *argument) override
    {
        switch (request) {
        case VIDIOC_ENUM_FMT: {
            auto *format = static_cast<v4l2_fmtdesc *>(argument);
            // Each enumeration has one entry: index 0 answers and any later index ends it with
            // EINVAL.
            if (format->index > 0)
                return EINVAL;
            format->pixelformat = V4L2_PIX_FMT_YUYV;
            return 0;
        }
        case VIDIOC_ENUM_FRAMESIZES: {
            auto *entry = static_cast<v4l2_frmsizeenum *>(argument);
            if (entry->index > 0)
                return EINVAL;
            entry->type = V4L2_FRMSIZE_TYPE_STEPWISE;
            // Widths 48 to 1296 and heights 32 to 976, each in steps of 16, in
            // v4l2_frmsize_stepwise's field order.
            entry->stepwise = {48, 1296, 16, 32, 976, 16};
            return 0;
        }
        case VIDIOC_ENUM_FRAMEINTERVALS: {
            auto *entry = static_cast<v4l2_frmivalenum *>(argument);
            if (entry->index > 0)
                return EINVAL;
            entry->type = V4L2_FRMIVAL_TYPE_CONTINUOUS;
            // Intervals from 1/60 s to 1 s, so the fastest rate is 60 frames per second.
            entry->stepwise.min = {1, 60};
            entry->stepwise.max = {1, 1};
            entry->stepwise.step = {1, 1};
            return 0;
        }
        default:
            // Every other request is unsupported with ENOTTY.
            return ENOTTY;
        }
    }
};
} // namespace

class TestV4l2Device : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void capabilityComesFromQueryCap_data();
    void capabilityComesFromQueryCap();
    void modesOfAUvcCamera();
    void rangesGiveTheCommonSizesInside();
    void preferredModes_data();
    void preferredModes();
    void captureAsksForTheModeOfTheSize();
    void controlsAreWhatTheDeviceReports();
    void menusLeaveOutTheEntriesTheDeviceLacks();
    void automaticModesMakeOthersInactive();
    void setIssuesTheRightCall_data();
    void setIssuesTheRightCall();
    void refusals_data();
    void refusals();
    void unplugAnswersEveryCallWithNoDevice();
    void descriptorClosesWithTheObject();
    void walkThatNeverEndsStops();
    void valuesOutsideThirtyTwoBitsAreRefusedBeforeTheCall();

private:
    // The FakeV4l2 of the running test; init() replaces it.
    std::shared_ptr<FakeV4l2> fake;
};

void TestV4l2Device::init()
{
    fake = std::make_shared<FakeV4l2>();
    FakeV4l2::Node node;
    node.card = QStringLiteral("HD Pro Webcam C920");
    node.formats = FakeV4l2::uvcFormats({QSize(640, 480), QSize(1280, 720), QSize(1920, 1080)});
    node.controls = FakeV4l2::uvcControls();
    fake->addNode(Node, node);
}

void TestV4l2Device::capabilityComesFromQueryCap_data()
{
    QTest::addColumn<quint32>("caps");
    QTest::addColumn<bool>("capture");
    // Single- or multi-planar capture bits make the node able to capture; a metadata-only node is
    // not.
    QTest::newRow("capture node") << quint32(V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING) << true;
    QTest::newRow("multi-planar capture node")
        << quint32(V4L2_CAP_VIDEO_CAPTURE_MPLANE | V4L2_CAP_STREAMING) << true;
    QTest::newRow("metadata node of the same camera")
        << quint32(V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING) << false;
}

void TestV4l2Device::capabilityComesFromQueryCap()
{
    QFETCH(quint32, caps);
    QFETCH(bool, capture);
    FakeV4l2::Node node;
    // left(31) of this name ends in a space, so the trimmed card name expected is "Camera with a
    // name longer than".
    node.card = QStringLiteral("Camera with a name longer than thirty-one characters");
    node.deviceCaps = caps;
    fake->addNode(QStringLiteral("/dev/video9"), node);
    V4l2Device device(fake);
    QVERIFY(device.open(QStringLiteral("/dev/video9")));
    QCOMPARE(device.canCapture(), capture);
    QCOMPARE(device.lastError(), 0);
    // The kernel's card field holds 31 characters and a zero.
    QCOMPARE(device.cardName(), node.card.left(31).trimmed());
}

void TestV4l2Device::modesOfAUvcCamera()
{
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    const QList<V4l2Mode> all = device.allModes();
    // Six modes, the three sizes in YUYV and MJPG, with 640 × 480 YUYV at 30 listed first.
    QCOMPARE(all.size(), 6);
    QCOMPARE(all.first(), mode(640, 480, V4L2_PIX_FMT_YUYV, 30));
    QVERIFY(all.contains(mode(1920, 1080, V4L2_PIX_FMT_YUYV, 5)));
    QVERIFY(all.contains(mode(1920, 1080, V4L2_PIX_FMT_MJPEG, 30)));

    // Uncompressed where it keeps up, MJPG where it is faster.
    const QList<V4l2Mode> modes = device.modes();
    // At 640 × 480 YUYV reaches 30 and is kept; at 1920 × 1080 YUYV gives only 5 against MJPG's
    // 30, so MJPG is chosen.
    const QList<V4l2Mode> expected = {mode(640, 480, V4L2_PIX_FMT_YUYV, 30),
                                      mode(1280, 720, V4L2_PIX_FMT_MJPEG, 30),
                                      mode(1920, 1080, V4L2_PIX_FMT_MJPEG, 30)};
    QCOMPARE(modes, expected);
    QCOMPARE(device.lastError(), 0);
}

void TestV4l2Device::rangesGiveTheCommonSizesInside()
{
    // RangeIo reports one format, one stepwise size range and one continuous interval range.
    V4l2Device device(std::make_shared<RangeIo>());
    QVERIFY(device.open(QStringLiteral("/dev/video0")));
    const QList<V4l2Mode> modes = device.modes();
    // 320 - 48 = 272 and 240 - 32 = 208 are multiples of 16, so 320 × 240 is on the grid; 1296 ×
    // 976 is the range's maximum.
    QList<QSize> sizes;
    for (const V4l2Mode &m : modes) {
        sizes << m.size;
        // Every mode takes the range's fastest rate, from the 1/60 s interval.
        QCOMPARE(m.framesPerSecond, 60.0);
        QCOMPARE(m.pixelFormat, quint32(V4L2_PIX_FMT_YUYV));
    }
    // The common sizes on the 16-pixel grid inside the range, and the largest.
    // 800 × 600 is off the grid (600 - 32 is no multiple of 16).
    QCOMPARE(sizes, (QList<QSize>{{320, 240}, {640, 480}, {1024, 768}, {1280, 720},
                                  {1280, 960}, {1296, 976}}));
    QCOMPARE(device.lastError(), 0);
}

void TestV4l2Device::preferredModes_data()
{
    QTest::addColumn<QList<V4l2Mode>>("all");
    QTest::addColumn<QList<V4l2Mode>>("chosen");
    const quint32 yuyv = V4L2_PIX_FMT_YUYV;
    const quint32 mjpg = V4L2_PIX_FMT_MJPEG;
    QTest::newRow("equal rates keep the uncompressed format")
        << QList<V4l2Mode>{mode(640, 480, mjpg, 30), mode(640, 480, yuyv, 30)}
        << QList<V4l2Mode>{mode(640, 480, yuyv, 30)};
    // YUYV at 7.5 loses to MJPG at 15 for the same size.
    QTest::newRow("MJPG where it is faster")
        << QList<V4l2Mode>{mode(1280, 1024, yuyv, 7.5), mode(1280, 1024, mjpg, 15)}
        << QList<V4l2Mode>{mode(1280, 1024, mjpg, 15)};
    QTest::newRow("a size only in MJPG")
        << QList<V4l2Mode>{mode(640, 480, yuyv, 30), mode(2592, 1944, mjpg, 10)}
        << QList<V4l2Mode>{mode(640, 480, yuyv, 30), mode(2592, 1944, mjpg, 10)};
    // H264 modes are dropped even at 60 frames per second, leaving only the YUYV mode.
    QTest::newRow("a format the capture cannot decode is left out")
        << QList<V4l2Mode>{mode(640, 480, V4L2_PIX_FMT_H264, 60), mode(800, 600, V4L2_PIX_FMT_H264, 60),
                           mode(640, 480, yuyv, 30)}
        << QList<V4l2Mode>{mode(640, 480, yuyv, 30)};
    // The result is ordered by size from smallest, not by the input order.
    QTest::newRow("smallest first, whatever the camera's order")
        << QList<V4l2Mode>{mode(1920, 1080, mjpg, 30), mode(320, 240, yuyv, 30),
                           mode(1280, 720, mjpg, 30)}
        << QList<V4l2Mode>{mode(320, 240, yuyv, 30), mode(1280, 720, mjpg, 30),
                           mode(1920, 1080, mjpg, 30)};
    QTest::newRow("nothing offered") << QList<V4l2Mode>{} << QList<V4l2Mode>{};
}

void TestV4l2Device::preferredModes()
{
    QFETCH(QList<V4l2Mode>, all);
    QFETCH(QList<V4l2Mode>, chosen);
    QCOMPARE(V4l2Device::preferredModes(all), chosen);
}

void TestV4l2Device::captureAsksForTheModeOfTheSize()
{
    const QList<V4l2Mode> modes = {mode(640, 480, V4L2_PIX_FMT_YUYV, 30),
                                   mode(1920, 1080, V4L2_PIX_FMT_MJPEG, 30)};
    // modeFor picks the listed mode of the matching size, so each size gets the format it was
    // listed with.
    QCOMPARE(V4l2Capture::modeFor(modes, QSize(1920, 1080)).pixelFormat,
             quint32(V4L2_PIX_FMT_MJPEG));
    QCOMPARE(V4l2Capture::modeFor(modes, QSize(640, 480)).pixelFormat, quint32(V4L2_PIX_FMT_YUYV));
    // A size the camera did not list: no mode, the capture keeps its format.
    QCOMPARE(V4l2Capture::modeFor(modes, QSize(1280, 1024)).pixelFormat, quint32(0));
}

void TestV4l2Device::controlsAreWhatTheDeviceReports()
{
    FakeV4l2::Control disabled;
    disabled.id = V4L2_CID_HFLIP;
    disabled.type = V4L2_CTRL_TYPE_BOOLEAN;
    disabled.name = QStringLiteral("Horizontal Flip");
    disabled.maximum = 1;
    disabled.flags = V4L2_CTRL_FLAG_DISABLED;
    FakeV4l2::Control text;
    // A string control in the camera class, a kind no editor exists for.
    text.id = V4L2_CID_CAMERA_CLASS_BASE + 40;
    text.type = V4L2_CTRL_TYPE_STRING;
    text.name = QStringLiteral("Serial");
    FakeV4l2::Node node;
    // A disabled flip control and a string control follow the usual ones; neither may appear in
    // the result.
    node.controls = FakeV4l2::uvcControls() + QList<FakeV4l2::Control>{disabled, text};
    fake->addNode(Node, node);

    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    const QList<V4l2Control> controls = device.controls();
    QCOMPARE(device.lastError(), 0);

    // Every control the camera reports, in its order, but the disabled one
    // and the kind no editor exists for.
    const QList<FakeV4l2::Control> reported = FakeV4l2::uvcControls();
    QCOMPARE(controls.size(), reported.size());
    for (int i = 0; i < reported.size(); ++i) {
        const FakeV4l2::Control &expected = reported.at(i);
        const V4l2Control &control = controls.at(i);
        QCOMPARE(control.id, expected.id);
        QCOMPARE(control.name, expected.name);
        QCOMPARE(control.type, expected.type);
        // Class headings carry no range or value, so only id, name and type are compared for them.
        if (control.isClassHeading())
            continue;
        QCOMPARE(control.minimum, expected.minimum);
        QCOMPARE(control.maximum, expected.maximum);
        QCOMPARE(control.step, expected.step);
        QCOMPARE(control.defaultValue, expected.defaultValue);
        // hasValue must be set for every control that is not a heading, showing its value was
        // read.
        QVERIFY(control.hasValue);
        QCOMPARE(control.value, expected.value);
    }
    // The extended (camera class) controls are part of the walk.
    QVERIFY(std::any_of(controls.cbegin(), controls.cend(),
                        [](const V4l2Control &c) { return c.id == V4L2_CID_FOCUS_ABSOLUTE; }));
}

void TestV4l2Device::menusLeaveOutTheEntriesTheDeviceLacks()
{
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    const QList<V4l2Control> controls = device.controls();
    const auto exposure = std::find_if(controls.cbegin(), controls.cend(), [](const V4l2Control &c) {
        return c.id == V4L2_CID_EXPOSURE_AUTO;
    });
    QVERIFY(exposure != controls.cend());
    // The auto exposure menu holds only indices 1 and 3, with 1 named Manual Mode; accepts()
    // allows listed indices only, so 0 and 2 are refused.
    QCOMPARE(exposure->menu.size(), 2);
    QCOMPARE(exposure->menu.at(0).index, 1);
    QCOMPARE(exposure->menu.at(0).name, QStringLiteral("Manual Mode"));
    QCOMPARE(exposure->menu.at(1).index, 3);
    QVERIFY(exposure->accepts(1));
    QVERIFY(!exposure->accepts(2));
    QVERIFY(!exposure->accepts(0));
}

void TestV4l2Device::automaticModesMakeOthersInactive()
{
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    auto find = [](const QList<V4l2Control> &controls, quint32 id) {
        return *std::find_if(controls.cbegin(), controls.cend(),
                             [id](const V4l2Control &c) { return c.id == id; });
    };
    QList<V4l2Control> controls = device.controls();
    // While auto white balance is on, the temperature control is inactive and not editable, and
    // the auto control carries V4L2_CTRL_FLAG_UPDATE because changing it changes others.
    QVERIFY(find(controls, V4L2_CID_WHITE_BALANCE_TEMPERATURE).isInactive());
    QVERIFY(!find(controls, V4L2_CID_WHITE_BALANCE_TEMPERATURE).isEditable());
    QVERIFY(find(controls, V4L2_CID_AUTO_WHITE_BALANCE).flags & V4L2_CTRL_FLAG_UPDATE);

    // Turning auto off makes the temperature active, seen only after a fresh controls() call; 3200
    // is then written and read back.
    QVERIFY(device.setControl(V4L2_CID_AUTO_WHITE_BALANCE, 0));
    controls = device.controls();
    QVERIFY(!find(controls, V4L2_CID_WHITE_BALANCE_TEMPERATURE).isInactive());
    QVERIFY(device.setControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 3200));
    qint64 value = 0;
    QVERIFY(device.control(V4L2_CID_WHITE_BALANCE_TEMPERATURE, &value));
    QCOMPARE(value, 3200);
}

void TestV4l2Device::setIssuesTheRightCall_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("kept");
    QTest::addColumn<unsigned long>("request");
    QTest::newRow("user class by S_CTRL")
        << quint32(V4L2_CID_BRIGHTNESS) << qint64(-20) << qint64(-20) << (unsigned long)VIDIOC_S_CTRL;
    QTest::newRow("camera class by S_EXT_CTRLS")
        << quint32(V4L2_CID_ZOOM_ABSOLUTE) << qint64(250) << qint64(250)
        << (unsigned long)VIDIOC_S_EXT_CTRLS;
    QTest::newRow("rounded to the control's step")
        << quint32(V4L2_CID_FOCUS_ABSOLUTE) << qint64(13) << qint64(15)
        << (unsigned long)VIDIOC_S_EXT_CTRLS;
    QTest::newRow("held inside the range")
        << quint32(V4L2_CID_CONTRAST) << qint64(500) << qint64(64) << (unsigned long)VIDIOC_S_CTRL;
}

void TestV4l2Device::setIssuesTheRightCall()
{
    QFETCH(quint32, id);
    QFETCH(qint64, value);
    QFETCH(qint64, kept);
    QFETCH(unsigned long, request);
    // Auto focus is turned off first, so focus absolute is not held by its automatic mode and can
    // be set.
    fake->setValue(Node, V4L2_CID_FOCUS_AUTO, 0);
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    // Calls made by open are forgotten, so the single call counted is the set.
    fake->clearCalls();
    QVERIFY(device.setControl(id, value));
    const QList<FakeV4l2::Call> calls = fake->calls();
    // User-class controls go by VIDIOC_S_CTRL and camera-class ones by VIDIOC_S_EXT_CTRLS; the
    // requested value is passed unchanged and FakeV4l2 stores kept, so 13 becomes 15 on the focus
    // step and 500 becomes contrast's maximum of 64.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().request, request);
    QCOMPARE(calls.first().id, id);
    QCOMPARE(calls.first().value, value);
    QCOMPARE(fake->value(Node, id), kept);
    qint64 read = 0;
    QVERIFY(device.control(id, &read));
    QCOMPARE(read, kept);
}

void TestV4l2Device::refusals_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("scripted");
    QTest::addColumn<int>("error");
    // An unknown id or a missing menu index inside the menu gives EINVAL, an index past the menu
    // gives ERANGE, a control held by its auto mode or a class heading gives EACCES, and a
    // scripted EBUSY passes through.
    QTest::newRow("unknown control") << quint32(V4L2_CID_PAN_ABSOLUTE) << qint64(0) << 0 << EINVAL;
    QTest::newRow("menu entry the camera lacks")
        << quint32(V4L2_CID_EXPOSURE_AUTO) << qint64(2) << 0 << EINVAL;
    QTest::newRow("menu entry beyond the menu")
        << quint32(V4L2_CID_EXPOSURE_AUTO) << qint64(7) << 0 << ERANGE;
    QTest::newRow("held by its automatic mode")
        << quint32(V4L2_CID_EXPOSURE_ABSOLUTE) << qint64(100) << 0 << EACCES;
    QTest::newRow("busy camera") << quint32(V4L2_CID_GAIN) << qint64(10) << EBUSY << EBUSY;
    QTest::newRow("class heading") << quint32(V4L2_CID_CAMERA_CLASS) << qint64(1) << 0 << EACCES;
}

void TestV4l2Device::refusals()
{
    QFETCH(quint32, id);
    QFETCH(qint64, value);
    QFETCH(int, scripted);
    QFETCH(int, error);
    // A scripted value of 0 means no failure; otherwise FakeV4l2 answers this control with the
    // given errno.
    if (scripted)
        fake->setFailure(Node, id, scripted);
    const qint64 before = fake->value(Node, id);
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    QVERIFY(!device.setControl(id, value));
    QCOMPARE(device.lastError(), error);
    // A refusal does not mark the device gone and leaves the stored value unchanged.
    QVERIFY(!device.isGone());
    QCOMPARE(fake->value(Node, id), before);
    // A refusal leaves the device usable.
    qint64 read = 0;
    // A later read that succeeds sets lastError back to 0.
    QVERIFY(device.control(V4L2_CID_BRIGHTNESS, &read));
    QCOMPARE(device.lastError(), 0);
}

void TestV4l2Device::unplugAnswersEveryCallWithNoDevice()
{
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    // After unplug every call fails with ENODEV and isGone turns true; controls() and modes()
    // return empty lists and keep ENODEV.
    fake->unplug(Node);
    QVERIFY(!device.setControl(V4L2_CID_BRIGHTNESS, 5));
    QCOMPARE(device.lastError(), ENODEV);
    QVERIFY(device.isGone());
    QVERIFY(device.controls().isEmpty());
    QVERIFY(device.modes().isEmpty());
    QCOMPARE(device.lastError(), ENODEV);

    // Plugged in again, the old descriptor stays dead; a new open works.
    init();
    qint64 value = 0;
    QVERIFY(!device.control(V4L2_CID_BRIGHTNESS, &value));
    QCOMPARE(device.lastError(), ENODEV);
    V4l2Device again(fake);
    QVERIFY(again.open(Node));
    QVERIFY(again.control(V4L2_CID_BRIGHTNESS, &value));

    // Opening a node that does not exist fails with ENOENT and leaves the device closed.
    V4l2Device missing(fake);
    QVERIFY(!missing.open(QStringLiteral("/dev/video42")));
    QCOMPARE(missing.lastError(), ENOENT);
    QVERIFY(!missing.isOpen());
}

void TestV4l2Device::descriptorClosesWithTheObject()
{
    {
        V4l2Device device(fake);
        QVERIFY(device.open(Node));
        // A second open of the same node still leaves exactly one descriptor open, and destruction
        // closes it.
        QVERIFY(device.open(Node));
        QCOMPARE(fake->openDescriptors(), 1);
    }
    QCOMPARE(fake->openDescriptors(), 0);
}

void TestV4l2Device::walkThatNeverEndsStops()
{
    auto io = std::make_shared<StuckWalkIo>();
    {
        V4l2Device device(io);
        QVERIFY(device.open(QStringLiteral("/dev/video0")));
        const QList<V4l2Control> controls = device.controls();
        // The walk stops after one control instead of looping, within fewer than 10 ioctls, and
        // the descriptor is closed once when the device is destroyed.
        QCOMPARE(controls.size(), 1);
        QVERIFY(io->calls < 10);
    }
    QCOMPARE(io->closed, 1);
}

void TestV4l2Device::valuesOutsideThirtyTwoBitsAreRefusedBeforeTheCall()
{
    V4l2Device device(fake);
    QVERIFY(device.open(Node));
    fake->clearCalls();
    // 1 << 40 is 1099511627776, past any 32-bit value, so setControl refuses with ERANGE and no
    // call is recorded.
    QVERIFY(!device.setControl(V4L2_CID_BRIGHTNESS, qint64(1) << 40));
    QCOMPARE(device.lastError(), ERANGE);
    QVERIFY(fake->calls().isEmpty());
}

ORVELLE_TEST_GUILESS_MAIN(TestV4l2Device)
#include "tst_v4l2device.moc"
