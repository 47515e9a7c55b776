#include "magnificationedit.h"

#include "magnification.h"

#include <QStyle>

namespace {
const char InvalidProperty[] = "invalidMagnification";
} // namespace

MagnificationEdit::MagnificationEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_none(tr("None"))
{
    // A rule for the marked state alone: unmarked, the field keeps the
    // style's own look.
    setStyleSheet(QStringLiteral("QLineEdit[%1=\"true\"] { border: 2px solid #d32f2f; }")
                      .arg(QLatin1String(InvalidProperty)));
    connect(this, &QLineEdit::textEdited, this, &MagnificationEdit::markTyped);
    connect(this, &QLineEdit::editingFinished, this, &MagnificationEdit::finishEditing);
}

QString MagnificationEdit::rangeText()
{
    return tr("Type a magnification from 1 to %1, such as 40 or 12.5.")
        .arg(QString::number(Magnification::Maximum, 'f', 0));
}

void MagnificationEdit::setNoneText(const QString &none)
{
    const bool shown = text() == shownText();
    m_none = none;
    if (shown)
        setText(shownText());
}

QString MagnificationEdit::shownText() const
{
    return Magnification::format(m_magnification, m_none);
}

void MagnificationEdit::showMagnification(double m)
{
    m_magnification = m;
    setText(shownText());
    markInvalid(false);
}

void MagnificationEdit::setRestingToolTip(const QString &text)
{
    m_restingToolTip = text;
    if (!m_invalid)
        setToolTip(text);
}

void MagnificationEdit::finishEditing()
{
    // The text of the value in force stands for it at full precision: read
    // back, its three decimals would change it.
    if (text() == shownText()) {
        markInvalid(false);
        return;
    }
    const std::optional<double> typed = Magnification::parse(text());
    if (!typed) {
        showMagnification(m_magnification);
        return;
    }
    showMagnification(*typed);
    emit magnificationTyped(*typed);
}

void MagnificationEdit::markTyped(const QString &text)
{
    markInvalid(text != shownText() && !Magnification::parse(text));
}

void MagnificationEdit::markInvalid(bool invalid)
{
    if (invalid == m_invalid)
        return;
    m_invalid = invalid;
    setProperty(InvalidProperty, invalid);
    setToolTip(invalid ? rangeText() : m_restingToolTip);
    // A property the style sheet selects on takes effect once re-polished.
    style()->unpolish(this);
    style()->polish(this);
    update();
}
