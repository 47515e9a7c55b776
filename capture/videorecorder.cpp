#include "videorecorder.h"

#include "mp4colourtag.h"
#include "platform/logcategories.h"
#include "yuvconverter.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <atomic>
#include <cmath>
#include <deque>
#include <thread>

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
struct ObjectUnref
{
    void operator()(gpointer object) const { gst_object_unref(object); }
};
template<typename T>
using GstHandle = std::unique_ptr<T, ObjectUnref>;

struct CapsUnref
{
    void operator()(GstCaps *caps) const { gst_caps_unref(caps); }
};
struct MessageUnref
{
    void operator()(GstMessage *message) const { gst_message_unref(message); }
};
using MessageHandle = std::unique_ptr<GstMessage, MessageUnref>;
struct ErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};
using ErrorHandle = std::unique_ptr<GError, ErrorFree>;

struct TextFree
{
    void operator()(gchar *text) const { g_free(text); }
};

// What YuvConverter writes: the BT.601 matrix in limited range, as the
// ffmpeg command line and the FFmpeg fallback write too, from a camera's
// sRGB, whose primaries and transfer are BT.709's.
const GstVideoColorimetry YuvColorimetry{GST_VIDEO_COLOR_RANGE_16_235, GST_VIDEO_COLOR_MATRIX_BT601,
                                         GST_VIDEO_TRANSFER_BT709, GST_VIDEO_COLOR_PRIMARIES_BT709};

// Encoded frames still on their way, beyond which a new frame is left out
// rather than queued: memory stays bounded when the encoder falls behind.
constexpr guint FramesInFlight = 8;

bool initialiseGStreamer()
{
    // GStreamer serialises its initialisation: a call made while the
    // background one is still building the registry waits for it.
    GError *raw = nullptr;
    const bool ok = gst_init_check(nullptr, nullptr, &raw);
    const ErrorHandle error(raw);
    if (!ok)
        qCWarning(lcCapture)
            << "WARNING: GStreamer could not be initialised:" << (error ? error->message : "");
    return ok;
}

GstHandle<GstElement> parsePipeline(const QString &description, QString *problem)
{
    GError *raw = nullptr;
    GstElement *parsed = gst_parse_launch(description.toUtf8().constData(), &raw);
    const ErrorHandle error(raw);
    // The result is floating; own it whatever happens next.
    GstHandle<GstElement> pipeline(parsed ? GST_ELEMENT(gst_object_ref_sink(parsed)) : nullptr);
    if (error) {
        // Also a pipeline that was built without an element or a property.
        *problem = QString::fromUtf8(error->message);
        return nullptr;
    }
    return pipeline;
}

QString errorText(GstMessage *message)
{
    GError *raw = nullptr;
    gchar *debug = nullptr;
    gst_message_parse_error(message, &raw, &debug);
    const ErrorHandle error(raw);
    QString text = QString::fromUtf8(error ? error->message : "unknown error");
    // A failed write says the system's own reason ("No space left on
    // device", "File too large") only in its details.
    static const QRegularExpression systemReason(
        QStringLiteral("(?:writing to file[^\\n]*|system error): ([^\\n]+)\\s*$"));
    const QRegularExpressionMatch match = systemReason.match(QString::fromUtf8(debug ? debug : ""));
    if (g_error_matches(error.get(), GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NO_SPACE_LEFT))
        text = qt_error_string(ENOSPC);
    else if (match.hasMatch())
        text = match.captured(1).trimmed();
    g_free(debug);
    return text;
}

// Joins the background initialisation when the program ends, so that it is
// never cut off half-way through writing the registry.
class BackgroundTask
{
public:
    template<typename F>
    explicit BackgroundTask(F work)
        : m_thread(std::move(work))
    {
    }
    ~BackgroundTask()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};
} // namespace

struct VideoRecorder::GstWriter
{
    ~GstWriter()
    {
        if (pipeline)
            gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        if (bus)
            gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
        if (pool)
            gst_buffer_pool_set_active(pool.get(), FALSE);
    }

    // Runs in the thread that reports the failure (a full disk, say): the
    // pipeline no longer returns its buffers then, so a writer waiting for
    // one is let go at once.
    static GstBusSyncReply onMessage(GstBus *, GstMessage *message, gpointer data)
    {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            auto *writer = static_cast<GstWriter *>(data);
            const QString text = errorText(message);
            {
                // The first error is the cause; the rest follow from it.
                QMutexLocker locker(&writer->errorLock);
                if (writer->firstError.isEmpty())
                    writer->firstError = text;
            }
            writer->failed = true;
            gst_buffer_pool_set_flushing(writer->pool.get(), TRUE);
        }
        return GST_BUS_PASS;
    }

    // Runs in the encoder's streaming thread, for every encoded frame. The
    // parser gives each frame the expected rate's interval as its duration;
    // the muxer keeps that for the last frame only (the others last until
    // the next), so an estimate far off made a file up to a third of a
    // second longer than its frames. The frames of the last second tell
    // how long a frame lasts.
    static GstPadProbeReturn onEncoded(GstPad *, GstPadProbeInfo *info, gpointer data)
    {
        auto *writer = static_cast<GstWriter *>(data);
        GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer))
            return GST_PAD_PROBE_OK;
        std::deque<GstClockTime> &recent = writer->recentPts;
        const GstClockTime pts = GST_BUFFER_PTS(buffer);
        if (!recent.empty() && pts <= recent.back())
            return GST_PAD_PROBE_OK;
        recent.push_back(pts);
        while (recent.size() > 2 && recent.front() + DurationWindow < pts)
            recent.pop_front();
        if (recent.size() < 2)
            return GST_PAD_PROBE_OK;
        buffer = gst_buffer_make_writable(buffer);
        GST_BUFFER_DURATION(buffer) = (recent.back() - recent.front()) / (recent.size() - 1);
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        return GST_PAD_PROBE_OK;
    }

    // Logs what went wrong; false once the pipeline has failed.
    bool healthy()
    {
        while (MessageHandle message{gst_bus_pop_filtered(bus.get(), GST_MESSAGE_ERROR)})
            qCCritical(lcCapture).noquote()
                << "ERROR: Recording failed:" << errorText(message.get());
        return !failed;
    }

    QString reason()
    {
        QMutexLocker locker(&errorLock);
        return firstError;
    }

    GstHandle<GstElement> pipeline;
    GstHandle<GstElement> source;
    GstHandle<GstBus> bus;
    GstHandle<GstBufferPool> pool;
    gsize frameBytes = 0;
    // OpenCV's I420 rows are packed; GStreamer's default pads them to four
    // bytes, so other widths say where their planes are.
    bool packedDiffers = false;
    gsize offsets[GST_VIDEO_MAX_PLANES] = {};
    gint strides[GST_VIDEO_MAX_PLANES] = {};
    std::atomic<bool> failed{false};
    QMutex errorLock;
    QString firstError;
    // Times of the frames encoded in the last DurationWindow.
    std::deque<GstClockTime> recentPts;
    static constexpr GstClockTime DurationWindow = GST_SECOND;
};

VideoRecorder::VideoRecorder() = default;

VideoRecorder::~VideoRecorder()
{
    release();
}

QString VideoRecorder::pipelineDescription(double fps)
{
    // A key frame every few seconds keeps noisy video small at equal
    // quality; each fragment stays decodable from its own key frame onward.
    const int keyInterval = qMax(1, int(std::lround(fps * KeyFrameSeconds)));
    return QStringLiteral("appsrc name=source format=time"
                          " ! x264enc pass=qual quantizer=%1 bitrate=%2 speed-preset=ultrafast"
                          " tune=zerolatency key-int-max=%3"
                          " ! h264parse name=parse ! mp4mux fragment-duration=%4"
                          " ! filesink name=sink buffer-mode=unbuffered")
        .arg(Quantizer)
        .arg(MaxBitrateKbps)
        .arg(keyInterval)
        .arg(FragmentMilliseconds);
}

void VideoRecorder::initialiseInBackground()
{
    static BackgroundTask task([] {
        if (!initialiseGStreamer())
            return;
        // Building the pipeline once loads the encoder's and the muxer's
        // libraries, the rest of a first recording's delay.
        QString problem;
        parsePipeline(pipelineDescription(30), &problem);
    });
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
    m_fps = fps;
    m_fileName = fileName;
    m_problem.clear();
    m_placed = 0;
    m_lastPts = -1;
    m_originNs = -1;
    m_ffmpegFrames = 0;
    m_dropped = 0;

    if (openGStreamer(fileName)) {
        m_backend = GStreamer;
        qCDebug(lcCapture) << "Recording with GStreamer (fragmented MP4):" << fileName;
        return true;
    }
    qCWarning(lcCapture) << "WARNING: GStreamer H.264 elements unavailable; recording with FFmpeg,"
                            " the file is complete only when the recording ends.";
    if (openFFmpeg(fileName)) {
        m_backend = FFmpeg;
        qCDebug(lcCapture) << "Recording with FFmpeg:" << fileName;
        return true;
    }
    m_backend = None;
    return false;
}

bool VideoRecorder::openGStreamer(const QString &fileName)
{
    if (!initialiseGStreamer())
        return false;
    auto writer = std::make_unique<GstWriter>();
    QString problem;
    writer->pipeline = parsePipeline(pipelineDescription(m_fps), &problem);
    if (!writer->pipeline) {
        qCWarning(lcCapture).noquote() << "WARNING: GStreamer writer:" << problem;
        return false;
    }
    GstBin *bin = GST_BIN(writer->pipeline.get());
    writer->source.reset(gst_bin_get_by_name(bin, "source"));
    const GstHandle<GstElement> sink(gst_bin_get_by_name(bin, "sink"));
    const GstHandle<GstElement> parser(gst_bin_get_by_name(bin, "parse"));
    writer->bus.reset(gst_element_get_bus(writer->pipeline.get()));
    if (!writer->source || !sink || !parser || !writer->bus)
        return false;
    const GstHandle<GstPad> encoded(gst_element_get_static_pad(parser.get(), "src"));
    if (!encoded)
        return false;
    gst_pad_add_probe(encoded.get(), GST_PAD_PROBE_TYPE_BUFFER, &GstWriter::onEncoded, writer.get(),
                      nullptr);
    g_object_set(sink.get(), "location", QFile::encodeName(fileName).constData(), nullptr);

    gint rateN = 0;
    gint rateD = 1;
    gst_util_double_to_fraction(m_fps, &rateN, &rateD);
    // Says what YuvConverter writes; the encoder puts it into the stream
    // and the muxer into the file, whatever the frame size (GStreamer's
    // default would depend on it).
    const std::unique_ptr<gchar, TextFree> colorimetry(
        gst_video_colorimetry_to_string(&YuvColorimetry));
    const std::unique_ptr<GstCaps, CapsUnref> caps(gst_caps_new_simple(
        "video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT, m_size.width,
        "height", G_TYPE_INT, m_size.height, "framerate", GST_TYPE_FRACTION, rateN, rateD,
        "colorimetry", G_TYPE_STRING, colorimetry.get(), "chroma-site", G_TYPE_STRING, "jpeg",
        nullptr));
    gst_app_src_set_caps(GST_APP_SRC(writer->source.get()), caps.get());

    const gsize lumaBytes = gsize(m_size.width) * gsize(m_size.height);
    const gsize chromaBytes = lumaBytes / 4;
    writer->frameBytes = lumaBytes + 2 * chromaBytes;
    writer->offsets[1] = lumaBytes;
    writer->offsets[2] = lumaBytes + chromaBytes;
    writer->strides[0] = m_size.width;
    writer->strides[1] = writer->strides[2] = m_size.width / 2;
    writer->packedDiffers = m_size.width % 8 != 0;

    writer->pool.reset(gst_buffer_pool_new());
    GstStructure *config = gst_buffer_pool_get_config(writer->pool.get());
    gst_buffer_pool_config_set_params(config, caps.get(), guint(writer->frameBytes), 2,
                                      FramesInFlight);
    if (!gst_buffer_pool_set_config(writer->pool.get(), config)
        || !gst_buffer_pool_set_active(writer->pool.get(), TRUE))
        return false;
    gst_bus_set_sync_handler(writer->bus.get(), &GstWriter::onMessage, writer.get(), nullptr);

    if (gst_element_set_state(writer->pipeline.get(), GST_STATE_PLAYING)
        == GST_STATE_CHANGE_FAILURE) {
        writer->healthy();
        return false;
    }
    m_gst = std::move(writer);
    return true;
}

bool VideoRecorder::openFFmpeg(const QString &fileName)
{
    m_ffmpeg = std::make_unique<cv::VideoWriter>();
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (m_ffmpeg->open(name, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('a', 'v', 'c', '1'), m_fps,
                       m_size, true))
        return true;
    m_ffmpeg.reset();
    return false;
}

bool VideoRecorder::isOpened() const
{
    return m_gst || (m_ffmpeg && m_ffmpeg->isOpened());
}

void VideoRecorder::place(qint64 grabbedNs, qint64 *pts, qint64 *duration)
{
    gint rateN = 0;
    gint rateD = 1;
    gst_util_double_to_fraction(m_fps, &rateN, &rateD);
    auto slot = [&](qint64 n) {
        return qint64(gst_util_uint64_scale(guint64(n), GST_SECOND * guint64(rateD), guint64(rateN)));
    };
    if (grabbedNs < 0) {
        *pts = slot(m_placed);
        *duration = slot(m_placed + 1) - *pts;
    } else {
        // The first timed frame fixes where the grab clock meets the video's.
        if (m_originNs < 0)
            m_originNs = grabbedNs - (m_lastPts < 0 ? 0 : m_lastPts + slot(1));
        *pts = grabbedNs - m_originNs;
        *duration = m_lastPts < 0 ? slot(1) : *pts - m_lastPts;
    }
    // Times only move forward, whatever the caller passes.
    const qint64 earliest = m_lastPts < 0 ? 0 : m_lastPts + GST_MSECOND;
    if (*pts < earliest) {
        *pts = earliest;
        *duration = GST_MSECOND;
    }
    m_lastPts = *pts;
    ++m_placed;
}

bool VideoRecorder::write(const cv::Mat &frame, qint64 grabbedNs)
{
    if (!m_problem.isEmpty())
        return false;
    if (!isOpened() || frame.empty())
        return true;
    const cv::Mat *source = &frame;
    if (frame.type() != CV_8UC3) {
        cv::cvtColor(frame, m_scaled, frame.channels() == 4 ? cv::COLOR_BGRA2BGR : cv::COLOR_GRAY2BGR);
        source = &m_scaled;
    }
    if (source->size() != m_size) {
        cv::resize(*source, m_scaled, m_size, 0, 0, cv::INTER_AREA);
        source = &m_scaled;
    }
    qint64 pts = 0;
    qint64 duration = 0;
    place(grabbedNs, &pts, &duration);
    if (m_gst)
        writeGStreamer(*source, pts, duration);
    else
        writeFFmpeg(*source, pts);
    return m_problem.isEmpty();
}

void VideoRecorder::writeGStreamer(const cv::Mat &frame, qint64 pts, qint64 duration)
{
    if (!checkGStreamer())
        return;
    GstBufferPoolAcquireParams params{};
    if (m_dropWhenBusy)
        params.flags = GST_BUFFER_POOL_ACQUIRE_FLAG_DONTWAIT;
    GstBuffer *buffer = nullptr;
    if (gst_buffer_pool_acquire_buffer(m_gst->pool.get(), &buffer, &params) != GST_FLOW_OK) {
        // A pipeline that failed meanwhile lets the wait go.
        if (checkGStreamer())
            ++m_dropped;
        return;
    }
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        gst_buffer_unref(buffer);
        ++m_dropped;
        return;
    }
    // Converted straight into the pooled buffer: no frame-sized allocation.
    YuvConverter::Planes planes;
    planes.y = map.data;
    planes.yStride = m_gst->strides[0];
    planes.u = map.data + m_gst->offsets[1];
    planes.v = map.data + m_gst->offsets[2];
    planes.chromaStride = m_gst->strides[1];
    YuvConverter::bgrToI420(frame, planes);
    gst_buffer_unmap(buffer, &map);
    if (m_gst->packedDiffers)
        gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_FORMAT_I420,
                                       guint(m_size.width), guint(m_size.height), 3,
                                       m_gst->offsets, m_gst->strides);
    GST_BUFFER_PTS(buffer) = GstClockTime(pts);
    GST_BUFFER_DURATION(buffer) = GstClockTime(duration);
    // Takes the buffer; it returns to the pool once encoded.
    const GstFlowReturn pushed = gst_app_src_push_buffer(GST_APP_SRC(m_gst->source.get()), buffer);
    if (pushed != GST_FLOW_OK)
        qCWarning(lcCapture)
            << "WARNING: The video writer refused a frame:" << gst_flow_get_name(pushed);
}

bool VideoRecorder::checkGStreamer()
{
    if (m_gst->healthy())
        return true;
    if (m_problem.isEmpty()) {
        const QString reason = m_gst->reason();
        m_problem = reason.isEmpty() ? QStringLiteral("the video writer failed") : reason;
    }
    return false;
}

QString VideoRecorder::ffmpegWriteProblem() const
{
    // OpenCV's writer keeps quiet when a write fails, and its file needs
    // its index written at the end to play at all. So the recording stops
    // while there is still room for a few large frames and that index
    // (some 20 bytes a frame): when the disk is nearly full, or the file
    // nearly as large as this process may write one.
    const qint64 reserve = (4LL << 20) + 32 * m_ffmpegFrames;
    const QFileInfo file(m_fileName);
    if (!file.exists())
        return qt_error_string(ENOENT);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && file.size() + reserve > qint64(limit.rlim_cur))
        return qt_error_string(EFBIG);
    struct statvfs volume{};
    if (statvfs(QFile::encodeName(file.absolutePath()).constData(), &volume) == 0) {
        // The blocks kept for the administrator are there for root alone.
        const qint64 freeBlocks = qint64(::geteuid() == 0 ? volume.f_bfree : volume.f_bavail);
        if (freeBlocks * qint64(volume.f_frsize) < reserve)
            return qt_error_string(ENOSPC);
    }
    return QString();
}

void VideoRecorder::writeFFmpeg(const cv::Mat &frame, qint64 pts)
{
    // The held frame fills the constant-rate slots up to this frame's time.
    const qint64 slot = std::llround(double(pts) * m_fps / GST_SECOND);
    if (!m_held.empty()) {
        for (; m_ffmpegFrames < slot; ++m_ffmpegFrames)
            m_ffmpeg->write(m_held);
    }
    frame.copyTo(m_held);
    m_problem = ffmpegWriteProblem();
    if (!m_problem.isEmpty())
        qCCritical(lcCapture).noquote() << "ERROR: Recording failed:" << m_problem;
}

void VideoRecorder::release()
{
    if (m_gst) {
        gst_app_src_end_of_stream(GST_APP_SRC(m_gst->source.get()));
        if (checkGStreamer()) {
            const MessageHandle message{gst_bus_timed_pop_filtered(
                m_gst->bus.get(), GstClockTime(CloseTimeoutMs) * GST_MSECOND,
                GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR))};
            if (!message)
                qCWarning(lcCapture)
                    << "WARNING: The video writer did not finish in time; the last fragment"
                       " may be missing.";
            else if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
                qCCritical(lcCapture).noquote()
                    << "ERROR: Recording failed:" << errorText(message.get());
            checkGStreamer();
        }
        if (m_dropped > 0)
            qCWarning(lcCapture) << "WARNING: The encoder could not keep up;" << m_dropped
                                 << "frames were left out of the video.";
        m_gst.reset();
    }
    if (m_ffmpeg) {
        if (!m_held.empty())
            m_ffmpeg->write(m_held);
        m_ffmpeg->release();
        m_ffmpeg.reset();
        // The file is complete only if its last part, the index, fitted.
        if (m_problem.isEmpty())
            m_problem = ffmpegWriteProblem();
        QString problem;
        if (m_problem.isEmpty() && !Mp4ColourTag::add(m_fileName, Mp4ColourTag::Colour(), &problem))
            qCWarning(lcCapture).noquote()
                << "WARNING: The colour coding of" << m_fileName << "could not be noted:" << problem;
    }
    m_backend = None;
    m_scaled.release();
    m_held.release();
}
