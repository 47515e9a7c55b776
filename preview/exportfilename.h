#ifndef EXPORTFILENAME_H
#define EXPORTFILENAME_H

#include <QString>
#include <QStringList>

// How a name typed into the export dialog becomes the file that is written.
// A name without a suffix would otherwise be refused by every picture
// writer, silently from the user's point of view.
namespace ExportFileName {

// The suffixes a name filter such as "TIF (*.tif *.tiff)" offers, in lower
// case and in the filter's order; "*.png" alone counts as a filter too.
QStringList suffixesOf(const QString &filter);

// `typed` as it stands when it has a suffix of its own, whatever its case;
// otherwise with the filter's first suffix added.
QString resolve(const QString &typed, const QString &filter);

// The filter to select first among `filters` for a picture named `picture`:
// PNG when offered, and never one whose first suffix would propose the
// picture's own file.
int preferredFilter(const QStringList &filters, const QString &picture);

} // namespace ExportFileName

#endif // EXPORTFILENAME_H
