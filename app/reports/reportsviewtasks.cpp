// The task reports: the visible task columns and the critical, delayed and behind-baseline
// task lists.
#include "reports/reportsview.h"

#include "reports/reportshost.h"
#include "reports/reporttext.h"
#include "reports/reporttitles.h"
#include "reports/taskwork.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "widgets/clock.h"

using ReportText::dateText;
using ReportText::money;
using ReportText::number;

namespace {

// Decides whether the cost columns have a text. Without a resource on the task or, for a parent,
// below it, they stay blank and do not show a zero amount.
bool costShown(TLDocument *doc, const TLTaskInfo *task)
{
    return task->isHaveResource() || (task->isParent() && task->isSubHaveResource(doc));
}

// A negative priority gives no text, 0 the entry under key 0 of the translated texts, and a
// positive one a number.
QString priorityText(int priority)
{
    if (priority < 0)
        return QString();
    if (priority == 0)
        return TranslateText::s_translateText.value(0);
    // Priorities above 8 read as 8; the report shows them, it does not repair the task.
    return QString::number(qMin(priority, 8));
}

// Text of one cell in the visible columns report. The heads are those the grid shows, so titles
// can come in many combinations. The tests run from top to bottom and the first match wins: if two
// titles had the same text, the upper one would answer for both.
QString visibleColumnText(TLDocument *doc, TLTaskInfo *task, int rowIndex, const QString &name)
{
    const auto title = ReportTitles::task;
    // The ID is looked up by report row, which counts only the tasks with HideID 0, not by
    // position in the task list.
    if (name == title(0))
        return QString::number(doc->getTagByRow(rowIndex));
    if (name == title(1))
        return task->Name;
    if (name == title(2))
        return dateText(doc, task->Start, true);
    if (name == title(3))
        return dateText(doc, TLShownTime::finish(doc, task), false);
    if (name == title(4))
        return number(TLTaskInfo::getDurValueByTaskInfo(doc, task), 0, 1) + QLatin1Char(' ')
            + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    if (name == title(5))
        return number(task->Percent * 100.0, 0, 1) + QLatin1Char('%');
    if (name == title(6))
        return priorityText(task->Priority);
    if (name == title(7))
        return task->Resources;
    if (name == title(8))
        return task->Hyperlinks.isEmpty() ? QString() : task->getHyperlinksContent(false);
    if (name == title(9))
        return costShown(doc, task) ? money(task->Cost) : QString();
    // A parent's work is written in hours, a plain task's with the name of its duration unit. The
    // parent test comes first, so a parent that also has a resource of its own still reads in
    // hours when there are resources below it.
    if (name == title(10)) {
        if (task->isParent() && task->isSubHaveResource(doc))
            return number(task->Work, 0, 2) + QLatin1Char(' ') + ReportText::hourUnit();
        if (task->isHaveResource())
            return number(task->Work, 0, 2) + QLatin1Char(' ')
                + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
        return QString();
    }
    if (name == title(22))
        return task->BaselineCost.isEmpty() ? QString() : money(task->BaselineCost.toDouble());
    if (name == title(12))
        return dateText(doc, task->Start, true);
    if (name == title(13))
        return dateText(doc, TLShownTime::finish(doc, task), false);
    // Where late start and late finish are equal, the start is formatted as a finish too, so both
    // columns show the same text.
    if (name == title(14))
        return dateText(doc, task->LateStart, task->LateStart != task->LateFinish);
    if (name == title(15))
        return dateText(doc, task->LateFinish, false);
    if (name == title(16))
        return task->EarlySlack;
    if (name == title(17))
        return task->LateSlack;
    if (name == title(19))
        return task->Notes;
    // A title set in the document replaces the built-in one. The check for empty text keeps a head
    // without a name from matching when neither exists.
    const QString custom = doc->m_customizeTitle.isEmpty() ? title(25) : doc->m_customizeTitle;
    if (!custom.isEmpty() && name == custom)
        return task->CustomizeColunmName;
    // 0 means that no baseline was saved, so the cell stays empty; the baseline finish works the
    // same way.
    if (name == title(20))
        return task->BaseStart != 0 ? dateText(doc, task->BaseStart, true) : QString();
    if (name == title(21))
        return task->BaseFinish != 0 ? dateText(doc, task->BaseFinish, false) : QString();
    if (name == title(18))
        return task->CriticalPath ? TranslateText::s_translateText.value(1) : QString();
    if (name == title(11))
        return costShown(doc, task) ? money(task->RemainingCost) : QString();
    if (name == title(23))
        return QString::number(task->Level);
    return QString();
}

QString taskListText(TLDocument *doc, TLTaskInfo *task, const QString &name)
{
    const auto title = ReportTitles::task;
    if (name == title(1))
        return task->Name;
    if (name == title(2))
        return dateText(doc, task->Start, true);
    if (name == title(3))
        return dateText(doc, TLShownTime::finish(doc, task), false);
    if (name == title(5))
        return number(task->Percent * 100.0, 3, 1) + QLatin1Char('%');
    if (name == ReportTitles::remainingWork())
        return number(TaskWork::remainingHours(doc, task), 3, 2) + ReportText::hourUnit();
    if (name == title(7))
        return task->Resources;
    return QString();
}

// The three filters have one signature so that appendTaskListRows() can take each of them as a
// plain function pointer; parameters a filter does not need stay unnamed. A finished task, with
// Percent 1.0, passes none of them.
bool isCritical(TLDocument *, TLTaskInfo *task, unsigned int) { return task->CriticalPath && task->Percent != 1.0; }

// Delayed means that both the start and the moment the progress has reached lie before today. If
// today is the 10th, a task begun on the 1st is listed when its progress reaches the 6th, but not
// when it reaches the 12th.
bool isDelayed(TLDocument *doc, TLTaskInfo *task, unsigned int today)
{
    return task->HideID == 0 && task->Percent != 1.0 && task->Start < today
        && TLTaskInfo::getTaskPercentFinishSecs(doc, task) < today;
}

// Without the test for 0, each unfinished task that has no baseline would count as behind. A
// finish exactly on the baseline is not behind.
bool isBehind(TLDocument *, TLTaskInfo *task, unsigned int)
{
    return task->HideID == 0 && task->Percent != 1.0 && task->BaseFinish != 0 && task->Finish > task->BaseFinish;
}

} // namespace

void ReportsView::updateVisibleColumns()
{
    TLDocument *doc = document();
    if (!doc)
        return;
    // Its columns may show late dates, slack and the critical flag: those an edit left due
    // are counted once, before the report reads them.
    doc->settleLateDates();
    int rowIndex = 0;
    for (int pos = 0; pos < doc->taskCount(); ++pos) {
        TLTaskInfo *task = doc->getTaskInfoAt(pos);
        if (!task || task->HideID != 0)
            continue;
        // The function captures rowIndex by reference, which works because appendRow() calls it
        // before returning. The counter may only move on afterwards.
        appendRow(rowIndex,
            [&](const QString &name, double &) -> QString { return visibleColumnText(doc, task, rowIndex, name); });
        ++rowIndex;
    }
}

// Common body of the three task lists: the filter decides which tasks get a row, and rows are
// numbered by matches, so the list has no gaps. The day limit is only passed through to the
// filter.
void ReportsView::appendTaskListRows(bool (*shows)(TLDocument *, TLTaskInfo *, unsigned int), unsigned int today)
{
    TLDocument *doc = document();
    if (!doc)
        return;
    int rowIndex = 0;
    for (int pos = 0; pos < doc->taskCount(); ++pos) {
        TLTaskInfo *task = doc->getTaskInfoAt(pos);
        if (!task || !shows(doc, task, today))
            continue;
        appendRow(rowIndex, [&](const QString &name, double &) -> QString { return taskListText(doc, task, name); });
        ++rowIndex;
    }
}

void ReportsView::updateCriticalTasks()
{
    // The filter reads the critical flag, which an edit may have left due. The other two lists do
    // not use it and skip this step.
    if (TLDocument *doc = document())
        doc->settleLateDates();
    appendTaskListRows(isCritical, 0);
}

void ReportsView::updateDelayTasks()
{
    // Local midnight at the start of today, in the seconds that isDelayed() compares with.
    // Progress that reaches exactly 00:00 today is not delayed.
    appendTaskListRows(isDelayed, unsigned(QDateTime(Clock::today(), QTime(0, 0)).toSecsSinceEpoch()));
}

void ReportsView::updateBehindTasks() { appendTaskListRows(isBehind, 0); }
