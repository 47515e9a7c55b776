/*
 * Qt Test cases for a media player window and its control bar. initTestCase records a three-second
 * MP4 once, and the playback tests share it through the `video` member. Data-driven pairs check
 * the time formatting and which signals the play button emits in each state. The other tests open
 * Player windows on the recording or on a broken file. They poll with QTRY macros because the
 * media loads asynchronously, and they check the title, the busy override cursor, the rate, and
 * that closing stops playback and frees the window.
 */
#include "capture/videorecorder.h"
#include "player/player.h"
#include "player/playercontrols.h"
#include "player/videowidget.h"
#include "testharness.h"

#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeText_data();
    void timeText();
    void playButtonFollowsState_data();
    void playButtonFollowsState();
    void rateBox();
    void playsRecordedVideo();
    void unplayableFileShowsError();
    void windowShowsBeforeTheMediaOpens();
    void closingStopsAndFrees();

private:
    // Holds every file the tests write, and is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir dir;
    // Path of the recording made in initTestCase, which the playback tests read; it is empty
    // before then.
    QString video;
};

void TestPlayer::initTestCase()
{
    // Three seconds of a recording made as the pipeline makes them.
    video = dir.filePath(QStringLiteral("250314090503007.mp4"));
    VideoRecorder recorder;
    // The recording runs at 15 frames per second and 320×240, so the 45 frames below make the 3
    // seconds that durationSeconds must report.
    QVERIFY(recorder.open(video, 15, cv::Size(320, 240)));
    cv::Mat frame(240, 320, CV_8UC3);
    for (int i = 0; i < 45; ++i) {
        // Each frame gets a different first channel, from 0 up to 44 × 5 = 220, so consecutive
        // frames differ.
        frame.setTo(cv::Scalar(i * 5, 100, 200));
        recorder.write(frame);
    }
    // Released here, before any test opens the file.
    recorder.release();
}

void TestPlayer::timeText_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    // A zero total gives an empty text, not "00:00 / 00:00".
    QTest::newRow("both zero") << qint64(0) << qint64(0) << "";
    QTest::newRow("start of 12:40") << qint64(0) << qint64(760) << "00:00 / 12:40";
    QTest::newRow("end of 12:40") << qint64(760) << qint64(760) << "12:40 / 12:40";
    // 65 seconds is 65 / 60 = 1 minute and 65 % 60 = 5 seconds.
    QTest::newRow("one minute five") << qint64(65) << qint64(760) << "01:05 / 12:40";
    // A total of exactly 3600 keeps the mm:ss form, so the hour wraps to "00:00"; only a total
    // above 3600 switches the text to hh:mm:ss.
    QTest::newRow("exactly an hour keeps mm:ss") << qint64(1) << qint64(3600) << "00:01 / 00:00";
    // 3601 s is 1 h 0 min 1 s, and the elapsed part takes the total's format, so 2 s becomes
    // 00:00:02.
    QTest::newRow("over an hour uses hh:mm:ss") << qint64(2) << qint64(3601) << "00:00:02 / 01:00:01";
}

void TestPlayer::timeText()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    // timeText is called on the class, so these rows need no window or media.
    QCOMPARE(Player::timeText(elapsed, total), text);
}

void TestPlayer::playButtonFollowsState_data()
{
    // The state travels as an int and is cast back to QMediaPlayer::State in the test.
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<bool>("stopEnabled");
    QTest::newRow("stopped plays") << int(QMediaPlayer::StoppedState) << QStringList{"play"} << false;
    QTest::newRow("playing pauses") << int(QMediaPlayer::PlayingState) << QStringList{"pause"} << true;
    // When paused, the play button emits stop and then play, in that order, so playback restarts
    // rather than resumes.
    QTest::newRow("paused restarts from the beginning") << int(QMediaPlayer::PausedState)
                                                        << QStringList{"stop", "play"} << true;
}

void TestPlayer::playButtonFollowsState()
{
    QFETCH(int, state);
    QFETCH(QStringList, emitted);
    QFETCH(bool, stopEnabled);
    PlayerControls controls;
    // The trailing underscore keeps the name clear of Qt's `signals` macro.
    QStringList signals_;
    connect(&controls, &PlayerControls::play, [&] { signals_ << QStringLiteral("play"); });
    connect(&controls, &PlayerControls::pause, [&] { signals_ << QStringLiteral("pause"); });
    connect(&controls, &PlayerControls::stop, [&] { signals_ << QStringLiteral("stop"); });
    // No media player is attached here, so the recorded signals are the only effect of the click.
    controls.setState(QMediaPlayer::State(state));
    // Stop is disabled only in the stopped state.
    QCOMPARE(controls.stopButton->isEnabled(), stopEnabled);
    QTest::mouseClick(controls.playButton, Qt::LeftButton);
    QCOMPARE(signals_, emitted);
}

void TestPlayer::rateBox()
{
    PlayerControls controls;
    QCOMPARE(controls.rateBox->currentText(), QStringLiteral("1.0x"));
    QSignalSpy rates(&controls, SIGNAL(changeRate(qreal)));
    // setCurrentIndex does not emit activated, which Qt emits only on a user's choice, so the test
    // emits it by hand; index 2 is the 2.0x entry.
    controls.rateBox->setCurrentIndex(2);
    emit controls.rateBox->activated(2);
    QCOMPARE(rates.count(), 1);
    // The signal carries the entry's factor as a number, 2.0.
    QCOMPARE(rates.at(0).at(0).toReal(), 2.0);
}

void TestPlayer::playsRecordedVideo()
{
    Player player(nullptr, video);
    player.show();
    // The size hint is 640×480, whatever the 320×240 video's size.
    QCOMPARE(player.sizeHint(), QSize(640, 480));
    // The duration arrives once the media has loaded: 45 frames at 15 fps give 3 seconds, which
    // also becomes the slider's maximum.
    QTRY_COMPARE_WITH_TIMEOUT(player.durationSeconds(), qint64(3), 10000);
    QCOMPARE(player.positionSlider()->maximum(), 3);
    // Playback starts by itself after loading, with no press of play, and the controls mirror the
    // media player's state.
    QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer()->state() == QMediaPlayer::PlayingState, 5000);
    QCOMPARE(player.controls()->state(), QMediaPlayer::PlayingState);
    // The label ends with the 3-second total in mm:ss form.
    QTRY_VERIFY_WITH_TIMEOUT(player.durationLabel()->text().endsWith(QLatin1String(" / 00:03")), 5000);
    QCOMPARE(player.windowTitle(), QFileInfo(video).fileName());
    // The busy cursor shown while loading is gone by now.
    QVERIFY(!QApplication::overrideCursor());

    player.controls()->rateBox->setCurrentIndex(2);
    emit player.controls()->rateBox->activated(2);
    // The rate reaches the media player at once, with no polling needed.
    QCOMPARE(player.mediaPlayer()->playbackRate(), 2.0);
    // At 2x the three seconds end in about 1.5 s, so waiting for EndOfMedia shows the file plays
    // to its end.
    QTRY_COMPARE_WITH_TIMEOUT(player.mediaPlayer()->mediaStatus(), QMediaPlayer::EndOfMedia, 10000);
}

void TestPlayer::unplayableFileShowsError()
{
    // The file has an .mp4 name but holds plain text.
    const QString broken = dir.filePath(QStringLiteral("broken.mp4"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a video at all");
    file.close();
    Player player(nullptr, broken);
    // Either sign of failure is accepted: an InvalidMedia status or any error.
    QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer()->mediaStatus() == QMediaPlayer::InvalidMedia
                                 || player.mediaPlayer()->error() != QMediaPlayer::NoError,
                             10000);
    QTRY_VERIFY(!player.mediaPlayer()->errorString().isEmpty());
    // On failure the title is the file name, then " | ", then the error text.
    QTRY_COMPARE(player.windowTitle(),
                 QStringLiteral("broken.mp4 | ") + player.mediaPlayer()->errorString());
    // The busy cursor is cleared on failure as well.
    QVERIFY(!QApplication::overrideCursor());
}

void TestPlayer::windowShowsBeforeTheMediaOpens()
{
    // The media framework may take seconds to open the first file; the
    // window and the busy cursor are there at once.
    Player player(nullptr, video);
    player.show();
    QCOMPARE(player.windowTitle(), QFileInfo(video).fileName());
    // This is checked right after show, with no events processed, so the cursor must already be
    // set by the constructor or by show.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Waits up to 30 s for the cursor to go once the media has opened.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), 30000);
    QCOMPARE(player.windowTitle(), QFileInfo(video).fileName());
}

void TestPlayer::closingStopsAndFrees()
{
    // Closed, a player went on playing while hidden until the gallery went.
    QPointer<Player> player = new Player(nullptr, video);
    player->show();
    QTRY_VERIFY_WITH_TIMEOUT(player->mediaPlayer()->state() == QMediaPlayer::PlayingState, 10000);
    // The media player is taken before close so it can be queried straight after.
    QMediaPlayer *media = player->mediaPlayer();
    player->close();
    QCOMPARE(media->state(), QMediaPlayer::StoppedState); // at once, not when it is freed
    // Deletion may come later through the event loop, so this check polls.
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 10000);
}

ORVELLE_TEST_MAIN(TestPlayer)
#include "tst_player.moc"
