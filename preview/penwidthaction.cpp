/*
 * A menu action whose widget is a spin box for the pen width and a label. A change of the value is
 * passed on as PenWidthChanged to `slot` on `receiver`.
 */
#include "penwidthaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

PenWidthAction::PenWidthAction(int width, const char *slot, QWidget *receiver)
    : QWidgetAction(receiver)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    m_spin = new QSpinBox(widget);
    // The range is set first, so a `width` outside 1 to 8 is clamped; the value is set before the
    // connections, so it is not reported.
    m_spin->setRange(1, 8);
    m_spin->setValue(width);
    m_spin->setFixedWidth(32);
    layout->addWidget(m_spin);
    layout->addWidget(new QLabel(tr("Line Width"), widget));
    setDefaultWidget(widget);
    connect(m_spin, SIGNAL(valueChanged(int)), this, SLOT(penWidthSpinChanged(int)));
    connect(this, SIGNAL(PenWidthChanged(int)), receiver, slot);
}

void PenWidthAction::penWidthSpinChanged(int i)
{
    emit PenWidthChanged(i);
}
