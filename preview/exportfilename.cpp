/*
 * Turns a name typed into the export dialog, and the dialog's name filters, into the file to
 * write. Suffixes come from a filter's "*.ext" patterns; a name without a suffix gets the chosen
 * filter's first one, and the filter offered first is PNG unless its suffix matches the picture's
 * own.
 */
#include "exportfilename.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ExportFileName {

QStringList suffixesOf(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    QStringList suffixes;
    auto matches = pattern.globalMatch(filter);
    while (matches.hasNext())
        suffixes << matches.next().captured(1).toLower();
    return suffixes;
}

QString resolve(const QString &typed, const QString &filter)
{
    if (typed.isEmpty())
        return typed;
    const QFileInfo info(typed);
    // A name ending in a path separator has an empty file name and is left as typed, like any name
    // with a suffix.
    if (!info.suffix().isEmpty() || info.fileName().isEmpty())
        return typed;
    const QStringList suffixes = suffixesOf(filter);
    if (suffixes.isEmpty())
        return typed;
    // "shot." means the same as "shot": one dot, not two.
    return typed.endsWith(QLatin1Char('.')) ? typed + suffixes.first()
                                            : typed + QLatin1Char('.') + suffixes.first();
}

int preferredFilter(const QStringList &filters, const QString &picture)
{
    const QString own = QFileInfo(picture).suffix().toLower();
    auto usable = [&](int i) {
        const QStringList suffixes = suffixesOf(filters.at(i));
        return !suffixes.isEmpty() && suffixes.first() != own;
    };
    for (int i = 0; i < filters.size(); ++i)
        if (usable(i) && suffixesOf(filters.at(i)).first() == QLatin1String("png"))
            return i;
    for (int i = 0; i < filters.size(); ++i)
        if (usable(i))
            return i;
    // With no filter usable, the first one is selected.
    return 0;
}

} // namespace ExportFileName
