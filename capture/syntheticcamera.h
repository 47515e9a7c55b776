#ifndef SYNTHETICCAMERA_H
#define SYNTHETICCAMERA_H

#include <QList>
#include <QSize>
#include <QString>

#include <opencv2/videoio.hpp>

#include <functional>
#include <memory>

class ReliefSample;
class SensorNoise;

// A live camera for tests, benchmarks and the simulated microscope: either
// GStreamer's test source opened through OpenCV, or a specimen seen through
// a microscope, drawn with OpenCV: a flat stage micrometer, or a relief
// deeper than the lens's depth of field (ReliefSample). It answers the frame size and
// format properties as a camera does: a requested size takes effect once
// both width and height are set, and a size the camera does not offer falls
// back to the nearest one it does.
class SyntheticCamera : public cv::VideoCapture
{
public:
    enum Source { TestPattern, Micrometer, Relief };

    // Where the lens is sharp on the focus control's scale (0 to 250), and
    // where the automatic focus holds it.
    static constexpr int SharpFocus = 125;

    // What the camera's image controls do to the picture.
    struct Adjustments
    {
        // Added to every channel, in 8-bit steps.
        double brightness = 0;
        // Gain about the middle grey; 1 leaves the picture as it is.
        double contrast = 1;
        // Defocus: the Gaussian blur's sigma in pixels of a 1280 wide frame.
        double blur = 0;
        // The focus control's position, for the relief, whose parts each
        // come sharp at their own.
        double focus = SharpFocus;
    };

    struct Options
    {
        Source source = TestPattern;
        QSize size = QSize(640, 480);
        int framesPerSecond = 30;
        // Sizes the camera offers; empty offers any size.
        QList<QSize> sizes;
        // Frames delivered before the source ends; 0 for no end.
        int frameLimit = 0;
        QString pattern = QStringLiteral("smpte");
        // Read for every frame, from the capture thread; none leaves the
        // picture untouched.
        std::function<Adjustments()> adjustments;
        // The sensor noise of each frame (SensorNoise's level); 0 for none.
        double sensorNoise = 0;
    };

    explicit SyntheticCamera(const Options &options);
    SyntheticCamera() : SyntheticCamera(Options()) {}
    ~SyntheticCamera() override;

    bool isOpened() const override;
    void release() override;
    bool grab() override;
    bool retrieve(cv::OutputArray image, int flag = 0) override;
    bool read(cv::OutputArray image) override;
    bool set(int propId, double value) override;
    double get(int propId) const override;

    // Applies `adjustments` to an 8-bit frame in place.
    static void adjust(cv::Mat &frame, const Adjustments &adjustments);

    // The GStreamer description of a test source of that size and rate.
    static QString pipelineDescription(const Options &options, QSize size);

    // The micrometer's scale: one millimetre in 100 divisions of 10 µm,
    // spanning this many pixels in a frame of that width.
    static double micrometerPixelsPerMillimetre(int frameWidth);

private:
    bool reopen(QSize size);
    QSize offeredSize(QSize requested) const;
    bool readMicrometer(cv::OutputArray image);
    void drawMicrometer();
    bool readRelief(cv::OutputArray image, const Adjustments &adjustments);
    void waitForNextFrame();

    Options m_options;
    cv::VideoCapture m_source;
    QSize m_size;
    int m_requestedWidth = 0;
    bool m_released = false;
    cv::Mat m_canvas;
    std::unique_ptr<ReliefSample> m_relief;
    // The relief as last rendered, and the focus it was rendered at.
    cv::Mat m_rendered;
    double m_renderedFocus = -1;
    std::unique_ptr<SensorNoise> m_noise;
    int m_framesRead = 0;
    qint64 m_nextFrameNs = 0;
};

#endif // SYNTHETICCAMERA_H
