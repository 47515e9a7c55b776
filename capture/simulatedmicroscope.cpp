#include "simulatedmicroscope.h"

#include "devicelookup.h"

#include "platform/fakeplatform.h"

#include <cmath>

#include <linux/videodev2.h>

void attachSimulatedMicroscope(FakePlatform &platform, QSize size, QList<QSize> sizes,
                               SyntheticCamera::Source specimen)
{
    const QString name = QStringLiteral("USB Microscope");
    platform.devices.clear();
    FakeV4l2::Node node;
    node.card = name;
    node.formats = FakeV4l2::uvcFormats(sizes.isEmpty() ? QList<QSize>{size} : sizes);
    node.controls = FakeV4l2::uvcControls();
    platform.attachCamera({name, 0, Microscope::VendorId, Microscope::Type1ProductId}, node);

    const std::weak_ptr<FakeV4l2> nodes = platform.v4l2;
    platform.cameraFactory = [size, sizes, nodes, specimen](int index) -> std::unique_ptr<cv::VideoCapture> {
        SyntheticCamera::Options options;
        options.source = specimen == SyntheticCamera::Relief ? specimen : SyntheticCamera::Micrometer;
        if (options.source == SyntheticCamera::Relief)
            options.sensorNoise = 1;
        options.size = size;
        options.sizes = sizes;
        options.framesPerSecond = 30;
        const QString path = FakePlatform::nodePath(index);
        // Weak: a camera left behind by a stuck capture thread must not
        // keep the platform's nodes alive, nor reach them once gone.
        options.adjustments = [nodes, path] {
            const std::shared_ptr<FakeV4l2> v4l2 = nodes.lock();
            return v4l2 ? simulatedAdjustments(*v4l2, path) : SyntheticCamera::Adjustments();
        };
        return std::make_unique<SyntheticCamera>(options);
    };
}

SyntheticCamera::Adjustments simulatedAdjustments(const FakeV4l2 &v4l2, const QString &path)
{
    SyntheticCamera::Adjustments adjustments;
    if (!v4l2.hasNode(path))
        return adjustments;
    // Brightness -64..64 spans half the 8-bit range; contrast 32 of 64 is
    // neutral.
    adjustments.brightness = 2.0 * v4l2.value(path, V4L2_CID_BRIGHTNESS);
    adjustments.contrast = v4l2.value(path, V4L2_CID_CONTRAST) / 32.0;
    // The automatic focus finds the sharp point; by hand, every step away
    // from it blurs the picture more.
    if (v4l2.value(path, V4L2_CID_FOCUS_AUTO) == 0) {
        adjustments.focus = double(v4l2.value(path, V4L2_CID_FOCUS_ABSOLUTE));
        adjustments.blur = std::abs(adjustments.focus - SimulatedSharpFocus) / 10.0;
    }
    return adjustments;
}
