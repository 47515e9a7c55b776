/*
 * Checks that the simulated microscope's picture responds to the camera controls the way a real
 * camera's would. A sharpness score from the Laplacian and a mean-based brightness score are
 * compared before and after sliders move. `init` clears stored settings, attaches a 640 × 512
 * simulated microscope to a fresh `FakePlatform`, opens its camera and shows a controls window
 * bound to the same device; `cleanup` tears these down in reverse order. The first test reads
 * frames straight from the capture. The second drops both and drives the full main window, reading
 * pictures from its live view.
 */
#include "app/cameracontrolswindow.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"
#include "platform/v4l2device.h"
#include "testharness.h"
#include "windowparts.h"

#include <QCheckBox>
#include <QSettings>
#include <QSlider>

#include <opencv2/imgproc.hpp>

#include <linux/videodev2.h>

namespace {
// Sharpness: the variance of the Laplacian, high for fine lines in focus.
double sharpness(const cv::Mat &frame)
{
    cv::Mat grey, edges;
    cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    cv::Laplacian(grey, edges, CV_64F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(edges, mean, deviation);
    // `meanStdDev` yields the standard deviation; squaring it gives the variance, which rises with
    // the many strong edges of a focused picture.
    return deviation[0] * deviation[0];
}

double brightness(const cv::Mat &frame)
{
    // Only the first channel's mean is taken, the blue one in a BGR frame.
    return cv::mean(frame)[0];
}

// The picture the live view shows (without its cross-hair), as an OpenCV
// picture.
cv::Mat screenshot(FrameLabel *live)
{
    // RGB888 gives three bytes per pixel, matching `CV_8UC3` below.
    const QImage shot = live->frame().convertToFormat(QImage::Format_RGB888);
    // The Mat wraps the QImage's bytes without copying and takes its row stride, since QImage rows
    // may be padded beyond width × 3.
    cv::Mat rgb(shot.height(), shot.width(), CV_8UC3, const_cast<uchar *>(shot.bits()),
                size_t(shot.bytesPerLine()));
    cv::Mat bgr;
    // `cvtColor` writes into a newly allocated `bgr`, so the returned picture does not point into
    // `shot`, which dies on return.
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}
} // namespace

// The simulated microscope's picture follows its controls, as a real
// camera's does, so the controls window can be shown and tried without one.
class TestSimulatedControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void focusBlursAndBrightnessBrightens();
    void liveViewFollowsTheSliders();

private:
    cv::Mat frame();

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<cv::VideoCapture> camera;
    // A QPointer turns null when its window is deleted, so the second test's early delete leaves
    // `cleanup`'s delete harmless.
    QPointer<CameraControlsWindow> window;
};

void TestSimulatedControls::init()
{
    // Removes every stored setting under the application's name, so each test starts from no saved
    // control values.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
              QStringLiteral("Settings"))
        .clear();
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform, QSize(640, 512), {QSize(640, 512)});
    camera = platform->openCamera(0);
    QVERIFY(camera->isOpened());
    window = new CameraControlsWindow;
    // The controls window drives the first listed device, the one the capture above also uses.
    window->setDevice(platform->openDevice(0), platform->devices.first().identity());
    window->show();
}

void TestSimulatedControls::cleanup()
{
    delete window;
    camera.reset();
    platform.reset();
}

cv::Mat TestSimulatedControls::frame()
{
    cv::Mat image;
    // `QVERIFY` returns from its function on failure, which only compiles in a void function; the
    // lambda supplies one. On failure the empty `image` is returned and the test is already marked
    // failed.
    [&] { QVERIFY(camera->read(image)); }();
    return image;
}

void TestSimulatedControls::focusBlursAndBrightnessBrightens()
{
    const cv::Mat sharp = frame();
    auto editor = [&](quint32 id) {
        return window->findChild<QWidget *>(CameraControlsWindow::editorName(id));
    };
    auto *focus = qobject_cast<QSlider *>(editor(V4L2_CID_FOCUS_ABSOLUTE));
    auto *autofocus = qobject_cast<QCheckBox *>(editor(V4L2_CID_FOCUS_AUTO));
    QVERIFY(focus && autofocus);
    // The automatic focus holds the picture sharp and the slider still.
    QVERIFY(!focus->isEnabled());
    // With automatic focus switched off, the focus slider is expected to become enabled.
    autofocus->click();
    QVERIFY(focus->isEnabled());
    // Turning the automatic focus off alone must keep at least 80% of the first frame's sharpness.
    QVERIFY(sharpness(frame()) > sharpness(sharp) * 0.8);

    // At the lowest focus position the sharpness must fall below 30% of the first frame's.
    focus->setValue(focus->minimum());
    const cv::Mat blurred = frame();
    QVERIFY2(sharpness(blurred) < sharpness(sharp) * 0.3,
             qPrintable(QStringLiteral("%1 against %2").arg(sharpness(blurred)).arg(sharpness(sharp))));

    auto *bright = qobject_cast<QSlider *>(editor(V4L2_CID_BRIGHTNESS));
    const double before = brightness(frame());
    // Three quarters of the slider range must lift the mean by more than 20 levels.
    bright->setValue(bright->maximum() * 3 / 4);
    const double after = brightness(frame());
    QVERIFY2(after > before + 20, qPrintable(QStringLiteral("%1 against %2").arg(after).arg(before)));

    // Contrast down flattens the picture towards grey.
    auto *contrast = qobject_cast<QSlider *>(editor(V4L2_CID_CONTRAST));
    contrast->setValue(contrast->maximum() / 8);
    cv::Scalar mean, flat, full;
    cv::meanStdDev(frame(), mean, flat);
    cv::meanStdDev(sharp, mean, full);
    // `mean` is only a required output here. The flattened frame's spread must be under half that
    // of the first frame.
    QVERIFY(flat[0] < full[0] / 2);
}

void TestSimulatedControls::liveViewFollowsTheSliders()
{
    // The program as the simulator runs it, through its menu.
    delete window;
    // The controls window and the test's own capture are dropped before the main window is built.
    camera.reset();
    GlobelSettings::instance()->videoSize = QSize(640, 512);
    GlobelSettings::instance()->lastDeviceType = 1;
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // One direct call to the camera timer starts the capture; the wait below allows up to 20 s for
    // a first frame.
    main.doCameraTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(&main)->frame().isNull(), 20000);
    const cv::Mat sharp = screenshot(liveView(&main));

    windowAction(&main, "actionCameraControls")->trigger();
    // The controls window opened through the menu is found by its object name.
    auto *controls = main.findChild<CameraControlsWindow *>(QStringLiteral("cameraControlsWindow"));
    QVERIFY(controls);
    auto editor = [&](quint32 id) {
        return controls->findChild<QWidget *>(CameraControlsWindow::editorName(id));
    };
    qobject_cast<QCheckBox *>(editor(V4L2_CID_FOCUS_AUTO))->click();
    auto *focus = qobject_cast<QSlider *>(editor(V4L2_CID_FOCUS_ABSOLUTE));
    focus->setValue(focus->maximum());
    // Focus at its maximum must drop the live view below 30% of the first screenshot's sharpness,
    // polled for up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(sharpness(screenshot(liveView(&main))) < sharpness(sharp) * 0.3, 20000);

    // Back to the sharp point, then brighter.
    focus->setValue(SimulatedSharpFocus / 5);
    // Returning to the sharp point must recover over 70% of the first screenshot's sharpness
    // before brightness is tried.
    QTRY_VERIFY_WITH_TIMEOUT(sharpness(screenshot(liveView(&main))) > sharpness(sharp) * 0.7, 20000);
    auto *bright = qobject_cast<QSlider *>(editor(V4L2_CID_BRIGHTNESS));
    bright->setValue(bright->maximum() * 3 / 4);
    QTRY_VERIFY_WITH_TIMEOUT(brightness(screenshot(liveView(&main))) > brightness(sharp) + 20, 20000);
}

ORVELLE_TEST_MAIN(TestSimulatedControls)
#include "tst_simulatedcontrols.moc"
