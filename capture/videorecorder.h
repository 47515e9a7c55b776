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
// The file is written through GStreamer as fragmented MP4, so that a process
// killed during a recording leaves a playable file with all but the last
// fragment. Every frame is placed at the time it was grabbed, so the video
// plays exactly as long as the scene took, however irregularly the frames
// came (a busy machine delivers them in bursts). x264 encodes at constant
// quality from I420 frames converted here.
//
// Where the GStreamer elements are missing it falls back to OpenCV's FFmpeg
// writer. That file has a constant rate: frames are repeated or left out so
// that each is shown from its grab time on. It is complete only once it is
// closed, and it is encoded in the caller's thread. Its colours are coded
// as the GStreamer writer's (BT.601, limited range); the stream does not
// say so, so the file's sample description is tagged once it is complete.
class VideoRecorder
{
public:
    enum Backend { None, GStreamer, FFmpeg };

    VideoRecorder();
    ~VideoRecorder();
    VideoRecorder(const VideoRecorder &) = delete;
    VideoRecorder &operator=(const VideoRecorder &) = delete;

    // `fps` is the rate expected: frames written without a grab time follow
    // one another at it, and the key-frame interval is reckoned from it.
    bool open(const QString &fileName, double fps, cv::Size frameSize);
    bool isOpened() const;
    // Frames of another size than the file's are scaled to it. `grabbedNs`
    // (monotonicNs() at the grab) places the frame in time; -1 puts it one
    // expected interval after the previous one. While the encoder is still
    // busy with several earlier frames, a write waits for it, or, when
    // dropping, leaves the frame out (counted by droppedFrames) so that a
    // live picture never waits; the frames kept keep their times.
    // False once the file can no longer be written (a full disk, say):
    // errorString() says why, and further frames are ignored. What was
    // written before stays playable in the GStreamer writer's fragmented
    // file. The FFmpeg writer, which cannot tell, stops a few megabytes
    // before the disk or the process's file-size limit is reached, so that
    // its file's end still fits.
    bool write(const cv::Mat &frame, qint64 grabbedNs = -1);
    void setDropWhenBusy(bool drop) { m_dropWhenBusy = drop; }
    // Completes the file, waiting at most CloseTimeoutMs for the encoder.
    // A failure to write its end shows in errorString() too.
    void release();
    // Why the file could not be written; empty while all is well. Kept
    // after release(), until the next open().
    QString errorString() const { return m_problem; }

    Backend backend() const { return m_backend; }
    cv::Size frameSize() const { return m_size; }
    int droppedFrames() const { return m_dropped; }

    // The GStreamer description of the writing pipeline. The file is not
    // part of it: it is set as the sink's property, so no character of its
    // name can change the pipeline.
    static QString pipelineDescription(double fps);

    // Initialises GStreamer (building its plug-in registry on a fresh
    // account, several seconds) and loads the writer's elements on a
    // background thread, so that the first recording does not wait for it.
    static void initialiseInBackground();

    // Milliseconds of video in each fragment: at most this much is lost when
    // the process dies during a recording.
    static constexpr int FragmentMilliseconds = 1000;
    // x264's constant-quality setting (as ffmpeg's default CRF) and the
    // ceiling it is allowed, in kbit/s: x264enc caps its constant quality at
    // its bitrate property, whose default would cost detail.
    static constexpr int Quantizer = 23;
    static constexpr int MaxBitrateKbps = 100000;
    static constexpr int KeyFrameSeconds = 5;
    static constexpr int CloseTimeoutMs = 10000;

private:
    struct GstWriter;

    bool openGStreamer(const QString &fileName);
    bool openFFmpeg(const QString &fileName);
    void place(qint64 grabbedNs, qint64 *pts, qint64 *duration);
    void writeGStreamer(const cv::Mat &frame, qint64 pts, qint64 duration);
    void writeFFmpeg(const cv::Mat &frame, qint64 pts);
    // False, with the reason kept, once the pipeline has failed.
    bool checkGStreamer();
    QString ffmpegWriteProblem() const;

    std::unique_ptr<GstWriter> m_gst;
    std::unique_ptr<cv::VideoWriter> m_ffmpeg;
    QString m_fileName;
    QString m_problem;
    Backend m_backend = None;
    cv::Size m_size;
    double m_fps = 0;
    cv::Mat m_scaled;
    cv::Mat m_held;
    qint64 m_placed = 0;
    qint64 m_lastPts = -1;
    qint64 m_originNs = -1;
    qint64 m_ffmpegFrames = 0;
    int m_dropped = 0;
    bool m_dropWhenBusy = false;
};

#endif // VIDEORECORDER_H
