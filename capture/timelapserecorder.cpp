/*
 * Records the added frames into one video. The first frame opens the recorder at its size trimmed
 * to even sides and is saved as the poster. Each frame is then written at the fixed rate, and
 * finish() closes the video once.
 */
#include "timelapserecorder.h"

#include "capturefiles.h"
#include "matconversion.h"
#include "videorecorder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

TimeLapseRecorder::TimeLapseRecorder(const QString &video, const QString &poster,
                                     double framesPerSecond)
    : m_video(video)
    , m_poster(poster)
    , m_rate(framesPerSecond)
    , m_recorder(std::make_unique<VideoRecorder>())
{
}

TimeLapseRecorder::~TimeLapseRecorder()
{
    finish();
}

bool TimeLapseRecorder::add(const QImage &frame)
{
    if (m_finished || frame.isNull())
        return false;
    if (!m_recorder->isOpened()) {
        // After a failed start the error is kept, and every later frame is refused rather than
        // retried.
        if (!m_error.isEmpty())
            return false;
        // H.264 in 4:2:0 wants even sides.
        const cv::Size size(frame.width() & ~1, frame.height() & ~1);
        // An existing file is never written over; that case reports the same error as a failed
        // open.
        if (QFileInfo::exists(m_video) || size.area() == 0
            || !m_recorder->open(m_video, m_rate, size)) {
            m_error = tr("The time-lapse video %1 could not be started.").arg(m_video);
            return false;
        }
        CaptureFiles::saveNewImage(frame, m_poster);
    }
    // Without a grab time each frame follows the last at the rate, however
    // long the interval between the captures.
    m_recorder->write(QImageToMat(frame), -1);
    ++m_frames;
    return true;
}

int TimeLapseRecorder::finish()
{
    // Repeated calls, including the one from the destructor, only return the count.
    if (m_finished)
        return m_frames;
    m_finished = true;
    if (m_recorder->isOpened())
        m_recorder->release();
    return m_frames;
}
