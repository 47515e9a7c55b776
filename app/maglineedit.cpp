#include "maglineedit.h"

#include <QKeyEvent>

MagLineEdit::MagLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MagLineEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit focussed(true);
}

void MagLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
}

void MagLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focussed(false);
}

void MagLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        emit cancelled();
        clearFocus();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // returnPressed() applies the value first; leaving applies it again,
        // which changes nothing.
        QLineEdit::keyPressEvent(event);
        clearFocus();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
