#ifndef SIMULATEDMICROSCOPE_H
#define SIMULATEDMICROSCOPE_H

#include "syntheticcamera.h"

#include <QList>
#include <QSize>
#include <QString>

class FakePlatform;
class FakeV4l2;

// Attaches the simulated type-1 microscope to `platform`: a stage
// micrometer under the lens (or, for `SyntheticCamera::Relief`, a specimen
// with depth, seen with a real sensor's noise), first seen at `size`,
// offering `sizes` (any size when empty). Its V4L2 node has a UVC camera's
// controls, and the picture follows brightness, contrast and focus. For
// the tests, the manual and the simulated program.
void attachSimulatedMicroscope(FakePlatform &platform, QSize size = QSize(1280, 1024),
                               QList<QSize> sizes = {},
                               SyntheticCamera::Source specimen = SyntheticCamera::Micrometer);

// What the controls of the node at `path` do to the simulated picture:
// brightness, contrast, the focus position, and the blur of a focus away
// from the sharp point.
SyntheticCamera::Adjustments simulatedAdjustments(const FakeV4l2 &v4l2, const QString &path);

// Where the simulated lens is sharp on the focus control's scale.
constexpr int SimulatedSharpFocus = SyntheticCamera::SharpFocus;

#endif // SIMULATEDMICROSCOPE_H
