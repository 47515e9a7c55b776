/*
 * Serves scripted V4L2 device nodes from memory, answering open, close and ioctl the way a UVC
 * camera's driver does. Nodes are kept by path, and each descriptor records the path and the
 * node's generation, so a descriptor opened before an unplug or a replug fails with ENODEV while
 * new opens see the new node. ioctl resolves the descriptor under one mutex, then hands off to the
 * enumeration, query and get/set helpers, which read or change the node's Control list. Control
 * calls are logged in order. uvcFormats and uvcControls build a typical camera for addNode.
 */
#include "fakev4l2.h"

#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <linux/videodev2.h>

namespace {
// By address and size: some of the kernel's records are packed, and a
// reference to their fields cannot be bound.
void copyText(void *target, size_t size, const QString &text)
{
    // At most size - 1 bytes are kept, so the memset leaves a terminating zero; for a 32-byte
    // field a 40-byte name is cut to 31 bytes.
    const QByteArray bytes = text.toUtf8().left(int(size) - 1);
    std::memset(target, 0, size);
    std::memcpy(target, bytes.constData(), size_t(bytes.size()));
}

bool isMenu(int type)
{
    // Only these two types have entries that VIDIOC_QUERYMENU enumerates; a query for any other
    // type gets EINVAL.
    return type == V4L2_CTRL_TYPE_MENU || type == V4L2_CTRL_TYPE_INTEGER_MENU;
}

bool isControlCall(unsigned long request)
{
    // These requests are the ones logged in m_calls, even when the descriptor itself is bad.
    return request == VIDIOC_G_CTRL || request == VIDIOC_S_CTRL || request == VIDIOC_G_EXT_CTRLS
           || request == VIDIOC_S_EXT_CTRLS;
}
} // namespace

FakeV4l2::FakeV4l2() = default;

FakeV4l2::~FakeV4l2() = default;

// Returns a negative errno on failure and a descriptor from 100 upward otherwise. ioctl, by
// contrast, returns a positive errno.
int FakeV4l2::open(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    if (!m_nodes.contains(path))
        return -ENOENT;
    const int fd = m_nextFd++;
    // The generation stored here lets a later addNode at the same path make this descriptor dead.
    m_open.insert(fd, {path, m_generations.value(path)});
    return fd;
}

void FakeV4l2::close(int fd)
{
    QMutexLocker locker(&m_mutex);
    m_open.remove(fd);
}

void FakeV4l2::addNode(const QString &path, const Node &node)
{
    QMutexLocker locker(&m_mutex);
    Node added = node;
    if (added.deviceCaps == 0)
        added.deviceCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    // Sorting by id lets queryControl's NEXT_CTRL walk take the first id above the asked one as
    // the next control.
    std::sort(added.controls.begin(), added.controls.end(),
              [](const Control &a, const Control &b) { return a.id < b.id; });
    m_nodes.insert(path, added);
    // Every addNode takes a fresh generation, even at a path already in use, so descriptors of the
    // earlier node answer ENODEV.
    m_generations.insert(path, m_nextGeneration++);
}

void FakeV4l2::unplug(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    // The node's descriptors stay in m_open; nodeOf then finds no node and answers ENODEV until
    // they are closed.
    m_nodes.remove(path);
    m_generations.remove(path);
}

bool FakeV4l2::hasNode(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    return m_nodes.contains(path);
}

qint64 FakeV4l2::value(const QString &path, quint32 id) const
{
    QMutexLocker locker(&m_mutex);
    const auto node = m_nodes.constFind(path);
    // An unknown path and an unknown control both read as 0, the same as a control whose value is
    // 0.
    if (node == m_nodes.constEnd())
        return 0;
    for (const Control &control : node->controls) {
        if (control.id == id)
            return control.value;
    }
    return 0;
}

void FakeV4l2::setValue(const QString &path, quint32 id, qint64 value)
{
    QMutexLocker locker(&m_mutex);
    // Unlike setControl, this skips the checks for range, step, read-only and inactive controls.
    if (m_nodes.contains(path)) {
        if (Control *control = findControl(m_nodes[path], id))
            control->value = value;
    }
}

void FakeV4l2::setFailure(const QString &path, quint32 id, int error)
{
    QMutexLocker locker(&m_mutex);
    if (m_nodes.contains(path)) {
        if (Control *control = findControl(m_nodes[path], id))
            control->failSetWith = error;
    }
}

void FakeV4l2::setFlags(const QString &path, quint32 id, quint32 flags)
{
    QMutexLocker locker(&m_mutex);
    if (m_nodes.contains(path)) {
        if (Control *control = findControl(m_nodes[path], id))
            control->flags = flags;
    }
}

QList<FakeV4l2::Call> FakeV4l2::calls() const
{
    QMutexLocker locker(&m_mutex);
    // Returns a copy made under the lock, so a test can read it while the capture thread keeps
    // calling.
    return m_calls;
}

void FakeV4l2::clearCalls()
{
    QMutexLocker locker(&m_mutex);
    m_calls.clear();
}

int FakeV4l2::openDescriptors() const
{
    QMutexLocker locker(&m_mutex);
    return m_open.size();
}

// Expects m_mutex held. Gives EBADF for a descriptor never opened or already closed, and ENODEV
// when its node is gone or was replaced.
FakeV4l2::Node *FakeV4l2::nodeOf(int fd, int *error)
{
    const auto open = m_open.constFind(fd);
    if (open == m_open.constEnd()) {
        *error = EBADF;
        return nullptr;
    }
    // A node plugged in again is another device; the old descriptor stays dead.
    if (!m_nodes.contains(open->path) || m_generations.value(open->path) != open->generation) {
        *error = ENODEV;
        return nullptr;
    }
    *error = 0;
    // The pointer is into m_nodes, so it is valid only while the lock is held.
    return &m_nodes[open->path];
}

FakeV4l2::Control *FakeV4l2::findControl(Node &node, quint32 id)
{
    for (Control &control : node.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

// A control with no master is always active. With a master, it is active only while the master's
// value equals masterManualValue. With auto exposure at its default 3, the exposure time is
// inactive until the master is set to V4L2_EXPOSURE_MANUAL. A masterId with no matching control
// leaves the control active.
bool FakeV4l2::isInactive(Node &node, const Control &control)
{
    if (control.masterId == 0)
        return false;
    const Control *master = findControl(node, control.masterId);
    return master && master->value != control.masterManualValue;
}

// Returns 0 or a positive errno, not -1 with errno set.
int FakeV4l2::ioctl(int fd, unsigned long request, void *argument)
{
    QMutexLocker locker(&m_mutex);
    int error = 0;
    Node *node = nodeOf(fd, &error);
    if (!node) {
        // A control call on a dead descriptor is still logged, with id and value 0, so tests see
        // the failed attempt.
        if (isControlCall(request))
            m_calls.append({request, 0, 0, error});
        return error;
    }

    switch (request) {
    case VIDIOC_QUERYCAP: {
        auto *caps = static_cast<v4l2_capability *>(argument);
        std::memset(caps, 0, sizeof(*caps));
        copyText(caps->driver, sizeof(caps->driver), QStringLiteral("uvcvideo"));
        copyText(caps->card, sizeof(caps->card), node->card);
        copyText(caps->bus_info, sizeof(caps->bus_info), QStringLiteral("usb-0000:00:14.0-1"));
        caps->version = 0x060100;
        caps->device_caps = node->deviceCaps;
        // capabilities covers the whole device, and V4L2_CAP_DEVICE_CAPS tells the caller that
        // device_caps is filled.
        caps->capabilities = node->deviceCaps | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE
                             | V4L2_CAP_DEVICE_CAPS;
        return 0;
    }
    case VIDIOC_ENUM_FMT:
        return enumFormat(*node, argument);
    case VIDIOC_ENUM_FRAMESIZES:
        return enumFrameSizes(*node, argument);
    case VIDIOC_ENUM_FRAMEINTERVALS:
        return enumFrameIntervals(*node, argument);
    case VIDIOC_QUERYCTRL:
        return queryControl(*node, argument);
    case VIDIOC_QUERYMENU:
        return queryMenu(*node, argument);
    case VIDIOC_G_CTRL: {
        auto *single = static_cast<v4l2_control *>(argument);
        qint64 value = 0;
        const int result = getControl(*node, single->id, &value);
        // The value is narrowed to the 32 bits of the single-control record.
        if (result == 0)
            single->value = qint32(value);
        m_calls.append({request, single->id, value, result});
        return result;
    }
    case VIDIOC_S_CTRL: {
        auto *single = static_cast<v4l2_control *>(argument);
        const int result = setControl(*node, single->id, single->value);
        // The log keeps the requested value. On success the record gets back the stored one: with
        // automatic white balance off, asking 4603 for the temperature (minimum 2800, step 10)
        // returns 4600.
        m_calls.append({request, single->id, single->value, result});
        if (result == 0) {
            const Control *control = findControl(*node, single->id);
            single->value = qint32(control->value);
        }
        return result;
    }
    case VIDIOC_G_EXT_CTRLS:
    case VIDIOC_S_EXT_CTRLS: {
        auto *list = static_cast<v4l2_ext_controls *>(argument);
        const bool set = request == VIDIOC_S_EXT_CTRLS;
        for (quint32 i = 0; i < list->count; ++i) {
            v4l2_ext_control &single = list->controls[i];
            // All controls of one call belong to the class it names.
            int result = V4L2_CTRL_ID2WHICH(single.id) == list->which ? 0 : EINVAL;
            qint64 value = set ? single.value : 0;
            if (result == 0)
                result = set ? setControl(*node, single.id, value)
                             : getControl(*node, single.id, &value);
            m_calls.append({request, single.id, value, result});
            // Stops at the first failure and reports its index in error_idx. Sets made before it
            // stay applied.
            if (result != 0) {
                list->error_idx = i;
                return result;
            }
            // Values are written back only on a get, and only for controls read successfully.
            if (!set)
                single.value = qint32(value);
        }
        return 0;
    }
    default:
        // Any other request is answered as unsupported.
        return ENOTTY;
    }
}

int FakeV4l2::enumFormat(Node &node, void *argument)
{
    auto *format = static_cast<v4l2_fmtdesc *>(argument);
    // Only the single-planar capture type is served. An index past the list ends the enumeration
    // with EINVAL.
    if (format->type != V4L2_BUF_TYPE_VIDEO_CAPTURE || format->index >= quint32(node.formats.size()))
        return EINVAL;
    const Format &offered = node.formats.at(int(format->index));
    format->pixelformat = offered.pixelFormat;
    // MJPEG is the only format flagged as compressed.
    format->flags = offered.pixelFormat == V4L2_PIX_FMT_MJPEG ? V4L2_FMT_FLAG_COMPRESSED : 0;
    copyText(format->description, sizeof(format->description), offered.description);
    return 0;
}

int FakeV4l2::enumFrameSizes(Node &node, void *argument)
{
    auto *entry = static_cast<v4l2_frmsizeenum *>(argument);
    for (const Format &format : qAsConst(node.formats)) {
        if (format.pixelFormat != entry->pixel_format)
            continue;
        // An index past the sizes ends the enumeration; an unknown pixel format also gets EINVAL.
        if (entry->index >= quint32(format.sizes.size()))
            return EINVAL;
        const QSize size = format.sizes.at(int(entry->index)).size;
        entry->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        entry->discrete.width = quint32(size.width());
        entry->discrete.height = quint32(size.height());
        return 0;
    }
    return EINVAL;
}

int FakeV4l2::enumFrameIntervals(Node &node, void *argument)
{
    auto *entry = static_cast<v4l2_frmivalenum *>(argument);
    for (const Format &format : qAsConst(node.formats)) {
        if (format.pixelFormat != entry->pixel_format)
            continue;
        for (const FrameSize &size : format.sizes) {
            if (size.size != QSize(int(entry->width), int(entry->height)))
                continue;
            if (entry->index >= quint32(size.rates.size()))
                return EINVAL;
            entry->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            entry->discrete.numerator = 1;
            // A rate in frames per second becomes the interval 1/rate; 30 gives 1/30 s.
            entry->discrete.denominator = quint32(size.rates.at(int(entry->index)));
            return 0;
        }
    }
    return EINVAL;
}

int FakeV4l2::queryControl(Node &node, void *argument)
{
    auto *query = static_cast<v4l2_queryctrl *>(argument);
    const quint32 asked = query->id;
    const bool next = asked & V4L2_CTRL_FLAG_NEXT_CTRL;
    // Both NEXT flags are stripped to get the id, but only NEXT_CTRL makes a walk. Asking
    // NEXT_CTRL with id 0 returns the lowest id, which in uvcControls is the user-class heading.
    const quint32 id = asked & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
    const Control *found = nullptr;
    for (const Control &control : qAsConst(node.controls)) {
        if (next ? control.id > id : control.id == id) {
            found = &control;
            break;
        }
    }
    if (!found)
        return EINVAL;
    std::memset(query, 0, sizeof(*query));
    query->id = found->id;
    query->type = quint32(found->type);
    copyText(query->name, sizeof(query->name), found->name);
    query->minimum = qint32(found->minimum);
    query->maximum = qint32(found->maximum);
    query->step = qint32(found->step);
    query->default_value = qint32(found->defaultValue);
    query->flags = found->flags;
    // INACTIVE is worked out from the master at each query; it is never stored in flags.
    if (isInactive(node, *found))
        query->flags |= V4L2_CTRL_FLAG_INACTIVE;
    // The driver marks the automatic modes: setting them changes others.
    for (const Control &other : qAsConst(node.controls)) {
        // A control that others follow is a master, such as auto exposure, on which the exposure
        // time depends.
        if (other.masterId == found->id)
            query->flags |= V4L2_CTRL_FLAG_UPDATE;
    }
    // A class heading can be neither read nor written.
    if (found->type == V4L2_CTRL_TYPE_CTRL_CLASS)
        query->flags |= V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_WRITE_ONLY;
    return 0;
}

int FakeV4l2::queryMenu(Node &node, void *argument)
{
    auto *entry = static_cast<v4l2_querymenu *>(argument);
    const Control *control = findControl(node, entry->id);
    if (!control || !isMenu(control->type))
        return EINVAL;
    const qint64 index = entry->index;
    // The range is checked before the list. Empty names are gaps that answer EINVAL; in the
    // auto-exposure menu only entries 1 and 3 answer.
    if (index < control->minimum || index > control->maximum)
        return EINVAL;
    if (control->type == V4L2_CTRL_TYPE_INTEGER_MENU) {
        if (index >= control->integerMenu.size())
            return EINVAL;
        entry->value = control->integerMenu.at(int(index));
        return 0;
    }
    if (index >= control->menu.size() || control->menu.at(int(index)).isEmpty())
        return EINVAL;
    copyText(entry->name, sizeof(entry->name), control->menu.at(int(index)));
    return 0;
}

int FakeV4l2::getControl(Node &node, quint32 id, qint64 *value)
{
    const Control *control = findControl(node, id);
    if (!control)
        return EINVAL;
    // Class headings and write-only controls cannot be read.
    if (control->type == V4L2_CTRL_TYPE_CTRL_CLASS || (control->flags & V4L2_CTRL_FLAG_WRITE_ONLY))
        return EACCES;
    *value = control->value;
    return 0;
}

int FakeV4l2::setControl(Node &node, quint32 id, qint64 value)
{
    Control *control = findControl(node, id);
    if (!control)
        return EINVAL;
    // A scripted failure comes before the read-only and inactive rules, so it wins over them.
    if (control->failSetWith != 0)
        return control->failSetWith;
    if (control->type == V4L2_CTRL_TYPE_CTRL_CLASS || (control->flags & V4L2_CTRL_FLAG_READ_ONLY))
        return EACCES;
    // The camera keeps no value for a control its automatic mode drives.
    if (isInactive(node, *control))
        return EACCES;
    // A menu value outside the range gives ERANGE, and a gap gives EINVAL. A button accepts any
    // value and stores nothing.
    switch (control->type) {
    case V4L2_CTRL_TYPE_MENU:
    case V4L2_CTRL_TYPE_INTEGER_MENU: {
        if (value < control->minimum || value > control->maximum)
            return ERANGE;
        const bool present = control->type == V4L2_CTRL_TYPE_MENU
                                 ? value < control->menu.size() && !control->menu.at(int(value)).isEmpty()
                                 : value < control->integerMenu.size();
        if (!present)
            return EINVAL;
        control->value = value;
        return 0;
    }
    case V4L2_CTRL_TYPE_BUTTON:
        return 0;
    case V4L2_CTRL_TYPE_BOOLEAN:
        // Any nonzero value is stored as 1.
        control->value = value ? 1 : 0;
        return 0;
    default: {
        // Held inside the range, then rounded to the nearest step.
        const qint64 step = qMax<qint64>(1, control->step);
        const qint64 bounded = qBound(control->minimum, value, control->maximum);
        // Rounds half up from the minimum. For focus (0 to 250, step 5), 123 gives 0 + (123 + 2) /
        // 5 * 5 = 125, and 300 is first held at 250. When the maximum is off the grid, as with 0
        // to 8 in steps of 3, the value 8 rounds to 9 and is stepped back to 6.
        qint64 rounded = control->minimum + (bounded - control->minimum + step / 2) / step * step;
        if (rounded > control->maximum)
            rounded -= step;
        control->value = rounded;
        return 0;
    }
    }
}

QList<FakeV4l2::Format> FakeV4l2::uvcFormats(const QList<QSize> &sizes)
{
    Format yuyv{V4L2_PIX_FMT_YUYV, QStringLiteral("YUYV 4:2:2"), {}};
    Format mjpg{V4L2_PIX_FMT_MJPEG, QStringLiteral("Motion-JPEG"), {}};
    for (const QSize &size : sizes) {
        // USB 2 carries about 30 uncompressed VGA frames a second.
        const qint64 area = qint64(size.width()) * size.height();
        // VGA and smaller sizes offer all six YUYV rates. Up to 1280x720 they offer 10 and 5, and
        // larger sizes offer only 5.
        const int uncompressed = area <= 640 * 480 ? 30 : (area <= 1280 * 720 ? 10 : 5);
        QList<int> rates;
        for (const int rate : {30, 25, 20, 15, 10, 5}) {
            if (rate <= uncompressed)
                rates.append(rate);
        }
        yuyv.sizes.append({size, rates});
        // MJPG offers every rate at every size.
        mjpg.sizes.append({size, {30, 25, 20, 15, 10, 5}});
    }
    // YUYV comes first, so it is format index 0 in VIDIOC_ENUM_FMT.
    return {yuyv, mjpg};
}

QList<FakeV4l2::Control> FakeV4l2::uvcControls()
{
    // The default is also the starting value.
    auto integer = [](quint32 id, const char *name, qint64 min, qint64 max, qint64 step, qint64 def) {
        Control control;
        control.id = id;
        control.type = V4L2_CTRL_TYPE_INTEGER;
        control.name = QString::fromLatin1(name);
        control.minimum = min;
        control.maximum = max;
        control.step = step;
        control.defaultValue = def;
        control.value = def;
        return control;
    };
    auto boolean = [&](quint32 id, const char *name, bool def) {
        Control control = integer(id, name, 0, 1, 1, def);
        control.type = V4L2_CTRL_TYPE_BOOLEAN;
        return control;
    };
    auto heading = [&](quint32 id, const char *name) {
        Control control = integer(id, name, 0, 0, 0, 0);
        control.type = V4L2_CTRL_TYPE_CTRL_CLASS;
        control.step = 0;
        return control;
    };
    auto menu = [&](quint32 id, const char *name, QStringList entries, qint64 def) {
        // The maximum is the last index; three entries give the range 0 to 2.
        Control control = integer(id, name, 0, entries.size() - 1, 1, def);
        control.type = V4L2_CTRL_TYPE_MENU;
        control.menu = std::move(entries);
        return control;
    };
    // The follower is active only while its master holds `manual`. The white-balance temperature
    // follows automatic white balance at 0, and the focus follows automatic focus at 0.
    auto follows = [](Control control, quint32 master, qint64 manual) {
        control.masterId = master;
        control.masterManualValue = manual;
        return control;
    };
    // The list is not in id order (the focus value comes before automatic focus); addNode sorts
    // it.
    return {
        heading(V4L2_CID_USER_CLASS, "User Controls"),
        integer(V4L2_CID_BRIGHTNESS, "Brightness", -64, 64, 1, 0),
        integer(V4L2_CID_CONTRAST, "Contrast", 0, 64, 1, 32),
        integer(V4L2_CID_SATURATION, "Saturation", 0, 128, 1, 64),
        integer(V4L2_CID_HUE, "Hue", -40, 40, 1, 0),
        boolean(V4L2_CID_AUTO_WHITE_BALANCE, "White Balance, Automatic", true),
        integer(V4L2_CID_GAMMA, "Gamma", 72, 500, 1, 100),
        integer(V4L2_CID_GAIN, "Gain", 0, 100, 1, 0),
        menu(V4L2_CID_POWER_LINE_FREQUENCY, "Power Line Frequency",
             {QStringLiteral("Disabled"), QStringLiteral("50 Hz"), QStringLiteral("60 Hz")}, 1),
        follows(integer(V4L2_CID_WHITE_BALANCE_TEMPERATURE, "White Balance Temperature", 2800, 6500,
                        10, 4600),
                V4L2_CID_AUTO_WHITE_BALANCE, 0),
        integer(V4L2_CID_SHARPNESS, "Sharpness", 0, 6, 1, 3),
        integer(V4L2_CID_BACKLIGHT_COMPENSATION, "Backlight Compensation", 0, 2, 1, 1),
        heading(V4L2_CID_CAMERA_CLASS, "Camera Controls"),
        // UVC cameras rarely offer the fully automatic mode: a menu with gaps.
        menu(V4L2_CID_EXPOSURE_AUTO, "Auto Exposure",
             {QString(), QStringLiteral("Manual Mode"), QString(),
              QStringLiteral("Aperture Priority Mode")},
             3),
        follows(integer(V4L2_CID_EXPOSURE_ABSOLUTE, "Exposure Time, Absolute", 3, 2047, 1, 250),
                V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL),
        follows(integer(V4L2_CID_FOCUS_ABSOLUTE, "Focus, Absolute", 0, 250, 5, 125),
                V4L2_CID_FOCUS_AUTO, 0),
        boolean(V4L2_CID_FOCUS_AUTO, "Focus, Automatic Continuous", true),
        integer(V4L2_CID_ZOOM_ABSOLUTE, "Zoom, Absolute", 100, 500, 1, 100),
    };
}
