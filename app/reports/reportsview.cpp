/*
 * Turns a report kind into its description, its column titles and finally its filled table. The
 * titles tie the steps together: the heads are made from them, and the row builders later choose
 * each cell's text by comparing the head's name with the same titles. So the heads have to be set
 * before updateReportsView() runs, because that call replaces only the rows. It then sizes the
 * table and the scene and tells the host that the selection changed.
 */
#include "reports/reportsview.h"

#include "reports/reportshost.h"
#include "reports/reporttext.h"
#include "reports/reporttitles.h"

#include "document/customtable.h"
#include "document/taskedits.h"
#include "widgets/stylesheets.h"

#include <QScrollBar>

ReportsView::ReportsView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent)
    : CustomView(scene, host, parent)
{
    horizontalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    verticalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
}

QString ReportsView::description(int kind)
{
    switch (kind) {
    case VisibleColumns:
        return tr("All visible columns of tasks.");
    case Resources:
        return tr("All resources information of the current project.");
    case CriticalTasks:
        return tr("Tasks that will affect the project finish date and can't be delayed.");
    case DelayTasks:
        return tr("Tasks that have been delayed in comparison with the current date.");
    case BehindTasks:
        return tr("Tasks whose finish date exceed their baseline finish date.");
    case ToplevelCost:
        return tr("Cost details of all top-level tasks.");
    case ResourceCost:
        return tr("The cost information of all the resources.");
    case NotParentTaskWork:
        return tr("The total work, actual work and remaining work of all Subtasks.");
    case ResourceWork:
        return tr("The total work, actual work and remaining work of all work resources.");
    case TaskAllocation:
        return tr("Description of task allocation.");
    default:
        return QString();
    }
}

// Titles shared with the grid or the resource sheet come from ReportTitles, the others from tr().
// The row builders must use the same key or the same source text, or the comparison fails and the
// cell stays without its value. Kind 0 and unknown kinds give an empty list.
QStringList ReportsView::columnNames(int kind)
{
    const auto task = [](int key) { return ReportTitles::task(key); };
    const auto resource = [](int key) { return ReportTitles::resource(key); };
    switch (kind) {
    case Resources: {
        QStringList names;
        // Keys 0 to 9 are the ten titles that resourceText() can answer.
        for (int key = 0; key <= 9; ++key)
            names << resource(key);
        return names;
    }
    // The three task lists share these heads because appendTaskListRows() fills them all with the
    // same text function; only the filter differs.
    case CriticalTasks:
    case DelayTasks:
    case BehindTasks:
        return { task(1), task(2), task(3), task(5), ReportTitles::remainingWork(), task(7) };
    case ToplevelCost:
        return { task(1), tr("Actual Cost"), tr("Remaining Cost"), tr("Cost"), tr("Baseline Cost"),
            tr("Cost Variance") };
    case ResourceCost:
        return { resource(1), tr("Work"), tr("Cost"), tr("Actual Work"), tr("Actual Cost"), resource(4),
            tr("Usage Count"), tr("Cost Per") };
    case NotParentTaskWork:
        return { task(1), tr("Start"), tr("Finish"), tr("Work"), tr("Actual Work"), tr("Remaining Work") };
    case ResourceWork:
        return { resource(1), tr("Start"), tr("Finish"), tr("Work"), tr("Actual Work"), tr("Remaining Work") };
    case TaskAllocation:
        return { task(1), resource(1), ReportTitles::assignment(2), ReportTitles::assignment(3),
            ReportTitles::assignment(4) };
    default:
        return {};
    }
}

void ReportsView::updateReportsView(int kind)
{
    // A view without a host has no table, so this return also guards the unchecked use of m_host
    // below.
    if (!m_table)
        return;
    // The table starts over on the next line, so a row selected in the previous report must not
    // stay referenced.
    m_selectRow = nullptr;
    m_table->init();
    switch (kind) {
    case VisibleColumns:
        updateVisibleColumns();
        break;
    case Resources:
        updateResourcesTable();
        break;
    case CriticalTasks:
        updateCriticalTasks();
        break;
    case DelayTasks:
        updateDelayTasks();
        break;
    case BehindTasks:
        updateBehindTasks();
        break;
    case ToplevelCost:
        updateToplevelCost();
        break;
    case ResourceCost:
        updateResourceCost();
        break;
    case NotParentTaskWork:
        updateNotParentTaskWork();
        break;
    case ResourceWork:
        updateResourceWork();
        break;
    case TaskAllocation:
        updateTaskAllocation();
        break;
    default:
        break;
    }
    // Sizes can only be taken now that the builder has appended its rows.
    updateTableSize();
    updateSceneSize();
    updateInitiShowPosition();
    // Every group of ribbon commands but undo/redo and the current cell.
    m_host->edited(ViewChange::Selection);
    repaintViewport();
}
