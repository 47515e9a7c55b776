#include "picturedecoder.h"

#include "platform/logcategories.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixelFormat>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PictureDecoder::PictureDecoder(const QString &path)
    : m_path(path)
{
    // Looked at before opening: opening a device can have effects of its own.
    const QFileInfo info(path);
    if (!info.exists()) {
        fail(CannotOpen, qt_error_string(ENOENT));
        return;
    }
    if (!info.isFile()) {
        fail(NotARegularFile, tr("it is not a regular file"));
        return;
    }
    // Without O_NONBLOCK a FIFO put in the file's place since the look above
    // would block open() until a writer comes, which may be never.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(CannotOpen, qt_error_string(errno));
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(NotARegularFile, tr("it is not a regular file"));
        return;
    }
    // The name lets the reader pick its format by the suffix, as it does
    // for a file it opens itself.
    m_file.setFileName(path);
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(CannotOpen, m_file.errorString());
        return;
    }

    m_reader = std::make_unique<QImageReader>(&m_file);
    if (!m_reader->canRead()) {
        fail(NotAPicture, tr("it is not a picture that can be read"));
        return;
    }
    m_size = m_reader->size();
    if (!m_size.isValid() || m_size.isEmpty()) {
        // Nothing to check the claim against: refuse rather than gamble.
        m_size = QSize();
        fail(UnknownSize, tr("its picture size cannot be read"));
        return;
    }
    m_decodedBytes = bytesFor(m_size, m_reader->imageFormat());
    if (m_decodedBytes > MaxDecodedBytes) {
        fail(TooLarge, tr("the picture is too large to decode (%1 × %2 pixels)")
                           .arg(m_size.width())
                           .arg(m_size.height()));
        qCWarning(lcGallery).noquote()
            << QStringLiteral("WARNING: picture too large to decode: %1 (%2 bytes)")
                                  .arg(path)
                                  .arg(m_decodedBytes);
    }
}

PictureDecoder::~PictureDecoder() = default;

void PictureDecoder::fail(Problem problem, const QString &why)
{
    m_problem = problem;
    m_error = why;
}

qint64 PictureDecoder::bytesFor(const QSize &size, QImage::Format format)
{
    // A reader that does not tell its format decodes to 32 bits at most
    // among Qt's own formats; one that does may need more (16-bit PNG: 64).
    int bits = 32;
    if (format != QImage::Format_Invalid)
        bits = qMax(bits, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return qint64(size.width()) * size.height() * (bits / 8);
}

QImage PictureDecoder::read(const QSize &scaledSize)
{
    if (!canDecode() || !m_reader)
        return QImage();
    if (scaledSize.isValid() && !scaledSize.isEmpty() && scaledSize != m_size)
        m_reader->setScaledSize(scaledSize);
    const QImage image = m_reader->read();
    if (image.isNull()) {
        m_problem = NotAPicture;
        m_error = m_reader->errorString();
    }
    // A reader decodes once; a second read would find its device at the end.
    m_reader.reset();
    m_file.close();
    return image;
}

QImage PictureDecoder::readScaledToWidth(int width)
{
    if (!canDecode() || width <= 0 || m_size.width() <= width)
        return read();
    const qint64 height = qMax<qint64>(1, (qint64(m_size.height()) * width + m_size.width() / 2) / m_size.width());
    return read(QSize(width, int(height)));
}
