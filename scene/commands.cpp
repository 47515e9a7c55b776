#include "commands.h"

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
    if (item->scene() == scene)
        scene->removeItem(item);
    scene->update();
}

void AddCommand::redo()
{
    if (!item->scene())
        scene->addItem(item);
    item->setPos(initialPosition);
    scene->clearSelection();
    scene->update();
}
