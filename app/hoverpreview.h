#ifndef HOVERPREVIEW_H
#define HOVERPREVIEW_H

#include <QObject>
#include <QString>

class FrameLabel;
class QAbstractItemModel;
class QLabel;
class QWidget;

// The gallery's picture shown over the live view while the pointer rests
// on its entry, with the picture's size in the read-out of the status bar
// in place of the live picture's.
class HoverPreview : public QObject
{
    Q_OBJECT

public:
    // `window` keeps the picture until it is first shown over `liveView`;
    // `readOut` is the status bar's size read-out.
    HoverPreview(QWidget *window, FrameLabel *liveView, QLabel *readOut);

    // Whether the pointer is over an entry: the read-out is not the live
    // picture's to change.
    bool isActive() const;
    // Entries taken out of `entries` end the picture: left over the live
    // view, it would look like a frozen camera.
    void follow(const QAbstractItemModel *entries);

public slots:
    // The pointer is over the entry of the picture at `path`.
    void show(const QString &path);
    // The pointer left the entries.
    void hide();

signals:
    // The picture is gone; the read-out is the live picture's again.
    void ended();

private:
    FrameLabel *m_liveView;
    QLabel *m_readOut;
    QLabel *m_label;
    bool m_active = false;
    QString m_path;
};

#endif // HOVERPREVIEW_H
