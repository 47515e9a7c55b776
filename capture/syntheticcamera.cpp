#include "syntheticcamera.h"

#include <QDebug>

#include <cstdlib>

SyntheticCamera::SyntheticCamera(const Options &options)
    : m_options(options)
{
    reopen(offeredSize(options.size));
}

SyntheticCamera::~SyntheticCamera() = default;

QString SyntheticCamera::pipelineDescription(const Options &options, QSize size)
{
    QString source = QStringLiteral("videotestsrc is-live=true pattern=%1 horizontal-speed=2")
                         .arg(options.pattern);
    if (options.frameLimit > 0)
        source += QStringLiteral(" num-buffers=%1").arg(options.frameLimit);
    return source
        + QStringLiteral(" ! video/x-raw,format=BGR,width=%1,height=%2,framerate=%3/1"
                         " ! appsink drop=true max-buffers=2 sync=false")
              .arg(size.width())
              .arg(size.height())
              .arg(qMax(1, options.framesPerSecond));
}

QSize SyntheticCamera::offeredSize(QSize requested) const
{
    if (m_options.sizes.isEmpty() || m_options.sizes.contains(requested))
        return requested;
    QSize best = m_options.sizes.first();
    auto distance = [&](QSize s) {
        return std::abs(s.width() - requested.width()) + std::abs(s.height() - requested.height());
    };
    for (const QSize &s : m_options.sizes) {
        if (distance(s) < distance(best))
            best = s;
    }
    return best;
}

bool SyntheticCamera::reopen(QSize size)
{
    if (m_released || size.isEmpty())
        return false;
    if (size == m_size && m_source.isOpened())
        return true;
    m_source.release();
    m_size = size;
    const std::string pipeline = pipelineDescription(m_options, size).toStdString();
    if (!m_source.open(pipeline, cv::CAP_GSTREAMER)) {
        qDebug() << "WARNING: synthetic camera could not open" << pipeline.c_str();
        return false;
    }
    return true;
}

bool SyntheticCamera::isOpened() const
{
    return !m_released && m_source.isOpened();
}

void SyntheticCamera::release()
{
    m_released = true;
    m_source.release();
}

bool SyntheticCamera::grab()
{
    return isOpened() && m_source.grab();
}

bool SyntheticCamera::retrieve(cv::OutputArray image, int flag)
{
    return isOpened() && m_source.retrieve(image, flag);
}

bool SyntheticCamera::read(cv::OutputArray image)
{
    if (!isOpened()) {
        image.release();
        return false;
    }
    return m_source.read(image);
}

bool SyntheticCamera::set(int propId, double value)
{
    switch (propId) {
    case cv::CAP_PROP_FRAME_WIDTH:
        m_requestedWidth = int(value);
        return true;
    case cv::CAP_PROP_FRAME_HEIGHT: {
        const int width = m_requestedWidth > 0 ? m_requestedWidth : m_size.width();
        return reopen(offeredSize(QSize(width, int(value))));
    }
    default:
        return false;
    }
}

double SyntheticCamera::get(int propId) const
{
    if (!isOpened())
        return 0;
    switch (propId) {
    case cv::CAP_PROP_FRAME_WIDTH:
        return m_size.width();
    case cv::CAP_PROP_FRAME_HEIGHT:
        return m_size.height();
    case cv::CAP_PROP_FOURCC:
        return cv::VideoWriter::fourcc('B', 'G', 'R', '3');
    case cv::CAP_PROP_FPS:
        return m_options.framesPerSecond;
    default:
        return 0;
    }
}
