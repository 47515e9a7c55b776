#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

#include <memory>

class QSplashScreen;
class QTranslator;

// The splash screen while the program starts; null at any other time.
extern QSplashScreen *splash;

class MainWindow;
class QApplication;

// Runs the program: application object, identity, settings, translation,
// splash, main window and event loop. Returns the event loop's result, or
// EXIT_FAILURE when there is no display to show the program on.
int runApplication(int argc, char *argv[]);

// The application object, once the display it opens takes a connection;
// null, with the reason logged, when there is none. `argc` must outlive it.
std::unique_ptr<QApplication> makeApplication(int &argc, char *argv[]);

// Runs the main window on `app`, which prepareApplication has made ready,
// until the user quits or a termination signal asks the window to close.
int runMainWindow(QApplication &app);

// Sets the font and identity of a new application object.
void prepareApplication(QApplication &app);

// Everything between the application object and the event loop: settings,
// translation, the splash for two seconds (while the main window is built
// and its galleries load), the main window shown with its language. The
// window is the caller's.
MainWindow *startMainWindow(QApplication &app);

// Loads the interface translation: first the settings' language, then the
// system locale, both looked up in `folder`. Returns the language that
// loaded, or an empty text when neither did.
QString loadStartupTranslation(QTranslator *translator, const QString &folder,
                               const QString &settingsLanguage, const QString &systemLocale);

// Loads Qt's own texts (standard buttons, file dialogs) for `language`, a
// locale code such as de_DE: qtbase_<language>.qm beside the program, else
// from the Qt installation. A language Qt has only for another country
// takes that one (pt_PT takes pt_BR). False when none is found.
bool loadQtTranslation(QTranslator *translator, const QString &language);

#endif // STARTUP_H
