/*
 * Tests `TimeLapse`, which turns a list of photo files into one MP4 video. The tests cover its
 * frame count and duration (frames divided by rate), the skipping of unreadable photos, and the
 * date and scale bar burned into each frame. They also cover refusals that leave every file as it
 * was, cancellation from the progress callback, and ordering photos by the time in their names.
 * The helpers write photos named by their capture time, each slightly different and optionally
 * carrying a magnification. `init` gives every test function a new temporary folder.
 */
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "capture/timelapse.h"
#include "mediaprobe.h"
#include "testharness.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {
// A photo as the program names it, a little different each time.
QString writePhoto(const QString &folder, const QDateTime &when, int index, double magnification = 0)
{
    QImage image(320, 240, QImage::Format_RGB32);
    // The hue steps 37 degrees per index (index 2 gives hue 74), so neighbouring photos differ in
    // colour.
    image.fill(QColor::fromHsv((index * 37) % 360, 120, 200));
    QPainter painter(&image);
    // The black square moves 8 px per index: index 0 at x = 20, index 2 at x = 36.
    painter.fillRect(QRect(20 + index * 8, 60, 40, 40), Qt::black);
    painter.end();
    // A magnification of 0 is what the tests treat as a photo with no scale to show.
    Magnification::applyTo(image, magnification, 96);
    // The file name is the capture time to the millisecond; 09:05:03.000 gives a name ending in
    // 090503000.jpg.
    const QString path = folder + QLatin1Char('/') + when.toString(QStringLiteral("yyMMddhhmmsszzz"))
                         + QStringLiteral(".jpg");
    // An empty string marks a photo that could not be saved.
    return PhotoResolution::save(image, path, "jpg", 95) ? path : QString();
}

QStringList writeSeries(const QString &folder, int count, double magnification = 0)
{
    QStringList photos;
    const QDateTime start(QDate(2026, 3, 14), QTime(9, 5, 3));
    for (int i = 0; i < count; ++i)
        photos << writePhoto(folder, start.addSecs(60 * i), i, magnification);
    return photos;
}

int differingPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int differing = 0;
    // QRect's `bottom()` and `right()` are inclusive, so the loops cover exactly `area`'s height ×
    // width pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}
} // namespace

class TestTimeLapse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void durationIsFramesOverRate_data();
    void durationIsFramesOverRate();
    void burnsInTheMomentAndTheScaleBar();
    void refuses_data();
    void refuses();
    void cancelLeavesNoVideo();
    void photosComeInTheOrderTheyWereTaken();

private:
    // Replaced in `init`, which deletes the previous test's folder and its files.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestTimeLapse::init()
{
    folder = std::make_unique<QTemporaryDir>();
}

void TestTimeLapse::durationIsFramesOverRate_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("oneUnreadable");

    QTest::newRow("ten photos at the default rate") << 10 << 10.0 << false;
    QTest::newRow("twelve photos at 4 fps") << 12 << 4.0 << false;
    QTest::newRow("eight photos at 25 fps with texts") << 8 << 25.0 << false;
    QTest::newRow("an unreadable photo left out") << 9 << 10.0 << true;
}

void TestTimeLapse::durationIsFramesOverRate()
{
    QFETCH(int, photos);
    QFETCH(double, rate);
    QFETCH(bool, oneUnreadable);

    // Magnification 40, so the scale bar has something to show in the row with texts.
    QStringList series = writeSeries(folder->path(), photos, 40);
    if (oneUnreadable) {
        // Photo 3 is overwritten with text, so it can no longer be decoded as a picture.
        QFile damaged(series.at(3));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("no longer a picture");
    }
    const QString video = folder->filePath(QStringLiteral("lapse.mp4"));
    TimeLapse lapse(series, video);
    TimeLapse::Options options;
    QCOMPARE(options.framesPerSecond, 10.0);
    options.framesPerSecond = rate;
    // Only a row whose tag contains "texts" turns on both the date stamp and the scale bar.
    options.stampDateTime = options.scaleBar = QByteArray(QTest::currentDataTag()).contains("texts");
    lapse.setOptions(options);
    int reports = 0;
    int totalReported = 0;
    lapse.setProgress([&](int, int total) {
        ++reports;
        totalReported = total;
    });
    QVERIFY2(lapse.run(), qPrintable(lapse.errorString()));
    const int frames = photos - (oneUnreadable ? 1 : 0);
    QCOMPARE(lapse.framesWritten(), frames);
    QCOMPARE(lapse.skipped(), oneUnreadable ? 1 : 0);
    // Progress is reported once per photo given, the unreadable one included. With 9 photos and
    // one damaged: 9 reports, total 9, 8 frames written.
    QCOMPARE(reports, photos);
    QCOMPARE(totalReported, photos);

    const MediaProbe probe = MediaProbe::of(video);
    QCOMPARE(probe.frames, frames);
    const double expected = TimeLapse::durationSeconds(frames, rate);
    QCOMPARE(expected, frames / rate);
    // The tolerance is half a frame: 12 photos at 4 fps should last 3 s, give or take 0.125 s.
    QVERIFY2(std::abs(probe.seconds - expected) < 0.5 / rate,
             qPrintable(QStringLiteral("%1 s, expected %2 s").arg(probe.seconds).arg(expected)));
}

void TestTimeLapse::burnsInTheMomentAndTheScaleBar()
{
    const QStringList magnified = writeSeries(folder->path(), 1, 40);
    QTemporaryDir plainFolder;
    const QStringList plain = writeSeries(plainFolder.path(), 1, 0);
    const QSize size(320, 240);
    const QRect corner(0, 0, 160, 40);
    // Both areas lie inside the 320 × 240 frame: the top-left 160 × 40 strip, and x 200–319 by y
    // 170–239 at the bottom right.
    const QRect bar(200, 170, 120, 70);

    // No video path: these objects are only used through `frameOf`, which needs no output file.
    TimeLapse bare(magnified, QString());
    TimeLapse::Options texts;
    texts.stampDateTime = true;
    texts.scaleBar = true;
    TimeLapse marked(magnified, QString());
    marked.setOptions(texts);
    const QImage photo(magnified.first());
    const QImage without = bare.frameOf(photo, magnified.first(), size);
    const QImage with = marked.frameOf(photo, magnified.first(), size);
    QCOMPARE(with.size(), size);
    QVERIFY(differingPixels(with, without, corner) > 100);
    QVERIFY(differingPixels(with, without, bar) > 100);

    // A photo without a magnification has no scale to show.
    const QImage unscaled(plain.first());
    // For a photo with magnification 0, the bar area is identical with and without texts: no scale
    // bar is drawn.
    QCOMPARE(differingPixels(bare.frameOf(unscaled, plain.first(), size),
                             marked.frameOf(unscaled, plain.first(), size), bar),
             0);

    // A photo of another shape keeps its own, with bands beside it.
    const QImage tall = photo.scaled(120, 240, Qt::IgnoreAspectRatio);
    const QImage fitted = bare.frameOf(tall, magnified.first(), size);
    // A 120 × 240 photo fitted into 320 × 240 keeps its 1:2 shape: 120 px wide, centred at x
    // 100–219, with black bands on both sides. So x = 5 is band and x = 160 is picture.
    QCOMPARE(fitted.pixelColor(5, 120), QColor(Qt::black));
    QVERIFY(fitted.pixelColor(160, 120) != QColor(Qt::black));
}

void TestTimeLapse::refuses_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<QString>("video");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("because");

    // Each row pairs one way to refuse with a piece of text the error must contain.
    QTest::newRow("no photos") << 0 << QStringLiteral("lapse.mp4") << 10.0 << false
                               << QStringLiteral("no photos");
    QTest::newRow("video exists") << 3 << QStringLiteral("taken.mp4") << 10.0 << false
                                  << QStringLiteral("exists already");
    QTest::newRow("not an mp4") << 3 << QStringLiteral("lapse.avi") << 10.0 << false
                                << QStringLiteral(".mp4");
    QTest::newRow("no rate") << 3 << QStringLiteral("lapse.mp4") << 0.0 << false
                             << QStringLiteral("rate");
    QTest::newRow("no photo readable") << 2 << QStringLiteral("lapse.mp4") << 10.0 << true
                                       << QStringLiteral("None of the photos");
}

void TestTimeLapse::refuses()
{
    QFETCH(int, photos);
    QFETCH(QString, video);
    QFETCH(double, rate);
    QFETCH(bool, unreadable);
    QFETCH(QString, because);

    QStringList series = writeSeries(folder->path(), photos);
    if (unreadable) {
        for (const QString &photo : series) {
            QFile file(photo);
            // Truncating leaves each photo zero bytes long, so none of them can be read.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
    }
    // `taken.mp4` is created in every row. Whatever the refusal, it must keep its bytes, and
    // `lapse.mp4` must not appear.
    QFile taken(folder->filePath(QStringLiteral("taken.mp4")));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("a video of the user's");
    taken.close();

    TimeLapse lapse(series, folder->filePath(video));
    TimeLapse::Options options;
    options.framesPerSecond = rate;
    lapse.setOptions(options);
    QVERIFY(!lapse.run());
    QVERIFY2(lapse.errorString().contains(because), qPrintable(lapse.errorString()));
    QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("lapse.mp4"))));
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray("a video of the user's"));
}

void TestTimeLapse::cancelLeavesNoVideo()
{
    const QStringList series = writeSeries(folder->path(), 6);
    const QString video = folder->filePath(QStringLiteral("lapse.mp4"));
    TimeLapse lapse(series, video);
    lapse.setProgress([&lapse](int done, int) {
        // Cancelling from inside the callback once the second photo is done stops the run after
        // two frames.
        if (done == 2)
            lapse.cancel();
    });
    QVERIFY(!lapse.run());
    QVERIFY(lapse.wasCancelled());
    // An empty error string tells a cancellation apart from a failure; no partial video is left
    // behind.
    QVERIFY(lapse.errorString().isEmpty());
    QCOMPARE(lapse.framesWritten(), 2);
    QVERIFY(!QFile::exists(video));
}

void TestTimeLapse::photosComeInTheOrderTheyWereTaken()
{
    // Starting at 23:59:58 and adding 1.5 s and then an hour crosses midnight. The milliseconds
    // must survive in the name.
    const QDateTime start(QDate(2026, 1, 2), QTime(23, 59, 58));
    const QString first = writePhoto(folder->path(), start, 0);
    const QString second = writePhoto(folder->path(), start.addMSecs(1500), 1);
    const QString third = writePhoto(folder->path(), start.addSecs(3600), 2);
    QCOMPARE(TimeLapse::takenAt(second), start.addMSecs(1500));
    // The order comes from the capture times, not from the order the list was given in.
    QCOMPARE(TimeLapse::inTimeOrder({third, first, second}), QStringList({first, second, third}));

    // A name that is no capture's: the file's own time.
    const QString other = folder->filePath(QStringLiteral("specimen.jpg"));
    // The copy's name holds no capture time, so `takenAt` falls back to the file's modification
    // time.
    QVERIFY(QFile::copy(first, other));
    QCOMPARE(TimeLapse::takenAt(other), QFileInfo(other).lastModified());
}

ORVELLE_TEST_MAIN(TestTimeLapse)
#include "tst_timelapse.moc"
