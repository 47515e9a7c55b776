#ifndef STARTTIMEEDIT_H
#define STARTTIMEEDIT_H

#include <QDateTimeEdit>

// The timer's start time, typed the way people type a date: digits and
// separators, "2027/01/02 03:04:05", from wherever the cursor is or over a
// selection. A plain date-time field skips a section when a separator
// follows a section it completed itself, and types into the middle of the
// year; and with its calendar pop-up, a click on the text could step the
// value through the spin buttons it does not even show.
class StartTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit StartTimeEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool isOnPopupArrow(const QPoint &pos) const;
    void typeDigit(QKeyEvent *event);

    // The section being typed into has had a digit already.
    bool m_typingSection = false;
    // The last digit completed a section, and the field moved on by itself.
    bool m_movedOn = false;
};

#endif // STARTTIMEEDIT_H
