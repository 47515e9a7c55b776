// The measuring workbench of a preview window: annotations kept with the
// photo, the results table and its CSV and clipboard forms, the scale bar.
#include "capture/magnification.h"
#include "capture/magnificationedit.h"
#include "capture/photoresolution.h"
#include "dialoganswerer.h"
#include "drawingdriver.h"
#include "gallery/photo.h"
#include "messageboxanswerer.h"
#include "preview/measurementpanel.h"
#include "preview/previewwindow.h"
#include "scalebarcheck.h"
#include "scene/annotationsidecar.h"
#include "scene/commands.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/qmeasureline.h"
#include "scene/scalebaritem.h"
#include "scenedescription.h"
#include "testharness.h"

#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace {
// A missing or unreadable file reads as an empty array, so a byte comparison against earlier
// contents fails instead of stopping the test.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A photo as the capture writes it, at `magnification` on this screen.
QString makePhoto(const QString &path, QSize size, double magnification, const QImage &content = QImage())
{
    // With no content given, a blank RGB32 image of `size` is made and filled with one flat
    // colour; with content, `size` is ignored, which is why the micrometer test passes QSize().
    QImage image = content.isNull() ? QImage(size, QImage::Format_RGB32) : content;
    if (content.isNull())
        image.fill(QColor(90, 110, 130));
    // The magnification is written into the image using the logical DPI a pixmap reports on this
    // display, so the stored calibration matches what a preview window opened here reads back.
    Magnification::applyTo(image, magnification, QPixmap(1, 1).logicalDpiX());
    PhotoResolution::save(image, path, nullptr, 95);
    // Data-driven tests reuse one file name across rows, so any sidecar left by an earlier row or
    // test is removed and every window starts with no saved annotations.
    QFile::remove(AnnotationSidecar::pathFor(path));
    return path;
}

// Linear search over every QAction child by its visible text, returning the first match or null;
// callers dereference the result directly.
QAction *actionNamed(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Installs an answerer for the next QFileDialog that points it at the target directory, types the
// bare file name and accepts; any earlier answerer held in `answerer` is replaced, and the caller
// keeps this one alive until its `answered` count reaches 1.
void answerFileDialog(std::unique_ptr<DialogAnswerer<QFileDialog>> &answerer, const QString &path)
{
    answerer = std::make_unique<DialogAnswerer<QFileDialog>>([path](QFileDialog *dialog) {
        dialog->setDirectory(QFileInfo(path).absolutePath());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        static_cast<QDialog *>(dialog)->accept();
    });
}

// A window on one photo, shown at half size so that the whole drawing area
// of DrawingDriver is in view.
struct Window
{
    explicit Window(const QString &path)
    {
        list.push_back(std::make_unique<Photo>(path));
        // The window gets no parent; close() below waits for the QPointer to turn null, so the
        // test expects the window to delete itself once closed.
        window = new PreviewWindow(nullptr, list, 0, map);
        window->resize(1400, 900);
        window->show();
        // A window that never becomes exposed only logs a warning; the test carries on and fails
        // later on whatever it checks.
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("preview not exposed");
        window->zoomSlider()->setValue(50);
        // Centring on the scene origin keeps the fixed coordinates DrawingDriver uses inside the
        // visible viewport.
        window->graphicsView()->centerOn(0, 0);
    }
    // When a test has not closed the window itself, it is closed here with Discard answering any
    // question about unsaved annotations; unlike close(), this does not wait for the window to be
    // deleted.
    ~Window()
    {
        if (window) {
            MessageBoxAnswerer discard(QMessageBox::Discard);
            window->close();
        }
    }
    // Looked up by object name on every call, so it always returns the panel's current table, or
    // null if there is none.
    QTableWidget *table() const
    {
        return window->findChild<QTableWidget *>(QStringLiteral("measurementsTable"));
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    DiagramScene *scene() const { return window->diagramScene(); }
    // Discard answers any question asked while closing; the wait of up to 20 s for deletion
    // ensures the window's close handling, sidecar writing included, has finished before the
    // caller inspects files.
    void close()
    {
        MessageBoxAnswerer discard(QMessageBox::Discard);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 20000);
    }

    // Members, so the photo list and map are still alive for as long as the window they were
    // handed to exists.
    PreviewWindow::PhotoList list;
    PreviewWindow::PreviewMap map;
    QPointer<PreviewWindow> window;
};

// Edits a label cell as a user does: open its editor, type, Enter.
void typeLabel(QTableWidget *table, int row, const QString &text)
{
    // Making the cell current before editItem keeps the table's current index on the edited row.
    table->setCurrentItem(table->item(row, MeasurementPanel::LabelColumn));
    table->editItem(table->item(row, MeasurementPanel::LabelColumn));
    // The editor of an earlier edit may not be deleted yet.
    QLineEdit *editor = nullptr;
    // The last visible QLineEdit in the viewport is taken, because a hidden editor from a previous
    // edit can still be among the children.
    for (auto *open : table->viewport()->findChildren<QLineEdit *>())
        if (open->isVisible())
            editor = open;
    // A failing QVERIFY returns only from this helper; the calling test records the failure and
    // continues.
    QVERIFY(editor);
    // Selecting all first makes the typed text replace the old label rather than add to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

double cellNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}
} // namespace

// Each private slot is a test run in declaration order; a slot ending in _data supplies the rows
// for the slot of the same name.
class TestMeasurementPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void annotationsSurviveCloseAndReopen();
    void refusedAnnotationsFileIsKept_data();
    void refusedAnnotationsFileIsKept();
    void steppingKeepsEachPhotosAnnotations();
    void tableFollowsTheScene();
    void csvCellByCell();
    void deletedPhotoLeavesNoDrawings();
    void csvNeverReplacesThePhotosFiles_data();
    void csvNeverReplacesThePhotosFiles();
    void clipboardIsTabSeparated();
    void exportCarriesCalibration_data();
    void exportCarriesCalibration();
    void scaleBarOnMicrometerPhoto();
    void uncalibratedPictureIsHonest_data();
    void uncalibratedPictureIsHonest();
    void valuesHaveColumnsAndASummary();

private:
    // One temporary directory for the whole run, deleted with the test object; every test writes
    // its photos, exports and sidecars here.
    QTemporaryDir dir;
};

void TestMeasurementPanel::initTestCase()
{
    // Set in initTestCase, which QtTest runs before the first test, so every window sees the same
    // application identity.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestMeasurementPanel::annotationsSurviveCloseAndReopen()
{
    const QString photo = makePhoto(dir.filePath(QStringLiteral("kept.jpg")), QSize(1280, 1024), 20);
    // Taken before any window opens, so the final comparison shows that drawing, exporting and
    // closing left the photo file byte-for-byte unchanged.
    const QByteArray photoBytes = fileBytes(photo);
    QStringList drawn;
    {
        Window w(photo);
        DrawingDriver(w.window->graphicsView()).drawOneOfEach(QStringLiteral("nucleus\n2nd line"));
        QCOMPARE(w.window->history()->count(), 9);
        // The table may refresh only after the event loop runs, so the row count is retried for up
        // to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 4, 20000);
        typeLabel(w.table(), 0, QStringLiteral("cell wall"));
        typeLabel(w.table(), 3, QStringLiteral("branching"));
        // Waiting on the later of the two label edits ensures both have reached their items before
        // the scene is described.
        QTRY_COMPARE_WITH_TIMEOUT(w.table()->item(3, MeasurementPanel::LabelColumn)->text(),
                                  QStringLiteral("branching"), 20000);
        // The scale bar and the micrometre unit are both set before the snapshot, so the reopen
        // checks cover the unit and the bar as well as the measurements.
        w.window->findChild<QAction *>(QStringLiteral("addScaleBarAction"))->trigger();
        actionNamed(w.window, QString::fromUtf8("\u00b5m"))->trigger();
        // The full description of every item is taken while the window is still open; after
        // reopening, the same list in the same order must appear.
        drawn = describeAll(*w.scene());
        QCOMPARE(drawn.size(), 10);
        // Saved with an export; Discard then leaves that file as it is.
        std::unique_ptr<DialogAnswerer<QFileDialog>> answer;
        answerFileDialog(answer, dir.filePath(QStringLiteral("kept-export.jpg")));
        w.window->saveJPG();
        QTRY_COMPARE_WITH_TIMEOUT(answer->answered, 1, 20000);
        w.close();
    }
    // Annotations are stored in a separate sidecar file next to the photo, never inside the image.
    QVERIFY(QFileInfo::exists(AnnotationSidecar::pathFor(photo)));
    QCOMPARE(fileBytes(photo), photoBytes); // the photo is never touched

    // A fresh Window on the same path has to rebuild everything from the sidecar alone.
    Window w(photo);
    QCOMPARE(describeAll(*w.scene()), drawn);
    QVERIFY(actionNamed(w.window, QString::fromUtf8("\u00b5m"))->isChecked());
    // The unit comes back as the window's measuring property, not just as the checked menu action.
    QCOMPARE(w.window->measureProperty.unit, int(UnitMicrometre));
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 4, 20000);
    QCOMPARE(w.table()->item(0, MeasurementPanel::LabelColumn)->text(), QStringLiteral("cell wall"));
    QVERIFY(w.table()->horizontalHeaderItem(MeasurementPanel::FirstValueColumn)->text().endsWith(
        QString::fromUtf8("(\u00b5m)")));
    // Undo after reopening does nothing.
    QCOMPARE(w.window->history()->count(), 0);
    QVERIFY(!w.window->history()->canUndo());
    w.window->history()->undo();
    QCOMPARE(describeAll(*w.scene()), drawn);
}

// Three refused sidecars: JSON cut off mid-key, a version beyond the one understood with an
// unknown item type, and a small header padded out to a large file; `reason` is the text the
// warning must contain.
void TestMeasurementPanel::refusedAnnotationsFileIsKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged") << QByteArray("{\"format\": \"Orvelle annotations\", \"version\": 1, \"ite")
                             << qint64(0) << "damaged";
    QTest::newRow("newer version") << QByteArray(
        R"({"format": "Orvelle annotations", "version": 7, "picture": {"width": 640, "height": 480},)"
        R"( "items": [{"type": "hologram"}]})")
                                   << qint64(0) << "newer version";
    // 50 * 1024 * 1024 = 52,428,800 bytes, well above the 16 MB limit the message is expected to
    // name.
    QTest::newRow("50 MB") << QByteArray("{\"format\": \"Orvelle annotations\"") << qint64(50 * 1024 * 1024)
                           << "larger than 16 MB";
}

void TestMeasurementPanel::refusedAnnotationsFileIsKept()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString photo = makePhoto(dir.filePath(QStringLiteral("refused.jpg")), QSize(640, 480), 20);
    const QString sidecar = AnnotationSidecar::pathFor(photo);
    {
        QFile file(sidecar);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // A size of 0 means the content is kept as written; otherwise QFile::resize extends the
        // open file with zero bytes up to `size`.
        if (size)
            QVERIFY(file.resize(size));
    }
    // Read after padding, so `before` holds the whole file, padding included.
    const QByteArray before = fileBytes(sidecar);
    // Created before the window so the warning shown while opening is captured; it is reset once
    // the text is taken, leaving close() to install its own Discard answerer.
    auto answerer = std::make_unique<MessageBoxAnswerer>();
    Window w(photo);
    QTRY_COMPARE_WITH_TIMEOUT(answerer->texts.size(), 1, 20000);
    const QString message = answerer->texts.first();
    answerer.reset();
    QVERIFY2(message.contains(sidecar), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // Nothing was loaded from the refused file: the scene holds only the picture item.
    QCOMPARE(w.scene()->items().size(), 1); // the picture alone
    // Drawing and closing do not write over the file.
    w.window->diagramScene()->addScaleBar();
    w.close();
    QVERIFY(fileBytes(sidecar) == before);
    QFile::remove(sidecar);
}

// Two photos in one window, stepped through with nextPic and priorPic, check that each photo's
// annotations are kept and restored separately.
void TestMeasurementPanel::steppingKeepsEachPhotosAnnotations()
{
    PreviewWindow::PhotoList list;
    list.push_back(
        std::make_unique<Photo>(makePhoto(dir.filePath(QStringLiteral("s0.jpg")), QSize(1280, 1024), 20)));
    list.push_back(
        std::make_unique<Photo>(makePhoto(dir.filePath(QStringLiteral("s1.jpg")), QSize(1280, 1024), 20)));
    PreviewWindow::PreviewMap map;
    PreviewWindow window(nullptr, list, 0, map);
    // The scale bar belongs to photo 0 only.
    window.diagramScene()->addScaleBar();
    {
        // Kept with an export, the bar needs no question to be left.
        std::unique_ptr<DialogAnswerer<QFileDialog>> answer;
        answerFileDialog(answer, dir.filePath(QStringLiteral("s0-export.jpg")));
        window.saveJPG();
        QTRY_COMPARE_WITH_TIMEOUT(answer->answered, 1, 20000);
        // Default answerer that only records texts; the count of zero proves stepping away after
        // an export asked nothing.
        MessageBoxAnswerer none;
        window.nextPic();
        QCOMPARE(none.texts.size(), 0);
    }
    QCOMPARE(window.currentRow(), 1);
    // Photo 1 has no sidecar, so its scene holds only the picture.
    QCOMPARE(window.diagramScene()->items().size(), 1);
    {
        MessageBoxAnswerer none;
        window.priorPic();
        QCOMPARE(none.texts.size(), 0);
    }
    QCOMPARE(window.currentRow(), 0);
    // Two items: the picture and photo 0's scale bar, restored when stepping back.
    QCOMPARE(window.diagramScene()->items().size(), 2); // the scale bar is back
    // Annotations restored by stepping back are not undo steps.
    QCOMPARE(window.history()->count(), 0);

    // Moved after it came back, the bar is still the move's to undo when
    // the topmost item is taken away.
    ScaleBarItem *bar = nullptr;
    // If several scale bars exist, the loop keeps the last one found.
    for (QGraphicsItem *item : window.diagramScene()->items())
        if (auto *found = qgraphicsitem_cast<ScaleBarItem *>(item))
            bar = found;
    QVERIFY(bar);
    // QUndoStack::push runs redo at once, so the bar has already moved by (-50, -50) when
    // deleteItem runs.
    window.history()->push(new MoveCommand(bar, bar->pos(), bar->pos() - QPointF(50, 50)));
    window.deleteItem();
    window.history()->undo(); // must not touch a deleted item
    QVERIFY(!bar->isVisible());
}

void TestMeasurementPanel::tableFollowsTheScene()
{
    Window w(makePhoto(dir.filePath(QStringLiteral("table.jpg")), QSize(1280, 1024), 20));
    DrawingDriver(w.window->graphicsView()).drawOneOfEach(QStringLiteral("note"));
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 4, 20000);
    // The measurements come in table row order, so measured.at(i) is the item behind row i.
    const QList<Measurement> measured = Measurements::of(*w.scene(), *w.scene()->measure);
    QStringList kinds;
    for (int row = 0; row < 4; ++row)
        kinds << w.table()->item(row, MeasurementPanel::KindColumn)->text();
    QCOMPARE(kinds, (QStringList{QStringLiteral("Line"), QStringLiteral("Diameter Circle"),
                                 QStringLiteral("Radius Circle"), QStringLiteral("Angle")}));
    // Positions are shown with one decimal; the first line starts at the driver's (100, 100).
    QCOMPARE(w.table()->item(0, MeasurementPanel::PositionColumn)->text(), QStringLiteral("(100.0, 100.0)"));

    // A row selects its item, an item its row.
    w.table()->selectRow(2);
    QVERIFY(measured.at(2).item->isSelected());
    QVERIFY(!measured.at(0).item->isSelected());
    w.scene()->clearSelection();
    measured.at(1).item->setSelected(true);
    // Selecting the item in the scene selects exactly one row, row 1, after the scene's selection
    // was cleared.
    QCOMPARE(w.table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(w.table()->selectionModel()->selectedRows().first().row(), 1);

    // Deleting the selection is one undo step; the row goes and comes back.
    w.button("removeMeasurementsButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 3, 20000);
    w.window->history()->undo();
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 4, 20000);

    // A label typed into the table is one undo step.
    const int steps = w.window->history()->index();
    typeLabel(w.table(), 1, QStringLiteral("spore"));
    QTRY_COMPARE_WITH_TIMEOUT(Measurements::label(measured.at(1).item), QStringLiteral("spore"), 20000);
    QCOMPARE(w.window->history()->index(), steps + 1);
    w.window->history()->undo();
    QCOMPARE(Measurements::label(measured.at(1).item), QString());
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->item(1, MeasurementPanel::LabelColumn)->text(), QString(), 20000);

    // A new magnification shows at once.
    const QString before = w.table()->item(0, MeasurementPanel::FirstValueColumn)->text();
    w.window->magnificationEdit()->setText(QStringLiteral("40"));
    // finishEditing commits the new value as leaving the field would; the first value cell must
    // then show a different number than at 20x.
    w.window->magnificationEdit()->finishEditing();
    QTRY_VERIFY_WITH_TIMEOUT(w.table()->item(0, MeasurementPanel::FirstValueColumn)->text() != before, 20000);
}

void TestMeasurementPanel::csvCellByCell()
{
    Window w(makePhoto(dir.filePath(QStringLiteral("cells.jpg")), QSize(1280, 1024), 20));
    DiagramScene *scene = w.scene();
    // Items are built with the scene pointer but added explicitly, so each one is in the scene
    // before it gets a label.
    auto *line = new MeasureLine(nullptr, scene);
    line->setLine(100, 100, 400, 500); // 500 pixels
    auto *diameter = new MeasureCircle(nullptr, scene);
    // This line is the circle's diameter: 100 pixels across, so radius 50.
    diameter->setLine(600, 300, 700, 300); // radius 50
    auto *radius = new MeasureHalfCircle(nullptr, scene);
    // This line is the circle's radius: 30 pixels, so diameter 60.
    radius->setLine(800, 800, 800, 830); // radius 30
    auto *angle = new MeasureAngle(nullptr, scene);
    // Both arms start at the vertex (200, 700), one pointing right and one pointing up, so they
    // are 90 degrees apart.
    angle->setArms(QLineF(200, 700, 300, 700), QLineF(200, 700, 200, 600)); // 90 degrees
    for (QGraphicsItem *item : QList<QGraphicsItem *>{line, diameter, radius, angle})
        scene->addItem(item);
    // Labels chosen to exercise CSV quoting: a comma with embedded quotes, a leading '=' that the
    // export prefixes with an apostrophe (see the expected rows), and a non-ASCII character that
    // must survive UTF-8.
    Measurements::setLabel(line, QStringLiteral("wall, \"outer\""));
    Measurements::setLabel(diameter, QStringLiteral("=HYPERLINK(\"x\")"));
    Measurements::setLabel(radius, QString::fromUtf8("Spore \u03b2"));

    const QString path = dir.filePath(QStringLiteral("cells"));
    std::unique_ptr<DialogAnswerer<QFileDialog>> answer;
    answerFileDialog(answer, path);
    // The name typed had no suffix; the export appends ".csv", which is the file read back below.
    w.button("exportCsvButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(answer->answered, 1, 20000);
    const QByteArray csv = fileBytes(path + QStringLiteral(".csv")); // the suffix added
    QVERIFY(!csv.isEmpty());

    // By hand: quoted fields with commas and quotes, CRLF rows.
    QList<QStringList> rows;
    // Rows end in CRLF; SkipEmptyParts drops the empty piece after the final CRLF. In quotes a
    // doubled quote is a literal quote, a lone quote toggles quoting, and a comma outside quotes
    // ends a field, so "wall, ""outer""" reads as wall, "outer".
    for (const QString &text : QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields;
        QString field;
        bool quoted = false;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (quoted && c == QLatin1Char('"') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == QLatin1Char(',') && !quoted) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // The last field has no comma after it, so it is appended once the line ends.
        rows << (fields << field);
    }
    // One header row and one row per measurement.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0), (QStringList{"Index", "Kind", "Label", "Length", "Diameter", "Radius",
                                      "Circumference", "Area", "Angle", "Unit", "X1", "Y1", "X2", "Y2", "X3",
                                      "Y3", "Magnification", QString::fromUtf8("\u00b5m per pixel"),
                                      "Interior angle", "Image"}));
    // Pixels per metre: those the photo stores, which opening it keeps.
    const QString photo = dir.filePath(QStringLiteral("cells.jpg"));
    // k is the dots per metre read from the saved photo, the same figure the window measures with,
    // so mm = 1000 / k is millimetres per pixel.
    const double k = PhotoResolution::dotsPerMetre(photo, QImage(photo));
    const double mm = 1000 / k;                                                           // per pixel
    const double pi = 3.141592653;
    const double nan = std::nan("");
    struct Expected
    {
        QString kind, label;
        double length, diameter, radius, circumference, area, angle;
        QVector<double> points;
        QString unit;
        double interior;
    };
    // NaN marks a cell that must be empty. Circumference is pi times the diameter and area is pi r
    // squared, so the radius circle's 30-pixel radius gives a diameter of 60 * mm and an area of
    // pi * (30 * mm)^2.
    const QVector<Expected> expected{
        {"line", "wall, \"outer\"", 500 * mm, nan, nan, nan, nan, nan, {100, 100, 400, 500}, "mm", nan},
        {"diameter circle",
         "'=HYPERLINK(\"x\")",
         nan,
         100 * mm,
         50 * mm,
         100 * mm * pi,
         pi * 50 * mm * 50 * mm,
         nan,
         {600, 300, 700, 300},
         "mm",
         nan},
        {"radius circle",
         QString::fromUtf8("Spore \u03b2"),
         nan,
         60 * mm,
         30 * mm,
         60 * mm * pi,
         pi * 30 * mm * 30 * mm,
         nan,
         {800, 800, 800, 830},
         "mm",
         nan},
        // The unit names what the row's values are in.
        {"angle", "", nan, nan, nan, nan, nan, 90, {200, 700, 300, 700, 200, 600}, QString::fromUtf8("\u00b0"), 90}};
    // Columns: 0 is the one-based index, 1 kind, 2 label, 3 to 8 the six values, 9 the unit, 10 to
    // 15 up to three x/y points, 16 magnification, 17 micrometres per pixel, 18 interior angle, 19
    // image name.
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList &row = rows.at(i + 1);
        const Expected &e = expected.at(i);
        QCOMPARE(row.size(), 20);
        QCOMPARE(row.at(0), QString::number(i + 1));
        QCOMPARE(row.at(1), e.kind);
        QCOMPARE(row.at(2), e.label);
        const double values[] = {e.length, e.diameter, e.radius, e.circumference, e.area, e.angle};
        for (int c = 0; c < 6; ++c) {
            if (std::isnan(values[c])) {
                QVERIFY2(row.at(3 + c).isEmpty(), qPrintable(row.at(3 + c)));
            } else {
                // Relative tolerance of 1e-12 on the expected value, so only the last digits of a
                // double may differ.
                QVERIFY2(
                    std::abs(cellNumber(row.at(3 + c)) - values[c]) <= std::abs(values[c]) * 1e-12,
                    qPrintable(QStringLiteral("%1 column %2: %3").arg(e.kind).arg(c + 3).arg(row.at(3 + c))));
            }
        }
        QCOMPARE(row.at(9), e.unit);
        // A line or circle fills only X1 to Y2; the angle's third point fills X3 and Y3.
        for (int p = 0; p < 6; ++p) {
            if (p < e.points.size())
                QCOMPARE(cellNumber(row.at(10 + p)), e.points.at(p));
            else
                QVERIFY(row.at(10 + p).isEmpty());
        }
        // Compared with the magnification computed from k at a fixed 96 DPI.
        QCOMPARE(cellNumber(row.at(16)), Magnification::fromPixelsPerMetre(k, 96));
        // 1e6 / k is micrometres per pixel; for example, 10,000 pixels per metre gives 100.
        QCOMPARE(cellNumber(row.at(17)), 1e6 / k); // exactly: written to round-trip
        if (std::isnan(e.interior))
            QVERIFY(row.at(18).isEmpty());
        else
            QCOMPARE(cellNumber(row.at(18)), e.interior);
        // Only the file name, without its directory, is written in the image column.
        QCOMPARE(row.at(19), QStringLiteral("cells.jpg")); // rows of several photos join
    }
}

void TestMeasurementPanel::deletedPhotoLeavesNoDrawings()
{
    const QString photo = makePhoto(dir.filePath(QStringLiteral("gone.jpg")), QSize(640, 480), 20);
    const QString drawings = AnnotationSidecar::pathFor(photo);
    Window w(photo);
    auto *line = new MeasureLine(nullptr, w.scene());
    line->setLine(10, 10, 200, 100);
    w.scene()->addItem(line);
    // The photo disappears while the window is open; closing must then leave no sidecar behind.
    QVERIFY(QFile::remove(photo)); // trashed from the gallery meanwhile
    w.close();
    QVERIFY(!QFileInfo::exists(drawings));
}

// The CSV export is aimed first at the photo itself, then at its sidecar.
void TestMeasurementPanel::csvNeverReplacesThePhotosFiles_data()
{
    QTest::addColumn<bool>("sidecar");
    QTest::newRow("the photo") << false;
    QTest::newRow("its drawings' file") << true;
}

void TestMeasurementPanel::csvNeverReplacesThePhotosFiles()
{
    QFETCH(bool, sidecar);
    const QString photo = makePhoto(dir.filePath(QStringLiteral("own.jpg")), QSize(640, 480), 20);
    const QString drawings = AnnotationSidecar::pathFor(photo);
    const QByteArray photoBefore = fileBytes(photo);
    // Written after the window has opened, so the window loaded nothing from it, yet the export
    // must still refuse to replace it.
    const QByteArray drawingsBefore("{\"kept\": true}");
    {
        Window w(photo);
        QFile earlier(drawings); // as another window may have kept it
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(drawingsBefore);
        earlier.close();
        auto *line = new MeasureLine(nullptr, w.scene());
        line->setLine(10, 10, 200, 100);
        w.scene()->addItem(line);
        std::unique_ptr<DialogAnswerer<QFileDialog>> answer;
        // The target already exists, so the file dialog asks to overwrite it before the export's
        // own check runs.
        answerFileDialog(answer, sidecar ? drawings : photo);
        // Yes to the dialog's own "replace?", then our refusal.
        MessageBoxAnswerer boxes(QMessageBox::Yes);
        w.button("exportCsvButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(answer->answered, 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty()
                                     && boxes.texts.last().contains(QFileInfo(sidecar ? drawings : photo).fileName()),
                                 20000);
        QCOMPARE(fileBytes(photo), photoBefore);
        QCOMPARE(fileBytes(drawings), drawingsBefore);
    }
    // Removed so the next data row starts without the written sidecar.
    QFile::remove(drawings);
}

void TestMeasurementPanel::clipboardIsTabSeparated()
{
    // Magnification 0 makes an uncalibrated picture.
    Window w(makePhoto(dir.filePath(QStringLiteral("clip.jpg")), QSize(1280, 1024), 0));
    auto *line = new MeasureLine(nullptr, w.scene());
    // A 30-40-50 right triangle: the line is exactly 50 pixels long.
    line->setLine(0, 0, 30, 40);
    w.scene()->addItem(line);
    // In the clipboard text the tab inside the label becomes a space, so the row still splits into
    // 20 fields.
    Measurements::setLabel(line, QStringLiteral("tab\there"));
    // In pixels, the length cell is the plain pixel count, "50".
    actionNamed(w.window, QStringLiteral("pixel"))->trigger();
    w.button("copyMeasurementsButton")->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The header line equals Measurements::columns(), the list the CSV header is checked against
    // by name.
    QCOMPARE(lines.at(0).split(QLatin1Char('\t')), Measurements::columns());
    const QStringList row = lines.at(1).split(QLatin1Char('\t'));
    QCOMPARE(row.size(), 20);
    QCOMPARE(row.at(2), QStringLiteral("tab here"));
    QCOMPARE(row.at(3), QStringLiteral("50"));
    QCOMPARE(row.at(9), QStringLiteral("pixel"));
    QCOMPARE(row.at(16), QStringLiteral("not calibrated")); // no magnification
    // The thirty-times rule of pictures without magnification, stated.
    const double k = double(w.scene()->measure->pixelsPerMetre * 30.0f);
    QCOMPARE(cellNumber(row.at(17)), 1e6 / k);
    QCOMPARE(row.at(19), QStringLiteral("clip.jpg"));
}

// PNG, TIFF and JPEG exports at ordinary and high magnification.
void TestMeasurementPanel::exportCarriesCalibration_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG at 20x") << 20.0 << "export20.png";
    QTest::newRow("PNG at 683x") << 683.0 << "export683.png";
    QTest::newRow("TIFF at 25x") << 25.0 << "export25.tif";
    QTest::newRow("JPEG at 683x") << 683.0 << "export683.jpg";
}

void TestMeasurementPanel::exportCarriesCalibration()
{
    QFETCH(double, magnification);
    QFETCH(QString, name);
    // Every row rewrites calibrated.jpg; makePhoto removes its sidecar each time.
    Window w(makePhoto(dir.filePath(QStringLiteral("calibrated.jpg")), QSize(640, 480), magnification));
    const double perMetre = double(w.scene()->measure->pixelsPerMetre);
    // The window's pixels per metre must be within 1 of the figure computed from the magnification
    // at 96 DPI.
    QVERIFY(std::abs(perMetre - Magnification::toPixelsPerMetre(magnification, 96)) < 1);
    std::unique_ptr<DialogAnswerer<QFileDialog>> answer;
    answerFileDialog(answer, dir.filePath(name));
    w.window->saveJPG();
    QTRY_COMPARE_WITH_TIMEOUT(answer->answered, 1, 20000);
    const QString exported = dir.filePath(name);
    const QImage image(exported);
    // The export keeps the picture's pixel size.
    QCOMPARE(image.size(), QSize(640, 480));
    // PNG and JPEG keep whole dots per metre, TIFF whole dots per inch.
    const double tolerance =
        name.endsWith(QLatin1String(".tif")) ? perMetre * 0.5 / (perMetre * 0.0254) : 0.5;
    QVERIFY2(std::abs(PhotoResolution::dotsPerMetre(exported, image) - perMetre) <= tolerance,
             qPrintable(QString::number(PhotoResolution::dotsPerMetre(exported, image))));
}

void TestMeasurementPanel::scaleBarOnMicrometerPhoto()
{
    const QImage micrometer = micrometerPicture(QSize(1280, 1024));
    // Calibrated: 768 pixels of this picture make a millimetre.
    const double magnification = 768000 / double(MeasureAbstract::basePixelsPerMetre(96));
    // Content is given, so the empty QSize() is ignored.
    Window w(makePhoto(dir.filePath(QStringLiteral("micrometer.png")), QSize(), magnification, micrometer));
    w.window->findChild<QAction *>(QStringLiteral("addScaleBarAction"))->trigger();
    ScaleBarItem *bar = nullptr;
    for (QGraphicsItem *item : w.scene()->items())
        if (auto *found = qgraphicsitem_cast<ScaleBarItem *>(item))
            bar = found;
    QVERIFY(bar);
    QCOMPARE(bar->text(), QStringLiteral("0.5 mm"));
    const QImage exported = w.window->renderScene();
    keepShot(exported, QStringLiteral("preview-scalebar-micrometer"));
    // The bar's own rectangle runs `length().pixels` to the left of its origin and 8 pixels up;
    // mapped to scene coordinates, it is the area whose pixels are counted.
    const QRectF barRect = bar->mapRectToScene(QRectF(-bar->length().pixels, -8, bar->length().pixels, 8));
    QCOMPARE(barRect.width(), 384.0);
    const BarPixels counts = barPixels(exported, barRect.toAlignedRect(), 60);
    // At least 90% of the bar's pixels are white, there are more dark pixels around it than the
    // bar is wide, and above it both white and dark pixels exceed 100.
    QVERIFY(counts.whiteInBar >= counts.barPixels * 9 / 10);
    QVERIFY(counts.darkAroundBar > 384);
    QVERIFY(counts.whiteAboveBar > 100 && counts.darkAboveBar > 100);
}

void TestMeasurementPanel::uncalibratedPictureIsHonest_data()
{
    QTest::addColumn<double>("magnification");
    QTest::newRow("photo without magnification") << 0.0;
    QTest::newRow("photo at 20x") << 20.0;
}

void TestMeasurementPanel::uncalibratedPictureIsHonest()
{
    QFETCH(double, magnification);
    // Any magnification below 1 counts as not calibrated; the rows use 0 and 20.
    const bool calibrated = magnification >= 1;
    Window w(makePhoto(dir.filePath(QStringLiteral("honest.jpg")), QSize(1280, 1024), magnification));
    // Without a magnification the picture opens in pixels, and offers no scale bar.
    QCOMPARE(w.window->measureProperty.unit == UnitPixel, !calibrated);
    QAction *scaleBar = w.window->findChild<QAction *>(QStringLiteral("addScaleBarAction"));
    QCOMPARE(scaleBar->isEnabled(), calibrated);
    // addScaleBar returns null when uncalibrated and adds nothing, leaving only the picture in the
    // scene.
    QCOMPARE(w.scene()->addScaleBar() != nullptr, calibrated);
    if (!calibrated)
        QCOMPARE(w.scene()->items().size(), 1);

    // Chosen by hand, millimetres read as nominal values wherever they show.
    actionNamed(w.window, QStringLiteral("mm"))->trigger();
    auto *line = new MeasureLine(nullptr, w.scene());
    // A 300-pixel horizontal line, measured in the millimetres chosen by hand.
    line->setLine(100, 100, 400, 100);
    w.scene()->addItem(line);
    w.window->history()->push(new AddCommand(line, w.scene()));
    const QString label = line->labelText();
    QCOMPARE(label.startsWith(QString::fromUtf8("\u2248 ")), !calibrated);
    QCOMPARE(label.endsWith(QStringLiteral(" mm (not calibrated)")), !calibrated);
    QVERIFY2(label.contains(QStringLiteral(" mm")), qPrintable(label));
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 1, 20000);
    const QString cell = w.table()->item(0, MeasurementPanel::FirstValueColumn)->text();
    QCOMPARE(cell.startsWith(QString::fromUtf8("\u2248")), !calibrated);
    const QString stated = w.window->findChild<QLabel *>(QStringLiteral("calibrationLabel"))->text();
    QCOMPARE(stated.startsWith(QStringLiteral("Not calibrated")), !calibrated);
    // The tab-separated text is built directly from the scene; value(1) is the first data row and
    // returns an empty string if there is none, so the index below cannot go out of range.
    const QStringList row = Measurements::tabSeparated(Measurements::of(*w.scene(), *w.scene()->measure),
                                                       *w.scene()->measure, QStringLiteral("honest.jpg"))
                                .split(QLatin1Char('\n'))
                                .value(1)
                                .split(QLatin1Char('\t'));
    QCOMPARE(row.value(16) == QStringLiteral("not calibrated"), !calibrated);

    // The calibrated row ends here; only the uncalibrated picture goes on to receive a
    // magnification.
    if (calibrated)
        return;
    // A magnification given later makes it a measurement, with its scale bar.
    w.window->magnificationEdit()->setText(QStringLiteral("20"));
    w.window->magnificationEdit()->finishEditing();
    QTRY_VERIFY_WITH_TIMEOUT(scaleBar->isEnabled(), 20000);
    QVERIFY(!line->labelText().contains(QString::fromUtf8("\u2248")));
    QTRY_VERIFY_WITH_TIMEOUT(
        !w.table()->item(0, MeasurementPanel::FirstValueColumn)->text().startsWith(QString::fromUtf8("\u2248")),
        20000);
}

void TestMeasurementPanel::valuesHaveColumnsAndASummary()
{
    Window w(makePhoto(dir.filePath(QStringLiteral("summary.jpg")), QSize(1280, 1024), 20));
    actionNamed(w.window, QStringLiteral("pixel"))->trigger();
    // Each line runs from (100, 100 + L) to (100 + L, 100 + L): horizontal and L pixels long, at a
    // different height each time.
    for (const int length : {30, 40, 50}) {
        auto *line = new MeasureLine(nullptr, w.scene());
        line->setLine(100, 100 + length, 100 + length, 100 + length);
        w.scene()->addItem(line);
        w.window->history()->push(new AddCommand(line, w.scene()));
    }
    auto *angle = new MeasureAngle(nullptr, w.scene());
    angle->setArms(QLineF(500, 500, 600, 500), QLineF(500, 500, 500, 600)); // 270 counter-clockwise
    w.scene()->addItem(angle);
    w.window->history()->push(new AddCommand(angle, w.scene()));
    QTRY_COMPARE_WITH_TIMEOUT(w.table()->rowCount(), 4, 20000);

    QTableWidget *table = w.table();
    // Value columns start at FirstValueColumn, in the order of Measurement::Value.
    auto column = [](Measurement::Value v) { return MeasurementPanel::FirstValueColumn + int(v); };
    QCOMPARE(table->horizontalHeaderItem(column(Measurement::Length))->text(), QStringLiteral("Length (pixel)"));
    QCOMPARE(table->horizontalHeaderItem(column(Measurement::InteriorAngle))->text(),
             QString::fromUtf8("Interior angle (\u00b0)"));
    // Every value column header carries a non-empty tooltip.
    for (int v = 0; v < Measurement::ValueCount; ++v)
        QVERIFY(!table->horizontalHeaderItem(column(Measurement::Value(v)))->toolTip().isEmpty());
    // A column no measurement has a value in is left out.
    QVERIFY(table->isColumnHidden(column(Measurement::Diameter)));
    QVERIFY(!table->isColumnHidden(column(Measurement::Length)));
    // Angles are shown with three decimals; the 270-degree turn has an interior angle of 90.
    QCOMPARE(table->item(3, column(Measurement::AngleValue))->text(), QStringLiteral("270.000"));
    QCOMPARE(table->item(3, column(Measurement::InteriorAngle))->text(), QStringLiteral("90.000"));
    QCOMPARE(table->item(0, column(Measurement::AngleValue))->text(), QString());
    // Only the label is edited in place.
    QVERIFY(table->item(0, MeasurementPanel::LabelColumn)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table->item(0, column(Measurement::Length))->flags() & Qt::ItemIsEditable));

    auto *summary = w.window->findChild<QTableWidget *>(QStringLiteral("measurementsSummary"));
    QVERIFY(summary && summary->isVisible());
    auto figures = [summary, column](Measurement::Value v) {
        QStringList texts;
        // Summary rows, from top: count, mean, standard deviation, least, greatest.
        for (int r = 0; r < MeasurementPanel::SummaryRowCount; ++r)
            texts << summary->item(r, column(v))->text();
        return texts;
    };
    QCOMPARE(summary->item(MeasurementPanel::DeviationRow, MeasurementPanel::KindColumn)->text(),
             QStringLiteral("Standard deviation"));
    // Count, mean, standard deviation of the sample, least, greatest.
    QCOMPARE(figures(Measurement::Length), (QStringList{"3", "40.000", "10.000", "30.000", "50.000"}));
    // With a single value the sample deviation divides by zero, so its cell is left empty.
    QCOMPARE(figures(Measurement::InteriorAngle), (QStringList{"1", "90.000", "", "90.000", "90.000"}));
    // The summary stands under the table's columns.
    QCOMPARE(summary->columnWidth(column(Measurement::Length)), table->columnWidth(column(Measurement::Length)));

    // At the window's first size every column is in reach: scrolled to the
    // end, the position column shows.
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    QCOMPARE(summary->horizontalScrollBar()->value(), table->horizontalScrollBar()->value());
    const QRect position = table->visualRect(table->model()->index(0, MeasurementPanel::PositionColumn));
    // At the window's first size the position column, the last one, is at least partly inside the
    // viewport.
    QVERIFY(table->viewport()->rect().intersects(position));

    // Four undos remove the four AddCommands; with no measurements left, the summary is hidden.
    w.window->history()->undo();
    w.window->history()->undo();
    w.window->history()->undo();
    w.window->history()->undo();
    QTRY_VERIFY_WITH_TIMEOUT(!summary->isVisible(), 20000);
}


ORVELLE_TEST_MAIN(TestMeasurementPanel)
#include "tst_measurementpanel.moc"
