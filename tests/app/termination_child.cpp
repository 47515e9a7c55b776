// The program with the simulated microscope, as a desktop session runs it:
// once the live picture shows, it takes a photo, switches the crossing off
// and starts a recording, then prints "recording <file>" and waits for the
// signal the test sends. With "--play" it also records a short clip first
// and plays it, printing "played" once the player shows it, so that every
// library the program uses has had its say on the terminal.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "capture/camerasession.h"
#include "capture/framelabel.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"
#include "platform/terminallog.h"
#include "player/player.h"

#include <QAction>
#include <QApplication>
#include <QMediaPlayer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    TerminalLog::install();
    const bool play = argc > 1 && qstrcmp(argv[1], "--play") == 0;
    FakePlatform platform;
    attachSimulatedMicroscope(platform, QSize(640, 480), {QSize(640, 480)});
    QApplication app(argc, argv);
    prepareApplication(app);

    QTimer driver;
    bool started = false;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        MainWindow *window = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *main = qobject_cast<MainWindow *>(widget))
                window = main;
        }
        if (!window)
            return;
        if (window->findChild<FrameLabel *>(QStringLiteral("frameLabel"))->frame().isNull())
            return;
        if (!started) {
            auto *session = window->findChild<CameraSession *>(QStringLiteral("cameraSession"));
            QObject::connect(session, &CameraSession::captureStatus,
                             [window, play](const QString &file, int status) {
                                 if (status) {
                                     printf("recording %s\n", qPrintable(file));
                                     fflush(stdout);
                                     if (play)
                                         QTimer::singleShot(1500, window, [window] {
                                             window->findChild<QAction *>(QStringLiteral("actionVideo"))
                                                 ->setChecked(false);
                                         });
                                 } else if (play && !file.isEmpty()) {
                                     auto *player = new Player(window, file);
                                     QObject::connect(player->mediaPlayer(),
                                                      &QMediaPlayer::mediaStatusChanged,
                                                      [](QMediaPlayer::MediaStatus media) {
                                                          if (media == QMediaPlayer::BufferedMedia) {
                                                              printf("played\n");
                                                              fflush(stdout);
                                                          }
                                                      });
                                     player->show();
                                 }
                             });
            window->findChild<QAction *>(QStringLiteral("actionPhoto"))->trigger();
            window->findChild<QAction *>(QStringLiteral("actionOff_2"))->trigger();
            window->findChild<QAction *>(QStringLiteral("actionVideo"))->setChecked(true);
            started = true;
            driver.stop();
        }
    });
    driver.start(100);
    return runMainWindow(app);
}
