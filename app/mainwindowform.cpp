/*
 * Builds the main window's form in code. It creates the actions, then the live frame label beside
 * a fixed-width tab widget holding the photo and video galleries, then the menu bar, toolbar and
 * status bar. setupUi makes every widget and action before it assembles the menus and toolbar. It
 * then calls retranslateUi for all visible texts and finally connects five actions to the window's
 * slots by signature. retranslateUi can run again whenever the language changes, but only after
 * setupUi, because it indexes resolutionActions and languageActions in step with its own tables.
 */
#include "mainwindowform.h"

#include "capture/framelabel.h"
#include "gallery/photoview.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Parents the action to the window so it is destroyed with it, and gives it an object name so it
// can be found by name. An empty icon path, the default, leaves the action without an icon.
QAction *newAction(QMainWindow *window, const char *name, const QString &icon = QString())
{
    auto *action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    return action;
}

// Gives a checkable action its starting state; passing true marks a menu's default entry, such as
// 640*480, English or date/time Off below.
QAction *newCheckable(QMainWindow *window, const char *name, bool checked = false)
{
    QAction *action = newAction(window, name);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}
} // namespace

void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    // Keeps a name the caller already set; only an unnamed window is called "MainWindow".
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    // The minimum equals the starting size, so the window opens at the smallest size it allows.
    MainWindow->resize(844, 545);
    MainWindow->setMinimumSize(844, 545);
    QFont windowFont(QStringLiteral("Arial"), 9);
    MainWindow->setFont(windowFont);
    MainWindow->setWindowIcon(QIcon(QStringLiteral(":/new/res/microscope.png")));
    MainWindow->setToolButtonStyle(Qt::ToolButtonIconOnly);
    MainWindow->setTabShape(QTabWidget::Triangular);
    MainWindow->setUnifiedTitleAndToolBarOnMac(true);

    actionPhotos_Directory = newAction(MainWindow, "actionPhotos_Directory");
    actionVideos_Directory = newAction(MainWindow, "actionVideos_Directory");
    actionExit = newAction(MainWindow, "actionExit");
    actionFullscreen_mode = newCheckable(MainWindow, "actionFullscreen_mode");
    actionFullscreen_mode->setIcon(QIcon(QStringLiteral(":/new/res/32/fullscreen.png")));
    actionON = newCheckable(MainWindow, "actionON");
    // Date/time starts Off: actionOff is checked and actionON is not, so doShowDateTime is not
    // called at start.
    actionOff = newCheckable(MainWindow, "actionOff", true);
    actionDisplay_crossing = newCheckable(MainWindow, "actionDisplay_crossing");
    actionOff_2 = newCheckable(MainWindow, "actionOff_2");
    actionPhoto = newAction(MainWindow, "actionPhoto", QStringLiteral(":/new/res/32/camera.png"));
    actionVideo = newCheckable(MainWindow, "actionVideo");
    actionVideo->setIcon(QIcon(QStringLiteral(":/new/res/32/video-camera.png")));
    actionTimer = newAction(MainWindow, "actionTimer", QStringLiteral(":/new/res/32/time.png"));
    actionManual = newAction(MainWindow, "actionManual");
    // Manual is still added to the Help menu below, but stays hidden there while invisible.
    actionManual->setVisible(false);
    actionAbout_us = newAction(MainWindow, "actionAbout_us");

    action320_240 = newCheckable(MainWindow, "action320_240");
    action640_480 = newCheckable(MainWindow, "action640_480", true);
    action720_480 = newCheckable(MainWindow, "action720_480");
    action800_600 = newCheckable(MainWindow, "action800_600");
    action1280_720 = newCheckable(MainWindow, "action1280_720");
    action1280_960 = newCheckable(MainWindow, "action1280_960");
    action1280_1024 = newCheckable(MainWindow, "action1280_1024");
    action1920_1080 = newCheckable(MainWindow, "action1920_1080");
    action1600_1200 = newCheckable(MainWindow, "action1600_1200");
    action2048_1536 = newCheckable(MainWindow, "action2048_1536");
    action2320_1744 = newCheckable(MainWindow, "action2320_1744");
    action2592_1944 = newCheckable(MainWindow, "action2592_1944");
    action2816_2112_6M = newCheckable(MainWindow, "action2816_2112_6M");
    action3072_2304_7M = newCheckable(MainWindow, "action3072_2304_7M");
    action3264_2448_8M = newCheckable(MainWindow, "action3264_2448_8M");
    action3488_2616_9M = newCheckable(MainWindow, "action3488_2616_9M");
    // The order here must match the sizes table in retranslateUi entry for entry, 1920*1080 before
    // 1600*1200 included. A new resolution needs an action here and a text there at the same
    // index.
    resolutionActions = {action320_240,      action640_480,      action720_480,
                         action800_600,      action1280_720,     action1280_960,
                         action1280_1024,    action1920_1080,    action1600_1200,
                         action2048_1536,    action2320_1744,    action2592_1944,
                         action2816_2112_6M, action3072_2304_7M, action3264_2448_8M,
                         action3488_2616_9M};

    actionEnglish = newCheckable(MainWindow, "actionEnglish", true);
    actionDeutsch = newCheckable(MainWindow, "actionDeutsch");
    actionFrench = newCheckable(MainWindow, "actionFrench");
    actionSpanish = newCheckable(MainWindow, "actionSpanish");
    actionRussian = newCheckable(MainWindow, "actionRussian");
    actionItalian = newCheckable(MainWindow, "actionItalian");
    actionPortugese = newCheckable(MainWindow, "actionPortugese");
    actionDutch = newCheckable(MainWindow, "actionDutch");
    actionPolski = newCheckable(MainWindow, "actionPolski");
    actionJpanese = newCheckable(MainWindow, "actionJpanese");
    actionKorean = newCheckable(MainWindow, "actionKorean");
    actionChinese = newCheckable(MainWindow, "actionChinese");
    // Same rule as the resolutions: index i here pairs with languages[i] in retranslateUi, which
    // gives both the label and the locale code.
    languageActions = {actionEnglish, actionDeutsch,   actionFrench, actionSpanish,
                       actionRussian, actionItalian,   actionPortugese, actionDutch,
                       actionPolski,  actionJpanese,   actionKorean, actionChinese};

    centralWidget = new QWidget(MainWindow);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    verticalLayout_2 = new QVBoxLayout(centralWidget);
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(11, 11, 11, 11);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    // The live picture. Mouse tracking delivers move events without a pressed button, and scaled
    // contents stretch the shown image to the label's size rather than keeping the frame's own
    // size.
    frameLabel = new FrameLabel(centralWidget);
    frameLabel->setObjectName(QStringLiteral("frameLabel"));
    frameLabel->setMinimumSize(640, 480);
    frameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QFont frameFont(QStringLiteral("Courier New"), 20);
    frameFont.setBold(true);
    frameLabel->setFont(frameFont);
    frameLabel->setMouseTracking(true);
    frameLabel->setFrameShape(QFrame::NoFrame);
    frameLabel->setScaledContents(true);
    frameLabel->setAlignment(Qt::AlignCenter);
    frameLabel->setWordWrap(false);
    horizontalLayout->addWidget(frameLabel);

    // Equal minimum and maximum width with a Fixed horizontal policy pin the galleries at 180
    // pixels, so any change in window width goes to the frame label.
    tabWidget = new QTabWidget(centralWidget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setMinimumWidth(180);
    tabWidget->setMaximumWidth(180);
    tabWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    tabWidget->setTabShape(QTabWidget::Rounded);
    phototab = new QWidget();
    phototab->setObjectName(QStringLiteral("phototab"));
    verticalLayout_3 = new QVBoxLayout(phototab);
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(11, 11, 11, 11);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    PhotolistView = new PhotoView(phototab);
    PhotolistView->setObjectName(QStringLiteral("PhotolistView"));
    verticalLayout_3->addWidget(PhotolistView);
    // The tab title is left empty here; retranslateUi sets it, finding the tab by indexOf.
    tabWidget->addTab(phototab, QString());
    videotab = new QWidget();
    videotab->setObjectName(QStringLiteral("videotab"));
    verticalLayout = new QVBoxLayout(videotab);
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(4, 4, 4, 4);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    VideolistView = new PhotoView(videotab);
    VideolistView->setObjectName(QStringLiteral("VideolistView"));
    verticalLayout->addWidget(VideolistView);
    tabWidget->addTab(videotab, QString());
    horizontalLayout->addWidget(tabWidget);
    verticalLayout_2->addLayout(horizontalLayout);
    MainWindow->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(MainWindow);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Where the platform has a global menu bar, the menus move there and this bar is not drawn in
    // the window.
    menuBar->setNativeMenuBar(true);
    menuBar->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, "
        "178, 102, 255), stop:0.55 rgba(235, 148, 61, 255), stop:0.98 rgba(0, 0, 0, 255), "
        "stop:1 rgba(0, 0, 0, 0));"));
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuOptions = new QMenu(menuBar);
    menuOptions->setObjectName(QStringLiteral("menuOptions"));
    // These submenus are children of menuOptions but appear only once their menuAction is added to
    // it below.
    menuPreview_Size = new QMenu(menuOptions);
    menuPreview_Size->setObjectName(QStringLiteral("menuPreview_Size"));
    menuDate_Time_2 = new QMenu(menuOptions);
    menuDate_Time_2->setObjectName(QStringLiteral("menuDate_Time_2"));
    menuLanguage = new QMenu(menuOptions);
    menuLanguage->setObjectName(QStringLiteral("menuLanguage"));
    menuCrossing = new QMenu(menuOptions);
    menuCrossing->setObjectName(QStringLiteral("menuCrossing"));
    menuCapture = new QMenu(menuBar);
    menuCapture->setObjectName(QStringLiteral("menuCapture"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    MainWindow->setMenuBar(menuBar);

    mainToolBar = new QToolBar(MainWindow);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mainToolBar->setIconSize(QSize(32, 32));
    MainWindow->addToolBar(Qt::TopToolBarArea, mainToolBar);

    statusBar = new QStatusBar(MainWindow);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    MainWindow->setStatusBar(statusBar);

    // The order of these addAction calls is the order the menus and entries appear.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuOptions->menuAction());
    menuBar->addAction(menuCapture->menuAction());
    menuBar->addAction(menuHelp->menuAction());
    menuFile->addAction(actionPhotos_Directory);
    menuFile->addAction(actionVideos_Directory);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);
    menuOptions->addAction(menuPreview_Size->menuAction());
    menuOptions->addAction(menuDate_Time_2->menuAction());
    menuOptions->addAction(menuLanguage->menuAction());
    menuOptions->addAction(menuCrossing->menuAction());
    menuOptions->addSeparator();
    menuOptions->addAction(actionFullscreen_mode);
    // qAsConst keeps the range-for from detaching the member list.
    for (QAction *action : qAsConst(resolutionActions))
        menuPreview_Size->addAction(action);
    menuPreview_Size->addSeparator();
    menuDate_Time_2->addAction(actionON);
    menuDate_Time_2->addAction(actionOff);
    for (QAction *action : qAsConst(languageActions))
        menuLanguage->addAction(action);
    menuCrossing->addAction(actionDisplay_crossing);
    menuCrossing->addAction(actionOff_2);
    menuCapture->addAction(actionPhoto);
    menuCapture->addAction(actionVideo);
    menuHelp->addAction(actionManual);
    menuHelp->addAction(actionAbout_us);
    // Photo and Fullscreen sit in both a menu and the toolbar as the same QAction, so a check in
    // one place shows in the other and both emit the same signal.
    mainToolBar->addAction(actionPhoto);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionVideo);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionTimer);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionFullscreen_mode);

    // Texts are set only now because retranslateUi touches widgets, tabs and menus that must all
    // exist first.
    retranslateUi(MainWindow);
    // The photo gallery tab is shown first.
    tabWidget->setCurrentIndex(0);

    // These string-based connections are matched at run time. A renamed or re-signatured slot in
    // MainWindow compiles fine and only fails with a warning when connecting.
    QObject::connect(actionExit, SIGNAL(triggered()), MainWindow, SLOT(close()));
    QObject::connect(actionPhoto, SIGNAL(triggered()), MainWindow, SLOT(doCapturePhoto()));
    QObject::connect(actionVideo, SIGNAL(toggled(bool)), MainWindow, SLOT(doCaptureVideo(bool)));
    // Only actionON drives doShowDateTime: checking it sends true and unchecking it sends false.
    // actionOff has no connection here.
    QObject::connect(actionON, SIGNAL(toggled(bool)), MainWindow, SLOT(doShowDateTime(bool)));
    QObject::connect(actionFullscreen_mode, SIGNAL(toggled(bool)), MainWindow,
                     SLOT(doFullScreen(bool)));
}

void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    // Translates a const char * from the tables below under the "MainWindow" context, the same
    // context the QT_TRANSLATE_NOOP markers record.
    auto tr = [](const char *text) { return QApplication::translate("MainWindow", text); };
    MainWindow->setWindowTitle(QApplication::translate("MainWindow", "Kestrane Pro"));
    actionPhotos_Directory->setText(QApplication::translate("MainWindow", "Photos Directory"));
    actionVideos_Directory->setText(QApplication::translate("MainWindow", "Videos Directory"));
    actionExit->setText(QApplication::translate("MainWindow", "Exit"));
    actionFullscreen_mode->setText(QApplication::translate("MainWindow", "Fullscreen mode"));
    actionON->setText(QApplication::translate("MainWindow", "On"));
    actionOff->setText(QApplication::translate("MainWindow", "Off"));
    actionDisplay_crossing->setText(QApplication::translate("MainWindow", "On"));
    actionOff_2->setText(QApplication::translate("MainWindow", "Off"));
    actionPhoto->setText(QApplication::translate("MainWindow", "Photo"));
    actionVideo->setText(QApplication::translate("MainWindow", "Video"));
    actionTimer->setText(QApplication::translate("MainWindow", "Timer"));
    actionManual->setText(QApplication::translate("MainWindow", "Manual"));
    actionAbout_us->setText(QApplication::translate("MainWindow", "About us..."));

    // QT_TRANSLATE_NOOP only marks each string for extraction and yields it untranslated; the loop
    // below translates it. Index i names the text of resolutionActions[i].
    static const char *const sizes[] = {
        QT_TRANSLATE_NOOP("MainWindow", "320*240"),   QT_TRANSLATE_NOOP("MainWindow", "640*480"),
        QT_TRANSLATE_NOOP("MainWindow", "720*480"),   QT_TRANSLATE_NOOP("MainWindow", "800*600"),
        QT_TRANSLATE_NOOP("MainWindow", "1280*720"),  QT_TRANSLATE_NOOP("MainWindow", "1280*960"),
        QT_TRANSLATE_NOOP("MainWindow", "1280*1024"), QT_TRANSLATE_NOOP("MainWindow", "1920*1080"),
        QT_TRANSLATE_NOOP("MainWindow", "1600*1200"), QT_TRANSLATE_NOOP("MainWindow", "2048*1536"),
        QT_TRANSLATE_NOOP("MainWindow", "2320*1744"), QT_TRANSLATE_NOOP("MainWindow", "2592*1944"),
        QT_TRANSLATE_NOOP("MainWindow", "2816*2112 (6M)"),
        QT_TRANSLATE_NOOP("MainWindow", "3072*2304 (7M)"),
        QT_TRANSLATE_NOOP("MainWindow", "3264*2448 (8M)"),
        QT_TRANSLATE_NOOP("MainWindow", "3488*2616 (9M)")};
    // The bound comes from resolutionActions, 16 entries, and sizes also has 16. An action added
    // to the list without a matching text reads past the end of the table.
    for (int i = 0; i < resolutionActions.size(); ++i)
        resolutionActions[i]->setText(tr(sizes[i]));
    // Only the 720*480 entry gets a tooltip, naming it D1; its menu text stays "720*480".
    action720_480->setToolTip(QApplication::translate("MainWindow", "720*480 (D1)"));

    struct Language
    {
        const char *text;
        const char *code;
    };
    // Pairs each language's translatable label with the locale code it stands for, in
    // languageActions' order.
    static const Language languages[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "English"), "en_US"},
        {QT_TRANSLATE_NOOP("MainWindow", "Deutsch"), "de_DE"},
        {QT_TRANSLATE_NOOP("MainWindow", "French"), "fr_FR"},
        {QT_TRANSLATE_NOOP("MainWindow", "Spanish"), "es_ES"},
        {QT_TRANSLATE_NOOP("MainWindow", "Russian"), "ru_RU"},
        {QT_TRANSLATE_NOOP("MainWindow", "Italian"), "it_IT"},
        {QT_TRANSLATE_NOOP("MainWindow", "Portugese"), "pt_PT"},
        {QT_TRANSLATE_NOOP("MainWindow", "Dutch"), "nl_NL"},
        {QT_TRANSLATE_NOOP("MainWindow", "Polski"), "pl_PL"},
        {QT_TRANSLATE_NOOP("MainWindow", "Japanese"), "ja_JP"},
        {QT_TRANSLATE_NOOP("MainWindow", "Korean"), "ko_KR"},
        {QT_TRANSLATE_NOOP("MainWindow", "Chinese"), "zh_CN"}};
    for (int i = 0; i < languageActions.size(); ++i) {
        languageActions[i]->setText(tr(languages[i].text));
        // The status tip carries the untranslated locale code, for example "de_DE" for Deutsch, so
        // it is the same in every language and shows in the status bar on hover.
        languageActions[i]->setStatusTip(QLatin1String(languages[i].code));
    }
    // Of the languages, only Spanish gets a tooltip, and it repeats the translated name.
    actionSpanish->setToolTip(QApplication::translate("MainWindow", "Spanish"));

    // indexOf finds each tab by its widget, so reordering the tabs does not swap their titles.
    tabWidget->setTabText(tabWidget->indexOf(phototab), QApplication::translate("MainWindow", "Photo"));
    tabWidget->setTabText(tabWidget->indexOf(videotab), QApplication::translate("MainWindow", "Video"));
    menuFile->setTitle(QApplication::translate("MainWindow", "File"));
    menuOptions->setTitle(QApplication::translate("MainWindow", "Options"));
    menuPreview_Size->setTitle(QApplication::translate("MainWindow", "Resolution"));
    menuDate_Time_2->setTitle(QApplication::translate("MainWindow", "Date/Time"));
    menuLanguage->setTitle(QApplication::translate("MainWindow", "Language"));
    menuCrossing->setTitle(QApplication::translate("MainWindow", "Crossing"));
    menuCapture->setTitle(QApplication::translate("MainWindow", "Capture"));
    menuHelp->setTitle(QApplication::translate("MainWindow", "Help"));
}
