// The program with the simulated microscope, for tests that must end it the
// hard way. "capture N" takes N photos with the Photo command as soon as the
// camera shows frames, prints "photo <path>" for each, then "ready", and
// runs until it is killed. "list" prints "entry <path>" for every entry of
// the photo gallery and ends.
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
    if (qstrcmp(argv[1], "list") == 0) {
        for (int row = 0; row < photos->count(); ++row)
            printf("entry %s\n", qPrintable(photos->pathAt(row)));
        fflush(stdout);
        return 0;
    }

    const int wanted = argc > 2 ? atoi(argv[2]) : 1;
    auto *frames = window->findChild<FrameLabel *>(QStringLiteral("frameLabel"));
    auto *photo = window->findChild<QAction *>(QStringLiteral("actionPhoto"));
    if (!frames || !photo)
        return 3;
    QTimer poll;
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
