#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>

class MeasureAbstract;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The calibration form.
class Ui_MagnificationDlg
{
public:
    void setupUi(QDialog *MagnificationDlg);
    void retranslateUi(QDialog *MagnificationDlg);

    QVBoxLayout *verticalLayout;
    QLabel *UnitLabel;
    QHBoxLayout *horizontalLayout;
    QLabel *label;
    QLineEdit *AdjustEdit;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_2;
    QLineEdit *MagEdit;
    QCheckBox *useMag;
    QHBoxLayout *hboxLayout;
    QPushButton *okButton;
};

// Computes the magnification that makes a calibration line measure the
// dimension the user types. Changes nothing itself: "OK" hands the result
// back to the caller.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    MagDialog(QWidget *parent, MeasureAbstract *measure, double measuredValue, float &magnification,
              bool &useAsMeasureMag);
    ~MagDialog() override;

    Ui_MagnificationDlg *form() const { return ui; }

public slots:
    void doChangeValue(const QString &text);
    void OkClicked();

private:
    void setUI();

    Ui_MagnificationDlg *ui;
    MeasureAbstract *measure;
    double measuredValue;
    float &magnification;
    bool &useAsMeasureMag;
};

#endif // MAGDIALOG_H
