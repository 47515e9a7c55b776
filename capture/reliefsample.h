#ifndef RELIEFSAMPLE_H
#define RELIEFSAMPLE_H

#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include <vector>

// A sample with depth under the simulated microscope, thicker than the
// lens's depth of field: a textured relief (grains and pits on hills and
// hollows) with a stage micrometer lying tilted across it. Each point is
// sharp at its own position of the focus control and blurs with the
// distance from it, as the flat slide does as a whole. It also renders
// itself all in focus, the picture a focus stack tries to reach.
class ReliefSample
{
public:
    // A part of the field whose depth differs from the others', for
    // measuring a fused picture region by region.
    struct Region
    {
        QString name;
        cv::Rect rect;
    };

    explicit ReliefSample(QSize size, quint64 seed = 7);

    QSize size() const { return m_size; }
    // Every point sharp (8-bit, blue-green-red).
    const cv::Mat &allInFocus() const { return m_sharp; }
    // Where each point is sharp, on the focus control's scale (32-bit float).
    const cv::Mat &depth() const { return m_depth; }
    // The focus positions between which every point comes sharp.
    double nearestFocus() const;
    double farthestFocus() const;

    // The picture with the lens at `focus`.
    cv::Mat render(double focus) const;

    // The micrometer in its near, middle and far third, and the relief
    // beside it likewise.
    std::vector<Region> regions() const;

    // `sharp` with every point blurred by its distance from `focus`: a
    // Gaussian of `blurPerStep` pixels of sigma per step of the focus
    // control between `depth` (32-bit float) and `focus`.
    static cv::Mat defocus(const cv::Mat &sharp, const cv::Mat &depth, double focus,
                           double blurPerStep);
    // The blur of one focus step in a frame `width` pixels wide: the flat
    // slide's rule, a tenth of a pixel of sigma at 1280 pixels.
    static double blurPerStep(int width);

private:
    void drawRelief(quint64 seed);
    void drawMicrometer();
    cv::Rect micrometerArea() const;

    QSize m_size;
    cv::Mat m_sharp;
    cv::Mat m_depth;
};

#endif // RELIEFSAMPLE_H
