#ifndef DIALOGANSWERER_H
#define DIALOGANSWERER_H

#include <QApplication>
#include <QTimer>

#include <functional>

// Hands the first modal dialog of type T that opens while it lives to
// `answer`, which should close it; one still open two seconds later is closed.
template<typename T>
class DialogAnswerer
{
public:
    explicit DialogAnswerer(std::function<void(T *)> answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
                m_timer.stop();
                ++answered;
                answer(dialog);
                // A dialog the answer failed to close must not hang the test.
                QTimer::singleShot(2000, dialog, [dialog] {
                    if (dialog->isVisible())
                        dialog->close();
                });
            }
        });
        m_timer.start(20);
    }

    int answered = 0;

private:
    QTimer m_timer;
};

#endif // DIALOGANSWERER_H
