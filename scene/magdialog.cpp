#include "magdialog.h"

#include "capture/magnification.h"
#include "measureabstract.h"
#include "ui_magnificationdlg.h"

#include <QDoubleValidator>

MagDialog::MagDialog(QWidget *parent, MeasureAbstract *measure, double measuredValue,
                     float &magnification, bool &useAsMeasureMag)
    : QDialog(parent)
    , ui(std::make_unique<Ui::MagnificationDlg>())
    , measure(measure)
    , measuredValue(measuredValue)
    , magnification(magnification)
    , useAsMeasureMag(useAsMeasureMag)
{
    ui->setupUi(this);
    setUI();
}

MagDialog::~MagDialog() = default;

void MagDialog::setUI()
{
    ui->UnitLabel->setText(tr("Unit:") + QLatin1Char('(') + measure->unitName() + QLatin1Char(')'));
    ui->MagEdit->setText(Magnification::format(double(float(measure->magnification)), tr("None"), 2));
    auto *validator = new QDoubleValidator(0.1, 3000, 2, ui->AdjustEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    ui->AdjustEdit->setValidator(validator);
    connect(ui->AdjustEdit, SIGNAL(textChanged(const QString &)), this,
            SLOT(doChangeValue(const QString &)));
    connect(ui->okButton, SIGNAL(clicked()), this, SLOT(OkClicked()));
}

void MagDialog::doChangeValue(const QString &text)
{
    // An empty or zero dimension (while typing) gives none rather than an
    // infinite magnification.
    const double adjusted = measure->calibratedMagnification(measuredValue, text.toDouble());
    ui->MagEdit->setText(Magnification::format(adjusted, tr("None"), 2));
}

void MagDialog::OkClicked()
{
    magnification = float(Magnification::parse(ui->MagEdit->text()).value_or(0));
    useAsMeasureMag = ui->useMag->isChecked();
    accept();
}
