/*
 * Precomputes the noise deviation for each 8-bit value and keeps one reusable field of normal
 * deviates. Each frame gets a randomly offset window of that field added to its bytes.
 */
#include "sensornoise.h"

#include <algorithm>
#include <cmath>

namespace {
// How far past the frame the field of deviates reaches on each side: the
// room the offsets move in.
constexpr int Margin = 61;
} // namespace

SensorNoise::SensorNoise(double level, quint64 seed)
    : m_level(level)
    , m_rng(seed)
{
    // At level 1 the deviation is 2 at black and sqrt(4 + 0.04 × 255) ≈ 3.77 at white.
    for (int value = 0; value < 256; ++value)
        m_deviation[value] = float(deviation(value));
}

double SensorNoise::deviation(int value) const
{
    return m_level * std::sqrt(ReadNoise * ReadNoise + ShotNoise * value);
}

void SensorNoise::grow(cv::Size size)
{
    const cv::Size wanted(size.width + 2 * Margin, size.height + 2 * Margin);
    // Kept once it is large enough, so smaller frames reuse it. A bigger frame redraws it whole.
    if (m_field.cols >= wanted.width && m_field.rows >= wanted.height)
        return;
    m_field.create(wanted, CV_32F);
    m_rng.fill(m_field, cv::RNG::NORMAL, 0, 1);
}

void SensorNoise::apply(cv::Mat &frame)
{
    if (m_level <= 0 || frame.empty() || frame.depth() != CV_8U)
        return;
    const int channels = frame.channels();
    // Channels are interleaved, so a row counts as cols × channels samples, each with its own
    // deviate.
    const cv::Size samples(frame.cols * channels, frame.rows);
    grow(samples);
    // uniform excludes its upper bound, hence the +1, which admits every offset that keeps the
    // window inside the field.
    const int dx = m_rng.uniform(0, m_field.cols - samples.width + 1);
    const int dy = m_rng.uniform(0, m_field.rows - samples.height + 1);
    cv::parallel_for_(cv::Range(0, frame.rows), [&](const cv::Range &rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            uchar *pixel = frame.ptr<uchar>(y);
            const float *noise = m_field.ptr<float>(y + dy) + dx;
            for (int i = 0; i < samples.width; ++i) {
                const float value = pixel[i] + noise[i] * m_deviation[pixel[i]];
                pixel[i] = cv::saturate_cast<uchar>(value);
            }
        }
    });
}
