/*
 * Streams a gallery entry as its path followed by its caption, and tracks whether the caption or
 * lens data were changed. It also holds two static helpers, one for rational numbers and one for
 * language-prefixed text.
 */
#include "photo.h"

#include <QFileInfo>

#include <cmath>

Photo::Photo()
    : fullpath(QLatin1String(""))
{
}

Photo::Photo(const QString &path)
    : fullpath(path)
{
}

bool Photo::isPresent() const
{
    // An empty path is answered without touching the file system.
    return !fullpath.isEmpty() && QFileInfo::exists(fullpath);
}

QDataStream &Photo::save(QDataStream &out) const
{
    return out << fullpath << caption;
}

QDataStream &Photo::load(QDataStream &in)
{
    // Reads straight into the members; a short stream leaves its status set, which ListFile::read
    // checks after each record.
    return in >> fullpath >> caption;
}

QDataStream &operator<<(QDataStream &out, const Photo &photo)
{
    return photo.save(out);
}

QDataStream &operator>>(QDataStream &in, Photo &photo)
{
    return photo.load(in);
}

void Photo::set_caption(const QString &text)
{
    caption = text;
    modified = true;
}

void Photo::get_lens_data(LENS_DATA &out) const
{
    out = lens;
    // Each part the user left unset falls back to baseLens, while the flags in out stay as lens
    // had them.
    if (!lens.nameSet)
        out.name = baseLens.name;
    if (!lens.value1Set)
        out.value1 = baseLens.value1;
    if (!lens.value2Set)
        out.value2 = baseLens.value2;
    if (!lens.value3Set)
        out.value3 = baseLens.value3;
}

void Photo::set_lens_data(LENS_DATA data)
{
    lens = data;
    // Only a lens that differs from baseLens marks the record modified; the flags are not
    // compared.
    const bool sameAsBase = lens.name == baseLens.name && lens.value1 == baseLens.value1
                            && lens.value2 == baseLens.value2 && lens.value3 == baseLens.value3;
    if (!sameAsBase)
        modified = true;
}

void Photo::convertToRational(double value, long *numerator, long *denominator, int precision)
{
    // Example: 3.0 at precision 2 gives n = 300 and d = 100; 300 is a multiple of 100, so this
    // becomes 3/1, and the loop stops at once because d is odd.
    double d = std::pow(10.0, precision);
    const double i = std::trunc(value);
    double n = i * d + std::round((value - i) * d);
    if (std::fmod(n, d) == 0) {
        n = n / d;
        d = 1;
    }
    while (std::fmod(n, 2) == 0 && std::fmod(d, 2) == 0) {
        n = n / 2;
        d = d / 2;
    }
    *numerator = long(qint32(n));
    *denominator = long(qint32(d));
}

QString Photo::detectLanguageAlt(const QString &text, QString &language)
{
    const QString prefix = QStringLiteral("lang=\"");
    // Example: lang="en" Hello finds the closing quote at 8, so language is en and the text
    // returned starts at 10, past the quote and the one character after it.
    if (text.size() >= 7 && text.startsWith(prefix)) {
        const int close = text.indexOf(QLatin1Char('"'), 6);
        if (close >= 6) {
            language = text.mid(6, close - 6);
            return text.mid(close + 2);
        }
    }
    language = QString();
    return text;
}
