/*
 * Builds a preview window's actions, menus, tool bars, status bar and shortcuts, in that order,
 * because each step uses what the one before made. Nearly every trigger is connected by a SLOT()
 * string to the window, which must therefore have those slots. Actions on line and text properties
 * carry the address of their DrawingProperty record so the window can tell which record to change.
 * Tool, unit and calibration entries carry in their data the scene mode, unit or command number
 * they stand for.
 */
#include "previewactions.h"

#include "capture/magnificationedit.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "windowtext.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {
// Property actions find their record again by its address.
QVariant addressOf(DrawingProperty *property)
{
    // The record's address as an integer; it must outlive the menu actions that carry it.
    return qlonglong(reinterpret_cast<quintptr>(property));
}

QWidget *expandingSpacer()
{
    auto *spacer = new QWidget;
    // Takes all free space, pushing the widgets after it to the right end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return spacer;
}
} // namespace

PreviewActions::PreviewActions(QMainWindow *window, const Records &records, QUndoStack *history,
                               QAction *measurementsToggle)
    : QObject(window)
    , m_window(window)
    , m_records(records)
{
    // Menus use the records and tool groups, tool bars use the menus and actions, and the keys
    // need every action to exist.
    createActions(history);
    createMenus(measurementsToggle);
    createToolbars();
    createStatusBar();
    createKeys();
}

void PreviewActions::retranslateUi()
{
    // Only the slider's tooltip is set here; the other texts are set once, at construction.
    m_scaleSlider->setToolTip(WindowText::tr("Adjust Preview size"));
}

QIcon PreviewActions::colorIcon(const QColor &color)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QIcon PreviewActions::colorToolButtonIcon(const QString &imageFile, const QColor &color)
{
    QPixmap pixmap(50, 80);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPixmap image(imageFile);
    // The top-left 42 × 42 of the image is scaled into the upper 50 × 60, and the colour fills a
    // 20-pixel strip below it.
    painter.drawPixmap(QRect(0, 0, 50, 60), image, QRect(0, 0, 42, 42));
    painter.fillRect(QRect(0, 60, 50, 20), color);
    painter.end();
    return QIcon(pixmap);
}

// Actions

QAction *PreviewActions::createAction(const char *name, const QString &text, const char *icon,
                                      const char *slot)
{
    // Parented to this object; `icon` and `slot` may be null to leave out the icon or the
    // connection.
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(QIcon(QLatin1String(icon)));
    if (slot)
        connect(action, SIGNAL(triggered()), m_window, slot);
    return action;
}

void PreviewActions::createActions(QUndoStack *history)
{
    m_saveAction = createAction("saveAction", WindowText::tr("Save"), ":/new/res/32/save.png", SLOT(saveJPG()));
    m_copyAction = createAction("copyAction", WindowText::tr("Copy to clipboard"), ":/new/res/32/file_copy.png",
                                SLOT(copyToClip()));
    m_copyFileAction = createAction("copyFileAction", WindowText::tr("Copy file"), ":/new/res/32/restore.png",
                                    SLOT(copyFileUrl()));
    m_previousAction = createAction("previousAction", WindowText::tr("Previous"), ":/new/res/32/back.png",
                                    SLOT(priorPic()));
    m_nextAction = createAction("nextAction", WindowText::tr("Next"), ":/new/res/32/forward.png", SLOT(nextPic()));
    // The stack's own actions enable and disable themselves as the history changes.
    m_undoAction = history->createUndoAction(this, WindowText::tr("Undo"));
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_undoAction->setIcon(QIcon(QStringLiteral(":/new/res/32/undo.png")));
    m_redoAction = history->createRedoAction(this, WindowText::tr("Redo"));
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    m_redoAction->setIcon(QIcon(QStringLiteral(":/new/res/32/redo.png")));

    // Not connected: they carry the mode their button stands for.
    m_drawDefault = new QAction(QIcon(QStringLiteral(":/new/res/32/pencil.png")), WindowText::tr("Drawing"), this);
    m_measureDefault =
        new QAction(QIcon(QStringLiteral(":/new/res/32/kruler.png")), WindowText::tr("Measurement"), this);

    m_fitAction = createAction("fitAction", WindowText::tr("Fit to window"), nullptr, SLOT(fitToWindow()));
    m_actualSizeAction = createAction("actualSizeAction", QStringLiteral("100%"), nullptr, SLOT(showActualSize()));
    m_zoomOutAction = createAction("zoomOutAction", QStringLiteral("\u2212"), nullptr, SLOT(zoomOut()));
    m_zoomInAction = createAction("zoomInAction", QStringLiteral("+"), nullptr, SLOT(zoomIn()));

    // Keys of the window itself, with no control to show them.
    m_removeAction = createAction("removeSelectedAction", WindowText::tr("Delete"), nullptr, nullptr);
    m_removeAction->setShortcut(QKeySequence::Delete);
    // Added to the window so the key works without a menu or tool bar showing the action; no slot
    // is connected to it here.
    m_window->addAction(m_removeAction);
    m_cancelAction = createAction("cancelToolAction", WindowText::tr("Cancel drawing"), nullptr, SLOT(cancelTool()));
    m_cancelAction->setShortcut(Qt::Key_Escape);
    m_window->addAction(m_cancelAction);
}

// Menus

QAction *PreviewActions::insertActiontoMenu(int data, const QString &text, QActionGroup *group, QMenu *menu,
                                            bool checkable, const char *slot)
{
    // `data` carries the mode, unit or command number the window reads back from the triggered
    // action.
    QAction *action = menu->addAction(text);
    if (group)
        group->addAction(action);
    action->setCheckable(checkable);
    action->setData(data);
    if (slot)
        connect(action, SIGNAL(triggered()), m_window, slot);
    return action;
}

void PreviewActions::createMenus(QAction *measurementsToggle)
{
    // Line properties belong to the drawing record, text properties to the note record, and the
    // measuring menu has both for the measuring record.
    m_drawMenu = createDrawingToolMenu();
    m_drawMenu->addSeparator();
    m_drawMenu->addMenu(createLineMenu(m_records.line));

    m_noteMenu = createTextMenu(m_records.note);

    m_measureMenu = createMeasureToolMenu();
    m_measureMenu->addSeparator();
    m_measureMenu->addMenu(createLineMenu(m_records.measure));
    m_measureMenu->addMenu(createTextMenu(m_records.measure));
    m_measureMenu->addMenu(createUnitMenu());
    m_measureMenu->addSeparator();
    m_measureMenu->addAction(measurementsToggle);

    m_rulerMenu = createRulerMenu();
}

QMenu *PreviewActions::createToolMenu(QActionGroup *group, std::initializer_list<ToolEntry> entries)
{
    auto *menu = new QMenu(m_window);
    for (const ToolEntry &entry : entries) {
        QAction *action = insertActiontoMenu(entry.mode, WindowText::tr(entry.text), group, menu, true, nullptr);
        action->setIcon(QIcon(QLatin1String(entry.icon)));
    }
    return menu;
}

QMenu *PreviewActions::createDrawingToolMenu()
{
    m_drawToolGroup = new QActionGroup(this);
    QMenu *menu = createToolMenu(
        m_drawToolGroup,
        {{QT_TRANSLATE_NOOP("PreviewWindow", "Line"), ":/images/linepointer.png", DiagramScene::DrawLine},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Arrow"), ":/images/arrow.png", DiagramScene::DrawArrow},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Freehand"), ":/images/curve.png", DiagramScene::DrawFreehand},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Rectangle"), ":/images/rect.png", DiagramScene::DrawRectangle}});
    // The group reports the chosen action, whose data holds its DiagramScene mode.
    connect(m_drawToolGroup, SIGNAL(triggered(QAction *)), m_window, SLOT(DrawToolChanged(QAction *)));
    return menu;
}

QMenu *PreviewActions::createMeasureToolMenu()
{
    m_measureToolGroup = new QActionGroup(this);
    QMenu *menu = createToolMenu(
        m_measureToolGroup,
        {{QT_TRANSLATE_NOOP("PreviewWindow", "Any Angle Line"), ":/images/ruler.png", DiagramScene::MeasureAnyLine},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Continuous Line"), ":/images/lines.png",
          DiagramScene::MeasureContinuousLine},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Radius Circle"), ":/images/halfcircle.png",
          DiagramScene::MeasureRadiusCircle},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Diameter Circle"), ":/images/circle.png",
          DiagramScene::MeasureDiameterCircle},
         {QT_TRANSLATE_NOOP("PreviewWindow", "Three Points Angle"), ":/images/angle.png",
          DiagramScene::MeasureThreePointAngle}});
    connect(m_measureToolGroup, SIGNAL(triggered(QAction *)), m_window, SLOT(MeasureToolChanged(QAction *)));
    return menu;
}

QMenu *PreviewActions::createRulerMenu()
{
    const char *slot = SLOT(AdjustMag());
    auto *menu = new QMenu(m_window);
    // The numbers 5, 0, 1, 2 and 3 are the commands of PictureSession::runMagnificationCommand;
    // Calibration is the menu's first action, which the calibrate button takes as its default.
    QAction *calibration = insertActiontoMenu(5, WindowText::tr("Calibration"), nullptr, menu, false, slot);
    calibration->setIcon(QIcon(QStringLiteral(":/new/res/32/kruler2.png")));
    menu->addSeparator();
    QMenu *set = menu->addMenu(WindowText::tr("Set Magnification"));
    insertActiontoMenu(0, WindowText::tr("Set Picture Magnification"), nullptr, set, false, slot);
    insertActiontoMenu(1, WindowText::tr("Set Capture Magnification"), nullptr, set, false, slot);
    QMenu *reset = menu->addMenu(WindowText::tr("Reset Magnification"));
    insertActiontoMenu(2, WindowText::tr("Reset Picture Magnification"), nullptr, reset, false, slot);
    insertActiontoMenu(3, WindowText::tr("Reset Capture Magnification"), nullptr, reset, false, slot);
    menu->addSeparator();
    m_scaleBarAction = menu->addAction(WindowText::tr("Scale Bar"));
    m_scaleBarAction->setObjectName(QStringLiteral("addScaleBarAction"));
    m_scaleBarAction->setStatusTip(WindowText::tr("Puts a scale bar on the picture (only for a picture with a magnification)"));
    connect(m_scaleBarAction, SIGNAL(triggered()), m_window, SLOT(addScaleBar()));
    return menu;
}

QMenu *PreviewActions::createLineMenu(DrawingProperty *property)
{
    auto *menu = new QMenu(WindowText::tr("Line Properties"), m_window);
    auto *style = new PenStyleAction(SLOT(penStyleChanged(int)), m_window);
    style->setData(addressOf(property));
    style->comboBox()->blockSignals(true);
    // Qt::PenStyle minus one is the combo index; qMax maps NoPen to solid. Signals are blocked so
    // that this setting does not reach the window.
    style->comboBox()->setCurrentIndex(qMax(0, int(property->pen.style()) - 1));
    style->comboBox()->blockSignals(false);
    menu->addAction(style);
    // The spin box clamps a pen width outside 1 to 8.
    auto *width = new PenWidthAction(property->pen.width(), SLOT(penWidthChanged(int)), m_window);
    width->setData(addressOf(property));
    menu->addAction(width);
    QAction *color = menu->addAction(colorIcon(property->pen.color()), WindowText::tr("Line Color"));
    color->setData(addressOf(property));
    connect(color, SIGNAL(triggered()), m_window, SLOT(lineColorChange()));
    return menu;
}

QMenu *PreviewActions::createTextMenu(DrawingProperty *property)
{
    auto *menu = new QMenu(WindowText::tr("Text Properties"), m_window);
    QAction *font =
        menu->addAction(QIcon(QStringLiteral(":/images/text_size.png")), WindowText::tr("Choose Font"));
    font->setData(addressOf(property));
    connect(font, SIGNAL(triggered()), m_window, SLOT(handleFontChange()));
    QAction *color = menu->addAction(colorIcon(property->textColor), WindowText::tr("Text Color"));
    color->setData(addressOf(property));
    connect(color, SIGNAL(triggered()), m_window, SLOT(textColorChange()));
    return menu;
}

QMenu *PreviewActions::createUnitMenu()
{
    auto *menu = new QMenu(WindowText::tr("Set Units"), m_window);
    m_unitGroup = new QActionGroup(this);
    m_unitGroup->setExclusive(true);
    // Millimetres are checked at the start; the exclusive group keeps exactly one unit checked.
    insertActiontoMenu(UnitMillimetre, WindowText::tr("mm"), m_unitGroup, menu, true, nullptr)->setChecked(true);
    insertActiontoMenu(UnitMicrometre, WindowText::tr("µm"), m_unitGroup, menu, true, nullptr);
    insertActiontoMenu(UnitCentimetre, WindowText::tr("cm"), m_unitGroup, menu, true, nullptr);
    insertActiontoMenu(UnitPixel, WindowText::tr("pixel"), m_unitGroup, menu, true, nullptr);
    insertActiontoMenu(UnitInch, WindowText::tr("inch"), m_unitGroup, menu, true, nullptr);
    connect(m_unitGroup, SIGNAL(triggered(QAction *)), m_window, SLOT(unitChanged(QAction *)));
    return menu;
}

// Tool bars

void PreviewActions::createToolbars()
{
    m_toolsBar = new QToolBar(WindowText::tr("Tools"), m_window);
    m_toolsBar->setIconSize(QSize(32, 32));
    for (QAction *action : {m_saveAction, m_copyAction, m_copyFileAction, m_previousAction, m_nextAction,
                            m_undoAction, m_redoAction})
        m_toolsBar->addAction(action);

    // The order of these calls counts: a default action passes its own
    // checkable state on to its button.
    m_drawButton = new QToolButton;
    m_drawButton->setMenu(m_drawMenu);
    m_drawButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_drawButton->setCheckable(true);
    m_drawButton->setDefaultAction(m_drawDefault);
    // The first tool is checked, and its mode is copied into the button's default action, so a
    // plain click uses that tool.
    QAction *firstDraw = m_drawToolGroup->actions().first();
    firstDraw->setChecked(true);
    m_drawDefault->setData(firstDraw->data());

    // The note button has no default action, so a click on it only reaches the button group.
    m_noteButton = new QToolButton;
    m_noteButton->setIcon(QIcon(QStringLiteral(":/images/text.png")));
    m_noteButton->setText(WindowText::tr("Note"));
    m_noteButton->setToolTip(WindowText::tr("Note"));
    m_noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_noteButton->setMenu(m_noteMenu);

    m_measureButton = new QToolButton;
    m_measureButton->setDefaultAction(m_measureDefault);
    QAction *firstMeasure = m_measureToolGroup->actions().first();
    firstMeasure->setChecked(true);
    m_measureDefault->setData(firstMeasure->data());
    m_measureButton->setMenu(m_measureMenu);
    m_measureButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_measureButton->setCheckable(true);

    m_calibrateButton = new QToolButton;
    m_calibrateButton->setCheckable(true);
    m_calibrateButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_calibrateButton->setMenu(m_rulerMenu);
    // A click on the calibrate button's main part starts a calibration (command 5).
    m_calibrateButton->setDefaultAction(m_rulerMenu->actions().first());

    m_editBar = new QToolBar(WindowText::tr("Edit"), m_window);
    m_editBar->setIconSize(QSize(32, 32));
    m_editBar->addWidget(m_drawButton);
    m_editBar->addWidget(m_noteButton);
    m_editBar->addWidget(m_measureButton);
    m_editBar->addWidget(m_calibrateButton);
    m_editBar->addSeparator();
    // The ids are 0 draw, 1 measure, 2 note, 3 calibrate, not the tool bar order;
    // editToolsGroupClicked receives these.
    m_toolGroup = new QButtonGroup(this);
    m_toolGroup->addButton(m_drawButton, 0);
    m_toolGroup->addButton(m_measureButton, 1);
    m_toolGroup->addButton(m_noteButton, 2);
    m_toolGroup->addButton(m_calibrateButton, 3);
    connect(m_toolGroup, SIGNAL(buttonClicked(int)), m_window, SLOT(editToolsGroupClicked(int)));

    m_magLabel = new QLabel(WindowText::tr("Magnification: "));
    m_magEdit = new MagnificationEdit;
    m_magEdit->setObjectName(QStringLiteral("magEdit"));
    m_magEdit->setFixedWidth(88);
    m_magLabel->setBuddy(m_magEdit);
    m_magEdit->setNoneText(WindowText::tr("None"));
    // Only what is typed and finished: the field showing a value applies
    // nothing, and no prefix of a text being typed comes into force.
    connect(m_magEdit, SIGNAL(magnificationTyped(double)), m_window, SLOT(doChangeMagnification(double)));
    // The field at the right end.
    m_editBar->addWidget(expandingSpacer());
    m_editBar->addWidget(m_magLabel);
    m_editBar->addWidget(m_magEdit);

    m_window->addToolBar(m_toolsBar);
    m_window->addToolBar(m_editBar);
}

QToolButton *PreviewActions::createZoomButton(QAction *action)
{
    auto *button = new QToolButton;
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    return button;
}

void PreviewActions::createStatusBar()
{
    m_scaleSlider = new QSlider(Qt::Horizontal);
    m_scaleSlider->setFixedWidth(150);
    m_scaleSlider->setToolTip(WindowText::tr("Adjust Preview size"));
    // 1 to 300 percent, starting at 100; the value is set before the connection, so setScaleValue
    // is not called at construction.
    m_scaleSlider->setRange(1, 300);
    m_scaleSlider->setValue(100);
    connect(m_scaleSlider, SIGNAL(valueChanged(int)), m_window, SLOT(setScaleValue(int)));
    m_scaleLabel = new QLabel(QStringLiteral(" 100% "));
    m_scaleLabel->setBuddy(m_scaleSlider);

    QStatusBar *status = m_window->statusBar();
    status->addWidget(expandingSpacer(), 1);
    // Permanent, so that a passing message does not hide the zoom.
    status->addPermanentWidget(createZoomButton(m_fitAction));
    status->addPermanentWidget(createZoomButton(m_actualSizeAction));
    status->addPermanentWidget(createZoomButton(m_zoomOutAction));
    status->addPermanentWidget(m_scaleSlider);
    status->addPermanentWidget(createZoomButton(m_zoomInAction));
    status->addPermanentWidget(m_scaleLabel);
}

void PreviewActions::createKeys()
{
    auto keys = [](QAction *action, const QList<QKeySequence> &shortcuts, const QString &tip) {
        action->setShortcuts(shortcuts);
        // The tooltip is the text followed by the keys in the platform's own notation, in
        // parentheses.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            tip, QKeySequence::listToString(shortcuts, QKeySequence::NativeText)));
    };
    using Keys = QList<QKeySequence>;
    keys(m_saveAction, QKeySequence::keyBindings(QKeySequence::Save), WindowText::tr("Save"));
    keys(m_copyAction, QKeySequence::keyBindings(QKeySequence::Copy), WindowText::tr("Copy to clipboard"));
    // Plain arrow and page keys, with no modifier.
    keys(m_previousAction, Keys{Qt::Key_Left, Qt::Key_PageUp}, WindowText::tr("Previous"));
    keys(m_nextAction, Keys{Qt::Key_Right, Qt::Key_PageDown}, WindowText::tr("Next"));
    keys(m_undoAction, QKeySequence::keyBindings(QKeySequence::Undo), WindowText::tr("Undo"));
    keys(m_redoAction, QKeySequence::keyBindings(QKeySequence::Redo), WindowText::tr("Redo"));
    // Ctrl+0 fits the picture to the window, Ctrl+1 shows it at actual size.
    keys(m_fitAction, Keys{Qt::CTRL + Qt::Key_0}, WindowText::tr("Fit to window"));
    keys(m_actualSizeAction, Keys{Qt::CTRL + Qt::Key_1}, WindowText::tr("Actual size"));
    // Ctrl+= too: "+" needs Shift on many keyboards.
    keys(m_zoomInAction, Keys{QKeySequence::ZoomIn, Qt::CTRL + Qt::Key_Equal}, WindowText::tr("Zoom in"));
    // Zoom out uses only the platform's standard binding.
    keys(m_zoomOutAction, QKeySequence::keyBindings(QKeySequence::ZoomOut), WindowText::tr("Zoom out"));
}
