#ifndef LANGUAGEMENU_H
#define LANGUAGEMENU_H

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QTranslator;

// Options ▸ Language: offers the languages whose translation lies beside
// the program, loads the one chosen (with Qt's own texts for the standard
// buttons and dialogs) and keeps it in the settings. Whoever shows texts
// sets them again when it announces languageChanged(). Each language is
// named in itself, whatever the interface's language, so that a user who
// reads none of it still finds their own.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    // Each entry of `menu` carries its locale code, the name of its
    // translation file, in its status tip; `english` needs no file.
    LanguageMenu(QMenu *menu, QAction *english, QObject *parent = nullptr);

    // At start: offers the languages that can be loaded and switches to the
    // one the settings name. `translator` is the application's; the menu
    // loads into it from now on.
    void setLanguage(QTranslator *translator);

    // The language of a locale code ("de_DE") as its speakers write it
    // ("Deutsch"); empty for a code the program has no translation for.
    static QString nativeName(const QString &code);

public slots:
    void choose(QAction *entry);

signals:
    void languageChanged();

private:
    QMenu *m_menu;
    QAction *m_english;
    QActionGroup *m_group;
    QTranslator *m_translator = nullptr;
    // Qt's own texts in the interface's language; the menu's own.
    QTranslator *m_qtTranslator = nullptr;
};

#endif // LANGUAGEMENU_H
