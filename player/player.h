#ifndef PLAYER_H
#define PLAYER_H

#include <QMainWindow>
#include <QMediaPlayer>

class PlayerControls;
class QLabel;
class QPushButton;
class QSlider;
class VideoWidget;

// A small window that plays one recorded video, titled with its file name.
// Closing it stops the playback and frees it.
class Player : public QMainWindow
{
    Q_OBJECT

public:
    Player(QWidget *parent, const QString &fileName);
    ~Player() override;

    QSize sizeHint() const override;

    // "mm:ss / mm:ss", or with hours when the total exceeds an hour; empty
    // when both are 0.
    static QString timeText(qint64 elapsedSeconds, qint64 totalSeconds);

    QMediaPlayer *mediaPlayer() const { return player; }
    PlayerControls *controls() const { return playerControls; }
    QSlider *positionSlider() const { return slider; }
    QLabel *durationLabel() const { return labelDuration; }
    VideoWidget *videoWidget() const { return video; }
    qint64 durationSeconds() const { return duration; }

public slots:
    void durationChanged(qint64 ms);
    void positionChanged(qint64 ms);
    void metaDataChanged();
    void seek(int seconds);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void bufferingProgress(int percent);
    void videoAvailableChanged(bool available);
    void displayErrorMessage();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void repaintVideo();

private:
    void setBusy(bool busy);
    void setTrackInfo(const QString &info);
    void setStatusInfo(const QString &info);
    void updateTitle();
    void updateDurationInfo(qint64 seconds);

    QMediaPlayer *player;
    VideoWidget *video;
    QSlider *slider;
    QLabel *labelDuration;
    PlayerControls *playerControls;
    QPushButton *fullScreenButton;
    qint64 duration = 0;
    QString trackInfo;
    QString statusInfo;
    bool busyCursor = false;
};

#endif // PLAYER_H
