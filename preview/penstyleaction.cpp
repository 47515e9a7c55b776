/*
 * A menu action whose widget is a combo box of five pen styles with icons. A change of the combo's
 * index is passed on as PenStyleChanged, which the constructor connects to `slot` on `receiver`.
 * The items run from solid to dash-dot-dot, as Qt::PenStyle does, so the index plus one is the
 * matching Qt::PenStyle value.
 */
#include "penstyleaction.h"

#include <QComboBox>
#include <QHBoxLayout>

PenStyleAction::PenStyleAction(const char *slot, QWidget *receiver)
    : QWidgetAction(receiver)
{
    // The widget has no parent here; setDefaultWidget hands it to the action.
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    m_combo = new QComboBox(widget);
    m_combo->addItem(QIcon(QStringLiteral(":/images/solid_style_pen.png")), tr("Solid line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dash_style_pen.png")), tr("Dash line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dot_style_pen.png")), tr("Dot line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dash_dot_style_pen.png")), tr("Dash dot line"));
    m_combo->addItem(QIcon(QStringLiteral(":/images/dash_dot_dot_style_pen.png")),
                     tr("Dash dot dot line"));
    // Solid is chosen before the signals are connected, so construction reports nothing to the
    // receiver.
    m_combo->setCurrentIndex(0);
    layout->addWidget(m_combo);
    setDefaultWidget(widget);
    connect(m_combo, SIGNAL(currentIndexChanged(int)), this, SLOT(penStyleComboChanged(int)));
    // `slot` must be a SLOT() string of a slot taking an int; a mismatch is only reported at run
    // time.
    connect(this, SIGNAL(PenStyleChanged(int)), receiver, slot);
}

void PenStyleAction::penStyleComboChanged(int index)
{
    emit PenStyleChanged(index);
}
