#ifndef ANNOTATIONSIDECAR_H
#define ANNOTATIONSIDECAR_H

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QString>

class DiagramScene;

// The drawings and measurements of a photo, kept beside it in a small JSON
// file ("<photo>.annotations.json") so that they can be edited again later;
// the photo itself is never touched. The format is described in the
// manual's section on keeping measurements.
//
// A file is read only whole and only if all of it is sound: one damaged
// item, a newer version, a picture of another size or anything beyond the
// limits below refuses the whole file, which is then left as it is.
class AnnotationSidecar
{
    Q_DECLARE_TR_FUNCTIONS(AnnotationSidecar)

public:
    // The newest format read and written; a file is written in the oldest
    // version that holds all of its items.
    static constexpr int Version = 2;
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;
    // Far above what a person draws on one photo, low enough that a scene
    // at the limits still paints in about a second.
    static constexpr int MaxItems = 2000;
    // Points of all lines, strokes and measurements together.
    static constexpr int MaxPoints = 500000;
    static constexpr int MaxDepth = 8;
    static constexpr int MaxTextLength = 100000;
    static constexpr int MaxLabelLength = 1000;
    // The text of all labels and notes together: laying it out is what
    // makes a crowded scene slow to paint.
    static constexpr int MaxCharacters = 200000;
    // Coordinates and stacking values beyond this are taken for damage.
    static constexpr double MaxCoordinate = 1e6;

    static QString pathFor(const QString &picture);

    // The scene's visible drawings and measurements, not the picture, for a
    // picture of `picture`'s size measured in unit `unit`.
    static QByteArray encode(const DiagramScene &scene, QSize picture, int unit);
    // Adds to `scene` the items that `data` describes, all or none; `unit`
    // gets the unit they were measured in (unchanged when the file names
    // none it knows). False, with the reason in `error`, when the file is
    // refused. Without a scene, only checks.
    static bool decode(const QByteArray &data, DiagramScene *scene, QSize picture, int *unit, QString *error);

    enum Result { Missing, Restored, Refused };
    // Restores the annotations kept for the picture at `path`, if any.
    static Result load(const QString &path, DiagramScene &scene, QSize picture, int *unit, QString *error);
    // Keeps the scene's annotations for the picture at `path`: written
    // beside it under a temporary name and renamed over the old file when
    // complete. Without annotations, no file is made; an existing one is
    // replaced by an empty list.
    static bool save(const QString &path, const DiagramScene &scene, QSize picture, int unit, QString *error);

    // Whether the scene holds anything save() would keep.
    static bool hasAnnotations(const DiagramScene &scene);
};

#endif // ANNOTATIONSIDECAR_H
