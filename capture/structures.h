#ifndef STRUCTURES_H
#define STRUCTURES_H

#include <QMetaType>
#include <QRect>

// Switches of the processing steps, sent to the processing thread by value.
struct ProcessingFlags
{
    bool smoothEnabled = false;
    bool dilateEnabled = false;
    bool erodeEnabled = false;
    bool flipEnabled = false;
    bool stampEnabled = false;
};

// Parameters of the processing steps; the defaults are the values in force.
struct ProcessingSettings
{
    int smoothKind = 2; // 0 box without scaling, 1 box, 2 Gaussian, 3 median, 4 bilateral
    int smoothSize1 = 3;
    int smoothSize2 = 0;
    double smoothSigma1 = 0.0;
    double smoothSigma2 = 0.0;
    int dilateIterations = 1;
    int erodeIterations = 1;
    int flipMode = 0;
};

// A region-of-interest request; roiRect is inclusive (left, top, right, bottom).
struct TaskData
{
    QRect roiRect;
    bool setRoiFlag = false;
    bool resetRoiFlag = false;
};

// The selection record of the live view.
struct MouseData
{
    // In the widget's coordinates, as dragged (width or height may be
    // negative).
    QRect selectionBox;
    // The same selection in the frame's pixels: normalised and clipped to
    // the frame; empty without a frame.
    QRect frameBox;
    bool leftButtonRelease = false;
    bool rightButtonRelease = false;
};

Q_DECLARE_METATYPE(ProcessingFlags)
Q_DECLARE_METATYPE(ProcessingSettings)
Q_DECLARE_METATYPE(TaskData)
Q_DECLARE_METATYPE(MouseData)

#endif // STRUCTURES_H
