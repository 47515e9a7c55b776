#ifndef MESSAGEBOXANSWERER_H
#define MESSAGEBOXANSWERER_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// Answers every message box that opens while it lives, with `answer` (the
// box's default button unless given), and keeps the titles, texts and
// buttons it saw.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            titles << box->windowTitle();
            texts << box->text();
            QStringList labels;
            for (QAbstractButton *shown : box->buttons())
                labels << shown->text().remove(QLatin1Char('&'));
            buttons << labels.join(QLatin1Char('|'));
            QAbstractButton *button = answer != QMessageBox::NoButton ? box->button(answer)
                                                                      : box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
            else
                box->close();
        });
        m_timer.start(20);
    }

    QStringList titles;
    QStringList texts;
    // The buttons of each box, "Yes|No".
    QStringList buttons;

private:
    QTimer m_timer;
};

#endif // MESSAGEBOXANSWERER_H
