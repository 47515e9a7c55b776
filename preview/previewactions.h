#ifndef PREVIEWACTIONS_H
#define PREVIEWACTIONS_H

#include <QObject>

#include <initializer_list>

class MagnificationEdit;
class QAction;
class QActionGroup;
class QButtonGroup;
class QColor;
class QIcon;
class QLabel;
class QMainWindow;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;
struct DrawingProperty;

// The preview window's actions, menus, tool bars and status-bar controls,
// built in one place and handed to the window. Every control goes to the
// window's slot of its kind by name (saveJPG(), DrawToolChanged(QAction*),
// setScaleValue(int), ...). What a menu entry chooses rides in its data: a
// scene mode, a unit or a calibration command as an int, or the address of
// the property record it edits.
class PreviewActions : public QObject
{
    Q_OBJECT

public:
    // The property records of the drawing tools, the notes and the
    // measuring tools, which the property menus show and edit.
    struct Records
    {
        DrawingProperty *line;
        DrawingProperty *note;
        DrawingProperty *measure;
    };

    // `measurementsToggle` shows and hides the results table; the menus
    // offer it beside the measuring tools.
    PreviewActions(QMainWindow *window, const Records &records, QUndoStack *history,
                   QAction *measurementsToggle);

    void retranslateUi();

    // A 20 × 20 icon filled with `color`.
    static QIcon colorIcon(const QColor &color);
    // The top-left 42 × 42 pixels of `imageFile` above a band of `color`.
    static QIcon colorToolButtonIcon(const QString &imageFile, const QColor &color);

    QToolBar *toolsBar() const { return m_toolsBar; }
    QToolBar *editBar() const { return m_editBar; }
    QToolButton *drawButton() const { return m_drawButton; }
    QToolButton *noteButton() const { return m_noteButton; }
    QToolButton *measureButton() const { return m_measureButton; }
    QToolButton *calibrateButton() const { return m_calibrateButton; }
    QButtonGroup *toolGroup() const { return m_toolGroup; }
    QActionGroup *drawToolGroup() const { return m_drawToolGroup; }
    QActionGroup *measureToolGroup() const { return m_measureToolGroup; }
    QActionGroup *unitGroup() const { return m_unitGroup; }
    QSlider *scaleSlider() const { return m_scaleSlider; }
    QLabel *scaleLabel() const { return m_scaleLabel; }
    MagnificationEdit *magEdit() const { return m_magEdit; }
    // Removes the selected items; the window connects it to its scene.
    QAction *removeAction() const { return m_removeAction; }
    // Puts a scale bar on the picture; offered only with a magnification.
    QAction *scaleBarAction() const { return m_scaleBarAction; }

private:
    // A checkable entry of a tool menu and the scene mode it chooses.
    struct ToolEntry
    {
        const char *text;
        const char *icon;
        int mode;
    };

    void createActions(QUndoStack *history);
    void createMenus(QAction *measurementsToggle);
    void createToolbars();
    void createStatusBar();
    void createKeys();
    QAction *createAction(const char *name, const QString &text, const char *icon, const char *slot);
    QMenu *createToolMenu(QActionGroup *group, std::initializer_list<ToolEntry> entries);
    QMenu *createDrawingToolMenu();
    QMenu *createMeasureToolMenu();
    QMenu *createRulerMenu();
    QMenu *createLineMenu(DrawingProperty *property);
    QMenu *createTextMenu(DrawingProperty *property);
    QMenu *createUnitMenu();
    QAction *insertActiontoMenu(int data, const QString &text, QActionGroup *group, QMenu *menu,
                                bool checkable, const char *slot);
    QToolButton *createZoomButton(QAction *action);

    QMainWindow *m_window;
    Records m_records;

    QAction *m_saveAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_copyFileAction = nullptr;
    QAction *m_previousAction = nullptr;
    QAction *m_nextAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_drawDefault = nullptr;
    QAction *m_measureDefault = nullptr;
    QAction *m_fitAction = nullptr;
    QAction *m_actualSizeAction = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_cancelAction = nullptr;
    QAction *m_removeAction = nullptr;
    QAction *m_scaleBarAction = nullptr;

    QMenu *m_drawMenu = nullptr;
    QMenu *m_noteMenu = nullptr;
    QMenu *m_measureMenu = nullptr;
    QMenu *m_rulerMenu = nullptr;
    QActionGroup *m_drawToolGroup = nullptr;
    QActionGroup *m_measureToolGroup = nullptr;
    QActionGroup *m_unitGroup = nullptr;

    QToolBar *m_toolsBar = nullptr;
    QToolBar *m_editBar = nullptr;
    QToolButton *m_drawButton = nullptr;
    QToolButton *m_noteButton = nullptr;
    QToolButton *m_measureButton = nullptr;
    QToolButton *m_calibrateButton = nullptr;
    QButtonGroup *m_toolGroup = nullptr;
    QLabel *m_magLabel = nullptr;
    MagnificationEdit *m_magEdit = nullptr;
    QSlider *m_scaleSlider = nullptr;
    QLabel *m_scaleLabel = nullptr;
};

#endif // PREVIEWACTIONS_H
