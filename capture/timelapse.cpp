/*
 * Turns a list of photos into an H.264 video, one frame per readable photo, after check() has
 * ruled out a bad rate, an existing target or a missing folder. The recorder opens at the first
 * readable photo, at that photo's size trimmed to even sides. Every later photo is fitted into
 * that size with black borders, then gets its date stamp and scale bar burnt in. The frames are
 * written at a fixed rate, with progress reported after each photo and cancel() checked before
 * each one. A cancelled run or one that wrote no frames removes the video it made.
 */
#include "timelapse.h"

#include "magnification.h"
#include "matconversion.h"
#include "outlinedtext.h"
#include "photoresolution.h"
#include "processingthread.h"
#include "scalebar.h"
#include "videorecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QImage readPhoto(const QString &path)
{
    // Anything that is not a regular file yields a null image, which run() counts as skipped.
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    return reader.read();
}
} // namespace

TimeLapse::TimeLapse(const QStringList &photos, const QString &video)
    : m_photos(photos)
    , m_video(video)
{
}

void TimeLapse::setOptions(const Options &options)
{
    m_options = options;
}

void TimeLapse::setProgress(const Progress &progress)
{
    m_progress = progress;
}

void TimeLapse::cancel()
{
    m_cancelled = true;
}

double TimeLapse::durationSeconds(int frames, double framesPerSecond)
{
    return framesPerSecond > 0 ? frames / framesPerSecond : 0;
}

QDateTime TimeLapse::takenAt(const QString &photo)
{
    // Fifteen digits, such as 240315134502123, optionally followed by an underscore and a counter,
    // as in ..._2.
    static const QRegularExpression captureName(QStringLiteral("^(\\d{15})(_\\d+)?$"));
    const QFileInfo info(photo);
    const QRegularExpressionMatch match = captureName.match(info.completeBaseName());
    if (match.hasMatch()) {
        QDateTime when = QDateTime::fromString(match.captured(1), QStringLiteral("yyMMddhhmmsszzz"));
        // Two-digit years read as 19xx.
        if (when.isValid())
            return when.addYears(when.date().year() < 2000 ? 100 : 0);
    }
    return info.lastModified();
}

QStringList TimeLapse::inTimeOrder(const QStringList &photos)
{
    QList<QPair<QDateTime, QString>> timed;
    for (const QString &photo : photos)
        timed.append({takenAt(photo), photo});
    std::stable_sort(timed.begin(), timed.end(), [](const auto &a, const auto &b) {
        // Equal times fall back to the path string, so the order never depends on the input order.
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    QStringList ordered;
    for (const auto &entry : qAsConst(timed))
        ordered.append(entry.second);
    return ordered;
}

QString TimeLapse::check() const
{
    if (m_photos.isEmpty())
        return tr("There are no photos to make a video of.");
    // Written as a negation so that NaN fails too.
    if (!(m_options.framesPerSecond > 0) || m_options.framesPerSecond > MaximumFramesPerSecond)
        return tr("The rate must lie above 0 and at most %1 frames per second.")
            .arg(MaximumFramesPerSecond);
    const QFileInfo video(m_video);
    // A dangling symlink reports exists() false but isSymLink() true; both count as taken.
    if (video.exists() || video.isSymLink())
        return tr("%1 exists already: a time-lapse video never replaces a file.").arg(shown(m_video));
    if (video.suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return tr("%1: a time-lapse video is an .mp4 file.").arg(shown(m_video));
    if (!QFileInfo(video.absolutePath()).isDir())
        return tr("The folder of %1 does not exist.").arg(shown(m_video));
    return QString();
}

void TimeLapse::burnIn(QImage &frame, const QImage &photo, const QString &path, double scale) const
{
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = frame.width();
    const double margin = ScaleBar::margin(width);
    if (m_options.stampDateTime) {
        QFont font;
        // The text size is at least 12 pixels, else a fortieth of the width: 32 pixels at 1280.
        font.setPixelSize(int(std::max(12.0, width / 40)));
        font.setBold(true);
        QPainterPath text;
        text.addText(0, 0, font, ProcessingThread::stampText(takenAt(path)));
        // Moves the path so its bounding box starts at the margin from the top-left corner.
        text.translate(margin - text.boundingRect().left(), margin - text.boundingRect().top());
        OutlinedText::paint(&painter, text, Qt::white, QColor(20, 20, 20, 220),
                            std::max(2.0, width / 400));
    }
    if (m_options.scaleBar) {
        // A photo's resolution is its pixels per metre of the specimen, as
        // long as it states a magnification at all.
        const int dotsPerMetre = PhotoResolution::dotsPerMetre(path, photo);
        // A photo without a usable magnification gets no scale bar.
        if (Magnification::fromPixelsPerMetre(dotsPerMetre, m_options.screenDpi) >= 1) {
            // The photo's pixels per metre are scaled to the frame's: a 4000-wide photo fitted to
            // 2000 halves them.
            const ScaleBar::Metric bar = ScaleBar::chooseMetric(dotsPerMetre * scale, width);
            if (!bar.isNull()) {
                // The origin moves to the bottom-right margin corner, from which ScaleBar::paint
                // draws its layout.
                painter.translate(width - margin, frame.height() - margin);
                ScaleBar::paint(&painter, ScaleBar::layout(bar.pixels, bar.text, width));
            }
        }
    }
}

QImage TimeLapse::frameOf(const QImage &photo, const QString &path, QSize size) const
{
    QImage frame(size, QImage::Format_RGB888);
    frame.fill(Qt::black);
    // A 4000x3000 photo in a 1920x1080 frame fits as 1440x1080, placed at x = 240 with black bars
    // to both sides.
    const QSize fitted = photo.size().scaled(size, Qt::KeepAspectRatio);
    const QRect area(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                     fitted);
    {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, photo);
    }
    // std::max guards the division for a photo of zero width.
    burnIn(frame, photo, path, double(fitted.width()) / std::max(1, photo.width()));
    return frame;
}

bool TimeLapse::run()
{
    // Counters reset so a repeated run reports only its own results.
    m_written = 0;
    m_skipped = 0;
    m_error = check();
    if (!m_error.isEmpty())
        return false;

    VideoRecorder recorder;
    QSize size;
    const int total = m_photos.size();
    int done = 0;
    for (const QString &path : qAsConst(m_photos)) {
        if (m_cancelled)
            break;
        const QImage photo = readPhoto(path);
        // Counts every photo tried, skipped or not, so the progress reaches total.
        ++done;
        if (photo.isNull()) {
            ++m_skipped;
        } else {
            if (!recorder.isOpened()) {
                // H.264 in 4:2:0 wants even sides; the recorder trims to them.
                size = QSize(photo.width() & ~1, photo.height() & ~1);
                if (size.isEmpty() || !recorder.open(m_video, m_options.framesPerSecond,
                                                     cv::Size(size.width(), size.height()))) {
                    m_error = tr("The video %1 could not be started.").arg(shown(m_video));
                    // check() found no file at this path, so anything there now was made by this
                    // run.
                    QFile::remove(m_video);
                    return false;
                }
            }
            // Without a grab time each frame follows the last at the rate.
            recorder.write(QImageToMat(frameOf(photo, path, size)), -1);
            ++m_written;
        }
        if (m_progress)
            m_progress(done, total);
    }
    recorder.release();
    if (m_cancelled || m_written == 0) {
        // Only what this run made goes: check() saw no file there.
        QFile::remove(m_video);
        if (!m_cancelled)
            m_error = tr("None of the photos could be read.");
        return false;
    }
    return true;
}
