#ifndef PENWIDTHACTION_H
#define PENWIDTHACTION_H

#include <QWidgetAction>

class QSpinBox;

// A menu entry holding a spin box for the pen width, 1 to 8.
class PenWidthAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenWidthAction(int width, const char *slot, QWidget *receiver);

    QSpinBox *spinBox() const { return m_spin; }

signals:
    void PenWidthChanged(int width);

public slots:
    void penWidthSpinChanged(int i);

private:
    QSpinBox *m_spin;
};

#endif // PENWIDTHACTION_H
