/*
 * Builds the resource table, with a group row per resource and a row per task under it, and fills
 * the cells of a row when asked. updateResourceTableView is the full rebuild: it empties both
 * tables, renews the totals and the index of tasks by resource name, makes the rows and then
 * measures them. Each group records its first row and its resource, which is how ensureCells finds
 * what a row belongs to. The usage view draws its tasks, resources and red marks from the same
 * rows, so folding, scrolling and selection are passed on to it.
 */
#include "reports/resourcetableview.h"

#include "reports/reportshost.h"
#include "reports/reporttext.h"
#include "reports/resourcestatusview.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"
#include "widgets/custommenu.h"
#include "widgets/dialogseam.h"
#include "widgets/stylesheets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The keys are the column numbers that cellText switches on, and their order is the order of the
// columns. Heads keep just the name, which is looked up backwards, so two columns must not share
// one.
QMap<int, QString> ResourceTableView::s_leftResViewNames;

namespace {
const QColor kGridColor(180, 180, 180);
// Divides presses on the head from presses on the rows in mousePressEvent.
const double kHeadHeight = 40.0;
} // namespace

ResourceTableView::ResourceTableView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent)
    : CustomView(scene, host, parent)
{
    if (!m_table)
        return;
    m_isCenter = false;
    m_lineColor = kGridColor;
    // The bar is hidden but still holds the scroll position; its valueChanged signal, connected
    // below, moves the usage view along.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    initHeadItem();
    m_menu = new CustomMenu(this);
    m_hideColumnAction = new QAction(tr("Hide Column"), this);
    auto *manage = new QAction(tr("Manage Column"), this);
    m_menu->addAction(m_hideColumnAction);
    m_menu->addAction(manage);
    connect(m_hideColumnAction, &QAction::triggered, this, &ResourceTableView::hideColumn);
    connect(manage, &QAction::triggered, this, &ResourceTableView::custColumn);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ResourceTableView::verScrollBarChange);
}

ResourceTableView::~ResourceTableView() = default;

QMenu *ResourceTableView::headerMenu() const { return m_menu; }

// Links the two views in both directions. The check leaves a link that is already in place alone,
// so the two setters do not call each other without end.
void ResourceTableView::setStatusView(ResourceStatusView *view)
{
    m_statusView = view;
    m_statusTable = view ? view->table() : nullptr;
    if (view && view->tableView() != this)
        view->setTableView(this);
}

// Lays the heads side by side from x = 0. With keys 0 to 4 present they start at 0, 30, 190, 310
// and 430.
void ResourceTableView::initHeadItem()
{
    if (!m_table)
        return;
    m_table->clearHeadItemList();
    double x = 0.0;
    for (auto it = s_leftResViewNames.cbegin(); it != s_leftResViewNames.cend(); ++it) {
        auto *head = new HeadItem;
        head->m_name = it.value();
        head->m_column = m_table->m_heads.size();
        head->m_pos = QPointF(x, 0.0);
        double width = 100.0;
        if (head->m_name == s_leftResViewNames.value(0))
            width = 30.0;
        else if (head->m_name == s_leftResViewNames.value(1))
            width = 160.0;
        else if (head->m_name == s_leftResViewNames.value(2) || head->m_name == s_leftResViewNames.value(3))
            width = 120.0;
        head->m_width = width;
        // The map runs in key order, so the hidden columns come last and the width they add to x
        // moves no shown column.
        head->m_hidden = it.key() > 5;
        x += width;
        m_table->m_heads.append(head);
    }
}

// A parent id of 0 marks a group row throughout both views, so no row may itself have the id 0.
// Ids go on rising from one rebuild to the next.
ResourceTableRow *ResourceTableView::newRow(unsigned int parentId)
{
    auto *row = new ResourceTableRow;
    row->m_rowId = m_nextID++;
    row->m_parentRowId = parentId;
    m_table->m_rows.append(row);
    return row;
}

// Rebuilds the rows of the table from the plan. It needs the usage view to be set, as both tables
// are emptied together.
void ResourceTableView::updateResourceTableView()
{
    TLDocument *doc = document();
    if (!m_table || !doc || !doc->m_resourceInfo || !m_statusView || !m_statusView->table())
        return;
    m_statusTable = m_statusView->table();
    // Both pointers are cleared before the tables are emptied, so that neither is left on a row
    // that is gone.
    m_activeRow = nullptr;
    m_selectRow = nullptr;
    m_statusView->forgetRows();
    m_statusTable->init();
    m_table->init();
    m_groups.clear();
    doc->m_resourceInfo->updateTotals(doc);
    // The key gathers what the kept lists depend on: two stamps of the document and the trimmed
    // sheet names in order. A renamed or moved resource therefore makes them stale.
    UnlistedKey unlistedKey { doc->calendarRevision(), doc->planStamp(), {} };
    for (const ResourceInfo *row : qAsConst(doc->m_resourceInfo->m_resources))
        unlistedKey.sheetNames.append(row ? row->Name.trimmed() : QString());
    // One walk over the tasks files each under the names it uses, in place of a search per
    // resource. Without a change since the last refresh the index is kept.
    if (!m_tasksKept || m_tasksStamp != doc->taskStamp() || !(m_tasksKey == unlistedKey)) {
        m_tasksByName.clear();
        for (TLTaskInfo *task : doc->taskList()) {
            if (!task)
                continue;
            for (const Resource *assignment : qAsConst(task->ResourceList)) {
                if (!assignment || assignment->Name.isEmpty())
                    continue;
                // A task that names a resource twice is its task once.
                QList<TLTaskInfo *> &tasks = m_tasksByName[assignment->Name.trimmed()];
                // Comparing with the last entry is enough, because the tasks are walked one at a
                // time and a repeat can only follow directly in its list.
                if (tasks.isEmpty() || tasks.constLast() != task)
                    tasks.append(task);
            }
        }
        m_tasksStamp = doc->taskStamp();
        m_tasksKey = unlistedKey;
        m_tasksKept = true;
    }
    if (!m_unlisted || !(unlistedKey == m_unlistedKey)) {
        m_unlisted = std::make_unique<ResourceInfoData>(doc);
        m_unlisted->m_resources = doc->m_resourceInfo->unlistedResources(doc);
        // Moved here at the end, after m_tasksKey has taken its copy; the local key must not be
        // read below this line.
        m_unlistedKey = std::move(unlistedKey);
    }
    // Totals are renewed even when the list was kept, as the list depends on other things than the
    // sums do.
    if (!m_unlisted->m_resources.isEmpty())
        m_unlisted->updateTotals(doc);
    m_host->closeLoading();
    // The order of these calls is the order of the rows: unallocated tasks, then work resources,
    // then the others. The sizes come after, since they are measured from the finished rows.
    unallocatedTask();
    updateTypeResourceInfo(true);
    updateTypeResourceInfo(false);
    updateTableSize();
    updateSceneSize();
    updateInitiShowPosition();
    repaintViewport();
}

// Gives the tasks from the index as long as the document's stamps are those it was made with. This
// keeps pointers from before a change from being handed out. A null or unnamed resource has no
// tasks.
QList<TLTaskInfo *> ResourceTableView::tasksOf(const ResourceInfo *resource) const
{
    TLDocument *doc = document();
    if (!doc || !resource || resource->Name.isEmpty())
        return {};
    if (m_tasksKept && doc->taskStamp() == m_tasksStamp && m_tasksKey.document == doc->calendarRevision())
        return m_tasksByName.value(resource->Name.trimmed());
    // The tasks changed since the rows were made: the list is sought again.
    QList<TLTaskInfo *> tasks;
    // The cast is there because resourceGetTaskList takes a pointer that is not const.
    ResourceInfoData::resourceGetTaskList(doc, const_cast<ResourceInfo *>(resource), tasks);
    return tasks;
}

void ResourceTableView::releaseRows()
{
    if (!m_table)
        return;
    m_activeRow = nullptr;
    m_selectRow = nullptr;
    // Every view but the resource ones releases them as it shows: when they were never
    // made, there is nothing to give back, and a trim walks the whole heap (a tenth of a
    // second when a million-task plan opens).
    const bool held = !m_table->m_rows.isEmpty() || (m_statusView && m_statusView->holdsUsage());
    if (m_statusView)
        m_statusView->releaseUsage();
    m_table->init();
    m_groups = {};
    // The unlisted resources and the tasks by resource stay (a row a resource, a pointer an
    // assignment): sought again only after a change.
#ifdef __GLIBC__
    // The rows of a large plan were many small blocks: the heap gives the pages they freed
    // back to the system, or the process keeps the size of its largest refresh.
    if (held)
        malloc_trim(0);
#endif
}

// Adds the groups of one half of the resources: those of type 0, or all the others. Within a half
// the sheet's resources come before the unlisted ones.
void ResourceTableView::updateTypeResourceInfo(bool workResources)
{
    TLDocument *doc = document();
    if (!m_table || !doc || !doc->m_resourceInfo)
        return;
    for (const ResourceInfoData *rows : { doc->m_resourceInfo, m_unlisted.get() }) {
        if (!rows)
            continue;
        for (ResourceInfo *r : rows->m_resources) {
            if ((r->Type == 0) == workResources)
                resourceTask(r);
        }
    }
}

// The sheet is asked first, so an unlisted resource is found just when no listed one has the name.
// The usage view resolves the names of group rows through this.
ResourceInfo *ResourceTableView::groupResource(const QString &name) const
{
    TLDocument *doc = document();
    ResourceInfo *listed = doc && doc->m_resourceInfo ? doc->m_resourceInfo->getResourceInfoByName(name) : nullptr;
    return listed || !m_unlisted ? listed : m_unlisted->getResourceInfoByName(name);
}

// Collects the tasks that are no parents and have no resource under one group. The group row is
// made at the first such task, so a plan without any gets no empty group.
void ResourceTableView::unallocatedTask()
{
    TLDocument *doc = document();
    if (!m_table || !doc)
        return;
    const int first = m_table->m_rows.size();
    ResourceTableRow *group = nullptr;
    unsigned int start = 0;
    unsigned int finish = 0;
    for (int pos = 0; pos < doc->taskCount(); ++pos) {
        const TLTaskInfo *task = doc->getTaskInfoAt(pos);
        if (!task || task->isParent() || task->isHaveResource())
            continue;
        if (!group) {
            group = newRow(0);
            group->m_name = tr("Unallocated");
            start = task->Start;
            finish = TLShownTime::finish(doc, task);
        }
        // The group ends no earlier than a task in it shows it ending (a milestone on its day).
        start = qMin(start, task->Start);
        finish = qMax(finish, TLShownTime::finish(doc, task));
        ResourceTableRow *row = newRow(group->m_rowId);
        row->m_taskId = task->ID;
        row->m_name = task->Name;
        group->m_childIds.prepend(row->m_rowId);
    }
    // The null resource is what ensureCells and cellText later know this group by; its dates have
    // to be stored, as there is no resource to hold them.
    if (group)
        addGroup(first, nullptr, start, finish);
}

// Makes the group row even when the resource has no tasks. Task rows get no name here, since
// cellText reads it from the task by its id.
void ResourceTableView::resourceTask(ResourceInfo *resource)
{
    TLDocument *doc = document();
    if (!m_table || !doc || !resource)
        return;
    const int first = m_table->m_rows.size();
    ResourceTableRow *group = newRow(0);
    group->m_name = resource->Name;
    const QList<TLTaskInfo *> tasks = tasksOf(resource);
    for (const TLTaskInfo *task : tasks) {
        ResourceTableRow *row = newRow(group->m_rowId);
        row->m_taskId = task->ID;
        // Fresh ids, each above the last: first in the list as appendChildID would place it,
        // without the search that made a group of 100,000 tasks quadratic.
        group->m_childIds.prepend(row->m_rowId);
    }
    // The dates are 0 because a resource's group shows WorkStart and WorkFinish of the resource
    // itself.
    addGroup(first, resource, 0, 0);
}

// Must be called after the group's rows are appended, and in row order: ensureCells searches
// m_groups by halving, which needs rising firstRow values.
void ResourceTableView::addGroup(
    int firstRow, ResourceInfo *resource, unsigned int groupStart, unsigned int groupFinish)
{
    if (firstRow < m_table->m_rows.size())
        m_groups.append({ firstRow, resource, groupStart, groupFinish });
}

void ResourceTableView::ensureCells(int rowIndex)
{
    TLDocument *doc = document();
    if (!m_table || !doc || rowIndex < 0 || rowIndex >= m_table->m_rows.size())
        return;
    auto *row = static_cast<ResourceTableRow *>(m_table->m_rows.at(rowIndex));
    if (!row->m_cells.isEmpty())
        return;
    // Finds the first group that starts after the row and steps back one. With groups at 0, 4 and
    // 9, row 6 stops at 9 and goes back to 4.
    auto group = std::upper_bound(
        m_groups.cbegin(), m_groups.cend(), rowIndex, [](int index, const Group &g) { return index < g.firstRow; });
    if (group == m_groups.cbegin())
        return;
    --group;
    ResourceInfo *resource = group->resource;
    // A resource the sheet no longer holds (the plan changed while the view was shown) gives
    // empty cells until the next refresh, never a text of freed memory.
    const bool known = !resource || (doc->m_resourceInfo && doc->m_resourceInfo->m_resources.contains(resource))
        || (m_unlisted && m_unlisted->m_resources.contains(resource));
    const QColor colour = m_statusView && known ? m_statusView->nameColour(row) : QColor(Qt::black);
    for (int h = 0; h < m_table->m_heads.size(); ++h) {
        const HeadItem *head = m_table->m_heads.at(h);
        auto *cell = new Cell;
        cell->m_pos = QPointF(head->m_pos.x(), row->m_y);
        cell->m_width = head->m_width;
        cell->m_height = row->m_height;
        // Counted within the group: row 6 of a group that starts at row 4 gets 2.
        cell->m_row = rowIndex - group->firstRow;
        cell->m_column = h;
        cell->m_textColor = colour;
        if (known)
            cell->m_text
                = cellText(row, s_leftResViewNames.key(head->m_name, -1), resource, group->start, group->finish);
        row->m_cells.append(cell);
    }
}

// For type 0 the assignment's work is returned in hours, for the others the assigned quantity. A
// task that does not use the resource gives 0.
double ResourceTableView::getResourceTaskWork(TLDocument *doc, TLTaskInfo *task, ResourceInfo *resource)
{
    if (!doc || !task || !resource)
        return 0.0;
    const Resource *a = task->getResourceByName(resource->Name);
    if (!a)
        return 0.0;
    if (resource->Type != 0)
        return a->Percent;
    return task->transforHourWork(doc, task->resourceWork(doc, a));
}

// The key is a column's key in s_leftResViewNames, not its place in the table. Three kinds of row
// are told apart in turn: the unallocated group and its tasks, the group of a resource, and a task
// under a resource. The caller must have checked the document.
QString ResourceTableView::cellText(const ResourceTableRow *row, int key, ResourceInfo *resource,
    unsigned int groupStart, unsigned int groupFinish) const
{
    using ReportText::dateText;
    using ReportText::money;
    using ReportText::number;
    TLDocument *doc = document();
    const QString hour = ReportText::hourUnit();
    const QString percent = QStringLiteral("%");
    const bool isGroup = row->m_parentRowId == 0;
    ResourceInfo *r = resource;
    const bool unallocated = !resource;
    // Looked up by id each time, so a task that was deleted since comes back as null and its row
    // shows empty texts or no date.
    TLTaskInfo *task = isGroup ? nullptr : doc->getTaskInfoByID(row->m_taskId);

    if (unallocated) {
        switch (key) {
        case 1:
            return row->m_name;
        case 2:
            return dateText(doc, isGroup ? groupStart : (task ? task->Start : 0), true);
        case 3:
            return dateText(doc, isGroup ? groupFinish : (task ? TLShownTime::finish(doc, task) : 0), false);
        // Tasks without a resource carry neither work nor cost, so these columns are fixed zeros.
        case 4:
        case 6:
        case 8:
            return QStringLiteral("0") + hour;
        case 5:
        case 7:
        case 9:
            return ReportText::currencySign() + QStringLiteral("0");
        case 10:
            return QStringLiteral("0%");
        case 11:
            return isGroup ? QStringLiteral("100%") : QString();
        case 12:
            return isGroup ? QString() : QStringLiteral("100%");
        default:
            return QString();
        }
    }
    if (!r)
        return QString();
    const QString unit = r->Type == 0 ? hour : QString();
    if (isGroup) {
        // The figures come from the resource itself, as updateTotals left them at the last
        // refresh.
        switch (key) {
        case 0:
            // A resource the sheet lacks has no ID of its own.
            return m_unlisted && m_unlisted->m_resources.contains(r) ? QString() : QString::number(r->ID);
        case 1:
            return r->Name;
        case 2:
            return r->WorkStart ? dateText(doc, r->WorkStart, true) : QString();
        case 3:
            return r->WorkFinish ? dateText(doc, r->WorkFinish, false) : QString();
        case 4:
            return number(r->TotalWork, 3, 2) + unit;
        case 5:
            return money(r->TotalCost);
        case 6:
            return number(r->ActualWork, 3, 2) + unit;
        case 7:
            return money(r->ActualCost);
        case 8:
            return number(r->TotalWork - r->ActualWork, 3, 2) + unit;
        case 9:
            return money(r->TotalCost - r->ActualCost);
        case 10:
            // Without work the division is skipped and 0% shown; 12 of 40 hours show 30%.
            return number(r->TotalWork == 0.0 ? 0.0 : r->ActualWork / r->TotalWork * 100.0, 3, 1) + percent;
        case 11:
            return r->Type == 0 ? number(r->Unit * 100.0, 3, 1) + percent : QString();
        case 13:
            return doc->m_resourceInfo->getTypeTextByIndex(r->Type);
        case 14:
            return money(r->Cost) + ResourceInfoData::getCostUintText(r->CostUnit);
        case 15:
            return money(r->OvertimeCost) + ResourceInfoData::getCostUintText(r->OvertimeUnit);
        case 16:
            return money(r->CostPer);
        case 17:
            return r->Group;
        case 18:
            return r->Email;
        case 19:
            return r->Notes;
        default:
            return QString();
        }
    }
    if (!task)
        return QString();
    const Resource *a = task->getResourceByName(r->Name);
    const double w = getResourceTaskWork(doc, task, r);
    const double cost = a ? task->resourceCost(doc, a) : 0.0;
    double actualCost = 0.0;
    // The cost per use falls due in full once the task has begun, and the rest grows with
    // progress. With a cost of 500, of which 100 per use, a task half done has cost 400 * 0.5 +
    // 100 = 300, which leaves 200. At 0 percent nothing counts yet.
    if (a && task->Percent > 0.0) {
        const double fixed = a->Type != 0 ? a->CostPer : a->Percent * a->CostPer;
        actualCost = (cost - fixed) * task->Percent + fixed;
    }
    switch (key) {
    case 1:
        return task->Name;
    case 2:
        return dateText(doc, task->Start, true);
    case 3:
        return dateText(doc, TLShownTime::finish(doc, task), false);
    case 4:
        return number(w, 3, 2) + unit;
    case 5:
        return money(cost);
    case 6:
        return number(w * task->Percent, 3, 2) + unit;
    case 7:
        return money(actualCost);
    case 8:
        return number(task->Percent == 0.0 ? w : w - w * task->Percent, 3, 2) + unit;
    case 9:
        return money(cost - actualCost);
    case 10:
        return number(task->Percent * 100.0, 3, 1) + percent;
    case 12:
        if (!a)
            return QString();
        // Type 0 shows a share of time, so 0.5 becomes 50%; other types show the quantity as it
        // is.
        return a->Type == 0 ? number(a->Percent * 100.0, 3, 1) + percent : number(a->Percent, 3, 1);
    default:
        return QString();
    }
}

// The rows are placed by a function of the usage view's class, so that one rule sets the heights
// for both tables.
double ResourceTableView::updateTableRowY()
{
    if (!m_table)
        return 0.0;
    return ResourceStatusView::layoutRows(m_table);
}

// Hidden columns count as no width. With the columns 0 to 5 shown at their first widths, the table
// is 630 wide.
void ResourceTableView::updateTableSize()
{
    if (!m_table)
        return;
    double width = 0.0;
    for (const HeadItem *head : qAsConst(m_table->m_heads))
        width += head->m_hidden ? 0.0 : head->m_width;
    for (TableRow *row : qAsConst(m_table->m_rows))
        row->m_width = width;
    m_table->m_width = width;
    m_table->m_height = updateTableRowY();
}

ResourceTableRow *ResourceTableView::getTableRowByID(unsigned int id) const
{
    if (!m_table)
        return nullptr;
    for (TableRow *row : qAsConst(m_table->m_rows)) {
        auto *r = static_cast<ResourceTableRow *>(row);
        if (r->m_rowId == id)
            return r;
    }
    return nullptr;
}

// A null row clears the selection and turns off the host's actions for a selected row.
void ResourceTableView::setActiveTableRow(ResourceTableRow *row)
{
    m_activeRow = row;
    if (m_host)
        m_host->setSelectedEnabled(row != nullptr);
}

// Folds or opens a group in both tables. Each child stores the id of the group that hides it, with
// 0 meaning shown.
void ResourceTableView::togglerUpdateHideOrShow(ResourceTableRow *row)
{
    if (!row || !m_table)
        return;
    // Read before the flag is turned: a group that is collapsed now is about to open, so its
    // children get 0.
    const unsigned int hiddenBy = row->m_collapsed ? 0 : row->m_rowId;
    row->m_collapsed = !row->m_collapsed;
    for (unsigned int id : qAsConst(row->m_childIds)) {
        if (ResourceTableRow *child = getTableRowByID(id))
            child->m_hiddenBy = hiddenBy;
        if (m_statusView)
            m_statusView->setHiddenBy(id, hiddenBy);
    }
    // Laid out once after all children are marked, not once for each.
    if (m_statusView)
        m_statusView->relayoutRows();
    m_table->m_height = updateTableRowY();
    updateSceneSize();
    repaintViewport();
}

// Hides the column under m_pressPoint, which the right press on the head has stored. The columns
// and rows are then shifted and narrowed by its width, so a column of 120 gives -120.
void ResourceTableView::hideColumn()
{
    if (!m_table)
        return;
    HeadItem *head = m_table->getHeadItemByPoint(m_pressPoint, false);
    if (!head)
        return;
    head->m_hidden = true;
    m_table->updateColumnPoint(head->m_column, QPointF(-head->m_width, 0.0));
    m_table->updateTableRowWidth(-head->m_width);
    updateSceneSize();
    repaintViewport();
}

void ResourceTableView::custColumn()
{
    if (m_host)
        m_host->manageResourceColumns();
}

// Rows of the two tables stay level as long as both bars have the same value.
void ResourceTableView::verScrollBarChange(int value)
{
    if (m_statusView)
        m_statusView->verticalScrollBar()->setValue(value);
}

void ResourceTableView::mousePressEvent(QMouseEvent *event)
{
    if (m_table && document()) {
        const QPointF p = mapToScene(event->pos());
        const double top = m_table->m_y;
        if (event->button() == Qt::LeftButton && p.y() > top + kHeadHeight) {
            auto *row = static_cast<ResourceTableRow *>(m_table->getRowByPoint(p, false));
            // A press below the last row finds none and so clears the selection.
            setActiveTableRow(row);
            const HeadItem *head = m_table->getHeadItemByPoint(p, false);
            if (row && head && head->m_name == s_leftResViewNames.value(1) && !row->m_childIds.isEmpty()) {
                // The area that folds a group, a little larger than its mark. With the head at x =
                // 30 and a row at y = 40 of height 30, it starts at 32, 47 and is 17 wide and
                // high.
                const QRectF box(head->m_pos.x() + 4 - 2, row->m_y + (row->m_height - 12) / 2 - 2, 17, 17);
                if (box.contains(p))
                    togglerUpdateHideOrShow(row);
            }
            // Comes after a possible fold, so the band is shown with the rows in their new places.
            if (m_statusView)
                m_statusView->showBandOf(m_activeRow);
        } else if (event->button() == Qt::RightButton && p.y() > top && p.y() <= top + kHeadHeight) {
            m_hideColumnAction->setEnabled(p.x() > 0 && p.x() <= m_table->m_x + m_table->m_width);
            // Stored before the menu opens, as hideColumn runs from the menu and reads it.
            m_pressPoint = p;
            DialogSeam::execMenu(m_menu, event->globalPos());
        }
    }
    CustomView::mousePressEvent(event);
}

void ResourceTableView::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class paints: Qt allows one active
        // painter on a widget at a time.
        QPainter painter(viewport());
        drawLeftTableView(painter);
    }
    QGraphicsView::paintEvent(event);
}
