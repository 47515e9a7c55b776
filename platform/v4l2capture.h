#ifndef V4L2CAPTURE_H
#define V4L2CAPTURE_H

#include "v4l2device.h"

#include <QList>

#include <opencv2/videoio.hpp>

// OpenCV's V4L2 camera capture, opened in the format that serves a size
// best. A requested size takes effect once both width and height are set;
// the capture then asks for the pixel format and frame rate of the
// camera's mode of that size (V4l2Device::preferredModes), or keeps MJPG
// for a size the camera did not list.
class V4l2Capture : public cv::VideoCapture
{
public:
    explicit V4l2Capture(QList<V4l2Mode> modes);

    // Opens camera `index` through the V4L2 backend, asking for MJPG.
    bool openIndex(int index);
    bool set(int propId, double value) override;

    // The mode for `size` among `modes`; a mode with no pixel format when
    // the camera did not list that size.
    static V4l2Mode modeFor(const QList<V4l2Mode> &modes, QSize size);

private:
    QList<V4l2Mode> m_modes;
    int m_requestedWidth = 0;
};

#endif // V4L2CAPTURE_H
