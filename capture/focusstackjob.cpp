/*
 * Runs a focus stack from files to files. run() first validates with check(), then hands
 * FocusStack a callback, load(), that decodes one input by index when the fusion asks for it. It
 * finally writes the fused picture and, if a path was set, the height map with write(). load()
 * records the reference input's dots per metre in m_dotsPerMetre, which write() then sets on each
 * picture it encodes, so loading must come before writing. Faults end up in m_error, while
 * cancelling and progress pass straight to the owned FocusStack.
 */
#include "focusstackjob.h"

#include "matconversion.h"
#include "photoresolution.h"

#include "platform/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool taken(const QString &path)
{
    // A dangling link takes the name as much as a file does.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
} // namespace

FocusStackJob::FocusStackJob(const QStringList &inputs, const QString &output)
    : m_inputs(inputs)
    , m_output(output)
{
}

void FocusStackJob::setHeightMap(const QString &path)
{
    m_heightMap = path;
}

void FocusStackJob::setProgress(const FocusStack::Progress &progress)
{
    m_stack.setProgress(progress);
}

void FocusStackJob::cancel()
{
    m_stack.cancel();
}

bool FocusStackJob::wasCancelled() const
{
    return m_stack.isCancelled();
}

// Only the lower-cased suffix counts, so "shot.JPG" passes and "shot.jpg.raw" (suffix "raw") does
// not; the file's contents are never looked at.
bool FocusStackJob::isWritablePicture(const QString &path)
{
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("png"), QStringLiteral("bmp"),
                                         QStringLiteral("tif"), QStringLiteral("tiff")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

// Tests in order: name taken, type not writable, folder missing. The first that applies is
// reported, so an existing "a.raw" gets the exists message. An empty string means the path passed
// all three.
QString FocusStackJob::checkOutput(const QString &path) const
{
    if (taken(path))
        return tr("%1 exists already: a fused picture never replaces a file.").arg(shown(path));
    if (!isWritablePicture(path))
        return tr("%1: the result can be written as a JPEG, PNG, BMP or TIFF file "
                  "(.jpg, .png, .bmp, .tif).")
            .arg(shown(path));
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return tr("The folder of %1 does not exist.").arg(shown(path));
    return QString();
}

QString FocusStackJob::check() const
{
    if (m_inputs.size() < 2)
        return tr("A focus stack needs at least two pictures.");
    // Empty until the first input's size is known; every later size is compared with it.
    QSize first;
    for (const QString &input : m_inputs) {
        const QFileInfo info(input);
        if (!info.exists())
            return tr("%1 does not exist.").arg(shown(input));
        // Reading a pipe or a device could block for ever.
        if (!info.isFile())
            return tr("%1 is not a picture file.").arg(shown(input));
        QImageReader reader(input);
        // The reader takes the size from the header without decoding pixels. A format that cannot
        // tell its size gives an invalid QSize and fails the test below.
        const QSize size = reader.canRead() ? reader.size() : QSize();
        if (!size.isValid() || size.isEmpty())
            return tr("%1 cannot be read as a picture.").arg(shown(input));
        if (first.isEmpty()) {
            first = size;
        } else if (size != first) {
            return tr("%1 is %2 × %3 pixels and %4 %5 × %6: the pictures of a focus stack must all "
                      "be the same size.")
                .arg(shown(input))
                .arg(size.width())
                .arg(size.height())
                .arg(shown(m_inputs.first()))
                .arg(first.width())
                .arg(first.height());
        }
    }
    const QString output = checkOutput(m_output);
    // An output fault is returned as it is. With no height map asked for, the empty string means
    // all is well.
    if (!output.isEmpty() || m_heightMap.isEmpty())
        return output;
    // Absolute paths, so a relative and an absolute spelling of one file count as one name.
    if (QFileInfo(m_heightMap).absoluteFilePath() == QFileInfo(m_output).absoluteFilePath())
        return tr("The height map needs a name of its own.");
    return checkOutput(m_heightMap);
}

cv::Mat FocusStackJob::load(int index, QString *error)
{
    const QString &path = m_inputs.at(index);
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = tr("%1 could not be read: %2").arg(shown(path), reader.errorString());
        return cv::Mat();
    }
    // Only the input FocusStack uses as reference sets the resolution, since the fused picture
    // lies in its frame.
    if (index == FocusStack::referenceOf(m_inputs.size()))
        m_dotsPerMetre = PhotoResolution::dotsPerMetre(path, image);
    return QImageToMat(image);
}

bool FocusStackJob::write(const cv::Mat &picture, const QString &path)
{
    QImage image = IplImageToQImage(picture);
    // 0 means no resolution was found, and the encoder's default is kept.
    if (m_dotsPerMetre > 0) {
        image.setDotsPerMeterX(m_dotsPerMetre);
        image.setDotsPerMeterY(m_dotsPerMetre);
    }
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    const bool jpeg = format == "jpg" || format == "jpeg";
    QString why;
    // JPEG at the quality of every photo the program takes.
    const QByteArray encoded = PhotoResolution::encode(image, format.constData(), jpeg ? 95 : -1, &why);
    if (encoded.isEmpty() || !SafeFile::writeAll(path, encoded, &why, SafeFile::CreateNew)) {
        m_error = tr("%1 could not be written: %2").arg(shown(path), why);
        return false;
    }
    return true;
}

bool FocusStackJob::run()
{
    m_error = check();
    if (!m_error.isEmpty())
        return false;
    FocusStack::Options options;
    options.heightMap = !m_heightMap.isEmpty();
    m_stack.setOptions(options);
    // Inputs reach the fusion one index at a time through load(), only when it asks for them.
    const FocusStack::Result result = m_stack.fuse(
        m_inputs.size(), [this](int index, QString *error) { return load(index, error); });
    // Set even when the fusion then fails or is cancelled, so unaligned() always reports the last
    // run.
    m_unaligned = result.unaligned;
    // A cancelled run returns false with m_error empty; wasCancelled() tells it apart from a
    // fault.
    if (result.cancelled)
        return false;
    if (!result.isValid()) {
        m_error = result.error;
        return false;
    }
    if (!write(result.picture, m_output))
        return false;
    // The height map is written only after the fused picture was written.
    return m_heightMap.isEmpty() || write(result.heightMap, m_heightMap);
}
