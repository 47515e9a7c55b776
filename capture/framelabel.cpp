#include "framelabel.h"

#include "processingthread.h"
#include "scalebar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <cmath>

FrameLabel::FrameLabel(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        pal.setBrush(QPalette::ColorGroup(group), QPalette::Window, QBrush(Qt::darkGray));
    setPalette(pal);
    // A click takes the keys from a field being typed into, so that Space
    // takes photos again.
    setFocusPolicy(Qt::ClickFocus);
}

void FrameLabel::setFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

void FrameLabel::clearFrame()
{
    m_frame = QImage();
    m_scaled = QImage();
    m_scaledKey = 0;
    clear();
}

void FrameLabel::enterFullScreen()
{
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

void FrameLabel::exitFullScreen()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
}

void FrameLabel::setStretchToFit(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    update();
}

QRect FrameLabel::frameArea() const
{
    if (m_stretch || m_frame.isNull())
        return rect();
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QPointF FrameLabel::mapToFrame(const QPointF &position) const
{
    const QRect area = frameArea();
    if (m_frame.isNull() || area.isEmpty())
        return position;
    return QPointF((position.x() - area.x()) * m_frame.width() / area.width(),
                   (position.y() - area.y()) * m_frame.height() / area.height());
}

QRectF FrameLabel::mapFromFrame(const QRectF &frameRect) const
{
    const QRect area = frameArea();
    if (m_frame.isNull() || m_frame.width() <= 0 || m_frame.height() <= 0)
        return frameRect;
    const qreal sx = qreal(area.width()) / m_frame.width();
    const qreal sy = qreal(area.height()) / m_frame.height();
    return QRectF(area.x() + frameRect.x() * sx, area.y() + frameRect.y() * sy,
                  frameRect.width() * sx, frameRect.height() * sy);
}

QRect FrameLabel::frameBoxOf(const QRect &box) const
{
    if (m_frame.isNull())
        return QRect();
    // The box runs from its start point to the pointer, both pixels the
    // user pointed at; their centres tell the frame pixels they lie on.
    const QPoint end = box.topLeft() + QPoint(box.width(), box.height());
    const QPointF a = mapToFrame(QPointF(box.topLeft()) + QPointF(0.5, 0.5));
    const QPointF b = mapToFrame(QPointF(end) + QPointF(0.5, 0.5));
    const QPoint first(int(std::floor(qMin(a.x(), b.x()))), int(std::floor(qMin(a.y(), b.y()))));
    const QPoint last(int(std::floor(qMax(a.x(), b.x()))), int(std::floor(qMax(a.y(), b.y()))));
    return QRect(first, last).intersected(m_frame.rect());
}

void FrameLabel::mousePressEvent(QMouseEvent *event)
{
    m_mousePos = event->pos();
    if (event->button() == Qt::LeftButton) {
        m_startPoint = m_mousePos;
        m_box = QRect(m_startPoint, QSize(0, 0));
        drawBox = true;
        update();
    }
}

void FrameLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_mousePos = event->pos();
    if (drawBox) {
        m_box.setWidth(m_mousePos.x() - m_startPoint.x());
        m_box.setHeight(m_mousePos.y() - m_startPoint.y());
        update();
    }
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_mousePos = event->pos();
    if (event->button() == Qt::LeftButton) {
        if (drawBox) {
            drawBox = false;
            m_mouseData.selectionBox = m_box;
            m_mouseData.frameBox = frameBoxOf(m_box);
            m_mouseData.leftButtonRelease = true;
            emit newMouseData(m_mouseData);
            update();
        }
        m_mouseData.leftButtonRelease = false;
    } else if (event->button() == Qt::RightButton) {
        if (drawBox) {
            drawBox = false;
            update();
        } else {
            m_mouseData.rightButtonRelease = true;
            emit newMouseData(m_mouseData);
            m_mouseData.rightButtonRelease = false;
        }
    }
}

void FrameLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit onMouseDoubleClickE();
}

void FrameLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit onExitFullScreen();
    // Every key stays here: none reaches the main window.
    event->accept();
}

const QImage &FrameLabel::scaledFrame()
{
    const QSize target = frameArea().size();
    const qint64 key = m_frame.cacheKey();
    if (key == m_scaledKey && m_scaled.size() == target)
        return m_scaled;

    // Scaling and converting with OpenCV into a 32-bit picture of the
    // widget's size makes the paint itself a plain copy; QPainter scaling a
    // large 24-bit picture every frame costs ten times as much.
    if (m_scaled.size() != target)
        m_scaled = QImage(target, QImage::Format_RGB32);
    QImage source = m_frame;
    int code = cv::COLOR_RGB2BGRA;
    int type = CV_8UC3;
    if (source.format() == QImage::Format_Grayscale8
        || (source.format() == QImage::Format_Indexed8 && source.isGrayscale())) {
        code = cv::COLOR_GRAY2BGRA;
        type = CV_8UC1;
    } else if (source.format() != QImage::Format_RGB888) {
        source = source.convertToFormat(QImage::Format_RGB888);
    }
    const cv::Mat from(source.height(), source.width(), type, const_cast<uchar *>(source.constBits()),
                       size_t(source.bytesPerLine()));
    cv::Mat to(target.height(), target.width(), CV_8UC4, m_scaled.bits(),
               size_t(m_scaled.bytesPerLine()));
    // Bilinear: area averaging looks a little smoother on large frames but
    // costs five times as much, too much for every frame.
    cv::resize(from, m_resized, cv::Size(target.width(), target.height()), 0, 0, cv::INTER_LINEAR);
    cv::cvtColor(m_resized, to, code);
    m_scaledKey = key;
    return m_scaled;
}

void FrameLabel::setScaleBar(bool shown, double pixelsPerMetre)
{
    const double perMetre = std::isfinite(pixelsPerMetre) && pixelsPerMetre > 0 ? pixelsPerMetre : 0;
    if (shown == m_scaleBarShown && perMetre == m_pixelsPerMetre)
        return;
    m_scaleBarShown = shown;
    m_pixelsPerMetre = perMetre;
    update();
}

void FrameLabel::paintEvent(QPaintEvent *event)
{
    if (m_frame.isNull() || frameArea().isEmpty()) {
        QLabel::paintEvent(event);
    } else {
        // Around a fitted frame the widget's own dark-grey background shows.
        QPainter painter(this);
        painter.drawImage(frameArea().topLeft(), scaledFrame());
    }

    QPainter painter(this);
    if (drawBox) {
        painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        painter.drawRect(m_box);
    }
    if (drawCrossing) {
        // Through the centre of the frame, across the frame's area.
        painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        const QRectF area(frameArea());
        const QPointF centre = area.center();
        painter.drawLine(QPointF(area.left(), centre.y()), QPointF(area.right(), centre.y()));
        painter.drawLine(QPointF(centre.x(), area.top()), QPointF(centre.x(), area.bottom()));
    }
    if (m_scaleBarShown && m_pixelsPerMetre > 0 && !m_frame.isNull() && m_frame.width() > 0) {
        // Chosen for the frame, drawn scaled with it in the frame's corner.
        const ScaleBar::Metric bar = ScaleBar::chooseMetric(m_pixelsPerMetre, m_frame.width());
        const QRectF area(frameArea());
        if (!bar.isNull() && !area.isEmpty()) {
            const qreal w = area.width();
            painter.save();
            painter.translate(area.right() + 1 - ScaleBar::margin(w),
                              area.bottom() + 1 - ScaleBar::margin(w));
            ScaleBar::paint(&painter, ScaleBar::layout(bar.pixels * w / m_frame.width(), bar.text, w));
            painter.restore();
        }
    }
    if (isFullScreen()) {
        paintFullScreenHint(painter);
        paintRecordingText(painter);
    }
}

void FrameLabel::setRecordingText(const QString &text)
{
    if (text == m_recordingText)
        return;
    m_recordingText = text;
    if (isFullScreen())
        update();
}

QFont FrameLabel::overlayFont() const
{
    QFont overlay = font();
    overlay.setPointSize(14);
    return overlay;
}

QRect FrameLabel::recordingTextArea() const
{
    if (m_recordingText.isEmpty())
        return QRect();
    QFont bold = overlayFont();
    bold.setBold(true);
    const QSize box = QFontMetrics(bold).size(Qt::TextSingleLine, m_recordingText) + QSize(16, 8);
    // The bottom left is free: the stamp is at the top left, the hint and
    // the scale bar on the right.
    return QRect(QPoint(10, height() - 11 - box.height()), box);
}

void FrameLabel::paintRecordingText(QPainter &painter)
{
    const QRect place = recordingTextArea();
    if (place.isEmpty())
        return;
    QFont bold = overlayFont();
    bold.setBold(true);
    painter.setFont(bold);
    painter.fillRect(place, QColor(255, 255, 255, 200));
    painter.setPen(QColor(200, 0, 0));
    painter.drawText(place, Qt::AlignCenter, m_recordingText);
}

void FrameLabel::paintFullScreenHint(QPainter &painter)
{
    painter.setFont(overlayFont());
    const QString hint = tr("Press Esc to exit full-screen mode");
    const QSize text = painter.fontMetrics().size(Qt::TextSingleLine, hint);
    const QSize box = text + QSize(16, 8);
    // The date stamp sits at the frame's top left: the hint goes to the top
    // right, or to the bottom right where the stamp reaches that far.
    const QRect stamp =
        mapFromFrame(QRectF(ProcessingThread::stampArea() & m_frame.rect())).toAlignedRect();
    QRect place(QPoint(width() - box.width() - 10, 10), box);
    if (place.intersects(stamp))
        place.moveBottom(height() - 11);
    painter.fillRect(place, QColor(255, 255, 255, 200));
    painter.setPen(Qt::black);
    painter.drawText(place, Qt::AlignCenter, hint);
}
