/*
 * Converts between OpenCV frames and Qt pictures. Frame to picture writes straight into a newly
 * allocated QImage. Picture to frame first converts to a fixed Qt format, then copies the pixels
 * out. Neither result shares pixels with its source.
 */
#include "matconversion.h"

#include "platform/logcategories.h"

#include <QVector>

#include <opencv2/imgproc.hpp>

namespace {
const QVector<QRgb> &greyTable()
{
    // Built once, on first use, by a static initialiser; every grey picture shares this 256-entry
    // table.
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
        // A size that cannot be allocated gives a null picture, which is returned as it is.
        if (picture.isNull())
            return QImage();
        // The Mat wraps the picture's own bits with its row stride, so cvtColor fills the padded
        // rows in place.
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
        // Copied row by row because the picture's rows are padded and the frame's rows may have a
        // step of their own.
        for (int y = 0; y < image.rows; ++y)
            memcpy(picture.scanLine(y), image.ptr(y), size_t(image.cols));
        return picture;
    }
    qCCritical(lcCapture) << "ERROR: IplImage could not be converted to QImage.";
    return QImage();
}

cv::Mat QImageToMat(const QImage &picture)
{
    if (picture.isNull())
        return cv::Mat();
    if (picture.isGrayscale()) {
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        // The clone is needed because `grey` is a local whose pixels go away when the function
        // returns.
        return cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar *>(grey.constBits()),
                       size_t(grey.bytesPerLine()))
            .clone();
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    // cvtColor allocates `bgr`, so the result owns its pixels even though `view` only borrows
    // those of `rgb`.
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}
