/*
 * Runs ffprobe on a video file and reads how long the file plays and how many frames its first
 * video stream decodes to. Both fields stay -1 if ffprobe cannot start, fails, or runs past 60 s.
 */
#ifndef MEDIAPROBE_H
#define MEDIAPROBE_H

#include <QFile>
#include <QProcess>
#include <QString>

// What ffprobe reads from a video file: how long it plays and how many
// frames it holds, as a player sees them.
struct MediaProbe
{
    double seconds = -1;
    int frames = -1;

    // For example, 45 frames over 3.0 s gives 15; the result is 0 when the duration is unknown or
    // zero.
    double framesPerSecond() const { return seconds > 0 ? frames / seconds : 0; }

    static MediaProbe of(const QString &fileName)
    {
        MediaProbe probe;
        QProcess ffprobe;
        ffprobe.start(QStringLiteral("ffprobe"),
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                       QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                       QStringLiteral("-show_entries"),
                       QStringLiteral("stream=nb_read_frames:format=duration"),
                       QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"),
                       fileName});
        if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
            return probe;
        const QList<QByteArray> lines = ffprobe.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            // mid(9) and mid(15) skip the "duration=" and "nb_read_frames=" prefixes.
            if (line.startsWith("duration="))
                probe.seconds = line.mid(9).toDouble();
            else if (line.startsWith("nb_read_frames="))
                probe.frames = line.mid(15).toInt();
        }
        return probe;
    }
};

#endif // MEDIAPROBE_H
