#include "simulatedmicroscope.h"

#include "devicelookup.h"
#include "syntheticcamera.h"

#include "platform/fakeplatform.h"

void attachSimulatedMicroscope(FakePlatform &platform, QSize size, QList<QSize> sizes)
{
    const QString name = QStringLiteral("USB Microscope");
    platform.attachUsb(Microscope::VendorId, Microscope::Type1ProductId, name);
    platform.devices = {{name, 0}};
    platform.cameraFactory = [size, sizes](int) -> std::unique_ptr<cv::VideoCapture> {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = size;
        options.sizes = sizes;
        options.framesPerSecond = 30;
        return std::make_unique<SyntheticCamera>(options);
    };
}
