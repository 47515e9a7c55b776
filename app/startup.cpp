#include "startup.h"

#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/singleinstance.h"
#include "app/terminationsignals.h"
#include "capture/videorecorder.h"
#include "platform/displayconnection.h"
#include "platform/failurereport.h"
#include "platform/logcategories.h"
#include "platform/terminallog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

QSplashScreen *splash = nullptr;

namespace {
constexpr int SplashMs = 2000;

// While the application object is made, the toolkit ends the program with
// a core dump when it cannot open its platform (the display went away, or a
// plugin is missing). That is no fault in the program: it says so and ends.
class PlatformFailure
{
public:
    PlatformFailure()
        : m_previous(qInstallMessageHandler(handle))
    {
        previous = m_previous;
    }
    ~PlatformFailure()
    {
        qInstallMessageHandler(m_previous);
        previous = nullptr;
    }
    PlatformFailure(const PlatformFailure &) = delete;
    PlatformFailure &operator=(const PlatformFailure &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtFatalMsg) {
            if (previous)
                previous(type, context, message);
            return;
        }
        std::fprintf(stderr, "ERROR: The program cannot start: %s\n", qUtf8Printable(message));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    static QtMessageHandler previous;
    QtMessageHandler m_previous;
};

QtMessageHandler PlatformFailure::previous = nullptr;
} // namespace

// The resources live in the static library; they must be registered by hand.
static void initResources()
{
    Q_INIT_RESOURCE(res);
}

QString loadStartupTranslation(QTranslator *translator, const QString &folder,
                               const QString &settingsLanguage, const QString &systemLocale)
{
    if (translator->load(folder + settingsLanguage))
        return settingsLanguage;
    if (translator->load(folder + systemLocale))
        return systemLocale;
    return QString();
}

bool loadQtTranslation(QTranslator *translator, const QString &language)
{
    const QStringList folders = {QCoreApplication::applicationDirPath(),
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
    const QString prefix = QStringLiteral("qtbase_");
    // The lookup shortens the name itself: qtbase_de_DE finds qtbase_de.qm.
    for (const QString &folder : folders) {
        if (translator->load(prefix + language, folder))
            return true;
    }
    const QString country = prefix + language.section(QLatin1Char('_'), 0, 0) + QStringLiteral("_*.qm");
    for (const QString &folder : folders) {
        const QStringList others = QDir(folder).entryList({country}, QDir::Files, QDir::Name);
        if (!others.isEmpty() && translator->load(others.first(), folder))
            return true;
    }
    return false;
}

void prepareApplication(QApplication &app)
{
    Q_UNUSED(app);
    initResources();
    VideoRecorder::initialiseInBackground();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 12, QFont::Normal, false));
    QApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QApplication::setOrganizationDomain(QStringLiteral("Orvelle Pro"));
    QApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
}

MainWindow *startMainWindow(QApplication &app)
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString language = settings->language;
    const QString systemLocale = QLocale::system().name();

    auto *translator = new QTranslator(&app);
    const QString basePath = QApplication::applicationDirPath() + QLatin1Char('/');
    const QString loaded = loadStartupTranslation(translator, basePath, language, systemLocale);
    const bool translationLoaded = !loaded.isEmpty();
    if (translationLoaded) {
        QApplication::installTranslator(translator);
        settings->language = loaded;
    }

    splash = new QSplashScreen(QPixmap());
    splash->setPixmap(QPixmap(QStringLiteral(":/new/res/splash.png")));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    splash->move((screen.width() - splash->width()) / 2, (screen.height() - splash->height()) / 2);
    splash->show();
    splash->showMessage(QObject::tr("Loading..."), Qt::AlignLeft | Qt::AlignBottom, Qt::blue);

    QElapsedTimer shown;
    shown.start();
    // Built while the splash is up: the galleries load meanwhile and tell
    // their progress on it, so that a large gallery or a slow disk costs
    // the user no time beyond the splash's own.
    auto *window = new MainWindow;
    QObject::connect(settings, &GlobelSettings::saveFailed, window,
                     [window](const QString &file, const QString &reason) {
                         FailureReport::warn(
                             window, QCoreApplication::translate("Startup", "Settings"),
                             QCoreApplication::translate(
                                 "Startup", "The settings could not be saved to %1:\n%2")
                                 .arg(file, reason));
                     });
    window->setLanguage(translationLoaded, translator);
    // The rest of the splash's time is waited in the event loop, which
    // keeps the splash painted, rather than by spinning a core.
    const qint64 left = SplashMs - shown.elapsed();
    if (left > 0) {
        QEventLoop waiting;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    window->show();
    splash->finish(window);
    delete splash;
    splash = nullptr;
    return window;
}

int runMainWindow(QApplication &app)
{
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (instance.claim() == SingleInstance::Later) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "Startup", "%1 is running already; its window was brought to the front.")
                                    .arg(QStringLiteral("Orvelle Plus"))));
        return 0;
    }
    // Logging out, Ctrl+C or a closed terminal end the program as Exit does:
    // settings, lists and a running recording are finished first.
    TerminationSignals terminations;
    std::unique_ptr<MainWindow> window;
    bool quitAtOnce = false;
    QObject::connect(&terminations, &TerminationSignals::quitRequested, &app, [&] {
        // Nobody is there to answer a question any more.
        FailureReport::setUnattended();
        if (window)
            window->close();
        else
            quitAtOnce = true;
    });
    window.reset(startMainWindow(app));
    QObject::connect(&instance, &SingleInstance::activationRequested, window.get(), [&window] {
        if (window->isMinimized())
            window->showNormal();
        window->show();
        window->raise();
        window->activateWindow();
    });
    if (quitAtOnce) {
        window->close();
        return 0;
    }
    return app.exec();
}

std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[])
{
    QString problem;
    if (!DisplayConnection::waitForDisplay(argc, argv, &problem)) {
        qCCritical(lcApp).noquote() << "ERROR:" << problem;
        return nullptr;
    }
    const PlatformFailure failure;
    return std::make_unique<QApplication>(argc, argv);
}

int runApplication(int argc, char *argv[])
{
    TerminalLog::install();
    const std::unique_ptr<QApplication> app = makeApplication(argc, argv);
    if (!app)
        return EXIT_FAILURE;
    prepareApplication(*app);
    return runMainWindow(*app);
}
