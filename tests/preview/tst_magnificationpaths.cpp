// Every way a magnification reaches a photo, at the screen resolution the
// test runs at (CTest runs it at 72, 96 and 144 dpi through QT_FONT_DPI):
// captured through the main window from the simulated microscope, typed into
// the preview's field, calibrated, or kept as a camera's calibration; each
// photo reopens at its magnification to three decimals, and opening and
// closing a photo leaves it as it was.

#include "app/calibrationbar.h"
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "capture/framelabel.h"
#include "capture/magnification.h"
#include "capture/magnificationedit.h"
#include "capture/photoresolution.h"
#include "capture/syntheticcamera.h"
#include "dialoganswerer.h"
#include "gallery/photo.h"
#include "messageboxanswerer.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"
#include "preview/previewwindow.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/magdialog.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"
#include "testharness.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {
const double Magnifications[] = {1, 10, 20, 682, 683, 1733, 2000, 9999.99, 10000};

int screenDpi()
{
    return QPixmap(1, 1).logicalDpiX();
}

QString threeDecimals(double m)
{
    return QString::number(m, 'f', 3);
}

void addMagnificationRows()
{
    QTest::addColumn<double>("m");
    for (double m : Magnifications)
        QTest::addRow("%s at %d dpi", qPrintable(QString::number(m)), screenDpi()) << m;
}

// The magnification a photo opens with: what its file holds, on this screen.
double storedMagnification(const QString &path)
{
    DrawingProperty unit;
    MeasureAbstract measure(&unit);
    measure.loadPicture(screenDpi(), PhotoResolution::dotsPerMetre(path, QImage(path)));
    return measure.magnification;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction *actionNamed(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// One photo open in a preview window, as the gallery opens it.
class OpenPhoto
{
public:
    explicit OpenPhoto(const QString &path)
    {
        list.push_back(std::make_unique<Photo>(path));
        window = new PreviewWindow(nullptr, list, 0, map);
        window->resize(900, 700);
        window->show();
        view()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Picture pixels one to one with the screen's, so that a drag is
        // exactly as long as asked.
        window->findChild<QAction *>(QStringLiteral("actualSizeAction"))->trigger();
    }
    ~OpenPhoto()
    {
        if (window) {
            MessageBoxAnswerer discard(QMessageBox::Discard);
            window->close();
        }
        QTRY_VERIFY(!window);
    }

    MagnificationEdit *field() const { return window->findChild<MagnificationEdit *>(QStringLiteral("magEdit")); }
    QGraphicsView *view() const { return window->findChild<QGraphicsView *>(); }
    DiagramScene *scene() const { return qobject_cast<DiagramScene *>(view()->scene()); }

    // A drag on the picture from `from`, `length` picture pixels to the right.
    void drag(QPointF from, double length)
    {
        QWidget *viewport = view()->viewport();
        const QPoint start = view()->mapFromScene(from);
        const QPoint end = view()->mapFromScene(from + QPointF(length, 0));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(viewport, (start + end) / 2);
        QTest::mouseMove(viewport, end);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
    }

    // Calibrates a line of `length` pixels to `actual` in the current unit.
    void calibrate(double length, const QString &actual, bool useForCapture)
    {
        actionNamed(window, QStringLiteral("Calibration"))->trigger();
        DialogAnswerer<MagDialog> answer([&](MagDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(useForCapture);
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), actual);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        drag(QPointF(20, 60), length);
        QTRY_COMPARE(answer.answered, 1);
    }

    // Measures a line of `length` pixels and reads it as its label does.
    QString measure(double length)
    {
        actionNamed(window, QStringLiteral("Any Angle Line"))->trigger();
        drag(QPointF(20, 100), length);
        MeasureLine *line = nullptr;
        for (QGraphicsItem *item : scene()->items())
            if (auto *measured = qgraphicsitem_cast<MeasureLine *>(item))
                line = measured;
        if (!line)
            return QString();
        window->renderScene(); // paints the label
        const QString text = scene()->measure->distance2String(line->distance());
        actionNamed(window, QStringLiteral("Undo"))->trigger();
        return text;
    }

    PreviewWindow::PhotoList list;
    PreviewWindow::PreviewMap map;
    QPointer<PreviewWindow> window;
};

QString shownOnOpening(const QString &path)
{
    OpenPhoto photo(path);
    return photo.field()->text();
}

// A line and a typed dimension that the calibration form turns into `m`
// for a picture without magnification: its two decimals must come out as m.
struct Calibration
{
    int pixels = 0;
    QString actual;
};

Calibration calibrationFor(double m)
{
    const double base = Magnification::basePixelsPerMetre(screenDpi());
    for (int hundredths = 10; hundredths <= 300000; ++hundredths) {
        const double actual = hundredths / 100.0;
        const double pixels = std::round(m * actual * base / 1000);
        const double result = pixels * 1000 / (actual * base);
        if (pixels >= 50 && std::abs(result - m) < 0.003 && result <= Magnification::Maximum)
            return {int(pixels), QString::number(actual, 'f', 2)};
    }
    return {};
}

// A PNG without a pHYs chunk: a picture that says nothing of its resolution.
QByteArray withoutResolution(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const int phys = png.indexOf("pHYs");
    if (phys > 0)
        png.remove(phys - 4, 12 + int(qFromBigEndian<quint32>(png.constData() + phys - 4)));
    return png;
}
} // namespace

class TestMagnificationPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void capture_data();
    void capture();
    void previewField_data();
    void previewField();
    void calibration_data();
    void calibration();
    void outsideTheRule_data();
    void outsideTheRule();
    void openingAndClosingChangesNothing_data();
    void openingAndClosingChangesNothing();
    void calibrationIsPhysical_data();
    void calibrationIsPhysical();
    void storeAnnouncesEveryChange_data();
    void storeAnnouncesEveryChange();
    void micrometer_data();
    void micrometer();

private:
    QString capturePhoto(const QString &field);
    QString takePhoto();
    QString ownPhotoWithout();
    MagLineEdit *mainField() const { return window->findChild<MagLineEdit *>(); }
    FrameLabel *liveView() const { return window->findChild<FrameLabel *>(QStringLiteral("frameLabel")); }

    QTemporaryDir photos;
    QTemporaryDir files;
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<MainWindow> window;
};

void TestMagnificationPaths::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    const int requested = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (requested > 0)
        QCOMPARE(screenDpi(), requested);
    qInfo("screen resolution %d dpi", screenDpi());

    GlobelSettings::instance()->photoDir = photos.path();
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform);
    window = std::make_unique<MainWindow>();
    window->show();
    // The window's own timer connects the camera.
    QTRY_VERIFY_WITH_TIMEOUT(!liveView()->frame().isNull(), 30000);
    QCOMPARE(liveView()->frame().size(), QSize(1280, 1024));
}

void TestMagnificationPaths::init()
{
    GlobelSettings::instance()->setSystemMagnification(0);
    for (const QString &name : QDir(photos.path()).entryList(QDir::Files))
        QFile::remove(photos.filePath(name));
}

void TestMagnificationPaths::cleanupTestCase()
{
    MessageBoxAnswerer answerer;
    window.reset();
    platform.reset();
}

QString TestMagnificationPaths::capturePhoto(const QString &field)
{
    mainField()->setText(field);
    window->doChangeSysMagnification(mainField()->text());
    return takePhoto();
}

// A photo with the magnification in force, whatever the field shows.
QString TestMagnificationPaths::takePhoto()
{
    const QStringList before = QDir(photos.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    window->findChild<QAction *>(QStringLiteral("actionPhoto"))->trigger();
    const QStringList after = QDir(photos.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const QString &name : after)
        if (!before.contains(name))
            return photos.filePath(name);
    return QString();
}

QString TestMagnificationPaths::ownPhotoWithout()
{
    return capturePhoto(QStringLiteral("None"));
}

void TestMagnificationPaths::capture_data()
{
    addMagnificationRows();
}

void TestMagnificationPaths::capture()
{
    QFETCH(double, m);
    const QString path = capturePhoto(QString::number(m));
    QVERIFY(!path.isEmpty());
    QCOMPARE(mainField()->text(), threeDecimals(m));
    QCOMPARE(PhotoResolution::dotsPerMetre(path, QImage(path)), Magnification::toDotsPerMetre(m, screenDpi()));
    QCOMPARE(shownOnOpening(path), threeDecimals(m));
}

void TestMagnificationPaths::previewField_data()
{
    addMagnificationRows();
}

void TestMagnificationPaths::previewField()
{
    QFETCH(double, m);
    const QString path = ownPhotoWithout();
    QVERIFY(!path.isEmpty());
    const QImage pixels = QImage(path).convertToFormat(QImage::Format_RGB32);
    const int size = int(QFileInfo(path).size());
    {
        OpenPhoto photo(path);
        QCOMPARE(photo.field()->text(), QStringLiteral("None"));
        photo.field()->setText(QString::number(m));
        photo.field()->finishEditing();
        QCOMPARE(photo.scene()->measure->magnification, m);
    }
    QCOMPARE(shownOnOpening(path), threeDecimals(m));
    QCOMPARE(int(QFileInfo(path).size()), size);
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), pixels);
}

void TestMagnificationPaths::calibration_data()
{
    addMagnificationRows();
}

void TestMagnificationPaths::calibration()
{
    QFETCH(double, m);
    const Calibration line = calibrationFor(m);
    QVERIFY2(line.pixels > 0, "no line and dimension give this magnification");
    const QString path = ownPhotoWithout();
    QVERIFY(!path.isEmpty());
    double calibrated = 0;
    {
        OpenPhoto photo(path);
        photo.calibrate(line.pixels, line.actual, true);
        // Unrounded: a line of whole pixels comes as near m as it can.
        calibrated = photo.scene()->measure->magnification;
        QVERIFY2(std::abs(calibrated - m) < 0.003, qPrintable(QString::number(calibrated, 'g', 12)));
        QCOMPARE(photo.field()->text(), threeDecimals(calibrated));
        // And the capture magnification, which the settings keep in single
        // precision.
        QCOMPARE(mainField()->text(), threeDecimals(double(float(calibrated))));
        QCOMPARE(photo.scene()->items().size(), 1); // the calibration line is gone
    }
    // The file holds it to its whole dots per metre.
    const double stored = storedMagnification(path);
    QVERIFY2(std::abs(stored - calibrated) <= 1 / Magnification::basePixelsPerMetre(screenDpi()) + calibrated * 1e-6,
             qPrintable(QString::number(stored, 'g', 12)));
    QCOMPARE(shownOnOpening(path), threeDecimals(stored));
}

void TestMagnificationPaths::outsideTheRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0.5") << "0.5";
    QTest::newRow("10001") << "10001";
    QTest::newRow("inf") << "inf";
    QTest::newRow("nan") << "nan";
    QTest::newRow("1e30") << "1e30";
    QTest::newRow("letters") << "abc";
}

// A text that is no magnification changes nothing when its edit ends: the
// field returns to the value in force, and the settings, the next photo and
// the photo open in a preview keep it. Typed keystroke by keystroke, none
// of its prefixes (1000 of 10001, 1e3 of 1e30) comes into force either.
void TestMagnificationPaths::outsideTheRule()
{
    QFETCH(QString, text);
    GlobelSettings *settings = GlobelSettings::instance();
    const QString own20 = capturePhoto(QStringLiteral("20"));
    QCOMPARE(settings->systemMagnification, 20.0f);

    // The main window's field.
    QSignalSpy announced(settings, SIGNAL(MagnificationChanged(float)));
    mainField()->selectAll();
    QTest::keyClicks(mainField(), text);
    QCOMPARE(mainField()->text(), text);
    QVERIFY(mainField()->isMarkedInvalid());
    QCOMPARE(mainField()->toolTip(), MagnificationEdit::rangeText());
    QTest::keyClick(mainField(), Qt::Key_Return);
    QCOMPARE(settings->systemMagnification, 20.0f);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(mainField()->text(), QStringLiteral("20.000"));
    QVERIFY(!mainField()->isMarkedInvalid());

    // The store itself.
    bool isNumber = false;
    const float value = text.toFloat(&isNumber);
    if (isNumber && !(value < 1)) {
        QVERIFY(!settings->setSystemMagnification(value));
        QCOMPARE(settings->systemMagnification, 20.0f);
    }

    // A capture while the text is still in the field carries the
    // magnification in force, which the field then shows again.
    mainField()->setText(text);
    const QString captured = takePhoto();
    QVERIFY(!captured.isEmpty());
    QCOMPARE(mainField()->text(), QStringLiteral("20.000"));
    QCOMPARE(shownOnOpening(captured), QStringLiteral("20.000"));
    QCOMPARE(settings->systemMagnification, 20.0f);

    // The preview's field, and the photo it has open, closed while the
    // text is still being typed.
    const QByteArray bytes = fileBytes(own20);
    {
        OpenPhoto photo(own20);
        const double opened = photo.scene()->measure->magnification;
        photo.field()->selectAll();
        QTest::keyClicks(photo.field(), text);
        QCOMPARE(photo.scene()->measure->magnification, opened);
        QVERIFY(photo.field()->isMarkedInvalid());
    }
    QVERIFY(fileBytes(own20) == bytes);
}

void TestMagnificationPaths::openingAndClosingChangesNothing_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("dotsPerMetre");
    const struct
    {
        const char *name;
        int dotsPerMetre;
    } stored[] = {{"20x of earlier versions at 96 dpi", 75600},
                  {"20x at 96 dpi", 75591},
                  {"1x at 72 dpi", 2835},
                  {"10x at 72 dpi", 28346},
                  {"20x at 144 dpi", 113386},
                  {"1733x at 96 dpi", 6549921},
                  {"no magnification at 96 dpi", 1890},
                  {"a value no magnification rounds to", 75602}};
    for (const char *format : {"jpg", "png"})
        for (const auto &row : stored)
            QTest::addRow("%s %s, opened at %d dpi", format, row.name, screenDpi())
                << QString::fromLatin1(format) << row.dotsPerMetre;
}

// Opened and closed ten times, a photo stays byte for byte what it was,
// whatever its resolution and the screen's.
void TestMagnificationPaths::openingAndClosingChangesNothing()
{
    QFETCH(QString, format);
    QFETCH(int, dotsPerMetre);
    QString path = ownPhotoWithout();
    QVERIFY(!path.isEmpty());
    if (format == QLatin1String("png")) {
        QImage picture(path);
        picture.setDotsPerMeterX(dotsPerMetre);
        picture.setDotsPerMeterY(dotsPerMetre);
        path = files.filePath(QStringLiteral("stored.png"));
        QVERIFY(picture.save(path, "PNG"));
    } else {
        QVERIFY(PhotoResolution::rewrite(path, dotsPerMetre));
    }
    QCOMPARE(PhotoResolution::dotsPerMetre(path, QImage(path)), dotsPerMetre);
    const QByteArray bytes = fileBytes(path);
    const QString shown = Magnification::format(storedMagnification(path), QStringLiteral("None"));
    for (int round = 1; round <= 10; ++round) {
        QCOMPARE(shownOnOpening(path), shown);
        QVERIFY2(fileBytes(path) == bytes, qPrintable(QStringLiteral("changed by opening %1").arg(round)));
    }
}

void TestMagnificationPaths::calibrationIsPhysical_data()
{
    QTest::addColumn<double>("pixelsPerMetre");
    // The simulated micrometer's millimetre spans 768 pixels.
    QTest::newRow("the micrometer's 768 pixels per mm") << 768000.0;
    QTest::newRow("20x calibrated at 96 dpi") << 75590.55;
    QTest::newRow("40x calibrated at 144 dpi") << 226771.65;
    QTest::newRow("2x calibrated at 144 dpi") << 11338.58;
}

// A calibration is what the camera's picture measures, pixels per metre:
// on every screen the field shows the magnification they make there, the
// photo taken under it stores them, and a line over it measures the same.
void TestMagnificationPaths::calibrationIsPhysical()
{
    QFETCH(double, pixelsPerMetre);
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    // Typing a magnification keeps it as the camera's calibration.
    QVERIFY(!capturePhoto(QStringLiteral("10")).isEmpty());
    const QSize size(1280, 1024);
    CameraKey camera;
    for (const CameraCalibration &entry : book.entries())
        if (entry.size == size)
            camera = entry.camera;
    QVERIFY(camera.isValid());
    const QString previous = book.current();
    const QString name = QStringLiteral("Physical");
    book.record(name, camera, size, pixelsPerMetre);

    auto *bar = window->findChild<CalibrationBar *>();
    QVERIFY(bar);
    bar->showCalibrations();
    auto *list = window->findChild<QComboBox *>(QStringLiteral("calibrationCombo"));
    const int at = list->findText(name);
    QVERIFY(at >= 0);
    emit list->activated(at);
    QCOMPARE(book.current(), name);
    const double shown = pixelsPerMetre / Magnification::basePixelsPerMetre(screenDpi());
    QCOMPARE(mainField()->text(), threeDecimals(shown));
    QVERIFY(std::abs(mainField()->magnification() - shown) <= shown * 1e-12);

    const QString path = takePhoto();
    QVERIFY(!path.isEmpty());
    const int stored = int(std::lround(pixelsPerMetre));
    QCOMPARE(PhotoResolution::dotsPerMetre(path, QImage(path)), stored);
    {
        OpenPhoto photo(path);
        QCOMPARE(photo.measure(768), QString::number(768.0 * 1000 / stored, 'f', 3) + QStringLiteral(" mm"));
    }
    // The calibration kept is the one made, to the last bit.
    QCOMPARE(book.lookup(name, camera, size).pixelsPerMetre, pixelsPerMetre);

    book.remove(name);
    QVERIFY(book.setCurrent(previous));
    bar->showCalibrations();
}

void TestMagnificationPaths::storeAnnouncesEveryChange_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("20") << 20.0f << true << "20.000";
    QTest::newRow("the maximum") << 10000.0f << true << "10000.000";
    QTest::newRow("the reset value means none") << 0.5f << true << "None";
    QTest::newRow("zero means none") << 0.0f << true << "None";
    QTest::newRow("above the maximum") << 10000.5f << false << "7.000";
    QTest::newRow("inf") << std::numeric_limits<float>::infinity() << false << "7.000";
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << false << "7.000";
    QTest::newRow("1e30") << 1e30f << false << "7.000";
    QTest::newRow("negative") << -1.0f << false << "7.000";
}

// The store's setter is the one writer: it stores, announces, and the main
// window's field follows.
void TestMagnificationPaths::storeAnnouncesEveryChange()
{
    QFETCH(float, value);
    QFETCH(bool, stored);
    QFETCH(QString, shown);
    GlobelSettings *settings = GlobelSettings::instance();
    QVERIFY(settings->setSystemMagnification(7));
    QSignalSpy announced(settings, SIGNAL(MagnificationChanged(float)));
    QCOMPARE(settings->setSystemMagnification(value), stored);
    QCOMPARE(announced.count(), stored ? 1 : 0);
    QCOMPARE(settings->systemMagnification, stored ? value : 7.0f);
    QCOMPARE(mainField()->text(), shown);
}

void TestMagnificationPaths::micrometer_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("own capture") << "own";
    QTest::newRow("imported with a 72-dpi header") << "import72";
    QTest::newRow("without any resolution") << "bare";
    QTest::newRow("after a reset") << "reset";
}

// The simulated micrometer's millimetre spans 768 pixels of a 1280 × 1024
// photo; calibrated to 1 mm, a line of that length reads 1 mm, whatever
// resolution the picture was stored with.
void TestMagnificationPaths::micrometer()
{
    QFETCH(QString, picture);
    const double perMm = SyntheticCamera::micrometerPixelsPerMillimetre(1280);
    QCOMPARE(perMm, 768.0);
    QString path = capturePhoto(QStringLiteral("10"));
    QVERIFY(!path.isEmpty());
    QImage frame(path);
    if (picture == QLatin1String("import72")) {
        frame.setDotsPerMeterX(2835);
        frame.setDotsPerMeterY(2835);
        path = files.filePath(QStringLiteral("imported.jpg"));
        QVERIFY(frame.save(path, nullptr, 90));
    } else if (picture == QLatin1String("bare")) {
        path = files.filePath(QStringLiteral("bare.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(withoutResolution(frame));
    }

    OpenPhoto photo(path);
    if (picture == QLatin1String("reset")) {
        actionNamed(photo.window, QStringLiteral("Reset Picture Magnification"))->trigger();
        QCOMPARE(photo.field()->text(), QStringLiteral("None"));
    }
    photo.calibrate(perMm, QStringLiteral("1"), false);
    QCOMPARE(photo.measure(perMm), QStringLiteral("1.000 mm"));
    actionNamed(photo.window, QString::fromUtf8("\u00b5m"))->trigger();
    const QString micrometres = photo.measure(perMm);
    QVERIFY2(micrometres.endsWith(QString::fromUtf8(" \u00b5m")), qPrintable(micrometres));
    // The calibration keeps its result unrounded, on every screen.
    QCOMPARE(micrometres, QString::fromUtf8("1000.000 \u00b5m"));
}

int main(int argc, char *argv[])
{
    TestHarness::setUp();
    // No forced 96 dpi here: QT_FONT_DPI sets the screen's resolution.
    QApplication app(argc, argv);
    TestMagnificationPaths test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestHarness::finish(QTest::qExec(&test, argc, argv));
}

#include "tst_magnificationpaths.moc"
