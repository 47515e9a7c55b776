#ifndef MEASUREMENTS_H
#define MEASUREMENTS_H

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

class MeasureAbstract;
class QGraphicsItem;
class QGraphicsScene;

// One measurement of a picture as the results table, the CSV file and the
// clipboard give it: lengths in the current unit, areas in its square,
// angles in degrees, points in the picture's pixels.
struct Measurement
{
    enum Kind { Line, DiameterCircle, RadiusCircle, Angle };

    Kind kind = Line;
    QGraphicsItem *item = nullptr;
    QString label;
    // Line and circles: the two ends of the measured line; angle: the
    // vertex, then the ends of the first and the second arm.
    QVector<QPointF> points;
    // NaN where the kind has no such value.
    double length;
    double diameter;
    double radius;
    double circumference;
    double area;
    double angle;

    Measurement();
};

// The measurements of a picture and the ways they are handed on.
class Measurements
{
    Q_DECLARE_TR_FUNCTIONS(Measurements)

public:
    // The visible measurement items of `scene`, oldest first, with their
    // values as `measure` converts them now.
    static QList<Measurement> of(const QGraphicsScene &scene, const MeasureAbstract &measure);
    // The measurement `item` stands for; kind Line with no item for anything
    // that is not a measurement.
    static Measurement of(QGraphicsItem *item, const MeasureAbstract &measure);
    static bool isMeasurement(const QGraphicsItem *item);

    // The name the user gave a measurement.
    static QString label(const QGraphicsItem *item);
    static void setLabel(QGraphicsItem *item, const QString &label);

    // The kind as a word for files, the same in every language.
    static QString kindKey(Measurement::Kind kind);
    // The kind as the user reads it.
    static QString kindName(Measurement::Kind kind);
    // The value(s) in one line, as the items label them.
    static QString valueText(const Measurement &measurement, const MeasureAbstract &measure);

    // The column names of the CSV file and the clipboard text.
    static QStringList columns();
    // A CSV file (RFC 4180, UTF-8, CRLF): a header row, then one row per
    // measurement, with the unit, the magnification and the micrometres
    // per pixel the values were converted with.
    static QByteArray csv(const QList<Measurement> &measurements, const MeasureAbstract &measure);
    // The same table as tab-separated text for pasting into a spreadsheet.
    static QString tabSeparated(const QList<Measurement> &measurements, const MeasureAbstract &measure);

    // The micrometres one pixel of the picture stands for in the measurements.
    static double micrometresPerPixel(const MeasureAbstract &measure);
};

#endif // MEASUREMENTS_H
