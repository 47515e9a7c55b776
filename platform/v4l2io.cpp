#include "v4l2io.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
class SystemV4l2Io : public V4l2Io
{
public:
    int open(const QString &path) override
    {
        // Non-blocking: a query must never wait for a frame, and a node that
        // another program streams from can still be asked.
        // Read and write, as a capture opens it: a node the user may not
        // capture from answers EACCES here too.
        int fd;
        do {
            fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        return fd >= 0 ? fd : -errno;
    }

    void close(int fd) override { ::close(fd); }

    int ioctl(int fd, unsigned long request, void *argument) override
    {
        int result;
        do {
            result = ::ioctl(fd, request, argument);
        } while (result < 0 && errno == EINTR);
        return result < 0 ? errno : 0;
    }
};
} // namespace

V4l2Io::~V4l2Io() = default;

std::shared_ptr<V4l2Io> V4l2Io::system()
{
    static const std::shared_ptr<V4l2Io> io = std::make_shared<SystemV4l2Io>();
    return io;
}
