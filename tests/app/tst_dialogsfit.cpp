// Every window and dialog of the program, opened in each of the twelve
// languages with the real translations beside the program, shows its texts
// whole: no widget smaller than its text needs, none cut off by its
// parent or pushed sideways out of a scroll area, none on top of another,
// no toolbar hiding entries; and each dialog's title is translated.
#include "app/cameracontrolswindow.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "capture/mytimer.h"
#include "capture/simulatedmicroscope.h"
#include "layoutcheck.h"
#include "platform/fakeplatform.h"
#include "player/player.h"
#include "preview/previewwindow.h"
#include "scene/diagramscene.h"
#include "scene/magdialog.h"
#include "testharness.h"
#include "windowparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <map>

namespace {
const QStringList Languages = {"en_US", "de_DE", "fr_FR", "es_ES", "ru_RU", "it_IT",
                               "pt_PT", "nl_NL", "pl_PL", "ja_JP", "ko_KR", "zh_CN"};

// Runs `open`, which may wait in a dialog's own event loop, and hands
// every dialog that shows meanwhile to `inspect` before closing it.
void withDialogs(const std::function<void()> &open, const std::function<void(QWidget *)> &inspect)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&inspect] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        inspect(dialog);
        if (auto *box = qobject_cast<QDialog *>(dialog))
            box->reject();
        else
            dialog->close();
    });
    poll.start(50);
    open();
}
} // namespace

class TestDialogsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowFits_data();
    void everyWindowFits();
    void everyTitleIsTranslated_data();
    void everyTitleIsTranslated();

private:
    void check(const QString &what, QWidget *window, bool titled = true);
    void checkMainWindow();
    void checkNotices();
    void checkTimer();
    void checkRecording();
    void checkCameraControls();
    void checkPhotoWindows();
    void checkPlayer();
    void checkMessages();

    QTemporaryDir photos;
    QTemporaryDir videos;
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<MainWindow> window;
    QTranslator *translator = nullptr;
    QString language;
    QStringList problems;
    // Window → language → title.
    std::map<QString, QMap<QString, QString>> titles;
};

void TestDialogsFit::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    // The program's own font, which the texts must fit in.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 12));
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    settings->language = QStringLiteral("en_US");
    settings->systemMagnification = 0;
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform, QSize(640, 480), {QSize(640, 480), QSize(1280, 1024)});
    translator = new QTranslator(qApp);
    window = std::make_unique<MainWindow>();
    window->setLanguage(true, translator);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), 20000));
    // The smallest the user can make it: what fits there fits everywhere.
    window->resize(window->minimumSize());
    window->doCameraTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 20000);
}

void TestDialogsFit::cleanupTestCase()
{
    window.reset();
    platform.reset();
}

void TestDialogsFit::check(const QString &what, QWidget *shown, bool titled)
{
    // Qt lays its own file dialog out; its title is ours.
    if (!qobject_cast<QFileDialog *>(shown)) {
        // A toolbar lays itself out again only once the events of a
        // language switch have been seen to; on a busy machine that takes a
        // while.
        QStringList found;
        QDeadlineTimer settled(10000);
        do {
            QTest::qWait(20);
            found = LayoutCheck::problems(shown);
        } while (!found.isEmpty() && !settled.hasExpired());
        for (const QString &problem : qAsConst(found))
            problems << QStringLiteral("%1: %2").arg(what, problem);
    }
    if (titled)
        titles[what][language] = shown->windowTitle();
}

void TestDialogsFit::everyWindowFits_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Languages)
        QTest::newRow(qPrintable(code)) << code;
}

void TestDialogsFit::everyWindowFits()
{
    QFETCH(QString, code);
    language = code;
    problems.clear();
    for (QAction *entry : menuEntries(window.get(), "menuLanguage")) {
        if (entry->statusTip() == code)
            entry->trigger();
    }
    QCOMPARE(GlobelSettings::instance()->language, code);

    checkMainWindow();
    checkNotices();
    checkTimer();
    checkRecording();
    checkCameraControls();
    checkPhotoWindows();
    checkPlayer();
    checkMessages();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestDialogsFit::checkMainWindow()
{
    check(QStringLiteral("main window"), window.get(), false);
}

void TestDialogsFit::checkNotices()
{
    // A window of its own, beside the connected one: no camera this time.
    const QList<CaptureDevice> devices = platform->devices;
    platform->devices.clear();
    {
        MainWindow bare;
        bare.show();
        bare.resize(bare.minimumSize());
        QVERIFY(QTest::qWaitForWindowExposed(&bare, 20000));
        check(QStringLiteral("connecting notice"), &bare, false);
        bare.doCameraTimer();
        QVERIFY(noticeLabel(&bare)->isVisible());
        check(QStringLiteral("no camera notice"), &bare, false);
    }
    platform->devices = devices;
}

void TestDialogsFit::checkTimer()
{
    windowAction(window.get(), "actionTimer")->trigger();
    auto *timer = window->findChild<MyTimer *>();
    QVERIFY(timer);
    QVERIFY(QTest::qWaitForWindowExposed(timer, 20000));
    check(QStringLiteral("timer"), timer);

    // A start time past: the dialog refuses it.
    timer->findChild<QCheckBox *>(QStringLiteral("startNowCheck"))->setChecked(false);
    timer->findChild<QDateTimeEdit *>(QStringLiteral("dateTimeEdit"))
        ->setDateTime(QDateTime::currentDateTime().addDays(-1));
    auto *start = timer->findChild<QPushButton *>(QStringLiteral("startButton"));
    withDialogs([start] { start->click(); },
                [this](QWidget *box) { check(QStringLiteral("timer refusal"), box); });

    // A series under way: its progress in the dialog and in the status bar,
    // the photo saved in the status bar.
    timer->findChild<QCheckBox *>(QStringLiteral("startNowCheck"))->setChecked(true);
    timer->findChild<QSpinBox *>(QStringLiteral("spinTotalNumber"))->setValue(5);
    timer->findChild<QSpinBox *>(QStringLiteral("spinInterval"))->setValue(600);
    const int before = photoGallery(window.get())->count();
    start->click();
    QTRY_COMPARE_WITH_TIMEOUT(photoGallery(window.get())->count(), before + 1, 20000);
    check(QStringLiteral("timer running"), timer, false);
    check(QStringLiteral("main window with a series"), window.get(), false);
    timer->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    timer->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<MyTimer *>(), 20000);
}

void TestDialogsFit::checkRecording()
{
    QAction *video = windowAction(window.get(), "actionVideo");
    // A recording is listed as it starts.
    const int before = videoGallery(window.get())->count();
    video->trigger();
    auto *recording = window->findChild<QLabel *>(QStringLiteral("recordingLabel"));
    QVERIFY(recording);
    QTRY_VERIFY_WITH_TIMEOUT(recording->isVisible(), 20000);
    check(QStringLiteral("main window recording"), window.get(), false);
    video->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!recording->isVisible(), 30000);
    QCOMPARE(videoGallery(window.get())->count(), before + 1);
    check(QStringLiteral("main window after recording"), window.get(), false);
    findPart<QTabWidget>(window.get(), "tabWidget")->setCurrentIndex(0);
}

void TestDialogsFit::checkCameraControls()
{
    windowAction(window.get(), "actionCameraControls")->trigger();
    auto *controls = window->findChild<CameraControlsWindow *>();
    QVERIFY(controls);
    QVERIFY(QTest::qWaitForWindowExposed(controls, 20000));
    check(QStringLiteral("camera controls"), controls);
    controls->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<CameraControlsWindow *>(), 20000);
}

void TestDialogsFit::checkPhotoWindows()
{
    QVERIFY(photoGallery(window.get())->count() > 0);
    PreviewWindow preview(nullptr, photoGallery(window.get())->pathAt(0));
    preview.setAttribute(Qt::WA_DeleteOnClose, false);
    // As the gallery opens it.
    preview.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, 20000));
    check(QStringLiteral("photo window"), &preview, false);

    QAction *save = findPart<QAction>(&preview, "saveAction");
    withDialogs([save] { save->trigger(); },
                [this](QWidget *dialog) { check(QStringLiteral("export dialog"), dialog); });

    double magnification = 0;
    bool useAsCapture = false;
    MagDialog calibration(&preview, preview.diagramScene()->measure.get(), 2.0, magnification,
                          useAsCapture);
    calibration.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calibration, 20000));
    check(QStringLiteral("calibration dialog"), &calibration);
    calibration.reject();
    preview.close();
}

void TestDialogsFit::checkPlayer()
{
    QVERIFY(videoGallery(window.get())->count() > 0);
    auto *player = new Player(nullptr, videoGallery(window.get())->pathAt(0));
    QPointer<Player> alive(player);
    player->show();
    QVERIFY(QTest::qWaitForWindowExposed(player, 20000));
    check(QStringLiteral("player"), player, false);
    player->close();
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 20000);
}

void TestDialogsFit::checkMessages()
{
    auto inspect = [this](const QString &what) {
        return [this, what](QWidget *dialog) { check(what, dialog); };
    };
    withDialogs([this] { window->about(); }, inspect(QStringLiteral("about box")));
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf"));
    withDialogs([this] { window->doManual(); }, inspect(QStringLiteral("manual missing")));
    withDialogs([this] { window->doSelPhotoDir(); }, inspect(QStringLiteral("photo folder")));
    withDialogs([this] { window->doSelVideoDir(); }, inspect(QStringLiteral("video folder")));
    withDialogs([this] { window->doImport(); }, inspect(QStringLiteral("import")));

    // A click into the field while no magnification is set asks for one.
    GlobelSettings::instance()->systemMagnification = 0;
    MagLineEdit *field = magnificationField(window.get());
    field->setText(QCoreApplication::translate("CalibrationBar", "None"));
    withDialogs([this] { window->doMagnificationClicked(true); },
                inspect(QStringLiteral("magnification boxes")));
    field->setText(QCoreApplication::translate("CalibrationBar", "None"));

    auto *calibrations = findPart<QComboBox>(window.get(), "calibrationCombo");
    for (int i = 0; i < calibrations->count(); ++i) {
        if (calibrations->itemText(i) == QCoreApplication::translate("CalibrationBar", "New Calibration...")) {
            withDialogs([calibrations, i] { emit calibrations->activated(i); },
                        inspect(QStringLiteral("new calibration")));
        }
    }
    QVERIFY(titles.count(QStringLiteral("new calibration")));
}

void TestDialogsFit::everyTitleIsTranslated_data()
{
    QTest::addColumn<QString>("what");
    for (const auto &seen : titles)
        QTest::newRow(qPrintable(seen.first)) << seen.first;
}

void TestDialogsFit::everyTitleIsTranslated()
{
    QFETCH(QString, what);
    const QMap<QString, QString> &shown = titles.at(what);
    QCOMPARE(shown.size(), Languages.size());
    const QString english = shown.value(QStringLiteral("en_US"));
    QVERIFY(!english.isEmpty());
    // A word can be the same in a few languages ("Video"), but not in most.
    QStringList same;
    for (const QString &code : Languages) {
        if (code != QLatin1String("en_US") && shown.value(code) == english)
            same << code;
    }
    QVERIFY2(same.size() <= 3, qPrintable(QStringLiteral("\"%1\" in %2").arg(english, same.join(QLatin1Char(' ')))));
}

ORVELLE_TEST_MAIN(TestDialogsFit)
#include "tst_dialogsfit.moc"
