/*
 * Shows a gallery picture over the live view while the pointer rests on its entry. show moves the
 * label onto the live view at its full size, decodes the picture only when the path changed, and
 * copies its pixel size into the read-out. hide clears the label and emits ended so the window can
 * restore the live size, and follow ties hide to rows leaving the model.
 */
#include "hoverpreview.h"

#include "capture/framelabel.h"
#include "gallery/picturedecoder.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QLabel>

HoverPreview::HoverPreview(QWidget *window, FrameLabel *liveView, QLabel *readOut)
    : QObject(window)
    , m_liveView(liveView)
    , m_readOut(readOut)
    , m_label(new QLabel(window))
{
    m_label->setObjectName(QStringLiteral("hoverLabel"));
    m_label->setScaledContents(true);
    m_label->hide();
}

bool HoverPreview::isActive() const
{
    return m_active;
}

void HoverPreview::follow(const QAbstractItemModel *entries)
{
    connect(entries, &QAbstractItemModel::rowsRemoved, this, &HoverPreview::hide);
    connect(entries, &QAbstractItemModel::modelReset, this, &HoverPreview::hide);
}

void HoverPreview::show(const QString &path)
{
    m_active = true;
    // Active even for a missing file, so the live size does not overwrite the read-out while the
    // pointer is on the entry.
    if (!QFileInfo::exists(path))
        return;
    m_label->setParent(m_liveView);
    m_label->setFixedSize(m_liveView->size());
    m_label->move(0, 0);
    if (path != m_path) {
        PictureDecoder decoder(path);
        const QSize size = decoder.size();
        // Decoding straight to the label's size keeps large photos quick.
        const QImage picture = decoder.read(m_liveView->size());
        m_label->setToolTip(QStringLiteral("%1*%2").arg(size.width()).arg(size.height()));
        m_label->setPixmap(QPixmap::fromImage(picture));
        m_path = path;
    }
    m_readOut->setText(m_label->toolTip());
    m_label->show();
}

void HoverPreview::hide()
{
    m_active = false;
    // A label already hidden emits no ended.
    if (!m_label->isVisible())
        return;
    m_label->clear();
    m_path.clear();
    m_label->hide();
    m_label->setFixedSize(0, 0);
    emit ended();
}
