#ifndef PHOTO_H
#define PHOTO_H

#include <QDataStream>
#include <QString>

// One gallery entry: a captured or imported file, named by its full path.
class Photo
{
public:
    Photo() = default;
    explicit Photo(const QString &path);

    QString fullPath() const { return fullpath; }
    QString getCaption() const { return caption; }
    void setCaption(const QString &text);
    bool isModified() const { return modified; }

    friend QDataStream &operator<<(QDataStream &out, const Photo &photo);
    friend QDataStream &operator>>(QDataStream &in, Photo &photo);

private:
    QString caption;
    QString fullpath;
    bool modified = false;
};

#endif // PHOTO_H
