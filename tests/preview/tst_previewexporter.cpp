// What a preview hands on of its picture, without a preview window: files
// replaced only whole, failures said once, the photo's own files refused.
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "dialoganswerer.h"
#include "filesizelimit.h"
#include "messageboxanswerer.h"
#include "preview/measurementreport.h"
#include "preview/previewexporter.h"
#include "scene/annotationsidecar.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"
#include "testharness.h"

#include <QCheckBox>
#include <QClipboard>
#include <QtEndian>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {
// Reads a whole file; a missing or unreadable file gives empty bytes, so a later comparison with
// expected contents fails instead of the test stopping here.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes bytes as a file's whole content; QVERIFY and QCOMPARE here only return from this helper,
// so a failure is recorded while the calling test goes on.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Noise: no picture format packs it into a few kilobytes.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run, so the written file sizes repeat.
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // One linear congruential step; shifting off the low byte leaves 24 bits, used as the
            // pixel's red, green and blue.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, state >> 8);
        }
    return image;
}

// A TIFF's first directory as ImageJ reads it: the tags it needs, and the
// pixel width it derives from them.
struct TiffAsImageJ
{
    // The raw value bytes of each tag, little-endian as in the file; a tag whose type is not among
    // the first five gets an empty value.
    QMap<int, QByteArray> values; // tag: the bytes of its value
    QString description;
    double xResolution = 0;
    int resolutionUnit = 0;
    quint32 stripOffset = 0;
    quint32 stripBytes = 0;
    QString unit;
    // Stays 1 when there is no resolution, as for a picture that opens in pixels.
    double pixelWidth = 1;

    explicit TiffAsImageJ(const QByteArray &file)
    {
        auto u16 = [&file](int at) { return qFromLittleEndian<quint16>(file.constData() + at); };
        auto u32 = [&file](int at) { return qFromLittleEndian<quint32>(file.constData() + at); };
        // Only little-endian ("II") TIFFs with the number 42 are read; anything else leaves every
        // field at its default.
        if (file.size() < 8 || !file.startsWith("II") || u16(2) != 42)
            return;
        // The first directory's offset comes from header bytes 4 to 7; its first two bytes count
        // its entries, and each entry is 12 bytes long.
        const int ifd = int(u32(4));
        const int count = u16(ifd);
        // Byte size of one value for TIFF types 1 to 5 (byte, ASCII, short, long, rational); any
        // other type counts as 0 bytes.
        const int sizes[] = {0, 1, 1, 2, 4, 8};
        for (int i = 0; i < count; ++i) {
            const int entry = ifd + 2 + 12 * i;
            const int tag = u16(entry), type = u16(entry + 2);
            // Value size is the type's size times the count; e.g. one rational is 8 × 1 = 8 bytes,
            // too big for the entry, so it lies at the offset the entry stores.
            const int bytes = sizes[type < 6 ? type : 0] * int(u32(entry + 4));
            // Values of up to 4 bytes sit in the entry itself from its byte 8; larger ones lie at
            // the offset stored there.
            const int at = bytes <= 4 ? entry + 8 : int(u32(entry + 8));
            values[tag] = file.mid(at, bytes);
        }
        // Reads a short or a long, judged only by the value's byte length.
        auto number = [this](int tag) {
            const QByteArray &v = values[tag];
            return v.size() == 2 ? qFromLittleEndian<quint16>(v.constData()) : qFromLittleEndian<quint32>(v.constData());
        };
        // The description's text with its terminating zero bytes removed, so the comparisons below
        // see plain text.
        description = QString::fromUtf8(values.value(270)).remove(QChar(0));
        stripOffset = number(273);
        stripBytes = number(279);
        // Without a unit tag the unit is taken as inches (2); 3 means centimetres, as mapped
        // below.
        resolutionUnit = values.contains(296) ? int(number(296)) : 2;
        if (values.contains(282)) {
            const QByteArray &r = values[282];
            // A rational: 32-bit numerator over 32-bit denominator, giving pixels per unit.
            xResolution = double(qFromLittleEndian<quint32>(r.constData()))
                          / qFromLittleEndian<quint32>(r.constData() + 4);
        }
        // ImageJ: the resolution's unit first, then its own header's unit,
        // which turns centimetres into micrometres for "um".
        if (xResolution > 0) {
            // e.g. 10000 pixels per cm gives 0.0001 cm per pixel; the "unit=um" line below
            // multiplies it by 10000 into 1 µm.
            pixelWidth = 1 / xResolution;
            unit = resolutionUnit == 3 ? QStringLiteral("cm") : resolutionUnit == 2 ? QStringLiteral("inch") : QString();
        }
        if (description.startsWith(QLatin1String("ImageJ="))) {
            for (const QString &line : description.split(QLatin1Char('\n'))) {
                if (line == QLatin1String("unit=um") && unit == QLatin1String("cm")) {
                    pixelWidth *= 10000;
                    unit = QString::fromUtf8("\u00b5m");
                }
            }
        }
    }
};

// Types `name` in `folder`, as a user does.
std::unique_ptr<DialogAnswerer<QFileDialog>> answerFileDialog(const QString &folder, const QString &name)
{
    // Answers the next file dialog: sets its folder, types the name into its name field and
    // accepts, so the save call goes on with that path chosen.
    return std::make_unique<DialogAnswerer<QFileDialog>>([folder, name](QFileDialog *dialog) {
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
}
} // namespace

// init() builds a fresh scene, exporter and photo for each test; dir lives as long as the test
// object, so files from earlier tests stay in it.
class TestPreviewExporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void picturesByTheirSuffix_data();
    void picturesByTheirSuffix();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void failureIsReportedOnce_data();
    void failureIsReportedOnce();
    void photosOwnFilesAreRefused_data();
    void photosOwnFilesAreRefused();
    void csvHoldsTheMeasurements();
    void clipboard();
    void tiffCarriesTheScale_data();
    void tiffCarriesTheScale();
    void reportIsOneA4PageOrMore_data();
    void reportIsOneA4PageOrMore();

private:
    QTemporaryDir dir;
    // Passed to each new scene; reportIsOneA4PageOrMore changes measure's unit after the scene is
    // made and expects millimetres in the report.
    DrawingProperty line, note, measure;
    std::unique_ptr<QUndoStack> history;
    std::unique_ptr<QWidget> window;
    DiagramScene *scene = nullptr;
    PreviewExporter *exporter = nullptr;
    QString photo;
};

void TestPreviewExporter::init()
{
    history = std::make_unique<QUndoStack>();
    window = std::make_unique<QWidget>();
    scene = new DiagramScene(line, note, measure, window.get(), history.get());
    // A 400 × 300 noise picture set to 20× with the screen's DPI, saved as the photo at quality
    // 95; the scene shows the same picture at the same size.
    QImage picture = noise(QSize(400, 300));
    Magnification::applyTo(picture, 20, QPixmap(1, 1).logicalDpiX());
    photo = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(PhotoResolution::save(picture, photo, nullptr, 95));
    scene->setSceneRect(0, 0, 400, 300);
    scene->addPixmap(QPixmap::fromImage(picture));
    scene->setMagnification(20);
    // One measurement, 200 pixels long from (10, 10) to (210, 10), for the CSV, the report and the
    // drawn TIFF to show.
    auto *measured = new MeasureLine(nullptr, scene);
    measured->setLine(10, 10, 210, 10);
    scene->addItem(measured);
    exporter = new PreviewExporter(scene, window.get());
    // The exporter knows the photo by this path, which is how it tells the photo and its drawings'
    // file from other targets.
    exporter->setPicturePath(photo);
}

void TestPreviewExporter::cleanup()
{
    history.reset();
    window.reset();
    // Drawings saved beside the photo would otherwise be found by the next test's photo of the
    // same name.
    QFile::remove(AnnotationSidecar::pathFor(photo));
}

void TestPreviewExporter::picturesByTheirSuffix_data()
{
    // Each row pairs a file name with the format QImageReader must find in the written file; the
    // upper-case row shows the suffix is matched regardless of case.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "out.jpg" << QByteArray("jpeg");
    QTest::newRow("upper-case PNG") << "out.PNG" << QByteArray("png");
    QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp");
    QTest::newRow("tif") << "out.tif" << QByteArray("tiff");
}

void TestPreviewExporter::picturesByTheirSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString file = dir.filePath(name);
    QString error;
    QVERIFY2(exporter->writePicture(file, &error), qPrintable(error));
    QCOMPARE(QImageReader(file).format(), format);
    // The picture is written at the scene's size, 400 × 300, not the view's.
    QCOMPARE(QImage(file).size(), QSize(400, 300));
}

void TestPreviewExporter::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << "kept.png";
    QTest::newRow("PDF") << "kept.pdf";
    QTest::newRow("CSV") << "kept.csv";
}

// A disk that fills part-way: the file written before is kept whole.
void TestPreviewExporter::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, name);
    // 200 more lines, with the noise picture under them, make each output outgrow the 2048-byte
    // limit below.
    for (int i = 0; i < 200; ++i) {
        auto *more = new MeasureLine(nullptr, scene);
        more->setLine(5, i, 300, i);
        scene->addItem(more);
    }
    const QString file = dir.filePath(name);
    const QByteArray before("written earlier, to be kept");
    // An older file at the same path, whose bytes must survive the failed write.
    putFile(file, before);
    QString error;
    bool written = true;
    {
        // The size limit holds only inside these braces, so the reads and the listing below run
        // without it.
        FileSizeLimit limit(2048);
        if (name.endsWith(QLatin1String(".pdf")))
            written = exporter->writePdf(file, &error);
        else if (name.endsWith(QLatin1String(".csv")))
            written = exporter->writeCsv(file, &error);
        else
            written = exporter->writePicture(file, &error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // The earlier bytes are untouched: a new file replaces the old one only when written whole.
    QCOMPARE(fileBytes(file), before);
    // Any other file holding the name, hidden ones included, would be a leftover temporary file;
    // only the old file may be there.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*") + name + QStringLiteral("*")},
                                        QDir::Files | QDir::Hidden),
             QStringList{name}); // no temporary file left
}

void TestPreviewExporter::failureIsReportedOnce_data()
{
    QTest::addColumn<QString>("name");
    // "gone" is never created, so every row writes into a missing folder and the reason expected
    // below is ENOENT.
    QTest::newRow("picture into a folder gone") << "gone/out.png";
    QTest::newRow("PDF into a folder gone") << "gone/out.pdf";
    QTest::newRow("CSV into a folder gone") << "gone/out.csv";
}

void TestPreviewExporter::failureIsReportedOnce()
{
    QFETCH(QString, name);
    const QString file = dir.filePath(name);
    QSignalSpy saved(exporter, &PreviewExporter::saved);
    std::unique_ptr<DialogAnswerer<QFileDialog>> answer = answerFileDialog(dir.path(), name);
    MessageBoxAnswerer boxes;
    // savePicture takes the PDF row too, so the format it writes follows the chosen name.
    const bool written = name.endsWith(QLatin1String(".csv")) ? exporter->saveCsv() : exporter->savePicture();
    QVERIFY(!written);
    // One dialog and one message box; the box names the file once, together with the system's
    // reason.
    QCOMPARE(answer->answered, 1);
    QCOMPARE(boxes.texts.size(), 1);
    const QString text = boxes.texts.first();
    QCOMPARE(text.count(file), 1); // named once, with the reason
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(text));
    // A failed save never announces itself as saved.
    QCOMPARE(saved.count(), 0);
}

void TestPreviewExporter::tiffCarriesTheScale_data()
{
    QTest::addColumn<QString>("filter"); // the start of the filter chosen
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<bool>("withDrawings");
    QTest::addColumn<QString>("written");
    // "alone" and "none" have no suffix and get ".tif" or ".ome.tif"; under the OME filter
    // "cells.tif" becomes "cells.ome.tif"; the last column is the file expected.
    QTest::newRow("ImageJ at 20x, drawn on") << "TIFF for ImageJ" << "ij.tif" << 20.0 << true << "ij.tif";
    QTest::newRow("ImageJ at 20x, picture alone") << "TIFF for ImageJ" << "alone" << 20.0 << false << "alone.tif";
    QTest::newRow("ImageJ at 5000x, fewer decimals") << "TIFF for ImageJ" << "x5000.tif" << 5000.0 << true << "x5000.tif";
    QTest::newRow("ImageJ without magnification") << "TIFF for ImageJ" << "none.tif" << 0.0 << true << "none.tif";
    QTest::newRow("OME-TIFF at 20x") << "OME-TIFF" << "cells.tif" << 20.0 << true << "cells.ome.tif";
    QTest::newRow("OME-TIFF at 1000x") << "OME-TIFF" << "fine.ome.tif" << 1000.0 << false << "fine.ome.tif";
    QTest::newRow("OME-TIFF without magnification") << "OME-TIFF" << "none" << 0.0 << true << "none.ome.tif";
}

void TestPreviewExporter::tiffCarriesTheScale()
{
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(double, magnification);
    QFETCH(bool, withDrawings);
    QFETCH(QString, written);
    // A magnification of 0 leaves the scene uncalibrated, which the checks below treat as
    // unscaled.
    scene->setMagnification(magnification);
    // Picks the filter by its start, sets the drawings box, then types the name, all before the
    // dialog is accepted.
    DialogAnswerer<QFileDialog> answer([&](QFileDialog *dialog) {
        for (const QString &f : dialog->nameFilters())
            if (f.startsWith(filter))
                dialog->selectNameFilter(f);
        dialog->findChild<QCheckBox *>(QStringLiteral("tiffWithDrawings"))->setChecked(withDrawings);
        dialog->setDirectory(dir.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
    QSignalSpy saved(exporter, &PreviewExporter::saved);
    QVERIFY(exporter->saveTiff());
    QCOMPARE(answer.answered, 1);
    const QString file = dir.filePath(written);
    // The saved signal carries the path actually written, suffix included.
    QCOMPARE(saved.value(0).value(0).toString(), file);
    const QByteArray bytes = fileBytes(file);
    const TiffAsImageJ tiff(bytes);

    const bool scaled = magnification >= 1;
    // The scale of the measurements and the CSV, to the digit.
    const double perPixel = 1e6 / double(scene->measure->pixelsPerMetre);
    if (scaled) {
        // Every TIFF reader finds the pixels per centimetre, exactly.
        QCOMPARE(tiff.resolutionUnit, 3);
        QCOMPARE(tiff.values.value(282), tiff.values.value(283));
        // The tag holds pixels per centimetre, so × 100 gives pixels per metre, matched to within
        // 0.001.
        QVERIFY(std::abs(tiff.xResolution * 100 - double(scene->measure->pixelsPerMetre)) <= 1e-3);
    } else {
        // Neither a resolution nor its unit is written.
        QVERIFY(!tiff.values.contains(282) && !tiff.values.contains(296)); // opens in pixels
    }
    if (filter == QLatin1String("OME-TIFF")) {
        QVERIFY2(tiff.description.startsWith(QLatin1String("<?xml")), qPrintable(tiff.description));
        // The photo's own file name goes into the OME description.
        QVERIFY(tiff.description.contains(QLatin1String("Name=\"photo.jpg\"")));
        const QRegularExpression size(QStringLiteral("PhysicalSizeX=\"([^\"]+)\" PhysicalSizeY=\"([^\"]+)\""));
        const QRegularExpressionMatch found = size.match(tiff.description);
        QCOMPARE(found.hasMatch(), scaled);
        if (scaled) {
            QCOMPARE(found.captured(1).toDouble(), perPixel); // micrometres, the schema's default
            QCOMPARE(found.captured(2).toDouble(), perPixel);
        }
    } else {
        // ImageJ's header carries "unit=um" only when there is a scale.
        QCOMPARE(tiff.description, scaled ? QStringLiteral("ImageJ=1.53t\nunit=um\n") : QStringLiteral("ImageJ=1.53t\n"));
        QCOMPARE(tiff.unit, scaled ? QString::fromUtf8("\u00b5m") : QString());
        if (scaled)
            QVERIFY(std::abs(tiff.pixelWidth - perPixel) <= perPixel * 1e-8);
    }
    // The pixels: the picture with or without what is drawn on it.
    const QImage expected = exporter->render(withDrawings).convertToFormat(QImage::Format_RGB888);
    // One uncompressed strip: 400 × 300 pixels × 3 bytes = 360000.
    QCOMPARE(tiff.stripBytes, quint32(400 * 300 * 3));
    // The strip read in place as an image of 1200 bytes per row.
    QImage stored(reinterpret_cast<const uchar *>(bytes.constData() + tiff.stripOffset), 400, 300, 400 * 3,
                  QImage::Format_RGB888);
    QCOMPARE(stored, expected);
    // The drawn render differs from the picture alone, so the stored pixels equal it only in the
    // rows with drawings.
    QCOMPARE(stored == exporter->render(true).convertToFormat(QImage::Format_RGB888), withDrawings);
}

void TestPreviewExporter::reportIsOneA4PageOrMore_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("pages");
    QTest::newRow("a few lines at 20x") << 3 << 20.0 << 1;
    QTest::newRow("no magnification") << 3 << 0.0 << 1;
    QTest::newRow("many lines run on") << 120 << 20.0 << 2;
}

void TestPreviewExporter::reportIsOneA4PageOrMore()
{
    QFETCH(int, lines);
    QFETCH(double, magnification);
    QFETCH(int, pages);
    scene->setMagnification(magnification);
    measure.unit = UnitMillimetre;
    // Starting at 1: with init's line there are `lines` measurements in all, each 2 pixels below
    // the last and one pixel longer.
    for (int i = 1; i < lines; ++i) {
        auto *more = new MeasureLine(nullptr, scene);
        more->setLine(10, 20 + i * 2, 110 + i, 20 + i * 2);
        scene->addItem(more);
    }
    const int items = scene->items().size();
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(exporter->writeReport(file, &error), qPrintable(error));
    // The scale bar added for printing is removed again: the item count is what it was before.
    QCOMPARE(scene->items().size(), items); // the scale bar printed is not left behind
    const QByteArray pdf = fileBytes(file);
    QVERIFY(pdf.startsWith("%PDF"));
    // "/Type /Page" followed by a newline, return or space counts page objects and skips the
    // "/Type /Pages" tree.
    const int printed = pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
    if (pages == 1)
        QCOMPARE(printed, 1);
    else
        QVERIFY2(printed >= pages, qPrintable(QString::number(printed))); // the table runs on
    QVERIFY(pdf.contains("/MediaBox [0 0 595")); // A4: 595 × 842 points
    // The page height appears as 842 or with decimals as 841.x.
    QVERIFY(pdf.contains(" 841.") || pdf.contains(" 842"));

    // What it prints: the facts, then every measurement and the summary.
    const QStringList facts = MeasurementReport::facts(*scene, photo);
    // The calibration line shows the magnification to three decimals, or "Not calibrated" when it
    // is below 1.
    QVERIFY2(facts.filter(QStringLiteral("Calibration:")).value(0).contains(
                 magnification >= 1 ? QStringLiteral("20.000") : QStringLiteral("Not calibrated")),
             qPrintable(facts.join(QLatin1Char('|'))));
    const QList<QStringList> table = MeasurementReport::table(*scene);
    // A heading, one row per measurement, then five summary rows; e.g. 3 lines give 1 + 3 + 5 = 9
    // rows.
    QCOMPARE(table.size(), 1 + lines + 5);
    QCOMPARE(table.first(), (QStringList{QStringLiteral("#"), QStringLiteral("Kind"), QStringLiteral("Label"),
                                         QStringLiteral("Length (mm)")}));
    // The first summary row counts the measurements: for 3 lines it is row 4 and holds "3".
    QCOMPARE(table.at(lines + 1).at(1), QStringLiteral("Count"));
    QCOMPARE(table.at(lines + 1).at(3), QString::number(lines));
    // Without a calibration lengths are marked approximate with "≈".
    QCOMPARE(table.at(1).at(3).startsWith(QString::fromUtf8("\u2248")), magnification < 1);
}

void TestPreviewExporter::photosOwnFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("drawings");
    QTest::newRow("picture over the photo") << "picture" << false;
    QTest::newRow("CSV over the photo") << "csv" << false;
    QTest::newRow("CSV over its drawings' file") << "csv" << true;
}

void TestPreviewExporter::photosOwnFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, drawings);
    // The target is the photo itself or its drawings' file, the latter filled first with content
    // that must survive.
    const QString target = drawings ? AnnotationSidecar::pathFor(photo) : photo;
    if (drawings)
        putFile(target, QByteArray("{\"kept\": true}"));
    const QByteArray before = fileBytes(target);
    // Answers the file dialog with the target's own folder and name.
    std::unique_ptr<DialogAnswerer<QFileDialog>> answer =
        answerFileDialog(QFileInfo(target).absolutePath(), QFileInfo(target).fileName());
    // Yes to the dialog's own "replace it?", then the refusal.
    MessageBoxAnswerer boxes(QMessageBox::Yes);
    QVERIFY(!(kind == QLatin1String("csv") ? exporter->saveCsv() : exporter->savePicture()));
    // The refusal may come after the save call returns, so this waits up to 20 s for a box.
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 20000);
    // The last box names the refused file.
    QVERIFY2(boxes.texts.last().contains(target), qPrintable(boxes.texts.last()));
    QCOMPARE(fileBytes(target), before);
}

void TestPreviewExporter::csvHoldsTheMeasurements()
{
    const QString file = dir.filePath(QStringLiteral("table.csv"));
    QString error;
    QVERIFY2(exporter->writeCsv(file, &error), qPrintable(error));
    const QList<QByteArray> rows = fileBytes(file).split('\n');
    // Splitting at '\n' after the final newline leaves an empty last piece: heading, one row,
    // empty.
    QCOMPARE(rows.size(), 3); // heading, one measurement, the end of the last line
    // The one measurement is numbered 1 and its kind is "line".
    QVERIFY(rows.at(1).startsWith("1,line,"));
}

void TestPreviewExporter::clipboard()
{
    exporter->copyPicture();
    // The copied picture has the scene's size.
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(400, 300));
    exporter->copyFile();
    // copyFile offers the photo's own file as a local-file URL.
    QCOMPARE(QApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(photo)});
}

ORVELLE_TEST_MAIN(TestPreviewExporter)
#include "tst_previewexporter.moc"
