// The View tab: the view switches, the report buttons, the outline level menu, the
// watermark button and file recovery. The copies of the view buttons are kept under
// "View/..." and the report buttons under "Report/..." in m_actions; the two hidden groups
// keep their buttons for the command-state table.
#include "shell/mainwindow.h"

#include "grid/gttreeview.h"
#include "reports/resourcetableview.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"
#include "widgets/loadingdialog.h"

#include "document/customtable.h"
#include "document/tldocument.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalMapper>
#include <QSplitter>

namespace {

// The report buttons by kind (index = kind; 0 has none).
const char *const reportKeys[] = { nullptr, "Report/Resources", "Report/Cost", "Report/Underway", "Report/Recent",
    "Report/Export", "Report/Critical Tasks", "Report/Delay Tasks", "Report/Behind Tasks", "Report/Top Level Cost",
    "Report/Resource Cost", "Report/Task Work", "Report/Resource Work", "Report/Task Allocation" };

// The two buttons of each view kind (Home tab, View tab); kind 2, the reports, has none.
const char *const viewKeys[4][2] = { { "Gantt Chart", "View/Gantt Chart" },
    { "Resource Status", "View/Resource Status" }, { nullptr, nullptr }, { "Working Calendar", "View/Calendar" } };

} // namespace

// The actions are made and connected outside the group tests, so their keys exist in m_actions for
// the state code even when a group could not be created.
void MainWindow::createRepShowView(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *gantt = addCentredGroup(page, "home", "Gantt-Chart.png", tr("Gantt"));
    QAction *chart = makeCommand(QStringLiteral("View/Gantt Chart"), ribbonPicture("home", "Gantt-Chart.png"),
        QT_TR_NOOP("Gantt Chart"), nullptr, QKeySequence(), true);
    connect(chart, SIGNAL(triggered()), this, SLOT(showGanttView()));
    if (gantt) {
        addScaledSpacing(gantt, 7);
        placeLarge(gantt, chart);
        addScaledSpacing(gantt, 9);
    }
    // The calendar command is registered and connected but not placed in a group here, so it has
    // no large button on this page. It still takes part in enabling and in checkViewButtons
    // through its key.
    QAction *calendar = makeCommand(QStringLiteral("View/Calendar"), ribbonPicture("view", "Calendar.png"),
        QT_TR_NOOP("Calendar"), nullptr, QKeySequence(), true);
    connect(calendar, SIGNAL(triggered()), this, SLOT(showWorkingCalendar()));

    Ribbon::RibbonGroup *resource = addCentredGroup(page, "reports", "Task-visible-Columns.png", tr("Resource"));
    QAction *status = makeCommand(QStringLiteral("View/Resource Status"), ribbonPicture("view", "Resource-Status.png"),
        QT_TR_NOOP("Resource Status"), nullptr, QKeySequence(), true);
    connect(status, SIGNAL(triggered()), this, SLOT(resourceStatus()));
    if (resource) {
        addScaledSpacing(resource, 7);
        placeLarge(resource, status);
        addScaledSpacing(resource, 9);
    }
}

// Fills two groups that are hidden as soon as they are made. The visible report buttons come from
// createDataprogress, createCostReports and createWorkReports, which use other captions, so the
// keys do not collide.
void MainWindow::createTaskAndResorucesReports(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    // Neither group is ever shown; their buttons stay for the command-state table.
    Ribbon::RibbonGroup *reports = addCentredGroup(page, "reports", "Task-visible-Columns.png", tr("Task Reports"));
    if (reports) {
        reports->hide();
        addScaledSpacing(reports, 3);
        // The entries belong to the window, while the menu is created without a parent. The caller
        // gets it back to attach to a button, and reaches the entries through actions() in the
        // order of the texts.
        const auto dropDown = [this](const QStringList &entries) {
            auto *menu = new QMenu;
            for (const QString &entry : entries)
                menu->addAction(new QAction(entry, this));
            return menu;
        };
        // Caption and tip stay untranslated here, because the caption also forms the key: "Cost"
        // becomes "Report/Cost" in every language. QT_TR_NOOP only marks the texts for the
        // translation tools.
        struct Report
        {
            const char *caption;
            const char *picture;
            const char *tip;
            QMenu *menu;
        };
        // Built ahead of the table because its entries need connections.
        QMenu *underway = dropDown(
            { tr("Critical task"), tr("Delayed tasks"), tr("Tasks that is behind schedule"), tr("Milestone report") });
        const QList<QAction *> entries = underway->actions();
        // Entries are connected by position, so a change in the order of the texts above must be
        // repeated here. The slots are the same ones the visible buttons for critical, delayed and
        // behind tasks use.
        connect(entries.at(0), SIGNAL(triggered()), this, SLOT(criticalTasks()));
        connect(entries.at(1), SIGNAL(triggered()), this, SLOT(delayTasks()));
        connect(entries.at(2), SIGNAL(triggered()), this, SLOT(behindTasks()));
        const Report list[] = {
            { QT_TR_NOOP("Resources"), "Resources-Table.png",
                QT_TR_NOOP("All resources information of the current project."),
                dropDown({ tr("Summary of Resource"), tr("Overused Resource") }) },
            { QT_TR_NOOP("Cost"), "Cost-Table.png",
                QT_TR_NOOP("Control project cost by analyzing cost data and related reports."),
                dropDown({ tr("Task cost overview"), tr("Task cost overrun"), tr("Earned value report"),
                    tr("Crash flow"), tr("Resource cost description") }) },
            { QT_TR_NOOP("Underway"), "Underway.png", QT_TR_NOOP("Analyze your project schedule."), underway },
            { QT_TR_NOOP("Recent"), "Recent.png", QT_TR_NOOP("Quick access to your most recent report."), nullptr },
            { QT_TR_NOOP("Export"), "Export.png", QT_TR_NOOP("Export the project to the desired format."), nullptr },
        };
        for (const Report &r : list) {
            QAction *act = makeCommand(QStringLiteral("Report/") + QLatin1String(r.caption),
                ribbonPicture("view", r.picture), r.caption, r.tip, QKeySequence(), true);
            // A report with a menu opens it on any click, so the click itself starts nothing.
            // Those without a menu act as plain buttons.
            placeLarge(reports, act, r.menu, r.menu ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
            addScaledSpacing(reports, 9);
        }
    }
    Ribbon::RibbonGroup *sort = addCentredGroup(page, "reports", "Tasks-work.png", tr("Sort"));
    if (sort) {
        sort->hide();
        placeLarge(sort,
            makeCommand(
                QStringLiteral("Sort"), ribbonPicture("view", "sort.png"), QT_TR_NOOP("Sort"), QT_TR_NOOP("Sort")));
    }
}

// Makes one visible report button and runs the given slot on a click. The key it builds must also
// appear in reportKeys, to be unchecked with the others, and in viewAndReportButtons, to follow
// the document. The group is used without a test, so callers leave early when they have none.
void MainWindow::addReportButton(
    Ribbon::RibbonGroup *group, const char *caption, const char *picture, const char *tip, const char *slot)
{
    QAction *act = makeCommand(QStringLiteral("Report/") + QLatin1String(caption), ribbonPicture("reports", picture),
        caption, tip, QKeySequence(), true);
    // The slot arrives as a string from SLOT(), so the compiler does not check it. It must name a
    // slot of this window exactly; a wrong name shows up only as a warning at run time and a dead
    // button.
    connect(act, SIGNAL(triggered()), this, slot);
    placeLarge(group, act);
    addScaledSpacing(group, 9);
}

// Unlike createRepShowView, nothing is registered when the group cannot be made, so the "Report/"
// keys of these three reports exist only after this has run with a valid page. The cost and work
// groups follow the same pattern.
void MainWindow::createDataprogress(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "reports", "Critical-Taskes.png", tr("Task Information"));
    if (!group)
        return;
    addScaledSpacing(group, 3);
    addReportButton(group, QT_TR_NOOP("Critical Tasks"), "Critical-Taskes.png",
        QT_TR_NOOP("Tasks that will affect the project finish date and can't be delayed."), SLOT(criticalTasks()));
    addReportButton(group, QT_TR_NOOP("Delay Tasks"), "Delay-Tasks.png",
        QT_TR_NOOP("Tasks that have been delayed in comparison with the current date."), SLOT(delayTasks()));
    addReportButton(group, QT_TR_NOOP("Behind Tasks"), "Behind-Tasks.png",
        QT_TR_NOOP("Tasks whose finish date exceed their baseline finish date."), SLOT(behindTasks()));
}

void MainWindow::createCostReports(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "reports", "Top-Level-Cost.png", tr("Cost"));
    if (!group)
        return;
    addScaledSpacing(group, 3);
    addReportButton(group, QT_TR_NOOP("Top Level Cost"), "Top-Level-Cost.png",
        QT_TR_NOOP("Cost details of all top-level tasks."), SLOT(toplevelCost()));
    addReportButton(group, QT_TR_NOOP("Resource Cost"), "Resources-Cost.png",
        QT_TR_NOOP("The cost information of all the resources."), SLOT(resourceCost()));
}

void MainWindow::createWorkReports(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    Ribbon::RibbonGroup *group = addCentredGroup(page, "reports", "Tasks-work.png", tr("Work"));
    if (!group)
        return;
    addScaledSpacing(group, 3);
    addReportButton(group, QT_TR_NOOP("Task Work"), "Tasks-work.png",
        QT_TR_NOOP("The total work, actual work and remaining work of all Subtasks."), SLOT(toplevelWork()));
    addReportButton(group, QT_TR_NOOP("Resource Work"), "Resources-Work.png",
        QT_TR_NOOP("The total work, actual work and remaining work of all work resources."), SLOT(resourceWork()));
    addReportButton(group, QT_TR_NOOP("Task Allocation"), "Task-Allocation.png",
        QT_TR_NOOP("Description of task allocation."), SLOT(taskAllocation()));
}

// Builds the outline menu before asking for the group, so m_outlineMenu is set after any call with
// a page, even when no group comes back.
void MainWindow::createWaterMark(Ribbon::RibbonPage *page)
{
    if (!page)
        return;
    m_outlineMenu = new QMenu;
    // One mapper turns nine entries into a single slot with a number. The number starts at zero
    // while the text and the shortcut start at one: i = 2 gives "Outline Level 3", Alt+3 and the
    // value 2. outlineResourceRows relies on this, as its index 0 stands for level 1.
    auto *mapper = new QSignalMapper;
    for (int i = 0; i < 9; ++i) {
        auto *entry = new QAction(tr("Outline Level ") + QString::number(i + 1), this);
        entry->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + i)));
        connect(entry, SIGNAL(triggered()), mapper, SLOT(map()));
        mapper->setMapping(entry, i);
        m_outlineMenu->addAction(entry);
    }
    // Showing all levels has its own slot and no number, so the mapper's values stay within 0 to
    // 8.
    auto *all = new QAction(tr("Show all levels"), this);
    all->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
    connect(all, SIGNAL(triggered()), this, SLOT(showAllLevels()));
    m_outlineMenu->addSeparator();
    m_outlineMenu->addAction(all);
    connect(mapper, &QSignalMapper::mappedInt, this, &MainWindow::outlineMapperChanged);

    Ribbon::RibbonGroup *group = addCentredGroup(page, "view", "Outline-level.png", tr("Deal"));
    if (!group)
        return;
    group->setObjectName(QStringLiteral("m_groupWaterMark"));
    addScaledSpacing(group, 3);
    QAction *outline = makeCommand(QStringLiteral("Outline Level"), ribbonPicture("view", "Outline-level.png"),
        QT_TR_NOOP("Outline Level"),
        QT_TR_NOOP("Displays tasks to specify the number of levels at the outline level."));
    // The outline button has no action of its own on a click; it opens the menu at once, and the
    // choice arrives through the mapper or showAllLevels.
    placeLarge(group, outline, m_outlineMenu, QToolButton::InstantPopup);
    addScaledSpacing(group, 9);
    // The watermark panel is attached with the document commands, which own the gallery.
    QAction *watermark
        = makeCommand(QStringLiteral("WaterMark"), ribbonPicture("view", "wetermark.png"), QT_TR_NOOP("WaterMark"),
            QT_TR_NOOP("Insert a watermark after the page content.<br/><br/>                                      This "
                       "is often used to indicate that a document should receive special treatment, such as "
                       "confidentiality or special documents."));
    placeLarge(group, watermark, nullptr, QToolButton::InstantPopup);
    addScaledSpacing(group, 9);
    QAction *recovery = makeCommand(QStringLiteral("File Recovery"), ribbonPicture("view", "2_recovery.png"),
        QT_TR_NOOP("File Recovery"), QT_TR_NOOP("Show the file recovery dialog."));
    // UniqueConnection refuses a second identical connection, so if this same action were
    // connected again, one click would still open the recovery once.
    connect(recovery, &QAction::triggered, this, &MainWindow::viewFileRecovery, Qt::UniqueConnection);
    placeLarge(group, recovery);
    addScaledSpacing(group, 9);
}

// Clears the marks of all reports and the watermark, then marks one report if asked. With
// reportsOnly set it stops after clearing, which is how the view switches use it before they mark
// their own buttons; otherwise the view buttons lose their marks, since a report takes the place
// of a view.
void MainWindow::updateReportsBtnChecked(int kind, bool reportsOnly)
{
    for (const char *key : reportKeys) {
        if (QAction *act = key ? action(QLatin1String(key)) : nullptr)
            act->setChecked(false);
    }
    if (QAction *watermark = action(QStringLiteral("WaterMark")))
        watermark->setChecked(false);
    if (reportsOnly)
        return;
    // Index 0 of reportKeys is null, so valid kinds run from 1 to 13, and kind 6 marks
    // "Report/Critical Tasks". A kind outside that range marks nothing, but the view buttons are
    // still cleared. The action is used without a test, so the button of the kind must have been
    // created.
    if (kind > 0 && kind < int(sizeof(reportKeys) / sizeof(reportKeys[0])))
        action(QLatin1String(reportKeys[kind]))->setChecked(true);
    checkViewButtons(-1);
}

// Checks the two buttons of the view kind and unchecks the other four; -1 unchecks all six.
void MainWindow::checkViewButtons(int kind)
{
    for (int view = 0; view < 4; ++view) {
        for (const char *key : viewKeys[view]) {
            // The row of viewKeys is the view kind itself. Kind 3 marks "Working Calendar" and
            // "View/Calendar"; kind 2 has no keys, so its row is skipped; -1 equals no row and
            // clears them all. Missing actions are passed over.
            if (QAction *act = key ? action(QLatin1String(key)) : nullptr)
                act->setChecked(view == kind);
        }
    }
}

// A view counts as shown when it is not hidden, also while the window itself is not on screen.
void MainWindow::showGanttView()
{
    // A click on a checkable button flips its mark even when the view does not change. Setting the
    // marks again keeps the button of the shown view pressed.
    if (isGanttShown()) {
        checkViewButtons(0);
        return;
    }
    // Override cursors are kept on a stack, so each one set needs one restore. The early return
    // above comes before this line for that reason, and a new return further down would have to
    // restore it first.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showView(0);
    updateReportsBtnChecked(0, true);
    checkViewButtons(0);
    // Selected starts from off here, and the refresh at the end turns it on again if rows are
    // selected.
    enable("Selected", false);
    updateActZoom();
    updateDockingPages();
    // Comes before the final refresh, which may then narrow the result: Find goes off again for a
    // document without tasks, and Progress for an empty selection.
    setChangeViewBtn(true);
    QApplication::restoreOverrideCursor();
    setViewFocus();
    // The window's refresh decides the row commands again for the grid now shown.
    updateUIBtnStatus(GridHost::SelectionGroups);
}

// A missing resource view counts as not shown, so the switch goes on and leaves it to showView. If
// the view is already there, only the marks are set and nothing is calculated again.
void MainWindow::resourceStatus()
{
    if (m_resourceView && !m_resourceView->isHidden()) {
        checkViewButtons(1);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dialog is created on the first switch and kept for later ones, with the window as its
    // parent. It is only closed below, not deleted by this method.
    if (!m_loadingDialog)
        m_loadingDialog = new LoadingDialog(this);
    // The text is set and the dialog shown before the view switch, because the calculation runs
    // inside that call and the dialog has to be up before it starts.
    m_loadingDialog->setTextwithQstring(tr("Calculating Resource Usage"));
    m_loadingDialog->show();
    // Showing the view computes both resource views.
    showView(1);
    m_loadingDialog->close();
    updateReportsBtnChecked(0, true);
    checkViewButtons(1);
    enable("Selected", false);
    updateUIBtnStatus(GridHost::SelectionGroups);
    // Must follow the refresh, which turns Find on for any document with tasks. The other order
    // would leave Find available in this view.
    setChangeViewBtn(false);
    QApplication::restoreOverrideCursor();
}

void MainWindow::showWorkingCalendar()
{
    if (m_calendarView && !m_calendarView->isHidden()) {
        checkViewButtons(3);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Kind 3 is also the calendar's row in viewKeys, so the number given to showView and the one
    // given to checkViewButtons have to stay the same.
    showView(3);
    updateReportsBtnChecked(0, true);
    checkViewButtons(3);
    // No refresh follows in this method, so unlike in the other two switches the command is left
    // off at the end.
    enable("Selected", false);
    QApplication::restoreOverrideCursor();
}

// Works on the task grid whichever view is shown, and does nothing before the grid exists.
void MainWindow::showAllLevels()
{
    if (m_treeView)
        m_treeView->expandAllItem();
}

// The outline command in the Resource Status view: level 1 folds every resource that has
// tasks, deeper levels unfold them. Not an undo step: the resource rows are no document data.
bool MainWindow::outlineResourceRows(int index)
{
    // Without the table there is nothing to fold, and the caller gets false, the same answer as
    // when no row had to change.
    CustomTable *table = m_resourceTable ? m_resourceTable->table() : nullptr;
    if (!table)
        return false;
    bool toggled = false;
    // The loop runs over its own copy of the row list, so it stays valid even if toggling a row
    // alters the table's list.
    const QList<TableRow *> rows = table->m_rows;
    for (TableRow *plain : rows) {
        // The resource table holds resource rows only.
        auto *row = static_cast<ResourceTableRow *>(plain);
        // Skips rows already in the wanted state, because the call below toggles and would undo
        // it. For index 0 the wanted state is folded, so a folded row is skipped and an open one
        // toggled; for index 3 it is the other way round. Rows without tasks have nothing to hide.
        if (!row || row->m_childIds.isEmpty() || row->m_collapsed == (index == 0))
            continue;
        m_resourceTable->togglerUpdateHideOrShow(row);
        toggled = true;
    }
    // Repainted once after all rows, and only if one of them changed.
    if (toggled)
        m_resourceTable->viewport()->update();
    return toggled;
}
