#ifndef THUMBNAILICON_H
#define THUMBNAILICON_H

#include <QIconEngine>

// An icon that reads its thumbnail file only when it is painted, through the
// pixmap cache. A gallery of thousands of entries thus holds only the
// thumbnails on screen, not all of them (QIcon(fileName) decodes at once).
class ThumbnailIcon : public QIconEngine
{
public:
    explicit ThumbnailIcon(const QString &fileName);

    // An icon for the thumbnail at `fileName`, or a null icon without one.
    static QIcon icon(const QString &fileName);
    // The same, with the thumbnail already decoded as `decoded`.
    static QIcon icon(const QString &fileName, const QPixmap &decoded);
    // Drops the decoded thumbnail, so that a file made anew is read again.
    static void forget(const QString &fileName);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    QPixmap thumbnail() const;

    QString m_fileName;
};

#endif // THUMBNAILICON_H
