// The manual against the program: every figure it gives is what the
// program computes, and its printed pages keep headings, screenshots with
// their captions and announcing lines with what they announce.
#include "capture/capturefiles.h"
#include "capture/syntheticcamera.h"
#include "scene/annotationsidecar.h"
#include "scene/drawingproperty.h"
#include "scene/magdialog.h"
#include "scene/measureabstract.h"
#include "testharness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

namespace {
// The manual as a reader sees its text: entities resolved, table cells one
// a line.
QString manualText()
{
    // Reads the HTML manual at the path MANUAL_HTML names. An unreadable file gives an empty
    // string, which the first test checks for; the other tests then fail to find their phrase in
    // it.
    QFile file(QStringLiteral(MANUAL_HTML));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // QTextDocument parses the HTML, so entities become characters and each table cell ends up on
    // a line of its own, as a reader sees them.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    // Non-breaking spaces become plain ones, so phrases written with ordinary spaces still match.
    return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}

// A table row as manualText yields it: the label cell, a line break, then the value cell. For
// example, row("Picture magnification", "20") gives "Picture magnification\n20".
QString row(const QString &label, const QString &value)
{
    return label + QLatin1Char('\n') + value;
}
} // namespace

class TestManual : public QObject
{
    Q_OBJECT

private slots:
    void calibrationExampleIsTheProgramsOwn();
    void sameMagnificationAtTwoSizes_data();
    void sameMagnificationAtTwoSizes();
    void annotationLimitsAreTheProgramsOwn();
    void captureNameExample();
    void printedPagesKeepThingsTogether();
};

// Replays the manual's calibration example with the program's own MeasureAbstract and MagDialog.
// Each figure in the manual's table must equal the text the program produces for it.
void TestManual::calibrationExampleIsTheProgramsOwn()
{
    const QString manual = manualText();
    QVERIFY(!manual.isEmpty());
    DrawingProperty property;
    property.unit = UnitMillimetre;
    MeasureAbstract measure(&property);
    measure.dpi = 96;
    measure.setMagnification(20);
    // A line over the scale that measures 2 mm at 20×.
    const double pixels = 2.0 * double(measure.pixelsPerMetreInForce()) / 1000.0;
    // The length goes back through toUnit and distance2String, so the string searched for carries
    // the program's own unit and rounding.
    const double measured = measure.toUnit(pixels);
    QVERIFY(manual.contains(row(QStringLiteral("Picture magnification"), QStringLiteral("20"))));
    QVERIFY(manual.contains(row(QStringLiteral("The scale measured before calibrating"),
                                measure.distance2String(measured))));

    // The dialog itself, with the dimension typed.
    double adjusted = 0;
    bool useAsCapture = false;
    // MagDialog gets the measured length and writes its results into adjusted and useAsCapture by
    // reference. Its widgets are found by object name, so renaming AdjustEdit, MagEdit,
    // MeasuredValue or PixelSizeValue in the dialog breaks this test with a null pointer.
    MagDialog dialog(nullptr, &measure, measured, adjusted, useAsCapture);
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("1"));
    // MagEdit is read only after the dimension is typed, so the magnification compared is the one
    // the dialog shows for 1.
    const QString shown = dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text();
    QVERIFY(manual.contains(row(QStringLiteral("Actual dimension typed"), QStringLiteral("1"))));
    QVERIFY(manual.contains(row(QStringLiteral("Measured now"),
                                dialog.findChild<QLabel *>(QStringLiteral("MeasuredValue"))->text())));
    // The dialog's text is printed on failure, so a mismatch shows the figure the program gives.
    QVERIFY2(manual.contains(row(QStringLiteral("Adjusted magnification shown"), shown)),
             qPrintable(shown));
    const QString pixel = dialog.findChild<QLabel *>(QStringLiteral("PixelSizeValue"))->text();
    QVERIFY2(manual.contains(row(QStringLiteral("\u00b5m per pixel shown (at 96 dpi)"), pixel)),
             qPrintable(pixel));

    // OK puts the magnification in force unrounded.
    dialog.OkClicked();
    // The adjusted value that OkClicked filled in is applied to the same measure, and the same
    // pixel length is measured again.
    measure.setMagnification(adjusted);
    QVERIFY(manual.contains(row(QStringLiteral("Line measured after calibrating"),
                                measure.distance2String(measure.toUnit(pixels)))));
    // Only the unit changes: measure was built on &property, so the next distance2String follows
    // it without a new MeasureAbstract.
    property.unit = UnitMicrometre;
    QVERIFY(manual.contains(row(QStringLiteral("The same line with the unit \u00b5m"),
                                measure.distance2String(measure.toUnit(pixels)))));
}

// Two frame sizes. The manual must state, for each of them, what one millimetre measures at 200×.
void TestManual::sameMagnificationAtTwoSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280 x 1024") << QSize(1280, 1024);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

void TestManual::sameMagnificationAtTwoSizes()
{
    QFETCH(QSize, size);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    measure.dpi = 96;
    measure.setMagnification(200);
    // The pixel count of one millimetre for this frame width. Measured at 200× and 96 dpi, it
    // gives the text expected before "at 1280 × 1024" and the like.
    const double millimetre = SyntheticCamera::micrometerPixelsPerMillimetre(size.width());
    const QString expected = QStringLiteral("%1 at %2 \u00d7 %3")
                                 .arg(measure.distance2String(measure.toUnit(millimetre)))
                                 .arg(size.width())
                                 .arg(size.height());
    // simplified() folds line breaks and runs of spaces, so the phrase still matches where the
    // manual wraps it.
    QVERIFY2(manualText().simplified().contains(expected), qPrintable(expected));
}

void TestManual::annotationLimitsAreTheProgramsOwn()
{
    // The sentence is built from AnnotationSidecar's constants, so a limit changed in code but not
    // in the manual fails here. MaxBytes is shown in whole MB by integer division, and
    // MaxCoordinate goes through qint64 to print as a whole number.
    const QString limits =
        QStringLiteral("Limits: %1 MB, %2 items, %3 points and %4 characters of text in all, %5 levels "
                       "of nesting, coordinates within \u00b1%6, notes of up to %7 characters, labels "
                       "of up to %8.")
            .arg(AnnotationSidecar::MaxBytes / (1024 * 1024))
            .arg(AnnotationSidecar::MaxItems)
            .arg(AnnotationSidecar::MaxPoints)
            .arg(AnnotationSidecar::MaxCharacters)
            .arg(AnnotationSidecar::MaxDepth)
            .arg(qint64(AnnotationSidecar::MaxCoordinate))
            .arg(AnnotationSidecar::MaxTextLength)
            .arg(AnnotationSidecar::MaxLabelLength);
    QVERIFY2(manualText().simplified().contains(limits), qPrintable(limits));
}

void TestManual::captureNameExample()
{
    // A fixed time whose fields all differ, including milliseconds, so the manual's example name
    // must match newPhotoPath field by field. Only the file name is compared, so the temp folder
    // plays no part.
    const QDateTime taken(QDate(2025, 3, 14), QTime(9, 5, 3, 7));
    const QString name = QFileInfo(CaptureFiles::newPhotoPath(QDir::tempPath(), taken)).fileName();
    QVERIFY(manualText().simplified().contains(
        QStringLiteral("%1 for 14 March 2025, 09:05:03.007").arg(name)));
}

// Turns the PDF manual into text page by page and checks every page break. No page may end on a
// heading or on a line ending in a colon. No page may begin with a caption unless that page holds
// a picture.
void TestManual::printedPagesKeepThingsTogether()
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral(MANUAL_PDF),
                                             QStringLiteral("-")});
    // Only a failure to start is taken as pdftotext being absent. Once started, it must finish
    // within a minute and exit with 0.
    if (!text.waitForStarted(20000))
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(text.waitForFinished(60000));
    QCOMPARE(text.exitCode(), 0);
    // pdftotext ends each page with a form feed, so the split gives one string per page in order.
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    QVERIFY(pages.size() > 5);

    // What must not end a page: a heading ("7. Calibrating", "In the photo
    // window") or a line announcing what follows. What must not begin one:
    // a screenshot's caption, which follows its picture, unless the
    // picture stands above it on that page.
    static const QRegularExpression heading(
        QStringLiteral("^(\\d+\\. [A-Z][^.]{0,60}|In the photo window)$"));
    // Captions come from the HTML rather than the PDF. Each <p class="caption"> text is
    // whitespace-folded and cut to 30 characters, so a caption wrapped in the PDF still matches
    // the start of a page's first line.
    QStringList captions;
    QFile html(QStringLiteral(MANUAL_HTML));
    QVERIFY(html.open(QIODevice::ReadOnly));
    static const QRegularExpression caption(QStringLiteral("<p class=\"caption\">([^<]*)"));
    for (auto match = caption.globalMatch(QString::fromUtf8(html.readAll())); match.hasNext();)
        captions << match.next().captured(1).simplified().left(30);
    QVERIFY(!captions.isEmpty());

    // The pages that hold a picture: its text comes out before it.
    QSet<int> picturePages;
    QProcess images;
    // pdfimages -list prints a table whose first column is the page. Lines whose first field is
    // not a number, such as its heading, fail toInt and are skipped.
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral(MANUAL_PDF)});
    QVERIFY(images.waitForStarted(20000) && images.waitForFinished(60000));
    for (const QString &line : QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        bool number = false;
        const int page = line.simplified().section(QLatin1Char(' '), 0, 0).toInt(&number);
        if (number)
            picturePages << page;
    }
    QVERIFY(!picturePages.isEmpty());

    QStringList faults;
    // page counts from 0; page + 1 is the printed number, used both in the messages and against
    // picturePages.
    for (int page = 0; page < pages.size(); ++page) {
        QStringList lines;
        // Blank lines are dropped and the rest simplified, so the column padding from -layout does
        // not stop a heading or caption from matching.
        for (const QString &line : pages[page].split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        }
        // The page number stands last.
        if (!lines.isEmpty() && lines.last() == QString::number(page + 1))
            lines.removeLast();
        // A page that held only its number, or nothing, has nothing to check.
        if (lines.isEmpty())
            continue;
        const QString last = lines.last();
        // Any last line ending in ':' counts as announcing what follows, whatever its words.
        if (heading.match(last).hasMatch() || last.endsWith(QLatin1Char(':')))
            faults << QStringLiteral("page %1 ends with \"%2\"").arg(page + 1).arg(last);
        for (const QString &text : qAsConst(captions)) {
            // A caption may begin a page only if pdfimages lists a picture on that page.
            if (lines.first().startsWith(text) && !picturePages.contains(page + 1))
                faults << QStringLiteral("page %1 begins with the caption \"%2\"").arg(page + 1).arg(text);
        }
    }
    // Faults are gathered over all pages and reported together, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

ORVELLE_TEST_MAIN(TestManual)
#include "tst_manual.moc"
