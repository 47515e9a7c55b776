/*
 * Turns scene items into text so that two scenes, such as one before saving and one after
 * restoring, can be compared with a single list comparison. describe() joins the type, position,
 * z-value and measurement label of an item with the geometry and look specific to its type,
 * separated by '|'. describeAll() does this for every item except pixmaps, in ascending stacking
 * order, so that a change in order also shows as a difference.
 */
#ifndef SCENEDESCRIPTION_H
#define SCENEDESCRIPTION_H

#include "scene/arrow.h"
#include "scene/diagramtextitem.h"
#include "scene/measurements.h"
#include "scene/qmeasureline.h"
#include "scene/scalebaritem.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QStringList>

// Everything a restored item must keep, as text that compares as a whole.
inline QString describe(QGraphicsItem *item)
{
    // Every item contributes its type, position, z-value and Measurements::label, whatever its
    // type.
    QStringList parts{QString::number(item->type()),
                      QStringLiteral("pos %1,%2").arg(item->x()).arg(item->y()),
                      QStringLiteral("z %1").arg(item->zValue()), Measurements::label(item)};
    auto pen = [](const QPen &p) {
        // The colour is written with its alpha, so a change in transparency alone still counts as
        // a difference.
        return QStringLiteral("pen %1 %2 %3 %4 %5")
            .arg(p.color().name(QColor::HexArgb))
            .arg(p.widthF())
            .arg(int(p.style()))
            .arg(int(p.capStyle()))
            .arg(int(p.joinStyle()));
    };
    auto line = [](const QLineF &l) {
        return QStringLiteral("%1,%2-%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    };
    // A measurement's look combines its pen, text colour and font description.
    auto look = [&](const MeasureLook &l) {
        return pen(l.pen) + QLatin1Char(' ') + l.textColor.name(QColor::HexArgb) + QLatin1Char(' ')
               + l.font.toString();
    };
    switch (item->type()) {
    // Arrows are read through QGraphicsLineItem's line and pen, like plain lines.
    case Arrow::Type:
    case QGraphicsLineItem::Type:
        parts << line(static_cast<QGraphicsLineItem *>(item)->line())
              << pen(static_cast<QGraphicsLineItem *>(item)->pen());
        break;
    case QGraphicsPathItem::Type: {
        const QPainterPath path = static_cast<QGraphicsPathItem *>(item)->path();
        // Every path element is listed with its kind and point, so two paths with the same ends
        // but a different course differ.
        for (int i = 0; i < path.elementCount(); ++i)
            parts << QStringLiteral("%1:%2,%3")
                         .arg(int(path.elementAt(i).type))
                         .arg(path.elementAt(i).x)
                         .arg(path.elementAt(i).y);
        parts << pen(static_cast<QGraphicsPathItem *>(item)->pen());
        break;
    }
    case QGraphicsRectItem::Type: {
        const QRectF r = static_cast<QGraphicsRectItem *>(item)->rect();
        parts << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
              << pen(static_cast<QGraphicsRectItem *>(item)->pen());
        break;
    }
    case DiagramTextItem::Type: {
        auto *note = static_cast<DiagramTextItem *>(item);
        parts << note->toPlainText() << note->font().toString()
              << note->defaultTextColor().name(QColor::HexArgb);
        break;
    }
    case MeasureLine::Type:
        parts << line(static_cast<MeasureLine *>(item)->line())
              << look(static_cast<MeasureLine *>(item)->look());
        break;
    case MeasureCircle::Type:
    // A half circle is read through MeasureCircle's line and look.
    case MeasureHalfCircle::Type:
        parts << line(static_cast<MeasureCircle *>(item)->line())
              << look(static_cast<MeasureCircle *>(item)->look());
        break;
    case MeasureAngle::Type: {
        auto *angle = static_cast<MeasureAngle *>(item);
        // An angle is kept as its two arms plus its look.
        parts << line(angle->firstArm) << line(angle->secondArm) << look(angle->look());
        break;
    }
    // Only the label is added for the scale bar; its position is already among the common parts.
    case ScaleBarItem::Type:
        parts << static_cast<ScaleBarItem *>(item)->text();
        break;
    // Other types are compared on the common parts alone.
    default:
        break;
    }
    return parts.join(QLatin1Char('|'));
}

inline QStringList describeAll(const QGraphicsScene &scene)
{
    QStringList all;
    // Ascending order puts the bottom item first, so the order of the list follows the stacking.
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
        if (item->type() != QGraphicsPixmapItem::Type) // the picture
            all << describe(item);
    return all;
}

#endif // SCENEDESCRIPTION_H
