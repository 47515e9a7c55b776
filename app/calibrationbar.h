#ifndef CALIBRATIONBAR_H
#define CALIBRATIONBAR_H

#include "capture/calibrations.h"

#include <QObject>
#include <QSize>

class CameraSession;
class QComboBox;
class QLineEdit;
class QStatusBar;
class QWidget;

// The magnification field and the list of named calibrations beside it in
// the toolbar. What the user gives the field is kept as the calibration of
// the connected camera at its capture size, under the name chosen in the
// list; another camera or size puts its own calibration into force (one
// made at another size of the same camera serves scaled), and the status
// bar says which.
class CalibrationBar : public QObject
{
    Q_OBJECT

public:
    // `window` parents the dialogs; `session` tells whether a camera is
    // connected.
    CalibrationBar(QWidget *window, const CameraSession *session, QLineEdit *field,
                   QComboBox *list, QStatusBar *statusBar);

    // The camera connected.
    void setCamera(const CameraKey &camera);
    // No camera: the next one may be another, whose calibration comes with it.
    void forgetCamera();
    // The size the camera delivers; its calibration comes into force.
    void setCaptureSize(QSize size);
    // Fills the list, in the interface's language, and says in both
    // tooltips which calibration is in force.
    void showCalibrations();

public slots:
    // The field's text, typed or left: stored as the magnification, or
    // "None" again when it names none.
    void applyTyped(const QString &text);
    // A click into the field (true) or leaving it (false).
    void fieldFocused(bool hasFocus);
    // The magnification stored has changed: it is saved, the field shows
    // it, and it is kept as the calibration in use unless it came from one.
    void magnificationChanged();

private slots:
    void chooseFromList(int index);
    // The field gives up what was typed and shows the magnification stored.
    void showStored();

private:
    enum Command { Choose, New, Rename, Delete };

    // Puts the calibration of the connected camera at its size into force,
    // unless it already is (or `force`), and says so in the status bar.
    void applyCalibration(bool force = false);
    // Keeps the magnification now in force as the current calibration of
    // the connected camera at its size.
    void recordCalibration();
    QString inForceText() const;
    void addCalibration();
    void renameCalibration();
    void deleteCalibration();
    void refuseName(const QString &title, const QString &name);

    QWidget *m_window;
    const CameraSession *m_session;
    QLineEdit *m_field;
    QComboBox *m_list;
    QStatusBar *m_statusBar;
    // The camera connected and its size, and the camera and size whose
    // calibration is in force; applying one changes the magnification
    // without recording it.
    CameraKey m_camera;
    QSize m_size;
    CameraKey m_calibratedCamera;
    QSize m_calibratedSize;
    bool m_applying = false;
};

#endif // CALIBRATIONBAR_H
