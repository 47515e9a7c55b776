// libFuzzer harness for the gallery list file: every input is written as a
// list file, read into a gallery model and written back. Built by
// scripts/fuzz-listfile.sh.
#include "gallery/gallerymodel.h"
#include "gallery/listfile.h"
#include "gallery/photo.h"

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
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        // A file the inputs may name, so that records are accepted too.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture.save(QStringLiteral("/tmp/orvelle-fuzz-a.jpg"));
    }
    QTemporaryDir folder;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Environment environment;
    ListFile input(environment.folder.path(), QStringLiteral("PhotolistView.db"));
    QFile list(input.path());
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    list.write(reinterpret_cast<const char *>(data), qint64(size));
    list.close();
    GalleryModel model;
    input.read([&](std::unique_ptr<Photo> photo, const QString &) { model.append(std::move(photo)); });
    ListFile(environment.folder.path(), QStringLiteral("again.db")).write(model.entries());
    return 0;
}
