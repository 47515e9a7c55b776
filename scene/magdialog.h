#ifndef MAGDIALOG_H
#define MAGDIALOG_H

#include <QDialog>

#include <memory>

class MeasureAbstract;

namespace Ui {
class MagnificationDlg;
}

// Computes the magnification that makes a calibration line measure the
// dimension the user types, and shows what the line measures now and the
// size of a pixel that results. Changes nothing itself: "OK" hands the
// result back to the caller at full precision, while its field shows it to
// two decimals; "Cancel" hands back nothing.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    MagDialog(QWidget *parent, MeasureAbstract *measure, double measuredValue, double &magnification,
              bool &useAsMeasureMag);
    ~MagDialog() override;

    // Moves the dialog beside `area` (global coordinates), where it hides
    // none of it as far as the screen allows; an empty area leaves the
    // dialog where it would open.
    void keepClearOf(const QRect &area);

    // The micrometres one pixel spans at `pixelsPerMetre`, to five
    // significant digits; empty for none.
    static QString micrometresPerPixel(double pixelsPerMetre);

public slots:
    void doChangeValue(const QString &text);
    void OkClicked();

private:
    void setUI();
    void showAdjusted(double adjusted);

    std::unique_ptr<Ui::MagnificationDlg> ui;
    MeasureAbstract *measure;
    double measuredValue;
    double &magnification;
    bool &useAsMeasureMag;
    // What "OK" reports, unrounded.
    double adjusted = 0;
};

#endif // MAGDIALOG_H
