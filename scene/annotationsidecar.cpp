/*
 * Saves the drawings and measurements of a scene as a JSON file kept beside a picture, and
 * restores them from it. Writing walks the visible scene items from bottom to top and turns each
 * kept kind into an object holding a "type", its geometry, pen or look, position and z. These
 * objects are wrapped with a format name, a version, the picture size and an optional unit.
 * Reading first checks every item into a Record against limits on bytes, nesting, items, points
 * and text, and only when the whole file passes does makeItem build items and hand them to the
 * scene, so a refused file adds nothing. save decodes its own encoded bytes without a scene before
 * writing, and load checks the file's existence, kind and size before decoding.
 */
#include "annotationsidecar.h"

#include "arrow.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "measureabstract.h"
#include "measurements.h"
#include "qmeasureline.h"
#include "scalebaritem.h"
#include "capture/capturefiles.h"
#include "platform/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {
// decode refuses any root whose "format" string differs from this one, so changing it makes every
// file already written unreadable.
const QString FormatName = QStringLiteral("Orvelle annotations");

// The item kinds of the file.
const QString ArrowKind = QStringLiteral("arrow");
// Each kind string is written into an item's "type" and compared again when reading, so renaming
// one breaks files already saved.
const QString LineKind = QStringLiteral("line");
const QString FreehandKind = QStringLiteral("freehand");
const QString RectangleKind = QStringLiteral("rectangle");
const QString NoteKind = QStringLiteral("note");
const QString MeasureLineKind = QStringLiteral("measured line");
const QString DiameterCircleKind = QStringLiteral("diameter circle");
const QString RadiusCircleKind = QStringLiteral("radius circle");
const QString AngleKind = QStringLiteral("angle");
const QString ContinuousLineKind = QStringLiteral("continuous line");
// The first version that may hold continuous lines; a file without one is
// written as version 1, which earlier versions of the program read.
constexpr int ContinuousLineVersion = 2;
// A scale bar keeps no geometry or look, only its position and z.
const QString ScaleBarKind = QStringLiteral("scale bar");

// penJson writes the name paired with the pen's cap style, and pen() maps a name back through the
// same table; a cap style missing here is left out of the file and read back as RoundCap.
const std::pair<Qt::PenCapStyle, const char *> Caps[] = {
    {Qt::FlatCap, "flat"}, {Qt::SquareCap, "square"}, {Qt::RoundCap, "round"}};
// Joins work like Caps: a join style missing from this table is not written, and reading then
// keeps RoundJoin.
const std::pair<Qt::PenJoinStyle, const char *> Joins[] = {
    {Qt::MiterJoin, "miter"}, {Qt::BevelJoin, "bevel"}, {Qt::RoundJoin, "round"}};

// Writing

QJsonArray pointJson(QPointF p)
{
    // A point is always a two-element [x, y] array; point() reads back only exactly two finite
    // numbers within MaxCoordinate.
    return QJsonArray{p.x(), p.y()};
}

QJsonArray pointsJson(const QVector<QPointF> &points)
{
    QJsonArray array;
    for (const QPointF &p : points)
        array.append(pointJson(p));
    return array;
}

QString colorJson(const QColor &color)
{
    // HexArgb yields "#AARRGGBB", one of the two forms that color() accepts when reading.
    return color.name(QColor::HexArgb);
}

QJsonObject penJson(const QPen &pen)
{
    // The style is stored as the integer of Qt::PenStyle; pen() reads back only whole numbers from
    // Qt::NoPen to Qt::DashDotDotLine, and a custom dash pattern is not stored.
    QJsonObject object{{QStringLiteral("color"), colorJson(pen.color())},
                       {QStringLiteral("width"), pen.widthF()},
                       {QStringLiteral("style"), int(pen.style())}};
    for (const auto &cap : Caps)
        if (cap.first == pen.capStyle())
            object.insert(QStringLiteral("cap"), QLatin1String(cap.second));
    for (const auto &join : Joins)
        if (join.first == pen.joinStyle())
            object.insert(QStringLiteral("join"), QLatin1String(join.second));
    return object;
}

// Writes the look shared by measurement items under the same keys that look() reads back; the
// label is only written when Measurements returns a non-empty one for the item.
void addLook(QJsonObject &object, const MeasureLook &look, const QGraphicsItem *item)
{
    object.insert(QStringLiteral("pen"), penJson(look.pen));
    object.insert(QStringLiteral("textColor"), colorJson(look.textColor));
    object.insert(QStringLiteral("font"), look.font.toString());
    const QString label = Measurements::label(item);
    if (!label.isEmpty())
        object.insert(QStringLiteral("label"), label);
}

QJsonObject lineJson(const QString &kind, const QLineF &line)
{
    // Callers add a pen or a look to the object this starts.
    return {{QStringLiteral("type"), kind}, {QStringLiteral("points"), pointsJson({line.p1(), line.p2()})}};
}

// The item as the file keeps it; empty for what is not kept.
QJsonObject itemJson(const QGraphicsItem *item)
{
    QJsonObject object;
    switch (item->type()) {
    case Arrow::Type:
    // An Arrow is handled as a QGraphicsLineItem, and only the type number decides whether it is
    // written as an arrow or as a plain line.
    case QGraphicsLineItem::Type: {
        const auto *line = static_cast<const QGraphicsLineItem *>(item);
        object = lineJson(item->type() == Arrow::Type ? ArrowKind : LineKind, line->line());
        object.insert(QStringLiteral("pen"), penJson(line->pen()));
        break;
    }
    case QGraphicsPathItem::Type: {
        const auto *path = static_cast<const QGraphicsPathItem *>(item);
        QVector<QPointF> points;
        // Every path element becomes a point whatever its kind, so makeItem rebuilds the stroke as
        // straight segments between those points.
        for (int i = 0; i < path->path().elementCount(); ++i)
            points << QPointF(path->path().elementAt(i));
        object = {{QStringLiteral("type"), FreehandKind},
                  {QStringLiteral("points"), pointsJson(points)},
                  {QStringLiteral("pen"), penJson(path->pen())}};
        break;
    }
    case QGraphicsRectItem::Type: {
        const auto *rect = static_cast<const QGraphicsRectItem *>(item);
        // The rect is stored as [x, y, width, height]; reading accepts width and height only from
        // 0 up to MaxCoordinate.
        const QRectF r = rect->rect();
        object = {{QStringLiteral("type"), RectangleKind},
                  {QStringLiteral("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()}},
                  {QStringLiteral("pen"), penJson(rect->pen())}};
        break;
    }
    case DiagramTextItem::Type: {
        const auto *note = static_cast<const DiagramTextItem *>(item);
        // Empty notes are dropped, since reading refuses a note without text.
        if (note->toPlainText().isEmpty())
            return {};
        object = {{QStringLiteral("type"), NoteKind},
                  {QStringLiteral("text"), note->toPlainText()},
                  {QStringLiteral("font"), note->font().toString()},
                  {QStringLiteral("color"), colorJson(note->defaultTextColor())}};
        break;
    }
    case MeasureLine::Type: {
        const auto *line = static_cast<const MeasureLine *>(item);
        object = lineJson(MeasureLineKind, line->line());
        addLook(object, line->look(), item);
        break;
    }
    case MeasureCircle::Type:
    case MeasureHalfCircle::Type: {
        // Both circle kinds are read through MeasureCircle; the type number decides the kind, and
        // makeItem makes a MeasureHalfCircle for the radius kind.
        const auto *circle = static_cast<const MeasureCircle *>(item);
        object = lineJson(item->type() == MeasureCircle::Type ? DiameterCircleKind : RadiusCircleKind,
                          circle->line());
        addLook(object, circle->look(), item);
        break;
    }
    case MeasureAngle::Type: {
        const auto *angle = static_cast<const MeasureAngle *>(item);
        // An angle is stored as its vertex (the start of the first arm), the end of the first arm
        // and the end of the second arm; makeItem starts both arms at that vertex, so the start of
        // the second arm is not kept.
        object = {{QStringLiteral("type"), AngleKind},
                  {QStringLiteral("points"),
                   pointsJson({angle->firstArm.p1(), angle->firstArm.p2(), angle->secondArm.p2()})}};
        addLook(object, angle->look(), item);
        break;
    }
    case MeasurePolyLine::Type: {
        const auto *chain = static_cast<const MeasurePolyLine *>(item);
        // Continuous lines that do not count as measurements are not kept.
        if (!chain->isMeasurement())
            return {};
        object = {{QStringLiteral("type"), ContinuousLineKind},
                  {QStringLiteral("points"), pointsJson(chain->points())}};
        addLook(object, chain->look(), item);
        break;
    }
    case ScaleBarItem::Type:
        object = {{QStringLiteral("type"), ScaleBarKind}};
        break;
    // Any other item type gives an empty object, which itemsJson leaves out.
    default:
        return {};
    }
    // Every kept item gets pos and z; reading refuses an item where either is missing or lies
    // beyond MaxCoordinate.
    object.insert(QStringLiteral("pos"), pointJson(item->pos()));
    object.insert(QStringLiteral("z"), item->zValue());
    return object;
}

QJsonArray itemsJson(const DiagramScene &scene)
{
    QJsonArray items;
    // Qt::AscendingOrder lists the items from bottom to top of the stacking order, and hidden
    // items are not saved.
    for (const QGraphicsItem *item : scene.items(Qt::AscendingOrder)) {
        if (!item->isVisible())
            continue;
        const QJsonObject object = itemJson(item);
        if (!object.isEmpty())
            items.append(object);
    }
    return items;
}

// Reading: everything is checked into records first, and items are made
// only once the whole file has passed.

struct Record
{
    // Which fields are filled depends on kind: points for the line, freehand, measurement and
    // angle kinds, rect only for rectangles, text only for notes, and textColor and font for notes
    // and measurements.
    QString kind;
    QVector<QPointF> points;
    QRectF rect;
    QPointF pos;
    double z = 0;
    QPen pen;
    QColor textColor;
    QFont font;
    QString text;
    QString label;
};

// The points and characters counters add up over every item in the file, so their limits bound the
// whole file rather than one item. error keeps the first limit message; a plain shape check that
// fails returns false without setting it, and decode then names the item instead.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(AnnotationSidecar)

public:
    QString error;
    int points = 0;
    int characters = 0;

    bool countText(const QString &text)
    {
        // With MaxCharacters at N, a label of N − 10 characters followed by a note of 20 gives a
        // total of N + 10, and the note is refused.
        characters += text.size();
        if (characters <= AnnotationSidecar::MaxCharacters)
            return true;
        return fail(tr("It holds more than %1 characters of text.").arg(AnnotationSidecar::MaxCharacters));
    }

    bool fail(const QString &why)
    {
        // Only the first reason is kept, so the message names the limit that was reached first.
        if (error.isEmpty())
            error = why;
        return false;
    }

    std::optional<double> number(const QJsonValue &value, double low, double high)
    {
        if (!value.isDouble())
            return std::nullopt;
        const double v = value.toDouble();
        // Both bounds are inclusive, and NaN or infinity is refused whatever the bounds.
        if (!std::isfinite(v) || v < low || v > high)
            return std::nullopt;
        return v;
    }

    std::optional<double> coordinate(const QJsonValue &value)
    {
        return number(value, -AnnotationSidecar::MaxCoordinate, AnnotationSidecar::MaxCoordinate);
    }

    std::optional<QPointF> point(const QJsonValue &value)
    {
        const QJsonArray array = value.toArray();
        // A value that is not an array gives an empty array from toArray, so isArray is checked as
        // well.
        if (!value.isArray() || array.size() != 2)
            return std::nullopt;
        const auto x = coordinate(array.at(0));
        const auto y = coordinate(array.at(1));
        if (!x || !y)
            return std::nullopt;
        return QPointF(*x, *y);
    }

    bool pointList(const QJsonValue &value, int least, int most, QVector<QPointF> &out)
    {
        const QJsonArray array = value.toArray();
        // The size is counted before the shape is checked, so even a refused list adds to the
        // total; a value that is not an array adds nothing.
        points += array.size();
        if (points > AnnotationSidecar::MaxPoints)
            return fail(tr("It holds more than %1 points.").arg(AnnotationSidecar::MaxPoints));
        // A wrong count or type returns false without an error message; least and most are
        // inclusive.
        if (!value.isArray() || array.size() < least || array.size() > most)
            return false;
        out.reserve(array.size());
        for (const QJsonValue &v : array) {
            const auto p = point(v);
            if (!p)
                return false;
            out << *p;
        }
        return true;
    }

    std::optional<QColor> color(const QJsonValue &value)
    {
        // Only "#RRGGBB" and "#AARRGGBB" are accepted, so colour names such as "red" are refused.
        static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
        const QString text = value.toString();
        if (!value.isString() || !hex.match(text).hasMatch())
            return std::nullopt;
        return QColor(text);
    }

    std::optional<QFont> font(const QJsonValue &value)
    {
        const QString text = value.toString();
        QFont f;
        // The length cap applies before QFont parses the text; the font must then have a point or
        // pixel size above 0 and at most 1000, and a family of at most 200 characters.
        if (!value.isString() || text.size() > 1000 || !f.fromString(text))
            return std::nullopt;
        const bool sized =
            (f.pointSizeF() > 0 && f.pointSizeF() <= 1000) || (f.pixelSize() > 0 && f.pixelSize() <= 1000);
        if (!sized || f.family().size() > 200)
            return std::nullopt;
        return f;
    }

    std::optional<QPen> pen(const QJsonValue &value)
    {
        const QJsonObject object = value.toObject();
        if (!value.isObject())
            return std::nullopt;
        const auto c = color(object.value(QStringLiteral("color")));
        const auto width = number(object.value(QStringLiteral("width")), 0, 1000);
        const auto style = number(object.value(QStringLiteral("style")), Qt::NoPen, Qt::DashDotDotLine);
        // The style must be a whole number, so a style of 2.5 is refused even though it lies
        // within the range.
        if (!c || !width || !style || *style != std::floor(*style))
            return std::nullopt;
        // Round cap and join are the defaults when the keys are absent; a key that is present but
        // names no table entry, or is not a string, refuses the whole pen.
        QPen p(*c, *width, Qt::PenStyle(int(*style)), Qt::RoundCap, Qt::RoundJoin);
        if (object.contains(QStringLiteral("cap"))) {
            const QString name = object.value(QStringLiteral("cap")).toString();
            bool known = false;
            for (const auto &cap : Caps)
                if (name == QLatin1String(cap.second)) {
                    p.setCapStyle(cap.first);
                    known = true;
                }
            if (!known)
                return std::nullopt;
        }
        if (object.contains(QStringLiteral("join"))) {
            const QString name = object.value(QStringLiteral("join")).toString();
            bool known = false;
            for (const auto &join : Joins)
                if (name == QLatin1String(join.second)) {
                    p.setJoinStyle(join.first);
                    known = true;
                }
            if (!known)
                return std::nullopt;
        }
        return p;
    }

    // The pen, text colour and font are all required; the label is optional, but if present it
    // must be a string of at most MaxLabelLength characters, and it counts toward the character
    // total.
    bool look(const QJsonObject &object, Record &record)
    {
        const auto p = pen(object.value(QStringLiteral("pen")));
        const auto c = color(object.value(QStringLiteral("textColor")));
        const auto f = font(object.value(QStringLiteral("font")));
        if (!p || !c || !f)
            return false;
        record.pen = *p;
        record.textColor = *c;
        record.font = *f;
        if (object.contains(QStringLiteral("label"))) {
            const QJsonValue label = object.value(QStringLiteral("label"));
            if (!label.isString() || label.toString().size() > AnnotationSidecar::MaxLabelLength)
                return false;
            record.label = label.toString();
            if (!countText(record.label))
                return false;
        }
        return true;
    }

    bool item(const QJsonValue &value, Record &record)
    {
        const QJsonObject object = value.toObject();
        if (!value.isObject())
            return false;
        // A missing or non-string "type" gives an empty kind, which matches no branch and is
        // refused by the last line.
        record.kind = object.value(QStringLiteral("type")).toString();
        const auto pos = point(object.value(QStringLiteral("pos")));
        const auto z = coordinate(object.value(QStringLiteral("z")));
        if (!pos || !z)
            return false;
        record.pos = *pos;
        record.z = *z;
        // The points are fetched once, and each branch applies its own count.
        const QJsonValue points = object.value(QStringLiteral("points"));
        if (record.kind == ArrowKind || record.kind == LineKind) {
            const auto p = pen(object.value(QStringLiteral("pen")));
            if (!p)
                return false;
            record.pen = *p;
            // Arrows and lines need exactly two points.
            return pointList(points, 2, 2, record.points);
        }
        if (record.kind == FreehandKind) {
            const auto p = pen(object.value(QStringLiteral("pen")));
            if (!p)
                return false;
            record.pen = *p;
            // A freehand stroke needs at least one point.
            return pointList(points, 1, AnnotationSidecar::MaxPoints, record.points);
        }
        if (record.kind == RectangleKind) {
            const auto p = pen(object.value(QStringLiteral("pen")));
            const QJsonArray r = object.value(QStringLiteral("rect")).toArray();
            // The rect must have exactly four entries; x and y may be negative, but width and
            // height may not.
            if (!p || r.size() != 4)
                return false;
            const auto x = coordinate(r.at(0));
            const auto y = coordinate(r.at(1));
            const auto w = number(r.at(2), 0, AnnotationSidecar::MaxCoordinate);
            const auto h = number(r.at(3), 0, AnnotationSidecar::MaxCoordinate);
            if (!x || !y || !w || !h)
                return false;
            record.pen = *p;
            record.rect = QRectF(*x, *y, *w, *h);
            return true;
        }
        if (record.kind == NoteKind) {
            const QJsonValue text = object.value(QStringLiteral("text"));
            const auto f = font(object.value(QStringLiteral("font")));
            const auto c = color(object.value(QStringLiteral("color")));
            // A note needs non-empty text of at most MaxTextLength characters, and that text also
            // counts toward the file-wide character total.
            if (!text.isString() || text.toString().isEmpty()
                || text.toString().size() > AnnotationSidecar::MaxTextLength || !f || !c)
                return false;
            record.text = text.toString();
            if (!countText(record.text))
                return false;
            record.font = *f;
            record.textColor = *c;
            return true;
        }
        if (record.kind == MeasureLineKind || record.kind == DiameterCircleKind
            || record.kind == RadiusCircleKind)
            return look(object, record) && pointList(points, 2, 2, record.points);
        if (record.kind == AngleKind)
            return look(object, record) && pointList(points, 3, 3, record.points);
        if (record.kind == ContinuousLineKind)
            return look(object, record) && pointList(points, 2, AnnotationSidecar::MaxPoints, record.points);
        // A scale bar needs nothing beyond pos and z; any unknown kind is refused here.
        return record.kind == ScaleBarKind;
    }
};

// How deeply `value` nests arrays and objects, counting no further than `limit`.
int depthOf(const QJsonValue &value, int limit)
{
    // Once limit runs out the walk stops descending, which bounds the recursion on deep input. The
    // count is exact for values nested less deeply than limit; anything nested limit or more
    // levels deep reports limit + 1.
    if (limit <= 0)
        return 1;
    int deepest = 0;
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            deepest = std::max(deepest, depthOf(v, limit - 1));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            deepest = std::max(deepest, depthOf(it.value(), limit - 1));
    } else {
        // Scalars add no depth; for example {"items":[{"pos":[1,2]}]} yields 0 for the numbers, 1
        // for the pos array, 2 for its object, 3 for the items array and 4 for the root.
        return 0;
    }
    return deepest + 1;
}

// Relies on Reader having checked the point count for each kind; an angle, for example, reads
// points 0 to 2. Measurement items and the scale bar are built with the scene, and items are
// returned still owned so that decode can add them all together.
std::unique_ptr<QGraphicsItem> makeItem(const Record &record, DiagramScene &scene)
{
    std::unique_ptr<QGraphicsItem> made;
    if (record.kind == ArrowKind || record.kind == LineKind) {
        std::unique_ptr<QGraphicsLineItem> line(record.kind == ArrowKind ? new Arrow : new QGraphicsLineItem);
        line->setLine(QLineF(record.points.at(0), record.points.at(1)));
        line->setPen(record.pen);
        made = std::move(line);
    } else if (record.kind == FreehandKind) {
        // The stroke starts at the first point and is joined by straight lines; a single point
        // gives a path with only a starting position.
        QPainterPath path(record.points.first());
        for (int i = 1; i < record.points.size(); ++i)
            path.lineTo(record.points.at(i));
        auto stroke = std::make_unique<QGraphicsPathItem>(path);
        stroke->setPen(record.pen);
        made = std::move(stroke);
    } else if (record.kind == RectangleKind) {
        auto rect = std::make_unique<QGraphicsRectItem>(record.rect);
        rect->setPen(record.pen);
        made = std::move(rect);
    } else if (record.kind == NoteKind) {
        auto note = std::make_unique<DiagramTextItem>();
        note->setFont(record.font);
        note->setPlainText(record.text);
        note->setDefaultTextColor(record.textColor);
        made = std::move(note);
    } else if (record.kind == MeasureLineKind) {
        auto line = std::make_unique<MeasureLine>(nullptr, &scene);
        line->setLine(QLineF(record.points.at(0), record.points.at(1)));
        line->setLook({record.pen, record.textColor, record.font});
        made = std::move(line);
    } else if (record.kind == DiameterCircleKind || record.kind == RadiusCircleKind) {
        std::unique_ptr<MeasureCircle> circle(record.kind == DiameterCircleKind
                                                  ? new MeasureCircle(nullptr, &scene)
                                                  : new MeasureHalfCircle(nullptr, &scene));
        circle->setLine(QLineF(record.points.at(0), record.points.at(1)));
        circle->setLook({record.pen, record.textColor, record.font});
        made = std::move(circle);
    } else if (record.kind == AngleKind) {
        auto angle = std::make_unique<MeasureAngle>(nullptr, &scene);
        // Both arms start at the stored vertex.
        angle->setArms(QLineF(record.points.at(0), record.points.at(1)),
                       QLineF(record.points.at(0), record.points.at(2)));
        angle->setLook({record.pen, record.textColor, record.font});
        made = std::move(angle);
    } else if (record.kind == ContinuousLineKind) {
        auto chain = std::make_unique<MeasurePolyLine>(nullptr, &scene);
        chain->setPoints(record.points);
        chain->setLook({record.pen, record.textColor, record.font});
        made = std::move(chain);
    } else if (record.kind == ScaleBarKind) {
        made = std::make_unique<ScaleBarItem>(&scene);
    }
    if (made) {
        made->setPos(record.pos);
        made->setZValue(record.z);
        // The label is set once the item exists, and only when the file held one.
        if (!record.label.isEmpty())
            Measurements::setLabel(made.get(), record.label);
    }
    return made;
}
} // namespace

QString AnnotationSidecar::pathFor(const QString &picture)
{
    return CaptureFiles::annotationsPathFor(picture);
}

bool AnnotationSidecar::hasAnnotations(const DiagramScene &scene)
{
    // This is true when at least one visible item would be written by encode.
    return !itemsJson(scene).isEmpty();
}

QByteArray AnnotationSidecar::encode(const DiagramScene &scene, QSize picture, int unit)
{
    const QJsonArray items = itemsJson(scene);
    // The version stays 1 unless some item is a continuous line, so files without one keep the
    // older version number.
    int version = 1;
    for (const QJsonValue &item : items)
        if (item.toObject().value(QStringLiteral("type")).toString() == ContinuousLineKind)
            version = ContinuousLineVersion;
    QJsonObject root{{QStringLiteral("format"), FormatName},
                     {QStringLiteral("version"), version},
                     {QStringLiteral("picture"), QJsonObject{{QStringLiteral("width"), picture.width()},
                                                             {QStringLiteral("height"), picture.height()}}},
                     {QStringLiteral("items"), items}};
    // The unit is written only for an index within str_units; any other value leaves the key out,
    // and decode then leaves the caller's unit unchanged.
    if (unit >= 0 && unit < UnitCount)
        root.insert(QStringLiteral("unit"), QString::fromUtf8(str_units[unit]));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool AnnotationSidecar::decode(const QByteArray &data, DiagramScene *scene, QSize picture, int *unit,
                               QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The byte limit is checked before parsing, so oversized input is never handed to the JSON
    // parser.
    if (data.size() > MaxBytes)
        return refuse(tr("It is larger than %1 MB.").arg(MaxBytes / (1024 * 1024)));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(
            tr("It is damaged (%1 at byte %2).").arg(parseError.errorString()).arg(parseError.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != FormatName)
        return refuse(tr("It is not a file of drawings and measurements."));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // The version must be a whole number of at least 1, so a version of 1.5 or 0 is refused as
    // damaged.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        return refuse(tr("It is damaged (no version)."));
    if (version.toDouble() > Version)
        return refuse(tr("It was written by a newer version of the program (format %1; this version reads "
                         "format %2).")
                          .arg(version.toDouble())
                          .arg(Version));
    // Passing MaxDepth + 1 lets depthOf tell a file at MaxDepth apart from a deeper one without
    // walking further.
    if (depthOf(root, MaxDepth + 1) > MaxDepth)
        return refuse(tr("It is nested more deeply than %1 levels.").arg(MaxDepth));
    const QJsonObject size = root.value(QStringLiteral("picture")).toObject();
    const QJsonValue width = size.value(QStringLiteral("width"));
    const QJsonValue height = size.value(QStringLiteral("height"));
    if (!width.isDouble() || !height.isDouble())
        return refuse(tr("It is damaged (no picture size)."));
    // The picture size must match exactly, so annotations never land on a picture of another size.
    if (width.toDouble() != picture.width() || height.toDouble() != picture.height())
        return refuse(tr("It was made for a picture of %1 × %2 pixels; this one has %3 × %4.")
                          .arg(width.toDouble())
                          .arg(height.toDouble())
                          .arg(picture.width())
                          .arg(picture.height()));
    const QJsonValue itemsValue = root.value(QStringLiteral("items"));
    const QJsonArray items = itemsValue.toArray();
    if (!itemsValue.isArray())
        return refuse(tr("It is damaged (no list of items)."));
    if (items.size() > MaxItems)
        return refuse(tr("It holds more than %1 items.").arg(MaxItems));

    Reader reader;
    // Every record is filled before any item is made, so one bad item refuses the whole file and
    // leaves the scene untouched.
    std::vector<Record> records(size_t(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        if (!reader.item(items.at(i), records[size_t(i)]))
            return refuse(reader.error.isEmpty() ? tr("Its item %1 is damaged.").arg(i + 1) : reader.error);
    }

    // Without a scene only validation runs, which is how save checks its own output.
    if (!scene)
        return true;
    // All items are built before any is added, so the scene receives the whole set together;
    // release passes ownership to the scene.
    std::vector<std::unique_ptr<QGraphicsItem>> made;
    made.reserve(records.size());
    for (const Record &record : records)
        made.push_back(makeItem(record, *scene));
    for (auto &item : made)
        scene->addRestoredItem(item.release());
    // The unit is matched by name; a missing or unknown name leaves *unit unchanged.
    if (unit) {
        const QString name = root.value(QStringLiteral("unit")).toString();
        for (int u = 0; u < UnitCount; ++u)
            if (name == QString::fromUtf8(str_units[u]))
                *unit = u;
    }
    return true;
}

AnnotationSidecar::Result AnnotationSidecar::load(const QString &path, DiagramScene &scene, QSize picture,
                                                  int *unit, QString *error)
{
    // The sidecar's own path is derived from the picture path passed in.
    const QString sidecar = pathFor(path);
    const QFileInfo info(sidecar);
    // A missing file is Missing rather than Refused, so a picture without annotations yields no
    // error message.
    if (!info.exists())
        return Missing;
    if (!info.isFile()) {
        if (error)
            *error = tr("It is not a regular file.");
        return Refused;
    }
    if (info.size() > MaxBytes) {
        if (error)
            *error = tr("It is larger than %1 MB.").arg(MaxBytes / (1024 * 1024));
        return Refused;
    }
    QFile file(sidecar);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return Refused;
    }
    // It may have grown since it was looked at.
    const QByteArray data = file.read(MaxBytes + 1);
    // Reading at most MaxBytes + 1 bytes means a file that grew past the limit reaches decode one
    // byte too large and is refused there, instead of being parsed as truncated JSON.
    return decode(data, &scene, picture, unit, error) ? Restored : Refused;
}

bool AnnotationSidecar::save(const QString &path, const DiagramScene &scene, QSize picture, int unit,
                             QString *error)
{
    const QString sidecar = pathFor(path);
    // With nothing to save and no earlier file, nothing is created. When an earlier file exists,
    // it is overwritten even with an empty item list, so deleted drawings do not return on the
    // next load.
    if (!hasAnnotations(scene) && !QFileInfo::exists(sidecar))
        return true;
    const QByteArray data = encode(scene, picture, unit);
    // Nothing is written that could not be read back.
    QString why;
    // The read-back uses the same picture size and no scene, so it checks the encoded bytes
    // against every limit without building any items.
    if (!decode(data, nullptr, picture, nullptr, &why)) {
        if (error)
            *error = tr("The drawings cannot be kept: %1").arg(why);
        return false;
    }
    return SafeFile::writeAll(sidecar, data, error);
}
