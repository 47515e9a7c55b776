#include "photo.h"

Photo::Photo(const QString &path)
    : fullpath(path)
{
}

void Photo::setCaption(const QString &text)
{
    caption = text;
    modified = true;
}

QDataStream &operator<<(QDataStream &out, const Photo &photo)
{
    out << photo.fullpath << photo.caption;
    return out;
}

QDataStream &operator>>(QDataStream &in, Photo &photo)
{
    in >> photo.fullpath >> photo.caption;
    return in;
}
