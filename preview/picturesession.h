#ifndef PICTURESESSION_H
#define PICTURESESSION_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DiagramScene;
class MagnificationEdit;
class Photo;
class QGraphicsPixmapItem;
class QImage;
class QPixmap;
class QWidget;
struct DrawingProperty;

// The picture a preview shows and what belongs to it: loading it into the
// scene with its magnification, stepping through the gallery's list, the
// magnification field and the write-back of a changed magnification into
// the photo, the drawings kept beside the photo, and the question whether
// changed drawings are to be saved before they are left.
class PictureSession : public QObject
{
    Q_OBJECT

public:
    using PhotoList = std::vector<std::unique_ptr<Photo>>;

    // `window` carries the messages and dialogs; the unit of the drawings
    // kept beside a photo is `measureProperty`'s.
    PictureSession(DiagramScene *scene, DrawingProperty *measureProperty, MagnificationEdit *magnificationField,
                   QWidget *window);

    // Shows the picture at `path`; `photos`, when given, is the gallery's
    // list, read afresh at each step, and `row` the picture's row in it.
    void open(const QString &path, const PhotoList *photos = nullptr, int row = -1);
    // What the question's Save runs: the export, true when it was made.
    void setSave(std::function<bool()> save) { m_save = std::move(save); }

    QString path() const { return m_path; }
    int row() const { return m_row; }

    // Replaces the picture by the one at `path` after the question, when
    // the drawings changed; false when it stays.
    bool newPicture(const QString &path);
    // To the previous or next entry of the list, never past either end.
    void stepBack();
    void stepForward();

    // Makes `magnification` the picture's, at full precision, and shows it
    // in the field ("None" below 1).
    void setMagnification(double magnification);
    // A calibration gave the picture a magnification: a picture that opened
    // in pixels for want of one goes over to the unit of calibrated pictures.
    void calibrated();
    // The calibration menu's commands: 0 and 2 set and reset the picture's
    // magnification, 1 and 3 the capture's, 5 starts a calibration.
    void runMagnificationCommand(int command);

    // Whether the drawings differ from what was loaded or last saved.
    bool isModified() const;
    // An export was made: the drawings are kept beside the photo and count
    // as saved.
    void markSaved();
    // The window closes: a changed magnification goes into the photo, then
    // the question; false when the window is to stay open.
    bool close();

signals:
    // A step moved the session from the picture at `from` to `to`.
    void pathChanged(const QString &from, const QString &to);
    // `picture` is the scene's new bottom item.
    void pictureShown(QGraphicsPixmapItem *picture);
    // Drawings kept beside the photo are back in the scene, with the unit
    // they were made in.
    void annotationsRestored(int unit);
    // The unit a picture opens in: the one its drawings were made in; else
    // pixels for a picture without a magnification, which measures nothing
    // of the object; else the unit last used on a calibrated picture.
    void unitProposed(int unit);
    // A step has put everything of the new picture in place.
    void pictureReplaced();

private:
    bool loadPicture(const QString &file, QPixmap &pixmap, QImage &image);
    void loadMeasuringState(const QPixmap &pixmap, const QImage &image);
    void showPicture(const QPixmap &pixmap);
    void restoreAnnotations();
    void saveAnnotations();
    // Steps one entry in `direction` (-1 or +1), past any whose file is missing.
    void stepTo(int direction);
    int askToSave();
    bool save();
    void writeBackResolution();
    // What the scene holds that an export or the annotations file would
    // show, to tell whether it differs from what was loaded or last saved.
    QByteArray sceneState() const;
    void markClean();
    QSize pictureSize() const;

    DiagramScene *m_scene;
    DrawingProperty *m_measureProperty;
    MagnificationEdit *m_field;
    QWidget *m_window;
    std::function<bool()> m_save;

    QString m_path;
    const PhotoList *m_photos = nullptr;
    int m_row = -1;
    // The magnification the file at `m_path` gives, and its dots per metre,
    // to tell a change from the field merely showing it.
    double m_storedMagnification = 0;
    int m_storedDotsPerMetre = 0;
    QByteArray m_cleanState;
    // False while the picture's annotations file was refused: it is kept as
    // it is, not written over.
    bool m_keepAnnotations = true;
    // The unit last in force on a calibrated picture, and whether the
    // picture shown is in pixels only for want of a magnification.
    int m_calibratedUnit = 0;
    bool m_pixelsForWantOfMagnification = false;
};

#endif // PICTURESESSION_H
