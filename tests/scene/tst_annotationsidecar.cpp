/*
 * Tests the annotation sidecar. AnnotationSidecar::encode turns a scene's annotations, the picture
 * size and a unit into compact JSON bytes. decode rebuilds them into another scene, and load and
 * save do the same through a file named after the photo. Round trips compare scene descriptions
 * and require that encoding again gives the same bytes. A table of malformed and oversized inputs
 * checks that decode refuses quickly with a readable reason and leaves the scene and unit as they
 * were. Oversized files, FIFOs and folders must be refused by load without being read or changed,
 * and save must never write what it could not read back.
 */
#include "drawingdriver.h"
#include "scenedescription.h"
#include "scene/annotationsidecar.h"
#include "scene/arrow.h"
#include "scene/measureabstract.h"
#include "scene/measurements.h"
#include "scene/qmeasureline.h"
#include "scene/scalebaritem.h"
#include "scenefixture.h"
#include "testharness.h"

#include <QElapsedTimer>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// The picture size given to every encode, decode, load and save here; a file naming another size
// is refused, as the 640 row shows.
const QSize Picture(800, 600);

// Gives empty bytes when the file cannot be opened, so comparisons against a missing file see an
// empty array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a sidecar by hand around the given items, so refused_data can vary the version and the
// picture size on their own. The defaults are version 1 and the 800 by 600 picture.
QByteArray withItems(const QJsonArray &items, int version = 1, QSize picture = Picture)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), QStringLiteral("Orvelle annotations")},
                                     {QStringLiteral("version"), version},
                                     {QStringLiteral("picture"),
                                      QJsonObject{{QStringLiteral("width"), picture.width()},
                                                  {QStringLiteral("height"), picture.height()}}},
                                     {QStringLiteral("items"), items}})
        .toJson(QJsonDocument::Compact);
}

// One well-formed measured-line item: two points, zero position and stacking, a pen, a text colour
// as a hex string and the default font's string form. Refusal rows copy it and spoil one field, so
// the expected error names the item it sits in.
QJsonObject measuredLine(double x1, double y1, double x2, double y2)
{
    return {{QStringLiteral("type"), QStringLiteral("measured line")},
            {QStringLiteral("points"), QJsonArray{QJsonArray{x1, y1}, QJsonArray{x2, y2}}},
            {QStringLiteral("pos"), QJsonArray{0, 0}},
            {QStringLiteral("z"), 0},
            {QStringLiteral("pen"), QJsonObject{{QStringLiteral("color"), QStringLiteral("#ffff0000")},
                                                {QStringLiteral("width"), 2},
                                                {QStringLiteral("style"), 1}}},
            {QStringLiteral("textColor"), QStringLiteral("#ff0000ff")},
            {QStringLiteral("font"), QFont().toString()}};
}
} // namespace

class TestAnnotationSidecar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindRoundTrips();
    void restoredItemsAreLive();
    void refused_data();
    void refused();
    void loadRefusesWithoutReading_data();
    void loadRefusesWithoutReading();
    void saveWritesOnlyWhatItCanRead();

private:
    QTemporaryDir dir;
};

void TestAnnotationSidecar::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestAnnotationSidecar::everyKindRoundTrips()
{
    SceneFixture drawn;
    // An unusual pen, text colour and fonts make the round trip prove that each style field
    // survives, not only the defaults.
    drawn.measureProperty.pen = QPen(QColor(10, 20, 30, 200), 3, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin);
    drawn.measureProperty.textColor = Qt::darkMagenta;
    drawn.measureProperty.font = QFont(QStringLiteral("DejaVu Serif"), 17, QFont::Bold, true);
    drawn.noteProperty.font = QFont(QStringLiteral("DejaVu Sans"), 13);
    drawn.scene->setMagnification(40);
    // The note text holds a comma, quotes and a newline, so JSON escaping is part of the round
    // trip.
    DrawingDriver(&drawn.view).drawOneOfEach(QStringLiteral("0.1 mm, \"quoted\"\nand a second line"));
    drawn.scene->addScaleBar()->setPos(400, 580);
    // The drawing and the scale bar leave ten commands here, matching the ten described items
    // checked below.
    QCOMPARE(drawn.undoStack->count(), 10);
    const QList<Measurement> measured = Measurements::of(*drawn.scene, *drawn.scene->measure);
    QCOMPARE(measured.size(), 4);
    Measurements::setLabel(measured.at(0).item, QStringLiteral("cell wall, left"));
    // A Greek letter and a degree sign check that labels outside ASCII come back unchanged.
    Measurements::setLabel(measured.at(3).item, QString::fromUtf8("\u03b1 = 30\u00b0"));
    const QStringList before = describeAll(*drawn.scene);
    QCOMPARE(before.size(), 10);

    const QByteArray file = AnnotationSidecar::encode(*drawn.scene, Picture, UnitMicrometre);
    SceneFixture restored;
    restored.scene->setMagnification(40);
    // Starts from another unit, so the comparison below proves that decode wrote the unit stored
    // in the file.
    int unit = UnitMillimetre;
    QString error;
    QVERIFY2(AnnotationSidecar::decode(file, restored.scene, Picture, &unit, &error), qPrintable(error));
    QCOMPARE(unit, int(UnitMicrometre));
    QCOMPARE(describeAll(*restored.scene), before);
    QCOMPARE(restored.undoStack->count(), 0); // nothing to undo
    // Written again, the file is the same.
    QCOMPARE(AnnotationSidecar::encode(*restored.scene, Picture, UnitMicrometre), file);
}

void TestAnnotationSidecar::restoredItemsAreLive()
{
    SceneFixture drawn;
    DrawingDriver(&drawn.view).drawOneOfEach(QStringLiteral("note"));
    const QByteArray file = AnnotationSidecar::encode(*drawn.scene, Picture, UnitMillimetre);
    SceneFixture f;
    // The magnifications differ on purpose. The length at 20 must be half the length at 10, so a
    // restored line keeps its picture coordinates and converts them with the scene's current
    // magnification.
    f.scene->setMagnification(10);
    QVERIFY(AnnotationSidecar::decode(file, f.scene, Picture, nullptr, nullptr));

    // Measurements convert with the picture's magnification as it is now.
    MeasureLine *line = f.items<MeasureLine>().value(0);
    QVERIFY(line);
    const double at10 = Measurements::of(line, *f.scene->measure).value(Measurement::Length);
    f.scene->setMagnification(20);
    QVERIFY(std::abs(Measurements::of(line, *f.scene->measure).value(Measurement::Length) - at10 / 2) < 1e-9);
    // Restored items must still be selectable, or removeSelectedItems below could not reach them.
    QVERIFY(line->flags() & QGraphicsItem::ItemIsSelectable);

    // A note opens on a double click; editing it leaves nothing to undo.
    DiagramTextItem *note = f.items<DiagramTextItem>().value(0);
    QVERIFY(note);
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    // Before the double click the note takes no text input; afterwards it takes editor input.
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, Qt::NoModifier,
                       f.at(note->sceneBoundingRect().center()));
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    note->setPlainText(QStringLiteral("changed"));
    // Leaving a restored note records no command, unlike a note inserted by hand in
    // tst_diagramscene's noteRecordedOnce.
    f.scene->editorLostFocus(note);
    QCOMPARE(f.undoStack->count(), 0);
    QCOMPARE(note->scene(), f.scene);

    // Selected restored items go as one undo step and come back.
    const int shown = f.scene->items().size();
    for (QGraphicsItem *item : f.scene->items())
        item->setSelected(true);
    // Every restored item is selected, so one removal takes them all.
    f.scene->removeSelectedItems();
    // The whole removal is one command, even though the items were restored without any.
    QCOMPARE(f.undoStack->count(), 1);
    QCOMPARE(Measurements::of(*f.scene, *f.scene->measure).size(), 0);
    // Unit 0 is enough here, since the check is only that removed items are no longer written.
    QVERIFY(!AnnotationSidecar::encode(*f.scene, Picture, 0).contains("measured line"));
    f.undoStack->undo();
    QCOMPARE(Measurements::of(*f.scene, *f.scene->measure).size(), 4);
    // Undo brings back both the measurements and every other item.
    QCOMPARE(f.scene->items().size(), shown);
}

void TestAnnotationSidecar::refused_data()
{
    // Each row gives the bytes to decode and a piece of text the error message must contain.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    const QByteArray good = withItems({measuredLine(1, 2, 3, 4)});
    QTest::newRow("empty file") << QByteArray() << "damaged";
    QTest::newRow("not JSON") << QByteArray("{{{ not json") << "damaged";
    // Half of a valid document is cut-off JSON, so the parser itself refuses it.
    QTest::newRow("cut short") << good.left(good.size() / 2) << "damaged";
    QTest::newRow("a list, not an object") << QByteArray("[1, 2]") << "not a file";
    QTest::newRow("another program's JSON")
        << QByteArray(R"({"format": "something", "version": 1})") << "not a file";
    QTest::newRow("newer version") << withItems({measuredLine(1, 2, 3, 4)}, AnnotationSidecar::Version + 1) << "newer version";
    // Version 0 is refused with its own message, apart from versions that are too new.
    QTest::newRow("version 0") << withItems({}, 0) << "no version";
    QTest::newRow("another picture's") << withItems({}, 1, QSize(640, 480)) << "640";
    QByteArray noItems = good;
    // Renaming the key leaves valid JSON that has no items list.
    noItems.replace("\"items\"", "\"things\"");
    QTest::newRow("no items") << noItems << "no list of items";
    QJsonArray many;
    // MaxItems plus one empty objects. The expected reason is the count, not item 1, so the count
    // is checked before any item is read.
    for (int i = 0; i <= AnnotationSidecar::MaxItems; ++i)
        many.append(QJsonObject());
    QTest::newRow("millions of items") << withItems(many) << "more than 2000 items";
    // 1e300 is a finite JSON number, so it is refused only because it is out of range.
    QTest::newRow("huge number") << withItems({measuredLine(1e300, 2, 3, 4)}) << "item 1";
    // A coordinate of 2e6 is already beyond the limit, even though it fits easily in a double.
    QTest::newRow("coordinate beyond the limit") << withItems({measuredLine(2e6, 2, 3, 4)}) << "item 1";
    QJsonObject threeCoordinates = measuredLine(1, 2, 3, 4);
    // The first point has three numbers instead of two.
    threeCoordinates[QStringLiteral("points")] = QJsonArray{QJsonArray{1, 2, 5}, QJsonArray{3, 4}};
    QTest::newRow("three coordinates") << withItems({threeCoordinates}) << "item 1";
    QJsonObject text = measuredLine(1, 2, 3, 4);
    text[QStringLiteral("z")] = QStringLiteral("top");
    QTest::newRow("text for a number") << withItems({text}) << "item 1";
    QJsonObject unknown = measuredLine(1, 2, 3, 4);
    unknown[QStringLiteral("type")] = QStringLiteral("hexagon");
    // Item 1 is valid and item 2 is not. The error names item 2, and refused checks that even the
    // good item is not added, so decode gives all or nothing.
    QTest::newRow("unknown kind, after a good one")
        << withItems({measuredLine(1, 2, 3, 4), unknown}) << "item 2";
    QJsonObject style = measuredLine(1, 2, 3, 4);
    style[QStringLiteral("pen")] = QJsonObject{{QStringLiteral("color"), QStringLiteral("#ff000000")},
                                               {QStringLiteral("width"), 1},
                                               {QStringLiteral("style"), 9}};
    QTest::newRow("pen style out of range") << withItems({style}) << "item 1";
    QJsonObject colour = measuredLine(1, 2, 3, 4);
    // A string that is not a colour is refused, whatever its content.
    colour[QStringLiteral("textColor")] = QStringLiteral("javascript:alert(1)");
    QTest::newRow("not a colour") << withItems({colour}) << "item 1";
    QJsonObject label = measuredLine(1, 2, 3, 4);
    // One character over the per-label limit.
    label[QStringLiteral("label")] = QString(AnnotationSidecar::MaxLabelLength + 1, QLatin1Char('x'));
    QTest::newRow("label too long") << withItems({label}) << "item 1";
    QJsonArray wordy;
    const int perLabel = AnnotationSidecar::MaxLabelLength;
    // Each label is at the allowed maximum, but there are MaxCharacters / perLabel + 1 of them, so
    // the total is over the limit. For example, with limits of 1000 and 300, i runs from 0 to 3,
    // giving four labels and 1200 characters.
    for (int i = 0; i <= AnnotationSidecar::MaxCharacters / perLabel; ++i) {
        QJsonObject labelled = measuredLine(1, 2, 3, 4);
        labelled[QStringLiteral("label")] = QString(perLabel, QLatin1Char('x'));
        wordy.append(labelled);
    }
    QTest::newRow("too much text in all") << withItems(wordy) << "characters of text";
    const QJsonObject rectangle{
        {QStringLiteral("type"), QStringLiteral("rectangle")},
        {QStringLiteral("rect"), QJsonArray{10, 10, -5, 20}},
        {QStringLiteral("pos"), QJsonArray{0, 0}},
        {QStringLiteral("z"), 0},
        {QStringLiteral("pen"), QJsonObject{{QStringLiteral("color"), QStringLiteral("#ff00ff00")},
                                            {QStringLiteral("width"), 2},
                                            {QStringLiteral("style"), 1}}}};
    QTest::newRow("rectangle of negative width") << withItems({rectangle}) << "item 1";
    QJsonObject nested = measuredLine(1, 2, 3, 4);
    QJsonValue deep = 1;
    // Ten arrays wrapped around a number, inside an item that sits inside the document, go past
    // the depth the reader allows after parsing.
    for (int i = 0; i < 10; ++i)
        deep = QJsonArray{deep};
    nested[QStringLiteral("extra")] = deep;
    QTest::newRow("deep nesting") << withItems({nested}) << "nested more deeply";
    // This many brackets is reported as damaged, so the parse fails before any depth check of the
    // reader's own.
    QTest::newRow("very deep nesting") << QByteArray(200000, '[') << "damaged";
    QJsonArray points;
    // Coordinates wrap at 700 and 500 so every point lies inside the picture and only the count,
    // MaxPoints plus one, is at fault.
    for (int i = 0; i <= AnnotationSidecar::MaxPoints; ++i)
        points.append(QJsonArray{i % 700, i % 500});
    const QJsonObject stroke{
        {QStringLiteral("type"), QStringLiteral("freehand")},
        {QStringLiteral("points"), points},
        {QStringLiteral("pos"), QJsonArray{0, 0}},
        {QStringLiteral("z"), 0},
        {QStringLiteral("pen"), QJsonObject{{QStringLiteral("color"), QStringLiteral("#ff00ff00")},
                                            {QStringLiteral("width"), 2},
                                            {QStringLiteral("style"), 1}}}};
    QTest::newRow("too many points") << withItems({stroke}) << "more than 500000 points";
}

void TestAnnotationSidecar::refused()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    SceneFixture f;
    // The scene already holds one rectangle, so an item count of one afterwards shows decode
    // neither added nor removed anything.
    f.scene->addRect(0, 0, 10, 10);
    int unit = UnitCentimetre;
    QString error;
    // The clock bounds the refusal of the largest rows, such as the 200000 brackets and the
    // oversized point list.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!AnnotationSidecar::decode(data, f.scene, Picture, &unit, &error));
    QVERIFY2(clock.elapsed() < 20000, "refusing must not take long");
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(f.scene->items().size(), 1); // nothing added, not even the good items
    // A refused file must leave the caller's unit as it was.
    QCOMPARE(unit, int(UnitCentimetre));
}

void TestAnnotationSidecar::loadRefusesWithoutReading_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("50 MB") << "large";
    QTest::newRow("a FIFO, which would block a reader") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void TestAnnotationSidecar::loadRefusesWithoutReading()
{
    QFETCH(QString, kind);
    const QString photo = dir.filePath(kind + QStringLiteral(".jpg"));
    // pathFor keeps the photo's full name, .jpg included, and adds the suffix.
    const QString sidecar = AnnotationSidecar::pathFor(photo);
    QCOMPARE(sidecar, photo + QStringLiteral(".annotations.json"));
    if (kind == QLatin1String("large")) {
        QFile file(sidecar);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(withItems({measuredLine(1, 2, 3, 4)}));
        // Padding the file to 50 MB leaves valid JSON at the start, so only the size can cause the
        // refusal.
        QVERIFY(file.resize(50LL * 1024 * 1024));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a FIFO for reading blocks until a writer appears, so load has to check the
        // file's kind before it opens it.
        QCOMPARE(::mkfifo(QFile::encodeName(sidecar).constData(), 0600), 0);
    } else {
        // mkpath makes a directory at the path the sidecar would use.
        QVERIFY(QDir().mkpath(sidecar));
    }
    const QFileInfo before(sidecar);
    SceneFixture f;
    QString error;
    QCOMPARE(AnnotationSidecar::load(photo, *f.scene, Picture, nullptr, &error), AnnotationSidecar::Refused);
    QVERIFY(!error.isEmpty());
    QCOMPARE(f.scene->items().size(), 0);
    const QFileInfo after(sidecar);
    // Equal size and modification time show load wrote nothing.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    // A sidecar that does not exist is reported as Missing, which is different from Refused.
    QCOMPARE(
        AnnotationSidecar::load(dir.filePath(QStringLiteral("none.jpg")), *f.scene, Picture, nullptr, &error),
        AnnotationSidecar::Missing);
}

void TestAnnotationSidecar::saveWritesOnlyWhatItCanRead()
{
    const QString photo = dir.filePath(QStringLiteral("save.jpg"));
    const QString sidecar = AnnotationSidecar::pathFor(photo);
    SceneFixture f;
    // A pixmap in the scene, as the picture itself is, is not written as an annotation.
    f.scene->addPixmap(QPixmap(800, 600)); // the picture is not an annotation
    QString error;
    QVERIFY(AnnotationSidecar::save(photo, *f.scene, Picture, 0, &error));
    QVERIFY(!QFileInfo::exists(sidecar)); // nothing to keep, nothing made

    DrawingDriver(&f.view).drawOneOfEach(QStringLiteral("kept"));
    QVERIFY2(AnnotationSidecar::save(photo, *f.scene, Picture, 0, &error), qPrintable(error));
    const QByteArray kept = fileBytes(sidecar);
    // Compact output has no space after the colon, so the version is found as one run of bytes.
    QVERIFY(kept.startsWith("{") && kept.contains("\"version\":1"));

    // A note longer than a reader takes is not written; the file stays.
    auto *tooLong = new DiagramTextItem;
    // One character over what a reader accepts in a note.
    tooLong->setPlainText(QString(AnnotationSidecar::MaxTextLength + 1, QLatin1Char('y')));
    f.scene->addItem(tooLong);
    // save fails without replacing the file; the bytes written before stay as they were.
    QVERIFY(!AnnotationSidecar::save(photo, *f.scene, Picture, 0, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(sidecar), kept);
    // Deleting the item also takes it out of the scene, so the undo loop below works only on drawn
    // items.
    delete tooLong;

    // Everything undone: the file is kept, with an empty list.
    while (f.undoStack->canUndo())
        f.undoStack->undo();
    QVERIFY(AnnotationSidecar::save(photo, *f.scene, Picture, 0, &error));
    SceneFixture empty;
    // Restored, not Missing, shows that the file still exists, holding an empty list.
    QCOMPARE(AnnotationSidecar::load(photo, *empty.scene, Picture, nullptr, &error),
             AnnotationSidecar::Restored);
    QCOMPARE(empty.scene->items().size(), 0);
}

ORVELLE_TEST_MAIN(TestAnnotationSidecar)
#include "tst_annotationsidecar.moc"
