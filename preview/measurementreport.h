#ifndef MEASUREMENTREPORT_H
#define MEASUREMENTREPORT_H

#include <QCoreApplication>
#include <QStringList>

class DiagramScene;
class QIODevice;
class QPainter;
class QRectF;

// The measurement report: A4 pages in PDF with the picture (drawings,
// measurements and a scale bar when it has a magnification), its file
// name, date and size, the camera when the file names it, what the values
// were converted with, and the results table with its summary; in the
// language of the interface.
class MeasurementReport
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementReport)

public:
    // Writes the report of `scene`, the picture of `picturePath`, to `device`.
    static bool write(QIODevice &device, DiagramScene &scene, const QString &picturePath);

    // The lines above the picture, as the report prints them.
    static QStringList facts(const DiagramScene &scene, const QString &picturePath);
    // The table as the report prints it: the header row, one row per
    // measurement, then the summary rows; only the columns that hold a value.
    static QList<QStringList> table(const DiagramScene &scene);
    // How many of table()'s last rows are the summary.
    static int summaryRows(const DiagramScene &scene);
};

#endif // MEASUREMENTREPORT_H
