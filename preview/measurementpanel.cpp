#include "measurementpanel.h"

#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

MeasurementPanel::MeasurementPanel(DiagramScene *scene, QUndoStack *undoStack, QWidget *parent)
    : QDockWidget(parent)
    , scene(scene)
    , undoStack(undoStack)
    , table(new QTableWidget(0, ColumnCount))
{
    setObjectName(QStringLiteral("measurementsDock"));
    table->setObjectName(QStringLiteral("measurementsTable"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);

    auto *exportButton = new QPushButton;
    exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    auto *copyButton = new QPushButton;
    copyButton->setObjectName(QStringLiteral("copyMeasurementsButton"));
    auto *removeButton = new QPushButton;
    removeButton->setObjectName(QStringLiteral("removeMeasurementsButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setWidget(content);

    // Rebuilding the table inside one of its own signals would pull the
    // cells from under the editor that sent it.
    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(0);
    connect(&refreshTimer, &QTimer::timeout, this, &MeasurementPanel::refresh);
    connect(undoStack, &QUndoStack::indexChanged, this, &MeasurementPanel::scheduleRefresh);
    connect(scene, &DiagramScene::measuringConversionChanged, this, &MeasurementPanel::scheduleRefresh);
    connect(scene, &QGraphicsScene::selectionChanged, this, &MeasurementPanel::sceneSelectionChanged);
    connect(table, &QTableWidget::itemSelectionChanged, this, &MeasurementPanel::tableSelectionChanged);
    connect(table, &QTableWidget::itemChanged, this, &MeasurementPanel::labelEdited);
    connect(exportButton, &QPushButton::clicked, this, &MeasurementPanel::csvRequested);
    connect(copyButton, &QPushButton::clicked, this, &MeasurementPanel::copyToClipboard);
    connect(removeButton, &QPushButton::clicked, this, &MeasurementPanel::removeSelected);
    retranslateUi();
    refresh();
}

void MeasurementPanel::retranslateUi()
{
    setWindowTitle(tr("Measurements"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("#"), tr("Kind"), tr("Value"), tr("Label"), tr("Position")});
    findChild<QPushButton *>(QStringLiteral("exportCsvButton"))->setText(tr("Export CSV..."));
    findChild<QPushButton *>(QStringLiteral("copyMeasurementsButton"))->setText(tr("Copy"));
    findChild<QPushButton *>(QStringLiteral("removeMeasurementsButton"))->setText(tr("Delete"));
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
    return scene->items().contains(item) ? item : nullptr;
}

void MeasurementPanel::refresh()
{
    refreshTimer.stop();
    const MeasureAbstract &measure = *scene->measure;
    const QList<Measurement> measurements = Measurements::of(*scene, measure);
    syncing = true;
    table->blockSignals(true);
    table->clearContents();
    table->setRowCount(measurements.size());
    rowItems.clear();
    for (int row = 0; row < measurements.size(); ++row) {
        const Measurement &m = measurements.at(row);
        rowItems << m.item;
        const QPointF at = m.points.value(0);
        const QStringList texts{QString::number(row + 1), Measurements::kindName(m.kind),
                                Measurements::valueText(m, measure), m.label,
                                QStringLiteral("(%1, %2)").arg(at.x(), 0, 'f', 1).arg(at.y(), 0, 'f', 1)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *cell = new QTableWidgetItem(texts.at(column));
            if (column != LabelColumn)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column, cell);
        }
    }
    table->blockSignals(false);
    syncing = false;
    table->resizeColumnsToContents();
    sceneSelectionChanged();
}

void MeasurementPanel::tableSelectionChanged()
{
    if (syncing)
        return;
    syncing = true;
    QSet<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.insert(index.row());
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
    if (syncing || !cell || cell->column() != LabelColumn)
        return;
    QGraphicsItem *item = itemAt(cell->row());
    if (!item || Measurements::label(item) == cell->text())
        return;
    undoStack->push(new LabelCommand(item, cell->text()));
}

void MeasurementPanel::removeSelected()
{
    scene->removeSelectedItems();
}

void MeasurementPanel::copyToClipboard()
{
    QApplication::clipboard()->setText(
        Measurements::tabSeparated(Measurements::of(*scene, *scene->measure), *scene->measure),
        QClipboard::Clipboard);
}
