/*
 * Builds a scrollable grid of editors from the controls a CameraControls object reports and keeps
 * them showing the camera's values. setDevice replaces that object, connects its controlsChanged,
 * failed and deviceLost signals, and calls rebuild, which replaces the old rows with one row per
 * control from addRow and then calls showValues. Editors are found again through object names made
 * from the control id, so no pointers to them are kept. A user edit goes through change, which
 * writes to the camera and then refreshes every editor with signals blocked, so setting a value
 * never loops back into change. Once m_lost is set, every editor is disabled and changes are
 * ignored.
 */
#include "cameracontrolswindow.h"

#include "capture/cameracontrols.h"
#include "platform/v4l2device.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cerrno>

#include <linux/videodev2.h>

namespace {
// A slider moves in whole steps of the control: position p is the value
// minimum + p * step.
int positionOf(const V4l2Control &control, qint64 value)
{
    // The value is clamped to the range and counted in steps from the minimum, a step below 1
    // counting as 1; with minimum -10, maximum 10 and step 5, the value 3 gives (3 + 10) / 5 = 2
    // after integer division.
    return int((qBound(control.minimum, value, control.maximum) - control.minimum)
               / qMax<qint64>(1, control.step));
}

qint64 valueAt(const V4l2Control &control, int position)
{
    // The inverse of positionOf: position 2 in that example gives -10 + 2 * 5 = 0, so a slider
    // only ever sends values on the step grid.
    return control.minimum + qint64(position) * qMax<qint64>(1, control.step);
}
} // namespace

CameraControlsWindow::CameraControlsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("cameraControlsWindow"));
    // Closing the window deletes it, together with its CameraControls.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("noticeLabel"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    layout->addWidget(m_notice);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The window is kept as wide as the rows: nothing scrolls out sideways.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_scroll, 1);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setWordWrap(true);
    QPalette warning = m_error->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 32));
    m_error->setPalette(warning);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(m_reset);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_reset, &QPushButton::clicked, this, &CameraControlsWindow::resetToDefaults);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // Texts are set before the rows are built so the first size hint measures the translated
    // buttons.
    retranslate();
    rebuild();
    resize(sizeHint());
}

QSize CameraControlsWindow::sizeHint() const
{
    // Every row at its preferred width, and as many rows as fit on the
    // screen; the scroll area alone would stop at a few hundred pixels.
    const QSize rows = m_rows ? m_rows->sizeHint() : QSize();
    // Room for the vertical scroll bar is added so it never covers the value column.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    const QSize whole = layout()->sizeHint();
    // The width is the rows plus bar and margins, or the whole layout's if wider; the height swaps
    // the scroll area's own short hint for the full height of the rows.
    QSize wanted(qMax(rows.width() + bar + margins.left() + margins.right(), whole.width()),
                 whole.height() - m_scroll->sizeHint().height() + rows.height());
    wanted.setWidth(qMax(wanted.width(), 360));
    if (const QScreen *screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.9);
    // The minimum size hint still wins over the screen cap.
    return wanted.expandedTo(minimumSizeHint());
}

void CameraControlsWindow::fitToContents()
{
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    // The scroll area can no longer be made narrower than the rows' minimum, so a value column
    // cannot be pushed out of view.
    m_scroll->setMinimumWidth(m_rows->minimumSizeHint().width() + bar);
    const int wanted = sizeHint().width();
    // Only ever widens: a size the user chose is kept when it is already wide enough.
    if (width() < wanted)
        resize(wanted, height());
}

QLabel *CameraControlsWindow::nameLabel(const QString &name, QWidget *rows) const
{
    auto *label = new QLabel(name, rows);
    // A long name, as some languages give, wraps rather than pushing the
    // values out of the window; the tooltip has it whole.
    label->setWordWrap(true);
    label->setToolTip(name);
    return label;
}

CameraControlsWindow::~CameraControlsWindow() = default;

QString CameraControlsWindow::editorName(quint32 id)
{
    // The id as eight lowercase hex digits, so id 255 gives "control_000000ff".
    return QStringLiteral("control_%1").arg(id, 8, 16, QLatin1Char('0'));
}

QString CameraControlsWindow::valueName(quint32 id)
{
    return QStringLiteral("value_%1").arg(id, 8, 16, QLatin1Char('0'));
}

CameraControls *CameraControlsWindow::cameraControls() const
{
    return m_controls.get();
}

void CameraControlsWindow::setDevice(std::unique_ptr<V4l2Device> device, const QString &identity)
{
    // The previous CameraControls is destroyed first, taking its signal connections with it.
    m_controls.reset();
    m_lost = false;
    m_error->clear();
    m_error->hide();
    if (device) {
        m_controls = std::make_unique<CameraControls>(std::move(device), identity);
        // A device that is unavailable from the start is treated as lost at once.
        m_lost = !m_controls->isAvailable();
        connect(m_controls.get(), &CameraControls::controlsChanged, this,
                &CameraControlsWindow::showValues);
        connect(m_controls.get(), &CameraControls::failed, this, &CameraControlsWindow::showError);
        connect(m_controls.get(), &CameraControls::deviceLost, this, &CameraControlsWindow::showLost);
    }
    rebuild();
}

void CameraControlsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Rebuilt because row names, menu entries and notices are all translated text.
        rebuild();
    }
    QWidget::changeEvent(event);
}

void CameraControlsWindow::retranslate()
{
    setWindowTitle(tr("Camera controls"));
    m_reset->setText(tr("Reset to defaults"));
    m_close->setText(tr("Close"));
}

void CameraControlsWindow::rebuild()
{
    auto *rows = new QWidget;
    // Column 1, the editor, takes the spare width; the name and number columns keep their
    // preferred widths.
    m_grid = new QGridLayout(rows);
    m_grid->setColumnStretch(1, 1);
    m_rows = rows;

    const QList<V4l2Control> controls = m_controls ? m_controls->controls() : QList<V4l2Control>();
    int row = 0;
    for (const V4l2Control &control : controls)
        addRow(control, row++);
    // A stretch row after the last control keeps the rows at the top of the scroll area.
    m_grid->setRowStretch(row, 1);
    // The scroll area deletes the previous rows widget when given the new one; m_rows is a
    // QPointer.
    m_scroll->setWidget(rows);
    fitToContents();

    // A missing or lost camera takes priority over an empty control list in the notice.
    if (!m_controls || m_lost) {
        m_notice->setText(m_controls ? m_controls->unavailableText()
                                     : tr("No camera is connected."));
    } else if (controls.isEmpty()) {
        m_notice->setText(tr("This camera reports no controls."));
    } else {
        m_notice->clear();
    }
    m_notice->setVisible(!m_notice->text().isEmpty());
    showValues();
}

void CameraControlsWindow::addRow(const V4l2Control &control, int row)
{
    QWidget *rows = m_rows;
    const QString name = CameraControls::displayName(control);
    const quint32 id = control.id;

    // A class heading has no editor: a bold label across all three columns.
    if (control.isClassHeading()) {
        QLabel *heading = nameLabel(name, rows);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        m_grid->addWidget(heading, row, 0, 1, 3);
        return;
    }

    switch (control.type) {
    case V4L2_CTRL_TYPE_BOOLEAN: {
        auto *check = new QCheckBox(name, rows);
        check->setObjectName(editorName(id));
        check->setToolTip(name);
        connect(check, &QCheckBox::toggled, this, [this, id](bool on) { change(id, on ? 1 : 0); });
        m_grid->addWidget(check, row, 0, 1, 3);
        break;
    }
    case V4L2_CTRL_TYPE_MENU:
    case V4L2_CTRL_TYPE_INTEGER_MENU: {
        m_grid->addWidget(nameLabel(name, rows), row, 0);
        auto *menu = new QComboBox(rows);
        menu->setObjectName(editorName(id));
        for (const V4l2MenuItem &item : control.menu)
            menu->addItem(CameraControls::displayMenuItem(control, item), item.index);
        connect(menu, QOverload<int>::of(&QComboBox::activated), this, [this, id, menu](int entry) {
            change(id, menu->itemData(entry).toLongLong());
        });
        m_grid->addWidget(menu, row, 1, 1, 2);
        break;
    }
    case V4L2_CTRL_TYPE_BUTTON: {
        auto *button = new QPushButton(name, rows);
        button->setObjectName(editorName(id));
        connect(button, &QPushButton::clicked, this, [this, id] { change(id, 1); });
        m_grid->addWidget(button, row, 0, 1, 3);
        break;
    }
    default: {
        m_grid->addWidget(nameLabel(name, rows), row, 0);
        auto *slider = new QSlider(Qt::Horizontal, rows);
        slider->setObjectName(editorName(id));
        // The slider counts steps, not values: a control from 0 to 255 with step 5 gives positions
        // 0 to 51.
        slider->setRange(0, positionOf(control, control.maximum));
        // A page step is a tenth of the range, at least one position.
        slider->setPageStep(qMax(1, slider->maximum() / 10));
        auto *number = new QSpinBox(rows);
        number->setObjectName(valueName(id));
        number->setRange(int(control.minimum), int(control.maximum));
        number->setSingleStep(int(qMax<qint64>(1, control.step)));
        // The number is only sent when typing ends, not at each keystroke.
        number->setKeyboardTracking(false);
        // A copy is captured because the lambda outlives the reference passed to addRow.
        const V4l2Control described = control;
        connect(slider, &QSlider::valueChanged, this,
                [this, id, described](int position) { change(id, valueAt(described, position)); });
        connect(number, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, id](int value) { change(id, value); });
        m_grid->addWidget(slider, row, 1);
        m_grid->addWidget(number, row, 2);
        break;
    }
    }
}

void CameraControlsWindow::showValues()
{
    // Reset needs a live camera with at least one control.
    m_reset->setEnabled(m_controls && !m_lost && !m_controls->controls().isEmpty());
    if (!m_controls || !m_rows)
        return;
    for (const V4l2Control &control : m_controls->controls()) {
        // Class headings have no editor, so they are skipped here.
        QWidget *editor = m_rows->findChild<QWidget *>(editorName(control.id));
        if (!editor)
            continue;
        const bool enabled = !m_lost && control.isEditable();
        editor->setEnabled(enabled);
        if (auto *slider = qobject_cast<QSlider *>(editor)) {
            QSpinBox *number = m_rows->findChild<QSpinBox *>(valueName(control.id));
            if (number)
                number->setEnabled(enabled);
            // Without a value the editor's enabled state is still updated, but its shown value is
            // left as it was.
            if (!control.hasValue)
                continue;
            // Signals are blocked so setting the shown value does not call change and write it
            // back to the camera.
            const QSignalBlocker blockSlider(slider);
            slider->setValue(positionOf(control, control.value));
            if (number) {
                const QSignalBlocker blockNumber(number);
                number->setValue(int(control.value));
            }
        } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
            const QSignalBlocker block(check);
            check->setChecked(control.hasValue && control.value != 0);
        } else if (auto *menu = qobject_cast<QComboBox *>(editor)) {
            const QSignalBlocker block(menu);
            // -1 shows no entry, both without a value and when findData matches no item.
            menu->setCurrentIndex(control.hasValue ? menu->findData(control.value) : -1);
        }
    }
}

void CameraControlsWindow::change(quint32 id, qint64 value)
{
    if (!m_controls || m_lost)
        return;
    const V4l2Control *control = m_controls->find(id);
    // An unchanged value is not sent again, except for buttons, whose press is the action itself.
    if (!control || (control->hasValue && control->value == value
                     && control->type != V4L2_CTRL_TYPE_BUTTON))
        return;
    // Success clears an earlier error; a failure leaves m_error to showError.
    if (m_controls->setValue(id, value)) {
        m_error->clear();
        m_error->hide();
    }
    // The editors follow the camera's values, whatever it made of this one.
    showValues();
}

void CameraControlsWindow::showError(const QString &message)
{
    m_error->setText(message);
    m_error->show();
}

void CameraControlsWindow::showLost()
{
    m_lost = true;
    // deviceLost only comes from m_controls, which is therefore set here.
    m_notice->setText(m_controls->unavailableText());
    m_notice->show();
    showValues();
}

void CameraControlsWindow::resetToDefaults()
{
    if (!m_controls || m_lost)
        return;
    // On success any earlier error is cleared; the editors are refreshed in either case.
    if (m_controls->resetToDefaults()) {
        m_error->clear();
        m_error->hide();
    }
    showValues();
}
