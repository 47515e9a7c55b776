/*
 * Builds the time-lapse dialog: a rate box, two boxes for what is burnt in, a label giving the
 * play time, and OK and Cancel. Each change of rate sets the label again through
 * TimeLapse::durationSeconds. options() reads the widgets as they stand when it is called.
 */
#include "timelapsedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

TimeLapseDialog::TimeLapseDialog(int frames, QWidget *parent)
    : QDialog(parent)
    , m_frames(frames)
    , m_rate(new QDoubleSpinBox(this))
    , m_stamp(new QCheckBox(this))
    , m_scaleBar(new QCheckBox(this))
    , m_duration(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("timeLapseDialog"));
    setWindowTitle(tr("Time-lapse video"));
    m_rate->setObjectName(QStringLiteral("rateBox"));
    // The box never offers zero or less. With one decimal, 0.1 is its smallest value.
    m_rate->setRange(0.1, TimeLapse::MaximumFramesPerSecond);
    m_rate->setDecimals(1);
    m_rate->setValue(DefaultFramesPerSecond);
    m_rate->setSuffix(tr(" frames per second"));
    m_stamp->setObjectName(QStringLiteral("stampBox"));
    m_stamp->setText(tr("Date and time of each photo"));
    m_scaleBar->setObjectName(QStringLiteral("scaleBarBox"));
    m_scaleBar->setText(tr("Scale bar"));
    m_duration->setObjectName(QStringLiteral("durationLabel"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Make video"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto *form = new QFormLayout;
    form->addRow(tr("Rate:"), m_rate);
    form->addRow(tr("Burnt in:"), m_stamp);
    // With an empty label, the scale-bar box sits under the stamp box in the same column.
    form->addRow(QString(), m_scaleBar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_duration);
    layout->addWidget(m_buttons);

    // QOverload picks the double form of valueChanged, since the spin box also has a form that
    // carries text.
    connect(m_rate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TimeLapseDialog::showDuration);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The default rate was set before the connect above, so no signal filled the label; it is
    // filled here by hand.
    showDuration();
}

TimeLapse::Options TimeLapseDialog::options() const
{
    TimeLapse::Options options;
    options.framesPerSecond = m_rate->value();
    options.stampDateTime = m_stamp->isChecked();
    options.scaleBar = m_scaleBar->isChecked();
    return options;
}

void TimeLapseDialog::showDuration()
{
    const double seconds = TimeLapse::durationSeconds(m_frames, m_rate->value());
    // QLocale writes the seconds with one decimal place and the user's decimal separator.
    m_duration->setText(tr("%1 photos: the video plays for %2 s.")
                            .arg(m_frames)
                            .arg(QLocale().toString(seconds, 'f', 1)));
}
