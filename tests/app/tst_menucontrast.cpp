// Every text of the menu bar and its menus reads with a contrast of at
// least 4.5:1 against what is behind it, in languages with short and with
// long entries. Runs beside the real translations.
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "testharness.h"
#include "windowparts.h"

#include <QMenuBar>
#include <QTranslator>

#include <cmath>

namespace {
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as the contrast rules of WCAG 2 define it.
double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour))
           + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The least contrast of an entry's text in `item`: the text's colour is
// the pixel that stands out most from the background of its own column
// (the entry's top row, above the text); that colour must stand out from
// the background everywhere along the entry, where any letter may stand.
// Returns 0 when the entry shows no text at all.
double leastContrast(const QImage &image, const QRect &item)
{
    const QRect area = item & image.rect();
    const int backgroundRow = area.top() + 1;
    QRgb text = 0;
    double strongest = 1;
    for (int y = area.top() + 2; y < area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const double c = contrast(image.pixel(x, y), image.pixel(x, backgroundRow));
            if (c > strongest) {
                strongest = c;
                text = image.pixel(x, y);
            }
        }
    }
    if (strongest < 1.5)
        return 0;
    double least = strongest;
    for (int x = area.left(); x <= area.right(); ++x)
        least = qMin(least, contrast(text, image.pixel(x, backgroundRow)));
    return least;
}
} // namespace

class TestMenuContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void menusReadWell_data();
    void menusReadWell();

private:
    void checkMenu(QMenu *menu, const QString &language);

    QTranslator *translator = nullptr;
    std::unique_ptr<MainWindow> window;
};

void TestMenuContrast::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));
    GlobelSettings::instance()->language = QStringLiteral("en_US");
    translator = new QTranslator(qApp);
    window = std::make_unique<MainWindow>();
    window->setLanguage(true, translator);
    // Without a camera: the capture entries are disabled, and must read too.
    window->doCameraTimer();
    window->resize(window->minimumSize());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMenuContrast::cleanupTestCase()
{
    window.reset();
}

void TestMenuContrast::menusReadWell_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"en_US", "de_DE", "ru_RU", "ja_JP", "pl_PL"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestMenuContrast::checkMenu(QMenu *menu, const QString &language)
{
    menu->popup(window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu, 20000));
    const QImage shown = menu->grab().toImage();
    menu->hide();
    for (QAction *action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const double least = leastContrast(shown, menu->actionGeometry(action));
        QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1, %2 > %3: %4:1")
                                              .arg(language, menu->title(), action->text())
                                              .arg(least, 0, 'f', 2)));
        if (action->menu())
            checkMenu(action->menu(), language);
    }
}

void TestMenuContrast::menusReadWell()
{
    QFETCH(QString, code);
    for (QAction *entry : menuEntries(window.get(), "menuLanguage")) {
        if (entry->statusTip() == code)
            entry->trigger();
    }
    QCOMPARE(GlobelSettings::instance()->language, code);

    QMenuBar *bar = window->menuBar();
    // The titles' new lengths take a layout pass to arrive.
    auto laidOut = [bar] {
        for (QAction *title : bar->actions()) {
            if (!bar->rect().contains(bar->actionGeometry(title)))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(laidOut(), 20000);
    const QImage shown = bar->grab().toImage();
    for (QAction *title : bar->actions()) {
        const double least = leastContrast(shown, bar->actionGeometry(title));
        QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1, menu bar %2: %3:1")
                                              .arg(code, title->text()).arg(least, 0, 'f', 2)));
        checkMenu(title->menu(), code);
    }
}

ORVELLE_TEST_MAIN(TestMenuContrast)
#include "tst_menucontrast.moc"
