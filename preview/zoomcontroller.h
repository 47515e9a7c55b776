#ifndef ZOOMCONTROLLER_H
#define ZOOMCONTROLLER_H

#include <QObject>
#include <QPointer>

class QGraphicsPixmapItem;
class QGraphicsView;
class QLabel;
class QPoint;
class QSlider;

// The zoom of a preview's view: fitted to the window (and following its
// size) until the user picks a scale with the slider, the zoom steps, the
// Ctrl+wheel or 100 %. The slider and the label show the scale in percent;
// the slider's range bounds it.
class ZoomController : public QObject
{
    Q_OBJECT

public:
    ZoomController(QGraphicsView *view, QSlider *slider, QLabel *label, QObject *parent);

    double zoom() const { return m_zoom; }
    bool isFitting() const { return m_fitting; }
    // The scale at which the whole scene just fits the view.
    double fitFactor() const;

    // The picture item drawn smoothly below 100 % and as blocks of pixels
    // from there up.
    void setPicture(QGraphicsPixmapItem *item);
    // Shows a newly loaded picture as the last one was: fitted when that
    // was fitted, else at the same scale.
    void keepZoom();

    // The zoom level `steps` steps above (below, for negative steps)
    // `percent`; past the last level it stays at `percent`.
    static double steppedPercent(double percent, int steps);

public slots:
    void setPercent(int percent);
    void fitToWindow();
    void showActualSize();
    void zoomIn();
    void zoomOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Scales the view; with `anchor` (a viewport position) the picture
    // point under it stays there.
    void setZoom(double factor, const QPoint *anchor = nullptr);
    void stepZoom(int steps, const QPoint *anchor);
    void stepAtPointer(int steps);
    void updateSmoothing();
    bool pointerOnView(QPoint *pointer) const;

    QPointer<QGraphicsView> m_view;
    QSlider *m_slider;
    QLabel *m_label;
    QGraphicsPixmapItem *m_picture = nullptr;
    double m_zoom = 1.0;
    bool m_fitting = true;
    // Ctrl+wheel turns that have not yet made a whole step.
    int m_wheelRemainder = 0;
};

#endif // ZOOMCONTROLLER_H
