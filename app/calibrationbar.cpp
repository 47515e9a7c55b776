/*
 * Keeps the toolbar's magnification field and calibration list in step with a book of
 * calibrations, one per name, camera and capture size, held in the global settings. The owner
 * reports the connected camera with setCamera and its size with setCaptureSize, which looks up the
 * calibration in force and writes its magnification into the settings. While it does so m_applying
 * is held true, so a magnificationChanged call arriving meanwhile does not record that value back.
 * A magnification the user gives is saved by magnificationChanged and recorded under the current
 * name for this camera and size. Each list entry carries a Command as item data, which
 * chooseFromList dispatches; each of its paths ends by refilling the list and tooltips through
 * showCalibrations.
 */
#include "calibrationbar.h"

#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "capture/camerasession.h"
#include "capture/magnification.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>

CalibrationBar::CalibrationBar(QWidget *window, const CameraSession *session, QLineEdit *field,
                               QComboBox *list, QStatusBar *statusBar)
    : QObject(window)
    , m_window(window)
    , m_session(session)
    , m_field(field)
    , m_list(list)
    , m_statusBar(statusBar)
{
    // Return applies the typed value as leaving the field does.
    connect(m_field, &QLineEdit::returnPressed, this, [this] { applyTyped(m_field->text()); });
    // Esc drops what was typed: the field shows what is stored again.
    if (auto *field = qobject_cast<MagLineEdit *>(m_field))
        connect(field, &MagLineEdit::cancelled, this, &CalibrationBar::showStored);
    // activated is emitted only for a choice the user makes, so the list's own rebuilding in
    // showCalibrations never reaches chooseFromList.
    connect(m_list, QOverload<int>::of(&QComboBox::activated), this,
            &CalibrationBar::chooseFromList);
    // With no camera yet, the list holds the names and commands, and inForceText leaves both
    // tooltips empty.
    showCalibrations();
}

void CalibrationBar::setCamera(const CameraKey &camera)
{
    // Only stored: nothing is applied until setCaptureSize, because applyCalibration needs both a
    // valid camera and a non-empty size.
    m_camera = camera;
}

void CalibrationBar::forgetCamera()
{
    m_camera = CameraKey();
    // Clearing the calibrated camera too means the next applyCalibration is not skipped as already
    // in force, even when the same camera comes back at the same size.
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
    // An empty field and the translated "None" placeholder store nothing, so leaving an
    // uncalibrated field untouched keeps the stored magnification.
    if (text.isEmpty() || text == tr("None"))
        return;
    // Text that does not parse is replaced by "None" rather than stored.
    if (const std::optional<double> value = Magnification::parse(text))
        GlobelSettings::instance()->setSystemMagnification(float(*value));
    else
        m_field->setText(tr("None"));
}

void CalibrationBar::fieldFocused(bool hasFocus)
{
    // Leaving the field applies it exactly as Return does.
    if (!hasFocus) {
        applyTyped(m_field->text());
        return;
    }
    // Focus into a field that shows a number needs nothing; only the "None" placeholder triggers
    // the advice below.
    if (m_field->text() != tr("None"))
        return;
    QMessageBox::information(nullptr, tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or "
                                "confirm\nthat the current display magnification is "
                                "suitable\nfor pictures to be taken!"));
    GlobelSettings *settings = GlobelSettings::instance();
    // A stored magnification below 1 counts as no history; this includes the 0.5 that
    // applyCalibration puts in force for a camera without a calibration. The field is then cleared
    // so the user can type one.
    if (settings->systemMagnification < 1) {
        QMessageBox::information(nullptr, tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute "
                                    "calibration firstly!"));
        m_field->clear();
    } else {
        m_field->setText(settings->magnificationText());
    }
}

void CalibrationBar::showStored()
{
    m_field->setText(GlobelSettings::instance()->magnificationText());
}

void CalibrationBar::magnificationChanged()
{
    // Every writer of the magnification announces it; this is where it is
    // saved.
    GlobelSettings::instance()->saveSoon();
    m_field->setText(GlobelSettings::instance()->magnificationText());
    // Skipped while applyCalibration writes a looked-up value; otherwise putting a calibration
    // into force would record it again, possibly as a new calibration at a size it was only scaled
    // to.
    if (!m_applying)
        recordCalibration();
}

// Calibrations per camera and size

void CalibrationBar::applyCalibration(bool force)
{
    // Nothing can be looked up until both the camera and a non-empty size are known.
    if (!m_camera.isValid() || m_size.isEmpty())
        return;
    // The same camera at the same size is already in force; force is passed after a change in the
    // book, where the camera and size are unchanged but the answer may not be.
    if (!force && m_camera == m_calibratedCamera && m_size == m_calibratedSize)
        return;
    // Marked before the lookup so that every outcome below, including "none found", counts as
    // applied for this camera and size.
    m_calibratedCamera = m_camera;
    m_calibratedSize = m_size;
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    // An empty book only gets an entry when the stored magnification passes
    // Magnification::isValid; otherwise it stays empty and this branch is taken again next time.
    if (book.isEmpty()) {
        // The first camera since calibrations were kept: the magnification
        // used so far becomes its calibration at this size.
        if (Magnification::isValid(double(settings->systemMagnification))) {
            book.record(tr("Default"), m_camera, m_size, double(settings->systemMagnification));
            settings->saveSoon();
        }
        showCalibrations();
        return;
    }
    const QString name = book.current();
    const CalibrationBook::InForce found = book.lookup(name, m_camera, m_size);
    QString message;
    m_applying = true;
    // Tested before found(), so a calibration made at another size of this camera is reported with
    // both its own size and the size it is scaled to.
    if (found.scaled(m_size)) {
        settings->setSystemMagnification(float(found.magnification));
        message = tr("Calibration \u201c%1\u201d made at %2 \u00d7 %3, scaled to %4 \u00d7 %5.")
                      .arg(name)
                      .arg(found.madeAt.width())
                      .arg(found.madeAt.height())
                      .arg(m_size.width())
                      .arg(m_size.height());
    } else if (found.found()) {
        settings->setSystemMagnification(float(found.magnification));
        message = tr("Calibration \u201c%1\u201d for %2 \u00d7 %3 in force.")
                      .arg(name)
                      .arg(m_size.width())
                      .arg(m_size.height());
    } else {
        // Another camera's magnification would measure wrongly here.
        settings->setSystemMagnification(0.5f);
        message = tr("No calibration \u201c%1\u201d for this camera yet: calibrate, or type the "
                     "magnification.")
                      .arg(name);
    }
    m_applying = false;
    // The message stays for 10000 ms, that is ten seconds.
    m_statusBar->showMessage(message, 10000);
    showCalibrations();
}

void CalibrationBar::recordCalibration()
{
    // Unlike applyCalibration this also needs a connected session, so nothing is recorded while
    // the camera is gone.
    if (!m_camera.isValid() || !m_session->isConnected() || m_size.isEmpty())
        return;
    GlobelSettings *settings = GlobelSettings::instance();
    CalibrationBook &book = settings->calibrations;
    // With no current name the calibration is recorded under "Default", matching the name
    // applyCalibration gives the first one.
    const QString name = book.current().isEmpty() ? tr("Default") : book.current();
    const double magnification = double(settings->systemMagnification);
    // The field giving back what is in force (a scaled calibration, read
    // back to its decimals) is no calibration made at this size.
    const CalibrationBook::InForce inForce = book.lookup(name, m_camera, m_size);
    // Equal as shown, not as stored: a scaled value read back from the field with fewer decimals
    // would otherwise be recorded as a calibration made at this size.
    if (inForce.found() && Magnification::showAlike(magnification, inForce.magnification))
        return;
    book.record(name, m_camera, m_size, magnification);
    // The recorded value is now in force for this camera and size, so a following setCaptureSize
    // with the same size does not look it up again.
    m_calibratedCamera = m_camera;
    m_calibratedSize = m_size;
    settings->saveSoon();
    showCalibrations();
}

void CalibrationBar::showCalibrations()
{
    const CalibrationBook &book = GlobelSettings::instance()->calibrations;
    // The list emits nothing while it is cleared and refilled.
    QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const QString &name : book.names())
        m_list->addItem(name, int(Choose));
    // Names come first, so a name's position in book.names() is also its index in the list; the
    // commands follow the separator.
    m_list->insertSeparator(m_list->count());
    m_list->addItem(tr("New Calibration..."), int(New));
    if (!book.current().isEmpty()) {
        m_list->addItem(tr("Rename Calibration..."), int(Rename));
        m_list->addItem(tr("Delete Calibration"), int(Delete));
    }
    // indexOf gives -1 for an empty or unknown current name, which leaves the list with no
    // selection.
    m_list->setCurrentIndex(book.names().indexOf(book.current()));

    // The field says which calibration it shows.
    const QString inForce = inForceText();
    m_field->setToolTip(inForce);
    m_list->setToolTip(inForce);
}

QString CalibrationBar::inForceText() const
{
    const CalibrationBook &book = GlobelSettings::instance()->calibrations;
    // Without a camera or a current name both tooltips become empty.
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
        // Saved and applied only when the book accepts the name and it differs from the one in
        // force; choosing the current name again does nothing.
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
    // Refilled after every command, so the list shows the current name again instead of the
    // command entry just chosen.
    showCalibrations();
}

void CalibrationBar::addCalibration()
{
    bool ok = false;
    const QString name = QInputDialog::getText(m_window, tr("New Calibration"),
                                               tr("Name of the objective or zoom setting:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // Cancelling the dialog changes nothing.
    if (!ok)
        return;
    GlobelSettings *settings = GlobelSettings::instance();
    // A rejected name leaves the book as it was and only warns.
    if (!settings->calibrations.addName(name)) {
        refuseName(tr("New Calibration"), name);
        return;
    }
    settings->saveSoon();
    // Forced because camera and size are unchanged while the book is not.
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
    // An unchanged name, or a cancel, does nothing; a rename keeps the magnification, so nothing
    // is applied again.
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
    // The question defaults to No, so only an explicit Yes deletes.
    if (QMessageBox::question(
            m_window, tr("Delete Calibration"),
            tr("Forget the calibration \u201c%1\u201d of every camera and size?").arg(current),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    settings->calibrations.remove(current);
    settings->saveSoon();
    // Forced, as the calibration in force may just have been removed for every camera and size.
    applyCalibration(true);
}

void CalibrationBar::refuseName(const QString &title, const QString &name)
{
    const QString why = tr("\u201c%1\u201d cannot name a calibration: it is empty, too long or taken.");
    QMessageBox::warning(m_window, title, why.arg(name));
}
