// What the tool menus do to a scene and the property records, without a
// preview window: the menus are built onto a window that only notes calls.
#include "dialoganswerer.h"
#include "preview/annotationtools.h"
#include "preview/previewactions.h"
#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "menuentry.h"
#include "slotrecorder.h"
#include "testharness.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QColorDialog>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

namespace {
// In Qt 5's scale a weight of 75 is QFont::Bold; the tests read a bold entry as the one chosen in
// its menu.
bool isBold(const QAction *action)
{
    return action->font().weight() == 75;
}
} // namespace

class TestAnnotationTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithTheFirstTools();
    void buttonsKeepTheirChosenMode_data();
    void buttonsKeepTheirChosenMode();
    void restoredUnitIsShownChosen();
    void propertyEditsReachOnlyTheirRecord();
    void cancelledColourChangesNothing();
    void escapeGoesBackToChoosing();
    void removingTopItem_data();
    void removingTopItem();

private:
    QAction *drawEntry(const char *text) const { return menuEntry(actions->drawButton()->menu(), QLatin1String(text)); }
    QAction *measureEntry(const char *text) const
    {
        return menuEntry(actions->measureButton()->menu(), QString::fromUtf8(text));
    }

    // The line, note and measure records the scene and the tools share; init resets them so each
    // test starts from defaults.
    DrawingProperty line, note, measure;
    // Only these three are owned here; the scene, actions and tools below are created with the
    // window passed in and are never deleted by the test.
    std::unique_ptr<SlotRecorder> window;
    std::unique_ptr<QUndoStack> history;
    std::unique_ptr<QAction> toggle;
    DiagramScene *scene = nullptr;
    PreviewActions *actions = nullptr;
    AnnotationTools *tools = nullptr;
};

void TestAnnotationTools::init()
{
    // Records return to default-constructed values before the new scene takes them, so no test
    // sees another test's pen or colour.
    line = DrawingProperty();
    note = DrawingProperty();
    measure = DrawingProperty();
    history = std::make_unique<QUndoStack>();
    window = std::make_unique<SlotRecorder>();
    toggle = std::make_unique<QAction>(QStringLiteral("Measurements"));
    scene = new DiagramScene(line, note, measure, window.get(), history.get());
    // A 400×300 pixmap is the scene's first item; removeTopItem must never take it away.
    scene->setSceneRect(0, 0, 400, 300);
    scene->addPixmap(QPixmap(400, 300));
    const PreviewActions::Records records{&line, &note, &measure};
    actions = new PreviewActions(window.get(), records, history.get(), toggle.get());
    tools = new AnnotationTools(scene, actions, records, window.get());
}

void TestAnnotationTools::cleanup()
{
    // The history first: its commands look at the scene's items.
    history.reset();
    window.reset();
    toggle.reset();
}

void TestAnnotationTools::startsWithTheFirstTools()
{
    // Before anything is chosen, the scene is in the first measure tool and the first entry of
    // each menu is bold.
    QCOMPARE(scene->currentMode(), DiagramScene::MeasureAnyLine);
    QVERIFY(isBold(drawEntry("Line")));
    QVERIFY(isBold(measureEntry("Any Angle Line")));
    QVERIFY(!isBold(measureEntry("Radius Circle")));
    QVERIFY(!isBold(drawEntry("Arrow")));
}

void TestAnnotationTools::buttonsKeepTheirChosenMode_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("measuring");
    QTest::addColumn<int>("drawMode");
    QTest::addColumn<int>("measureMode");
    QTest::newRow("arrow and radius circle") << "Arrow" << "Radius Circle" << int(DiagramScene::DrawArrow)
                                            << int(DiagramScene::MeasureRadiusCircle);
    QTest::newRow("rectangle and angle") << "Rectangle" << "Three Points Angle"
                                         << int(DiagramScene::DrawRectangle)
                                         << int(DiagramScene::MeasureThreePointAngle);
}

void TestAnnotationTools::buttonsKeepTheirChosenMode()
{
    QFETCH(QString, drawing);
    QFETCH(QString, measuring);
    QFETCH(int, drawMode);
    QFETCH(int, measureMode);
    QAction *drawChoice = menuEntry(actions->drawButton()->menu(), drawing);
    QAction *measureChoice = menuEntry(actions->measureButton()->menu(), measuring);
    // The entry is checked first and then handed to the tool slot.
    drawChoice->setChecked(true);
    tools->chooseDrawTool(drawChoice);
    QCOMPARE(int(scene->currentMode()), drawMode);
    measureChoice->setChecked(true);
    tools->chooseMeasureTool(measureChoice);
    QCOMPARE(int(scene->currentMode()), measureMode);
    // Bold follows the choice: the new entries are bold and the first ones no longer are.
    QVERIFY(isBold(drawChoice) && isBold(measureChoice));
    QVERIFY(!isBold(drawEntry("Line")) && !isBold(measureEntry("Any Angle Line")));

    // Switching tools restores each button's last choice rather than its first entry; the note and
    // calibration tools each have a single mode.
    tools->useTool(AnnotationTools::DrawTool);
    QCOMPARE(int(scene->currentMode()), drawMode);
    tools->useTool(AnnotationTools::NoteTool);
    QCOMPARE(scene->currentMode(), DiagramScene::InsertNote);
    tools->useTool(AnnotationTools::MeasureTool);
    QCOMPARE(int(scene->currentMode()), measureMode);
    tools->useTool(AnnotationTools::CalibrateTool);
    QCOMPARE(scene->currentMode(), DiagramScene::Calibrate);
}

void TestAnnotationTools::restoredUnitIsShownChosen()
{
    // showUnit writes the measure record's unit and checks the matching menu entry, leaving the
    // others unchecked.
    tools->showUnit(UnitMicrometre);
    QCOMPARE(measure.unit, int(UnitMicrometre));
    // measureEntry decodes its text as UTF-8, which is needed for the µ.
    QVERIFY(measureEntry("\u00b5m")->isChecked());
    QVERIFY(!measureEntry("mm")->isChecked());
    // chooseUnit, the path a menu click takes, writes the record as well.
    tools->chooseUnit(measureEntry("inch"));
    QCOMPARE(measure.unit, int(UnitInch));
}

void TestAnnotationTools::propertyEditsReachOnlyTheirRecord()
{
    QAction *lineColour = menuEntry(actions->drawButton()->menu(), QStringLiteral("Line Color"));
    // An action's record follows from its menu: draw entries give the line record and note entries
    // give the note record.
    QCOMPARE(tools->propertyOf(lineColour), &line);
    QCOMPARE(tools->propertyOf(menuEntry(actions->noteButton()->menu(), QStringLiteral("Choose Font"))), &note);
    tools->setPenWidth(lineColour, 7);
    // Style index 2 gives Qt::DotLine, as checked below.
    tools->setPenStyle(lineColour, 2);
    QCOMPARE(line.pen.width(), 7);
    QCOMPARE(line.pen.style(), Qt::DotLine);
    // The measure record keeps its default width.
    QCOMPARE(measure.pen.width(), DrawingProperty().pen.width());

    // An action that carries no record's address changes nothing.
    QAction stranger;
    stranger.setData(qlonglong(12345));
    QCOMPARE(tools->propertyOf(&stranger), nullptr);
    // An object that is not an action also gives null.
    QCOMPARE(tools->propertyOf(scene), nullptr);
    // Each of these edits changes nothing, including the one given a null action.
    tools->setPenWidth(&stranger, 5);
    tools->editLineColor(&stranger);
    tools->editFont(nullptr);
    QCOMPARE(line.pen.width(), 7);
}

void TestAnnotationTools::cancelledColourChangesNothing()
{
    QAction *colour = menuEntry(actions->measureButton()->menu(), QStringLiteral("Text Color"));
    const QColor before = measure.textColor;
    {
        // The answerer is scoped to this block, so it answers only the dialog opened inside it.
        DialogAnswerer<QColorDialog> cancel([](QColorDialog *dialog) { dialog->reject(); });
        tools->editTextColor(colour);
        QCOMPARE(cancel.answered, 1);
    }
    // A rejected dialog leaves the colour as it was.
    QCOMPARE(measure.textColor, before);
    {
        DialogAnswerer<QColorDialog> pick([](QColorDialog *dialog) {
            dialog->setCurrentColor(Qt::cyan);
            dialog->accept();
        });
        tools->editTextColor(colour);
    }
    QCOMPARE(measure.textColor, QColor(Qt::cyan));
    // The entry's icon is repainted in the new colour, checked at the centre of a 20×20 pixmap.
    QCOMPARE(colour->icon().pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::cyan));
    // Only the measure record changed; the note record keeps its default.
    QCOMPARE(note.textColor, DrawingProperty().textColor);
}

void TestAnnotationTools::escapeGoesBackToChoosing()
{
    actions->measureButton()->setChecked(true);
    QCOMPARE(actions->toolGroup()->checkedButton(), actions->measureButton());
    // The first cancel drops the active tool: the mode goes back to Pointer and no button stays
    // checked.
    tools->cancelTool();
    QCOMPARE(scene->currentMode(), DiagramScene::Pointer);
    QCOMPARE(actions->toolGroup()->checkedButton(), nullptr);

    QGraphicsRectItem *item = scene->addRect(10, 10, 50, 50);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(true);
    tools->cancelTool(); // already choosing: the selection goes
    QVERIFY(!item->isSelected());
    QCOMPARE(scene->currentMode(), DiagramScene::Pointer);
}

void TestAnnotationTools::removingTopItem_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::newRow("recorded: handed to its command") << true;
    QTest::newRow("recorded by nobody: deleted") << false;
}

void TestAnnotationTools::removingTopItem()
{
    QFETCH(bool, recorded);
    QGraphicsRectItem *item = scene->addRect(10, 10, 40, 30);
    if (recorded)
        history->push(new AddCommand(item, scene));
    tools->removeTopItem();
    // Only the picture remains.
    QCOMPARE(scene->items().size(), 1);
    if (recorded) {
        QVERIFY(!item->scene());
        history->undo();
        history->redo();
        QCOMPARE(item->scene(), scene);
    }
    // In the recorded case this call removes the restored item again; otherwise only the picture
    // is left already.
    tools->removeTopItem();
    tools->removeTopItem(); // only the picture left: it stays
    QCOMPARE(scene->items().size(), 1);
}

ORVELLE_TEST_MAIN(TestAnnotationTools)
#include "tst_annotationtools.moc"
