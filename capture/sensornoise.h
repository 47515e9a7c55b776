#ifndef SENSORNOISE_H
#define SENSORNOISE_H

#include <QtGlobal>

#include <opencv2/core.hpp>

// The noise a camera sensor adds to every frame: a read noise of the same
// strength everywhere and a shot noise that grows with the light (its
// variance in proportion to the brightness), independent in each pixel and
// channel and new in every frame.
//
// Drawing fresh normal deviates for every pixel of a live frame would take
// most of a core, so a field of them, larger than the frame, is drawn once
// and each frame takes it from another offset.
class SensorNoise
{
public:
    // `level` 1 is a typical small camera sensor at normal gain; 0 none.
    explicit SensorNoise(double level = 1, quint64 seed = 0x5eed);

    double level() const { return m_level; }
    // The standard deviation added to a pixel of 8-bit value `value`.
    double deviation(int value) const;
    // Adds the noise to an 8-bit frame in place.
    void apply(cv::Mat &frame);

    // At level 1, in 8-bit steps: the read noise's deviation, and the shot
    // noise's variance per step of brightness.
    static constexpr double ReadNoise = 2.0;
    static constexpr double ShotNoise = 0.04;

private:
    void grow(cv::Size size);

    double m_level;
    cv::RNG m_rng;
    cv::Mat m_field;
    float m_deviation[256];
};

#endif // SENSORNOISE_H
