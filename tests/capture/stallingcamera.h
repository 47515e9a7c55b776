#ifndef STALLINGCAMERA_H
#define STALLINGCAMERA_H

#include <opencv2/videoio.hpp>

// A camera that delivers a few frames, then hangs inside its grab until
// released by the test, as an unplugged camera's driver may.
class StallingCamera : public cv::VideoCapture
{
public:
    explicit StallingCamera(int framesBeforeStall = 3) : m_framesLeft(framesBeforeStall) {}

    bool isOpened() const override { return true; }
    bool read(cv::OutputArray image) override;
    bool set(int, double) override { return true; }
    double get(int propId) const override;
    void release() override {}

    // Ends every hanging grab (with no frame), and every later one at once.
    static void unblockAll();
    // Makes grabs hang again.
    static void rearm();
    static bool isStalled();

private:
    int m_framesLeft;
};

#endif // STALLINGCAMERA_H
