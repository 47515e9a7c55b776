/*
 * Tests LinuxPlatform against a sysfs tree that FakeSysfs writes into a temporary folder. It
 * covers USB devices found by vendor and product, video4linux nodes listed by number, a capture
 * node tied to its USB device through its device link, the USB identity each capture device
 * carries, and the open of a missing node. foundId also runs through Platform::setInstance, so the
 * whole lookup reads the same fake tree.
 */
#include "capture/devicelookup.h"
#include "platform/linuxplatform.h"
#include "platform/v4l2device.h"
#include "testharness.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>

// A small sysfs tree, written by the test.
class FakeSysfs
{
public:
    // The sys root is made at once, so even an empty tree exists. The dev folder is never created.
    FakeSysfs() { QDir().mkpath(root()); }
    QString root() const { return dir.path() + QStringLiteral("/sys"); }
    QString dev() const { return dir.path() + QStringLiteral("/dev"); }

    // Writes content under root, making folders as needed. QVERIFY in a void helper only returns
    // from it, so a failed open does not stop the calling test.
    void write(const QString &relative, const QByteArray &content)
    {
        const QString path = root() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Plain files in bus/usb/devices, with no links. A null productName leaves the product file
    // out.
    void usb(const QString &name, const QByteArray &vendor, const QByteArray &product,
             const QByteArray &productName)
    {
        write(QStringLiteral("bus/usb/devices/%1/idVendor").arg(name), vendor + '\n');
        write(QStringLiteral("bus/usb/devices/%1/idProduct").arg(name), product + '\n');
        if (!productName.isNull())
            write(QStringLiteral("bus/usb/devices/%1/product").arg(name), productName + '\n');
    }
    // A class entry as a plain folder with name and index and no device link, so nothing ties it
    // to a USB device.
    void video(int number, const QByteArray &name, int index)
    {
        write(QStringLiteral("class/video4linux/video%1/name").arg(number), name + '\n');
        write(QStringLiteral("class/video4linux/video%1/index").arg(number),
              QByteArray::number(index) + '\n');
    }

    // A USB camera as the kernel lays it out: the device folder with its
    // identifiers, an interface folder below it holding the video nodes, the
    // class and bus entries as links into that tree.
    void usbCamera(const QString &port, const QByteArray &vendor, const QByteArray &product,
                   const QByteArray &productName, const QList<int> &nodes, const QByteArray &nodeName)
    {
        const QString device = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/") + port;
        write(device + QStringLiteral("/idVendor"), vendor + '\n');
        write(device + QStringLiteral("/idProduct"), product + '\n');
        write(device + QStringLiteral("/product"), productName + '\n');
        // The interface folder is the port followed by ":1.0", as in 1-2:1.0. Each node's index is
        // its position in nodes, so the first gets 0.
        const QString interface = device + QLatin1Char('/') + port + QStringLiteral(":1.0");
        for (int i = 0; i < nodes.size(); ++i) {
            const QString node = interface + QStringLiteral("/video4linux/video%1").arg(nodes.at(i));
            write(node + QStringLiteral("/name"), nodeName + '\n');
            write(node + QStringLiteral("/index"), QByteArray::number(i) + '\n');
            // The node's device entry links back to the interface folder. Unlike link(), its
            // result is not checked.
            QFile::link(root() + QLatin1Char('/') + interface, root() + QLatin1Char('/') + node
                                                                   + QStringLiteral("/device"));
            link(QStringLiteral("class/video4linux/video%1").arg(nodes.at(i)), node);
        }
        // The bus entry links to the device folder, so bus/usb/devices/<port> reaches the same
        // identifiers.
        link(QStringLiteral("bus/usb/devices/") + port, device);
    }
    void serial(const QString &port, const QByteArray &number)
    {
        // Written into the device folder that usbCamera uses for this port, so the bus link
        // reaches it too.
        write(QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/") + port + QStringLiteral("/serial"),
              number + '\n');
    }
    void link(const QString &from, const QString &to)
    {
        const QString path = root() + QLatin1Char('/') + from;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The target is an absolute path under root. Making the link fails, and the check with it,
        // when `from` already exists.
        QVERIFY(QFile::link(root() + QLatin1Char('/') + to, path));
    }

    // Everything written is removed with the temporary folder when FakeSysfs is destroyed.
    QTemporaryDir dir;
};

class TestLinuxPlatform : public QObject
{
    Q_OBJECT

private slots:
    void findsUsbDevice_data();
    void findsUsbDevice();
    void longProductNameIsCut();
    void listsCaptureNodesInNumberOrder();
    void noVideoFolderListsNothing();
    void captureNodeOfUsbDevice_data();
    void captureNodeOfUsbDevice();
    void captureDevicesCarryTheirUsbIdentity();
    void nodeWithoutAccessIsNotOpened();
};

void TestLinuxPlatform::findsUsbDevice_data()
{
    QTest::addColumn<quint16>("product");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    // A match with a name, a match with no product file, and no match at all.
    QTest::newRow("type 1 microscope") << quint16(0x6366) << true << "USB2.0 Microscope";
    QTest::newRow("type 2 microscope without a name") << quint16(0x62c0) << true << "";
    QTest::newRow("absent product") << quint16(0x1234) << false << "untouched";
}

void TestLinuxPlatform::findsUsbDevice()
{
    QFETCH(quint16, product);
    QFETCH(bool, found);
    QFETCH(QString, name);
    FakeSysfs sys;
    sys.usb(QStringLiteral("1-1"), "046d", "c52b", "Receiver");
    sys.usb(QStringLiteral("1-2"), "0c45", "6366", "USB2.0 Microscope");
    // Upper-case hex in the files must still match 0x62c0.
    sys.usb(QStringLiteral("2-1"), "0C45", "62C0", QByteArray());
    sys.usb(QStringLiteral("usb1"), "1d6b", "0002", "Root hub");
    // An interface folder with no identifiers lies among the devices.
    sys.write(QStringLiteral("bus/usb/devices/1-2:1.0/bInterfaceClass"), "0e\n");

    LinuxPlatform platform(sys.root(), sys.dev());
    QString result = QStringLiteral("untouched");
    // The name stays "untouched" when nothing matches. It becomes the product text when a device
    // is found, or empty when the device has no product file.
    QCOMPARE(platform.findUsbDevice(0x0c45, product, &result), found);
    QCOMPARE(result, name);
}

void TestLinuxPlatform::longProductNameIsCut()
{
    FakeSysfs sys;
    sys.usb(QStringLiteral("3-1"), "0c45", "6366", QByteArray(300, 'x'));
    LinuxPlatform platform(sys.root(), sys.dev());
    QString name;
    QVERIFY(platform.findUsbDevice(0x0c45, 0x6366, &name));
    // A 300-character product text is cut to 127 characters.
    QCOMPARE(name.size(), 127);
}

void TestLinuxPlatform::listsCaptureNodesInNumberOrder()
{
    FakeSysfs sys;
    // A UVC camera makes a capture node and a metadata node of the same name.
    sys.video(0, "Integrated Camera: Integrated C", 0);
    sys.video(1, "Integrated Camera: Integrated C", 1);
    sys.video(10, "USB2.0 Microscope: USB2.0 Micro", 0);
    sys.video(11, "USB2.0 Microscope: USB2.0 Micro", 1);
    sys.video(2, "USB2.0 Microscope: USB2.0 Micro", 0);
    // A v4l-subdev entry is not a capture node and must not be listed.
    sys.write(QStringLiteral("class/video4linux/v4l-subdev0/name"), "sensor\n");

    LinuxPlatform platform(sys.root(), sys.dev());
    const QList<CaptureDevice> devices = platform.captureDevices();
    // Only index-0 nodes are listed: video0, video2 and video10. They are ordered by number, so
    // video10 comes after video2.
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices.at(0).index, 0);
    QCOMPARE(devices.at(0).name, QStringLiteral("Integrated Camera: Integrated C"));
    QCOMPARE(devices.at(1).index, 2);
    QCOMPARE(devices.at(2).index, 10);
    QCOMPARE(devices.at(2).name, QStringLiteral("USB2.0 Microscope: USB2.0 Micro"));
}

void TestLinuxPlatform::noVideoFolderListsNothing()
{
    FakeSysfs sys;
    LinuxPlatform platform(sys.root(), sys.dev());
    QVERIFY(platform.captureDevices().isEmpty());
    QString name;
    QVERIFY(!platform.findUsbDevice(0x0c45, 0x6366, &name));
}

void TestLinuxPlatform::captureNodeOfUsbDevice_data()
{
    QTest::addColumn<QByteArray>("productName");
    QTest::addColumn<QByteArray>("nodeName");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("index");
    // V4L2 keeps 31 characters of the name, so a name match cannot work.
    const QByteArray longName("USB2.0 Digital Microscope Camera");
    // Rows: long and short names with a device link, and the same without one.
    QTest::newRow("33-character product name, through the device link")
        << longName + '!' << longName.left(31) << true << 4;
    QTest::newRow("short name, through the device link")
        << QByteArray("USB Microscope") << QByteArray("USB Microscope: USB Microscope") << true << 4;
    QTest::newRow("no device link: the name rule") << QByteArray("USB Microscope")
                                                   << QByteArray("USB Microscope: USB Microscope")
                                                   << false << 4;
    QTest::newRow("no device link and a cut name: not found")
        << longName + '!' << longName.left(31) << false << -1;
}

void TestLinuxPlatform::captureNodeOfUsbDevice()
{
    QFETCH(QByteArray, productName);
    QFETCH(QByteArray, nodeName);
    QFETCH(bool, linked);
    QFETCH(int, index);
    FakeSysfs sys;
    // A laptop's own camera first, with a node of the same (cut) name.
    sys.usbCamera(QStringLiteral("1-5"), "04f2", "b6d9", "Integrated Camera", {0, 1},
                  nodeName);
    if (linked) {
        sys.usbCamera(QStringLiteral("1-2"), "0c45", "6366", productName, {4, 5}, nodeName);
    } else {
        sys.usb(QStringLiteral("1-2"), "0c45", "6366", productName);
        sys.video(4, nodeName, 0);
    }

    LinuxPlatform platform(sys.root(), sys.dev());
    // Only a device link ties video4 to this USB device. The laptop camera's same-named nodes
    // belong to port 1-5 and are never returned.
    QCOMPARE(platform.captureDeviceOfUsb(0x0c45, 0x6366), linked ? 4 : -1);
    QCOMPARE(platform.captureDeviceOfUsb(0x0c45, 0x62c0), -1);

    // The whole lookup, through this platform.
    Platform::setInstance(&platform);
    QString name;
    const int found = foundId(name);
    Platform::setInstance(nullptr);
    QCOMPARE(name, QString::fromUtf8(productName));
    QCOMPARE(found, index);
}

void TestLinuxPlatform::captureDevicesCarryTheirUsbIdentity()
{
    FakeSysfs sys;
    sys.usbCamera(QStringLiteral("1-5"), "04f2", "b6d9", "Integrated Camera", {0, 1},
                  "Integrated Camera: Integrated C");
    sys.usbCamera(QStringLiteral("1-2"), "1bcf", "2c99", "USB Digital Microscope", {2, 3},
                  "USB Digital Microscope: USB Dig");
    // A serial with spaces and '/' must come through into identity unchanged.
    sys.serial(QStringLiteral("1-2"), "SN 0042/7");
    // Not on USB at all (a loopback device).
    sys.video(7, "Dummy video device (0x0000)", 0);

    LinuxPlatform platform(sys.root(), sys.dev());
    const QList<CaptureDevice> devices = platform.captureDevices();
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices.at(0).index, 0);
    // identity is "usb:" plus vendor and product, with the serial appended when there is one. A
    // node with no USB device gets "name:" plus its name.
    QCOMPARE(devices.at(0).identity(), QStringLiteral("usb:04f2:b6d9"));
    QCOMPARE(devices.at(0).usbText(), QStringLiteral("04f2:b6d9"));
    QCOMPARE(devices.at(1).index, 2);
    QCOMPARE(devices.at(1).vendorId, quint16(0x1bcf));
    QCOMPARE(devices.at(1).productId, quint16(0x2c99));
    QCOMPARE(devices.at(1).serial, QStringLiteral("SN 0042/7"));
    QCOMPARE(devices.at(1).identity(), QStringLiteral("usb:1bcf:2c99:SN 0042/7"));
    QVERIFY(!devices.at(2).isUsb());
    QCOMPARE(devices.at(2).identity(), QStringLiteral("name:Dummy video device (0x0000)"));
}

void TestLinuxPlatform::nodeWithoutAccessIsNotOpened()
{
    FakeSysfs sys;
    LinuxPlatform platform(sys.root(), sys.dev());
    // No dev folder exists, so video3 is missing. openDevice still returns an object, closed, with
    // lastError ENOENT and no controls.
    const std::unique_ptr<V4l2Device> device = platform.openDevice(3);
    QVERIFY(device);
    QVERIFY(!device->isOpen());
    QCOMPARE(device->lastError(), ENOENT);
    QVERIFY(device->controls().isEmpty());
}

ORVELLE_TEST_GUILESS_MAIN(TestLinuxPlatform)
#include "tst_linuxplatform.moc"
