#ifndef WINDOWPARTS_H
#define WINDOWPARTS_H

// The main window's widgets, menus, actions and timers, found by their
// object names, the way the form and the window name them.

#include "app/maglineedit.h"
#include "capture/camerasession.h"
#include "capture/framelabel.h"
#include "gallery/photoview.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QTimer>

#include <cstdlib>
#include <cstdio>

template <typename T>
T *findPart(const QObject *window, const char *name)
{
    T *part = window->findChild<T *>(QLatin1String(name));
    if (!part) {
        // A renamed part is a broken form: stop here rather than crash later.
        fprintf(stderr, "FAIL!  : the window has no %s named %s\n",
                T::staticMetaObject.className(), name);
        std::abort();
    }
    return part;
}

inline FrameLabel *liveView(const QObject *window)
{
    return findPart<FrameLabel>(window, "frameLabel");
}

inline PhotoView *photoGallery(const QObject *window)
{
    return findPart<PhotoView>(window, "PhotolistView");
}

inline PhotoView *videoGallery(const QObject *window)
{
    return findPart<PhotoView>(window, "VideolistView");
}

inline QAction *windowAction(const QObject *window, const char *name)
{
    return findPart<QAction>(window, name);
}

inline QMenu *windowMenu(const QObject *window, const char *name)
{
    return findPart<QMenu>(window, name);
}

inline QLabel *statusLabel(const QObject *window)
{
    return findPart<QLabel>(window, "statusLabel");
}

inline QLabel *noticeLabel(const QObject *window)
{
    return findPart<QLabel>(window, "messageLabel");
}

inline MagLineEdit *magnificationField(const QObject *window)
{
    return findPart<MagLineEdit>(window, "magEdit");
}

inline QTimer *cameraTimer(const QObject *window)
{
    return findPart<QTimer>(window, "cameraTimer");
}

inline CameraSession *cameraSession(const QObject *window)
{
    return findPart<CameraSession>(window, "cameraSession");
}

// The entries of a menu without its separators.
inline QList<QAction *> menuEntries(const QObject *window, const char *menu)
{
    QList<QAction *> entries;
    for (QAction *action : windowMenu(window, menu)->actions()) {
        if (!action->isSeparator())
            entries << action;
    }
    return entries;
}

#endif // WINDOWPARTS_H
