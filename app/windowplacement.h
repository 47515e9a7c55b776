#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where the main window opens: where the user left it, kept in the
// settings whenever it moves or changes size, or, the first time (and when
// that place is on no screen any more), at a size that suits the screen,
// in its middle.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    explicit WindowPlacement(QWidget *window);

    // Before the window is first shown.
    void restore();
    // Keeps the window's size and place (and whether it is maximised).
    void remember();
    // Never smaller than its contents need in the language now shown (a
    // longer translation widens them); grows the window if it is.
    void keepContentsWhole();

    // The window's first place on a screen whose free area is `available`:
    // most of it, but never below `minimum`, centred.
    static QRect initialGeometry(const QRect &available, QSize minimum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    // The least size the form gives, before any language widens it.
    QSize m_formMinimum;
};

#endif // WINDOWPLACEMENT_H
