// The language menu on its own, beside the small German and French
// translations of the tests (and none for the other languages).
#include "app/globelsettings.h"
#include "app/languagemenu.h"
#include "testharness.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

namespace {
// A bare menu of four entries, each with its locale code as both text and status tip, and a
// LanguageMenu built over it with the first entry as English. The QMenu is the LanguageMenu's
// parent, so both go when the struct does.
struct Menu
{
    Menu()
    {
        for (const char *code : {"en_US", "de_DE", "fr_FR", "it_IT"}) {
            QAction *entry = menu.addAction(QString::fromLatin1(code));
            entry->setStatusTip(QString::fromLatin1(code));
        }
        english = menu.actions().first();
        languages = new LanguageMenu(&menu, english, &menu);
    }

    // Looks entries up by status tip rather than by text, since the texts are expected to change
    // to each language's own name. An unknown code gives null.
    QAction *entry(const QString &code) const
    {
        for (QAction *action : menu.actions()) {
            if (action->statusTip() == code)
                return action;
        }
        return nullptr;
    }

    QMenu menu;
    QAction *english;
    LanguageMenu *languages;
};

// Translates in the MainWindow context through whatever translator is installed, which shows the
// language in force: Datei for German, Fichier for French, File for none.
QString fileMenuTitle()
{
    return QCoreApplication::translate("MainWindow", "File");
}
} // namespace

class TestLanguageMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void offersWhatCanBeLoaded_data();
    void offersWhatCanBeLoaded();
    void switchesAtRunTime();

private:
    // Owned by qApp, so it lasts the whole run. Cleanup removes it from the application after each
    // case, so that every case starts with English texts.
    QTranslator *translator = nullptr;
};

void TestLanguageMenu::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    translator = new QTranslator(qApp);
}

void TestLanguageMenu::cleanup()
{
    QCoreApplication::removeTranslator(translator);
}

void TestLanguageMenu::offersWhatCanBeLoaded_data()
{
    // stored is the code put in the settings, checked the entry expected to be checked, kept what
    // the settings hold afterwards, and file the expected File title. FR_fr is matched to fr_FR
    // regardless of letter case; it_IT has no file, so English stays checked and the settings
    // record None.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("file");
    QTest::newRow("a language that is there") << "de_DE" << "de_DE" << "de_DE" << "Datei";
    QTest::newRow("its code in other letters") << "FR_fr" << "fr_FR" << "fr_FR" << "Fichier";
    QTest::newRow("a language that is not there") << "it_IT" << "en_US" << "None" << "File";
}

void TestLanguageMenu::offersWhatCanBeLoaded()
{
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(QString, kept);
    QFETCH(QString, file);
    GlobelSettings::instance()->language = stored;
    Menu menu;
    // Spied before setLanguage so that the load at start is counted: one signal when a file was
    // loaded, none when nothing could be.
    QSignalSpy changed(menu.languages, SIGNAL(languageChanged()));
    menu.languages->setLanguage(translator);

    for (const char *code : {"en_US", "de_DE", "fr_FR"})
        QVERIFY2(menu.entry(QLatin1String(code))->isVisible(), code);
    // No file for it beside the program.
    QVERIFY(!menu.entry(QStringLiteral("it_IT"))->isVisible());
    QVERIFY(!menu.entry(QStringLiteral("it_IT"))->isEnabled());
    QVERIFY(menu.entry(checked)->isChecked());
    QCOMPARE(GlobelSettings::instance()->language, kept);
    QCOMPARE(changed.count(), kept == QLatin1String("None") ? 0 : 1);
    QCOMPARE(fileMenuTitle(), file);
}

void TestLanguageMenu::switchesAtRunTime()
{
    GlobelSettings::instance()->language = QStringLiteral("en_US");
    Menu menu;
    menu.languages->setLanguage(translator);
    // Spied after setLanguage, so only the two choices below are counted.
    QSignalSpy changed(menu.languages, SIGNAL(languageChanged()));

    menu.languages->choose(menu.entry(QStringLiteral("de_DE")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("de_DE"));
    QCOMPARE(fileMenuTitle(), QStringLiteral("Datei"));
    // The entries keep their own names: none is "Englisch" now.
    QStringList names;
    for (QAction *entry : menu.menu.actions())
        names << entry->text();
    QCOMPARE(names, QStringList({"English", "Deutsch", "Français", "Italiano"}));
    // Qt's own buttons follow.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // English needs no file: the texts are the program's own.
    menu.languages->choose(menu.english);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(GlobelSettings::instance()->language, QStringLiteral("en_US"));
    QCOMPARE(fileMenuTitle(), QStringLiteral("File"));
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

ORVELLE_TEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"
