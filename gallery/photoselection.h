#ifndef PHOTOSELECTION_H
#define PHOTOSELECTION_H

#include <QList>
#include <QStringList>

class Photo;

// Several records of a gallery taken together, as the user selected them:
// what they have in common and the changes made to all of them at once.
class PhotoSelection
{
public:
    explicit PhotoSelection(const QList<Photo *> &photos);

    bool isEmpty() const { return m_photos.isEmpty(); }

    // Keywords of any record, each once, sorted case-sensitively.
    QStringList tags() const;
    QStringList hierarchicalTags() const;
    // Keywords every record has, sorted.
    QStringList commonTags() const;
    // The caption they share; "[Multiple values]" when two differ; a null
    // text for an empty selection.
    QString caption() const;

    void addTags(const QStringList &tags);
    void removeTags(const QStringList &tags);
    void setCaption(const QString &caption);
    // Each part with a state other than partially checked is set (checked)
    // or cleared (unchecked) on every record.
    void setLensData(const QString &name, Qt::CheckState nameState, double value1,
                     Qt::CheckState value1State, double value2, Qt::CheckState value2State,
                     double value3, Qt::CheckState value3State);

private:
    QList<Photo *> m_photos;
};

#endif // PHOTOSELECTION_H
