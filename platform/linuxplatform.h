#ifndef LINUXPLATFORM_H
#define LINUXPLATFORM_H

#include "platform.h"

// Cameras through V4L2.
class LinuxPlatform : public Platform
{
public:
    std::unique_ptr<cv::VideoCapture> openCamera(int index) override;
};

#endif // LINUXPLATFORM_H
