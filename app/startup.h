#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

class QSplashScreen;
class QTranslator;

// The splash screen while the program starts; null at any other time.
extern QSplashScreen *splash;

// Runs the program: application object, identity, settings, translation,
// splash, main window and event loop. Returns the event loop's result.
int runApplication(int argc, char *argv[]);

// Loads the interface translation: first the settings' language, then the
// system locale, both looked up in `folder`. Returns the language that
// loaded, or an empty text when neither did.
QString loadStartupTranslation(QTranslator *translator, const QString &folder,
                               const QString &settingsLanguage, const QString &systemLocale);

#endif // STARTUP_H
