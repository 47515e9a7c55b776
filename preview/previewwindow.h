#ifndef PREVIEWWINDOW_H
#define PREVIEWWINDOW_H

#include "scene/drawingproperty.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMap>

#include <memory>
#include <vector>

class DiagramScene;
class MeasurementPanel;
class Photo;
class QAbstractButton;
class QActionGroup;
class QButtonGroup;
class QGraphicsPixmapItem;
class QGraphicsTextItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;

// One photo of the gallery, opened for annotation and measurement.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    using PhotoList = std::vector<std::unique_ptr<Photo>>;
    using PreviewMap = QMap<QString, PreviewWindow *>;

    PreviewWindow(QWidget *parent, const PhotoList &photos, int index, PreviewMap &previews);
    PreviewWindow(QWidget *parent, const QString &path);
    ~PreviewWindow() override;

    bool NewPicture(const QString &newPath);
    QIcon createColorToolButtonIcon(const QString &imageFile, const QColor &color);
    static QIcon createColorIcon(const QColor &color);
    void retranslateUi();

    // The scene rendered at the picture's full size.
    QImage renderScene() const;

    QString currentPath() const { return path; }
    int currentRow() const { return current; }
    DiagramScene *diagramScene() const { return scene; }
    QGraphicsView *graphicsView() const { return view; }
    QUndoStack *history() const { return undoStack.get(); }
    QLineEdit *magnificationEdit() const { return magEdit; }
    QSlider *zoomSlider() const { return scaleSlider; }
    QLabel *zoomLabel() const { return scaleLabel; }
    QToolButton *drawingButton() const { return drawButton; }
    QToolButton *measuringButton() const { return measureButton; }
    QToolButton *calibrationButton() const { return calibrateButton; }
    QToolButton *notesButton() const { return noteButton; }

    // Pictures whose decoded size would exceed this are refused.
    static constexpr qint64 MaxDecodedBytes = 512LL * 1024 * 1024;

    DrawingProperty lineProperty;
    DrawingProperty measureProperty;
    DrawingProperty noteProperty;

public slots:
    void deleteItem();
    void editToolsGroupClicked(int id);
    void textInserted(QGraphicsTextItem *item);
    void textColorChange();
    void DrawToolChanged(QAction *action);
    void MeasureToolChanged(QAction *action);
    void lineColorChange();
    void handleFontChange();
    void penWidthChanged(int w);
    void unitChanged(QAction *action);
    void penStyleChanged(int style);
    void setScaleValue(int value);
    void savePNG();
    void savePDF();
    void saveSVG();
    void saveJPG();
    void copyToClip();
    void copyFileUrl();
    void priorPic();
    void nextPic();
    void doChangeMagnification(const QString &text);
    void SysMagnificationChanged(float mag);
    void MagnificationChanged(float mag);
    void AdjustMag();
    void addScaleBar();
    void fitToWindow();
    void showActualSize();
    void zoomIn();
    void zoomOut();
    void cancelTool();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CommonInit(QWidget *parent, const QString &path);
    void createActions() {}
    void createMenus() {}
    void createToolbars();
    QMenu *createDrawingToolMenu(const char *slot);
    QMenu *createMeasureToolMenu(const char *slot);
    QMenu *createRulerMenue(const char *slot);
    QMenu *createLineMenu(DrawingProperty *property);
    QMenu *createTextMenu(DrawingProperty *property);
    QMenu *createUnitMenu(const char *slot);
    QAction *insertActiontoMenu(int data, const QString &text, QActionGroup *group, QMenu *menu,
                                bool checkable, const char *slot);
    bool loadPicture(const QString &file, QPixmap &pixmap, QImage &image);
    void showPicture(const QPixmap &pixmap);
    int askToSave();
    bool exportPicture(const QString &caption, const QStringList &filters);
    static QStringList pictureFilters();
    QString chooseExportFile(const QString &caption, const QStringList &filters);
    bool writePdf(const QString &name, QString *error);
    void createKeys();
    bool isEditingText() const;
    // What the scene holds that an export or the annotations file would
    // show, to tell whether it differs from what was loaded or last saved.
    QByteArray sceneState() const;
    bool isModified() const;
    void markClean();
    double fitFactor() const;
    // Scales the view; with `anchor` (a viewport position) the picture
    // point under it stays there.
    void setZoom(double factor, const QPoint *anchor = nullptr);
    void stepZoom(int steps, const QPoint *anchor);
    void writeBackResolution();
    void loadMeasuringState(const QPixmap &pixmap, const QImage &image);
    DrawingProperty *propertyOf(QObject *sender) const;
    void markChosen(QToolButton *button);
    QSize pictureSize() const;
    void restoreAnnotations();
    void saveAnnotations();
    void showUnit(int unit);

    QString path;
    DiagramScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    // Not a child: the history must go before the scene, whose items its
    // commands still look at.
    std::unique_ptr<QUndoStack> undoStack;
    // The magnification the file at `path` gives, to tell a change from the
    // field merely showing it.
    double storedMagnification = 0;
    const PhotoList *photos = nullptr;
    int current = -1;
    PreviewMap *previews = nullptr;
    MeasurementPanel *measurementPanel = nullptr;
    QGraphicsPixmapItem *pictureItem = nullptr;
    // The view's scale; while `fitting`, it follows the window's size.
    double zoom = 1.0;
    bool fitting = true;
    // Ctrl+wheel turns that have not yet made a whole step.
    int wheelRemainder = 0;
    QByteArray cleanState;
    // False while the picture's annotations file was refused: it is kept as
    // it is, not written over.
    bool keepAnnotations = true;

    QToolBar *toolsBar = nullptr;
    QToolBar *editBar = nullptr;
    QToolButton *drawButton = nullptr;
    QToolButton *noteButton = nullptr;
    QToolButton *measureButton = nullptr;
    QToolButton *calibrateButton = nullptr;
    QButtonGroup *toolGroup = nullptr;
    QActionGroup *drawToolGroup = nullptr;
    QActionGroup *measureToolGroup = nullptr;
    QActionGroup *unitGroup = nullptr;
    QSlider *scaleSlider = nullptr;
    QLabel *scaleLabel = nullptr;
    QLabel *magLabel = nullptr;
    QLineEdit *magEdit = nullptr;
};

#endif // PREVIEWWINDOW_H
