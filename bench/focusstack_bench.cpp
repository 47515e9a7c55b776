// Focus stacking on the simulated specimen with depth: how close the fused
// picture comes to the all-in-focus truth (SSIM per region and whole),
// beside the best single frame and a plain per-pixel pick of the sharpest
// frame; and how long ten frames take and how much memory, in this process
// and through the command line from JPEG files.
//
//     ./build/bench/focusstack_bench [width height [frames]]
//
// 2592 × 1944 (5 MP) and 10 frames unless told.
#include "capture/focusstack.h"
#include "capture/reliefsample.h"
#include "capture/sensornoise.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

namespace {
// The structural similarity map of two 8-bit pictures, grey, Gaussian
// window of 1.5 pixels, the usual constants.
cv::Mat ssimMap(const cv::Mat &a, const cv::Mat &b)
{
    // Both pictures go to grey and then to float, so the squares and products below keep their
    // precision; every local mean, variance and covariance is a Gaussian-weighted average over an
    // 11 × 11 window.
    cv::Mat x, y;
    cv::Mat greyA, greyB;
    cv::cvtColor(a, greyA, cv::COLOR_BGR2GRAY);
    cv::cvtColor(b, greyB, cv::COLOR_BGR2GRAY);
    greyA.convertTo(x, CV_32F);
    greyB.convertTo(y, CV_32F);
    // These equal (0.01 × 255)² and (0.03 × 255)², which keep the quotient finite where both means
    // or both variances are near zero.
    const double c1 = 6.5025, c2 = 58.5225;
    auto blur = [](const cv::Mat &m) {
        cv::Mat out;
        cv::GaussianBlur(m, out, cv::Size(11, 11), 1.5);
        return out;
    };
    const cv::Mat mx = blur(x), my = blur(y);
    const cv::Mat mx2 = mx.mul(mx), my2 = my.mul(my), mxy = mx.mul(my);
    // Each variance or covariance is the local mean of the product less the product of the local
    // means, for example sx2 = blur(x²) − mx².
    const cv::Mat sx2 = blur(x.mul(x)) - mx2, sy2 = blur(y.mul(y)) - my2, sxy = blur(x.mul(y)) - mxy;
    cv::Mat numerator = (2 * mxy + c1).mul(2 * sxy + c2);
    cv::Mat denominator = (mx2 + my2 + c1).mul(sx2 + sy2 + c2);
    cv::Mat map;
    // The quotient is a one-channel float map, near 1 where the two pictures agree locally, so
    // meanOver reads channel 0.
    cv::divide(numerator, denominator, map);
    return map;
}

double meanOver(const cv::Mat &map, const cv::Rect &rect)
{
    // Averages the map over one rectangle, which has to lie inside the map.
    return cv::mean(map(rect))[0];
}

// Per pixel, the frame whose Laplacian is strongest there: what a focus
// stack comes to without smoothing, weighting or blending.
cv::Mat plainPick(const std::vector<cv::Mat> &frames)
{
    // Starting at −1 lets the first frame win every pixel, even where its Laplacian is 0; picked
    // is a clone, so writing into it leaves the first frame as it was.
    cv::Mat best(frames.front().size(), CV_32F, cv::Scalar(-1));
    cv::Mat picked = frames.front().clone();
    for (const cv::Mat &frame : frames) {
        cv::Mat grey, laplacian;
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
        cv::Laplacian(grey, laplacian, CV_32F);
        laplacian = cv::abs(laplacian);
        // The strict comparison means that on a tie the earlier frame keeps the pixel.
        const cv::Mat sharper = laplacian > best;
        laplacian.copyTo(best, sharper);
        frame.copyTo(picked, sharper);
    }
    return picked;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is the process's peak resident size so far, in kilobytes on Linux, which is why the
    // output divides it by 1024 to get MB.
    return usage.ru_maxrss;
}

// Processor time of this process so far, both cores together.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added; the microsecond parts may sum past one million, which the
    // division by 1e6 absorbs.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Width and height are read only when both are given: "focusstack_bench 1280" has argc 2 and
    // stays at 2592 × 1944.
    const int width = argc > 2 ? atoi(argv[1]) : 2592;
    const int height = argc > 2 ? atoi(argv[2]) : 1944;
    const int count = argc > 3 ? atoi(argv[3]) : 10;

    QElapsedTimer clock;
    clock.start();
    const ReliefSample specimen(QSize(width, height));
    const cv::Mat truth = specimen.allInFocus();
    std::vector<cv::Mat> frames;
    std::vector<double> positions;
    SensorNoise noise(1, 2026);
    for (int i = 0; i < count; ++i) {
        // Focus positions are evenly spaced: with 10 frames, frame i sits i/9 of the way from the
        // nearest focus to the farthest.
        const double focus = specimen.nearestFocus()
                             + i * (specimen.farthestFocus() - specimen.nearestFocus()) / (count - 1);
        cv::Mat frame = specimen.render(focus);
        noise.apply(frame);
        frames.push_back(frame);
        positions.push_back(focus);
    }
    std::printf("%d frames of %d x %d rendered in %.1f s (focus %.0f to %.0f)\n", count, width,
                height, clock.elapsed() / 1000.0, positions.front(), positions.back());

    // What one frame's steps cost.
    clock.restart();
    cv::Mat warp;
    // Times one alignment between two neighbouring frames in the middle of the sweep, indices 5
    // and 6 for 10 frames.
    FocusStack::estimateWarp(frames[size_t(count / 2)], frames[size_t(count / 2 + 1)], warp);
    const double alignMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    FocusStack::focusMeasure(frames.front(), FocusStack::focusRadius(width));
    const double measureMs = clock.nsecsElapsed() / 1e6;
    std::printf("one frame: alignment %.0f ms, focus measure %.0f ms\n", alignMs, measureMs);

    // The peak can only rise, so comparing this with the peak after fusing shows what fusing
    // added.
    const long before = peakKilobytes();
    const double cpuBefore = cpuSeconds();
    clock.restart();
    FocusStack stack;
    int steps = 0;
    stack.setProgress([&steps](int, int) { ++steps; });
    const FocusStack::Result fused = stack.fuse(frames);
    const double seconds = clock.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;
    // A failed fusion prints its error and ends with status 1 before any scoring.
    if (!fused.isValid()) {
        std::printf("fusion failed: %s\n", qPrintable(fused.error));
        return 1;
    }
    std::printf("fused in %.2f s (%.2f s of processor time), %d progress reports, %d frames not "
                "aligned; peak memory of the process %.0f MB (%.0f MB before fusing)\n",
                seconds, cpu, steps, fused.unaligned, peakKilobytes() / 1024.0, before / 1024.0);

    const cv::Mat pick = plainPick(frames);
    const cv::Mat fusedMap = ssimMap(fused.picture, truth);
    const cv::Mat pickMap = ssimMap(pick, truth);
    std::vector<cv::Mat> frameMaps;
    for (const cv::Mat &frame : frames)
        frameMaps.push_back(ssimMap(frame, truth));

    const cv::Rect whole(0, 0, width, height);
    auto row = [&](const QString &name, const cv::Rect &rect) {
        // The best single frame is picked separately for each rectangle, so it can differ from
        // region to region; a tie keeps the lower index, and the printed frame number counts from
        // 1.
        int best = 0;
        for (int i = 1; i < count; ++i) {
            if (meanOver(frameMaps[size_t(i)], rect) > meanOver(frameMaps[size_t(best)], rect))
                best = i;
        }
        std::printf("| %s | %.3f | %.3f (frame %d) | %.3f |\n", qPrintable(name),
                    meanOver(fusedMap, rect), meanOver(frameMaps[size_t(best)], rect), best + 1,
                    meanOver(pickMap, rect));
    };
    std::printf("\n| region | fused | best single frame | plain pick |\n|---|---|---|---|\n");
    for (const ReliefSample::Region &region : specimen.regions())
        row(region.name, region.rect);
    row(QStringLiteral("whole picture"), whole);

    // Setting FOCUSSTACK_BENCH_KEEP to a folder writes every picture as PNG for inspection,
    // creating the folder if needed.
    const QString keep = qEnvironmentVariable("FOCUSSTACK_BENCH_KEEP");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        cv::imwrite((keep + QStringLiteral("/fused.png")).toStdString(), fused.picture);
        cv::imwrite((keep + QStringLiteral("/pick.png")).toStdString(), pick);
        cv::imwrite((keep + QStringLiteral("/truth.png")).toStdString(), truth);
        for (int i = 0; i < count; ++i)
            cv::imwrite((keep + QStringLiteral("/frame%1.png").arg(i)).toStdString(), frames[size_t(i)]);
    }

#ifdef ORVELLE_BINARY
    // The command line from JPEG files, in a process of its own, so that its
    // peak memory is the fusion's alone.
    QTemporaryDir folder;
    // The output path comes right after the flag, and the input frames follow it.
    QStringList arguments = {QStringLiteral("--focus-stack"), folder.filePath(QStringLiteral("fused.jpg"))};
    for (int i = 0; i < count; ++i) {
        // Names are zero-padded to two digits (frame00.jpg, frame01.jpg…), so up to 100 frames
        // sort in order.
        const QString path = folder.filePath(QStringLiteral("frame%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        cv::imwrite(path.toStdString(), frames[size_t(i)], {cv::IMWRITE_JPEG_QUALITY, 95});
        arguments << path;
    }
    frames.clear();
    clock.restart();
    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.start(QStringLiteral(ORVELLE_BINARY), arguments);
    command.waitForFinished(-1);
    const double commandSeconds = clock.elapsed() / 1000.0;
    rusage children{};
    // RUSAGE_CHILDREN counts waited-for children; this process starts no other, so the figures
    // belong to the command alone.
    getrusage(RUSAGE_CHILDREN, &children);
    const double childCpu = children.ru_utime.tv_sec + children.ru_stime.tv_sec
                            + (children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
    std::printf("\ncommand line, %d JPEG files to one: exit %d in %.2f s (%.2f s of processor "
                "time), peak memory %.0f MB\n",
                count, command.exitCode(), commandSeconds, childCpu, children.ru_maxrss / 1024.0);
#endif
    return 0;
}
