/*
 * Checks the camera choice rules through table-driven Qt tests. decide() turns a device list, a
 * remembered identity and a found-microscope flag into a Decision, and ordered() sorts devices.
 * startSize() picks a capture size from the offered modes. menuText() and noticeText() build the
 * strings the user sees, and remember() and remembered() keep the chosen identity. Each _data slot
 * fills rows that its matching slot reads with QFETCH, so the column names and types must agree
 * between each pair.
 */
#include "capture/camerachoice.h"
#include "capture/devicelookup.h"
#include "testharness.h"

namespace {
// Fills every CaptureDevice field the tests look at. Vendor and product default to 0, which the
// menuText rows use for a camera that is not on USB.
CaptureDevice device(const QString &name, int index, quint16 vendor = 0, quint16 product = 0,
                     const QString &serial = QString())
{
    CaptureDevice d;
    d.name = name;
    d.index = index;
    d.vendorId = vendor;
    d.productId = product;
    d.serial = serial;
    return d;
}

// Indices 0, 2 and 4 differ, so the tests can tell these devices apart after decide() or ordered()
// has moved them.
const CaptureDevice Laptop = device(QStringLiteral("Integrated Camera"), 0, 0x04f2, 0xb6d9);
const CaptureDevice Generic =
    device(QStringLiteral("USB Digital Microscope"), 2, 0x1bcf, 0x2c99, QStringLiteral("SN42"));
const CaptureDevice Supported =
    device(QStringLiteral("USB2.0 Microscope"), 4, Microscope::VendorId, Microscope::Type1ProductId);
} // namespace

// QTest keeps column data in QVariant, so these column types must be declared as metatypes.
Q_DECLARE_METATYPE(QList<CaptureDevice>)
Q_DECLARE_METATYPE(CameraChoice::Kind)
Q_DECLARE_METATYPE(QList<V4l2Mode>)

class TestCameraChoice : public QObject
{
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void supportedMicroscopesComeFirst();
    void startSize_data();
    void startSize();
    void menuText_data();
    void menuText();
    void noticeText();
    void choiceIsRemembered();
};

// In every row, others equals the number of devices that are not the supported microscope. For
// example, {Supported, Laptop} expects 1 and {Supported} alone expects 0.
void TestCameraChoice::decide_data()
{
    QTest::addColumn<QList<CaptureDevice>>("devices");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("microscopeFound");
    QTest::addColumn<CameraChoice::Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("others");

    QTest::newRow("nothing attached")
        << QList<CaptureDevice>{} << QString() << false << CameraChoice::Nothing << -1 << 0;
    QTest::newRow("a supported microscope is taken on its own")
        << QList<CaptureDevice>{Laptop, Supported} << QString() << true
        << CameraChoice::SupportedMicroscope << -1 << 1;
    QTest::newRow("other cameras wait for the user's choice")
        << QList<CaptureDevice>{Laptop, Generic} << QString() << false << CameraChoice::Nothing << -1
        << 2;
    // Identity must not include the node index. Generic moves from index 2 to 7, is still
    // recognised, and the decision carries the new index 7.
    QTest::newRow("the chosen camera, at another node than before")
        << QList<CaptureDevice>{Laptop, device(Generic.name, 7, 0x1bcf, 0x2c99, QStringLiteral("SN42"))}
        << Generic.identity() << false << CameraChoice::ChosenCamera << 7 << 2;
    // The serial is part of the identity, so SN43 does not match a choice remembered as SN42.
    QTest::newRow("the same model with another serial is another camera")
        << QList<CaptureDevice>{device(Generic.name, 2, 0x1bcf, 0x2c99, QStringLiteral("SN43"))}
        << Generic.identity() << false << CameraChoice::Nothing << -1 << 1;
    // A remembered camera that is present beats a supported microscope, even with microscopeFound
    // set.
    QTest::newRow("the chosen camera wins over a supported microscope")
        << QList<CaptureDevice>{Supported, Generic} << Generic.identity() << true
        << CameraChoice::ChosenCamera << 2 << 1;
    QTest::newRow("chosen camera gone: the supported microscope")
        << QList<CaptureDevice>{Supported, Laptop} << Generic.identity() << true
        << CameraChoice::SupportedMicroscope << -1 << 1;
    QTest::newRow("a chosen supported microscope goes the usual way")
        << QList<CaptureDevice>{Supported} << Supported.identity() << true
        << CameraChoice::SupportedMicroscope << -1 << 0;
}

void TestCameraChoice::decide()
{
    QFETCH(QList<CaptureDevice>, devices);
    QFETCH(QString, chosen);
    QFETCH(bool, microscopeFound);
    QFETCH(CameraChoice::Kind, kind);
    QFETCH(int, index);
    QFETCH(int, others);
    const CameraChoice::Decision decision = CameraChoice::decide(devices, chosen, microscopeFound);
    QCOMPARE(decision.kind, kind);
    // The device index is checked only when a camera was chosen, because the other kinds are not
    // expected to carry one.
    if (kind == CameraChoice::ChosenCamera)
        QCOMPARE(decision.device.index, index);
    QCOMPARE(decision.otherCameras, others);
}

void TestCameraChoice::supportedMicroscopesComeFirst()
{
    // Supported microscopes move to the front, while the rest keep their input order (Laptop
    // before Generic).
    const QList<CaptureDevice> ordered = CameraChoice::ordered({Laptop, Generic, Supported});
    QCOMPARE(ordered.size(), 3);
    QCOMPARE(ordered.at(0).index, Supported.index);
    QCOMPARE(ordered.at(1).index, Laptop.index);
    QCOMPARE(ordered.at(2).index, Generic.index);
}

void TestCameraChoice::startSize_data()
{
    QTest::addColumn<QList<V4l2Mode>>("modes");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("size");
    auto mode = [](int w, int h, double rate) {
        V4l2Mode m;
        m.size = QSize(w, h);
        // Every mode has the same pixel format, so only size and frame rate decide between modes.
        m.pixelFormat = 0x47504a4d;
        m.framesPerSecond = rate;
        return m;
    };
    const QList<V4l2Mode> webcam = {mode(640, 480, 30), mode(1280, 720, 30), mode(1920, 1080, 30),
                                    mode(3840, 2160, 5)};
    QTest::newRow("the size asked for, when offered") << webcam << QSize(1280, 720) << QSize(1280, 720);
    // 1280x1024 is not offered. 3840x2160 runs at 5 fps, so the largest size at 30 fps, 1920x1080,
    // is picked.
    QTest::newRow("else the largest fluent one") << webcam << QSize(1280, 1024) << QSize(1920, 1080);
    // No mode reaches 30 fps, so the highest rate wins: 1600x1200 at 10 fps, though it is not the
    // largest.
    QTest::newRow("all slow: the fastest")
        << QList<V4l2Mode>{mode(2592, 1944, 5), mode(1600, 1200, 10), mode(3264, 2448, 3)}
        << QSize(320, 240) << QSize(1600, 1200);
    QTest::newRow("nothing listed: as asked") << QList<V4l2Mode>{} << QSize(800, 600) << QSize(800, 600);
}

void TestCameraChoice::startSize()
{
    QFETCH(QList<V4l2Mode>, modes);
    QFETCH(QSize, requested);
    QFETCH(QSize, size);
    QCOMPARE(CameraChoice::startSize(modes, requested), size);
}

void TestCameraChoice::menuText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint16>("vendor");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("text");
    // USB devices get lowercase hex "vendor:product", and the serial is added only when present.
    // The product is fixed to 2c99 whenever the vendor is non-zero.
    QTest::newRow("USB camera with a serial")
        << "USB Digital Microscope" << quint16(0x1bcf) << "SN42"
        << "USB Digital Microscope (1bcf:2c99 SN42)";
    QTest::newRow("USB camera without") << "Webcam" << quint16(0x1bcf) << "" << "Webcam (1bcf:2c99)";
    QTest::newRow("not on USB") << "Dummy video device" << quint16(0) << "" << "Dummy video device";
    // The ampersand is doubled so a Qt menu shows it literally instead of treating it as a
    // shortcut marker.
    QTest::newRow("an ampersand stays one") << "R&D cam" << quint16(0) << "" << "R&&D cam";
    // With no name, the text falls back to the node path built from the device index, 3 here.
    QTest::newRow("no name") << "" << quint16(0) << "" << "/dev/video3";
}

void TestCameraChoice::menuText()
{
    QFETCH(QString, name);
    QFETCH(quint16, vendor);
    QFETCH(QString, serial);
    QFETCH(QString, text);
    QCOMPARE(CameraChoice::menuText(device(name, 3, vendor, vendor ? 0x2c99 : 0, serial)), text);
}

void TestCameraChoice::noticeText()
{
    // The zero-device notice is compared word for word. The two-device notice is only checked for
    // its key parts: the count, the missing-microscope remark and the menu path.
    QCOMPARE(CameraChoice::noticeText(0),
             QStringLiteral("No device detected, please connect your Microscope directly to your "
                            "PC USB port!"));
    const QString two = CameraChoice::noticeText(2);
    QVERIFY(two.contains(QLatin1String("no supported microscope"), Qt::CaseInsensitive));
    QVERIFY(two.contains(QLatin1Char('2')));
    QVERIFY(two.contains(QStringLiteral("Options ▸ Camera")));
}

void TestCameraChoice::choiceIsRemembered()
{
    CameraChoice::remember(Generic.identity());
    QCOMPARE(CameraChoice::remembered(), Generic.identity());
    // An empty identity clears the stored choice, which also leaves nothing remembered for later
    // tests.
    CameraChoice::remember(QString());
    QCOMPARE(CameraChoice::remembered(), QString());
}

ORVELLE_TEST_GUILESS_MAIN(TestCameraChoice)
#include "tst_camerachoice.moc"
