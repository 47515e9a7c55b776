#ifndef MEASUREMENTPANEL_H
#define MEASUREMENTPANEL_H

#include "scene/measurements.h"

#include <QDockWidget>
#include <QTimer>
#include <QVector>

class DiagramScene;
class QGraphicsItem;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QUndoStack;

// The results table of a preview window: one row per measurement with its
// kind, label, each of its values in a column of its own (the columns of
// the CSV file) and its position; below it a summary of every value
// column: count, mean, standard deviation, least and greatest. Columns no
// measurement has a value in are left out. Above the table stands what the
// values were converted with, or that the picture is not calibrated.
// Selecting a row selects the item on the picture and the other way round;
// a label typed into the table is an undo step. The table can be copied as
// tab-separated text; its "Export CSV...", "TIFF for ImageJ..." and
// "Report (PDF)..." buttons ask the window for those files.
class MeasurementPanel : public QDockWidget
{
    Q_OBJECT

public:
    enum Column {
        IndexColumn,
        KindColumn,
        LabelColumn,
        FirstValueColumn,
        PositionColumn = FirstValueColumn + Measurement::ValueCount,
        ColumnCount
    };
    // The rows of the summary, below the measurements.
    enum SummaryRow { CountRow, MeanRow, DeviationRow, MinimumRow, MaximumRow, SummaryRowCount };

    MeasurementPanel(DiagramScene *scene, QUndoStack *undoStack, QWidget *parent);

    // Fills the table now rather than when control returns to the loop.
    void refresh();
    void retranslateUi();

    // The name of the picture, for the rows copied.
    void setImageName(const QString &name) { imageName = name; }

    // A value as the table and the report write it: three decimals, "≈"
    // before a nominal length.
    static QString valueCell(double value, Measurement::Value which, const MeasureAbstract &measure);
    // The header of a value column, with its symbol and unit; and what it holds.
    static QString valueHeader(Measurement::Value which, const MeasureAbstract &measure);
    static QString valueToolTip(Measurement::Value which);
    static QString summaryName(SummaryRow row);

signals:
    void csvRequested();
    void tiffRequested();
    void reportRequested();

public slots:
    void copyToClipboard();
    void removeSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitCalibrationNote();
    void scheduleRefresh();
    void tableSelectionChanged();
    void sceneSelectionChanged();
    void labelEdited(QTableWidgetItem *cell);
    void setHeaders();
    void setUpSummary();
    void fillSummary(const QList<Measurement> &measurements);
    QGraphicsItem *itemAt(int row) const;

    DiagramScene *scene;
    QUndoStack *undoStack;
    QLabel *calibration;
    QTableWidget *table;
    // Count, mean, standard deviation, least and greatest of each column,
    // under the table's columns.
    QTableWidget *summary;
    QVector<QGraphicsItem *> rowItems;
    QTimer refreshTimer;
    QString imageName;
    bool syncing = false;
};

#endif // MEASUREMENTPANEL_H
