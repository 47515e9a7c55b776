// The photo gallery's commands that make one new file of several photos,
// through the main window: its context menu, the dialogs and the progress
// they show.
#include "app/captureactions.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/timelapsedialog.h"
#include "capture/capturefiles.h"
#include "capture/matconversion.h"
#include "capture/mytimer.h"
#include "capture/reliefsample.h"
#include "capture/timelapse.h"
#include "capture/mediaprobe.h"
#include "dialoganswerer.h"
#include "testharness.h"
#include "windowparts.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cmath>

namespace {
// Chooses `label` in the next context menu, noting what it offered and
// whether the entry could be chosen.
class MenuChooser
{
public:
    // Polls every 20 ms for an active popup menu. The timer stops only once a menu appears, so
    // polling goes on until then or until the chooser is destroyed with the caller's scope.
    explicit MenuChooser(const QString &label)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, label] {
            // activePopupWidget is null until a menu opens, and a popup may be of another kind,
            // hence the cast and the early return that waits for the next tick.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before acting, so the menu is handled once, whether the entry is chosen or
            // the menu is closed.
            timer.stop();
            for (QAction *action : menu->actions()) {
                // Matches the full text, trailing dots included, and passes over a disabled entry
                // so that it counts as not chosen.
                if (action->text() == label && action->isEnabled()) {
                    chosen = true;
                    menu->setActiveAction(action);
                    // Return triggers the active action as a user's key press would, rather than
                    // triggering the action directly.
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // When the entry is missing or disabled, the menu is closed so the call that showed it
            // can finish, and chosen stays false.
            menu->close();
        });
        timer.start(20);
    }
    // Read by choose once ShowContextMenu returns.
    bool chosen = false;
    // A member timer: destroying the chooser stops any polling still pending, so a later menu is
    // not answered by an old chooser.
    QTimer timer;
};

// SHA-256 of the whole file, used to show the inputs are unchanged byte for byte; an unreadable
// file gives an empty array.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Plain file names sorted by name. Directories are not listed, and neither are hidden files
// because QDir::Hidden is not given, so "*" counts the visible files.
QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}
} // namespace

// Each test builds its own MainWindow. The two temporary folders last for the whole test object,
// and init empties them before every test.
class TestGalleryCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void combineMakesANewSharpPhoto();
    void combineCancelledLeavesNothing();
    void combineRefused_data();
    void combineRefused();
    void timeLapseOfTheSelection();
    void timeLapseOfTheLastTimedSeries();

private:
    // A focus stack of `count` photos of `size` in the photo folder, each
    // carrying magnification 20, listed in the gallery and selected.
    QStringList addStack(MainWindow &window, int count, QSize size);
    // Replaces the selection with rows and makes the first listed row current without changing the
    // selection, so the context menu opens over that row. An empty list leaves nothing selected
    // and the current index as it was.
    void select(MainWindow &window, const QList<int> &rows);
    // True only when the entry was listed, enabled and chosen.
    bool choose(MainWindow &window, const QString &entry);

    // Photo and video folders that init points the settings at.
    QTemporaryDir photos;
    QTemporaryDir videos;
};

// The organization and application names decide where QSettings and the data folders resolve for
// the window under test.
void TestGalleryCommands::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestGalleryCommands::init()
{
    // Windows read this shared instance, so its folders are redirected to the temporary ones
    // before any window is built.
    GlobelSettings *settings = GlobelSettings::instance();
    settings->photoDir = photos.path();
    settings->videoDir = videos.path();
    settings->systemMagnification = 0;
    for (const QString &folder : {photos.path(), videos.path()}) {
        // removeRecursively deletes the folder itself, so mkpath must follow to recreate it empty.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    // Each test's window starts with empty galleries.
    QDir(PhotoView::dataFolder()).removeRecursively();
}

QStringList TestGalleryCommands::addStack(MainWindow &window, int count, QSize size)
{
    // count must be at least two, since the focus step divides by count - 1.
    const ReliefSample specimen(size);
    // An hour back, so every photo's time lies in the past; for 6 photos a minute apart, the times
    // run from start to start plus 300 seconds.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Focus is spread evenly from nearest to farthest: with count 5, i runs from 0 to 4,
        // giving fractions 0, 0.25, 0.5, 0.75 and 1 of the range.
        const double focus = specimen.nearestFocus()
                             + (specimen.farthestFocus() - specimen.nearestFocus()) * i / (count - 1);
        QImage frame = IplImageToQImage(specimen.render(focus));
        // Named as captures are, a minute apart.
        const QString path = CaptureFiles::newPhotoPath(photos.path(), start.addSecs(60 * i));
        // The third argument is the magnification 20. A failed save returns an empty list, which
        // callers detect by checking its size.
        if (!CaptureFiles::savePhoto(frame, path, 20))
            return {};
        photoGallery(&window)->new_file(path);
        paths << path;
    }
    QList<int> rows;
    for (int i = 0; i < count; ++i)
        rows << photoGallery(&window)->count() - count + i;
    select(window, rows);
    return paths;
}

void TestGalleryCommands::select(MainWindow &window, const QList<int> &rows)
{
    PhotoView *gallery = photoGallery(&window);
    gallery->selectionModel()->clearSelection();
    for (int row : rows)
        gallery->selectionModel()->select(gallery->galleryModel()->index(row, 0),
                                          QItemSelectionModel::Select);
    if (!rows.isEmpty())
        gallery->selectionModel()->setCurrentIndex(gallery->galleryModel()->index(rows.first(), 0),
                                                   QItemSelectionModel::NoUpdate);
}

bool TestGalleryCommands::choose(MainWindow &window, const QString &entry)
{
    PhotoView *gallery = photoGallery(&window);
    MenuChooser chooser(entry);
    // The menu opens at the centre of the current entry, which select set to the first listed row.
    gallery->ShowContextMenu(gallery->visualRect(gallery->currentIndex()).center());
    return chooser.chosen;
}

void TestGalleryCommands::combineMakesANewSharpPhoto()
{
    MainWindow window;
    window.show();
    // Digests of the 320 by 256 inputs are taken before the command, to compare with afterwards.
    const QStringList inputs = addStack(window, 5, QSize(320, 256));
    QCOMPARE(inputs.size(), 5);
    QList<QByteArray> before;
    for (const QString &input : inputs)
        before << digest(input);

    QVERIFY(choose(window, QStringLiteral("Combine into one sharp picture...")));
    // Looked up right after the choice, so the job's progress dialog must already exist by then.
    auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("galleryJobProgress"));
    QVERIFY(progress);
    // Five inputs plus the new photo; the job is given up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(photoGallery(&window)->count(), 6, 30000);
    // The dialog must be gone once the job has ended.
    QTRY_VERIFY(!window.findChild<QProgressDialog *>(QStringLiteral("galleryJobProgress")));

    // A new photo, named as captures are, carrying the inputs' magnification.
    const QString fused = photoGallery(&window)->pathAt(5);
    QVERIFY(!inputs.contains(fused));
    QCOMPARE(QFileInfo(fused).dir().canonicalPath(), QDir(photos.path()).canonicalPath());
    // The base name must be exactly fifteen digits and nothing else.
    QVERIFY(QFileInfo(fused).completeBaseName().contains(QRegularExpression(QStringLiteral("^\\d{15}$"))));
    const QImage picture(fused);
    QCOMPARE(picture.size(), QSize(320, 256));
    // Magnification is compared through the horizontal dots per metre that the files store.
    QCOMPARE(picture.dotsPerMeterX(), QImage(inputs.first()).dotsPerMeterX());
    // The inputs are only read.
    for (int i = 0; i < inputs.size(); ++i)
        QCOMPARE(digest(inputs.at(i)), before.at(i));
    // The status bar names the new file.
    QVERIFY(window.statusBar()->currentMessage().contains(QFileInfo(fused).fileName()));
}

void TestGalleryCommands::combineCancelledLeavesNothing()
{
    MainWindow window;
    window.show();
    // Eight photos of 1600 by 1200 make a larger job than the first test's, so it can still be
    // running when Cancel is clicked.
    const QStringList inputs = addStack(window, 8, QSize(1600, 1200));
    QVERIFY(choose(window, QStringLiteral("Combine into one sharp picture...")));
    auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("galleryJobProgress"));
    QVERIFY(progress);
    // The dialog's first push button is taken as its Cancel button.
    QPushButton *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Waits up to 30 seconds for the dialog to go.
    QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QProgressDialog *>(QStringLiteral("galleryJobProgress")),
                             30000);
    // Neither the gallery nor the folder gains an entry, so no partial result is left.
    QCOMPARE(photoGallery(&window)->count(), inputs.size());
    QCOMPARE(filesIn(photos.path(), QStringLiteral("*")).size(), inputs.size());
    // Another can start at once.
    QVERIFY(windowAction(&window, "actionCombineSharp")->isEnabled());
}

void TestGalleryCommands::combineRefused_data()
{
    // differentSize picks the case; an empty message means no status text is checked.
    QTest::addColumn<bool>("differentSize");
    QTest::addColumn<QString>("message");
    QTest::newRow("one photo cannot be offered") << false << QString();
    QTest::newRow("photos of different sizes") << true << QStringLiteral("size");
}

void TestGalleryCommands::combineRefused()
{
    QFETCH(bool, differentSize);
    QFETCH(QString, message);
    MainWindow window;
    window.show();
    // In both rows, two matching 320 by 256 photos come first, at rows 0 and 1.
    addStack(window, 2, QSize(320, 256));
    if (differentSize) {
        addStack(window, 2, QSize(160, 128));
        // Rows 0 and 2 pair a 320 by 256 photo with a 160 by 128 one, so the entry is offered but
        // the command must refuse.
        select(window, {0, 2});
    } else {
        // With a single photo selected, the entry must not be chosen, whether it is disabled or
        // absent.
        select(window, {1});
    }
    // Files are counted before the choice, to show that the refusal writes nothing.
    const int files = filesIn(photos.path(), QStringLiteral("*")).size();
    const bool chosen = choose(window, QStringLiteral("Combine into one sharp picture..."));
    QCOMPARE(chosen, differentSize);
    // No job starts in either case.
    QVERIFY(!window.findChild<QProgressDialog *>(QStringLiteral("galleryJobProgress")));
    if (!message.isEmpty())
        QVERIFY2(window.statusBar()->currentMessage().contains(message),
                 qPrintable(window.statusBar()->currentMessage()));
    QCOMPARE(filesIn(photos.path(), QStringLiteral("*")).size(), files);
}

void TestGalleryCommands::timeLapseOfTheSelection()
{
    MainWindow window;
    window.show();
    const QStringList inputs = addStack(window, 6, QSize(320, 240));
    // Selected in another order than taken: the video keeps the time order.
    select(window, {3, 0, 5, 1, 4, 2});
    // The answerer handles the dialog when it opens: it checks the default rate of 10, sets 4,
    // ticks both boxes and presses OK.
    DialogAnswerer<TimeLapseDialog> answer([](TimeLapseDialog *dialog) {
        auto *rate = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("rateBox"));
        QCOMPARE(rate->value(), 10.0);
        rate->setValue(4);
        dialog->findChild<QCheckBox *>(QStringLiteral("stampBox"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("scaleBarBox"))->setChecked(true);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(choose(window, QStringLiteral("Make time-lapse video...")));
    // The dialog opened exactly once.
    QCOMPARE(answer.answered, 1);
    QTRY_COMPARE_WITH_TIMEOUT(videoGallery(&window)->count(), 1, 30000);
    const QString video = videoGallery(&window)->pathAt(0);
    QVERIFY(video.endsWith(QStringLiteral(".mp4")));
    QCOMPARE(QFileInfo(video).dir().canonicalPath(), QDir(videos.path()).canonicalPath());
    // Its poster picture is beside it, as every video's.
    QVERIFY(QFileInfo::exists(QFileInfo(video).path() + QLatin1Char('/')
                              + QFileInfo(video).completeBaseName() + QStringLiteral(".jpg")));
    // The probe reads the frame count and length of the written video.
    const MediaProbe probe = MediaProbe::of(video);
    QCOMPARE(probe.frames, 6);
    // 6 frames at 4 per second last 1.5 seconds; the tolerance is half a frame, 0.125 seconds.
    QVERIFY2(std::abs(probe.seconds - 6 / 4.0) < 0.5 / 4,
             qPrintable(QStringLiteral("%1 s").arg(probe.seconds)));
    // Making a video adds no photo.
    QCOMPARE(photoGallery(&window)->count(), inputs.size());
}

void TestGalleryCommands::timeLapseOfTheLastTimedSeries()
{
    MainWindow window;
    window.show();
    // A solid frame in the live view gives the captures a picture to save.
    QImage frame(320, 240, QImage::Format_RGB888);
    frame.fill(QColor(30, 90, 150));
    liveView(&window)->setFrame(frame);
    // Nothing selected and no series yet: nothing to offer.
    QVERIFY(!windowAction(&window, "actionTimeLapse")->isEnabled());

    // Triggering actionTimer opens the timer, which is then found as the window's MyTimer child.
    windowAction(&window, "actionTimer")->trigger();
    MyTimer *timer = window.findChild<MyTimer *>();
    QVERIFY(timer);
    // doCapture is emitted three times, giving three photos in one timed series.
    for (int i = 0; i < 3; ++i)
        emit timer->doCapture();
    // Closing the timer ends the series.
    timer->close();
    QCOMPARE(photoGallery(&window)->count(), 3);
    // A photo taken afterwards is not part of the series.
    windowAction(&window, "actionPhoto")->trigger();
    QCOMPARE(photoGallery(&window)->count(), 4);
    // Only the later photo is selected, yet the video must use the timed series: 3 frames, not 1
    // or 4.
    select(window, {3});

    // Accepted with its default settings.
    DialogAnswerer<TimeLapseDialog> answer([](TimeLapseDialog *dialog) { dialog->accept(); });
    QVERIFY(choose(window, QStringLiteral("Make time-lapse video...")));
    QTRY_COMPARE_WITH_TIMEOUT(videoGallery(&window)->count(), 1, 30000);
    QCOMPARE(MediaProbe::of(videoGallery(&window)->pathAt(0)).frames, 3);
}

ORVELLE_TEST_MAIN(TestGalleryCommands)
#include "tst_gallerycommands.moc"
