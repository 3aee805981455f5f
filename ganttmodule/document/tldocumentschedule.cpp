// The document's side of the chart layout and the full reschedule.
#include "document/tldocument.h"

#include "model/tllocaldays.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

void TLDocument::updateAllTaskFirstWidth()
{
    if (!m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    if (!m_keepPercentFinishes) {
        for (TLTaskInfo *task : qAsConst(m_taskList))
            TLTaskInfo::updateOneTaskFirstWidth(this, task);
        return;
    }
    m_percentFinishes.resize(m_taskList.size());
    for (int pos = 0; pos < m_taskList.size(); ++pos) {
        TLTaskInfo *task = m_taskList.at(pos);
        if (!task)
            continue;
        // As updateOneTaskFirstWidth, with the end of the completed part worked out
        // once while the task's dates, progress and unit stay as they were.
        PercentFinish &kept = m_percentFinishes[pos];
        if (kept.task != task || kept.start != task->Start || kept.finish != task->Finish
            || !(kept.percent == task->Percent) || kept.unit != task->DurationUnits) {
            kept.task = task;
            kept.start = task->Start;
            kept.finish = task->Finish;
            kept.percent = task->Percent;
            kept.unit = task->DurationUnits;
            kept.at = TLTaskInfo::getTaskPercentFinishSecs(this, task);
        }
        const double x = m_taskCollection->positionFromSecs(kept.at);
        task->FirstWidth = qMax(x - task->BarBegin.x(), 0.0);
    }
}

void TLDocument::updateAllSummaryPercent()
{
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    // Sub-tasks follow their summary in the list: from the end, every summary comes
    // after the summaries below it, so one pass settles all of them. Walking up from
    // every summary instead would redo each ancestor once per summary below it.
    for (int pos = m_taskList.size() - 1; pos >= 0; --pos) {
        TLTaskInfo *task = m_taskList.at(pos);
        if (task && task->isParent())
            task->updateSummaryPercent(this);
    }
}

void TLDocument::layoutAll()
{
    if (!m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    // Nothing but the layout runs while the completed parts are kept: no task is
    // deleted and no working time changes meanwhile.
    m_keepPercentFinishes = true;
    m_percentFinishes.clear();
    m_taskCollection->updateTaskCollection();
    m_keepPercentFinishes = false;
    m_percentFinishes.clear();
    m_percentFinishes.squeeze();
}

void TLDocument::rescheduleAll()
{
    if (!m_taskCollection)
        return;
    const TLLocalDays::ZoneHold zone;
    WorkingTime::Memo memo(this);
    if (WorkingTime::Memo::of(this) == &memo) {
        // About two spans and one walk per task, counted on generated plans: the
        // tables are sized once instead of grown on the way.
        memo.workDays.reserve(size_t(taskCount()) * 9 / 4);
        memo.walks.reserve(size_t(taskCount()));
    }
    layoutAll();
    rollUpAll();
    updateAllSummaryPercent();
    updateAllTaskEarlyLate();
}
