#ifndef MP4COLOURTAG_H
#define MP4COLOURTAG_H

#include <QByteArray>
#include <QString>

// Says in a finished MP4 file how its video's colours are coded: adds a
// colour box ("colr", kind "nclx") to the video track's sample description.
// OpenCV's FFmpeg writer converts with BT.601 but tags nothing, and a
// player left to guess takes large pictures for BT.709.
//
// Only a file whose movie box ("moov") comes last is changed, as that
// writer leaves it. The samples stay where they are: a new movie box goes
// after the old one, and only then does the old one become free space, so
// the file plays at every moment, even if the process dies half-way.
class Mp4ColourTag
{
public:
    // The numbers of ISO/IEC 23091-2 (as in H.264's VUI).
    struct Colour
    {
        int primaries = 1; // BT.709
        int transfer = 1;  // BT.709
        int matrix = 6;    // BT.601 (SMPTE 170M)
        bool fullRange = false;
    };

    // True when the file now carries the tag (or already carried one);
    // false, with the reason, when it was left as it was.
    static bool add(const QString &fileName, const Colour &colour, QString *error = nullptr);

    // The movie box with the tag added to its first video track; empty
    // when it has no such track or one that is already tagged.
    static QByteArray tagged(const QByteArray &movie, const Colour &colour);
};

#endif // MP4COLOURTAG_H
