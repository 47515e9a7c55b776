#include "framelabel.h"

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
    const QSize target = size();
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
    if (m_frame.isNull() || width() <= 0 || height() <= 0) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), scaledFrame());
    }

    QPainter painter(this);
    if (drawBox) {
        painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        painter.drawRect(m_box);
    }
    if (drawCrossing) {
        painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine));
        const qreal w = width();
        const qreal h = height();
        painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
    }
    if (m_scaleBarShown && m_pixelsPerMetre > 0 && !m_frame.isNull() && m_frame.width() > 0) {
        // Chosen for the frame, drawn stretched with it.
        const ScaleBar::Metric bar = ScaleBar::chooseMetric(m_pixelsPerMetre, m_frame.width());
        if (!bar.isNull()) {
            const qreal w = width();
            painter.save();
            painter.translate(w - ScaleBar::margin(w), height() - ScaleBar::margin(w));
            ScaleBar::paint(&painter, ScaleBar::layout(bar.pixels * w / m_frame.width(), bar.text, w));
            painter.restore();
        }
    }
    if (isFullScreen()) {
        QFont font = painter.font();
        font.setPointSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}
