#include "photoview.h"

#include "app/globelsettings.h"
#include "photo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStandardPaths>

extern QSplashScreen *splash;

namespace {
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The picture that stands for a file: the photo itself, or a video's poster.
QString pictureFor(const QString &path)
{
    if (path.endsWith(g_ext, Qt::CaseInsensitive))
        return path.left(path.size() - g_ext.size()) + QStringLiteral(".jpg");
    return path;
}
} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
    , model(new QStandardItemModel(this))
{
    setModel(model);
    setViewMode(QListView::ListMode);
    setIconSize(QSize(ThumbnailWidth, ThumbnailWidth * 3 / 4));
    setFlow(QListView::TopToBottom);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setUniformItemSizes(true);
}

PhotoView::~PhotoView()
{
    saveData();
}

QString PhotoView::listFilePath() const
{
    return dataFolder() + QLatin1Char('/') + objectName() + QStringLiteral(".db");
}

QString PhotoView::pathAt(int row) const
{
    return row >= 0 && row < count() ? photos[size_t(row)]->fullPath() : QString();
}

QPixmap PhotoView::thumbnailFor(const QString &path) const
{
    QImageReader reader(pictureFor(path));
    const QSize size = reader.size();
    if (size.isValid() && size.width() > 0)
        reader.setScaledSize(QSize(ThumbnailWidth, qMax(1, size.height() * ThumbnailWidth / size.width())));
    return QPixmap::fromImage(reader.read());
}

bool PhotoView::appendIcon(Photo *photo)
{
    std::unique_ptr<Photo> owned(photo);
    const QString path = owned->fullPath();
    auto *item = new QStandardItem(QIcon(thumbnailFor(path)), QFileInfo(path).fileName());
    item->setToolTip(path);
    model->appendRow(item);
    photos.push_back(std::move(owned));
    return true;
}

void PhotoView::new_file(const QString &path)
{
    appendIcon(new Photo(path));
    scrollToBottom();
}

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
        if (QFileInfo::exists(photo->fullPath()))
            out << *photo;
    }
    QApplication::restoreOverrideCursor();
    return file.commit();
}

bool PhotoView::loadData()
{
    QDir().mkpath(dataFolder());
    QFile file(listFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    quint32 k = 100;
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        const QString percent = QString::number(count > 0 ? k / quint32(count) : 100u)
                                + QLatin1Char('%');
        auto photo = std::make_unique<Photo>();
        in >> *photo;
        if (in.status() != QDataStream::Ok)
            break;
        const QString path = photo->fullPath();
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            appendIcon(photo.release());
            if (splash) {
                splash->showMessage(QObject::tr("Loading...") + QFileInfo(path).fileName()
                                        + QStringLiteral("  :  ") + percent,
                                    Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
            }
        }
        k += 100;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void PhotoView::retranslateUi()
{
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        emit mouseOutItem();
    else
        emit mouseInItem(index.data(Qt::ToolTipRole).toString());
}

void PhotoView::leaveEvent(QEvent *event)
{
    QListView::leaveEvent(event);
    emit mouseOutItem();
}
