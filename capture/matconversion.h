#ifndef MATCONVERSION_H
#define MATCONVERSION_H

#include <QImage>

namespace cv {
class Mat;
}

// Converts an 8-bit frame (3 channels in blue-green-red order, or grey) into
// a picture that owns its pixels; any other frame gives a null picture.
QImage IplImageToQImage(const cv::Mat &image);

// The other way: a copy of `picture`'s pixels as an 8-bit frame, grey for a
// grey picture and blue-green-red for any other (alpha dropped); empty for
// a null picture.
cv::Mat QImageToMat(const QImage &picture);

#endif // MATCONVERSION_H
