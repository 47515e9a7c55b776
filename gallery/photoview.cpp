#include "photoview.h"

#include "app/globelsettings.h"
#include "app/startup.h"
#include "photo.h"
#include "player/player.h"
#include "preview/previewwindow.h"
#include "thumbnailicon.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {
const QString VideoViewName = QStringLiteral("VideolistView");

// The picture that stands for a file: the photo itself, or a video's poster.
QString pictureFor(const QString &path)
{
    if (path.right(4) == g_ext)
        return path.left(path.size() - 3) + QStringLiteral("jpg");
    return path;
}

// Reads a picture unless its header claims a size too large to decode;
// `scaledWidth` > 0 decodes straight at that width (JPEGs decode faster so).
QImage readPicture(const QString &path, int scaledWidth = 0)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return reader.read();
    if (qint64(size.width()) * size.height() * 4 > PhotoView::MaxDecodedBytes) {
        qDebug() << "WARNING: picture too large to decode:" << path << size;
        return QImage();
    }
    if (scaledWidth > 0 && size.width() > scaledWidth)
        reader.setScaledSize(QSize(scaledWidth, qMax(1, size.height() * scaledWidth / size.width())));
    return reader.read();
}
} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
    , model(new QStandardItemModel(this))
    , globe(QStringLiteral(":/icons/globe.png"))
{
    setMouseTracking(true);
    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setGridSize(QSize(148, 160));
    setIconSize(QSize(ThumbnailWidth, ThumbnailWidth));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setModel(model);

    openAction = new QAction(this);
    saveAsAction = new QAction(this);
    saveAllAction = new QAction(this);
    copyAction = new QAction(this);
    deleteAction = new QAction(this);
    deleteAllAction = new QAction(this);
    retranslateUi();

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(const QPoint &)), this,
            SLOT(ShowContextMenu(const QPoint &)));
}

PhotoView::~PhotoView()
{
    saveData();
}

bool PhotoView::isVideoView() const
{
    return objectName() == VideoViewName;
}

QString PhotoView::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PhotoView::thumbnailPath(const QString &path)
{
    return dataFolder() + QLatin1Char('/') + QFileInfo(pictureFor(path)).fileName();
}

QString PhotoView::listFilePath() const
{
    return dataFolder() + QLatin1Char('/') + objectName() + QStringLiteral(".db");
}

QString PhotoView::pathAt(int row) const
{
    return row >= 0 && row < count() ? photos[size_t(row)]->get_fullpath() : QString();
}

Photo *PhotoView::photoAt(int row) const
{
    return row >= 0 && row < count() ? photos[size_t(row)].get() : nullptr;
}

QString PhotoView::strippedName(const QString &path)
{
    return QFileInfo(path).fileName();
}

void PhotoView::retranslateUi()
{
    openAction->setText(tr("Open"));
    saveAsAction->setText(tr("Save as"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
    saveAllAction->setText(tr("Save All"));
}

// Entries

bool PhotoView::makeThumbnail(const QString &source, const QString &thumbnail) const
{
    const QImage picture = readPicture(source, ThumbnailWidth);
    if (picture.isNull())
        return false;
    QDir().mkpath(dataFolder());
    return picture.scaledToWidth(ThumbnailWidth, Qt::FastTransformation).save(thumbnail);
}

bool PhotoView::appendIcon(Photo *photo)
{
    std::unique_ptr<Photo> owned(photo);
    const QString path = owned->get_fullpath();
    const QString thumbnail = thumbnailPath(path);
    bool cached = QFileInfo::exists(thumbnail);
    if (!cached)
        cached = makeThumbnail(pictureFor(path), thumbnail);

    auto *item = new QStandardItem(cached ? ThumbnailIcon::icon(thumbnail) : QIcon(),
                                   strippedName(path));
    item->setData(path, Qt::ToolTipRole);
    model->appendRow(item);
    photos.push_back(std::move(owned));
    return true;
}

void PhotoView::new_file(const QString &path)
{
    appendIcon(new Photo(path));
    scrollToBottom();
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
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() == count()) {
        model->clear();
        photos.clear();
        return;
    }
    QList<int> rows;
    for (const QModelIndex &index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : qAsConst(rows)) {
        model->removeRow(row);
        photos.erase(photos.begin() + row);
    }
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
    path = path.left(path.size() - 4) + g_ext;
    auto *player = new Player(this, path);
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
    auto *window = new PreviewWindow(nullptr, photos, row, previews);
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
    menu.addAction(saveAsAction);
    menu.addAction(saveAllAction);
    if (!isVideoView())
        menu.addAction(copyAction);
    menu.addAction(deleteAction);
    menu.addAction(deleteAllAction);
    QAction *chosen = menu.exec(mapToGlobal(pos));
    if (!chosen)
        return;

    const QModelIndex target = indexAt(pos);
    if (chosen == openAction)
        OpenItem(target);
    else if (chosen == copyAction)
        copyToClipboard(target);
    else if (chosen == deleteAction)
        deleteItem(target);
    else if (chosen == deleteAllAction)
        deleteAll();
    else if (chosen == saveAllAction)
        saveAll();
    else if (chosen == saveAsAction)
        saveAs(target);
}

void PhotoView::copyToClipboard(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    QApplication::clipboard()->setImage(readPicture(target.data(Qt::ToolTipRole).toString()));
}

void PhotoView::deleteFiles(const QString &path)
{
    // The cached file of the same name goes too; for a video that is not
    // its poster's thumbnail, which stays.
    QFile::remove(path);
    QFile::remove(dataFolder() + QLatin1Char('/') + strippedName(path));
}

void PhotoView::deleteItem(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    const int row = target.row();
    const QString path = target.data(Qt::ToolTipRole).toString();
    model->removeRow(row);
    photos.erase(photos.begin() + row);
    deleteFiles(path);
}

void PhotoView::deleteAll()
{
    model->removeRows(0, model->rowCount());
    for (const auto &photo : photos)
        deleteFiles(photo->get_fullpath());
    photos.clear();
}

void PhotoView::saveAll()
{
    qDebug().noquote() << QStringLiteral("Photo dir = ") + GlobelSettings::instance()->photoDir;
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Photo"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    for (const auto &photo : photos) {
        const QString destination = folder + QLatin1Char('/') + strippedName(photo->get_fullpath());
        if (QFileInfo::exists(destination))
            QFile::remove(destination);
        QFile::copy(photo->get_fullpath(), destination);
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void PhotoView::saveAs(const QModelIndex &target)
{
    if (!target.isValid())
        return;
    const QString source = target.data(Qt::ToolTipRole).toString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filter = source.right(4) == g_ext ? tr("Movies (*.avi)")
                                                    : QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif");
    const QString chosen = QFileDialog::getSaveFileName(this, QString(), documents, filter);
    if (chosen.isEmpty())
        return;
    if (QFileInfo::exists(chosen))
        QFile::remove(chosen);
    if (source.right(3) == chosen.right(3)) {
        if (!QFile::copy(source, chosen))
            QFile::rename(source, chosen);
        return;
    }
    const QImage picture = readPicture(source);
    if (!picture.isNull())
        picture.save(chosen, nullptr, 90);
}

// Tags, captions and lenses of the selection

QList<Photo *> PhotoView::selectedPhotos() const
{
    QList<Photo *> selected;
    if (!selectionModel())
        return selected;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        if (Photo *photo = photoAt(index.row()))
            selected << photo;
    }
    return selected;
}

QStringList PhotoView::get_tag_list() const
{
    QStringList tags;
    for (const auto &photo : photos)
        tags += photo->get_keywords();
    tags.removeDuplicates();
    tags.sort(Qt::CaseSensitive);
    return tags;
}

QStringList PhotoView::get_hierarchical_tag_list() const
{
    QStringList tags;
    for (const auto &photo : photos)
        tags += photo->get_keyword_hierarchy();
    tags.removeDuplicates();
    tags.sort(Qt::CaseSensitive);
    return tags;
}

QStringList PhotoView::get_selected_tag_list() const
{
    const QList<Photo *> selected = selectedPhotos();
    if (selected.isEmpty())
        return QStringList();
    QStringList common = selected.first()->get_keywords();
    for (int i = 1; i < selected.size(); ++i) {
        const QStringList keywords = selected.at(i)->get_keywords();
        common.erase(std::remove_if(common.begin(), common.end(),
                                    [&](const QString &tag) { return !keywords.contains(tag); }),
                     common.end());
    }
    common.sort(Qt::CaseSensitive);
    return common;
}

QString PhotoView::get_selected_caption() const
{
    const QList<Photo *> selected = selectedPhotos();
    if (selected.isEmpty())
        return QString();
    QString caption = selected.first()->get_caption();
    for (int i = 1; i < selected.size(); ++i) {
        const QString next = selected.at(i)->get_caption();
        if (next != caption && !(next.isEmpty() && caption.isEmpty()))
            caption = QStringLiteral("[Multiple values]");
    }
    return caption;
}

void PhotoView::add_tag_to_selected(const QString &tag)
{
    if (tag.isEmpty())
        return;
    for (Photo *photo : selectedPhotos())
        photo->set_keywords(QStringList(), QStringList{tag});
}

void PhotoView::add_tags_to_selected(const QStringList &tags)
{
    if (tags.isEmpty())
        return;
    for (Photo *photo : selectedPhotos())
        photo->set_keywords(QStringList(), tags);
}

void PhotoView::remove_tags_from_selected(const QStringList &tags)
{
    if (tags.isEmpty())
        return;
    for (Photo *photo : selectedPhotos())
        photo->set_keywords(tags, QStringList());
}

void PhotoView::add_caption_to_selected(const QString &caption)
{
    for (Photo *photo : selectedPhotos())
        photo->set_caption(caption);
}

void PhotoView::add_globe(int row)
{
    QStandardItem *item = model->item(row);
    if (!item)
        return;
    QPixmap icon = item->icon().pixmap(ThumbnailWidth, ThumbnailWidth, QIcon::Normal, QIcon::Off);
    if (icon.isNull()) {
        icon = QPixmap(ThumbnailWidth, ThumbnailWidth);
        icon.fill(Qt::transparent);
    }
    QPainter painter(&icon);
    painter.drawPixmap(0, 0, globe);
    painter.end();
    item->setIcon(QIcon(icon));
}

void PhotoView::set_lens_data_for_selected(const QString &name, Qt::CheckState nameState,
                                           double value1, Qt::CheckState value1State,
                                           double value2, Qt::CheckState value2State,
                                           double value3, Qt::CheckState value3State)
{
    for (Photo *photo : selectedPhotos()) {
        LENS_DATA lens;
        photo->get_lens_data(lens);
        if (nameState != Qt::PartiallyChecked) {
            lens.nameSet = nameState == Qt::Checked;
            if (lens.nameSet)
                lens.name = name;
        }
        if (value1State != Qt::PartiallyChecked) {
            lens.value1Set = value1State == Qt::Checked;
            if (lens.value1Set)
                lens.value1 = value1;
        }
        if (value2State != Qt::PartiallyChecked) {
            lens.value2Set = value2State == Qt::Checked;
            if (lens.value2Set)
                lens.value2 = value2;
        }
        if (value3State != Qt::PartiallyChecked) {
            lens.value3Set = value3State == Qt::Checked;
            if (lens.value3Set)
                lens.value3 = value3;
        }
        photo->set_lens_data(lens);
    }
}

// The list file

bool PhotoView::saveData()
{
    QDir().mkpath(dataFolder());
    // Written beside the old list and swapped in at the end, so that a
    // failure half-way leaves the previous list intact.
    QSaveFile file(listFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(this, QString(), tr("Cannot write file %1: %2.")
                                                  .arg(file.fileName(), file.errorString()));
        return false;
    }
    QDataStream out(&file);
    out << qint32(photos.size());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const auto &photo : photos) {
        if (QFileInfo::exists(photo->get_fullpath()))
            out << *photo;
    }
    QApplication::restoreOverrideCursor();
    if (!file.commit()) {
        QMessageBox::warning(this, QString(), tr("Cannot write file %1: %2.")
                                                  .arg(file.fileName(), file.errorString()));
        return false;
    }
    return true;
}

void PhotoView::keepDamagedList(const QString &why)
{
    // The list will be written anew, with what could be read, when the
    // view goes; the damaged file is kept beside it for the user.
    const QString damaged = listFilePath() + QStringLiteral(".damaged");
    QFile::remove(damaged);
    QFile::copy(listFilePath(), damaged);
    qDebug().noquote() << QStringLiteral("WARNING: %1: %2; kept as %3").arg(listFilePath(), why, damaged);
}

bool PhotoView::loadData()
{
    QDir().mkpath(dataFolder());
    QFile file(listFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            keepDamagedList(file.errorString());
        return true;
    }
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    quint32 k = 100;
    // A damaged file ends the reading where its damage begins; Qt reads a
    // text in bounded pieces, so a huge length costs no more than the file.
    while (file.isOpen() && !in.atEnd() && in.status() == QDataStream::Ok) {
        const QString percent =
            QString::number(count != 0 ? k / quint32(count) : 100u) + QLatin1Char('%');
        auto photo = std::make_unique<Photo>();
        in >> *photo;
        // A record cut short after its path still names its file.
        const QString path = photo->get_fullpath();
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            appendIcon(photo.release());
            if (splash) {
                splash->showMessage(QObject::tr("Loading...") + strippedName(path)
                                        + QStringLiteral("  :  ") + percent,
                                    Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
            }
        }
        k += 100;
    }
    if (file.isOpen() && in.status() != QDataStream::Ok)
        keepDamagedList(QStringLiteral("the list is damaged"));
    QApplication::restoreOverrideCursor();
    return true;
}
