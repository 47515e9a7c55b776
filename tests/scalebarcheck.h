#ifndef SCALEBARCHECK_H
#define SCALEBARCHECK_H

#include "capture/matconversion.h"
#include "capture/syntheticcamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>

#include <opencv2/core.hpp>

// The stage micrometer as the simulated microscope shows it.
inline QImage micrometerPicture(QSize size)
{
    SyntheticCamera::Options options;
    options.source = SyntheticCamera::Micrometer;
    options.size = size;
    options.sizes = {size};
    SyntheticCamera camera(options);
    cv::Mat frame;
    if (!camera.read(frame))
        return QImage();
    return IplImageToQImage(frame);
}

// Keeps a picture for people to look at, beside the test program.
inline void keepShot(const QImage &image, const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/shots");
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Counts of the pixels a scale bar needs to read on any background.
struct BarPixels
{
    int barPixels = 0;
    int whiteInBar = 0;
    int darkAroundBar = 0;
    int whiteAboveBar = 0;
    int darkAboveBar = 0;
};

// Looks at a bar drawn at `bar` (picture pixels), with its text somewhere in
// the band of `textHeight` above it.
inline BarPixels barPixels(const QImage &picture, const QRect &bar, int textHeight)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    BarPixels counts;
    auto white = [](QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235; };
    auto dark = [](QRgb c) { return qRed(c) <= 90 && qGreen(c) <= 90 && qBlue(c) <= 90; };
    const QRect inner = bar.adjusted(2, 2, -2, -2);
    const QRect ring = bar.adjusted(-3, -3, 3, 3);
    const QRect above(bar.left(), bar.top() - textHeight, bar.width(), textHeight);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QRgb c = image.pixel(x, y);
            if (inner.contains(x, y)) {
                ++counts.barPixels;
                counts.whiteInBar += white(c);
            } else if (!bar.adjusted(1, 1, -1, -1).contains(x, y)) {
                counts.darkAroundBar += dark(c);
            }
        }
    }
    for (int y = above.top(); y <= above.bottom(); ++y) {
        for (int x = above.left(); x <= above.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            counts.whiteAboveBar += white(image.pixel(x, y));
            counts.darkAboveBar += dark(image.pixel(x, y));
        }
    }
    return counts;
}

#endif // SCALEBARCHECK_H
