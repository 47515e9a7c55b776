// The preview's actions and menus, built onto a window that only notes which
// of its slots each control reaches.
#include "capture/magnificationedit.h"
#include "preview/penstyleaction.h"
#include "preview/penwidthaction.h"
#include "preview/previewactions.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "menuentry.h"
#include "slotrecorder.h"
#include "testharness.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace {
// By object name, else by text.
QAction *findAction(QObject *window, const QString &key)
{
    // Looks the key up by object name first and falls back to the first action whose text matches;
    // returns null when neither finds one.
    if (auto *named = window->findChild<QAction *>(key))
        return named;
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == key)
            return action;
    return nullptr;
}

// Looks one menu level down only: the menu's own actions are skipped unless they open a submenu.
// It returns the first action in those submenus that casts to T.
template<typename T>
T *widgetAction(QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (action->menu())
            for (QAction *inner : action->menu()->actions())
                if (auto *found = qobject_cast<T *>(inner))
                    return found;
    return nullptr;
}

// Reads the action's data as a number and turns it back into an address, which the tests compare
// with the address of a DrawingProperty record.
quintptr addressOf(const QObject *action)
{
    return quintptr(qobject_cast<const QAction *>(action)->data().toLongLong());
}
} // namespace

// Each test gets a new recording window and new records, so every recorded call comes from the
// control a test touched.
class TestPreviewActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buildingCallsNothing();
    void actionsReachTheirSlots_data();
    void actionsReachTheirSlots();
    void controlsReachTheirSlots();
    void propertyActionsCarryTheirRecord_data();
    void propertyActionsCarryTheirRecord();
    void penActionsShowAndReachTheirRecord();
    void fieldAndZoomWhereTheyBelong();

private:
    QButtonGroup *toolGroup() const { return actions->toolGroup(); }

    // Records, in order, each slot the built controls reach, with the sender and any argument.
    std::unique_ptr<SlotRecorder> window;
    DrawingProperty line, note, measure;
    std::unique_ptr<QUndoStack> history;
    // Handed to PreviewActions from outside; the test expects to find this same object in the
    // measure menu.
    std::unique_ptr<QAction> toggle;
    PreviewActions *actions = nullptr;
};

// The pens are set so each record looks different: line is green and measure is a red dotted line
// of width 3. That lets the pen widgets show which record they read.
void TestPreviewActions::init()
{
    line = DrawingProperty();
    note = DrawingProperty();
    measure = DrawingProperty();
    line.pen.setColor(Qt::green);
    measure.pen.setColor(Qt::red);
    measure.pen.setStyle(Qt::DotLine);
    measure.pen.setWidth(3);
    window = std::make_unique<SlotRecorder>();
    history = std::make_unique<QUndoStack>();
    toggle = std::make_unique<QAction>(QStringLiteral("Measurements"));
    actions = new PreviewActions(window.get(), {&line, &note, &measure}, history.get(), toggle.get());
}

// window goes first, while the toggle and undo stack it was given still exist.
void TestPreviewActions::cleanup()
{
    window.reset();
    toggle.reset();
    history.reset();
}

// Construction alone reaches no slot. Each button's first entries are checked, and its default
// action carries that mode as data.
void TestPreviewActions::buildingCallsNothing()
{
    QVERIFY(window->calls.isEmpty());
    // The first entries are chosen, their modes in the buttons' default actions.
    QVERIFY(menuEntry(actions->drawButton()->menu(), QStringLiteral("Line"))->isChecked());
    QVERIFY(menuEntry(actions->measureButton()->menu(), QStringLiteral("Any Angle Line"))->isChecked());
    QVERIFY(menuEntry(actions->measureButton()->menu(), QStringLiteral("mm"))->isChecked());
    QCOMPARE(actions->drawButton()->defaultAction()->data().toInt(), int(DiagramScene::DrawLine));
    QCOMPARE(actions->measureButton()->defaultAction()->data().toInt(), int(DiagramScene::MeasureAnyLine));
    QVERIFY(actions->measureButton()->menu()->actions().contains(toggle.get()));
}

// none (-1) skips the data check. Magnification entries carry the command numbers 0, 1, 2, 3 and
// 5. Command 4 has no entry, matching the picture-session test where command 4 changes nothing.
void TestPreviewActions::actionsReachTheirSlots_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("data");
    const int none = -1;
    QTest::newRow("Save") << "saveAction" << "saveJPG" << none;
    QTest::newRow("Copy to clipboard") << "copyAction" << "copyToClip" << none;
    QTest::newRow("Copy file") << "copyFileAction" << "copyFileUrl" << none;
    QTest::newRow("Previous") << "previousAction" << "priorPic" << none;
    QTest::newRow("Next") << "nextAction" << "nextPic" << none;
    QTest::newRow("Fit to window") << "fitAction" << "fitToWindow" << none;
    QTest::newRow("100%") << "actualSizeAction" << "showActualSize" << none;
    QTest::newRow("Zoom in") << "zoomInAction" << "zoomIn" << none;
    QTest::newRow("Zoom out") << "zoomOutAction" << "zoomOut" << none;
    QTest::newRow("Esc") << "cancelToolAction" << "cancelTool" << none;
    QTest::newRow("Scale Bar") << "addScaleBarAction" << "addScaleBar" << none;
    QTest::newRow("Calibration") << "Calibration" << "AdjustMag" << 5;
    QTest::newRow("Set Picture Magnification") << "Set Picture Magnification" << "AdjustMag" << 0;
    QTest::newRow("Set Capture Magnification") << "Set Capture Magnification" << "AdjustMag" << 1;
    QTest::newRow("Reset Picture Magnification") << "Reset Picture Magnification" << "AdjustMag" << 2;
    QTest::newRow("Reset Capture Magnification") << "Reset Capture Magnification" << "AdjustMag" << 3;
    QTest::newRow("Line") << "Line" << "DrawToolChanged" << int(DiagramScene::DrawLine);
    QTest::newRow("Arrow") << "Arrow" << "DrawToolChanged" << int(DiagramScene::DrawArrow);
    QTest::newRow("Freehand") << "Freehand" << "DrawToolChanged" << int(DiagramScene::DrawFreehand);
    QTest::newRow("Rectangle") << "Rectangle" << "DrawToolChanged" << int(DiagramScene::DrawRectangle);
    QTest::newRow("Any Angle Line") << "Any Angle Line" << "MeasureToolChanged" << int(DiagramScene::MeasureAnyLine);
    QTest::newRow("Continuous Line") << "Continuous Line" << "MeasureToolChanged"
                                     << int(DiagramScene::MeasureContinuousLine);
    QTest::newRow("Radius Circle") << "Radius Circle" << "MeasureToolChanged"
                                   << int(DiagramScene::MeasureRadiusCircle);
    QTest::newRow("Diameter Circle") << "Diameter Circle" << "MeasureToolChanged"
                                     << int(DiagramScene::MeasureDiameterCircle);
    QTest::newRow("Three Points Angle") << "Three Points Angle" << "MeasureToolChanged"
                                        << int(DiagramScene::MeasureThreePointAngle);
    QTest::newRow("mm") << "mm" << "unitChanged" << int(UnitMillimetre);
    QTest::newRow("µm") << QString::fromUtf8("\u00b5m") << "unitChanged" << int(UnitMicrometre);
    QTest::newRow("cm") << "cm" << "unitChanged" << int(UnitCentimetre);
    QTest::newRow("pixel") << "pixel" << "unitChanged" << int(UnitPixel);
    QTest::newRow("inch") << "inch" << "unitChanged" << int(UnitInch);
    QTest::newRow("Line Color") << "Line Color" << "lineColorChange" << none;
    QTest::newRow("Choose Font") << "Choose Font" << "handleFontChange" << none;
    QTest::newRow("Text Color") << "Text Color" << "textColorChange" << none;
}

// Triggering one action must reach exactly its listed slot once. When the data column is not -1,
// the action must also carry that number as data.
void TestPreviewActions::actionsReachTheirSlots()
{
    QFETCH(QString, action);
    QFETCH(QString, slot);
    QFETCH(int, data);
    QAction *found = findAction(window.get(), action);
    QVERIFY(found);
    found->trigger();
    QCOMPARE(window->called(), QStringList{slot});
    const SlotRecorder::Call &call = window->calls.first();
    // A tool or unit entry comes as the argument, any other as the sender.
    QObject *carrier = call.argument.canConvert<QObject *>() ? call.argument.value<QObject *>() : call.sender;
    QCOMPARE(carrier, found);
    if (data >= 0)
        QCOMPARE(found->data().toInt(), data);
}

// Checks both which slot each control reaches and the order of the calls. The calibrate button
// reaches AdjustMag first and then the tool group with id 3; an argument-less call shows as empty
// brackets.
void TestPreviewActions::controlsReachTheirSlots()
{
    actions->scaleSlider()->setValue(150);
    actions->magEdit()->setText(QStringLiteral("12"));
    actions->magEdit()->finishEditing();
    actions->drawButton()->click();
    actions->measureButton()->click();
    actions->noteButton()->click();
    actions->calibrateButton()->click();
    QStringList seen;
    for (const SlotRecorder::Call &call : window->calls)
        seen << QStringLiteral("%1(%2)").arg(call.slot, call.argument.toString());
    // Draw, measure, note and calibrate map to tool-group ids 0 to 3 in the order their buttons
    // were clicked.
    QCOMPARE(seen, (QStringList{"setScaleValue(150)", "doChangeMagnification(12)", "editToolsGroupClicked(0)",
                                "editToolsGroupClicked(1)", "editToolsGroupClicked(2)", "AdjustMag()",
                                "editToolsGroupClicked(3)"}));
}

// Line Color appears on both the draw and measure buttons. Each must point at its own record, and
// the measure and note entries must not be mixed up.
void TestPreviewActions::propertyActionsCarryTheirRecord_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("record");
    QTest::newRow("drawing line colour") << "draw" << "Line Color" << "line";
    QTest::newRow("measuring line colour") << "measure" << "Line Color" << "measure";
    QTest::newRow("measuring font") << "measure" << "Choose Font" << "measure";
    QTest::newRow("measuring text colour") << "measure" << "Text Color" << "measure";
    QTest::newRow("note font") << "note" << "Choose Font" << "note";
    QTest::newRow("note text colour") << "note" << "Text Color" << "note";
}

void TestPreviewActions::propertyActionsCarryTheirRecord()
{
    QFETCH(QString, button);
    QFETCH(QString, action);
    QFETCH(QString, record);
    const QMap<QString, QToolButton *> buttons{{"draw", actions->drawButton()},
                                               {"measure", actions->measureButton()},
                                               {"note", actions->noteButton()}};
    const QMap<QString, DrawingProperty *> records{{"line", &line}, {"measure", &measure}, {"note", &note}};
    // The entry is found by text inside the named button's menu, since a plain text lookup could
    // match the same text on another button.
    QAction *found = menuEntry(buttons.value(button)->menu(), action);
    QVERIFY(found);
    found->trigger();
    QCOMPARE(window->calls.size(), 1);
    // The sender's data must hold the address of the record that entry belongs to.
    QCOMPARE(addressOf(window->calls.first().sender), reinterpret_cast<quintptr>(records.value(record)));
}

// The style and width widgets start from their own records, and showing those values calls
// nothing. Changing the measure style and width each sends the new index or width, from a sender
// whose data points at measure.
void TestPreviewActions::penActionsShowAndReachTheirRecord()
{
    auto *measureStyle = widgetAction<PenStyleAction>(actions->measureButton()->menu());
    auto *measureWidth = widgetAction<PenWidthAction>(actions->measureButton()->menu());
    auto *lineStyle = widgetAction<PenStyleAction>(actions->drawButton()->menu());
    QVERIFY(measureStyle && measureWidth && lineStyle);
    // Each shows its own record as built.
    QCOMPARE(measureStyle->comboBox()->currentText(), QStringLiteral("Dot line"));
    QCOMPARE(lineStyle->comboBox()->currentText(), QStringLiteral("Solid line"));
    QCOMPARE(measureWidth->spinBox()->value(), 3);
    QVERIFY(window->calls.isEmpty()); // showing is no change

    measureStyle->comboBox()->setCurrentIndex(4);
    measureWidth->spinBox()->setValue(6);
    QCOMPARE(window->called(), (QStringList{"penStyleChanged", "penWidthChanged"}));
    QCOMPARE(window->calls.at(0).argument.toInt(), 4);
    QCOMPARE(window->calls.at(1).argument.toInt(), 6);
    for (const SlotRecorder::Call &call : window->calls)
        QCOMPARE(addressOf(call.sender), reinterpret_cast<quintptr>(&measure));
}

// Only two toolbars, Tools and Edit, are built. The magnification field is the last widget on
// Edit, the zoom slider sits in the status bar at 100 within 1 to 300, and the tool group holds
// four buttons.
void TestPreviewActions::fieldAndZoomWhereTheyBelong()
{
    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    QCOMPARE(bars.size(), 2);
    QCOMPARE(actions->toolsBar()->windowTitle(), QStringLiteral("Tools"));
    QCOMPARE(actions->editBar()->windowTitle(), QStringLiteral("Edit"));
    QToolBar *edit = actions->editBar();
    QCOMPARE(edit->widgetForAction(edit->actions().last()), actions->magEdit());
    QCOMPARE(actions->magEdit()->objectName(), QStringLiteral("magEdit"));
    QCOMPARE(actions->scaleSlider()->parentWidget(), window->statusBar());
    QCOMPARE(actions->scaleLabel()->text(), QStringLiteral(" 100% "));
    QCOMPARE(actions->scaleSlider()->value(), 100);
    QCOMPARE(actions->scaleSlider()->minimum(), 1);
    QCOMPARE(actions->scaleSlider()->maximum(), 300);
    QCOMPARE(toolGroup()->buttons().size(), 4);
}

ORVELLE_TEST_MAIN(TestPreviewActions)
#include "tst_previewactions.moc"
