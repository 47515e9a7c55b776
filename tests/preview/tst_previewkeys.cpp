// The preview window's keys and zoom, pressed and turned on the real widgets
// of a shown, active window.
#include "dialoganswerer.h"
#include "drawingdriver.h"
#include "gallery/photo.h"
#include "messageboxanswerer.h"
#include "preview/previewwindow.h"
#include "scene/annotationsidecar.h"
#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/diagramtextitem.h"
#include "scene/qmeasureline.h"
#include "testharness.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

namespace {
// A plain dark grey picture saved at path, its format taken from the suffix; the path is returned
// for use in the same expression.
QString makePicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    image.save(path);
    return path;
}

// One-pixel squares, black and white.
QString makeCheckerboard(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    image.save(path);
    return path;
}

QGraphicsView *viewOf(PreviewWindow *window)
{
    // Found by object name; null if no view has that name.
    return window->findChild<QGraphicsView *>(QStringLiteral("previewView"));
}

QAction *actionOf(PreviewWindow *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

double scaleOf(PreviewWindow *window)
{
    // The view's horizontal scale, which the tests read as the zoom.
    return viewOf(window)->transform().m11();
}

QSlider *sliderOf(PreviewWindow *window)
{
    // The first slider among the window's children, which the tests use as the zoom in percent.
    return window->findChild<QSlider *>();
}

void press(QWidget *target, const QKeySequence &keys)
{
    // Only the first key combination of the sequence is sent, its modifier bits split off from the
    // key.
    const int combined = keys[0];
    QTest::keyClick(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
}
} // namespace

class TestPreviewKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stepKeys_data();
    void stepKeys();
    void undoRedoKeys();
    void deleteRemovesSelectionAsUndoStep();
    void saveAndCopyKeys();
    void keysBelongToEditors_data();
    void keysBelongToEditors();
    void escapeCancelsToolInProgress_data();
    void escapeCancelsToolInProgress();
    void tooltipsShowShortcuts_data();
    void tooltipsShowShortcuts();
    void opensFitted();
    void fitAndActualSizeKeys();
    void ctrlWheelZoomsAroundPointer();
    void ctrlPlusMinusStep();
    void realPixelsFromActualSize();

private:
    PreviewWindow *open(int row, QSize windowSize = QSize(900, 700));

    QTemporaryDir dir;
    PreviewWindow::PhotoList photos;
    PreviewWindow::PreviewMap previews;
    QPointer<PreviewWindow> window;
};

void TestPreviewKeys::initTestCase()
{
    // Set once, before any window opens, so every test runs under the same application identity.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestPreviewKeys::init()
{
    photos.clear();
    previews.clear();
    for (int i = 0; i < 3; ++i) {
        // Three 1280 × 1024 pictures, k0 to k2, each larger than a 900 × 700 window, so opening
        // one must scale it down.
        const QString path = makePicture(dir.filePath(QStringLiteral("k%1.png").arg(i)), QSize(1280, 1024));
        // Drawings left beside a picture from earlier runs would load with it.
        QFile::remove(AnnotationSidecar::pathFor(path));
        photos.push_back(std::make_unique<Photo>(path));
    }
}

void TestPreviewKeys::cleanup()
{
    if (window) {
        // Closing may ask about unsaved drawings; Discard answers it.
        MessageBoxAnswerer discard(QMessageBox::Discard);
        window->close();
        // The QPointer turns null once the window is deleted; waiting for that keeps it out of the
        // next test.
        QTRY_VERIFY_WITH_TIMEOUT(!window, 20000);
    }
}

PreviewWindow *TestPreviewKeys::open(int row, QSize windowSize)
{
    window = new PreviewWindow(nullptr, photos, row, previews);
    window->resize(windowSize);
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Keys reach only the active window; if it never becomes active, open() returns null and the
    // QVERIFY around it fails.
    if (!QTest::qWaitForWindowActive(window, 20000))
        return nullptr;
    // Keys go to the view unless a test moves focus elsewhere.
    viewOf(window)->setFocus();
    return window;
}

void TestPreviewKeys::stepKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::newRow("Right: next") << int(Qt::Key_Right) << 2;
    QTest::newRow("Page Down: next") << int(Qt::Key_PageDown) << 2;
    QTest::newRow("Left: previous") << int(Qt::Key_Left) << 0;
    QTest::newRow("Page Up: previous") << int(Qt::Key_PageUp) << 0;
}

void TestPreviewKeys::stepKeys()
{
    QFETCH(int, key);
    QFETCH(int, row);
    // Row 1 of 3 has a picture on each side, so both directions can step.
    QVERIFY(open(1));
    QTest::keyClick(viewOf(window), Qt::Key(key));
    QCOMPARE(window->currentRow(), row);
    QCOMPARE(window->currentPath(), photos[size_t(row)]->get_fullpath());
}

void TestPreviewKeys::undoRedoKeys()
{
    QVERIFY(open(0));
    DrawingDriver driver(viewOf(window));
    driver.scene()->setMode(DiagramScene::DrawRectangle);
    // One dragged rectangle is one history step.
    driver.drag(QPointF(100, 100), QPointF(300, 200));
    QCOMPARE(window->history()->count(), 1);
    // The newest item lies on top, first in descending order.
    QGraphicsItem *rect = driver.scene()->items(Qt::DescendingOrder).first();
    press(viewOf(window), QKeySequence(QKeySequence::Undo));
    // Undo takes the rectangle out of the scene; redo puts the same object back.
    QVERIFY(!rect->scene());
    press(viewOf(window), QKeySequence(QKeySequence::Redo));
    QCOMPARE(rect->scene(), driver.scene());
}

void TestPreviewKeys::deleteRemovesSelectionAsUndoStep()
{
    QVERIFY(open(0));
    DrawingDriver driver(viewOf(window));
    driver.scene()->setMode(DiagramScene::MeasureAnyLine);
    driver.drag(QPointF(100, 100), QPointF(400, 100));
    driver.drag(QPointF(100, 300), QPointF(400, 300));
    const QList<MeasureLine *> lines = [&] {
        QList<MeasureLine *> found;
        for (QGraphicsItem *item : driver.scene()->items())
            if (auto *line = qgraphicsitem_cast<MeasureLine *>(item))
                found << line;
        return found;
    }();
    QCOMPARE(lines.size(), 2);
    for (MeasureLine *line : lines)
        line->setSelected(true);
    const int steps = window->history()->count();
    QTest::keyClick(viewOf(window), Qt::Key_Delete);
    // Both selected lines go in a single undo step.
    QCOMPARE(window->history()->count(), steps + 1); // one step for both
    // Deleted lines are hidden, and undo shows them again.
    for (MeasureLine *line : lines)
        QVERIFY(!line->isVisible());
    press(viewOf(window), QKeySequence(QKeySequence::Undo));
    for (MeasureLine *line : lines)
        QVERIFY(line->isVisible());
}

void TestPreviewKeys::saveAndCopyKeys()
{
    QVERIFY(open(0));
    {
        // The Save key opens the dialog named "exportDialog", which is rejected at once.
        DialogAnswerer<QFileDialog> answer([](QFileDialog *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("exportDialog"));
            dialog->reject();
        });
        press(viewOf(window), QKeySequence(QKeySequence::Save));
        // The dialog may open after the key press returns, so this waits up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(answer.answered, 1, 20000);
    }
    QApplication::clipboard()->clear();
    // The dialog took the activation with it.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window, 20000));
    press(viewOf(window), QKeySequence(QKeySequence::Copy));
    // The copy is the picture at its own 1280 × 1024, not the window's fitted view of it.
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(1280, 1024));
}

void TestPreviewKeys::keysBelongToEditors_data()
{
    QTest::addColumn<bool>("inNote");
    QTest::newRow("magnification field") << false;
    QTest::newRow("note being written") << true;
}

// Delete, the arrows, Page Up/Down and Esc edit the text; the picture, its
// items and the tool stay as they are.
void TestPreviewKeys::keysBelongToEditors()
{
    QFETCH(bool, inNote);
    QVERIFY(open(1));
    DrawingDriver driver(viewOf(window));
    DiagramScene *scene = driver.scene();
    scene->setMode(DiagramScene::MeasureAnyLine);
    driver.drag(QPointF(100, 100), QPointF(400, 100));
    QGraphicsItem *line = scene->items(Qt::DescendingOrder).first();
    // Kept selected so Delete would remove it if the key reached the scene.
    line->setSelected(true);

    QWidget *target = nullptr;
    std::function<QString()> text;
    if (inNote) {
        // The notes tool, then a click makes a note; the last note found in the scene gets focus.
        window->notesButton()->click();
        driver.press(QPointF(600, 400));
        driver.release(QPointF(600, 400));
        DiagramTextItem *note = nullptr;
        for (QGraphicsItem *item : scene->items())
            if (auto *found = qgraphicsitem_cast<DiagramTextItem *>(item))
                note = found;
        QVERIFY(note);
        note->setFocus();
        QTRY_VERIFY(note->hasFocus());
        // Keys go to the view, which hands them to the scene's focused note.
        target = viewOf(window);
        text = [note] { return note->toPlainText(); };
    } else {
        // The magnification field, emptied so only the typed text counts.
        QLineEdit *field = window->findChild<QLineEdit *>(QStringLiteral("magEdit"));
        field->setFocus();
        field->clear();
        QTRY_VERIFY(field->hasFocus());
        target = field;
        text = [field] { return field->text(); };
    }
    const int steps = window->history()->count();
    QTest::keyClicks(target, QStringLiteral("123"));
    QCOMPARE(text(), QStringLiteral("123"));
    // Trace: the cursor starts after "3", two Lefts put it before "2", Delete removes the "2"
    // leaving "13", Right goes back to the end.
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Delete); // the "2"
    QTest::keyClick(target, Qt::Key_Right);
    QTest::keyClick(target, Qt::Key_PageDown);
    QTest::keyClick(target, Qt::Key_PageUp);
    QTest::keyClick(target, Qt::Key_Escape);
    // Page keys and Esc leave the text, the row, the line and the history as they were.
    QCOMPARE(text(), QStringLiteral("13"));
    QCOMPARE(window->currentRow(), 1);
    QVERIFY(line->isVisible());
    QCOMPARE(window->history()->count(), steps);
    // The tool is kept; with a note it is the notes tool that stays chosen.
    QCOMPARE(scene->currentMode(), inNote ? DiagramScene::InsertNote : DiagramScene::MeasureAnyLine);
}

void TestPreviewKeys::escapeCancelsToolInProgress_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("recorded"); // steps left in the history
    QTest::newRow("line measurement being dragged") << int(DiagramScene::MeasureAnyLine) << 0;
    QTest::newRow("diameter circle being dragged") << int(DiagramScene::MeasureDiameterCircle) << 0;
    QTest::newRow("radius circle being dragged") << int(DiagramScene::MeasureRadiusCircle) << 0;
    QTest::newRow("angle waiting for its second arm") << int(DiagramScene::MeasureThreePointAngle) << 0;
    // The continuous line's first segment is finished before Esc, so it stays as one step.
    QTest::newRow("continuous line: next segment dragged") << int(DiagramScene::MeasureContinuousLine) << 1;
    QTest::newRow("arrow being dragged") << int(DiagramScene::DrawArrow) << 0;
    QTest::newRow("freehand stroke being drawn") << int(DiagramScene::DrawFreehand) << 0;
    QTest::newRow("rectangle being dragged") << int(DiagramScene::DrawRectangle) << 0;
}

void TestPreviewKeys::escapeCancelsToolInProgress()
{
    QFETCH(int, mode);
    QFETCH(int, recorded);
    QVERIFY(open(0));
    DrawingDriver driver(viewOf(window));
    DiagramScene *scene = driver.scene();
    scene->setMode(DiagramScene::Mode(mode));
    switch (mode) {
    case DiagramScene::MeasureThreePointAngle:
        // The angle: press, drag and release lay the first arm, then a move with no button swings
        // the second.
        driver.press(QPointF(100, 500));
        driver.move(QPointF(200, 500));
        driver.release(QPointF(250, 500));
        driver.move(QPointF(200, 420), Qt::NoButton);
        break;
    case DiagramScene::MeasureContinuousLine:
        // One segment finished and recorded, then the next pressed and dragged.
        driver.drag(QPointF(100, 100), QPointF(300, 100));
        driver.press(QPointF(300, 100));
        driver.move(QPointF(400, 200));
        break;
    default:
        // Every other tool: a press held through two moves.
        driver.press(QPointF(100, 100));
        driver.move(QPointF(200, 150));
        driver.move(QPointF(300, 200));
        break;
    }
    // Something is under way: an item more, or a continuous line's rubber
    // band running to the pointer.
    QList<MeasurePolyLine *> chains;
    for (QGraphicsItem *item : scene->items())
        if (auto *chain = qgraphicsitem_cast<MeasurePolyLine *>(item))
            chains << chain;
    // 1 is the item the scene held before drawing; more items than that plus the recorded ones, or
    // one chain with a rubber band, shows work under way.
    QVERIFY(scene->items().size() > 1 + recorded || (chains.size() == 1 && chains.first()->rubberBand()));
    QTest::keyClick(viewOf(window), Qt::Key_Escape);
    // Esc drops what was under way and keeps only recorded steps.
    QCOMPARE(scene->items().size(), 1 + recorded);
    for (MeasurePolyLine *chain : chains)
        QVERIFY(!chain->rubberBand());
    QCOMPARE(window->history()->count(), recorded);
    // The button that comes up afterwards finishes nothing.
    driver.release(QPointF(300, 200));
    QCOMPARE(scene->items().size(), 1 + recorded);
    QCOMPARE(window->history()->count(), recorded);
    QCOMPARE(int(scene->currentMode()), mode);

    // With nothing under way Esc goes back to choosing items.
    QTest::keyClick(viewOf(window), Qt::Key_Escape);
    // A second Esc, with nothing under way, goes back to the pointer; the drag that follows
    // selects and records nothing.
    QCOMPARE(scene->currentMode(), DiagramScene::Pointer);
    driver.drag(QPointF(500, 500), QPointF(700, 600));
    QCOMPARE(window->history()->count(), recorded);
}

void TestPreviewKeys::tooltipsShowShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Save") << "saveAction" << QKeySequence(QKeySequence::Save);
    QTest::newRow("Copy") << "copyAction" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("Undo") << "undoAction" << QKeySequence(QKeySequence::Undo);
    QTest::newRow("Redo") << "redoAction" << QKeySequence(QKeySequence::Redo);
    QTest::newRow("Previous") << "previousAction" << QKeySequence(Qt::Key_Left);
    QTest::newRow("Next") << "nextAction" << QKeySequence(Qt::Key_PageDown);
    // Each action must carry its key and show it in its tooltip; Previous and Next are checked
    // with one of their keys each.
    QTest::newRow("Fit") << "fitAction" << QKeySequence(Qt::CTRL + Qt::Key_0);
    QTest::newRow("100 %") << "actualSizeAction" << QKeySequence(Qt::CTRL + Qt::Key_1);
    QTest::newRow("Zoom in") << "zoomInAction" << QKeySequence(QKeySequence::ZoomIn);
    QTest::newRow("Zoom out") << "zoomOutAction" << QKeySequence(QKeySequence::ZoomOut);
}

void TestPreviewKeys::tooltipsShowShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QVERIFY(open(0));
    QAction *found = actionOf(window, qPrintable(action));
    QVERIFY(found);
    QVERIFY(found->shortcuts().contains(keys));
    const QString tip = found->toolTip();
    // The tooltip shows the keys as the platform writes them.
    QVERIFY2(tip.contains(keys.toString(QKeySequence::NativeText)), qPrintable(tip));
}

void TestPreviewKeys::opensFitted()
{
    QVERIFY(open(0, QSize(900, 700)));
    QGraphicsView *view = viewOf(window);
    // The whole picture shows, and it fills the view in one direction.
    QTRY_VERIFY_WITH_TIMEOUT(scaleOf(window) < 0.9, 20000);
    const QRect shown = view->mapFromScene(QRectF(0, 0, 1280, 1024)).boundingRect();
    // The whole picture lies inside the viewport, with 1 pixel of slack for rounding.
    QVERIFY2(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown), qPrintable(QString::number(scaleOf(window))));
    // In at least one direction it reaches the viewport's edges to within 3 pixels.
    QVERIFY(shown.width() >= view->viewport()->width() - 3 || shown.height() >= view->viewport()->height() - 3);
    const int percent = qRound(scaleOf(window) * 100);
    // Slider and label show the same rounded percent; e.g. a scale of 0.654 shows 65 and " 65% ".
    QCOMPARE(sliderOf(window)->value(), percent);
    bool labelShows = false;
    for (QLabel *label : window->findChildren<QLabel *>())
        labelShows |= label->text() == QStringLiteral(" %1% ").arg(percent);
    QVERIFY(labelShows);

    // Following the window while it is fitted.
    const double before = scaleOf(window);
    window->resize(1300, 1100);
    // While fitted, a larger window gives a larger scale and the slider follows.
    QTRY_VERIFY_WITH_TIMEOUT(scaleOf(window) > before, 20000);
    QCOMPARE(sliderOf(window)->value(), qRound(scaleOf(window) * 100));
}

void TestPreviewKeys::fitAndActualSizeKeys()
{
    QVERIFY(open(0));
    QTRY_VERIFY_WITH_TIMEOUT(scaleOf(window) < 0.9, 20000);
    const double fit = scaleOf(window);
    QTest::keyClick(viewOf(window), Qt::Key_1, Qt::ControlModifier);
    // Ctrl+1 sets exactly 100 %.
    QCOMPARE(scaleOf(window), 1.0);
    QCOMPARE(sliderOf(window)->value(), 100);
    // At 100 % the window's size no longer changes the zoom.
    window->resize(1000, 800);
    // Time for the resize to be handled before the scale is read again.
    QTest::qWait(50);
    QCOMPARE(scaleOf(window), 1.0);
    QTest::keyClick(viewOf(window), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(scaleOf(window) < 0.9);
    // Ctrl+0 fits again, now to the 1000 × 800 window, larger than the 900 × 700 it opened at.
    QVERIFY(scaleOf(window) > fit); // fitted to the larger window
}

void TestPreviewKeys::ctrlWheelZoomsAroundPointer()
{
    QVERIFY(open(0));
    QGraphicsView *view = viewOf(window);
    // Zooming starts from 100 %.
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    // Off centre, so a zoom about the centre would move the scene point under the pointer.
    const QPoint pointer(view->viewport()->width() / 3, view->viewport()->height() / 4);
    const QPointF under = view->mapToScene(pointer);
    // A Ctrl wheel event at the pointer; 120 is one notch.
    auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(pointer), QPointF(view->viewport()->mapToGlobal(pointer)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    turn(120);
    // One notch adds 25 points, 1.0 to 1.25, and the scene point under the pointer moves at most 2
    // pixels.
    QCOMPARE(scaleOf(window), 1.25);
    QVERIFY2(QLineF(view->mapToScene(pointer), under).length() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(view->mapToScene(pointer).x()).arg(view->mapToScene(pointer).y())));
    // Deltas add up: 60 + 60 make a notch, 1.25 to 1.5; then −240 is two notches down, back to
    // 1.0.
    turn(60); // half a notch does nothing yet
    QCOMPARE(scaleOf(window), 1.25);
    turn(60);
    QCOMPARE(scaleOf(window), 1.5);
    turn(-240);
    QCOMPARE(scaleOf(window), 1.0);
    QVERIFY(QLineF(view->mapToScene(pointer), under).length() <= 2);
    QCOMPARE(sliderOf(window)->value(), 100);

    // Without Ctrl the wheel scrolls.
    const int scrolled = view->verticalScrollBar()->value();
    QWheelEvent plain(QPointF(pointer), QPointF(view->viewport()->mapToGlobal(pointer)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &plain);
    QCOMPARE(scaleOf(window), 1.0);
    // A negative delta without Ctrl scrolls down: the bar's value rises and the zoom stays.
    QVERIFY(view->verticalScrollBar()->value() > scrolled);
}

void TestPreviewKeys::ctrlPlusMinusStep()
{
    QVERIFY(open(0));
    QGraphicsView *view = viewOf(window);
    QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
    // Ctrl+Plus and Ctrl+= each add 25 points; three Ctrl+Minus then take 1.5 down to 0.75.
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(scaleOf(window), 1.25);
    QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(scaleOf(window), 1.5);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(scaleOf(window), 0.75);
    QCOMPARE(sliderOf(window)->value(), 75);
    // 30 more steps would pass 3.0; the zoom stops at the slider's end.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(scaleOf(window), 3.0); // the slider's end
}

// At 300 % each picture pixel is a crisp 3 x 3 block; at 50 % the squares are
// smoothed into grey rather than picked at random.
void TestPreviewKeys::realPixelsFromActualSize()
{
    const QString board = makeCheckerboard(dir.filePath(QStringLiteral("board.png")), QSize(120, 90));
    // The 120 × 90 board is the only photo.
    photos.clear();
    photos.push_back(std::make_unique<Photo>(board));
    QVERIFY(open(0, QSize(900, 700)));
    QGraphicsView *view = viewOf(window);
    sliderOf(window)->setValue(300);
    // The slider at 300 sets a scale of exactly 3.
    QCOMPARE(scaleOf(window), 3.0);
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Screen position of picture pixel (0, 0); picture pixel (px, py) covers screen pixels origin
    // + (3px to 3px + 2, 3py to 3py + 2).
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    int blocks = 0;
    // A 10-pixel margin on every side keeps the picture's edges out of the check.
    for (int py = 10; py < 80; ++py) {
        for (int px = 10; px < 110; ++px) {
            const QRgb expected = (px + py) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) {
                    const QPoint at = origin + QPoint(px * 3 + dx, py * 3 + dy);
                    if (shown.pixel(at) != expected)
                        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of picture pixel (%3, %4) is %5")
                                             .arg(at.x()).arg(at.y()).arg(px).arg(py)
                                             .arg(QColor(shown.pixel(at)).name())));
                }
            ++blocks;
        }
    }
    // 70 rows × 100 columns of blocks, each checked.
    QCOMPARE(blocks, 70 * 100);

    sliderOf(window)->setValue(50);
    const QImage half = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At 50 %, 40 × 30 screen pixels from picture pixel (10, 10) cover 80 × 60 picture pixels.
    const QPoint start = view->mapFromScene(QPointF(10, 10));
    int grey = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int level = qGray(half.pixel(start + QPoint(x, y)));
            // Between 60 and 195 counts as grey; pure black or white does not.
            grey += level > 60 && level < 195;
        }
    // More than 90 % must be grey: over 1080 of 1200.
    QVERIFY2(grey > 30 * 40 * 9 / 10, qPrintable(QString::number(grey)));
}

ORVELLE_TEST_MAIN(TestPreviewKeys)
#include "tst_previewkeys.moc"
