// The calibration bar on its own: a magnification field and a list of
// calibrations on a plain widget, a camera session with the simulated
// microscope, and the settings' announcements wired as the window wires them.
#include "app/calibrationbar.h"
#include "app/globelsettings.h"
#include "capture/camerasession.h"
#include "capture/magnification.h"
#include "capture/magnificationedit.h"
#include "capture/simulatedmicroscope.h"
#include "dialoganswerer.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <QComboBox>
#include <QInputDialog>
#include <QStatusBar>

namespace {
// The two sizes the simulated microscope offers in init(). Calibrations are made at Small, and
// Wide checks how a calibration made at Small is served elsewhere.
const QSize Small(1280, 1024);
const QSize Wide(1920, 1080);

// Members are built in declaration order. The window and the session therefore exist before the
// field, the list and the status bar are made as the window's children and handed to the bar.
struct Bar
{
    Bar()
        : field(new MagnificationEdit(&window))
        , list(new QComboBox(&window))
        , statusBar(new QStatusBar(&window))
        , bar(&window, &session, field, list, statusBar)
    {
        // Wired as the window wires it, so that a magnification announced by the settings reaches
        // the bar.
        QObject::connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), &bar,
                         SLOT(magnificationChanged()));
        // The field starts at 0 whatever the store holds, whether that value came from init() or
        // from the test before the Bar is made.
        field->showMagnification(0);
    }

    // The simulated microscope connected at `size`; its key.
    CameraKey connect(QSize size)
    {
        // Connects at `size`, with 1 as the second argument. Failure returns an invalid key, which
        // callers check with isValid().
        const CameraSession::Attempt attempt = session.connectCamera(size, 1);
        if (!attempt.connected)
            return CameraKey();
        const CameraKey key = CameraKey::forDevice(attempt.device);
        // The camera is set before the capture size, the same order later tests use when they
        // switch cameras by hand.
        bar.setCamera(key);
        bar.setCaptureSize(size);
        return key;
    }

    // Sets the text without keystrokes and then reports that the field lost focus. The tests rely
    // on that to put the value in force and, with a camera connected, to keep it.
    void type(const QString &text)
    {
        field->setText(text);
        bar.fieldFocused(false);
    }

    // Chooses as a user would: setCurrentIndex() alone does not emit activated(), so it is emitted
    // by hand. A failing QVERIFY2 returns from this helper only, but still fails the test.
    void choose(const QString &entry)
    {
        const int index = list->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    QWidget window;
    CameraSession session;
    MagnificationEdit *field;
    QComboBox *list;
    QStatusBar *statusBar;
    CalibrationBar bar;
};

// The number of entries in the settings' calibration book.
int entries()
{
    return GlobelSettings::instance()->calibrations.entries().size();
}

// Replaces what the field holds by `text`, keystroke by keystroke.
void typeOver(QLineEdit *field, const QString &text)
{
    // Empties the field through key events, so that what follows arrives as typing rather than as
    // a set text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The colour the field's frame is drawn in, half-way down its left edge.
QColor frameColour(QWidget *field)
{
    // Grabs the field as drawn. Column 0 at half height lies on the left edge of its frame.
    const QImage look = field->grab().toImage();
    return look.pixelColor(0, look.height() / 2);
}

void leave(QWidget *field)
{
    // Sent straight to the field, so the edit ends without another widget having to take focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}
} // namespace

class TestCalibrationBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedValueAppliesOnReturn_data();
    void typedValueAppliesOnReturn();
    void aTextThatIsNoMagnificationChangesNothing_data();
    void aTextThatIsNoMagnificationChangesNothing();
    void nothingIsKeptWithoutACamera();
    void anotherSizeServesScaled();
    void aCameraBackGetsItsCalibrationBack();
    void anotherCameraStartsWithout();
    void namesAreChosenMadeRenamedAndDeleted();

private:
    std::unique_ptr<FakePlatform> platform;
};

void TestCalibrationBar::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestCalibrationBar::init()
{
    // The settings are a shared instance. Each test clears the magnification and the calibration
    // book, or values from the test before would carry over.
    GlobelSettings *settings = GlobelSettings::instance();
    settings->systemMagnification = 0;
    settings->calibrations = CalibrationBook();
    // A fresh fake platform for each test, with the microscope offering Small and Wide. cleanup()
    // releases it.
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform, Small, {Small, Wide});
}

void TestCalibrationBar::cleanup()
{
    platform.reset();
}

void TestCalibrationBar::typedValueAppliesOnReturn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");
    // A magnification is stored and shown with three decimals. For 0.5 and letters the field shows
    // "None", while the 7 set by the test stays stored.
    QTest::newRow("3 is stored") << "3" << "3.000" << 3.0f;
    QTest::newRow("0.5 is none") << "0.5" << "None" << 7.0f;
    QTest::newRow("letters are none") << "abc" << "None" << 7.0f;
}

void TestCalibrationBar::typedValueAppliesOnReturn()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    // Set before the Bar exists, so the store holds 7 while the field starts at 0.
    GlobelSettings::instance()->systemMagnification = 7.0f;
    Bar bar;
    bar.field->setText(typed);
    // Return alone applies the text; focus never moves.
    QTest::keyClick(bar.field, Qt::Key_Return);
    QCOMPARE(bar.field->text(), shown);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
}

void TestCalibrationBar::aTextThatIsNoMagnificationChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("40x and Return") << "40x" << true;
    QTest::newRow("40x and leaving") << "40x" << false;
    QTest::newRow("10001 and Return") << "10001" << true;
    QTest::newRow("1e30 and leaving") << "1e30" << false;
    QTest::newRow("0.5 and Return") << "0.5" << true;
    QTest::newRow("emptied and leaving") << "" << false;
    QTest::newRow("None and Return") << "None" << true;
}

// The field, the store, the calibration kept and the photos (which take
// the field's value in force) always agree: a text that is no
// magnification is shown as such while it is typed, and gives way to the
// magnification in force when the edit ends.
void TestCalibrationBar::aTextThatIsNoMagnificationChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    Bar bar;
    // The camera is connected so that 50 is kept as a calibration. Its tooltip and pixels per
    // metre are noted as the state in force, to compare against once the edit ends.
    QVERIFY(bar.connect(Small).isValid());
    bar.type(QStringLiteral("50"));
    const QString inForceTip = bar.field->toolTip();
    QVERIFY(inForceTip.startsWith(QStringLiteral("Calibration")));
    const double kept = GlobelSettings::instance()->calibrations.entries().first().pixelsPerMetre;
    // Counts announcements from here on; a text that is no magnification must cause none.
    QSignalSpy announced(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));

    // The red of a field marked invalid. The first check shows the frame is not red before the
    // edit.
    const QColor red(0xd3, 0x2f, 0x2f);
    QVERIFY(frameColour(bar.field) != red);
    typeOver(bar.field, typed);
    // While the text is typed it stays as entered and is marked invalid, and the tooltip gives the
    // range 1 to 10000. magnification() still reports the 50 in force. So "10001" is one above
    // that range and "0.5" below it.
    QCOMPARE(bar.field->text(), typed);
    QVERIFY(bar.field->isMarkedInvalid());
    QCOMPARE(frameColour(bar.field), red);
    QCOMPARE(bar.field->toolTip(), MagnificationEdit::rangeText());
    QVERIFY(bar.field->toolTip().contains(QStringLiteral("1 to 10000")));
    QCOMPARE(bar.field->magnification(), 50.0);
    if (byReturn)
        QTest::keyClick(bar.field, Qt::Key_Return);
    else
        leave(bar.field);

    // Once the edit ends, the field shows 50.000 and its marking and tooltip are back. The store,
    // the single entry and its pixels per metre are all unchanged.
    QCOMPARE(bar.field->text(), QStringLiteral("50.000"));
    QVERIFY(!bar.field->isMarkedInvalid());
    QVERIFY(frameColour(bar.field) != red);
    QCOMPARE(bar.field->toolTip(), inForceTip);
    QCOMPARE(bar.field->magnification(), 50.0);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 50.0f);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(entries(), 1);
    QCOMPARE(GlobelSettings::instance()->calibrations.entries().first().pixelsPerMetre, kept);
}

void TestCalibrationBar::nothingIsKeptWithoutACamera()
{
    Bar bar;
    bar.type(QStringLiteral("100"));
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
    QCOMPARE(entries(), 0);
    QVERIFY(bar.field->toolTip().isEmpty());

    // A camera known, but no longer connected: still nothing is kept.
    const CameraKey key = bar.connect(Small);
    QVERIFY(key.isValid());
    QCOMPARE(entries(), 1); // the magnification so far, for the first camera
    // Once the camera is disconnected, a typed 200 keeps nothing. The one entry keeps the pixels
    // per metre for 100 at the screen's dots per inch.
    bar.session.disconnectCamera();
    bar.type(QStringLiteral("200"));
    QCOMPARE(entries(), 1);
    QCOMPARE(GlobelSettings::instance()->calibrations.entries().first().pixelsPerMetre,
             Magnification::toPixelsPerMetre(100, Magnification::screenDpi()));
}

void TestCalibrationBar::anotherSizeServesScaled()
{
    Bar bar;
    QVERIFY(bar.connect(Small).isValid());
    bar.type(QStringLiteral("100"));
    QCOMPARE(entries(), 1);
    QCOMPARE(bar.list->currentText(), QStringLiteral("Default"));

    // The Wide width is 1.5 times the Small width (1920 / 1280), and the magnification follows it:
    // 100 × 1.5 = 150, shown as 150.000. The status bar and both tooltips say the value was
    // scaled.
    bar.bar.setCaptureSize(Wide);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 150.0f);
    QCOMPARE(bar.field->text(), QStringLiteral("150.000"));
    QVERIFY2(bar.statusBar->currentMessage().contains(QStringLiteral("made at 1280 × 1024, scaled to 1920 × 1080")),
             qPrintable(bar.statusBar->currentMessage()));
    QVERIFY(bar.field->toolTip().contains(QStringLiteral("scaled")));
    QCOMPARE(bar.list->toolTip(), bar.field->toolTip());
    // Putting a calibration into force keeps nothing new, nor does leaving
    // the field as it shows it.
    QCOMPARE(entries(), 1);
    // Ending an edit the field shows unchanged keeps no new entry.
    bar.bar.fieldFocused(false);
    QCOMPARE(entries(), 1);

    // Back at Small, the entry applies unscaled: 100.000, reported as in force.
    bar.bar.setCaptureSize(Small);
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
    QVERIFY(bar.statusBar->currentMessage().contains(QStringLiteral("in force")));
}

void TestCalibrationBar::aCameraBackGetsItsCalibrationBack()
{
    Bar bar;
    const CameraKey key = bar.connect(Small);
    bar.type(QStringLiteral("100"));

    // With no camera, the magnification set here keeps nothing. Setting the same key and size
    // again brings back 100.
    bar.bar.forgetCamera();
    GlobelSettings::instance()->setSystemMagnification(0.5f);
    QCOMPARE(entries(), 1); // nothing kept for no camera
    // Cleared so that the "in force" message checked below can only come from the camera's return.
    bar.statusBar->clearMessage();
    bar.bar.setCamera(key);
    bar.bar.setCaptureSize(Small);
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
    QVERIFY(bar.statusBar->currentMessage().contains(QStringLiteral("in force")));
}

void TestCalibrationBar::anotherCameraStartsWithout()
{
    Bar bar;
    const CameraKey key = bar.connect(Small);
    bar.type(QStringLiteral("100"));

    // The same key with another serial counts as another camera. It finds nothing, shows None, and
    // leaves the first camera's entry as the only one.
    CameraKey other = key;
    other.serial = QStringLiteral("SN-2");
    bar.bar.setCamera(other);
    bar.bar.setCaptureSize(Small);
    QCOMPARE(bar.field->text(), QStringLiteral("None"));
    QVERIFY(bar.statusBar->currentMessage().startsWith(QStringLiteral("No calibration")));
    QVERIFY(bar.field->toolTip().startsWith(QStringLiteral("No calibration")));
    QCOMPARE(entries(), 1);
}

void TestCalibrationBar::namesAreChosenMadeRenamedAndDeleted()
{
    Bar bar;
    bar.connect(Small);
    bar.type(QStringLiteral("100"));
    // Gives an answerer that fills the next QInputDialog with `name` and accepts it. Each answerer
    // lives in its own block, so it is gone before the next choice.
    auto answerName = [](const QString &name) {
        return DialogAnswerer<QInputDialog>([name](QInputDialog *dialog) {
            dialog->setTextValue(name);
            dialog->accept();
        });
    };
    {
        auto answer = answerName(QStringLiteral("40x objective"));
        // "New Calibration..." makes a named entry current, with no magnification until 400 is
        // typed.
        bar.choose(QStringLiteral("New Calibration..."));
        QCOMPARE(answer.answered, 1);
    }
    QCOMPARE(bar.list->currentText(), QStringLiteral("40x objective"));
    QCOMPARE(bar.field->text(), QStringLiteral("None")); // not measured yet
    bar.type(QStringLiteral("400"));

    // A name that is taken is refused, and nothing changes.
    {
        // A name already taken is asked for once, then refused by a box titled "Rename
        // Calibration". Both names stay as they were.
        auto answer = answerName(QStringLiteral("Default"));
        MessageBoxAnswerer refusal;
        bar.choose(QStringLiteral("Rename Calibration..."));
        QCOMPARE(answer.answered, 1);
        QCOMPARE(refusal.titles, QStringList{QStringLiteral("Rename Calibration")});
    }
    QCOMPARE(GlobelSettings::instance()->calibrations.names(),
             (QStringList{QStringLiteral("Default"), QStringLiteral("40x objective")}));
    {
        // A free name renames the current entry, which keeps its 400.
        auto answer = answerName(QStringLiteral("60x objective"));
        bar.choose(QStringLiteral("Rename Calibration..."));
    }
    QCOMPARE(bar.list->currentText(), QStringLiteral("60x objective"));
    QCOMPARE(bar.field->text(), QStringLiteral("400.000"));

    // Choosing an entry by name puts its own magnification in force.
    bar.choose(QStringLiteral("Default"));
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
    bar.choose(QStringLiteral("60x objective"));
    {
        // Deleting asks once. Answered Yes, the current entry goes, and Default, now the only one,
        // becomes current with its 100.
        MessageBoxAnswerer yes(QMessageBox::Yes);
        bar.choose(QStringLiteral("Delete Calibration"));
        QCOMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(GlobelSettings::instance()->calibrations.names(), QStringList{QStringLiteral("Default")});
    QCOMPARE(bar.list->currentText(), QStringLiteral("Default"));
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
}

ORVELLE_TEST_MAIN(TestCalibrationBar)
#include "tst_calibrationbar.moc"
