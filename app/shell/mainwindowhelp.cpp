// The Help tab: the Help and Contact groups, the pages they open on the maker's site,
// the About box and the updater's place.
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"
#include "shell/abouttavlodialog.h"
#include "shell/helplinks.h"
#include "shell/mainwindow.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"
#include "widgets/uiscale.h"

#include "runinglog.h"
#include "tlversion.h"

#include <QAction>

// Indexed by language id; the bound of 8 in homeLink below has to change together with this size.
// The entries are filled during static initialisation, so HelpLinks::homeLink must not depend on
// static objects of another source file being ready.
const QString MainWindow::HOME_LINKS[8] = {
    HelpLinks::homeLink(0),
    HelpLinks::homeLink(1),
    HelpLinks::homeLink(2),
    HelpLinks::homeLink(3),
    HelpLinks::homeLink(4),
    HelpLinks::homeLink(5),
    HelpLinks::homeLink(6),
    HelpLinks::homeLink(7),
};

QString MainWindow::homeLink(int langId)
{
    // Language ids outside the table take the international site.
    return langId >= 0 && langId < 8 ? HOME_LINKS[langId] : HelpLinks::internationalSite();
}

namespace {
// One row of a static command table. The strings are plain literals marked with QT_TR_NOOP, and
// addHelpCommands translates them when it creates the actions.
struct HelpCommand
{
    // Key in the action table. It is not translated, so a look-up works the same in each language.
    const char *key;
    const char *text;
    const char *picture;
    const char *tip;
    void (MainWindow::*slot)();
    // Gap after the button before scaling; addHelpCommands passes it through UiScale::px.
    int spacingAfter;
};

// Turns table rows into actions owned by the window, adds a button for each in table order and
// records them under their keys. The count is not checked, so it must not exceed the number of
// rows. A key that is already in the hash gets the new action in place of the old one.
void addHelpCommands(MainWindow *window, Ribbon::RibbonGroup *group, const HelpCommand *commands, int count,
    QHash<QString, QAction *> &actions)
{
    // The file name is appended directly, so the folder has to keep its closing slash.
    const QString folder = UiScale::picture(QStringLiteral(":/help/%1/help/"));
    group->setControlsCentering(true);
    group->addSpacing(UiScale::px(3));
    for (int i = 0; i < count; ++i) {
        const HelpCommand &c = commands[i];
        // A free function has no translation context of its own. MainWindow::tr looks in the
        // context where the QT_TR_NOOP marks inside the MainWindow methods are collected.
        auto *action = new QAction(QIcon(folder + QLatin1String(c.picture)), MainWindow::tr(c.text), window);
        action->setToolTip(MainWindow::tr(c.tip));
        QObject::connect(action, &QAction::triggered, window, c.slot);
        group->addAction(action, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
        group->addSpacing(UiScale::px(c.spacingAfter));
        actions.insert(QLatin1String(c.key), action);
    }
}
} // namespace

// Without a page or group nothing is created, and the three keys are then missing from m_actions.
void MainWindow::createGroupHelp(Ribbon::RibbonPage *page)
{
    Ribbon::RibbonGroup *group = page ? page->addGroup(QIcon(), tr("Help")) : nullptr;
    if (!group)
        return;
    // The order of the rows is the order of the buttons, and the count passed below has to match
    // the number of rows.
    static const HelpCommand commands[] = {
        { "Tutorial", QT_TR_NOOP("Tutorial"), "5_tutorial.png", QT_TR_NOOP("Review the online video tutorial."),
            &MainWindow::onlineTutorial, 9 },
        { "FAQ", QT_TR_NOOP("FAQ"), "5_FAQ.png", QT_TR_NOOP("Frequently Asked Questions."),
            &MainWindow::frequentlyAskedQuestions, 9 },
        { "Shortcut Key", QT_TR_NOOP("Shortcut Key"), "5_shortcut.png", QT_TR_NOOP("Shortcut Key Assist."),
            &MainWindow::showShortCut, 12 },
    };
    addHelpCommands(this, group, commands, 3, m_actions);
    // HelpCommand has no field for a shortcut, so F1 is added afterwards. The look-up relies on
    // the call above having stored "Tutorial"; for an unknown key, value would return a null
    // pointer.
    m_actions.value(QStringLiteral("Tutorial"))->setShortcut(QKeySequence(Qt::Key_F1));
}

// Built like createGroupHelp, with a table of its own. The group also gets an object name, by
// which it can be found or styled apart from its translated title.
void MainWindow::createGroupContact(Ribbon::RibbonPage *page)
{
    Ribbon::RibbonGroup *group = page
        ? page->addGroup(QIcon(UiScale::picture(QStringLiteral(":/help/%1/help/5_contact.png"))), tr("Contact"))
        : nullptr;
    if (!group)
        return;
    group->setObjectName(QStringLiteral("groupContact"));
    static const HelpCommand commands[] = {
        { "Home Page", QT_TR_NOOP("Home Page"), "5_home.png",
            QT_TR_NOOP("Visit Quillfern Tavloplan home page to learn more information."), &MainWindow::visitHomePage,
            9 },
        { "Contact Us", QT_TR_NOOP("Contact Us"), "5_contact.png",
            QT_TR_NOOP("Contact Quillfern Tavloplan support team to get more help via email."),
            &MainWindow::contactTavloplanSupport, 12 },
        { "About", QT_TR_NOOP("About"), "5_about.png",
            QT_TR_NOOP("Display program information, version number and copyright."), &MainWindow::aboutTavloplan, 12 },
    };
    addHelpCommands(this, group, commands, 3, m_actions);
}

void MainWindow::onlineTutorial() { openExternal(HelpLinks::sitePage(QStringLiteral("tutorial.php")), this); }

void MainWindow::frequentlyAskedQuestions() { openExternal(HelpLinks::sitePage(QStringLiteral("faq.php")), this); }

// The page depends on the language id, the packing id and the home page held in TLVersion, while
// the other links here name a fixed page.
void MainWindow::showShortCut()
{
    openExternal(HelpLinks::shortcutPage(TLVersion::s_langID, TLVersion::s_langPackingID, TLVersion::s_homePage), this);
}

void MainWindow::visitHomePage() { openExternal(HelpLinks::sitePage(QStringLiteral("project/")), this); }

void MainWindow::contactTavloplanSupport() { openExternal(HelpLinks::sitePage(QStringLiteral("support.php")), this); }

// The dialog lives on the stack with the window as parent, and is destroyed when the method
// returns; no pointer to it may be kept.
void MainWindow::aboutTavloplan()
{
    AboutTavloDialog about(this);
    DialogSeam::exec(&about);
}

void MainWindow::checkForUpdate()
{
    // The updater is delivered apart from the program and not installed here: nothing is
    // started, and nothing is fetched.
    RuningLog::log(QStringLiteral("Check for update: no updater is installed."));
}
