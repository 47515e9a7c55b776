/*
 * Limits how often the splash is repainted. show paints at once unless the last paint was under
 * IntervalMs ago, and then keeps only the newest text. flush paints that kept text.
 */
#include "splashprogress.h"

#include "app/startup.h"

#include <QSplashScreen>

SplashProgress::SplashProgress(QObject *parent)
    : QObject(parent)
{
}

void SplashProgress::show(const QString &message)
{
    if (m_shown.isValid() && m_shown.elapsed() < IntervalMs) {
        m_waiting = message;
        return;
    }
    paint(message);
}

void SplashProgress::flush()
{
    if (!m_waiting.isNull())
        paint(m_waiting);
}

void SplashProgress::paint(QString message)
{
    m_waiting.clear();
    m_shown.restart();
    if (splash)
        splash->showMessage(message, Qt::AlignLeft | Qt::AlignBottom, Qt::blue);
}
