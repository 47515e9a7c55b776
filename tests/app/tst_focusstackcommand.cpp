/*
 * Tests the command-line focus stack: init writes a fresh folder of inputs before every test,
 * exitStatus runs the program binary on them and judges the exit code, the error text and the
 * files left behind, and parsesItsArguments calls the parser and the request check directly. The
 * inputs are two pictures alike but for which half is soft, both given the same magnification,
 * plus a smaller picture, a text file named as a JPEG and an existing file to stand as the output.
 * Every data row names files only relative to that folder, and exitStatus turns them into full
 * paths.
 */
#include "app/focusstackcommand.h"
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "testharness.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
// A picture with detail, sharp in one half and soft in the other.
QImage halfSharp(bool leftSharp, QSize size = QSize(200, 150))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A fixed seed, so both calls for the 200×150 pair draw identical lines; only the half that
    // gets softened differs.
    QRandomGenerator random(5);
    auto anywhere = [&] {
        return QPointF(random.bounded(size.width()), random.bounded(size.height()));
    };
    for (int i = 0; i < 120; ++i) {
        painter.setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 120), 1 + random.bounded(2)));
        painter.drawLine(anywhere(), anywhere());
    }
    painter.end();
    const int half = size.width() / 2;
    // Shrinking to a sixth and scaling back blurs the detail: 200×150 goes to 33×25 and back to
    // 200×150.
    const QImage soft = image.scaled(size / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter blur(&image);
    // Paints the same half of the soft copy over the sharp one; with leftSharp, the right half
    // from x = 100 to 200 is replaced.
    blur.drawImage(QRect(leftSharp ? half : 0, 0, half, size.height()), soft,
                   QRect(leftSharp ? half : 0, 0, half, size.height()));
    return image;
}
} // namespace

// The command line's focus stack, run as a user's script runs it: the
// program itself, without a window, judged by its exit status and its one
// line of error.
class TestFocusStackCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exitStatus_data();
    void exitStatus();
    void parsesItsArguments();

private:
    std::unique_ptr<QTemporaryDir> folder;
};

void TestFocusStackCommand::init()
{
    // A new folder each time, so a fused.jpg written by one row cannot make a later row's check
    // for its absence fail.
    folder = std::make_unique<QTemporaryDir>();
    QImage left = halfSharp(true), right = halfSharp(false);
    Magnification::applyTo(left, 25, 96);
    Magnification::applyTo(right, 25, 96);
    QVERIFY(PhotoResolution::save(left, folder->filePath(QStringLiteral("left.jpg")), "jpg", 95));
    QVERIFY(PhotoResolution::save(right, folder->filePath(QStringLiteral("right.jpg")), "jpg", 95));
    // 100×75, unlike the 200×150 pair, for the "different sizes" row.
    QVERIFY(halfSharp(true, QSize(100, 75)).save(folder->filePath(QStringLiteral("small.png"))));
    // A JPEG name over plain text, for the "unreadable file" row.
    QFile text(folder->filePath(QStringLiteral("notes.jpg")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    // Stands as an output that already exists; exitStatus checks its bytes are unchanged after
    // every row.
    QVERIFY(left.save(folder->filePath(QStringLiteral("taken.png"))));
}

void TestFocusStackCommand::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    const QString fused = QStringLiteral("fused.jpg");
    QTest::newRow("two pictures fuse")
        << QStringList{fused, QStringLiteral("left.jpg"), QStringLiteral("right.jpg")} << 0 << QString();
    QTest::newRow("with a height map")
        << QStringList{QStringLiteral("--height-map"), QStringLiteral("height.png"), fused,
                       QStringLiteral("left.jpg"), QStringLiteral("right.jpg")}
        << 0 << QString();
    QTest::newRow("one picture") << QStringList{fused, QStringLiteral("left.jpg")} << 1
                                 << QStringLiteral("at least two");
    QTest::newRow("no picture") << QStringList{fused} << 1 << QStringLiteral("at least two");
    // An empty argument list is the only row expecting exit code 2; every other failure expects 1.
    QTest::newRow("nothing at all") << QStringList{} << 2 << QStringLiteral("Usage");
    QTest::newRow("unreadable file")
        << QStringList{fused, QStringLiteral("left.jpg"), QStringLiteral("notes.jpg")} << 1
        << QStringLiteral("cannot be read");
    QTest::newRow("missing file")
        << QStringList{fused, QStringLiteral("left.jpg"), QStringLiteral("gone.jpg")} << 1
        << QStringLiteral("does not exist");
    QTest::newRow("different sizes")
        << QStringList{fused, QStringLiteral("left.jpg"), QStringLiteral("small.png")} << 1
        << QStringLiteral("same size");
    QTest::newRow("output exists")
        << QStringList{QStringLiteral("taken.png"), QStringLiteral("left.jpg"), QStringLiteral("right.jpg")}
        << 1 << QStringLiteral("exists already");
}

void TestFocusStackCommand::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);

    // The first argument asks for the command; options go through as they are, and every other
    // name is resolved in the folder, so "gone.jpg" becomes a path to nothing.
    QStringList paths{QStringLiteral("--focus-stack")};
    for (const QString &argument : arguments)
        paths << (argument.startsWith(QLatin1String("--")) ? argument : folder->filePath(argument));
    // A snapshot of taken.png before the run, empty if it cannot be opened.
    const QByteArray taken = [&] {
        QFile file(folder->filePath(QStringLiteral("taken.png")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    QProcess orvelle;
    // No display at all: the command must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    orvelle.setProcessEnvironment(environment);
    orvelle.start(QStringLiteral(ORVELLE_BINARY), paths);
    // A program that hangs fails here after 60 seconds.
    QVERIFY(orvelle.waitForFinished(60000));
    // A crash would report CrashExit instead of a normal exit.
    QCOMPARE(orvelle.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromUtf8(orvelle.readAllStandardError());
    QCOMPARE(orvelle.exitCode(), status);
    if (status == 0) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QString output = folder->filePath(QStringLiteral("fused.jpg"));
        const QImage picture(output);
        // The fused picture keeps the inputs' size, the default size of halfSharp.
        QCOMPARE(picture.size(), QSize(200, 150));
        // The output must carry the resolution Magnification::applyTo gave the inputs.
        QCOMPARE(PhotoResolution::dotsPerMetre(output, picture), Magnification::toDotsPerMetre(25, 96));
        if (arguments.contains(QStringLiteral("--height-map")))
            QVERIFY(!QImage(folder->filePath(QStringLiteral("height.png"))).isNull());
    } else {
        // One line, telling why.
        QVERIFY2(errors.startsWith(QLatin1String("ERROR: ")) && errors.count(QLatin1Char('\n')) == 1,
                 qPrintable(errors));
        QVERIFY2(errors.contains(error), qPrintable(errors));
        // A failed run leaves no output behind, not even a partial one.
        QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("fused.jpg"))));
    }
    // No row may touch taken.png, least of all the one that names it as the output.
    QFile kept(folder->filePath(QStringLiteral("taken.png")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), taken);
}

void TestFocusStackCommand::parsesItsArguments()
{
    // After the option is stripped, the first name is the output and the rest are inputs.
    const FocusStackCommand::Arguments plain = FocusStackCommand::parse(
        {QStringLiteral("out.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    QVERIFY(plain.error.isEmpty());
    QCOMPARE(plain.output, QStringLiteral("out.jpg"));
    QCOMPARE(plain.inputs, QStringList({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    QVERIFY(plain.heightMap.isEmpty());

    // "--height-map" consumes the next argument; with no inputs left, inputs stays empty.
    const FocusStackCommand::Arguments mapped = FocusStackCommand::parse(
        {QStringLiteral("--height-map"), QStringLiteral("h.png"), QStringLiteral("out.jpg")});
    QCOMPARE(mapped.heightMap, QStringLiteral("h.png"));
    QCOMPARE(mapped.output, QStringLiteral("out.jpg"));
    QVERIFY(mapped.inputs.isEmpty());

    // The option without its value and an empty list both give an error.
    QVERIFY(!FocusStackCommand::parse({QStringLiteral("--height-map")}).error.isEmpty());
    QVERIFY(!FocusStackCommand::parse({}).error.isEmpty());

    // Writable char arrays, since isRequested takes an argv shaped like main's.
    char program[] = "orvelle", option[] = "--focus-stack", other[] = "--other";
    char *asked[] = {program, option};
    char *notAsked[] = {program, other};
    QVERIFY(FocusStackCommand::isRequested(2, asked));
    QVERIFY(!FocusStackCommand::isRequested(2, notAsked));
    // With a count of 1 only the program name is looked at, so the option beyond it is ignored.
    QVERIFY(!FocusStackCommand::isRequested(1, asked));
}

ORVELLE_TEST_GUILESS_MAIN(TestFocusStackCommand)
#include "tst_focusstackcommand.moc"
