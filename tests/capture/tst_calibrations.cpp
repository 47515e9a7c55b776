/*
 * Checks CalibrationBook and CameraKey: how a camera key is written as text and read back, how a
 * calibration is found for a name, camera and frame size, how names are managed, and how the book
 * is saved to and loaded from QSettings. Most tests fill a book in memory with record(). The file
 * tests write INI files into one temporary directory that lives as long as the test object. The
 * last two tests write the settings by hand, with entries holding only a magnification and entries
 * with bad values, and check what load keeps.
 */
#include "capture/calibrations.h"
#include "capture/magnification.h"
#include "testharness.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

// Lets CameraKey be a column of the data-driven tests.
Q_DECLARE_METATYPE(CameraKey)

namespace {
// Type1 and Type2 differ only in their second number, and neither has a serial.
const CameraKey Type1{0x0c45, 0x6366, QString(), QStringLiteral("USB Microscope")};
const CameraKey Type2{0x0c45, 0x62c0, QString(), QStringLiteral("USB Microscope")};
// The same model, told apart by its serial number.
const CameraKey Other{0x0c45, 0x6366, QStringLiteral("SN-2"), QStringLiteral("USB Microscope")};
} // namespace

class TestCalibrations : public QObject
{
    Q_OBJECT

private slots:
    void cameraKeyText_data();
    void cameraKeyText();
    void lookup_data();
    void lookup();
    void recordingNoneForgets();
    void names();
    void savedAndLoaded();
    void earlierMagnificationsAreRead_data();
    void earlierMagnificationsAreRead();
    void hostileSettings();

private:
    // One directory for the whole run, removed with the test object; each test writes its own file
    // name in it.
    QTemporaryDir dir;
};

void TestCalibrations::cameraKeyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<CameraKey>("key");
    // The text is four colon-separated fields, two four-digit hexadecimal numbers, the serial and
    // the name, with colons and spaces percent-encoded (%3A, %20) so they cannot split a field.
    QTest::newRow("microscope") << "0c45:6366::USB%20Microscope" << true << Type1;
    QTest::newRow("with a serial") << "0c45:6366:SN-2:USB%20Microscope" << true << Other;
    QTest::newRow("colons in serial and name")
        << "abcd:0001:SN%3A1:Cam%3A%202" << true
        << CameraKey{0xabcd, 0x0001, QStringLiteral("SN:1"), QStringLiteral("Cam: 2")};
    QTest::newRow("no USB identity") << "0000:0000::Integrated%20Camera" << true
                                     << CameraKey{0, 0, QString(), QStringLiteral("Integrated Camera")};
    // Rows that must be refused: each number needs exactly four hexadecimal digits, there must be
    // exactly four fields, and the 2000-character name goes past a length limit.
    QTest::newRow("short identifier") << "c45:6366::USB" << false << CameraKey();
    QTest::newRow("not hexadecimal") << "0c4g:6366::USB" << false << CameraKey();
    QTest::newRow("a field missing") << "0c45:6366:USB" << false << CameraKey();
    QTest::newRow("a field too many") << "0c45:6366::USB:x" << false << CameraKey();
    QTest::newRow("empty") << "" << false << CameraKey();
    QTest::newRow("very long") << "0c45:6366::" + QString(2000, QLatin1Char('x')) << false << CameraKey();
}

void TestCalibrations::cameraKeyText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(CameraKey, key);
    const std::optional<CameraKey> read = CameraKey::fromString(text);
    QCOMPARE(bool(read), valid);
    if (valid) {
        QVERIFY(*read == key);
        // A valid text must come back unchanged, lowercase hexadecimal and empty serial included,
        // so the format round-trips exactly.
        QCOMPARE(read->toString(), text);
    }
}

void TestCalibrations::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<CameraKey>("camera");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("pixelsPerMetre");
    QTest::addColumn<QSize>("madeAt");
    // The book, in pixels per metre: "10x" at 1280 × 1024 (200) and
    // 640 × 480 (110) with the type-1 camera, "40x" at 1920 × 1080 (800),
    // "10x" of the type-2 camera at 1280 × 720 (50).
    QTest::newRow("made at that size") << "10x" << Type1 << QSize(1280, 1024) << 200.0 << QSize(1280, 1024);
    QTest::newRow("the other size made") << "10x" << Type1 << QSize(640, 480) << 110.0 << QSize(640, 480);
    // Nothing was made at 1600 wide, so the nearest width made, 1280, is scaled by 1600 / 1280:
    // 200 × 1.25 = 250 pixels per metre.
    QTest::newRow("scaled from the nearest width")
        << "10x" << Type1 << QSize(1600, 1200) << 200.0 * 1600 / 1280 << QSize(1280, 1024);
    QTest::newRow("scaled to another shape")
        << "10x" << Type1 << QSize(1920, 1080) << 200.0 * 1920 / 1280 << QSize(1280, 1024);
    // 320 is nearest to 640, so 110 halves to 55.
    QTest::newRow("scaled down") << "10x" << Type1 << QSize(320, 240) << 110.0 / 2 << QSize(640, 480);
    // "40x" was made only at 1920 × 1080, so at 1280 wide it scales by 1280 / 1920: 800 × 2/3 ≈
    // 533.3.
    QTest::newRow("other name") << "40x" << Type1 << QSize(1280, 1024) << 800.0 * 1280 / 1920
                                << QSize(1920, 1080);
    QTest::newRow("other camera, same name")
        << "10x" << Type2 << QSize(1920, 1080) << 50.0 * 1920 / 1280 << QSize(1280, 720);
    // The same model with a serial counts as another camera: nothing is found, giving 0 pixels per
    // metre and an invalid madeAt.
    QTest::newRow("a camera never calibrated") << "10x" << Other << QSize(1280, 1024) << 0.0 << QSize();
    QTest::newRow("a name never made") << "4x" << Type1 << QSize(1280, 1024) << 0.0 << QSize();
    QTest::newRow("no size") << "10x" << Type1 << QSize() << 0.0 << QSize();
}

void TestCalibrations::lookup()
{
    QFETCH(QString, name);
    QFETCH(CameraKey, camera);
    QFETCH(QSize, size);
    QFETCH(double, pixelsPerMetre);
    QFETCH(QSize, madeAt);
    CalibrationBook book;
    book.record(QStringLiteral("10x"), Type1, QSize(1280, 1024), 200);
    book.record(QStringLiteral("10x"), Type1, QSize(640, 480), 110);
    book.record(QStringLiteral("40x"), Type1, QSize(1920, 1080), 800);
    book.record(QStringLiteral("10x"), Type2, QSize(1280, 720), 50);
    const CalibrationBook::InForce found = book.lookup(name, camera, size);
    // Compared with a tolerance, since scaled values such as 800 × 1280 / 1920 need not match bit
    // for bit.
    QVERIFY2(std::abs(found.pixelsPerMetre - pixelsPerMetre) < 1e-9,
             qPrintable(QString::number(found.pixelsPerMetre)));
    QCOMPARE(found.madeAt, madeAt);
    // scaled() is true only when the calibration found was made at another size than the one asked
    // for.
    QCOMPARE(found.scaled(size), madeAt.isValid() && madeAt != size);
}

void TestCalibrations::recordingNoneForgets()
{
    CalibrationBook book;
    book.record(QStringLiteral("10x"), Type1, QSize(1280, 1024), 200);
    book.record(QStringLiteral("10x"), Type1, QSize(1920, 1080), 330);
    // Recording the same name, camera and size again replaces the value rather than adding an
    // entry.
    book.record(QStringLiteral("10x"), Type1, QSize(1920, 1080), 300); // replaced
    QCOMPARE(book.entries().size(), 2);
    QCOMPARE(book.lookup(QStringLiteral("10x"), Type1, QSize(1920, 1080)).pixelsPerMetre, 300.0);
    // Zero removes the 1920 × 1080 entry; lookup then falls back to 1280 × 1024 and scales it, 200
    // × 1920 / 1280 = 300, the same number as before.
    book.record(QStringLiteral("10x"), Type1, QSize(1920, 1080), 0); // reset: none
    QCOMPARE(book.entries().size(), 1);
    QCOMPARE(book.lookup(QStringLiteral("10x"), Type1, QSize(1920, 1080)).pixelsPerMetre,
             300.0); // scaled again
    // Values out of range or not finite are refused and leave the book unchanged; a zero for a
    // size never made removes nothing.
    for (double refused : {0.0, 0.5, -3.0, 1e10, double(NAN), double(INFINITY)})
        book.record(QStringLiteral("4x"), Type1, QSize(1280, 1024), refused);
    QCOMPARE(book.entries().size(), 1);
    // An empty camera, a zero width or a blank name is refused as well.
    book.record(QStringLiteral("4x"), CameraKey(), QSize(1280, 1024), 20); // no camera
    book.record(QStringLiteral("4x"), Type1, QSize(0, 1024), 20);
    book.record(QStringLiteral("\t\n"), Type1, QSize(1280, 1024), 20);
    QCOMPARE(book.entries().size(), 1);
    QVERIFY(book.knows(Type1));
    QVERIFY(!book.knows(Type2));
}

void TestCalibrations::names()
{
    CalibrationBook book;
    QVERIFY(book.isEmpty());
    QCOMPARE(book.current(), QString());
    book.record(QStringLiteral("10x"), Type1, QSize(1280, 1024), 200);
    // Recording into an empty book makes that name current.
    QCOMPARE(book.current(), QStringLiteral("10x")); // the first becomes current
    // addName adds a name with no entries and makes it current; duplicates, names longer than
    // MaxNameLength and blank names are refused.
    QVERIFY(book.addName(QStringLiteral("40x")));
    QCOMPARE(book.current(), QStringLiteral("40x"));
    QVERIFY(!book.addName(QStringLiteral("40x")));
    QVERIFY(!book.addName(QString(CalibrationBook::MaxNameLength + 1, QLatin1Char('n'))));
    QVERIFY(!book.addName(QStringLiteral("  ")));
    QCOMPARE(book.names(), (QStringList{QStringLiteral("10x"), QStringLiteral("40x")}));
    QVERIFY(!book.setCurrent(QStringLiteral("100x")));
    QVERIFY(book.rename(QStringLiteral("10x"), QStringLiteral("10x Plan")));
    // Renaming onto an existing name is refused; the entries follow a successful rename.
    QVERIFY(!book.rename(QStringLiteral("10x Plan"), QStringLiteral("40x")));
    QCOMPARE(book.lookup(QStringLiteral("10x Plan"), Type1, QSize(1280, 1024)).pixelsPerMetre, 200.0);
    QVERIFY(book.setCurrent(QStringLiteral("10x Plan")));
    // Removing the current name moves current to the one left and drops the removed name's
    // entries.
    book.remove(QStringLiteral("10x Plan"));
    QCOMPARE(book.current(), QStringLiteral("40x"));
    QVERIFY(book.entries().isEmpty());
}

void TestCalibrations::savedAndLoaded()
{
    const QString file = dir.filePath(QStringLiteral("saved.ini"));
    CalibrationBook book;
    // 768000 / 3 is not exact in binary, so the comparisons below check that the value comes back
    // to the last bit.
    book.record(QStringLiteral("10x"), Type1, QSize(1280, 1024), 768000.0 / 3);
    book.record(QString::fromUtf8("Objektiv 40\u00d7"), Type2, QSize(640, 480), 1000.5);
    QVERIFY(book.addName(QStringLiteral("empty yet")));
    {
        QSettings store(file, QSettings::IniFormat);
        book.save(store, 96);
    }
    // Read on a screen of another resolution: the pixels per metre are the
    // calibration, to the last bit.
    QSettings store(file, QSettings::IniFormat);
    CalibrationBook read;
    read.load(store, 144);
    QCOMPARE(read.names(), book.names());
    QCOMPARE(read.current(), QStringLiteral("empty yet"));
    QCOMPARE(read.entries().size(), 2);
    QCOMPARE(read.lookup(QString::fromUtf8("Objektiv 40\u00d7"), Type2, QSize(640, 480)).pixelsPerMetre,
             1000.5);
    QCOMPARE(read.lookup(QStringLiteral("10x"), Type1, QSize(1280, 1024)).pixelsPerMetre, 768000.0 / 3);

    // Beside them, for earlier versions, the magnification they make on the
    // screen they were saved on, and its resolution.
    store.beginGroup(QStringLiteral("Calibrations"));
    // Reads the raw INI back to check what save wrote beside the pixels per metre for entry 0.
    store.beginReadArray(QStringLiteral("Entries"));
    store.setArrayIndex(0);
    QCOMPARE(store.value(QStringLiteral("Dpi")).toInt(), 96);
    QCOMPARE(store.value(QStringLiteral("Magnification")).toDouble(),
             Magnification::fromPixelsPerMetre(768000.0 / 3, 96));
    store.endArray();
    store.endGroup();
}

void TestCalibrations::earlierMagnificationsAreRead_data()
{
    QTest::addColumn<QVariant>("dpi");
    QTest::addColumn<int>("screenDpi");
    QTest::addColumn<double>("pixelsPerMetre");
    // An earlier version kept 200x alone, made on the screen the program
    // runs on; a later one kept the screen's resolution with it.
    QTest::newRow("no resolution: this screen's, 96")
        << QVariant() << 96 << Magnification::toPixelsPerMetre(200, 96);
    QTest::newRow("no resolution: this screen's, 144")
        << QVariant() << 144 << Magnification::toPixelsPerMetre(200, 144);
    // A resolution kept with the magnification is used instead of the current screen's, so 200
    // made at 96 keeps its pixels per metre when read at 144.
    QTest::newRow("made at 96, read at 144") << QVariant(96) << 144 << Magnification::toPixelsPerMetre(200, 96);
    QTest::newRow("made at 72, read at 96") << QVariant(72) << 96 << Magnification::toPixelsPerMetre(200, 72);
    // A resolution that is not a number, or is negative, is ignored, and the current screen's is
    // used.
    QTest::newRow("a resolution that is none: this screen's")
        << QVariant(QStringLiteral("many")) << 72 << Magnification::toPixelsPerMetre(200, 72);
    QTest::newRow("a resolution out of bounds: this screen's")
        << QVariant(-96) << 72 << Magnification::toPixelsPerMetre(200, 72);
}

void TestCalibrations::earlierMagnificationsAreRead()
{
    QFETCH(QVariant, dpi);
    QFETCH(int, screenDpi);
    QFETCH(double, pixelsPerMetre);
    const QString file = dir.filePath(QStringLiteral("earlier.ini"));
    // Every row writes the same file, so it is removed first; otherwise a key such as Dpi from an
    // earlier row would survive.
    QFile::remove(file);
    {
        QSettings store(file, QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Calibrations"));
        store.setValue(QStringLiteral("Names"), QStringList{QStringLiteral("10x")});
        store.beginWriteArray(QStringLiteral("Entries"));
        store.setArrayIndex(0);
        store.setValue(QStringLiteral("Name"), QStringLiteral("10x"));
        store.setValue(QStringLiteral("Camera"), Type1.toString());
        store.setValue(QStringLiteral("Width"), 1280);
        store.setValue(QStringLiteral("Height"), 1024);
        // Only a magnification and no PixelsPerMetre key, so load must convert it using a
        // resolution.
        store.setValue(QStringLiteral("Magnification"), 200.0);
        if (dpi.isValid())
            store.setValue(QStringLiteral("Dpi"), dpi);
        store.endArray();
        store.endGroup();
    }
    QSettings store(file, QSettings::IniFormat);
    CalibrationBook book;
    book.load(store, screenDpi);
    QCOMPARE(book.lookup(QStringLiteral("10x"), Type1, QSize(1280, 1024)).pixelsPerMetre, pixelsPerMetre);
}

void TestCalibrations::hostileSettings()
{
    const QString file = dir.filePath(QStringLiteral("hostile.ini"));
    {
        QSettings store(file, QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Calibrations"));
        // The names hold a blank and a duplicate, and Current names no known calibration; load is
        // expected to keep one "ok" and make it current.
        store.setValue(QStringLiteral("Names"),
                       QStringList{QStringLiteral("ok"), QString(), QStringLiteral("ok")});
        store.setValue(QStringLiteral("Current"), QStringLiteral("nobody"));
        store.beginWriteArray(QStringLiteral("Entries"));
        // Each row after the first has one bad field or repeats a name, so only the first "ok"
        // should survive. Rows with five values leave pixelsPerMetre invalid, so only the
        // magnification is written.
        const struct
        {
            const char *name, *camera;
            QVariant width, height, magnification, pixelsPerMetre;
        } rows[] = {{"ok", "0c45:6366::USB%20Microscope", 1280, 1024, 200},
                    {"ok", "0c45:6366::USB%20Microscope", 1280, 1024, 999}, // twice: the first counts
                    {"nan", "0c45:6366::USB%20Microscope", 1280, 1024, QStringLiteral("nan")},
                    {"inf", "0c45:6366::USB%20Microscope", 1280, 1024, QStringLiteral("inf")},
                    {"huge", "0c45:6366::USB%20Microscope", 1280, 1024, 1e30},
                    {"small", "0c45:6366::USB%20Microscope", 1280, 1024, 0.2},
                    {"text", "0c45:6366::USB%20Microscope", 1280, 1024, QStringLiteral("many")},
                    {"wide", "0c45:6366::USB%20Microscope", 100000, 1024, 20},
                    {"zero", "0c45:6366::USB%20Microscope", 0, 1024, 20},
                    {"camera", "a microscope", 1280, 1024, 20},
                    {"", "0c45:6366::USB%20Microscope", 1280, 1024, 20},
                    // The pixels per metre count, whatever magnification is beside them.
                    {"ppm nan", "0c45:6366::USB%20Microscope", 1280, 1024, 20, QStringLiteral("nan")},
                    {"ppm inf", "0c45:6366::USB%20Microscope", 1280, 1024, 20, QStringLiteral("inf")},
                    {"ppm huge", "0c45:6366::USB%20Microscope", 1280, 1024, 20, 1e30},
                    {"ppm negative", "0c45:6366::USB%20Microscope", 1280, 1024, 20, -3780},
                    {"ppm below one", "0c45:6366::USB%20Microscope", 1280, 1024, 20, 0.5}};
        int i = 0;
        for (const auto &row : rows) {
            store.setArrayIndex(i++);
            store.setValue(QStringLiteral("Name"), QLatin1String(row.name));
            store.setValue(QStringLiteral("Camera"), QLatin1String(row.camera));
            store.setValue(QStringLiteral("Width"), row.width);
            store.setValue(QStringLiteral("Height"), row.height);
            store.setValue(QStringLiteral("Magnification"), row.magnification);
            if (row.pixelsPerMetre.isValid())
                store.setValue(QStringLiteral("PixelsPerMetre"), row.pixelsPerMetre);
        }
        store.endArray();
        // A count no book holds: read no further than the limit.
        store.setValue(QStringLiteral("Entries/size"), 2000000000);
        store.endGroup();
    }
    QSettings store(file, QSettings::IniFormat);
    CalibrationBook book;
    QElapsedTimer clock;
    clock.start();
    book.load(store, 96);
    // Ten seconds is a loose bound.
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(book.names(), QStringList{QStringLiteral("ok")});
    QCOMPARE(book.current(), QStringLiteral("ok"));
    QCOMPARE(book.entries().size(), 1);
    // The one entry kept is 200 converted at the resolution of 96 passed to load.
    QCOMPARE(book.lookup(QStringLiteral("ok"), Type1, QSize(1280, 1024)).pixelsPerMetre,
             Magnification::toPixelsPerMetre(200, 96));
}

ORVELLE_TEST_GUILESS_MAIN(TestCalibrations)
#include "tst_calibrations.moc"
