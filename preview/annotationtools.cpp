/*
 * Applies the preview's tool menus to the scene and to the menu records. A chosen drawing or
 * measuring entry copies its data, a scene mode number, into its tool button's default action and
 * bolds the checked entries; useTool then turns that stored number into the scene's mode. The
 * colour, font and pen methods find the DrawingProperty whose address an action's data holds, and
 * change it only when a dialog is accepted. cancelTool and removeTopItem work on the scene and its
 * undo stack.
 */
#include "annotationtools.h"

#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFontDialog>
#include <QGraphicsItem>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

AnnotationTools::AnnotationTools(DiagramScene *scene, PreviewActions *actions,
                                 const PreviewActions::Records &records, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_scene(scene)
    , m_actions(actions)
    , m_records(records)
    , m_dialogParent(dialogParent)
{
    // Both buttons get their mode here; the measuring call comes second, so its mode is the one
    // left on the scene.
    chooseDrawTool(actions->drawToolGroup()->checkedAction());
    chooseMeasureTool(actions->measureToolGroup()->checkedAction());
}

void AnnotationTools::markChosen(QToolButton *button)
{
    for (QAction *action : button->menu()->actions()) {
        QFont font = action->font();
        // Every entry is reset on each call, 75 for checked and 50 otherwise, so a previously
        // chosen entry loses its bold.
        font.setWeight(action->isChecked() ? 75 : 50);
        action->setFont(font);
    }
}

void AnnotationTools::chooseDrawTool(QAction *entry)
{
    // The button's default action keeps the chosen mode, so a later useTool(DrawTool) brings the
    // same mode back without the menu.
    m_actions->drawButton()->defaultAction()->setData(entry->data());
    markChosen(m_actions->drawButton());
    useTool(DrawTool);
}

void AnnotationTools::chooseMeasureTool(QAction *entry)
{
    m_actions->measureButton()->defaultAction()->setData(entry->data());
    markChosen(m_actions->measureButton());
    useTool(MeasureTool);
}

void AnnotationTools::useTool(int tool)
{
    switch (tool) {
    case DrawTool:
        // The data read back is the DiagramScene::Mode number that chooseDrawTool copied from the
        // menu entry.
        m_scene->setMode(DiagramScene::Mode(m_actions->drawButton()->defaultAction()->data().toInt()));
        break;
    case MeasureTool:
        m_scene->setMode(DiagramScene::Mode(m_actions->measureButton()->defaultAction()->data().toInt()));
        break;
    case NoteTool:
        m_scene->setMode(DiagramScene::InsertNote);
        break;
    // Any other id, CalibrateTool included, ends here.
    default:
        m_scene->setMode(DiagramScene::Calibrate);
        break;
    }
}

void AnnotationTools::chooseUnit(QAction *entry)
{
    m_records.measure->unit = entry->data().toInt();
    m_scene->measuringChanged();
}

void AnnotationTools::showUnit(int unit)
{
    // Unlike chooseUnit, this also checks the matching entry of the unit group and unchecks every
    // other one, so a unit set from elsewhere shows in the menu.
    m_records.measure->unit = unit;
    for (QAction *action : m_actions->unitGroup()->actions())
        action->setChecked(action->data().toInt() == unit);
    m_scene->measuringChanged();
}

DrawingProperty *AnnotationTools::propertyOf(QObject *source) const
{
    auto *action = qobject_cast<QAction *>(source);
    if (!action)
        return nullptr;
    // The action's data holds a record's address as an integer; it is compared against the three
    // records, so any other number gives null and the callers below then do nothing.
    const quintptr address = quintptr(action->data().toLongLong());
    for (DrawingProperty *property : {m_records.line, m_records.measure, m_records.note}) {
        if (reinterpret_cast<quintptr>(property) == address)
            return property;
    }
    return nullptr;
}

void AnnotationTools::editLineColor(QAction *action)
{
    DrawingProperty *property = propertyOf(action);
    if (!property)
        return;
    const QColor color = QColorDialog::getColor(property->pen.color(), m_dialogParent, QString());
    // An invalid colour is what a cancelled colour dialog returns.
    if (!color.isValid())
        return;
    property->pen.setColor(color);
    action->setIcon(PreviewActions::colorIcon(color));
}

void AnnotationTools::editTextColor(QAction *action)
{
    DrawingProperty *property = propertyOf(action);
    if (!property)
        return;
    const QColor color = QColorDialog::getColor(property->textColor, m_dialogParent, QString());
    if (!color.isValid())
        return;
    property->textColor = color;
    action->setIcon(PreviewActions::colorIcon(color));
}

void AnnotationTools::editFont(QAction *action)
{
    DrawingProperty *property = propertyOf(action);
    if (!property)
        return;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, property->font, m_dialogParent, QString());
    if (!ok)
        return;
    property->font = font;
    action->setFont(font);
}

void AnnotationTools::setPenStyle(QObject *action, int index)
{
    if (DrawingProperty *property = propertyOf(action))
        property->setPenStyle(index + 1);
}

void AnnotationTools::setPenWidth(QObject *action, int width)
{
    if (DrawingProperty *property = propertyOf(action))
        property->pen.setWidth(width);
}

void AnnotationTools::cancelTool()
{
    // When a drawing under way was dropped, that is all this Esc does.
    if (m_scene->cancelDrawing())
        return;
    if (m_scene->currentMode() == DiagramScene::Pointer) {
        m_scene->clearSelection();
        return;
    }
    // Nothing under way: back to choosing and moving items.
    m_scene->setMode(DiagramScene::Pointer);
    QButtonGroup *group = m_actions->toolGroup();
    if (QAbstractButton *checked = group->checkedButton()) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted for the
        // moment to leave no tool button checked.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

void AnnotationTools::removeTopItem()
{
    // A scene of one item or none is left as it is.
    if (m_scene->items().size() <= 1)
        return;
    // Descending stacking order puts the topmost item first.
    QGraphicsItem *top = m_scene->items(Qt::DescendingOrder).first();
    // A recorded item stays with its command, which owns it out of the scene.
    const QUndoStack *history = m_scene->undoStack;
    // Every command on the stack is searched, including those above the current index.
    for (int i = 0; i < history->count(); ++i) {
        const auto *command = dynamic_cast<const AddCommand *>(history->command(i));
        if (command && command->recordedItem() == top) {
            m_scene->removeItem(top);
            return;
        }
    }
    // Moved or labelled since it was restored: those commands still look at
    // it, so the scene keeps it, out of sight.
    if (m_scene->isReferenced(top)) {
        top->hide();
        return;
    }
    // Reached only by an item no AddCommand recorded and the scene reports as unreferenced.
    m_scene->discardItem(top);
}
