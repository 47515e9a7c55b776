/*
 * Makes a fake camera that behaves like an OpenCV capture and serves frames from one of three
 * sources chosen in the options. The first is GStreamer's test source, opened through OpenCV. The
 * second is a stage micrometer drawn once onto an oversized canvas and cropped at a drifting
 * offset. The third is a relief whose picture is re-rendered only when the focus changes. Reads
 * are paced to the frame rate and stop at the frame limit. Each frame then gets the current
 * adjustments and then the sensor noise. set() and get() answer size, format and rate, and set()
 * reopens the source when the height arrives.
 */
#include "syntheticcamera.h"

#include "reliefsample.h"
#include "sensornoise.h"

#include "platform/logcategories.h"

#include <QElapsedTimer>
#include <QThread>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>

namespace {
// The micrometer drifts by up to this many pixels, as a stage does.
constexpr int Drift = 12;

// Nanoseconds since the first call, from one clock shared by every instance.
qint64 monotonicNs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.nsecsElapsed();
}
} // namespace

SyntheticCamera::SyntheticCamera(const Options &options)
    : m_options(options)
{
    // A noise level of 0 or below creates no noise object, so read() skips that step.
    if (options.sensorNoise > 0)
        m_noise = std::make_unique<SensorNoise>(options.sensorNoise);
    // The requested size passes through offeredSize first, so the source starts at a size it
    // offers.
    reopen(offeredSize(options.size));
}

// Defined here rather than in the header so the unique_ptr members can destroy their
// forward-declared types.
SyntheticCamera::~SyntheticCamera() = default;

QString SyntheticCamera::pipelineDescription(const Options &options, QSize size)
{
    QString source = QStringLiteral("videotestsrc is-live=true pattern=%1 horizontal-speed=2")
                         .arg(options.pattern);
    // num-buffers makes the GStreamer source end after frameLimit frames, matching the limit the
    // drawn sources count themselves.
    if (options.frameLimit > 0)
        source += QStringLiteral(" num-buffers=%1").arg(options.frameLimit);
    return source
        + QStringLiteral(" ! video/x-raw,format=BGR,width=%1,height=%2,framerate=%3/1"
                         " ! appsink drop=true max-buffers=2 sync=false")
              .arg(size.width())
              .arg(size.height())
              .arg(qMax(1, options.framesPerSecond));
}

// Returns the requested size when any size is allowed or it is offered. Otherwise it returns the
// offered size with the smallest sum of width and height differences, and on a tie the earlier
// one. For example, offering 640x480 and 1280x720 for 1024x768 gives distances 672 and 304, so it
// picks 1280x720.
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

double SyntheticCamera::micrometerPixelsPerMillimetre(int frameWidth)
{
    // At 640 pixels wide the millimetre spans 384 pixels, so one division is 3.84 pixels.
    return frameWidth * 0.6;
}

void SyntheticCamera::drawMicrometer()
{
    // The canvas is Drift pixels larger on every side, so readMicrometer can crop a frame-sized
    // window shifted by up to ±Drift without leaving it.
    const int w = m_size.width() + 2 * Drift;
    const int h = m_size.height() + 2 * Drift;
    // Bright field with the light falling off towards the edges.
    m_canvas.create(h, w, CV_8UC3);
    const double cx = w / 2.0, cy = h / 2.0, r = std::hypot(cx, cy);
    for (int y = 0; y < h; ++y) {
        auto *row = m_canvas.ptr<cv::Vec3b>(y);
        for (int x = 0; x < w; ++x) {
            // Brightness falls off with the square of the distance from the centre. A corner
            // (distance/r = 1) keeps 65%, so its red channel is 214 × 0.65 ≈ 139.
            const double fall = 1.0 - 0.35 * std::pow(std::hypot(x - cx, y - cy) / r, 2);
            row[x] = cv::Vec3b(uchar(214 * fall), uchar(228 * fall), uchar(236 * fall)); // warm lamp light
        }
    }
    const double perMm = micrometerPixelsPerMillimetre(m_size.width());
    const double left = cx - perMm / 2;
    // The scale sits 5% of the canvas height below the centre, with its ticks rising above that
    // line.
    const int baseY = int(cy + h * 0.05);
    // One pixel thick up to 1279 pixels wide; a 1920-wide frame gets 3.
    const int thickness = qMax(1, m_size.width() / 640);
    const cv::Scalar ink(40, 35, 30);
    cv::line(m_canvas, cv::Point(int(left), baseY), cv::Point(int(left + perMm), baseY), ink,
             thickness, cv::LINE_AA);
    for (int i = 0; i <= 100; ++i) {
        const int x = int(std::lround(left + i * perMm / 100));
        // Every tenth tick is h/8 long, every fifth h/12 and the rest h/20, so the 101 ticks read
        // as 10 labelled groups.
        const int length = i % 10 == 0 ? h / 8 : (i % 5 == 0 ? h / 12 : h / 20);
        cv::line(m_canvas, cv::Point(x, baseY), cv::Point(x, baseY - length), ink, thickness,
                 cv::LINE_AA);
        if (i % 10 == 0) {
            const double scale = m_size.width() / 1600.0;
            cv::putText(m_canvas, std::to_string(i), cv::Point(x - int(12 * scale), baseY + int(40 * scale)),
                        cv::FONT_HERSHEY_SIMPLEX, scale, ink, thickness, cv::LINE_AA);
        }
    }
    const double scale = m_size.width() / 1280.0;
    cv::putText(m_canvas, "1 mm / 100 div", cv::Point(int(left), baseY + int(110 * scale)),
                cv::FONT_HERSHEY_SIMPLEX, scale, ink, thickness, cv::LINE_AA);
}

// Sleeps until the scheduled time of this frame, then schedules the next one interval later. The
// first call never sleeps, since m_nextFrameNs starts at 0. A late caller is scheduled from now,
// so lost time is not made up with a burst of frames. At 30 fps the interval is 33,333,333 ns.
void SyntheticCamera::waitForNextFrame()
{
    // Deliver at the camera's rate, as a real one does.
    const qint64 interval = 1000000000LL / qMax(1, m_options.framesPerSecond);
    const qint64 now = monotonicNs();
    if (m_nextFrameNs > now)
        QThread::usleep(quint64((m_nextFrameNs - now) / 1000));
    m_nextFrameNs = qMax(now, m_nextFrameNs) + interval;
}

bool SyntheticCamera::readMicrometer(cv::OutputArray image)
{
    // Past the limit the output is emptied and false returned, as a finished stream does.
    if (m_options.frameLimit > 0 && m_framesRead >= m_options.frameLimit) {
        image.release();
        return false;
    }
    waitForNextFrame();
    // The drift follows the frame count, not the clock, so a run repeats the same path whatever
    // the delays.
    const double t = m_framesRead++ / double(qMax(1, m_options.framesPerSecond));
    // dx stays within ±Drift and dy within ±Drift/2, so the crop at Drift+dx, Drift+dy always lies
    // inside the canvas.
    const int dx = int(std::lround(Drift * std::sin(t * 0.7)));
    const int dy = int(std::lround(Drift * 0.5 * std::sin(t * 0.43)));
    m_canvas(cv::Rect(Drift + dx, Drift + dy, m_size.width(), m_size.height())).copyTo(image);
    return true;
}

bool SyntheticCamera::readRelief(cv::OutputArray image, const Adjustments &adjustments)
{
    if (m_options.frameLimit > 0 && m_framesRead >= m_options.frameLimit) {
        image.release();
        return false;
    }
    waitForNextFrame();
    // Counted even when the cached render is reused, so the frame limit still applies.
    ++m_framesRead;
    // Rendering takes a good part of a frame's time: only a new focus
    // position asks for it.
    if (m_rendered.empty() || adjustments.focus != m_renderedFocus) {
        m_rendered = m_relief->render(adjustments.focus);
        m_renderedFocus = adjustments.focus;
    }
    // Copied so the adjustments and noise that read() applies to the output leave the cached
    // render untouched.
    m_rendered.copyTo(image);
    return true;
}

bool SyntheticCamera::reopen(QSize size)
{
    // After release() nothing reopens, and an empty size is refused.
    if (m_released || size.isEmpty())
        return false;
    if (m_options.source == Relief) {
        // A ReliefSample is rebuilt only on a new size; the cached render is dropped with it so
        // the next read renders afresh.
        if (size != m_size || !m_relief) {
            m_size = size;
            m_relief = std::make_unique<ReliefSample>(size);
            m_rendered.release();
        }
        return true;
    }
    if (m_options.source == Micrometer) {
        if (size != m_size || m_canvas.empty()) {
            m_size = size;
            drawMicrometer();
        }
        return true;
    }
    // m_size is set before the pipeline opens, so a failed open still leaves the new size recorded
    // while isOpened() reports false.
    if (size == m_size && m_source.isOpened())
        return true;
    m_source.release();
    m_size = size;
    const std::string pipeline = pipelineDescription(m_options, size).toStdString();
    if (!m_source.open(pipeline, cv::CAP_GSTREAMER)) {
        qCWarning(lcCapture) << "WARNING: synthetic camera could not open" << pipeline.c_str();
        return false;
    }
    return true;
}

bool SyntheticCamera::isOpened() const
{
    if (m_released)
        return false;
    switch (m_options.source) {
    case Micrometer:
        return !m_canvas.empty();
    case Relief:
        return m_relief != nullptr;
    default:
        return m_source.isOpened();
    }
}

void SyntheticCamera::release()
{
    m_released = true;
    m_source.release();
    m_canvas.release();
    m_relief.reset();
    m_rendered.release();
}

// Only the test pattern supports the separate grab/retrieve path; the drawn sources deliver
// through read() alone.
bool SyntheticCamera::grab()
{
    return isOpened() && m_options.source == TestPattern && m_source.grab();
}

bool SyntheticCamera::retrieve(cv::OutputArray image, int flag)
{
    return isOpened() && m_options.source == TestPattern && m_source.retrieve(image, flag);
}

bool SyntheticCamera::read(cv::OutputArray image)
{
    if (!isOpened()) {
        image.release();
        return false;
    }
    if (m_options.source == Relief) {
        // Without an adjustments callback the defaults apply, which render at SharpFocus.
        Adjustments adjustments = m_options.adjustments ? m_options.adjustments() : Adjustments();
        if (!readRelief(image, adjustments))
            return false;
        // The relief is blurred point by point as it is rendered.
        adjustments.blur = 0;
        cv::Mat frame = image.getMat();
        // adjust runs before the noise, so the noise is neither blurred nor scaled by the
        // contrast.
        adjust(frame, adjustments);
        if (m_noise)
            m_noise->apply(frame);
        return true;
    }
    const bool read = m_options.source == Micrometer ? readMicrometer(image) : m_source.read(image);
    // A frame that failed to read is left as the source returned it.
    if (read && (m_options.adjustments || m_noise)) {
        cv::Mat frame = image.getMat();
        if (m_options.adjustments)
            adjust(frame, m_options.adjustments());
        if (m_noise)
            m_noise->apply(frame);
    }
    return read;
}

void SyntheticCamera::adjust(cv::Mat &frame, const Adjustments &adjustments)
{
    if (frame.empty() || frame.depth() != CV_8U)
        return;
    // The blur is given for a 1280-wide frame and scaled to this one: blur 2 at 1920 wide gives
    // sigma 3. Below 0.3 the frame is left unblurred.
    const double sigma = adjustments.blur * frame.cols / 1280.0;
    if (sigma >= 0.3)
        cv::GaussianBlur(frame, frame, cv::Size(), sigma);
    if (adjustments.contrast != 1 || adjustments.brightness != 0) {
        // Contrast pivots on middle grey: with contrast 1.5, 128 stays 128 and 200 becomes 236.
        // convertTo saturates the result to 0–255.
        frame.convertTo(frame, -1, adjustments.contrast,
                        128 * (1 - adjustments.contrast) + adjustments.brightness);
    }
}

bool SyntheticCamera::set(int propId, double value)
{
    switch (propId) {
    case cv::CAP_PROP_FRAME_WIDTH:
        // The width is only stored; setting the height is what applies the pair. A width not yet
        // set falls back to the current width.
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
    // A released or unopened camera answers 0 for every property.
    if (!isOpened())
        return 0;
    switch (propId) {
    case cv::CAP_PROP_FRAME_WIDTH:
        return m_size.width();
    case cv::CAP_PROP_FRAME_HEIGHT:
        return m_size.height();
    case cv::CAP_PROP_FOURCC:
        // The drawn sources report MJPG, while the raw GStreamer source reports BGR3.
        return m_options.source == TestPattern ? cv::VideoWriter::fourcc('B', 'G', 'R', '3')
                                               : cv::VideoWriter::fourcc('M', 'J', 'P', 'G');
    case cv::CAP_PROP_FPS:
        return m_options.framesPerSecond;
    default:
        return 0;
    }
}
