/*
 * Implements the gallery's file actions: saving one entry under a new name, saving all entries
 * into a folder, and moving entries to the trash. Saving one entry either copies it or converts
 * its picture format. Saving all entries settles name clashes with the user. Each action collects
 * its failures as "file: reason" lines and shows them together through reportFailures once it
 * ends. Dialogs start in a folder picked by existingFolder, which falls back when the wanted
 * folder is gone. An entry's annotation sidecar is copied only after the entry itself was copied.
 */
#include "fileoperations.h"

#include "galleryfiles.h"
#include "capture/capturefiles.h"
#include "platform/logcategories.h"
#include "scene/annotationsidecar.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace {
QString failure(const QString &file, const QString &reason)
{
    // One line of the failure report: the file's path, then why it failed.
    return QStringLiteral("%1: %2").arg(file, reason);
}

// Suffixes naming one format: a copy between them needs no conversion.
QString formatOf(const QString &path)
{
    // "jpeg" gives "jpg" and "tiff" gives "tif"; any other suffix is returned lowercased, so "PNG"
    // and "png" count as one format.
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
    // A video always ends in the gallery's video suffix. The suffix is compared without its first
    // character and ignoring case, and any other name gets it appended.
    if (video)
        return suffix.compare(GalleryFiles::videoSuffix().mid(1), Qt::CaseInsensitive) == 0
                   ? chosen
                   : chosen + GalleryFiles::videoSuffix();
    if (!suffix.isEmpty())
        return chosen;
    // With the filter "*.png", star is 0 and mid(1) gives ".png". A filter without "*.", such as
    // an emptied one, falls back to ".jpg".
    const int star = filter.indexOf(QLatin1String("*."));
    return chosen + (star >= 0 ? filter.mid(star + 1) : QStringLiteral(".jpg"));
}

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    // A dangling symbolic link does not exist, yet it still holds the name, so it counts as taken.
    return info.exists() || info.isSymLink();
}
} // namespace

QString FileOperations::existingFolder(const QString &wanted)
{
    // Tried in order (the wanted folder, the pictures folder, home); the first that is an existing
    // directory wins, and the root is used when none is.
    const QStringList candidates = {wanted,
                                    QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                    QDir::homePath()};
    for (const QString &folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::rootPath();
}

QString FileOperations::importFilters()
{
    QStringList patterns;
    // Each readable format becomes a lowercase pattern. Duplicates such as "JPG" and "jpg"
    // collapse, and sorting keeps the first filter's list in a stable order.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    patterns.removeDuplicates();
    patterns.sort();
    const QStringList filters = {tr("All pictures (%1)").arg(patterns.join(QLatin1Char(' '))),
                                 tr("JPEG pictures (*.jpg *.jpeg)"), tr("PNG pictures (*.png)"),
                                 tr("TIFF pictures (*.tif *.tiff)"), tr("BMP pictures (*.bmp)"),
                                 tr("All files (*)")};
    return filters.join(QStringLiteral(";;"));
}

void FileOperations::saveAs(QWidget *parent, const QString &source)
{
    const bool video = GalleryFiles::isVideo(source);
    const QFileInfo entry(source);
    // The entry's own folder and name; its folder may be on a drive that
    // is not there now.
    const QString proposed = existingFolder(entry.absolutePath()) + QLatin1Char('/') + entry.fileName();
    const QString filters = video ? tr("Movies (*.mp4)") : QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif");
    // The dialog preselects the source's own format. A format missing from the list, such as gif,
    // clears the filter and leaves the choice to the dialog.
    QString filter = video ? filters : QStringLiteral("*.") + formatOf(source);
    if (!filters.split(QStringLiteral(";;")).contains(filter))
        filter.clear();
    const QString typed = QFileDialog::getSaveFileName(parent, tr("Save as"), proposed, filters, &filter);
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
    // Videos and same-format pictures are copied as they are; any other picture is re-encoded by
    // convertPicture at quality 90. Sidecar failures are reported under the sidecar's path, not
    // the picture's.
    const bool saved = video || formatOf(source) == formatOf(chosen)
                           ? GalleryFiles::copyFile(source, chosen, &error)
                           : GalleryFiles::convertPicture(source, chosen, 90, &error);
    QStringList failures;
    if (!saved)
        failures << failure(chosen, error);
    else if (!GalleryFiles::copyAnnotations(source, chosen, &error))
        failures << failure(AnnotationSidecar::pathFor(chosen), error);
    reportFailures(parent, tr("Save as"), tr("These files could not be saved:"), failures);
}

FileOperations::Clash FileOperations::askAboutClash(QWidget *parent, const QString &destination,
                                                    bool *forAll)
{
    const QFileInfo there(destination);
    QMessageBox box(QMessageBox::Question, tr("Save All"),
                    tr("%1 already exists in %2.")
                        .arg(there.fileName(), QDir::toNativeSeparators(there.absolutePath())),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(
        tr("Replace it with the gallery's file, skip this file, or keep both (the copy gets a new name)?"));
    // The roles place the buttons; which one was pressed is found by comparing clickedButton with
    // these pointers.
    QPushButton *replace = box.addButton(tr("Replace"), QMessageBox::DestructiveRole);
    QPushButton *skip = box.addButton(tr("Skip"), QMessageBox::NoRole);
    QPushButton *keepBoth = box.addButton(tr("Keep Both"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(keepBoth);
    box.setEscapeButton(cancel);
    auto *all = new QCheckBox(tr("Do the same for the other files of the same names"));
    // The message box takes ownership of the check box, so it is deleted with the box.
    box.setCheckBox(all);
    box.exec();
    const QAbstractButton *clicked = box.clickedButton();
    // Escape clicks cancel, and a close that matches no button maps to Cancel as well. "For all"
    // is set only for a real answer, so a cancel is never repeated.
    const Clash answer = clicked == replace ? Replace
                         : clicked == skip  ? Skip
                         : clicked == keepBoth ? KeepBoth
                                               : Cancel;
    *forAll = answer != Cancel && all->isChecked();
    return answer;
}

QString FileOperations::saveAll(QWidget *parent, const QStringList &paths, const QString &photoFolder,
                                const QString &startFolder)
{
    qCDebug(lcGallery).noquote() << QStringLiteral("Photo dir = ") + photoFolder;
    const QString folder = QFileDialog::getExistingDirectory(
        parent, tr("Save All Into Folder"), existingFolder(startFolder), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return QString();
    // The files of the gallery and the copies made just now are never
    // replaced: an entry of the same name from another folder gets a name
    // of its own.
    QSet<QString> untouchable;
    // Absolute paths, so different spellings of the same file still match.
    for (const QString &path : paths)
        untouchable.insert(QFileInfo(path).absoluteFilePath());
    QStringList failures;
    bool forAll = false;
    Clash sameForAll = KeepBoth;
    bool cancelled = false;
    for (const QString &path : paths) {
        QString destination = folder + QLatin1Char('/') + QFileInfo(path).fileName();
        // An entry already in the chosen folder needs no copy.
        if (GalleryFiles::sameFile(path, destination))
            continue;
        // Two entries of one name from different folders would otherwise overwrite the first copy,
        // so importPath gives the later one a fresh name without asking.
        if (untouchable.contains(QFileInfo(destination).absoluteFilePath())) {
            destination = CaptureFiles::importPath(folder, path);
        } else if (isTaken(destination)) {
            // Once "for all" is checked, each later clash takes the remembered answer without
            // asking.
            const Clash answer = forAll ? sameForAll : askAboutClash(parent, destination, &forAll);
            sameForAll = answer;
            if (answer == Cancel) {
                cancelled = true;
                break;
            }
            if (answer == Skip)
                continue;
            if (answer == KeepBoth)
                destination = CaptureFiles::importPath(folder, path);
        }
        QString error;
        if (!GalleryFiles::copyFile(path, destination, &error)) {
            failures << failure(destination, error);
            continue;
        }
        // Recorded only after a successful copy, so a later entry of the same name cannot replace
        // it.
        untouchable.insert(QFileInfo(destination).absoluteFilePath());
        if (!GalleryFiles::copyAnnotations(path, destination, &error))
            failures << failure(AnnotationSidecar::pathFor(destination), error);
    }
    reportFailures(parent, tr("Save All"), tr("These files could not be saved:"), failures);
    // The folder is opened only when the loop ran to its end. It is returned even after a cancel,
    // and empty only when no folder was chosen.
    if (!cancelled)
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    return folder;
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
    // Holds the indexes into paths of entries whose files all reached the trash. An entry stops at
    // its first failing file, so its earlier files may already be in the trash while the entry is
    // reported as failed.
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
    // Nothing is shown when every file succeeded.
    if (failures.isEmpty())
        return;
    QMessageBox::warning(parent, title, lead + QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
}
