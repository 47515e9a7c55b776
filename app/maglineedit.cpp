#include "maglineedit.h"

#include <QKeyEvent>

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

void MagLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // What was typed is dropped: leaving then ends an edit of the value
        // in force, which changes nothing.
        setText(shownText());
        clearFocus();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edit ends with Return; leaving ends it again, which changes
        // nothing more.
        MagnificationEdit::keyPressEvent(event);
        clearFocus();
        return;
    default:
        MagnificationEdit::keyPressEvent(event);
    }
}
