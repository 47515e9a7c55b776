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
    // Asks for a name and writes the entry's file there: a copy byte for
    // byte in the same format, otherwise the picture converted at quality
    // 90. A video is always a byte copy under its own suffix.
    static void saveAs(QWidget *parent, const QString &source);

    // Asks for a folder, copies every file there and opens the folder.
    // `photoFolder` is only reported in the debug log.
    static void saveAll(QWidget *parent, const QStringList &paths, const QString &photoFolder);

    // Asks before the files of `count` entries go to the trash.
    static bool confirmDeleteAll(QWidget *parent, int count);

    // Moves the files of the entries at `paths` to the trash, reporting
    // those that stay under `title`. Returns the positions in `paths` of
    // the entries whose files are gone.
    static QList<int> moveToTrash(QWidget *parent, const QString &title, const QStringList &paths);

    // One warning: `lead`, then `failures` a line each; none without failures.
    static void reportFailures(QWidget *parent, const QString &title, const QString &lead,
                               const QStringList &failures);
};

#endif // FILEOPERATIONS_H
