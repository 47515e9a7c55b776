/*
 * Declares the transport row's widget: its buttons and rate box are public members, its signals
 * ask for play, pause, stop, next, previous or a new rate, and the state it reports is whatever
 * setState last gave it.
 */
#ifndef PLAYERCONTROLS_H
#define PLAYERCONTROLS_H

#include <QMediaPlayer>
#include <QWidget>

class QAbstractButton;
class QComboBox;

// The transport row: it only asks; the player's state comes back through
// setState.
class PlayerControls : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControls(QWidget *parent = nullptr);

    QMediaPlayer::State state() const { return playerState; }
    qreal playbackRate() const;

    QAbstractButton *playButton;
    QAbstractButton *stopButton;
    QAbstractButton *nextButton;
    QAbstractButton *previousButton;
    QComboBox *rateBox;

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeRate(qreal rate);

public slots:
    void setState(QMediaPlayer::State state);
    void playClicked();
    void updateRate();

private:
    // Stopped until the first setState call.
    QMediaPlayer::State playerState = QMediaPlayer::StoppedState;
};

#endif // PLAYERCONTROLS_H
