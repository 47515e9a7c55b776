// The application with a simulated microscope attached: a type-1 USB
// microscope whose camera shows a stage micrometer, or with --relief a
// specimen with depth, which a focus stack makes sharp. For demonstrations
// and end-to-end tests; the real program has no way to switch to it.
#include "app/startup.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"

#include <cstring>

int main(int argc, char *argv[])
{
    FakePlatform platform;
    bool relief = false;
    for (int i = 1; i < argc; ++i)
        relief = relief || std::strcmp(argv[i], "--relief") == 0;
    attachSimulatedMicroscope(platform, QSize(1280, 1024),
                              {QSize(1280, 1024), QSize(1920, 1080), QSize(2048, 1536),
                               QSize(2320, 1744), QSize(2592, 1944)},
                              relief ? SyntheticCamera::Relief : SyntheticCamera::Micrometer);
    return runApplication(argc, argv);
}
