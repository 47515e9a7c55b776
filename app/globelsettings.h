#ifndef GLOBELSETTINGS_H
#define GLOBELSETTINGS_H

#include "capture/calibrations.h"
#include "capture/magnification.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QScopedPointer>
#include <QSize>
#include <QString>

// The extension of recorded videos; the gallery tells videos by it.
extern const QString g_ext;

// The user's preferences: read once when first used; in between everybody
// reads and writes the members. Whoever changes one asks for saveSoon(), so
// that a crash loses no choice the user made; closing the main window saves
// them too.
class QTimer;

class GlobelSettings : public QObject
{
    Q_OBJECT

public:
    GlobelSettings();
    ~GlobelSettings() override;

    static GlobelSettings *instance();

    void loadSettings();
    void saveSettings();
    // Saves the settings a moment from now; changes made meanwhile go with
    // them in one write.
    void saveSoon();
    void setPhotoDir(const QString &dir);
    void setVideoDir(const QString &dir);
    QString magnificationText() const;

    // Stored values outside these bounds are nonsense and read as the default.
    static constexpr int MaxFrameSide = 10000;
    static constexpr float MaxMagnification = float(Magnification::Maximum);
    static constexpr int SaveDelayMs = 1000;

    // The folders captures go to when the user has chosen none that can be
    // used.
    static QString defaultVideoDir();
    static QString defaultPhotoDir();

    enum CaptureKind { Photos, Videos };
    // Where captures of `kind` go now: the chosen folder when it can be
    // used, else the default one for as long as it cannot. The choice
    // itself stays: a drive that is not mounted or a network folder that
    // is down is used again as soon as it is back. The first capture
    // passed over to the default folder gets a note for the user in
    // `notice`.
    QString captureFolder(CaptureKind kind, QString *notice = nullptr);

    QString videoDir;
    QString photoDir;
    float systemMagnification = 0.0f;
    bool showCrossing = true;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTimeString = false;
    int lastDeviceType = 0;
    bool showScaleBar = false;
    // The named calibrations per camera and capture size.
    CalibrationBook calibrations;
    // The live view fills its area, distorting the frame, instead of
    // keeping the frame's proportions.
    bool stretchToFit = false;
    // Where the last import and the last Save All of the gallery went.
    QString importDir;
    QString saveAllDir;
    // The main window's size and place as QWidget::saveGeometry() gives
    // them; empty until it has been shown.
    QByteArray windowGeometry;

public slots:
    // Stores a new capture magnification and announces it; every writer goes
    // through here. Below 1 means none (a reset stores 0.5); a value above
    // the maximum, or not finite, is refused and changes nothing.
    bool setSystemMagnification(float magnification);
    void setSaveAllDir(const QString &dir);

signals:
    void MagnificationChanged(float magnification);
    // The settings could not be written to `file`; they stay in memory and
    // the next change tries again. Told once for each new reason.
    void saveFailed(const QString &file, const QString &reason);

private:
    static QScopedPointer<GlobelSettings> _instance;
    // Lives with the application object; the settings may outlive it.
    QPointer<QTimer> m_saveTimer;
    bool m_unsaved = false;
    QString m_reportedFailure;
    // The chosen folders the user was last told could not be used.
    QString m_passedOver[2];
    bool m_told[2] = {false, false};
};

#endif // GLOBELSETTINGS_H
