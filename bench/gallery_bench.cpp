// Loads a gallery of many entries whose thumbnails are already cached and
// reports the time loadData takes and the memory the process holds:
//   ./build/bench/gallery_bench [entries]          (10,000 unless given)
// or the whole start-up with such a gallery, from the splash to the main
// window shown:
//   ./build/bench/gallery_bench --startup [entries] (50,000 unless given)
#include "app/mainwindow.h"
#include "app/startup.h"
#include "gallery/listfile.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"

#include <QApplication>
#include <QSplashScreen>
#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

// Measures in a process of its own, so that making the gallery does not
// count towards the memory of loading it.
int measure()
{
    const long before = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    PhotoView view;
    view.setObjectName(QStringLiteral("PhotolistView"));
    view.resize(180, 600);
    view.loadData();
    const qint64 loadMs = clock.elapsed();
    view.show();
    QCoreApplication::processEvents();
    const qint64 shownMs = clock.elapsed();
    printf("entries %d: loadData %lld ms, shown after %lld ms; resident %ld MB (%ld MB before "
           "loading), peak %ld MB\n",
           view.count(), loadMs, shownMs, statusKb("VmRSS:") / 1024, before / 1024,
           statusKb("VmHWM:") / 1024);
    fflush(stdout);
    view.setObjectName(QStringLiteral("scratch")); // keep the list as it is
    return 0;
}

// When the splash screen first appears.
class SplashWatch : public QObject
{
public:
    QElapsedTimer shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown.isValid() && qobject_cast<QSplashScreen *>(watched))
            shown.start();
        return false;
    }
};

long cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// The program's start-up as a user sees it: the splash's two seconds, then
// the main window, which loads both galleries, shown. Told: the time
// beyond the splash's 2000 ms counted from the start of start-up (as
// before) and from the splash's appearing, and the processor time the
// whole start-up took.
int measureStartup()
{
    prepareApplication(*qApp);
    SplashWatch watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    const long cpuBefore = cpuMs();
    std::unique_ptr<MainWindow> window(startMainWindow(*qApp));
    const qint64 shownMs = clock.elapsed();
    const qint64 sinceSplash = watch.shown.elapsed();
    const long cpu = cpuMs() - cpuBefore;
    qApp->removeEventFilter(&watch);
    QCoreApplication::processEvents();
    auto *photos = window->findChild<PhotoView *>(QStringLiteral("PhotolistView"));
    printf("entries %d: main window shown %lld ms after the splash's 2000 ms (%lld ms after the splash "
           "appeared and its 2000 ms); %ld ms of processor time\n",
           photos->count(), shownMs - 2000, sinceSplash - 2000, cpu);
    fflush(stdout);
    photos->setObjectName(QStringLiteral("scratch")); // keep the list as it is
    return 0;
}

// A gallery as an earlier run leaves it, made quickly: the entries and
// their cached thumbnails are links to one picture and one thumbnail, and
// the list is written at once.
void makeLinkedGallery(int entries, const QString &folder)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 150));
    const QString first = folder + QStringLiteral("/000000.jpg");
    picture.save(first, nullptr, 90);
    ListFile::PhotoList list;
    {
        PhotoView view;
        view.setObjectName(QStringLiteral("scratch"));
        view.new_file(first); // makes and caches the thumbnail
    }
    const QString thumbnail = PhotoView::thumbnailPath(first);
    list.push_back(std::make_unique<Photo>(first));
    for (int i = 1; i < entries; ++i) {
        const QString path = folder + QStringLiteral("/%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        QFile::link(first, path);
        QFile::link(thumbnail, PhotoView::thumbnailPath(path));
        list.push_back(std::make_unique<Photo>(path));
    }
    ListFile(PhotoView::dataFolder(), QStringLiteral("PhotolistView.db")).write(list);
}

void makeGallery(int entries, const QString &folder)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 150));
    const QString first = folder + QStringLiteral("/000000.jpg");
    picture.save(first, nullptr, 90);
    PhotoView view;
    view.setObjectName(QStringLiteral("PhotolistView"));
    for (int i = 0; i < entries; ++i) {
        const QString path = folder + QStringLiteral("/%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        if (i > 0)
            QFile::copy(first, path);
        view.new_file(path); // makes and caches the thumbnail
    }
} // the view writes its list

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool measuring = argc > 1 && qstrcmp(argv[1], "--measure") == 0;
    const bool measuringStartup = argc > 1 && qstrcmp(argv[1], "--measure-startup") == 0;
    const bool startup = argc > 1 && qstrcmp(argv[1], "--startup") == 0;
    QTemporaryDir home;
    if (!measuring && !measuringStartup) {
        // The measuring processes inherit these: nothing of the user's is
        // read or written.
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    if (measuring)
        return measure();
    if (measuringStartup)
        return measureStartup();

    const int given = startup ? (argc > 2 ? atoi(argv[2]) : 0) : (argc > 1 ? atoi(argv[1]) : 0);
    const int entries = given > 0 ? given : (startup ? 50000 : 10000);
    QTemporaryDir photos;
    if (startup)
        makeLinkedGallery(entries, photos.path());
    else
        makeGallery(entries, photos.path());
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {startup ? QStringLiteral("--measure-startup") : QStringLiteral("--measure")});
        child.waitForFinished(-1);
    }
    return 0;
}
