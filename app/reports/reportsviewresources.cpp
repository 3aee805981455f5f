// The resource, cost, work and allocation reports.
#include "reports/reportsview.h"

#include "reports/reporttext.h"
#include "reports/reporttitles.h"
#include "reports/taskwork.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"

using ReportText::dateText;
using ReportText::money;
using ReportText::number;

namespace {
// Width of the date cells in the two work reports, used instead of the head's width to fit a date
// with its clock time. appendRow() starts the next cell where this one ends, so with a 100 px head
// the following cells begin 20 px further right.
const double kDateCellWidth = 120.0;

// Finds the text of one cell by comparing the head's title with each known title in turn; an
// unknown title gives an empty cell. Type 0 is the only type with a percentage and rate units,
// which is what the work flag stands for.
QString resourceText(ResourceInfoData *sheet, int position, const ResourceInfo *r, const QString &name)
{
    using ReportTitles::resource;
    const bool work = r->Type == 0;
    // The position counts from 0 and the ID from 1.
    if (name == resource(0))
        return QString::number(position + 1);
    if (name == resource(1))
        return r->Name;
    // Unit is a fraction, so 1.5 reads as 150%; the other types leave the cell empty.
    if (name == resource(2))
        return work ? number(r->Unit * 100.0, 3, 1) + QLatin1Char('%') : QString();
    if (name == resource(3))
        return sheet->getTypeTextByIndex(r->Type);
    // Every type shows a cost, but only Type 0 has the rate's time unit behind it. The overtime
    // rate below is left out altogether for the other types.
    if (name == resource(4))
        return money(r->Cost) + (work ? ResourceInfoData::getCostUintText(r->CostUnit) : QString());
    if (name == resource(5))
        return work ? money(r->OvertimeCost) + ResourceInfoData::getCostUintText(r->OvertimeUnit) : QString();
    if (name == resource(6))
        return money(r->CostPer);
    if (name == resource(7))
        return r->Group;
    if (name == resource(8))
        return r->Email;
    if (name == resource(9))
        return r->Notes;
    return QString();
}

} // namespace

// One row for each entry of the sheet, in stored order; the list position gives both the row's
// place and its ID. The columns show entered values and no totals, so nothing is recalculated
// first, unlike in the cost and work reports.
void ReportsView::updateResourcesTable()
{
    TLDocument *doc = document();
    if (!doc || !doc->m_resourceInfo)
        return;
    ResourceInfoData *sheet = doc->m_resourceInfo;
    for (int i = 0; i < sheet->m_resources.size(); ++i) {
        const ResourceInfo *r = sheet->m_resources.at(i);
        appendRow(i, [&](const QString &name, double &) -> QString { return resourceText(sheet, i, r, name); });
    }
}

void ReportsView::updateToplevelCost()
{
    TLDocument *doc = document();
    if (!doc)
        return;
    QList<unsigned int> ids;
    // The ids of the tasks that have no parent; their costs are read as they stand in the task.
    doc->taskParentZeroIDList(ids);
    const QString sign = ReportText::currencySign();
    for (int i = 0; i < ids.size(); ++i) {
        const TLTaskInfo *task = doc->getTaskInfoByID(ids.at(i));
        if (!task)
            continue;
        QString baseline = DataFormat::numberStringFromString(task->BaselineCost, 2);
        // The baseline cost is kept as text. An empty one, or one that yields no number, counts as
        // 0, so a task that costs 500 then shows a variance of 500.
        if (task->BaselineCost.isEmpty() || baseline.isEmpty())
            baseline = QStringLiteral("0");
        appendRow(i, [&](const QString &name, double &) -> QString {
            QString text;
            // The name returns at once because the currency sign is put before whatever reaches
            // the end of this function.
            if (name == ReportTitles::task(1))
                return task->Name;
            // The actual cost is derived: a cost of 500 with 200 remaining gives 300.
            if (name == tr("Actual Cost"))
                text = number(task->Cost - task->RemainingCost, 3, 2);
            else if (name == tr("Remaining Cost"))
                text = number(task->RemainingCost, 3, 2);
            else if (name == tr("Cost"))
                text = number(task->Cost, 3, 2);
            else if (name == tr("Baseline Cost"))
                text = baseline;
            else if (name == tr("Cost Variance"))
                text = number(task->Cost - baseline.toDouble(), 3, 2);
            return sign + text;
        });
    }
}

void ReportsView::updateResourceCost()
{
    TLDocument *doc = document();
    if (!doc || !doc->m_resourceInfo)
        return;
    ResourceInfoData *sheet = doc->m_resourceInfo;
    // The totals read below are fields of the resource records, so they are brought up to date
    // before the first row is built; otherwise the report would show the figures of an earlier
    // calculation.
    sheet->udpateWorkAndCost(doc);
    const QString sign = ReportText::currencySign();
    const QString hour = ReportText::hourUnit();
    for (int i = 0; i < sheet->m_resources.size(); ++i) {
        const ResourceInfo *r = sheet->m_resources.at(i);
        // Only Type 0 counts its work in hours; the other types show a bare quantity.
        const QString unit = r->Type == 0 ? hour : QString();
        appendRow(i, [&](const QString &name, double &) -> QString {
            if (name == ReportTitles::resource(1))
                return r->Name;
            if (name == tr("Work"))
                return number(r->TotalWork, 3, 2) + unit;
            if (name == tr("Actual Work"))
                return number(r->ActualWork, 3, 2) + unit;
            if (name == tr("Usage Count"))
                return number(r->AssignmentUnits, 3, 1);
            // Name, work and usage count have returned by now. What is left is money and gets the
            // sign in front.
            QString text;
            if (name == tr("Cost"))
                text = number(r->TotalCost, 3, 2);
            else if (name == tr("Actual Cost"))
                text = number(r->ActualCost, 3, 2);
            else if (name == ReportTitles::resource(4))
                text = number(r->Cost, 3, 2)
                    + (r->Type == 0 ? ResourceInfoData::getCostUintText(r->CostUnit) : QString());
            else if (name == tr("Cost Per"))
                text = number(r->CostPer, 3, 2);
            return sign + text;
        });
    }
}

// One row for each task that is not a parent. Rows are numbered by their own counter, not by
// position, so skipped tasks leave no gap: with a parent at position 0 and tasks at 1 and 2, the
// rows are 0 and 1.
void ReportsView::updateNotParentTaskWork()
{
    TLDocument *doc = document();
    if (!doc)
        return;
    const QString hour = ReportText::hourUnit();
    int rowIndex = 0;
    for (int pos = 0; pos < doc->taskCount(); ++pos) {
        TLTaskInfo *task = doc->getTaskInfoAt(pos);
        if (!task || task->isParent())
            continue;
        // The work assigned, as the grid and the resource reports count it: not the bar's length.
        const double w = TaskWork::hours(doc, task);
        appendRow(rowIndex, [&](const QString &name, double &width) -> QString {
            if (name == ReportTitles::task(1))
                return task->Name;
            if (name == tr("Start")) {
                width = kDateCellWidth;
                return dateText(doc, task->Start, true);
            }
            if (name == tr("Finish")) {
                width = kDateCellWidth;
                return dateText(doc, TLShownTime::finish(doc, task), false);
            }
            if (name == tr("Work"))
                return number(w, 3, 2) + hour;
            // Percent is a fraction, 1.0 when the task is done. Both parts come from the same
            // hours and so add up to the work column: 40 hours at 0.25 give 10 actual and 30
            // remaining.
            if (name == tr("Actual Work"))
                return number(task->Percent * w, 3, 2) + hour;
            if (name == tr("Remaining Work"))
                return number((1.0 - task->Percent) * w, 3, 2) + hour;
            return QString();
        });
        ++rowIndex;
    }
}

void ReportsView::updateResourceWork()
{
    TLDocument *doc = document();
    if (!doc || !doc->m_resourceInfo)
        return;
    ResourceInfoData *sheet = doc->m_resourceInfo;
    // Has to run before the loop, which reads each resource's work start and finish from its
    // record.
    sheet->updateWorkStarAndFinishWork(doc);
    const QString notAvailable = QStringLiteral("NA");
    for (int i = 0; i < sheet->m_resources.size(); ++i) {
        const ResourceInfo *r = sheet->m_resources.at(i);
        const QString unit = r->Type == 0 ? ReportText::hourUnit() : QString();
        appendRow(i, [&](const QString &name, double &width) -> QString {
            if (name == ReportTitles::resource(1))
                return r->Name;
            if (name == tr("Start")) {
                width = kDateCellWidth;
                // 0 means that there is no date. It reads as NA, since converting it would show a
                // date from the beginning of the epoch.
                return r->WorkStart != 0 ? dateText(doc, r->WorkStart, true) : notAvailable;
            }
            if (name == tr("Finish")) {
                width = kDateCellWidth;
                return r->WorkFinish != 0 ? dateText(doc, r->WorkFinish, false) : notAvailable;
            }
            if (name == tr("Work"))
                return number(r->TotalWork, 3, 2) + unit;
            if (name == tr("Actual Work"))
                return number(r->ActualWork, 3, 2) + unit;
            // Derived from the two columns before it: 40 in total and 15 done leave 25.
            if (name == tr("Remaining Work"))
                return number(r->TotalWork - r->ActualWork, 3, 2) + unit;
            return QString();
        });
    }
}

// One row for each pair of task and resource, so a task with three resources takes three rows and
// one without resources takes none. A parent lists the resources gathered from its sub-tasks, a
// plain task its own.
void ReportsView::updateTaskAllocation()
{
    TLDocument *doc = document();
    if (!doc)
        return;
    int rowIndex = 0;
    for (int pos = 0; pos < doc->taskCount(); ++pos) {
        TLTaskInfo *task = doc->getTaskInfoAt(pos);
        if (!task)
            continue;
        QList<Resource *> assignments;
        if (task->isParent())
            task->allSubTaskResourceList(doc, assignments);
        else
            assignments = task->ResourceList;
        // qAsConst keeps the loop from detaching the list, which may still share its data with the
        // task's own. The row index runs on from task to task.
        for (Resource *a : qAsConst(assignments))
            setTaskAllocationText(doc, task, a, rowIndex++);
    }
}

void ReportsView::setTaskAllocationText(TLDocument *doc, TLTaskInfo *task, Resource *a, int rowIndex)
{
    if (!doc || !task || !a)
        return;
    appendRow(rowIndex, [&](const QString &name, double &) -> QString {
        if (name == ReportTitles::task(1))
            return task->Name;
        if (name == ReportTitles::resource(1))
            return a->Name;
        // Progress belongs to the task, so it is the same in all rows of one task.
        if (name == ReportTitles::assignment(2))
            return number(task->Percent * 100.0, 3, 1) + QLatin1Char('%');
        if (name == ReportTitles::assignment(3)) {
            // A summary's row gives all its sub-tasks give the resource, not the first of them.
            if (task->isParent() && a->Type != 0)
                return number(TaskWork::assignedBelow(doc, task, a->Name), 3, 1);
            if (task->isParent())
                return number(TaskWork::assignedBelow(doc, task, a->Name), 3, 1) + QLatin1Char(' ')
                    + ReportText::hourUnit();
            // For types other than 0, Percent holds an amount and not a share, so it is written as
            // it is, with no unit.
            if (a->Type != 0)
                return number(a->Percent, 3, 1);
            // Minutes keep their own unit, without decimals; turned into hours, short work would
            // lose detail at one decimal.
            if (task->DurationUnits == TLTaskInfo::Minute)
                return number(TLTaskInfo::getDurationValue(doc, a->WorkSecs, TLTaskInfo::Minute), 3, 0)
                    + QStringLiteral(" min");
            // Two steps: the seconds become a value in the task's own duration unit, then that
            // value is converted to hours.
            const double hours
                = task->transforHourWork(doc, TLTaskInfo::getDurationValue(doc, a->WorkSecs, int(task->DurationUnits)));
            return number(hours, 3, 1) + QLatin1Char(' ') + ReportText::hourUnit();
        }
        // The same field is read in two ways: 0.5 is 50% for Type 0 and plain 0.5 for the other
        // types.
        if (name == ReportTitles::assignment(4))
            return a->Type != 0 ? number(a->Percent, 3, 1) : number(a->Percent * 100.0, 3, 1) + QLatin1Char('%');
        return QString();
    });
}
