#ifndef FRAMELABEL_H
#define FRAMELABEL_H

#include "structures.h"

#include <QImage>
#include <QLabel>

#include <opencv2/core.hpp>

// The live view: the latest frame, fitted into the widget with its
// proportions kept (on the dark-grey background) or stretched over the
// whole widget, with the rubber band, the optional cross-hair and the
// full-screen hint on top.
class FrameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FrameLabel(QWidget *parent = nullptr);

    // The frame shown, painted into frameArea().
    void setFrame(const QImage &frame);
    QImage frame() const { return m_frame; }
    // Forgets the frame and any text or pixmap of the label.
    void clearFrame();

    void enterFullScreen();
    void exitFullScreen();

    // Stretched, the frame fills the widget whatever its proportions.
    void setStretchToFit(bool stretch);
    bool stretchToFit() const { return m_stretch; }
    // Where the frame is painted, in the widget's coordinates.
    QRect frameArea() const;
    // The frame's point under a position in the widget, in frame pixels.
    QPointF mapToFrame(const QPointF &position) const;
    QRectF mapFromFrame(const QRectF &frameRect) const;

    bool drawCrossing = false;
    // A scale bar over the frame for `pixelsPerMetre` frame pixels per metre
    // of the object; none while off or without a magnification (0).
    void setScaleBar(bool shown, double pixelsPerMetre);
    // What a running recording shows over the picture in full screen, where
    // the status bar is out of sight; empty while none runs.
    void setRecordingText(const QString &text);
    QString recordingText() const { return m_recordingText; }
    // Where the recording text is painted in full screen.
    QRect recordingTextArea() const;

    MouseData mouseData() const { return m_mouseData; }
    QRect box() const { return m_box; }
    bool isDrawingBox() const { return drawBox; }

signals:
    void newMouseData(MouseData mouseData);
    void onMouseDoubleClickE();
    void onExitFullScreen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &scaledFrame();
    QRect frameBoxOf(const QRect &box) const;
    void paintFullScreenHint(QPainter &painter);
    void paintRecordingText(QPainter &painter);
    QFont overlayFont() const;

    MouseData m_mouseData;
    QPoint m_mousePos;
    QPoint m_startPoint;
    QRect m_box;
    bool drawBox = false;
    bool m_stretch = false;

    QImage m_frame;
    QImage m_scaled;
    cv::Mat m_resized;
    qint64 m_scaledKey = 0;
    bool m_scaleBarShown = false;
    double m_pixelsPerMetre = 0;
    QString m_recordingText;
};

#endif // FRAMELABEL_H
