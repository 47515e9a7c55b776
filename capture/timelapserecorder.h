#ifndef TIMELAPSERECORDER_H
#define TIMELAPSERECORDER_H

#include <QCoreApplication>
#include <QString>

#include <memory>

class QImage;
class VideoRecorder;

// A timed series recorded straight into one time-lapse video instead of
// separate photos: each frame added is one frame of the video, at the
// chosen rate, so the video lasts frames ÷ rate seconds. The video is
// written as every recording is (VideoRecorder, fragmented MP4), so that a
// process killed during the series leaves a playable video of every frame
// but those of the last fragment. The first frame also becomes the video's
// poster picture, as every recording has one.
class TimeLapseRecorder
{
    Q_DECLARE_TR_FUNCTIONS(TimeLapseRecorder)

public:
    TimeLapseRecorder(const QString &video, const QString &poster, double framesPerSecond);
    // Completes the video.
    ~TimeLapseRecorder();
    TimeLapseRecorder(const TimeLapseRecorder &) = delete;
    TimeLapseRecorder &operator=(const TimeLapseRecorder &) = delete;

    // The first frame opens the video at its size; later ones of another
    // size are scaled to it. False, with errorString(), when the video
    // could not be started.
    bool add(const QImage &frame);
    // Completes the video; the number of frames it holds. A video that
    // never got a frame was never begun.
    int finish();

    QString video() const { return m_video; }
    int frames() const { return m_frames; }
    QString errorString() const { return m_error; }

    static constexpr double DefaultFramesPerSecond = 10;

private:
    QString m_video;
    QString m_poster;
    double m_rate;
    std::unique_ptr<VideoRecorder> m_recorder;
    int m_frames = 0;
    bool m_finished = false;
    QString m_error;
};

#endif // TIMELAPSERECORDER_H
