/*
 * Builds the Language menu and switches translations. The constructor puts every entry into one
 * action group and relabels entries with native names from a fixed table, keyed by the locale code
 * each entry keeps in its status tip. setLanguage, run at start, probes each entry's translation
 * file beside the executable, hides entries whose file does not load, and applies the stored
 * language. choose loads the translation into the application's translator, adds Qt's own texts,
 * records the code in the settings and emits languageChanged.
 */
#include "languagemenu.h"

#include "app/globelsettings.h"
#include "app/startup.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QTranslator>

namespace {
struct Language
{
    const char *code;
    const char *name;
};

// Never translated: a name must read the same in every interface.
constexpr Language Languages[] = {
    {"en_US", "English"},  {"de_DE", "Deutsch"},    {"fr_FR", "Français"},
    {"es_ES", "Español"},  {"ru_RU", "Русский"},    {"it_IT", "Italiano"},
    {"pt_PT", "Português"}, {"nl_NL", "Nederlands"}, {"pl_PL", "Polski"},
    {"ja_JP", "日本語"},   {"ko_KR", "한국어"},     {"zh_CN", "中文"},
};

QString translationFile(const QString &code)
{
    // The code has no extension; QTranslator::load also tries the name with ".qm" appended.
    return QApplication::applicationDirPath() + QLatin1Char('/') + code;
}
} // namespace

LanguageMenu::LanguageMenu(QMenu *menu, QAction *english, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_english(english)
    , m_group(new QActionGroup(this))
{
    for (QAction *action : m_menu->actions()) {
        // An action group is exclusive by default, so checking one entry unchecks the rest; an
        // entry with an unknown code keeps the form's text.
        m_group->addAction(action);
        const QString name = nativeName(action->statusTip());
        if (!name.isEmpty())
            action->setText(name);
    }
}

QString LanguageMenu::nativeName(const QString &code)
{
    for (const Language &language : Languages) {
        if (code == QLatin1String(language.code))
            return QString::fromUtf8(language.name);
    }
    return QString();
}

void LanguageMenu::setLanguage(QTranslator *translator)
{
    m_translator = translator;
    GlobelSettings *settings = GlobelSettings::instance();
    QTranslator probe;
    bool matched = false;
    for (QAction *entry : m_menu->actions()) {
        entry->setCheckable(true);
        const QString code = entry->statusTip();
        // The probe is only used to test whether the file loads; the real load happens in choose.
        if (probe.load(translationFile(code))) {
            entry->setEnabled(true);
            entry->setVisible(true);
            if (settings->language.compare(code, Qt::CaseInsensitive) == 0) {
                entry->setChecked(true);
                matched = true;
                choose(entry);
            }
        } else {
            entry->setEnabled(false);
            entry->setChecked(false);
            entry->setVisible(false);
        }
    }
    // Reached for a stored "None" and for a language whose file no longer loads; English is
    // checked and "None" is stored.
    if (!matched) {
        m_english->setChecked(true);
        settings->language = QStringLiteral("None");
        settings->saveSoon();
    }
    // English has no file, so its probe fails and hides it above; it is shown again here.
    m_english->setEnabled(true);
    m_english->setVisible(true);
}

void LanguageMenu::choose(QAction *entry)
{
    // choose can run before setLanguage supplies a translator; its own then lives with the
    // application.
    if (!m_translator)
        m_translator = new QTranslator(qApp);
    GlobelSettings *settings = GlobelSettings::instance();
    const QString code = entry->statusTip();
    const bool loaded = m_translator->load(translationFile(code));
    if (loaded) {
        QApplication::installTranslator(m_translator);
        settings->language = code;
    } else {
        settings->language = QStringLiteral("en_US");
    }
    // Standard buttons and file dialogs are Qt's: they follow too.
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(this);
    // Removing first keeps two Qt translations from stacking when the language changes.
    QApplication::removeTranslator(m_qtTranslator);
    if (loaded && loadQtTranslation(m_qtTranslator, code))
        QApplication::installTranslator(m_qtTranslator);
    settings->saveSoon();
    emit languageChanged();
}
