#include "listfile.h"

#include "platform/logcategories.h"
#include "galleryfiles.h"
#include "photo.h"

#include "platform/safefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ListFile::ListFile(const QString &folder, const QString &name)
    : m_folder(folder)
    , m_path(folder + QLatin1Char('/') + name)
{
}

bool ListFile::write(const PhotoList &entries)
{
    m_error.clear();
    QDir().mkpath(m_folder);
    // Made whole in memory first: the safe file writes unbuffered, and a
    // system call per field made a large list slow to save.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(entries.size());
        for (const auto &photo : entries)
            out << *photo;
    }
    QString error;
    if (!SafeFile::writeAll(m_path, bytes, &error)) {
        // Callers name the file themselves.
        const QString named = m_path + QStringLiteral(": ");
        m_error = error.startsWith(named) ? error.mid(named.size()) : error;
        return false;
    }
    return true;
}

bool ListFile::read(const Accept &accept)
{
    m_error.clear();
    m_unkept = false;
    const QFileInfo info(m_path);
    if (!info.exists())
        return true;
    if (!info.isFile()) {
        // Opening a FIFO would block start-up; there is nothing to keep.
        m_error = QStringLiteral("%1 is not a regular file").arg(m_path);
        qCWarning(lcGallery).noquote() << QStringLiteral("WARNING: ") + m_error;
        return false;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        keepDamaged(file.errorString());
        return false;
    }
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    quint32 k = 100;
    // Qt reads a text in bounded pieces, so a huge length in a damaged
    // file costs no more memory than the file itself.
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        const QString percent =
            QString::number(count != 0 ? k / quint32(count) : 100u) + QLatin1Char('%');
        auto photo = std::make_unique<Photo>();
        in >> *photo;
        // A record cut short after its path still names its file.
        if (!photo->get_fullpath().isEmpty())
            accept(std::move(photo), percent);
        k += 100;
    }
    if (in.status() != QDataStream::Ok) {
        keepDamaged(QStringLiteral("the list is damaged"));
        return false;
    }
    return true;
}

void ListFile::keepDamaged(const QString &why)
{
    // The list will be written anew with what could be read; the damaged
    // file stays beside it for the user.
    m_error = why;
    QString copyError;
    if (!GalleryFiles::copyFile(m_path, damagedCopyPath(), &copyError)) {
        m_unkept = true;
        qCWarning(lcGallery).noquote()
            << QStringLiteral("WARNING: %1 could not be kept: %2").arg(m_path, copyError);
        return;
    }
    qCWarning(lcGallery).noquote()
        << QStringLiteral("WARNING: %1: %2; kept as %3").arg(m_path, why, damagedCopyPath());
}
