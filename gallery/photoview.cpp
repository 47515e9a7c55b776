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

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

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
    m_durations = new VideoDurations(this);
    m_model->setDurations(m_durations);

    openAction = new QAction(this);
    openFolderAction = new QAction(this);
    saveAsAction = new QAction(this);
    saveAllAction = new QAction(this);
    copyAction = new QAction(this);
    deleteAction = new QAction(this);
    deleteAllAction = new QAction(this);
    retranslateUi();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(const QPoint &)), this,
            SLOT(ShowContextMenu(const QPoint &)));

    // The list file is named after the view, which the form names after
    // building it.
    auto nameList = [this] { m_store->setListFile(dataFolder(), objectName() + QStringLiteral(".db")); };
    nameList();
    connect(this, &QObject::objectNameChanged, this, nameList);
    connect(m_store.get(), &GalleryStore::saveFailed, this, &PhotoView::warnUnwritable);
}

PhotoView::~PhotoView()
{
    saveData();
}

bool PhotoView::isVideoView() const
{
    return objectName() == QLatin1String("VideolistView");
}

QString PhotoView::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PhotoView::thumbnailPath(const QString &path)
{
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
}

// Entries and the list file

bool PhotoView::appendIcon(Photo *photo)
{
    std::unique_ptr<Photo> owned(photo);
    m_thumbnails.prepare(owned->get_fullpath());
    m_model->append(std::move(owned));
    return true;
}

void PhotoView::new_file(const QString &path)
{
    appendIcon(new Photo(path));
    scrollToBottom();
}

bool PhotoView::loadData()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_store->load([this](std::unique_ptr<Photo> photo, const QString &percent) {
        const QString name = strippedName(photo->get_fullpath());
        appendIcon(photo.release());
        emit loadProgress(QObject::tr("Loading...") + name + QStringLiteral("  :  ") + percent);
    });
    QApplication::restoreOverrideCursor();
    return true;
}

bool PhotoView::saveData()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = m_store->save();
    QApplication::restoreOverrideCursor();
    if (!written)
        warnUnwritable(m_store->listPath(), m_store->errorString());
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
        for (const QModelIndex &index : selectionModel()->selectedIndexes())
            rows << index.row();
    }
    return rows;
}

QStringList PhotoView::selectedPaths() const
{
    QList<int> rows = selectedRows();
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
    m_model->removeEntries(selectedRows());
}

// Opening

void PhotoView::OpenItem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (!isVideoView()) {
        openPreview(index.row());
        return;
    }
    QString path = index.data(Qt::ToolTipRole).toString();
    path = path.left(path.size() - 4) + GalleryFiles::videoSuffix();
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
    if (PreviewWindow *open = previews.value(key)) {
        if (QWidget *active = QApplication::activeWindow())
            active->showMinimized();
        open->showMaximized();
        return;
    }
    auto *window = new PreviewWindow(nullptr, m_model->entries(), row, previews);
    window->showNormal();
    previews.insert(key, window);
}

void PhotoView::closePreviews()
{
    const QList<PreviewWindow *> windows = previews.values();
    for (PreviewWindow *window : windows)
        delete window;
}

// Events

void PhotoView::mouseDoubleClickEvent(QMouseEvent *)
{
    OpenItem(currentIndex());
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        emit mouseOutItem();
    else
        emit mouseInItem(index.data(Qt::ToolTipRole).toString());
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        remove_selected_items();
        emit photoViewDeletePressed();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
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
    if (!currentIndex().isValid())
        return;
    QMenu menu(this);
    menu.addAction(openAction);
    menu.addAction(openFolderAction);
    menu.addAction(saveAsAction);
    menu.addAction(saveAllAction);
    if (!isVideoView())
        menu.addAction(copyAction);
    menu.addAction(deleteAction);
    menu.addAction(deleteAllAction);
    if (!m_selectionCommands.isEmpty()) {
        menu.addSeparator();
        menu.addActions(m_selectionCommands);
    }
    QAction *chosen = menu.exec(mapToGlobal(pos));
    if (!chosen)
        return;

    const QModelIndex target = indexAt(pos);
    const QString path = target.data(Qt::ToolTipRole).toString();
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
    else if (chosen == saveAllAction)
        FileOperations::saveAll(this, m_model->paths(), m_photoFolder);
    else if (chosen == saveAsAction && target.isValid())
        FileOperations::saveAs(this, path);
}

void PhotoView::copyToClipboard(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    QApplication::clipboard()->setImage(PictureDecoder(target.data(Qt::ToolTipRole).toString()).read());
}

void PhotoView::openContainingFolder(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    const QFileInfo file(pathAt(target.row()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

void PhotoView::deleteItem(const QModelIndex &target)
{
    if (target.isValid() && !FileOperations::moveToTrash(this, tr("Delete"), {pathAt(target.row())}).isEmpty())
        removeTrashed({target.row()});
}

void PhotoView::deleteAll()
{
    if (FileOperations::confirmDeleteAll(this, count()))
        removeTrashed(FileOperations::moveToTrash(this, tr("Delete All"), m_model->paths()));
}

void PhotoView::removeTrashed(const QList<int> &rows)
{
    for (int row : rows)
        m_thumbnails.remove(pathAt(row));
    m_model->removeEntries(rows);
}

void PhotoView::add_globe(int row)
{
    const QString path = pathAt(row);
    if (path.isNull())
        return;
    m_thumbnails.overlay(path, globe);
    m_model->refreshDecoration(row);
}
