#ifndef COMMANDS_H
#define COMMANDS_H

#include <QList>
#include <QPointF>
#include <QString>
#include <QUndoCommand>

class MeasurePolyLine;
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

// An item the user dragged to another place; it has moved already when the
// command is pushed.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QGraphicsItem *item, QPointF from, QPointF to, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QGraphicsItem *movedItem() const { return item; }

private:
    QGraphicsItem *item;
    QPointF from;
    QPointF to;
};

// Takes items off the picture. They stay in the scene, hidden, so that the
// scene keeps owning them whichever other command refers to them.
class HideCommand : public QUndoCommand
{
public:
    explicit HideCommand(const QList<QGraphicsItem *> &items, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> hiddenItems() const { return items; }

private:
    QList<QGraphicsItem *> items;
};

// Gives a measurement another label.
class LabelCommand : public QUndoCommand
{
public:
    LabelCommand(QGraphicsItem *item, const QString &label, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QGraphicsItem *labelledItem() const { return item; }

private:
    QGraphicsItem *item;
    QString before;
    QString after;
};

// Adds a point to a continuous line recorded before it.
class AddPointCommand : public QUndoCommand
{
public:
    AddPointCommand(MeasurePolyLine *line, QPointF point, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QGraphicsItem *extendedItem() const;

private:
    MeasurePolyLine *line;
    QPointF point;
};

// Whether `command`, or one of its children, works on `item`.
bool commandRefersTo(const QUndoCommand *command, const QGraphicsItem *item);

#endif // COMMANDS_H
