#include "windowplacement.h"

#include "app/globelsettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// Of the free area: room for the live view at a useful size, with some of
// the desktop still in sight.
constexpr double ShareOfScreen = 0.8;
} // namespace

WindowPlacement::WindowPlacement(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_formMinimum(window->minimumSize())
{
    m_window->installEventFilter(this);
}

void WindowPlacement::keepContentsWhole()
{
    const QSize minimum = m_formMinimum.expandedTo(m_window->minimumSizeHint());
    m_window->setMinimumSize(minimum);
    if (m_window->width() < minimum.width() || m_window->height() < minimum.height())
        m_window->resize(m_window->size().expandedTo(minimum));
}

QRect WindowPlacement::initialGeometry(const QRect &available, QSize minimum)
{
    const QSize wanted(int(available.width() * ShareOfScreen), int(available.height() * ShareOfScreen));
    const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(available.center());
    // A screen smaller than the window shows at least its top left.
    place.moveLeft(qMax(place.left(), available.left()));
    place.moveTop(qMax(place.top(), available.top()));
    return place;
}

void WindowPlacement::restore()
{
    keepContentsWhole();
    const QByteArray saved = GlobelSettings::instance()->windowGeometry;
    if (!saved.isEmpty() && m_window->restoreGeometry(saved))
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_window->setGeometry(initialGeometry(screen->availableGeometry(), m_window->minimumSize()));
}

void WindowPlacement::remember()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QByteArray geometry = m_window->saveGeometry();
    if (geometry == settings->windowGeometry)
        return;
    settings->windowGeometry = geometry;
    settings->saveSoon();
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // Only a shown window's place is the user's; building it moves it too.
    if (watched == m_window && m_window->isVisible()
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize
            || event->type() == QEvent::WindowStateChange))
        remember();
    return QObject::eventFilter(watched, event);
}
