/*
 * Checks the capture-device lookup functions against a FakePlatform whose device list, attached
 * USB devices and camera factory each test fills before calling the global function under test.
 * The platform object must live through that call. The data rows hold the expected index, name,
 * size or yes/no answer.
 */
#include "capture/devicelookup.h"
#include "capture/syntheticcamera.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

using Devices = QList<CaptureDevice>;
// Registers the list type so that a QTest data column can hold it.
Q_DECLARE_METATYPE(Devices)

class TestDeviceLookup : public QObject
{
    Q_OBJECT

private slots:
    void matchCaptureDevice_data();
    void matchCaptureDevice();
    void foundId_data();
    void foundId();
    void connectionSize_data();
    void connectionSize();
    void isCamSize_data();
    void isCamSize();
};

void TestDeviceLookup::matchCaptureDevice_data()
{
    QTest::addColumn<Devices>("devices");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    const Devices two = {{QStringLiteral("FaceTime HD Camera"), 0},
                         {QStringLiteral("USB Microscope A"), 1},
                         {QStringLiteral("USB Microscope B"), 4}};
    // The returned number is the matching device's own index field, not its list position: two
    // names contain "USB Microscope", and the expected 4 comes from the later entry.
    QTest::newRow("the later of two matching devices") << two << "USB Microscope" << 4;
    QTest::newRow("one match") << two << "Microscope A" << 1;
    QTest::newRow("match is case-sensitive") << two << "usb microscope" << -1;
    QTest::newRow("no match") << two << "Webcam" << -1;
    // With an empty device list the expected answer is 0, unlike the -1 of rows where devices
    // exist but none match.
    QTest::newRow("no capture device at all") << Devices() << "USB Microscope" << 0;
}

void TestDeviceLookup::matchCaptureDevice()
{
    QFETCH(Devices, devices);
    QFETCH(QString, name);
    QFETCH(int, index);
    FakePlatform platform;
    platform.devices = devices;
    QCOMPARE(::matchCaptureDevice(name), index);
}

void TestDeviceLookup::foundId_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("type 1") << int(Microscope::Type1ProductId) << 3 << "Microscope 6366";
    QTest::newRow("type 2") << int(Microscope::Type2ProductId) << 5 << "Microscope 62C0";
    QTest::newRow("other device") << 0x1111 << -1 << "None";
}

void TestDeviceLookup::foundId()
{
    QFETCH(int, product);
    QFETCH(int, index);
    QFETCH(QString, name);
    FakePlatform platform;
    // The attached USB device is named "Microscope " plus the product id as four upper-case hex
    // digits, e.g. 0x62C0 becomes "Microscope 62C0"; foundId is expected to find that name in the
    // device list and return its index field.
    platform.attachUsb(Microscope::VendorId, quint16(product),
                       QStringLiteral("Microscope ")
                           + QString::number(product, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    platform.devices = {{QStringLiteral("Camera"), 0},
                        {QStringLiteral("Microscope 6366"), 3},
                        {QStringLiteral("Microscope 62C0"), 5}};
    // found starts as "None"; the 0x1111 row expects it unchanged and -1, since "Microscope 1111"
    // is in no device entry.
    QString found = QStringLiteral("None");
    QCOMPARE(::foundId(found), index);
    QCOMPARE(found, name);
}

void TestDeviceLookup::connectionSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lastType");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("chosen");
    QTest::newRow("same type keeps the saved size") << 1 << 1 << QSize(2048, 1536) << QSize(2048, 1536);
    QTest::newRow("other type than last time") << 1 << 2 << QSize(2048, 1536) << QSize(1280, 1024);
    // A lastType of 0, as on a first connection, counts as a change of type: the requested size
    // gives way to 1280x1024.
    QTest::newRow("first connection ever") << 1 << 0 << QSize(2592, 1944) << QSize(1280, 1024);
    // Even for the same type, widths below 1280 fall back to 1280x1024, while exactly 1280 keeps
    // the request, height included.
    QTest::newRow("width 1279 is too small") << 2 << 2 << QSize(1279, 720) << QSize(1280, 1024);
    QTest::newRow("width 1280 is kept") << 2 << 2 << QSize(1280, 720) << QSize(1280, 720);
    QTest::newRow("the default 320x240") << 1 << 1 << QSize(320, 240) << QSize(1280, 1024);
}

void TestDeviceLookup::connectionSize()
{
    QFETCH(int, type);
    QFETCH(int, lastType);
    QFETCH(QSize, requested);
    QFETCH(QSize, chosen);
    QCOMPARE(::connectionSize(type, lastType, requested), chosen);
}

void TestDeviceLookup::isCamSize_data()
{
    QTest::addColumn<bool>("offers");
    QTest::newRow("camera offers 1280x1024") << true;
    QTest::newRow("camera falls back to another size") << false;
}

void TestDeviceLookup::isCamSize()
{
    QFETCH(bool, offers);
    FakePlatform platform;
    // The factory ignores its index argument and builds a camera offering 640x480 and 1280x720,
    // plus 1280x1024 only when the row says so; isCamSize must report whether that exact size is
    // offered.
    platform.cameraFactory = [offers](int) {
        SyntheticCamera::Options options;
        options.sizes = {QSize(640, 480), QSize(1280, 720)};
        if (offers)
            options.sizes << QSize(1280, 1024);
        return std::make_unique<SyntheticCamera>(options);
    };
    QCOMPARE(::isCamSize(0, 1280, 1024), offers);
}

ORVELLE_TEST_GUILESS_MAIN(TestDeviceLookup)
#include "tst_devicelookup.moc"
