#ifndef PHOTO_H
#define PHOTO_H

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

// A lens as the user describes it; each part counts only when its flag is set.
struct LENS_DATA
{
    QString name;
    bool nameSet = false;
    double value1 = 0;
    bool value1Set = false;
    double value2 = 0;
    bool value2Set = false;
    double value3 = 0;
    bool value3Set = false;
};

// One gallery entry: a captured or imported file, named by its full path,
// with a caption and lens data. The metadata operations give fixed answers:
// nothing in this program reads or writes picture metadata.
class Photo
{
public:
    Photo();
    explicit Photo(const QString &path);

    QDataStream &save(QDataStream &out) const;
    QDataStream &load(QDataStream &in);

    QString get_fullpath() const { return fullpath; }
    // Whether the file can be seen now. An entry stays in the gallery
    // either way; a missing one is skipped when stepping through pictures.
    bool isPresent() const;
    QString get_caption() const { return caption; }
    void set_caption(const QString &text);
    void get_lens_data(LENS_DATA &out) const;
    void set_lens_data(LENS_DATA data);
    void save_all() {}
    QByteArray get_thumbnail() const { return thumbnail; }
    bool has_thumbnail() const { return thumbnailSize > 0; }
    bool isModified() const { return modified; }

    bool has_georeference() const { return false; }
    bool getGPSLatitudeNumber(double *) const { return false; }
    bool getGPSLongitudeNumber(double *) const { return false; }
    bool setGPSInfo(double, double, double) { return false; }
    bool removeGPSInfo() { return false; }
    QByteArray getExifTagData(const char *) const { return QByteArray(); }
    bool getExifTagRational(const char *, long &, long &, int) const { return false; }
    bool setExifTagString(const char *, const QString &) { return false; }
    bool setExifTagRational(const char *, long, long) { return false; }
    QString getIptcTagString(const char *, bool) const { return QString(); }
    QString getXmpTagString(const char *, bool) const { return QString(); }
    bool setIptcTagString(const char *, const QString &) { return false; }
    bool setXmpTagString(const char *, const QString &) { return false; }
    bool removeIptcTag(const char *) { return false; }
    bool removeXmpTag(const char *) { return false; }
    QStringList get_keywords() const { return QStringList(); }
    QStringList get_keyword_hierarchy() const { return QStringList(); }
    bool set_keywords(const QStringList &, const QStringList &) { return false; }

    // `value` as a fraction with a power-of-ten denominator, reduced by
    // common factors of 2 only (2.5 at precision 2 is 125/50).
    static void convertToRational(double value, long *numerator, long *denominator, int precision);
    // Splits a lang="…" prefix off `text`; the language goes to `language`
    // (a null text when there is no prefix).
    static QString detectLanguageAlt(const QString &text, QString &language);

    LENS_DATA baseLens;

private:
    QByteArray thumbnail;
    qint64 thumbnailSize = 0;
    QString caption;
    LENS_DATA lens;
    QString fullpath;
    bool modified = false;
};

QDataStream &operator<<(QDataStream &out, const Photo &photo);
QDataStream &operator>>(QDataStream &in, Photo &photo);

#endif // PHOTO_H
