/*
 * Calibration dialog. The constructor fills in the unit and the measured length from the
 * MeasureAbstract. After that, each edit of the dimension field asks calibratedMagnification for a
 * new magnification, and showAdjusted stores it in adjusted and displays it with the pixel size it
 * implies. Only OkClicked writes to the caller's magnification and checkbox references, so
 * cancelling leaves them untouched. keepClearOf works on its own: it places the built dialog
 * below, above, right or left of a screen rectangle, keeping the candidate that overlaps it least.
 */
#include "magdialog.h"

#include "capture/magnification.h"
#include "measureabstract.h"
#include "ui_magnificationdlg.h"

#include <QDoubleValidator>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {
// Room left between the dialog and what it keeps clear of.
constexpr int Gap = 24;

// Area in pixels that two rectangles share, 0 when they do not meet; it ranks the candidate
// placements.
int overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}
} // namespace

MagDialog::MagDialog(QWidget *parent, MeasureAbstract *measure, double measuredValue,
                     double &magnification, bool &useAsMeasureMag)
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
    ui->MeasuredValue->setText(measure->distance2String(measuredValue));
    // Until a dimension is typed, "OK" reports the magnification the
    // picture has.
    showAdjusted(Magnification::isValid(measure->magnification) ? measure->magnification : 0);
    auto *validator = new QDoubleValidator(0.1, 3000, 2, ui->AdjustEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    ui->AdjustEdit->setValidator(validator);
    connect(ui->AdjustEdit, SIGNAL(textChanged(const QString &)), this,
            SLOT(doChangeValue(const QString &)));
    connect(ui->okButton, SIGNAL(clicked()), this, SLOT(OkClicked()));
}

QString MagDialog::micrometresPerPixel(double pixelsPerMetre)
{
    if (!std::isfinite(pixelsPerMetre) || pixelsPerMetre <= 0)
        return QString();
    const double micrometres = 1e6 / pixelsPerMetre;
    // Five significant digits: 3780 pixels per metre gives 264.55… µm, log10 floors to 2, so 2
    // decimals give "264.55"; 1 µm gives 4 decimals, "1.0000". The clamp stops at 0 decimals for
    // huge values and 9 for tiny ones.
    const int decimals = std::clamp(4 - int(std::floor(std::log10(micrometres))), 0, 9);
    return QString::number(micrometres, 'f', decimals);
}

void MagDialog::showAdjusted(double value)
{
    adjusted = value;
    ui->MagEdit->setText(Magnification::format(value, tr("None"), 2));
    // What a pixel spans once the magnification is in force.
    ui->PixelSizeValue->setText(
        Magnification::isValid(value)
            ? micrometresPerPixel(double(float(Magnification::toPixelsPerMetre(value, measure->dpi))))
            : QString());
}

void MagDialog::doChangeValue(const QString &text)
{
    // An empty or zero dimension (while typing) gives none rather than an
    // infinite magnification.
    showAdjusted(measure->calibratedMagnification(measuredValue, text.toDouble()));
}

void MagDialog::OkClicked()
{
    // The unrounded value goes back, not the two-decimal text of MagEdit.
    magnification = adjusted;
    useAsMeasureMag = ui->useMag->isChecked();
    accept();
}

void MagDialog::keepClearOf(const QRect &area)
{
    if (area.isEmpty())
        return;
    adjustSize();
    // The window's frame is not known before it is shown; the style's title
    // bar stands for it.
    QSize outer = frameGeometry().size();
    if (outer == size())
        outer += QSize(2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
                       style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    const QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen, room stays empty and the candidates are used unclamped.
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QRect clear = area.adjusted(-Gap, -Gap, Gap, Gap);
    const QPoint centre = area.center();
    // Order matters: below, above, right, left of the area widened by Gap, each centred on the
    // area along the other axis; on a tie the earlier candidate wins.
    const QPoint tries[] = {
        {centre.x() - outer.width() / 2, clear.bottom() + 1},
        {centre.x() - outer.width() / 2, clear.top() - outer.height()},
        {clear.right() + 1, centre.y() - outer.height() / 2},
        {clear.left() - outer.width(), centre.y() - outer.height() / 2},
    };
    QRect best;
    for (const QPoint &at : tries) {
        QRect place(at, outer);
        if (!room.isEmpty()) {
            // Clamping keeps the dialog on the available screen area, which can push it back over
            // the area; the overlap test then decides.
            place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
            place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
        }
        if (best.isNull() || overlap(place, clear) < overlap(best, clear))
            best = place;
        // The first candidate covering none of the widened area ends the search.
        if (overlap(place, clear) == 0)
            break;
    }
    move(best.topLeft());
}
