#ifndef MEASUREMENTPANEL_H
#define MEASUREMENTPANEL_H

#include "scene/measurements.h"

#include <QDockWidget>
#include <QTimer>
#include <QVector>

class DiagramScene;
class QGraphicsItem;
class QTableWidget;
class QTableWidgetItem;
class QUndoStack;

// The results table of a preview window: one row per measurement with its
// kind, value(s) in the current unit, label and position. Selecting a row
// selects the item on the picture and the other way round; a label typed
// into the table is an undo step. The table can be copied as tab-separated
// text; its "Export CSV..." button asks the window for the CSV file.
class MeasurementPanel : public QDockWidget
{
    Q_OBJECT

public:
    enum Column { IndexColumn, KindColumn, ValueColumn, LabelColumn, PositionColumn, ColumnCount };

    MeasurementPanel(DiagramScene *scene, QUndoStack *undoStack, QWidget *parent);

    // Fills the table now rather than when control returns to the loop.
    void refresh();
    void retranslateUi();

signals:
    void csvRequested();

public slots:
    void copyToClipboard();
    void removeSelected();

private:
    void scheduleRefresh();
    void tableSelectionChanged();
    void sceneSelectionChanged();
    void labelEdited(QTableWidgetItem *cell);
    QGraphicsItem *itemAt(int row) const;

    DiagramScene *scene;
    QUndoStack *undoStack;
    QTableWidget *table;
    QVector<QGraphicsItem *> rowItems;
    QTimer refreshTimer;
    bool syncing = false;
};

#endif // MEASUREMENTPANEL_H
