#ifndef CAPTUREFILES_H
#define CAPTUREFILES_H

#include <QString>
#include <QStringList>

class QDateTime;
class QImage;

// Copies `source` into `folder` under its own file name. An existing file
// there is never replaced, and no half-copied file is ever left under that
// name. Whether the copy was made.
bool CopyFile(const QString &source, const QString &folder);

// The names captures get and the way they reach the disk. A capture is
// named after the moment of its command, "yyMMddhhmmsszzz", and lies at
// folder + '/' + stem + extension. No capture ever replaces a file, and no
// file appears under its final name before it is complete.
namespace CaptureFiles {

// The stem of a capture made at `when`.
QString captureName(const QDateTime &when);

// Whether `fileName` is a name this program gives its captures: a stem
// made by captureName(), maybe with "_1", "_2", ..., then `suffix`.
bool isCaptureName(const QString &fileName, const QString &suffix);

// `base`, or when a file named `base` with one of `suffixes` exists in
// `folder` (or the drawings kept beside such a file), `base` with the first
// free "_1", "_2", ... appended.
QString uniqueStem(const QString &folder, const QString &base, const QStringList &suffixes);

// Where the drawings and measurements of `picture` are kept beside it.
QString annotationsPathFor(const QString &picture);

// folder + '/' + stem + suffix, the folder as given.
QString filePath(const QString &folder, const QString &stem, const QString &suffix);

// Where a photo taken at `when` goes: a free ".jpg" name in `folder`.
QString newPhotoPath(const QString &folder, const QDateTime &when);

// A recording and its poster picture share a stem that is free for both.
struct VideoFiles
{
    QString video;
    QString poster;
};
VideoFiles newVideoFiles(const QString &folder, const QDateTime &when, const QString &videoSuffix);

// Where a still grabbed at `when` is kept until it becomes a ".jpg" of the
// same stem; the stem is free for both.
QString newStillPath(const QString &folder, const QDateTime &when);

// Where an imported picture goes in `folder`: its own name, or that name
// with the first free "_1", "_2", ... before the extension.
QString importPath(const QString &folder, const QString &source);

// Whether captures may be written into `folder`: an absolute path other
// than the file-system root, naming a writable folder, or one that can be
// made in a writable folder that exists (never a whole missing path: its
// first part may be a drive that is not mounted).
bool isUsableFolder(const QString &folder);

// Saves `image` as a new file at `path` (format from the suffix; `quality`
// -1 for the writer's default). Fails, leaving nothing, when `path` exists
// or the write fails; the reason goes to `error`.
bool saveNewImage(const QImage &image, const QString &path, int quality = -1,
                  QString *error = nullptr);

// Saves a photo of `frame` carrying `magnification` in its resolution, at
// the screen resolution the frame was made for, as JPEG of `quality`;
// without a magnification the resolution reads back as none.
bool savePhoto(const QImage &frame, const QString &path, double magnification, int quality = 95,
               QString *error = nullptr);

// Copies `source` to the new file `destination`, byte for byte. Only
// regular files are copied. Fails, leaving nothing, when `destination`
// exists or the copy fails.
bool copyToNewFile(const QString &source, const QString &destination, QString *error = nullptr);

} // namespace CaptureFiles

#endif // CAPTUREFILES_H
