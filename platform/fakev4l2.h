#ifndef FAKEV4L2_H
#define FAKEV4L2_H

#include "v4l2io.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

// Scripted V4L2 device nodes that answer the calls of V4l2Device the way
// the kernel's uvcvideo driver does: formats, frame sizes and intervals,
// controls walked with V4L2_CTRL_FLAG_NEXT_CTRL, menus with gaps, values
// clamped to range and step, EINVAL for unknown controls and invalid menu
// entries, EACCES for read-only controls and for controls an automatic mode
// has made inactive, ENODEV on every call once the camera is unplugged. A
// script can also make a control fail with any error. Thread-safe, since
// the simulated camera reads the values from its capture thread.
class FakeV4l2 : public V4l2Io
{
public:
    struct FrameSize
    {
        QSize size;
        // Offered rates in frames per second, as discrete intervals.
        QList<int> rates;
    };

    struct Format
    {
        quint32 pixelFormat = 0;
        QString description;
        QList<FrameSize> sizes;
    };

    struct Control
    {
        quint32 id = 0;
        int type = 0;
        QString name;
        qint64 minimum = 0;
        qint64 maximum = 0;
        qint64 step = 1;
        qint64 defaultValue = 0;
        qint64 value = 0;
        // Flags reported besides INACTIVE, which follows from the master.
        quint32 flags = 0;
        // Menu entries by index; an empty name leaves a gap (EINVAL).
        QStringList menu;
        // For an integer menu, the numbers of its entries.
        QList<qint64> integerMenu;
        // The automatic-mode control this one follows, and the master's
        // value in which this one is active.
        quint32 masterId = 0;
        qint64 masterManualValue = 0;
        // Every set fails with this errno while it is not 0.
        int failSetWith = 0;
    };

    struct Node
    {
        QString card = QStringLiteral("USB Camera");
        // V4L2_CAP_* of the node; a capture node unless changed.
        quint32 deviceCaps = 0;
        QList<Format> formats;
        QList<Control> controls;
    };

    // One call of a control ioctl as the device saw it.
    struct Call
    {
        unsigned long request = 0;
        quint32 id = 0;
        qint64 value = 0;
        int result = 0;
    };

    FakeV4l2();
    ~FakeV4l2() override;

    int open(const QString &path) override;
    void close(int fd) override;
    int ioctl(int fd, unsigned long request, void *argument) override;

    // Plugs in a node at `path` (replacing one there).
    void addNode(const QString &path, const Node &node);
    // Unplugs it: opening fails with ENOENT, and descriptors still open
    // fail every call with ENODEV.
    void unplug(const QString &path);
    bool hasNode(const QString &path) const;

    qint64 value(const QString &path, quint32 id) const;
    // Changes a value behind the program's back (as the camera's own
    // automatic modes do).
    void setValue(const QString &path, quint32 id, qint64 value);
    void setFailure(const QString &path, quint32 id, int error);
    void setFlags(const QString &path, quint32 id, quint32 flags);

    // Control calls (G/S_CTRL, G/S_EXT_CTRLS), oldest first.
    QList<Call> calls() const;
    void clearCalls();
    int openDescriptors() const;

    // What a typical UVC camera offers: YUYV up to 30 frames a second at
    // small sizes and slower at large ones, MJPG at 30 for all of `sizes`.
    static QList<Format> uvcFormats(const QList<QSize> &sizes);
    // A typical UVC camera's controls: the image controls (brightness,
    // contrast, saturation, hue, gamma, sharpness, gain, backlight), white
    // balance automatic/temperature, power-line frequency, exposure
    // automatic/absolute, focus automatic/absolute and zoom, with the
    // control class headings the driver reports.
    static QList<Control> uvcControls();

private:
    struct Open
    {
        QString path;
        // The node plugged in when this descriptor was opened.
        quint64 generation = 0;
    };

    Node *nodeOf(int fd, int *error);
    Control *findControl(Node &node, quint32 id);
    bool isInactive(Node &node, const Control &control);
    int queryControl(Node &node, void *argument);
    int queryMenu(Node &node, void *argument);
    int getControl(Node &node, quint32 id, qint64 *value);
    int setControl(Node &node, quint32 id, qint64 value);
    int enumFormat(Node &node, void *argument);
    int enumFrameSizes(Node &node, void *argument);
    int enumFrameIntervals(Node &node, void *argument);

    mutable QMutex m_mutex;
    QHash<QString, Node> m_nodes;
    QHash<QString, quint64> m_generations;
    QHash<int, Open> m_open;
    QList<Call> m_calls;
    int m_nextFd = 100;
    quint64 m_nextGeneration = 1;
};

#endif // FAKEV4L2_H
