// The main window's ribbon-window base offscreen: the Options menu (theme, font size, DPI),
// the ribbon's minimise button and Ctrl+F1, and the quick access bar's customise menu with
// the bar's place above or below the ribbon.
#include "shell/mainwindow.h"
#include "shell/ribbonwindow.h"

#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonstyle.h"
#include "ribbonkit/ribbonsystembutton.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "testsupport/projectfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QtTest>

// Checks the ribbon window by using its menus, keys and buttons and then comparing the ribbon, the
// menu marks and the application style. The style is shared by all windows of the process:
// initTestCase() installs it, init() puts the white theme back before each test, and tests that
// want another theme set it before they build their window. Menu entries are found by caption, and
// the customise menu is fetched again after each opening because its entries change with the
// ribbon. A new window opens in the File view, where minimising is off, so tests of the ribbon
// itself close that view first.
class TestRibbonWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void themeNames_data();
    void themeNames();
    void startFontFollowsTheScreen();
    void fontSizes_data();
    void fontSizes();
    void dpiSwitchGreysTheSizes();
    void whiteThemeFromTheMenu();
    void fileButtonTakesTheThemeOnceTheLoopRuns();
    void ctrlF1MinimisesAndRestores();
    void customizeMenuMovesTheBar();
    void fileViewHidesOptionsAndMinimise();

private:
    // Null unless the application style is a RibbonStyle, so it can be used only after
    // initTestCase() has installed one.
    static Ribbon::RibbonStyle *style() { return qobject_cast<Ribbon::RibbonStyle *>(QApplication::style()); }
    static QAction *entry(QMenu *menu, const QString &text);
    static QStringList texts(QMenu *menu);
    // Looks the submenu up through its caption at each call. Renaming "Font" makes entry() return
    // null and breaks every test that goes through here.
    static QMenu *fontMenu(MainWindow &window) { return entry(window.optionsMenu(), QStringLiteral("Font"))->menu(); }
    static QMenu *openCustomizeMenu(MainWindow &window);
    // QIcon has no comparison of its own, so icons are compared by their pixels, drawn at one
    // fixed size.
    static QImage picture(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }
};

void TestRibbonWindow::initTestCase()
{
    // Has to come before the first window, as no one is there to answer a dialog during the run.
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    // As main() does: the ribbon windows find their theme through the application style.
    QApplication::setStyle(new Ribbon::RibbonStyle(Ribbon::OfficeStyle::Office2013White));
}

// Undoes what a test may have changed in the shared style and configuration. The DPI switch is not
// among it: dpiSwitchGreysTheSizes() turns that back on itself.
void TestRibbonWindow::init()
{
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    style()->setTheme(Ribbon::OfficeStyle::Office2013White);
    Ribbon::OfficeStyle::s_isOffice2013Dark = false;
}

// Compares the whole caption, upper and lower case included, and returns the first match or null.
// Only this one menu is searched, not its submenus.
QAction *TestRibbonWindow::entry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Captions in menu order; separators read as "-" or, when they carry a text, "-text".
QStringList TestRibbonWindow::texts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out.append(a->isSeparator() ? QLatin1Char('-') + a->text() : a->text());
    return out;
}

// The menu is asked for only after the click, since that is what brings it up to date. It is
// hidden again at once because an open popup takes the keys and mouse clicks the test sends next;
// its actions can still be read and triggered. The result may be null.
QMenu *TestRibbonWindow::openCustomizeMenu(MainWindow &window)
{
    Ribbon::RibbonQuickAccessBar *quick = window.ribbonBar()->quickAccessBar();
    quick->customizeButton()->click();
    QMenu *menu = quick->customizeMenu();
    if (menu)
        menu->hide();
    return menu;
}

void TestRibbonWindow::themeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("theme");
    // Theme 0 is both the blue theme and the answer for a name that is not known, so a result of 0
    // does not tell the two apart. The last two rows rely on that.
    QTest::newRow("blue") << "Office2007Blue" << 0;
    QTest::newRow("scenic") << "Windows7Scenic" << 4;
    QTest::newRow("white") << "Office2013White" << 8;
    QTest::newRow("dark") << "Office2013Dark" << 10;
    QTest::newRow("case counts") << "office2013white" << 0;
    QTest::newRow("unknown") << "Solarized" << 0;
}

void TestRibbonWindow::themeNames()
{
    QFETCH(QString, name);
    QFETCH(int, theme);
    QCOMPARE(int(RibbonWindow::themeByName(name)), theme);
    // The way back from number to name is checked only for numbers other than 0: "Solarized" gives
    // 0, and 0 gives "Office2007Blue", not the name put in.
    if (theme != 0)
        QCOMPARE(RibbonWindow::themeName(theme), name);
    QCOMPARE(RibbonWindow::themeName(0), QStringLiteral("Office2007Blue"));
    // A number without a name falls back to the blue theme's name, just as an unknown name falls
    // back to its number.
    QCOMPARE(RibbonWindow::themeName(11), QStringLiteral("Office2007Blue"));
}

void TestRibbonWindow::startFontFollowsTheScreen()
{
    MainWindow window;
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The longer side of the screen in units of the pixel ratio decides. A side of 1920 at ratio 1
    // stays 1920 and gives 12 points; at ratio 1.5 it is 1280 and gives 11. Exactly 1500 counts as
    // large.
    const double larger = qMax(screen->size().width(), screen->size().height()) / screen->devicePixelRatio();
    QCOMPARE(window.ribbonBar()->font().pointSize(), larger < 1500 ? 11 : 12);
    // The mark stays on "System Default" whatever size the screen chose.
    QVERIFY(entry(fontMenu(window), QStringLiteral("System Default"))->isChecked());
}

void TestRibbonWindow::fontSizes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("points");
    QTest::newRow("Large") << "Large" << 13;
    QTest::newRow("Extra Large") << "Extra Large" << 15;
    QTest::newRow("Normal") << "Normal" << 11;
    // Picked by hand, this entry gives 12 points on any screen, unlike the start size, which can
    // be 11.
    QTest::newRow("System Default") << "System Default" << 12;
}

void TestRibbonWindow::fontSizes()
{
    QFETCH(QString, caption);
    QFETCH(int, points);
    MainWindow window;
    // The complete menus are compared, so an entry added or moved shows up here before it confuses
    // the tests that search by caption.
    QCOMPARE(texts(window.optionsMenu()),
        QStringList({ QStringLiteral("White"), QStringLiteral("-"), QStringLiteral("Animation"), QStringLiteral("-"),
            QStringLiteral("Font") }));
    QCOMPARE(texts(fontMenu(window)),
        QStringList(
            { QStringLiteral("System Default"), QStringLiteral("-"), QStringLiteral("Normal"), QStringLiteral("Large"),
                QStringLiteral("Extra Large"), QStringLiteral("-"), QStringLiteral("DPI Aware (new)") }));
    // Chosen after another size, so each row shows its own change.
    entry(fontMenu(window), caption == QLatin1String("Large") ? QStringLiteral("Normal") : QStringLiteral("Large"))
        ->trigger();
    QAction *size = entry(fontMenu(window), caption);
    size->trigger();
    // The row "Normal" goes from 13 to 11 points. Without the detour over Large it would pass on a
    // small screen even if the entry did nothing, as the window may start with 11 there.
    QCOMPARE(window.ribbonBar()->font().pointSize(), points);
    QVERIFY(size->isChecked());
}

void TestRibbonWindow::dpiSwitchGreysTheSizes()
{
    MainWindow window;
    QAction *dpi = entry(fontMenu(window), QStringLiteral("DPI Aware (new)"));
    QVERIFY(dpi->isCheckable() && dpi->isChecked());
    // The object name differs from the caption the user sees, so code that looks the action up by
    // name must not use the caption.
    QCOMPARE(dpi->objectName(), QStringLiteral("DPI 100%"));
    // Each trigger flips the switch. The second one further down also puts the shared style back
    // for the tests that follow.
    dpi->trigger();
    QVERIFY(!style()->isDPIAware());
    // All four sizes go grey together, "System Default" too. The size's name is the failure
    // message.
    for (const char *size : { "System Default", "Normal", "Large", "Extra Large" })
        QVERIFY2(!entry(fontMenu(window), QLatin1String(size))->isEnabled(), size);
    dpi->trigger();
    QVERIFY(style()->isDPIAware());
    for (const char *size : { "System Default", "Normal", "Large", "Extra Large" })
        QVERIFY2(entry(fontMenu(window), QLatin1String(size))->isEnabled(), size);
}

void TestRibbonWindow::whiteThemeFromTheMenu()
{
    // Set before the window is built, so the window starts with another theme and White without
    // its mark.
    style()->setTheme(Ribbon::OfficeStyle::Office2007Blue);
    MainWindow window;
    QSignalSpy changed(&window, &RibbonWindow::themeChanged);
    QAction *white = entry(window.optionsMenu(), QStringLiteral("White"));
    QVERIFY(white && !white->isChecked());
    // Picks 13 points first. Only then can the checks below show that the theme change moves the
    // mark to "System Default" but leaves the size alone.
    entry(fontMenu(window), QStringLiteral("Large"))->trigger();
    white->trigger();
    QCOMPARE(int(style()->getTheme()), 8);
    QCOMPARE(int(window.theme()), 8);
    // One choice in the menu must send one signal, even though theme, mark and File button all
    // change with it.
    QCOMPARE(changed.count(), 1);
    QVERIFY(white->isChecked());
    // The 2013 themes, and the 2010 one set below, show the File button as plain text; with the
    // 2007 silver theme it follows the style instead.
    QCOMPARE(window.ribbonBar()->systemButton()->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QVERIFY(!Ribbon::OfficeStyle::s_isOffice2013Dark);
    // "System Default" takes the mark; the ribbon keeps the size chosen before.
    QVERIFY(entry(fontMenu(window), QStringLiteral("System Default"))->isChecked());
    QCOMPARE(window.ribbonBar()->font().pointSize(), 13);
    // Another theme put in place elsewhere clears the mark.
    window.setOptions(Ribbon::OfficeStyle::Office2010Blue);
    QVERIFY(!white->isChecked());
    QCOMPARE(window.ribbonBar()->systemButton()->toolButtonStyle(), Qt::ToolButtonTextOnly);
    window.setOptions(Ribbon::OfficeStyle::Office2007Silver);
    QCOMPARE(window.ribbonBar()->systemButton()->toolButtonStyle(), Qt::ToolButtonFollowStyle);
}

void TestRibbonWindow::fileButtonTakesTheThemeOnceTheLoopRuns()
{
    // Qt keeps the numbers below QEvent::User for its own events. The number must also be the same
    // at each call, because posted events are picked out by it further down.
    QVERIFY(SetupStyleEvent::eventNumber() >= QEvent::User);
    QCOMPARE(SetupStyleEvent::eventNumber(), SetupStyleEvent::eventNumber());
    for (auto theme : { Ribbon::OfficeStyle::Office2007Black, Ribbon::OfficeStyle::Office2013Gray }) {
        style()->setTheme(theme);
        MainWindow window;
        Ribbon::RibbonSystemButton *file = window.ribbonBar()->systemButton();
        // A value that neither theme uses. If the event did nothing, the button would keep it and
        // the comparison would fail for both themes.
        file->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Delivers only the events of this type waiting for the window, without running the whole
        // loop. The set-up waits in the queue from the time the window was built.
        QCoreApplication::sendPostedEvents(&window, SetupStyleEvent::eventNumber());
        QCOMPARE(file->toolButtonStyle(),
            theme == Ribbon::OfficeStyle::Office2013Gray ? Qt::ToolButtonTextOnly : Qt::ToolButtonFollowStyle);
    }
}

void TestRibbonWindow::ctrlF1MinimisesAndRestores()
{
    MainWindow window;
    window.show();
    // Shortcuts are handled only in the active window, so the window must be active and not merely
    // visible before Ctrl+F1 is sent.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window starts in the File view, where the minimise action is disabled and the key would
    // do nothing.
    window.backstageView()->close();
    Ribbon::RibbonBar *bar = window.ribbonBar();
    QAction *button = window.ribbonMinimizeAction();
    QCOMPARE(button->text(), QStringLiteral("Minimize the Ribbon"));
    QCOMPARE(button->statusTip(), QStringLiteral("Show only the tab names on the Ribbon"));
    // A scale within 0.1 of 1.0 takes the image32 folder, any other the image folder: 1.0 leads to
    // image32, 1.25 to image.
    const QString pictures = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1 ? QStringLiteral(":/topbar/image32/topbar/")
                                                                       : QStringLiteral(":/topbar/image/topbar/");
    const QImage minimize = picture(QIcon(pictures + QStringLiteral("minimize.png")));
    const QImage maximum = picture(QIcon(pictures + QStringLiteral("maximum.png")));
    // Guards the comparisons below. Were both pictures missing, both images would be empty and
    // equal, and the icon checks could not tell one state from the other.
    QVERIFY(minimize != maximum);
    QCOMPARE(picture(button->icon()), minimize);
    // Measured while the ribbon is full, to compare with both later states: smaller when
    // minimised, exactly this again when restored.
    const int fullHeight = bar->sizeHint().height();

    QTest::keyClick(&window, Qt::Key_F1, Qt::ControlModifier);
    QVERIFY(bar->isMinimized());
    QVERIFY(button->isChecked());
    QCOMPARE(picture(button->icon()), maximum);
    QVERIFY(bar->sizeHint().height() < fullHeight);
    QMenu *menu = openCustomizeMenu(window);
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("Minimize the Ribbon"));
    QVERIFY(menu->actions().last()->isChecked());

    QTest::keyClick(&window, Qt::Key_F1, Qt::ControlModifier);
    QVERIFY(!bar->isMinimized());
    QVERIFY(!button->isChecked());
    QCOMPARE(picture(button->icon()), minimize);
    QCOMPARE(bar->sizeHint().height(), fullHeight);
    // Opened again because the earlier pointer belongs to the menu as it was while the ribbon was
    // minimised.
    menu = openCustomizeMenu(window);
    QVERIFY(!menu->actions().last()->isChecked());

    // The customise menu's entry works the other way round, and a double click on a tab
    // leaves both marks right too.
    menu->actions().last()->trigger();
    QVERIFY(bar->isMinimized());
    QVERIFY(button->isChecked());
    // The double click goes to the middle of the first tab and restores the ribbon without
    // touching either action, so both marks must follow the ribbon's own state.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QVERIFY(!bar->isMinimized());
    QVERIFY(!window.minimizeEntry()->isChecked());
    QVERIFY(!button->isChecked());
}

void TestRibbonWindow::customizeMenuMovesTheBar()
{
    MainWindow window;
    // A fixed size leaves room for the bar in both places and keeps the positions below
    // comparable.
    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.backstageView()->close();
    Ribbon::RibbonBar *bar = window.ribbonBar();
    Ribbon::RibbonQuickAccessBar *quick = bar->quickAccessBar();
    QCOMPARE(bar->quickAccessBarPosition(), Ribbon::RibbonBar::QATopPosition);
    // Remembered so that the way back can be checked to the exact pixel.
    const int topY = quick->geometry().top();

    QMenu *menu = openCustomizeMenu(window);
    // Takes the last four entries only, since the commands before them depend on what the bar
    // holds.
    QStringList tail = texts(menu).mid(texts(menu).size() - 4);
    QCOMPARE(tail,
        QStringList({ QStringLiteral("-Common Customization"), QStringLiteral("Show Below the Ribbon"),
            QStringLiteral("-"), QStringLiteral("Minimize the Ribbon") }));
    QVERIFY(menu->actions().last()->isCheckable());
    // The bar's own list of commands comes first.
    QVERIFY(texts(menu).contains(QStringLiteral("Undo")));
    entry(menu, QStringLiteral("Show Below the Ribbon"))->trigger();
    QCOMPARE(bar->quickAccessBarPosition(), Ribbon::RibbonBar::QABottomPosition);
    // The two checks belong together: this one asks for a move of more than 40 pixels, the next
    // that the bar ends up below the tabs. The message gives the position reached.
    QVERIFY2(quick->geometry().top() > topY + 40, qPrintable(QString::number(quick->geometry().top())));
    QVERIFY(quick->geometry().top() > bar->tabRect(0).bottom());

    menu = openCustomizeMenu(window);
    tail = texts(menu).mid(texts(menu).size() - 4);
    // The same place in the menu now offers the opposite move, and the old caption must be gone,
    // so only one of the two is ever offered.
    QCOMPARE(tail.at(1), QStringLiteral("Show Above the Ribbon"));
    QVERIFY(!texts(menu).contains(QStringLiteral("Show Below the Ribbon")));
    entry(menu, QStringLiteral("Show Above the Ribbon"))->trigger();
    QCOMPARE(bar->quickAccessBarPosition(), Ribbon::RibbonBar::QATopPosition);
    QCOMPARE(quick->geometry().top(), topY);
}

void TestRibbonWindow::fileViewHidesOptionsAndMinimise()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The program starts in the File view: no Options, no minimising.
    QVERIFY(window.backstageView()->isOpen());
    QVERIFY(window.optionsButton());
    QCOMPARE(window.optionsButton()->objectName(), QStringLiteral(":/skin/image32/option.png"));
    // isHidden() tells whether the button itself was hidden, apart from the state of its parents.
    // Button and menu are checked separately: the button is hidden, the menu disabled.
    QVERIFY(window.optionsButton()->isHidden());
    QVERIFY(!window.optionsMenu()->isEnabled());
    QVERIFY(!window.ribbonMinimizeAction()->isEnabled());
    // Leaving the File view has to turn all three back on; the checks below mirror those above.
    window.backstageView()->close();
    QVERIFY(!window.optionsButton()->isHidden());
    QVERIFY(window.optionsMenu()->isEnabled());
    QVERIFY(window.ribbonMinimizeAction()->isEnabled());
}

// Supplies main() with an application object, which initTestCase() needs before it can set the
// style.
QTEST_MAIN(TestRibbonWindow)
#include "tst_ribbonwindow.moc"
