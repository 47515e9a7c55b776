#ifndef HANDFOCUSCOLLECTOR_H
#define HANDFOCUSCOLLECTOR_H

#include <QObject>

#include <opencv2/core.hpp>

#include <vector>

class QImage;

// A focus stack taken while the user turns the focus wheel by hand: between
// start() and stop() each live frame is measured, and kept only when where
// it is sharp differs enough from the last frame kept; a frame that only
// repeats the last (the wheel at rest, or turning slowly) is let go.
//
// Where a frame is sharp is its sharpness profile: the energy of the
// Laplacian in each cell of a grid over a reduced grey copy, on a
// logarithmic scale, so that a part coming into focus counts alike in a
// dark and in a bright cell.
//
// Frames come from the pipeline: connect CameraSession::newFrame (or
// ProcessingThread::newFrame) to takeFrame().
class HandFocusCollector : public QObject
{
    Q_OBJECT

public:
    explicit HandFocusCollector(QObject *parent = nullptr);

    // How far a profile must move from the last kept one (profileDistance)
    // for a frame to be kept.
    void setThreshold(double threshold);
    // Collecting stops by itself, as stop() does, at this many frames.
    void setMaximumFrames(int frames);

    void start();
    // Ends collecting; finished() follows, with the frames kept.
    void stop();
    // Ends collecting and lets the frames go; cancelled() follows.
    void cancel();
    bool isRunning() const { return m_running; }
    int count() const { return int(m_frames.size()); }
    // The frames kept (8-bit, blue-green-red), in the order they came.
    const std::vector<cv::Mat> &frames() const { return m_frames; }
    std::vector<cv::Mat> takeFrames();

    // The sharpness profile of an 8-bit frame: GridColumns × GridRows
    // 32-bit floats, the logarithm (base 10) of each cell's Laplacian energy.
    static cv::Mat profile(const cv::Mat &frame);
    // The mean absolute difference of two profiles' cells: 0.3 means a
    // cell's sharpness differs by a factor of two on average.
    static double profileDistance(const cv::Mat &a, const cv::Mat &b);

    static constexpr int GridColumns = 8;
    static constexpr int GridRows = 6;
    static constexpr double DefaultThreshold = 0.2;
    static constexpr int DefaultMaximumFrames = 40;

public slots:
    void takeFrame(const QImage &frame);

signals:
    // A frame was kept; `count` are kept now.
    void frameKept(int count);
    void finished();
    void cancelled();

private:
    double m_threshold = DefaultThreshold;
    int m_maximumFrames = DefaultMaximumFrames;
    bool m_running = false;
    std::vector<cv::Mat> m_frames;
    cv::Mat m_lastProfile;
};

#endif // HANDFOCUSCOLLECTOR_H
