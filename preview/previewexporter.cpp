/*
 * Writes what the preview scene shows to files and the clipboard: pictures in several formats, an
 * A3 PDF page, ImageJ or OME TIFFs, a CSV table of the measurements and a PDF report. A save entry
 * asks for a name in a file dialog, completes the suffix, refuses the photo shown, writes through
 * SafeFile and warns through FailureReport on failure. The CSV, TIFF and report entries also
 * refuse the file that keeps the photo's drawings. render() is the rasteriser shared by the
 * picture, TIFF and clipboard paths. m_picturePath, the photo shown, sets the proposed names, the
 * starting directory and the own-file guards. Pictures and TIFFs emit saved() on success.
 */
#include "previewexporter.h"

#include "capture/photoresolution.h"
#include "capture/scaledtiff.h"
#include "exportfilename.h"
#include "measurementreport.h"
#include "platform/failurereport.h"
#include "platform/safefile.h"
#include "scene/annotationsidecar.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "windowtext.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGridLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QUrl>

#include <cmath>

namespace {
// Whether `name` is the existing file `own`, under whatever name.
bool sameFile(const QString &name, const QString &own)
{
    // canonicalFilePath() is empty for a file that does not exist, so a new name never matches.
    // Relative paths and links that reach the same file do match.
    const QString target = QFileInfo(name).canonicalFilePath();
    return !target.isEmpty() && target == QFileInfo(own).canonicalFilePath();
}
} // namespace

// The window is the QObject parent, so the exporter is deleted with it.
PreviewExporter::PreviewExporter(DiagramScene *scene, QWidget *window)
    : QObject(window)
    , m_scene(scene)
    , m_window(window)
{
}

// The suffix of the chosen filter decides the output. A name ending in pdf goes to writePdf; any
// other suffix is handed to the image encoder as its format.
QStringList PreviewExporter::pictureFilters()
{
    return {QStringLiteral("JPG (*.jpg *.jpeg)"), QStringLiteral("BMP (*.bmp)"), QStringLiteral("PNG (*.png)"),
            QStringLiteral("TIF (*.tif *.tiff)"), QStringLiteral("PDF (*.pdf)")};
}

// Rounded to the nearest whole number, so 2000000.6 pixels per metre is stamped as 2000001. An
// uncalibrated scene gives 0, which render() replaces with the fixed default.
int PreviewExporter::dotsPerMetre() const
{
    return m_scene->measure->isCalibrated() ? int(std::lround(double(m_scene->measure->pixelsPerMetre))) : 0;
}

// The image is as large as the scene rect, with fractions dropped, so a width of 1920.7 gives 1920
// pixels. An empty rect, or a failed allocation, returns the null image untouched, and the
// encoders receive it as it is.
QImage PreviewExporter::render(bool withDrawings) const
{
    const QRectF rect = m_scene->sceneRect();
    QImage image(int(rect.width()), int(rect.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // White under everything, so formats without alpha, such as JPG, get no black or undefined
    // background.
    image.fill(Qt::white);
    // Other programs read the calibration from the resolution, as the
    // pixels per metre of the object. A picture without one gets 96 dots
    // per inch whatever the screen, the value the manual states; it is no
    // measurement.
    const int dotsPerMetre = this->dotsPerMetre() > 0 ? this->dotsPerMetre() : UncalibratedDotsPerMetre;
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (withDrawings) {
        // Source and target have the same size, so the scene is drawn one pixel to one pixel.
        m_scene->render(&painter, QRectF(image.rect()), rect, Qt::KeepAspectRatio);
        return image;
    }
    // The picture is the bottom item.
    const QList<QGraphicsItem *> items = m_scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(item)) {
            painter.drawPixmap(picture->pos() - rect.topLeft(), picture->pixmap());
            break;
        }
    }
    return image;
}

// Asking for the file

QString PreviewExporter::chooseExportFile(const QString &caption, const QStringList &filters)
{
    QFileDialog dialog(m_window, caption);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // The filter preferred for the photo shown is selected first. value() gives an empty filter if
    // the index is out of range.
    const QString filter = filters.value(ExportFileName::preferredFilter(filters, m_picturePath));
    dialog.selectNameFilter(filter);
    // The dialog's own question before replacing a file must ask about the
    // file that will be written, suffix and all.
    dialog.setDefaultSuffix(ExportFileName::suffixesOf(filter).value(0));
    // Keeps the default suffix in step with the filter the user switches to. Capturing the dialog
    // by reference holds, since exec() returns before the dialog goes out of scope.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        dialog.setDefaultSuffix(ExportFileName::suffixesOf(chosen).value(0));
    });
    const QFileInfo picture(m_picturePath);
    // A name is proposed only when the photo's directory still exists. It gets the photo's base
    // name with the chosen filter's suffix.
    if (!m_picturePath.isEmpty() && picture.absoluteDir().exists()) {
        dialog.setDirectory(picture.absolutePath());
        dialog.selectFile(ExportFileName::resolve(picture.completeBaseName(), filter));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Completes the chosen name against the filter in force when the dialog closed.
    return ExportFileName::resolve(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

QString PreviewExporter::chooseCsvFile()
{
    const QFileInfo picture(m_picturePath);
    // For /data/cell.2.tif the proposal is /data/cell.2.csv, because completeBaseName() drops only
    // the last suffix.
    const QString proposed =
        m_picturePath.isEmpty()
            ? QString()
            : picture.absolutePath() + QLatin1Char('/') + picture.completeBaseName() + QStringLiteral(".csv");
    const QString typed = QFileDialog::getSaveFileName(m_window, WindowText::tr("Export CSV"), proposed,
                                                       WindowText::tr("CSV files (*.csv)"));
    if (typed.isEmpty())
        return QString();
    // A suffix is added only when there is none, so "table" becomes "table.csv" and "table.txt" is
    // kept.
    const QString name = QFileInfo(typed).suffix().isEmpty() ? typed + QStringLiteral(".csv") : typed;
    // The dialog asked about the name as typed, not about the one completed.
    if (name != typed && QFileInfo::exists(name)
        && QMessageBox::question(m_window, WindowText::tr("Export CSV"),
                                 WindowText::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return QString();
    return name;
}

// Files

bool PreviewExporter::savePicture()
{
    return exportPicture(WindowText::tr("Save image..."), pictureFilters());
}

bool PreviewExporter::savePng()
{
    return exportPicture(WindowText::tr("Save a PNG image..."), {QStringLiteral("Images (*.png)")});
}

bool PreviewExporter::savePdf()
{
    return exportPicture(WindowText::tr("Save a PDF image..."), {QStringLiteral("PDF files (*.pdf)")});
}

bool PreviewExporter::exportPicture(const QString &caption, const QStringList &filters)
{
    const QString name = chooseExportFile(caption, filters);
    if (name.isEmpty())
        return false;
    QString error;
    bool written = false;
    // Only the photo itself is refused here. Its drawings' file is not checked on this path.
    if (sameFile(name, m_picturePath)) {
        // The photo keeps its pixels as they were taken; its drawings are
        // kept beside it and can be exported under another name.
        error = WindowText::tr("It is the photo shown, which is kept as it was taken.");
    } else if (QFileInfo(name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        written = writePdf(name, &error);
    } else {
        written = writePicture(name, &error);
    }
    if (!written) {
        FailureReport::warn(m_window, WindowText::tr("Image Preview"),
                            WindowText::tr("The picture could not be saved to %1:\n%2").arg(name, error));
        return false;
    }
    // Emitted only after the file was written.
    emit saved(name);
    return true;
}

bool PreviewExporter::writePicture(const QString &name, QString *error)
{
    // A JPEG keeps the exact resolution beside its coarse JFIF density.
    const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
    const QByteArray encoded = PhotoResolution::encode(render(), format.constData(), -1, error);
    // An empty encoding counts as failure, and nothing is written.
    return !encoded.isEmpty() && SafeFile::writeAll(name, encoded, error);
}

bool PreviewExporter::writePdf(const QString &name, QString *error)
{
    // The page the printer would make.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A3));
    return SafeFile::writeWith(
        name,
        [&](QIODevice &device, QString *) {
            QPdfWriter writer(&device);
            writer.setResolution(printer.resolution());
            writer.setPageLayout(printer.pageLayout());
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            painter.setRenderHint(QPainter::Antialiasing);
            // The whole scene, drawings included, is scaled to fit the page with its aspect ratio
            // kept. The result of end() decides success.
            m_scene->render(&painter, QRectF(0, 0, writer.width(), writer.height()), m_scene->sceneRect(),
                            Qt::KeepAspectRatio);
            return painter.end();
        },
        error);
}

bool PreviewExporter::saveCsv()
{
    const QString name = chooseCsvFile();
    if (name.isEmpty())
        return false;
    QString error;
    // The table is text: written over the photo or its drawings' file, it
    // would destroy them.
    const bool written = !isOwnFile(name, &error) && writeCsv(name, &error);
    if (!written)
        FailureReport::warn(m_window, WindowText::tr("Measurements"),
                            WindowText::tr("The measurements could not be saved to %1:\n%2").arg(name, error));
    return written;
}

bool PreviewExporter::writeCsv(const QString &name, QString *error)
{
    const MeasureAbstract &measure = *m_scene->measure;
    return SafeFile::writeAll(
        name, Measurements::csv(Measurements::of(*m_scene, measure), measure, QFileInfo(m_picturePath).fileName()),
        error);
}

bool PreviewExporter::isOwnFile(const QString &name, QString *error) const
{
    // With no photo shown nothing counts as its own, and `error` is left as it was.
    if (m_picturePath.isEmpty()
        || !(sameFile(name, m_picturePath) || sameFile(name, AnnotationSidecar::pathFor(m_picturePath))))
        return false;
    if (error)
        *error = WindowText::tr("It is the photo shown or the file that keeps its drawings.");
    return true;
}

bool PreviewExporter::saveTiff()
{
    const QStringList filters{WindowText::tr("TIFF for ImageJ (*.tif *.tiff)"),
                              WindowText::tr("OME-TIFF (*.ome.tif *.ome.tiff)")};
    QFileDialog dialog(m_window, WindowText::tr("TIFF for ImageJ or OME-TIFF"));
    dialog.setObjectName(QStringLiteral("tiffDialog"));
    // The tick box needs the toolkit's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    auto *drawings = new QCheckBox(WindowText::tr("With the drawings and measurements"));
    drawings->setObjectName(QStringLiteral("tiffWithDrawings"));
    drawings->setChecked(true);
    // The check box becomes a new full-width row, but only when the toolkit dialog's layout is a
    // grid. Otherwise it is not shown and stays checked.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(drawings, grid->rowCount(), 0, 1, -1);
    const QFileInfo picture(m_picturePath);
    if (!m_picturePath.isEmpty() && picture.absoluteDir().exists()) {
        dialog.setDirectory(picture.absolutePath());
        dialog.selectFile(picture.completeBaseName() + QStringLiteral(".tif"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The kind is chosen by comparing the selected filter's text with the OME entry.
    const TiffKind kind = dialog.selectedNameFilter() == filters.at(1) ? OmeTiff : ImageJTiff;
    const QString typed = dialog.selectedFiles().first();
    QString name = typed;
    const QString lower = name.toLower();
    // With OME, "cell" and "cell.TIFF" both become "cell.ome.tif", and "cell.png" becomes
    // "cell.png.ome.tif". With ImageJ, only a name without a suffix gets ".tif".
    if (kind == OmeTiff && !lower.endsWith(QLatin1String(".ome.tif")) && !lower.endsWith(QLatin1String(".ome.tiff"))) {
        if (lower.endsWith(QLatin1String(".tif")) || lower.endsWith(QLatin1String(".tiff")))
            name.truncate(name.lastIndexOf(QLatin1Char('.')));
        name += QStringLiteral(".ome.tif");
    } else if (QFileInfo(name).suffix().isEmpty()) {
        name += QStringLiteral(".tif");
    }
    // The dialog asked about the name as typed, not about the one completed.
    if (name != typed && QFileInfo::exists(name)
        && QMessageBox::question(m_window, dialog.windowTitle(),
                                 WindowText::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    QString error;
    // The check box is read after exec() returns; the dialog still owns it at that point.
    const bool written = !isOwnFile(name, &error) && writeTiff(name, kind, drawings->isChecked(), &error);
    if (!written) {
        FailureReport::warn(m_window, WindowText::tr("Image Preview"),
                            WindowText::tr("The picture could not be saved to %1:\n%2").arg(name, error));
        return false;
    }
    emit saved(name);
    return true;
}

bool PreviewExporter::writeTiff(const QString &name, TiffKind kind, bool withDrawings, QString *error)
{
    const QImage image = render(withDrawings);
    // The scale the measurements use, to the digit.
    const double scale = m_scene->measure->isCalibrated() ? double(m_scene->measure->pixelsPerMetre) : 0;
    // Only the OME variant receives the photo's file name.
    const QByteArray encoded = kind == OmeTiff ? ScaledTiff::ome(image, scale, QFileInfo(m_picturePath).fileName(), error)
                                               : ScaledTiff::imageJ(image, scale, error);
    return !encoded.isEmpty() && SafeFile::writeAll(name, encoded, error);
}

bool PreviewExporter::saveReport()
{
    const QFileInfo picture(m_picturePath);
    const QString proposed = m_picturePath.isEmpty() ? QString()
                                                     : picture.absolutePath() + QLatin1Char('/')
                                                           + picture.completeBaseName() + QStringLiteral("-report.pdf");
    QString name = QFileDialog::getSaveFileName(m_window, WindowText::tr("Report (PDF)"), proposed,
                                                WindowText::tr("PDF files (*.pdf)"));
    if (name.isEmpty())
        return false;
    // A suffix is added only when there is none. Unlike the CSV and TIFF paths, an existing
    // "name.pdf" is not asked about again.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".pdf");
    QString error;
    const bool written = !isOwnFile(name, &error) && writeReport(name, &error);
    if (!written)
        FailureReport::warn(m_window, WindowText::tr("Measurements"),
                            WindowText::tr("The report could not be saved to %1:\n%2").arg(name, error));
    return written;
}

bool PreviewExporter::writeReport(const QString &name, QString *error)
{
    return SafeFile::writeWith(
        name, [this](QIODevice &device, QString *) { return MeasurementReport::write(device, *m_scene, m_picturePath); },
        error);
}

// Clipboard

void PreviewExporter::copyPicture()
{
    // Uses the same rendering as the picture files, resolution stamp included.
    QApplication::clipboard()->setImage(render(), QClipboard::Clipboard);
}

void PreviewExporter::copyFile()
{
    // The clipboard takes ownership of the mime data, so it is not deleted here. The URL points at
    // the photo on disk, not at a rendering.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(m_picturePath)});
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
