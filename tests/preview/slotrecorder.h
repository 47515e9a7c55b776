/*
 * Gives the preview's controls a main window whose public slots carry the names they connect to.
 * Each slot appends a Call with its name, the sending object and any argument to `calls`, and does
 * nothing else. Tests build menus and buttons against this window, trigger them, and then read
 * `calls`, or the names in call order from called(), to see what was reached.
 */
#ifndef SLOTRECORDER_H
#define SLOTRECORDER_H

#include <QAction>
#include <QMainWindow>
#include <QStringList>
#include <QVariant>

// A main window with the slots the preview's controls reach the window by,
// each only noting that it was called, by what and with what.
class SlotRecorder : public QMainWindow
{
    Q_OBJECT

public:
    struct Call
    {
        QString slot;
        // The object that emitted the signal; it is null when the slot was called directly.
        QObject *sender;
        // Actions are held as QObject pointers, ints and doubles as themselves, and the value is
        // invalid when the slot takes no argument.
        QVariant argument;
    };

    QList<Call> calls;

    // Returns only the slot names, in call order, ready to compare with a QStringList.
    QStringList called() const
    {
        QStringList names;
        for (const Call &call : calls)
            names << call.slot;
        return names;
    }

public slots:
    void saveJPG() { note("saveJPG"); }
    void copyToClip() { note("copyToClip"); }
    void copyFileUrl() { note("copyFileUrl"); }
    void priorPic() { note("priorPic"); }
    void nextPic() { note("nextPic"); }
    void DrawToolChanged(QAction *action) { note("DrawToolChanged", QVariant::fromValue<QObject *>(action)); }
    void MeasureToolChanged(QAction *action) { note("MeasureToolChanged", QVariant::fromValue<QObject *>(action)); }
    void AdjustMag() { note("AdjustMag"); }
    void addScaleBar() { note("addScaleBar"); }
    void penStyleChanged(int index) { note("penStyleChanged", index); }
    void penWidthChanged(int width) { note("penWidthChanged", width); }
    void lineColorChange() { note("lineColorChange"); }
    void handleFontChange() { note("handleFontChange"); }
    void textColorChange() { note("textColorChange"); }
    void unitChanged(QAction *action) { note("unitChanged", QVariant::fromValue<QObject *>(action)); }
    void editToolsGroupClicked(int id) { note("editToolsGroupClicked", id); }
    void setScaleValue(int value) { note("setScaleValue", value); }
    void doChangeMagnification(double mag) { note("doChangeMagnification", mag); }
    void fitToWindow() { note("fitToWindow"); }
    void showActualSize() { note("showActualSize"); }
    void zoomOut() { note("zoomOut"); }
    void zoomIn() { note("zoomIn"); }
    void cancelTool() { note("cancelTool"); }

private:
    void note(const char *slot, const QVariant &argument = QVariant())
    {
        // sender() is read here, while the slot is still being called, which is when Qt knows the
        // emitter.
        calls.append({QLatin1String(slot), sender(), argument});
    }
};

#endif // SLOTRECORDER_H
