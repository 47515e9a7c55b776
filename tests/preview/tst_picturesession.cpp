// The picture a preview shows, stepped through and left, without a preview
// window: a scene, a magnification field and a plain widget for the dialogs.
#include "capture/magnification.h"
#include "capture/magnificationedit.h"
#include "capture/photoresolution.h"
#include "gallery/photo.h"
#include "messageboxanswerer.h"
#include "platform/failurereport.h"
#include "preview/picturesession.h"
#include "scene/annotationsidecar.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "testharness.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {
// Writes a solid-colour image of the given size to path. The image is first passed through
// Magnification::applyTo with the logical horizontal DPI of a throwaway 1×1 pixmap, then saved.
// Returning the path lets init build each Photo in one expression.
QString makePhoto(const QString &path, QSize size, double magnification)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 110, 130));
    Magnification::applyTo(image, magnification, QPixmap(1, 1).logicalDpiX());
    PhotoResolution::save(image, path, nullptr, 95);
    // dir is a member that outlives each test, so a sidecar kept by an earlier test's markSaved or
    // close would come back on the next open; removing it lets every test start without kept
    // drawings.
    QFile::remove(AnnotationSidecar::pathFor(path));
    return path;
}

// Gives the whole content, or an empty array when the file cannot be opened, so comparing a
// missing file gives the same result as comparing an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// One instance runs every test. The files in dir are rewritten by init before each test, and tests
// that need a reopened preview call makeSession again partway through.
class TestPictureSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithItsMagnificationAndPicture();
    void stepsWithinTheList_data();
    void stepsWithinTheList();
    void stepsPastMissingFiles_data();
    void stepsPastMissingFiles();
    void missingFileIsNoStep();
    void questionBeforeLeavingChanges_data();
    void questionBeforeLeavingChanges();
    void closeWritesMagnificationBackFirst();
    void savedDrawingsComeBackWithTheirUnit();
    void magnificationCommands();
    void discardLeavesTheKeptDrawingsAlone_data();
    void discardLeavesTheKeptDrawingsAlone();
    void endingOnASignalKeepsTheDrawings();

private:
    void makeSession();
    void draw() { scene->addRect(10, 10, 40, 30, QPen(Qt::red)); }

    // Holds s0.jpg to s2.jpg for all tests; init overwrites them each time rather than making a
    // new directory.
    QTemporaryDir dir;
    // Three photos: s0 is 640×480 at magnification 20, s1 is 640×480 and s2 is 320×240, both at
    // magnification 0.
    PictureSession::PhotoList photos;
    // The records the scene draws with. Only measure is reset between sessions; line and note keep
    // whatever an earlier test left in them.
    DrawingProperty line, note, measure;
    std::unique_ptr<QUndoStack> history;
    // field, scene and session are created with this window as parent and are never deleted on
    // their own, so resetting or replacing window ends them too.
    std::unique_ptr<QWidget> window;
    MagnificationEdit *field = nullptr;
    DiagramScene *scene = nullptr;
    PictureSession *session = nullptr;
    // Counts each call to the session's save step; saveSucceeds is the value that step reports
    // back.
    int saves = 0;
    bool saveSucceeds = true;
};

void TestPictureSession::init()
{
    photos.clear();
    // Only i == 0 gets magnification 20 and only i == 2 is made smaller, which makes rows 0 and 2
    // distinguishable from row 1 by field text and scene size.
    for (int i = 0; i < 3; ++i) {
        const QSize size = i == 2 ? QSize(320, 240) : QSize(640, 480);
        photos.push_back(std::make_unique<Photo>(
            makePhoto(dir.filePath(QStringLiteral("s%1.jpg").arg(i)), size, i == 0 ? 20 : 0)));
    }
    saves = 0;
    saveSucceeds = true;
    makeSession();
}

// Can run again in the middle of a test: assigning new history and window objects destroys the
// previous session, its scene and its drawings, which the tests use to reopen a file as a fresh
// preview would.
void TestPictureSession::makeSession()
{
    // Resetting measure means a unit or magnification seen after a reopen can only have come from
    // the file or its sidecar, not from the earlier session.
    measure = DrawingProperty();
    history = std::make_unique<QUndoStack>();
    window = std::make_unique<QWidget>();
    field = new MagnificationEdit(window.get());
    scene = new DiagramScene(line, note, measure, window.get(), history.get());
    session = new PictureSession(scene, &measure, field, window.get());
    // As the window wires it: what is typed is applied when the edit ends.
    connect(field, &MagnificationEdit::magnificationTyped, session, &PictureSession::setMagnification);
    // Asking the session to save only counts and answers, so tests can choose whether a save
    // succeeds without writing anything.
    session->setSave([this] {
        ++saves;
        return saveSucceeds;
    });
}

void TestPictureSession::cleanup()
{
    // Resetting window deletes the field, scene and session it parents.
    history.reset();
    window.reset();
}

// Opening row 0 shows the stored magnification with three decimals and fills the scene with the
// 640×480 picture. pictureShown fires once, and the session starts unmodified.
void TestPictureSession::opensWithItsMagnificationAndPicture()
{
    QList<QGraphicsPixmapItem *> shown;
    connect(session, &PictureSession::pictureShown, this,
            [&shown](QGraphicsPixmapItem *picture) { shown << picture; });
    session->open(photos[0]->get_fullpath(), &photos, 0);
    QCOMPARE(field->text(), QStringLiteral("20.000"));
    // What the file holds, not the field's three decimals read back.
    MeasureAbstract stored(&measure);
    // Reads the file's own stored magnification through MeasureAbstract, so the scene's value is
    // checked exactly against the file rather than against "20.000".
    stored.loadPicture(scene->measure->dpi, PhotoResolution::dotsPerMetre(session->path(), QImage(session->path())));
    QCOMPARE(scene->measure->magnification, stored.magnification);
    QVERIFY(std::abs(scene->measure->magnification - 20) < 1e-3);
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(shown.size(), 1);
    // The first item in ascending stacking order is the bottom one, so the shown picture lies
    // beneath anything drawn later.
    QCOMPARE(scene->items(Qt::AscendingOrder).first(), shown.first());
    QVERIFY(!session->isModified());
    QCOMPARE(session->path(), photos[0]->get_fullpath());
    QCOMPARE(session->row(), 0);
}

// Covers a step past each end of the list, where nothing should happen, and one step inward from
// each end.
void TestPictureSession::stepsWithinTheList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("arrived");
    QTest::newRow("back from the first: stays") << 0 << false << 0;
    QTest::newRow("on from the last: stays") << 2 << true << 2;
    QTest::newRow("on from the first") << 0 << true << 1;
    QTest::newRow("back from the last") << 2 << false << 1;
}

// A step that stays put emits neither pathChanged nor pictureReplaced. A real step emits each
// once, and pathChanged carries the old path and then the new one.
void TestPictureSession::stepsWithinTheList()
{
    QFETCH(int, row);
    QFETCH(bool, forward);
    QFETCH(int, arrived);
    session->open(photos[size_t(row)]->get_fullpath(), &photos, row);
    QSignalSpy moved(session, &PictureSession::pathChanged);
    QSignalSpy replaced(session, &PictureSession::pictureReplaced);
    forward ? session->stepForward() : session->stepBack();
    QCOMPARE(session->row(), arrived);
    QCOMPARE(session->path(), photos[size_t(arrived)]->get_fullpath());
    if (arrived == row) {
        QCOMPARE(moved.count(), 0);
        QCOMPARE(replaced.count(), 0);
        return;
    }
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).toString(), photos[size_t(row)]->get_fullpath());
    QCOMPARE(moved.first().at(1).toString(), photos[size_t(arrived)]->get_fullpath());
    QCOMPARE(replaced.count(), 1);
    // Both real steps land on row 1: one item means the old picture was replaced, not stacked
    // under the new one, and "None" is what the field shows for magnification 0.
    QCOMPARE(scene->items().size(), 1);
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(field->text(), QStringLiteral("None"));
}

void TestPictureSession::stepsPastMissingFiles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<int>("arrived");
    // From row 0, with row 1 gone the step reaches row 2. With rows 1 and 2 both gone, no readable
    // file is left ahead, so the session stays on row 0.
    QTest::newRow("on, over a missing one") << 0 << true << QList<int>{1} << 2;
    QTest::newRow("back, over a missing one") << 2 << false << QList<int>{1} << 0;
    QTest::newRow("on, none left: stays") << 0 << true << QList<int>{1, 2} << 0;
}

void TestPictureSession::stepsPastMissingFiles()
{
    QFETCH(int, row);
    QFETCH(bool, forward);
    QFETCH(QList<int>, missing);
    QFETCH(int, arrived);
    session->open(photos[size_t(row)]->get_fullpath(), &photos, row);
    // As a drive that is not mounted leaves them: listed, not there.
    for (int gone : missing)
        QVERIFY(QFile::rename(photos[size_t(gone)]->get_fullpath(),
                              photos[size_t(gone)]->get_fullpath() + QStringLiteral(".away")));
    forward ? session->stepForward() : session->stepBack();
    QCOMPARE(session->row(), arrived);
    QCOMPARE(session->path(), photos[size_t(arrived)]->get_fullpath());
    // Each renamed file gets its own name back, so the directory holds the same files as before
    // the test.
    for (int gone : missing)
        QVERIFY(QFile::rename(photos[size_t(gone)]->get_fullpath() + QStringLiteral(".away"),
                              photos[size_t(gone)]->get_fullpath()));
}

// Stepping onto a deleted file keeps row 1 without emitting pathChanged. newPicture on a path that
// does not exist returns false, and neither case records any message box text.
void TestPictureSession::missingFileIsNoStep()
{
    session->open(photos[1]->get_fullpath(), &photos, 1);
    QFile::remove(photos[2]->get_fullpath());
    QSignalSpy moved(session, &PictureSession::pathChanged);
    MessageBoxAnswerer none;
    session->stepForward();
    QCOMPARE(session->row(), 1);
    QCOMPARE(moved.count(), 0);
    QVERIFY(!session->newPicture(dir.filePath(QStringLiteral("nothing.jpg"))));
    QCOMPARE(none.texts.size(), 0);
}

// Each row pairs the answer given to the leave-changes question with whether the save step
// succeeds. It lists whether a step with that answer moves on, and whether a close with the same
// answer ends the session.
void TestPictureSession::questionBeforeLeavingChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("exported");
    QTest::addColumn<bool>("stepped");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Save, exported: stays on a step, closes") << int(QMessageBox::Save) << true << false << true;
    QTest::newRow("Save, no export: stays either way") << int(QMessageBox::Save) << false << false << false;
    QTest::newRow("Discard: steps and closes") << int(QMessageBox::Discard) << true << true << true;
    QTest::newRow("Cancel: stays either way") << int(QMessageBox::Cancel) << true << false << false;
}

// Row 1 is opened and one rectangle is drawn, so both the step and the close must ask first. The
// save step is called once only when the answer is Save.
void TestPictureSession::questionBeforeLeavingChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, exported);
    QFETCH(bool, stepped);
    QFETCH(bool, closed);
    saveSucceeds = exported;
    session->open(photos[1]->get_fullpath(), &photos, 1);
    draw();
    QVERIFY(session->isModified());
    {
        MessageBoxAnswerer box{QMessageBox::StandardButton(answer)};
        session->stepForward();
        // The first box appears during the step itself, before any save or move happens.
        QCOMPARE(box.titles, QStringList{QStringLiteral("Orvelle Plus")});
    }
    QCOMPARE(session->row(), stepped ? 2 : 1);
    QCOMPARE(saves, answer == QMessageBox::Save ? 1 : 0);
    // After a move, the new picture stands alone with an empty undo history, so a second drawing
    // is needed for the close to have changes to ask about.
    if (stepped) {
        QCOMPARE(scene->items().size(), 1);
        QCOMPARE(history->count(), 0);
        draw();
    }
    // The same answer is given again, so each row tests one answer for both ways of leaving.
    MessageBoxAnswerer box{QMessageBox::StandardButton(answer)};
    QCOMPARE(session->close(), closed);
    QCOMPARE(box.texts.size(), 1);
}

// The magnification typed into the field reaches the file even when the close is then cancelled.
// The reopened session shows it, and because its drawing was lost with the old session, it closes
// without asking.
void TestPictureSession::closeWritesMagnificationBackFirst()
{
    const QString file = photos[1]->get_fullpath();
    session->open(file, &photos, 1);
    const QByteArray before = fileBytes(file);
    field->setText(QStringLiteral("12"));
    draw();
    {
        MessageBoxAnswerer cancel(QMessageBox::Cancel);
        QVERIFY(!session->close());
    }
    // The bytes are compared right after a cancelled close, so the write must happen before the
    // question is asked.
    QVERIFY(fileBytes(file) != before); // written before the question
    makeSession();
    session->open(file, &photos, 1);
    QCOMPARE(field->text(), QStringLiteral("12.000"));
    MessageBoxAnswerer none;
    QVERIFY(session->close());
    QCOMPARE(none.texts.size(), 0);
}

// Adding a scale bar and choosing micrometres modifies the session, and markSaved keeps them in a
// sidecar. Reopening in a fresh session restores both the drawing and the unit.
void TestPictureSession::savedDrawingsComeBackWithTheirUnit()
{
    const QString file = photos[0]->get_fullpath();
    session->open(file, &photos, 0);
    scene->addScaleBar();
    measure.unit = UnitMicrometre;
    QVERIFY(session->isModified());
    session->markSaved(); // as after an export
    QVERIFY(!session->isModified());
    QVERIFY(QFileInfo::exists(AnnotationSidecar::pathFor(file)));

    makeSession();
    QSignalSpy restored(session, &PictureSession::annotationsRestored);
    session->open(file, &photos, 0);
    QCOMPARE(restored.count(), 1);
    // makeSession reset measure, so a micrometre unit here can only come from the sidecar,
    // delivered through annotationsRestored.
    QCOMPARE(restored.first().first().toInt(), int(UnitMicrometre));
    // Two items: the picture and the restored scale bar. Restoring them does not count as a
    // change.
    QCOMPARE(scene->items().size(), 2);
    QVERIFY(!session->isModified());
}

void TestPictureSession::discardLeavesTheKeptDrawingsAlone_data()
{
    QTest::addColumn<bool>("keptBefore");
    QTest::addColumn<bool>("byStepping");
    QTest::newRow("kept drawings, one deleted, closed") << true << false;
    QTest::newRow("kept drawings, one deleted, stepped on") << true << true;
    QTest::newRow("no drawings before, closed") << false << false;
    QTest::newRow("no drawings before, stepped on") << false << true;
}

// Discarding, whether by stepping or by closing, asks once and never writes the sidecar. With two
// kept rectangles and one deleted, the sidecar stays byte for byte as saved; with no kept
// drawings, none is created.
void TestPictureSession::discardLeavesTheKeptDrawingsAlone()
{
    QFETCH(bool, keptBefore);
    QFETCH(bool, byStepping);
    const QString file = photos[0]->get_fullpath();
    const QString sidecar = AnnotationSidecar::pathFor(file);
    QFile::remove(sidecar);
    QByteArray before;
    if (keptBefore) {
        session->open(file, &photos, 0);
        draw();
        draw();
        // markSaved keeps both rectangles; the bytes are captured before makeSession drops this
        // session.
        session->markSaved();
        before = fileBytes(sidecar);
        QVERIFY(!before.isEmpty());
        makeSession();
    }
    session->open(file, &photos, 0);
    if (keptBefore)
        delete scene->items(Qt::AscendingOrder).last(); // a measurement deleted by mistake
    else
        draw();
    QVERIFY(session->isModified());
    MessageBoxAnswerer discard(QMessageBox::Discard);
    if (byStepping) {
        session->stepForward();
        QCOMPARE(session->row(), 1);
    } else {
        QVERIFY(session->close());
    }
    QCOMPARE(discard.texts.size(), 1);
    QCOMPARE(QFileInfo::exists(sidecar), keptBefore);
    if (keptBefore)
        QCOMPARE(fileBytes(sidecar), before);
}

// Once FailureReport::setUnattended has been called, a close with unsaved drawings returns true
// without any question and writes them to the sidecar.
void TestPictureSession::endingOnASignalKeepsTheDrawings()
{
    const QString file = photos[1]->get_fullpath();
    session->open(file, &photos, 1);
    draw();
    FailureReport::setUnattended();
    MessageBoxAnswerer none;
    QVERIFY(session->close());
    QCOMPARE(none.texts.size(), 0);
    QVERIFY(QFileInfo::exists(AnnotationSidecar::pathFor(file)));
}

// Command 2 returns the field to "None" while the scene's value becomes 0.9. Command 5 switches
// the scene to Calibrate mode, and command 4 leaves the field untouched. setMagnification then
// shows 31.25 with three decimals.
void TestPictureSession::magnificationCommands()
{
    session->open(photos[0]->get_fullpath(), &photos, 0);
    session->runMagnificationCommand(2);
    QCOMPARE(field->text(), QStringLiteral("None"));
    QCOMPARE(scene->measure->magnification, 0.9);
    session->runMagnificationCommand(5);
    QCOMPARE(scene->currentMode(), DiagramScene::Calibrate);
    session->runMagnificationCommand(4); // no such command
    QCOMPARE(field->text(), QStringLiteral("None"));
    session->setMagnification(31.25);
    QCOMPARE(field->text(), QStringLiteral("31.250"));
    QCOMPARE(scene->measure->magnification, 31.25);
}

ORVELLE_TEST_MAIN(TestPictureSession)
#include "tst_picturesession.moc"
