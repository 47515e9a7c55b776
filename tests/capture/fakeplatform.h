#ifndef FAKEPLATFORM_H
#define FAKEPLATFORM_H

#include "capture/syntheticcamera.h"
#include "platform/platform.h"

#include <QMutex>
#include <QWaitCondition>

#include <functional>

// Opens synthetic cameras in place of real ones; installs itself while alive.
class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    std::unique_ptr<cv::VideoCapture> openCamera(int index) override;

    // What openCamera gives; a synthetic camera with default options unless set.
    std::function<std::unique_ptr<cv::VideoCapture>(int)> cameraFactory;
    int openedCount = 0;
};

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

    // Ends every hanging grab (with no frame).
    static void unblockAll();
    static bool isStalled();

private:
    int m_framesLeft;
};

#endif // FAKEPLATFORM_H
