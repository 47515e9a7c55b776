/*
 * Keeps a hand-focused stack of live frames. While running, takeFrame() converts each frame and
 * reduces it with profile() to a grid of log Laplacian energies. It keeps the frame only when
 * profileDistance() from the last kept profile reaches the threshold. start() empties the frames
 * and forgets the last profile, so the first frame converted after it is kept. stop() emits
 * finished() once, and it runs by itself at the frame limit; cancel() drops the frames and emits
 * cancelled().
 */
#include "handfocuscollector.h"

#include "matconversion.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Wide enough to see the detail, narrow enough that measuring every live
// frame costs little, and that sensor noise averages away.
constexpr int ProfileWidth = 320;
// Below any real detail's energy: keeps the logarithm finite in a flat cell.
constexpr double EnergyFloor = 1e-7;
} // namespace

HandFocusCollector::HandFocusCollector(QObject *parent)
    : QObject(parent)
{
}

void HandFocusCollector::setThreshold(double threshold)
{
    m_threshold = threshold;
}

void HandFocusCollector::setMaximumFrames(int frames)
{
    // Values below 2 become 2.
    m_maximumFrames = std::max(2, frames);
}

void HandFocusCollector::start()
{
    m_frames.clear();
    m_lastProfile.release();
    m_running = true;
}

void HandFocusCollector::stop()
{
    if (!m_running)
        return;
    m_running = false;
    emit finished();
}

void HandFocusCollector::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    m_frames.clear();
    emit cancelled();
}

std::vector<cv::Mat> HandFocusCollector::takeFrames()
{
    std::vector<cv::Mat> frames;
    frames.swap(m_frames);
    return frames;
}

cv::Mat HandFocusCollector::profile(const cv::Mat &frame)
{
    cv::Mat grey;
    if (frame.channels() == 1)
        grey = frame;
    else
        cv::cvtColor(frame, grey, frame.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    // Only shrinks: a 1280-wide frame gives scale 0.25 and a 320-wide copy, while a 200-wide frame
    // keeps scale 1.
    const double scale = std::min(1.0, double(ProfileWidth) / std::max(1, grey.cols));
    cv::Mat small;
    // Never smaller than the grid, so each cell covers at least one pixel.
    cv::resize(grey, small,
               cv::Size(std::max(GridColumns, int(grey.cols * scale)),
                        std::max(GridRows, int(grey.rows * scale))),
               0, 0, cv::INTER_AREA);
    cv::Mat floats, laplacian, energy;
    // Scaled to 0..1 first, so the energies are small and the floor keeps log10 finite in a flat
    // cell.
    small.convertTo(floats, CV_32F, 1.0 / 255);
    cv::Laplacian(floats, laplacian, CV_32F);
    cv::multiply(laplacian, laplacian, energy);
    cv::Mat cells(GridRows, GridColumns, CV_32F);
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            // Cells come from integer division: a 320 × 240 copy gives cells of 40 × 40 pixels,
            // and any remainder pixels fall outside every cell.
            const cv::Rect cell(column * energy.cols / GridColumns, row * energy.rows / GridRows,
                                energy.cols / GridColumns, energy.rows / GridRows);
            cells.at<float>(row, column) = float(std::log10(cv::mean(energy(cell))[0] + EnergyFloor));
        }
    }
    return cells;
}

double HandFocusCollector::profileDistance(const cv::Mat &a, const cv::Mat &b)
{
    if (a.empty() || b.empty() || a.size() != b.size())
        return HUGE_VAL;
    // The L1 sum is divided by the 48 cells: one cell off by 0.48 alone gives 0.01.
    return cv::norm(a, b, cv::NORM_L1) / double(a.total());
}

void HandFocusCollector::takeFrame(const QImage &frame)
{
    if (!m_running)
        return;
    const cv::Mat pixels = QImageToMat(frame);
    if (pixels.empty())
        return;
    const cv::Mat shape = profile(pixels);
    // A frame too close to the last kept one is dropped without touching the stack.
    if (!m_lastProfile.empty() && profileDistance(shape, m_lastProfile) < m_threshold)
        return;
    // The first frame of another size (the user changed the capture size)
    // starts the stack again: frames of a stack must match.
    if (!m_frames.empty() && m_frames.back().size() != pixels.size())
        m_frames.clear();
    m_frames.push_back(pixels);
    m_lastProfile = shape;
    // At the limit, frameKept for the last frame comes before finished() from stop().
    emit frameKept(count());
    if (count() >= m_maximumFrames)
        stop();
}
