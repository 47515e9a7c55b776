#ifndef ANNOTATIONTOOLS_H
#define ANNOTATIONTOOLS_H

#include "previewactions.h"

#include <QObject>

class DiagramScene;
class QAction;
class QToolButton;
class QWidget;
struct DrawingProperty;

// What the preview's tool menus do: the drawing or measuring mode each tool
// button stands for (the chosen entry shown in bold), the unit of the
// measurements, and the pen, font and colours of the property record a menu
// entry carries. A newly built set of menus starts with the first drawing
// tool and the first measuring tool chosen, the measuring one in force.
class AnnotationTools : public QObject
{
    Q_OBJECT

public:
    // Button ids of the actions' tool group.
    enum Tool { DrawTool, MeasureTool, NoteTool, CalibrateTool };

    // `dialogParent` carries the colour and font dialogs.
    AnnotationTools(DiagramScene *scene, PreviewActions *actions, const PreviewActions::Records &records,
                    QWidget *dialogParent);

    // An entry of the drawing (measuring) tool menu becomes the mode of the
    // drawing (measuring) button, and the scene's mode at once.
    void chooseDrawTool(QAction *entry);
    void chooseMeasureTool(QAction *entry);
    // The mode the button with the group id `tool` stands for.
    void useTool(int tool);
    void chooseUnit(QAction *entry);
    // Shows `unit` as chosen and makes it the measurements' unit.
    void showUnit(int unit);

    // The record whose address `action` carries; null for any other.
    DrawingProperty *propertyOf(QObject *action) const;
    // Each asks with the toolkit's dialog; a cancelled dialog changes nothing.
    void editLineColor(QAction *action);
    void editTextColor(QAction *action);
    void editFont(QAction *action);
    // Pen style numbers start at 1 (solid) for the combo box's first entry.
    void setPenStyle(QObject *action, int index);
    void setPenWidth(QObject *action, int width);

    // Esc: drops what is being drawn; with nothing under way, leaves the
    // tool for choosing and moving items, and there clears the selection.
    void cancelTool();
    // Takes the topmost item off the picture, leaving the undo history and
    // the items it refers to intact.
    void removeTopItem();

private:
    void markChosen(QToolButton *button);

    DiagramScene *m_scene;
    PreviewActions *m_actions;
    PreviewActions::Records m_records;
    QWidget *m_dialogParent;
};

#endif // ANNOTATIONTOOLS_H
