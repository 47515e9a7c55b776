#include "starttimeedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

namespace {
bool isSeparator(const QString &text)
{
    return text.size() == 1 && QStringLiteral("/:-. ").contains(text.at(0));
}

bool isDigit(const QString &text)
{
    return text.size() == 1 && text.at(0).isDigit();
}
} // namespace

StartTimeEdit::StartTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
}

void StartTimeEdit::focusInEvent(QFocusEvent *event)
{
    m_typingSection = false;
    m_movedOn = false;
    QDateTimeEdit::focusInEvent(event);
}

void StartTimeEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (isDigit(text)) {
        typeDigit(event);
        return;
    }
    if (isSeparator(text) && m_movedOn) {
        // The field went on to the next section already.
        m_movedOn = false;
        event->accept();
        return;
    }
    m_typingSection = false;
    m_movedOn = false;
    QDateTimeEdit::keyPressEvent(event);
}

void StartTimeEdit::typeDigit(QKeyEvent *event)
{
    QLineEdit *line = lineEdit();
    // Typed over the whole text, the date starts again with its year.
    if (line->hasSelectedText() && line->selectedText() == line->text()) {
        setCurrentSectionIndex(0);
        m_typingSection = false;
    }
    // The first digit of a section replaces it instead of going between
    // its digits.
    if (!m_typingSection)
        setSelectedSection(currentSection());
    const int before = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    m_movedOn = currentSectionIndex() != before;
    m_typingSection = !m_movedOn;
}

bool StartTimeEdit::isOnPopupArrow(const QPoint &pos) const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this)
           == QStyle::SC_ComboBoxArrow;
}

void StartTimeEdit::mousePressEvent(QMouseEvent *event)
{
    if (!calendarPopup() || event->button() != Qt::LeftButton || isOnPopupArrow(event->pos())) {
        QDateTimeEdit::mousePressEvent(event);
        return;
    }
    // A click on the text places the cursor, which picks the section; it
    // never steps the value.
    setFocus(Qt::MouseFocusReason);
    QLineEdit *line = lineEdit();
    QMouseEvent press(event->type(), line->mapFrom(this, event->pos()), event->windowPos(),
                      event->screenPos(), event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(line, &press);
    m_typingSection = false;
    m_movedOn = false;
    event->accept();
}
