#include "picturesession.h"

#include "app/globelsettings.h"
#include "capture/magnification.h"
#include "capture/magnificationedit.h"
#include "capture/photoresolution.h"
#include "gallery/photo.h"
#include "gallery/picturedecoder.h"
#include "platform/failurereport.h"
#include "scene/annotationsidecar.h"
#include "scene/diagramscene.h"
#include "scene/drawingproperty.h"
#include "scene/measureabstract.h"
#include "windowtext.h"

#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUndoStack>

PictureSession::PictureSession(DiagramScene *scene, DrawingProperty *measureProperty,
                               MagnificationEdit *magnificationField, QWidget *window)
    : QObject(window)
    , m_scene(scene)
    , m_measureProperty(measureProperty)
    , m_field(magnificationField)
    , m_window(window)
{
    m_field->setNoneText(WindowText::tr("None"));
}

void PictureSession::open(const QString &path, const PhotoList *photos, int row)
{
    m_calibratedUnit = m_measureProperty->unit;
    m_path = path;
    m_photos = photos;
    m_row = row;
    QPixmap pixmap;
    QImage image;
    loadPicture(m_path, pixmap, image);
    loadMeasuringState(pixmap, image);
    showPicture(pixmap);
    m_field->showMagnification(m_scene->measure->magnification);
    m_scene->update();
    restoreAnnotations();
    markClean();
}

// Loading

bool PictureSession::loadPicture(const QString &file, QPixmap &pixmap, QImage &image)
{
    PictureDecoder decoder(file);
    const QSize size = decoder.size();
    if (decoder.problem() == PictureDecoder::TooLarge) {
        FailureReport::warn(m_window, WindowText::tr("Image Preview"),
                             WindowText::tr("The picture %1 is too large to open (%2 × %3 pixels).")
                                 .arg(file)
                                 .arg(size.width())
                                 .arg(size.height()));
        image = QImage();
    } else {
        image = decoder.read();
    }
    pixmap = QPixmap::fromImage(image);
    return !image.isNull();
}

void PictureSession::loadMeasuringState(const QPixmap &pixmap, const QImage &image)
{
    const int dpi = pixmap.isNull() ? QPixmap(1, 1).logicalDpiX() : pixmap.logicalDpiX();
    m_storedDotsPerMetre = image.isNull() ? 0 : PhotoResolution::dotsPerMetre(m_path, image);
    m_scene->measure->loadPicture(dpi, m_storedDotsPerMetre);
    m_storedMagnification = m_scene->measure->magnification;
}

void PictureSession::showPicture(const QPixmap &pixmap)
{
    m_scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    QGraphicsPixmapItem *picture = m_scene->addPixmap(pixmap);
    picture->setPos(0, 0);
    emit pictureShown(picture);
}

QSize PictureSession::pictureSize() const
{
    return m_scene->sceneRect().size().toSize();
}

// Stepping

void PictureSession::stepBack()
{
    if (!m_photos || m_row <= 0 || size_t(m_row) >= m_photos->size())
        return;
    stepTo(-1);
}

void PictureSession::stepForward()
{
    if (!m_photos || m_row < 0 || m_row >= int(m_photos->size()) - 1)
        return;
    stepTo(+1);
}

void PictureSession::stepTo(int direction)
{
    // Entries whose files cannot be seen (a drive that is not mounted) are
    // passed over, so that stepping is not stuck at them.
    int row = m_row + direction;
    while (row >= 0 && row < int(m_photos->size())
           && !QFileInfo::exists((*m_photos)[size_t(row)]->get_fullpath()))
        row += direction;
    if (row < 0 || row >= int(m_photos->size()))
        return;
    if (newPicture((*m_photos)[size_t(row)]->get_fullpath()))
        m_row = row;
}

bool PictureSession::newPicture(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    if (isModified()) {
        const int answer = askToSave();
        if (answer == QMessageBox::Save) {
            save();
            return false;
        }
        if (answer != QMessageBox::Discard)
            return false;
        // Discarded: the drawings kept beside the photo stay as they were.
    }
    m_scene->undoStack->clear();
    if (m_scene->measure->isCalibrated())
        m_calibratedUnit = m_measureProperty->unit;
    const QString from = m_path;
    m_path = path;
    emit pathChanged(from, m_path);

    QPixmap pixmap;
    QImage image;
    loadPicture(m_path, pixmap, image);
    loadMeasuringState(pixmap, image);
    m_field->showMagnification(m_scene->measure->magnification);
    m_scene->clearForNewPicture();
    showPicture(pixmap);
    restoreAnnotations();
    markClean();
    emit pictureReplaced();
    return true;
}

// Magnification

void PictureSession::setMagnification(double magnification)
{
    m_scene->setMagnification(magnification);
    m_field->showMagnification(magnification);
    m_scene->update();
}

void PictureSession::calibrated()
{
    if (!m_pixelsForWantOfMagnification)
        return;
    m_pixelsForWantOfMagnification = false;
    if (m_measureProperty->unit == UnitPixel)
        emit unitProposed(m_calibratedUnit);
}

void PictureSession::runMagnificationCommand(int command)
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString prompt = WindowText::tr("Input accurate magnification; otherwise measurement value will not be "
                                          "correct!\n\n Set magnification:(1.00~9999.99)");
    bool ok = false;
    switch (command) {
    case 0: {
        const double value = QInputDialog::getDouble(m_window, WindowText::tr("Set Picture Maginification"),
                                                     prompt, 1, 1, 9999.99, 2, &ok);
        if (!ok)
            return;
        setMagnification(value);
        break;
    }
    case 1: {
        const double value = QInputDialog::getDouble(m_window, WindowText::tr("Set Capture Maginification"),
                                                     prompt, 1, 1, 9999.99, 2, &ok);
        if (!ok)
            return;
        settings->setSystemMagnification(float(value));
        break;
    }
    case 2:
        setMagnification(0.9);
        break;
    case 3:
        settings->setSystemMagnification(0.5f);
        break;
    case 5:
        m_scene->setMode(DiagramScene::Calibrate);
        break;
    default:
        break;
    }
}

void PictureSession::writeBackResolution()
{
    // A photo deleted from the gallery meanwhile must not come back.
    if (!QFileInfo(m_path).isFile())
        return;
    // The file is rewritten only for a magnification given in this window
    // that it does not already hold, and then only in its resolution
    // fields: opening and closing leaves it as it was.
    const double magnification = m_scene->measure->magnification;
    if (magnification == m_storedMagnification
        || (!Magnification::isValid(magnification) && !Magnification::isValid(m_storedMagnification)))
        return;
    const int dotsPerMetre = Magnification::toDotsPerMetre(magnification, m_scene->measure->dpi);
    if (dotsPerMetre == m_storedDotsPerMetre)
        return;
    QString error;
    if (PhotoResolution::rewrite(m_path, dotsPerMetre, &error)) {
        m_storedMagnification = magnification;
        m_storedDotsPerMetre = dotsPerMetre;
    } else {
        FailureReport::warn(m_window, WindowText::tr("Image Preview"),
                             WindowText::tr("The magnification could not be written into %1:\n%2").arg(m_path, error));
    }
}

// Drawings kept beside the photo

void PictureSession::restoreAnnotations()
{
    m_keepAnnotations = true;
    int unit = -1;
    int proposed = -1;
    // Proposed whatever becomes of the drawings, and before the news of
    // their return, so that the table fills in their unit.
    auto propose = [this, &unit, &proposed] {
        const bool calibrated = m_scene->measure->isCalibrated();
        m_pixelsForWantOfMagnification = unit < 0 && !calibrated;
        proposed = unit >= 0 ? unit : calibrated ? m_calibratedUnit : int(UnitPixel);
        emit unitProposed(proposed);
    };
    if (pictureSize().isEmpty()) {
        propose();
        return;
    }
    QString error;
    const AnnotationSidecar::Result result = AnnotationSidecar::load(m_path, *m_scene, pictureSize(), &unit, &error);
    propose();
    switch (result) {
    case AnnotationSidecar::Missing:
        break;
    case AnnotationSidecar::Restored:
        emit annotationsRestored(proposed);
        break;
    case AnnotationSidecar::Refused: {
        m_keepAnnotations = false;
        const QString text =
            WindowText::tr("The drawings and measurements kept for %1 could not be restored:\n%2\n\n"
                           "The file %3 is left as it is, and drawings made now are not saved over it.")
                .arg(m_path, error, AnnotationSidecar::pathFor(m_path));
        // Once the window is up, so that the message has something to stand on.
        QTimer::singleShot(0, this, [this, text] {
            FailureReport::warn(m_window, WindowText::tr("Image Preview"), text);
        });
        break;
    }
    }
}

void PictureSession::saveAnnotations()
{
    if (!m_keepAnnotations || pictureSize().isEmpty())
        return;
    // A photo deleted while its window was open leaves no drawings behind:
    // a later photo of the same name would take them for its own.
    if (!QFileInfo(m_path).isFile())
        return;
    QString error;
    if (!AnnotationSidecar::save(m_path, *m_scene, pictureSize(), m_measureProperty->unit, &error))
        FailureReport::warn(
            m_window, WindowText::tr("Image Preview"),
            WindowText::tr("The drawings and measurements could not be kept beside %1:\n%2").arg(m_path, error));
}

// The modified question

QByteArray PictureSession::sceneState() const
{
    // Without annotations the unit shows nowhere: changing it alone is no
    // change to save.
    if (pictureSize().isEmpty() || !AnnotationSidecar::hasAnnotations(*m_scene))
        return QByteArray();
    return AnnotationSidecar::encode(*m_scene, pictureSize(), m_measureProperty->unit);
}

bool PictureSession::isModified() const
{
    return sceneState() != m_cleanState;
}

void PictureSession::markClean()
{
    m_scene->undoStack->setClean();
    m_cleanState = sceneState();
}

void PictureSession::markSaved()
{
    saveAnnotations();
    markClean();
}

int PictureSession::askToSave()
{
    // The program's own name, as its main window shows it.
    return QMessageBox::warning(nullptr, QStringLiteral("Orvelle Plus"),
                                WindowText::tr("The Image has been modified.\nDo you want to save the changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                QMessageBox::Save);
}

bool PictureSession::save()
{
    return m_save && m_save();
}

bool PictureSession::close()
{
    // Closing ends an edit of the field as leaving it would.
    m_field->finishEditing();
    writeBackResolution();
    if (!isModified())
        return true;
    // Ending on a signal, nobody answers: the drawings are kept beside the
    // photo, where the next opening finds them.
    if (FailureReport::isUnattended()) {
        saveAnnotations();
        return true;
    }
    const int answer = askToSave();
    if (answer == QMessageBox::Discard)
        return true;
    // An export that did not happen keeps the window and its annotations.
    if (answer != QMessageBox::Save || !save())
        return false;
    saveAnnotations();
    return true;
}
