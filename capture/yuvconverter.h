#ifndef YUVCONVERTER_H
#define YUVCONVERTER_H

#include <opencv2/core.hpp>

// Turns camera frames (8-bit blue-green-red) into the planar 4:2:0 Y'CbCr
// that H.264 carries: BT.601 coefficients in limited range (Y' 16-235,
// Cb and Cr 16-240), each chroma sample the average of its 2 × 2 block of
// pixels, so it sits at the block's centre. A recording tags its stream
// and its file with exactly this, and a decoder that honours the tags gives
// back the camera's colours.
//
// BT.601 rather than BT.709: it is what the FFmpeg fallback writes, what
// ffmpeg assumes of an untagged file, and on finely textured scenes it
// leaves less of the noise in luma, so the same quality costs fewer bits.
// OpenCV's own conversion takes each block's chroma from one pixel, which
// aliases fine colour detail into noise that costs bits; this one averages
// at no more cost (vector code, in parallel stripes).
class YuvConverter
{
public:
    struct Planes
    {
        uchar *y = nullptr;
        int yStride = 0;
        uchar *u = nullptr;
        uchar *v = nullptr;
        int chromaStride = 0;
    };

    // `bgr` is CV_8UC3 of even width and height; the planes hold its width
    // × height luma samples and a quarter as many of each chroma.
    static void bgrToI420(const cv::Mat &bgr, const Planes &planes);

    // The same for one block, as the vector code computes it: the four
    // pixels (blue, green, red) in reading order give four Y' and one Cb,
    // Cr. Tests and the odd columns at a row's end use it.
    static void convertBlock(const uchar *topLeft, const uchar *topRight,
                             const uchar *bottomLeft, const uchar *bottomRight, uchar y[4],
                             uchar *cb, uchar *cr);
};

#endif // YUVCONVERTER_H
