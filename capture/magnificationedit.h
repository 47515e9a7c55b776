#ifndef MAGNIFICATIONEDIT_H
#define MAGNIFICATIONEDIT_H

#include <QLineEdit>

// A field holding a magnification in force. It shows that value at three
// decimals and keeps it at full precision, so that showing a value never
// changes it. What the user types counts only when the edit ends (Return,
// or the focus leaving): a valid magnification comes into force, anything
// else gives way to the value in force again. While the text typed is no
// valid magnification the field has a red frame and its tooltip tells the
// range.
class MagnificationEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MagnificationEdit(QWidget *parent = nullptr);

    // The word shown for no magnification, in the owner's language.
    void setNoneText(const QString &none);
    QString noneText() const { return m_none; }

    // Puts `m` in force and shows it; below 1 is none.
    void showMagnification(double m);
    // The magnification in force, as given or typed; below 1 is none.
    double magnification() const { return m_magnification; }
    // The text the value in force is shown as.
    QString shownText() const;

    // The tooltip the field has while its text is a magnification.
    void setRestingToolTip(const QString &text);
    // Whether the field is marked as holding no valid magnification.
    bool isMarkedInvalid() const { return m_invalid; }
    // The tooltip of a field marked invalid.
    static QString rangeText();

public slots:
    // Ends an edit: a valid magnification other than the one shown comes
    // into force and is announced; any other text gives way to the value in
    // force.
    void finishEditing();

signals:
    // The user typed `m`, now in force. The owner applies it, or shows
    // another value in its place.
    void magnificationTyped(double m);

private slots:
    void markTyped(const QString &text);

private:
    void markInvalid(bool invalid);

    double m_magnification = 0;
    QString m_none;
    QString m_restingToolTip;
    bool m_invalid = false;
};

#endif // MAGNIFICATIONEDIT_H
