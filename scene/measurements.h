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

// One measurement of a picture as the results table, the CSV file, the
// clipboard and the report give it: lengths in the current unit, areas in
// its square, angles in degrees, points in the picture's pixels.
struct Measurement
{
    enum Kind { Line, DiameterCircle, RadiusCircle, Angle, ContinuousLine };
    // The values a measurement may have, in the order of the columns.
    enum Value { Length, Diameter, Radius, Circumference, Area, AngleValue, InteriorAngle, ValueCount };

    Kind kind = Line;
    QGraphicsItem *item = nullptr;
    QString label;
    // Line and circles: the two ends of the measured line; angle: the
    // vertex, then the ends of the first and the second arm; continuous
    // line: its first and its last point.
    QVector<QPointF> points;
    // Continuous line: its segments; 1 for a line.
    int segments = 0;
    // NaN where the kind has no such value. The angle runs from the first
    // arm to the second, counter-clockwise, 0 to 360; the interior angle is
    // the smaller one between the arms, 0 to 180.
    double values[ValueCount];

    Measurement();
    double value(Value which) const { return values[which]; }
    bool hasValue(Value which) const;
};

// Count, mean, standard deviation (of a sample, n − 1), least and greatest
// of one value over the measurements that have it; NaN where there is none
// (the deviation wants two values).
struct MeasurementSummary
{
    int count = 0;
    double mean;
    double standardDeviation;
    double minimum;
    double maximum;

    MeasurementSummary();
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
    // The unit of a measurement's values: the current unit, or ° for an angle.
    static QString unitOf(const Measurement &measurement, const MeasureAbstract &measure);
    // The unit of `value`: the current unit, its square for areas, ° for angles.
    static QString unitOf(Measurement::Value value, const MeasureAbstract &measure);

    static MeasurementSummary summarize(const QList<Measurement> &measurements, Measurement::Value value);

    // What the values were converted with, in the user's language: the
    // magnification and the micrometres per pixel, or that the picture is
    // not calibrated.
    static QString calibrationText(const MeasureAbstract &measure);
    // How a file states the magnification: the number, or "not calibrated".
    static QString magnificationField(const MeasureAbstract &measure);

    // The column names of the CSV file and the clipboard text.
    static QStringList columns();
    // A CSV file (RFC 4180, UTF-8, CRLF): a header row, then one row per
    // measurement, each with the name of its picture `image`, the unit of
    // its values, the magnification and the micrometres per pixel the
    // values were converted with.
    static QByteArray csv(const QList<Measurement> &measurements, const MeasureAbstract &measure,
                          const QString &image);
    // The same table as tab-separated text for pasting into a spreadsheet.
    static QString tabSeparated(const QList<Measurement> &measurements, const MeasureAbstract &measure,
                                const QString &image);

    // The micrometres one pixel of the picture stands for in the measurements.
    static double micrometresPerPixel(const MeasureAbstract &measure);
};

#endif // MEASUREMENTS_H
