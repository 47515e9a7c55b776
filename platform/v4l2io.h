#ifndef V4L2IO_H
#define V4L2IO_H

#include <QString>

#include <memory>

// The system calls through which a V4L2 device node is reached. The kernel
// answers them in the program; tests and the simulated microscope answer
// them with a scripted device, so that every path through the device code
// (an unplugged camera, a refused value) can be taken without hardware.
class V4l2Io
{
public:
    virtual ~V4l2Io();

    // A descriptor for the node, or -errno.
    virtual int open(const QString &path) = 0;
    virtual void close(int fd) = 0;
    // 0, or the errno with which the request failed.
    virtual int ioctl(int fd, unsigned long request, void *argument) = 0;

    // The kernel's calls.
    static std::shared_ptr<V4l2Io> system();
};

#endif // V4L2IO_H
