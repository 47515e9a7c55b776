/*
 * Undo commands for the drawing scene, each holding a raw item pointer and just the state its undo
 * and redo swap. Adding moves the item in and out of the scene, and the command owns it while it
 * is out. Hiding keeps items in the scene. Labels go through Measurements, and a continuous line
 * gains or loses its last point. commandRefersTo() walks a command and its children, so that the
 * scene can ask whether any entry of the history still holds an item before deleting it.
 */
#include "commands.h"

#include "measurements.h"
#include "qmeasureline.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddCommand::AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , item(item)
    , scene(scene)
    , initialPosition(item->pos())
{
}

AddCommand::~AddCommand()
{
    // Out of the scene (undone, or a recorded note emptied) the item is this
    // command's alone; in the scene, the scene deletes it.
    if (!item->scene())
        delete item;
}

void AddCommand::undo()
{
    // An item already out of the scene, or in another one, is left where it is.
    if (item->scene() == scene)
        scene->removeItem(item);
    scene->update();
}

void AddCommand::redo()
{
    // On the first redo, run by push(), the item is already in the scene, so only later redos add
    // it again; the position taken at construction is then put back.
    if (!item->scene())
        scene->addItem(item);
    item->setPos(initialPosition);
    scene->clearSelection();
    scene->update();
}

MoveCommand::MoveCommand(QGraphicsItem *item, QPointF from, QPointF to, QUndoCommand *parent)
    : QUndoCommand(parent)
    , item(item)
    , from(from)
    , to(to)
{
}

void MoveCommand::undo()
{
    item->setPos(from);
}

void MoveCommand::redo()
{
    item->setPos(to);
}

HideCommand::HideCommand(const QList<QGraphicsItem *> &items, QUndoCommand *parent)
    : QUndoCommand(parent)
    , items(items)
{
}

void HideCommand::undo()
{
    for (QGraphicsItem *item : items)
        item->show();
}

void HideCommand::redo()
{
    for (QGraphicsItem *item : items) {
        item->setSelected(false);
        item->hide();
    }
}

// The old label is read here, so the command must be built before the item's label changes.
LabelCommand::LabelCommand(QGraphicsItem *item, const QString &label, QUndoCommand *parent)
    : QUndoCommand(parent)
    , item(item)
    , before(Measurements::label(item))
    , after(label)
{
}

void LabelCommand::undo()
{
    Measurements::setLabel(item, before);
}

void LabelCommand::redo()
{
    Measurements::setLabel(item, after);
}

AddPointCommand::AddPointCommand(MeasurePolyLine *line, QPointF point, QUndoCommand *parent)
    : QUndoCommand(parent)
    , line(line)
    , point(point)
{
}

// The point taken off is taken to be this command's own, which holds because the stack undoes
// later points first.
void AddPointCommand::undo()
{
    line->removeLastPoint();
}

void AddPointCommand::redo()
{
    line->appendPoint(point);
}

QGraphicsItem *AddPointCommand::extendedItem() const
{
    return line;
}

bool commandRefersTo(const QUndoCommand *command, const QGraphicsItem *item)
{
    if (!command)
        return false;
    // Each known command type is tried in turn with dynamic_cast; a type not listed here counts
    // only through its children.
    if (const auto *add = dynamic_cast<const AddCommand *>(command); add && add->recordedItem() == item)
        return true;
    if (const auto *move = dynamic_cast<const MoveCommand *>(command); move && move->movedItem() == item)
        return true;
    if (const auto *hide = dynamic_cast<const HideCommand *>(command);
        hide && hide->hiddenItems().contains(const_cast<QGraphicsItem *>(item)))
        return true;
    if (const auto *label = dynamic_cast<const LabelCommand *>(command);
        label && label->labelledItem() == item)
        return true;
    if (const auto *point = dynamic_cast<const AddPointCommand *>(command);
        point && point->extendedItem() == item)
        return true;
    // Children of a macro command are searched depth first, so an item recorded inside a group is
    // still found.
    for (int i = 0; i < command->childCount(); ++i) {
        if (commandRefersTo(command->child(i), item))
            return true;
    }
    return false;
}
