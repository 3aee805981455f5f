#ifndef TLSUMMARYPROGRESS_P_H
#define TLSUMMARYPROGRESS_P_H

// A summary's progress is the duration-weighted mean of its children's, so it moves when a
// child's span, unit, split points or progress move - also a child the edit never named:
// a successor pushed, a summary whose span followed it. Taken before an edit, this notes
// what each task's weight and progress are read from; after it, the summaries above every
// task whose values moved are rolled up again, nearest first, up as far as a summary's own
// values keep moving. What it gives is what a full pass over every summary gives, at the
// cost of a look at each task instead of a walk over working time for each.
// A task with assignments that the edit moved, pushed or stretched counts its cost and work
// again where it now lies (an elapsed unit counts the working days under it), and the
// summaries above it sum them again: the cost of a task never depends on the route that
// put it where it is.

#include "document/tldocument.h"
#include "model/tltaskinfo.h"

#include <QVector>

class TLSummaryProgress
{
public:
    explicit TLSummaryProgress(const TLDocument *doc)
    {
        if (!doc)
            return;
        m_tasks.reserve(doc->taskCount());
        for (const TLTaskInfo *task : doc->taskList())
            m_tasks.append(Values(task));
    }

    // True when it changed a summary's progress.
    bool rollUp(TLDocument *doc) const
    {
        if (!doc)
            return false;
        const QList<TLTaskInfo *> &tasks = doc->taskList();
        if (tasks.size() != m_tasks.size()) {
            // Rows came or went: their summaries are the outline edit's to find.
            doc->updateAllSummaryPercent();
            return true;
        }
        bool changed = false;
        QVector<bool> due(tasks.size(), false);
        QVector<bool> sumsDue(tasks.size(), false);
        // Sub-tasks follow their summary in the list: from the end, a summary is reached
        // after every task below it.
        for (int pos = tasks.size() - 1; pos >= 0; --pos) {
            TLTaskInfo *task = tasks.at(pos);
            if (!task)
                continue;
            const Values &was = m_tasks.at(pos);
            if (was.task != task) {
                doc->updateAllSummaryPercent();
                return true;
            }
            if (task->isParent() && (due.at(pos) || !was.same(task))) {
                const double percent = task->Percent;
                task->updateSummaryPercent(doc);
                changed = changed || task->Percent != percent;
            }
            bool sumsMoved = false;
            if (task->isParent() && sumsDue.at(pos)) {
                const double cost = task->Cost;
                const double work = task->Work;
                const double remaining = task->RemainingCost;
                task->sumCostsOfSubTasks(doc);
                sumsMoved = task->Cost != cost || task->Work != work || task->RemainingCost != remaining;
            } else if (!was.same(task)) {
                sumsMoved = task->recountWhereItLies(doc);
            }
            if (task->ParentID == 0 || (was.same(task) && !sumsMoved))
                continue;
            const int parent = doc->getPosByID(task->ParentID);
            if (parent < 0 || parent >= pos)
                continue;
            if (!was.same(task))
                due[parent] = true;
            if (sumsMoved)
                sumsDue[parent] = true;
        }
        return changed;
    }

    // Whether any task's span, working time, unit, split points, progress, work or cost moved
    // since: an edit that moved none of them has nothing to record.
    bool changed(const TLDocument *doc) const
    {
        const QList<TLTaskInfo *> &tasks = doc->taskList();
        if (tasks.size() != m_tasks.size())
            return true;
        for (int pos = 0; pos < tasks.size(); ++pos) {
            const TLTaskInfo *task = tasks.at(pos);
            const Values &was = m_tasks.at(pos);
            if (was.task != task || (task && (!was.same(task) || task->Work != was.work || task->Cost != was.cost)))
                return true;
        }
        return false;
    }

private:
    struct Values
    {
        Values() = default;
        explicit Values(const TLTaskInfo *t)
            : task(t)
            , start(t ? t->Start : 0)
            , finish(t ? t->Finish : 0)
            , unit(t ? t->DurationUnits : 0)
            , duration(t ? t->DurationSecs : 0)
            , percent(t ? t->Percent : 0.0)
            , splits(t ? t->SplitPointList : QList<unsigned int>())
            , work(t ? t->Work : 0.0)
            , cost(t ? t->Cost : 0.0)
        {
        }
        bool same(const TLTaskInfo *t) const
        {
            return t->Start == start && t->Finish == finish && t->DurationUnits == unit && t->DurationSecs == duration
                && t->Percent == percent && t->SplitPointList == splits;
        }
        const TLTaskInfo *task = nullptr;
        unsigned int start = 0;
        unsigned int finish = 0;
        unsigned int unit = 0;
        unsigned int duration = 0;
        double percent = 0.0;
        QList<unsigned int> splits;
        double work = 0.0;
        double cost = 0.0;
    };
    QVector<Values> m_tasks;
};

#endif
