#ifndef FILEOPERATIONS_H
#define FILEOPERATIONS_H

#include <QCoreApplication>
#include <QStringList>

class QWidget;

// The gallery's file commands as the user meets them: the dialogs that ask
// where and whether, and the message that names every file that failed and
// why. The file work itself is GalleryFiles'.
class FileOperations
{
    Q_DECLARE_TR_FUNCTIONS(FileOperations)

public:
    // What to do with a file of the same name in the destination folder.
    enum Clash { Replace, Skip, KeepBoth, Cancel };

    // Asks for a name, starting with the entry's own name in its own
    // folder, and writes the entry's file there with the drawings kept
    // beside it: a copy byte for byte in the same format, otherwise the
    // picture converted at quality 90. A video is always a byte copy under
    // its own suffix.
    static void saveAs(QWidget *parent, const QString &source);

    // Asks for a folder, starting in `startFolder` (else the pictures
    // folder), copies every entry's file there with its drawings, asking
    // before a file there is replaced, and opens the folder. Returns the
    // folder chosen; empty when the user chose none. `photoFolder` is only
    // reported in the debug log.
    static QString saveAll(QWidget *parent, const QStringList &paths, const QString &photoFolder,
                           const QString &startFolder);

    // Asks what to do about `destination`, which exists; `forAll` is set
    // when the answer is to hold for the remaining clashes.
    static Clash askAboutClash(QWidget *parent, const QString &destination, bool *forAll);

    // Asks before the files of `count` entries go to the trash.
    static bool confirmDeleteAll(QWidget *parent, int count);

    // Moves the files of the entries at `paths` to the trash, reporting
    // those that stay under `title`. Returns the positions in `paths` of
    // the entries whose files are gone.
    static QList<int> moveToTrash(QWidget *parent, const QString &title, const QStringList &paths);

    // One warning: `lead`, then `failures` a line each; none without failures.
    static void reportFailures(QWidget *parent, const QString &title, const QString &lead,
                               const QStringList &failures);

    // The first of `wanted`, the pictures folder and the home folder that
    // exists: a dialog never proposes a folder that is not there.
    static QString existingFolder(const QString &wanted);

    // The file dialog filters for pictures to import: "All pictures" with
    // every format the program reads first, then the common ones alone.
    static QString importFilters();
};

#endif // FILEOPERATIONS_H
