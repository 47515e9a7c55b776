/*
 * Builds an A4 PDF report of a picture's measurements at 300 dots per inch. write() lays out the
 * file name as a title, the lines from facts(), a rendering of the scene and the table from
 * table(), which it pages with the header repeated on each page. table() and summaryRows() both
 * start from Measurements::of on the scene, so rows.size() minus summaryRows() is the first
 * summary row. picture() adds a scale bar to the scene only for the rendering and removes it
 * afterwards. Every length on the page is in dots, converted from millimetres by mm().
 */
#include "measurementreport.h"

#include "measurementpanel.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/scalebaritem.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

namespace {
// The writer's resolution; every page coordinate below is in dots at this density.
constexpr int Dpi = 300;
constexpr double MarginMm = 15;

double mm(double millimetres)
{
    // Example: the 15 mm margin gives 15 × 300 / 25.4 ≈ 177.2 dots.
    return millimetres * Dpi / 25.4;
}

// The value columns at least one measurement has.
QVector<Measurement::Value> usedValues(const QList<Measurement> &measurements)
{
    QVector<Measurement::Value> used;
    // Values are tried in enum order from 0 to ValueCount - 1, so the columns keep that order; a
    // value no measurement has is dropped everywhere.
    for (int v = 0; v < Measurement::ValueCount; ++v) {
        if (Measurements::summarize(measurements, Measurement::Value(v)).count > 0)
            used << Measurement::Value(v);
    }
    return used;
}

// The picture as it is shown, with a scale bar when it has a magnification
// and none is drawn yet; the scene is left as it was.
QImage picture(DiagramScene &scene)
{
    const QRectF rect = scene.sceneRect();
    // The image is the scene rect's size truncated to whole pixels; a zero width or height gives a
    // null image, which write() skips.
    QImage image(int(rect.width()), int(rect.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage's pixels are uninitialised, so everything the scene leaves unpainted would
    // otherwise be undefined.
    image.fill(Qt::white);
    bool hasBar = false;
    // Only a visible bar counts: with a hidden one a temporary bar is still added.
    for (QGraphicsItem *item : scene.items())
        hasBar = hasBar || (item->type() == ScaleBarItem::Type && item->isVisible());
    std::unique_ptr<ScaleBarItem> bar;
    if (!hasBar && scene.measure->isCalibrated()) {
        bar = std::make_unique<ScaleBarItem>(&scene);
        // The unique_ptr keeps ownership; once removeItem takes it out of the scene again, the bar
        // is deleted on return and the scene's items are as before.
        scene.addItem(bar.get());
        bar->placeAtDefault();
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same size, so the scene maps about one scene unit to one image
    // pixel.
    scene.render(&painter, QRectF(image.rect()), rect, Qt::KeepAspectRatio);
    // The painter is finished before the temporary bar leaves the scene.
    painter.end();
    if (bar)
        scene.removeItem(bar.get());
    return image;
}

// Draws `rows` from `top` down as a table across `width`; returns the
// index of the first row that did not fit above `bottom`.
int drawRows(QPainter &painter, const QList<QStringList> &rows, int from, int boldFrom, double top,
             double bottom, const QVector<double> &widths, double rowHeight)
{
    // The font the caller set is the plain one; the bold one is derived from it and the plain one
    // is restored at the end.
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    double y = top;
    int row = from;
    // A row is drawn only if it fits entirely above `bottom`; if even the first does not fit,
    // `from` comes back unchanged.
    for (; row < rows.size() && y + rowHeight <= bottom; ++row) {
        // Row 0, the header, and every row from `boldFrom` on, the summary, are bold.
        painter.setFont(row == 0 || row >= boldFrom ? bold : plain);
        double x = 0;
        for (int c = 0; c < rows.at(row).size() && c < widths.size(); ++c) {
            // Each cell is 1 mm narrower than its column, leaving a gap before the next; x runs
            // from the left margin.
            const QRectF cell(x + mm(MarginMm), y, widths.at(c) - mm(1), rowHeight);
            // The first three columns are index, kind and label; the value columns from index 3 on
            // are right-aligned.
            const bool number = c >= 3;
            painter.drawText(cell, Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextWordWrap,
                             rows.at(row).at(c));
            x += widths.at(c);
        }
        y += rowHeight;
        // A rule goes under the header and under the last measurement row. Example: 10 rows with
        // boldFrom 7 draws it below rows 0 and 6.
        if (row == 0 || row + 1 == boldFrom)
            painter.drawLine(QPointF(mm(MarginMm), y), QPointF(mm(MarginMm) + x, y));
    }
    // Restored so that the caller's next call takes the plain font as its base, not the bold one.
    painter.setFont(plain);
    return row;
}
} // namespace

// The date is the file's last-modified time, the camera is the image metadata key "Model", and the
// size comes from the scene rect, not from the file.
QStringList MeasurementReport::facts(const DiagramScene &scene, const QString &picturePath)
{
    const QFileInfo file(picturePath);
    QStringList lines;
    lines << tr("Date: %1").arg(QLocale().toString(file.lastModified(), QLocale::LongFormat));
    QImageReader reader(picturePath);
    // Empty when the image format has no such text key, which gives the fallback below.
    const QString camera = reader.text(QStringLiteral("Model"));
    lines << tr("Camera: %1").arg(camera.isEmpty() ? tr("not recorded in the file") : camera);
    const QRectF rect = scene.sceneRect();
    lines << tr("Picture: %1 \u00d7 %2 pixels").arg(int(rect.width())).arg(int(rect.height()));
    lines << tr("Calibration: %1").arg(Measurements::calibrationText(*scene.measure));
    return lines;
}

// Every row has 3 + used.size() cells, because header, measurement and summary rows all loop over
// the same `used`.
QList<QStringList> MeasurementReport::table(const DiagramScene &scene)
{
    const MeasureAbstract &measure = *scene.measure;
    const QList<Measurement> measurements = Measurements::of(scene, measure);
    const QVector<Measurement::Value> used = usedValues(measurements);
    QList<QStringList> rows;
    QStringList header{QStringLiteral("#"), MeasurementPanel::tr("Kind"), MeasurementPanel::tr("Label")};
    for (const Measurement::Value v : used)
        header << MeasurementPanel::valueHeader(v, measure);
    rows << header;
    int index = 0;
    for (const Measurement &m : measurements) {
        // Measurements are numbered from 1 in the order Measurements::of gives.
        QStringList row{QString::number(++index), Measurements::kindName(m.kind), m.label};
        for (const Measurement::Value v : used)
            row << MeasurementPanel::valueCell(m.value(v), v, measure);
        rows << row;
    }
    // Without measurements there are no summary rows; summaryRows() must give 0 in that same case.
    if (measurements.isEmpty())
        return rows;
    for (int r = 0; r < MeasurementPanel::SummaryRowCount; ++r) {
        QStringList row{QString(), MeasurementPanel::summaryName(MeasurementPanel::SummaryRow(r)), QString()};
        for (const Measurement::Value v : used) {
            const MeasurementSummary s = Measurements::summarize(measurements, v);
            // Indexed by the summary row number, so the SummaryRow order must be count, mean,
            // deviation, minimum, maximum; the count is printed as a plain integer, not formatted
            // as a value.
            const double figures[] = {double(s.count), s.mean, s.standardDeviation, s.minimum, s.maximum};
            row << (r == MeasurementPanel::CountRow ? QString::number(s.count)
                                                    : MeasurementPanel::valueCell(figures[r], v, measure));
        }
        rows << row;
    }
    return rows;
}

// Repeats the rule at the empty check in table(); write() relies on both agreeing.
int MeasurementReport::summaryRows(const DiagramScene &scene)
{
    return Measurements::of(scene, *scene.measure).isEmpty() ? 0 : int(MeasurementPanel::SummaryRowCount);
}

// False only when painting cannot begin on the writer; otherwise the result of ending the painter.
bool MeasurementReport::write(QIODevice &device, DiagramScene &scene, const QString &picturePath)
{
    QPdfWriter writer(&device);
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins make the painter cover the whole sheet, so MarginMm is applied by hand to every
    // position.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(tr("Measurement report: %1").arg(QFileInfo(picturePath).fileName()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // A4 is 210 mm, about 2480 dots wide, so the usable width is about 2480 - 2 × 177 ≈ 2126 dots.
    const double width = writer.width() - 2 * mm(MarginMm);
    const double bottom = writer.height() - mm(MarginMm);
    double y = mm(MarginMm);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(14);
    font.setBold(true);
    painter.setFont(font);
    // The title box is 1.3 line heights of the 14 pt bold font.
    const QRectF title(mm(MarginMm), y, width, painter.fontMetrics().height() * 1.3);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QFileInfo(picturePath).fileName());
    y = title.bottom() + mm(2);

    font.setPointSizeF(9);
    font.setBold(false);
    painter.setFont(font);
    for (const QString &line : facts(scene, picturePath)) {
        // The bounding rect of the wrapped text gives its real height, so a line that wraps pushes
        // the next one down.
        const QRectF box = painter.boundingRect(QRectF(mm(MarginMm), y, width, bottom - y),
                                                Qt::AlignLeft | Qt::TextWordWrap, line);
        painter.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, line);
        y = box.bottom() + mm(0.5);
    }
    y += mm(3);

    const QImage image = picture(scene);
    if (!image.isNull()) {
        // The picture across the page, at most half of its height.
        QSizeF size = QSizeF(image.size()).scaled(QSizeF(width, writer.height() * 0.5), Qt::KeepAspectRatio);
        const QRectF target(mm(MarginMm) + (width - size.width()) / 2, y, size.width(), size.height());
        painter.drawImage(target, image);
        y = target.bottom() + mm(5);
    }

    const QList<QStringList> rows = table(scene);
    // table() always adds the header, so first() exists even with no measurements.
    const int columns = rows.first().size();
    // The index narrow, kind and label wider, the values sharing the rest.
    QVector<double> widths(columns, 0);
    // Example at ≈ 2126 dots: 94.5 for the index, min(472.4, 531.5) for kind, min(377.9, 425.2)
    // for label, and ≈ 1181 left, ≈ 394 each for three values.
    widths[0] = mm(8);
    widths[1] = std::min(mm(40), width * 0.25);
    widths[2] = std::min(mm(32), width * 0.2);
    const double rest = width - widths[0] - widths[1] - widths[2];
    for (int c = 3; c < columns; ++c)
        widths[c] = rest / (columns - 3);
    // With no value columns the label takes all the remaining width.
    if (columns == 3)
        widths[2] = width - widths[0] - widths[1];
    const double rowHeight = painter.fontMetrics().height() * 1.5;
    const double headerHeight = painter.fontMetrics().height() * 2.6;
    // With no summary this equals rows.size(), so only the header is bold.
    const int boldFrom = rows.size() - summaryRows(scene);
    // Starts at 1 because the header row is drawn separately on each page.
    int next = 1;
    // The header on every page, over the rows that follow.
    while (true) {
        // Moves to a new page when the header and at least one row would not fit below what is
        // already drawn.
        if (y + headerHeight + rowHeight > bottom) {
            writer.newPage();
            y = mm(MarginMm);
        }
        // The header goes alone with boldFrom 1, in a taller row of 2.6 line heights so that a
        // wrapped column title has room.
        drawRows(painter, {rows.first()}, 0, 1, y, y + headerHeight, widths, headerHeight);
        y += headerHeight;
        next = drawRows(painter, rows, next, boldFrom, y, bottom, widths, rowHeight);
        // Ends once every row is drawn; otherwise the rest continue on a new page under a repeated
        // header.
        if (next >= rows.size())
            break;
        writer.newPage();
        y = mm(MarginMm);
    }
    return painter.end();
}
