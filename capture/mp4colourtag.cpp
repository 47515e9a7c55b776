/*
 * Adds a colour box to a finished MP4 file. findTrailingMovie walks the top-level boxes to check
 * that the movie box comes last. tagged() works on an in-memory copy of that box: it walks trak,
 * mdia, minf, stbl and stsd, then inserts the colour box at the end of the first video sample
 * entry and grows every enclosing size. add() appends the grown copy at the end of the file and
 * then overwrites the old box's type with "free". Each write is flushed and fsynced before the
 * next step.
 */
#include "mp4colourtag.h"

#include <QFile>
#include <QVector>

#include <unistd.h>

namespace {
// A movie box larger than this is not one of ours.
constexpr qint64 MaxMovieBytes = 64LL << 20;
// The fixed part of a visual sample entry, before its child boxes.
constexpr int VisualEntryBytes = 8 + 78;
// Size (4) plus type (4) plus kind (4), three 16-bit numbers (6) and one byte for the full-range
// flag: 19.
constexpr int ColourBoxBytes = 19;

quint32 readU32(const uchar *data)
{
    // Big-endian, as box sizes are stored.
    return quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3];
}

void writeU32(QByteArray &data, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (24 - 8 * i));
}

struct Box
{
    int offset = 0;
    int size = 0;
    QByteArray type;
};

// The boxes that fill [begin, end) of `data`; false when they do not.
bool childBoxes(const QByteArray &data, int begin, int end, QVector<Box> *boxes)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    // Each child must start exactly where the previous one ended and the last must end at `end`,
    // or the whole range is refused.
    for (int at = begin; at < end;) {
        if (end - at < 8)
            return false;
        const quint32 size = readU32(bytes + at);
        // Sizes of 0 (to the end) and 1 (64 bits) have no place inside a
        // movie box small enough to be read whole.
        if (size < 8 || size > quint32(end - at))
            return false;
        // The type is kept as four raw bytes, so comparing it with a four-letter literal matches
        // exactly.
        boxes->append({at, int(size), data.mid(at + 4, 4)});
        at += int(size);
    }
    return true;
}

bool findChild(const QByteArray &data, const Box &parent, const char *type, int headerBytes,
               Box *found)
{
    QVector<Box> boxes;
    // `headerBytes` skips the parent's own header before its children start.
    if (!childBoxes(data, parent.offset + headerBytes, parent.offset + parent.size, &boxes))
        return false;
    // The first child of the type wins.
    for (const Box &box : boxes) {
        if (box.type == type) {
            *found = box;
            return true;
        }
    }
    return false;
}

bool isVideoEntry(const QByteArray &type)
{
    // Sample entry types treated as video; any other entry is passed over.
    static const QList<QByteArray> video{"avc1", "avc3", "hvc1", "hev1", "mp4v"};
    return video.contains(type);
}

QByteArray colourBox(const Mp4ColourTag::Colour &colour)
{
    QByteArray box(ColourBoxBytes, '\0');
    writeU32(box, 0, ColourBoxBytes);
    // The type and the kind are written together over bytes 4 to 11.
    box.replace(4, 8, "colrnclx");
    const int numbers[3] = {colour.primaries, colour.transfer, colour.matrix};
    for (int i = 0; i < 3; ++i) {
        // Each number is stored big-endian in two bytes.
        box[12 + 2 * i] = char(numbers[i] >> 8);
        box[13 + 2 * i] = char(numbers[i]);
    }
    box[18] = char(colour.fullRange ? 0x80 : 0);
    return box;
}

// Where the top-level movie box lies, when it is the file's last box.
bool findTrailingMovie(QFile &file, qint64 *offset, qint64 *size, QString *error)
{
    const qint64 end = file.size();
    qint64 at = 0;
    QByteArray lastType;
    qint64 lastOffset = 0;
    while (at < end) {
        if (!file.seek(at) || end - at < 8) {
            *error = QStringLiteral("the file ends inside a box");
            return false;
        }
        const QByteArray header = file.read(16);
        quint64 boxSize = readU32(reinterpret_cast<const uchar *>(header.constData()));
        // At the top level, a size of 1 means a 64-bit size follows the type, and 0 means the box
        // runs to the end of the file.
        if (boxSize == 1 && header.size() == 16)
            boxSize = quint64(readU32(reinterpret_cast<const uchar *>(header.constData()) + 8)) << 32
                      | readU32(reinterpret_cast<const uchar *>(header.constData()) + 12);
        else if (boxSize == 0)
            boxSize = quint64(end - at);
        if (boxSize < 8 || boxSize > quint64(end - at)) {
            *error = QStringLiteral("a box runs past the end of the file");
            return false;
        }
        lastType = header.mid(4, 4);
        lastOffset = at;
        at += qint64(boxSize);
    }
    // Only the last box counts; a movie box followed by other boxes is refused.
    if (lastType != "moov") {
        *error = QStringLiteral("the movie box is not the file's last");
        return false;
    }
    *offset = lastOffset;
    *size = end - lastOffset;
    return true;
}

bool writeAndSync(QFile &file, qint64 at, const QByteArray &bytes)
{
    // fsync after flush, so the bytes are on disk before the next step relies on them.
    return file.seek(at) && file.write(bytes) == bytes.size() && file.flush()
           && ::fsync(file.handle()) == 0;
}
} // namespace

QByteArray Mp4ColourTag::tagged(const QByteArray &movie, const Colour &colour)
{
    // The copy starts with the movie box at offset 0, so every offset found below indexes `movie`
    // directly.
    const Box moov{0, int(movie.size()), "moov"};
    QVector<Box> tracks;
    if (movie.size() < 8 || !childBoxes(movie, 8, moov.size, &tracks))
        return QByteArray();
    for (const Box &track : tracks) {
        if (track.type != "trak")
            continue;
        Box media, information, table, descriptions;
        if (!findChild(movie, track, "mdia", 8, &media) || !findChild(movie, media, "minf", 8, &information)
            || !findChild(movie, information, "stbl", 8, &table)
            || !findChild(movie, table, "stsd", 8, &descriptions))
            continue;
        // A full box: version, flags and the number of entries come first.
        QVector<Box> entries;
        // 16 is the 8-byte header plus version and flags (4) plus the entry count (4).
        if (!childBoxes(movie, descriptions.offset + 16, descriptions.offset + descriptions.size,
                        &entries))
            continue;
        for (const Box &entry : entries) {
            if (!isVideoEntry(entry.type) || entry.size < VisualEntryBytes)
                continue;
            QVector<Box> extensions;
            // A video entry whose children do not parse leaves the whole movie unchanged, and the
            // function reports failure.
            if (!childBoxes(movie, entry.offset + VisualEntryBytes, entry.offset + entry.size,
                            &extensions))
                return QByteArray();
            // An existing colour box returns the movie unchanged, which add() takes as already
            // tagged.
            for (const Box &extension : extensions) {
                if (extension.type == "colr")
                    return movie;
            }
            QByteArray result = movie;
            // Appended after the entry's last child, so no box that starts before it moves.
            result.insert(entry.offset + entry.size, colourBox(colour));
            // Each of these boxes encloses the insertion point and starts before it, so its offset
            // still holds in `result`. Its size grows by 19: a 150-byte entry becomes 169.
            for (const Box &grown : {moov, track, media, information, table, descriptions, entry})
                writeU32(result, grown.offset, quint32(grown.size + ColourBoxBytes));
            return result;
        }
    }
    return QByteArray();
}

bool Mp4ColourTag::add(const QString &fileName, const Colour &colour, QString *error)
{
    QString problem;
    QFile file(fileName);
    // Read and written in place, never truncated: what is added comes
    // after everything the file holds.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        problem = file.errorString();
    } else {
        qint64 movieOffset = 0;
        qint64 movieBytes = 0;
        if (findTrailingMovie(file, &movieOffset, &movieBytes, &problem)) {
            if (movieBytes > MaxMovieBytes) {
                problem = QStringLiteral("the movie box is too large");
            } else {
                // The movie box runs to the end of the file, so this reads it whole.
                file.seek(movieOffset);
                const QByteArray movie = file.read(movieBytes);
                const QByteArray result = tagged(movie, colour);
                // Empty also covers a movie box whose children do not parse.
                if (result.isEmpty()) {
                    problem = QStringLiteral("no video track");
                } else if (result != movie) {
                    const qint64 end = file.size();
                    // The new box goes on disk first. If that write fails, the file is cut back to
                    // its old end. Only afterwards is the old box's type, at offset + 4,
                    // overwritten with "free"; its size is kept, so the top-level walk stays
                    // intact.
                    if (!writeAndSync(file, end, result)) {
                        problem = file.errorString();
                        // Only what was just added goes again.
                        file.resize(end);
                    } else if (!writeAndSync(file, movieOffset + 4, "free")) {
                        problem = file.errorString();
                    }
                }
            }
        }
    }
    if (error)
        *error = problem;
    // Success exactly when no step recorded a problem.
    return problem.isEmpty();
}
