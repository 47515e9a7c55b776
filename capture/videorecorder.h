#ifndef VIDEORECORDER_H
#define VIDEORECORDER_H

#include <QString>

#include <opencv2/core.hpp>

#include <memory>

namespace cv {
class VideoWriter;
}

// Writes frames into an H.264 ".mp4" file.
//
// The file is written as fragmented MP4 through GStreamer, so that a process
// killed during a recording leaves a playable file with all but the last
// fragment. Where the GStreamer elements are missing it falls back to
// OpenCV's FFmpeg writer, whose file is complete only once it is closed.
class VideoRecorder
{
public:
    enum Backend { None, GStreamer, FFmpeg };

    VideoRecorder();
    ~VideoRecorder();

    bool open(const QString &fileName, double fps, cv::Size frameSize);
    bool isOpened() const;
    // Frames of another size than the file's are scaled to it.
    void write(const cv::Mat &frame);
    // Completes the file.
    void release();

    Backend backend() const { return m_backend; }
    cv::Size frameSize() const { return m_size; }

    // The GStreamer description that writes `fileName`; the name is quoted so
    // that none of its characters can change the pipeline.
    static QString pipelineDescription(const QString &fileName, double fps);
    static QString quotedPipelineValue(const QString &value);

    // Milliseconds of video in each fragment: at most this much is lost when
    // the process dies during a recording.
    static constexpr int FragmentMilliseconds = 1000;

private:
    std::unique_ptr<cv::VideoWriter> m_writer;
    Backend m_backend = None;
    cv::Size m_size;
    cv::Mat m_scaled;
};

#endif // VIDEORECORDER_H
