#ifndef CAMERACONTROLSWINDOW_H
#define CAMERACONTROLSWINDOW_H

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <memory>

class CameraControls;
class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class V4l2Device;
struct V4l2Control;

// The "Camera controls" window: one row for each control the camera
// reports, built from its description (a slider with a number for a range,
// a list for a menu, a check box for a switch), disabled where the camera
// says the control is read-only or held by an automatic mode. A change
// goes to the camera at once; when the camera refuses it, the window says
// why and shows the value the camera really has. Non-modal; deletes itself
// when closed. It is as wide as its rows need in the interface's language
// (long names wrap, and show whole in their tooltip), never so narrow that
// a value goes out of view, and can be made larger.
class CameraControlsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CameraControlsWindow(QWidget *parent = nullptr);
    ~CameraControlsWindow() override;

    // Shows the controls of the camera whose open node is `device` and
    // which is remembered as `identity`; null for no camera.
    void setDevice(std::unique_ptr<V4l2Device> device, const QString &identity);
    CameraControls *cameraControls() const;

    // Object names of a control's editor and of its number field.
    static QString editorName(quint32 id);
    static QString valueName(quint32 id);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    // Widens the window, if need be, to what its rows need now.
    void fitToContents();
    QLabel *nameLabel(const QString &name, QWidget *rows) const;
    void addRow(const V4l2Control &control, int row);
    void showValues();
    void showError(const QString &message);
    void showLost();
    void resetToDefaults();
    void retranslate();
    void change(quint32 id, qint64 value);

    std::unique_ptr<CameraControls> m_controls;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_rows;
    QGridLayout *m_grid = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_close = nullptr;
    bool m_lost = false;
};

#endif // CAMERACONTROLSWINDOW_H
