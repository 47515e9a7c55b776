/*
 * Checks that IplImageToQImage turns 8-bit three-channel frames into RGB888 with blue and red
 * swapped, and single-channel frames into Indexed8 with a grey palette. The image must keep its
 * own pixels after the Mat is released. Other types give a null image and a critical message.
 */
#include "capture/matconversion.h"
#include "testharness.h"

#include <opencv2/core.hpp>

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void colourFrames_data();
    void colourFrames();
    void greyFrame();
    void ownsItsPixels();
    void unsupported_data();
    void unsupported();
};

void TestConversion::colourFrames_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // QImage pads each row to four bytes, so width 641 gives 1923 pixel bytes in a 1924-byte line.
    // Widths 1 and 3 need padding too, while 640 gives an aligned 1920.
    QTest::newRow("odd width keeps rows straight") << 641 << 3;
    QTest::newRow("width 1") << 1 << 5;
    QTest::newRow("width 3") << 3 << 4;
    QTest::newRow("aligned width") << 640 << 2;
}

void TestConversion::colourFrames()
{
    QFETCH(int, width);
    QFETCH(int, height);
    cv::Mat frame(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y * 40), uchar(200 - y));

    const QImage picture = IplImageToQImage(frame);
    QCOMPARE(picture.size(), QSize(width, height));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    // cv::Vec3b holds blue, green, red, so the expected qRgb reverses the order, and y * 40 and x
    // are masked to a byte as uchar() wrapped them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(picture.pixel(x, y), qRgb(200 - y, (y * 40) & 0xff, x & 0xff));
}

void TestConversion::greyFrame()
{
    cv::Mat frame(3, 5, CV_8UC1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            frame.at<uchar>(y, x) = uchar(x * 50 + y);
    const QImage picture = IplImageToQImage(frame);
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QCOMPARE(picture.colorCount(), 256);
    // Palette entry 17 is grey 17, and pixel (4, 2) holds 4 * 50 + 2 = 202.
    QCOMPARE(picture.color(17), qRgb(17, 17, 17));
    QCOMPARE(picture.pixel(4, 2), qRgb(202, 202, 202));
}

void TestConversion::ownsItsPixels()
{
    cv::Mat frame(4, 4, CV_8UC3, cv::Scalar(1, 2, 3));
    const QImage picture = IplImageToQImage(frame);
    // Scalar(1, 2, 3) is blue 1, green 2, red 3. The pixel still reading qRgb(3, 2, 1) after
    // release shows the image holds a copy of the data.
    frame.release();
    QCOMPARE(picture.pixel(3, 3), qRgb(3, 2, 1));
}

void TestConversion::unsupported_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("16-bit colour") << CV_16UC3;
    QTest::newRow("four channels") << CV_8UC4;
    QTest::newRow("float grey") << CV_32FC1;
}

void TestConversion::unsupported()
{
    QFETCH(int, type);
    const cv::Mat frame(4, 4, type, cv::Scalar::all(0));
    QTest::ignoreMessage(QtCriticalMsg, "ERROR: IplImage could not be converted to QImage.");
    QVERIFY(IplImageToQImage(frame).isNull());
}

ORVELLE_TEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
