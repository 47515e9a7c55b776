#ifndef LISTFILE_H
#define LISTFILE_H

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Photo;

// The file that keeps one gallery's entries between runs: a Qt data stream
// (default version, big-endian) of a signed 32-bit count of the entries,
// then a (path, caption) record for each entry, to the end of the file.
// Every entry is written, whether its file can be seen or not: a drive that
// is not mounted must not empty the gallery. The count only drives the
// progress shown while reading.
class ListFile
{
public:
    using PhotoList = std::vector<std::unique_ptr<Photo>>;
    // Takes one record read from the file, with the progress so far ("66%").
    using Accept = std::function<void(std::unique_ptr<Photo> photo, const QString &percent)>;

    // The file `name` in `folder`; writing creates the folder when missing.
    ListFile(const QString &folder, const QString &name);

    QString path() const { return m_path; }
    // Why the last write failed, or what damage the last read found.
    QString errorString() const { return m_error; }

    // Replaces the file with `entries` through SafeFile: a failure, a crash
    // or a full disk leaves the previous list as it was. A list that is a
    // special file, or a link to anything but a regular file, is never
    // replaced.
    bool write(const PhotoList &entries);

    // Hands every record to `accept`, in file order, without looking at the
    // files they name (that happens when an entry is shown or used). A
    // missing file reads as an empty list. Reading a damaged file stops
    // where the damage begins; the file is then kept beside the list as
    // damagedCopyPath() for the user, and read() returns false.
    bool read(const Accept &accept);
    QString damagedCopyPath() const { return m_path + QStringLiteral(".damaged"); }
    // False after a read that found the file damaged or unreadable and
    // could not keep a copy of it: writing the list then would lose it.
    bool mayBeReplaced() const { return !m_unkept; }

private:
    void keepDamaged(const QString &why);

    QString m_folder;
    QString m_path;
    QString m_error;
    bool m_unkept = false;
};

#endif // LISTFILE_H
