/*
 * Talks to a V4L2 device node through an injected V4l2Io, which performs the open, close and ioctl
 * calls. Every query goes through call(), which stores the result in m_lastError. Once a call
 * returned ENODEV, call() answers ENODEV without touching the node again. Enumerations of formats,
 * sizes, rates, menu entries and controls ask index by index, up to MaxEntries, and stop at the
 * first error. Because the end of a list is also an error, they reset m_lastError afterwards
 * unless the device vanished. preferredModes() then reduces all modes to one per size.
 */
#include "v4l2device.h"

#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <linux/videodev2.h>

namespace {
// Kinds of control the window can edit; strings, bitmasks and compound
// controls are left out.
bool isEditableType(int type)
{
    switch (type) {
    case V4L2_CTRL_TYPE_INTEGER:
    case V4L2_CTRL_TYPE_BOOLEAN:
    case V4L2_CTRL_TYPE_MENU:
    case V4L2_CTRL_TYPE_INTEGER_MENU:
    case V4L2_CTRL_TYPE_BUTTON:
    case V4L2_CTRL_TYPE_CTRL_CLASS:
        return true;
    default:
        return false;
    }
}

bool hasReadableValue(const V4l2Control &control)
{
    // Write-only controls, buttons and class headings have no value to read.
    return !(control.flags & V4L2_CTRL_FLAG_WRITE_ONLY) && control.type != V4L2_CTRL_TYPE_BUTTON
           && control.type != V4L2_CTRL_TYPE_CTRL_CLASS;
}

// A text field of the kernel's records, which need not end in a zero.
// Some records are packed, so the field goes by address and size.

QString fixedText(const void *text, size_t size)
{
    const char *chars = static_cast<const char *>(text);
    // strnlen stops at the field's size, so a full field without a terminating zero is read in
    // full and never past its end.
    return QString::fromUtf8(chars, int(strnlen(chars, size))).trimmed();
}

// Sizes offered for a camera that describes a range rather than a list:
// the common ones inside it, and its largest.
QList<QSize> sizesInRange(const v4l2_frmsize_stepwise &range)
{
    static const QList<QSize> common = {
        {320, 240},   {640, 480},   {800, 600},   {1024, 768},  {1280, 720},
        {1280, 960},  {1280, 1024}, {1600, 1200}, {1920, 1080}, {2048, 1536},
        {2592, 1944}, {3264, 2448}, {3840, 2160}, {4096, 3072}};
    const auto fits = [&](QSize size) {
        const quint32 w = quint32(size.width());
        const quint32 h = quint32(size.height());
        // A size fits when it lies inside the bounds and on the step grid counted from the
        // minimum; a step of 0 or 1 allows every size. E.g. with widths 160 to 1920 in steps of
        // 16, 640 fits (480 is a multiple of 16) but 1000 does not.
        return w >= range.min_width && w <= range.max_width && h >= range.min_height
               && h <= range.max_height && (range.step_width <= 1 || (w - range.min_width) % range.step_width == 0)
               && (range.step_height <= 1 || (h - range.min_height) % range.step_height == 0);
    };
    QList<QSize> sizes;
    for (const QSize &size : common) {
        if (fits(size))
            sizes.append(size);
    }
    // The maximum is offered even when it is not on the common list; it is skipped when either
    // side is zero.
    const QSize largest(int(range.max_width), int(range.max_height));
    if (!largest.isEmpty() && !sizes.contains(largest))
        sizes.append(largest);
    return sizes;
}

double rateOf(const v4l2_fract &interval)
{
    // An interval of 1/30 second gives 30 frames per second; a zero numerator gives 0 rather than
    // a division by zero.
    return interval.numerator > 0 ? double(interval.denominator) / interval.numerator : 0;
}

// Upper bound for every enumeration loop, so a driver that never ends a list cannot keep a loop
// going.
constexpr int MaxEntries = 1024;
} // namespace

bool V4l2Mode::isCompressed() const
{
    return pixelFormat == V4L2_PIX_FMT_MJPEG || pixelFormat == V4L2_PIX_FMT_JPEG;
}

bool V4l2Mode::operator==(const V4l2Mode &other) const
{
    // Rates compare fuzzily with 1 added, because qFuzzyCompare fails near zero; e.g. 0 and 0 are
    // equal, and so are 30 and 30.0000001.
    return size == other.size && pixelFormat == other.pixelFormat
           && qFuzzyCompare(framesPerSecond + 1, other.framesPerSecond + 1);
}

bool V4l2Control::isReadOnly() const
{
    return flags & V4L2_CTRL_FLAG_READ_ONLY;
}

bool V4l2Control::isInactive() const
{
    return flags & V4L2_CTRL_FLAG_INACTIVE;
}

bool V4l2Control::isEditable() const
{
    // Controls that are disabled or grabbed (e.g. while streaming) cannot be changed even when
    // listed.
    return !isClassHeading() && !isReadOnly() && !isInactive()
           && !(flags & (V4L2_CTRL_FLAG_DISABLED | V4L2_CTRL_FLAG_GRABBED));
}

bool V4l2Control::isClassHeading() const
{
    return type == V4L2_CTRL_TYPE_CTRL_CLASS;
}

bool V4l2Control::accepts(qint64 candidate) const
{
    switch (type) {
    case V4L2_CTRL_TYPE_BOOLEAN:
        return candidate == 0 || candidate == 1;
    case V4L2_CTRL_TYPE_MENU:
    case V4L2_CTRL_TYPE_INTEGER_MENU:
        // Only the indices the driver answered for count, since a menu may have gaps.
        return std::any_of(menu.cbegin(), menu.cend(),
                           [&](const V4l2MenuItem &item) { return item.index == candidate; });
    case V4L2_CTRL_TYPE_INTEGER:
        // Integers must lie in the range and on the step grid from the minimum, e.g. minimum 0 and
        // step 5 accept 10 but not 12.
        return candidate >= minimum && candidate <= maximum
               && (step <= 1 || (candidate - minimum) % step == 0);
    default:
        return false;
    }
}

V4l2Device::V4l2Device(std::shared_ptr<V4l2Io> io)
    : m_io(std::move(io))
{
}

V4l2Device::~V4l2Device()
{
    close();
}

bool V4l2Device::open(const QString &path)
{
    // Any previous node is closed first; the path is remembered even when the open fails.
    close();
    m_path = path;
    const int fd = m_io->open(path);
    if (fd < 0) {
        // The io layer reports failure as a negative errno, which is stored as a positive one,
        // e.g. -EACCES becomes EACCES.
        m_lastError = -fd;
        return false;
    }
    m_fd = fd;
    // Clears an ENODEV left from an unplugged node, which would otherwise block every call on the
    // new one.
    m_lastError = 0;
    return true;
}

void V4l2Device::close()
{
    if (m_fd >= 0)
        m_io->close(m_fd);
    // m_lastError is kept, so isGone() still reports an unplugged node after it is closed.
    m_fd = -1;
}

bool V4l2Device::isOpen() const
{
    return m_fd >= 0;
}

QString V4l2Device::path() const
{
    return m_path;
}

int V4l2Device::lastError() const
{
    return m_lastError;
}

bool V4l2Device::isGone() const
{
    return m_lastError == ENODEV;
}

int V4l2Device::call(unsigned long request, void *argument)
{
    // A call on a closed device fails with EBADF and is recorded like any other error.
    if (m_fd < 0) {
        m_lastError = EBADF;
        return m_lastError;
    }
    // Once unplugged, the node answers nothing more; the error must stay
    // visible to whoever asks next.
    if (m_lastError == ENODEV)
        return ENODEV;
    // The io layer's ioctl gives 0 on success or an errno, which the comparisons with EBUSY and
    // EINVAL here depend on.
    m_lastError = m_io->ioctl(m_fd, request, argument);
    return m_lastError;
}

bool V4l2Device::canCapture()
{
    v4l2_capability caps{};
    if (call(VIDIOC_QUERYCAP, &caps) != 0)
        return false;
    // device_caps describes this node alone when the driver fills it in; capabilities covers the
    // whole device.
    const quint32 device = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps
                                                                       : caps.capabilities;
    return device & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE);
}

QString V4l2Device::cardName()
{
    v4l2_capability caps{};
    if (call(VIDIOC_QUERYCAP, &caps) != 0)
        return QString();
    return fixedText(caps.card, sizeof(caps.card));
}

bool V4l2Device::isCaptureBusy()
{
    v4l2_requestbuffers request{};
    request.count = 0;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    // Asking for zero buffers changes nothing, but the driver refuses with EBUSY while another
    // process owns the capture stream.
    return call(VIDIOC_REQBUFS, &request) == EBUSY;
}

QList<QSize> V4l2Device::frameSizes(quint32 pixelFormat)
{
    QList<QSize> sizes;
    for (quint32 index = 0; index < MaxEntries; ++index) {
        v4l2_frmsizeenum entry{};
        entry.index = index;
        entry.pixel_format = pixelFormat;
        // The end of the list, or any other error, stops the walk; the error stays in m_lastError
        // for the caller.
        if (call(VIDIOC_ENUM_FRAMESIZES, &entry) != 0)
            break;
        if (entry.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            const QSize size(int(entry.discrete.width), int(entry.discrete.height));
            // Sizes with a zero side, and duplicates, are dropped.
            if (!size.isEmpty() && !sizes.contains(size))
                sizes.append(size);
            continue;
        }
        // A range is described once, at index 0.
        for (const QSize &size : sizesInRange(entry.stepwise)) {
            if (!sizes.contains(size))
                sizes.append(size);
        }
        break;
    }
    return sizes;
}

double V4l2Device::highestRate(quint32 pixelFormat, QSize size)
{
    // Stays 0 when the camera lists no intervals for this format and size.
    double best = 0;
    for (quint32 index = 0; index < MaxEntries; ++index) {
        v4l2_frmivalenum entry{};
        entry.index = index;
        entry.pixel_format = pixelFormat;
        entry.width = quint32(size.width());
        entry.height = quint32(size.height());
        if (call(VIDIOC_ENUM_FRAMEINTERVALS, &entry) != 0)
            break;
        if (entry.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            best = qMax(best, rateOf(entry.discrete));
            continue;
        }
        // A range: its shortest interval is its highest rate.
        best = qMax(best, rateOf(entry.stepwise.min));
        break;
    }
    // The end of a list is EINVAL; a camera that cannot tell its rates is
    // not a failure of the enumeration.
    if (m_lastError == EINVAL || m_lastError == ENOTTY)
        m_lastError = 0;
    return best;
}

QList<V4l2Mode> V4l2Device::allModes()
{
    QList<V4l2Mode> modes;
    for (quint32 index = 0; index < MaxEntries; ++index) {
        v4l2_fmtdesc format{};
        format.index = index;
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (call(VIDIOC_ENUM_FMT, &format) != 0)
            break;
        // Each size is paired with its fastest rate; a vanished device ends the walk at once and
        // keeps the modes found so far.
        for (const QSize &size : frameSizes(format.pixelformat)) {
            V4l2Mode mode;
            mode.size = size;
            mode.pixelFormat = format.pixelformat;
            mode.framesPerSecond = highestRate(format.pixelformat, size);
            modes.append(mode);
            if (isGone())
                return modes;
        }
        if (isGone())
            break;
    }
    // EINVAL marks the end of the format list; ENODEV and other errors stay for the caller.
    if (m_lastError == EINVAL)
        m_lastError = 0;
    return modes;
}

QList<V4l2Mode> V4l2Device::modes()
{
    return preferredModes(allModes());
}

QList<V4l2Mode> V4l2Device::preferredModes(const QList<V4l2Mode> &all)
{
    // For each size, the fastest compressed and the fastest uncompressed
    // mode; on equal rates the one the camera lists first.
    QList<QSize> sizes;
    QHash<quint64, V4l2Mode> compressed;
    QHash<quint64, V4l2Mode> uncompressed;
    for (const V4l2Mode &mode : all) {
        // Formats this code cannot decode, and empty sizes, never take part in the choice.
        if (!isDecodable(mode.pixelFormat) || mode.size.isEmpty())
            continue;
        // Width in the high 32 bits and height in the low, so each size has its own key, e.g.
        // 640x480 and 480x640 differ.
        const quint64 key = quint64(mode.size.width()) << 32 | quint32(mode.size.height());
        if (!sizes.contains(mode.size))
            sizes.append(mode.size);
        QHash<quint64, V4l2Mode> &best = mode.isCompressed() ? compressed : uncompressed;
        const auto it = best.constFind(key);
        if (it == best.constEnd() || mode.framesPerSecond > it->framesPerSecond)
            best.insert(key, mode);
    }
    QList<V4l2Mode> chosen;
    for (const QSize &size : qAsConst(sizes)) {
        const quint64 key = quint64(size.width()) << 32 | quint32(size.height());
        const auto plain = uncompressed.constFind(key);
        const auto packed = compressed.constFind(key);
        // Each listed size has at least one entry, so when no uncompressed mode exists a
        // compressed one does. Compressed wins only when strictly faster, e.g. MJPG at 30 beats
        // YUYV at 5, but YUYV at 30 beats MJPG at 30.
        if (plain == uncompressed.constEnd())
            chosen.append(*packed);
        else if (packed != compressed.constEnd() && packed->framesPerSecond > plain->framesPerSecond)
            chosen.append(*packed);
        else
            chosen.append(*plain);
    }
    // Smallest area first, and on equal areas the narrower size first, e.g. 960x960 and 1280x720
    // both cover 921600 pixels and 960x960 comes first.
    std::stable_sort(chosen.begin(), chosen.end(), [](const V4l2Mode &a, const V4l2Mode &b) {
        const qint64 areaA = qint64(a.size.width()) * a.size.height();
        const qint64 areaB = qint64(b.size.width()) * b.size.height();
        return areaA != areaB ? areaA < areaB : a.size.width() < b.size.width();
    });
    return chosen;
}

bool V4l2Device::isDecodable(quint32 pixelFormat)
{
    switch (pixelFormat) {
    case V4L2_PIX_FMT_MJPEG:
    case V4L2_PIX_FMT_JPEG:
    case V4L2_PIX_FMT_YUYV:
    case V4L2_PIX_FMT_UYVY:
    case V4L2_PIX_FMT_YUV420:
    case V4L2_PIX_FMT_YVU420:
    case V4L2_PIX_FMT_NV12:
    case V4L2_PIX_FMT_NV21:
    case V4L2_PIX_FMT_RGB24:
    case V4L2_PIX_FMT_BGR24:
    case V4L2_PIX_FMT_GREY:
        return true;
    default:
        return false;
    }
}

QString V4l2Device::fourccText(quint32 pixelFormat)
{
    QString text;
    // Reads the four characters from the lowest byte up, the order in which V4L2 packs them;
    // unprintable bytes become '?', and space padding is trimmed.
    for (int shift = 0; shift < 32; shift += 8) {
        const char c = char((pixelFormat >> shift) & 0xff);
        text += QLatin1Char(c >= ' ' && c <= '~' ? c : '?');
    }
    return text.trimmed();
}

bool V4l2Device::queryControl(quint32 id, V4l2Control *control)
{
    v4l2_queryctrl query{};
    query.id = id;
    if (call(VIDIOC_QUERYCTRL, &query) != 0)
        return false;
    control->id = query.id;
    control->type = int(query.type);
    control->name = fixedText(query.name, sizeof(query.name));
    control->minimum = query.minimum;
    control->maximum = query.maximum;
    // A step of 0 from the driver is stored as 1, which allows every value.
    control->step = query.step > 0 ? query.step : 1;
    control->defaultValue = query.default_value;
    control->flags = query.flags;
    return true;
}

QList<V4l2MenuItem> V4l2Device::menuItems(const V4l2Control &control)
{
    QList<V4l2MenuItem> items;
    // A menu may leave out indices it does not support (EINVAL for them).
    const qint64 last = qMin(control.maximum, control.minimum + MaxEntries);
    for (qint64 index = qMax<qint64>(0, control.minimum); index <= last; ++index) {
        v4l2_querymenu entry{};
        entry.id = control.id;
        entry.index = quint32(index);
        if (call(VIDIOC_QUERYMENU, &entry) != 0) {
            if (isGone())
                break;
            continue;
        }
        // An integer menu carries a number for each entry, shown as its decimal text.
        const QString name = control.type == V4L2_CTRL_TYPE_INTEGER_MENU
                                 ? QString::number(entry.value)
                                 : fixedText(entry.name, sizeof(entry.name));
        items.append({index, name});
    }
    // Skipped indices leave EINVAL behind, which is not a failure of the list.
    if (!isGone())
        m_lastError = 0;
    return items;
}

QList<V4l2Control> V4l2Device::controls()
{
    QList<V4l2Control> found;
    auto take = [&](V4l2Control control) {
        if ((control.flags & V4L2_CTRL_FLAG_DISABLED) || !isEditableType(control.type))
            return;
        if (control.type == V4L2_CTRL_TYPE_MENU || control.type == V4L2_CTRL_TYPE_INTEGER_MENU)
            control.menu = menuItems(control);
        if (hasReadableValue(control))
            control.hasValue = this->control(control.id, &control.value);
        found.append(control);
    };

    V4l2Control control;
    quint32 previous = 0;
    bool walked = false;
    for (int count = 0; count < MaxEntries && !isGone(); ++count) {
        // NEXT_CTRL asks the driver for the first control with an id above the one given; 0 starts
        // the walk.
        if (!queryControl(previous | V4L2_CTRL_FLAG_NEXT_CTRL, &control))
            break;
        walked = true;
        // A driver that ignores the flag would answer the same control forever.
        if (control.id <= previous)
            break;
        previous = control.id;
        take(control);
    }
    // A walk that found at least one control is final; the fallback runs only when the very first
    // query failed.
    if (walked || isGone()) {
        if (!isGone())
            m_lastError = 0;
        return found;
    }

    // A driver without the walk: ask for the standard controls one by one.
    QList<quint32> ids;
    // The fallback covers the user-class ids and the first 40 ids of the camera class.
    for (quint32 id = V4L2_CID_BASE; id < V4L2_CID_LASTP1; ++id)
        ids.append(id);
    for (quint32 id = V4L2_CID_CAMERA_CLASS_BASE; id < V4L2_CID_CAMERA_CLASS_BASE + 40; ++id)
        ids.append(id);
    for (const quint32 id : qAsConst(ids)) {
        if (queryControl(id, &control))
            take(control);
        if (isGone())
            return found;
    }
    m_lastError = 0;
    return found;
}

bool V4l2Device::control(quint32 id, qint64 *value)
{
    // User-class controls use the single-control ioctl; every other class goes through the
    // extended call, with the class taken from the id.
    if (V4L2_CTRL_ID2CLASS(id) == V4L2_CTRL_CLASS_USER) {
        v4l2_control single{};
        single.id = id;
        if (call(VIDIOC_G_CTRL, &single) != 0)
            return false;
        *value = single.value;
        return true;
    }
    v4l2_ext_control single{};
    single.id = id;
    v4l2_ext_controls list{};
    list.which = V4L2_CTRL_ID2WHICH(id);
    list.count = 1;
    list.controls = &single;
    if (call(VIDIOC_G_EXT_CTRLS, &list) != 0)
        return false;
    *value = single.value;
    return true;
}

bool V4l2Device::setControl(quint32 id, qint64 value)
{
    // The value fields of both calls are 32 bits wide, so a larger value fails with ERANGE rather
    // than being cut short.
    if (value < INT32_MIN || value > INT32_MAX) {
        m_lastError = ERANGE;
        return false;
    }
    if (V4L2_CTRL_ID2CLASS(id) == V4L2_CTRL_CLASS_USER) {
        v4l2_control single{};
        single.id = id;
        single.value = qint32(value);
        return call(VIDIOC_S_CTRL, &single) == 0;
    }
    v4l2_ext_control single{};
    single.id = id;
    single.value = qint32(value);
    v4l2_ext_controls list{};
    list.which = V4L2_CTRL_ID2WHICH(id);
    list.count = 1;
    list.controls = &single;
    return call(VIDIOC_S_EXT_CTRLS, &list) == 0;
}
