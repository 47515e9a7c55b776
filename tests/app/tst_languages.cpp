/*
 * Drives one MainWindow, kept for the whole run, through every entry of its Language menu,
 * checking the menu titles, the language names, the magnification field, the settings and Qt's own
 * dialog texts. Separately, it checks that each translation file beside the program translates a
 * sample from every context. The window is built once in initTestCase with English set, and every
 * switching row changes its language in turn, with a last row back to English. Entries are found
 * by their status tip, which holds the locale code.
 */
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "testharness.h"
#include "windowparts.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QTranslator>

namespace {
// The menu bar's titles in order, to compare with each row's four expected titles.
QStringList menuTitles(MainWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// The Language menu's entry texts in menu order.
QStringList languageNames(MainWindow &window)
{
    QStringList names;
    for (QAction *entry : menuEntries(&window, "menuLanguage"))
        names << entry->text();
    return names;
}
} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLanguageIsOffered();
    void switchesAtRunTime_data();
    void switchesAtRunTime();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void qtDialogsFollowTheLanguage_data();
    void qtDialogsFollowTheLanguage();

private:
    // Owned by qApp, so it lives as long as the shared window it is given to.
    QTranslator *translator = nullptr;
    // Shared by all cases, so their order matters: each row starts in the language the previous
    // row left.
    std::unique_ptr<MainWindow> window;
};

void TestLanguages::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    GlobelSettings::instance()->language = QStringLiteral("en_US");
    translator = new QTranslator(qApp);
    window = std::make_unique<MainWindow>();
    // The settings say English before the window applies its language.
    window->setLanguage(true, translator);
}

void TestLanguages::everyLanguageIsOffered()
{
    // Every language must be offered, that is visible and enabled; a failure names the entry's
    // code.
    for (QAction *entry : menuEntries(window.get(), "menuLanguage")) {
        QVERIFY2(entry->isVisible() && entry->isEnabled(), qPrintable(entry->statusTip()));
    }
    QVERIFY(windowAction(window.get(), "actionEnglish")->isChecked());
}

void TestLanguages::switchesAtRunTime_data()
{
    // menus holds the four menu bar titles expected after switching, and none the text the
    // magnification field shows when there is no magnification.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("none");
    QTest::newRow("de_DE") << "de_DE" << QStringList{"Datei", "Optionen", "Aufnahme", "Hilfe"} << "Keine";
    QTest::newRow("fr_FR") << "fr_FR" << QStringList{"Fichier", "Options", "Capture", "Aide"} << "Aucune";
    QTest::newRow("es_ES") << "es_ES" << QStringList{"Archivo", "Opciones", "Captura", "Ayuda"} << "Ninguna";
    QTest::newRow("ru_RU") << "ru_RU" << QStringList{"Файл", "Параметры", "Съёмка", "Справка"} << "Нет";
    QTest::newRow("it_IT") << "it_IT" << QStringList{"File", "Opzioni", "Acquisizione", "Aiuto"} << "Nessuna";
    QTest::newRow("pt_PT") << "pt_PT" << QStringList{"Ficheiro", "Opções", "Captura", "Ajuda"} << "Nenhuma";
    QTest::newRow("nl_NL") << "nl_NL" << QStringList{"Bestand", "Opties", "Opname", "Help"} << "Geen";
    QTest::newRow("pl_PL") << "pl_PL" << QStringList{"Plik", "Opcje", "Przechwytywanie", "Pomoc"} << "Brak";
    QTest::newRow("ja_JP") << "ja_JP" << QStringList{"ファイル", "オプション", "キャプチャ", "ヘルプ"} << "なし";
    QTest::newRow("ko_KR") << "ko_KR" << QStringList{"파일", "옵션", "캡처", "도움말"} << "없음";
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"文件", "选项", "拍摄", "帮助"} << "无";
    QTest::newRow("back to en_US") << "en_US" << QStringList{"File", "Options", "Capture", "Help"} << "None";
}

void TestLanguages::switchesAtRunTime()
{
    QFETCH(QString, code);
    QFETCH(QStringList, menus);
    QFETCH(QString, none);
    QAction *entry = nullptr;
    // The entry whose status tip is the row's code; an unknown code leaves entry null and fails
    // the case.
    for (QAction *action : menuEntries(window.get(), "menuLanguage")) {
        if (action->statusTip() == code)
            entry = action;
    }
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(menuTitles(*window), menus);
    // Each language in its own words, whatever the interface's language.
    const QStringList ownNames{"English", "Deutsch", "Français", "Español", "Русский", "Italiano",
                               "Português", "Nederlands", "Polski", "日本語", "한국어", "中文"};
    // The language names stay the same in every row, each written in its own language.
    QCOMPARE(languageNames(*window), ownNames);
    // The title is the same in every language.
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvelle Plus"));
    QCOMPARE(GlobelSettings::instance()->language, code);
    // The field's None text follows the language, since no magnification is set.
    QCOMPARE(magnificationField(window.get())->text(), none);
}

void TestLanguages::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"de_DE", "fr_FR", "es_ES", "ru_RU", "it_IT", "pt_PT", "nl_NL", "pl_PL",
                             "ja_JP", "ko_KR", "zh_CN"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLanguages::everyMessageIsTranslated()
{
    QFETCH(QString, code);
    QTranslator probe;
    // Each translation file is loaded on its own from beside the executable, apart from the
    // window's translator.
    QVERIFY(probe.load(QCoreApplication::applicationDirPath() + QLatin1Char('/') + code));
    // A sample from every context the program translates in.
    const char *const samples[][2] = {{"QObject", "Loading..."},
                                      {"MainWindow", "Photos Directory"},
                                      {"GlobelSettings", "None"},
                                      {"FrameLabel", "Press Esc to exit full-screen mode"},
                                      {"MyTimer", "Captured Number:"},
                                      {"PhotoView", "Delete All"},
                                      {"Player", "Service not available"},
                                      {"PreviewWindow", "Three Points Angle"},
                                      {"PenStyleAction", "Dash dot line"},
                                      {"PenWidthAction", "Line Width"},
                                      {"MagDialog", "Unit:"},
                                      {"MagnificationDlg", "Use adjusted mag. as measure mag."}};
    // A sample fails if the file has no entry for it or leaves the English text unchanged. The
    // failure message names the context and the text.
    for (const auto &sample : samples) {
        const QString translated = probe.translate(sample[0], sample[1]);
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(sample[1]),
                 qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(sample[0]), QLatin1String(sample[1]))));
    }
}

void TestLanguages::qtDialogsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("de_DE") << "de_DE" << "Abbrechen" << "Suchen in:";
    QTest::newRow("fr_FR") << "fr_FR" << "Annuler" << "Voir dans :";
    QTest::newRow("es_ES") << "es_ES" << "Cancelar" << "Ver en:";
    QTest::newRow("ru_RU") << "ru_RU" << "Отмена" << "Перейти к:";
    QTest::newRow("it_IT") << "it_IT" << "Annulla" << "Cerca in:";
    QTest::newRow("pt_PT, from Qt's pt_BR") << "pt_PT" << "Cancelar" << "Procurar em:";
    QTest::newRow("nl_NL") << "nl_NL" << "Annuleren" << "Zoeken in:";
    QTest::newRow("pl_PL") << "pl_PL" << "Anuluj" << "Szukaj w:";
    QTest::newRow("ja_JP") << "ja_JP" << "キャンセル" << "アドレス:";
    QTest::newRow("ko_KR") << "ko_KR" << "취소" << "다음에서 찾기:";
    QTest::newRow("zh_CN") << "zh_CN" << "取消" << "查找范围：";
    QTest::newRow("back to en_US") << "en_US" << "Cancel" << "Look in:";
}

void TestLanguages::qtDialogsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    // Triggering the matching entry switches the language. Qt widgets made afterwards should use
    // Qt's translation for their built-in texts.
    for (QAction *action : menuEntries(window.get(), "menuLanguage")) {
        if (action->statusTip() == code)
            action->trigger();
    }
    QCOMPARE(GlobelSettings::instance()->language, code);
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    QFileDialog dialog;
    // The non-native dialog is needed, because only Qt's own widget dialog has a lookInLabel child
    // to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(), lookIn);
}

ORVELLE_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
