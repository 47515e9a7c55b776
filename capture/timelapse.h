#ifndef TIMELAPSE_H
#define TIMELAPSE_H

#include <QCoreApplication>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QImage;

// A time-lapse video from photos: each photo one frame, in the order given,
// at a chosen rate, so the video lasts frames ÷ rate seconds; written as
// H.264 ".mp4" through the program's own recorder (VideoRecorder). Each
// frame can carry the moment its photo was taken and a scale bar from the
// photo's magnification, burnt in. The video has the size of the first
// photo; a photo of another shape is fitted in, its aspect kept.
//
// A photo that cannot be read is left out (skipped() counts them). The
// video is a new file: an existing one is never written over, and a
// cancelled or failed video is taken away again.
//
// run() works on the calling thread (a QGuiApplication must exist for the
// burnt-in texts); cancel() may come from any other.
class TimeLapse
{
    Q_DECLARE_TR_FUNCTIONS(TimeLapse)

public:
    struct Options
    {
        double framesPerSecond = 10;
        bool stampDateTime = false;
        bool scaleBar = false;
        // The screen resolution the photos' magnifications were given at.
        int screenDpi = 96;
    };

    // After each frame written, on the working thread.
    using Progress = std::function<void(int done, int total)>;

    TimeLapse(const QStringList &photos, const QString &video);

    void setOptions(const Options &options);
    void setProgress(const Progress &progress);
    void cancel();

    // What can be told before starting: photos to use, a rate, and a new
    // ".mp4" name whose folder exists. The fault in a sentence; empty when
    // there is none.
    QString check() const;
    bool run();

    QString errorString() const { return m_error; }
    bool wasCancelled() const { return m_cancelled; }
    int framesWritten() const { return m_written; }
    int skipped() const { return m_skipped; }

    // When `photo` was taken: the moment its capture name gives
    // ("yyMMddhhmmsszzz", maybe with "_1" after it), else its file's time.
    static QDateTime takenAt(const QString &photo);
    // `photos` sorted by takenAt (by name where two are equal).
    static QStringList inTimeOrder(const QStringList &photos);
    // How long a video of `frames` frames at `framesPerSecond` plays.
    static double durationSeconds(int frames, double framesPerSecond);
    // `photo` fitted into a frame of `size` with its burnt-in texts.
    QImage frameOf(const QImage &photo, const QString &path, QSize size) const;

    static constexpr double MaximumFramesPerSecond = 120;

private:
    void burnIn(QImage &frame, const QImage &photo, const QString &path, double scale) const;

    QStringList m_photos;
    QString m_video;
    Options m_options;
    Progress m_progress;
    std::atomic<bool> m_cancelled{false};
    QString m_error;
    int m_written = 0;
    int m_skipped = 0;
};

#endif // TIMELAPSE_H
