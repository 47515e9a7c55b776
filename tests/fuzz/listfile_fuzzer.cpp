// libFuzzer harness for the gallery list file reader: every input is written
// as a list file and loaded by a fresh view. Built by scripts/fuzz-listfile.sh.
#include "gallery/photoview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
struct Environment
{
    Environment()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "listfile_fuzzer";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
        QApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        // Files the inputs may name, so that records can be accepted too.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture.save(QStringLiteral("/tmp/orvelle-fuzz-a.jpg"));
        listPath = PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db");
        QDir().mkpath(PhotoView::dataFolder());
    }
    QTemporaryDir home;
    QApplication *app = nullptr;
    QString listPath;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Environment environment;
    QFile list(environment.listPath);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    list.write(reinterpret_cast<const char *>(data), qint64(size));
    list.close();
    PhotoView view;
    view.setObjectName(QStringLiteral("PhotolistView"));
    view.loadData();
    view.setObjectName(QStringLiteral("scratch")); // the destructor saves elsewhere
    return 0;
}
