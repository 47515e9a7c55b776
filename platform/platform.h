#ifndef PLATFORM_H
#define PLATFORM_H

#include <memory>

namespace cv {
class VideoCapture;
}

// The operating system as the camera pipeline sees it. The application uses
// the Linux realisation; tests and the simulated microscope install their own.
class Platform
{
public:
    virtual ~Platform();

    // Opens the video capture device at `index` of the capture-device list.
    // Never returns null; the capture may be closed when opening failed.
    virtual std::unique_ptr<cv::VideoCapture> openCamera(int index) = 0;

    // The platform in use; the Linux one unless another was installed.
    static Platform *instance();
    // Installs `platform` (not owned) in place of the Linux one; null restores it.
    static void setInstance(Platform *platform);
};

#endif // PLATFORM_H
