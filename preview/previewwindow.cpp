/*
 * One gallery photo opened for drawing and measuring: the window builds the undo history, the
 * scene and its dock panel, then the actions, tools, zoom, exporter and picture session, and
 * connects them before the session opens the file. Afterwards almost every slot hands its request
 * to one of those parts. The window's property records are shared with the scene and tools. The
 * optional map of open previews is kept keyed by the photo's current path, as it changes and when
 * the window closes. The key handling at the end keeps typing in text fields and notes from firing
 * the window's shortcuts.
 */
#include "previewwindow.h"

#include "annotationtools.h"
#include "app/globelsettings.h"
#include "gallery/photo.h"
#include "measurementpanel.h"
#include "picturesession.h"
#include "previewactions.h"
#include "previewexporter.h"
#include "scene/diagramscene.h"
#include "scene/measureabstract.h"
#include "zoomcontroller.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QUndoStack>

PreviewWindow::PreviewWindow(QWidget *parent, const PhotoList &photos, int index, PreviewMap &previewMap)
    : previews(&previewMap)
{
    // An index outside the list, such as -1 or photos.size(), opens with an empty path rather than
    // reading past the vector.
    const QString file =
        index >= 0 && size_t(index) < photos.size() ? photos[size_t(index)]->get_fullpath() : QString();
    CommonInit(parent, file, &photos, index);
}

// Without a gallery the previews map stays null, so neither a path change nor closing touches any
// map, and the row is -1.
PreviewWindow::PreviewWindow(QWidget *parent, const QString &file)
{
    CommonInit(parent, file, nullptr, -1);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::CommonInit(QWidget *parent, const QString &file, const PhotoList *photos, int row)
{
    // Made first: the scene, the panel and the actions all take this stack.
    undoStack = std::make_unique<QUndoStack>();
    lineProperty.pen.setColor(Qt::green);
    measureProperty.pen.setColor(Qt::red);
    measureProperty.textColor = Qt::blue;
    noteProperty.textColor = Qt::black;
    // Qt::Window keeps it a top-level window while the parent still owns it, and WA_DeleteOnClose
    // makes an accepted close delete the window.
    setParent(parent, windowFlags() | Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);

    // The scene receives the three property records only after their colours are set above.
    scene = new DiagramScene(lineProperty, noteProperty, measureProperty, this, undoStack.get());
    measurementPanel = new MeasurementPanel(scene, undoStack.get(), this);
    // Pointers to the window's own records, so whatever the actions and tools change is the
    // window's lineProperty, noteProperty and measureProperty.
    const PreviewActions::Records records{&lineProperty, &noteProperty, &measureProperty};
    actions = new PreviewActions(this, records, undoStack.get(), measurementPanel->toggleViewAction());
    tools = new AnnotationTools(scene, actions, records, this);

    view = new QGraphicsView(scene);
    view->setObjectName(QStringLiteral("previewView"));
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(view);
    setCentralWidget(central);
    // Below the picture: the table's columns want the window's width. It
    // starts as low as it can, so that the picture keeps the room.
    addDockWidget(Qt::BottomDockWidgetArea, measurementPanel);
    // Sizes the dock to its minimum height.
    resizeDocks({measurementPanel}, {measurementPanel->minimumSizeHint().height()}, Qt::Vertical);

    // These three come after the actions, because they are handed its slider, label and
    // magnification edit.
    zoom = new ZoomController(view, actions->scaleSlider(), actions->scaleLabel(), this);
    exporter = new PreviewExporter(scene, this);
    session = new PictureSession(scene, &measureProperty, actions->magEdit(), this);
    // Connected before open, so that any signal the session sends while opening the first picture
    // already reaches the zoom, tools and panel.
    connectParts();
    session->open(file, photos, row);
    // Taken from the session rather than from `file`, since the session decides the path it
    // actually opened.
    exporter->setPicturePath(session->path());
    measurementPanel->setImageName(QFileInfo(session->path()).fileName());
    // Sets the scale-bar action for the opening picture; later changes arrive through
    // measuringConversionChanged.
    offerScaleBar();
    retranslateUi();
}

void PreviewWindow::connectParts()
{
    connect(scene, SIGNAL(textInserted(QGraphicsTextItem *)), this, SLOT(textInserted(QGraphicsTextItem *)));
    // A magnification set in the scene reaches the session through MagnificationChanged.
    connect(scene, SIGNAL(localMagnificationChanged(double)), this, SLOT(MagnificationChanged(double)));
    connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), this,
            SLOT(SysMagnificationChanged(float)));
    // A calibration of the capture magnification becomes the program-wide system magnification.
    connect(scene, &DiagramScene::captureMagnificationCalibrated, GlobelSettings::instance(),
            &GlobelSettings::setSystemMagnification);
    connect(actions->removeAction(), &QAction::triggered, scene, &DiagramScene::removeSelectedItems);
    // The panel's export buttons go straight to the exporter, with no window slot in between.
    connect(measurementPanel, &MeasurementPanel::csvRequested, exporter, &PreviewExporter::saveCsv);
    connect(measurementPanel, &MeasurementPanel::tiffRequested, exporter, &PreviewExporter::saveTiff);
    connect(measurementPanel, &MeasurementPanel::reportRequested, exporter, &PreviewExporter::saveReport);

    connect(session, &PictureSession::pictureShown, zoom, &ZoomController::setPicture);
    connect(session, &PictureSession::pathChanged, this, [this](const QString &from, const QString &to) {
        // The gallery finds an open photo's window under the photo's path.
        if (previews) {
            // Removed and inserted again, so the gallery's map holds this window under the new
            // path only.
            previews->remove(from);
            previews->insert(to, this);
        }
        exporter->setPicturePath(to);
        measurementPanel->setImageName(QFileInfo(to).fileName());
    });
    connect(session, &PictureSession::unitProposed, tools, &AnnotationTools::showUnit);
    connect(session, &PictureSession::annotationsRestored, measurementPanel, &MeasurementPanel::refresh);
    // After the window's own handler, which puts the new magnification in force.
    connect(scene, &DiagramScene::localMagnificationChanged, session, &PictureSession::calibrated);
    connect(scene, &DiagramScene::measuringConversionChanged, this, &PreviewWindow::offerScaleBar);
    connect(session, &PictureSession::pictureReplaced, zoom, &ZoomController::keepZoom);
    connect(session, &PictureSession::pictureReplaced, measurementPanel, &MeasurementPanel::refresh);

    // The session saves through the exporter's picture dialog, and gets back whether a file was
    // written.
    session->setSave([this] { return exporter->savePicture(); });
    connect(exporter, &PreviewExporter::saved, this, [this](const QString &file) {
        // Only a picture export marks the session saved; CSV, TIFF and report exports do not emit
        // saved.
        session->markSaved();
        // Shown for 5000 ms, with the platform's path separators.
        statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(file)), 5000);
    });
}

void PreviewWindow::retranslateUi()
{
    setWindowTitle(tr("Image Preview"));
    actions->retranslateUi();
}

QString PreviewWindow::currentPath() const
{
    return session->path();
}

int PreviewWindow::currentRow() const
{
    return session->row();
}

MagnificationEdit *PreviewWindow::magnificationEdit() const
{
    return actions->magEdit();
}

QSlider *PreviewWindow::zoomSlider() const
{
    return actions->scaleSlider();
}

QLabel *PreviewWindow::zoomLabel() const
{
    return actions->scaleLabel();
}

QToolButton *PreviewWindow::drawingButton() const
{
    return actions->drawButton();
}

QToolButton *PreviewWindow::measuringButton() const
{
    return actions->measureButton();
}

QToolButton *PreviewWindow::calibrationButton() const
{
    return actions->calibrateButton();
}

QToolButton *PreviewWindow::notesButton() const
{
    return actions->noteButton();
}

QIcon PreviewWindow::createColorIcon(const QColor &color)
{
    return PreviewActions::colorIcon(color);
}

QIcon PreviewWindow::createColorToolButtonIcon(const QString &imageFile, const QColor &color)
{
    return PreviewActions::colorToolButtonIcon(imageFile, color);
}

// The tool menus

void PreviewWindow::DrawToolChanged(QAction *action)
{
    tools->chooseDrawTool(action);
}

void PreviewWindow::MeasureToolChanged(QAction *action)
{
    tools->chooseMeasureTool(action);
}

void PreviewWindow::editToolsGroupClicked(int id)
{
    tools->useTool(id);
}

void PreviewWindow::unitChanged(QAction *action)
{
    tools->chooseUnit(action);
}

void PreviewWindow::lineColorChange()
{
    // sender() is the menu action that fired; qobject_cast gives null when the slot is not reached
    // through a QAction.
    tools->editLineColor(qobject_cast<QAction *>(sender()));
}

void PreviewWindow::textColorChange()
{
    tools->editTextColor(qobject_cast<QAction *>(sender()));
}

void PreviewWindow::handleFontChange()
{
    tools->editFont(qobject_cast<QAction *>(sender()));
}

void PreviewWindow::penStyleChanged(int index)
{
    // The sending widget goes along, so the tools can tell which style control changed.
    tools->setPenStyle(sender(), index);
}

void PreviewWindow::penWidthChanged(int width)
{
    tools->setPenWidth(sender(), width);
}

void PreviewWindow::cancelTool()
{
    tools->cancelTool();
}

void PreviewWindow::deleteItem()
{
    tools->removeTopItem();
}

void PreviewWindow::addScaleBar()
{
    scene->addScaleBar();
}

void PreviewWindow::offerScaleBar()
{
    // A scale bar of a picture without a magnification would state a scale
    // nobody measured.
    actions->scaleBarAction()->setEnabled(scene->measure->isCalibrated());
}

void PreviewWindow::textInserted(QGraphicsTextItem *)
{
}

// Zoom

void PreviewWindow::setScaleValue(int value)
{
    zoom->setPercent(value);
}

void PreviewWindow::fitToWindow()
{
    zoom->fitToWindow();
}

void PreviewWindow::showActualSize()
{
    zoom->showActualSize();
}

void PreviewWindow::zoomIn()
{
    zoom->zoomIn();
}

void PreviewWindow::zoomOut()
{
    zoom->zoomOut();
}

// The picture and its magnification

bool PreviewWindow::NewPicture(const QString &newPath)
{
    return session->newPicture(newPath);
}

void PreviewWindow::priorPic()
{
    session->stepBack();
}

void PreviewWindow::nextPic()
{
    session->stepForward();
}

// Both this and doChangeMagnification hand the value to the session unchanged.
void PreviewWindow::MagnificationChanged(double mag)
{
    session->setMagnification(mag);
}

void PreviewWindow::doChangeMagnification(double mag)
{
    session->setMagnification(mag);
}

void PreviewWindow::SysMagnificationChanged(float)
{
}

void PreviewWindow::AdjustMag()
{
    auto *action = qobject_cast<QAction *>(sender());
    // The action's data holds the command number; -1 when the slot was not called by an action.
    session->runMagnificationCommand(action ? action->data().toInt() : -1);
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // A refused close ignores the event, so the window stays open and WA_DeleteOnClose does not
    // delete it.
    if (!session->close()) {
        event->ignore();
        return;
    }
    // Removed under the path the session holds now, which pathChanged has kept equal to the map's
    // key.
    if (previews)
        previews->remove(session->path());
    event->accept();
}

// Export

QImage PreviewWindow::renderScene() const
{
    // render() defaults to including the drawings.
    return exporter->render();
}

void PreviewWindow::saveJPG()
{
    // Despite the slot's name, savePicture writes whichever picture format or PDF the chosen
    // name's suffix asks for.
    exporter->savePicture();
}

void PreviewWindow::savePNG()
{
    exporter->savePng();
}

void PreviewWindow::savePDF()
{
    exporter->savePdf();
}

void PreviewWindow::saveSVG()
{
}

void PreviewWindow::copyToClip()
{
    exporter->copyPicture();
}

void PreviewWindow::copyFileUrl()
{
    exporter->copyFile();
}

// Keys

bool PreviewWindow::isEditingText() const
{
    QWidget *focus = QApplication::focusWidget();
    // A focus widget in another window is never this window's editing.
    if (!focus || focus->window() != this)
        return false;
    // Any line edit, spin box or text editor has the keys.
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractSpinBox *>(focus)
        || qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return true;
    // Beyond those widgets, only the view can hold a note being typed into.
    if (focus != view && !view->isAncestorOf(focus))
        return false;
    const auto *note = dynamic_cast<const QGraphicsTextItem *>(scene->focusItem());
    // A text item in focus counts only when it is editable, not when it is merely selected.
    return note && (note->textInteractionFlags() & Qt::TextEditable);
}

bool PreviewWindow::event(QEvent *event)
{
    // While text is typed, plain keys (Delete, arrows, Page Up/Down, Esc)
    // and the editor's own Undo, Redo and Copy belong to the editor.
    if (event->type() == QEvent::ShortcutOverride && isEditingText()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shift and keypad are dropped, so Shift+arrow, capitals and keypad digits count as plain
        // keys; Ctrl or Alt combinations other than Undo, Redo and Copy still reach the window's
        // shortcuts.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (modifiers == Qt::NoModifier || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->matches(QKeySequence::Copy)) {
            // Accepting the ShortcutOverride makes Qt deliver the key to the focus widget as an
            // ordinary key press, instead of triggering a matching shortcut.
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}
