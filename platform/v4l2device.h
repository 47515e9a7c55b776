#ifndef V4L2DEVICE_H
#define V4L2DEVICE_H

#include "v4l2io.h"

#include <QList>
#include <QSize>
#include <QString>

#include <memory>

// One way the camera can deliver frames: a size in a pixel format at the
// highest frame rate the camera offers for it.
struct V4l2Mode
{
    QSize size;
    quint32 pixelFormat = 0;
    double framesPerSecond = 0;

    bool isCompressed() const;
    bool operator==(const V4l2Mode &other) const;
};

// One entry of a menu control: the index the control takes, and its name
// (or, for an integer menu, its number as text).
struct V4l2MenuItem
{
    qint64 index = 0;
    QString name;
};

// A control as the camera describes it, with its value when it was read.
// `type` and `flags` are the V4L2 ones (V4L2_CTRL_TYPE_*, V4L2_CTRL_FLAG_*).
struct V4l2Control
{
    quint32 id = 0;
    int type = 0;
    QString name;
    qint64 minimum = 0;
    qint64 maximum = 0;
    qint64 step = 1;
    qint64 defaultValue = 0;
    quint32 flags = 0;
    QList<V4l2MenuItem> menu;
    qint64 value = 0;
    // False when the value could not be read (write-only, or refused).
    bool hasValue = false;

    bool isReadOnly() const;
    bool isInactive() const;
    // Whether the user may change it now.
    bool isEditable() const;
    // A heading that groups the controls after it, with no value.
    bool isClassHeading() const;
    // Whether `candidate` is a value the camera describes as valid.
    bool accepts(qint64 candidate) const;
};

// One V4L2 device node, open for as long as the object lives. Every call
// goes through a V4l2Io, so tests can put a scripted device in the kernel's
// place. A failed call leaves its errno in lastError(); ENODEV there means
// the camera is gone.
class V4l2Device
{
public:
    explicit V4l2Device(std::shared_ptr<V4l2Io> io = V4l2Io::system());
    ~V4l2Device();
    V4l2Device(const V4l2Device &) = delete;
    V4l2Device &operator=(const V4l2Device &) = delete;

    bool open(const QString &path);
    void close();
    bool isOpen() const;
    QString path() const;
    int lastError() const;
    // The camera was unplugged while the node was open.
    bool isGone() const;

    // VIDIOC_QUERYCAP: whether the node can capture video (not only
    // metadata), and the camera's name.
    bool canCapture();
    QString cardName();
    // Whether another program holds the node's capture: VIDIOC_REQBUFS for
    // no buffers, which frees none a stream holds, answers EBUSY then.
    bool isCaptureBusy();

    // VIDIOC_ENUM_FMT, ENUM_FRAMESIZES and ENUM_FRAMEINTERVALS: every
    // (format, size) the camera offers with its highest rate.
    QList<V4l2Mode> allModes();
    // One mode per size, smallest first (preferredModes of allModes).
    QList<V4l2Mode> modes();

    // VIDIOC_QUERYCTRL (walking with V4L2_CTRL_FLAG_NEXT_CTRL, so extended
    // controls are included) and QUERYMENU, with each control's value.
    // Disabled controls and kinds the program cannot edit are left out.
    QList<V4l2Control> controls();
    // G_CTRL for the user class, G_EXT_CTRLS for the others.
    bool control(quint32 id, qint64 *value);
    // S_CTRL or S_EXT_CTRLS likewise. The camera may round the value.
    bool setControl(quint32 id, qint64 value);

    // For every size, the mode with the highest rate; a compressed format
    // (MJPG) only where it is faster than every uncompressed one, which
    // costs the camera no quality. Sizes in formats the capture cannot
    // decode are left out.
    static QList<V4l2Mode> preferredModes(const QList<V4l2Mode> &all);
    // Whether the capture can decode frames of this pixel format.
    static bool isDecodable(quint32 pixelFormat);
    // "MJPG" for the four characters of a pixel format.
    static QString fourccText(quint32 pixelFormat);

private:
    int call(unsigned long request, void *argument);
    QList<QSize> frameSizes(quint32 pixelFormat);
    double highestRate(quint32 pixelFormat, QSize size);
    bool queryControl(quint32 id, V4l2Control *control);
    QList<V4l2MenuItem> menuItems(const V4l2Control &control);

    std::shared_ptr<V4l2Io> m_io;
    int m_fd = -1;
    QString m_path;
    int m_lastError = 0;
};

#endif // V4L2DEVICE_H
