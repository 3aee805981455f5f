// The values of the usage view: each task's working hours per period, the row texts, the
// running totals and the red marks of over-allocated periods.
#include "reports/resourcestatusview.h"

#include "reports/reporttext.h"
#include "reports/resourcetableview.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"

#include <algorithm>

namespace {
// The numbers must match the keys of s_rightResViewNames: kindOf returns a key of that map, and
// the code below compares it with these values.
enum Kind
{
    Work = 0,
    ActualWork = 1,
    AddUpWork = 2,
    Cost = 3,
    ActualCost = 4,
    AddUpCost = 5,
    Overallocation = 6
};

// AddUpWork and AddUpCost count as planned figures, so they run to the task's finish. The kind -1
// of an unknown name is neither actual nor cost.
bool isActual(int kind) { return kind == ActualWork || kind == ActualCost; }
bool isCost(int kind) { return kind == Cost || kind == ActualCost || kind == AddUpCost; }

// Rounds to two places, as in 2.666 to 2.67, so that a running total can add the figures as they
// are shown.
double round2(double value) { return std::round(value * 100.0) / 100.0; }
} // namespace

// Searches the map backwards, from name to key. A name it lacks gives -1, for which periodText
// returns an empty text.
int ResourceStatusView::kindOf(const QString &name) const
{
    for (auto it = s_rightResViewNames.cbegin(); it != s_rightResViewNames.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

// Rows of both tables are matched by row id, so a usage row and its partner in the resource table
// must carry the same one. An empty m_rowResources means "not built yet"; it has to be emptied
// whenever the rows are made anew.
ResourceInfo *ResourceStatusView::resourceOfRow(const ResourceTableRow *row) const
{
    TLDocument *doc = document();
    if (!doc || !doc->m_resourceInfo || !m_leftTable || !row)
        return nullptr;
    if (m_rowResources.isEmpty()) {
        // Every row of the resource table to its sheet resource, once per build.
        QHash<unsigned int, ResourceInfo *> groups;
        for (const TableRow *tableRow : qAsConst(m_leftTable->m_rows)) {
            const auto *left = static_cast<const ResourceTableRow *>(tableRow);
            if (left->m_parentRowId == 0)
                groups.insert(left->m_rowId,
                    m_tableView ? m_tableView->groupResource(left->m_name)
                                : doc->m_resourceInfo->getResourceInfoByName(left->m_name));
        }
        // A second pass, because a task row takes the resource of its parent, and the groups must
        // all be known first.
        for (const TableRow *tableRow : qAsConst(m_leftTable->m_rows)) {
            const auto *left = static_cast<const ResourceTableRow *>(tableRow);
            m_rowResources.insert(
                left->m_rowId, groups.value(left->m_parentRowId == 0 ? left->m_rowId : left->m_parentRowId));
        }
    }
    return m_rowResources.value(row->m_rowId, nullptr);
}

// A task row yields its own task, a group row the whole list of its resource, kept by resource
// name. Without a resource the list is empty, and rowValues relies on that: it reads r->Name just
// inside its loops over these tasks.
QList<TLTaskInfo *> ResourceStatusView::tasksOfRow(const ResourceTableRow *row, ResourceInfo *resource)
{
    TLDocument *doc = document();
    if (!doc || !resource)
        return {};
    if (row->m_taskId != 0) {
        TLTaskInfo *task = doc->getTaskInfoByID(row->m_taskId);
        return task && task->isHaveResource() ? QList<TLTaskInfo *> { task } : QList<TLTaskInfo *> {};
    }
    auto it = m_resourceTasks.find(resource->Name);
    if (it == m_resourceTasks.end()) {
        QList<TLTaskInfo *> tasks;
        if (m_tableView)
            tasks = m_tableView->tasksOf(resource);
        else
            ResourceInfoData::resourceGetTaskList(doc, resource, tasks);
        it = m_resourceTasks.insert(resource->Name, tasks);
    }
    return it.value();
}

// Splits a task's working hours over the periods, once for the planned span and once for the
// finished part. Entry 0 of hours belongs to period span.first. With bounds 100, 200, 300 and a
// task from 150 to 250, first is 0 and the two entries measure 150 to 200 and 200 to 250. The
// caller must have checked the document.
const ResourceStatusView::TaskSpan &ResourceStatusView::spanOf(TLTaskInfo *task, bool actual)
{
    QHash<TLTaskInfo *, TaskSpan> &cache = actual ? m_actualSpans : m_fullSpans;
    auto found = cache.constFind(task);
    if (found != cache.constEnd())
        return found.value();
    TLDocument *doc = document();
    TaskSpan span;
    // The total spans the whole task even when the actual part is asked for, since a quantity is
    // shared out over the full duration.
    span.total = doc->getDurationValue(task->Start, task->Finish, TLTaskInfo::Hour, false);
    const unsigned int start = task->Start;
    const unsigned int end = actual ? TLTaskInfo::getTaskPercentFinishSecs(doc, task) : task->Finish;
    const int count = m_bounds.size();
    // The first period that can hold part of the task: the one its start falls in.
    int p = int(std::upper_bound(m_bounds.cbegin(), m_bounds.cend(), start) - m_bounds.cbegin()) - 1;
    // A task that starts before the first bound gives -1 here; it is counted from period 0 on.
    p = qMax(p, 0);
    span.first = p;
    // The start + 1 lets a task with no length, or with nothing finished yet, still get an entry
    // for its first period, with 0 hours.
    for (; p < count && m_bounds.at(p) < qMax(end, start + 1); ++p) {
        const unsigned int p0 = m_bounds.at(p);
        unsigned int from = 0;
        unsigned int to = 0;
        if (p + 1 < count) {
            const unsigned int p1 = m_bounds.at(p + 1);
            // The order of the cases matters: a task that starts and ends within one period is
            // caught here, where the end is cut to the smaller of p1 and end. A period wholly
            // inside the task falls through to the last branch and counts from bound to bound.
            if (p0 <= start && start < p1) {
                from = start;
                to = qMin(p1, end);
            } else if (p0 < end && end <= p1) {
                from = qMax(start, p0);
                to = end;
            } else if (p0 < start || end < p1) {
                from = to = 0;
            } else {
                from = p0;
                to = p1;
            }
        } else {
            // The last period has no end of its own: one clock hour is the most it counts.
            const unsigned int hourLater
                = TLTaskInfo::secsHourTransDay(doc, TLTaskInfo::secsDayTransHour(doc, p0) + 3600);
            from = qMax(start, p0);
            to = qMin(end, hourLater);
        }
        // A start of 0 marks a period without work, and an empty or reversed stretch counts as 0
        // hours too.
        span.hours.append(from != 0 && from < to ? doc->getDurationValue(from, to, TLTaskInfo::Hour, false) : 0.0);
    }
    return cache.insert(task, span).value();
}

// For type 0, Percent is a share of the time: 8 hours at 0.5 make 4. For other types it is a
// quantity spread evenly over the task: 4 of 16 hours with a quantity of 10 make 2.5.
// calculateByTask and rowValues use the same formula on cached hours, so a change here belongs
// there too.
double ResourceStatusView::timeWork(TLTaskInfo *task, Resource *a, unsigned int from, unsigned int to)
{
    TLDocument *doc = document();
    if (!doc || !task || !a || from >= to)
        return 0.0;
    const double hours = doc->getDurationValue(from, to, TLTaskInfo::Hour, false);
    if (a->Type == 0)
        return hours * a->Percent;
    const double total = doc->getDurationValue(task->Start, task->Finish, TLTaskInfo::Hour, false);
    return total > 0.0 ? hours / total * a->Percent : 0.0;
}

// Turns work into money by the rate's unit. With 16 hours, an 8-hour day, a 5-day week and a rate
// of 100, unit 2 gives 200, unit 3 gives 40 and unit 4 about 9.09. Other types multiply quantity
// by price and ignore the unit. The cost per use is not included; the callers add it.
double ResourceStatusView::timeCost(Resource *a, double work)
{
    TLDocument *doc = document();
    if (!doc || !a || work == 0.0)
        return 0.0;
    if (a->Type != 0)
        return work * a->Cost;
    const double day = TLTaskInfo::dayWorkTime(doc);
    QList<unsigned int> days;
    TLTaskInfo::onWeekWorkDays(doc, days, true);
    // A calendar without working days falls back to 7, which also keeps the division by week away
    // from zero.
    const double week = days.isEmpty() ? 7.0 : double(days.size());
    switch (a->CostUnit) {
    case 0:
        return work * 60.0 * a->Cost;
    case 1:
        return work * a->Cost;
    case 2:
        return day > 0.0 ? a->Cost * work / day : 0.0;
    case 3:
        return day > 0.0 ? a->Cost * work / day / week : 0.0;
    case 4:
        return day > 0.0 ? work / day / 22.0 * a->Cost : 0.0;
    default:
        return 0.0;
    }
}

// Returns the hours above what the resource can do in one period of the current unit. With an
// 8-hour day, 5 working days and Unit 1, a week holds 40 hours, so 46 give 6 and exactly 40 give
// 0. Weeks follow the calendar's working days, while years, quarters and months use fixed day
// counts. The result depends on m_unit, so marks made from it go stale when the unit changes.
double ResourceStatusView::overallocation(ResourceInfo *resource, double work)
{
    TLDocument *doc = document();
    if (!doc || !resource)
        return 0.0;
    const double day = TLTaskInfo::dayWorkTime(doc);
    const double units = resource->Unit;
    QList<unsigned int> days;
    TLTaskInfo::onWeekWorkDays(doc, days, true);
    const double week = days.isEmpty() ? 7.0 : double(days.size());
    double capacity = 0.0;
    switch (m_unit) {
    case TLTaskInfo::Year:
        capacity = day * 365.0 * units;
        break;
    case TLTaskInfo::Quarter:
        capacity = day * 90.0 * units;
        break;
    case TLTaskInfo::Month:
        capacity = day * 30.0 * units;
        break;
    case TLTaskInfo::Week:
        capacity = units * week * day;
        break;
    case TLTaskInfo::Day:
        capacity = day * units;
        break;
    default:
        capacity = units;
        break;
    }
    return work > capacity ? work - capacity : 0.0;
}

// Finds the figure of one task in one period. An empty kind means the row's own name decides.
double ResourceStatusView::calculateByTask(
    ResourceTableRow *row, TLTaskInfo *task, ResourceInfo *resource, int period, QString kind)
{
    if (period < 0 || period >= m_bounds.size() || !row || !task || !resource || !document())
        return 0.0;
    const int k = kindOf(kind.isEmpty() ? row->m_name : kind);
    Resource *a = task->getResourceByName(resource->Name);
    if (!a)
        return 0.0;
    const TaskSpan &span = spanOf(task, isActual(k));
    const int i = period - span.first;
    const double hours = i >= 0 && i < span.hours.size() ? span.hours.at(i) : 0.0;
    double w = a->Type == 0 ? hours * a->Percent : (span.total > 0.0 ? hours / span.total * a->Percent : 0.0);
    // Leaving before m_firstCost is touched keeps a period without work from using up the cost per
    // use.
    if (w == 0.0)
        return 0.0;
    if (!isCost(k))
        return w;
    double cost = timeCost(a, w);
    // remove succeeds once per task, so the first costed period asked for takes the cost per use.
    // updateTaskFirstCost has to run beforehand, and the periods should then be asked for in
    // ascending order.
    if (m_firstCost.remove(task))
        cost += a->Type == 0 ? a->CostPer * a->Percent : a->CostPer;
    return cost;
}

// Adds up the row's tasks per period and keeps the result. These are plain period sums: the
// running totals are formed in ensureCells and the excess over capacity in periodText.
const ResourceStatusView::RowValues &ResourceStatusView::rowValues(const ResourceTableRow *row, int kind)
{
    const bool actual = isActual(kind);
    const bool cost = isCost(kind);
    // Two low bits hold the actual and cost flags, so Work, AddUpWork and Overallocation share one
    // entry. Row 5 with ActualCost gives 20 | 3 = 23.
    const quint64 key = (quint64(row->m_rowId) << 2) | (actual ? 1u : 0u) | (cost ? 2u : 0u);
    auto found = m_rowValues.constFind(key);
    if (found != m_rowValues.constEnd())
        return found.value();
    RowValues values;
    ResourceInfo *r = resourceOfRow(row);
    const QList<TLTaskInfo *> tasks = tasksOfRow(row, r);
    // The periods the row's tasks work in, and no others: a task's row covers a few of a
    // plan's thousands of days.
    int first = m_bounds.size();
    int end = 0;
    for (TLTaskInfo *task : tasks) {
        if (!task->getResourceByName(r->Name))
            continue;
        const TaskSpan &span = spanOf(task, actual);
        if (span.hours.isEmpty())
            continue;
        first = qMin(first, span.first);
        end = qMax(end, span.first + span.hours.size());
    }
    // With no span to cover, the values stay empty; the loop below then has no hours to write
    // either.
    if (first < end) {
        values.first = first;
        values.values.fill(0.0, end - first);
    }
    for (TLTaskInfo *task : tasks) {
        Resource *a = task->getResourceByName(r->Name);
        if (!a)
            continue;
        const TaskSpan &span = spanOf(task, actual);
        // The cost per use counts once, in the first period the task works in.
        bool firstCost = true;
        for (int i = 0; i < span.hours.size(); ++i) {
            const double hours = span.hours.at(i);
            const double w
                = a->Type == 0 ? hours * a->Percent : (span.total > 0.0 ? hours / span.total * a->Percent : 0.0);
            if (w == 0.0)
                continue;
            double value = w;
            if (cost) {
                value = timeCost(a, w);
                if (firstCost)
                    value += a->Type == 0 ? a->CostPer * a->Percent : a->CostPer;
                firstCost = false;
            }
            // The slot is counted from the row's first period: with values.first 10, a span
            // starting at 12 and i = 1, it is slot 3.
            values.values[span.first + i - values.first] += value;
        }
    }
    return m_rowValues.insert(key, values).value();
}

// Arms the cost per use of the row's tasks for the next round of calculateByTask calls. rowValues
// does not need this, as it keeps its own flag.
void ResourceStatusView::updateTaskFirstCost(ResourceTableRow *row)
{
    ResourceInfo *r = resourceOfRow(row);
    for (TLTaskInfo *task : tasksOfRow(row, r))
        m_firstCost.insert(task);
}

// Works out a text without making cells. Column 0 is the name, and column n stands for period n -
// 1.
QString ResourceStatusView::cellText(ResourceTableRow *row, int column)
{
    if (!row || column < 0 || !m_tableView || !m_leftTable || !document())
        return QString();
    if (column == 0)
        return row->m_name;
    const int period = column - 1;
    if (period >= m_bounds.size())
        return QString();
    ResourceInfo *r = resourceOfRow(row);
    if (!r)
        return QString();
    const int kind = kindOf(row->m_name);
    return periodText(kind, r, rowValues(row, kind).at(period));
}

// The resource must not be null. For Overallocation, v is the full work of the period and the text
// shows just the part above capacity.
QString ResourceStatusView::periodText(int kind, ResourceInfo *r, double v)
{
    const bool work = r->Type == 0;
    const QString unit = work ? ReportText::hourUnit() : QString();
    if (v == 0.0)
        // A running total passes through empty periods without the hour unit.
        return kind == AddUpWork ? QStringLiteral("0") : QString();
    switch (kind) {
    case Work:
    case ActualWork:
    case AddUpWork:
        return ReportText::number(v, 3, 2) + unit;
    case Cost:
    case ActualCost:
    case AddUpCost:
        return ReportText::money(v);
    case Overallocation: {
        if (!work)
            return QString();
        const double over = overallocation(r, v);
        return over != 0.0 ? ReportText::number(over, 3, 2) + unit : QString();
    }
    default:
        return QString();
    }
}

void ResourceStatusView::updateTableRowData()
{
    // The cells are made as the rows are shown (ensureCells): only the rows on screen hold any.
    releaseCells();
}

// Fills one row when it is needed; a row that has cells already is left alone, so a change of
// values shows after the cells are released.
void ResourceStatusView::ensureCells(int rowIndex)
{
    if (!m_table || !document() || rowIndex < 0 || rowIndex >= m_table->m_rows.size())
        return;
    auto *row = static_cast<ResourceTableRow *>(m_table->m_rows.at(rowIndex));
    if (!row->m_cells.isEmpty())
        return;
    const QString hour = ReportText::hourUnit();
    const QString sign = ReportText::currencySign();
    const QColor black(Qt::black);
    const int kind = kindOf(row->m_name);
    ResourceInfo *r = resourceOfRow(row);
    // A static empty value, because values and work are references and need something that
    // outlives the expression.
    static const RowValues none;
    const RowValues &values = r ? rowValues(row, kind) : none;
    const int periods = r ? m_bounds.size() : 0;
    // The periods its resource is over-allocated in are red in every row of its band.
    const RowValues &work = r && r->Type == 0 ? rowValues(row, Overallocation) : none;
    const QColor red = row->m_taskId == 0 ? QColor(Qt::red) : QColor(255, 80, 80);
    double running = 0.0;
    double x = 0.0;
    const int columns = m_table->m_heads.size();
    row->m_cells.reserve(columns);
    // Free blocks are arrays of exactly m_blockColumns cells, so they are useless once the number
    // of columns differs.
    if (columns != m_blockColumns) {
        m_freeBlocks.clear();
        m_blockColumns = columns;
    }
    if (m_freeBlocks.empty()) {
        m_cellBlocks.emplace_back(new Cell[size_t(qMax(columns, 1))]);
    } else {
        // The blocks own the cells and the row just points into them. Moving a free block over
        // saves an allocation while scrolling.
        m_cellBlocks.push_back(std::move(m_freeBlocks.back()));
        m_freeBlocks.pop_back();
    }
    Cell *block = m_cellBlocks.back().get();
    for (int column = 0; column < columns; ++column) {
        const HeadItem *head = m_table->m_heads.at(column);
        QString text;
        if (column > 0 && (kind == AddUpWork || kind == AddUpCost)) {
            // Without a resource periods is 0, so v stays 0 and r->Type below is not read.
            const double v = column - 1 < periods ? values.at(column - 1) : 0.0;
            // The total adds what each period shows, rounded as shown.
            running += round2(v);
            if (running != 0.0) {
                if (kind == AddUpWork)
                    text = ReportText::number(running, 3, 2) + (v != 0.0 && r->Type == 0 ? hour : QString());
                else
                    text = sign + ReportText::number(running, 3, 2);
            }
        } else if (column == 0) {
            text = row->m_name;
        } else if (r && column - 1 < periods) {
            text = periodText(kind, r, values.at(column - 1));
        }
        Cell *cell = block + column;
        // A block taken from the free list is not built anew, so colour, text, size, place and
        // indexes are all assigned here.
        cell->m_textColor = black;
        if (column > 0 && column - 1 < periods) {
            const double w = work.at(column - 1);
            if (w > 0.0 && overallocation(r, w) > 0.0)
                cell->m_textColor = red;
        }
        cell->m_text = text;
        cell->m_width = head->m_width;
        cell->m_height = row->m_height;
        cell->m_pos = QPointF(x, row->m_y);
        cell->m_row = rowIndex;
        cell->m_column = column;
        x += head->m_width;
        row->m_cells.append(cell);
    }
    row->m_width = x;
    ++m_filledRows;
}

// Uses the same cached work as the usage row with this id and stops at the first period above
// capacity. With no kinds shown nothing is marked.
QColor ResourceStatusView::nameColour(const ResourceTableRow *left)
{
    ResourceInfo *r = resourceOfRow(left);
    bool marked = false;
    if (r && r->Type == 0 && !m_showKinds.isEmpty()) {
        const RowValues &work = rowValues(left, Overallocation);
        for (int i = 0; i < work.values.size() && !marked; ++i) {
            const double w = work.values.at(i);
            marked = w > 0.0 && overallocation(r, w) > 0.0;
        }
    }
    if (!marked)
        return QColor(Qt::black);
    return left->m_taskId == 0 ? QColor(Qt::red) : QColor(255, 80, 80);
}

// Replaces the text colour alone; texts and places of the cells stay as they were made.
void ResourceStatusView::updateOverStyle()
{
    if (!m_table || !m_leftTable || !m_tableView)
        return;
    // The resource table's names are red where the resource is over-allocated in some period;
    // the usage rows' cells take their red as they are made, and so do the table's rows not
    // shown yet (ResourceTableView::ensureCells). Those made already take it again here: the
    // unit or the shown kinds may have changed.
    for (TableRow *tableRow : qAsConst(m_leftTable->m_rows)) {
        if (tableRow->m_cells.isEmpty())
            continue;
        auto *left = static_cast<ResourceTableRow *>(tableRow);
        const QColor colour = nameColour(left);
        for (Cell *cell : qAsConst(left->m_cells))
            cell->m_textColor = colour;
    }
}
