// Calibrations per camera and capture size, in the main window with the
// simulated microscope, and the scale bar over the live view.
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "capture/magnification.h"
#include "capture/devicelookup.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "dialoganswerer.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "platform/fakev4l2.h"
#include "preview/previewwindow.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/qmeasureline.h"
#include "testharness.h"
#include "windowparts.h"

#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {
const QSize Small(1280, 1024);
const QSize Wide(1920, 1080);

// Returns the path of the single .jpg in the folder, or an empty string when there is none or more
// than one; init empties the folder before each test, so one photo taken by a test is the only
// match.
QString onlyFile(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    return files.size() == 1 ? folder + QLatin1Char('/') + files.first() : QString();
}

// The magnification that makes the micrometer's millimetre one millimetre
// in a frame `width` pixels wide of `dpi` dots per inch.
double micrometerMagnification(int width, int dpi)
{
    // Multiplying the synthetic camera's pixels per millimetre at this width by 1000 gives pixels
    // per metre, and dividing that by the base pixels per metre at this dpi gives the
    // magnification; at 1280 pixels wide the micrometer's millimetre spans 768 pixels, so the
    // numerator is 768000.
    return SyntheticCamera::micrometerPixelsPerMillimetre(width) * 1000
           / double(Magnification::basePixelsPerMetre(dpi));
}

// Sets the field's text and then runs the window's magnification handler directly, so the text is
// taken up without any focus or key events; tests check the result through the calibration book
// and the field's text.
void typeMagnification(MainWindow &window, const QString &text)
{
    magnificationField(&window)->setText(text);
    window.doMagnificationClicked(false);
}

QComboBox *calibrationList(MainWindow &window)
{
    // Looked up by object name, so every test that lists or picks calibrations depends on the
    // window keeping the name calibrationCombo.
    return findPart<QComboBox>(&window, "calibrationCombo");
}

void choose(MainWindow &window, const QString &entry)
{
    QComboBox *list = calibrationList(window);
    // findText needs an exact match, and a missing entry fails the check with the entry's text as
    // the message.
    const int index = list->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction, so
    // the signal is raised by hand to reach the window's handler.
    emit list->activated(index);
}

// White pixels in the bottom right of the live view, where the bar goes.
int whiteInCorner(FrameLabel *view)
{
    const QImage shown = view->grab().toImage();
    int white = 0;
    // Scans the lower quarter of the rows and the right half of the columns; for a 640 × 480 grab
    // that is rows 360–479 by columns 320–639, or 38400 pixels.
    for (int y = shown.height() * 3 / 4; y < shown.height(); ++y)
        for (int x = shown.width() / 2; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y);
            // The comparison is a bool, so each pixel whose three channels are all at least 250
            // adds exactly one.
            white += qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
        }
    return white;
}
} // namespace

class TestCameraCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void switchingResolutionKeepsTheMillimetre();
    void namedCalibrations();
    void anotherCameraStartsWithout();
    void firstCameraKeepsTheMagnificationSoFar();
    void scaleBarOverLiveView();

private:
    // Shows the window, runs the camera timer once to connect, then waits up to 20 s for the first
    // frame, because the frame stays null until one arrives.
    void connect(MainWindow &window);
    // One folder serves the whole test object; init deletes and recreates it before each test, so
    // no test sees another test's photos.
    QTemporaryDir photos;
};

void TestCameraCalibration::initTestCase()
{
    // These names select where QSettings stores its data; namedCalibrations opens that store
    // directly with the same name.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestCameraCalibration::init()
{
    // The settings object is a single instance that lives for the whole process, so each field a
    // test can change is reset here; otherwise a calibration or the scale-bar switch would carry
    // over into the next test.
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->systemMagnification = 0;
    settings->calibrations = CalibrationBook();
    settings->showScaleBar = false;
    settings->videoSize = Small;
    settings->lastDeviceType = 1;
    // removeRecursively removes the folder itself, so mkpath has to make it again.
    QDir(photos.path()).removeRecursively();
    QDir().mkpath(photos.path());
}

void TestCameraCalibration::connect(MainWindow &window)
{
    window.show();
    window.doCameraTimer();
    QVERIFY(cameraSession(&window)->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&window)->frame().isNull(), 20000);
}

void TestCameraCalibration::switchingResolutionKeepsTheMillimetre()
{
    FakePlatform platform;
    // The microscope starts at Small and offers Small and Wide, so the resolution actions below
    // can switch between the two.
    attachSimulatedMicroscope(platform, Small, {Small, Wide});
    MainWindow window;
    connect(window);
    QCOMPARE(liveView(&window)->frame().size(), Small);
    const int dpi = liveView(&window)->frame().logicalDpiX();
    // Calibrated at 1280 × 1024: 768 pixels make the micrometer's millimetre.
    const double atSmall = micrometerMagnification(Small.width(), dpi);
    // Three decimals is the form the field shows, as the comparison after switching back checks.
    typeMagnification(window, QString::number(atSmall, 'f', 3));
    QCOMPARE(GlobelSettings::instance()->calibrations.entries().size(), 1);

    // At Wide there is no calibration of its own, so the Small one is scaled; both the status
    // message and the field's tooltip must say so, and the message must name the size it was
    // scaled from.
    windowAction(&window, "action1920_1080")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(liveView(&window)->frame().size(), Wide, 20000);
    const QString message = window.statusBar()->currentMessage();
    QVERIFY2(message.contains(QStringLiteral("scaled")) && message.contains(QStringLiteral("1280")),
             qPrintable(message));
    QVERIFY(magnificationField(&window)->toolTip().contains(QStringLiteral("scaled")));
    QCOMPARE(GlobelSettings::instance()->calibrations.entries().size(), 1); // a scaled one is not kept
    // Running the handler with the scaled value still in the field must not store that value as a
    // new entry.
    window.doMagnificationClicked(false); // leaving the field as it shows it
    QCOMPARE(GlobelSettings::instance()->calibrations.entries().size(), 1);

    windowAction(&window, "actionPhoto")->trigger();
    const QString photo = onlyFile(photos.path());
    QVERIFY(!photo.isEmpty());
    PreviewWindow preview(nullptr, photo);
    QCOMPARE(preview.diagramScene()->sceneRect().size(), QSizeF(Wide));
    auto *millimetre = new MeasureLine(nullptr, preview.diagramScene());
    // A line exactly as long as the micrometer's millimetre in a Wide frame must measure 1 mm to
    // within 0.005, which shows the scaled calibration went into the photo.
    millimetre->setLine(100, 500, 100 + SyntheticCamera::micrometerPixelsPerMillimetre(Wide.width()), 500);
    preview.diagramScene()->addItem(millimetre);
    const double measured = Measurements::of(millimetre, *preview.diagramScene()->measure).value(Measurement::Length);
    QVERIFY2(std::abs(measured - 1.0) <= 0.005, qPrintable(QString::number(measured, 'f', 4)));

    // Back at the size it was made at, the calibration itself is in force.
    windowAction(&window, "action1280_1024")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(liveView(&window)->frame().size(), Small, 20000);
    QCOMPARE(magnificationField(&window)->text(), QString::number(atSmall, 'f', 3));
    QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("in force")));
}

void TestCameraCalibration::namedCalibrations()
{
    FakePlatform platform;
    attachSimulatedMicroscope(platform, Small, {Small});
    MainWindow window;
    connect(window);
    // The first value goes into the calibration named Default, which the list selects to start
    // with.
    typeMagnification(window, QStringLiteral("100"));
    QCOMPARE(calibrationList(window)->currentText(), QStringLiteral("Default"));
    {
        // Fills in the name and accepts the input dialog that New Calibration opens; the counter
        // shows it was answered once, and leaving the block stops the answering.
        DialogAnswerer<QInputDialog> name([](QInputDialog *dialog) {
            dialog->setTextValue(QStringLiteral("40x objective"));
            dialog->accept();
        });
        choose(window, QStringLiteral("New Calibration..."));
        QCOMPARE(name.answered, 1);
    }
    QCOMPARE(calibrationList(window)->currentText(), QStringLiteral("40x objective"));
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("None")); // not measured yet
    typeMagnification(window, QStringLiteral("400"));
    choose(window, QStringLiteral("Default"));
    // Each named calibration keeps its own magnification, and choosing one puts its value back in
    // the field.
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("100.000"));
    choose(window, QStringLiteral("40x objective"));
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("400.000"));

    // Kept in the settings.
    GlobelSettings::instance()->saveSettings();
    // Opens the stored settings directly and loads them into a separate CalibrationBook, so the
    // check covers what was written rather than what is in memory.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvelle Pro"),
                    QStringLiteral("Settings"));
    CalibrationBook read;
    read.load(store, Magnification::screenDpi());
    QCOMPARE(read.names(), (QStringList{QStringLiteral("Default"), QStringLiteral("40x objective")}));
    QCOMPARE(read.current(), QStringLiteral("40x objective"));
    QCOMPARE(read.entries().size(), 2);

    // Deleting asks first, then the other one is in force.
    {
        // Answers the confirmation with Yes and records the text of each message box shown;
        // exactly one must appear.
        MessageBoxAnswerer yes(QMessageBox::Yes);
        choose(window, QStringLiteral("Delete Calibration"));
        QCOMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(calibrationList(window)->currentText(), QStringLiteral("Default"));
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("100.000"));
}

void TestCameraCalibration::anotherCameraStartsWithout()
{
    FakePlatform platform;
    attachSimulatedMicroscope(platform, Small, {Small});
    MainWindow window;
    connect(window);
    typeMagnification(window, QStringLiteral("100"));

    // Another microscope of the same model in its place, told apart by its
    // serial number.
    window.disconnectCamera();
    // Same card name, vendor and product as the simulated microscope, but serial SN-2; the
    // camera's identity includes the serial, so the calibration made at 100 does not apply here.
    FakeV4l2::Node node;
    node.card = QStringLiteral("USB Microscope");
    node.formats = FakeV4l2::uvcFormats({Small});
    node.controls = FakeV4l2::uvcControls();
    platform.attachCamera({QStringLiteral("USB Microscope"), 0, Microscope::VendorId,
                           Microscope::Type1ProductId, QStringLiteral("SN-2")},
                          node);
    window.doCameraTimer();
    QVERIFY(cameraSession(&window)->isConnected());
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("None"));
    QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("No calibration")));

    window.disconnectCamera();
    // Putting the first microscope back brings its calibration back into force.
    attachSimulatedMicroscope(platform, Small, {Small});
    window.doCameraTimer();
    QVERIFY(cameraSession(&window)->isConnected());
    QCOMPARE(magnificationField(&window)->text(), QStringLiteral("100.000"));
}

void TestCameraCalibration::firstCameraKeepsTheMagnificationSoFar()
{
    // A magnification already set before any camera connects must be kept as a calibration for the
    // first camera at its current size, not dropped.
    GlobelSettings::instance()->setSystemMagnification(25);
    FakePlatform platform;
    attachSimulatedMicroscope(platform, Small, {Small});
    MainWindow window;
    connect(window);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 25.0f);
    const QList<CameraCalibration> entries = GlobelSettings::instance()->calibrations.entries();
    QCOMPARE(entries.size(), 1);
    // The identity recorded for the simulated microscope, together with the size Small.
    QCOMPARE(entries.first().camera.toString(), QStringLiteral("0c45:6366::USB%20Microscope"));
    QCOMPARE(entries.first().size, Small);
}

void TestCameraCalibration::scaleBarOverLiveView()
{
    FakePlatform platform;
    attachSimulatedMicroscope(platform, Small, {Small});
    MainWindow window;
    connect(window);
    FrameLabel *view = liveView(&window);
    QAction *option = windowAction(&window, "actionScaleBar");
    QVERIFY(option->isCheckable());
    QVERIFY(windowMenu(&window, "menuOptions")->actions().contains(option));

    // Calibrating with the micrometer's magnification gives the bar a real length to draw.
    typeMagnification(
        window, QString::number(micrometerMagnification(Small.width(), view->frame().logicalDpiX()), 'f', 3));
    // With the bar off, the corner must hold no near-white pixel, so any count after the trigger
    // comes from the bar.
    QCOMPARE(whiteInCorner(view), 0); // off
    option->trigger();
    QVERIFY(GlobelSettings::instance()->showScaleBar);
    // The bar appears only once a later frame is painted, hence the wait; more than 200 white
    // pixels counts as drawn.
    QTRY_VERIFY_WITH_TIMEOUT(whiteInCorner(view) > 200, 20000);

    // Without a magnification there is nothing to show.
    typeMagnification(window, QStringLiteral("None"));
    GlobelSettings::instance()->setSystemMagnification(0.5f);
    QTRY_COMPARE_WITH_TIMEOUT(whiteInCorner(view), 0, 20000);
    // Switching the option off again leaves the setting off.
    option->trigger();
    QVERIFY(!GlobelSettings::instance()->showScaleBar);
}

ORVELLE_TEST_MAIN(TestCameraCalibration)
#include "tst_cameracalibration.moc"
