/*
 * Plays one video file in its own window. A QMediaPlayer renders into a VideoWidget, and its
 * signals update the position slider, the time label, the title and the busy cursor, while
 * PlayerControls and the slider send requests back to it. The title always joins trackInfo and
 * statusInfo through updateTitle. setBusy keeps the application-wide override cursor paired with
 * one restore, and closeEvent and the destructor release it. The media is set from a zero timer
 * after the constructor returns.
 */
#include "player.h"

#include "playercontrols.h"
#include "videowidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMediaMetaData>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QUrl>

Player::Player(QWidget *parent, const QString &fileName)
    : QMainWindow(parent)
{
    // Registered so that the enum-carrying signals, connected below by their string signatures,
    // can also travel through queued connections.
    qRegisterMetaType<QMediaPlayer::State>("QMediaPlayer::State");
    qRegisterMetaType<QMediaPlayer::MediaStatus>("QMediaPlayer::MediaStatus");
    setAttribute(Qt::WA_DeleteOnClose);

    player = new QMediaPlayer(this);
    connect(player, SIGNAL(durationChanged(qint64)), this, SLOT(durationChanged(qint64)));
    connect(player, SIGNAL(positionChanged(qint64)), this, SLOT(positionChanged(qint64)));
    connect(player, SIGNAL(metaDataChanged()), this, SLOT(metaDataChanged()));
    connect(player, SIGNAL(mediaStatusChanged(QMediaPlayer::MediaStatus)), this,
            SLOT(statusChanged(QMediaPlayer::MediaStatus)));
    connect(player, SIGNAL(bufferStatusChanged(int)), this, SLOT(bufferingProgress(int)));
    connect(player, SIGNAL(videoAvailableChanged(bool)), this, SLOT(videoAvailableChanged(bool)));
    connect(player, SIGNAL(error(QMediaPlayer::Error)), this, SLOT(displayErrorMessage()));

    auto *central = new QWidget(this);
    video = new VideoWidget(central);
    player->setVideoOutput(video);

    slider = new QSlider(Qt::Horizontal, central);
    // No media is set yet, so the duration is 0 and the range starts as 0..0; durationChanged
    // widens it once the media reports its length.
    slider->setRange(0, int(player->duration() / 1000));
    labelDuration = new QLabel(central);
    // sliderMoved fires only while the user drags, so positionChanged moving the slider never
    // seeks.
    connect(slider, SIGNAL(sliderMoved(int)), this, SLOT(seek(int)));

    playerControls = new PlayerControls(central);
    playerControls->setState(player->state());
    connect(playerControls, SIGNAL(play()), player, SLOT(play()));
    connect(playerControls, SIGNAL(pause()), player, SLOT(pause()));
    connect(playerControls, SIGNAL(stop()), player, SLOT(stop()));
    // Connected after the player's own stop, and Qt calls slots in connection order, so the widget
    // repaints once the player has already stopped.
    connect(playerControls, SIGNAL(stop()), this, SLOT(repaintVideo()));
    connect(playerControls, SIGNAL(changeRate(qreal)), player, SLOT(setPlaybackRate(qreal)));
    connect(player, SIGNAL(stateChanged(QMediaPlayer::State)), playerControls,
            SLOT(setState(QMediaPlayer::State)));

    fullScreenButton = new QPushButton(tr("FullScreen mode"), central);
    fullScreenButton->setIcon(QIcon(QStringLiteral(":/new/res/32/fullscreen.png")));
    fullScreenButton->setCheckable(true);
    fullScreenButton->hide();

    auto *layout = new QGridLayout(central);
    layout->addWidget(video, 0, 0, 1, 2);
    layout->addWidget(slider, 1, 0);
    layout->addWidget(labelDuration, 1, 1);
    layout->addWidget(playerControls, 2, 0);
    layout->addWidget(fullScreenButton, 2, 1);
    layout->setRowStretch(0, 30);
    layout->setRowStretch(1, 1);
    setCentralWidget(central);

    // Named after its file until the media says more.
    trackInfo = QFileInfo(fileName).fileName();
    updateTitle();
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    // Without a media service nothing can play, so the controls are disabled; the window still
    // opens and the timer below still sets the media.
    if (!player->isAvailable()) {
        QMessageBox::warning(this, tr("Service not available"),
                             tr("The QMediaPlayer object does not have a valid service.\n"
                                "Please check the media service plugins are installed."));
        playerControls->setEnabled(false);
        fullScreenButton->setEnabled(false);
    }

    metaDataChanged();
    player->stop();
    // Opening the media can take seconds the first time (the media
    // framework loads its plug-ins): the window shows first, with the busy
    // cursor until the media is ready.
    setBusy(true);
    // This window is the timer's context, so the call is dropped if the window is destroyed before
    // the event loop runs it.
    QTimer::singleShot(0, this, [this, fileName] {
        player->setMedia(QUrl::fromLocalFile(fileName));
        player->play();
    });
}

Player::~Player()
{
    // A window destroyed while loading would otherwise leave the whole application's cursor busy.
    setBusy(false);
}

void Player::setBusy(bool busy)
{
    // QApplication stacks override cursors, so each set needs exactly one restore. Example:
    // LoadingMedia then BufferingMedia call setBusy(true) twice but push once, and the single
    // setBusy(false) on LoadedMedia pops it.
    if (busy == busyCursor)
        return;
    busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QApplication::restoreOverrideCursor();
}

QSize Player::sizeHint() const
{
    return QSize(640, 480);
}

void Player::closeEvent(QCloseEvent *event)
{
    // Deletion waits for the event loop; the sound must not.
    player->stop();
    setBusy(false);
    QMainWindow::closeEvent(event);
}

void Player::repaintVideo()
{
    video->repaint();
}

void Player::durationChanged(qint64 ms)
{
    // Whole seconds, truncated: 125900 ms gives 125, the unit the slider counts in.
    duration = ms / 1000;
    slider->setMaximum(int(duration));
}

void Player::positionChanged(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    // While the user holds the slider, playback does not pull it back; the label still follows
    // playback.
    if (!slider->isSliderDown())
        slider->setValue(int(seconds));
    updateDurationInfo(seconds);
}

QString Player::timeText(qint64 elapsedSeconds, qint64 totalSeconds)
{
    if (elapsedSeconds == 0 && totalSeconds == 0)
        return QString();
    auto time = [](qint64 s) {
        // Example: 75 of 4000 seconds gives "00:01:15 / 01:06:40", and 75 of 600 gives "01:15 /
        // 10:00".
        return QTime((s / 3600) % 60, (s / 60) % 60, s % 60);
    };
    const QString format = totalSeconds > 3600 ? QStringLiteral("hh:mm:ss") : QStringLiteral("mm:ss");
    return time(elapsedSeconds).toString(format) + QStringLiteral(" / ")
           + time(totalSeconds).toString(format);
}

void Player::updateDurationInfo(qint64 seconds)
{
    labelDuration->setText(timeText(seconds, duration));
}

void Player::seek(int seconds)
{
    // Widened before multiplying so the milliseconds cannot overflow int.
    player->setPosition(qint64(seconds) * 1000);
}

void Player::metaDataChanged()
{
    if (!player->isMetaDataAvailable())
        return;
    const QString artist = player->metaData(QMediaMetaData::AlbumArtist).toString();
    const QString title = player->metaData(QMediaMetaData::Title).toString();
    // Our own recordings carry neither: the file name stays.
    if (artist.isEmpty() && title.isEmpty())
        return;
    // One field alone still replaces the file name, leaving its side of the dash empty, as in " -
    // Title".
    setTrackInfo(QStringLiteral("%1 - %2").arg(artist, title));
}

void Player::statusChanged(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
        setBusy(true);
        break;
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia:
        // Before the media is set, and while it is set: still opening.
        break;
    default:
        setBusy(false);
        break;
    }

    switch (status) {
    case QMediaPlayer::LoadingMedia:
        setStatusInfo(tr("Loading..."));
        break;
    case QMediaPlayer::StalledMedia:
        setStatusInfo(tr("Media Stalled"));
        break;
    // The status text is left as it was.
    case QMediaPlayer::EndOfMedia:
        QApplication::alert(this);
        break;
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    default:
        setStatusInfo(QString());
        break;
    }
}

void Player::bufferingProgress(int percent)
{
    // arg fills the lowest-numbered marker, %4, and the lone % after it stays literal: 40 gives
    // "Buffering 40%".
    setStatusInfo(tr("Buffering %4%").arg(percent));
}

void Player::videoAvailableChanged(bool available)
{
    if (!available) {
        // Without video the button stops toggling full screen, and the widget leaves full screen.
        disconnect(fullScreenButton, SIGNAL(clicked(bool)), video, SLOT(setFullScreen(bool)));
        disconnect(video, SIGNAL(fullScreenChanged(bool)), fullScreenButton, SLOT(setChecked(bool)));
        video->setFullScreen(false);
        return;
    }
    // UniqueConnection keeps repeated availability changes from stacking duplicate connections.
    connect(fullScreenButton, SIGNAL(clicked(bool)), video, SLOT(setFullScreen(bool)),
            Qt::UniqueConnection);
    connect(video, SIGNAL(fullScreenChanged(bool)), fullScreenButton, SLOT(setChecked(bool)),
            Qt::UniqueConnection);
    if (fullScreenButton->isChecked())
        video->setFullScreen(true);
}

void Player::displayErrorMessage()
{
    // An error may end loading without a further status change, so the cursor is released here
    // too.
    setBusy(false);
    setStatusInfo(player->errorString());
}

void Player::setTrackInfo(const QString &info)
{
    trackInfo = info;
    updateTitle();
}

void Player::setStatusInfo(const QString &info)
{
    statusInfo = info;
    updateTitle();
}

void Player::updateTitle()
{
    // With a status, the two join as "name | status".
    if (statusInfo.isEmpty())
        setWindowTitle(trackInfo);
    else
        setWindowTitle(QStringLiteral("%1 | %2").arg(trackInfo, statusInfo));
}
