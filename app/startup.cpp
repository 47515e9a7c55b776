#include "startup.h"

#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/terminationsignals.h"
#include "capture/videorecorder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

#include <memory>

QSplashScreen *splash = nullptr;

namespace {
constexpr int SplashMs = 2000;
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
    // Logging out, Ctrl+C or a closed terminal end the program as Exit does:
    // settings, lists and a running recording are finished first.
    TerminationSignals terminations;
    std::unique_ptr<MainWindow> window;
    bool quitAtOnce = false;
    QObject::connect(&terminations, &TerminationSignals::quitRequested, &app, [&] {
        if (window)
            window->close();
        else
            quitAtOnce = true;
    });
    window.reset(startMainWindow(app));
    if (quitAtOnce) {
        window->close();
        return 0;
    }
    return app.exec();
}

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    return runMainWindow(app);
}
