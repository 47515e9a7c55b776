#ifndef MAGLINEEDIT_H
#define MAGLINEEDIT_H

#include <QLineEdit>

// The magnification field: tells when it is clicked and when it loses focus.
class MagLineEdit : public QLineEdit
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
};

#endif // MAGLINEEDIT_H
