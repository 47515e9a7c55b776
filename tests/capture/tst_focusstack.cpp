/*
 * Tests focus stacking on synthetic stacks: a fixed random texture is defocused frame by frame
 * according to a depth map, with sensor noise added, so each region is sharpest in a known frame.
 * FocusStack::fuse is checked for result quality against the best single frame, for aligning a
 * shifted or scaled frame, for its refusal messages, for progress reports and cancellation, and
 * for the height map. FocusStackJob is then checked on files: it must keep the reference frame's
 * magnification, leave its inputs unchanged, and write nothing when it refuses.
 */
#include "capture/focusstack.h"
#include "capture/focusstackjob.h"
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "capture/reliefsample.h"
#include "capture/sensornoise.h"
#include "testharness.h"

#include <QImage>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

namespace {
// Every synthetic frame, depth map and test region is laid out on this 320x240 size.
const cv::Size StackSize(320, 240);
// Blur per frame step of depth: two steps from focus is clearly soft.
constexpr double BlurPerStep = 1.2;

// TiltedPlane makes the sharp depth rise steadily from left to right; TwoDepths splits the picture
// into a left half at the first frame and a right half at the last.
enum Relief { TiltedPlane, TwoDepths };

// Fine detail everywhere, so that every part shows how sharp it is.
cv::Mat texture()
{
    // A fixed seed makes every call return the same picture, so the truth, the stacks built from
    // it and the frames in the refusal test all share one texture.
    cv::RNG rng(11);
    cv::Mat noise(StackSize, CV_8UC3);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
    cv::Mat soft;
    // Lightly blurred uniform noise plus 40 thin dark lines gives detail at several scales, so
    // defocus lowers sharpness everywhere in the frame.
    cv::GaussianBlur(noise, soft, cv::Size(), 0.8);
    for (int i = 0; i < 40; ++i) {
        cv::line(soft, cv::Point(rng.uniform(0, StackSize.width), rng.uniform(0, StackSize.height)),
                 cv::Point(rng.uniform(0, StackSize.width), rng.uniform(0, StackSize.height)),
                 cv::Scalar(20, 30, 40), 1, cv::LINE_AA);
    }
    return soft;
}

// Where each point is sharp, in frame numbers.
cv::Mat depthOf(Relief relief, int frames)
{
    cv::Mat depth(StackSize, CV_32F);
    for (int x = 0; x < StackSize.width; ++x) {
        const double along = double(x) / (StackSize.width - 1);
        // For TiltedPlane the depth is x / (width - 1) × (frames - 1): with 5 frames, column 0 is
        // sharp in frame 0, column 319 in frame 4 and column 160 near frame 2; TwoDepths gives 0
        // to columns up to 159 and frames - 1 from 160 on.
        const double value = relief == TiltedPlane ? along * (frames - 1) : (along < 0.5 ? 0 : frames - 1);
        depth.col(x).setTo(value);
    }
    return depth;
}

std::vector<cv::Mat> stackOf(const cv::Mat &sharp, const cv::Mat &depth, int frames)
{
    std::vector<cv::Mat> stack;
    // One noise source serves all frames; frame i is defocused from the sharp picture with the
    // depth map and BlurPerStep, then noise is applied to it in place.
    SensorNoise noise(0.5, 3);
    for (int i = 0; i < frames; ++i) {
        cv::Mat frame = ReliefSample::defocus(sharp, depth, i, BlurPerStep);
        noise.apply(frame);
        stack.push_back(frame);
    }
    return stack;
}

double rmsError(const cv::Mat &picture, const cv::Mat &truth, const cv::Rect &area)
{
    // Dividing the L2 norm by the square root of pixel count times three channels gives the
    // root-mean-square error per channel value: a uniform difference of 2 in every channel yields
    // exactly 2.
    return cv::norm(picture(area), truth(area), cv::NORM_L2) / std::sqrt(double(area.area() * 3));
}

// Four upright strips: each holds a different depth of a tilted plane.
std::vector<cv::Rect> strips()
{
    std::vector<cv::Rect> areas;
    const int margin = 12;
    // With a 12-pixel margin each strip is (320 - 24) / 4 = 74 pixels wide, so the strips start at
    // x = 12, 86, 160 and 234 and are 216 rows high.
    const int width = (StackSize.width - 2 * margin) / 4;
    for (int i = 0; i < 4; ++i)
        areas.emplace_back(margin + i * width, margin, width, StackSize.height - 2 * margin);
    return areas;
}

// The parts of a relief at different depths; for two depths, each half
// apart from the step between them, where the frames blend.
std::vector<cv::Rect> partsOf(Relief relief)
{
    if (relief == TiltedPlane)
        return strips();
    // The halves meet at x = 160 and each is 136 wide, so 24 columns around the step and 12 along
    // each edge are left untested.
    const int margin = 12, step = StackSize.width / 2;
    return {cv::Rect(margin, margin, step - 2 * margin, StackSize.height - 2 * margin),
            cv::Rect(step + margin, margin, step - 2 * margin, StackSize.height - 2 * margin)};
}

cv::Mat shifted(const cv::Mat &frame, cv::Point2f shift, double scale)
{
    const cv::Point2f centre(frame.cols / 2.0f, frame.rows / 2.0f);
    // A rotation of 0 degrees about the centre is a pure scale around the middle of the frame;
    // adding the shift to the translation column then moves the scaled content, e.g. (6, -4) moves
    // it 6 right and 4 up.
    cv::Mat warp = cv::getRotationMatrix2D(centre, 0, scale);
    warp.at<double>(0, 2) += shift.x;
    warp.at<double>(1, 2) += shift.y;
    cv::Mat out;
    // Reflected borders fill the strip that the move uncovers with texture rather than a flat
    // colour.
    cv::warpAffine(frame, out, warp, frame.size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
    return out;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Lets the Relief enum be a QTest data column.
Q_DECLARE_METATYPE(Relief)

class TestFocusStack : public QObject
{
    Q_OBJECT

private slots:
    void fusesSharperThanAnyFrame_data();
    void fusesSharperThanAnyFrame();
    void alignmentFindsTheShift();
    void refuses_data();
    void refuses();
    void reportsProgressAndStopsWhenCancelled();
    void heightMapRisesWithTheDepth();
    void fileJobCarriesTheMagnificationAndLeavesInputs();
    void fileJobRefuses_data();
    void fileJobRefuses();
};

void TestFocusStack::fusesSharperThanAnyFrame_data()
{
    QTest::addColumn<Relief>("relief");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("movedFrame");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<double>("scale");

    QTest::newRow("tilted plane") << TiltedPlane << 5 << -1 << QPointF() << 1.0;
    QTest::newRow("two depths") << TwoDepths << 4 << -1 << QPointF() << 1.0;
    // movedFrame picks the frame to disturb: -1 for none, 0 for the first, 4 for the last of five.
    QTest::newRow("shifted frame aligned") << TiltedPlane << 5 << 0 << QPointF(6, -4) << 1.0;
    QTest::newRow("scaled and shifted frame aligned")
        << TiltedPlane << 5 << 4 << QPointF(-3, 2) << 1.02;
}

void TestFocusStack::fusesSharperThanAnyFrame()
{
    QFETCH(Relief, relief);
    QFETCH(int, frames);
    QFETCH(int, movedFrame);
    QFETCH(QPointF, shift);
    QFETCH(double, scale);

    const cv::Mat truth = texture();
    std::vector<cv::Mat> stack = stackOf(truth, depthOf(relief, frames), frames);
    // Turning the focus moved one frame; the others lie as the truth does.
    if (movedFrame >= 0) {
        const cv::Point2f by(float(shift.x()), float(shift.y()));
        // Only the stack is disturbed; the truth and the depth map are left where they were.
        stack[size_t(movedFrame)] = shifted(stack[size_t(movedFrame)], by, scale);
    }

    FocusStack fusion;
    const FocusStack::Result result = fusion.fuse(stack);
    QVERIFY2(result.isValid(), qPrintable(result.error));
    QCOMPARE(result.picture.size(), StackSize);
    QCOMPARE(result.picture.type(), CV_8UC3);
    QCOMPARE(result.unaligned, 0);

    // Region by region as close as the best frame there (the moved frame
    // counts as it would lie unmoved), and as a whole far closer than any.
    const std::vector<cv::Mat> unmoved = stackOf(truth, depthOf(relief, frames), frames);
    // The whole-picture area leaves out 16 pixels along each edge.
    const cv::Rect whole(16, 16, StackSize.width - 32, StackSize.height - 32);
    double bestWhole = 1e9;
    for (const cv::Mat &frame : unmoved)
        bestWhole = std::min(bestWhole, rmsError(frame, truth, whole));
    for (const cv::Rect &strip : partsOf(relief)) {
        double best = 1e9;
        for (const cv::Mat &frame : unmoved)
            best = std::min(best, rmsError(frame, truth, strip));
        const double fused = rmsError(result.picture, truth, strip);
        // In each region the fused picture may be at most 15 percent plus one grey level worse
        // than the best frame there; a best of 4.0 allows 5.6.
        QVERIFY2(fused <= best * 1.15 + 1,
                 qPrintable(QStringLiteral("strip at %1: fused %2, best frame %3")
                                .arg(strip.x).arg(fused).arg(best)));
    }
    const double fusedWhole = rmsError(result.picture, truth, whole);
    // No single frame is sharp across the whole picture, so fusion must beat the best one by a
    // quarter: with a best of 8.0 the fused error must stay below 6.0.
    QVERIFY2(fusedWhole < bestWhole * 0.75,
             qPrintable(QStringLiteral("fused %1, best frame %2").arg(fusedWhole).arg(bestWhole)));

    if (movedFrame >= 0) {
        // Without alignment the moved frame spoils its region.
        FocusStack::Options unaligned;
        // Fusing the same disturbed stack with alignment switched off must be more than 20 percent
        // worse, so the aligned result's quality is shown to come from alignment.
        unaligned.align = false;
        FocusStack plain(unaligned);
        const double spoilt = rmsError(plain.fuse(stack).picture, truth, whole);
        QVERIFY2(spoilt > fusedWhole * 1.2,
                 qPrintable(QStringLiteral("aligned %1, unaligned %2").arg(fusedWhole).arg(spoilt)));
    }
}

void TestFocusStack::alignmentFindsTheShift()
{
    const cv::Mat reference = texture();
    const cv::Mat moved = shifted(reference, cv::Point2f(7, -5), 1.0);
    cv::Mat warp;
    // estimateWarp must succeed on a copy moved by (7, -5) and return a 2x3 float warp whose
    // translation column is within 0.3 pixel of that move.
    QVERIFY(FocusStack::estimateWarp(reference, moved, warp));
    // The warp maps the reference's pixels onto the moved frame's.
    QVERIFY2(std::abs(warp.at<float>(0, 2) - 7) < 0.3 && std::abs(warp.at<float>(1, 2) + 5) < 0.3,
             qPrintable(QStringLiteral("%1, %2").arg(warp.at<float>(0, 2)).arg(warp.at<float>(1, 2))));

    // A frame with nothing in common is left where it lies.
    cv::Mat flat(StackSize, CV_8UC3, cv::Scalar(90, 90, 90));
    cv::Mat unchanged;
    // For a flat grey frame any of three outcomes passes: a refusal, an empty warp, or a warp
    // within 1 of the identity in L2 norm.
    QVERIFY(!FocusStack::estimateWarp(reference, flat, unchanged) || unchanged.empty()
            || cv::norm(unchanged, cv::Mat::eye(2, 3, CV_32F)) < 1);
}

void TestFocusStack::refuses_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("oddFrame");
    QTest::addColumn<QString>("because");

    QTest::newRow("no picture") << 0 << -1 << QStringLiteral("at least two");
    QTest::newRow("one picture") << 1 << -1 << QStringLiteral("at least two");
    QTest::newRow("one picture of another size") << 4 << 3 << QStringLiteral("same size");
    // Index 1 is the middle of three frames, so a size mismatch must be caught there as well as in
    // the last of four.
    QTest::newRow("reference of another size") << 3 << 1 << QStringLiteral("same size");
}

void TestFocusStack::refuses()
{
    QFETCH(int, frames);
    QFETCH(int, oddFrame);
    QFETCH(QString, because);

    // All frames start as the same texture, so the only faults the fusion can find are the count
    // and the replaced smaller frame.
    std::vector<cv::Mat> stack(size_t(frames), texture());
    if (oddFrame >= 0) {
        cv::Mat smaller;
        cv::resize(texture(), smaller, cv::Size(160, 120));
        stack[size_t(oddFrame)] = smaller;
    }
    FocusStack fusion;
    const FocusStack::Result result = fusion.fuse(stack);
    QVERIFY(!result.isValid());
    // A refused stack is reported through the error text, not as a cancellation.
    QVERIFY(!result.cancelled);
    QVERIFY2(result.error.contains(because), qPrintable(result.error));
}

void TestFocusStack::reportsProgressAndStopsWhenCancelled()
{
    const cv::Mat truth = texture();
    const std::vector<cv::Mat> stack = stackOf(truth, depthOf(TiltedPlane, 4), 4);

    QList<QPair<int, int>> reports;
    FocusStack fusion;
    fusion.setProgress([&reports](int done, int total) { reports.append({done, total}); });
    QVERIFY(fusion.fuse(stack).isValid());
    // Four frames produce five reports, numbered 1 to 5 of 5 in order, one more report than
    // frames.
    QCOMPARE(reports.size(), 5);
    for (int i = 0; i < reports.size(); ++i)
        QCOMPARE(reports.at(i), qMakePair(i + 1, 5));

    // Cancelled from the progress (another thread would do the same).
    int taken = 0;
    FocusStack cancelled;
    // The progress callback cancels the very fusion that calls it, at its second report; it holds
    // the object by reference.
    cancelled.setProgress([&cancelled](int done, int) {
        if (done == 2)
            cancelled.cancel();
    });
    // This overload loads frames on demand through the callback, so the count of loads shows where
    // the work stopped: exactly two frames are taken and none after the cancel.
    const FocusStack::Result result = cancelled.fuse(int(stack.size()), [&](int index, QString *) {
        ++taken;
        return stack[size_t(index)];
    });
    QVERIFY(result.cancelled);
    QVERIFY(!result.isValid());
    // A cancelled result is invalid but carries no error text.
    QVERIFY(result.error.isEmpty());
    QCOMPARE(taken, 2);
}

void TestFocusStack::heightMapRisesWithTheDepth()
{
    const cv::Mat truth = texture();
    const std::vector<cv::Mat> stack = stackOf(truth, depthOf(TiltedPlane, 5), 5);
    FocusStack::Options options;
    options.heightMap = true;
    FocusStack fusion(options);
    const FocusStack::Result result = fusion.fuse(stack);
    QVERIFY(result.isValid());
    QCOMPARE(result.heightMap.size(), StackSize);
    // The colours grow lighter from the first frame to the last.
    cv::Mat grey;
    cv::cvtColor(result.heightMap, grey, cv::COLOR_BGR2GRAY);
    double previous = -1;
    for (const cv::Rect &strip : strips()) {
        // Depth rises with x, so each strip further right must average more than 10 grey levels
        // lighter than the one before; previous starts at -1, so the first strip only needs to
        // exceed 9.
        const double level = cv::mean(grey(strip))[0];
        QVERIFY2(level > previous + 10, qPrintable(QStringLiteral("%1 after %2").arg(level).arg(previous)));
        previous = level;
    }
}

void TestFocusStack::fileJobCarriesTheMagnificationAndLeavesInputs()
{
    QTemporaryDir folder;
    const cv::Mat truth = texture();
    const std::vector<cv::Mat> stack = stackOf(truth, depthOf(TiltedPlane, 3), 3);
    QStringList inputs;
    QList<QByteArray> before;
    // Photos at 40× on a 96 dpi screen, as the program takes them; the
    // middle one (the reference) decides.
    for (int i = 0; i < 3; ++i) {
        cv::Mat rgb;
        cv::cvtColor(stack[size_t(i)], rgb, cv::COLOR_BGR2RGB);
        QImage image(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888);
        // Frames 0 and 2 carry 39x and only the middle frame 40x, so finding 40x in the outputs
        // shows that the job takes the magnification from frame 1.
        Magnification::applyTo(image, i == 1 ? 40 : 39, 96);
        const QString path = folder.filePath(QStringLiteral("in%1.jpg").arg(i));
        // image wraps rgb's buffer without owning it, so copy() gives the saved image its own
        // pixels.
        QVERIFY(PhotoResolution::save(image.copy(), path, "jpg", 95));
        inputs << path;
        before << contents(path);
    }
    const QString output = folder.filePath(QStringLiteral("fused.jpg"));
    const QString heightMap = folder.filePath(QStringLiteral("height.png"));
    FocusStackJob job(inputs, output);
    job.setHeightMap(heightMap);
    int reports = 0;
    job.setProgress([&reports](int, int) { ++reports; });
    QVERIFY2(job.run(), qPrintable(job.errorString()));
    // Three frames give four progress reports, one more than frames, as in the direct fusion test.
    QCOMPARE(reports, 4);

    // Each input file must still hold exactly the bytes it held before the run.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(contents(inputs.at(i)), before.at(i));
    const QImage fused(output);
    QCOMPARE(fused.size(), QSize(StackSize.width, StackSize.height));
    // Both the fused picture and the height map, read back from disk, must carry the dots per
    // metre of 40x at 96 dpi.
    const int expected = Magnification::toDotsPerMetre(40, 96);
    QCOMPARE(PhotoResolution::dotsPerMetre(output, fused), expected);
    const QImage map(heightMap);
    QCOMPARE(map.size(), fused.size());
    QCOMPARE(PhotoResolution::dotsPerMetre(heightMap, map), expected);

    // A second run finds the result there and leaves it alone.
    const QByteArray written = contents(output);
    // A job whose output already exists must fail with a message containing "exists" and leave the
    // earlier result byte for byte as it was.
    FocusStackJob again(inputs, output);
    QVERIFY(!again.run());
    QVERIFY2(again.errorString().contains(QStringLiteral("exists")), qPrintable(again.errorString()));
    QCOMPARE(contents(output), written);
}

void TestFocusStack::fileJobRefuses_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("because");

    QTest::newRow("one picture") << QStringList{QStringLiteral("a.png")} << QStringLiteral("out.png")
                                 << QStringLiteral("at least two");
    QTest::newRow("missing picture")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("missing.png")}
        << QStringLiteral("out.png") << QStringLiteral("does not exist");
    QTest::newRow("not a picture")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("notes.txt")}
        << QStringLiteral("out.png") << QStringLiteral("cannot be read as a picture");
    QTest::newRow("damaged picture")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("cut.png")}
        << QStringLiteral("out.png") << QStringLiteral("could not be read");
    QTest::newRow("different sizes")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("small.png")}
        << QStringLiteral("out.png") << QStringLiteral("same size");
    // b.png is both an input and the output here, so the job must refuse rather than write over an
    // input.
    QTest::newRow("output exists") << QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}
                                   << QStringLiteral("b.png") << QStringLiteral("exists already");
    QTest::newRow("output of unknown type")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")} << QStringLiteral("out.xyz")
        << QStringLiteral(".jpg");
    QTest::newRow("output folder missing")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}
        << QStringLiteral("nowhere/out.png") << QStringLiteral("folder");
}

void TestFocusStack::fileJobRefuses()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, output);
    QFETCH(QString, because);

    QTemporaryDir folder;
    // The valid pictures are 64x48 except small.png at 32x24; cut.png gets the first half of a
    // valid PNG's bytes and notes.txt plain text, one file for each refusal row.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(folder.filePath(QStringLiteral("a.png"))));
    QVERIFY(picture.save(folder.filePath(QStringLiteral("b.png"))));
    QVERIFY(picture.scaled(32, 24).save(folder.filePath(QStringLiteral("small.png"))));
    QByteArray png;
    {
        // The PNG is first written to memory so that a cut-off copy of its bytes can be saved.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    QFile cut(folder.filePath(QStringLiteral("cut.png")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Keeping half the bytes leaves a file that begins like a PNG but ends too early.
    cut.write(png.left(png.size() / 2));
    cut.close();
    QFile notes(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("no picture here\n");
    notes.close();

    QStringList paths;
    for (const QString &input : inputs)
        paths << folder.filePath(input);
    // The folder listing taken before the run must match the one after it: a refused job leaves no
    // output or partial file behind.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    FocusStackJob job(paths, folder.filePath(output));
    QVERIFY(!job.run());
    QVERIFY(!job.wasCancelled());
    QVERIFY2(job.errorString().contains(because), qPrintable(job.errorString()));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), before);
}

ORVELLE_TEST_GUILESS_MAIN(TestFocusStack)
#include "tst_focusstack.moc"
