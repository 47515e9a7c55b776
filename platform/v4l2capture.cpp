#include "v4l2capture.h"

V4l2Capture::V4l2Capture(QList<V4l2Mode> modes)
    : m_modes(std::move(modes))
{
}

bool V4l2Capture::openIndex(int index)
{
    if (!cv::VideoCapture::open(index, cv::CAP_V4L2))
        return false;
    // USB 2 microscopes deliver their large sizes at full rate only as MJPG,
    // and the V4L2 backend keeps the uncompressed format unless asked.
    cv::VideoCapture::set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
    return true;
}

V4l2Mode V4l2Capture::modeFor(const QList<V4l2Mode> &modes, QSize size)
{
    for (const V4l2Mode &mode : modes) {
        if (mode.size == size)
            return mode;
    }
    return V4l2Mode();
}

bool V4l2Capture::set(int propId, double value)
{
    if (propId == cv::CAP_PROP_FRAME_WIDTH) {
        m_requestedWidth = int(value);
        return true;
    }
    if (propId != cv::CAP_PROP_FRAME_HEIGHT)
        return cv::VideoCapture::set(propId, value);

    const QSize size(m_requestedWidth > 0 ? m_requestedWidth : int(get(cv::CAP_PROP_FRAME_WIDTH)),
                     int(value));
    const V4l2Mode mode = modeFor(m_modes, size);
    // The format first: the driver fits the size to the format, and the
    // backend keeps a format that works while the size changes.
    if (mode.pixelFormat != 0 && quint32(get(cv::CAP_PROP_FOURCC)) != mode.pixelFormat)
        cv::VideoCapture::set(cv::CAP_PROP_FOURCC, double(mode.pixelFormat));
    cv::VideoCapture::set(cv::CAP_PROP_FRAME_WIDTH, size.width());
    const bool granted = cv::VideoCapture::set(cv::CAP_PROP_FRAME_HEIGHT, size.height());
    if (mode.framesPerSecond > 0)
        cv::VideoCapture::set(cv::CAP_PROP_FPS, mode.framesPerSecond);
    return granted;
}
