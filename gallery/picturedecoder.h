#ifndef PICTUREDECODER_H
#define PICTUREDECODER_H

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QImageReader;

// The one rule for "may this picture be decoded, and how". A gallery list,
// an import or a file dialog can name anything: a FIFO or device that would
// block open() forever, a text file, or a small file whose header claims a
// picture far larger than memory. Only regular files are opened (without
// blocking), and a picture is decoded only when the size it would take in
// the format its reader really produces stays within MaxDecodedBytes.
class PictureDecoder
{
    Q_DECLARE_TR_FUNCTIONS(PictureDecoder)

public:
    static constexpr qint64 MaxDecodedBytes = 512LL * 1024 * 1024;

    enum Problem { NoProblem, NotARegularFile, CannotOpen, NotAPicture, UnknownSize, TooLarge };

    explicit PictureDecoder(const QString &path);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder &) = delete;
    PictureDecoder &operator=(const PictureDecoder &) = delete;

    bool canDecode() const { return m_problem == NoProblem; }
    Problem problem() const { return m_problem; }
    // Why the picture cannot be decoded, for a message naming the file.
    QString errorString() const { return m_error; }
    // The size the file's header claims; invalid when it cannot be read.
    QSize size() const { return m_size; }
    // Bytes the full-size decoded picture would take.
    qint64 decodedBytes() const { return m_decodedBytes; }

    // The picture at full size, or stretched to exactly `scaledSize` when
    // that is valid; formats that can decode straight at a reduced size
    // (JPEG) then do so. A null image when the rule refuses or decoding fails.
    QImage read(const QSize &scaledSize = QSize());
    // The picture reduced to `width` pixels wide, height in proportion;
    // never enlarged.
    QImage readScaledToWidth(int width);

    // Bytes a decoded picture of `size` in `format` takes; at least four a
    // pixel, since a picture is shown as a 32-bit pixmap.
    static qint64 bytesFor(const QSize &size, QImage::Format format);

private:
    void fail(Problem problem, const QString &why);

    QString m_path;
    QFile m_file;
    std::unique_ptr<QImageReader> m_reader;
    Problem m_problem = NoProblem;
    QString m_error;
    QSize m_size;
    qint64 m_decodedBytes = 0;
};

#endif // PICTUREDECODER_H
