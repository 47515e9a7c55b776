// "Focus stack..." in the main window, against the simulated microscope
// with its specimen with depth: its focus motor answers through the
// scripted V4L2 device, its frames come through the real pipeline.
#include "app/focusstackpanel.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "capture/simulatedmicroscope.h"
#include "gallery/photoview.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <linux/videodev2.h>

namespace {
// Both the live size and the only resolution the camera offers, so every photo must come out this
// size.
const QSize FrameSize(640, 512);

// Names of the JPEG files only, which the tests count to see that a stack was saved.
QStringList photosIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files);
}

// Aborts instead of failing the test, so callers can use the returned pointer at once without
// checking it.
template <typename T>
T *panelPart(FocusStackPanel *panel, const char *name)
{
    T *part = panel->findChild<T *>(QLatin1String(name));
    if (!part) {
        fprintf(stderr, "FAIL!  : the focus stack panel has no %s\n", name);
        std::abort();
    }
    return part;
}

// The window connected to the simulated microscope, its live view running.
struct Microscope
{
    // With focusMotor false, the absolute focus turns read-only, as it is for a camera focused by
    // hand.
    explicit Microscope(bool focusMotor)
    {
        attachSimulatedMicroscope(platform, FrameSize, {FrameSize}, SyntheticCamera::Relief);
        const QString node = FakePlatform::nodePath(0);
        // A focus that only the wheel moves: the camera reports it, but
        // takes no position.
        if (!focusMotor)
            platform.v4l2->setFlags(node, V4L2_CID_FOCUS_ABSOLUTE, V4L2_CTRL_FLAG_READ_ONLY);
        // Set before the window exists, so the camera it connects to already reports manual focus
        // at 130.
        platform.v4l2->setValue(node, V4L2_CID_FOCUS_AUTO, 0);
        platform.v4l2->setValue(node, V4L2_CID_FOCUS_ABSOLUTE, 130);
        window = std::make_unique<MainWindow>();
        window->show();
        // Starts connecting; callers wait for the first live frame themselves.
        window->doCameraTimer();
    }

    FocusStackPanel *openPanel()
    {
        // Returns null if no panel of that name is found; callers verify it.
        windowAction(window.get(), "actionFocusStack")->trigger();
        return window->findChild<FocusStackPanel *>(QStringLiteral("focusStackPanel"));
    }

    qint64 focus() const
    {
        // The position the fake device holds now, which the panel must put back after a stack.
        return platform.v4l2->value(FakePlatform::nodePath(0), V4L2_CID_FOCUS_ABSOLUTE);
    }

    // Declared before the window, so it is destroyed after the window, which still uses it while
    // closing.
    FakePlatform platform;
    std::unique_ptr<MainWindow> window;
};
} // namespace

class TestFocusStackPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void steppedStackBecomesAPhoto_data();
    void steppedStackBecomesAPhoto();
    void cancelKeepsNothingAndPutsTheFocusBack();
    void handStackBecomesAPhoto();
    void nothingToStackWithoutACamera();

private:
    QTemporaryDir photos;
    QTemporaryDir videos;
};

// These names select where QSettings stores, which init clears.
void TestFocusStackPanel::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestFocusStackPanel::init()
{
    // Clears the stored settings so nothing one test saved is read by the next.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
              QStringLiteral("Settings"))
        .clear();
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    settings->systemMagnification = 0;
    // An empty photo folder, so photosIn starts from zero in every test.
    QDir(photos.path()).removeRecursively();
    QDir().mkpath(photos.path());
    // Empty galleries too: an entry whose file is gone stays listed.
    QDir(PhotoView::dataFolder()).removeRecursively();
}

void TestFocusStackPanel::steppedStackBecomesAPhoto_data()
{
    QTest::addColumn<bool>("betweenPoints");
    QTest::newRow("the whole range") << false;
    QTest::newRow("near and far points set on the live view") << true;
}

void TestFocusStackPanel::steppedStackBecomesAPhoto()
{
    QFETCH(bool, betweenPoints);
    Microscope microscope(true);
    MainWindow *window = microscope.window.get();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window)->frame().isNull(), 20000);
    magnificationField(window)->setText(QStringLiteral("40"));
    window->doMagnificationClicked(false);
    const int screenDpm = liveView(window)->frame().dotsPerMeterX();

    FocusStackPanel *panel = microscope.openPanel();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->isMotorised());
    QVERIFY(!panelPart<QPushButton>(panel, "stackStopButton")->isVisible());
    // Four steps, which give the four positions compared below.
    panelPart<QSpinBox>(panel, "stackStepsBox")->setValue(4);
    if (betweenPoints) {
        // The user finds each point by moving the focus and watching.
        QSlider *focus = panelPart<QSlider>(panel, "stackFocusSlider");
        focus->setValue(60);
        QCOMPARE(microscope.focus(), qint64(60));
        QTest::mouseClick(panelPart<QPushButton>(panel, "stackNearPointButton"), Qt::LeftButton);
        // The far one in the camera controls window, which the panel
        // learns of only from the camera.
        microscope.platform.v4l2->setValue(FakePlatform::nodePath(0), V4L2_CID_FOCUS_ABSOLUTE, 200);
        QTest::mouseClick(panelPart<QPushButton>(panel, "stackFarPointButton"), Qt::LeftButton);
        // Setting both points selects the between-points range on its own.
        QVERIFY(panelPart<QRadioButton>(panel, "stackBetweenPointsButton")->isChecked());
    }
    const qint64 focusBefore = microscope.focus();
    // Drops the recorded calls so only the stack's own focus writes are collected below.
    microscope.platform.v4l2->clearCalls();

    QTest::mouseClick(panelPart<QPushButton>(panel, "stackStartButton"), Qt::LeftButton);
    // Busy from the click itself, before any frame is taken.
    QVERIFY(panel->isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(photosIn(photos.path()).size(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isBusy(), 30000);

    // The steps went where they were asked to, and the focus came back.
    QList<qint64> steps;
    // Successful writes of the absolute focus, in either of the two ioctl forms.
    for (const FakeV4l2::Call &call : microscope.platform.v4l2->calls()) {
        if ((call.request == VIDIOC_S_CTRL || call.request == VIDIOC_S_EXT_CTRLS)
            && call.result == 0 && call.id == V4L2_CID_FOCUS_ABSOLUTE)
            steps.append(call.value);
    }
    // Four evenly spaced positions, both ends included, rounded here to multiples of 5:
    // 60+140/3≈106.7 gives 105, 60+280/3≈153.3 gives 155; across 0 to 250, 83.3 gives 85 and 166.7
    // gives 165.
    const QList<qint64> expected = betweenPoints ? QList<qint64>{60, 105, 155, 200}
                                                 : QList<qint64>{0, 85, 165, 250};
    // Only the first four; writes after them include the one that restores the focus.
    QCOMPARE(steps.mid(0, 4), expected);
    QCOMPARE(microscope.focus(), focusBefore);
    QCOMPARE(panelPart<QLabel>(panel, "stackFramesLabel")->text(), QStringLiteral("Frames: 4"));

    // A photo as every photo: named, listed, of the live size, carrying
    // the magnification.
    const QString path = photos.path() + QLatin1Char('/') + photosIn(photos.path()).first();
    // The base name is fifteen digits and nothing else.
    QVERIFY(QFileInfo(path).completeBaseName().contains(QRegularExpression(QStringLiteral("^\\d{15}$"))));
    QTRY_COMPARE(photoGallery(window)->count(), 1);
    QCOMPARE(QFileInfo(photoGallery(window)->pathAt(0)).fileName(), QFileInfo(path).fileName());
    const QImage photo(path);
    QCOMPARE(photo.size(), FrameSize);
    QVERIFY(qAbs(photo.dotsPerMeterX() / double(screenDpm) - 40.0) < 0.4);
    // The live view never stopped.
    QVERIFY(cameraSession(window)->isConnected());
}

void TestFocusStackPanel::cancelKeepsNothingAndPutsTheFocusBack()
{
    Microscope microscope(true);
    MainWindow *window = microscope.window.get();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window)->frame().isNull(), 20000);
    FocusStackPanel *panel = microscope.openPanel();
    // Turned elsewhere after the panel opened: that is where it goes back.
    microscope.platform.v4l2->setValue(FakePlatform::nodePath(0), V4L2_CID_FOCUS_ABSOLUTE, 170);
    // Thirty steps, so the stack is surely still running when it is cancelled.
    panelPart<QSpinBox>(panel, "stackStepsBox")->setValue(30);
    QTest::mouseClick(panelPart<QPushButton>(panel, "stackStartButton"), Qt::LeftButton);
    QProgressBar *progress = panelPart<QProgressBar>(panel, "stackProgressBar");
    // At least one frame taken, so the focus has already left 170.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 1, 30000);
    QVERIFY(microscope.focus() != 170);

    QTest::mouseClick(panelPart<QPushButton>(panel, "stackCancelButton"), Qt::LeftButton);
    // Cancelling takes effect at once: not busy, focus restored and start enabled, all without
    // waiting.
    QVERIFY(!panel->isBusy());
    QCOMPARE(microscope.focus(), qint64(170));
    QVERIFY(panelPart<QPushButton>(panel, "stackStartButton")->isEnabled());
    // Nothing is fused or kept later either.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(photosIn(photos.path()).isEmpty());
    QCOMPARE(photoGallery(window)->count(), 0);
}

void TestFocusStackPanel::handStackBecomesAPhoto()
{
    Microscope microscope(false);
    MainWindow *window = microscope.window.get();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window)->frame().isNull(), 20000);
    FocusStackPanel *panel = microscope.openPanel();
    // A read-only focus makes the panel manual: no range box, and a stop button that stays
    // disabled until a start.
    QVERIFY(!panel->isMotorised());
    QVERIFY(!panelPart<QWidget>(panel, "stackRangeBox")->isVisible());
    QPushButton *stop = panelPart<QPushButton>(panel, "stackStopButton");
    QVERIFY(stop->isVisible());
    QVERIFY(!stop->isEnabled());

    QTest::mouseClick(panelPart<QPushButton>(panel, "stackStartButton"), Qt::LeftButton);
    QVERIFY(stop->isEnabled());
    QLabel *frames = panelPart<QLabel>(panel, "stackFramesLabel");
    // The user turns the wheel: each new depth in focus adds a frame.
    int kept = 0;
    // After each move, waits for the label to differ from the last count, then reads the new count
    // from its last word.
    for (qint64 focus : {20, 90, 160, 230}) {
        microscope.platform.v4l2->setValue(FakePlatform::nodePath(0), V4L2_CID_FOCUS_ABSOLUTE, focus);
        QTRY_VERIFY_WITH_TIMEOUT(frames->text() != QStringLiteral("Frames: %1").arg(kept), 20000);
        kept = frames->text().section(QLatin1Char(' '), -1).toInt();
    }
    // At least three of the four positions must have added a frame.
    QVERIFY2(kept >= 3, qPrintable(frames->text()));
    // Stopping fuses the frames kept into one photo.
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(photosIn(photos.path()).size(), 1, 30000);
    QTRY_COMPARE(photoGallery(window)->count(), 1);
    QCOMPARE(QImage(photoGallery(window)->pathAt(0)).size(), FrameSize);
}

void TestFocusStackPanel::nothingToStackWithoutACamera()
{
    // A platform with no microscope attached, so the window finds no camera.
    FakePlatform platform;
    MainWindow window;
    window.show();
    window.doCameraTimer();
    QVERIFY(!windowAction(&window, "actionFocusStack")->isEnabled());
    auto *panel = window.findChild<FocusStackPanel *>(QStringLiteral("focusStackPanel"));
    // Showing the panel and calling start directly, around the disabled action, must still start
    // nothing.
    panel->showPanel();
    QVERIFY(!panelPart<QPushButton>(panel, "stackStartButton")->isEnabled());
    panel->start();
    QVERIFY(!panel->isBusy());
}

ORVELLE_TEST_MAIN(TestFocusStackPanel)
#include "tst_focusstackpanel.moc"
