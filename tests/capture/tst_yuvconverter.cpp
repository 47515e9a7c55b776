/*
 * Checks that YuvConverter::bgrToI420 turns a BGR frame into limited-range I420 planes that agree
 * with a double-precision BT.601 reference. The helper convert allocates a full-size luma plane
 * and two half-size chroma planes, passes their pointers and strides to the converter, and returns
 * them. Flat colours are compared with the reference within 0.55 of a level, and a checkerboard
 * shows that chroma is the mean of each 2×2 block. Random frames of several widths, one of them
 * cut out of a larger frame, must match convertBlock exactly, block by block.
 */
#include "capture/yuvconverter.h"
#include "testharness.h"

#include <array>
#include <cmath>

// Lets QTest data rows carry a cv::Vec3b pixel.
Q_DECLARE_METATYPE(cv::Vec3b)

namespace {
// BT.601 in limited range, in full precision: Y', Cb, Cr of an RGB colour.
std::array<double, 3> reference(double r, double g, double b)
{
    const double kr = 0.299, kb = 0.114, kg = 1 - kr - kb;
    const double y = kr * r + kg * g + kb * b;
    // For white (255, 255, 255), y is 255, so Y' is 16 + 219 = 235 and both chroma values are 128;
    // black gives Y' 16.
    return {16 + 219 * y / 255, 128 + 224 * (b - y) / (2 * (1 - kb)) / 255,
            128 + 224 * (r - y) / (2 * (1 - kr)) / 255};
}

struct Converted
{
    cv::Mat y, u, v;
};

Converted convert(const cv::Mat &bgr)
{
    // Each chroma sample covers a 2×2 block, so the chroma planes have half the rows and columns;
    // every frame in these tests has even sizes.
    Converted out{cv::Mat(bgr.size(), CV_8UC1),
                  cv::Mat(bgr.rows / 2, bgr.cols / 2, CV_8UC1),
                  cv::Mat(bgr.rows / 2, bgr.cols / 2, CV_8UC1)};
    YuvConverter::Planes planes;
    planes.y = out.y.data;
    // The Mat's row step is passed as the stride, so padding at the end of a row is skipped rather
    // than read as pixels.
    planes.yStride = int(out.y.step);
    planes.u = out.u.data;
    planes.v = out.v.data;
    planes.chromaStride = int(out.u.step);
    YuvConverter::bgrToI420(bgr, planes);
    return out;
}
} // namespace

class TestYuvConverter : public QObject
{
    Q_OBJECT

private slots:
    void flatColoursFollowTheStandard_data();
    void flatColoursFollowTheStandard();
    void chromaIsTheBlockAverage();
    void everyColumnIsConverted_data();
    void everyColumnIsConverted();
};

void TestYuvConverter::flatColoursFollowTheStandard_data()
{
    QTest::addColumn<cv::Vec3b>("bgr");
    QTest::newRow("black") << cv::Vec3b(0, 0, 0);
    QTest::newRow("white") << cv::Vec3b(255, 255, 255);
    QTest::newRow("mid grey") << cv::Vec3b(128, 128, 128);
    QTest::newRow("pure red") << cv::Vec3b(0, 0, 255);
    QTest::newRow("pure green") << cv::Vec3b(0, 255, 0);
    QTest::newRow("pure blue") << cv::Vec3b(255, 0, 0);
    QTest::newRow("yellow") << cv::Vec3b(0, 255, 255);
    QTest::newRow("stain purple") << cv::Vec3b(200, 120, 170);
    QTest::newRow("skin") << cv::Vec3b(150, 180, 225);
}

void TestYuvConverter::flatColoursFollowTheStandard()
{
    QFETCH(cv::Vec3b, bgr);
    // Columns 0, 31 and 63 are the start, middle and end of one 64-pixel row, and chroma columns
    // 0, 15 and 31 are the matching blocks.
    const cv::Mat frame(4, 64, CV_8UC3, cv::Scalar(bgr[0], bgr[1], bgr[2]));
    const Converted out = convert(frame);
    // A Vec3b holds blue, green, red, while reference takes red, green, blue, so the indices are
    // reversed.
    const auto expected = reference(bgr[2], bgr[1], bgr[0]);
    // Rounded to the nearest level, give or take the fixed point's last bit.
    for (int x : {0, 31, 63}) {
        QVERIFY2(std::abs(out.y.at<uchar>(1, x) - expected[0]) <= 0.55,
                 qPrintable(QStringLiteral("Y' %1, not %2").arg(out.y.at<uchar>(1, x)).arg(expected[0])));
        QVERIFY2(std::abs(out.u.at<uchar>(0, x / 2) - expected[1]) <= 0.55,
                 qPrintable(QStringLiteral("Cb %1, not %2").arg(out.u.at<uchar>(0, x / 2)).arg(expected[1])));
        QVERIFY2(std::abs(out.v.at<uchar>(0, x / 2) - expected[2]) <= 0.55,
                 qPrintable(QStringLiteral("Cr %1, not %2").arg(out.v.at<uchar>(0, x / 2)).arg(expected[2])));
    }
}

void TestYuvConverter::chromaIsTheBlockAverage()
{
    // A red and green checkerboard of single pixels is, seen from a step
    // back, a dark yellow; taking one pixel of each block makes it red.
    cv::Mat frame(8, 64, CV_8UC3);
    for (int y = 0; y < frame.rows; ++y)
        for (int x = 0; x < frame.cols; ++x)
            frame.at<cv::Vec3b>(y, x) = (x + y) % 2 ? cv::Vec3b(0, 255, 0) : cv::Vec3b(0, 0, 255);
    const Converted out = convert(frame);
    // Each 2×2 block holds two red (255, 0, 0) and two green (0, 255, 0) pixels, which average to
    // (127.5, 127.5, 0).
    const auto expected = reference(127.5, 127.5, 0);
    for (int x : {0, 15, 31}) {
        // Chroma row 2 is the block of frame rows 4 and 5.
        QVERIFY(std::abs(out.u.at<uchar>(2, x) - expected[1]) <= 0.55);
        QVERIFY(std::abs(out.v.at<uchar>(2, x) - expected[2]) <= 0.55);
    }
}

void TestYuvConverter::everyColumnIsConverted_data()
{
    // The vector code takes 32 or 64 pixels at a time; the rest of a row,
    // and rows of a frame cut out of a larger one, go another way.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cutOut");
    QTest::newRow("narrower than a vector") << 6 << false;
    QTest::newRow("one vector pair") << 64 << false;
    QTest::newRow("a vector pair and a block") << 66 << false;
    QTest::newRow("camera width 2592") << 2592 << false;
    QTest::newRow("width 642, no multiple of a vector") << 642 << false;
    QTest::newRow("rows of a larger frame") << 130 << true;
}

void TestYuvConverter::everyColumnIsConverted()
{
    QFETCH(int, width);
    QFETCH(bool, cutOut);
    // A width+20 by 10 frame leaves room for a cut of width by 8 at (7, 1).
    cv::Mat whole(10, width + 20, CV_8UC3);
    cv::randu(whole, cv::Scalar::all(0), cv::Scalar::all(256));
    // The clone makes the uncut frame continuous, while the cut frame keeps the larger frame's row
    // step and starts 7 pixels in.
    const cv::Mat frame = cutOut ? whole(cv::Rect(7, 1, width, 8)) : whole(cv::Rect(0, 0, width, 8)).clone();
    const Converted out = convert(frame);
    for (int y = 0; y < frame.rows; y += 2) {
        for (int x = 0; x < frame.cols; x += 2) {
            uchar luma[4], cb, cr;
            // The four pointers are the top-left, top-right, bottom-left and bottom-right pixels
            // of the block, whose three bytes each sit 3 * x into their row.
            YuvConverter::convertBlock(frame.ptr<uchar>(y) + 3 * x, frame.ptr<uchar>(y) + 3 * x + 3,
                                       frame.ptr<uchar>(y + 1) + 3 * x,
                                       frame.ptr<uchar>(y + 1) + 3 * x + 3, luma, &cb, &cr);
            const bool same = out.y.at<uchar>(y, x) == luma[0] && out.y.at<uchar>(y, x + 1) == luma[1]
                              && out.y.at<uchar>(y + 1, x) == luma[2]
                              && out.y.at<uchar>(y + 1, x + 1) == luma[3]
                              && out.u.at<uchar>(y / 2, x / 2) == cb && out.v.at<uchar>(y / 2, x / 2) == cr;
            if (!same)
                QFAIL(qPrintable(QStringLiteral("block at %1, %2 differs").arg(x).arg(y)));
            const cv::Vec3b p = frame.at<cv::Vec3b>(y, x);
            // Only the top-left luma is also checked against the reference, so that convertBlock
            // itself stays tied to the standard.
            if (std::abs(luma[0] - reference(p[2], p[1], p[0])[0]) > 0.55)
                QFAIL(qPrintable(QStringLiteral("luma at %1, %2 is off").arg(x).arg(y)));
        }
    }
}

ORVELLE_TEST_GUILESS_MAIN(TestYuvConverter)
#include "tst_yuvconverter.moc"
