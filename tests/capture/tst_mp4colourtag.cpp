/*
 * Uses ffmpeg to make small untagged H.264 MP4 files, and checks that Mp4ColourTag::add writes a
 * colour tag that ffprobe then reports. It also checks that add refuses files it cannot tag and
 * leaves them byte for byte as they were. For a file with its movie box at the end, add is
 * expected to rename the old box to free space and append a new movie box, so every earlier byte
 * stays in place. topLevelBoxes walks the box headers to check that order. Both ffmpeg and ffprobe
 * are started by name, so they must be found on the path.
 */
#include "capture/mp4colourtag.h"
#include "mediaprobe.h"
#include "testharness.h"

#include <QtEndian>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// An H.264 MP4 as ffmpeg writes it, untagged; `fastStart` puts the movie
// box first.
bool makeVideo(const QString &fileName, bool fastStart)
{
    // One second of test pattern at 15 frames a second, so the tagged file must still hold 15
    // frames.
    QStringList arguments{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc=size=320x240:rate=15:duration=1"),
                          QStringLiteral("-c:v"), QStringLiteral("libx264"),
                          QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    if (fastStart)
        arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments << fileName);
    // False on a timeout, a failure to start or a non-zero exit.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    // Empty when the file cannot be opened, which is what the missing-file row compares.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ffprobe's matrix and range of the first video stream.
QString colourOf(const QString &fileName)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=color_space,color_range"), QStringLiteral("-of"),
                   QStringLiteral("csv=p=0"), fileName});
    ffprobe.waitForFinished(60000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed();
}

// The types of the file's top-level boxes, in order.
QByteArrayList topLevelBoxes(const QByteArray &data)
{
    QByteArrayList types;
    // Each box starts with a four-byte big-endian size covering the whole box, followed by its
    // four-byte type.
    for (qint64 at = 0; at + 8 <= data.size();) {
        const auto *bytes = reinterpret_cast<const uchar *>(data.constData() + at);
        qint64 size = qint64(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
        // A size of 1 means the real size is the 64-bit value after the type.
        if (size == 1)
            size = qint64(qFromBigEndian<quint64>(bytes + 8));
        // A size below 8, including 0 for a box that runs to the end, ends the walk; otherwise
        // `at` would not move forward.
        if (size < 8)
            break;
        types << data.mid(int(at) + 4, 4);
        at += size;
    }
    return types;
}
} // namespace

class TestMp4ColourTag : public QObject
{
    Q_OBJECT

private slots:
    void tagsAFinishedFile();
    void leavesOtherFilesAsTheyWere_data();
    void leavesOtherFilesAsTheyWere();

private:
    // One temporary directory serves every test and is removed with the object.
    QTemporaryDir dir;
};

void TestMp4ColourTag::tagsAFinishedFile()
{
    const QString name = dir.filePath(QStringLiteral("plain.mp4"));
    QVERIFY(makeVideo(name, false));
    QCOMPARE(colourOf(name), QStringLiteral("unknown,unknown"));
    const QByteArray before = contentOf(name);

    QString error;
    QVERIFY2(Mp4ColourTag::add(name, Mp4ColourTag::Colour(), &error), qPrintable(error));
    QCOMPARE(colourOf(name), QStringLiteral("tv,smpte170m"));
    const QByteArray after = contentOf(name);
    // Nothing that was there moved: the old movie box became free space
    // and the new one follows it.
    int changed = 0;
    // Only the original length is compared; the appended box lies beyond it.
    for (int i = 0; i < before.size(); ++i)
        changed += after.at(i) != before.at(i);
    QCOMPARE(changed, 4); // "moov" became "free"
    // Of the original boxes only the last, the old movie box, is kept, and it must now be free
    // space followed by the new movie box.
    QCOMPARE(topLevelBoxes(after).mid(topLevelBoxes(before).size() - 1),
             (QByteArrayList{"free", "moov"}));
    // The tagged file must still decode to all 15 frames.
    QCOMPARE(MediaProbe::of(name).frames, 15);

    // Once is enough.
    QVERIFY(Mp4ColourTag::add(name, Mp4ColourTag::Colour(), &error));
    // A second add reports success but must leave the bytes unchanged.
    QCOMPARE(contentOf(name), after);
}

void TestMp4ColourTag::leavesOtherFilesAsTheyWere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("movie box first") << "fast start";
    QTest::newRow("not a video") << "text";
    QTest::newRow("cut off in its data") << "truncated";
    QTest::newRow("missing") << "missing";
}

void TestMp4ColourTag::leavesOtherFilesAsTheyWere()
{
    QFETCH(QString, kind);
    const QString name = dir.filePath(kind + QStringLiteral(".mp4"));
    // With fast start the movie box comes first, and such a file is expected to be refused.
    if (kind == QLatin1String("fast start")) {
        QVERIFY(makeVideo(name, true));
    } else if (kind == QLatin1String("text")) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a video at all\n");
    } else if (kind == QLatin1String("truncated")) {
        QVERIFY(makeVideo(name, false));
        QFile file(name);
        // Halving the file cuts into its data.
        QVERIFY(file.resize(file.size() / 2));
    }
    // For the missing file this is empty, and the last check makes sure add did not create it.
    const QByteArray before = contentOf(name);
    QString error;
    QVERIFY(!Mp4ColourTag::add(name, Mp4ColourTag::Colour(), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(contentOf(name), before);
    QCOMPARE(QFile::exists(name), kind != QLatin1String("missing"));
}

ORVELLE_TEST_GUILESS_MAIN(TestMp4ColourTag)
#include "tst_mp4colourtag.moc"
