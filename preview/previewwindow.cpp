#include "previewwindow.h"

#include "app/globelsettings.h"
#include "capture/magnification.h"
#include "capture/photoresolution.h"
#include "gallery/photo.h"
#include "gallery/picturedecoder.h"
#include "exportfilename.h"
#include "measurementpanel.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "scene/annotationsidecar.h"
#include "scene/commands.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

PreviewWindow::PreviewWindow(QWidget *parent, const PhotoList &photoList, int index,
                             PreviewMap &previewMap)
    : photos(&photoList)
    , current(index)
    , previews(&previewMap)
{
    const QString file = index >= 0 && size_t(index) < photoList.size()
                             ? photoList[size_t(index)]->get_fullpath()
                             : QString();
    CommonInit(parent, file);
}

PreviewWindow::PreviewWindow(QWidget *parent, const QString &file)
{
    CommonInit(parent, file);
}

PreviewWindow::~PreviewWindow() = default;

bool PreviewWindow::loadPicture(const QString &file, QPixmap &pixmap, QImage &image)
{
    PictureDecoder decoder(file);
    const QSize size = decoder.size();
    if (decoder.problem() == PictureDecoder::TooLarge) {
        QMessageBox::warning(this, tr("Image Preview"),
                             tr("The picture %1 is too large to open (%2 × %3 pixels).")
                                 .arg(file)
                                 .arg(size.width())
                                 .arg(size.height()));
        image = QImage();
    } else {
        image = decoder.read();
    }
    pixmap = QPixmap::fromImage(image);
    return !image.isNull();
}

void PreviewWindow::CommonInit(QWidget *parent, const QString &file)
{
    undoStack = std::make_unique<QUndoStack>();
    lineProperty.pen.setColor(Qt::green);
    measureProperty.pen.setColor(Qt::red);
    measureProperty.textColor = Qt::blue;
    noteProperty.textColor = Qt::black;
    setParent(parent, windowFlags() | Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    path = file;

    QPixmap pixmap;
    QImage image;
    loadPicture(path, pixmap, image);

    scene = new DiagramScene(lineProperty, noteProperty, measureProperty, this, undoStack.get());
    loadMeasuringState(pixmap, image);
    showPicture(pixmap);
    connect(scene, SIGNAL(textInserted(QGraphicsTextItem *)), this,
            SLOT(textInserted(QGraphicsTextItem *)));
    measurementPanel = new MeasurementPanel(scene, undoStack.get(), this);
    measurementPanel->setPicturePath(path);

    createToolbars();

    view = new QGraphicsView(scene);
    view->setObjectName(QStringLiteral("previewView"));
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(view);
    setCentralWidget(central);
    addDockWidget(Qt::RightDockWidgetArea, measurementPanel);
    auto *remove = new QAction(tr("Delete"), this);
    remove->setObjectName(QStringLiteral("removeSelectedAction"));
    remove->setShortcut(QKeySequence::Delete);
    connect(remove, &QAction::triggered, scene, &DiagramScene::removeSelectedItems);
    addAction(remove);
    restoreAnnotations();
    createKeys();
    markClean();
    retranslateUi();
}

QSize PreviewWindow::pictureSize() const
{
    return scene->sceneRect().size().toSize();
}

void PreviewWindow::restoreAnnotations()
{
    keepAnnotations = true;
    if (pictureSize().isEmpty())
        return;
    int unit = measureProperty.unit;
    QString error;
    switch (AnnotationSidecar::load(path, *scene, pictureSize(), &unit, &error)) {
    case AnnotationSidecar::Missing:
        break;
    case AnnotationSidecar::Restored:
        showUnit(unit);
        measurementPanel->refresh();
        break;
    case AnnotationSidecar::Refused: {
        keepAnnotations = false;
        const QString text = tr("The drawings and measurements kept for %1 could not be restored:\n%2\n\n"
                                "The file %3 is left as it is, and drawings made now are not saved over it.")
                                 .arg(path, error, AnnotationSidecar::pathFor(path));
        // Once the window is up, so that the message has something to stand on.
        QTimer::singleShot(0, this, [this, text] { QMessageBox::warning(this, tr("Image Preview"), text); });
        break;
    }
    }
}

void PreviewWindow::saveAnnotations()
{
    if (!keepAnnotations || pictureSize().isEmpty())
        return;
    // A photo deleted while its window was open leaves no drawings behind:
    // a later photo of the same name would take them for its own.
    if (!QFileInfo(path).isFile())
        return;
    QString error;
    if (!AnnotationSidecar::save(path, *scene, pictureSize(), measureProperty.unit, &error))
        QMessageBox::warning(
            this, tr("Image Preview"),
            tr("The drawings and measurements could not be kept beside %1:\n%2").arg(path, error));
}

void PreviewWindow::showUnit(int unit)
{
    measureProperty.unit = unit;
    for (QAction *action : unitGroup->actions())
        action->setChecked(action->data().toInt() == unit);
    scene->measuringChanged();
}

void PreviewWindow::addScaleBar()
{
    scene->addScaleBar();
}

void PreviewWindow::loadMeasuringState(const QPixmap &pixmap, const QImage &image)
{
    const int dpi = pixmap.isNull() ? QPixmap(1, 1).logicalDpiX() : pixmap.logicalDpiX();
    scene->measure->loadPicture(dpi, image.isNull() ? 0 : PhotoResolution::dotsPerMetre(path, image));
    storedMagnification = scene->measure->magnification;
}

void PreviewWindow::showPicture(const QPixmap &pixmap)
{
    scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    pictureItem = scene->addPixmap(pixmap);
    pictureItem->setPos(0, 0);
    pictureItem->setTransformationMode(zoom < 1 ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void PreviewWindow::retranslateUi()
{
    setWindowTitle(tr("Image Preview"));
    scaleSlider->setToolTip(tr("Adjust Preview size"));
}

// Toolbars and menus

QAction *PreviewWindow::insertActiontoMenu(int data, const QString &text, QActionGroup *group,
                                           QMenu *menu, bool checkable, const char *slot)
{
    QAction *action = menu->addAction(text);
    if (group)
        group->addAction(action);
    action->setCheckable(checkable);
    action->setData(data);
    if (slot)
        connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

QIcon PreviewWindow::createColorIcon(const QColor &color)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QIcon PreviewWindow::createColorToolButtonIcon(const QString &imageFile, const QColor &color)
{
    QPixmap pixmap(50, 80);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPixmap image(imageFile);
    painter.drawPixmap(QRect(0, 0, 50, 60), image, QRect(0, 0, 42, 42));
    painter.fillRect(QRect(0, 60, 50, 20), color);
    painter.end();
    return QIcon(pixmap);
}

QMenu *PreviewWindow::createDrawingToolMenu(const char *)
{
    auto *menu = new QMenu(this);
    drawToolGroup = new QActionGroup(this);
    const struct
    {
        const char *text;
        const char *icon;
        int mode;
    } entries[] = {{QT_TR_NOOP("Line"), ":/images/linepointer.png", DiagramScene::DrawLine},
                   {QT_TR_NOOP("Arrow"), ":/images/arrow.png", DiagramScene::DrawArrow},
                   {QT_TR_NOOP("Freehand"), ":/images/curve.png", DiagramScene::DrawFreehand},
                   {QT_TR_NOOP("Rectangle"), ":/images/rect.png", DiagramScene::DrawRectangle}};
    for (const auto &entry : entries) {
        QAction *action = insertActiontoMenu(entry.mode, tr(entry.text), drawToolGroup, menu, true, nullptr);
        action->setIcon(QIcon(QLatin1String(entry.icon)));
    }
    connect(drawToolGroup, SIGNAL(triggered(QAction *)), this, SLOT(DrawToolChanged(QAction *)));
    return menu;
}

QMenu *PreviewWindow::createMeasureToolMenu(const char *)
{
    auto *menu = new QMenu(this);
    measureToolGroup = new QActionGroup(this);
    const struct
    {
        const char *text;
        const char *icon;
        int mode;
    } entries[] = {
        {QT_TR_NOOP("Any Angle Line"), ":/images/ruler.png", DiagramScene::MeasureAnyLine},
        {QT_TR_NOOP("Continuous Line"), ":/images/lines.png", DiagramScene::MeasureContinuousLine},
        {QT_TR_NOOP("Radius Circle"), ":/images/halfcircle.png", DiagramScene::MeasureRadiusCircle},
        {QT_TR_NOOP("Diameter Circle"), ":/images/circle.png", DiagramScene::MeasureDiameterCircle},
        {QT_TR_NOOP("Three Points Angle"), ":/images/angle.png", DiagramScene::MeasureThreePointAngle}};
    for (const auto &entry : entries) {
        QAction *action = insertActiontoMenu(entry.mode, tr(entry.text), measureToolGroup, menu, true,
                                             nullptr);
        action->setIcon(QIcon(QLatin1String(entry.icon)));
    }
    connect(measureToolGroup, SIGNAL(triggered(QAction *)), this, SLOT(MeasureToolChanged(QAction *)));
    return menu;
}

QMenu *PreviewWindow::createRulerMenue(const char *slot)
{
    auto *menu = new QMenu(this);
    QAction *calibration = insertActiontoMenu(5, tr("Calibration"), nullptr, menu, false, slot);
    calibration->setIcon(QIcon(QStringLiteral(":/new/res/32/kruler2.png")));
    menu->addSeparator();
    QMenu *set = menu->addMenu(tr("Set Magnification"));
    insertActiontoMenu(0, tr("Set Picture Magnification"), nullptr, set, false, slot);
    insertActiontoMenu(1, tr("Set Capture Magnification"), nullptr, set, false, slot);
    QMenu *reset = menu->addMenu(tr("Reset Magnification"));
    insertActiontoMenu(2, tr("Reset Picture Magnification"), nullptr, reset, false, slot);
    insertActiontoMenu(3, tr("Reset Capture Magnification"), nullptr, reset, false, slot);
    menu->addSeparator();
    QAction *scaleBar = menu->addAction(tr("Scale Bar"));
    scaleBar->setObjectName(QStringLiteral("addScaleBarAction"));
    connect(scaleBar, &QAction::triggered, this, &PreviewWindow::addScaleBar);
    return menu;
}

QMenu *PreviewWindow::createLineMenu(DrawingProperty *property)
{
    auto *menu = new QMenu(tr("Line Properties"), this);
    const QVariant address = qlonglong(reinterpret_cast<quintptr>(property));
    auto *style = new PenStyleAction(SLOT(penStyleChanged(int)), this);
    style->setData(address);
    style->comboBox()->blockSignals(true);
    style->comboBox()->setCurrentIndex(qMax(0, int(property->pen.style()) - 1));
    style->comboBox()->blockSignals(false);
    menu->addAction(style);
    auto *width = new PenWidthAction(property->pen.width(), SLOT(penWidthChanged(int)), this);
    width->setData(address);
    menu->addAction(width);
    QAction *color = menu->addAction(createColorIcon(property->pen.color()), tr("Line Color"));
    color->setData(address);
    connect(color, SIGNAL(triggered()), this, SLOT(lineColorChange()));
    return menu;
}

QMenu *PreviewWindow::createTextMenu(DrawingProperty *property)
{
    auto *menu = new QMenu(tr("Text Properties"), this);
    const QVariant address = qlonglong(reinterpret_cast<quintptr>(property));
    QAction *font = menu->addAction(QIcon(QStringLiteral(":/images/text_size.png")), tr("Choose Font"));
    font->setData(address);
    connect(font, SIGNAL(triggered()), this, SLOT(handleFontChange()));
    QAction *color = menu->addAction(createColorIcon(property->textColor), tr("Text Color"));
    color->setData(address);
    connect(color, SIGNAL(triggered()), this, SLOT(textColorChange()));
    return menu;
}

QMenu *PreviewWindow::createUnitMenu(const char *slot)
{
    auto *menu = new QMenu(tr("Set Units"), this);
    unitGroup = new QActionGroup(this);
    unitGroup->setExclusive(true);
    insertActiontoMenu(UnitMillimetre, tr("mm"), unitGroup, menu, true, nullptr)->setChecked(true);
    insertActiontoMenu(UnitMicrometre, tr("µm"), unitGroup, menu, true, nullptr);
    insertActiontoMenu(UnitCentimetre, tr("cm"), unitGroup, menu, true, nullptr);
    insertActiontoMenu(UnitPixel, tr("pixel"), unitGroup, menu, true, nullptr);
    insertActiontoMenu(UnitInch, tr("inch"), unitGroup, menu, true, nullptr);
    connect(unitGroup, SIGNAL(triggered(QAction *)), this, slot);
    return menu;
}

void PreviewWindow::createToolbars()
{
    toolsBar = new QToolBar(tr("Tools"), this);
    toolsBar->setIconSize(QSize(32, 32));
    auto addTool = [this](const char *icon, const QString &text, const char *slot) {
        QAction *action = toolsBar->addAction(QIcon(QLatin1String(icon)), text);
        connect(action, SIGNAL(triggered()), this, slot);
        return action;
    };
    addTool(":/new/res/32/save.png", tr("Save"), SLOT(saveJPG()))->setObjectName(QStringLiteral("saveAction"));
    addTool(":/new/res/32/file_copy.png", tr("Copy to clipboard"), SLOT(copyToClip()))
        ->setObjectName(QStringLiteral("copyAction"));
    addTool(":/new/res/32/restore.png", tr("Copy file"), SLOT(copyFileUrl()))
        ->setObjectName(QStringLiteral("copyFileAction"));
    addTool(":/new/res/32/back.png", tr("Previous"), SLOT(priorPic()))->setObjectName(QStringLiteral("previousAction"));
    addTool(":/new/res/32/forward.png", tr("Next"), SLOT(nextPic()))->setObjectName(QStringLiteral("nextAction"));
    QAction *undo = undoStack->createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    undo->setIcon(QIcon(QStringLiteral(":/new/res/32/undo.png")));
    toolsBar->addAction(undo);
    QAction *redo = undoStack->createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    redo->setIcon(QIcon(QStringLiteral(":/new/res/32/redo.png")));
    toolsBar->addAction(redo);

    drawButton = new QToolButton;
    QMenu *drawMenu = createDrawingToolMenu(SLOT(DrawToolChanged(QAction *)));
    drawMenu->addSeparator();
    drawMenu->addMenu(createLineMenu(&lineProperty));
    drawButton->setMenu(drawMenu);
    drawButton->setPopupMode(QToolButton::MenuButtonPopup);
    drawButton->setCheckable(true);
    auto *drawDefault = new QAction(QIcon(QStringLiteral(":/new/res/32/pencil.png")), tr("Drawing"), this);
    drawButton->setDefaultAction(drawDefault);
    QAction *firstDraw = drawToolGroup->actions().first();
    firstDraw->setChecked(true);
    drawDefault->setData(firstDraw->data());
    DrawToolChanged(firstDraw);

    noteButton = new QToolButton;
    noteButton->setIcon(QIcon(QStringLiteral(":/images/text.png")));
    noteButton->setText(tr("Note"));
    noteButton->setToolTip(tr("Note"));
    noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    noteButton->setMenu(createTextMenu(&noteProperty));

    measureButton = new QToolButton;
    QMenu *measureMenu = createMeasureToolMenu(SLOT(MeasureToolChanged(QAction *)));
    measureMenu->addSeparator();
    measureMenu->addMenu(createLineMenu(&measureProperty));
    measureMenu->addMenu(createTextMenu(&measureProperty));
    measureMenu->addMenu(createUnitMenu(SLOT(unitChanged(QAction *))));
    measureMenu->addSeparator();
    measureMenu->addAction(measurementPanel->toggleViewAction());
    auto *measureDefault = new QAction(QIcon(QStringLiteral(":/new/res/32/kruler.png")),
                                       tr("Measurement"), this);
    measureButton->setDefaultAction(measureDefault);
    QAction *firstMeasure = measureToolGroup->actions().first();
    firstMeasure->setChecked(true);
    measureDefault->setData(firstMeasure->data());
    measureButton->setMenu(measureMenu);
    measureButton->setPopupMode(QToolButton::MenuButtonPopup);
    measureButton->setCheckable(true);
    MeasureToolChanged(firstMeasure);

    calibrateButton = new QToolButton;
    calibrateButton->setCheckable(true);
    calibrateButton->setPopupMode(QToolButton::MenuButtonPopup);
    QMenu *rulerMenu = createRulerMenue(SLOT(AdjustMag()));
    calibrateButton->setMenu(rulerMenu);
    calibrateButton->setDefaultAction(rulerMenu->actions().first());

    editBar = new QToolBar(tr("Edit"), this);
    editBar->setIconSize(QSize(32, 32));
    editBar->addWidget(drawButton);
    editBar->addWidget(noteButton);
    editBar->addWidget(measureButton);
    editBar->addWidget(calibrateButton);
    editBar->addSeparator();
    toolGroup = new QButtonGroup(this);
    toolGroup->addButton(drawButton, 0);
    toolGroup->addButton(measureButton, 1);
    toolGroup->addButton(noteButton, 2);
    toolGroup->addButton(calibrateButton, 3);
    connect(toolGroup, SIGNAL(buttonClicked(int)), this, SLOT(editToolsGroupClicked(int)));

    scaleSlider = new QSlider(Qt::Horizontal);
    scaleSlider->setFixedWidth(150);
    scaleSlider->setToolTip(tr("Adjust Preview size"));
    scaleSlider->setRange(1, 300);
    scaleSlider->setValue(100);
    connect(scaleSlider, SIGNAL(valueChanged(int)), this, SLOT(setScaleValue(int)));

    magLabel = new QLabel(tr("Magnification: "));
    magEdit = new QLineEdit;
    magEdit->setObjectName(QStringLiteral("magEdit"));
    magEdit->setFixedWidth(88);
    magLabel->setBuddy(magEdit);
    connect(magEdit, SIGNAL(textChanged(const QString &)), this,
            SLOT(doChangeMagnification(const QString &)));
    connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), this,
            SLOT(SysMagnificationChanged(float)));
    connect(scene, SIGNAL(localMagnificationChanged(float)), this, SLOT(MagnificationChanged(float)));
    connect(scene, &DiagramScene::captureMagnificationCalibrated, GlobelSettings::instance(),
            &GlobelSettings::setSystemMagnification);
    magEdit->setText(Magnification::format(double(float(scene->measure->magnification)), tr("None")));

    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editBar->addWidget(spacer);
    editBar->addWidget(magLabel);
    editBar->addWidget(magEdit);

    addToolBar(toolsBar);
    addToolBar(editBar);

    scaleLabel = new QLabel(QStringLiteral(" 100% "));
    scaleLabel->setBuddy(scaleSlider);
    auto *statusSpacer = new QWidget;
    statusSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statusBar()->addWidget(statusSpacer, 1);
    // Permanent, so that a passing message does not hide the zoom.
    auto zoomButton = [this](const QString &text, const char *name, void (PreviewWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        auto *button = new QToolButton;
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        statusBar()->addPermanentWidget(button);
    };
    zoomButton(tr("Fit to window"), "fitAction", &PreviewWindow::fitToWindow);
    zoomButton(QStringLiteral("100%"), "actualSizeAction", &PreviewWindow::showActualSize);
    zoomButton(QStringLiteral("\u2212"), "zoomOutAction", &PreviewWindow::zoomOut);
    statusBar()->addPermanentWidget(scaleSlider);
    zoomButton(QStringLiteral("+"), "zoomInAction", &PreviewWindow::zoomIn);
    statusBar()->addPermanentWidget(scaleLabel);
}

void PreviewWindow::createKeys()
{
    auto keys = [this](const char *name, const QList<QKeySequence> &shortcuts, const QString &tip) {
        auto *action = findChild<QAction *>(QLatin1String(name));
        action->setShortcuts(shortcuts);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(
            tip, QKeySequence::listToString(shortcuts, QKeySequence::NativeText)));
    };
    using Keys = QList<QKeySequence>;
    keys("saveAction", QKeySequence::keyBindings(QKeySequence::Save), tr("Save"));
    keys("copyAction", QKeySequence::keyBindings(QKeySequence::Copy), tr("Copy to clipboard"));
    keys("previousAction", Keys{Qt::Key_Left, Qt::Key_PageUp}, tr("Previous"));
    keys("nextAction", Keys{Qt::Key_Right, Qt::Key_PageDown}, tr("Next"));
    keys("undoAction", QKeySequence::keyBindings(QKeySequence::Undo), tr("Undo"));
    keys("redoAction", QKeySequence::keyBindings(QKeySequence::Redo), tr("Redo"));
    keys("fitAction", Keys{Qt::CTRL + Qt::Key_0}, tr("Fit to window"));
    keys("actualSizeAction", Keys{Qt::CTRL + Qt::Key_1}, tr("Actual size"));
    // Ctrl+= too: "+" needs Shift on many keyboards.
    keys("zoomInAction", Keys{QKeySequence::ZoomIn, Qt::CTRL + Qt::Key_Equal}, tr("Zoom in"));
    keys("zoomOutAction", QKeySequence::keyBindings(QKeySequence::ZoomOut), tr("Zoom out"));

    auto *cancel = new QAction(tr("Cancel drawing"), this);
    cancel->setObjectName(QStringLiteral("cancelToolAction"));
    cancel->setShortcut(Qt::Key_Escape);
    connect(cancel, &QAction::triggered, this, &PreviewWindow::cancelTool);
    addAction(cancel);
}

// Slots of the tool menus

void PreviewWindow::markChosen(QToolButton *button)
{
    for (QAction *action : button->menu()->actions()) {
        QFont font = action->font();
        font.setWeight(action->isChecked() ? 75 : 50);
        action->setFont(font);
    }
}

void PreviewWindow::DrawToolChanged(QAction *action)
{
    drawButton->defaultAction()->setData(action->data());
    markChosen(drawButton);
    editToolsGroupClicked(0);
}

void PreviewWindow::MeasureToolChanged(QAction *action)
{
    measureButton->defaultAction()->setData(action->data());
    markChosen(measureButton);
    editToolsGroupClicked(1);
}

void PreviewWindow::editToolsGroupClicked(int id)
{
    switch (id) {
    case 0:
        scene->setMode(DiagramScene::Mode(drawButton->defaultAction()->data().toInt()));
        break;
    case 1:
        scene->setMode(DiagramScene::Mode(measureButton->defaultAction()->data().toInt()));
        break;
    case 2:
        scene->setMode(DiagramScene::InsertNote);
        break;
    default:
        scene->setMode(DiagramScene::Calibrate);
        break;
    }
}

void PreviewWindow::unitChanged(QAction *action)
{
    measureProperty.unit = action->data().toInt();
    scene->measuringChanged();
}

DrawingProperty *PreviewWindow::propertyOf(QObject *source) const
{
    auto *action = qobject_cast<QAction *>(source);
    if (!action)
        return nullptr;
    const quintptr address = quintptr(action->data().toLongLong());
    for (const DrawingProperty *property : {&lineProperty, &measureProperty, &noteProperty}) {
        if (reinterpret_cast<quintptr>(property) == address)
            return const_cast<DrawingProperty *>(property);
    }
    return nullptr;
}

void PreviewWindow::lineColorChange()
{
    DrawingProperty *property = propertyOf(sender());
    if (!property)
        return;
    const QColor color = QColorDialog::getColor(property->pen.color(), this, QString());
    if (!color.isValid())
        return;
    property->pen.setColor(color);
    qobject_cast<QAction *>(sender())->setIcon(createColorIcon(color));
}

void PreviewWindow::textColorChange()
{
    DrawingProperty *property = propertyOf(sender());
    if (!property)
        return;
    const QColor color = QColorDialog::getColor(property->textColor, this, QString());
    if (!color.isValid())
        return;
    property->textColor = color;
    qobject_cast<QAction *>(sender())->setIcon(createColorIcon(color));
}

void PreviewWindow::handleFontChange()
{
    DrawingProperty *property = propertyOf(sender());
    if (!property)
        return;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, property->font, this, QString());
    if (!ok)
        return;
    property->font = font;
    qobject_cast<QAction *>(sender())->setFont(font);
}

void PreviewWindow::penStyleChanged(int index)
{
    if (DrawingProperty *property = propertyOf(sender()))
        property->setPenStyle(index + 1);
}

void PreviewWindow::penWidthChanged(int width)
{
    if (DrawingProperty *property = propertyOf(sender()))
        property->pen.setWidth(width);
}

void PreviewWindow::setScaleValue(int value)
{
    fitting = false;
    setZoom(value / 100.0);
}

// Zoom

void PreviewWindow::setZoom(double factor, const QPoint *anchor)
{
    factor = qBound(scaleSlider->minimum() / 100.0, factor, scaleSlider->maximum() / 100.0);
    const QPointF held = anchor ? view->mapToScene(*anchor) : QPointF();
    const QTransform old = view->transform();
    QTransform transform;
    transform.translate(old.dx(), old.dy());
    transform.scale(factor, factor);
    view->setTransform(transform);
    if (anchor) {
        const QPoint drift = view->mapFromScene(held) - *anchor;
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + drift.x());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + drift.y());
    }
    zoom = factor;
    // From 100 % up every picture pixel is shown as it is, a block of
    // screen pixels, so that the real pixels can be judged; below, smoothing
    // keeps fine structure from breaking up.
    if (pictureItem)
        pictureItem->setTransformationMode(factor < 1 ? Qt::SmoothTransformation : Qt::FastTransformation);
    const int percent = qRound(factor * 100);
    {
        const QSignalBlocker quiet(scaleSlider);
        scaleSlider->setValue(percent);
    }
    scaleLabel->setText(QStringLiteral(" %1% ").arg(percent));
}

double PreviewWindow::fitFactor() const
{
    const QSizeF picture = scene->sceneRect().size();
    if (picture.isEmpty())
        return 1.0;
    // The room without scroll bars, less a pixel, so that rounding cannot
    // bring the scroll bars in.
    const QSize room = view->maximumViewportSize();
    return qMin((room.width() - 1) / picture.width(), (room.height() - 1) / picture.height());
}

void PreviewWindow::fitToWindow()
{
    fitting = true;
    setZoom(fitFactor());
}

void PreviewWindow::showActualSize()
{
    fitting = false;
    const QPoint pointer = view->viewport()->mapFromGlobal(QCursor::pos());
    const bool under = view->viewport()->underMouse() && view->viewport()->rect().contains(pointer);
    setZoom(1.0, under ? &pointer : nullptr);
}

void PreviewWindow::stepZoom(int steps, const QPoint *anchor)
{
    static const int levels[] = {1, 2, 3, 5, 8, 10, 15, 20, 25, 33, 50, 67, 75, 100, 125, 150, 200, 250, 300};
    double percent = zoom * 100;
    for (; steps > 0; --steps) {
        for (int level : levels) {
            if (level > percent + 0.01) {
                percent = level;
                break;
            }
        }
    }
    for (; steps < 0; ++steps) {
        for (auto it = std::rbegin(levels); it != std::rend(levels); ++it) {
            if (*it < percent - 0.01) {
                percent = *it;
                break;
            }
        }
    }
    fitting = false;
    setZoom(percent / 100, anchor);
}

void PreviewWindow::zoomIn()
{
    const QPoint pointer = view->viewport()->mapFromGlobal(QCursor::pos());
    const bool under = view->viewport()->underMouse() && view->viewport()->rect().contains(pointer);
    stepZoom(1, under ? &pointer : nullptr);
}

void PreviewWindow::zoomOut()
{
    const QPoint pointer = view->viewport()->mapFromGlobal(QCursor::pos());
    const bool under = view->viewport()->underMouse() && view->viewport()->rect().contains(pointer);
    stepZoom(-1, under ? &pointer : nullptr);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (view && watched == view && event->type() == QEvent::Resize && fitting) {
        setZoom(fitFactor());
    } else if (view && watched == view->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Fine-grained wheels send parts of a notch; a step is a notch.
            wheelRemainder += wheel->angleDelta().y();
            const int steps = wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
            wheelRemainder -= steps * QWheelEvent::DefaultDeltasPerStep;
            if (steps) {
                const QPoint anchor = wheel->position().toPoint();
                stepZoom(steps, &anchor);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Keys

bool PreviewWindow::isEditingText() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return false;
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus)
        || qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return true;
    if (focus != view && !view->isAncestorOf(focus))
        return false;
    const auto *note = dynamic_cast<const QGraphicsTextItem *>(scene->focusItem());
    return note && (note->textInteractionFlags() & Qt::TextEditable);
}

bool PreviewWindow::event(QEvent *event)
{
    // While text is typed, plain keys (Delete, arrows, Page Up/Down, Esc)
    // and the editor's own Undo, Redo and Copy belong to the editor.
    if (event->type() == QEvent::ShortcutOverride && isEditingText()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (modifiers == Qt::NoModifier || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}

void PreviewWindow::cancelTool()
{
    if (scene->cancelDrawing())
        return;
    if (scene->currentMode() == DiagramScene::Pointer) {
        scene->clearSelection();
        return;
    }
    // Nothing under way: back to choosing and moving items.
    scene->setMode(DiagramScene::Pointer);
    if (QAbstractButton *checked = toolGroup->checkedButton()) {
        toolGroup->setExclusive(false);
        checked->setChecked(false);
        toolGroup->setExclusive(true);
    }
}

void PreviewWindow::AdjustMag()
{
    auto *action = qobject_cast<QAction *>(sender());
    const int command = action ? action->data().toInt() : -1;
    GlobelSettings *settings = GlobelSettings::instance();
    const QString prompt = tr("Input accurate magnification; otherwise measurement value will not be "
                              "correct!\n\n Set magnification:(1.00~9999.99)");
    bool ok = false;
    switch (command) {
    case 0: {
        const double value = QInputDialog::getDouble(this, tr("Set Picture Maginification"), prompt,
                                                     1, 1, 9999.99, 2, &ok);
        if (!ok)
            return;
        scene->setMagnification(value);
        MagnificationChanged(float(value));
        scene->update();
        break;
    }
    case 1: {
        const double value = QInputDialog::getDouble(this, tr("Set Capture Maginification"), prompt,
                                                     1, 1, 9999.99, 2, &ok);
        if (!ok)
            return;
        settings->setSystemMagnification(float(value));
        break;
    }
    case 2:
        scene->setMagnification(0.9);
        MagnificationChanged(0.9f);
        scene->update();
        break;
    case 3:
        settings->setSystemMagnification(0.5f);
        break;
    case 5:
        scene->setMode(DiagramScene::Calibrate);
        break;
    default:
        break;
    }
}

void PreviewWindow::textInserted(QGraphicsTextItem *)
{
}

// Magnification

void PreviewWindow::MagnificationChanged(float mag)
{
    magEdit->setText(Magnification::format(double(mag), tr("None")));
    scene->update();
}

void PreviewWindow::doChangeMagnification(const QString &text)
{
    const std::optional<double> value = Magnification::parse(text);
    if (!value)
        return;
    scene->setMagnification(*value);
    scene->update();
}

void PreviewWindow::SysMagnificationChanged(float)
{
}

// Stepping and closing

void PreviewWindow::priorPic()
{
    if (!photos || current <= 0 || size_t(current) >= photos->size())
        return;
    if (NewPicture((*photos)[size_t(current - 1)]->get_fullpath()))
        --current;
}

void PreviewWindow::nextPic()
{
    if (!photos || current < 0 || current >= int(photos->size()) - 1)
        return;
    if (NewPicture((*photos)[size_t(current + 1)]->get_fullpath()))
        ++current;
}

int PreviewWindow::askToSave()
{
    return QMessageBox::warning(nullptr, tr("Kestrane Pro"),
                                tr("The Image has been modified.\nDo you want to save the changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                QMessageBox::Save);
}

bool PreviewWindow::NewPicture(const QString &newPath)
{
    if (!QFileInfo::exists(newPath))
        return false;
    if (isModified()) {
        const int answer = askToSave();
        if (answer == QMessageBox::Save) {
            saveJPG();
            return false;
        }
        if (answer != QMessageBox::Discard)
            return false;
    }
    saveAnnotations();
    undoStack->clear();
    if (previews) {
        previews->remove(path);
        previews->insert(newPath, this);
    }
    path = newPath;

    QPixmap pixmap;
    QImage image;
    loadPicture(path, pixmap, image);
    loadMeasuringState(pixmap, image);
    MagnificationChanged(float(scene->measure->magnification));
    scene->clearForNewPicture();
    showPicture(pixmap);
    setZoom(fitting ? fitFactor() : zoom);
    measurementPanel->setPicturePath(path);
    restoreAnnotations();
    measurementPanel->refresh();
    markClean();
    return true;
}

QByteArray PreviewWindow::sceneState() const
{
    // Without annotations the unit shows nowhere: changing it alone is no
    // change to save.
    if (pictureSize().isEmpty() || !AnnotationSidecar::hasAnnotations(*scene))
        return QByteArray();
    return AnnotationSidecar::encode(*scene, pictureSize(), measureProperty.unit);
}

bool PreviewWindow::isModified() const
{
    return sceneState() != cleanState;
}

void PreviewWindow::markClean()
{
    undoStack->setClean();
    cleanState = sceneState();
}

void PreviewWindow::writeBackResolution()
{
    // A photo deleted from the gallery meanwhile must not come back.
    if (!QFileInfo(path).isFile())
        return;
    // The field showing the file's own value (rounded to its decimals) is
    // no change: the file is rewritten only for a magnification it does not
    // already give, and then only in its resolution fields.
    const double magnification = scene->measure->magnification;
    if (Magnification::showAlike(magnification, storedMagnification))
        return;
    QString error;
    if (PhotoResolution::rewrite(path, Magnification::toDotsPerMetre(magnification, scene->measure->dpi),
                                 &error)) {
        storedMagnification = magnification;
    } else {
        QMessageBox::warning(this, tr("Image Preview"),
                             tr("The magnification could not be written into %1:\n%2").arg(path, error));
    }
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    writeBackResolution();
    if (isModified()) {
        const int answer = askToSave();
        // An export that did not happen keeps the window and its annotations.
        if (answer == QMessageBox::Save ? !exportPicture(tr("Save image..."), pictureFilters())
                                        : answer != QMessageBox::Discard) {
            event->ignore();
            return;
        }
    }
    saveAnnotations();
    if (previews)
        previews->remove(path);
    event->accept();
}

void PreviewWindow::deleteItem()
{
    if (scene->items().size() <= 1)
        return;
    QGraphicsItem *top = scene->items(Qt::DescendingOrder).first();
    // A recorded item stays with its command, which owns it out of the scene.
    for (int i = 0; i < undoStack->count(); ++i) {
        const auto *command = dynamic_cast<const AddCommand *>(undoStack->command(i));
        if (command && command->recordedItem() == top) {
            scene->removeItem(top);
            return;
        }
    }
    // Moved or labelled since it was restored: those commands still look at
    // it, so the scene keeps it, out of sight.
    if (scene->isReferenced(top)) {
        top->hide();
        return;
    }
    scene->discardItem(top);
}

// Export

QImage PreviewWindow::renderScene() const
{
    const QRectF rect = scene->sceneRect();
    QImage image(int(rect.width()), int(rect.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    // Other programs read the calibration from the resolution, as the
    // pixels per metre of the object; a picture without one keeps the
    // toolkit's default.
    if (scene->measure->magnification >= 1) {
        const int dotsPerMetre = int(std::lround(double(scene->measure->pixelsPerMetre)));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene->render(&painter, QRectF(image.rect()), rect, Qt::KeepAspectRatio);
    return image;
}

QString PreviewWindow::chooseExportFile(const QString &caption, const QStringList &filters)
{
    QFileDialog dialog(this, caption);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    const QString filter = filters.value(ExportFileName::preferredFilter(filters, path));
    dialog.selectNameFilter(filter);
    // The dialog's own question before replacing a file must ask about the
    // file that will be written, suffix and all.
    dialog.setDefaultSuffix(ExportFileName::suffixesOf(filter).value(0));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        dialog.setDefaultSuffix(ExportFileName::suffixesOf(chosen).value(0));
    });
    const QFileInfo picture(path);
    if (!path.isEmpty() && picture.absoluteDir().exists()) {
        dialog.setDirectory(picture.absolutePath());
        dialog.selectFile(ExportFileName::resolve(picture.completeBaseName(), filter));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return ExportFileName::resolve(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

bool PreviewWindow::exportPicture(const QString &caption, const QStringList &filters)
{
    const QString name = chooseExportFile(caption, filters);
    if (name.isEmpty())
        return false;
    QString reason;
    bool written = false;
    const QFileInfo target(name);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
        // The photo keeps its pixels as they were taken; its drawings are
        // kept beside it and can be exported under another name.
        reason = tr("It is the photo shown, which is kept as it was taken.");
    } else if (target.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        written = writePdf(name, &reason);
    } else {
        // An existing file is replaced only by a complete new one; a JPEG
        // keeps the exact resolution beside its coarse JFIF density.
        written = PhotoResolution::save(renderScene(), name, nullptr, -1, &reason);
    }
    if (!written) {
        QMessageBox::warning(this, tr("Image Preview"),
                             tr("The picture could not be saved to %1:\n%2").arg(name, reason));
        return false;
    }
    saveAnnotations();
    markClean();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(name)), 5000);
    return true;
}

bool PreviewWindow::writePdf(const QString &name, QString *error)
{
    // The page the printer would make, written through a file that replaces
    // an existing one only once it is complete.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A3));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = file.errorString();
            file.cancelWriting();
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter, QRectF(0, 0, writer.width(), writer.height()), scene->sceneRect(),
                      Qt::KeepAspectRatio);
        painter.end();
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

QStringList PreviewWindow::pictureFilters()
{
    return {QStringLiteral("JPG (*.jpg *.jpeg)"), QStringLiteral("BMP (*.bmp)"), QStringLiteral("PNG (*.png)"),
            QStringLiteral("TIF (*.tif *.tiff)"), QStringLiteral("PDF (*.pdf)")};
}

void PreviewWindow::saveJPG()
{
    exportPicture(tr("Save image..."), pictureFilters());
}

void PreviewWindow::savePNG()
{
    exportPicture(tr("Save a PNG image..."), {QStringLiteral("Images (*.png)")});
}

void PreviewWindow::savePDF()
{
    exportPicture(tr("Save a PDF image..."), {QStringLiteral("PDF files (*.pdf)")});
}

void PreviewWindow::saveSVG()
{
}

void PreviewWindow::copyToClip()
{
    QApplication::clipboard()->setImage(renderScene(), QClipboard::Clipboard);
}

void PreviewWindow::copyFileUrl()
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
