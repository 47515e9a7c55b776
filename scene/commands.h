#ifndef COMMANDS_H
#define COMMANDS_H

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Records one finished item. The scene owns the item while it is in the
// scene; while an undo keeps it out, this command owns it.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *recordedItem() const { return item; }

private:
    QGraphicsItem *item;
    QGraphicsScene *scene;
    QPointF initialPosition;
};

#endif // COMMANDS_H
