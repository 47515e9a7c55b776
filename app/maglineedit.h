#ifndef MAGLINEEDIT_H
#define MAGLINEEDIT_H

#include "capture/magnificationedit.h"

// The main window's magnification field: tells when it is clicked and when
// it loses focus. Return and Esc leave it (Esc dropping what was typed), so
// that the keys of the window, Space for a photo above all, act again.
class MagLineEdit : public MagnificationEdit
{
    Q_OBJECT

public:
    explicit MagLineEdit(QWidget *parent = nullptr);

signals:
    void focussed(bool hasFocus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // MAGLINEEDIT_H
