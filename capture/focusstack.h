#ifndef FOCUSSTACK_H
#define FOCUSSTACK_H

#include <QCoreApplication>
#include <QString>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>
#include <vector>

// One sharp picture from a focus stack: pictures of the same field taken at
// different focus positions, each sharp somewhere else.
//
// Every frame is aligned to one reference (the middle frame), since turning
// the focus scales and shifts the picture a little: an affine warp found by
// OpenCV's ECC on a reduced copy, coarse to fine. Each pixel's focus is the
// local energy of the Laplacian, smoothed, and the frames are blended in a
// Laplacian pyramid with those weights (raised to a power, so that the
// sharpest frame wins clearly), which leaves no seams where the sharpest
// frame changes and averages the noise where no frame is sharper than
// another.
//
// The frames are taken one at a time from a source and added to running
// sums, one per pyramid level, so that memory stays that of a few frames
// however long the stack.
class FocusStack
{
    Q_DECLARE_TR_FUNCTIONS(FocusStack)

public:
    struct Options
    {
        bool align = true;
        // Also make a picture of where each part is sharpest.
        bool heightMap = false;
        // The power of the focus measure in the blend weights: higher picks
        // the sharpest frame harder, lower averages more noise away.
        double selectivity = 4;
    };

    struct Result
    {
        // 8-bit, with the channels of the reference frame.
        cv::Mat picture;
        // Colour-coded frame number of the sharpest focus (dark blue the
        // first frame, yellow the last), when asked for.
        cv::Mat heightMap;
        int reference = -1;
        // Frames that alignment could not place; they were fused unmoved.
        int unaligned = 0;
        // Why there is no picture (empty when there is one or when cancelled).
        QString error;
        bool cancelled = false;

        bool isValid() const { return !picture.empty(); }
    };

    // Frame `index`: 8-bit grey, blue-green-red (or with alpha), or 16-bit;
    // an empty frame, with the reason in `error`, when it cannot be had.
    using FrameSource = std::function<cv::Mat(int index, QString *error)>;
    // After every frame and at the end, on the fusing thread.
    using Progress = std::function<void(int done, int total)>;

    FocusStack();
    explicit FocusStack(const Options &options);
    ~FocusStack();
    FocusStack(const FocusStack &) = delete;
    FocusStack &operator=(const FocusStack &) = delete;

    // Before fuse().
    void setOptions(const Options &options);
    void setProgress(const Progress &progress);
    // Makes a running or later fuse() stop soon with a cancelled result;
    // safe from any thread.
    void cancel();
    bool isCancelled() const;

    // Takes each of `count` frames from `frameAt` once, reference first.
    Result fuse(int count, const FrameSource &frameAt);
    Result fuse(const std::vector<cv::Mat> &frames);

    // The reference of a stack of `count`, and the order frames are taken
    // in: the reference, then outwards one side and the other, so that each
    // frame is aligned starting from its neighbour's warp.
    static int referenceOf(int count);
    static std::vector<int> order(int count);

    // The affine warp (2×3, 32-bit float) that maps the reference's pixel
    // positions to `frame`'s, for cv::warpAffine with WARP_INVERSE_MAP.
    // `warp` holds the first guess on entry (identity when empty). False,
    // with `warp` unchanged, when no plausible warp was found.
    static bool estimateWarp(const cv::Mat &reference, const cv::Mat &frame, cv::Mat &warp);

    // Per-pixel focus of an 8-bit frame: the energy of the Laplacian of the
    // slightly smoothed grey picture, smoothed over `radius` pixels.
    static cv::Mat focusMeasure(const cv::Mat &frame, double radius);
    // A Gaussian blur of `sigma`; a wide one made on a reduced copy.
    static cv::Mat smoothed(const cv::Mat &image, double sigma);
    // The smoothing radius for frames `width` pixels wide.
    static double focusRadius(int width);
    // How many times the pyramid halves a frame of `size`.
    static int pyramidLevels(cv::Size size);

    // Frames narrower than this are aligned at their own size.
    static constexpr int AlignmentWidth = 640;

private:
    struct Sums;

    cv::Mat takeFrame(const FrameSource &frameAt, int index, QString *error) const;
    bool sameSize(const cv::Mat &frame, const cv::Mat &reference, int index, int referenceIndex,
                  QString *error) const;
    void report(int done, int total) const;

    Options m_options;
    Progress m_progress;
    std::atomic<bool> m_cancelled{false};
};

#endif // FOCUSSTACK_H
