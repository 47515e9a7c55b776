/*
 * A row of tool buttons and a rate box that turn clicks into play, pause, stop, next, previous and
 * changeRate signals. setState, fed from the player's stateChanged, keeps the play icon and the
 * stop button current. It also records the state that playClicked uses to choose which signal to
 * send.
 */
#include "playercontrols.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QStyle>
#include <QToolButton>

PlayerControls::PlayerControls(QWidget *parent)
    : QWidget(parent)
{
    playButton = new QToolButton(this);
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    connect(playButton, SIGNAL(clicked()), this, SLOT(playClicked()));

    stopButton = new QToolButton(this);
    stopButton->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    // Starts disabled, as for a stopped player; setState enables it once playback or a pause
    // begins.
    stopButton->setEnabled(false);
    connect(stopButton, SIGNAL(clicked()), this, SIGNAL(stop()));

    nextButton = new QToolButton(this);
    nextButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    connect(nextButton, SIGNAL(clicked()), this, SIGNAL(next()));

    previousButton = new QToolButton(this);
    previousButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    connect(previousButton, SIGNAL(clicked()), this, SIGNAL(previous()));

    rateBox = new QComboBox(this);
    rateBox->addItem(QStringLiteral("0.5x"), QVariant(0.5));
    rateBox->addItem(QStringLiteral("1.0x"), QVariant(1.0));
    rateBox->addItem(QStringLiteral("2.0x"), QVariant(2.0));
    // 1.0x is preselected; activated fires only on a user's choice, so this emits no changeRate.
    rateBox->setCurrentIndex(1);
    connect(rateBox, SIGNAL(activated(int)), this, SLOT(updateRate()));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stopButton);
    layout->addWidget(previousButton);
    layout->addWidget(playButton);
    layout->addWidget(nextButton);
    layout->addWidget(rateBox);
}

void PlayerControls::setState(QMediaPlayer::State state)
{
    if (state == playerState)
        return;
    playerState = state;
    switch (state) {
    case QMediaPlayer::StoppedState:
        stopButton->setEnabled(false);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    case QMediaPlayer::PlayingState:
        stopButton->setEnabled(true);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        break;
    case QMediaPlayer::PausedState:
        stopButton->setEnabled(true);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    }
}

void PlayerControls::playClicked()
{
    // The choice follows the icon setState showed: pause while playing, play otherwise.
    switch (playerState) {
    case QMediaPlayer::StoppedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    case QMediaPlayer::PausedState:
        // Play after a pause starts again from the beginning.
        emit stop();
        emit play();
        break;
    }
}

qreal PlayerControls::playbackRate() const
{
    // The rate comes from the item's data, not its text: "2.0x" gives 2.0.
    return rateBox->currentData().toReal();
}

void PlayerControls::updateRate()
{
    emit changeRate(playbackRate());
}
