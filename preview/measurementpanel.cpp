/*
 * Builds the measurements dock and keeps it in step with the scene. Changes on the undo stack or
 * in the scene's conversion only start a zero-interval single-shot timer, so refresh runs when
 * control returns to the event loop, rebuilding the rows from Measurements::of, the summary
 * beneath them and the column widths the two tables share. rowItems maps each row to its scene
 * item; the syncing flag keeps the table and scene selection handlers from answering each other
 * and keeps the rebuild from reaching labelEdited. A typed label becomes a LabelCommand on the
 * undo stack, whose index change schedules the next refresh.
 */
#include "measurementpanel.h"

#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Rows the table shows without scrolling at the window's first size.
constexpr int VisibleRows = 3;
// Least width of the label column in pixels, however short its labels.
constexpr int LabelWidth = 120;
} // namespace

MeasurementPanel::MeasurementPanel(DiagramScene *scene, QUndoStack *undoStack, QWidget *parent)
    : QDockWidget(parent)
    , scene(scene)
    , undoStack(undoStack)
    , calibration(new QLabel)
    , table(new QTableWidget(0, ColumnCount))
    , summary(new QTableWidget(SummaryRowCount, ColumnCount))
{
    setObjectName(QStringLiteral("measurementsDock"));
    calibration->setObjectName(QStringLiteral("calibrationLabel"));
    calibration->setWordWrap(true);
    table->setObjectName(QStringLiteral("measurementsTable"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only label cells stay editable, as refresh sets them; these triggers open their editor.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::SelectedClicked);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Header height plus VisibleRows default row heights plus 4 pixels.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
                            + VisibleRows * table->verticalHeader()->defaultSectionSize() + 4);
    setUpSummary();

    auto *exportButton = new QPushButton;
    exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    auto *tiffButton = new QPushButton;
    tiffButton->setObjectName(QStringLiteral("exportTiffButton"));
    auto *reportButton = new QPushButton;
    reportButton->setObjectName(QStringLiteral("exportReportButton"));
    auto *copyButton = new QPushButton;
    copyButton->setObjectName(QStringLiteral("copyMeasurementsButton"));
    auto *removeButton = new QPushButton;
    removeButton->setObjectName(QStringLiteral("removeMeasurementsButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(tiffButton);
    buttons->addWidget(reportButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(removeButton);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    // A row of its own: the note is as wide as the panel, and as high as
    // its lines need at that width in every language.
    layout->addWidget(calibration);
    // The panel filters this label's resize and show events so its least height follows its width.
    calibration->installEventFilter(this);
    layout->addLayout(buttons);
    layout->addWidget(table, 1);
    layout->addWidget(summary);
    setWidget(content);

    // Rebuilding the table inside one of its own signals would pull the
    // cells from under the editor that sent it.
    refreshTimer.setSingleShot(true);
    // The timeout comes once the event loop runs again; starting the timer again before then still
    // gives one refresh.
    refreshTimer.setInterval(0);
    connect(&refreshTimer, &QTimer::timeout, this, &MeasurementPanel::refresh);
    connect(undoStack, &QUndoStack::indexChanged, this, &MeasurementPanel::scheduleRefresh);
    connect(scene, &DiagramScene::measuringConversionChanged, this, &MeasurementPanel::scheduleRefresh);
    // Selection is mirrored both ways, and syncing keeps each handler from reacting to changes the
    // other makes.
    connect(scene, &QGraphicsScene::selectionChanged, this, &MeasurementPanel::sceneSelectionChanged);
    connect(table, &QTableWidget::itemSelectionChanged, this, &MeasurementPanel::tableSelectionChanged);
    connect(table, &QTableWidget::itemChanged, this, &MeasurementPanel::labelEdited);
    connect(exportButton, &QPushButton::clicked, this, &MeasurementPanel::csvRequested);
    connect(tiffButton, &QPushButton::clicked, this, &MeasurementPanel::tiffRequested);
    connect(reportButton, &QPushButton::clicked, this, &MeasurementPanel::reportRequested);
    connect(copyButton, &QPushButton::clicked, this, &MeasurementPanel::copyToClipboard);
    connect(removeButton, &QPushButton::clicked, this, &MeasurementPanel::removeSelected);
    retranslateUi();
    // refresh stops the timer that retranslateUi just started, so the table is filled once, before
    // the constructor returns.
    refresh();
}

bool MeasurementPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The dock's layout does not ask a wrapped label how high it must be at
    // its width; the label's least height says it instead.
    if (watched == calibration && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitCalibrationNote();
    return QDockWidget::eventFilter(watched, event);
}

void MeasurementPanel::fitCalibrationNote()
{
    // An empty note needs no height; otherwise the height its wrapped lines take at the label's
    // present width.
    const int needed = calibration->text().isEmpty() ? 0 : calibration->heightForWidth(calibration->width());
    if (needed != calibration->minimumHeight())
        calibration->setMinimumHeight(needed);
}

void MeasurementPanel::retranslateUi()
{
    setWindowTitle(tr("Measurements"));
    setHeaders();
    // The buttons are found by the object names the constructor gave them.
    findChild<QPushButton *>(QStringLiteral("exportCsvButton"))->setText(tr("Export CSV..."));
    findChild<QPushButton *>(QStringLiteral("exportTiffButton"))->setText(tr("TIFF for ImageJ..."));
    findChild<QPushButton *>(QStringLiteral("exportTiffButton"))
        ->setToolTip(tr("The picture as a TIFF for ImageJ or as an OME-TIFF, which measuring programs open at "
                        "its scale"));
    findChild<QPushButton *>(QStringLiteral("exportReportButton"))->setText(tr("Report (PDF)..."));
    findChild<QPushButton *>(QStringLiteral("copyMeasurementsButton"))->setText(tr("Copy"));
    findChild<QPushButton *>(QStringLiteral("removeMeasurementsButton"))->setText(tr("Delete"));
    // Kind names and headers are translated text, so the rows are rebuilt as well.
    scheduleRefresh();
}

QString MeasurementPanel::valueHeader(Measurement::Value which, const MeasureAbstract &measure)
{
    const QString unit = Measurements::unitOf(which, measure);
    switch (which) {
    case Measurement::Length:
        return tr("Length (%1)").arg(unit);
    case Measurement::Diameter:
        return tr("Diameter D (%1)").arg(unit);
    case Measurement::Radius:
        return tr("Radius R (%1)").arg(unit);
    case Measurement::Circumference:
        return tr("Circumference C (%1)").arg(unit);
    case Measurement::Area:
        return tr("Area S (%1)").arg(unit);
    case Measurement::AngleValue:
        return tr("Angle (%1)").arg(unit);
    case Measurement::InteriorAngle:
        return tr("Interior angle (%1)").arg(unit);
    case Measurement::ValueCount:
        break;
    }
    // ValueCount is not a column and gets an empty header.
    return QString();
}

QString MeasurementPanel::valueToolTip(Measurement::Value which)
{
    switch (which) {
    case Measurement::Length:
        return tr("The length of a line; of a continuous line, the sum of its segments (\u03a3 on the picture)");
    case Measurement::Diameter:
        return tr("D: the diameter of a circle");
    case Measurement::Radius:
        return tr("R: the radius of a circle");
    case Measurement::Circumference:
        return tr("C: the circumference of a circle, 2\u03c0R");
    case Measurement::Area:
        return tr("S: the area of a circle, \u03c0R\u00b2, in the square of the unit");
    case Measurement::AngleValue:
        return tr("The angle from the first arm to the second, counter-clockwise, 0 to 360\u00b0, as the "
                  "picture shows it");
    case Measurement::InteriorAngle:
        return tr("The angle between the two arms, 0 to 180\u00b0");
    case Measurement::ValueCount:
        break;
    }
    return QString();
}

QString MeasurementPanel::summaryName(SummaryRow row)
{
    switch (row) {
    case CountRow:
        return tr("Count");
    case MeanRow:
        return tr("Mean");
    case DeviationRow:
        return tr("Standard deviation");
    case MinimumRow:
        return tr("Minimum");
    case MaximumRow:
        return tr("Maximum");
    case SummaryRowCount:
        break;
    }
    return QString();
}

QString MeasurementPanel::valueCell(double value, Measurement::Value which, const MeasureAbstract &measure)
{
    // NaN stands for a value the measurement does not have, and its cell stays empty.
    if (std::isnan(value))
        return QString();
    // Angles never get the mark; lengths and the other values get it while the measure is nominal,
    // so 12.34567 becomes "≈ 12.346".
    const bool nominal = measure.isNominal() && which != Measurement::AngleValue
                         && which != Measurement::InteriorAngle;
    return (nominal ? QStringLiteral("\u2248 ") : QString()) + QString::number(value, 'f', 3);
}

void MeasurementPanel::setHeaders()
{
    const MeasureAbstract &measure = *scene->measure;
    // The order must follow the Column enum: index, kind, label, one column per value, position.
    QStringList headers{QStringLiteral("#"), tr("Kind"), tr("Label")};
    for (int v = 0; v < Measurement::ValueCount; ++v)
        headers << valueHeader(Measurement::Value(v), measure);
    headers << tr("Position");
    table->setHorizontalHeaderLabels(headers);
    for (int v = 0; v < Measurement::ValueCount; ++v)
        table->horizontalHeaderItem(FirstValueColumn + v)->setToolTip(valueToolTip(Measurement::Value(v)));
    table->horizontalHeaderItem(LabelColumn)->setToolTip(tr("The name given to the measurement; double-click "
                                                            "to edit it"));
    table->horizontalHeaderItem(PositionColumn)
        ->setToolTip(tr("The first point of the measurement, in pixels of the picture"));
}

void MeasurementPanel::scheduleRefresh()
{
    refreshTimer.start();
}

QGraphicsItem *MeasurementPanel::itemAt(int row) const
{
    // A row may outlive its item until the next refresh (a new picture
    // clears the scene first).
    if (row < 0 || row >= rowItems.size())
        return nullptr;
    QGraphicsItem *item = rowItems.at(row);
    // A row whose item has left the scene gives null, so callers never touch a stale pointer.
    return scene->items().contains(item) ? item : nullptr;
}

void MeasurementPanel::refresh()
{
    // Stopping the timer lets a direct call also cancel a refresh already scheduled.
    refreshTimer.stop();
    const MeasureAbstract &measure = *scene->measure;
    const QList<Measurement> measurements = Measurements::of(*scene, measure);
    calibration->setText(Measurements::calibrationText(measure));
    fitCalibrationNote();
    // blockSignals keeps itemChanged and itemSelectionChanged silent while cells are replaced;
    // syncing holds off the selection handlers too.
    syncing = true;
    table->blockSignals(true);
    table->clearContents();
    // Headers carry units, which follow the measure's conversion.
    setHeaders();
    table->setRowCount(measurements.size());
    rowItems.clear();
    for (int row = 0; row < measurements.size(); ++row) {
        const Measurement &m = measurements.at(row);
        // Filled in row order, so row i belongs to the item of the i-th measurement.
        rowItems << m.item;
        // A measurement without points gets (0, 0).
        const QPointF at = m.points.value(0);
        QStringList texts{QString::number(row + 1), Measurements::kindName(m.kind), m.label};
        for (int v = 0; v < Measurement::ValueCount; ++v)
            texts << valueCell(m.values[v], Measurement::Value(v), measure);
        // One decimal for each coordinate, e.g. "(12.0, 34.5)".
        texts << QStringLiteral("(%1, %2)").arg(at.x(), 0, 'f', 1).arg(at.y(), 0, 'f', 1);
        for (int column = 0; column < ColumnCount; ++column) {
            auto *cell = new QTableWidgetItem(texts.at(column));
            if (column != LabelColumn)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            if (column >= FirstValueColumn && column < PositionColumn)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, cell);
        }
    }
    table->blockSignals(false);
    syncing = false;
    fillSummary(measurements);
    // Each table is fitted to its contents, then both take the wider width per column so the
    // summary stands under the table: a table column of 60 and a summary column of 80 both become
    // 80. The label column is at least LabelWidth.
    table->resizeColumnsToContents();
    summary->resizeColumnsToContents();
    // The summary's figures and names may be wider than the table's.
    QVector<int> widths;
    for (int column = 0; column < ColumnCount; ++column)
        widths << std::max(table->columnWidth(column), summary->columnWidth(column));
    widths[LabelColumn] = std::max(widths[LabelColumn], LabelWidth);
    for (int column = 0; column < ColumnCount; ++column) {
        table->setColumnWidth(column, widths.at(column));
        summary->setColumnWidth(column, widths.at(column));
    }
    // The summary shows no scroll bar of its own and copies the table's position, which the new
    // widths may have moved.
    summary->horizontalScrollBar()->setValue(table->horizontalScrollBar()->value());
    // Brings the table's selection back in line with the scene's selected items after the rebuild.
    sceneSelectionChanged();
}

void MeasurementPanel::setUpSummary()
{
    summary->setObjectName(QStringLiteral("measurementsSummary"));
    summary->horizontalHeader()->hide();
    summary->verticalHeader()->hide();
    summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    summary->setSelectionMode(QAbstractItemView::NoSelection);
    summary->setFocusPolicy(Qt::NoFocus);
    summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summary->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are fixed at one line of text plus 4 pixels, and the table's height at all
    // SummaryRowCount rows plus its frame, so it never needs to scroll.
    const int rowHeight = summary->fontMetrics().height() + 4;
    summary->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    summary->verticalHeader()->setDefaultSectionSize(rowHeight);
    summary->setFixedHeight(SummaryRowCount * rowHeight + 2 * summary->frameWidth());
    summary->horizontalHeader()->setStretchLastSection(true);
    QFont bold = summary->font();
    bold.setBold(true);
    for (int r = 0; r < SummaryRowCount; ++r) {
        for (int column = 0; column < ColumnCount; ++column) {
            auto *cell = new QTableWidgetItem;
            // Enabled only: neither selectable nor editable.
            cell->setFlags(Qt::ItemIsEnabled);
            if (column >= FirstValueColumn && column < PositionColumn)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            summary->setItem(r, column, cell);
        }
        // The row names go in the kind column, in bold.
        summary->item(r, KindColumn)->setFont(bold);
    }
    // The summary's columns stand under the table's, wherever the table is
    // scrolled or its columns are drawn out.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, summary,
            [this](int column, int, int width) { summary->setColumnWidth(column, width); });
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, summary->horizontalScrollBar(),
            &QScrollBar::setValue);
}

void MeasurementPanel::fillSummary(const QList<Measurement> &measurements)
{
    // With no measurements the summary is hidden, though its cells are still filled.
    summary->setVisible(!measurements.isEmpty());
    const MeasureAbstract &measure = *scene->measure;
    for (int r = 0; r < SummaryRowCount; ++r)
        summary->item(r, KindColumn)->setText(summaryName(SummaryRow(r)));
    for (int v = 0; v < Measurement::ValueCount; ++v) {
        const auto which = Measurement::Value(v);
        const MeasurementSummary s = Measurements::summarize(measurements, which);
        // A count of zero is written blank rather than "0".
        const QStringList texts{s.count ? QString::number(s.count) : QString(),
                                valueCell(s.mean, which, measure),
                                valueCell(s.standardDeviation, which, measure),
                                valueCell(s.minimum, which, measure), valueCell(s.maximum, which, measure)};
        for (int r = 0; r < SummaryRowCount; ++r)
            summary->item(r, FirstValueColumn + v)->setText(texts.at(r));
        // A value column that no measurement fills is hidden in both tables, so their columns stay
        // aligned.
        summary->setColumnHidden(FirstValueColumn + v, s.count == 0);
        table->setColumnHidden(FirstValueColumn + v, s.count == 0);
    }
}

void MeasurementPanel::tableSelectionChanged()
{
    // Ignores the changes this panel itself makes while mirroring the scene's selection.
    if (syncing)
        return;
    syncing = true;
    QSet<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.insert(index.row());
    // Items of unselected rows are deselected, so among measured items the scene selects exactly
    // what the table does.
    for (int row = 0; row < rowItems.size(); ++row) {
        if (QGraphicsItem *item = itemAt(row))
            item->setSelected(rows.contains(row));
    }
    syncing = false;
}

void MeasurementPanel::sceneSelectionChanged()
{
    if (syncing)
        return;
    syncing = true;
    // Rebuilt from scratch: each row whose item is selected in the scene is selected whole.
    table->clearSelection();
    for (int row = 0; row < rowItems.size(); ++row) {
        QGraphicsItem *item = itemAt(row);
        if (item && item->isSelected()) {
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    syncing = false;
}

void MeasurementPanel::labelEdited(QTableWidgetItem *cell)
{
    // syncing covers cells written during a refresh; any column but the label is ignored.
    if (syncing || !cell || cell->column() != LabelColumn)
        return;
    QGraphicsItem *item = itemAt(cell->row());
    // An unchanged label, or a row whose item is gone, adds no undo step.
    if (!item || Measurements::label(item) == cell->text())
        return;
    // The stack runs the command and changes its index, which schedules a refresh, so the table is
    // not rebuilt inside this handler.
    undoStack->push(new LabelCommand(item, cell->text()));
}

void MeasurementPanel::removeSelected()
{
    scene->removeSelectedItems();
}

void MeasurementPanel::copyToClipboard()
{
    // The rows are collected again from the scene rather than read from the table, with imageName
    // passed in for the copied text.
    QApplication::clipboard()->setText(
        Measurements::tabSeparated(Measurements::of(*scene, *scene->measure), *scene->measure, imageName),
        QClipboard::Clipboard);
}
