/*
 * Checks how GlobelSettings loads, checks and saves its values in the user-scope native settings
 * file. A settings object reads the file when it is built. It uses a default for any value that is
 * missing or out of range, and it creates the default photo and video folders under Documents.
 * saveSettings writes the values back and emits saveFailed with the file's path and a message when
 * the write fails. init deletes that file and the Documents folder before each test, and
 * writeStore seeds the file before an object is built, so each case is set up before the object
 * under test exists.
 */
#include "app/globelsettings.h"
#include "filesizelimit.h"
#include "smalldisk.h"
#include "testharness.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {
// The writable Documents location, where the default folders are expected.
QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Only the path is taken from a temporary QSettings that uses the same organization and file name
// as the store under test.
QString storePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Orvelle Pro"), QStringLiteral("Settings"))
        .fileName();
}

// Clears the store first, so only the given keys exist; the QSettings destructor writes the file
// when the function returns.
void writeStore(const QVariantMap &values)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvelle Pro"),
                    QStringLiteral("Settings"));
    store.clear();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        store.setValue(it.key(), it.value());
}
} // namespace

class TestGlobelSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstRunDefaults();
    void storedFoldersStillCreateDefaults();
    void roundTrip();
    void nonsenseFallsBackToDefault_data();
    void nonsenseFallsBackToDefault();
    void unreadableStoreGivesDefaults();
    void magnificationText_data();
    void magnificationText();
    void emptyFolderIsIgnored();
    void failedSaveKeepsTheStoredSettings_data();
    void failedSaveKeepsTheStoredSettings();
    void settingsLinkedToADeviceAreLeftAlone();
    void otherKeysSurviveASave();
};

void TestGlobelSettings::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    // Guards that the tests delete and write the expected file, Settings.conf in the
    // organization's folder.
    QVERIFY(storePath().endsWith(QLatin1String("Orvelle Pro/Settings.conf")));
}

void TestGlobelSettings::init()
{
    // Deleting the file and Documents makes every test a first run.
    QFile::remove(storePath());
    QDir(documents()).removeRecursively();
}

void TestGlobelSettings::firstRunDefaults()
{
    GlobelSettings settings;
    QCOMPARE(settings.videoDir, documents() + QStringLiteral("/Orvelle_Video"));
    QCOMPARE(settings.photoDir, documents() + QStringLiteral("/Orvelle_Photo"));
    // Both default folders are created when the object is built.
    QVERIFY(QFileInfo(settings.videoDir).isDir());
    QVERIFY(QFileInfo(settings.photoDir).isDir());
    QCOMPARE(settings.systemMagnification, 0.0f);
    // Magnification 0 reads as "None".
    QCOMPARE(settings.magnificationText(), QStringLiteral("None"));
    QCOMPARE(settings.showCrossing, true);
    QCOMPARE(settings.language, QStringLiteral("en_US"));
    QCOMPARE(settings.videoSize, QSize(320, 240));
    QCOMPARE(settings.stillSize, QSize(0, 0));
    QCOMPARE(settings.showDateTimeString, false);
    QCOMPARE(settings.lastDeviceType, 0);
    QCOMPARE(settings.stretchToFit, false);
}

void TestGlobelSettings::storedFoldersStillCreateDefaults()
{
    const QString elsewhere = QDir::tempPath() + QStringLiteral("/orvelle-elsewhere");
    writeStore({{QStringLiteral("Directorys/Photo"), elsewhere}});
    GlobelSettings settings;
    // The stored photo folder replaces the default, yet both default folders are still created.
    QCOMPARE(settings.photoDir, elsewhere);
    QVERIFY(QFileInfo(documents() + QStringLiteral("/Orvelle_Photo")).isDir());
    QVERIFY(QFileInfo(documents() + QStringLiteral("/Orvelle_Video")).isDir());
    QVERIFY(!QFileInfo::exists(elsewhere)); // a chosen folder is made when first used
}

void TestGlobelSettings::roundTrip()
{
    {
        GlobelSettings settings;
        settings.videoDir = QStringLiteral("/data/v");
        settings.photoDir = QStringLiteral("/data/p");
        settings.systemMagnification = 12.5f;
        settings.showCrossing = false;
        settings.language = QStringLiteral("de_DE");
        settings.videoSize = QSize(2048, 1536);
        // StillSize of 3 by 4 must survive, so small non-zero sizes are kept.
        settings.stillSize = QSize(3, 4);
        settings.showDateTimeString = true;
        settings.lastDeviceType = 1;
        settings.stretchToFit = true;
        settings.saveSettings();
    }
    GlobelSettings again;
    QCOMPARE(again.videoDir, QStringLiteral("/data/v"));
    QCOMPARE(again.photoDir, QStringLiteral("/data/p"));
    QCOMPARE(again.systemMagnification, 12.5f);
    QCOMPARE(again.showCrossing, false);
    QCOMPARE(again.language, QStringLiteral("de_DE"));
    QCOMPARE(again.videoSize, QSize(2048, 1536));
    QCOMPARE(again.stillSize, QSize(3, 4));
    QCOMPARE(again.showDateTimeString, true);
    QCOMPARE(again.lastDeviceType, 1);
    QCOMPARE(again.stretchToFit, true);
}

void TestGlobelSettings::nonsenseFallsBackToDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    // Video sizes that are negative, huge or zero all give 320 by 240.
    QTest::newRow("negative video size") << "VideoSize" << QVariant(QSize(-5, 100))
                                         << QVariant(QSize(320, 240));
    QTest::newRow("huge video size") << "VideoSize" << QVariant(QSize(100000, 80000))
                                     << QVariant(QSize(320, 240));
    QTest::newRow("zero video size") << "VideoSize" << QVariant(QSize(0, 0))
                                     << QVariant(QSize(320, 240));
    // For StillSize, 0 by 0 is the default, so a negative size falls back to it.
    QTest::newRow("negative still size") << "StillSize" << QVariant(QSize(-1, -1))
                                         << QVariant(QSize(0, 0));
    // Strings that parse to NaN, infinity or 1e40 (beyond float's range of about 3.4e38) and
    // unparsable words all give 0, as does a negative value, while 40 is kept.
    QTest::newRow("magnification nan") << "SystemMagnification" << QVariant(QStringLiteral("nan"))
                                       << QVariant(0.0f);
    QTest::newRow("magnification inf") << "SystemMagnification" << QVariant(QStringLiteral("inf"))
                                       << QVariant(0.0f);
    QTest::newRow("magnification 1e40") << "SystemMagnification"
                                        << QVariant(QStringLiteral("1e40")) << QVariant(0.0f);
    QTest::newRow("magnification negative") << "SystemMagnification" << QVariant(-3.0f)
                                            << QVariant(0.0f);
    QTest::newRow("magnification words") << "SystemMagnification"
                                         << QVariant(QStringLiteral("ten")) << QVariant(0.0f);
    QTest::newRow("magnification kept") << "SystemMagnification" << QVariant(40.0f)
                                        << QVariant(40.0f);
    // Unknown names and path-like text give en_US, while "None" is accepted as stored.
    QTest::newRow("unknown language") << "Language" << QVariant(QStringLiteral("klingon"))
                                      << QVariant(QStringLiteral("en_US"));
    QTest::newRow("path as language") << "Language" << QVariant(QStringLiteral("../../x"))
                                      << QVariant(QStringLiteral("en_US"));
    QTest::newRow("None language kept") << "Language" << QVariant(QStringLiteral("None"))
                                        << QVariant(QStringLiteral("None"));
    // Device types 7 and -1 are replaced with 0, while 2 is kept.
    QTest::newRow("device type 7") << "LastDeviceType" << QVariant(7) << QVariant(0);
    QTest::newRow("device type -1") << "LastDeviceType" << QVariant(-1) << QVariant(0);
    QTest::newRow("device type 2 kept") << "LastDeviceType" << QVariant(2) << QVariant(2);
    // Only a real boolean is kept; text or the number 2 gives false.
    QTest::newRow("stretch words") << "StretchToFit" << QVariant(QStringLiteral("banana"))
                                   << QVariant(false);
    QTest::newRow("stretch number") << "StretchToFit" << QVariant(2) << QVariant(false);
    QTest::newRow("stretch kept") << "StretchToFit" << QVariant(true) << QVariant(true);
}

void TestGlobelSettings::nonsenseFallsBackToDefault()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    writeStore({{key, stored}});
    GlobelSettings settings;
    QVariant actual;
    // Maps the key to its field; any other key, here only LastDeviceType, falls to the last
    // branch.
    if (key == QLatin1String("VideoSize"))
        actual = settings.videoSize;
    else if (key == QLatin1String("StillSize"))
        actual = settings.stillSize;
    else if (key == QLatin1String("SystemMagnification"))
        actual = settings.systemMagnification;
    else if (key == QLatin1String("Language"))
        actual = settings.language;
    else if (key == QLatin1String("StretchToFit"))
        actual = settings.stretchToFit;
    else
        actual = settings.lastDeviceType;
    // A QVariant comparison, so expected values carry the field's type, such as 0.0f for the float
    // magnification.
    QCOMPARE(actual, expected);
}

void TestGlobelSettings::unreadableStoreGivesDefaults()
{
    // A folder where the file should be: the store can be neither read nor written.
    QDir().mkpath(storePath());
    // Built over the folder, the object must still give defaults.
    GlobelSettings settings;
    QCOMPARE(settings.videoSize, QSize(320, 240));
    QCOMPARE(settings.language, QStringLiteral("en_US"));
    settings.videoSize = QSize(640, 480);
    settings.saveSettings(); // fails quietly
    // QFile::remove in init cannot remove a folder, so the folder is removed here for later tests.
    QDir(storePath()).removeRecursively();
}

void TestGlobelSettings::magnificationText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // Values below 1, 0.5 included, read "None"; from 1 up the value is shown with three decimals,
    // so 12.5 gives "12.500".
    QTest::newRow("nothing set") << 0.0f << "None";
    QTest::newRow("just below one") << 0.999f << "None";
    QTest::newRow("the reset value") << 0.5f << "None";
    QTest::newRow("exactly one is set") << 1.0f << "1.000";
    QTest::newRow("twelve and a half") << 12.5f << "12.500";
}

void TestGlobelSettings::magnificationText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    GlobelSettings settings;
    settings.systemMagnification = value;
    QCOMPARE(settings.magnificationText(), text);
}

void TestGlobelSettings::emptyFolderIsIgnored()
{
    GlobelSettings settings;
    const QString photo = settings.photoDir;
    // An empty photo folder is ignored, while a new video folder is accepted even though /x is
    // never created.
    settings.setPhotoDir(QString());
    QCOMPARE(settings.photoDir, photo);
    settings.setVideoDir(QStringLiteral("/x"));
    QCOMPARE(settings.videoDir, QStringLiteral("/x"));
}

namespace {
// The raw bytes of the store, or empty if it cannot be opened, so a failed save can be checked
// byte for byte.
QByteArray storedBytes()
{
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestGlobelSettings::failedSaveKeepsTheStoredSettings_data()
{
    QTest::addColumn<bool>("realDisk");
    // Two ways to make the write fail: a file-size limit of 0, or a small disk that is then
    // filled.
    QTest::newRow("file-size limit") << false;
    QTest::newRow("full disk") << true;
}

void TestGlobelSettings::failedSaveKeepsTheStoredSettings()
{
    QFETCH(bool, realDisk);
    const QString folder = QFileInfo(storePath()).absolutePath();
    std::unique_ptr<SmallDisk> disk;
    if (realDisk) {
        // SmallDisk is given the store's folder and 64; when it cannot be mounted, the row is
        // skipped with its reason.
        disk = std::make_unique<SmallDisk>(folder, 64);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->reason()));
    }
    // Seeded before the disk is filled, so the store holds a known state to compare with.
    writeStore({{QStringLiteral("Language"), QStringLiteral("de_DE")},
                {QStringLiteral("SystemMagnification"), 20.0}});
    const QByteArray before = storedBytes();
    // A non-empty store makes the byte comparison meaningful.
    QVERIFY(!before.isEmpty());

    GlobelSettings settings;
    // The spy is set up before any save.
    QSignalSpy failures(&settings, &GlobelSettings::saveFailed);
    settings.language = QStringLiteral("fr_FR");
    {
        // The limit object ends with this scope, so the save after it runs without the limit.
        std::unique_ptr<FileSizeLimit> limit;
        if (realDisk)
            disk->fill();
        else
            limit = std::make_unique<FileSizeLimit>(0);
        settings.saveSettings();
        // Two failing saves must give one saveFailed signal, so a repeated failure is not
        // signalled again.
        settings.saveSettings();
    }
    QCOMPARE(storedBytes(), before);
    QCOMPARE(failures.count(), 1);
    // The signal's arguments are the store's path, then a non-empty message.
    QCOMPARE(failures.at(0).at(0).toString(), storePath());
    QVERIFY(!failures.at(0).at(1).toString().isEmpty());
    // Among the folder's files, hidden ones included, only Settings.conf matches Settings, so no
    // other copy is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Settings")),
             QStringList{QStringLiteral("Settings.conf")});

    if (realDisk)
        disk->release(1 << 20);
    // Once writing works, the language kept in memory through the failures is saved and read back
    // by a fresh object.
    settings.saveSettings();
    QCOMPARE(GlobelSettings().language, QStringLiteral("fr_FR"));
}

void TestGlobelSettings::settingsLinkedToADeviceAreLeftAlone()
{
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    // The store is a symbolic link to /dev/null. Saving must report one failure, keep the link as
    // a link and leave /dev/null not a regular file.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), storePath()));
    GlobelSettings settings;
    QSignalSpy failures(&settings, &GlobelSettings::saveFailed);
    settings.language = QStringLiteral("fr_FR");
    settings.saveSettings();
    QCOMPARE(failures.count(), 1);
    QVERIFY(QFileInfo(storePath()).isSymLink());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    // Removes the link so the next init starts with no file.
    QFile::remove(storePath());
}

void TestGlobelSettings::otherKeysSurviveASave()
{
    // Keys the settings class does not read must survive a save alongside the changed Language.
    writeStore({{QStringLiteral("CameraControls/usb_0c45_6366/00980900"), 12},
                {QStringLiteral("Camera/Chosen"), QStringLiteral("usb:0c45:6366")}});
    GlobelSettings settings;
    settings.language = QStringLiteral("ja_JP");
    settings.saveSettings();
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvelle Pro"),
                    QStringLiteral("Settings"));
    QCOMPARE(store.value(QStringLiteral("CameraControls/usb_0c45_6366/00980900")).toInt(), 12);
    QCOMPARE(store.value(QStringLiteral("Camera/Chosen")).toString(), QStringLiteral("usb:0c45:6366"));
    QCOMPARE(store.value(QStringLiteral("Language")).toString(), QStringLiteral("ja_JP"));
}

ORVELLE_TEST_GUILESS_MAIN(TestGlobelSettings)
#include "tst_globelsettings.moc"
