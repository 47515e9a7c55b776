#ifndef COLOURCHART_H
#define COLOURCHART_H

#include <QColor>
#include <QList>
#include <QRect>

#include <opencv2/imgproc.hpp>

// A chart of flat colour patches, four across and three down, filling a
// frame: saturated primaries and secondaries (where a wrong colour matrix
// shows most), greys, and the browns and pinks of stained specimens.
namespace ColourChart {

inline QList<QColor> colours()
{
    return {QColor(230, 40, 40),   QColor(40, 200, 60),   QColor(40, 60, 220),
            QColor(240, 220, 40),  QColor(40, 210, 220),  QColor(210, 50, 200),
            QColor(255, 255, 255), QColor(0, 0, 0),       QColor(128, 128, 128),
            QColor(225, 180, 150), QColor(90, 60, 40),    QColor(200, 120, 170)};
}

// Where patch `index` lies in a frame of `width` × `height`.
inline QRect patch(int index, int width, int height)
{
    const int w = width / 4;
    const int h = height / 3;
    return QRect(index % 4 * w, index / 4 * h, w, h);
}

// The chart in blue-green-red order, as cameras deliver frames.
inline cv::Mat frame(int width, int height)
{
    cv::Mat chart(height, width, CV_8UC3, cv::Scalar::all(0));
    const QList<QColor> all = colours();
    for (int i = 0; i < all.size(); ++i) {
        const QRect r = patch(i, width, height);
        chart(cv::Rect(r.x(), r.y(), r.width(), r.height()))
            .setTo(cv::Scalar(all[i].blue(), all[i].green(), all[i].red()));
    }
    return chart;
}

} // namespace ColourChart

#endif // COLOURCHART_H
