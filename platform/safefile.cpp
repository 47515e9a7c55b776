/*
 * Writes a file by filling a hidden temporary file beside its target, and renames that file over
 * the target only after every write succeeded and the data was synced. SafeFile::open() checks the
 * destination and resolves links (resolveTarget), then creates the temporary file with the old
 * file's permissions (makeTemporary). Writes go through CheckedDevice, which records the first
 * failed pwrite. commit() syncs, closes and renames (moveIntoPlace), then syncs the folder. Any
 * failure removes the temporary file and keeps the first reason, and the destructor cancels, so an
 * uncommitted SafeFile leaves the destination untouched.
 */
#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The C library's message for an errno value, decoded from the locale's encoding.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The process's file-creation mask, read without changing it (umask() can
// only be read by setting it, which races with other threads).
mode_t creationMask()
{
    // Read once per process and cached; a later umask() change is not seen.
    static const mode_t mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:"))
                    return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
            }
        }
        // Falls back to 022 (group and others lose write permission) when /proc cannot be read or
        // has no Umask line.
        return mode_t(022);
    }();
    return mask;
}

// Writes straight to a file descriptor and remembers the first failure.
// Positioned writes, so writers that seek (TIFF) work too.
class CheckedDevice : public QIODevice
{
public:
    explicit CheckedDevice(int fd)
        : m_fd(fd)
    {
        // Opened as soon as it is built, and unbuffered, so each write reaches writeData at once
        // and no data waits in a Qt buffer where its failure could go unnoticed.
        QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    int failure() const { return m_failure; }
    // Random access: QIODevice::seek moves pos(), which the positioned reads and writes use as
    // their offset.
    bool isSequential() const override { return false; }

    qint64 size() const override
    {
        struct stat info;
        return ::fstat(m_fd, &info) == 0 ? qint64(info.st_size) : 0;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        for (;;) {
            // Reads at pos() without moving the descriptor's own offset; an interrupted read is
            // retried, and any other error gives -1.
            const ssize_t got = ::pread(m_fd, data, size_t(maxSize), off_t(pos()));
            if (got >= 0)
                return got;
            if (errno != EINTR)
                return -1;
        }
    }

    qint64 writeData(const char *data, qint64 length) override
    {
        // After one failure every later write fails too, so a writer cannot carry on past a gap in
        // the file.
        if (m_failure)
            return -1;
        qint64 written = 0;
        while (written < length) {
            const ssize_t n = ::pwrite(m_fd, data + written, size_t(length - written),
                                       off_t(pos() + written));
            if (n < 0 && errno == EINTR)
                continue;
            // A write of zero bytes is taken as a full disk so that the loop cannot spin, e.g. 100
            // bytes of which 60 went out and the next pwrite returns 0 record ENOSPC.
            if (n <= 0) {
                m_failure = n < 0 ? errno : ENOSPC;
                setErrorString(systemError(m_failure));
                return -1;
            }
            written += n;
        }
        return written;
    }

private:
    int m_fd;
    int m_failure = 0;
};

} // namespace

struct SafeFile::Private
{
    QString destination;
    Mode mode;
    QString target;
    QString temporary;
    int fd = -1;
    std::unique_ptr<CheckedDevice> device;
    QString error;

    // Keeps only the first reason, so a failure during cleanup cannot hide the cause.
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }
    bool failErrno(int number) { return fail(systemError(number)); }

    // Closes the device before the descriptor it writes to, then deletes the temporary file by
    // name; fd and temporary are reset, so a second call does nothing.
    void removeTemporary()
    {
        device.reset();
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!temporary.isEmpty())
            ::unlink(QFile::encodeName(temporary).constData());
        temporary.clear();
    }

    bool resolveTarget();
    bool makeTemporary();
    bool moveIntoPlace();
};

bool SafeFile::Private::resolveTarget()
{
    QString why;
    // Refuses special files, links to them and links to nothing before anything is created.
    if (!SafeFile::isReplaceable(destination, &why))
        return fail(why);
    const QFileInfo info(destination);
    if (info.exists() && mode == CreateNew)
        return fail(QCoreApplication::translate("SafeFile", "The file exists already"));
    // For a link, its canonical target is what gets replaced, so the link itself survives the
    // rename; other paths are made absolute.
    target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    return true;
}

bool SafeFile::Private::makeTemporary()
{
    const QFileInfo info(target);
    // Hidden, and never one of the names the program gives its own files.
    const QString pattern =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
    QByteArray name = QFile::encodeName(pattern);
    // mkostemp replaces the six X with a unique suffix and creates the file exclusively; O_CLOEXEC
    // keeps the descriptor out of child processes.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return failErrno(errno);
    temporary = QFile::decodeName(name);

    struct stat old;
    const QByteArray targetName = QFile::encodeName(target);
    // The new file takes the old one's permission bits, and under root its owner too, so a
    // replacement does not change who may read it. A new file gets 0666 minus the creation mask,
    // e.g. 0644 with mask 022.
    if (::stat(targetName.constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0))
            (void)::fchown(fd, old.st_uid, old.st_gid);
    } else {
        ::fchmod(fd, 0666 & ~creationMask());
    }
    device = std::make_unique<CheckedDevice>(fd);
    return true;
}

bool SafeFile::Private::moveIntoPlace()
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    // rename replaces the target in one step, so readers see either the old contents or the new,
    // never a mix.
    if (mode == Replace) {
        if (::rename(from.constData(), to.constData()) != 0)
            return failErrno(errno);
        return true;
    }
    // RENAME_NOREPLACE makes the kernel refuse an existing destination in the same step; EINVAL or
    // ENOSYS means the file system or kernel does not offer it.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return fail(QCoreApplication::translate("SafeFile", "The file exists already"));
    if (errno != EINVAL && errno != ENOSYS)
        return failErrno(errno);
    // File systems without an exclusive rename: a hard link fails on an
    // existing name; where there are no hard links either, check and move.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return fail(QCoreApplication::translate("SafeFile", "The file exists already"));
    struct stat existing;
    // lstat, so even a dangling link at the target counts as an existing file.
    if (::lstat(to.constData(), &existing) == 0)
        return fail(QCoreApplication::translate("SafeFile", "The file exists already"));
    if (::rename(from.constData(), to.constData()) != 0)
        return failErrno(errno);
    return true;
}

SafeFile::SafeFile(const QString &destination, Mode mode)
    : d(new Private)
{
    d->destination = destination;
    d->mode = mode;
}

SafeFile::~SafeFile()
{
    cancel();
}

bool SafeFile::open()
{
    // A second open() after success does nothing; after a failure it keeps failing with the first
    // reason.
    if (d->device)
        return true;
    if (!d->error.isEmpty())
        return false;
    if (d->destination.isEmpty())
        return d->fail(QCoreApplication::translate("SafeFile", "No file name"));
    return d->resolveTarget() && d->makeTemporary();
}

QIODevice *SafeFile::device() const
{
    return d->device.get();
}

bool SafeFile::write(const QByteArray &data)
{
    if (!d->device)
        return d->fail(QCoreApplication::translate("SafeFile", "The file is not open"));
    if (d->device->write(data) == data.size())
        return true;
    return d->failErrno(d->device->failure() ? d->device->failure() : EIO);
}

bool SafeFile::commit()
{
    if (!d->device)
        return d->fail(QCoreApplication::translate("SafeFile", "The file is not open"));
    bool ok = true;
    // A failed write that the writer ignored still fails the commit here, before anything is
    // renamed.
    if (d->device->failure())
        ok = d->failErrno(d->device->failure());
    else if (::fsync(d->fd) != 0)
        ok = d->failErrno(errno);
    // The device goes before the descriptor it uses is closed; close can report a delayed write
    // error, so its result counts too.
    d->device.reset();
    if (::close(d->fd) != 0 && ok)
        ok = d->failErrno(errno);
    d->fd = -1;
    if (ok)
        ok = d->moveIntoPlace();
    if (!ok) {
        d->removeTemporary();
        return false;
    }
    // After the rename the temporary name no longer exists; clearing it keeps cancel() from
    // unlinking that name.
    d->temporary.clear();
    // The new name itself must survive a power loss, not only the data.
    const int folder = ::open(QFile::encodeName(QFileInfo(d->target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to sync the folder does not fail the commit, because the data is already in place.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void SafeFile::cancel()
{
    d->removeTemporary();
}

QString SafeFile::target() const
{
    return d->target;
}

QString SafeFile::errorString() const
{
    return d->error;
}

bool SafeFile::writeAll(const QString &destination, const QByteArray &data, QString *error,
                        Mode mode)
{
    return writeWith(
        destination,
        [&data](QIODevice &device, QString *) { return device.write(data) == data.size(); },
        error, mode);
}

bool SafeFile::writeWith(const QString &destination,
                         const std::function<bool(QIODevice &, QString *)> &write, QString *error,
                         Mode mode)
{
    SafeFile file(destination, mode);
    QString why;
    bool ok = file.open();
    if (ok && !write(*file.device(), &why)) {
        ok = false;
        // The device's own failure says more than the writer's summary.
        const int failure = static_cast<CheckedDevice *>(file.device())->failure();
        file.d->fail(failure ? systemError(failure)
                             : !why.isEmpty() ? why
                                              : QCoreApplication::translate(
                                                    "SafeFile", "The data could not be written"));
    }
    // Skipped once anything failed; the destructor's cancel() then removes the temporary file.
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

bool SafeFile::isReplaceable(const QString &path, QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat link;
    if (::lstat(name.constData(), &link) != 0)
        return errno == ENOENT ? true : refuse(systemError(errno));
    struct stat info = link;
    // For a link, stat follows it, and a failure means it points to nothing that can be reached.
    if (S_ISLNK(link.st_mode) && ::stat(name.constData(), &info) != 0)
        return refuse(QCoreApplication::translate("SafeFile", "A link to nothing"));
    if (!S_ISREG(info.st_mode)) {
        return refuse(S_ISLNK(link.st_mode)
                          ? QCoreApplication::translate("SafeFile", "A link to something that is not a file")
                          : QCoreApplication::translate("SafeFile", "Not a regular file"));
    }
    return true;
}
