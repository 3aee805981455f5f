#ifndef SCHEDULERUN_P_H
#define SCHEDULERUN_P_H

#include "model/tllocaldays.h"
#include "model/workmemo_p.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class TLDocumentBase;
class TLTaskCollection;
class TLTaskInfo;

// One propagation of task moves. Its steps run depth first from a stack on the heap,
// so that a chain of a hundred thousand successors costs memory, not call stack. A step
// that would call another operation and then go on schedules both with call(): they run
// in that order once the step returns, before anything scheduled earlier — the order of
// plain nested calls. While a run lives, moved tasks defer the full chart layout.
class ScheduleRun
{
public:
    explicit ScheduleRun(TLTaskCollection *collection);
    ~ScheduleRun();
    ScheduleRun(const ScheduleRun &) = delete;
    ScheduleRun &operator=(const ScheduleRun &) = delete;

    void call(std::function<void()> step) { m_pending.push_back(std::move(step)); }
    // A task that must be held behind its predecessors: once the edit's own moves are done,
    // the one forward pass (TLTaskCollection::settleFrom) places it and everything it
    // reaches.
    void seed(TLTaskInfo *task);
    // Runs the steps, then the pass over the seeds, until neither is left.
    void drain();

    TLTaskCollection *collection() const { return m_collection; }
    TLDocumentBase *document() const { return m_document; }
    // Links and parents checked on loading never loop, but a propagation must end even
    // on data that does: it stops after a number of steps no acyclic plan comes near.
    bool exhausted() const { return m_budget <= 0; }

    // With "Keep the time interval between linked tasks unchanged", a lag is measured
    // between the dates the tasks had before the edit, whichever step moves them: each
    // task's first dates in the run are noted before its first move.
    void noteBefore(const TLTaskInfo *task, unsigned int start, unsigned int finish);
    bool hasBefore(const TLTaskInfo *task) const;
    // Where the successor keeps its lag behind pred, whose finish the edit moved later; 0
    // when it has none to keep (the setting off, a finish not later, a link the edit made).
    unsigned int keptRelease(const TLTaskInfo *pred, const TLTaskInfo *succ) const;
    // Where the successor keeps the interval it had behind pred, whether or not the edit
    // moved pred: a successor pulled back keeps at least the interval after every
    // predecessor. 0 when it has none to keep (the setting off, a link the edit made).
    unsigned int keptInterval(const TLTaskInfo *pred, const TLTaskInfo *succ) const;
    // A task a predecessor's earlier finish pulled back by its kept interval: the sub-tasks
    // it carries stay as far from their own predecessors as they were.
    void notePulledBack(const TLTaskInfo *task) { m_pulledBack.insert(task); }
    bool pulledBack(const TLTaskInfo *task) const { return m_pulledBack.contains(task); }
    unsigned int startBefore(const TLTaskInfo *task) const;
    unsigned int finishBefore(const TLTaskInfo *task) const;
    bool keepsLags() const { return m_keepLags; }

private:
    void flushPending();
    bool datesBefore(const TLTaskInfo *task, unsigned int &start, unsigned int &finish) const;

    TLLocalDays::ZoneHold m_zoneHold; // every step converts dates; the zone stays
    TLTaskCollection *m_collection;
    TLDocumentBase *m_document;
    // A push measures each task it moves in its new place, and no working time changes
    // while it runs: a long one walks the day's slots from tables, as a full pass does. Made
    // once the run has taken some steps, since filling the tables would cost a short run
    // (a link, one task moved) more than it saves.
    std::optional<WorkingTime::Memo> m_memo;
    qint64 m_steps = 0;
    std::vector<std::function<void()>> m_stack;
    std::vector<std::function<void()>> m_pending;
    QVector<TLTaskInfo *> m_seeds;
    qint64 m_budget;
    bool m_keepLags = false;
    QHash<const TLTaskInfo *, QPair<unsigned int, unsigned int>> m_before;
    QSet<const TLTaskInfo *> m_pulledBack;
};

// The steps of the propagation; each schedules the work that follows its own moves.
namespace Schedule {
// The successor moved to the first working time after its predecessor (and after every
// other predecessor of it and of its summaries), its splits along; nothing else follows.
void placeAfter(ScheduleRun &run, TLTaskInfo *pred, TLTaskInfo *succ);
// The task moved to start at the first working time from a task time (a predecessor's
// finish and a lag past it), its splits along; nothing else follows.
void placeAt(ScheduleRun &run, TLTaskInfo *succ, unsigned int start);
// Where a successor keeps the interval it had behind its predecessor's finish (the working
// time from wasFinish to wasStart, to the second) once that finish moved to newFinish.
unsigned int keptLagStart(TLDocumentBase *doc, unsigned int wasFinish, unsigned int wasStart, unsigned int newFinish);
void compare(ScheduleRun &run, TLTaskInfo *pred, TLTaskInfo *succ, unsigned int oldFinish, bool *pushed);
void updateMoveAfter(ScheduleRun &run, TLTaskInfo *task, double x);
// The same for a task moved to start at a task time, to the second (moveToTime).
void moveAfterTo(ScheduleRun &run, TLTaskInfo *task, unsigned int t);
// What follows a task's move: its successors compared with its old finish, its summaries
// and sub-tasks, and the predecessors the settings pull along.
void afterMove(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart, unsigned int oldFinish, bool moved);
void recalculateTask(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart);
void moveAllSubTask(ScheduleRun &run, TLTaskInfo *summary, unsigned int oldStart);
// The first half of moveAllSubTask: the sub-tasks of a summary moved from oldStart, each
// keeping its working time from the summary's start, and the summaries inside spanning
// them; nothing else follows. Returns the sub-tasks it moved, in outline order.
QList<unsigned int> carrySubTasks(ScheduleRun &run, TLTaskInfo *summary, unsigned int oldStart);
void spanChildren(ScheduleRun &run, TLTaskInfo *summary, bool checkLinks);
void spanAncestors(ScheduleRun &run, TLTaskInfo *task);
// What the full layout does at each summary: it spans its sub-tasks, it is held after its
// predecessors (a summary's start is its earliest sub-task's, so each sub-task is) and
// its successors are held after it.
void settleSummary(ScheduleRun &run, TLTaskInfo *summary);
void moveBackDependOnTask(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart);
void updateDependonTask(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart);
} // namespace Schedule

#endif
