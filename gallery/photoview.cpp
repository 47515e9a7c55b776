/*
 * Shows a gallery as a grid of icons and turns the user's clicks, keys and menu choices into
 * changes to the model it owns. The model is given the thumbnail cache, and the store is given the
 * model and a list file named after the view's object name. Loading and saving go through that
 * store. Recordings, new captures and files found by a background folder scan enter the model
 * through append or appendEntries, and deletions and menu commands leave through removeEntries.
 * Files are checked for presence when an entry is opened, copied or saved, and a timer repaints
 * while some entry is missing.
 */
#include "photoview.h"

#include "platform/failurereport.h"

#include "fileoperations.h"
#include "gallerydelegate.h"
#include "gallerymodel.h"
#include "galleryfiles.h"
#include "gallerystore.h"
#include "photo.h"
#include "picturedecoder.h"
#include "videodurations.h"
#include "player/player.h"
#include "preview/previewwindow.h"

#include "platform/logcategories.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
    , m_thumbnails(dataFolder())
    , m_model(std::make_unique<GalleryModel>(&m_thumbnails))
    , m_store(std::make_unique<GalleryStore>(m_model.get()))
    , globe(QStringLiteral(":/icons/globe.png"))
{
    setMouseTracking(true);
    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(148, 160));
    setIconSize(QSize(ThumbnailCache::Width, ThumbnailCache::Width));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setModel(m_model.get());
    // Every thumbnail gets a box of the 4:3 of most microscope cameras.
    const QSize thumbnailBox(ThumbnailCache::Width, ThumbnailCache::Width * 3 / 4);
    setItemDelegate(new GalleryDelegate(thumbnailBox, this));
    // Parented to the view, so it is deleted with it; the model only borrows it.
    m_durations = new VideoDurations(this);
    m_model->setDurations(m_durations);

    openAction = new QAction(this);
    openFolderAction = new QAction(this);
    saveAsAction = new QAction(this);
    saveAllAction = new QAction(this);
    copyAction = new QAction(this);
    deleteAction = new QAction(this);
    deleteAllAction = new QAction(this);
    removeMissingAction = new QAction(this);
    // Gives the actions their texts, so all of them must exist first.
    retranslateUi();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(const QPoint &)), this,
            SLOT(ShowContextMenu(const QPoint &)));

    // The list file is named after the view, which the form names after
    // building it.
    auto nameList = [this] { m_store->setListFile(dataFolder(), objectName() + QStringLiteral(".db")); };
    // Run now for the name the view has at construction, and again on every rename; setListFile
    // also lifts the store's refusal to write.
    nameList();
    connect(this, &QObject::objectNameChanged, this, nameList);
    connect(m_store.get(), &GalleryStore::saveFailed, this, &PhotoView::warnUnwritable);

    // The large picture of an entry that is gone would look like a frozen
    // live view.
    connect(m_model.get(), SIGNAL(rowsRemoved(const QModelIndex &, int, int)), this,
            SIGNAL(mouseOutItem()));
    connect(m_model.get(), SIGNAL(modelReset()), this, SIGNAL(mouseOutItem()));

    // An entry greyed while its drive was away shows again soon after it
    // is back; only the entries on screen are looked at.
    m_presenceTimer.setInterval(GalleryModel::PresenceMs + 500);
    connect(&m_presenceTimer, &QTimer::timeout, this, &PhotoView::refreshPresence);
    m_presenceTimer.start();
}

PhotoView::~PhotoView()
{
    for (QThread *scan : qAsConst(m_scans)) {
        // A folder that does not answer must not hold the end up: the
        // thread is left to the end of the process.
        if (!scan->wait(ScanWaitMs))
            scan->setParent(nullptr);
    }
    // Writes only when the entries changed since they were last read or written.
    saveData();
}

bool PhotoView::isVideoView() const
{
    // The video gallery is told apart by its object name alone.
    return objectName() == QLatin1String("VideolistView");
}

QString PhotoView::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PhotoView::thumbnailPath(const QString &path)
{
    // A cache made on the spot for the data folder, so the path can be worked out without a view.
    return ThumbnailCache(dataFolder()).thumbnailPath(path);
}

QString PhotoView::listFilePath() const
{
    return m_store->listPath();
}

QString PhotoView::strippedName(const QString &path)
{
    return QFileInfo(path).fileName();
}

void PhotoView::retranslateUi()
{
    openAction->setText(tr("Open"));
    openFolderAction->setText(tr("Open containing folder"));
    saveAsAction->setText(tr("Save as"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
    saveAllAction->setText(tr("Save All"));
    removeMissingAction->setText(tr("Remove missing entries"));
}

// Entries and the list file

bool PhotoView::appendIcon(Photo *photo)
{
    // Owns the record from here on; the thumbnail is prepared before the row appears, and the
    // result is true in every case.
    std::unique_ptr<Photo> owned(photo);
    m_thumbnails.prepare(owned->get_fullpath());
    m_model->append(std::move(owned));
    return true;
}

void PhotoView::new_file(const QString &path)
{
    // A path marked as recording is finished rather than listed a second time.
    if (m_model->isInProgress(path)) {
        recordingFinished(path);
        return;
    }
    appendIcon(new Photo(path));
    scrollToBottom();
}

void PhotoView::recordingStarted(const QString &path)
{
    // An empty path, or one already marked, changes nothing, so the same start reported twice
    // gives a single row.
    if (path.isEmpty() || m_model->isInProgress(path))
        return;
    m_model->setInProgress(path, true);
    if (m_model->rowOf(path) < 0)
        appendIcon(new Photo(path));
    scrollToBottom();
}

void PhotoView::recordingFinished(const QString &path)
{
    // Read before the mark is cleared; it decides between listing the file now and updating the
    // row made when recording began.
    const bool listedWhileRecording = m_model->isInProgress(path);
    m_model->setInProgress(path, false);
    if (!listedWhileRecording) {
        // new_file finds the mark already cleared, so it appends a row instead of coming back
        // here.
        new_file(path);
        return;
    }
    const int row = m_model->rowOf(path);
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0) {
        // Nothing of it reached the disk: there is nothing to list.
        m_model->removeEntries({row});
        return;
    }
    // The recording now has content, so its icon is built and the row is redrawn.
    m_thumbnails.prepare(path);
    m_model->refreshDecoration(row);
}

void PhotoView::adoptCaptures(const QStringList &folders)
{
    // A folder of many captures, or a network folder slow to answer, must
    // not hold the window up: the folders are read on a thread of their own.
    const QStringList listed = m_model->paths();
    const bool videos = isVideoView();
    // The list's modification time from the last load, or an invalid time after a damaged list,
    // handed to the scan.
    const QDateTime since = m_listWritten;
    // Shared so that the result written on the scan thread is still there when the finished
    // handler runs on the window's thread.
    auto found = std::make_shared<QStringList>();
    QThread *scan = QThread::create([=] { *found = GalleryFiles::unlistedCaptures(folders, videos, listed, since); });
    // Owned by the view, so a scan that ends in time is deleted with it; the destructor unparents
    // one that does not.
    scan->setParent(this);
    connect(scan, &QThread::finished, this, [this, scan, found] {
        // Taken out of m_scans before it is deleted, so the destructor never waits on a deleted
        // thread.
        m_scans.removeOne(scan);
        scan->deleteLater();
        adopt(*found);
    });
    m_scans << scan;
    scan->start(QThread::LowPriority);
}

void PhotoView::adopt(const QStringList &found)
{
    // Entries added while the folders were read are not taken twice.
    QSet<QString> listed;
    if (!found.isEmpty()) {
        // Listed paths are cleaned so that one file written two ways matches; found paths are
        // compared as the scan gave them.
        for (const QString &path : m_model->paths())
            listed.insert(QDir::cleanPath(path));
    }
    GalleryModel::PhotoList adopted;
    for (const QString &path : found) {
        if (listed.contains(path))
            continue;
        // Also keeps a path that appears twice in found from being adopted twice.
        listed.insert(path);
        adopted.push_back(std::make_unique<Photo>(path));
        qCInfo(lcGallery).noquote() << QStringLiteral("Listing %1, which was in no list").arg(path);
    }
    // Counted before the list is moved into the model.
    const int count = int(adopted.size());
    m_model->appendEntries(std::move(adopted));
    emit capturesAdopted(count);
}

bool PhotoView::loadData()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QFileInfo list(listFilePath());
    // Taken before loading; later folder scans receive this time.
    m_listWritten = list.exists() ? list.lastModified() : QDateTime();
    // Building and showing a text for every entry of a large gallery cost
    // more than reading it: the splash hears of the first, then of one
    // now and then, and of the last.
    QElapsedTimer shown;
    QString lastPath, lastPercent;
    auto tell = [this](const QString &path, const QString &percent) {
        emit loadProgress(QObject::tr("Loading...") + strippedName(path) + QStringLiteral("  :  ") + percent);
    };
    const bool sound = m_store->load([&](const QString &path, const QString &percent) {
        lastPath = path;
        lastPercent = percent;
        // The first record is always told; after that, a record is told only once
        // ProgressIntervalMs has passed since the last one told. lastPath is cleared when a record
        // is told, so the final record is told afterwards only if it was skipped.
        if (shown.isValid() && shown.elapsed() < ProgressIntervalMs)
            return;
        shown.start();
        tell(path, percent);
        lastPath.clear();
    });
    if (!lastPath.isEmpty())
        tell(lastPath, lastPercent);
    // What a damaged list lost may be anywhere in time.
    if (!sound)
        m_listWritten = QDateTime();
    QApplication::restoreOverrideCursor();
    // True even for a damaged list: the damage only clears m_listWritten, which widens the later
    // scan.
    return true;
}

bool PhotoView::saveData()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Writes only if something changed; a failure reaches warnUnwritable once until a save
    // succeeds.
    const bool written = m_store->saveChanges();
    QApplication::restoreOverrideCursor();
    return written;
}

void PhotoView::warnUnwritable(const QString &path, const QString &reason)
{
    FailureReport::warn(this, QString(), tr("Cannot write file %1: %2.").arg(path, reason));
}

// Selection

QList<int> PhotoView::selectedRows() const
{
    QList<int> rows;
    if (selectionModel()) {
        // One index per selected row, since a list view has one column, and not necessarily in row
        // order.
        for (const QModelIndex &index : selectionModel()->selectedIndexes())
            rows << index.row();
    }
    return rows;
}

QStringList PhotoView::selectedPaths() const
{
    QList<int> rows = selectedRows();
    // Sorted so the paths follow the gallery's order, whatever order the user selected in.
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (int row : rows)
        paths << pathAt(row);
    return paths;
}

void PhotoView::addSelectionCommand(QAction *command)
{
    m_selectionCommands.append(command);
}

bool PhotoView::is_selection() const
{
    return selectionModel() && !selectionModel()->selectedIndexes().isEmpty();
}

void PhotoView::remove_selected_items()
{
    if (!is_selection())
        return;
    const int answer = QMessageBox::question(this, tr("Remove Pictures"),
                                             tr("Do you really want to remove the selected photos?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // removeEntries takes the rows in any order.
    m_model->removeEntries(selectedRows());
}

void PhotoView::removeMissingEntries()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Looks at every file, which can take long on an absent network folder, hence the wait cursor.
    const QList<int> missing = m_model->missingRows();
    QApplication::restoreOverrideCursor();
    // Repaints so the presence just looked at shows without waiting for the timer.
    viewport()->update();
    if (missing.isEmpty()) {
        QMessageBox::information(this, tr("Remove missing entries"),
                                 tr("The files of all entries can be found."));
        return;
    }
    // The default button here is No, unlike the question for removing selected entries.
    const int answer = QMessageBox::question(
        this, tr("Remove missing entries"),
        tr("Entries whose files cannot be found: %1.\nIs their drive or network folder connected?\n"
           "Remove these entries from the gallery? The files themselves are not touched.")
            .arg(missing.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_model->removeEntries(missing);
}

bool PhotoView::refuseMissing(int row, const QString &title)
{
    // A row without a record is refused in the same way as a missing file.
    if (m_model->photoAt(row) && m_model->photoAt(row)->isPresent())
        return false;
    viewport()->update();
    QMessageBox::warning(this, title,
                         tr("%1 cannot be found. Is its drive or network folder connected?")
                             .arg(QDir::toNativeSeparators(pathAt(row))));
    return true;
}

void PhotoView::refreshPresence()
{
    // Hidden views, and galleries where nothing was missing at the last look, are not repainted;
    // the repaint lets the model look again at the rows on screen.
    if (isVisible() && m_model->hasMissing())
        viewport()->update();
}

// Opening

void PhotoView::OpenItem(const QModelIndex &index)
{
    if (!index.isValid() || refuseMissing(index.row(), tr("Open")))
        return;
    if (!isVideoView()) {
        openPreview(index.row());
        return;
    }
    QString path = pathAt(index.row());
    // The last four characters of the listed path are replaced with the video suffix, so a path
    // ending in a dot and a three-letter extension keeps its base name.
    path = path.left(path.size() - 4) + GalleryFiles::videoSuffix();
    // One player per video path: opening it again brings the existing window forward.
    if (Player *open = players.value(path)) {
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *player = new Player(this, path);
    players.insert(path, player);
    player->show();
}

void PhotoView::openPreview(int row)
{
    const QString key = pathAt(row);
    // One preview per entry path; the active window is minimised before the existing preview is
    // maximised.
    if (PreviewWindow *open = previews.value(key)) {
        if (QWidget *active = QApplication::activeWindow())
            active->showMinimized();
        open->showMaximized();
        return;
    }
    // Has no parent, so it is a window of its own; it steps through the model's own list and is
    // given the previews map.
    auto *window = new PreviewWindow(nullptr, m_model->entries(), row, previews);
    window->showNormal();
    previews.insert(key, window);
}

void PhotoView::closePreviews()
{
    // A copy is iterated, so changes made to previews while windows are deleted do not disturb the
    // loop.
    const QList<PreviewWindow *> windows = previews.values();
    for (PreviewWindow *window : windows)
        delete window;
}

// Events

void PhotoView::mouseDoubleClickEvent(QMouseEvent *)
{
    // Opens the current index, not necessarily the entry under the pointer.
    OpenItem(currentIndex());
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // A missing entry has no picture to show; its tool tip tells why.
    if (!index.isValid() || !index.data(GalleryModel::PresentRole).toBool())
        emit mouseOutItem();
    else
        emit mouseInItem(pathAt(index.row()));
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    // Delete and Backspace both ask before removing the selection, and the signal is emitted even
    // when the user declines.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        remove_selected_items();
        emit photoViewDeletePressed();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    // Ignored after the base class has handled it, so Qt also passes the key on to the parent
    // widget.
    event->ignore();
}

void PhotoView::enterEvent(QEvent *)
{
}

void PhotoView::leaveEvent(QEvent *)
{
    emit mouseOutItem();
}

// Context menu

void PhotoView::ShowContextMenu(const QPoint &pos)
{
    // No menu appears without a current index, even when the pointer is over an entry.
    if (!currentIndex().isValid())
        return;
    QMenu menu(this);
    menu.addAction(openAction);
    menu.addAction(openFolderAction);
    menu.addAction(saveAsAction);
    menu.addAction(saveAllAction);
    // Copy is offered only in the picture gallery, since it decodes a picture.
    if (!isVideoView())
        menu.addAction(copyAction);
    menu.addSeparator();
    menu.addAction(removeMissingAction);
    menu.addSeparator();
    menu.addAction(deleteAction);
    // Apart from Delete: one slip of the mouse must not take the whole gallery.
    menu.addSeparator();
    menu.addAction(deleteAllAction);
    if (!m_selectionCommands.isEmpty()) {
        menu.addSeparator();
        menu.addActions(m_selectionCommands);
    }
    QAction *chosen = menu.exec(mapToGlobal(pos));
    if (!chosen)
        return;

    // The entry under the pointer, which can differ from the current index checked above; the
    // actions that need an entry check its validity themselves.
    const QModelIndex target = indexAt(pos);
    const QString path = pathAt(target.row());
    if (chosen == openAction)
        OpenItem(target);
    else if (chosen == openFolderAction)
        openContainingFolder(target);
    else if (chosen == copyAction)
        copyToClipboard(target);
    else if (chosen == deleteAction)
        deleteItem(target);
    else if (chosen == deleteAllAction)
        deleteAll();
    else if (chosen == removeMissingAction)
        removeMissingEntries();
    else if (chosen == saveAllAction)
        saveAll();
    else if (chosen == saveAsAction && target.isValid() && !refuseMissing(target.row(), tr("Save as")))
        FileOperations::saveAs(this, path);
}

void PhotoView::saveAll()
{
    // Empty when the user cancels; otherwise the folder is remembered, offered next time and
    // announced.
    const QString folder = FileOperations::saveAll(this, m_model->paths(), m_photoFolder, m_saveAllFolder);
    if (folder.isEmpty())
        return;
    m_saveAllFolder = folder;
    emit saveAllFolderChosen(folder);
}

void PhotoView::copyToClipboard(const QModelIndex &target)
{
    if (!target.isValid() || refuseMissing(target.row(), tr("Copy")))
        return;
    // Decodes the file itself rather than using the thumbnail.
    QApplication::clipboard()->setImage(PictureDecoder(pathAt(target.row())).read());
}

void PhotoView::openContainingFolder(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    const QString folder = QFileInfo(pathAt(target.row())).absolutePath();
    const QString shown = QDir::toNativeSeparators(folder);
    // Checked first, so an absent drive gets its own message rather than a failed open.
    if (!QFileInfo(folder).isDir()) {
        QMessageBox::warning(this, tr("Open containing folder"),
                             tr("The folder %1 cannot be found. Is its drive or network folder connected?")
                                 .arg(shown));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::warning(this, tr("Open containing folder"),
                             tr("No program to show the folder %1 was found. Install a file manager, "
                                "or open the folder yourself.")
                                 .arg(shown));
}

void PhotoView::deleteItem(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    const QString path = pathAt(target.row());
    // Its name is worked out from the picture, which is about to go.
    m_thumbnails.remove(path);
    // The row is removed only when moveToTrash reports something as moved.
    if (!FileOperations::moveToTrash(this, tr("Delete"), {path}).isEmpty())
        m_model->removeEntries({target.row()});
}

void PhotoView::deleteAll()
{
    if (!FileOperations::confirmDeleteAll(this, count()))
        return;
    const QStringList paths = m_model->paths();
    // The thumbnails of all entries are dropped before the move, as for a single delete.
    for (const QString &path : paths)
        m_thumbnails.remove(path);
    // The result of moveToTrash is passed as the rows to remove, so only the entries it reports
    // are taken out.
    m_model->removeEntries(FileOperations::moveToTrash(this, tr("Delete All"), paths));
}

void PhotoView::add_globe(int row)
{
    const QString path = pathAt(row);
    // A null path means there is no entry, and nothing is overlaid.
    if (path.isNull())
        return;
    // The overlay changes the cached icon, so the row is then told to redraw it.
    m_thumbnails.overlay(path, globe);
    m_model->refreshDecoration(row);
}
