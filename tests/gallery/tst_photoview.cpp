/*
 * Drives PhotoView, the list of photos or videos, through its public calls, keys, mouse events and
 * context menu. The view keeps its entries in a list file under PhotoView::dataFolder(), named
 * after the view's objectName, and thumbnails in a ThumbnailCache folder; tests read these files
 * back to check both. Modal menus, message boxes and file dialogs are answered by timer-driven
 * helpers (MenuChooser, ClashAnswerer, DialogAnswerer, MessageBoxAnswerer), which must exist
 * before the call that opens the dialog, because that call returns only after the dialog has
 * closed. UrlCatcher takes over file URLs so that no file manager starts. init() empties the data
 * folder, the desktop trash and the shared temporary folder, so every test starts with no list and
 * no thumbnails.
 */
#include "capture/videorecorder.h"
#include "dialoganswerer.h"
#include "gallery/gallerymodel.h"
#include "gallery/gallerystore.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "gallery/thumbnailcache.h"
#include "gallery/videodurations.h"
#include "filesizelimit.h"
#include "messageboxanswerer.h"
#include "hostilepictures.h"
#include "player/player.h"
#include "testharness.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Writes a picture of one plain colour. QImage::save picks the format from the suffix, so "x.png"
// gives PNG and "x.jpg" gives JPEG. A failed save is not reported. The path is returned so that
// calls can be nested in new_file and list building.
QString makePicture(const QString &path, QSize size = QSize(288, 216), QColor colour = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

QByteArray text(const QString &s)
{
    // QDataStream's encoding of a QString: a 32-bit big-endian byte count, then UTF-16 big-endian.
    // For example, "/a" becomes 00000004 002f 0061. This is the form every path takes in the list
    // file.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << s;
    return bytes;
}

// Chooses the entry with `label` in the next context menu, recording all
// entries it offered.
class MenuChooser
{
public:
    // The view shows its menu in a blocking call, so the choice has to be made from inside the
    // menu's own event loop. The timer polls every 20 ms until a popup is active.
    explicit MenuChooser(const QString &label)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, label] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped at the first menu found, so each chooser acts once and never on a menu
            // opened later in the same test.
            timer.stop();
            // Every entry is recorded, including separators, whose text is empty. That is why the
            // expected lists in contextMenuEntries_data contain "".
            for (QAction *action : menu->actions())
                offered << action->text();
            for (QAction *action : menu->actions()) {
                if (action->text() == label) {
                    // Making the action active and pressing Return triggers it the way a user
                    // would, which also closes the menu and lets ShowContextMenu return.
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // With no such entry, the menu is closed so that the blocking call still returns, and
            // offered still holds what was shown.
            menu->close();
        });
        timer.start(20);
    }
    QStringList offered;
    QTimer timer;
};

QAbstractItemModel *modelOf(PhotoView &view)
{
    // The qualified call picks QListView's model() by name, which bypasses any member of that name
    // that PhotoView declares itself.
    return view.QListView::model();
}

// Answers the next file dialog with `name` typed in `folder` (for a folder
// dialog: `folder` itself, with `name` empty).
std::unique_ptr<DialogAnswerer<QFileDialog>> answerFileDialog(const QString &folder, const QString &name,
                                                              QStringList *filters = nullptr)
{
    // Everything is captured by value, so folder and name stay valid after this function returns.
    // The caller keeps the returned object alive until the dialog has been answered, and a filters
    // pointer, if given, must outlive the dialog.
    return std::make_unique<DialogAnswerer<QFileDialog>>([=](QFileDialog *dialog) {
        if (filters)
            *filters = dialog->nameFilters();
        dialog->setDirectory(folder);
        // Uses the line edit named fileNameEdit from Qt's own dialog. An empty name types the
        // folder path itself, which is how a folder-only dialog is accepted.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name.isEmpty() ? folder : name);
        // Called through QDialog's public accept(), which is virtual, so the file dialog's own
        // handling of the typed name and suffix still runs.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// The list file as the view would read it back: the paths it records.
QStringList pathsInList(const QString &name = QStringLiteral("PhotolistView"))
{
    QFile list(PhotoView::dataFolder() + QLatin1Char('/') + name + QStringLiteral(".db"));
    QStringList paths;
    // No list file gives an empty list, which is also what a view that never saved leaves behind.
    if (!list.open(QIODevice::ReadOnly))
        return paths;
    QDataStream in(&list);
    qint32 count = 0;
    in >> count;
    // The stored count is read and ignored, and records are read until the data ends or the stream
    // fails. So the result shows what the file holds, even when the count disagrees with it.
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        QString path, caption;
        in >> path >> caption;
        paths << path;
    }
    return paths;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file reads as empty, so comparing with a missing file is the same
    // as comparing with an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString trashFolder()
{
    // The desktop trash as the freedesktop trash layout places it: files under files/ and their
    // .trashinfo records under info/.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// Where the desktop's trash keeps a file moved there.
QString trashed(const QString &path)
{
    // Only the file name is kept. init() empties the trash before each test, so the first file of
    // a given name trashed in a test keeps that name there.
    return trashFolder() + QStringLiteral("/files/") + QFileInfo(path).fileName();
}

QStringList thumbnailFiles()
{
    // Hidden files are listed too, so a dot-named leftover in the thumbnail folder also makes the
    // comparisons with an expected list fail.
    return QDir(ThumbnailCache(PhotoView::dataFolder()).thumbnailFolder()).entryList(QDir::Files | QDir::Hidden);
}

// Asks the model for the icons of every entry, as painting the view does.
void showAllIcons(PhotoView &view)
{
    // Reading DecorationRole is what makes the model look for, or make, each entry's thumbnail.
    // Tests call this before checking the thumbnail folder.
    for (int row = 0; row < view.count(); ++row)
        view.QListView::model()->index(row, 0).data(Qt::DecorationRole);
}

// Answers the question Save All asks about a file of the same name with
// the button labelled `answer`, ticking "for all" when asked to, and
// keeps the texts of the questions.
class ClashAnswerer : public QObject
{
public:
    // Unlike MenuChooser, the timer keeps running, so one answerer handles every clash question
    // for as long as it lives. Boxes that are not clash questions are closed but still recorded,
    // so texts.size() equals asked() only when nothing else was shown.
    ClashAnswerer(const QString &answer, bool forAll)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, answer, forAll] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            // "already exists" is how a clash question is recognised. Any other box, such as a
            // failure report, is closed unanswered.
            if (!box->text().contains(QLatin1String("already exists"))) {
                box->close();
                return;
            }
            // The "for all" box is ticked before the button is clicked, so the answer also covers
            // the clashes that follow.
            if (forAll && box->checkBox())
                box->checkBox()->setChecked(true);
            for (QAbstractButton *button : box->buttons()) {
                // Mnemonic ampersands are removed, so that "&Replace" matches the answer
                // "Replace".
                if (button->text().remove(QLatin1Char('&')) == answer) {
                    button->click();
                    return;
                }
            }
            // A label with no matching button closes the box, the same as with no answer at all.
            box->close();
        });
        m_timer.start(20);
    }
    int asked() const
    {
        // Only clash questions are counted, whatever other boxes appeared.
        return int(std::count_if(texts.begin(), texts.end(),
                                 [](const QString &text) { return text.contains(QLatin1String("already exists")); }));
    }
    QStringList texts;

private:
    QTimer m_timer;
};

QString annotationsOf(const QString &photo)
{
    // The drawings for a picture sit beside it under its full name plus a suffix. For example,
    // a.jpg gets a.jpg.annotations.json.
    return photo + QStringLiteral(".annotations.json");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The file is truncated, so existing content is replaced. A file that cannot be opened is
    // skipped silently, and the folder must already exist.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Gives the file at `path` the modification time `when`.
bool setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    // setFileTime needs an open file, hence the read-only open. The result is false if either step
    // fails, and callers wrap it in QVERIFY.
    return file.open(QIODevice::ReadOnly) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// The colour in the middle of an entry's icon.
QColor iconColour(PhotoView &view, int row)
{
    const QIcon icon = qvariant_cast<QIcon>(view.QListView::model()->index(row, 0).data(Qt::DecorationRole));
    // The icon is drawn at 144x144 and sampled at its centre. An empty icon gives a null image and
    // so an invalid colour, which fails the colour checks.
    const QImage shown = icon.pixmap(144, 144).toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

bool near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 39, which absorbs JPEG's shifts of a plain fill. For
    // example, (230, 20, 10) still counts as red (255, 0, 0).
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

// A list file naming `paths`, as an earlier run leaves it.
void writeList(const QStringList &paths, const QString &name = QStringLiteral("PhotolistView"))
{
    // The data folder is made first because writeFile does not create folders. After init() the
    // folder is gone.
    QDir().mkpath(PhotoView::dataFolder());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The same layout the view writes (see listFileBytes): the count, then for each entry its path
    // and a null caption.
    out << qint32(paths.size());
    for (const QString &path : paths)
        out << path << QString();
    writeFile(PhotoView::dataFolder() + QLatin1Char('/') + name + QStringLiteral(".db"), bytes);
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux, ru_maxrss is the process's peak resident size in kilobytes. Being a peak, a
    // before/after difference shows only growth above the highest earlier use.
    return usage.ru_maxrss;
}
} // namespace

// Takes the folders the desktop would be asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Registering a handler for the "file" scheme sends QDesktopServices::openUrl calls for local
    // files to open() instead of the desktop. The destructor removes it so that later tests are
    // not affected.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// dir is a single temporary folder shared by all test functions. init() empties and recreates it
// before each one.
class TestPhotoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstRunIsEmpty();
    void listFileBytes();
    void loadKeepsMissingFilesWithProgress_data();
    void loadKeepsMissingFilesWithProgress();
    void eventsDuringLoadingKeepTheWholeList();
    void unwritableListWarns();
    void thumbnails();
    void videoPosterRule();
    void captionsShowWithMixedAspectRatios_data();
    void captionsShowWithMixedAspectRatios();
    void brokenPicturesGiveEmptyIcons_data();
    void brokenPicturesGiveEmptyIcons();
    void hoverSignals();
    void openingAVideoAgainRaisesItsPlayer();
    void deleteKeyRemovesSelection_data();
    void deleteKeyRemovesSelection();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void contextDeleteRemovesFileAndThumbnail();
    void openContainingFolder_data();
    void openContainingFolder();
    void durationText_data();
    void durationText();
    void videoThumbnailsShowDuration();
    void contextDeleteAll();
    void saveAs_data();
    void saveAs();
    void copyPutsPictureOnClipboard();
    void selectionCaptionAndLens();
    void malformedListFiles();
    void hugeStringLengthStaysSmall();
    void damagedListIsKept();
    void saveAllIntoAFolder_data();
    void saveAllIntoAFolder();
    void saveAsOntoItselfKeepsThePhoto();
    void saveAsFailureIsReported();
    void videoSaveAs_data();
    void videoSaveAs();
    void listReachesDiskSoonAfterChanges();
    void specialFilesNeverHangLoading();
    void hostilePicturesGetNoThumbnail_data();
    void hostilePicturesGetNoThumbnail();
    void saveAllAsksBeforeReplacing_data();
    void saveAllAsksBeforeReplacing();
    void saveAsTakesTheDrawingsAlong_data();
    void saveAsTakesTheDrawingsAlong();
    void sameNamesKeepTheirOwnThumbnails_data();
    void sameNamesKeepTheirOwnThumbnails();
    void replacedPictureGetsANewThumbnail();
    void formerThumbnailNamesAreStillRead_data();
    void formerThumbnailNamesAreStillRead();
    void brokenThumbnailIsNeverReused_data();
    void brokenThumbnailIsNeverReused();
    void fullDiskLeavesNoBrokenThumbnail();
    void unchangedListIsNeverWritten();
    void missingEntriesStayAndAreShownMissing();
    void missingEntriesAreRemovedOnPurpose_data();
    void missingEntriesAreRemovedOnPurpose();
    void missingEntryComesBackWithItsDrive();
    void recordingIsListedWhileItRuns_data();
    void recordingIsListedWhileItRuns();
    void saveAsStartsAtThePhoto();
    void saveAllStartsInAFolderThatExists_data();
    void saveAllStartsInAFolderThatExists();
    void openContainingFolderWithoutFileManagerSaysSo();
    void hoverPictureGoesWithItsEntry_data();
    void hoverPictureGoesWithItsEntry();
    void listThatIsNoFileIsReportedOnce();

private:
    std::unique_ptr<PhotoView> view(const QString &name = QStringLiteral("PhotolistView"));
    QTemporaryDir dir;
};

// QStandardPaths builds application-specific locations from these names, so they are set before
// any test asks for the data folder.
void TestPhotoView::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

void TestPhotoView::init()
{
    // removeRecursively also deletes the folder itself, so dir is recreated right after.
    QDir(PhotoView::dataFolder()).removeRecursively();
    QDir(trashFolder()).removeRecursively();
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
}

std::unique_ptr<PhotoView> TestPhotoView::view(const QString &name)
{
    auto v = std::make_unique<PhotoView>();
    // The objectName chooses the list file (name plus ".db" in the data folder), so views with
    // different names never share a list.
    v->setObjectName(name);
    // The point (170, 590), which many tests use as empty space, lies inside this size near its
    // bottom-right corner, below the few entries the tests add.
    v->resize(180, 600);
    return v;
}

void TestPhotoView::firstRunIsEmpty()
{
    auto v = view();
    // With no list file yet, loading reports success and gives an empty view.
    QVERIFY(v->loadData());
    QVERIFY(v->isEmpty());
}

void TestPhotoView::listFileBytes()
{
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")));
    const QString b = makePicture(dir.filePath(QStringLiteral("b.jpg")));
    const QString c = makePicture(dir.filePath(QStringLiteral("c.jpg")));
    {
        auto v = view();
        v->new_file(a);
        v->new_file(b);
        v->new_file(c);
        // The entry stays in the list and is written when the view is destroyed, even though its
        // file has gone.
        QFile::remove(b); // gone outside the program, or on a drive not mounted
    }
    QFile list(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray null = QByteArray::fromHex("ffffffff");
    // Expected bytes: the count 3, then each path as text() encodes it, each followed by ffffffff,
    // QDataStream's marker for a null QString caption.
    const QByteArray expected =
        QByteArray::fromHex("00000003") + text(a) + null + text(b) + null + text(c) + null;
    QCOMPARE(list.readAll().toHex(), expected.toHex());
}

void TestPhotoView::loadKeepsMissingFilesWithProgress_data()
{
    // Each list ends with a file that cannot be seen.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("percentages");
    // Percentages come from the stored count, not from what is read. With count 3, entries 1 to 3
    // give 33%, 66% (truncated) and 100%. With count 4 and five records, the fifth reads 125%. A
    // count of 0 shows 100% for each entry and a negative count shows 0%.
    QTest::newRow("count 3, two records and a missing one") << 3 << 2 << QStringList{"33%", "66%", "100%"};
    QTest::newRow("four of four and a missing one") << 4 << 4
                                                     << QStringList{"25%", "50%", "75%", "100%", "125%"};
    QTest::newRow("count 0 with records") << 0 << 2 << QStringList{"100%", "100%", "100%"};
    QTest::newRow("negative count") << -5 << 1 << QStringList{"0%", "0%"};
}

void TestPhotoView::loadKeepsMissingFilesWithProgress()
{
    QFETCH(int, count);
    QFETCH(int, records);
    QFETCH(QStringList, percentages);
    QDir().mkpath(PhotoView::dataFolder());
    QFile list(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    QDataStream out(&list);
    out << qint32(count);
    QStringList names;
    for (int i = 0; i < records; ++i) {
        names << QStringLiteral("p%1.jpg").arg(i);
        out << makePicture(dir.filePath(names.last())) << QString();
    }
    out << dir.filePath(QStringLiteral("gone.jpg")) << QString(); // on a drive not mounted
    names << QStringLiteral("gone.jpg");
    list.close();

    auto v = view();
    // The old string-based SIGNAL form, so the spy matches the signal by its signature.
    QSignalSpy messages(v.get(), SIGNAL(loadProgress(const QString &)));
    v->loadData();

    // The missing file still gets its own entry, last, marked not present by PresentRole, while
    // the first entry, which exists, is present.
    QCOMPARE(v->count(), records + 1);
    QCOMPARE(v->pathAt(records), dir.filePath(QStringLiteral("gone.jpg")));
    QVERIFY(!modelOf(*v)->index(records, 0).data(GalleryModel::PresentRole).toBool());
    QVERIFY(modelOf(*v)->index(0, 0).data(GalleryModel::PresentRole).toBool());
    // The first and the last entry are told, and in between one now and then.
    auto told = [&](int i) {
        return QStringLiteral("Loading...") + names.at(i) + QStringLiteral("  :  ") + percentages.at(i);
    };
    // Not every entry needs a message, but at least two are expected: the first and the last.
    QVERIFY(messages.count() >= 2 && messages.count() <= names.size());
    QCOMPARE(messages.first().at(0).toString(), told(0));
    QCOMPARE(messages.last().at(0).toString(), told(names.size() - 1));
}

void TestPhotoView::eventsDuringLoadingKeepTheWholeList()
{
    // The splash processes events each time it shows the progress; a save
    // of the list falling due meanwhile must not write the part read so far.
    QDir().mkpath(PhotoView::dataFolder());
    QFile list(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    QDataStream out(&list);
    QStringList paths;
    out << qint32(4);
    for (int i = 0; i < 4; ++i) {
        paths << makePicture(dir.filePath(QStringLiteral("e%1.jpg").arg(i)));
        out << paths.last() << QString();
    }
    list.close();

    auto v = view();
    // When e0.jpg is announced, events are processed for twice the store's save delay. A save
    // timer armed during loading would fire then, while only part of the list has been read.
    connect(v.get(), &PhotoView::loadProgress, this, [](const QString &message) {
        if (!message.contains(QLatin1String("e0.jpg")))
            return;
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 2 * GalleryStore::SaveDelayMs)
            QCoreApplication::processEvents();
    });
    v->loadData();
    QCOMPARE(v->count(), 4);
    QCOMPARE(pathsInList(), paths);
    // Renamed after the check, so whatever the destructor writes goes to a list file no test
    // reads.
    v->setObjectName(QStringLiteral("scratch"));
}

void TestPhotoView::unwritableListWarns()
{
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")));
    // A name whose folder does not exist: the list cannot be written.
    auto v = view(QStringLiteral("missing/sub/PhotolistView"));
    v->new_file(a);
    MessageBoxAnswerer answerer;
    QVERIFY(!v->saveData());
    QCOMPARE(answerer.texts.size(), 1);
    // The message starts with the path and a colon, followed by the reason. Only the fixed part is
    // compared, because the reason text comes from the system.
    QVERIFY(answerer.texts.first().startsWith(
        QStringLiteral("Cannot write file %1/missing/sub/PhotolistView.db: ").arg(PhotoView::dataFolder())));
    v->setObjectName(QStringLiteral("PhotolistView-unused")); // its destructor saves again
}

void TestPhotoView::thumbnails()
{
    // A 1000x500 picture scaled into 144 pixels of width keeps its 2:1 shape, so the expected
    // thumbnail is 144x72.
    const QString photo = makePicture(dir.filePath(QStringLiteral("sample.jpg")), QSize(1000, 500));
    auto v = view();
    v->new_file(photo);
    const QString thumbnail = PhotoView::thumbnailPath(photo);
    QVERIFY(QFileInfo::exists(thumbnail));
    QCOMPARE(QImage(thumbnail).size(), QSize(144, 72));
    QCOMPARE(v->count(), 1);
    // The tooltip shows the full path and the caption only the file name.
    QCOMPARE(modelOf(*v)->index(0, 0).data(Qt::ToolTipRole).toString(), photo);
    QCOMPARE(modelOf(*v)->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("sample.jpg"));
}

void TestPhotoView::videoPosterRule()
{
    // The video files are left empty: only their existence and the poster beside them matter here.
    const QString video = dir.filePath(QStringLiteral("250314090503007.mp4"));
    QFile(video).open(QIODevice::WriteOnly);
    makePicture(dir.filePath(QStringLiteral("250314090503007.jpg")));
    const QString lonely = dir.filePath(QStringLiteral("250314090503008.mp4"));
    QFile(lonely).open(QIODevice::WriteOnly);

    auto v = view(QStringLiteral("VideolistView"));
    v->new_file(video);
    v->new_file(lonely);
    QVERIFY(QFileInfo::exists(PhotoView::thumbnailPath(video)));
    // A video's thumbnail is made from the .jpg with the same base name beside it, so both paths
    // give the same thumbnail file.
    QCOMPARE(PhotoView::thumbnailPath(video), PhotoView::thumbnailPath(dir.filePath(QStringLiteral("250314090503007.jpg"))));
    QVERIFY(!qvariant_cast<QIcon>(modelOf(*v)->index(0, 0).data(Qt::DecorationRole)).availableSizes().isEmpty());
    // The second video has no poster, so its icon is empty (it has no sizes).
    QVERIFY(qvariant_cast<QIcon>(modelOf(*v)->index(1, 0).data(Qt::DecorationRole)).availableSizes().isEmpty());
    QCOMPARE(modelOf(*v)->index(0, 0).data(Qt::DisplayRole).toString(),
             QStringLiteral("250314090503007.mp4"));
}

void TestPhotoView::captionsShowWithMixedAspectRatios_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    const QSize fourThree(640, 480), wide(1920, 1080), tall(480, 640), square(500, 500);
    QTest::newRow("4:3 only") << QList<QSize>{fourThree, fourThree, fourThree};
    QTest::newRow("16:9 last") << QList<QSize>{fourThree, fourThree, wide};
    QTest::newRow("16:9 first") << QList<QSize>{wide, fourThree, fourThree};
    QTest::newRow("portrait and square among them") << QList<QSize>{fourThree, tall, wide, square};
}

void TestPhotoView::captionsShowWithMixedAspectRatios()
{
    QFETCH(QList<QSize>, sizes);
    auto v = view();
    v->resize(180, 900);
    // Names of their own: thumbnails are remembered by name for the process.
    static int made = 0;
    for (const QSize &size : sizes)
        v->new_file(makePicture(dir.filePath(QStringLiteral("mixed%1.jpg").arg(made++)), size,
                                QColor(200, 225, 255)));
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    v->setCurrentIndex(QModelIndex()); // no focus frame around a caption
    const QImage shown = v->viewport()->grab().toImage();
    // The caption is the only dark ink in an entry: the thumbnails are light
    // blue on the light viewport. It must be there whole, below the picture,
    // and at the same place in every entry (a caption cut off is shorter).
    QList<QPair<int, int>> captions;
    for (int row = 0; row < sizes.size(); ++row) {
        const QRect item = v->visualRect(modelOf(*v)->index(row, 0)) & shown.rect();
        int top = -1, bottom = -1, lowestPicture = -1;
        // For each entry: top and bottom are the first and last rows with dark ink, and
        // lowestPicture is the last row with the exact fill colour.
        for (int y = item.top(); y <= item.bottom(); ++y) {
            for (int x = item.left(); x <= item.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (qGray(pixel) < 100) {
                    top = top < 0 ? y : top;
                    bottom = y;
                } else if (pixel == qRgb(200, 225, 255)) {
                    lowestPicture = y;
                }
            }
        }
        const QString where = QStringLiteral("row %1 in %2,%3 %4x%5, ink %6..%7")
                                  .arg(row).arg(item.x()).arg(item.y()).arg(item.width())
                                  .arg(item.height()).arg(top).arg(bottom);
        QVERIFY2(top >= 0, qPrintable(QStringLiteral("no caption: ") + where));
        QVERIFY2(top > lowestPicture, qPrintable(QStringLiteral("caption over the picture: ") + where));
        // The caption's offset from the entry's top and its height must match the first entry's,
        // whatever each picture's shape.
        captions << qMakePair(top - item.top(), bottom - top);
    }
    for (const auto &caption : qAsConst(captions))
        QCOMPARE(caption, captions.first());
}

void TestPhotoView::brokenPicturesGiveEmptyIcons_data()
{
    QTest::addColumn<QByteArray>("content");
    // jpegClaiming(64, 64) is used only as the source of a truncated file, cut to its first third.
    const QByteArray jpeg = jpegClaiming(64, 64); // a sound one
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("text named .jpg") << QByteArray("this is not a picture\n");
    QTest::newRow("truncated JPEG") << jpeg.left(jpeg.size() / 3);
    // Decoding 65000 x 65000 would need 16 GB.
    QTest::newRow("header claims 65000x65000") << jpegClaiming(65000, 65000);
    QTest::newRow("PNG header claims 100000x100000") << pngClaiming(100000, 100000);
}

void TestPhotoView::brokenPicturesGiveEmptyIcons()
{
    QFETCH(QByteArray, content);
    const QString path = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    auto v = view();
    v->new_file(path);
    QCOMPARE(v->count(), 1);
    showAllIcons(*v);
    // Every broken file is still listed, but no thumbnail file may be written for it.
    QCOMPARE(thumbnailFiles(), QStringList());
}

void TestPhotoView::hoverSignals()
{
    auto v = view();
    v->new_file(makePicture(dir.filePath(QStringLiteral("h.jpg"))));
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    QSignalSpy in(v.get(), SIGNAL(mouseInItem(const QString &)));
    QSignalSpy out(v.get(), SIGNAL(mouseOutItem()));
    const QPoint onItem = v->visualRect(modelOf(*v)->index(0, 0)).center();
    for (int i = 0; i < 2; ++i) {
        QMouseEvent move(QEvent::MouseMove, onItem, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &move);
    }
    // mouseInItem fires on every move over an entry, not only on entering it, so two moves give
    // two signals.
    QCOMPARE(in.count(), 2); // on every move
    QCOMPARE(in.at(0).at(0).toString(), dir.filePath(QStringLiteral("h.jpg")));
    // A move over empty space gives one mouseOutItem, and leaving the view gives another.
    QMouseEvent empty(QEvent::MouseMove, QPoint(170, 590), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &empty);
    QCOMPARE(out.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(v.get(), &leave);
    QCOMPARE(out.count(), 2);
}

void TestPhotoView::openingAVideoAgainRaisesItsPlayer()
{
    auto v = view(QStringLiteral("VideolistView"));
    v->show();
    const QString video = dir.filePath(QStringLiteral("clip.mp4"));
    QFile(video).open(QIODevice::WriteOnly);
    makePicture(dir.filePath(QStringLiteral("clip.jpg")));
    v->new_file(video);
    v->setCurrentIndex(modelOf(*v)->index(0, 0));
    // Double-clicking empty space opens the current item.
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 590));
    // The second double-click must not open a second player, so one Player is still counted.
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 590));
    const QList<Player *> players = v->findChildren<Player *>();
    QCOMPARE(players.size(), 1);
    // The player is created as a child of the view but shown as its own window.
    QCOMPARE(players.first()->isWindow(), true);
    QVERIFY(players.first()->windowTitle().startsWith(QLatin1String("clip.mp4")));
    // Once closed, the video opens in a new player.
    QPointer<Player> first = players.first();
    first->close();
    // QPointer becomes null once the player object is deleted. Closing it may delete it later,
    // hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 30000);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 590));
    QCOMPARE(v->findChildren<Player *>().size(), 1);
    for (Player *player : v->findChildren<Player *>())
        player->close();
}

void TestPhotoView::deleteKeyRemovesSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("left");
    // Rows 0, 2 and 4 of 0.jpg to 4.jpg are selected, leaving 1.jpg and 3.jpg. Backspace does the
    // same as Delete, and the order of the selection does not matter.
    QTest::newRow("three of five") << QList<int>{0, 2, 4} << int(Qt::Key_Delete)
                                   << QStringList{"1.jpg", "3.jpg"};
    QTest::newRow("backspace, unordered selection") << QList<int>{3, 1} << int(Qt::Key_Backspace)
                                                    << QStringList{"0.jpg", "2.jpg", "4.jpg"};
    QTest::newRow("all of them") << QList<int>{0, 1, 2, 3, 4} << int(Qt::Key_Delete) << QStringList();
}

void TestPhotoView::deleteKeyRemovesSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, key);
    QFETCH(QStringList, left);
    auto v = view();
    for (int i = 0; i < 5; ++i)
        v->new_file(makePicture(dir.filePath(QStringLiteral("%1.jpg").arg(i))));
    for (int row : selected)
        v->selectionModel()->select(modelOf(*v)->index(row, 0), QItemSelectionModel::Select);
    QSignalSpy pressed(v.get(), SIGNAL(photoViewDeletePressed()));
    MessageBoxAnswerer answerer;
    QTest::keyClick(v.get(), Qt::Key(key));
    // The key asks once, under the title "Remove Pictures", however many entries are selected.
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Remove Pictures")});
    QCOMPARE(pressed.count(), 1);
    QStringList names;
    for (int row = 0; row < v->count(); ++row) {
        names << QFileInfo(v->pathAt(row)).fileName();
        // Checks that after removals each remaining row's tooltip still matches its path, so model
        // and list stay aligned.
        QCOMPARE(modelOf(*v)->index(row, 0).data(Qt::ToolTipRole).toString(), v->pathAt(row));
    }
    QCOMPARE(names, left);
    for (int i = 0; i < 5; ++i)
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("%1.jpg").arg(i)))); // files stay
}

void TestPhotoView::contextMenuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    // Delete All apart from Delete, by a separator ("").
    QTest::newRow("photo view") << "PhotolistView"
                                << QStringList{"Open", "Open containing folder", "Save as", "Save All",
                                               "Copy", "", "Remove missing entries", "", "Delete", "",
                                               "Delete All"};
    QTest::newRow("video view has no Copy") << "VideolistView"
                                            << QStringList{"Open", "Open containing folder", "Save as",
                                                           "Save All", "", "Remove missing entries", "",
                                                           "Delete", "", "Delete All"};
}

void TestPhotoView::contextMenuEntries()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    auto v = view(name);
    v->show();
    v->new_file(makePicture(dir.filePath(QStringLiteral("m.jpg"))));
    v->setCurrentIndex(modelOf(*v)->index(0, 0));
    MenuChooser chooser(QStringLiteral("Delete"));
    // On empty space: the full menu, but Delete finds no item and does nothing.
    v->ShowContextMenu(QPoint(170, 590));
    // The whole menu is offered even with the cursor on empty space.
    QCOMPARE(chooser.offered, entries);
    QCOMPARE(v->count(), 1);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("m.jpg"))));
}

void TestPhotoView::openContainingFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("photo") << "PhotolistView";
    QTest::newRow("video") << "VideolistView";
}

void TestPhotoView::openContainingFolder()
{
    QFETCH(QString, name);
    auto v = view(name);
    v->show();
    QDir().mkpath(dir.filePath(QStringLiteral("in folder")));
    const QString file = makePicture(dir.filePath(QStringLiteral("in folder/f.jpg")));
    v->new_file(makePicture(dir.filePath(QStringLiteral("other.jpg"))));
    v->new_file(file);
    // The entry under the cursor decides which folder opens, not the current entry at row 0.
    const QModelIndex target = modelOf(*v)->index(1, 0);
    v->setCurrentIndex(modelOf(*v)->index(0, 0));
    UrlCatcher desktop;
    MenuChooser chooser(QStringLiteral("Open containing folder"));
    v->ShowContextMenu(v->visualRect(target).center());
    // A single URL is expected: the folder holding the clicked file, space in its name included.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("in folder")))});
    QCOMPARE(v->count(), 2);

    // On empty space nothing is opened.
    MenuChooser again(QStringLiteral("Open containing folder"));
    v->ShowContextMenu(QPoint(170, 590));
    // The second chooser picks the same entry again, but with no entry under the cursor the
    // desktop gets no further URL.
    QCOMPARE(desktop.urls.size(), 1);
}

void TestPhotoView::durationText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0:00.00";
    // Under a second, hundredths are shown and truncated: 33 ms gives .03 and 999 ms gives .99.
    QTest::newRow("one frame at 30 fps") << qint64(33) << "0:00.03";
    QTest::newRow("just under a second") << qint64(999) << "0:00.99";
    QTest::newRow("a second") << qint64(1000) << "0:01";
    // From one second up, the fraction is dropped: 61400 ms gives 1:01.
    QTest::newRow("a minute and a second") << qint64(61400) << "1:01";
    QTest::newRow("just under an hour") << qint64(3599999) << "59:59";
    QTest::newRow("an hour") << qint64(3600000) << "1:00:00";
    // 3725000 ms = 3600000 + 120000 + 5000, that is 1 h 2 min 5 s, shown as 1:02:05.
    QTest::newRow("an hour, two minutes, five seconds") << qint64(3725000) << "1:02:05";
}

void TestPhotoView::durationText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(VideoDurations::text(ms), text);
}

namespace {
// A recording of `frames` frames at 30 per second, with its poster.
QString makeVideo(const QString &path, int frames)
{
    VideoRecorder recorder;
    // The 30 and the 320x240 size make each frame 1/30 s long, which durations are checked
    // against. A failed open returns an empty path, which the caller checks.
    if (!recorder.open(path, 30, cv::Size(320, 240)))
        return QString();
    const cv::Mat frame(240, 320, CV_8UC3, cv::Scalar(40, 160, 40));
    for (int i = 0; i < frames; ++i)
        recorder.write(frame);
    recorder.release();
    // left(size - 3) drops "mp4" but keeps the dot, so good.mp4 gets the poster good.jpg. This
    // works for three-letter suffixes only.
    makePicture(path.left(path.size() - 3) + QStringLiteral("jpg"), QSize(320, 240), QColor(40, 160, 40));
    return path;
}

// Pixels of the duration badge's red (a suspect recording) in `area`.
int redPixels(const QImage &image, const QRect &area)
{
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // What counts as badge red: a strong red with little green or blue, so the green
            // posters and dark badges never count.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    return red;
}
} // namespace

void TestPhotoView::videoThumbnailsShowDuration()
{
    const QString good = makeVideo(dir.filePath(QStringLiteral("good.mp4")), 60);
    const QString single = makeVideo(dir.filePath(QStringLiteral("single.mp4")), 1);
    QVERIFY(!good.isEmpty() && !single.isEmpty());
    const QString broken = dir.filePath(QStringLiteral("broken.mp4"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' with a poster beside it: listed, but with no readable duration.
        file.write(QByteArray(4096, 'x'));
    }
    makePicture(dir.filePath(QStringLiteral("broken.jpg")), QSize(320, 240), QColor(40, 160, 40));

    auto v = view(QStringLiteral("VideolistView"));
    v->resize(180, 900);
    for (const QString &video : {good, single, broken})
        v->new_file(video);
    QAbstractItemModel *model = modelOf(*v);
    // Read in the background: the first answer is "not yet".
    QVERIFY(!model->index(0, 0).data(GalleryModel::DurationRole).isValid());
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    for (int row = 0; row < 3; ++row)
        QTRY_VERIFY_WITH_TIMEOUT(model->index(row, 0).data(GalleryModel::DurationRole).isValid(), 30000);
    // 60 frames at 30 per second should read as exactly 2000 ms. The one-frame file only needs to
    // be under 100 ms, and the unreadable file reads -1.
    QCOMPARE(model->index(0, 0).data(GalleryModel::DurationRole).toLongLong(), qint64(2000));
    QVERIFY(model->index(1, 0).data(GalleryModel::DurationRole).toLongLong() < 100);
    QCOMPARE(model->index(2, 0).data(GalleryModel::DurationRole).toLongLong(), qint64(-1));

    v->setCurrentIndex(QModelIndex());
    // The badges are painted after the durations arrive, so the test waits for the red badge to
    // appear before grabbing a picture to compare.
    QTRY_VERIFY_WITH_TIMEOUT(redPixels(v->viewport()->grab().toImage(),
                                       v->visualRect(model->index(1, 0))) > 30, 20000);
    const QImage shown = v->viewport()->grab().toImage();
    // The good recording's badge is dark; the one-frame and the broken ones
    // are marked red.
    QCOMPARE(redPixels(shown, v->visualRect(model->index(0, 0))), 0);
    QVERIFY(redPixels(shown, v->visualRect(model->index(1, 0))) > 30);
    QVERIFY(redPixels(shown, v->visualRect(model->index(2, 0))) > 30);
    int dark = 0;
    // The first entry's rectangle without its caption line (font height plus 4), so the dark
    // pixels counted are the badge's and not the caption text.
    const QRect first =
        v->visualRect(model->index(0, 0)).adjusted(0, 0, 0, -v->fontMetrics().height() - 4);
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            if (qGray(shown.pixel(x, y)) < 60 && QColor(shown.pixel(x, y)).green() < 90)
                ++dark;
    QVERIFY(dark > 30);

    // A photo has no duration.
    auto photos = view();
    photos->new_file(makePicture(dir.filePath(QStringLiteral("still.jpg"))));
    // A photo view gives no DurationRole at all.
    QVERIFY(!modelOf(*photos)->index(0, 0).data(GalleryModel::DurationRole).isValid());
}

void TestPhotoView::contextDeleteRemovesFileAndThumbnail()
{
    auto v = view(QStringLiteral("VideolistView"));
    v->show();
    const QString video = dir.filePath(QStringLiteral("v1.mp4"));
    QFile(video).open(QIODevice::WriteOnly);
    const QString poster = makePicture(dir.filePath(QStringLiteral("v1.jpg")));
    const QString photo = makePicture(dir.filePath(QStringLiteral("keep.jpg")));
    v->new_file(photo);
    v->new_file(video);
    // Taken before the deletion. For a video this is the poster's thumbnail, which the deletion
    // must keep.
    const QString posterThumbnail = PhotoView::thumbnailPath(video);
    QVERIFY(QFileInfo::exists(posterThumbnail));
    const QModelIndex target = modelOf(*v)->index(1, 0);
    v->setCurrentIndex(target);
    MenuChooser chooser(QStringLiteral("Delete"));
    v->ShowContextMenu(v->visualRect(target).center());
    QCOMPARE(v->count(), 1);
    QCOMPARE(v->pathAt(0), photo);
    QVERIFY(!QFileInfo::exists(video));
    QVERIFY(QFileInfo::exists(trashed(video)));
    // The trash's .trashinfo record is what lets the desktop restore the file later.
    QVERIFY(QFileInfo::exists(trashFolder() + QStringLiteral("/info/v1.mp4.trashinfo")));
    // The poster and its thumbnail (named after the poster) stay.
    QVERIFY(QFileInfo::exists(poster));
    QVERIFY(QFileInfo::exists(posterThumbnail));
}

void TestPhotoView::contextDeleteAll()
{
    auto v = view();
    v->show();
    QStringList files;
    for (int i = 0; i < 3; ++i)
        files << makePicture(dir.filePath(QStringLiteral("d%1.jpg").arg(i)));
    QHash<QString, QByteArray> contents;
    QHash<QString, QString> thumbnails;
    for (const QString &file : files) {
        v->new_file(file);
        contents.insert(file, contentOf(file));
        thumbnails.insert(file, PhotoView::thumbnailPath(file));
        QVERIFY(QFileInfo::exists(thumbnails.value(file)));
    }
    v->setCurrentIndex(modelOf(*v)->index(0, 0));
    {
        // A mis-click must not cost the files: it asks, and No keeps all.
        MessageBoxAnswerer refuse(QMessageBox::No);
        MenuChooser chooser(QStringLiteral("Delete All"));
        v->ShowContextMenu(QPoint(170, 590));
        // QTRY_COMPARE waits until the question has been answered No. Nothing may be removed then,
        // neither entries nor files.
        QTRY_COMPARE(refuse.titles, QStringList{QStringLiteral("Delete All")});
        QCOMPARE(v->count(), 3);
        for (const QString &file : files)
            QVERIFY(QFileInfo::exists(file));
    }
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    MenuChooser chooser(QStringLiteral("Delete All"));
    v->ShowContextMenu(QPoint(170, 590));
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Delete All")});
    QCOMPARE(v->count(), 0);
    QCOMPARE(modelOf(*v)->rowCount(), 0);
    for (const QString &file : files) {
        QVERIFY(!QFileInfo::exists(file));
        // After Yes, each thumbnail is gone and each file's bytes sit unchanged in the trash.
        QVERIFY(!QFileInfo::exists(thumbnails.value(file)));
        // In the desktop's trash, from where the user can bring it back.
        QCOMPARE(contentOf(trashed(file)), contents.value(file));
    }
}

void TestPhotoView::saveAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byteCopy");
    QTest::addColumn<QString>("written");
    // byteCopy rows expect an identical file, others a re-encoded one of the same size. Typing
    // "copy" gets the selected filter's suffix, here .jpg, and .jpeg counts as the same format as
    // .jpg.
    QTest::newRow("same extension copies byte for byte") << "copy.jpg" << true << "copy.jpg";
    QTest::newRow("png re-encodes") << "copy.png" << false << "copy.png";
    QTest::newRow("tif re-encodes") << "copy.tif" << false << "copy.tif";
    // Without a suffix nothing was written; the chosen filter's is added.
    QTest::newRow("no suffix takes the filter's") << "copy" << true << "copy.jpg";
    QTest::newRow("JPEG under its long suffix is the same format") << "copy.jpeg" << true << "copy.jpeg";
}

void TestPhotoView::saveAs()
{
    QFETCH(QString, name);
    QFETCH(bool, byteCopy);
    QFETCH(QString, written);
    const QString source = makePicture(dir.filePath(QStringLiteral("src.jpg")), QSize(64, 48));
    auto v = view();
    v->show();
    v->new_file(source);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    QTemporaryDir out;
    // The lambda captures by reference, so out and name must outlive the dialog. They do, since
    // the test waits for the answer before ending.
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        dialog->setDirectory(out.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept();
    });
    MenuChooser chooser(QStringLiteral("Save as"));
    v->ShowContextMenu(v->visualRect(target).center());
    QTRY_COMPARE(answerer.answered, 1);
    const QString saved = out.filePath(written);
    QVERIFY(QFileInfo::exists(saved));
    QFile a(source), b(saved);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Only for a change of format may the bytes differ. QImage then confirms that the 64x48 size
    // survived.
    QCOMPARE(a.readAll() == b.readAll(), byteCopy);
    QCOMPARE(QImage(saved).size(), QSize(64, 48));
}

void TestPhotoView::copyPutsPictureOnClipboard()
{
    const QString source = makePicture(dir.filePath(QStringLiteral("clip.png")), QSize(30, 20), Qt::blue);
    auto v = view();
    v->show();
    v->new_file(source);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    MenuChooser chooser(QStringLiteral("Copy"));
    v->ShowContextMenu(v->visualRect(target).center());
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(30, 20));
    // PNG is lossless, so the clipboard pixel must be exactly blue.
    QCOMPARE(copied.pixel(5, 5), QColor(Qt::blue).rgb());
}

void TestPhotoView::selectionCaptionAndLens()
{
    auto v = view();
    for (int i = 0; i < 3; ++i)
        v->new_file(makePicture(dir.filePath(QStringLiteral("s%1.jpg").arg(i))));
    // With nothing selected, the selection's caption is null.
    QVERIFY(v->get_selected_caption().isNull());
    v->selectionModel()->select(modelOf(*v)->index(0, 0), QItemSelectionModel::Select);
    v->selectionModel()->select(modelOf(*v)->index(2, 0), QItemSelectionModel::Select);
    // Only rows 0 and 2 are selected, so row 1 keeps its null caption.
    v->add_caption_to_selected(QStringLiteral("same"));
    QCOMPARE(v->get_selected_caption(), QStringLiteral("same"));
    QVERIFY(v->photoAt(1)->get_caption().isNull());
    v->photoAt(2)->set_caption(QStringLiteral("other"));
    // Two selected photos with different captions give the fixed text "[Multiple values]" instead
    // of either one.
    QCOMPARE(v->get_selected_caption(), QStringLiteral("[Multiple values]"));

    // Each value has a check state. Checked sets the value and its flag. Here Unchecked (value2)
    // and PartiallyChecked (value3) both leave their flags false on row 0.
    v->set_lens_data_for_selected(QStringLiteral("10x"), Qt::Checked, 0.25, Qt::Checked, 5,
                                  Qt::Unchecked, 7, Qt::PartiallyChecked);
    LENS_DATA lens;
    v->photoAt(0)->get_lens_data(lens);
    QCOMPARE(lens.name, QStringLiteral("10x"));
    QVERIFY(lens.nameSet && lens.value1Set && !lens.value2Set && !lens.value3Set);
    QCOMPARE(lens.value1, 0.25);
    QVERIFY(v->get_tag_list().isEmpty());
    QVERIFY(v->get_selected_tag_list().isEmpty());
}

void TestPhotoView::malformedListFiles()
{
    // Mutations of a good list: whatever the damage, loading keeps what it
    // can, never crashes, and lists no entry without a path.
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << makePicture(dir.filePath(QStringLiteral("f%1.jpg").arg(i)), QSize(16, 16));
    QByteArray good;
    {
        QDataStream out(&good, QIODevice::WriteOnly);
        out << qint32(files.size());
        for (const QString &file : files)
            out << file << QString();
    }
    const QString listPath = PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db");
    QDir().mkpath(PhotoView::dataFolder());
    QRandomGenerator random(20261215);
    // -1 means the list file could not be written, -2 means an entry came back with an empty path,
    // and otherwise the number of entries loaded.
    auto load = [&](const QByteArray &bytes) {
        QFile list(listPath);
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return -1;
        list.write(bytes);
        list.close();
        auto v = view();
        v->loadData();
        showAllIcons(*v);
        for (int row = 0; row < v->count(); ++row) {
            if (v->pathAt(row).isEmpty())
                return -2;
        }
        const int loaded = v->count();
        // Renamed so that the destructor does not write the list over the next round's input.
        v->setObjectName(QStringLiteral("scratch")); // its destructor saves elsewhere
        return loaded;
    };

    QCOMPARE(load(good), 4);
    // Cutting 3 bytes leaves 1 of the last caption's 4-byte null marker, and all four paths still
    // load.
    QCOMPARE(load(good.left(good.size() - 3)), 4); // the last caption cut short
    QCOMPARE(load(QByteArray()), 0);
    // Two bytes are half the count, so nothing can be read.
    QCOMPARE(load(good.left(2)), 0);
    QByteArray odd = good;
    // Bytes 4 to 7 hold the first path's byte length. Raising the lowest one makes the length odd,
    // which no UTF-16 string can have.
    odd[7] = char(odd[7] + 1); // odd byte length of the first path
    QVERIFY(load(odd) >= 0);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        const int edits = 1 + random.bounded(6);
        for (int e = 0; e < edits; ++e) {
            // Each round applies 1 to 6 edits to a fresh copy: overwrite a byte, cut the rest off,
            // insert the huge length fffffff0, or drop 1 to 8 bytes. The fixed seed makes every
            // run repeat the same rounds.
            const int at = random.bounded(bytes.size());
            switch (random.bounded(4)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.truncate(at);
                break;
            case 2:
                bytes.insert(at, QByteArray::fromHex("fffffff0"));
                break;
            default:
                bytes.remove(at, 1 + random.bounded(8));
                break;
            }
            if (bytes.isEmpty())
                break;
        }
        const int loaded = load(bytes);
        // At most one extra entry per edit is allowed. The hex dump in the message lets a failing
        // round be replayed.
        QVERIFY2(loaded >= 0 && loaded <= 4 + edits, qPrintable(bytes.toHex()));
    }
}

void TestPhotoView::hugeStringLengthStaysSmall()
{
    // A path length of almost 4 GB in a file of a few bytes must not make
    // the reader reserve that much.
    QDir().mkpath(PhotoView::dataFolder());
    QFile list(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // A count of 1, then a path length of fffffff0 (4294967280 bytes), followed by only 64 bytes
    // of data.
    list.write(QByteArray::fromHex("00000001" "fffffff0") + QByteArray(64, 'x'));
    list.close();
    const long before = peakResidentKb();
    auto v = view();
    QVERIFY(v->loadData());
    QCOMPARE(v->count(), 0);
    // The limit is 64 * 1024 KB = 64 MiB of growth in the peak, far below the claimed length.
    QVERIFY2(peakResidentKb() - before < 64 * 1024, qPrintable(QString::number(peakResidentKb() - before)));
}

void TestPhotoView::damagedListIsKept()
{
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")));
    const QString b = makePicture(dir.filePath(QStringLiteral("b.jpg")));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(3) << a << QString() << b << QString();
    }
    // The count says 3 and two whole records follow, but the third path's length is 9, which is
    // odd, so that record is unreadable.
    bytes += QByteArray::fromHex("00000009"); // an odd length: damage after two good records
    QDir().mkpath(PhotoView::dataFolder());
    const QString listPath = PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db");
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(bytes);
    list.close();
    {
        auto v = view();
        v->loadData();
        QCOMPARE(v->count(), 2); // what could be read
    } // writes the list anew
    QFile kept(listPath + QStringLiteral(".damaged"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The damaged original is kept byte for byte beside the list before the list is rewritten.
    QCOMPARE(kept.readAll(), bytes);
    auto again = view();
    again->loadData();
    // The rewritten list holds the two readable entries, so a second load gives the same 2.
    QCOMPARE(again->count(), 2);
}

void TestPhotoView::saveAllIntoAFolder_data()
{
    QTest::addColumn<bool>("ownFolder");
    QTest::newRow("into the photos' own folder") << true;
    QTest::newRow("into another folder") << false;
}

void TestPhotoView::saveAllIntoAFolder()
{
    QFETCH(bool, ownFolder);
    const QStringList photos = {makePicture(dir.filePath(QStringLiteral("a.jpg")), QSize(40, 30), Qt::red),
                                makePicture(dir.filePath(QStringLiteral("b.png")), QSize(30, 40), Qt::blue)};
    QHash<QString, QByteArray> contents;
    for (const QString &photo : photos)
        contents.insert(QFileInfo(photo).fileName(), contentOf(photo));
    QTemporaryDir other;
    // Saving into the photos' own folder puts every file onto itself, which must leave its bytes
    // unchanged.
    const QString target = ownFolder ? dir.path() : other.path();
    auto v = view();
    v->show();
    for (const QString &photo : photos)
        v->new_file(photo);
    v->setCurrentIndex(modelOf(*v)->index(0, 0));

    UrlCatcher desktop;
    MessageBoxAnswerer boxes;
    auto answerer = answerFileDialog(target, QString());
    MenuChooser chooser(QStringLiteral("Save All"));
    v->ShowContextMenu(v->visualRect(modelOf(*v)->index(0, 0)).center());
    QTRY_COMPARE(answerer->answered, 1);
    // No message box means no failure and no clash question, since nothing of the same name
    // existed in either target.
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n')))); // nothing failed
    for (const QString &name : contents.keys())
        QCOMPARE(contentOf(target + QLatin1Char('/') + name), contents.value(name));
    for (const QString &photo : photos)
        QCOMPARE(contentOf(photo), contents.value(QFileInfo(photo).fileName()));
    // Two files: in the own-folder case the originals themselves, otherwise the two copies. A
    // third would be a leftover.
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 2); // no temporary file left
    // After saving, the desktop is asked to open the target folder once.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
}

void TestPhotoView::saveAsOntoItselfKeepsThePhoto()
{
    const QString source = makePicture(dir.filePath(QStringLiteral("self.jpg")), QSize(64, 48));
    const QByteArray before = contentOf(source);
    auto v = view();
    v->show();
    v->new_file(source);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    // The answerer says Yes to the question about replacing the existing file.
    MessageBoxAnswerer boxes(QMessageBox::Yes); // "Replace?" Yes
    auto answerer = answerFileDialog(dir.path(), QStringLiteral("self.jpg"));
    MenuChooser chooser(QStringLiteral("Save as"));
    v->ShowContextMenu(v->visualRect(target).center());
    QTRY_COMPARE(answerer->answered, 1);
    QCOMPARE(contentOf(source), before);
    // Saving a photo onto its own path keeps its bytes and its entry's path unchanged, and reports
    // no "could not" failure.
    QCOMPARE(v->pathAt(0), source);
    for (const QString &text : qAsConst(boxes.texts))
        QVERIFY2(!text.contains(QLatin1String("could not")), qPrintable(text));
}

void TestPhotoView::saveAsFailureIsReported()
{
    const QString source = makePicture(dir.filePath(QStringLiteral("src.jpg")), QSize(64, 48));
    const QByteArray before = contentOf(source);
    auto v = view();
    v->show();
    v->new_file(source);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    QTemporaryDir out;
    MessageBoxAnswerer boxes;
    // A suffix that matches no image format, so writing must fail.
    auto answerer = answerFileDialog(out.path(), QStringLiteral("copy.nosuchformat"));
    MenuChooser chooser(QStringLiteral("Save as"));
    v->ShowContextMenu(v->visualRect(target).center());
    QTRY_COMPARE(boxes.texts.size(), 1);
    // Exactly one message, naming the destination path. Nothing is written into the output folder
    // and the source stays as it was.
    QVERIFY2(boxes.texts.first().contains(out.filePath(QStringLiteral("copy.nosuchformat"))),
             qPrintable(boxes.texts.first()));
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(contentOf(source), before);
}

void TestPhotoView::videoSaveAs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("existing");
    QTest::newRow("no suffix typed") << "copy" << "copy.mp4" << false;
    QTest::newRow("mp4 typed") << "copy.mp4" << "copy.mp4" << false;
    // Videos keep their format: a different suffix gets .mp4 appended to the whole name, so
    // copy.avi becomes copy.avi.mp4.
    QTest::newRow("another suffix keeps the format") << "copy.avi" << "copy.avi.mp4" << false;
    QTest::newRow("replacing an existing video") << "copy.mp4" << "copy.mp4" << true;
}

void TestPhotoView::videoSaveAs()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, existing);
    const QString video = dir.filePath(QStringLiteral("250314090503007.mp4"));
    QFile file(video);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(300000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    file.write(bytes);
    file.close();
    QTemporaryDir out;
    if (existing) {
        QFile old(out.filePath(written));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older video");
    }
    auto v = view(QStringLiteral("VideolistView"));
    v->show();
    v->new_file(video);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    QStringList filters;
    MessageBoxAnswerer boxes(QMessageBox::Yes);
    auto answerer = answerFileDialog(out.path(), typed, &filters);
    MenuChooser chooser(QStringLiteral("Save as"));
    v->ShowContextMenu(v->visualRect(target).center());
    QTRY_COMPARE(answerer->answered, 1);
    // The dialog offers only the one video filter.
    QCOMPARE(filters, QStringList{QStringLiteral("Movies (*.mp4)")});
    QTRY_COMPARE(contentOf(out.filePath(written)), bytes);
    QCOMPARE(contentOf(video), bytes);
    // Only the written file remains: when replacing, the older video is overwritten rather than
    // kept beside it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{written});
}

void TestPhotoView::listReachesDiskSoonAfterChanges()
{
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")));
    const QString b = makePicture(dir.filePath(QStringLiteral("b.jpg")));
    const QString c = makePicture(dir.filePath(QStringLiteral("c.jpg")));
    auto v = view();
    v->show();
    // A capture: written without the view going away.
    v->new_file(a);
    // The list reaches the disk while the view is still alive, within 10 seconds of each change.
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(), QStringList{a}, 10000);
    v->new_file(b);
    v->new_file(c);
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(), (QStringList{a, b, c}), 10000);
    // A removal with the Delete key.
    v->selectionModel()->select(modelOf(*v)->index(1, 0), QItemSelectionModel::Select);
    {
        MessageBoxAnswerer answerer(QMessageBox::Yes);
        QTest::keyClick(v.get(), Qt::Key_Delete);
    }
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(), (QStringList{a, c}), 10000);
    // A deletion from the context menu.
    const QModelIndex first = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(first);
    MenuChooser chooser(QStringLiteral("Delete"));
    v->ShowContextMenu(v->visualRect(first).center());
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(), QStringList{c}, 10000);
}

void TestPhotoView::specialFilesNeverHangLoading()
{
    // A FIFO named in the list blocked open() at start-up until a writer
    // came; a device is no picture either.
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    // mkfifo creates a named pipe with the given permissions and returns 0 on success.
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString good = makePicture(dir.filePath(QStringLiteral("good.jpg")));
    QDir().mkpath(PhotoView::dataFolder());
    QFile list(PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    QDataStream out(&list);
    // A FIFO, a device and a real picture, in that order. Loading must return with all three
    // entries, the picture last.
    out << qint32(3) << fifo << QString() << QStringLiteral("/dev/zero") << QString() << good << QString();
    list.close();
    auto v = view();
    QVERIFY(v->loadData());
    QCOMPARE(v->count(), 3);
    QCOMPARE(v->pathAt(v->count() - 1), good);
    showAllIcons(*v); // shown: the thumbnails are looked for and made now
    // Only the real picture gets a thumbnail file.
    QCOMPARE(thumbnailFiles(), QStringList{QFileInfo(PhotoView::thumbnailPath(good)).fileName()});
}

void TestPhotoView::hostilePicturesGetNoThumbnail_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    // 11500 x 11500 passes a check at 4 bytes a pixel (504 MiB) but decodes
    // at 8 bytes when it has 16 bits a channel (1 GiB).
    QTest::newRow("16-bit PNG of 11500 x 11500") << pngClaiming(11500, 11500, 16) << "deep.png";
    QTest::newRow("JPEG claiming 65000 x 65000") << jpegClaiming(65000, 65000) << "huge.jpg";
}

void TestPhotoView::hostilePicturesGetNoThumbnail()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const long before = peakResidentKb();
    auto v = view();
    v->new_file(path);
    QCOMPARE(v->count(), 1);
    QCOMPARE(thumbnailFiles(), QStringList());
    // The peak may grow by less than 128 * 1024 KB = 128 MiB, so neither claimed size may be
    // decoded.
    QVERIFY2(peakResidentKb() - before < 128 * 1024, qPrintable(QString::number(peakResidentKb() - before)));
}

void TestPhotoView::saveAllAsksBeforeReplacing_data()
{
    // a.jpg has drawings beside it; there, a.jpg has drawings of its own
    // and b.png has drawings left by an earlier picture of that name.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("forAll");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("keptBoth");
    QTest::addColumn<bool>("unclashedCopied");
    // a.jpg and b.png clash in the output folder and c.jpg does not. Each answer settles both
    // clashes, or "for all" settles them after one question. Keep Both writes a_1.jpg and b_1.png.
    // Cancel stops at the first question, before c is copied.
    QTest::newRow("replace, asked for each") << "Replace" << false << 2 << true << false << true;
    QTest::newRow("replace for all, asked once") << "Replace" << true << 1 << true << false << true;
    QTest::newRow("skip, asked for each") << "Skip" << false << 2 << false << false << true;
    QTest::newRow("skip for all, asked once") << "Skip" << true << 1 << false << false << true;
    QTest::newRow("keep both, asked for each") << "Keep Both" << false << 2 << false << true << true;
    QTest::newRow("keep both for all, asked once") << "Keep Both" << true << 1 << false << true << true;
    QTest::newRow("cancel stops at the first") << "Cancel" << false << 1 << false << false << false;
}

void TestPhotoView::saveAllAsksBeforeReplacing()
{
    QFETCH(QString, answer);
    QFETCH(bool, forAll);
    QFETCH(int, asked);
    QFETCH(bool, replaced);
    QFETCH(bool, keptBoth);
    QFETCH(bool, unclashedCopied);
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")), QSize(40, 30), Qt::red);
    const QString b = makePicture(dir.filePath(QStringLiteral("b.png")), QSize(30, 40), Qt::blue);
    const QString c = makePicture(dir.filePath(QStringLiteral("c.jpg")), QSize(20, 20), Qt::yellow);
    // a.jpg gets drawings while b.png and c.jpg get none, which decides what each copy brings
    // along.
    writeFile(annotationsOf(a), "{\"drawings\": \"of a\"}");
    QTemporaryDir out;
    const QString oldA = makePicture(out.filePath(QStringLiteral("a.jpg")), QSize(8, 8), Qt::green);
    const QString oldB = makePicture(out.filePath(QStringLiteral("b.png")), QSize(8, 8), Qt::green);
    writeFile(annotationsOf(oldA), "{\"drawings\": \"of the old a\"}");
    writeFile(annotationsOf(oldB), "{\"drawings\": \"of an older b\"}");
    const QByteArray oldABytes = contentOf(oldA), oldBBytes = contentOf(oldB);

    auto v = view();
    v->show();
    for (const QString &photo : {a, b, c})
        v->new_file(photo);
    v->setCurrentIndex(modelOf(*v)->index(0, 0));
    UrlCatcher desktop;
    ClashAnswerer clashes(answer, forAll);
    auto chooser = answerFileDialog(out.path(), QString());
    MenuChooser menu(QStringLiteral("Save All"));
    v->ShowContextMenu(v->visualRect(modelOf(*v)->index(0, 0)).center());
    QTRY_COMPARE(chooser->answered, 1);
    QCOMPARE(clashes.asked(), asked);
    // The same number of boxes as clash questions means no other box, such as a failure report,
    // appeared.
    QCOMPARE(clashes.texts.size(), asked); // and nothing failed
    // The first clash asked about is a.jpg, the first entry of the view.
    QVERIFY2(clashes.texts.first().contains(QLatin1String("a.jpg")), qPrintable(clashes.texts.first()));

    QCOMPARE(contentOf(oldA) == contentOf(a), replaced);
    QCOMPARE(contentOf(oldA) == oldABytes, !replaced);
    QCOMPARE(contentOf(oldB) == contentOf(b), replaced);
    // The drawings go with their picture: a's replace the old a's, and
    // those left by an older b go to the trash rather than onto b.
    QCOMPARE(contentOf(annotationsOf(oldA)),
             replaced ? contentOf(annotationsOf(a)) : QByteArray("{\"drawings\": \"of the old a\"}"));
    // On replacing, old b's drawings would otherwise be left beside the new b, so they are moved
    // to the trash, where their content is checked next.
    QCOMPARE(QFileInfo::exists(annotationsOf(oldB)), !replaced);
    if (replaced)
        QCOMPARE(contentOf(trashed(annotationsOf(oldB))), QByteArray("{\"drawings\": \"of an older b\"}"));

    const QString bothA = out.filePath(QStringLiteral("a_1.jpg"));
    const QString bothB = out.filePath(QStringLiteral("b_1.png"));
    QCOMPARE(QFileInfo::exists(bothA), keptBoth);
    QCOMPARE(QFileInfo::exists(bothB), keptBoth);
    if (keptBoth) {
        QCOMPARE(contentOf(bothA), contentOf(a));
        QCOMPARE(contentOf(annotationsOf(bothA)), contentOf(annotationsOf(a)));
        // b has no drawings, so its kept-both copy gets none, while the old files stay untouched.
        QVERIFY(!QFileInfo::exists(annotationsOf(bothB)));
        QCOMPARE(contentOf(oldA), oldABytes);
        QCOMPARE(contentOf(oldB), oldBBytes);
    }
    QCOMPARE(contentOf(out.filePath(QStringLiteral("c.jpg"))) == contentOf(c), unclashedCopied);
    // After Cancel the folder is not opened. Any other answer opens it once.
    QCOMPARE(desktop.urls.size(), answer == QLatin1String("Cancel") ? 0 : 1);
    // Save All never removes or moves the source pictures.
    for (const QString &photo : {a, b, c})
        QVERIFY(QFileInfo::exists(photo));
}

void TestPhotoView::saveAsTakesTheDrawingsAlong_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a copy") << "copy.jpg";
    QTest::newRow("converted") << "copy.png";
}

void TestPhotoView::saveAsTakesTheDrawingsAlong()
{
    QFETCH(QString, name);
    const QString source = makePicture(dir.filePath(QStringLiteral("drawn.jpg")), QSize(64, 48));
    writeFile(annotationsOf(source), "{\"drawings\": 1}");
    auto v = view();
    v->show();
    v->new_file(source);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    QTemporaryDir out;
    auto answerer = answerFileDialog(out.path(), name);
    MenuChooser chooser(QStringLiteral("Save as"));
    v->ShowContextMenu(v->visualRect(target).center());
    QTRY_COMPARE(answerer->answered, 1);
    QTRY_VERIFY(QFileInfo::exists(out.filePath(name)));
    // The drawings follow the copy, whether it was copied or converted, and the source keeps its
    // own.
    QCOMPARE(contentOf(annotationsOf(out.filePath(name))), QByteArray("{\"drawings\": 1}"));
    QCOMPARE(contentOf(annotationsOf(source)), QByteArray("{\"drawings\": 1}"));
}

void TestPhotoView::sameNamesKeepTheirOwnThumbnails_data()
{
    QTest::addColumn<int>("removed");
    QTest::newRow("the first removed") << 0;
    QTest::newRow("the second removed") << 1;
}

void TestPhotoView::sameNamesKeepTheirOwnThumbnails()
{
    QFETCH(int, removed);
    QDir().mkpath(dir.filePath(QStringLiteral("A")));
    QDir().mkpath(dir.filePath(QStringLiteral("B")));
    // Two pictures with the same file name in different folders, one red and one blue.
    const QStringList photos = {makePicture(dir.filePath(QStringLiteral("A/same.jpg")), QSize(200, 150), Qt::red),
                                makePicture(dir.filePath(QStringLiteral("B/same.jpg")), QSize(200, 150), Qt::blue)};
    const QList<QColor> colours = {Qt::red, Qt::blue};
    auto v = view();
    v->show();
    for (const QString &photo : photos)
        v->new_file(photo);
    const QStringList thumbnails = {PhotoView::thumbnailPath(photos.at(0)), PhotoView::thumbnailPath(photos.at(1))};
    // The two must not share a thumbnail path, or one entry would show the other's colour.
    QVERIFY(thumbnails.at(0) != thumbnails.at(1));
    for (int row = 0; row < 2; ++row) {
        QVERIFY(near(QImage(thumbnails.at(row)).pixelColor(10, 10), colours.at(row)));
        QVERIFY2(near(iconColour(*v, row), colours.at(row)), qPrintable(iconColour(*v, row).name()));
    }

    const QModelIndex target = modelOf(*v)->index(removed, 0);
    v->setCurrentIndex(target);
    MenuChooser chooser(QStringLiteral("Delete"));
    v->ShowContextMenu(v->visualRect(target).center());
    QCOMPARE(v->count(), 1);
    const int kept = 1 - removed;
    // Deleting one entry removes only its own thumbnail. The remaining row 0 still shows its own
    // colour.
    QVERIFY(!QFileInfo::exists(thumbnails.at(removed)));
    QVERIFY(QFileInfo::exists(thumbnails.at(kept)));
    QVERIFY(near(iconColour(*v, 0), colours.at(kept)));

    // A later run shows the one left with its own thumbnail.
    v.reset();
    auto again = view();
    again->loadData();
    QCOMPARE(again->count(), 1);
    QVERIFY(near(iconColour(*again, 0), colours.at(kept)));
}

void TestPhotoView::replacedPictureGetsANewThumbnail()
{
    const QString photo = makePicture(dir.filePath(QStringLiteral("again.jpg")), QSize(200, 150), Qt::red);
    {
        auto v = view();
        v->new_file(photo);
    }
    const QString before = PhotoView::thumbnailPath(photo);
    QVERIFY(QFileInfo::exists(before));
    // Another picture under the same name, as a copy over it leaves it.
    QFile::remove(photo);
    // A new file under the old name: thumbnailPath must change, so the old thumbnail is not reused
    // for it.
    makePicture(photo, QSize(300, 150), Qt::green);
    auto v = view();
    v->loadData();
    QVERIFY(near(iconColour(*v, 0), Qt::green));
    QVERIFY(PhotoView::thumbnailPath(photo) != before);
    // The new 300x150 picture gives a 144x72 thumbnail.
    QCOMPARE(QImage(PhotoView::thumbnailPath(photo)).size(), QSize(144, 72));
}

void TestPhotoView::formerThumbnailNamesAreStillRead_data()
{
    QTest::addColumn<bool>("olderThanPicture");
    QTest::newRow("made after its picture: read") << false;
    QTest::newRow("older than the picture: another picture's, made anew") << true;
}

void TestPhotoView::formerThumbnailNamesAreStillRead()
{
    QFETCH(bool, olderThanPicture);
    QDir().mkpath(PhotoView::dataFolder());
    // A thumbnail named after the bare file name directly in the data folder. It is used only if
    // it is newer than the picture.
    const QString former = PhotoView::dataFolder() + QStringLiteral("/old.jpg");
    const QString photo = dir.filePath(QStringLiteral("old.jpg"));
    if (olderThanPicture) {
        makePicture(former, QSize(144, 108), Qt::magenta);
        // One day older than the picture, so it belongs to an earlier picture and a new green
        // thumbnail is made at thumbnailPath.
        QVERIFY(setModified(former, QDateTime::currentDateTime().addDays(-1)));
        makePicture(photo, QSize(400, 300), Qt::green);
    } else {
        makePicture(photo, QSize(400, 300), Qt::green);
        QVERIFY(setModified(photo, QDateTime::currentDateTime().addDays(-1)));
        makePicture(former, QSize(144, 108), Qt::magenta);
    }
    writeList({photo});
    auto v = view();
    v->loadData();
    QVERIFY2(near(iconColour(*v, 0), olderThanPicture ? QColor(Qt::green) : QColor(Qt::magenta)),
             qPrintable(iconColour(*v, 0).name()));
    // A new file at thumbnailPath appears only when the former thumbnail was rejected.
    QCOMPARE(QFileInfo::exists(PhotoView::thumbnailPath(photo)), olderThanPicture);
    QVERIFY(QFileInfo::exists(former)); // never removed: another entry may show it
}

void TestPhotoView::brokenThumbnailIsNeverReused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << jpegClaiming(144, 108).left(40);
}

void TestPhotoView::brokenThumbnailIsNeverReused()
{
    QFETCH(QByteArray, content);
    const QString photo = makePicture(dir.filePath(QStringLiteral("p.jpg")), QSize(200, 150), Qt::blue);
    QDir().mkpath(ThumbnailCache(PhotoView::dataFolder()).thumbnailFolder());
    // A broken file placed where the thumbnail belongs, so the view finds it in place.
    writeFile(PhotoView::thumbnailPath(photo), content);
    writeList({photo});
    auto v = view();
    v->loadData();
    QVERIFY(near(iconColour(*v, 0), Qt::blue));
    // The broken thumbnail is made anew: 200x150 scaled to 144 wide gives 144x108.
    QCOMPARE(QImage(PhotoView::thumbnailPath(photo)).size(), QSize(144, 108));
}

void TestPhotoView::fullDiskLeavesNoBrokenThumbnail()
{
    const QString photo = makePicture(dir.filePath(QStringLiteral("big.png")), QSize(1000, 750), Qt::darkGreen);
    auto v = view();
    {
        FileSizeLimit limit(64); // less than any thumbnail takes
        v->new_file(photo);
    }
    QCOMPARE(v->count(), 1);
    // Shown all the same, from memory; nothing broken is kept for later.
    QVERIFY(near(iconColour(*v, 0), Qt::darkGreen));
    QCOMPARE(thumbnailFiles(), QStringList());
    auto again = view(QStringLiteral("scratch"));
    again->new_file(photo);
    // Without the limit, a new view writes the thumbnail: 1000x750 scales to 144x108.
    QCOMPARE(QImage(PhotoView::thumbnailPath(photo)).size(), QSize(144, 108));
}

void TestPhotoView::unchangedListIsNeverWritten()
{
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")));
    writeList({a});
    const QString list = PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db");
    {
        auto v = view();
        v->loadData();
        QCOMPARE(v->count(), 1);
        // Meanwhile another instance adds a capture to the list.
        writeList({a, dir.filePath(QStringLiteral("b.jpg"))});
    }
    QCOMPARE(pathsInList(), (QStringList{a, dir.filePath(QStringLiteral("b.jpg"))}));
    {
        auto v = view();
        v->loadData();
        v->new_file(makePicture(dir.filePath(QStringLiteral("c.jpg"))));
    } // changed: written
    // This time the view read a and b, then added c, so all three are written.
    QCOMPARE(pathsInList().size(), 3);
}

void TestPhotoView::missingEntriesStayAndAreShownMissing()
{
    // The second photo is on a drive that is not mounted.
    const QString here = makePicture(dir.filePath(QStringLiteral("here.jpg")));
    const QString away = dir.filePath(QStringLiteral("drive/away.jpg"));
    writeList({here, away});
    auto v = view();
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    v->loadData();
    QCOMPARE(v->count(), 2);
    const QModelIndex missing = modelOf(*v)->index(1, 0);
    QVERIFY(modelOf(*v)->index(0, 0).data(GalleryModel::PresentRole).toBool());
    QVERIFY(!missing.data(GalleryModel::PresentRole).toBool());
    // The tooltip starts with the path and a newline, followed by a line saying the file cannot be
    // found.
    QVERIFY(missing.data(Qt::ToolTipRole).toString().startsWith(away + QLatin1Char('\n')));
    QVERIFY(missing.data(Qt::ToolTipRole).toString().contains(QLatin1String("cannot be found")));
    QCOMPARE(missing.data(Qt::DisplayRole).toString(), QStringLiteral("away.jpg"));
    QVERIFY(qvariant_cast<QIcon>(missing.data(Qt::DecorationRole)).isNull());

    // No large picture for it, and opening it says why nothing opens.
    QSignalSpy in(v.get(), SIGNAL(mouseInItem(const QString &)));
    QSignalSpy out(v.get(), SIGNAL(mouseOutItem()));
    QMouseEvent move(QEvent::MouseMove, v->visualRect(missing).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &move);
    // Hovering a missing entry announces no picture but does emit mouseOutItem, so any picture
    // shown before is hidden.
    QCOMPARE(in.count(), 0);
    QCOMPARE(out.count(), 1);
    {
        MessageBoxAnswerer boxes;
        // Opening it shows one message naming the path and creates no preview.
        v->OpenItem(missing);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(away), qPrintable(boxes.texts.first()));
    }
    QVERIFY(v->previews.isEmpty());
    // Preview windows step over it.
    QCOMPARE(GalleryModel::presentRow(v->galleryModel()->entries(), 1, 1), -1);
    QCOMPARE(GalleryModel::presentRow(v->galleryModel()->entries(), 1, -1), 0);
    QVERIFY(!v->photoAt(1)->isPresent());

    v.reset(); // nothing changed: the list stays as it was
    QCOMPARE(pathsInList(), (QStringList{here, away}));
}

void TestPhotoView::missingEntriesAreRemovedOnPurpose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("left");
    // b.jpg and d.jpg are missing. The menu entry removes both after Yes, while the Delete key
    // removes only the selected b.
    QTest::newRow("remove missing entries, yes") << "menu" << "yes" << QStringList{"a.jpg", "c.jpg"};
    QTest::newRow("remove missing entries, no") << "menu" << "no" << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg"};
    QTest::newRow("delete key on one of them") << "key" << "yes" << QStringList{"a.jpg", "c.jpg", "d.jpg"};
}

void TestPhotoView::missingEntriesAreRemovedOnPurpose()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(QStringList, left);
    const QString a = makePicture(dir.filePath(QStringLiteral("a.jpg")));
    const QString c = makePicture(dir.filePath(QStringLiteral("c.jpg")));
    writeList({a, dir.filePath(QStringLiteral("gone/b.jpg")), c, dir.filePath(QStringLiteral("gone/d.jpg"))});
    auto v = view();
    v->show();
    v->loadData();
    MessageBoxAnswerer boxes(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No);
    if (how == QLatin1String("menu")) {
        v->setCurrentIndex(modelOf(*v)->index(0, 0));
        MenuChooser chooser(QStringLiteral("Remove missing entries"));
        v->ShowContextMenu(v->visualRect(modelOf(*v)->index(0, 0)).center());
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Remove missing entries")});
        // The question states how many entries are missing, here 2.
        QVERIFY2(boxes.texts.first().contains(QLatin1String("cannot be found: 2.")), qPrintable(boxes.texts.first()));
    } else {
        v->selectionModel()->select(modelOf(*v)->index(1, 0), QItemSelectionModel::Select);
        QTest::keyClick(v.get(), Qt::Key_Delete);
    }
    QStringList names;
    for (int row = 0; row < v->count(); ++row)
        names << QFileInfo(v->pathAt(row)).fileName();
    QCOMPARE(names, left);
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList().size(), left.size(), 10000);
    // Removing missing entries never touches the files that exist.
    QVERIFY(QFileInfo::exists(a) && QFileInfo::exists(c));
}

void TestPhotoView::missingEntryComesBackWithItsDrive()
{
    const QString away = dir.filePath(QStringLiteral("drive/photo.jpg"));
    writeList({away});
    auto v = view();
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    v->loadData();
    const QModelIndex entry = modelOf(*v)->index(0, 0);
    QVERIFY(!entry.data(GalleryModel::PresentRole).toBool());
    QDir().mkpath(dir.filePath(QStringLiteral("drive")));
    makePicture(away, QSize(200, 150), Qt::blue); // mounted again
    // The view notices by itself when the file appears; the test waits up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(entry.data(GalleryModel::PresentRole).toBool(), 20000);
    QVERIFY(near(iconColour(*v, 0), Qt::blue));
    // Once present, the tooltip is the path alone, without the "cannot be found" line.
    QCOMPARE(entry.data(Qt::ToolTipRole).toString(), away);
}

void TestPhotoView::recordingIsListedWhileItRuns_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("listed");
    QTest::newRow("a recording") << QByteArray("ftyp and more") << 1;
    QTest::newRow("nothing reached the disk") << QByteArray() << 0;
}

void TestPhotoView::recordingIsListedWhileItRuns()
{
    QFETCH(QByteArray, written);
    QFETCH(int, listed);
    const QString video = dir.filePath(QStringLiteral("250314090503007.mp4"));
    makePicture(dir.filePath(QStringLiteral("250314090503007.jpg")));
    writeFile(video, QByteArray());
    auto v = view(QStringLiteral("VideolistView"));
    v->show();
    // The entry appears as soon as recording starts, marked in progress and with no duration yet.
    v->recordingStarted(video);
    QCOMPARE(v->count(), 1);
    QVERIFY(modelOf(*v)->index(0, 0).data(GalleryModel::InProgressRole).toBool());
    QVERIFY(!modelOf(*v)->index(0, 0).data(GalleryModel::DurationRole).isValid());
    // In the list while it runs: a crash or a kill loses none of it.
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(QStringLiteral("VideolistView")), QStringList{video}, 10000);

    writeFile(video, written);
    // Nothing reached the disk: the file is removed and recordingFinished drops the entry.
    // Otherwise new_file turns it into a normal, finished entry.
    if (written.isEmpty()) {
        QFile::remove(video);
        v->recordingFinished(video);
    } else {
        v->new_file(video); // as the window tells of a stopped recording
    }
    QCOMPARE(v->count(), listed);
    if (listed)
        QVERIFY(!modelOf(*v)->index(0, 0).data(GalleryModel::InProgressRole).toBool());
    // The list on disk follows the view's count either way.
    QTRY_COMPARE_WITH_TIMEOUT(pathsInList(QStringLiteral("VideolistView")).size(), listed, 10000);
}

void TestPhotoView::saveAsStartsAtThePhoto()
{
    QDir().mkpath(dir.filePath(QStringLiteral("session")));
    const QString photo = makePicture(dir.filePath(QStringLiteral("session/slide.png")));
    auto v = view();
    v->show();
    v->new_file(photo);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    QString folder, name, title, filter;
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        folder = dialog->directory().absolutePath();
        name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        title = dialog->windowTitle();
        filter = dialog->selectedNameFilter();
        // Rejected, so the test only looks at how the dialog was set up and nothing is saved.
        static_cast<QDialog *>(dialog)->reject();
    });
    MenuChooser chooser(QStringLiteral("Save as"));
    v->ShowContextMenu(v->visualRect(target).center());
    QTRY_COMPARE(answerer.answered, 1);
    // The dialog starts in the photo's own folder with its name filled in, and the filter matches
    // the photo's suffix.
    QCOMPARE(folder, dir.filePath(QStringLiteral("session")));
    QCOMPARE(name, QStringLiteral("slide.png"));
    QCOMPARE(title, QStringLiteral("Save as"));
    QCOMPARE(filter, QStringLiteral("*.png"));
}

void TestPhotoView::saveAllStartsInAFolderThatExists_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("startsThere");
    QTest::newRow("the last one used") << "@last" << true;
    QTest::newRow("the last one used is gone") << "@gone/away" << false;
    QTest::newRow("none used yet") << "" << false;
}

void TestPhotoView::saveAllStartsInAFolderThatExists()
{
    QFETCH(QString, last);
    QFETCH(bool, startsThere);
    // '@' stands for the temporary folder plus a slash, so "@last" becomes <dir>/last. The empty
    // row stays empty.
    last.replace(QLatin1Char('@'), dir.path() + QLatin1Char('/'));
    if (startsThere)
        QDir().mkpath(last);
    const QString photo = makePicture(dir.filePath(QStringLiteral("s.jpg")));
    auto v = view();
    v->show();
    v->new_file(photo);
    v->setSaveAllFolder(last);
    v->setCurrentIndex(modelOf(*v)->index(0, 0));
    QString folder, title;
    bool foldersOnly = false;
    QTemporaryDir out;
    DialogAnswerer<QFileDialog> answerer([&](QFileDialog *dialog) {
        folder = dialog->directory().absolutePath();
        title = dialog->windowTitle();
        foldersOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        dialog->setDirectory(out.path());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(out.path());
        static_cast<QDialog *>(dialog)->accept();
    });
    QSignalSpy chosen(v.get(), SIGNAL(saveAllFolderChosen(const QString &)));
    UrlCatcher desktop;
    MenuChooser chooser(QStringLiteral("Save All"));
    v->ShowContextMenu(v->visualRect(modelOf(*v)->index(0, 0)).center());
    QTRY_COMPARE(answerer.answered, 1);
    // The dialog must start in a folder that exists: the last one when it still exists, otherwise
    // some other existing folder.
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    if (startsThere)
        QCOMPARE(folder, last);
    QCOMPARE(title, QStringLiteral("Save All Into Folder"));
    QVERIFY(foldersOnly);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), out.path());
    // The chosen folder is both announced and kept as the start for the next Save All.
    QCOMPARE(v->saveAllFolder(), out.path()); // where the next one starts
}

void TestPhotoView::openContainingFolderWithoutFileManagerSaysSo()
{
    const QString photo = makePicture(dir.filePath(QStringLiteral("f.jpg")));
    auto v = view();
    v->show();
    v->new_file(photo);
    const QModelIndex target = modelOf(*v)->index(0, 0);
    v->setCurrentIndex(target);
    // No handler, and no xdg-open or any other opener to be found.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // With no UrlCatcher, QDesktopServices would look for an opener program. An empty PATH leaves
    // it none to find, and PATH is restored straight after.
    qputenv("PATH", QFile::encodeName(empty.path()));
    MessageBoxAnswerer boxes;
    MenuChooser chooser(QStringLiteral("Open containing folder"));
    v->ShowContextMenu(v->visualRect(target).center());
    qputenv("PATH", path);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QDir::toNativeSeparators(dir.path())), qPrintable(boxes.texts.first()));
    // The message begins with a fixed phrase and names the folder with native separators.
    QVERIFY(boxes.texts.first().startsWith(QLatin1String("No program to show the folder")));
}

void TestPhotoView::hoverPictureGoesWithItsEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Delete") << "Delete";
    QTest::newRow("Delete All") << "Delete All";
    QTest::newRow("Delete key") << "key";
}

void TestPhotoView::hoverPictureGoesWithItsEntry()
{
    QFETCH(QString, how);
    auto v = view();
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    v->new_file(makePicture(dir.filePath(QStringLiteral("h.jpg"))));
    const QModelIndex entry = modelOf(*v)->index(0, 0);
    QSignalSpy in(v.get(), SIGNAL(mouseInItem(const QString &)));
    QSignalSpy out(v.get(), SIGNAL(mouseOutItem()));
    QMouseEvent move(QEvent::MouseMove, v->visualRect(entry).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &move);
    QCOMPARE(in.count(), 1);
    MessageBoxAnswerer boxes(QMessageBox::Yes);
    v->setCurrentIndex(entry);
    if (how == QLatin1String("key")) {
        v->selectionModel()->select(entry, QItemSelectionModel::Select);
        QTest::keyClick(v.get(), Qt::Key_Delete);
    } else {
        MenuChooser chooser(how);
        v->ShowContextMenu(v->visualRect(entry).center());
    }
    QCOMPARE(v->count(), 0);
    // However the entry goes, mouseOutItem is emitted at least once.
    QVERIFY(out.count() >= 1); // the main window hides the picture on it
}

void TestPhotoView::listThatIsNoFileIsReportedOnce()
{
    // The list is a link to a FIFO: never written through, told once,
    // and the program goes on.
    QDir().mkpath(PhotoView::dataFolder());
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString list = PhotoView::dataFolder() + QStringLiteral("/PhotolistView.db");
    // The list path is made a symbolic link to the FIFO.
    QVERIFY(QFile::link(fifo, list));
    MessageBoxAnswerer boxes;
    {
        auto v = view();
        v->show();
        // Reading through the link to the FIFO must still report success.
        QVERIFY(v->loadData());
        v->new_file(makePicture(dir.filePath(QStringLiteral("a.jpg"))));
        // The first save after a change fails and is reported once, naming the list path.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        QVERIFY2(boxes.texts.first().contains(list), qPrintable(boxes.texts.first()));
        v->new_file(makePicture(dir.filePath(QStringLiteral("b.jpg"))));
        // A second failure straight after is not reported again, and both entries stay in the
        // view.
        QVERIFY(!v->saveData()); // tried again at once: not told again
        QCOMPARE(v->count(), 2);
    }
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(QFileInfo(list).isSymLink());
    // The save never replaced the link or the FIFO with a regular file.
    QVERIFY(!QFileInfo(fifo).isFile() && QFileInfo::exists(fifo));
}

ORVELLE_TEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
