#ifndef GLOBELSETTINGS_H
#define GLOBELSETTINGS_H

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
    static constexpr float MaxMagnification = 10000.0f;

    QString videoDir;
    QString photoDir;
    float systemMagnification = 0.0f;
    bool showCrossing = true;
    QString language;
    QSize videoSize;
    QSize stillSize;
    bool showDateTimeString = false;
    int lastDeviceType = 0;

signals:
    void MagnificationChanged(float magnification);

private:
    static QScopedPointer<GlobelSettings> _instance;
};

#endif // GLOBELSETTINGS_H
