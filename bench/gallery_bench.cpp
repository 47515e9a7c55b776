// Loads a gallery of many entries whose thumbnails are already cached and
// reports the time loadData takes and the memory the process holds.
//   ./build/bench/gallery_bench [entries]
#include "gallery/photoview.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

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
    QTemporaryDir home;
    if (!measuring)
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    if (measuring)
        return measure();

    const int entries = argc > 1 ? atoi(argv[1]) : 10000;
    QTemporaryDir photos;
    makeGallery(entries, photos.path());
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure")});
        child.waitForFinished(-1);
    }
    return 0;
}
