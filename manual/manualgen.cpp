// Builds Manual.pdf from manual.html, with screenshots of the program taken
// under a simulated microscope. Run by the build:
//   manualgen <manual.html> <Manual.pdf>
#include "app/cameracontrolswindow.h"
#include "app/focusstackpanel.h"
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "capture/devicelookup.h"
#include "capture/focusstack.h"
#include "capture/framelabel.h"
#include "capture/matconversion.h"
#include "capture/mytimer.h"
#include "capture/reliefsample.h"
#include "capture/sensornoise.h"
#include "capture/simulatedmicroscope.h"
#include "capture/syntheticcamera.h"
#include "gallery/photo.h"
#include "platform/fakeplatform.h"
#include "platform/v4l2device.h"
#include "preview/previewwindow.h"
#include "scene/diagramscene.h"
#include "scene/magdialog.h"
#include "scene/measureabstract.h"
#include "scene/qmeasureline.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <cstdio>
#include <memory>

namespace {
void wait(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A picture no wider than `width`, for the page.
QImage fit(const QImage &image, int width)
{
    return image.width() > width ? image.scaledToWidth(width, Qt::SmoothTransformation) : image;
}

// The simulated specimen with depth: the best single frame of a stack of
// eight beside the picture fused from all of them.
QImage focusStackPair()
{
    const ReliefSample specimen(QSize(640, 480));
    SensorNoise noise(1, 1);
    std::vector<cv::Mat> frames;
    const int count = 8;
    const double depth = specimen.farthestFocus() - specimen.nearestFocus();
    for (int i = 0; i < count; ++i) {
        cv::Mat frame = specimen.render(specimen.nearestFocus() + i * depth / (count - 1));
        noise.apply(frame);
        frames.push_back(frame);
    }
    FocusStack stack;
    const FocusStack::Result fused = stack.fuse(frames);
    const int gap = 16;
    QImage pair(2 * 640 + gap, 480, QImage::Format_RGB32);
    pair.fill(Qt::white);
    QPainter painter(&pair);
    painter.drawImage(0, 0, IplImageToQImage(frames[count / 2]));
    painter.drawImage(640 + gap, 0, IplImageToQImage(fused.picture));
    return pair;
}

bool isHeading(const QTextBlock &block)
{
    return block.blockFormat().headingLevel() > 0;
}

bool hasPicture(const QTextBlock &block)
{
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

// A heading belongs with what it heads, a screenshot with its caption, a
// line ending in a colon with the table or list it announces.
bool keepsWithNext(const QTextBlock &block, const QTextBlock &next)
{
    if (!next.isValid())
        return false;
    if (isHeading(block))
        return true;
    if (isHeading(next))
        return false;
    return hasPicture(block) || block.text().trimmed().endsWith(QLatin1Char(':'));
}

// The page on which `y` of a document laid out in pages falls.
int pageAt(const QTextDocument &document, qreal y)
{
    return int(y / document.pageSize().height());
}

// A copy of `document` laid out as QTextDocument::print() lays out its own
// copy for `printer` (the printer's page, 2 cm inside it), so that the
// printed page breaks can be seen beforehand.
std::unique_ptr<QTextDocument> asPrinted(const QTextDocument &document, QPrinter &printer)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int marginX = int(2 / 2.54 * qRound(screen->logicalDotsPerInchX()));
    const int marginY = int(2 / 2.54 * qRound(screen->logicalDotsPerInchY()));
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setLeftMargin(marginX);
    frame.setRightMargin(marginX);
    frame.setTopMargin(marginY);
    frame.setBottomMargin(marginY);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    return copy;
}

// The first block that must stay with the next one but ends a page, or
// would leave only a line of the next one on its page; -1 when there is
// none. A page's last lines stop 2 cm above its edge.
int firstSplit(const QTextDocument &printed, const QPrinter &printer)
{
    QAbstractTextDocumentLayout *layout = printed.documentLayout();
    const qreal bottomMargin = 2 / 2.54 * printer.logicalDpiY();
    for (QTextBlock block = printed.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (!keepsWithNext(block, next)
            || block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        const QRectF here = layout->blockBoundingRect(block);
        const QRectF there = layout->blockBoundingRect(next);
        if (here.isEmpty() || there.isEmpty())
            continue;
        const QTextLayout *lines = next.layout();
        const qreal line = lines && lines->lineCount() > 0 ? lines->lineAt(0).height() : 0;
        const qreal wanted = there.top() + qMin(there.height(), 2 * line) + bottomMargin;
        if (pageAt(printed, here.bottom() - 1) != pageAt(printed, wanted))
            return block.blockNumber();
    }
    return -1;
}

// Qt's rich text knows only page breaks that are always made: where a block
// that must stay with the next one ends a page, it begins the next page
// instead, and the pages are looked at again.
void keepTogether(QTextDocument &document, QPrinter &printer)
{
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (int pass = 0; pass < document.blockCount(); ++pass) {
        const int split = firstSplit(*asPrinted(document, printer), printer);
        if (split < 0)
            return;
        QTextCursor(document.findBlockByNumber(split)).mergeBlockFormat(breakBefore);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: manualgen manual.html Manual.pdf\n");
        return 2;
    }
    // Private folders: making the manual must not touch anybody's settings.
    QTemporaryDir home;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    FakePlatform platform;
    attachSimulatedMicroscope(platform);

    QTextDocument document;
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
        return 1;

    MainWindow window;
    window.resize(900, 600);
    window.show();
    window.doCameraTimer();
    // The simulated micrometer is seen at the magnification that makes its
    // millimetre measure one millimetre.
    const double perMm = SyntheticCamera::micrometerPixelsPerMillimetre(1280);
    const double magnification =
        perMm * 1000 / MeasureAbstract::basePixelsPerMetre(QPixmap(1, 1).logicalDpiX());
    auto *field = window.findChild<MagLineEdit *>(QStringLiteral("magEdit"));
    field->setText(QString::number(magnification, 'f', 1));
    window.doMagnificationClicked(false);
    const auto *live = window.findChild<FrameLabel *>(QStringLiteral("frameLabel"));
    for (int i = 0; i < 100 && live->frame().isNull(); ++i)
        wait(50);
    window.doCapturePhoto();
    wait(300);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:main")),
                         fit(window.grab().toImage(), 560));

    MyTimer timer(&window);
    timer.findChild<QSpinBox *>(QStringLiteral("spinTotalNumber"))->setValue(5);
    timer.findChild<QSpinBox *>(QStringLiteral("spinInterval"))->setValue(60);
    timer.show();
    wait(100);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:timer")),
                         fit(timer.grab().toImage(), 280));
    timer.hide();

    const QString photo = QDir(GlobelSettings::instance()->photoDir)
                              .entryInfoList({QStringLiteral("*.jpg")}, QDir::Files)
                              .value(0)
                              .absoluteFilePath();
    PreviewWindow::PhotoList photos;
    photos.push_back(std::make_unique<Photo>(photo));
    PreviewWindow::PreviewMap previews;
    PreviewWindow preview(nullptr, photos, 0, previews);
    DiagramScene *scene = preview.diagramScene();
    preview.measureProperty.font.setPointSize(16);
    const QPointF zero(640 - perMm / 2, 512 + 1024 * 0.05 + 30);
    auto *line = new MeasureLine(nullptr, scene);
    line->setLine(QLineF(zero, zero + QPointF(perMm, 0)));
    scene->addItem(line);
    auto *circle = new MeasureCircle(nullptr, scene);
    circle->setLine(QLineF(250, 180, 450, 260));
    scene->addItem(circle);
    auto *radius = new MeasureHalfCircle(nullptr, scene);
    radius->setLine(QLineF(980, 220, 1080, 220));
    scene->addItem(radius);
    auto *angle = new MeasureAngle(nullptr, scene);
    angle->setArms(QLineF(560, 900, 860, 900), QLineF(560, 900, 720, 700));
    scene->addItem(angle);
    scene->addScaleBar();
    preview.resize(900, 700);
    preview.show();
    preview.zoomSlider()->setValue(55);
    wait(200);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:preview")),
                         fit(preview.grab().toImage(), 560));

    double result = 0;
    bool useAsSystem = false;
    scene->setMagnification(20);
    MagDialog calibration(&preview, scene->measure.get(), 2.0, result, useAsSystem);
    calibration.show();
    calibration.findChild<QLineEdit *>(QStringLiteral("AdjustEdit"))->setText(QStringLiteral("1"));
    wait(100);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:calibration")),
                         fit(calibration.grab().toImage(), 360));
    calibration.hide();

    CameraControlsWindow controls;
    controls.setAttribute(Qt::WA_DeleteOnClose, false);
    controls.setDevice(platform.openDevice(0), platform.devices.first().identity());
    controls.resize(440, 640);
    controls.show();
    wait(100);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:controls")),
                         fit(controls.grab().toImage(), 300));
    controls.hide();

    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:focusstack")),
                         fit(focusStackPair(), 560));

    window.findChild<QAction *>(QStringLiteral("actionFocusStack"))->trigger();
    if (auto *panel = window.findChild<FocusStackPanel *>(QStringLiteral("focusStackPanel"))) {
        wait(100);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("shot:stackpanel")),
                             fit(panel->grab().toImage(), 300));
        panel->hide();
    }

    document.setHtml(QString::fromUtf8(source.readAll()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    printer.setDocName(QStringLiteral("Orvelle Plus - User manual"));
    keepTogether(document, printer);
    document.print(&printer);

    preview.setAttribute(Qt::WA_DeleteOnClose, false);
    preview.hide();
    return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
