#include "calibrationbar.h"

#include "app/globelsettings.h"
#include "capture/camerasession.h"
#include "capture/magnification.h"
#include "capture/magnificationedit.h"

#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>

CalibrationBar::CalibrationBar(QWidget *window, const CameraSession *session, MagnificationEdit *field,
                               QComboBox *list, QStatusBar *statusBar)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_field(field)
    , m_list(list)
    , m_statusBar(statusBar)
{
    m_field->setNoneText(tr("None"));
    // The field itself takes what is typed when the edit ends.
    connect(m_field, &MagnificationEdit::magnificationTyped, this, &CalibrationBar::storeTyped);
    connect(m_list, QOverload<int>::of(&QComboBox::activated), this,
            &CalibrationBar::chooseFromList);
    showCalibrations();
}

void CalibrationBar::setCamera(const CameraKey &camera)
{
    m_camera = camera;
}

void CalibrationBar::forgetCamera()
{
    m_camera = CameraKey();
    m_calibratedCamera = CameraKey();
}

void CalibrationBar::setCaptureSize(QSize size)
{
    m_size = size;
    applyCalibration();
}

// The magnification field

void CalibrationBar::applyTyped(const QString &text)
{
    if (text != m_field->text())
        m_field->setText(text);
    m_field->finishEditing();
}

void CalibrationBar::storeTyped(double magnification)
{
    // The store announces it, and the field shows what it keeps.
    if (!GlobelSettings::instance()->setSystemMagnification(float(magnification)))
        m_field->showMagnification(double(GlobelSettings::instance()->systemMagnification));
}

void CalibrationBar::fieldFocused(bool hasFocus)
{
    if (!hasFocus) {
        applyTyped(m_field->text());
        return;
    }
    if (m_field->text() != tr("None"))
        return;
    QMessageBox::information(nullptr, tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or "
                                "confirm\nthat the current display magnification is "
                                "suitable\nfor pictures to be taken!"));
    GlobelSettings *settings = GlobelSettings::instance();
    if (settings->systemMagnification < 1) {
        QMessageBox::information(nullptr, tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute "
                                    "calibration firstly!"));
        m_field->clear();
    } else {
        m_field->setText(settings->magnificationText());
    }
}

void CalibrationBar::magnificationChanged()
{
    // Every writer of the magnification announces it; this is where it is
    // saved.
    GlobelSettings::instance()->saveSoon();
    // The store keeps single precision: a value typed or put into force
    // stays in the field, and on the photos, as it was given.
    const float stored = GlobelSettings::instance()->systemMagnification;
    double shown = double(stored);
    if (m_applying)
        shown = m_applied;
    else if (float(m_field->magnification()) == stored)
        shown = m_field->magnification();
    m_field->showMagnification(shown);
    if (!m_applying)
        recordCalibration();
}

// Calibrations per camera and size

void CalibrationBar::applyCalibration(bool force)
{
    if (!m_camera.isValid() || m_size.isEmpty())
        return;
    if (!force && m_camera == m_calibratedCamera && m_size == m_calibratedSize)
        return;
    m_calibratedCamera = m_camera;
    m_calibratedSize = m_size;
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    const int dpi = Magnification::screenDpi();
    if (book.isEmpty()) {
        // The first camera since calibrations were kept: the magnification
        // used so far becomes its calibration at this size.
        if (Magnification::isValid(double(settings->systemMagnification))) {
            book.record(tr("Default"), m_camera, m_size,
                        Magnification::toPixelsPerMetre(double(settings->systemMagnification), dpi));
            settings->saveSoon();
        }
        showCalibrations();
        return;
    }
    const QString name = book.current();
    const CalibrationBook::InForce found = book.lookup(name, m_camera, m_size);
    // What the camera's picture measures, as this screen's magnification.
    const double magnification =
        found.found() ? Magnification::fromPixelsPerMetre(found.pixelsPerMetre, dpi) : 0;
    QString message;
    if (!Magnification::isValid(magnification)) {
        // Another camera's magnification would measure wrongly here.
        putInForce(0.5);
        message = tr("No calibration \u201c%1\u201d for this camera yet: calibrate, or type the "
                     "magnification.")
                      .arg(name);
    } else if (found.scaled(m_size)) {
        putInForce(magnification);
        message = tr("Calibration \u201c%1\u201d made at %2 \u00d7 %3, scaled to %4 \u00d7 %5.")
                      .arg(name)
                      .arg(found.madeAt.width())
                      .arg(found.madeAt.height())
                      .arg(m_size.width())
                      .arg(m_size.height());
    } else {
        putInForce(magnification);
        message = tr("Calibration \u201c%1\u201d for %2 \u00d7 %3 in force.")
                      .arg(name)
                      .arg(m_size.width())
                      .arg(m_size.height());
    }
    m_statusBar->showMessage(message, 10000);
    showCalibrations();
}

void CalibrationBar::putInForce(double magnification)
{
    m_applying = true;
    m_applied = magnification;
    GlobelSettings::instance()->setSystemMagnification(float(magnification));
    m_applying = false;
}

void CalibrationBar::recordCalibration()
{
    if (!m_camera.isValid() || !m_session->isConnected() || m_size.isEmpty())
        return;
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    const QString name = book.current().isEmpty() ? tr("Default") : book.current();
    const int dpi = Magnification::screenDpi();
    const double magnification = m_field->magnification();
    // The field giving back what is in force (a scaled calibration, read
    // back to its decimals) is no calibration made at this size.
    const CalibrationBook::InForce inForce = book.lookup(name, m_camera, m_size);
    if (inForce.found()
        && Magnification::showAlike(magnification, Magnification::fromPixelsPerMetre(inForce.pixelsPerMetre, dpi)))
        return;
    book.record(name, m_camera, m_size,
                Magnification::isValid(magnification) ? Magnification::toPixelsPerMetre(magnification, dpi) : 0);
    m_calibratedCamera = m_camera;
    m_calibratedSize = m_size;
    settings->saveSoon();
    showCalibrations();
}

void CalibrationBar::showCalibrations()
{
    const CalibrationBook &book = GlobelSettings::instance()->calibrations;
    QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const QString &name : book.names())
        m_list->addItem(name, int(Choose));
    m_list->insertSeparator(m_list->count());
    m_list->addItem(tr("New Calibration..."), int(New));
    if (!book.current().isEmpty()) {
        m_list->addItem(tr("Rename Calibration..."), int(Rename));
        m_list->addItem(tr("Delete Calibration"), int(Delete));
    }
    m_list->setCurrentIndex(book.names().indexOf(book.current()));

    // The field says which calibration it shows, in the language now in use.
    const QString inForce = inForceText();
    m_field->setNoneText(tr("None"));
    m_field->setRestingToolTip(inForce);
    m_list->setToolTip(inForce);
}

QString CalibrationBar::inForceText() const
{
    const CalibrationBook &book = GlobelSettings::instance()->calibrations;
    if (!m_camera.isValid() || book.current().isEmpty())
        return QString();
    const CalibrationBook::InForce found = book.lookup(book.current(), m_camera, m_size);
    if (found.scaled(m_size))
        return tr("Calibration \u201c%1\u201d, made at %2 \u00d7 %3 and scaled to %4 \u00d7 %5")
            .arg(book.current())
            .arg(found.madeAt.width())
            .arg(found.madeAt.height())
            .arg(m_size.width())
            .arg(m_size.height());
    if (found.found())
        return tr("Calibration \u201c%1\u201d at %2 \u00d7 %3")
            .arg(book.current())
            .arg(m_size.width())
            .arg(m_size.height());
    return tr("No calibration \u201c%1\u201d for this camera yet").arg(book.current());
}

// The list's commands

void CalibrationBar::chooseFromList(int index)
{
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    switch (m_list->itemData(index).toInt()) {
    case Choose: {
        const QString current = book.current();
        if (book.setCurrent(m_list->itemText(index)) && book.current() != current) {
            settings->saveSoon();
            applyCalibration(true);
        }
        break;
    }
    case New:
        addCalibration();
        break;
    case Rename:
        renameCalibration();
        break;
    case Delete:
        deleteCalibration();
        break;
    default:
        break;
    }
    showCalibrations();
}

void CalibrationBar::addCalibration()
{
    bool ok = false;
    const QString name = QInputDialog::getText(m_window, tr("New Calibration"),
                                               tr("Name of the objective or zoom setting:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok)
        return;
    GlobelSettings *settings = GlobelSettings::instance();
    if (!settings->calibrations.addName(name)) {
        refuseName(tr("New Calibration"), name);
        return;
    }
    settings->saveSoon();
    applyCalibration(true);
}

void CalibrationBar::renameCalibration()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString current = settings->calibrations.current();
    bool ok = false;
    const QString name = QInputDialog::getText(m_window, tr("Rename Calibration"),
                                               tr("Name of the objective or zoom setting:"),
                                               QLineEdit::Normal, current, &ok)
                             .trimmed();
    if (!ok || name == current)
        return;
    if (settings->calibrations.rename(current, name))
        settings->saveSoon();
    else
        refuseName(tr("Rename Calibration"), name);
}

void CalibrationBar::deleteCalibration()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString current = settings->calibrations.current();
    if (QMessageBox::question(
            m_window, tr("Delete Calibration"),
            tr("Forget the calibration \u201c%1\u201d of every camera and size?").arg(current),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    settings->calibrations.remove(current);
    settings->saveSoon();
    applyCalibration(true);
}

void CalibrationBar::refuseName(const QString &title, const QString &name)
{
    const QString why = tr("\u201c%1\u201d cannot name a calibration: it is empty, too long or taken.");
    QMessageBox::warning(m_window, title, why.arg(name));
}
