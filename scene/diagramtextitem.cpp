/*
 * Text note that switches text editing on when double-clicked, and off again when the focus
 * leaves, reporting that through lostFocus.
 */
#include "diagramtextitem.h"

DiagramTextItem::DiagramTextItem(QGraphicsItem *parent, QGraphicsScene *)
    : QGraphicsTextItem(parent)
{
}

DiagramTextItem::~DiagramTextItem() = default;

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction)
        setTextInteractionFlags(Qt::TextEditorInteraction);
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

void DiagramTextItem::focusOutEvent(QFocusEvent *event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Emitted after editing is switched off, so a receiver already sees the item as not editable.
    emit lostFocus(this);
    QGraphicsTextItem::focusOutEvent(event);
}
