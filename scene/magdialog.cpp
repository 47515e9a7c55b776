#include "magdialog.h"

#include "measureabstract.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

void Ui_MagnificationDlg::setupUi(QDialog *MagnificationDlg)
{
    MagnificationDlg->setObjectName(QStringLiteral("MagnificationDlg"));
    MagnificationDlg->setWindowModality(Qt::WindowModal);
    MagnificationDlg->setModal(true);
    MagnificationDlg->resize(400, 175);
    MagnificationDlg->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Normal));

    verticalLayout = new QVBoxLayout(MagnificationDlg);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    UnitLabel = new QLabel(MagnificationDlg);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    verticalLayout->addWidget(UnitLabel);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(MagnificationDlg);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    AdjustEdit = new QLineEdit(MagnificationDlg);
    AdjustEdit->setObjectName(QStringLiteral("AdjustEdit"));
    horizontalLayout->addWidget(AdjustEdit);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label_2 = new QLabel(MagnificationDlg);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_2->addWidget(label_2);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    MagEdit = new QLineEdit(MagnificationDlg);
    MagEdit->setObjectName(QStringLiteral("MagEdit"));
    MagEdit->setReadOnly(true);
    horizontalLayout_2->addWidget(MagEdit);
    verticalLayout->addLayout(horizontalLayout_2);

    useMag = new QCheckBox(MagnificationDlg);
    useMag->setObjectName(QStringLiteral("useMag"));
    useMag->setChecked(true);
    verticalLayout->addWidget(useMag);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = new QPushButton(MagnificationDlg);
    okButton->setObjectName(QStringLiteral("okButton"));
    hboxLayout->addWidget(okButton);
    verticalLayout->addLayout(hboxLayout);

    retranslateUi(MagnificationDlg);
    QObject::connect(okButton, SIGNAL(clicked()), MagnificationDlg, SLOT(accept()));
}

void Ui_MagnificationDlg::retranslateUi(QDialog *MagnificationDlg)
{
    MagnificationDlg->setWindowTitle(
        QApplication::translate("MagnificationDlg", "Adjust magnification"));
    UnitLabel->setText(QApplication::translate("MagnificationDlg", "Unit:"));
    label->setText(QApplication::translate("MagnificationDlg", "Actual dimension:"));
    label_2->setText(QApplication::translate("MagnificationDlg", "Adjusted magnification:"));
    useMag->setText(QApplication::translate("MagnificationDlg", "Use adjusted mag. as measure mag."));
    okButton->setText(QApplication::translate("MagnificationDlg", "OK"));
}

MagDialog::MagDialog(QWidget *parent, MeasureAbstract *measure, double measuredValue,
                     float &magnification, bool &useAsMeasureMag)
    : QDialog(parent)
    , ui(new Ui_MagnificationDlg)
    , measure(measure)
    , measuredValue(measuredValue)
    , magnification(magnification)
    , useAsMeasureMag(useAsMeasureMag)
{
    ui->setupUi(this);
    setUI();
}

MagDialog::~MagDialog()
{
    delete ui;
}

void MagDialog::setUI()
{
    ui->UnitLabel->setText(tr("Unit:") + QLatin1Char('(') + measure->unitName() + QLatin1Char(')'));
    const float current = float(measure->magnification);
    ui->MagEdit->setText(current < 1 ? tr("None") : QString::number(double(current), 'f', 2));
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
    const double actual = text.toDouble();
    // An empty or zero dimension (while typing) gives no magnification
    // rather than an infinite one.
    if (!(actual > 0)) {
        ui->MagEdit->setText(tr("None"));
        return;
    }
    const double ratio = measuredValue / actual;
    const double m = measure->magnification;
    const double adjusted = m < 1 ? 30 * ratio * 0.5 : ratio * m;
    if (!std::isfinite(adjusted) || adjusted < 1)
        ui->MagEdit->setText(tr("None"));
    else
        ui->MagEdit->setText(QString::number(adjusted, 'f', 2));
}

void MagDialog::OkClicked()
{
    bool ok = false;
    const float value = ui->MagEdit->text().toFloat(&ok);
    magnification = ok && std::isfinite(value) ? value : 0;
    useAsMeasureMag = ui->useMag->isChecked();
    accept();
}
