/*
 * Builds the quick access bar and the ribbon's pages, and registers commands in m_actions under
 * untranslated keys, by which action() finds them again whatever the language. The ribbon is made
 * in two steps: createHomeRibbon() fills Home and adds View and Help empty, then
 * createRestOfRibbon() fills those two and makes the Report and Project pages, which leave the bar
 * at once. The second step relies on m_viewPage, m_helpPage and m_pages as the first one left
 * them.
 */
#include "shell/mainwindow.h"

#include "shell/splashscreen.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonsystembutton.h"

#include "format/unitutil.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>

namespace {

// Gives the resource folder of an area's pictures, with its closing slash, so a file name can be
// appended directly. A scale within 0.1 of 1.0 picks image32: "topbar" gives
// ":/topbar/image32/topbar/" at 1.0 and ":/topbar/image/topbar/" at 1.25.
QString pictureSet(const char *area)
{
    const bool native = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    return QStringLiteral(":/%1/%2/%1/")
        .arg(QLatin1String(area), native ? QLatin1String("image32") : QLatin1String("image"));
}

} // namespace

// The window is the action's parent, and the action is registered even when group is null, so
// callers can look it up and connect it without a button.
QAction *MainWindow::addCommand(
    Ribbon::RibbonGroup *group, const QString &key, const QString &picture, const QString &caption, bool checkable)
{
    auto *act = new QAction(QIcon(picture), caption, this);
    act->setCheckable(checkable);
    if (group)
        group->addAction(act, Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::InstantPopup);
    m_actions.insert(key, act);
    return act;
}

void MainWindow::createTopQuickAccessBar()
{
    Ribbon::RibbonQuickAccessBar *bar = ribbonBar()->quickAccessBar();
    if (!bar)
        return;
    bar->setCustomizeToolTip(tr("Customize quick access toolbar."));
    bar->setSeparatorText(tr("Customize Quick Access Toolbar"));
    const QString dir = pictureSet("topbar");
    struct Entry
    {
        // Serves as the key in m_actions and, through tr(), as the caption; the lookups below need
        // the untranslated word.
        const char *key;
        const char *picture;
        QKeySequence::StandardKey keys;
        // Null for Undo, which then keeps the tooltip Qt derives from the action's text.
        const char *tip;
    };
    const Entry entries[] = { { QT_TR_NOOP("Undo"), "undo.png", QKeySequence::Undo, nullptr },
        { QT_TR_NOOP("Redo"), "redo.png", QKeySequence::Redo, QT_TR_NOOP("Redo the previously undone action.") },
        { QT_TR_NOOP("New"), "newAdd.png", QKeySequence::New, QT_TR_NOOP("Create a new document.") },
        { QT_TR_NOOP("Open"), "open.png", QKeySequence::Open, QT_TR_NOOP("Open an existing document.") },
        { QT_TR_NOOP("Save"), "save.png", QKeySequence::Save, QT_TR_NOOP("Save the active document.") },
        { QT_TR_NOOP("Print"), "print.png", QKeySequence::Print, QT_TR_NOOP("Print the active document.") } };
    for (const Entry &e : entries) {
        auto *act = new QAction(QIcon(dir + QLatin1String(e.picture)), tr(e.key), this);
        // A standard key can stand for several sequences on a platform; setShortcuts() takes them
        // together.
        act->setShortcuts(e.keys);
        if (e.tip)
            act->setToolTip(tr(e.tip));
        bar->addAction(act);
        // Print is added to the bar too, but its visibility is left as the bar sets it.
        if (qstrcmp(e.key, "Print") != 0)
            bar->setActionVisible(act, true);
        m_actions.insert(QLatin1String(e.key), act);
    }
    // These lookups need the loop above to have registered both actions. Undo and Redo start
    // disabled.
    action(QStringLiteral("Undo"))->setEnabled(false);
    action(QStringLiteral("Redo"))->setEnabled(false);
    connect(action(QStringLiteral("Undo")), &QAction::triggered, this, &MainWindow::undoSlot);
    connect(action(QStringLiteral("Redo")), &QAction::triggered, this, &MainWindow::redoSlot);
    createUndoDropDown();
    // The print command opens the File view's print page rather than printing at once.
    connect(action(QStringLiteral("Print")), &QAction::triggered, this, &MainWindow::jumpToBackstagePrint);
    ribbonBar()->showQuickAccessBar(true);
}

void MainWindow::createToolsRibbon()
{
    createHomeRibbon();
    createRestOfRibbon();
}

void MainWindow::createHomeRibbon()
{
    Ribbon::RibbonPage *home = ribbonBar()->addPage(tr("Home"));
    createHomeShowView(home);
    createGroupClipboard(home);
    createGroupFormatFont(home);
    createGroupTask(home);
    createGroupGeneral(home);
    createGroupWork(home);
    createGroupReplace(home);
    SplashScreen::updateProgress();
    // The other tabs' names show beside Home from the first picture; their groups may come later.
    m_viewPage = ribbonBar()->addPage(tr("View"));
    m_helpPage = ribbonBar()->addPage(tr("Help"));
    // Home must stay first: createRestOfRibbon() reads it back as value(0).
    m_pages = { home, m_viewPage };
}

void MainWindow::createRestOfRibbon()
{
    createThemeGalleryItems();
    // Built, then taken off the bar: the window keeps driving their commands.
    Ribbon::RibbonPage *report = ribbonBar()->addPage(tr("Report"));
    createGroupZoom(report);
    createGroupExpand(report);
    createGroupColumns(report);
    createGroupThemes(report);
    // Removed only after its four groups are built; the pointer is still stored in m_pages below.
    ribbonBar()->removePage(report);
    Ribbon::RibbonPage *project = ribbonBar()->addPage(tr("Project"));
    createGroupSchedule(project);
    ribbonBar()->removePage(project);

    Ribbon::RibbonPage *view = m_viewPage;
    createRepShowView(view);
    createTaskAndResorucesReports(view);
    createDataprogress(view);
    createCostReports(view);
    createWorkReports(view);
    createWaterMark(view);
    SplashScreen::updateProgress();
    createHelpPage(m_helpPage);
    SplashScreen::updateProgress();
    // The old list's first entry, Home, is read before the assignment replaces the list. Help is
    // not part of it.
    m_pages = { m_pages.value(0), view, report, project };
}

void MainWindow::createGroupSchedule(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group
        = page->addGroup(QIcon(pictureSet("view") + QLatin1String("Columns.png")), tr("Schedule"));
    // A missing group skips only the layout: addCommand() accepts null, so the command is still
    // made, registered and connected.
    if (group) {
        group->setControlsCentering(true);
        group->addSeparator();
    }
    QAction *act = addCommand(group, QStringLiteral("Mobile Project"),
        pictureSet("project") + QLatin1String("Move-Task.png"), tr("Mobile Project"));
    act->setToolTip(tr("Adjust the start and end dates for all tasks based on the new project start date."));
    connect(act, &QAction::triggered, this, &MainWindow::mobileProject);
}

void MainWindow::createHelpPage(Ribbon::RibbonPage *page)
{
    createGroupHelp(page);
    createGroupContact(page);
}
