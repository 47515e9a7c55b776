#ifndef PENSTYLEACTION_H
#define PENSTYLEACTION_H

#include <QWidgetAction>

class QComboBox;

// A menu entry holding a combo box of the five pen styles.
class PenStyleAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenStyleAction(const char *slot, QWidget *receiver);

    QComboBox *comboBox() const { return m_combo; }

signals:
    void PenStyleChanged(int index);

public slots:
    void penStyleComboChanged(int index);

private:
    QComboBox *m_combo;
};

#endif // PENSTYLEACTION_H
