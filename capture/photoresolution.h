#ifndef PHOTORESOLUTION_H
#define PHOTORESOLUTION_H

#include <QByteArray>
#include <QString>

class QImage;

// The resolution stored in picture files, read and written without touching
// their pixels.
//
// A JPEG's JFIF density has 16 bits, too few for the dots per metre of a
// strongly magnified photo. So a JPEG written here also carries the exact
// value in an EXIF segment (IFD0 XResolution and YResolution as rationals
// with the denominator 100, and ResolutionUnit), which the program reads
// first as long as the JFIF density still says the same to its own
// precision; other programs read the EXIF value too. A PNG keeps the exact
// value in its pHYs chunk.
namespace PhotoResolution {

// `file`, a whole JPEG or PNG file, with its resolution set to
// `dotsPerMetre` in both directions and every other byte kept: the JPEG's
// JFIF density gets the nearest value it can hold (an APP0 segment is added
// when there is none) and its EXIF the exact one; the PNG's pHYs chunk is
// set (or added). Empty, with the reason in `error`, for other formats and
// for damaged files.
QByteArray withDotsPerMetre(const QByteArray &file, int dotsPerMetre, QString *error = nullptr);

// The exact dots per metre written by withDotsPerMetre into a JPEG, when its
// JFIF density still agrees; 0 for anything else. `file` may be the head of
// the file only, as long as it reaches the picture data.
int exactDotsPerMetre(const QByteArray &file);

// The horizontal dots per metre of the picture file at `path` as the
// program reads them: the exact JPEG value first, else what the decoded
// picture carries.
int dotsPerMetre(const QString &path, const QImage &decoded);

// `image` encoded in `format` at `quality`, with its dots per metre stored
// exactly; empty on failure, with the reason in `error`.
QByteArray encode(const QImage &image, const char *format, int quality = -1,
                  QString *error = nullptr);

// Writes `image` to `path` in `format` (the suffix's when null) at
// `quality` with its dots per metre stored exactly; an existing file is
// replaced only once the new one is complete.
bool save(const QImage &image, const QString &path, const char *format = nullptr, int quality = -1,
          QString *error = nullptr);

// Sets the resolution of the picture file at `path`. JPEG and PNG are
// rewritten around their unchanged picture data; other formats are decoded
// and written again at their default, lossless settings. The file is
// replaced only once the new one is complete, and left alone on failure.
bool rewrite(const QString &path, int dotsPerMetre, QString *error = nullptr);

} // namespace PhotoResolution

#endif // PHOTORESOLUTION_H
