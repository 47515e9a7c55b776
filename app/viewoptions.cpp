/*
 * Ties the Options menu entries to the live view and the settings. The constructor puts the stamp
 * entries and the crossing entries into exclusive pairs. It sets the crossing, stretch and
 * scale-bar entries and the view from the stored settings, and wires stretch and scale bar to
 * their slots. The stamp entries stay as they are until restoreStamp runs. Each slot writes its
 * setting, asks for a save with saveSoon and updates the view; the stamp instead emits
 * stampChanged.
 */
#include "viewoptions.h"

#include "app/globelsettings.h"
#include "capture/framelabel.h"
#include "capture/magnification.h"

#include <QAction>
#include <QActionGroup>

ViewOptions::ViewOptions(QWidget *window, const Widgets &widgets)
    : QObject(window)
    , m_window(window)
    , m_widgets(widgets)
{
    GlobelSettings *settings = GlobelSettings::instance();
    auto *stampGroup = new QActionGroup(this);
    stampGroup->addAction(m_widgets.stampOn);
    stampGroup->addAction(m_widgets.stampOff);

    auto *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(m_widgets.crossingOn);
    crossingGroup->addAction(m_widgets.crossingOff);
    // Both are set, so the pair matches the setting whichever way it is stored.
    m_widgets.crossingOn->setChecked(settings->showCrossing);
    m_widgets.crossingOff->setChecked(!settings->showCrossing);
    m_widgets.liveView->drawCrossing = settings->showCrossing;

    m_widgets.stretch->setCheckable(true);
    m_widgets.stretch->setChecked(settings->stretchToFit);
    m_widgets.liveView->setStretchToFit(settings->stretchToFit);
    m_widgets.scaleBar->setCheckable(true);
    m_widgets.scaleBar->setChecked(settings->showScaleBar);
    // A connect by string: a misnamed slot fails only at run time, with a warning.
    connect(m_widgets.stretch, SIGNAL(toggled(bool)), this, SLOT(stretchToFit(bool)));
    connect(m_widgets.scaleBar, SIGNAL(toggled(bool)), this, SLOT(showScaleBar(bool)));
}

// Full screen

void ViewOptions::setFullScreen(bool on)
{
    if (on) {
        m_widgets.liveView->enterFullScreen();
        return;
    }
    m_widgets.liveView->clearFrame();
    m_widgets.liveView->exitFullScreen();
    // update queues a paint, while repaint draws the window at once, before this returns.
    m_window->update();
    m_window->repaint();
}

void ViewOptions::toggleFullScreen()
{
    // Through the entry, so that it shows the state.
    m_widgets.fullScreen->toggle();
}

void ViewOptions::leaveFullScreen()
{
    // Toggling while not in full screen would enter it, so the state is checked first.
    if (m_widgets.liveView->isFullScreen())
        m_widgets.fullScreen->toggle();
}

// Drawn over the picture, or into it

void ViewOptions::showCrossing()
{
    const bool on = m_widgets.crossingOn->isChecked();
    GlobelSettings::instance()->showCrossing = on;
    GlobelSettings::instance()->saveSoon();
    m_widgets.liveView->drawCrossing = on;
    m_widgets.liveView->update();
}

void ViewOptions::showStamp(bool on)
{
    GlobelSettings::instance()->showDateTimeString = on;
    GlobelSettings::instance()->saveSoon();
    emit stampChanged(on);
}

void ViewOptions::restoreStamp()
{
    const bool stamp = GlobelSettings::instance()->showDateTimeString;
    // setChecked makes the entry emit toggled only when its state changes. When the entry already
    // agrees, stampChanged is sent directly.
    if (m_widgets.stampOn->isChecked() != stamp)
        (stamp ? m_widgets.stampOn : m_widgets.stampOff)->setChecked(true);
    else
        emit stampChanged(stamp);
}

void ViewOptions::stretchToFit(bool on)
{
    m_widgets.liveView->setStretchToFit(on);
    GlobelSettings::instance()->stretchToFit = on;
    GlobelSettings::instance()->saveSoon();
}

void ViewOptions::showScaleBar(bool on)
{
    GlobelSettings::instance()->showScaleBar = on;
    GlobelSettings::instance()->saveSoon();
    updateScaleBar();
}

void ViewOptions::updateScaleBar()
{
    const double magnification = double(GlobelSettings::instance()->systemMagnification);
    const QImage &frame = m_widgets.liveView->frame();
    // As the photo will carry it: the frame's own dots per inch, as the
    // capture writes them.
    const double perMetre = Magnification::isValid(magnification) && !frame.isNull()
                                ? Magnification::toPixelsPerMetre(magnification, frame.logicalDpiX())
                                : 0;
    m_widgets.liveView->setScaleBar(m_widgets.scaleBar->isChecked(), perMetre);
}
