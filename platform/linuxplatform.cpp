#include "linuxplatform.h"

#include <QDebug>
#include <QtGlobal>

#include <opencv2/videoio.hpp>

std::unique_ptr<cv::VideoCapture> LinuxPlatform::openCamera(int index)
{
    // OpenCV's V4L2 backend waits up to 10 s for a frame; an unplugged or
    // stalled camera must not hold the capture thread (and so the shutdown)
    // that long.
    if (qEnvironmentVariableIsEmpty("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT"))
        qputenv("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT", "1000");

    auto capture = std::make_unique<cv::VideoCapture>();
    if (!capture->open(index, cv::CAP_V4L2))
        return capture;
    // USB 2 microscopes deliver their large sizes at full rate only as MJPG,
    // and the V4L2 backend keeps the uncompressed format unless asked.
    capture->set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    return capture;
}
