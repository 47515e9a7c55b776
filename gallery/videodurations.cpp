/*
 * Keeps the play length of each video file, read on a worker thread by a DurationProbe that owns
 * one GStreamer discoverer. duration() answers from m_entries while the file's size and
 * modification time still match. Otherwise it queues the path once, noting it in m_pending, and
 * emits readRequested. That signal reaches the probe's read() on m_thread, and the probe's probed
 * signal comes back to store() on the owner's thread. store() records the answer and emits
 * durationKnown. The thread starts on the first request; the destructor stops it, and the probe is
 * deleted through finished and deleteLater.
 */
#include "videodurations.h"

#include "platform/logcategories.h"

#include <QFileInfo>
#include <QUrl>

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <memory>

namespace {
// A damaged file must not hold the queue up for long.
constexpr GstClockTime ProbeTimeout = 3 * GST_SECOND;

// These deleters let unique_ptr release the GLib objects on every return path of read() and
// open().
struct DiscovererDeleter
{
    void operator()(GstDiscoverer *discoverer) const { g_object_unref(discoverer); }
};
struct InfoDeleter
{
    void operator()(GstDiscovererInfo *info) const { g_object_unref(info); }
};
struct ErrorDeleter
{
    void operator()(GError *error) const { g_error_free(error); }
};
} // namespace

// Lives on the probing thread; one discoverer serves every file.
class DurationProbe : public QObject
{
    Q_OBJECT

public:
    void read(const QString &path)
    {
        // The discoverer is made on the first read, on the probing thread. If open() fails,
        // m_discoverer stays null, so every later read tries open() again.
        if (!m_discoverer && !open()) {
            emit probed(path, VideoDurations::Unreadable, 0);
            return;
        }
        GError *rawError = nullptr;
        // The discoverer takes a URI, not a path; fromLocalFile percent-encodes characters such as
        // spaces.
        const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
        const std::unique_ptr<GstDiscovererInfo, InfoDeleter> info(
            gst_discoverer_discover_uri(m_discoverer.get(), uri.constData(), &rawError));
        const std::unique_ptr<GError, ErrorDeleter> error(rawError);
        // A GstClockTime is in nanoseconds.
        const GstClockTime duration = info ? gst_discoverer_info_get_duration(info.get())
                                           : GST_CLOCK_TIME_NONE;
        // Any of these cases gives Unreadable with 0 ms: no info at all, a result other than OK (a
        // timeout, an error or a missing plugin), or no valid duration.
        if (!info || gst_discoverer_info_get_result(info.get()) != GST_DISCOVERER_OK
            || !GST_CLOCK_TIME_IS_VALID(duration)) {
            qCDebug(lcGallery).noquote() << "No duration for" << path << ":"
                                         << (error ? error->message : "");
            emit probed(path, VideoDurations::Unreadable, 0);
            return;
        }
        // 90.5 s is 90 500 000 000 ns; divided by GST_MSECOND (1 000 000), that is 90 500 ms.
        emit probed(path, VideoDurations::Known, qint64(duration / GST_MSECOND));
    }

signals:
    // `state` carries a VideoDurations::State value, which store() casts back.
    void probed(const QString &path, int state, qint64 ms);

private:
    bool open()
    {
        GError *rawError = nullptr;
        if (!gst_init_check(nullptr, nullptr, &rawError)) {
            const std::unique_ptr<GError, ErrorDeleter> error(rawError);
            qCWarning(lcGallery) << "WARNING: GStreamer could not be initialised:"
                                 << (error ? error->message : "");
            return false;
        }
        m_discoverer.reset(gst_discoverer_new(ProbeTimeout, &rawError));
        const std::unique_ptr<GError, ErrorDeleter> error(rawError);
        return bool(m_discoverer);
    }

    std::unique_ptr<GstDiscoverer, DiscovererDeleter> m_discoverer;
};

VideoDurations::VideoDurations(QObject *parent)
    : QObject(parent)
{
    auto *probe = new DurationProbe;
    probe->moveToThread(&m_thread);
    // The probe has no parent, so this connection is what deletes it, once the thread's event loop
    // ends.
    connect(&m_thread, &QThread::finished, probe, &QObject::deleteLater);
    // The probe lives on m_thread, so these connections are queued: read() runs there and store()
    // runs on this object's thread.
    connect(this, &VideoDurations::readRequested, probe, &DurationProbe::read);
    connect(probe, &DurationProbe::probed, this, &VideoDurations::store);
    m_thread.setObjectName(QStringLiteral("VideoDurations"));
}

VideoDurations::~VideoDurations()
{
    // A reading under way ends within the probe's timeout.
    m_thread.quit();
    // Blocks until the thread's loop has ended, before m_thread itself is destroyed.
    m_thread.wait();
}

VideoDurations::Duration VideoDurations::duration(const QString &path)
{
    const QFileInfo file(path);
    const auto found = m_entries.constFind(path);
    // A cached answer counts only while size and modification time are unchanged. A stale entry
    // stays in place until store() overwrites it.
    if (found != m_entries.constEnd() && found->size == file.size()
        && found->modified == file.lastModified())
        return found->duration;
    // m_pending stops repeated calls for the same file (one per repaint, say) from queueing more
    // than one reading.
    if (!m_pending.contains(path)) {
        // A photo gallery never needs the thread.
        if (!m_thread.isRunning())
            m_thread.start(QThread::LowPriority);
        m_pending.insert(path);
        emit readRequested(path);
    }
    return Duration();
}

void VideoDurations::store(const QString &path, int state, qint64 ms)
{
    m_pending.remove(path);
    // Size and time are taken when the answer arrives, not when it was asked for.
    const QFileInfo file(path);
    Entry &entry = m_entries[path];
    entry.size = file.size();
    entry.modified = file.lastModified();
    entry.duration.state = State(state);
    entry.duration.ms = ms;
    emit durationKnown(path);
}

QString VideoDurations::text(qint64 ms)
{
    // 450 ms gives "0:00.45".
    if (ms < ShortMs)
        return QStringLiteral("0:00.%1").arg(ms / 10, 2, 10, QLatin1Char('0'));
    // 75 000 ms is 75 s and gives "1:15". 3 725 000 ms is 3725 s: the hours pad the minutes to two
    // digits, giving "1:02:05".
    const qint64 seconds = ms / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(seconds / 60 % 60, seconds >= 3600 ? 2 : 1, 10,
                                               QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return seconds >= 3600 ? QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds)
                           : minutesAndSeconds;
}

#include "videodurations.moc"
