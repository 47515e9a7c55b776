/*
 * Tests the camera controls window against a fake V4L2 driver. init clears the stored settings and
 * sets up one node with the standard UVC controls plus a disabled horizontal flip. openWindow
 * opens a V4l2Device on that node and hands it to a new window with a fixed identity, which also
 * keys the saved control values. Each test finds editors by the window's generated object names
 * and drives them as a user would. It then checks the calls and values the fake recorded, the
 * error and notice labels, which editors are enabled, and the layout. cleanup deletes whatever
 * window the QPointer still holds.
 */
#include "app/cameracontrolswindow.h"
#include "capture/cameracontrols.h"
#include "layoutcheck.h"
#include "platform/fakev4l2.h"
#include "testharness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTranslator>

#include <cerrno>

#include <linux/videodev2.h>

namespace {
// The node the fake serves and the identity given to the window; CameraControls::savedValues is
// looked up by this identity.
const QString Node = QStringLiteral("/dev/video1");
const QString Identity = QStringLiteral("usb:1bcf:2c99");

// True if any recorded call was a single-control or an extended-control set of this id with
// exactly this value; both kinds count, so a test does not depend on which call the window uses
// for a control.
bool wasSet(const QList<FakeV4l2::Call> &calls, quint32 id, qint64 value)
{
    return std::any_of(calls.cbegin(), calls.cend(), [&](const FakeV4l2::Call &c) {
        return (c.request == VIDIOC_S_CTRL || c.request == VIDIOC_S_EXT_CTRLS) && c.id == id
               && c.value == value;
    });
}

// Names one control as a long translation would.
class LongNames : public QTranslator
{
public:
    // A string far longer than "Brightness", used to test the layout.
    static const QString Brightness;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "CameraControls") == 0 && qstrcmp(sourceText, "Brightness") == 0)
            return Brightness;
        // An empty result means no translation, so every other text stays as written.
        return QString();
    }
    // QTranslator reports empty when no file has been loaded; this one loads none, so it says
    // otherwise.
    bool isEmpty() const override { return false; }
};
const QString LongNames::Brightness =
    QStringLiteral("Helligkeit der Bildsensor-Farbkanäle bei Kunstlicht und Tageslicht");

// Returns the first label among all descendants whose text matches exactly, or null.
QLabel *labelNamed(const QWidget *window, const QString &text)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}
} // namespace

class TestCameraControlsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsExactlyTheReportedControls();
    void editorsIssueTheCall_data();
    void editorsIssueTheCall();
    void refusalIsShownAndTheSliderGoesBack_data();
    void refusalIsShownAndTheSliderGoesBack();
    void flagsDisableEditors();
    void resetShowsTheDefaults();
    void unplugDisablesEverything();
    void noCamera();
    void longNamesLeaveTheValuesInView();

private:
    void openWindow();
    template<typename T>
    T *editor(quint32 id) const
    {
        // findChild also filters by type, so this returns null when the editor for the id is some
        // other kind of widget; editorsIssueTheCall relies on this to try slider, menu and check
        // box in turn.
        return window->findChild<T *>(CameraControlsWindow::editorName(id));
    }

    // Shared with the V4l2Device, so the test can still read the fake's calls and values after the
    // window owns the device.
    std::shared_ptr<FakeV4l2> fake;
    // Turns null when the window deletes itself, as noCamera's close does, and deleting a null
    // pointer in cleanup does nothing.
    QPointer<CameraControlsWindow> window;
};

void TestCameraControlsWindow::init()
{
    // Removes control values saved by an earlier test, so they are not applied when the window
    // opens.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
              QStringLiteral("Settings"))
        .clear();
    fake = std::make_shared<FakeV4l2>();
    FakeV4l2::Control disabled;
    disabled.id = V4L2_CID_HFLIP;
    disabled.type = V4L2_CTRL_TYPE_BOOLEAN;
    disabled.name = QStringLiteral("Horizontal Flip");
    disabled.maximum = 1;
    // Flagged disabled, so the window must make no editor for it, which
    // showsExactlyTheReportedControls checks.
    disabled.flags = V4L2_CTRL_FLAG_DISABLED;
    FakeV4l2::Node node;
    node.controls = FakeV4l2::uvcControls() << disabled;
    fake->addNode(Node, node);
}

void TestCameraControlsWindow::cleanup()
{
    delete window;
}

void TestCameraControlsWindow::openWindow()
{
    window = new CameraControlsWindow;
    auto device = std::make_unique<V4l2Device>(fake);
    device->open(Node);
    // The device is opened before the window takes it over; the window has no parent, so cleanup
    // deletes it.
    window->setDevice(std::move(device), Identity);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestCameraControlsWindow::showsExactlyTheReportedControls()
{
    openWindow();
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Camera controls"));

    int editors = 0;
    for (const FakeV4l2::Control &control : FakeV4l2::uvcControls()) {
        // Control-class entries are only headings, so they get no editor and are not counted.
        if (control.type == V4L2_CTRL_TYPE_CTRL_CLASS)
            continue;
        ++editors;
        QWidget *widget = editor<QWidget>(control.id);
        QVERIFY2(widget, qPrintable(control.name));
        switch (control.type) {
        case V4L2_CTRL_TYPE_BOOLEAN:
            QVERIFY(qobject_cast<QCheckBox *>(widget));
            QCOMPARE(qobject_cast<QCheckBox *>(widget)->isChecked(), control.value != 0);
            break;
        case V4L2_CTRL_TYPE_MENU: {
            auto *menu = qobject_cast<QComboBox *>(widget);
            QVERIFY(menu);
            QCOMPARE(menu->currentData().toLongLong(), control.value);
            int entries = 0;
            for (const QString &entry : control.menu)
                entries += entry.isEmpty() ? 0 : 1;
            QCOMPARE(menu->count(), entries);
            break;
        }
        default: {
            auto *slider = qobject_cast<QSlider *>(widget);
            QVERIFY(slider);
            // The slider moves in the camera's steps over its range.
            QCOMPARE(slider->minimum(), 0);
            // The slider counts in camera steps from the minimum: a range of 0 to 255 in steps of
            // 1 gives 0..255, and a value of 128 gives a position of 128.
            QCOMPARE(slider->maximum(), int((control.maximum - control.minimum) / control.step));
            QCOMPARE(slider->value(), int((control.value - control.minimum) / control.step));
            // The spin box beside the slider shows the real value, with the camera's own range and
            // step.
            auto *number = window->findChild<QSpinBox *>(CameraControlsWindow::valueName(control.id));
            QVERIFY(number);
            QCOMPARE(number->minimum(), int(control.minimum));
            QCOMPARE(number->maximum(), int(control.maximum));
            QCOMPARE(number->singleStep(), int(control.step));
            QCOMPARE(number->value(), int(control.value));
        }
        }
    }
    // Nothing else: no editor for the disabled control, none made up.
    QVERIFY(!editor<QWidget>(V4L2_CID_HFLIP));
    QStringList names;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().startsWith(QLatin1String("control_")))
            names << widget->objectName();
    }
    // For this count to match, only editors may carry the control_ prefix, and none may be present
    // without a reported control.
    QCOMPARE(names.size(), editors);
}

void TestCameraControlsWindow::editorsIssueTheCall_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("input");
    QTest::addColumn<qint64>("value");
    // Each slider row expects value = minimum + input × step: brightness 80 gives 16, gamma 50
    // gives 72 + 50, focus 8 in steps of 5 gives 40, and zoom 150 gives 250.
    QTest::newRow("slider") << quint32(V4L2_CID_BRIGHTNESS) << 80 << qint64(16);
    QTest::newRow("slider above its minimum") << quint32(V4L2_CID_GAMMA) << 50 << qint64(72 + 50);
    QTest::newRow("slider in steps of 5") << quint32(V4L2_CID_FOCUS_ABSOLUTE) << 8 << qint64(40);
    QTest::newRow("menu") << quint32(V4L2_CID_POWER_LINE_FREQUENCY) << 2 << qint64(2);
    QTest::newRow("check box") << quint32(V4L2_CID_AUTO_WHITE_BALANCE) << 0 << qint64(0);
    QTest::newRow("extended control") << quint32(V4L2_CID_ZOOM_ABSOLUTE) << 150 << qint64(250);
}

void TestCameraControlsWindow::editorsIssueTheCall()
{
    QFETCH(quint32, id);
    QFETCH(int, input);
    QFETCH(qint64, value);
    // Automatic focus is switched off in the fake before the window reads the controls.
    fake->setValue(Node, V4L2_CID_FOCUS_AUTO, 0);
    openWindow();
    // Drops the calls made while the window opened, so only the edit's own call is searched.
    fake->clearCalls();
    if (auto *slider = editor<QSlider>(id)) {
        slider->setValue(input);
    } else if (auto *menu = editor<QComboBox>(id)) {
        const int entry = menu->findData(qint64(input));
        QVERIFY(entry >= 0);
        menu->setCurrentIndex(entry);
        // Emitted by hand because setCurrentIndex does not emit activated.
        emit menu->activated(entry);
    } else if (auto *check = editor<QCheckBox>(id)) {
        // The box must start in the opposite state to the input, so one click produces the
        // expected value; the click lands 5 pixels in, on the indicator.
        QCOMPARE(check->isChecked(), !input);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    } else {
        QFAIL("no editor");
    }
    QVERIFY(wasSet(fake->calls(), id, value));
    QCOMPARE(fake->value(Node, id), value);
    // After an accepted change the error label stays hidden.
    QVERIFY(!window->findChild<QLabel *>(QStringLiteral("errorLabel"))->isVisible());
}

void TestCameraControlsWindow::refusalIsShownAndTheSliderGoesBack_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("busy") << EBUSY;
    QTest::newRow("not allowed") << EACCES;
    QTest::newRow("invalid") << EINVAL;
}

void TestCameraControlsWindow::refusalIsShownAndTheSliderGoesBack()
{
    QFETCH(int, error);
    fake->setValue(Node, V4L2_CID_GAIN, 30);
    // From here on, every set of gain fails with this errno, while the stored value stays at 30.
    fake->setFailure(Node, V4L2_CID_GAIN, error);
    openWindow();
    auto *slider = editor<QSlider>(V4L2_CID_GAIN);
    auto *number = window->findChild<QSpinBox *>(CameraControlsWindow::valueName(V4L2_CID_GAIN));
    fake->clearCalls();
    slider->setValue(70);
    // The call is still made with 70; the refusal comes back from the fake.
    QVERIFY(wasSet(fake->calls(), V4L2_CID_GAIN, 70));
    auto *message = window->findChild<QLabel *>(QStringLiteral("errorLabel"));
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), CameraControls::errorText(error, QStringLiteral("Gain")));
    // Both the slider and the spin box go back to the camera's value of 30, not the refused 70.
    QCOMPARE(slider->value(), 30);
    QCOMPARE(number->value(), 30);

    // The next change the camera takes clears the message.
    fake->setFailure(Node, V4L2_CID_GAIN, 0);
    slider->setValue(40);
    QCOMPARE(fake->value(Node, V4L2_CID_GAIN), 40);
    QVERIFY(!message->isVisible());
}

void TestCameraControlsWindow::flagsDisableEditors()
{
    // A read-only control keeps its editors but shows them disabled.
    fake->setFlags(Node, V4L2_CID_SHARPNESS, V4L2_CTRL_FLAG_READ_ONLY);
    openWindow();
    QVERIFY(!editor<QSlider>(V4L2_CID_SHARPNESS)->isEnabled());
    QVERIFY(!window->findChild<QSpinBox *>(CameraControlsWindow::valueName(V4L2_CID_SHARPNESS))
                 ->isEnabled());
    // Held by the automatic white balance until that is switched off.
    auto *temperature = editor<QSlider>(V4L2_CID_WHITE_BALANCE_TEMPERATURE);
    QVERIFY(!temperature->isEnabled());
    QVERIFY(editor<QSlider>(V4L2_CID_BRIGHTNESS)->isEnabled());
    auto *automatic = editor<QCheckBox>(V4L2_CID_AUTO_WHITE_BALANCE);
    // Clicking switches automatic white balance off in the camera, and that frees the temperature
    // slider.
    QTest::mouseClick(automatic, Qt::LeftButton, {}, QPoint(5, automatic->height() / 2));
    QCOMPARE(fake->value(Node, V4L2_CID_AUTO_WHITE_BALANCE), 0);
    QVERIFY(temperature->isEnabled());
    // The exposure menu's manual entry frees the exposure time.
    auto *mode = editor<QComboBox>(V4L2_CID_EXPOSURE_AUTO);
    auto *exposure = editor<QSlider>(V4L2_CID_EXPOSURE_ABSOLUTE);
    QVERIFY(!exposure->isEnabled());
    // Picking the manual exposure entry by its control value, then emitting activated, frees the
    // exposure time slider.
    const int manual = mode->findData(qint64(V4L2_EXPOSURE_MANUAL));
    mode->setCurrentIndex(manual);
    emit mode->activated(manual);
    QVERIFY(exposure->isEnabled());
    QCOMPARE(mode->currentText(), QStringLiteral("Manual mode"));
}

void TestCameraControlsWindow::resetShowsTheDefaults()
{
    openWindow();
    editor<QSlider>(V4L2_CID_BRIGHTNESS)->setValue(100);
    editor<QSlider>(V4L2_CID_SATURATION)->setValue(10);
    QCOMPARE(fake->value(Node, V4L2_CID_SATURATION), 10);
    // Edited values are saved under the identity, so there is something for reset to clear.
    QVERIFY(!CameraControls::savedValues(Identity).isEmpty());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("resetButton")), Qt::LeftButton);
    // The defaults are written to the camera: brightness 0 and saturation 64. The brightness
    // slider then shows 64 because it counts in steps from a minimum of −64, so 0 − (−64) = 64.
    QCOMPARE(fake->value(Node, V4L2_CID_BRIGHTNESS), 0);
    QCOMPARE(fake->value(Node, V4L2_CID_SATURATION), 64);
    QCOMPARE(editor<QSlider>(V4L2_CID_BRIGHTNESS)->value(), 64);
    QCOMPARE(editor<QSlider>(V4L2_CID_SATURATION)->value(), 64);
    QVERIFY(CameraControls::savedValues(Identity).isEmpty());
}

void TestCameraControlsWindow::unplugDisablesEverything()
{
    openWindow();
    // The unplug is noticed only when the next edit's call fails, which is why an edit follows.
    fake->unplug(Node);
    editor<QSlider>(V4L2_CID_BRIGHTNESS)->setValue(90);
    auto *notice = window->findChild<QLabel *>(QStringLiteral("noticeLabel"));
    QVERIFY(notice->isVisible());
    // The notice uses the ENODEV text with no control name, since the loss concerns the whole
    // device.
    QCOMPARE(notice->text(), CameraControls::errorText(ENODEV, QString()));
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().startsWith(QLatin1String("control_")))
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    }
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("resetButton"))->isEnabled());
}

void TestCameraControlsWindow::noCamera()
{
    // With no device set, the window shows its no-camera notice and disables reset.
    window = new CameraControlsWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *notice = window->findChild<QLabel *>(QStringLiteral("noticeLabel"));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("No camera is connected."));
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("resetButton"))->isEnabled());
    // Closing deletes it.
    window->close();
    // Waits up to 10 s for the window to delete itself after closing, which turns the QPointer
    // null.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
}

void TestCameraControlsWindow::longNamesLeaveTheValuesInView()
{
    openWindow();
    // Some languages give a control a name far longer than the English one;
    // switched to at run time, the window lays itself out again.
    LongNames translator;
    // Installing a translator sends a language-change event, and the window retranslates and lays
    // itself out again; the label only shows the long name once that has happened, hence the wait.
    QCoreApplication::installTranslator(&translator);
    QLabel *label = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((label = labelNamed(window, LongNames::Brightness)), 20000);
    // The full name is also in the tooltip, so it can still be read if the label is cut short.
    QCOMPARE(label->toolTip(), LongNames::Brightness);
    QSpinBox *number = window->findChild<QSpinBox *>(CameraControlsWindow::valueName(V4L2_CID_BRIGHTNESS));
    QVERIFY(number);
    QCoreApplication::processEvents();
    // LayoutCheck returns a list of layout problems, and it must be empty; the brightness spin box
    // must also lie wholly inside the window.
    QStringList problems = LayoutCheck::problems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(window->rect().contains(QRect(number->mapTo(window, QPoint(0, 0)), number->size())));

    // Made as narrow as it goes, it still shows every value whole.
    window->resize(100, window->height());
    QTRY_VERIFY_WITH_TIMEOUT(window->width() >= window->minimumSizeHint().width(), 20000);
    QCoreApplication::processEvents();
    problems = LayoutCheck::problems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(window->rect().contains(QRect(number->mapTo(window, QPoint(0, 0)), number->size())));
    // Removing the translator returns the texts to English for the tests that follow.
    QCoreApplication::removeTranslator(&translator);
}

ORVELLE_TEST_MAIN(TestCameraControlsWindow)
#include "tst_cameracontrolswindow.moc"
