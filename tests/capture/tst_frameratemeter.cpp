/*
 * Checks FrameRateMeter against lists of frame arrival times in milliseconds. Each data row feeds
 * its arrivals through addFrame, asks for the rate at a chosen moment and expects it within 0.2
 * frames a second. After reset it expects zero. A separate test expects lastRate to keep the rate
 * the frames came at, even when rate() asked much later gives zero.
 */
#include "capture/frameratemeter.h"
#include "testharness.h"

class TestFrameRateMeter : public QObject
{
    Q_OBJECT

private slots:
    void rate_data();
    void rate();
    void lastRateIsTheFramesOwn();
};

void TestFrameRateMeter::rate_data()
{
    QTest::addColumn<QList<qint64>>("arrivals");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<double>("expected");
    QList<qint64> thirty;
    // Integer division spaces the frames 33 or 34 ms apart (1000, 1033, 1066, 1100, …), 30 a
    // second on average, from 1000 to 3966.
    for (int i = 0; i < 90; ++i)
        thirty << 1000 + i * 1000 / 30;
    QTest::newRow("steady 30 a second") << thirty << thirty.last() << 30.0;
    QTest::newRow("no frame") << QList<qint64>{} << qint64(5000) << 0.0;
    QTest::newRow("one frame") << QList<qint64>{1000} << qint64(1000) << 0.0;
    QTest::newRow("just connected: two frames 100 ms apart")
        << QList<qint64>{1000, 1100} << qint64(1100) << 10.0;
    // Asked 2500 ms after the last steady frame, the meter is expected to treat the frames as
    // stopped and report zero.
    QTest::newRow("frames stopped") << thirty << thirty.last() + 2500 << 0.0;
    QList<qint64> slowing = thirty;
    // A long exposure: from 30 down to 5 a second; the old rate leaves the window.
    for (int i = 1; i <= 20; ++i)
        slowing << thirty.last() + i * 200;
    QTest::newRow("slower camera") << slowing << slowing.last() << 5.0;
    // The arrival at 100 is earlier than 5200; only 100 and 300, 200 ms apart, are expected to
    // count, giving 5.
    QTest::newRow("clock went back starts afresh")
        << QList<qint64>{5000, 5100, 5200, 100, 300} << qint64(300) << 5.0;
}

void TestFrameRateMeter::rate()
{
    QFETCH(QList<qint64>, arrivals);
    QFETCH(qint64, now);
    QFETCH(double, expected);
    FrameRateMeter meter;
    for (const qint64 arrival : arrivals)
        meter.addFrame(arrival);
    // The actual rate is printed on failure, since the comparison allows 0.2 either way.
    QVERIFY2(qAbs(meter.rate(now) - expected) < 0.2,
             qPrintable(QString::number(meter.rate(now))));
    meter.reset();
    QCOMPARE(meter.rate(now), 0.0);
}

void TestFrameRateMeter::lastRateIsTheFramesOwn()
{
    // Five frames 50 ms apart, asked about long after: the rate they came
    // at, not the time since.
    FrameRateMeter meter;
    QCOMPARE(meter.lastRate(), 0.0);
    for (int i = 0; i < 5; ++i)
        meter.addFrame(1000 + i * 50);
    QCOMPARE(meter.rate(60000), 0.0);
    // Five frames 50 ms apart: 1000 / 50 gives 20, though rate(60000) is already zero.
    QCOMPARE(meter.lastRate(), 20.0);
}

ORVELLE_TEST_GUILESS_MAIN(TestFrameRateMeter)
#include "tst_frameratemeter.moc"
