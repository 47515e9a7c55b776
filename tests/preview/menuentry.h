#ifndef MENUENTRY_H
#define MENUENTRY_H

#include <QAction>
#include <QMenu>

// The entry of `menu` or of one of its submenus with the text `text`.
inline QAction *menuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = menuEntry(action->menu(), text))
                return inner;
    }
    return nullptr;
}

#endif // MENUENTRY_H
