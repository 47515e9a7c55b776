#ifndef SIMULATEDMICROSCOPE_H
#define SIMULATEDMICROSCOPE_H

#include <QList>
#include <QSize>

class FakePlatform;

// Attaches the simulated type-1 microscope to `platform`: a stage
// micrometer under the lens, first seen at `size`, offering `sizes` (any
// size when empty). For the tests, the manual and the simulated program.
void attachSimulatedMicroscope(FakePlatform &platform, QSize size = QSize(1280, 1024),
                               QList<QSize> sizes = {});

#endif // SIMULATEDMICROSCOPE_H
