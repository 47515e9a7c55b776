/*
 * Drives the preview window through its public slots, child widgets and modal dialogs, with helper
 * answerers that accept or reject each dialog so a blocking call can return. Before every test,
 * init writes three fresh JPEG photos into a shared temporary folder, records 20x in the
 * resolution of the first only, and removes any annotation sidecar. Windows are built over the
 * shared photo list and preview map, either on the stack or on the heap, where closing deletes
 * them and a QPointer tracks them. The checks cover reading and writing the magnification,
 * stepping between photos, drawing modes and pens, zoom, exports to images, PDF and the clipboard,
 * broken input files, and when closing asks about unsaved drawings.
 */
#include "app/globelsettings.h"
#include "capture/magnification.h"
#include "capture/magnificationedit.h"
#include "capture/photoresolution.h"
#include "dialoganswerer.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "messageboxanswerer.h"
#include "hostilepictures.h"
#include "preview/exportfilename.h"
#include "preview/penstyleaction.h"
#include "preview/penwidthaction.h"
#include "preview/previewwindow.h"
#include "scene/annotationsidecar.h"
#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"
#include "scene/scalebaritem.h"
#include "testharness.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

namespace {
// The focus leaving a field, as a click elsewhere takes it.
void leave(QWidget *field)
{
    // The mouse focus reason mimics a click elsewhere; the typedMagnification rows with byReturn
    // false rely on focus-out ending the edit.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(field, &out);
}

// A photo as the capture writes it: JPEG with the magnification in its
// resolution at the screen's dots per inch.
QString makePhoto(const QString &path, QSize size, double magnification, QColor colour = Qt::gray)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // The base pixels per metre at the screen's logical DPI is the resolution at 1x; scaling by
    // the magnification and adding 0.5 before truncating rounds to the nearest dot per metre, and
    // a magnification of 0 gives 0, which opens as "None".
    const float base = MeasureAbstract::basePixelsPerMetre(QPixmap(1, 1).logicalDpiX());
    const int dpm = int(float(base * magnification) + 0.5f);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // Passing nullptr as the format lets Qt pick the encoder from the path's suffix, so the same
    // helper also writes PNGs for a ".png" path.
    image.save(path, nullptr, 95);
    return path;
}

// A picture with detail: re-encoding it would change its pixels.
QImage detailed()
{
    // Every channel varies with position, so a lossy re-encode would change the pixels; tests
    // compare pixels to prove a file was not encoded again.
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    return image;
}

// A photo as this version captures it: JPEG with the exact resolution.
QString makeOwnPhoto(const QString &path, double magnification)
{
    QImage image = detailed();
    // The resolution is set through the capture's own functions; the tests compare files made here
    // with those from makeEarlierPhoto.
    Magnification::applyTo(image, magnification, QPixmap(1, 1).logicalDpiX());
    PhotoResolution::save(image, path, nullptr, 95);
    return path;
}

// A photo as earlier versions captured it: JFIF density only.
QString makeEarlierPhoto(const QString &path, double magnification)
{
    QImage image = detailed();
    // The rounded dots per metre is the only record of the magnification, so
    // magnificationChangeRewritesOnlyResolution expects this file to grow when the window writes
    // its value back.
    const float base = MeasureAbstract::basePixelsPerMetre(QPixmap(1, 1).logicalDpiX());
    const int dpm = int(float(base * magnification) + 0.5f);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.save(path, nullptr, 95);
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which is why openingAndClosingChangesNothing first
    // checks that it read something.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage pixels(const QString &path)
{
    // Converting to one format lets pixel comparisons ignore the format the reader happened to
    // choose.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Searches every QAction under the window and returns the first whose text matches, or null if
// none does.
QAction *actionNamed(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Opens the photo, lets `use` work on the window and closes it.
void openAndClose(const QString &path, const std::function<void(PreviewWindow *)> &use = {})
{
    // The list and map are local, so the window registers nowhere the test shares.
    PreviewWindow::PhotoList list;
    list.push_back(std::make_unique<Photo>(path));
    PreviewWindow::PreviewMap map;
    // The QPointer turns null once the window deletes itself after closing.
    QPointer<PreviewWindow> window = new PreviewWindow(nullptr, list, 0, map);
    window->show();
    if (use)
        use(window);
    // The callback may already have closed the window, so close only while the pointer is still
    // set.
    if (window)
        window->close();
    // Waiting for the deferred deletion means any write-back on close has finished before the
    // caller reads the file.
    QTRY_VERIFY(!window);
}

QString shownMagnification(const QString &path)
{
    PreviewWindow::PhotoList list;
    list.push_back(std::make_unique<Photo>(path));
    PreviewWindow::PreviewMap map;
    // Building a window reads the magnification from the file, so its field shows what was written
    // without the test parsing the file itself.
    PreviewWindow window(nullptr, list, 0, map);
    return window.findChild<QLineEdit *>(QStringLiteral("magEdit"))->text();
}

void addRectangle(PreviewWindow &window)
{
    // Added straight to the scene and not through the undo stack; tests use it to make the
    // drawings differ from what was loaded.
    window.diagramScene()->addRect(10, 10, 40, 30, QPen(Qt::red));
}

QAction *actionNamed(QMenu *menu, const QString &text)
{
    // Recurses depth first into submenus, so actions nested under a tool button's submenu are
    // found; the first match wins.
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = actionNamed(action->menu(), text))
                return inner;
    }
    return nullptr;
}

void answerFileDialog(DialogAnswerer<QFileDialog> **answerer, const QString &folder, const QString &name)
{
    *answerer = new DialogAnswerer<QFileDialog>([folder, name](QFileDialog *dialog) {
        dialog->setDirectory(folder);
        // "fileNameEdit" is the object name of the name field in Qt's own non-native file dialog,
        // which the answerer fills before accepting.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
}
} // namespace

// QtTest runs the private slots in declaration order and calls init before each one; the three
// members are shared by every test.
class TestPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensWithItsMagnification();
    void typedMagnification_data();
    void typedMagnification();
    void closeWritesResolutionBackEvenWhenCancelled();
    void closeWithoutAnnotationsAsksNothing();
    void deletedPhotoIsNotWrittenBack();
    void steppingAtBothEnds();
    void steppingWithAnnotations();
    void steppingRekeysPreviews();
    void newPictureMode();
    void penStyleAndWidthEditTheirRecord();
    void cancelledColourChangesNothing();
    void zoom();
    void magnificationCommands();
    void exportsAtFullSize_data();
    void exportsAtFullSize();
    void pdfIsOneA3Page();
    void clipboard();
    void brokenPictures_data();
    void brokenPictures();
    void galleryOpensOnce();
    void closeKeepsWindowWhenExportFails_data();
    void closeKeepsWindowWhenExportFails();
    void openingAndClosingChangesNothing_data();
    void openingAndClosingChangesNothing();
    void magnificationChangeRewritesOnlyResolution_data();
    void magnificationChangeRewritesOnlyResolution();
    void writeBackFailureIsReported();
    void micrometres();
    void removingTopItemLeavesRecordedOneToItsCommand();
    void exportNameResolves_data();
    void exportNameResolves();
    void exportDialogProposesPhotoName_data();
    void exportDialogProposesPhotoName();
    void typedNameGetsFilterSuffix_data();
    void typedNameGetsFilterSuffix();
    void failedExportIsReported_data();
    void failedExportIsReported();
    void questionOnlyForRealChanges();
    void exportedSceneClosesWithoutQuestion();

private:
    // The folder lives for the whole run, so files written by the _data functions are still there
    // when their rows run, while init rewrites p0 to p2 before every test.
    QTemporaryDir dir;
    PreviewWindow::PhotoList photos;
    // Maps photo paths to open windows; some tests insert a window by hand to see that closing or
    // stepping updates its entry.
    PreviewWindow::PreviewMap previews;
};

void TestPreviewWindow::initTestCase()
{
    // Set once before any window is built, because Qt derives per-application settings locations
    // from these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestPreviewWindow::init()
{
    photos.clear();
    previews.clear();
    for (int i = 0; i < 3; ++i) {
        // Photos 0 and 1 are 1280x1024 and photo 2 is 640x480, so stepping tests can see the scene
        // size change; only photo 0 is written at 20x.
        const QSize size = i == 2 ? QSize(640, 480) : QSize(1280, 1024);
        photos.push_back(std::make_unique<Photo>(
            makePhoto(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), size, i == 0 ? 20 : 0)));
        // Fresh photos: nothing drawn on them yet.
        QFile::remove(AnnotationSidecar::pathFor(photos.back()->get_fullpath()));
    }
}

void TestPreviewWindow::opensWithItsMagnification()
{
    // Index 0 is the photo written at 20x.
    PreviewWindow window(nullptr, photos, 0, previews);
    QCOMPARE(window.windowTitle(), QStringLiteral("Image Preview"));
    QCOMPARE(window.magnificationEdit()->text(), QStringLiteral("20.000"));
    QCOMPARE(window.diagramScene()->sceneRect(), QRectF(0, 0, 1280, 1024));
    // What the file holds: showing it in the field changes nothing.
    const QString path = photos[0]->get_fullpath();
    // The field rounds to three decimals, so an exact comparison with the decoded value shows the
    // window keeps the file's own value rather than one parsed back from the text; the next check
    // only bounds it near 20 because the dots per metre were rounded.
    QCOMPARE(window.diagramScene()->measure->magnification,
             Magnification::fromPixelsPerMetre(PhotoResolution::dotsPerMetre(path, QImage(path)), 96));
    QVERIFY(std::abs(window.diagramScene()->measure->magnification - 20) < 1e-3);
    QCOMPARE(window.currentPath(), photos[0]->get_fullpath());

    // Photo 1 was written with no resolution, which opens as "None" with magnification 0.
    PreviewWindow none(nullptr, photos, 1, previews);
    QCOMPARE(none.magnificationEdit()->text(), QStringLiteral("None"));
    QCOMPARE(none.diagramScene()->measure->magnification, 0.0);
}

void TestPreviewWindow::typedMagnification_data()
{
    // The expected magnification is also photo 1's resting value of 0.0 whenever the typed text
    // must be refused.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<double>("magnification");
    QTest::newRow("20 and Return is applied") << "20" << true << 20.0;
    QTest::newRow("12.5 and leaving is applied") << "12.5" << false << 12.5;
    // Values below 1 are refused, as are texts with no number; the test treats only an expected
    // value of at least 1 as valid.
    QTest::newRow("0.5 changes nothing") << "0.5" << true << 0.0;
    QTest::newRow("letters change nothing") << "abc" << false << 0.0;
    QTest::newRow("inf changes nothing") << "inf" << true << 0.0;
    // Their prefixes 1000 and 1e3 are magnifications; none may stay in force.
    QTest::newRow("10001 changes nothing") << "10001" << true << 0.0;
    QTest::newRow("1e30 changes nothing") << "1e30" << false << 0.0;
}

// What is typed counts when the edit ends, keystroke by keystroke though
// it comes: no prefix of it is ever in force, and a text that is no
// magnification gives way to the value in force, marked invalid until then.
void TestPreviewWindow::typedMagnification()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(double, magnification);
    // Starting from photo 1 makes the value in force 0, so an expected 0.0 means the text was
    // refused.
    PreviewWindow window(nullptr, photos, 1, previews);
    MeasureAbstract *measure = window.diagramScene()->measure.get();
    const float before = measure->pixelsPerMetre;
    MagnificationEdit *field = window.magnificationEdit();
    const QString restingTip = field->toolTip();
    // Selecting all makes the first key replace the "None" text.
    field->selectAll();
    for (const QChar key : typed) {
        // Keys go in one at a time so the check after each proves that no prefix, such as "1" or
        // "100" of "10001", reaches the measure before the edit ends.
        QTest::keyClicks(field, QString(key));
        QCOMPARE(measure->magnification, 0.0);
        QCOMPARE(measure->pixelsPerMetre, before);
    }
    // While the text is no magnification the field is marked and its tooltip shows the allowed
    // range; valid text keeps the resting tooltip.
    const bool valid = magnification >= 1;
    QCOMPARE(field->isMarkedInvalid(), !valid);
    QCOMPARE(field->toolTip(), valid ? restingTip : MagnificationEdit::rangeText());
    if (byReturn)
        QTest::keyClick(field, Qt::Key_Return);
    else
        leave(field);
    // Once the edit ends the field shows the formatted value in force, for example "None" after a
    // refused "abc", and both the mark and the tooltip return to rest.
    QCOMPARE(measure->magnification, magnification);
    QVERIFY(!field->isMarkedInvalid());
    QCOMPARE(field->toolTip(), restingTip);
    QCOMPARE(field->text(), Magnification::format(magnification, QStringLiteral("None")));
    // Pixels per metre follow as the base at the measure's dpi times the magnification, computed
    // in double and narrowed to float; a refused text leaves the value read before typing.
    if (valid)
        QCOMPARE(measure->pixelsPerMetre,
                 float(double(MeasureAbstract::basePixelsPerMetre(measure->dpi)) * magnification));
    else
        QCOMPARE(measure->pixelsPerMetre, before);
}

void TestPreviewWindow::closeWritesResolutionBackEvenWhenCancelled()
{
    const QString file = photos[1]->get_fullpath();
    // Registering the window by hand lets the test see closing remove the entry.
    auto *window = new PreviewWindow(nullptr, photos, 1, previews);
    previews.insert(file, window);
    window->show();
    window->magnificationEdit()->setText(QStringLiteral("12"));
    // finishEditing applies the typed text the way Return would.
    window->magnificationEdit()->finishEditing();
    // The rectangle makes the drawings unsaved, so closing asks.
    addRectangle(*window);
    {
        // The answerer replies Cancel to message boxes shown while it lives and records their
        // titles and texts.
        MessageBoxAnswerer cancel(QMessageBox::Cancel);
        window->close();
        QCOMPARE(cancel.titles, QStringList{QStringLiteral("Orvelle Plus")});
    }
    QVERIFY(window->isVisible()); // cancelled: still open and registered
    QVERIFY(previews.contains(file));
    // Although closing was cancelled, the file already carries the window's pixels per metre; the
    // check runs while the window is still open.
    const int expected = int(window->diagramScene()->measure->pixelsPerMetre);
    // JPEG keeps whole dots per inch: within one inch's worth of rounding.
    QVERIFY(qAbs(QImage(file).dotsPerMeterX() - expected) <= 20);
    // The file type stays JPEG: only the resolution was written.
    QCOMPARE(QImageReader(file).format(), QByteArray("jpeg"));

    QPointer<PreviewWindow> watch(window);
    // Discard closes without exporting, and the window leaves the map.
    MessageBoxAnswerer discard(QMessageBox::Discard);
    window->close();
    QVERIFY(!previews.contains(file));
    QTRY_VERIFY(!watch); // deleted on close
}

void TestPreviewWindow::closeWithoutAnnotationsAsksNothing()
{
    // Photo 0 has no drawings and its magnification is untouched, so closing must show no box.
    auto *window = new PreviewWindow(nullptr, photos, 0, previews);
    window->show();
    // With no button given, the answerer is used here only to count boxes.
    MessageBoxAnswerer answerer;
    window->close();
    QCOMPARE(answerer.texts.size(), 0);
}

void TestPreviewWindow::deletedPhotoIsNotWrittenBack()
{
    const QString file = photos[1]->get_fullpath();
    auto *window = new PreviewWindow(nullptr, photos, 1, previews);
    window->show();
    window->magnificationEdit()->setText(QStringLiteral("12"));
    window->magnificationEdit()->finishEditing();
    // The photo disappears after the magnification changed, so closing would want to write it
    // back.
    QFile::remove(file); // deleted from the gallery while open
    window->close();
    // Writing the resolution back on close must not create the file again.
    QVERIFY(!QFileInfo::exists(file));
}

void TestPreviewWindow::steppingAtBothEnds()
{
    // Stepping before the first or past the last photo leaves the row unchanged.
    PreviewWindow first(nullptr, photos, 0, previews);
    first.priorPic();
    QCOMPARE(first.currentRow(), 0);
    PreviewWindow last(nullptr, photos, 2, previews);
    last.nextPic();
    QCOMPARE(last.currentRow(), 2);
    last.priorPic();
    QCOMPARE(last.currentRow(), 1);
    // Stepping back to row 1 loads its 1280x1024 scene.
    QCOMPARE(last.diagramScene()->sceneRect(), QRectF(0, 0, 1280, 1024));
}

void TestPreviewWindow::steppingWithAnnotations()
{
    PreviewWindow window(nullptr, photos, 1, previews);
    addRectangle(window);
    // An empty command gives the history something that stepping must clear.
    window.history()->push(new QUndoCommand(QStringLiteral("mark")));
    QTemporaryDir out;
    DialogAnswerer<QFileDialog> *files = nullptr;
    // The dialog answerer must exist before nextPic, which opens the export dialog after the Save
    // reply.
    answerFileDialog(&files, out.path(), QStringLiteral("saved.png"));
    {
        MessageBoxAnswerer save(QMessageBox::Save);
        window.nextPic();
        QCOMPARE(save.texts, QStringList{QStringLiteral("The Image has been modified.\nDo you want to save the changes?")});
    }
    // The file dialog may be answered after the message box returns, hence the retrying compare.
    QTRY_COMPARE(files->answered, 1);
    delete files;
    QCOMPARE(window.currentRow(), 1); // Save exports and stays
    // The export is at the photo's full size.
    QCOMPARE(QImage(out.filePath(QStringLiteral("saved.png"))).size(), QSize(1280, 1024));
    addRectangle(window); // changed again after the export
    {
        MessageBoxAnswerer discard(QMessageBox::Discard);
        window.nextPic();
        QCOMPARE(discard.texts.size(), 1); // asked again
    }
    QCOMPARE(window.currentRow(), 2);
    // The drawings and the history of photo 1 are not carried over to photo 2.
    QCOMPARE(window.diagramScene()->items().size(), 1);
    QCOMPARE(window.history()->count(), 0);
    QCOMPARE(window.diagramScene()->sceneRect(), QRectF(0, 0, 640, 480));
    // Rendering follows the new photo's 640x480.
    QCOMPARE(window.renderScene().size(), QSize(640, 480));
}

void TestPreviewWindow::steppingRekeysPreviews()
{
    // On the heap and never shown, so it is deleted by hand at the end.
    auto *window = new PreviewWindow(nullptr, photos, 0, previews);
    previews.insert(photos[0]->get_fullpath(), window);
    // Stepping moves the map entry from photo 0's path to photo 1's, so the gallery finds the
    // window under the photo it now shows.
    window->nextPic();
    QVERIFY(!previews.contains(photos[0]->get_fullpath()));
    QCOMPARE(previews.value(photos[1]->get_fullpath()), window);
    QCOMPARE(window->magnificationEdit()->text(), QStringLiteral("None"));
    delete window;
}

void TestPreviewWindow::newPictureMode()
{
    PreviewWindow window(nullptr, photos, 0, previews);
    // A new window starts in any-angle measuring, with Line and Any Angle Line checked and bold
    // (weight 75) and the rest normal (50), the Qt 5 weights for bold and normal.
    QCOMPARE(window.diagramScene()->currentMode(), DiagramScene::MeasureAnyLine);
    QAction *line = actionNamed(window.drawingButton()->menu(), QStringLiteral("Line"));
    QAction *anyAngle = actionNamed(window.measuringButton()->menu(), QStringLiteral("Any Angle Line"));
    QVERIFY(line && line->isChecked() && line->font().weight() == 75);
    QVERIFY(anyAngle && anyAngle->isChecked() && anyAngle->font().weight() == 75);
    QCOMPARE(actionNamed(window.measuringButton()->menu(), QStringLiteral("Radius Circle"))->font().weight(), 50);

    // Picking from a menu makes that mode the button's own; clicking the button later returns to
    // it, as the measuring click bringing back MeasureRadiusCircle shows.
    actionNamed(window.measuringButton()->menu(), QStringLiteral("Radius Circle"))->trigger();
    QCOMPARE(window.diagramScene()->currentMode(), DiagramScene::MeasureRadiusCircle);
    window.drawingButton()->click();
    QCOMPARE(window.diagramScene()->currentMode(), DiagramScene::DrawLine);
    window.measuringButton()->click();
    QCOMPARE(window.diagramScene()->currentMode(), DiagramScene::MeasureRadiusCircle);
    window.notesButton()->click();
    QCOMPARE(window.diagramScene()->currentMode(), DiagramScene::InsertNote);
    actionNamed(window.calibrationButton()->menu(), QStringLiteral("Calibration"))->trigger();
    QCOMPARE(window.diagramScene()->currentMode(), DiagramScene::Calibrate);
    // Units sit in the measuring menu, and picking one sets measureProperty.unit.
    actionNamed(window.measuringButton()->menu(), QStringLiteral("inch"))->trigger();
    QCOMPARE(window.measureProperty.unit, 3);
}

void TestPreviewWindow::penStyleAndWidthEditTheirRecord()
{
    PreviewWindow window(nullptr, photos, 0, previews);
    // The pen actions sit one submenu below each button's menu; the lambdas search only that level
    // and return the first one found, or null.
    auto styleOf = [](QMenu *menu) {
        for (QAction *action : menu->actions())
            if (action->menu())
                for (QAction *inner : action->menu()->actions())
                    if (auto *style = qobject_cast<PenStyleAction *>(inner))
                        return style;
        return static_cast<PenStyleAction *>(nullptr);
    };
    auto widthOf = [](QMenu *menu) {
        for (QAction *action : menu->actions())
            if (action->menu())
                for (QAction *inner : action->menu()->actions())
                    if (auto *width = qobject_cast<PenWidthAction *>(inner))
                        return width;
        return static_cast<PenWidthAction *>(nullptr);
    };
    PenStyleAction *measureStyle = styleOf(window.measuringButton()->menu());
    QVERIFY(measureStyle);
    QCOMPARE(measureStyle->comboBox()->currentText(), QStringLiteral("Solid line"));
    // Only the measure pen changes while the line pen stays solid, so each button edits its own
    // record.
    measureStyle->comboBox()->setCurrentIndex(2); // "Dot line"
    QCOMPARE(window.measureProperty.pen.style(), Qt::DotLine);
    QCOMPARE(window.lineProperty.pen.style(), Qt::SolidLine);

    PenWidthAction *lineWidth = widthOf(window.drawingButton()->menu());
    QVERIFY(lineWidth);
    lineWidth->spinBox()->setValue(5);
    QCOMPARE(window.lineProperty.pen.width(), 5);
    // The measure pen keeps its width of 2 while the line pen changes.
    QCOMPARE(window.measureProperty.pen.width(), 2);
    // The spin box clamps: 12 becomes 8 and 0 becomes 1, so line widths stay within 1 to 8.
    lineWidth->spinBox()->setValue(12);
    QCOMPARE(lineWidth->spinBox()->value(), 8);
    lineWidth->spinBox()->setValue(0);
    QCOMPARE(lineWidth->spinBox()->value(), 1);
}

void TestPreviewWindow::cancelledColourChangesNothing()
{
    PreviewWindow window(nullptr, photos, 0, previews);
    window.show();
    QAction *colour = actionNamed(window.drawingButton()->menu(), QStringLiteral("Line Color"));
    QVERIFY(colour);
    // The icon is captured to show that a cancelled pick leaves the swatch as well as the pen.
    const QImage iconBefore = colour->icon().pixmap(20, 20).toImage();
    {
        DialogAnswerer<QColorDialog> cancel([](QColorDialog *dialog) { dialog->reject(); });
        colour->trigger();
        QCOMPARE(cancel.answered, 1);
    }
    // The line pen keeps its default green.
    QCOMPARE(window.lineProperty.pen.color(), QColor(Qt::green));
    QCOMPARE(colour->icon().pixmap(20, 20).toImage(), iconBefore);
    {
        DialogAnswerer<QColorDialog> pick([](QColorDialog *dialog) {
            dialog->setCurrentColor(Qt::magenta);
            dialog->accept();
        });
        // An accepted pick changes the pen and repaints the swatch, whose centre pixel then shows
        // magenta.
        colour->trigger();
    }
    QCOMPARE(window.lineProperty.pen.color(), QColor(Qt::magenta));
    QCOMPARE(colour->icon().pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::magenta));
}

void TestPreviewWindow::zoom()
{
    PreviewWindow window(nullptr, photos, 0, previews);
    // The slider works in percent: 1 gives a view scale of 0.01 and the label shows the value
    // padded with spaces.
    window.zoomSlider()->setValue(1);
    QCOMPARE(window.graphicsView()->transform().m11(), 0.01);
    QCOMPARE(window.zoomLabel()->text(), QStringLiteral(" 1% "));
    window.zoomSlider()->setValue(150);
    QCOMPARE(window.zoomLabel()->text(), QStringLiteral(" 150% "));
    window.zoomSlider()->setValue(100);
    // Back at 100 both axes return to 1, so zoom scales them alike.
    QCOMPARE(window.graphicsView()->transform().m11(), 1.0);
    QCOMPARE(window.graphicsView()->transform().m22(), 1.0);
}

void TestPreviewWindow::magnificationCommands()
{
    // Photo 1 starts with no magnification.
    PreviewWindow window(nullptr, photos, 1, previews);
    QMenu *menu = window.calibrationButton()->menu();
    {
        // The answerer checks the dialog title before setting 25 and accepting; the field and the
        // measure both take the value.
        DialogAnswerer<QInputDialog> set([](QInputDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Set Picture Maginification"));
            dialog->setDoubleValue(25);
            dialog->accept();
        });
        actionNamed(menu, QStringLiteral("Set Picture Magnification"))->trigger();
    }
    QCOMPARE(window.magnificationEdit()->text(), QStringLiteral("25.000"));
    QCOMPARE(window.diagramScene()->measure->magnification, 25.0);

    // Reset shows "None" again, and the measure's pixels per metre return to the base at its dpi.
    actionNamed(menu, QStringLiteral("Reset Picture Magnification"))->trigger();
    QCOMPARE(window.magnificationEdit()->text(), QStringLiteral("None"));
    QCOMPARE(window.diagramScene()->measure->magnification, 0.9);
    QCOMPARE(window.diagramScene()->measure->pixelsPerMetre,
             MeasureAbstract::basePixelsPerMetre(window.diagramScene()->measure->dpi));

    // The spy is on the settings singleton, because the capture magnification is kept there and
    // not in the window.
    QSignalSpy system(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));
    {
        DialogAnswerer<QInputDialog> set([](QInputDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Set Capture Maginification"));
            dialog->setDoubleValue(7.5);
            dialog->accept();
        });
        actionNamed(menu, QStringLiteral("Set Capture Magnification"))->trigger();
    }
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 7.5f);
    actionNamed(menu, QStringLiteral("Reset Capture Magnification"))->trigger();
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 0.5f);
    // The set and the reset each emit MagnificationChanged once, and neither touches the picture's
    // own value.
    QCOMPARE(system.count(), 2);
    QCOMPARE(window.magnificationEdit()->text(), QStringLiteral("None")); // the picture's own stays
}

void TestPreviewWindow::exportsAtFullSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // The format column is what QImageReader reports, which differs from the suffix for jpg and
    // tif.
    QTest::newRow("jpg") << "out.jpg" << QByteArray("jpeg");
    QTest::newRow("png by its suffix") << "out.png" << QByteArray("png");
    QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp");
    QTest::newRow("tif") << "out.tif" << QByteArray("tiff");
}

void TestPreviewWindow::exportsAtFullSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    PreviewWindow window(nullptr, photos, 0, previews);
    // Zooming to 25% must not shrink the export, which stays at the photo's 1280x1024.
    window.zoomSlider()->setValue(25);
    // The rectangle spans x 100 to 300 and y 100 to 250 with a 4-pixel pen, so pixel (100, 200)
    // lies on its left edge and must come out red.
    window.diagramScene()->addRect(100, 100, 200, 150, QPen(Qt::red, 4));
    QTemporaryDir out;
    DialogAnswerer<QFileDialog> *files = nullptr;
    answerFileDialog(&files, out.path(), name);
    // saveJPG writes whichever format the name's suffix asks for, despite its name.
    window.saveJPG();
    // The dialog was answered during saveJPG, so the answerer can go once it returns.
    delete files;
    const QString saved = out.filePath(name);
    QCOMPARE(QImageReader(saved).format(), format);
    const QImage image(saved);
    QCOMPARE(image.size(), QSize(1280, 1024));
    const QColor edge = image.pixelColor(100, 200);
    QVERIFY2(edge.red() > 180 && edge.green() < 90, qPrintable(edge.name())); // the annotation is in it
}

void TestPreviewWindow::pdfIsOneA3Page()
{
    PreviewWindow window(nullptr, photos, 0, previews);
    QTemporaryDir out;
    DialogAnswerer<QFileDialog> *files = nullptr;
    answerFileDialog(&files, out.path(), QStringLiteral("page.pdf"));
    window.savePDF();
    delete files;
    QFile pdf(out.filePath(QStringLiteral("page.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" only when followed by a newline, return or space keeps "/Type /Pages"
    // out, so exactly one page object must be found.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    QVERIFY(bytes.contains("/MediaBox [0 0 842.000000 1191.000000]")); // A3 portrait, in points
}

void TestPreviewWindow::clipboard()
{
    PreviewWindow window(nullptr, photos, 2, previews);
    // The rendered picture goes to the clipboard at photo 2's 640x480; copyFileUrl then replaces
    // it with the photo's local file URL.
    window.copyToClip();
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(640, 480));
    window.copyFileUrl();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(photos[2]->get_fullpath())});
}

void TestPreviewWindow::brokenPictures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("warns");
    // The helpers build pictures whose headers claim the given width and height; the first, at
    // 64x64, is sound and only its first 40 bytes are used.
    const QByteArray jpeg = jpegClaiming(64, 64); // a sound one
    QTest::newRow("text") << QByteArray("not a picture") << false;
    // Unreadable or cut-short files open empty without a word; only headers claiming an oversized
    // picture warn.
    QTest::newRow("truncated") << jpeg.left(40) << false;
    QTest::newRow("65000x65000 header") << jpegClaiming(65000, 65000) << true;
    QTest::newRow("PNG claiming 100000x100000") << pngClaiming(100000, 100000) << true;
    QTest::newRow("PNG claiming 20000x20000") << pngClaiming(20000, 20000) << true;
}

void TestPreviewWindow::brokenPictures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, warns);
    const QString file = dir.filePath(QStringLiteral("broken.jpg"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    MessageBoxAnswerer answerer;
    // The path constructor opens a single file with no gallery list behind it.
    PreviewWindow window(nullptr, file);
    QCOMPARE(answerer.texts.size(), warns ? 1 : 0);
    if (warns)
        QVERIFY(answerer.texts.first().contains(QLatin1String("too large to open")));
    // A file that was refused leaves an empty scene, no magnification and a null render.
    QVERIFY(window.diagramScene()->sceneRect().isEmpty());
    QCOMPARE(window.magnificationEdit()->text(), QStringLiteral("None"));
    QVERIFY(window.renderScene().isNull());
    // With no list to step through, nextPic must simply return.
    window.nextPic(); // no gallery: nothing to step to
}

void TestPreviewWindow::galleryOpensOnce()
{
    PhotoView view;
    view.setObjectName(QStringLiteral("PhotolistView"));
    view.new_file(photos[0]->get_fullpath());
    // Opening row 0 creates a preview and registers it under the photo's path.
    view.OpenItem(view.QListView::model()->index(0, 0));
    QCOMPARE(view.previews.size(), 1);
    PreviewWindow *window = view.previews.value(photos[0]->get_fullpath());
    QVERIFY(window);
    // A second open reuses that window, keeps the map at one entry and shows the window maximized.
    view.OpenItem(view.QListView::model()->index(0, 0));
    QCOMPARE(view.previews.size(), 1);
    QTRY_VERIFY(window->isMaximized());
    MessageBoxAnswerer answerer;
    window->close();
    // Closing removes the window from the gallery's map.
    QVERIFY(view.previews.isEmpty());
    view.setObjectName(QStringLiteral("scratch"));
}

void TestPreviewWindow::closeKeepsWindowWhenExportFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("closes");
    // An empty name makes the answerer reject the dialog, as if the user had cancelled it.
    QTest::newRow("export dialog cancelled") << QString() << false;
    QTest::newRow("a kind of file that cannot be written") << "export.xyz" << false;
    QTest::newRow("a folder that does not exist") << "missing/export.png" << false;
    QTest::newRow("written") << "export.png" << true;
}

void TestPreviewWindow::closeKeepsWindowWhenExportFails()
{
    QFETCH(QString, name);
    QFETCH(bool, closes);
    const QString file = photos[0]->get_fullpath();
    // A QPointer, because a successful close deletes the window.
    QPointer<PreviewWindow> window = new PreviewWindow(nullptr, photos, 0, previews);
    previews.insert(file, window);
    window->show();
    addRectangle(*window);
    QTemporaryDir out;
    // Captures name and the output folder by reference; the dialog opens when the close answers
    // Save.
    DialogAnswerer<QFileDialog> files([&](QFileDialog *dialog) {
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(out.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
    QStringList texts;
    {
        MessageBoxAnswerer save(QMessageBox::Save);
        window->close();
        QTRY_COMPARE(files.answered, 1);
        // The texts are copied before the answerer goes out of scope.
        texts = save.texts;
    }
    if (closes) {
        QTRY_VERIFY(!window);
        QVERIFY(!previews.contains(file));
        // The written export has the photo's full size.
        QCOMPARE(QImage(out.filePath(name)).size(), QSize(1280, 1024));
        return;
    }
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(previews.contains(file));
    // Both items are still there, the rectangle among them.
    QCOMPARE(window->diagramScene()->items().size(), 2); // the annotation is still there
    if (!name.isEmpty()) {
        QCOMPARE(texts.size(), 2); // the question, then why the export failed
        QVERIFY2(texts.last().contains(out.filePath(name)), qPrintable(texts.last()));
    }
    // After a failed export, Discard is how the test finally closes the window.
    MessageBoxAnswerer discard(QMessageBox::Discard);
    window->close();
    QTRY_VERIFY(!window);
}

void TestPreviewWindow::openingAndClosingChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    // Data functions run before their rows, so these files are written into the shared folder
    // once, ahead of the test.
    QTest::newRow("photo of an earlier version at 20x")
        << makeEarlierPhoto(dir.filePath(QStringLiteral("early20.jpg")), 20);
    QTest::newRow("photo of an earlier version at 7.31x")
        << makeEarlierPhoto(dir.filePath(QStringLiteral("early7.jpg")), 7.31);
    QTest::newRow("own photo at 683x") << makeOwnPhoto(dir.filePath(QStringLiteral("own683.jpg")), 683);
    QTest::newRow("own photo without magnification")
        << makeOwnPhoto(dir.filePath(QStringLiteral("own0.jpg")), 0);
    QImage foreign(200, 100, QImage::Format_RGB32);
    foreign.fill(Qt::darkCyan);
    foreign.setDotsPerMeterX(11811); // 300 dpi
    foreign.setDotsPerMeterY(11811);
    foreign.save(dir.filePath(QStringLiteral("foreign.jpg")), nullptr, 80);
    QTest::newRow("another program's 300-dpi JPEG") << dir.filePath(QStringLiteral("foreign.jpg"));
    // PNG stores dots per metre directly, so even an odd value round-trips, and opening must not
    // rewrite it.
    foreign.setDotsPerMeterX(123457);
    foreign.setDotsPerMeterY(123457);
    foreign.save(dir.filePath(QStringLiteral("odd.png")));
    QTest::newRow("PNG at an odd resolution") << dir.filePath(QStringLiteral("odd.png"));
}

// Showing the file's own magnification is no change: ten visits leave it
// byte for byte as it was.
void TestPreviewWindow::openingAndClosingChangesNothing()
{
    QFETCH(QString, path);
    // Ten open and close cycles would let any drift from reading and writing the resolution back
    // build up and show in the bytes.
    const QByteArray before = fileBytes(path);
    QVERIFY(!before.isEmpty());
    for (int i = 0; i < 10; ++i)
        openAndClose(path);
    QVERIFY(fileBytes(path) == before);
}

void TestPreviewWindow::magnificationChangeRewritesOnlyResolution_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("growth");
    // The earlier-version photo must grow by the given number of bytes when its exact value is
    // written; the other two rows keep their size.
    QTest::newRow("photo of an earlier version gains the exact value")
        << makeEarlierPhoto(dir.filePath(QStringLiteral("grow.jpg")), 20) << 76;
    QTest::newRow("own photo") << makeOwnPhoto(dir.filePath(QStringLiteral("same.jpg")), 20) << 0;
    QImage png(320, 240, QImage::Format_RGB32);
    png.fill(Qt::darkYellow);
    png.save(dir.filePath(QStringLiteral("same.png")));
    QTest::newRow("PNG") << dir.filePath(QStringLiteral("same.png")) << 0;
}

void TestPreviewWindow::magnificationChangeRewritesOnlyResolution()
{
    QFETCH(QString, path);
    QFETCH(int, growth);
    const QByteArray before = fileBytes(path);
    // Pixels and format are captured to show that only the resolution changed.
    const QImage picture = pixels(path);
    const QByteArray format = QImageReader(path).format();
    // The edit is applied inside the open window and written back when the helper closes it.
    openAndClose(path, [](PreviewWindow *window) {
        MagnificationEdit *field = window->magnificationEdit();
        field->setText(QStringLiteral("683"));
        field->finishEditing();
    });
    const QByteArray after = fileBytes(path);
    QCOMPARE(after.size(), before.size() + growth);
    QCOMPARE(pixels(path), picture);
    // Reopening shows the new value, which proves it reached the file.
    QCOMPARE(shownMagnification(path), QStringLiteral("683.000"));
    QCOMPARE(QImageReader(path).format(), format);
}

void TestPreviewWindow::writeBackFailureIsReported()
{
    const QString path = makeOwnPhoto(dir.filePath(QStringLiteral("replaced.jpg")), 20);
    // Opened as a single file, with a QPointer to see the window go after the close.
    QPointer<PreviewWindow> window = new PreviewWindow(nullptr, path);
    window->magnificationEdit()->setText(QStringLiteral("12"));
    window->magnificationEdit()->finishEditing();
    // Something else wrote over the photo meanwhile.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Overwritten with text so that writing the resolution back fails on close.
    file.write("not a picture any more");
    file.close();
    MessageBoxAnswerer answerer;
    window->close();
    // Exactly one box reports the failure and names the path; the other content is left alone, and
    // the window still closes.
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().contains(path), qPrintable(answerer.texts.first()));
    QCOMPARE(fileBytes(path), QByteArray("not a picture any more"));
    QTRY_VERIFY(!window);
}

void TestPreviewWindow::micrometres()
{
    PreviewWindow window(nullptr, photos, 0, previews);
    // The photo is set to 10x so the line below can be drawn to a known length.
    window.magnificationEdit()->setText(QStringLiteral("10"));
    window.magnificationEdit()->finishEditing();
    // The micrometre action is found by its text among all of the window's actions.
    QAction *micrometre = actionNamed(&window, QString::fromUtf8("\u00b5m"));
    QVERIFY(micrometre);
    micrometre->trigger();
    QCOMPARE(window.measureProperty.unit, int(UnitMicrometre));
    auto *line = new MeasureLine(nullptr, window.diagramScene());
    // Base pixels per metre times 10, divided by 1000, is the number of pixels one millimetre
    // spans at 10x.
    const double pixels = MeasureAbstract::basePixelsPerMetre(window.diagramScene()->measure->dpi) * 10 / 1000;
    line->setLine(0, 100, pixels, 100); // one millimetre at 10x
    window.diagramScene()->addItem(line);
    // The same line then reads 1000 µm and, after switching units, 1 mm, each with three decimals
    // and the unit appended.
    window.renderScene();
    QCOMPARE(window.diagramScene()->measure->distance2String(line->distance()),
             QString::fromUtf8("1000.000 \u00b5m"));
    actionNamed(&window, QStringLiteral("mm"))->trigger();
    window.renderScene();
    QCOMPARE(window.diagramScene()->measure->distance2String(line->distance()), QStringLiteral("1.000 mm"));
}

void TestPreviewWindow::removingTopItemLeavesRecordedOneToItsCommand()
{
    // Built on the heap so that deleting it at the end exercises who owns which item.
    auto *window = new PreviewWindow(nullptr, photos, 1, previews);
    DiagramScene *scene = window->diagramScene();
    QGraphicsRectItem *recorded = scene->addRect(10, 10, 40, 30);
    // AddCommand records the rectangle; deleteItem removes the item at the top.
    window->history()->push(new AddCommand(recorded, scene));
    window->deleteItem();
    // The recorded rectangle leaves the scene without being deleted, because the command still
    // holds it.
    QVERIFY(!recorded->scene());
    QCOMPARE(scene->items().size(), 1);
    window->history()->undo();
    // Redo puts the same rectangle back, so the command's pointer is still good.
    window->history()->redo(); // the command still has it
    QCOMPARE(recorded->scene(), scene);
    window->deleteItem();
    // This rectangle is added outside the history.
    scene->addRect(0, 0, 5, 5); // recorded by nobody
    window->deleteItem();
    // The second deleteItem took the recorded rectangle out again and the third the unrecorded
    // one, so the count is back to one.
    QCOMPARE(scene->items().size(), 1);
    delete window; // the command deletes its item once, the scene nothing twice
}

void TestPreviewWindow::exportNameResolves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    const QString png = QStringLiteral("PNG (*.png)");
    const QString jpg = QStringLiteral("JPG (*.jpg *.jpeg)");
    // A typed suffix is kept in any case, even when it differs from the filter; otherwise the
    // filter's first suffix is added, a trailing dot included, a dot in a folder name is ignored,
    // and an empty name stays empty.
    QTest::newRow("no suffix gets the filter's") << "shot" << png << "shot.png";
    QTest::newRow("upper-case suffix kept") << "shot.PNG" << png << "shot.PNG";
    QTest::newRow("second suffix of the filter kept") << "shot.jpeg" << jpg << "shot.jpeg";
    QTest::newRow("JPG filter's first suffix") << "shot" << jpg << "shot.jpg";
    QTest::newRow("own suffix wins over the filter") << "shot.png" << jpg << "shot.png";
    QTest::newRow("TIF") << "shot" << "TIF (*.tif *.tiff)" << "shot.tif";
    QTest::newRow("PDF") << "shot" << "PDF (*.pdf)" << "shot.pdf";
    QTest::newRow("bare pattern as filter") << "shot" << "*.bmp" << "shot.bmp";
    QTest::newRow("trailing dot") << "shot." << png << "shot.png";
    QTest::newRow("dot in the folder only") << "/data/run.2/shot" << png << "/data/run.2/shot.png";
    QTest::newRow("nothing typed") << "" << png << "";
}

void TestPreviewWindow::exportNameResolves()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    // resolve needs no window, so the rows call it directly.
    QCOMPARE(ExportFileName::resolve(typed, filter), written);
}

void TestPreviewWindow::exportDialogProposesPhotoName_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("filter");
    // A JPEG photo gets a PNG name beside it, while a PNG picture gets a JPG name so the export
    // never proposes the picture's own file.
    QTest::newRow("JPEG photo: a PNG beside it") << "p0.jpg" << "p0.png" << "PNG (*.png)";
    QTest::newRow("PNG picture: never its own file") << "shot.png" << "shot.jpg" << "JPG (*.jpg *.jpeg)";
}

void TestPreviewWindow::exportDialogProposesPhotoName()
{
    QFETCH(QString, picture);
    QFETCH(QString, proposed);
    QFETCH(QString, filter);
    const QString file = dir.filePath(picture);
    // p0.jpg already exists from init; the PNG row writes its file here, the format picked from
    // the suffix.
    if (!QFileInfo::exists(file))
        makePhoto(file, QSize(64, 48), 0);
    PreviewWindow window(nullptr, file);
    QString folder, name, selected;
    QStringList filters;
    // The answerer reads the dialog's state and rejects it, so nothing is written.
    DialogAnswerer<QFileDialog> look([&](QFileDialog *dialog) {
        folder = dialog->directory().absolutePath();
        name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        selected = dialog->selectedNameFilter();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    window.findChild<QAction *>(QStringLiteral("saveAction"))->trigger();
    QCOMPARE(look.answered, 1);
    // The proposed folder is the photo's own folder.
    QCOMPARE(folder, QFileInfo(dir.path()).absoluteFilePath());
    QCOMPARE(name, proposed);
    QCOMPARE(selected, filter);
    QVERIFY(filters.contains(QStringLiteral("PDF (*.pdf)")));
}

void TestPreviewWindow::typedNameGetsFilterSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    // Each row expects a file starting with the leading bytes of that format's signature.
    QTest::newRow("PNG") << "PNG (*.png)" << "shot.png" << QByteArray("\x89PNG");
    QTest::newRow("JPG") << "JPG (*.jpg *.jpeg)" << "shot.jpg" << QByteArray("\xff\xd8");
    QTest::newRow("TIF") << "TIF (*.tif *.tiff)" << "shot.tif" << QByteArray("II*");
    QTest::newRow("PDF offered in the dialog") << "PDF (*.pdf)" << "shot.pdf" << QByteArray("%PDF");
}

// A name typed without a suffix was written nowhere and nothing was said.
void TestPreviewWindow::typedNameGetsFilterSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    PreviewWindow window(nullptr, photos, 0, previews);
    addRectangle(window);
    QTemporaryDir out;
    DialogAnswerer<QFileDialog> files([&](QFileDialog *dialog) {
        dialog->setDirectory(out.path());
        // Chosen the way a user does, from the list.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        const int wanted = types->findText(filter);
        while (types->currentIndex() < wanted)
            QTest::keyClick(types, Qt::Key_Down);
        while (types->currentIndex() > wanted)
            QTest::keyClick(types, Qt::Key_Up);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("shot"));
        static_cast<QDialog *>(dialog)->accept();
    });
    window.saveJPG();
    QCOMPARE(files.answered, 1);
    // Exactly one file appears, named with the chosen filter's first suffix.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(fileBytes(out.filePath(written)).startsWith(start));
    // The status bar reports the written name.
    QVERIFY2(window.statusBar()->currentMessage().contains(written),
             qPrintable(window.statusBar()->currentMessage()));
}

void TestPreviewWindow::failedExportIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // An empty reason checks only the path, since every text contains the empty string.
    QTest::newRow("folder gone") << "missing/export.png" << "";
    QTest::newRow("PDF into a folder gone") << "missing/export.pdf" << "";
    // Exporting over the photo being shown is refused, and the report says the photo is kept.
    QTest::newRow("over the photo shown") << "p0.jpg" << "kept as it was taken";
}

// The window stays as it was: no "saved" status, the drawing and the
// question on close kept, the photo untouched.
void TestPreviewWindow::failedExportIsReported()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString photo = photos[0]->get_fullpath();
    const QByteArray photoBytes = fileBytes(photo);
    QPointer<PreviewWindow> window = new PreviewWindow(nullptr, photos, 0, previews);
    window->show();
    addRectangle(*window);
    // Every row aims at the shared folder, so "p0.jpg" is photo 0 itself.
    DialogAnswerer<QFileDialog> files([&](QFileDialog *dialog) {
        dialog->setDirectory(dir.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
    QStringList texts;
    {
        // Yes to the dialog's own "replace it?", then the report.
        MessageBoxAnswerer answer(QMessageBox::Yes);
        window->saveJPG();
        // Waits up to 20 seconds for the report box to appear.
        QTRY_VERIFY_WITH_TIMEOUT(!answer.texts.isEmpty(), 20000);
        texts = answer.texts;
    }
    // The last box names the full target path and, where given, the reason.
    QVERIFY2(texts.last().contains(dir.filePath(name)), qPrintable(texts.last()));
    QVERIFY2(texts.last().contains(reason), qPrintable(texts.last()));
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(window->diagramScene()->items().size(), 2);
    // The photo keeps every byte it had before the attempt.
    QCOMPARE(fileBytes(photo), photoBytes);
    {
        MessageBoxAnswerer cancel(QMessageBox::Cancel);
        window->close();
        QCOMPARE(cancel.texts.size(), 1); // still unsaved
    }
    MessageBoxAnswerer discard(QMessageBox::Discard);
    window->close();
    QTRY_VERIFY(!window);
}

// Asked exactly when the drawings differ from what was loaded: a photo
// whose drawings came back from its annotations file closes quietly.
void TestPreviewWindow::questionOnlyForRealChanges()
{
    // Three visits to photo 0: export with its drawings kept, reopen and move the bar, then reopen
    // and delete it.
    const QString file = photos[0]->get_fullpath();
    {
        auto *window = new PreviewWindow(nullptr, photos, 0, previews);
        window->show();
        // Adding a scale bar makes the drawings differ from the fresh photo.
        window->findChild<QAction *>(QStringLiteral("addScaleBarAction"))->trigger();
        // Saved: exported, and the drawings kept beside the photo.
        QTemporaryDir out;
        DialogAnswerer<QFileDialog> *files = nullptr;
        answerFileDialog(&files, out.path(), QStringLiteral("kept.png"));
        // Save exports through the dialog, and the drawings are kept in the sidecar beside the
        // photo.
        MessageBoxAnswerer save(QMessageBox::Save);
        window->close();
        QCOMPARE(save.texts.size(), 1);
        QTRY_COMPARE(files->answered, 1);
        delete files;
    }
    // The sidecar now exists for photo 0.
    QVERIFY(QFileInfo::exists(AnnotationSidecar::pathFor(file)));

    QPointer<PreviewWindow> window = new PreviewWindow(nullptr, photos, 0, previews);
    window->show();
    ScaleBarItem *bar = nullptr;
    // The reopened window restores the scale bar from the sidecar.
    for (QGraphicsItem *item : window->diagramScene()->items())
        if (auto *found = qgraphicsitem_cast<ScaleBarItem *>(item))
            bar = found;
    QVERIFY(bar);
    const QPointF from = bar->pos();
    bar->setPos(from + QPointF(-40, -30));
    // Moved through a command, so undo can put it back where it was loaded.
    window->history()->push(new MoveCommand(bar, from, bar->pos()));
    {
        MessageBoxAnswerer cancel(QMessageBox::Cancel);
        window->close();
        QCOMPARE(cancel.texts.size(), 1); // moved: asked
    }
    QVERIFY(window);
    // After undo the drawings equal what was loaded, so the next close asks nothing.
    window->history()->undo();
    {
        MessageBoxAnswerer none;
        window->close();
        QCOMPARE(none.texts.size(), 0); // back where it was loaded: not asked
    }
    QTRY_VERIFY(!window);

    // The same QPointer is reused for a third window, which shows the restored drawings untouched.
    window = new PreviewWindow(nullptr, photos, 0, previews);
    window->show();
    {
        MessageBoxAnswerer none;
        window->close();
        QCOMPARE(none.texts.size(), 0); // restored and untouched
    }
    QTRY_VERIFY(!window);

    // The scale bar deleted by mistake: Discard leaves the kept drawings
    // exactly as they were.
    const QByteArray kept = fileBytes(AnnotationSidecar::pathFor(file));
    window = new PreviewWindow(nullptr, photos, 0, previews);
    window->show();
    // The bar is deleted directly, outside the history.
    for (QGraphicsItem *item : window->diagramScene()->items())
        if (qgraphicsitem_cast<ScaleBarItem *>(item))
            delete item;
    {
        MessageBoxAnswerer discard(QMessageBox::Discard);
        window->close();
        QCOMPARE(discard.texts.size(), 1);
    }
    QTRY_VERIFY(!window);
    // Discard leaves the sidecar's bytes exactly as they were kept.
    QCOMPARE(fileBytes(AnnotationSidecar::pathFor(file)), kept);
}

void TestPreviewWindow::exportedSceneClosesWithoutQuestion()
{
    QPointer<PreviewWindow> window = new PreviewWindow(nullptr, photos, 1, previews);
    window->show();
    addRectangle(*window);
    QTemporaryDir out;
    DialogAnswerer<QFileDialog> *files = nullptr;
    answerFileDialog(&files, out.path(), QStringLiteral("done.png"));
    // A successful export counts as saved, so the following close asks nothing.
    window->saveJPG();
    delete files;
    QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("done.png"))));
    MessageBoxAnswerer none;
    window->close();
    QCOMPARE(none.texts.size(), 0);
    QTRY_VERIFY(!window);
}

// The class is declared in this .cpp, so its moc output is included after the harness macro
// supplies main.
ORVELLE_TEST_MAIN(TestPreviewWindow)
#include "tst_previewwindow.moc"
