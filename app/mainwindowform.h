/*
 * Holds the pointers to the main window's widgets, menus and actions, which setupUi sets up on a
 * QMainWindow and retranslateUi gives their texts for the same window. None of the pointer members
 * has an initialiser, so they hold nothing usable until setupUi has run. The live view, and one
 * PhotoView in each of the photo and video tabs, sit among the layouts. Two lists gather the
 * preview-size and language entries so that each set can be handled as a group.
 */
#ifndef MAINWINDOWFORM_H
#define MAINWINDOWFORM_H

#include <QList>

class FrameLabel;
class PhotoView;
class QAction;
class QHBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The main window's widget tree, menus and actions, by their object names.
class Ui_MainWindow
{
public:
    // Must run before any member is read: the raw pointers below start with no value.
    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);

    QAction *actionPhotos_Directory;
    QAction *actionVideos_Directory;
    QAction *actionExit;
    QAction *actionFullscreen_mode;
    QAction *actionON;
    QAction *actionOff;
    QAction *actionDisplay_crossing;
    QAction *actionOff_2;
    QAction *actionPhoto;
    QAction *actionVideo;
    QAction *actionTimer;
    QAction *actionManual;
    QAction *actionAbout_us;

    // One entry per preview size; their names are taken as they stand.
    QAction *action320_240;
    QAction *action640_480;
    QAction *action720_480;
    QAction *action800_600;
    QAction *action1280_720;
    QAction *action1280_960;
    QAction *action1280_1024;
    QAction *action1920_1080;
    QAction *action1600_1200;
    QAction *action2048_1536;
    QAction *action2320_1744;
    QAction *action2592_1944;
    QAction *action2816_2112_6M;
    QAction *action3072_2304_7M;
    QAction *action3264_2448_8M;
    QAction *action3488_2616_9M;

    QAction *actionEnglish;
    QAction *actionDeutsch;
    QAction *actionFrench;
    QAction *actionSpanish;
    QAction *actionRussian;
    QAction *actionItalian;
    QAction *actionPortugese;
    QAction *actionDutch;
    QAction *actionPolski;
    QAction *actionJpanese;
    QAction *actionKorean;
    QAction *actionChinese;

    QWidget *centralWidget;
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout;
    FrameLabel *frameLabel;
    QTabWidget *tabWidget;
    QWidget *phototab;
    QVBoxLayout *verticalLayout_3;
    // Both lists are PhotoView; they differ only by the tab that holds them.
    PhotoView *PhotolistView;
    QWidget *videotab;
    QVBoxLayout *verticalLayout;
    PhotoView *VideolistView;
    QMenuBar *menuBar;
    QMenu *menuFile;
    QMenu *menuOptions;
    QMenu *menuPreview_Size;
    QMenu *menuDate_Time_2;
    QMenu *menuLanguage;
    QMenu *menuCrossing;
    QMenu *menuCapture;
    QMenu *menuHelp;
    QToolBar *mainToolBar;
    QStatusBar *statusBar;

    // QList members start empty, unlike the pointers above, so walking one before it is filled
    // does nothing.
    QList<QAction *> resolutionActions;
    QList<QAction *> languageActions;
};

namespace Ui {
// Adds nothing to Ui_MainWindow; it gives the window the Ui::MainWindow name.
class MainWindow : public Ui_MainWindow
{
};
} // namespace Ui

#endif // MAINWINDOWFORM_H
