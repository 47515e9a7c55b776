// The calibration bar on its own: a magnification field and a list of
// calibrations on a plain widget, a camera session with the simulated
// microscope, and the settings' announcements wired as the window wires them.
#include "app/calibrationbar.h"
#include "app/globelsettings.h"
#include "capture/camerasession.h"
#include "capture/simulatedmicroscope.h"
#include "dialoganswerer.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "testharness.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QStatusBar>

namespace {
const QSize Small(1280, 1024);
const QSize Wide(1920, 1080);

struct Bar
{
    Bar()
        : field(new QLineEdit(QStringLiteral("None"), &window))
        , list(new QComboBox(&window))
        , statusBar(new QStatusBar(&window))
        , bar(&window, &session, field, list, statusBar)
    {
        QObject::connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), &bar,
                         SLOT(magnificationChanged()));
    }

    // The simulated microscope connected at `size`; its key.
    CameraKey connect(QSize size)
    {
        const CameraSession::Attempt attempt = session.connectCamera(size, 1);
        if (!attempt.connected)
            return CameraKey();
        const CameraKey key = CameraKey::forDevice(attempt.device);
        bar.setCamera(key);
        bar.setCaptureSize(size);
        return key;
    }

    void type(const QString &text)
    {
        field->setText(text);
        bar.fieldFocused(false);
    }

    void choose(const QString &entry)
    {
        const int index = list->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    QWidget window;
    CameraSession session;
    QLineEdit *field;
    QComboBox *list;
    QStatusBar *statusBar;
    CalibrationBar bar;
};

int entries()
{
    return GlobelSettings::instance()->calibrations.entries().size();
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
    GlobelSettings *settings = GlobelSettings::instance();
    settings->systemMagnification = 0;
    settings->calibrations = CalibrationBook();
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
    QTest::newRow("3 is stored") << "3" << "3.000" << 3.0f;
    QTest::newRow("0.5 is none") << "0.5" << "None" << 7.0f;
    QTest::newRow("letters are none") << "abc" << "None" << 7.0f;
}

void TestCalibrationBar::typedValueAppliesOnReturn()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    GlobelSettings::instance()->systemMagnification = 7.0f;
    Bar bar;
    bar.field->setText(typed);
    QTest::keyClick(bar.field, Qt::Key_Return);
    QCOMPARE(bar.field->text(), shown);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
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
    bar.session.disconnectCamera();
    bar.type(QStringLiteral("200"));
    QCOMPARE(entries(), 1);
    QCOMPARE(GlobelSettings::instance()->calibrations.entries().first().magnification, 100.0);
}

void TestCalibrationBar::anotherSizeServesScaled()
{
    Bar bar;
    QVERIFY(bar.connect(Small).isValid());
    bar.type(QStringLiteral("100"));
    QCOMPARE(entries(), 1);
    QCOMPARE(bar.list->currentText(), QStringLiteral("Default"));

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
    bar.bar.fieldFocused(false);
    QCOMPARE(entries(), 1);

    bar.bar.setCaptureSize(Small);
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
    QVERIFY(bar.statusBar->currentMessage().contains(QStringLiteral("in force")));
}

void TestCalibrationBar::aCameraBackGetsItsCalibrationBack()
{
    Bar bar;
    const CameraKey key = bar.connect(Small);
    bar.type(QStringLiteral("100"));

    bar.bar.forgetCamera();
    GlobelSettings::instance()->setSystemMagnification(0.5f);
    QCOMPARE(entries(), 1); // nothing kept for no camera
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
    auto answerName = [](const QString &name) {
        return DialogAnswerer<QInputDialog>([name](QInputDialog *dialog) {
            dialog->setTextValue(name);
            dialog->accept();
        });
    };
    {
        auto answer = answerName(QStringLiteral("40x objective"));
        bar.choose(QStringLiteral("New Calibration..."));
        QCOMPARE(answer.answered, 1);
    }
    QCOMPARE(bar.list->currentText(), QStringLiteral("40x objective"));
    QCOMPARE(bar.field->text(), QStringLiteral("None")); // not measured yet
    bar.type(QStringLiteral("400"));

    // A name that is taken is refused, and nothing changes.
    {
        auto answer = answerName(QStringLiteral("Default"));
        MessageBoxAnswerer refusal;
        bar.choose(QStringLiteral("Rename Calibration..."));
        QCOMPARE(answer.answered, 1);
        QCOMPARE(refusal.titles, QStringList{QStringLiteral("Rename Calibration")});
    }
    QCOMPARE(GlobelSettings::instance()->calibrations.names(),
             (QStringList{QStringLiteral("Default"), QStringLiteral("40x objective")}));
    {
        auto answer = answerName(QStringLiteral("60x objective"));
        bar.choose(QStringLiteral("Rename Calibration..."));
    }
    QCOMPARE(bar.list->currentText(), QStringLiteral("60x objective"));
    QCOMPARE(bar.field->text(), QStringLiteral("400.000"));

    bar.choose(QStringLiteral("Default"));
    QCOMPARE(bar.field->text(), QStringLiteral("100.000"));
    bar.choose(QStringLiteral("60x objective"));
    {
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
