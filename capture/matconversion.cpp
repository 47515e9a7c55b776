#include "matconversion.h"

#include "platform/logcategories.h"

#include <QVector>

#include <opencv2/imgproc.hpp>

namespace {
const QVector<QRgb> &greyTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> t(256);
        for (int i = 0; i < 256; ++i)
            t[i] = qRgb(i, i, i);
        return t;
    }();
    return table;
}
} // namespace

QImage IplImageToQImage(const cv::Mat &image)
{
    if (image.depth() == CV_8U && image.channels() == 3 && !image.empty()) {
        // One pass: swap red and blue straight into the picture's own rows.
        QImage picture(image.cols, image.rows, QImage::Format_RGB888);
        if (picture.isNull())
            return QImage();
        cv::Mat target(image.rows, image.cols, CV_8UC3, picture.bits(),
                       size_t(picture.bytesPerLine()));
        cv::cvtColor(image, target, cv::COLOR_BGR2RGB);
        return picture;
    }
    if (image.depth() == CV_8U && image.channels() == 1 && !image.empty()) {
        QImage picture(image.cols, image.rows, QImage::Format_Indexed8);
        if (picture.isNull())
            return QImage();
        picture.setColorTable(greyTable());
        for (int y = 0; y < image.rows; ++y)
            memcpy(picture.scanLine(y), image.ptr(y), size_t(image.cols));
        return picture;
    }
    qCCritical(lcCapture) << "ERROR: IplImage could not be converted to QImage.";
    return QImage();
}
