#ifndef LAYOUTCHECK_H
#define LAYOUTCHECK_H

// Finds what a user would see cut off in a shown window: a widget smaller
// than it needs to show its text, one that reaches out of its parent (or
// out of a scroll area sideways), two widgets of one layout on top of each
// other, a tab whose title is shortened, a toolbar or menu bar that hides
// entries behind its extension button.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

namespace LayoutCheck {

inline QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        text = combo->currentText();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->text();
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(60));
}

// Qt's own parts of a widget (a spin box's field, a scroll area's
// viewport): their owner is checked instead.
inline bool isInternal(const QWidget *widget)
{
    // A header's size hint is that of an empty view, whatever its height.
    return widget->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QHeaderView *>(widget);
}

inline bool layoutHolds(const QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || layoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

inline bool insideScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return true;
    }
    return false;
}

inline QString sizeProblem(const QWidget *widget)
{
    const QSize size = widget->size();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // Pictures are scaled to their label; the live view is one.
        if (label->hasScaledContents() || !label->pixmap(Qt::ReturnByValue).isNull()
            || label->text().isEmpty())
            return QString();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(size.width());
            return needed > size.height()
                       ? QStringLiteral("%1 is %2 high, its text needs %3")
                             .arg(describe(widget))
                             .arg(size.height())
                             .arg(needed)
                       : QString();
        }
    }
    const QSize needed = widget->minimumSizeHint();
    if (!needed.isValid() || (size.width() >= needed.width() && size.height() >= needed.height()))
        return QString();
    return QStringLiteral("%1 is %2\u00d7%3, needs %4\u00d7%5")
        .arg(describe(widget))
        .arg(size.width())
        .arg(size.height())
        .arg(needed.width())
        .arg(needed.height());
}

// Whether the parts of `widget` that its ancestors show are all of it;
// inside a scroll area only sideways, as rows scroll up and down.
inline QString clipProblem(const QWidget *widget, const QWidget *window)
{
    const QRect own(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QRect shown = own;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        shown &= QRect(up == window ? QPoint(0, 0) : up->mapTo(window, QPoint(0, 0)), up->size());
        if (up == window)
            break;
    }
    // A row scrolled out of sight vertically still shows its full width
    // when scrolled to.
    const bool scrolls = insideScrollArea(widget, window);
    bool cut = shown != own;
    if (scrolls) {
        int left = own.left();
        int right = own.right();
        for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
            const int x = up->mapTo(window, QPoint(0, 0)).x();
            left = qMax(left, x);
            right = qMin(right, x + up->width() - 1);
        }
        left = qMax(left, 0);
        right = qMin(right, window->width() - 1);
        cut = right - left + 1 < own.width();
    }
    return cut ? QStringLiteral("%1 shows only %2\u00d7%3 of %4\u00d7%5")
                     .arg(describe(widget))
                     .arg(shown.width())
                     .arg(shown.height())
                     .arg(own.width())
                     .arg(own.height())
               : QString();
}

inline QStringList overlapProblems(const QWidget *parent)
{
    QStringList problems;
    QList<const QWidget *> laidOut;
    for (const QObject *child : parent->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (widget && !widget->isWindow() && widget->isVisible()
            && layoutHolds(parent->layout(), widget))
            laidOut << widget;
    }
    for (int i = 0; i < laidOut.size(); ++i) {
        for (int j = i + 1; j < laidOut.size(); ++j) {
            if (laidOut[i]->geometry().intersects(laidOut[j]->geometry()))
                problems << QStringLiteral("%1 and %2 overlap")
                                .arg(describe(laidOut[i]), describe(laidOut[j]));
        }
    }
    return problems;
}

inline QStringList tabProblems(const QTabBar *tabs)
{
    QStringList problems;
    for (int i = 0; i < tabs->count(); ++i) {
        // The tab's own size hint is not public; its text and icon are what
        // must fit.
        int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
        if (!tabs->tabIcon(i).isNull())
            needed += tabs->iconSize().width();
        if (tabs->isTabVisible(i) && tabs->tabRect(i).width() < needed)
            problems << QStringLiteral("tab \"%1\" is shortened").arg(tabs->tabText(i));
    }
    return problems;
}

// Everything cut off or overlapping in the shown `window`.
inline QStringList problems(QWidget *window)
{
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        if (const auto *bar = qobject_cast<const QToolBar *>(widget)) {
            if (const QWidget *more = bar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
                more && more->isVisible())
                found << QStringLiteral("%1 hides entries behind its extension").arg(describe(bar));
        }
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            if (const QWidget *more = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
                more && more->isVisible())
                found << QStringLiteral("the menu bar hides menus behind its extension");
        }
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            found << tabProblems(tabs);
        found << overlapProblems(widget);
        if (widget == window || isInternal(widget))
            continue;
        const QString size = sizeProblem(widget);
        if (!size.isEmpty())
            found << size;
        const QString clip = clipProblem(widget, window);
        if (!clip.isEmpty())
            found << clip;
    }
    return found;
}

} // namespace LayoutCheck

#endif // LAYOUTCHECK_H
