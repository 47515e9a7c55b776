#include "fileoperations.h"

#include "platform/logcategories.h"
#include "galleryfiles.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace {
QString failure(const QString &file, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(file, reason);
}

// Suffixes naming one format: a copy between them needs no conversion.
QString formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    if (suffix == QLatin1String("tiff"))
        return QStringLiteral("tif");
    return suffix;
}

// The name the user meant: a video keeps its own format, and a name typed
// without a suffix takes the one of the chosen filter ("*.png").
QString withSuffix(const QString &chosen, bool video, const QString &filter)
{
    const QString suffix = QFileInfo(chosen).suffix();
    if (video)
        return suffix.compare(GalleryFiles::videoSuffix().mid(1), Qt::CaseInsensitive) == 0
                   ? chosen
                   : chosen + GalleryFiles::videoSuffix();
    if (!suffix.isEmpty())
        return chosen;
    const int star = filter.indexOf(QLatin1String("*."));
    return chosen + (star >= 0 ? filter.mid(star + 1) : QStringLiteral(".jpg"));
}
} // namespace

void FileOperations::saveAs(QWidget *parent, const QString &source)
{
    const bool video = GalleryFiles::isVideo(source);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filters = video ? tr("Movies (*.mp4)") : QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif");
    QString filter;
    const QString typed = QFileDialog::getSaveFileName(parent, QString(), documents, filters, &filter);
    if (typed.isEmpty())
        return;
    const QString chosen = withSuffix(typed, video, filter);
    // The dialog asked about the name as typed, not about the one completed.
    if (chosen != typed && QFileInfo::exists(chosen)
        && QMessageBox::question(parent, tr("Save as"),
                                 tr("%1 already exists.\nDo you want to replace it?").arg(chosen),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;

    QString error;
    const bool saved = video || formatOf(source) == formatOf(chosen)
                           ? GalleryFiles::copyFile(source, chosen, &error)
                           : GalleryFiles::convertPicture(source, chosen, 90, &error);
    if (!saved)
        reportFailures(parent, tr("Save as"), tr("These files could not be saved:"), {failure(chosen, error)});
}

void FileOperations::saveAll(QWidget *parent, const QStringList &paths, const QString &photoFolder)
{
    qCDebug(lcGallery).noquote() << QStringLiteral("Photo dir = ") + photoFolder;
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Photo"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // Entries of one name from different folders must not replace each
    // other, neither where one of them lives nor as copies made just now.
    QSet<QString> taken;
    for (const QString &path : paths)
        taken.insert(QFileInfo(path).absoluteFilePath());
    QStringList failures;
    for (const QString &path : paths) {
        const QString destination = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        if (GalleryFiles::sameFile(path, destination))
            continue;
        const QString key = QFileInfo(destination).absoluteFilePath();
        if (taken.contains(key)) {
            failures << failure(destination, tr("another file of the gallery has this name"));
            continue;
        }
        QString error;
        if (GalleryFiles::copyFile(path, destination, &error))
            taken.insert(key);
        else
            failures << failure(destination, error);
    }
    reportFailures(parent, tr("Save All"), tr("These files could not be saved:"), failures);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool FileOperations::confirmDeleteAll(QWidget *parent, int count)
{
    return QMessageBox::question(parent, tr("Delete All"),
                                 tr("Move the %1 files of this gallery to the trash?").arg(count),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QList<int> FileOperations::moveToTrash(QWidget *parent, const QString &title, const QStringList &paths)
{
    QList<int> gone;
    QStringList failures;
    for (int i = 0; i < paths.size(); ++i) {
        QString failed;
        for (const QString &file : GalleryFiles::filesOf(paths.at(i))) {
            QString error;
            if (!GalleryFiles::moveToTrash(file, &error)) {
                failed = failure(file, error);
                break;
            }
        }
        if (failed.isEmpty())
            gone << i;
        else
            failures << failed;
    }
    reportFailures(parent, title, tr("These files could not be moved to the trash:"), failures);
    return gone;
}

void FileOperations::reportFailures(QWidget *parent, const QString &title, const QString &lead,
                                    const QStringList &failures)
{
    if (failures.isEmpty())
        return;
    QMessageBox::warning(parent, title, lead + QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
}
