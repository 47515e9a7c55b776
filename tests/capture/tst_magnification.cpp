#include "capture/magnification.h"
#include "testharness.h"

#include <QImage>

#include <cmath>
#include <limits>

class TestMagnification : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void base_data();
    void base();
    void roundTrip_data();
    void roundTrip();
    void withoutMagnification_data();
    void withoutMagnification();
    void fromPixelsPerMetre_data();
    void fromPixelsPerMetre();
};

void TestMagnification::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("1 is the smallest") << "1" << true << 1.0;
    QTest::newRow("20") << "20" << true << 20.0;
    QTest::newRow("three decimals") << "12.500" << true << 12.5;
    QTest::newRow("the maximum") << "10000" << true << 10000.0;
    QTest::newRow("spaces around") << " 20 " << true << 20.0;
    // Below 1 counts as no magnification, so even 0.999 is rejected.
    QTest::newRow("0.5 is none") << "0.5" << false << 0.0;
    QTest::newRow("0.999 is none") << "0.999" << false << 0.0;
    QTest::newRow("above the maximum") << "10001" << false << 0.0;
    QTest::newRow("just above the maximum") << "10000.01" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    // Numeric, but far above the maximum.
    QTest::newRow("1e30") << "1e30" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("None") << "None" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("negative") << "-20" << false << 0.0;
    QTest::newRow("decimal comma") << "20,5" << false << 0.0;
}

void TestMagnification::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    const std::optional<double> parsed = Magnification::parse(text);
    QCOMPARE(parsed.has_value(), accepted);
    if (accepted)
        QCOMPARE(*parsed, value);
}

void TestMagnification::format_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("none below 1") << 0.999 << 3 << "None";
    QTest::newRow("zero") << 0.0 << 3 << "None";
    QTest::newRow("nan") << std::nan("") << 3 << "None";
    QTest::newRow("1 is set") << 1.0 << 3 << "1.000";
    QTest::newRow("twelve and a half") << 12.5 << 3 << "12.500";
    // 9999.99 prints as 9999.990, with no thousands separator.
    QTest::newRow("no grouping") << 9999.99 << 3 << "9999.990";
    QTest::newRow("two decimals") << 35.2849 << 2 << "35.28";
}

void TestMagnification::format()
{
    QFETCH(double, m);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(Magnification::format(m, QStringLiteral("None"), decimals), text);
}

void TestMagnification::base_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<float>("base");
    QTest::newRow("72 dpi") << 72 << 2834.6458f;
    QTest::newRow("96 dpi") << 96 << 3779.5276f;
    QTest::newRow("144 dpi") << 144 << 5669.2915f;
}

void TestMagnification::base()
{
    QFETCH(int, dpi);
    QFETCH(float, base);
    // QCOMPARE on floats compares fuzzily, so these values only need to agree to float precision.
    QCOMPARE(Magnification::basePixelsPerMetre(dpi), base);
}

// Every magnification the program accepts comes back from the whole dots per
// metre a file holds as the same three decimals.
void TestMagnification::roundTrip_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<int>("dpi");
    for (int dpi : {72, 96, 144}) {
        // 1.001 and 9999.999 sit one thousandth inside the limits, where three decimals must
        // survive rounding to whole dots.
        for (double m : {1.0, 1.001, 10.0, 20.0, 682.0, 683.0, 1733.0, 2000.0, 9999.99, 9999.999, 10000.0}) {
            QTest::addRow("%s at %d dpi", qPrintable(QString::number(m, 'f', 3)), dpi) << m << dpi;
        }
    }
}

void TestMagnification::roundTrip()
{
    QFETCH(double, m);
    QFETCH(int, dpi);
    // The stored whole number must lie within one dot of the exact product.
    const int stored = Magnification::toDotsPerMetre(m, dpi);
    const double exact = double(Magnification::basePixelsPerMetre(dpi)) * m;
    QVERIFY(qAbs(stored - exact) < 1);
    const double back = Magnification::fromPixelsPerMetre(stored, dpi);
    // Three decimals must survive the round trip through whole dots: at 72 dpi, 1.001 stores 2837,
    // which reads back as 1.00083 and prints as 1.001.
    QCOMPARE(Magnification::format(back, QString()), QString::number(m, 'f', 3));
    QVERIFY(Magnification::showAlike(back, m));

    QImage image(4, 4, QImage::Format_RGB32);
    // Both axes get the same stored value.
    Magnification::applyTo(image, m, dpi);
    QCOMPARE(image.dotsPerMeterX(), stored);
    QCOMPARE(image.dotsPerMeterY(), stored);
}

void TestMagnification::withoutMagnification_data()
{
    QTest::addColumn<double>("m");
    QTest::newRow("none") << 0.0;
    QTest::newRow("0.5") << 0.5;
    QTest::newRow("above the maximum") << 10001.0;
    QTest::newRow("1e30") << 1e30;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::nan("");
}

// Half the base resolution: it reads back as no magnification.
void TestMagnification::withoutMagnification()
{
    QFETCH(double, m);
    for (int dpi : {72, 96, 144}) {
        const int stored = Magnification::toDotsPerMetre(m, dpi);
        // Half the base, rounded: at 72 dpi 2834.6457 × 0.5 = 1417.32 gives 1417.
        QCOMPARE(stored, int(std::round(Magnification::basePixelsPerMetre(dpi) * 0.5)));
        // Half the base is below a magnification of 1, so it reads as none.
        QCOMPARE(Magnification::fromPixelsPerMetre(stored, dpi), 0.0);
    }
}

void TestMagnification::fromPixelsPerMetre_data()
{
    QTest::addColumn<double>("pixelsPerMetre");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("shown");
    // 28346 / 2834.6457 = 10.00001, which prints as 10.000.
    QTest::newRow("28346 at 72 dpi") << 28346.0 << 72 << "10.000";
    // 2835 / 2834.6457 = 1.000125, just above 1, so it counts.
    QTest::newRow("the screen's own at 72 dpi") << 2835.0 << 72 << "1.000";
    // 2834 gives 0.99977, below 1.
    QTest::newRow("below the base") << 2834.0 << 72 << "None";
    QTest::newRow("zero") << 0.0 << 96 << "None";
    QTest::newRow("negative") << -5.0 << 96 << "None";
    // With a dpi of 0 there is no base to divide by, and the result shows as None.
    QTest::newRow("no screen resolution") << 3780.0 << 0 << "None";
}

void TestMagnification::fromPixelsPerMetre()
{
    QFETCH(double, pixelsPerMetre);
    QFETCH(int, dpi);
    QFETCH(QString, shown);
    QCOMPARE(Magnification::format(Magnification::fromPixelsPerMetre(pixelsPerMetre, dpi),
                                   QStringLiteral("None")),
             shown);
}

ORVELLE_TEST_GUILESS_MAIN(TestMagnification)
#include "tst_magnification.moc"
