#ifndef VIEWOPTIONS_H
#define VIEWOPTIONS_H

#include <QObject>

class FrameLabel;
class QAction;
class QActionGroup;
class QWidget;

// How the live view shows the picture, as the Options menu sets it: full
// screen, the cross-hair, stretched to fit, the scale bar, and the date and
// time stamped into the frames. Every choice is kept in the settings.
class ViewOptions : public QObject
{
    Q_OBJECT

public:
    // The entries that set the options; all of them are the window's.
    struct Widgets
    {
        FrameLabel *liveView = nullptr;
        QAction *fullScreen = nullptr;
        QAction *crossingOn = nullptr;
        QAction *crossingOff = nullptr;
        QAction *stampOn = nullptr;
        QAction *stampOff = nullptr;
        QAction *stretch = nullptr;
        QAction *scaleBar = nullptr;
    };

    // `window` is repainted when the live view comes back into it.
    ViewOptions(QWidget *window, const Widgets &widgets);

    // A new pipeline must hear the stamp setting even when its entry
    // already shows it.
    void restoreStamp();

public slots:
    void setFullScreen(bool on);
    void toggleFullScreen();
    void leaveFullScreen();
    // Takes the cross-hair's state from its entries.
    void showCrossing();
    void showStamp(bool on);
    void stretchToFit(bool on);
    void showScaleBar(bool on);
    // Draws the scale bar for the magnification now stored.
    void updateScaleBar();

signals:
    // The date and time are to be stamped into the frames, or no more.
    void stampChanged(bool on);

private:
    QWidget *m_window;
    Widgets m_widgets;
};

#endif // VIEWOPTIONS_H
