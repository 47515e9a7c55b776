// Writes, through a preview window as a user would, the CSV of one
// measurement of each kind and the picture exported as PNG, TIFF, TIFF for
// ImageJ and OME-TIFF, into
// the folder given, and prints what a reader must find in them as JSON.
// check_measurements.py reads the files with other readers than Qt's.
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "dialoganswerer.h"
#include "preview/previewwindow.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/qmeasureline.h"
#include "testharness.h"

#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {
// Runs `ask`, which must open a QFileDialog. The dialog is answered by selecting the name filter
// that starts with `filter` (when one is given), moving to the path's folder, typing the file name
// and accepting. The result is true only if exactly one dialog was answered and the file now
// exists.
bool answeredSave(const std::function<void()> &ask, const QString &path, const QString &filter = QString())
{
    DialogAnswerer<QFileDialog> answer([path, filter](QFileDialog *dialog) {
        // If several filters start with the prefix, the last one selected wins.
        for (const QString &f : dialog->nameFilters())
            if (!filter.isEmpty() && f.startsWith(filter))
                dialog->selectNameFilter(f);
        dialog->setDirectory(QFileInfo(path).absolutePath());
        // This relies on the dialog's own child widgets, so it needs Qt's widget-based dialog
        // rather than a native one.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        static_cast<QDialog *>(dialog)->accept();
    });
    ask();
    return answer.answered == 1 && QFileInfo::exists(path);
}
} // namespace

// Exit codes: 2 when no folder is given, 3 when the photo is not saved, 4 for the CSV, 6 for
// either TIFF, and 5 for the PNG or TIFF picture. It returns 0 after printing the JSON.
int main(int argc, char *argv[])
{
    TestHarness::setUp();
    // The attribute must be set before the application object exists; with a fixed 96 dpi, the
    // screen-dependent magnification below comes out the same on every machine.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const double magnification = 37.5;

    QImage picture(1280, 1024, QImage::Format_RGB32);
    picture.fill(QColor(200, 190, 170));
    // Attaches the 37.5× magnification to the picture at the screen's logical dpi, which is 96
    // here.
    Magnification::applyTo(picture, magnification, QPixmap(1, 1).logicalDpiX());
    const QString photo = folder + QStringLiteral("/photo.jpg");
    // Saved at quality 95; the preview window then opens this file as a user's photo.
    if (!PhotoResolution::save(picture, photo, nullptr, 95))
        return 3;

    PreviewWindow window(nullptr, photo);
    window.show();
    DiagramScene *scene = window.diagramScene();
    // There is one item of each kind in picture pixels. The line runs 300 across and 400 down, so
    // its length is 500. The circle's line is 100 long and the half-circle's is 30. The angle's
    // arms leave (200, 700) going right and up, which makes a right angle.
    auto *line = new MeasureLine(nullptr, scene);
    line->setLine(100, 100, 400, 500);
    auto *diameter = new MeasureCircle(nullptr, scene);
    diameter->setLine(600, 300, 700, 300);
    auto *radius = new MeasureHalfCircle(nullptr, scene);
    radius->setLine(800, 800, 800, 830);
    auto *angle = new MeasureAngle(nullptr, scene);
    angle->setArms(QLineF(200, 700, 300, 700), QLineF(200, 700, 200, 600));
    for (QGraphicsItem *item : QList<QGraphicsItem *>{line, diameter, radius, angle})
        scene->addItem(item);
    // These labels contain a comma, quotes, a semicolon and a non-ASCII letter, so the CSV's
    // quoting and encoding are exercised for the other readers.
    Measurements::setLabel(line, QStringLiteral("wall, \"outer\""));
    Measurements::setLabel(diameter, QString::fromUtf8("Spore \u03b2; 2nd"));

    auto *exportButton = window.findChild<QPushButton *>(QStringLiteral("exportCsvButton"));
    const QString csv = folder + QStringLiteral("/measurements.csv");
    // The CSV is written through the window's own export button and its save dialog.
    if (!answeredSave([exportButton] { exportButton->click(); }, csv))
        return 4;
    // The TIFF for ImageJ and the OME-TIFF, with the drawings.
    auto *tiffButton = window.findChild<QPushButton *>(QStringLiteral("exportTiffButton"));
    // One button gives both TIFF kinds; the name filter chosen in the dialog decides which one is
    // written.
    if (!answeredSave([tiffButton] { tiffButton->click(); }, folder + QStringLiteral("/imagej.tif"),
                      QStringLiteral("TIFF for ImageJ"))
        || !answeredSave([tiffButton] { tiffButton->click(); }, folder + QStringLiteral("/photo.ome.tif"),
                         QStringLiteral("OME-TIFF")))
        return 6;
    for (const char *suffix : {"png", "tif"}) {
        const QString exported = folder + QStringLiteral("/exported.") + QLatin1String(suffix);
        // No filter is passed, so the only difference between the two saves is the typed suffix.
        if (!answeredSave([&window] { window.saveJPG(); }, exported))
            return 5;
    }

    QJsonArray rows;
    // Produces one row per measurement, as the program itself computes it, for the external
    // checker to compare with what it reads from the files.
    for (const Measurement &m : Measurements::of(*scene, *scene->measure)) {
        // Quantities a kind does not have come back as NaN and are written as JSON null, since
        // JSON has no NaN.
        auto value = [](double v) { return std::isnan(v) ? QJsonValue() : QJsonValue(v); };
        QJsonArray points;
        for (const QPointF &p : m.points)
            points << p.x() << p.y();
        rows.append(QJsonObject{{QStringLiteral("kind"), Measurements::kindKey(m.kind)},
                                {QStringLiteral("label"), m.label},
                                {QStringLiteral("length"), value(m.value(Measurement::Length))},
                                {QStringLiteral("diameter"), value(m.value(Measurement::Diameter))},
                                {QStringLiteral("radius"), value(m.value(Measurement::Radius))},
                                {QStringLiteral("circumference"), value(m.value(Measurement::Circumference))},
                                {QStringLiteral("area"), value(m.value(Measurement::Area))},
                                {QStringLiteral("angle"), value(m.value(Measurement::AngleValue))},
                                {QStringLiteral("interior angle"), value(m.value(Measurement::InteriorAngle))},
                                {QStringLiteral("unit"), Measurements::unitOf(m, *scene->measure)},
                                {QStringLiteral("points"), points}});
    }
    // The calibration and picture size that readers should find in the exported files.
    const QJsonObject expected{{QStringLiteral("pixelsPerMetre"), double(scene->measure->pixelsPerMetre)},
                               {QStringLiteral("magnification"), scene->measure->magnification},
                               {QStringLiteral("unit"), scene->measure->unitName()},
                               {QStringLiteral("width"), int(scene->sceneRect().width())},
                               {QStringLiteral("height"), int(scene->sceneRect().height())},
                               {QStringLiteral("rows"), rows}};
    // This compact JSON on stdout is the only output; the caller parses it.
    std::fputs(QJsonDocument(expected).toJson(QJsonDocument::Compact).constData(), stdout);
    // The scene is emptied while the window still exists, before main's locals are destroyed in
    // reverse order.
    window.diagramScene()->clear();
    return 0;
}
