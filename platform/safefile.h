#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// The one way the program writes a file the user keeps: a photo, a list,
// drawings, a thumbnail, an export, a copy. The new contents go into a
// temporary file beside the destination; every write is checked, the data
// is flushed and synced, and only then the temporary file takes the
// destination's name. Until then the old file stays as it was, and on any
// failure the temporary file is removed and the reason kept.
//
// QSaveFile is not used: on Qt 5.15 its commit() can succeed after a
// buffered write failed on a full disk and put an empty file in place.
//
// A destination that is a special file (a device, a pipe, a socket) or a
// link to anything but a regular file is never written through. A link to
// a regular file has its target replaced and stays a link.
class SafeFile
{
public:
    enum Mode {
        // Replace the destination when it exists.
        Replace,
        // Fail when the destination exists (or appears before the rename).
        CreateNew
    };

    explicit SafeFile(const QString &destination, Mode mode = Replace);
    ~SafeFile();

    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // Checks the destination and makes the temporary file.
    bool open();
    // What writers such as QImageWriter and QPdfWriter write into; unbuffered,
    // and the first failed write is remembered, so commit() fails even when
    // the writer ignored it. Valid between open() and commit()/cancel().
    QIODevice *device() const;
    bool write(const QByteArray &data);
    // Syncs the data and gives the temporary file the destination's name.
    bool commit();
    // Removes the temporary file; the destination stays as it was.
    void cancel();

    // The file that is replaced: the destination, or a link's target.
    QString target() const;
    // Why it failed, for a message that names the file itself (the
    // system's reason, e.g. "No space left on device"); empty while nothing
    // failed.
    QString errorString() const;

    // Writes `data` as the whole new contents of `destination`.
    static bool writeAll(const QString &destination, const QByteArray &data,
                         QString *error = nullptr, Mode mode = Replace);
    // Lets `write` fill the file through `device`; `write` returns false
    // (with its reason in `why`) to give up. Nothing is replaced then.
    static bool writeWith(const QString &destination,
                          const std::function<bool(QIODevice &device, QString *why)> &write,
                          QString *error = nullptr, Mode mode = Replace);
    // Whether `path` may be replaced: missing (not a dangling link), a
    // regular file, or a link to one. The reason otherwise.
    static bool isReplaceable(const QString &path, QString *why = nullptr);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // SAFEFILE_H
