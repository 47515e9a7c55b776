/*
 * Exercises MeasureAbstract, which turns pixel lengths into units from its dpi, pixelsPerMetre,
 * magnification and the unit of a shared DrawingProperty. It also exercises MagDialog, which
 * derives a magnification from a measured length and a true length typed by the user. loadPicture
 * and setMagnification set the measure's state, toUnit converts a pixel count, and distance2String
 * formats the value with three decimals and the unit name. The dialog receives the measure, the
 * measured length and references to a result and a useAsSystem flag. The tests show it writes them
 * only when OK is pressed. Dialog widgets are looked up by object name, so these names must not
 * change.
 */
#include "capture/magnification.h"
#include "scene/drawingproperty.h"
#include "scene/magdialog.h"
#include "scene/measureabstract.h"
#include "testharness.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

class TestMeasureAbstract : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void basePixelsPerMetre_data();
    void basePixelsPerMetre();
    void loadPicture_data();
    void loadPicture();
    void setMagnification_data();
    void setMagnification();
    void conversion_data();
    void conversion();
    void distance2String_data();
    void distance2String();
    void magDialog_data();
    void magDialog();
    void magDialogRefusesLetters();
    void magDialogClosedLeavesResults_data();
    void magDialogClosedLeavesResults();
    void magDialogKeepsFullPrecision_data();
    void magDialogKeepsFullPrecision();
    void magDialogShowsLengthAndPixelSize_data();
    void magDialogShowsLengthAndPixelSize();
    void magDialogKeepsClearOf_data();
    void magDialogKeepsClearOf();
};

void TestMeasureAbstract::construction()
{
    DrawingProperty property;
    MeasureAbstract measure(&property);
    // The default magnification equals, within float rounding, 3780 divided by the 96 dpi base of
    // 3779.5276, the same ratio loadPicture computes.
    QCOMPARE(measure.magnification, 1.0001250505447388);
    QCOMPARE(measure.dpi, 96);
    QCOMPARE(measure.pixelsPerMetre, 3780.0f);
    QCOMPARE(property.pen.color(), QColor(Qt::red));
    QCOMPARE(property.pen.width(), 2);
    QCOMPARE(property.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(property.textColor, QColor(Qt::blue));
    QCOMPARE(property.unit, 0);
}

void TestMeasureAbstract::basePixelsPerMetre_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<float>("base");
    // The base is dpi per inch converted to metres: 72 / 0.0254 = 2834.6458 and 96 / 0.0254 =
    // 3779.5276.
    QTest::newRow("72 dpi") << 72 << 2834.6458f;
    QTest::newRow("96 dpi") << 96 << 3779.5276f;
}

void TestMeasureAbstract::basePixelsPerMetre()
{
    QFETCH(int, dpi);
    QFETCH(float, base);
    QCOMPARE(MeasureAbstract::basePixelsPerMetre(dpi), base);
}

void TestMeasureAbstract::loadPicture_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dotsPerMetre");
    QTest::addColumn<double>("magnification");
    // The expected magnification is dotsPerMetre divided by the base: 28346 / 2834.6458 ≈ 9.99984
    // and 75591 / 3779.5276 ≈ 20.0001. The 1417 row, about half the base, is expected to give 0.
    QTest::newRow("28346 at 72 dpi") << 72 << 28346 << 9.99984;
    QTest::newRow("its own resolution at 72 dpi") << 72 << 2835 << 1.0001249;
    QTest::newRow("below the screen's is none") << 72 << 1417 << 0.0;
    QTest::newRow("96 dpi at 20x") << 96 << 75591 << 20.0001183;
}

void TestMeasureAbstract::loadPicture()
{
    QFETCH(int, dpi);
    QFETCH(int, dotsPerMetre);
    QFETCH(double, magnification);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    measure.loadPicture(dpi, dotsPerMetre);
    QCOMPARE(measure.dpi, dpi);
    // loadPicture stores the picture's resolution as given, whatever magnification it then
    // derives.
    QCOMPARE(measure.pixelsPerMetre, float(dotsPerMetre));
    QVERIFY2(qAbs(measure.magnification - magnification) < 1e-4,
             qPrintable(QString::number(measure.magnification, 'f', 7)));
}

void TestMeasureAbstract::setMagnification_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<float>("pixelsPerMetre");
    // From 1 up, pixelsPerMetre is the base times m, so 10 at 72 dpi gives 28346.457. Below 1
    // (0.999, 0.9) the base is kept, while magnification still stores m unchanged.
    QTest::newRow("10 at 72 dpi") << 10.0 << 28346.457f;
    QTest::newRow("exactly 1") << 1.0 << 2834.6458f;
    QTest::newRow("0.999 keeps the base") << 0.999 << 2834.6458f;
    QTest::newRow("the reset value 0.9") << 0.9 << 2834.6458f;
}

void TestMeasureAbstract::setMagnification()
{
    QFETCH(double, m);
    QFETCH(float, pixelsPerMetre);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    measure.dpi = 72;
    measure.setMagnification(m);
    QCOMPARE(measure.magnification, m);
    QCOMPARE(measure.pixelsPerMetre, pixelsPerMetre);
}

void TestMeasureAbstract::conversion_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    // 100 pixels at 72 dpi and 10x are 3.5278 mm, 0.353 cm and 3.5278 / 25.4 ≈ 0.139 inch. Without
    // magnification, lengths read 30 times smaller: 35.278 mm becomes 1.176 mm.
    QTest::newRow("mm at 10x") << 10.0 << 0 << "3.528 mm";
    QTest::newRow("cm at 10x") << 10.0 << 1 << "0.353 cm";
    QTest::newRow("pixel at 10x") << 10.0 << 2 << "100.000 pixel";
    QTest::newRow("inch at 10x") << 10.0 << 3 << "0.139 inch";
    QTest::newRow("mm without magnification") << 0.0 << 0 << "1.176 mm";
    QTest::newRow("pixel without magnification") << 0.0 << 2 << "100.000 pixel";
}

void TestMeasureAbstract::conversion()
{
    QFETCH(double, magnification);
    QFETCH(int, unit);
    QFETCH(QString, text);
    DrawingProperty property;
    property.unit = unit;
    MeasureAbstract measure(&property);
    measure.dpi = 72;
    measure.setMagnification(magnification);
    QCOMPARE(measure.distance2String(measure.toUnit(100)), text);
}

void TestMeasureAbstract::distance2String_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("3.5278 mm") << 3.5278 << 0 << "3.528 mm";
    QTest::newRow("zero cm") << 0.0 << 1 << "0.000 cm";
    QTest::newRow("12.5 pixel") << 12.5 << 2 << "12.500 pixel";
    // No thousands separator is expected, whatever the locale's grouping.
    QTest::newRow("no grouping") << 12345.5 << 2 << "12345.500 pixel";
}

void TestMeasureAbstract::distance2String()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(QString, text);
    DrawingProperty property;
    property.unit = unit;
    QCOMPARE(MeasureAbstract(&property).distance2String(value), text);
}

void TestMeasureAbstract::magDialog_data()
{
    // The 96 dpi base is the denominator in the expected reported values below.
    const double base = Magnification::basePixelsPerMetre(96);
    QTest::addColumn<double>("magnification");
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("reported");
    // The reported magnification is the current one times measured over typed: 20 · 2 / 1 = 40,
    // and 20 · 2 / 4 = 10.
    QTest::newRow("20x, 2 mm measured, 1 typed") << 20.0 << 2.0 << "1" << "40.00" << 40.0;
    QTest::newRow("20x, 2 mm measured, 4 typed") << 20.0 << 2.0 << "4" << "10.00" << 10.0;
    // Without magnification a line measures at 30 times the stored pixels per
    // metre; the result is what makes it read the typed length, whatever
    // that resolution: half the screen's for an own photo without
    // magnification, the screen's own after a reset. "OK" reports it
    // unrounded.
    QTest::newRow("own photo without magnification, 1.176 mm, 0.5 typed")
        << 0.0 << 1.176 << "0.5" << "35.28" << 1890.0 * 30 * (1.176 / 0.5) / base;
    QTest::newRow("reset picture, 1.176 mm, 0.5 typed")
        << 0.9 << 1.176 << "0.5" << "70.56" << double(float(base * 30)) * (1.176 / 0.5) / base;
    // 20 · 2000 / 1 = 40000 is above the accepted maximum, and 20 · 0.01 / 1 = 0.2 is below 1.
    // Both show None and report 0, as do empty and zero input.
    QTest::newRow("above the maximum is none") << 20.0 << 2000.0 << "1" << "None" << 0.0;
    QTest::newRow("below 1 is none") << 20.0 << 0.01 << "1" << "None" << 0.0;
    QTest::newRow("empty is none") << 20.0 << 2.0 << "" << "None" << 0.0;
    QTest::newRow("zero is none") << 20.0 << 2.0 << "0" << "None" << 0.0;
}

void TestMeasureAbstract::magDialog()
{
    QFETCH(double, magnification);
    QFETCH(double, measured);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, reported);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    measure.setMagnification(magnification);
    // Per the row comment above, this stands for an own photo at half the screen's resolution.
    if (magnification < 0.5) // an own photo without magnification
        measure.loadPicture(96, Magnification::toDotsPerMetre(0, 96));
    double result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, measured, result, useAsSystem);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Adjust magnification"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("UnitLabel"))->text(), QStringLiteral("Unit:(mm)"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text(),
             magnification < 1 ? QStringLiteral("None") : QStringLiteral("20.00"));
    // useMag starts checked, which is why OK sets useAsSystem in every row.
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("useMag"))->isChecked());
    // Setting "9" first makes the typed text always a change, so the field is recomputed even for
    // the empty row.
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("9"));
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(typed);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text(), shown);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A relative tolerance of 1e-12 allows only float noise, so the reported value must not be
    // rounded to the field's two decimals.
    QVERIFY2(std::abs(result - reported) <= 1e-12 * reported, qPrintable(QString::number(result, 'g', 17)));
    QVERIFY(useAsSystem);
}

void TestMeasureAbstract::magDialogRefusesLetters()
{
    DrawingProperty property;
    property.unit = 3;
    MeasureAbstract measure(&property);
    double result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, 1.0, result, useAsSystem);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("UnitLabel"))->text(), QStringLiteral("Unit:(inch)"));
    // The validator drops the letters and keeps "1.5"; typing "55" next adds only one digit,
    // because at most two decimals are accepted.
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), QStringLiteral("ab1.5c"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->text(), QStringLiteral("1.5"));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), QStringLiteral("55")); // two decimals at most
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->text(), QStringLiteral("1.55"));
}

void TestMeasureAbstract::magDialogClosedLeavesResults_data()
{
    QTest::addColumn<bool>("byCancel");
    QTest::newRow("Escape") << false;
    QTest::newRow("Cancel") << true;
}

void TestMeasureAbstract::magDialogClosedLeavesResults()
{
    QFETCH(bool, byCancel);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    double result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, 2.0, result, useAsSystem);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("1"));
    dialog.findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(false);
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // Cancel and Escape are both expected to reject the dialog.
    if (byCancel)
        QTest::mouseClick(cancel, Qt::LeftButton);
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // Although text was typed and useMag was cleared, a rejected dialog leaves both outputs as the
    // caller set them.
    QCOMPARE(result, -1.0);
    QVERIFY(!useAsSystem);
}

void TestMeasureAbstract::magDialogKeepsFullPrecision_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reads");
    // The micrometer's millimetre over 768 pixels, at each screen resolution
    // and a length whose magnification has no two-decimal value.
    for (int dpi : {72, 96, 144}) {
        // A 768-pixel line typed as 1 mm must read exactly 1000.000 µm once the reported
        // magnification is applied, at every dpi.
        QTest::addRow("micrometer 1 mm at %d dpi", dpi) << dpi << 768.0 << "1" << "1000.000 \u00b5m";
        QTest::addRow("333 pixels as 0.37 mm at %d dpi", dpi) << dpi << 333.0 << "0.37" << "370.000 \u00b5m";
    }
}

// What the dialog reports makes the line read exactly the dimension typed,
// while its field shows the magnification to two decimals.
void TestMeasureAbstract::magDialogKeepsFullPrecision()
{
    QFETCH(int, dpi);
    QFETCH(double, pixels);
    QFETCH(QString, typed);
    QFETCH(QString, reads);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    measure.dpi = dpi;
    measure.setMagnification(10);
    double result = -1;
    bool useAsSystem = false;
    // The measured length is the line's pixels converted at 10x in the default unit, millimetres.
    MagDialog dialog(nullptr, &measure, measure.toUnit(pixels), result, useAsSystem);
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(typed);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    // The field shows the result rounded to two decimals, while the result itself keeps full
    // precision.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text(), QString::number(result, 'f', 2));
    measure.setMagnification(result);
    property.unit = UnitMicrometre;
    // Applying the unrounded result and switching to micrometres must give back exactly the typed
    // length.
    QCOMPARE(measure.distance2String(measure.toUnit(pixels)), reads);
}

void TestMeasureAbstract::magDialogShowsLengthAndPixelSize_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // 20x at 96 dpi: 75590.55 pixels per metre, 13.229 micrometres each.
    QTest::newRow("2 mm made 1 mm") << int(UnitMillimetre) << 2.0 << "1" << "2.000 mm" << "13.229" << "6.6146";
    QTest::newRow("2 mm made 4 mm") << int(UnitMillimetre) << 2.0 << "4" << "2.000 mm" << "13.229" << "26.458";
    QTest::newRow("in micrometres") << int(UnitMicrometre) << 2000.0 << "100"
                                    << "2000.000 \u00b5m" << "13.229" << "0.66146";
    QTest::newRow("none gives no size") << int(UnitMillimetre) << 2.0 << "0" << "2.000 mm" << "13.229" << "";
}

void TestMeasureAbstract::magDialogShowsLengthAndPixelSize()
{
    QFETCH(int, unit);
    QFETCH(double, measured);
    QFETCH(QString, typed);
    QFETCH(QString, length);
    QFETCH(QString, before);
    QFETCH(QString, after);
    DrawingProperty property;
    property.unit = unit;
    MeasureAbstract measure(&property);
    measure.setMagnification(20);
    double result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, measured, result, useAsSystem);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("MeasuredValue"))->text(), length);
    QLabel *pixelSize = dialog.findChild<QLabel *>(QStringLiteral("PixelSizeValue"));
    QCOMPARE(pixelSize->text(), before);
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(typed);
    QCOMPARE(pixelSize->text(), after);
}

void TestMeasureAbstract::magDialogKeepsClearOf_data()
{
    QTest::addColumn<QRect>("line");
    // Every row is placed relative to the primary screen's available area, so the lines fit
    // whatever screen runs the test.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = screen.width(), h = screen.height();
    QTest::newRow("across the top") << QRect(screen.left() + 40, screen.top() + 60, w - 80, 3);
    QTest::newRow("across the foot") << QRect(screen.left() + 40, screen.bottom() - 60, w - 80, 3);
    QTest::newRow("across the middle") << QRect(screen.left() + w / 4, screen.top() + h / 2, w / 2, 3);
    QTest::newRow("down the right") << QRect(screen.right() - 100, screen.top() + 20, 3, h - 40);
    QTest::newRow("slanted in the left half") << QRect(screen.left() + 20, screen.top() + 20, w / 3, h / 3);
}

// The dialog opens beside the calibration line, never over it, and on the
// screen.
void TestMeasureAbstract::magDialogKeepsClearOf()
{
    QFETCH(QRect, line);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    double result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, 2.0, result, useAsSystem);
    // keepClearOf is called before show so that the placement applies when the dialog opens.
    // Waiting for exposure makes frameGeometry include the window frame that must miss the line.
    dialog.keepClearOf(line);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect place = dialog.frameGeometry();
    QVERIFY2(!place.intersects(line), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(place.x())
                                                    .arg(place.y())
                                                    .arg(place.width())
                                                    .arg(place.height())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(place));
}

ORVELLE_TEST_MAIN(TestMeasureAbstract)
#include "tst_measureabstract.moc"
