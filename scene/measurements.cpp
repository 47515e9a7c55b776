#include "measurements.h"

#include "measureabstract.h"
#include "qmeasureline.h"

#include <QGraphicsScene>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {
// The π of the items' labels, so that the table says what the picture says.
constexpr double Pi = 3.141592653;
// Where a measurement keeps the name the user gave it.
constexpr int LabelKey = 0x4f4c;

QString number(double value)
{
    return std::isnan(value) ? QString() : QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A label is the user's text: a spreadsheet must not take it for a formula.
QString safeLabel(const QString &label)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!label.isEmpty() && formulaStarts.contains(label.at(0)))
        return QLatin1Char('\'') + label;
    return label;
}

QString csvField(const QString &field)
{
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
    field.replace(QLatin1Char('\t'), QLatin1Char(' '));
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return field;
}

QList<QStringList> rows(const QList<Measurement> &measurements, const MeasureAbstract &measure)
{
    QList<QStringList> table;
    table << Measurements::columns();
    const QString magnification = measure.magnification >= 1 ? number(measure.magnification) : QString();
    const QString perPixel = number(Measurements::micrometresPerPixel(measure));
    int index = 0;
    for (const Measurement &m : measurements) {
        QStringList row{QString::number(++index), Measurements::kindKey(m.kind), safeLabel(m.label)};
        row << number(m.length) << number(m.diameter) << number(m.radius) << number(m.circumference)
            << number(m.area) << number(m.angle) << measure.unitName();
        for (int i = 0; i < 3; ++i) {
            row << (i < m.points.size() ? number(m.points.at(i).x()) : QString());
            row << (i < m.points.size() ? number(m.points.at(i).y()) : QString());
        }
        row << magnification << perPixel;
        table << row;
    }
    return table;
}
} // namespace

Measurement::Measurement()
    : length(std::numeric_limits<double>::quiet_NaN())
    , diameter(length)
    , radius(length)
    , circumference(length)
    , area(length)
    , angle(length)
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
    if (auto *angle = qgraphicsitem_cast<MeasureAngle *>(item)) {
        m.kind = Measurement::Angle;
        m.points = {angle->mapToScene(angle->firstArm.p1()), angle->mapToScene(angle->firstArm.p2()),
                    angle->mapToScene(angle->secondArm.p2())};
        m.angle = angle->angle();
        return m;
    }
    const auto *lineItem = static_cast<const QGraphicsLineItem *>(item);
    const QLineF line = lineItem->line();
    m.points = {item->mapToScene(line.p1()), item->mapToScene(line.p2())};
    if (item->type() == MeasureLine::Type) {
        m.kind = Measurement::Line;
        m.length = measure.toUnit(line.length());
        return m;
    }
    const auto *circle = static_cast<const MeasureCircle *>(item);
    m.kind =
        item->type() == MeasureHalfCircle::Type ? Measurement::RadiusCircle : Measurement::DiameterCircle;
    const double rho = measure.toUnit(circle->CaclCircle(line).width() * 0.5);
    m.radius = rho;
    m.diameter = 2 * rho;
    m.circumference = 2 * rho * Pi;
    m.area = Pi * rho * rho;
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
    return item ? item->data(LabelKey).toString() : QString();
}

void Measurements::setLabel(QGraphicsItem *item, const QString &label)
{
    if (item)
        item->setData(LabelKey, label);
}

QString Measurements::kindKey(Measurement::Kind kind)
{
    switch (kind) {
    case Measurement::Line:
        return QStringLiteral("line");
    case Measurement::DiameterCircle:
        return QStringLiteral("diameter circle");
    case Measurement::RadiusCircle:
        return QStringLiteral("radius circle");
    case Measurement::Angle:
        return QStringLiteral("angle");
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
    }
    return QString();
}

QString Measurements::valueText(const Measurement &m, const MeasureAbstract &measure)
{
    switch (m.kind) {
    case Measurement::Line:
        return measure.distance2String(m.length);
    case Measurement::DiameterCircle:
    case Measurement::RadiusCircle:
        return (m.kind == Measurement::DiameterCircle
                    ? QStringLiteral("D=") + measure.distance2String(m.diameter)
                    : QStringLiteral("R=") + measure.distance2String(m.radius))
               + QStringLiteral("  C=") + measure.distance2String(m.circumference) + QStringLiteral("  S=")
               + measure.distance2String(m.area) + QChar(0x00b2);
    case Measurement::Angle:
        return QString::number(m.angle, 'f', 3) + QString::fromUtf8("\u00b0");
    }
    return QString();
}

QStringList Measurements::columns()
{
    return QStringLiteral("Index,Kind,Label,Length,Diameter,Radius,Circumference,Area,Angle,Unit,"
                          "X1,Y1,X2,Y2,X3,Y3,Magnification")
               .split(QLatin1Char(','))
           << QString::fromUtf8("\u00b5m per pixel");
}

QByteArray Measurements::csv(const QList<Measurement> &measurements, const MeasureAbstract &measure)
{
    QString text;
    for (const QStringList &row : rows(measurements, measure)) {
        QStringList fields;
        for (const QString &field : row)
            fields << csvField(field);
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text.toUtf8();
}

QString Measurements::tabSeparated(const QList<Measurement> &measurements, const MeasureAbstract &measure)
{
    QString text;
    for (const QStringList &row : rows(measurements, measure)) {
        QStringList fields;
        for (const QString &field : row)
            fields << tabField(field);
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

double Measurements::micrometresPerPixel(const MeasureAbstract &measure)
{
    const float k = measure.pixelsPerMetreInForce();
    return k > 0 ? 1e6 / double(k) : std::numeric_limits<double>::quiet_NaN();
}
