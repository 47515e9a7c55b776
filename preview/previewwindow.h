#ifndef PREVIEWWINDOW_H
#define PREVIEWWINDOW_H

#include "scene/drawingproperty.h"

#include <QMainWindow>
#include <QMap>

#include <memory>
#include <vector>

class AnnotationTools;
class DiagramScene;
class MeasurementPanel;
class MagnificationEdit;
class Photo;
class PictureSession;
class PreviewActions;
class PreviewExporter;
class QGraphicsTextItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QUndoStack;
class ZoomController;

// One photo of the gallery, opened for annotation and measurement. The
// window holds the scene, its history and the view, and wires the parts
// that do the work: the actions and menus, the tools they choose, the zoom,
// the picture session and the exporter. Its slots are the ones the menus
// and tool bars reach it by, and hand each request on to its part.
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

    QString currentPath() const;
    int currentRow() const;
    DiagramScene *diagramScene() const { return scene; }
    QGraphicsView *graphicsView() const { return view; }
    QUndoStack *history() const { return undoStack.get(); }
    MagnificationEdit *magnificationEdit() const;
    QSlider *zoomSlider() const;
    QLabel *zoomLabel() const;
    QToolButton *drawingButton() const;
    QToolButton *measuringButton() const;
    QToolButton *calibrationButton() const;
    QToolButton *notesButton() const;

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
    void doChangeMagnification(double mag);
    void SysMagnificationChanged(float mag);
    void MagnificationChanged(double mag);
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

private:
    void CommonInit(QWidget *parent, const QString &path, const PhotoList *photos, int row);
    void connectParts();
    void offerScaleBar();
    bool isEditingText() const;

    DiagramScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    // Not a child: the history must go before the scene, whose items its
    // commands still look at.
    std::unique_ptr<QUndoStack> undoStack;
    PreviewMap *previews = nullptr;
    MeasurementPanel *measurementPanel = nullptr;
    PreviewActions *actions = nullptr;
    AnnotationTools *tools = nullptr;
    ZoomController *zoom = nullptr;
    PictureSession *session = nullptr;
    PreviewExporter *exporter = nullptr;
};

#endif // PREVIEWWINDOW_H
