#include "focusstack.h"

#include "platform/logcategories.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Turning the focus changes the scale by a few percent at most and shifts
// the field a little; a warp beyond these is a failed alignment.
constexpr double MaxLinearChange = 0.08;
constexpr double MaxShiftFraction = 0.08;
// Keeps every weight above zero, so that a region no frame has any detail
// in averages all of them.
constexpr float WeightFloor = 1e-7f;

// `frame` as 8-bit with `channels` channels (1 or 3).
cv::Mat eightBit(const cv::Mat &frame, int channels)
{
    cv::Mat bytes;
    if (frame.depth() == CV_8U)
        bytes = frame;
    else if (frame.depth() == CV_16U)
        frame.convertTo(bytes, CV_8U, 1.0 / 257);
    else
        frame.convertTo(bytes, CV_8U);
    cv::Mat out;
    const int have = bytes.channels();
    if (have == channels)
        out = bytes;
    else if (channels == 1)
        cv::cvtColor(bytes, out, have == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    else if (have == 1)
        cv::cvtColor(bytes, out, cv::COLOR_GRAY2BGR);
    else
        cv::cvtColor(bytes, out, cv::COLOR_BGRA2BGR);
    return out;
}

cv::Mat greyOf(const cv::Mat &frame)
{
    if (frame.channels() == 1)
        return frame;
    cv::Mat grey;
    cv::cvtColor(frame, grey, frame.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

// The grey picture ECC works on: at most AlignmentWidth wide, in floats.
cv::Mat alignmentImage(const cv::Mat &frame, double *scale)
{
    const cv::Mat grey = greyOf(frame);
    *scale = std::min(1.0, double(FocusStack::AlignmentWidth) / grey.cols);
    cv::Mat reduced;
    if (*scale < 1) {
        cv::resize(grey, reduced,
                   cv::Size(std::max(1, int(std::lround(grey.cols * *scale))),
                            std::max(1, int(std::lround(grey.rows * *scale)))),
                   0, 0, cv::INTER_AREA);
    } else {
        reduced = grey;
    }
    cv::Mat floats;
    reduced.convertTo(floats, CV_32F, 1.0 / 255);
    return floats;
}

// A warp found on pictures scaled by `scale` (pixel centres kept in place),
// for the pictures at full size.
cv::Mat rescaledWarp(const cv::Mat &warp, double scale)
{
    cv::Mat full = warp.clone();
    const double c = 0.5 * (scale - 1);
    for (int row = 0; row < 2; ++row) {
        const double linear = double(warp.at<float>(row, 0)) + warp.at<float>(row, 1) - 1;
        full.at<float>(row, 2) = float((warp.at<float>(row, 2) + linear * c) / scale);
    }
    return full;
}

bool plausible(const cv::Mat &warp, cv::Size size)
{
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const double identity = row == column ? 1 : 0;
            const double value = warp.at<float>(row, column);
            if (!std::isfinite(value) || std::abs(value - identity) > MaxLinearChange)
                return false;
        }
    }
    const double dx = warp.at<float>(0, 2), dy = warp.at<float>(1, 2);
    return std::isfinite(dx) && std::isfinite(dy) && std::abs(dx) <= MaxShiftFraction * size.width
           && std::abs(dy) <= MaxShiftFraction * size.height;
}

bool runEcc(const cv::Mat &reference, const cv::Mat &frame, cv::Mat &warp)
{
    const cv::TermCriteria until(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 60, 1e-5);
    try {
        cv::findTransformECC(reference, frame, warp, cv::MOTION_AFFINE, until, cv::noArray(), 5);
    } catch (const cv::Exception &e) {
        // Pictures with too little structure (or none in common) do not
        // converge; the frame is then fused where it lies.
        qCDebug(lcCapture) << "Focus stack: a frame could not be aligned:" << e.what();
        return false;
    }
    return true;
}

// `values` to the power `exponent`, in place; whole powers by
// multiplication, several times quicker than cv::pow.
void raise(cv::Mat &values, double exponent)
{
    const int whole = int(exponent);
    if (whole != exponent || whole < 1 || whole > 8) {
        cv::pow(values, exponent, values);
        return;
    }
    const cv::Mat base = whole > 1 ? values.clone() : values;
    for (int i = 1; i < whole; ++i)
        cv::multiply(values, base, values);
}

// sums += (values − below) × weights, each channel by the one weight, and
// weightSums += weights: one level of the blend, its Laplacian made on the
// way. Without `below` (the top level) the values themselves.
void accumulate(cv::Mat &sums, cv::Mat &weightSums, const cv::Mat &values, const cv::Mat &below,
                const cv::Mat &weights)
{
    const int channels = values.channels();
    const bool laplacian = !below.empty();
    cv::parallel_for_(cv::Range(0, values.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            float *sum = sums.ptr<float>(y);
            float *weightSum = weightSums.ptr<float>(y);
            const float *value = values.ptr<float>(y);
            const float *under = laplacian ? below.ptr<float>(y) : nullptr;
            const float *weight = weights.ptr<float>(y);
            for (int x = 0; x < values.cols; ++x) {
                const float w = weight[x];
                weightSum[x] += w;
                for (int c = 0; c < channels; ++c) {
                    const int i = x * channels + c;
                    sum[i] += (laplacian ? value[i] - under[i] : value[i]) * w;
                }
            }
        }
    });
}

// sums / weights, each channel by the one weight.
cv::Mat divided(const cv::Mat &sums, const cv::Mat &weights)
{
    cv::Mat out(sums.size(), sums.type());
    const int channels = sums.channels();
    cv::parallel_for_(cv::Range(0, sums.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float *sum = sums.ptr<float>(y);
            const float *weight = weights.ptr<float>(y);
            float *value = out.ptr<float>(y);
            for (int x = 0; x < sums.cols; ++x) {
                const float w = weight[x] > 0 ? weight[x] : 1;
                for (int c = 0; c < channels; ++c)
                    value[x * channels + c] = sum[x * channels + c] / w;
            }
        }
    });
    return out;
}
} // namespace

// The running sums: per pyramid level, the weighted Laplacian (Gaussian at
// the top) and the weights; and the weighted frame numbers for the height
// map.
struct FocusStack::Sums
{
    std::vector<cv::Mat> values;
    std::vector<cv::Mat> weights;
    cv::Mat depth;
    // Each frame's pyramids, kept from frame to frame: buffers this large
    // would otherwise go back to the system and be faulted in anew.
    std::vector<cv::Mat> gaussians;
    std::vector<cv::Mat> expanded;
    std::vector<cv::Mat> frameWeights;

    Sums(cv::Size size, int channels, int levels, bool heightMap)
    {
        for (int level = 0; level <= levels; ++level) {
            values.push_back(cv::Mat::zeros(size, CV_32FC(channels)));
            weights.push_back(cv::Mat::zeros(size, CV_32F));
            size = cv::Size((size.width + 1) / 2, (size.height + 1) / 2);
        }
        gaussians.resize(values.size());
        expanded.resize(values.size());
        frameWeights.resize(values.size());
        if (heightMap)
            depth = cv::Mat::zeros(weights.front().size(), CV_32F);
    }

    void add(const cv::Mat &frame, const cv::Mat &weight, int index)
    {
        if (!depth.empty())
            cv::scaleAdd(weight, double(index), depth, depth);
        frame.convertTo(gaussians.front(), CV_32F);
        weight.copyTo(frameWeights.front());
        const size_t top = values.size() - 1;
        for (size_t level = 0; level < top; ++level) {
            cv::pyrDown(gaussians[level], gaussians[level + 1], values[level + 1].size());
            cv::pyrUp(gaussians[level + 1], expanded[level], values[level].size());
            accumulate(values[level], weights[level], gaussians[level], expanded[level],
                       frameWeights[level]);
            cv::pyrDown(frameWeights[level], frameWeights[level + 1], weights[level + 1].size());
        }
        accumulate(values[top], weights[top], gaussians[top], cv::Mat(), frameWeights[top]);
    }

    void releaseFrameBuffers()
    {
        gaussians.clear();
        expanded.clear();
        frameWeights.clear();
    }

    // Collapses the pyramid, freeing the sums on the way.
    cv::Mat picture()
    {
        const int top = int(values.size()) - 1;
        cv::Mat picture = divided(values[size_t(top)], weights[size_t(top)]);
        for (int level = top - 1; level >= 0; --level) {
            cv::Mat up;
            cv::pyrUp(picture, up, values[size_t(level)].size());
            picture = up + divided(values[size_t(level)], weights[size_t(level)]);
            values[size_t(level) + 1].release();
            weights[size_t(level) + 1].release();
        }
        cv::Mat bytes;
        picture.convertTo(bytes, CV_8U);
        return bytes;
    }

    cv::Mat heightMap(int count)
    {
        cv::Mat level;
        cv::divide(depth, cv::max(weights.front(), 1e-30), level, 255.0 / std::max(1, count - 1));
        cv::Mat bytes, coloured;
        level.convertTo(bytes, CV_8U);
        cv::applyColorMap(bytes, coloured, cv::COLORMAP_VIRIDIS);
        return coloured;
    }
};

FocusStack::FocusStack()
    : FocusStack(Options())
{
}

FocusStack::FocusStack(const Options &options)
    : m_options(options)
{
}

FocusStack::~FocusStack() = default;

void FocusStack::setOptions(const Options &options)
{
    m_options = options;
}

void FocusStack::setProgress(const Progress &progress)
{
    m_progress = progress;
}

void FocusStack::cancel()
{
    m_cancelled = true;
}

bool FocusStack::isCancelled() const
{
    return m_cancelled;
}

void FocusStack::report(int done, int total) const
{
    if (m_progress)
        m_progress(done, total);
}

int FocusStack::referenceOf(int count)
{
    return count / 2;
}

std::vector<int> FocusStack::order(int count)
{
    std::vector<int> indexes;
    const int reference = referenceOf(count);
    for (int i = reference; i < count; ++i)
        indexes.push_back(i);
    for (int i = reference - 1; i >= 0; --i)
        indexes.push_back(i);
    return indexes;
}

double FocusStack::focusRadius(int width)
{
    return std::max(2.0, width / 400.0);
}

int FocusStack::pyramidLevels(cv::Size size)
{
    // The coarsest level keeps at least 16 pixels on its short side; deeper
    // levels would blend over more than the picture holds.
    int levels = 0;
    for (int side = std::min(size.width, size.height); side >= 32 && levels < 10; side /= 2)
        ++levels;
    return levels;
}

cv::Mat FocusStack::focusMeasure(const cv::Mat &frame, double radius)
{
    cv::Mat grey, smooth, laplacian, energy;
    greyOf(frame).convertTo(grey, CV_32F, 1.0 / 255);
    // Sensor noise would otherwise count as detail in every frame alike.
    cv::GaussianBlur(grey, smooth, cv::Size(), 1.0);
    cv::Laplacian(smooth, laplacian, CV_32F);
    cv::multiply(laplacian, laplacian, energy);
    return smoothed(energy, radius);
}

cv::Mat FocusStack::smoothed(const cv::Mat &image, double sigma)
{
    cv::Mat out;
    if (sigma <= 3) {
        cv::GaussianBlur(image, out, cv::Size(), sigma, sigma, cv::BORDER_REFLECT);
        return out;
    }
    // A wide blur loses nothing on a reduced copy, and costs a fraction.
    const int factor = int(sigma / 1.5);
    cv::Mat small;
    cv::resize(image, small,
               cv::Size(std::max(1, image.cols / factor), std::max(1, image.rows / factor)), 0, 0,
               cv::INTER_AREA);
    // The reduction itself averages over about a third of its factor.
    const double rest = std::sqrt(std::max(0.0, sigma * sigma - factor * factor / 3.0)) / factor;
    cv::GaussianBlur(small, small, cv::Size(), rest, rest, cv::BORDER_REFLECT);
    cv::resize(small, out, image.size(), 0, 0, cv::INTER_LINEAR);
    return out;
}

bool FocusStack::estimateWarp(const cv::Mat &reference, const cv::Mat &frame, cv::Mat &warp)
{
    double scale = 1;
    const cv::Mat fine = alignmentImage(reference, &scale);
    const cv::Mat fineFrame = alignmentImage(frame, &scale);
    if (fine.cols < 16 || fine.rows < 16)
        return false;
    cv::Mat guess = warp.empty() ? cv::Mat::eye(2, 3, CV_32F) : warp.clone();
    // From full size to the alignment size: the translation scales.
    guess.at<float>(0, 2) *= float(scale);
    guess.at<float>(1, 2) *= float(scale);

    // Coarse first, where ECC's reach is wider, then at the alignment size.
    if (fine.cols >= 128 && fine.rows >= 128) {
        cv::Mat coarse, coarseFrame;
        cv::pyrDown(fine, coarse);
        cv::pyrDown(fineFrame, coarseFrame);
        cv::Mat coarseWarp = guess.clone();
        coarseWarp.at<float>(0, 2) *= 0.5f;
        coarseWarp.at<float>(1, 2) *= 0.5f;
        if (runEcc(coarse, coarseFrame, coarseWarp)) {
            guess = coarseWarp.clone();
            guess.at<float>(0, 2) *= 2;
            guess.at<float>(1, 2) *= 2;
        }
    }
    cv::Mat found = guess.clone();
    if (!runEcc(fine, fineFrame, found))
        return false;
    found = rescaledWarp(found, scale);
    if (!plausible(found, reference.size()))
        return false;
    warp = found;
    return true;
}

cv::Mat FocusStack::takeFrame(const FrameSource &frameAt, int index, QString *error) const
{
    QString why;
    const cv::Mat frame = frameAt(index, &why);
    if (frame.empty() && error) {
        *error = why.isEmpty() ? tr("Picture %1 of the stack could not be read.").arg(index + 1)
                               : why;
    }
    return frame;
}

bool FocusStack::sameSize(const cv::Mat &frame, const cv::Mat &reference, int index,
                          int referenceIndex, QString *error) const
{
    if (frame.size() == reference.size())
        return true;
    *error = tr("Picture %1 is %2 × %3 pixels and picture %4 %5 × %6: the pictures of a focus "
                "stack must all be the same size.")
                 .arg(index + 1)
                 .arg(frame.cols)
                 .arg(frame.rows)
                 .arg(referenceIndex + 1)
                 .arg(reference.cols)
                 .arg(reference.rows);
    return false;
}

FocusStack::Result FocusStack::fuse(int count, const FrameSource &frameAt)
{
    Result result;
    if (count < 2) {
        result.error = tr("A focus stack needs at least two pictures.");
        return result;
    }
    const int total = count + 1;
    result.reference = referenceOf(count);
    const std::vector<int> indexes = order(count);

    cv::Mat reference;
    cv::Mat previousWarp;
    std::unique_ptr<Sums> sums;
    int channels = 0;
    int done = 0;
    for (const int index : indexes) {
        if (m_cancelled) {
            result.cancelled = true;
            return result;
        }
        cv::Mat frame = takeFrame(frameAt, index, &result.error);
        if (frame.empty())
            return result;
        if (!sums) {
            channels = frame.channels() == 1 ? 1 : 3;
            frame = eightBit(frame, channels);
            if (frame.cols < 2 || frame.rows < 2) {
                result.error = tr("Picture %1 is too small to be fused.").arg(index + 1);
                return result;
            }
            reference = frame;
            sums = std::make_unique<Sums>(frame.size(), channels, pyramidLevels(frame.size()),
                                          m_options.heightMap);
        } else {
            if (!sameSize(frame, reference, index, result.reference, &result.error))
                return result;
            frame = eightBit(frame, channels);
            // Each side of the reference starts from the identity again.
            if (index == result.reference - 1)
                previousWarp.release();
            if (m_options.align) {
                cv::Mat warp = previousWarp.clone();
                if (estimateWarp(reference, frame, warp)) {
                    previousWarp = warp;
                    cv::Mat aligned;
                    // The edges the warp uncovers repeat the border: a black
                    // edge would count as sharp detail.
                    cv::warpAffine(frame, aligned, warp, frame.size(),
                                   cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
                    frame = aligned;
                } else {
                    ++result.unaligned;
                }
            }
        }
        cv::Mat weight = focusMeasure(frame, focusRadius(frame.cols));
        weight += WeightFloor;
        raise(weight, m_options.selectivity);
        sums->add(frame, weight, index);
        report(++done, total);
    }
    if (m_cancelled) {
        result.cancelled = true;
        return result;
    }
    sums->releaseFrameBuffers();
    if (m_options.heightMap)
        result.heightMap = sums->heightMap(count);
    result.picture = sums->picture();
    report(total, total);
    return result;
}

FocusStack::Result FocusStack::fuse(const std::vector<cv::Mat> &frames)
{
    return fuse(int(frames.size()), [&frames](int index, QString *) { return frames[size_t(index)]; });
}
