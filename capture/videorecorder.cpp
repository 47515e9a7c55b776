#include "videorecorder.h"

#include <QDebug>
#include <QFile>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <cmath>

VideoRecorder::VideoRecorder() = default;

VideoRecorder::~VideoRecorder()
{
    release();
}

QString VideoRecorder::quotedPipelineValue(const QString &value)
{
    QString quoted;
    quoted.reserve(value.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString VideoRecorder::pipelineDescription(const QString &fileName, double fps)
{
    // A key frame every second lets each fragment be decoded on its own.
    const int keyInterval = qMax(1, int(std::lround(fps)));
    return QStringLiteral("appsrc ! queue max-size-buffers=4 ! videoconvert ! video/x-raw,format=I420"
                          " ! x264enc speed-preset=ultrafast tune=zerolatency key-int-max=%1"
                          " ! h264parse ! mp4mux fragment-duration=%2"
                          " ! filesink buffer-mode=unbuffered location=%3")
        .arg(keyInterval)
        .arg(FragmentMilliseconds)
        .arg(quotedPipelineValue(fileName));
}

bool VideoRecorder::open(const QString &fileName, double fps, cv::Size frameSize)
{
    release();
    if (frameSize.width <= 0 || frameSize.height <= 0 || !(fps > 0))
        return false;
    // 4:2:0 H.264 needs even dimensions.
    m_size = cv::Size(frameSize.width & ~1, frameSize.height & ~1);
    if (m_size.empty())
        return false;

    m_writer = std::make_unique<cv::VideoWriter>();
    const std::string pipeline = pipelineDescription(fileName, fps).toStdString();
    if (m_writer->open(pipeline, cv::CAP_GSTREAMER, 0, fps, m_size, true)) {
        m_backend = GStreamer;
        qDebug() << "Recording with GStreamer (fragmented MP4):" << fileName;
        return true;
    }

    qDebug() << "WARNING: GStreamer H.264 elements unavailable; recording with FFmpeg,"
                " the file is complete only when the recording ends.";
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (m_writer->open(name, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('a', 'v', 'c', '1'), fps,
                       m_size, true)) {
        m_backend = FFmpeg;
        qDebug() << "Recording with FFmpeg:" << fileName;
        return true;
    }

    m_writer.reset();
    m_backend = None;
    return false;
}

bool VideoRecorder::isOpened() const
{
    return m_writer && m_writer->isOpened();
}

void VideoRecorder::write(const cv::Mat &frame)
{
    if (!isOpened() || frame.empty())
        return;
    if (frame.size() == m_size) {
        m_writer->write(frame);
        return;
    }
    cv::resize(frame, m_scaled, m_size, 0, 0, cv::INTER_AREA);
    m_writer->write(m_scaled);
}

void VideoRecorder::release()
{
    if (m_writer)
        m_writer->release();
    m_writer.reset();
    m_backend = None;
    m_scaled.release();
}
