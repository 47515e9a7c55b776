/*
 * Builds a test specimen and renders it at any focus setting. The specimen has two parts. The
 * first is a random relief: a colour picture with a depth map on the focus scale. The second is a
 * tilted stage micrometer laid across its lower part. The constructor draws the relief first and
 * then the micrometer, which overwrites the relief inside micrometerArea in both the picture and
 * the depth map, so that order is required. render blurs each pixel by its distance from the
 * focus, at a rate that grows with the picture's width. regions names the six rectangles where
 * focus is judged. The same seed and size give the same specimen, since cv::RNG is deterministic.
 */
#include "reliefsample.h"

#include "syntheticcamera.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The relief's hills and hollows and the micrometer's tilt, on the focus
// control's scale (0 to 250, sharp at 125 for the flat slide).
constexpr double ReliefLow = 70;
constexpr double ReliefHigh = 180;
constexpr double MicrometerNear = 45;
constexpr double MicrometerFar = 205;

// Blurs wider than this are made on a reduced copy: as good for a soft
// picture, and far quicker.
constexpr double DirectBlurLimit = 3;

// Expects a non-negative sigma; anything under 0.3 returns an unblurred copy.
cv::Mat gaussian(const cv::Mat &image, double sigma)
{
    cv::Mat out;
    if (sigma < 0.3)
        return image.clone();
    if (sigma <= DirectBlurLimit) {
        cv::GaussianBlur(image, out, cv::Size(), sigma, sigma, cv::BORDER_REFLECT);
        return out;
    }
    // For sigma 6, factor is 4. The picture is shrunk fourfold, then blurred by sqrt(36 - 16/3) /
    // 4, about 1.38, then enlarged again, which totals roughly sigma 6 at full size.
    const double factor = std::floor(sigma / (DirectBlurLimit / 2));
    cv::Mat small;
    cv::resize(image, small,
               cv::Size(std::max(1, int(image.cols / factor)), std::max(1, int(image.rows / factor))),
               0, 0, cv::INTER_AREA);
    // The reduction itself averages over about a third of its factor.
    const double rest = std::sqrt(std::max(0.0, sigma * sigma - factor * factor / 3)) / factor;
    cv::GaussianBlur(small, small, cv::Size(), rest, rest, cv::BORDER_REFLECT);
    cv::resize(small, out, image.size(), 0, 0, cv::INTER_LINEAR);
    return out;
}

// Smooth random values in 0..1 over the picture, varying over about
// `cells` cells across.
cv::Mat smoothField(cv::Size size, int cells, cv::RNG &rng)
{
    // For 1280x720 and 4 cells, 4*720/1280 is 2, so the grid is 3 rows by 5 columns. At least 3
    // rows keeps cubic resizing meaningful for wide pictures.
    cv::Mat grid(std::max(2, cells * size.height / std::max(1, size.width)) + 1, cells + 1, CV_32F);
    rng.fill(grid, cv::RNG::UNIFORM, 0, 1);
    cv::Mat field;
    cv::resize(grid, field, size, 0, 0, cv::INTER_CUBIC);
    // Stretching to exactly 0..1 makes the depth span the whole 70..180 range whatever values were
    // drawn.
    cv::normalize(field, field, 0, 1, cv::NORM_MINMAX);
    return field;
}
} // namespace

// Sizes under 64 in either direction are raised to 64, so the drawing arithmetic below always has
// room.
ReliefSample::ReliefSample(QSize size, quint64 seed)
    : m_size(size.expandedTo(QSize(64, 64)))
{
    drawRelief(seed);
    drawMicrometer();
}

double ReliefSample::nearestFocus() const
{
    // 45, the micrometer's near end, which lies nearer than any of the relief.
    return std::min(ReliefLow, MicrometerNear);
}

double ReliefSample::farthestFocus() const
{
    return std::max(ReliefHigh, MicrometerFar);
}

double ReliefSample::blurPerStep(int width)
{
    // At 1280 pixels wide, each focus step away from a point's depth adds 0.1 to its blur sigma;
    // at 2560, 0.2.
    return width / 1280.0 / 10;
}

cv::Rect ReliefSample::micrometerArea() const
{
    const int w = m_size.width(), h = m_size.height();
    // For 1280x720 this is x 76, y 446, 1126 wide and 187 high: the lower band of the picture.
    return cv::Rect(w * 6 / 100, h * 62 / 100, w * 88 / 100, h * 26 / 100);
}

void ReliefSample::drawRelief(quint64 seed)
{
    const cv::Size size(m_size.width(), m_size.height());
    cv::RNG rng(seed);
    const double u = size.width / 1280.0;

    // Depth varies smoothly from 70 to 180 over about four hills across.
    m_depth = smoothField(size, 4, rng) * (ReliefHigh - ReliefLow) + ReliefLow;

    // Grain: band-passed noise at two scales, then pits and dots.
    cv::Mat noise(size, CV_32F);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 1);
    cv::Mat fine, coarse;
    cv::GaussianBlur(noise, fine, cv::Size(), 1.2 * u);
    cv::GaussianBlur(noise, coarse, cv::Size(), 5 * u);
    cv::Mat grain = (fine - coarse) * 6 + smoothField(size, 24, rng) * 0.6;
    cv::normalize(grain, grain, 0, 1, cv::NORM_MINMAX);

    // Lit from the upper left: slopes facing it are brighter.
    cv::Mat dx, dy;
    // The scale removes the kernel's weight of 8 and the depth range, and multiplies by a quarter
    // of the size. A hill spanning the full range over one cell then gives a slope near 1 at any
    // picture size.
    cv::Sobel(m_depth, dx, CV_32F, 1, 0, 3, 1.0 / (8 * (ReliefHigh - ReliefLow)) * size.width / 4);
    cv::Sobel(m_depth, dy, CV_32F, 0, 1, 3, 1.0 / (8 * (ReliefHigh - ReliefLow)) * size.height / 4);
    cv::Mat shade = 0.85 - (dx + dy) * 0.25;

    const cv::Vec3f dark(38, 62, 92), light(150, 196, 226);
    m_sharp.create(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        const float *g = grain.ptr<float>(y);
        const float *s = shade.ptr<float>(y);
        auto *row = m_sharp.ptr<cv::Vec3b>(y);
        for (int x = 0; x < size.width; ++x) {
            // The grain picks a colour between dark and light (BGR order). The shade scales it,
            // clamped to 0.5..1.2, so steep slopes neither go black nor wash out.
            const cv::Vec3f colour = (dark + (light - dark) * g[x]) * std::clamp(s[x], 0.5f, 1.2f);
            row[x] = cv::Vec3b(cv::saturate_cast<uchar>(colour[0]), cv::saturate_cast<uchar>(colour[1]),
                               cv::saturate_cast<uchar>(colour[2]));
        }
    }
    // The dots change only the picture, not the depth, so they blur with the relief beneath them.
    const int dots = 260;
    for (int i = 0; i < dots; ++i) {
        const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const int radius = std::max(2, int(rng.uniform(3.0, 11.0) * u));
        const bool pit = rng.uniform(0, 2) == 0;
        cv::circle(m_sharp, centre, radius, pit ? cv::Scalar(24, 32, 46) : cv::Scalar(200, 226, 240),
                   cv::FILLED, cv::LINE_AA);
        cv::circle(m_sharp, centre, radius, cv::Scalar(18, 24, 30), std::max(1, int(u)), cv::LINE_AA);
    }
}

void ReliefSample::drawMicrometer()
{
    // A glass slide lying across the relief, its near end on the left.
    const cv::Rect area = micrometerArea();
    const double u = m_size.width() / 1280.0;
    m_sharp(area).setTo(cv::Scalar(214, 226, 234));
    // The depth rises linearly across the slide: the first column is 45 and the last exactly 205,
    // because along divides by width minus one.
    for (int x = area.x; x < area.x + area.width; ++x) {
        const double along = double(x - area.x) / std::max(1, area.width - 1);
        m_depth(cv::Rect(x, area.y, 1, area.height))
            .setTo(MicrometerNear + along * (MicrometerFar - MicrometerNear));
    }
    const double perMm = SyntheticCamera::micrometerPixelsPerMillimetre(m_size.width());
    // The scale is one millimetre long, as the camera's pixels per millimetre give it, centred in
    // the slide.
    const double left = area.x + (area.width - perMm) / 2;
    const int baseY = area.y + area.height * 62 / 100;
    const int thickness = std::max(1, m_size.width() / 640);
    const cv::Scalar ink(40, 35, 30);
    cv::line(m_sharp, cv::Point(int(left), baseY), cv::Point(int(left + perMm), baseY), ink,
             thickness, cv::LINE_AA);
    // There are 101 ticks at hundredths of a millimetre: long every tenth with a number below,
    // medium at each fifth, short otherwise.
    for (int i = 0; i <= 100; ++i) {
        const int x = int(std::lround(left + i * perMm / 100));
        const int length = i % 10 == 0 ? area.height / 2 : (i % 5 == 0 ? area.height / 3 : area.height / 5);
        cv::line(m_sharp, cv::Point(x, baseY), cv::Point(x, baseY - length), ink, thickness,
                 cv::LINE_AA);
        if (i % 10 == 0) {
            cv::putText(m_sharp, std::to_string(i), cv::Point(x - int(10 * u), baseY + int(30 * u)),
                        cv::FONT_HERSHEY_SIMPLEX, 0.7 * u, ink, thickness, cv::LINE_AA);
        }
    }
}

std::vector<ReliefSample::Region> ReliefSample::regions() const
{
    const cv::Rect scale = micrometerArea();
    // The relief band runs from 4% to 58% of the height, above the slide, over the same columns as
    // the scale.
    const cv::Rect relief(scale.x, m_size.height() * 4 / 100, scale.width, m_size.height() * 54 / 100);
    const char *const thirds[] = {"near", "middle", "far"};
    std::vector<Region> regions;
    for (int third = 0; third < 3; ++third) {
        // Each third is width / 3 wide, rounded down, so a column or two at the right edge may
        // belong to no region.
        const int x = scale.x + third * scale.width / 3;
        regions.push_back({QStringLiteral("micrometer, %1").arg(QLatin1String(thirds[third])),
                           cv::Rect(x, scale.y, scale.width / 3, scale.height)});
    }
    for (int third = 0; third < 3; ++third) {
        const int x = relief.x + third * relief.width / 3;
        regions.push_back({QStringLiteral("relief, %1").arg(third + 1),
                           cv::Rect(x, relief.y, relief.width / 3, relief.height)});
    }
    return regions;
}

cv::Mat ReliefSample::render(double focus) const
{
    return defocus(m_sharp, m_depth, focus, blurPerStep(m_size.width()));
}

cv::Mat ReliefSample::defocus(const cv::Mat &sharp, const cv::Mat &depth, double focus,
                               double blurPerStep)
{
    // Example: focus 125 on depth 180 at 1280 pixels wide gives sigma 55 * 0.1 = 5.5.
    cv::Mat sigma = cv::abs(depth - focus) * blurPerStep;
    double widest = 0;
    cv::minMaxLoc(sigma, nullptr, &widest);
    // The picture blurred at a ladder of sigmas, each point taken from the
    // two rungs around its own sigma.
    std::vector<double> rungs = {0};
    // The rungs are 0, 0.5, 0.7, 0.98 and so on, growing by 1.4 each time until one reaches the
    // widest sigma. Depth equal to the focus everywhere leaves only rung 0: an unblurred copy.
    for (double s = 0.5; rungs.back() < widest; s *= 1.4)
        rungs.push_back(s);

    cv::Mat source;
    sharp.convertTo(source, CV_32F);
    cv::Mat sum = cv::Mat::zeros(sharp.size(), source.type());
    const int channels = sharp.channels();
    for (size_t i = 0; i < rungs.size(); ++i) {
        const cv::Mat blurred = gaussian(source, rungs[i]);
        const double below = i > 0 ? rungs[i - 1] : rungs[i];
        const double above = i + 1 < rungs.size() ? rungs[i + 1] : rungs[i];
        cv::parallel_for_(cv::Range(0, sharp.rows), [&](const cv::Range &rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const float *s = sigma.ptr<float>(y);
                const float *b = blurred.ptr<float>(y);
                float *out = sum.ptr<float>(y);
                for (int x = 0; x < sharp.cols; ++x) {
                    // A pixel's sigma is split linearly between its two neighbouring rungs, and
                    // the weights add up to 1. Sigma 0.6 takes 0.5 from rung 0.5 ((0.7-0.6)/0.2)
                    // and 0.5 from rung 0.7 ((0.6-0.5)/0.2).
                    double weight = 0;
                    if (s[x] <= rungs[i])
                        weight = i == 0 ? 1 : (s[x] > below ? (s[x] - below) / (rungs[i] - below) : 0);
                    else
                        weight = above > rungs[i] && s[x] < above ? (above - s[x]) / (above - rungs[i])
                                                                  : (above == rungs[i] ? 1 : 0);
                    if (weight <= 0)
                        continue;
                    for (int c = 0; c < channels; ++c)
                        out[x * channels + c] += float(weight) * b[x * channels + c];
                }
            }
        });
    }
    cv::Mat out;
    // Conversion back to the picture's type rounds and saturates the float sum into the 0..255
    // range of each channel.
    sum.convertTo(out, sharp.type());
    return out;
}
