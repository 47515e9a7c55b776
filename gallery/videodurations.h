#ifndef VIDEODURATIONS_H
#define VIDEODURATIONS_H

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QThread>

// How long each video plays. GStreamer's discoverer reads it on a thread of
// its own, so a gallery never waits for a file; the answer is remembered
// for as long as the file keeps its size and modification time.
class VideoDurations : public QObject
{
    Q_OBJECT

public:
    enum State { Unknown, Known, Unreadable };
    struct Duration
    {
        State state = Unknown;
        qint64 ms = 0;
    };

    explicit VideoDurations(QObject *parent = nullptr);
    ~VideoDurations() override;

    // What is known of `path`. Unknown starts a reading, unless one is under
    // way; durationKnown(path) tells when it is done.
    Duration duration(const QString &path);

    // The text drawn on a thumbnail: "m:ss", "h:mm:ss", or for a clip
    // shorter than a second "0:00.cc" (hundredths).
    static QString text(qint64 ms);
    // Shorter than this, a recording holds a frame or two: not a good one.
    static constexpr qint64 ShortMs = 1000;

signals:
    void durationKnown(const QString &path);
    // To the reading thread.
    void readRequested(const QString &path);

private:
    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        Duration duration;
    };
    void store(const QString &path, int state, qint64 ms);

    QThread m_thread;
    QHash<QString, Entry> m_entries;
    QSet<QString> m_pending;
};

#endif // VIDEODURATIONS_H
