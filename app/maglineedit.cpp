#include "maglineedit.h"

MagLineEdit::MagLineEdit(QWidget *parent)
    : MagnificationEdit(parent)
{
}

void MagLineEdit::mousePressEvent(QMouseEvent *event)
{
    MagnificationEdit::mousePressEvent(event);
    emit focussed(true);
}

void MagLineEdit::focusInEvent(QFocusEvent *event)
{
    MagnificationEdit::focusInEvent(event);
}

void MagLineEdit::focusOutEvent(QFocusEvent *event)
{
    MagnificationEdit::focusOutEvent(event);
    emit focussed(false);
}
