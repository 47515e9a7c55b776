#ifndef GLOBELSETTINGS_H
#define GLOBELSETTINGS_H

#include "capture/magnification.h"

#include <QObject>
#include <QScopedPointer>
#include <QSize>
#include <QString>

// The extension of recorded videos; the gallery tells videos by it.
extern const QString g_ext;

// The user's preferences: read once when first used, written once when the
// main window closes; in between everybody reads and writes the members.
class GlobelSettings : public QObject
{
    Q_OBJECT

public:
    GlobelSettings();
    ~GlobelSettings() override;

    static GlobelSettings *instance();

    void loadSettings();
    void saveSettings();
    void setPhotoDir(const QString &dir);
    void setVideoDir(const QString &dir);
    QString magnificationText() const;

    // Stored values outside these bounds are nonsense and read as the default.
    static constexpr int MaxFrameSide = 10000;
    static constexpr float MaxMagnification = float(Magnification::Maximum);

    QString videoDir;
    QString photoDir;
    float systemMagnification = 0.0f;
    bool showCrossing = true;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTimeString = false;
    int lastDeviceType = 0;

public slots:
    // Stores a new capture magnification and announces it; every writer goes
    // through here. Below 1 means none (a reset stores 0.5); a value above
    // the maximum, or not finite, is refused and changes nothing.
    bool setSystemMagnification(float magnification);

signals:
    void MagnificationChanged(float magnification);

private:
    static QScopedPointer<GlobelSettings> _instance;
};

#endif // GLOBELSETTINGS_H
