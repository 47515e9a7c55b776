#ifndef PREVIEWEXPORTER_H
#define PREVIEWEXPORTER_H

#include <QObject>
#include <QString>
#include <QStringList>

class DiagramScene;
class QImage;
class QWidget;

// What a preview hands on of its picture with the drawings on it: picture
// files and PDF documents, the measurements as a CSV file, and the
// clipboard. Every file is written through SafeFile, so an existing one is
// replaced only by a complete new one; a failure is reported once, naming
// the file and the reason. No export replaces the photo shown, and no CSV
// file the file its drawings are kept in.
class PreviewExporter : public QObject
{
    Q_OBJECT

public:
    // `window` carries the dialogs and messages.
    PreviewExporter(DiagramScene *scene, QWidget *window);

    // The photo shown, for the names proposed and the files refused.
    void setPicturePath(const QString &path) { m_picturePath = path; }

    // 96 dots per inch: the resolution of an export without a magnification.
    static constexpr int UncalibratedDotsPerMetre = 3780;

    // The kinds of TIFF file that carry the scale for measuring programs.
    enum TiffKind { ImageJTiff, OmeTiff };

    // The scene at the picture's full size, with the magnification as the
    // resolution when the picture has one; the picture alone without
    // `withDrawings`.
    QImage render(bool withDrawings = true) const;
    // The picture's pixels per metre of the object; 0 without a magnification.
    int dotsPerMetre() const;

    // Each asks for a file name first; true when the file was written.
    // Any of the picture formats or PDF, by the name's suffix.
    bool savePicture();
    bool savePng();
    bool savePdf();
    bool saveCsv();
    // A TIFF for ImageJ or an OME-TIFF, by the filter chosen, with the
    // drawings or without them, as ticked in the dialog.
    bool saveTiff();
    // An A4 page with the picture, what it was measured with and the results.
    bool saveReport();

    void copyPicture();
    // The photo's file itself, as it is on disk, without the drawings.
    void copyFile();

    // Writes the file as the dialogs' answers do, without asking; the
    // reason for a failure in `error`.
    bool writePicture(const QString &name, QString *error);
    bool writePdf(const QString &name, QString *error);
    bool writeCsv(const QString &name, QString *error);
    bool writeTiff(const QString &name, TiffKind kind, bool withDrawings, QString *error);
    bool writeReport(const QString &name, QString *error);

signals:
    // A picture export was written to `file`.
    void saved(const QString &file);

private:
    // The dialog's name filters for a picture file.
    static QStringList pictureFilters();
    bool exportPicture(const QString &caption, const QStringList &filters);
    QString chooseExportFile(const QString &caption, const QStringList &filters);
    QString chooseCsvFile();
    // Refuses, with the reason in `error`, a name that is the photo shown
    // or the file its drawings are kept in.
    bool isOwnFile(const QString &name, QString *error) const;

    DiagramScene *m_scene;
    QWidget *m_window;
    QString m_picturePath;
};

#endif // PREVIEWEXPORTER_H
