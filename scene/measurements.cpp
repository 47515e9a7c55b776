/*
 * Turns the measuring items of a scene into plain records and exports them. of() walks the scene's
 * visible items from the bottom of the stacking order up. It recognises the measurement types and
 * reads each one's scene points and its values in the current unit; values a kind lacks stay NaN.
 * summarize reduces one value over a list to a count, a mean, a sample standard deviation and a
 * range, skipping NaN. rows builds one table that csv and tabSeparated share, so both exports
 * carry the same columns and differ only in how fields are escaped and joined.
 */
#include "measurements.h"

#include "measureabstract.h"
#include "qmeasureline.h"

#include <QGraphicsScene>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The π of the items' labels, so that the table says what the picture says.
constexpr double Pi = 3.141592653;
// Where a measurement keeps the name the user gave it.
constexpr int LabelKey = 0x4f4c;

QString number(double value)
{
    // NaN, the mark of a value a kind lacks, becomes an empty field; other values get the shortest
    // text that reads back as the same double.
    return std::isnan(value) ? QString() : QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A label is the user's text: a spreadsheet must not take it for a formula.
QString safeLabel(const QString &label)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // A leading =, +, -, @, tab or carriage return gets an apostrophe in front, which spreadsheets
    // show as text, so "-5" exports as "'-5".
    if (!label.isEmpty() && formulaStarts.contains(label.at(0)))
        return QLatin1Char('\'') + label;
    return label;
}

QString csvField(const QString &field)
{
    // Fields with no comma, quote, line break or surrounding white space stay bare. Others are
    // quoted with inner quotes doubled: say "hi" becomes "say ""hi""".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r'))
        && field.trimmed() == field)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString tabField(QString field)
{
    // Tabs and line breaks would split the field or row, so each becomes a space; nothing else is
    // escaped.
    field.replace(QLatin1Char('\t'), QLatin1Char(' '));
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return field;
}

QList<QStringList> rows(const QList<Measurement> &measurements, const MeasureAbstract &measure,
                        const QString &image)
{
    QList<QStringList> table;
    table << Measurements::columns();
    const QString magnification = Measurements::magnificationField(measure);
    const QString perPixel = number(Measurements::micrometresPerPixel(measure));
    // Index counts from 1 in list order, so it numbers rows, not items.
    int index = 0;
    for (const Measurement &m : measurements) {
        QStringList row{QString::number(++index), Measurements::kindKey(m.kind), safeLabel(m.label)};
        // Each Value from Length through AngleValue, in enum order, fills one column;
        // InteriorAngle comes after the magnification fields so that earlier column positions
        // stay.
        for (int v = Measurement::Length; v <= Measurement::AngleValue; ++v)
            row << number(m.values[v]);
        row << Measurements::unitOf(m, measure);
        // There are always three point pairs: a line or chain fills two and leaves the third
        // empty, and an angle fills all three.
        for (int i = 0; i < 3; ++i) {
            row << (i < m.points.size() ? number(m.points.at(i).x()) : QString());
            row << (i < m.points.size() ? number(m.points.at(i).y()) : QString());
        }
        // Magnification and pixel size depend only on measure, so every row repeats them.
        row << magnification << perPixel << number(m.value(Measurement::InteriorAngle)) << safeLabel(image);
        table << row;
    }
    return table;
}
} // namespace

Measurement::Measurement()
{
    // NaN marks the values this kind of measurement does not have; hasValue and number() rely on
    // it.
    for (double &v : values)
        v = std::numeric_limits<double>::quiet_NaN();
}

bool Measurement::hasValue(Value which) const
{
    return !std::isnan(values[which]);
}

MeasurementSummary::MeasurementSummary()
    : mean(std::numeric_limits<double>::quiet_NaN())
    , standardDeviation(mean)
    , minimum(mean)
    , maximum(mean)
{
}

bool Measurements::isMeasurement(const QGraphicsItem *item)
{
    if (!item)
        return false;
    switch (item->type()) {
    case MeasureLine::Type:
    case MeasureCircle::Type:
    case MeasureHalfCircle::Type:
    case MeasureAngle::Type:
        return true;
    case MeasurePolyLine::Type:
        // A continuous line counts only when the item itself reports being a measurement.
        return static_cast<const MeasurePolyLine *>(item)->isMeasurement();
    default:
        return false;
    }
}

Measurement Measurements::of(QGraphicsItem *item, const MeasureAbstract &measure)
{
    Measurement m;
    if (!isMeasurement(item))
        return m;
    m.item = item;
    m.label = label(item);
    // Angles and chains are read from their own geometry; the remaining kinds are read as line
    // items whose line holds the two points.
    if (auto *angle = qgraphicsitem_cast<MeasureAngle *>(item)) {
        m.kind = Measurement::Angle;
        m.points = {angle->mapToScene(angle->firstArm.p1()), angle->mapToScene(angle->firstArm.p2()),
                    angle->mapToScene(angle->secondArm.p2())};
        const double a = angle->angle();
        m.values[Measurement::AngleValue] = a;
        // A reflex angle folds to its interior one: 270 gives 90.
        m.values[Measurement::InteriorAngle] = a > 180 ? 360 - a : a;
        return m;
    }
    if (auto *chain = qgraphicsitem_cast<MeasurePolyLine *>(item)) {
        m.kind = Measurement::ContinuousLine;
        const QVector<QPointF> points = chain->points();
        // Only the chain's end points are kept; segments is the vertex count minus one, and the
        // length sums the whole chain.
        m.points = {chain->mapToScene(points.first()), chain->mapToScene(points.last())};
        m.segments = int(points.size()) - 1;
        m.values[Measurement::Length] = measure.toUnit(chain->totalPixels());
        return m;
    }
    const auto *lineItem = static_cast<const QGraphicsLineItem *>(item);
    const QLineF line = lineItem->line();
    m.points = {item->mapToScene(line.p1()), item->mapToScene(line.p2())};
    if (item->type() == MeasureLine::Type) {
        m.kind = Measurement::Line;
        m.segments = 1;
        m.values[Measurement::Length] = measure.toUnit(line.length());
        return m;
    }
    const auto *circle = static_cast<const MeasureCircle *>(item);
    m.kind =
        item->type() == MeasureHalfCircle::Type ? Measurement::RadiusCircle : Measurement::DiameterCircle;
    // The radius is half the width CaclCircle gives for the line. The other values follow with the
    // labels' π, so a 2 mm radius gives a 12.566 mm circumference and 12.566 mm² area.
    const double rho = measure.toUnit(circle->CaclCircle(line).width() * 0.5);
    m.values[Measurement::Radius] = rho;
    m.values[Measurement::Diameter] = 2 * rho;
    m.values[Measurement::Circumference] = 2 * rho * Pi;
    m.values[Measurement::Area] = Pi * rho * rho;
    return m;
}

QList<Measurement> Measurements::of(const QGraphicsScene &scene, const MeasureAbstract &measure)
{
    QList<Measurement> found;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        if (item->isVisible() && isMeasurement(item))
            found << of(item, measure);
    }
    return found;
}

QString Measurements::label(const QGraphicsItem *item)
{
    // The label lives in the item's data under LabelKey; a null item or an unset key gives an
    // empty string.
    return item ? item->data(LabelKey).toString() : QString();
}

void Measurements::setLabel(QGraphicsItem *item, const QString &label)
{
    if (item)
        item->setData(LabelKey, label);
}

QString Measurements::kindKey(Measurement::Kind kind)
{
    // Fixed English keys for the files, while kindName gives translated names for display; an
    // unknown kind gives an empty string in both.
    switch (kind) {
    case Measurement::Line:
        return QStringLiteral("line");
    case Measurement::DiameterCircle:
        return QStringLiteral("diameter circle");
    case Measurement::RadiusCircle:
        return QStringLiteral("radius circle");
    case Measurement::Angle:
        return QStringLiteral("angle");
    case Measurement::ContinuousLine:
        return QStringLiteral("continuous line");
    }
    return QString();
}

QString Measurements::kindName(Measurement::Kind kind)
{
    switch (kind) {
    case Measurement::Line:
        return tr("Line");
    case Measurement::DiameterCircle:
        return tr("Diameter Circle");
    case Measurement::RadiusCircle:
        return tr("Radius Circle");
    case Measurement::Angle:
        return tr("Angle");
    case Measurement::ContinuousLine:
        return tr("Continuous Line");
    }
    return QString();
}

QString Measurements::unitOf(const Measurement &m, const MeasureAbstract &measure)
{
    // Angles are in degrees whatever unit the lengths use.
    return m.kind == Measurement::Angle ? QString(QChar(0x00b0)) : measure.unitName();
}

QString Measurements::unitOf(Measurement::Value value, const MeasureAbstract &measure)
{
    switch (value) {
    case Measurement::AngleValue:
    case Measurement::InteriorAngle:
        return QString(QChar(0x00b0));
    case Measurement::Area:
        // Area gets the unit with a superscript two.
        return measure.unitName() + QChar(0x00b2);
    default:
        return measure.unitName();
    }
}

MeasurementSummary Measurements::summarize(const QList<Measurement> &measurements, Measurement::Value value)
{
    MeasurementSummary summary;
    double sum = 0;
    for (const Measurement &m : measurements) {
        if (!m.hasValue(value))
            continue;
        const double v = m.value(value);
        // The first value seeds minimum and maximum, because std::min and std::max against their
        // NaN start would keep NaN.
        if (summary.count == 0) {
            summary.minimum = v;
            summary.maximum = v;
        }
        summary.minimum = std::min(summary.minimum, v);
        summary.maximum = std::max(summary.maximum, v);
        sum += v;
        ++summary.count;
    }
    if (summary.count == 0)
        return summary;
    summary.mean = sum / summary.count;
    // Sample deviation, divided by count − 1, in a second pass around the mean, so one value
    // leaves it NaN. Example: 2 and 4 give mean 3, squares 2, deviation √2 ≈ 1.414.
    if (summary.count > 1) {
        double squares = 0;
        for (const Measurement &m : measurements) {
            if (m.hasValue(value))
                squares += (m.value(value) - summary.mean) * (m.value(value) - summary.mean);
        }
        summary.standardDeviation = std::sqrt(squares / (summary.count - 1));
    }
    return summary;
}

QString Measurements::calibrationText(const MeasureAbstract &measure)
{
    // Three cases: a magnification of its own; nominal values in a unit of the object; or pixels
    // with no magnification.
    if (measure.isCalibrated())
        return tr("Magnification %1\u00d7, %2 \u00b5m per pixel")
            .arg(QString::number(measure.magnification, 'f', 3))
            .arg(QString::number(micrometresPerPixel(measure), 'f', 4));
    if (measure.isNominal())
        return tr("Not calibrated: the picture has no magnification, so values in %1 are nominal "
                  "(\u2248), not measured.")
            .arg(measure.unitName());
    return tr("Not calibrated: the picture has no magnification; lengths are in pixels.");
}

QString Measurements::magnificationField(const MeasureAbstract &measure)
{
    return measure.isCalibrated() ? number(measure.magnification) : QStringLiteral("not calibrated");
}

QStringList Measurements::columns()
{
    // Columns are only ever added at the end, so that a script reading
    // the files of earlier versions by position reads these too.
    return QStringLiteral("Index,Kind,Label,Length,Diameter,Radius,Circumference,Area,Angle,Unit,"
                          "X1,Y1,X2,Y2,X3,Y3,Magnification")
               .split(QLatin1Char(','))
           << QString::fromUtf8("\u00b5m per pixel") << QStringLiteral("Interior angle")
           << QStringLiteral("Image");
}

QByteArray Measurements::csv(const QList<Measurement> &measurements, const MeasureAbstract &measure,
                              const QString &image)
{
    QString text;
    for (const QStringList &row : rows(measurements, measure, image)) {
        QStringList fields;
        for (const QString &field : row)
            fields << csvField(field);
        // CRLF row ends, and the text goes out as UTF-8 bytes, so the µ and ° survive.
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

QString Measurements::tabSeparated(const QList<Measurement> &measurements, const MeasureAbstract &measure,
                                   const QString &image)
{
    QString text;
    for (const QStringList &row : rows(measurements, measure, image)) {
        QStringList fields;
        for (const QString &field : row)
            fields << tabField(field);
        // Unlike csv, rows end in a bare newline and the result stays a QString.
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

double Measurements::micrometresPerPixel(const MeasureAbstract &measure)
{
    const float k = measure.pixelsPerMetreInForce();
    // Pixels per metre that are not positive give NaN, which number() writes as an empty field;
    // 3780 gives about 264.55 µm.
    return k > 0 ? 1e6 / double(k) : std::numeric_limits<double>::quiet_NaN();
}
