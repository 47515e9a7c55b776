// The program with the simulated microscope, for tests that must end it the
// hard way. "capture N" takes N photos with the Photo command as soon as the
// camera shows frames, prints "photo <path>" for each, then "ready", and
// runs until it is killed. "record" starts a recording as soon as the
// camera shows frames, prints "video <path>" once it runs, and records
// until it is killed. "list" prints "entry <path>" for every entry of the
// photo gallery, "videos" for every entry of the video gallery, and ends.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "gallery/photoview.h"
#include "capture/framelabel.h"
#include "capture/simulatedmicroscope.h"
#include "platform/fakeplatform.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    FakePlatform platform;
    attachSimulatedMicroscope(platform, QSize(640, 480), {QSize(640, 480)});
    QApplication app(argc, argv);
    prepareApplication(app);
    std::unique_ptr<MainWindow> window(startMainWindow(app));
    auto *photos = window->findChild<PhotoView *>(QStringLiteral("PhotolistView"));
    if (!photos)
        return 3;
    auto *videos = window->findChild<PhotoView *>(QStringLiteral("VideolistView"));
    if (!videos)
        return 3;
    if (qstrcmp(argv[1], "list") == 0 || qstrcmp(argv[1], "videos") == 0) {
        const PhotoView *listed = qstrcmp(argv[1], "list") == 0 ? photos : videos;
        for (int row = 0; row < listed->count(); ++row)
            printf("entry %s\n", qPrintable(listed->pathAt(row)));
        fflush(stdout);
        return 0;
    }

    const int wanted = argc > 2 ? atoi(argv[2]) : 1;
    auto *frames = window->findChild<FrameLabel *>(QStringLiteral("frameLabel"));
    auto *photo = window->findChild<QAction *>(QStringLiteral("actionPhoto"));
    auto *video = window->findChild<QAction *>(QStringLiteral("actionVideo"));
    if (!frames || !photo || !video)
        return 3;
    QTimer poll;
    if (qstrcmp(argv[1], "record") == 0) {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (frames->frame().isNull())
                return;
            if (!video->isChecked()) {
                video->setChecked(true);
                return;
            }
            if (videos->count() == 0)
                return;
            printf("video %s\n", qPrintable(videos->pathAt(videos->count() - 1)));
            fflush(stdout);
            poll.stop();
        });
        poll.start(100);
        return app.exec();
    }
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (frames->frame().isNull() || !photo->isEnabled())
            return;
        if (photos->count() < wanted) {
            photo->trigger();
            printf("photo %s\n", qPrintable(photos->pathAt(photos->count() - 1)));
        } else {
            printf("ready\n");
            poll.stop();
        }
        fflush(stdout);
    });
    poll.start(100);
    return app.exec();
}
