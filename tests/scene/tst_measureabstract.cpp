#include "capture/magnification.h"
#include "scene/drawingproperty.h"
#include "scene/magdialog.h"
#include "scene/measureabstract.h"
#include "testharness.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    void magDialogClosedLeavesResults();
};

void TestMeasureAbstract::construction()
{
    DrawingProperty property;
    MeasureAbstract measure(&property);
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
    QCOMPARE(measure.pixelsPerMetre, float(dotsPerMetre));
    QVERIFY2(qAbs(measure.magnification - magnification) < 1e-4,
             qPrintable(QString::number(measure.magnification, 'f', 7)));
}

void TestMeasureAbstract::setMagnification_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<float>("pixelsPerMetre");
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
    QTest::addColumn<double>("magnification");
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("reported");
    QTest::newRow("20x, 2 mm measured, 1 typed") << 20.0 << 2.0 << "1" << "40.00" << 40.0f;
    QTest::newRow("20x, 2 mm measured, 4 typed") << 20.0 << 2.0 << "4" << "10.00" << 10.0f;
    // Without magnification a line measures at 30 times the stored pixels per
    // metre; the result is what makes it read the typed length, whatever
    // that resolution: half the screen's for an own photo without
    // magnification, the screen's own after a reset.
    QTest::newRow("own photo without magnification, 1.176 mm, 0.5 typed")
        << 0.0 << 1.176 << "0.5" << "35.28" << 35.28f;
    QTest::newRow("reset picture, 1.176 mm, 0.5 typed") << 0.9 << 1.176 << "0.5" << "70.56" << 70.56f;
    QTest::newRow("above the maximum is none") << 20.0 << 2000.0 << "1" << "None" << 0.0f;
    QTest::newRow("below 1 is none") << 20.0 << 0.01 << "1" << "None" << 0.0f;
    QTest::newRow("empty is none") << 20.0 << 2.0 << "" << "None" << 0.0f;
    QTest::newRow("zero is none") << 20.0 << 2.0 << "0" << "None" << 0.0f;
}

void TestMeasureAbstract::magDialog()
{
    QFETCH(double, magnification);
    QFETCH(double, measured);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, reported);
    DrawingProperty property;
    MeasureAbstract measure(&property);
    measure.setMagnification(magnification);
    if (magnification < 0.5) // an own photo without magnification
        measure.loadPicture(96, Magnification::toDotsPerMetre(0, 96));
    float result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, measured, result, useAsSystem);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Adjust magnification"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("UnitLabel"))->text(), QStringLiteral("Unit:(mm)"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text(),
             magnification < 1 ? QStringLiteral("None") : QStringLiteral("20.00"));
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("useMag"))->isChecked());
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("9"));
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(typed);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("MagEdit"))->text(), shown);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(result, reported);
    QVERIFY(useAsSystem);
}

void TestMeasureAbstract::magDialogRefusesLetters()
{
    DrawingProperty property;
    property.unit = 3;
    MeasureAbstract measure(&property);
    float result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, 1.0, result, useAsSystem);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("UnitLabel"))->text(), QStringLiteral("Unit:(inch)"));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), QStringLiteral("ab1.5c"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->text(), QStringLiteral("1.5"));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit")), QStringLiteral("55")); // two decimals at most
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->text(), QStringLiteral("1.55"));
}

void TestMeasureAbstract::magDialogClosedLeavesResults()
{
    DrawingProperty property;
    MeasureAbstract measure(&property);
    float result = -1;
    bool useAsSystem = false;
    MagDialog dialog(nullptr, &measure, 2.0, result, useAsSystem);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("1"));
    dialog.findChild<QCheckBox *>(QStringLiteral("useMag"))->setChecked(false);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(result, -1.0f);
    QVERIFY(!useAsSystem);
}

ORVELLE_TEST_MAIN(TestMeasureAbstract)
#include "tst_measureabstract.moc"
