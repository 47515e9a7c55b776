// The main window's keys, pressed on the real widgets of a window that shows
// the simulated microscope, and the Help menu's manual.
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "capture/simulatedmicroscope.h"
#include "gallery/photoview.h"
#include "messageboxanswerer.h"
#include "platform/fakeplatform.h"
#include "testharness.h"
#include "windowparts.h"

#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

// Takes what the desktop would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Registers open() as the handler for file URLs, so a file URL the window asks
    // QDesktopServices to open is appended to urls instead of going to a desktop program. The
    // destructor unregisters it, so the catcher only catches while it lives.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Every URL handed over, in order. One opening of the manual adds exactly one entry.
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// Each case builds its own MainWindow over a FakePlatform that has a simulated 640x480 microscope
// attached. Photos and videos go to two temporary folders, and cleanup empties these after every
// case, so photo counts start from zero.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void photoKeys_data();
    void photoKeys();
    void ctrlRStartsAndStopsRecording();
    void f11TogglesFullScreen();
    void ctrlQClosesLikeExit();
    void tooltipsShowShortcuts_data();
    void tooltipsShowShortcuts();
    void manualFromHelp_data();
    void manualFromHelp();
    void returnAppliesMagnification_data();
    void returnAppliesMagnification();
    void escapeDropsWhatWasTyped();

private:
    // Shown, active and showing live frames.
    void startWindow();
    // Makes the widget the active window and fails the case unless it becomes active within 20 s,
    // so that the key clicks which follow reach that window.
    static void activate(QWidget *window);

    // Created in init before any window and reset in cleanup after the window, so a window never
    // outlives the platform it was built on.
    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<MainWindow> window;
    // Both folders exist for the whole run. Cleanup wipes them between cases and makes them again.
    QTemporaryDir photos;
    QTemporaryDir videos;
};

// QSettings finds the stored settings by organization and application name, so both are set once
// before any window reads or writes them; ctrlQClosesLikeExit opens the same store by this
// application name.
void TestKeyboard::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

// Points the settings at the temporary folders and clears the magnification, then plugs in a
// simulated microscope that offers only 640x480.
void TestKeyboard::init()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    settings->systemMagnification = 0;
    platform = std::make_unique<FakePlatform>();
    attachSimulatedMicroscope(*platform, QSize(640, 480), {QSize(640, 480)});
}

void TestKeyboard::cleanup()
{
    // Destroyed in reverse order of creation: the window first, then the platform it used.
    window.reset();
    platform.reset();
    // Removed as well as emptied, because removeRecursively deletes the folder itself; the folders
    // are made again just below.
    QDir(photos.path()).removeRecursively();
    QDir(videos.path()).removeRecursively();
    // The lists too: an entry whose file is gone stays listed.
    QDir(PhotoView::dataFolder()).removeRecursively();
    // Made again so that the next case has somewhere to save.
    QDir().mkpath(photos.path());
    QDir().mkpath(videos.path());
}

void TestKeyboard::activate(QWidget *target)
{
    target->activateWindow();
    QApplication::setActiveWindow(target);
    QVERIFY(QTest::qWaitForWindowActive(target, 20000));
}

// doCameraTimer makes the connection attempt at once rather than waiting for the window's timer.
// The case fails if no session connects, or if no frame reaches the live view within 20 s.
void TestKeyboard::startWindow()
{
    window = std::make_unique<MainWindow>();
    window->show();
    activate(window.get());
    window->doCameraTimer();
    QVERIFY(cameraSession(window.get())->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(!liveView(window.get())->frame().isNull(), 20000);
}

// Each row gives the key to press, whether the live view goes full screen first, whether the
// magnification field gets focus with 3 typed into it, how the field is left, and how many photos
// are expected, both in the gallery and as jpg files. Space typed while the field still has focus
// is expected to go into the field, so that row expects 0.
void TestKeyboard::photoKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("inMagnificationField");
    // How the magnification field is left after typing: not at all, by a
    // click on the live view, or by a key in the field.
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<int>("photos");
    QTest::newRow("Space") << int(Qt::Key_Space) << false << false << "" << 1;
    QTest::newRow("F12") << int(Qt::Key_F12) << false << false << "" << 1;
    QTest::newRow("Space in full screen") << int(Qt::Key_Space) << true << false << "" << 1;
    QTest::newRow("F12 in full screen") << int(Qt::Key_F12) << true << false << "" << 1;
    QTest::newRow("Space typed into the magnification field") << int(Qt::Key_Space) << false << true
                                                              << "" << 0;
    QTest::newRow("Space after clicking the live view") << int(Qt::Key_Space) << false << true
                                                        << "click" << 1;
    QTest::newRow("Space after Esc in the field") << int(Qt::Key_Space) << false << true << "Esc" << 1;
    QTest::newRow("Space after Return in the field") << int(Qt::Key_Space) << false << true
                                                     << "Return" << 1;
}

void TestKeyboard::photoKeys()
{
    QFETCH(int, key);
    QFETCH(bool, fullScreen);
    QFETCH(bool, inMagnificationField);
    QFETCH(QString, leaveBy);
    QFETCH(int, photos);
    startWindow();
    QWidget *target = window.get();
    FrameLabel *view = liveView(window.get());
    // F11 detaches the live view into a full-screen window of its own. That window has to be
    // activated and becomes the target of the key.
    if (fullScreen) {
        QTest::keyClick(window.get(), Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(view->isFullScreen(), 20000);
        activate(view);
        target = view;
    }
    if (inMagnificationField) {
        MagLineEdit *field = magnificationField(window.get());
        // The field must really hold focus before typing, or the 3 could land elsewhere.
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Cleared first so that the field holds only the 3, whatever it showed before.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("3"));
        // Unless it is left below, the key goes to the field itself.
        target = field;
        if (leaveBy == QLatin1String("click"))
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
        else if (leaveBy == QLatin1String("Esc"))
            QTest::keyClick(field, Qt::Key_Escape);
        else if (leaveBy == QLatin1String("Return"))
            QTest::keyClick(field, Qt::Key_Return);
        // Each way of leaving must take focus out of the field. The key then goes where Qt's focus
        // is now, or to the main window when no widget has focus.
        if (!leaveBy.isEmpty()) {
            QTRY_VERIFY(!field->hasFocus());
            // Where the keyboard's next key goes.
            target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        }
    }
    // The key is kept as an int in the data table and cast back to Qt::Key here.
    QTest::keyClick(target, Qt::Key(key));
    // The gallery entry and the jpg on disk must agree: both 1 when a photo was taken, both 0 when
    // the key was typed into the field.
    QCOMPARE(photoGallery(window.get())->count(), photos);
    QCOMPARE(QDir(this->photos.path()).entryList({QStringLiteral("*.jpg")}).size(), photos);
}

void TestKeyboard::ctrlRStartsAndStopsRecording()
{
    startWindow();
    QAction *video = windowAction(window.get(), "actionVideo");
    QTimer *blink = findPart<QTimer>(window.get(), "blinkTimer");
    // Spied before recording starts, but cleared once recording is under way; see below.
    QSignalSpy frames(cameraSession(window.get()), &CameraSession::newFrame);

    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(video->isChecked());
    // The blink timer runs while a recording is in progress.
    QTRY_VERIFY_WITH_TIMEOUT(blink->isActive(), 20000);
    // Frames from before this point are dropped; five new ones show that the live feed keeps
    // running during recording.
    frames.clear();
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 20000);

    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!video->isChecked());
    // Listed from its start; finished, it stops blinking.
    QTRY_VERIFY_WITH_TIMEOUT(!blink->isActive(), 30000);
    // Exactly one video is listed, and it is an mp4.
    QCOMPARE(videoGallery(window.get())->count(), 1);
    QVERIFY(videoGallery(window.get())->pathAt(0).endsWith(QLatin1String(".mp4")));
}

void TestKeyboard::f11TogglesFullScreen()
{
    startWindow();
    FrameLabel *view = liveView(window.get());
    QAction *fullScreen = windowAction(window.get(), "actionFullscreen_mode");
    QTest::keyClick(window.get(), Qt::Key_F11);
    QVERIFY(fullScreen->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(view->isFullScreen(), 20000);

    // The live view is a window of its own now; F11 there leaves again.
    activate(view);
    QTest::keyClick(view, Qt::Key_F11);
    QVERIFY(!fullScreen->isChecked());
    // Leaving full screen puts the live view back into the main window, so it stops being a window
    // of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!view->isWindow(), 20000);
}

void TestKeyboard::ctrlQClosesLikeExit()
{
    startWindow();
    GlobelSettings *settings = GlobelSettings::instance();
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName(),
                     QStringLiteral("Settings"));
    // A wrong photo folder is written to the store first, so the comparison below passes only if
    // closing wrote the settings again.
    stored.setValue(QStringLiteral("Directorys/Photo"), QStringLiteral("/nowhere"));
    stored.sync();

    // Ctrl+Q is expected to close the window the same way the Exit entry does.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 20000);
    // The close went through closeEvent, which saves the settings.
    stored.sync();
    // sync also rereads the store, so the value compared is the one the closing window wrote.
    QCOMPARE(stored.value(QStringLiteral("Directorys/Photo")).toString(), settings->photoDir);
}

void TestKeyboard::tooltipsShowShortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tip");
    // Each tip is the action's text with its shortcuts in brackets; Photo has two shortcuts,
    // joined by a comma.
    QTest::newRow("Photo") << "actionPhoto" << "Photo (Space, F12)";
    QTest::newRow("Video") << "actionVideo" << "Video (Ctrl+R)";
    QTest::newRow("Fullscreen mode") << "actionFullscreen_mode" << "Fullscreen mode (F11)";
    QTest::newRow("Exit") << "actionExit" << "Exit (Ctrl+Q)";
    QTest::newRow("Manual") << "actionManual" << "Manual (F1)";
}

void TestKeyboard::tooltipsShowShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, tip);
    // Only built, never shown: the tips are expected to be in place straight from the constructor.
    window = std::make_unique<MainWindow>();
    QCOMPARE(windowAction(window.get(), qPrintable(action))->toolTip(), tip);
}

void TestKeyboard::manualFromHelp_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("installed");
    QTest::newRow("Help > Manual") << false << true;
    QTest::newRow("F1") << true << true;
    QTest::newRow("missing manual is reported") << true << false;
}

void TestKeyboard::manualFromHelp()
{
    QFETCH(bool, byKey);
    QFETCH(bool, installed);
    // The manual is looked for beside the test executable. Any copy left by an earlier row is
    // removed, so that each row decides for itself whether the manual exists.
    const QString manual = QCoreApplication::applicationDirPath() + QStringLiteral("/Manual.pdf");
    QFile::remove(manual);
    if (installed) {
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A PDF header alone is written. The checks below look only at the URL handed over and the
        // message boxes, not at the file's content.
        file.write("%PDF-1.4\n");
    }
    window = std::make_unique<MainWindow>();
    window->show();
    activate(window.get());
    QAction *entry = windowAction(window.get(), "actionManual");
    QVERIFY(entry->isVisible());
    QVERIFY(menuEntries(window.get(), "menuHelp").contains(entry));

    // Created after the window, so they collect only what the key or the menu entry sets off.
    UrlCatcher catcher;
    MessageBoxAnswerer answerer;
    if (byKey) {
        QTest::keyClick(window.get(), Qt::Key_F1);
    } else {
        QMenu *help = windowMenu(window.get(), "menuHelp");
        // The menu is popped up and its entry chosen with Return, as a user would do it, rather
        // than by triggering the action directly.
        help->popup(window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(help, 20000));
        help->setActiveAction(entry);
        QTest::keyClick(help, Qt::Key_Return);
    }
    // Removed before the checks, so a failing comparison leaves no manual behind for the next row.
    QFile::remove(manual);
    if (installed) {
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QCOMPARE(answerer.texts, QStringList());
    } else {
        QCOMPARE(catcher.urls, QList<QUrl>());
        // The message box may come a little later, so its text is waited for. It must name the
        // path that was looked for.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 20000);
        QVERIFY(answerer.texts.first().contains(manual));
    }
}

void TestKeyboard::returnAppliesMagnification_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("stored");
    // Accepted values are shown with three decimals and stored. A value below 1, or text that is
    // not a number, shows None and leaves the stored 7 as it was.
    QTest::newRow("3 is stored") << "3" << "3.000" << 3.0f;
    QTest::newRow("12.5 is stored") << "12.5" << "12.500" << 12.5f;
    QTest::newRow("below 1 gives None") << "0.5" << "None" << 7.0f;
    QTest::newRow("letters give None") << "abc" << "None" << 7.0f;
}

void TestKeyboard::returnAppliesMagnification()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(float, stored);
    // A known value to check the rejected rows against.
    GlobelSettings::instance()->systemMagnification = 7.0f;
    window = std::make_unique<MainWindow>();
    window->show();
    activate(window.get());
    MagLineEdit *field = magnificationField(window.get());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->clear();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    // Applied, and left: the window's keys act again.
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), shown);
    QCOMPARE(GlobelSettings::instance()->systemMagnification, stored);
}

void TestKeyboard::escapeDropsWhatWasTyped()
{
    GlobelSettings::instance()->systemMagnification = 7.0f;
    window = std::make_unique<MainWindow>();
    window->show();
    activate(window.get());
    MagLineEdit *field = magnificationField(window.get());
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // What the field shows in force (no camera has applied its own yet).
    const QString inForce = field->text();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("25"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), inForce);
    // What was typed is dropped, not stored: the setting keeps its 7.
    QCOMPARE(GlobelSettings::instance()->systemMagnification, 7.0f);
}

ORVELLE_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
