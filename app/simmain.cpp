// The application with a simulated microscope attached: a type-1 USB
// microscope whose camera shows a stage micrometer. For demonstrations and
// end-to-end tests; the real program has no way to switch to it.
#include "app/startup.h"
#include "capture/devicelookup.h"
#include "capture/syntheticcamera.h"
#include "platform/fakeplatform.h"

int main(int argc, char *argv[])
{
    FakePlatform platform;
    const QString name = QStringLiteral("USB Microscope");
    platform.attachUsb(Microscope::VendorId, Microscope::Type1ProductId, name);
    platform.devices = {{name, 0}};
    platform.cameraFactory = [](int) {
        SyntheticCamera::Options options;
        options.source = SyntheticCamera::Micrometer;
        options.size = QSize(1280, 1024);
        options.framesPerSecond = 30;
        options.sizes = {QSize(1280, 1024), QSize(1920, 1080), QSize(2048, 1536),
                         QSize(2320, 1744), QSize(2592, 1944)};
        return std::make_unique<SyntheticCamera>(options);
    };
    return runApplication(argc, argv);
}
