#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>

#include <memory>

class MeasureAbstract;

namespace Ui {
class MagnificationDlg;
}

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

public slots:
    void doChangeValue(const QString &text);
    void OkClicked();

private:
    void setUI();

    std::unique_ptr<Ui::MagnificationDlg> ui;
    MeasureAbstract *measure;
    double measuredValue;
    float &magnification;
    bool &useAsMeasureMag;
};

#endif // MAGDIALOG_H
