// How a change of one task's dates travels. The edit's own moves run here: sub-tasks
// following a summary the user moved, summaries spanning their children, successors
// pulled back or kept at their lag and predecessors following a dragged task where the
// settings ask for it. A successor a link must hold back is seeded, and the one forward
// pass (TLTaskCollection::settleFrom) places it and everything it reaches, as opening and
// the full recompute place every task.
#include "model/schedulerun_p.h"

#include "model/scheduletime_p.h"
#include "model/tldocumentbase.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QSet>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>

using namespace ScheduleTime;

ScheduleRun::ScheduleRun(TLTaskCollection *collection)
    : m_collection(collection)
    , m_document(collection ? collection->document() : nullptr)
{
    const qint64 tasks = m_document ? m_document->taskCount() : 0;
    // Every step of an acyclic plan belongs to a move of some task along some link; a
    // few dozen steps per task is far more than the deepest plan needs.
    m_budget = 64 * (tasks + 16);
    m_keepLags = TLDocumentBase::s_config.m_isKeepTimeFromtask;
    if (m_collection)
        m_collection->beginDeferredLayout();
}

ScheduleRun::~ScheduleRun()
{
    if (m_collection)
        m_collection->endDeferredLayout();
}

void ScheduleRun::flushPending()
{
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it)
        m_stack.push_back(std::move(*it));
    m_pending.clear();
}

void ScheduleRun::seed(TLTaskInfo *task)
{
    // A task seeded twice is reached once.
    if (task)
        m_seeds.append(task);
}

void ScheduleRun::noteBefore(const TLTaskInfo *task, unsigned int start, unsigned int finish)
{
    if (m_keepLags && task && !m_before.contains(task))
        m_before.insert(task, { start, finish });
}

bool ScheduleRun::datesBefore(const TLTaskInfo *task, unsigned int &start, unsigned int &finish) const
{
    if (m_document && m_document->datesBeforeEdit(task, start, finish))
        return true;
    const auto it = m_before.constFind(task);
    if (it == m_before.cend())
        return false;
    start = it->first;
    finish = it->second;
    return true;
}

bool ScheduleRun::hasBefore(const TLTaskInfo *task) const
{
    unsigned int s = 0;
    unsigned int f = 0;
    return datesBefore(task, s, f);
}

unsigned int ScheduleRun::startBefore(const TLTaskInfo *task) const
{
    unsigned int s = task->Start;
    unsigned int f = task->Finish;
    datesBefore(task, s, f);
    return s;
}

unsigned int ScheduleRun::finishBefore(const TLTaskInfo *task) const
{
    unsigned int s = task->Start;
    unsigned int f = task->Finish;
    datesBefore(task, s, f);
    return f;
}

unsigned int ScheduleRun::keptRelease(const TLTaskInfo *pred, const TLTaskInfo *succ) const
{
    if (!m_keepLags || !m_document)
        return 0;
    unsigned int s = 0;
    unsigned int was = 0;
    if (!datesBefore(pred, s, was) || pred->Finish <= was)
        return 0;
    return keptInterval(pred, succ);
}

unsigned int ScheduleRun::keptInterval(const TLTaskInfo *pred, const TLTaskInfo *succ) const
{
    if (!m_keepLags || !m_document || !pred || !m_document->linkedBeforeEdit(pred, succ))
        return 0;
    // A predecessor without working time ends a second after its start and lets its
    // successors start with it: the interval runs from its start.
    const auto release
        = [](unsigned int start, unsigned int finish) { return qint64(finish) - start <= 1 ? start : finish; };
    unsigned int s = pred->Start;
    unsigned int f = pred->Finish;
    datesBefore(pred, s, f);
    return Schedule::keptLagStart(m_document, release(s, f), startBefore(succ), release(pred->Start, pred->Finish));
}

void ScheduleRun::drain()
{
    flushPending();
    while (!m_stack.empty() || !m_seeds.isEmpty()) {
        if (m_stack.empty()) {
            if (m_budget <= 0 || !m_collection || m_collection->propagationStopped()) {
                m_seeds.clear();
                return;
            }
            const QVector<TLTaskInfo *> seeds = std::exchange(m_seeds, {});
            m_collection->settleFrom(*this, seeds);
            flushPending();
            continue;
        }
        if (m_budget <= 0 || (m_collection && m_collection->propagationStopped())) {
            m_stack.clear();
            m_pending.clear();
            return;
        }
        --m_budget;
        constexpr qint64 memoAfterSteps = 256;
        if (++m_steps == memoAfterSteps && m_document)
            m_memo.emplace(m_document);
        std::function<void()> step = std::move(m_stack.back());
        m_stack.pop_back();
        step();
        flushPending();
    }
}

namespace {
TLTaskInfo *byId(TLDocumentBase *doc, unsigned int id) { return doc->getTaskInfoByID(id); }

int pixel(double x) { return std::isfinite(x) ? int(qBound(double(INT_MIN), std::trunc(x), double(INT_MAX))) : 0; }

// A successor pulled back to its predecessor's finish takes its splits, sub-tasks and
// summaries along, then its own successors are checked with the finish it had, so that
// its own lag-free successors follow.
void pullToPredecessor(ScheduleRun &run, TLTaskInfo *pred, TLTaskInfo *succ)
{
    TLDocumentBase *doc = run.document();
    const unsigned int s0 = succ->Start;
    const unsigned int f0 = succ->Finish;
    run.noteBefore(succ, s0, f0);
    Schedule::placeAfter(run, pred, succ);
    if (succ->isParent()) {
        run.call([&run, succ, s0] { Schedule::moveAllSubTask(run, succ, s0); });
        // Its span is then its sub-tasks' as they landed, as a full layout finds it: a
        // sub-task without working time lands a second after its start, not where the
        // summary's own working span ends.
        run.call([&run, succ] { Schedule::spanChildren(run, succ, false); });
    }
    // A task at the top of the outline has no summary to span it.
    if (succ->ParentID != 0)
        run.call([&run, succ] { Schedule::spanAncestors(run, succ); });
    for (unsigned int id : qAsConst(succ->Depends)) {
        if (TLTaskInfo *next = byId(doc, id))
            run.call([&run, succ, next, f0] { Schedule::compare(run, succ, next, f0, nullptr); });
    }
}

// lag is NaN when it was not measured yet: measuring walks the working days from the
// old finish, so it is done only when the pull-back needs it.
void pushOrPull(ScheduleRun &run, TLTaskInfo *pred, TLTaskInfo *succ, unsigned int oldFinish, double lag, bool *pushed)
{
    // Held back as the forward pass holds every task: by the time the link lets it start,
    // a file's lag included, once the edit's own moves are done.
    TLDocumentBase *doc = run.document();
    const qint64 release = succ->m_looseLinks.isEmpty()
        ? qint64(pred->Finish)
        : TLTaskCollection::linkRelease(doc, pred, succ, doc->linkMinutesPerDay());
    if (qint64(succ->Start) < release) {
        run.seed(succ);
        if (pushed)
            *pushed = true;
        return;
    }
    // Pulled back only behind a finish that moved earlier: a drag that left its bar where it
    // was moves none of its successors.
    if (!TLDocumentBase::s_config.m_isChangDelaytime || oldFinish == 0 || pred->Finish >= oldFinish)
        return;
    if (std::isnan(lag))
        lag = TLTaskCollection::linkLag(run.document(), oldFinish, succ->Start);
    if (lag == 0.0)
        pullToPredecessor(run, pred, succ);
}
} // namespace

void Schedule::placeAfter(ScheduleRun &run, TLTaskInfo *pred, TLTaskInfo *succ)
{
    // At the predecessor's finish itself, to the second: its bar's end on the chart lies on
    // a whole pixel, which at a coarse scale spans hours, and reads back to the minute.
    // A predecessor without working time ends a second after its start: it is started with.
    const bool noWork = qint64(pred->Finish) - pred->Start <= 1;
    succ->moveToTime(run.document(), noWork ? pred->Start : pred->Finish, nullptr);
}

void Schedule::placeAt(ScheduleRun &run, TLTaskInfo *succ, unsigned int start)
{
    succ->moveToTime(run.document(), start, nullptr);
}

unsigned int Schedule::keptLagStart(
    TLDocumentBase *doc, unsigned int wasFinish, unsigned int wasStart, unsigned int newFinish)
{
    // Without a lag, the finish itself: the task placed there starts where work starts again
    // (TLTaskInfo::moveToTime), as a push places it. Otherwise the working time between them
    // to the second, by the clock that places tasks: the link panel shows it to a tenth of a
    // working day (linkLag), and kept as shown, an hour came back as 48 minutes.
    if (wasStart <= wasFinish)
        return newFinish;
    return qMax(newFinish, TLTaskInfo::carriedBy(doc, wasStart, wasFinish, newFinish));
}

void Schedule::compare(ScheduleRun &run, TLTaskInfo *pred, TLTaskInfo *succ, unsigned int oldFinish, bool *pushed)
{
    TLDocumentBase *doc = run.document();
    TLTaskCollection *c = run.collection();
    if (!pred || !succ || !doc || !c || pred->Depends.isEmpty())
        return;
    // The lag is that of the successor's start before anything moves, in working days
    // (linkLag), so the successor keeps the same lag at every zoom.
    double lag = std::numeric_limits<double>::quiet_NaN();
    // The predecessor's finish before the edit, whichever step moved it since.
    if (run.keepsLags() && run.hasBefore(pred))
        oldFinish = run.finishBefore(pred);
    if (oldFinish != 0 && TLDocumentBase::s_config.m_isKeepTimeFromtask && pred->Finish != oldFinish
        && doc->linkedBeforeEdit(pred, succ)) {
        // Measured from where the successor was before the edit: an earlier step of it may
        // have moved it already.
        const unsigned int wasStart = run.startBefore(succ);
        lag = TLTaskCollection::linkLag(doc, oldFinish, wasStart);
        // Later or earlier by the working time the finish moved: the lag is kept in working
        // time, not lengthened or shortened by the weekends the calendar time of the move
        // would step over.
        // Measured from where the predecessor let it start, before and now: a task without
        // working time lets its successors start with it.
        unsigned int start
            = run.hasBefore(pred) ? run.keptInterval(pred, succ) : keptLagStart(doc, oldFinish, wasStart, pred->Finish);
        // Every other predecessor keeps its own interval too, moved or not: the successor
        // follows the one that lets it start last. Pulled back after one predecessor, it
        // went up to the finish of another that had not moved, and its interval was gone.
        for (unsigned int id : qAsConst(succ->Predecessors)) {
            const TLTaskInfo *q = byId(doc, id);
            if (q && q != pred)
                start = qMax(start, run.keptInterval(q, succ));
        }
        if (pred->Finish < oldFinish)
            run.notePulledBack(succ);
        // The time itself, to the second: not a position of the chart, which reads back
        // to the clock's minute.
        run.call([&run, succ, start] { moveAfterTo(run, succ, start); });
    } else if (oldFinish != 0 && run.keepsLags() && pred->Finish == oldFinish && run.hasBefore(succ)
        && succ->Start != run.startBefore(succ) && doc->linkedBeforeEdit(pred, succ)) {
        // The finish is back where it was (a dragged summary spans its sub-tasks again, and
        // they stayed; a summary that took a sub-task spans less once its other sub-tasks
        // settle): a successor an earlier step pulled after it or pushed past it returns,
        // its lag kept. The pass holds it behind its other predecessors, and those of its
        // summaries, as it holds every task. A summary pushed later is not moved back: its
        // start is its sub-tasks', and what pushed it came through them.
        const unsigned int start = run.startBefore(succ);
        if (start > succ->Start || !succ->isParent()) {
            run.call([&run, succ, start] {
                moveAfterTo(run, succ, start);
                run.seed(succ);
            });
        }
    }
    run.call([&run, pred, succ, oldFinish, lag, pushed] { pushOrPull(run, pred, succ, oldFinish, lag, pushed); });
}

void Schedule::updateMoveAfter(ScheduleRun &run, TLTaskInfo *task, double x)
{
    TLDocumentBase *doc = run.document();
    TLTaskCollection *c = run.collection();
    if (!task || !doc || !c)
        return;
    const unsigned int oldStart = task->Start;
    const unsigned int oldFinish = task->Finish;
    const bool moved = c->isStrechOrMoveToChange(doc, task, pixel(x), false) || TLTaskInfo::s_isSetTime
        || !task->SplitPointList.isEmpty();
    if (moved)
        task->moveToStop(doc, x, nullptr, true);
    afterMove(run, task, oldStart, oldFinish, moved);
}

void Schedule::moveAfterTo(ScheduleRun &run, TLTaskInfo *task, unsigned int t)
{
    TLDocumentBase *doc = run.document();
    if (!task || !doc || !run.collection())
        return;
    const unsigned int oldStart = task->Start;
    const unsigned int oldFinish = task->Finish;
    task->moveToTime(doc, t, nullptr);
    afterMove(run, task, oldStart, oldFinish, task->Start != oldStart);
}

void Schedule::afterMove(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart, unsigned int oldFinish, bool moved)
{
    TLDocumentBase *doc = run.document();
    run.noteBefore(task, oldStart, oldFinish);
    for (unsigned int id : qAsConst(task->Depends)) {
        if (TLTaskInfo *next = byId(doc, id))
            run.call([&run, task, next, oldFinish] { compare(run, task, next, oldFinish, nullptr); });
    }
    if (moved)
        run.call([&run, task, oldStart] { recalculateTask(run, task, oldStart); });
    if (task->isParent()) {
        // Sub-tasks held back by predecessors outside the summary may have moved apart
        // from it: their summaries span them again.
        run.call([&run, task] {
            TLDocumentBase *doc = run.document();
            QList<unsigned int> ids;
            run.collection()->subIDListByTask(task, ids);
            const QSet<unsigned int> inside(ids.cbegin(), ids.cend());
            for (unsigned int id : qAsConst(ids)) {
                TLTaskInfo *d = byId(doc, id);
                if (!d)
                    continue;
                bool outside = false;
                for (unsigned int p : qAsConst(d->Predecessors)) {
                    if (!inside.contains(p) && byId(doc, p)) {
                        outside = true;
                        break;
                    }
                }
                if (!outside)
                    continue;
                QList<TLTaskInfo *> up;
                run.collection()->parentIDListByTask(d, up);
                for (TLTaskInfo *ancestor : qAsConst(up))
                    run.call([&run, ancestor] { spanChildren(run, ancestor, true); });
            }
        });
    }
    if (TLDocumentBase::s_config.m_isChangDelaytime && !TLDocumentBase::s_config.m_isKeepTimeFromtask)
        run.call([&run, task, oldStart] { moveBackDependOnTask(run, task, oldStart); });
}

void Schedule::recalculateTask(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart)
{
    if (!task || !run.document())
        return;
    if (task->isParent()) {
        run.call([&run, task, oldStart] { moveAllSubTask(run, task, oldStart); });
        // Its span is then its sub-tasks' as they landed, as a full layout finds it. Without
        // an old start nothing follows it (a stretch of the summary's own bar).
        if (oldStart != 0)
            run.call([&run, task] { spanChildren(run, task, true); });
    }
    run.call([&run, task] { spanAncestors(run, task); });
}

void Schedule::moveAllSubTask(ScheduleRun &run, TLTaskInfo *summary, unsigned int oldStart)
{
    TLDocumentBase *doc = run.document();
    const QList<unsigned int> ids = carrySubTasks(run, summary, oldStart);
    for (unsigned int id : ids) {
        TLTaskInfo *d = byId(doc, id);
        if (!d)
            continue;
        for (unsigned int sid : qAsConst(d->Depends)) {
            TLTaskInfo *s = byId(doc, sid);
            if (!s)
                continue;
            // Pushed as any link is: from the sub-task's finish in task time (a milestone's
            // bar may be drawn off it, a snapped move to the bar's end left it short of or
            // past the finish), after every other predecessor of the successor.
            run.call([&run, d, s] { compare(run, d, s, 0, nullptr); });
        }
    }
}

QList<unsigned int> Schedule::carrySubTasks(ScheduleRun &run, TLTaskInfo *summary, unsigned int oldStart)
{
    TLDocumentBase *doc = run.document();
    TLTaskCollection *c = run.collection();
    // Without an old start there is no move to follow: measuring from 1970 would send
    // every sub-task decades ahead. Nor when the summary kept its start (a push within the
    // second a predecessor without working time ends): measured again, a sub-task that
    // starts after days off would come back at the end of the working day before them,
    // the same working time on another date.
    if (!summary || !doc || !c || oldStart == 0 || summary->Start == oldStart)
        return {};
    // Each sub-task keeps its working time from the summary's start, to the second: a
    // month or a year of the chart counts calendar days and drops a part day, so the
    // sub-task would land elsewhere at every scale.
    QList<unsigned int> ids;
    c->subIDListByTask(summary, ids);
    // Pulled back with a kept interval, a sub-task stays as far from its own predecessors
    // outside the summary as it was, as the summary does from its own.
    const bool holdIntervals = run.pulledBack(summary);
    const QSet<unsigned int> inside
        = holdIntervals ? QSet<unsigned int>(ids.cbegin(), ids.cend()) : QSet<unsigned int>();
    for (unsigned int id : qAsConst(ids)) {
        TLTaskInfo *d = byId(doc, id);
        if (!d)
            continue;
        run.noteBefore(d, d->Start, d->Finish);
        unsigned int t = TLTaskInfo::carriedBy(doc, d->Start, oldStart, summary->Start);
        if (holdIntervals) {
            for (unsigned int p : qAsConst(d->Predecessors)) {
                if (!inside.contains(p))
                    t = qMax(t, run.keptInterval(byId(doc, p), d));
            }
        }
        d->moveToTime(doc, t, summary);
    }
    // The summaries inside moved as blocks, each by its own working time, and may end
    // apart from their sub-tasks: each spans its sub-tasks again, the lowest first (the
    // list is in outline order), as the full layout finds them.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) {
        TLTaskInfo *d = byId(doc, *it);
        if (d && d->isParent())
            spanChildren(run, d, false);
    }
    return ids;
}

void Schedule::spanChildren(ScheduleRun &run, TLTaskInfo *summary, bool checkLinks)
{
    TLDocumentBase *doc = run.document();
    TLTaskCollection *c = run.collection();
    if (!summary || !doc || !c || summary->Childs.isEmpty())
        return;
    bool found = false;
    unsigned int s = 0;
    unsigned int f = 0;
    for (unsigned int id : qAsConst(summary->Childs)) {
        const TLTaskInfo *child = byId(doc, id);
        if (!child)
            continue;
        if (!found) {
            s = child->Start;
            f = child->Finish;
            found = true;
        } else {
            s = qMin(s, child->Start);
            f = qMax(f, child->Finish);
        }
    }
    if (!found || s == 0 || f == 0)
        return;
    const unsigned int oldStart = summary->Start;
    run.noteBefore(summary, oldStart, summary->Finish);
    summary->Start = s;
    summary->Finish = f;
    summary->setDurationSecs(TLTaskInfo::durationSecs(doc, s, f, summary->DurationUnits));
    const unsigned int bx = bounded(qint64(std::trunc(c->positionFromSecs(s))));
    const unsigned int ex = bounded(qint64(std::trunc(c->positionFromSecs(f))));
    summary->BarBegin.setX(bx);
    summary->BarEnd.setX(ex);
    summary->CountWidth = double(ex) - double(bx);
    c->taskSpanned(summary, oldStart);
    if (!checkLinks)
        return;
    for (unsigned int id : qAsConst(summary->Depends)) {
        if (TLTaskInfo *next = byId(doc, id))
            run.call([&run, summary, next] { compare(run, summary, next, 0, nullptr); });
    }
}

void Schedule::settleSummary(ScheduleRun &run, TLTaskInfo *summary)
{
    TLDocumentBase *doc = run.document();
    if (!summary || !doc || !run.collection() || summary->Childs.isEmpty())
        return;
    spanChildren(run, summary, false);
    for (unsigned int id : qAsConst(summary->Predecessors)) {
        TLTaskInfo *pred = byId(doc, id);
        if (pred && pred != summary)
            run.call([&run, pred, summary] { compare(run, pred, summary, 0, nullptr); });
    }
    for (unsigned int id : qAsConst(summary->Depends)) {
        if (TLTaskInfo *next = byId(doc, id))
            run.call([&run, summary, next] { compare(run, summary, next, 0, nullptr); });
    }
}

void Schedule::spanAncestors(ScheduleRun &run, TLTaskInfo *task)
{
    if (!task || !run.collection())
        return;
    QList<TLTaskInfo *> up;
    run.collection()->parentIDListByTask(task, up);
    for (TLTaskInfo *ancestor : qAsConst(up))
        run.call([&run, ancestor] { spanChildren(run, ancestor, true); });
}

void Schedule::moveBackDependOnTask(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart)
{
    TLDocumentBase *doc = run.document();
    if (!task || !doc || !run.collection() || task->Predecessors.isEmpty())
        return;
    // Only a task that went earlier takes its predecessors back: one that stayed (held by
    // them) or went later leaves them where they are.
    const unsigned int to = task->Start;
    if (to >= oldStart)
        return;
    for (unsigned int id : qAsConst(task->Predecessors)) {
        TLTaskInfo *p = byId(doc, id);
        if (!p)
            break;
        run.call([&run, p, oldStart, to] {
            TLDocumentBase *doc = run.document();
            if (TLTaskCollection::linkLag(doc, p->Finish, oldStart) != 0.0)
                return;
            // Back by the working time the task moved, in task time: it still ends where the
            // task starts, and the delay between them stays none. Sent to start at its own
            // finish, it went its whole duration later and pushed the task after it.
            moveAfterTo(run, p, TLTaskInfo::carriedBy(doc, p->Start, oldStart, to));
        });
    }
}

void Schedule::updateDependonTask(ScheduleRun &run, TLTaskInfo *task, unsigned int oldStart)
{
    TLDocumentBase *doc = run.document();
    if (!task || !doc || !run.collection() || !TLDocumentBase::s_config.m_isKeepTimeFromtask)
        return;
    // The task's own lags are measured from where the drag took it from.
    run.noteBefore(task, oldStart, TLTaskInfo::carriedBy(doc, task->Finish, task->Start, oldStart));
    for (unsigned int id : qAsConst(task->Predecessors)) {
        TLTaskInfo *p = byId(doc, id);
        if (!p)
            continue;
        run.call([&run, task, p, oldStart] {
            TLDocumentBase *doc = run.document();
            // Only an unstarted predecessor that ended right where the task started.
            if (TLTaskCollection::linkLag(doc, p->Finish, oldStart) != 0.0 || p->Percent != 0.0)
                return;
            const unsigned int ps = p->Start;
            const unsigned int pf = p->Finish;
            run.noteBefore(p, ps, pf);
            // It keeps its working time and ends where the task now starts, in task time:
            // moved by the working time the task moved by (a finish a clock second short of
            // the task's start keeps that second).
            p->moveToTime(doc, TLTaskInfo::carriedBy(doc, ps, oldStart, task->Start), nullptr);
            // Held back by its own predecessors, it takes the task along behind it.
            if (p->Finish > task->Start)
                run.call([&run, task, p] { moveAfterTo(run, task, p->Finish); });
            if (!p->Predecessors.isEmpty())
                run.call([&run, p, ps] { updateDependonTask(run, p, ps); });
            if (p->isParent() && p->Start != ps) {
                // Its sub-tasks go with it and push their own successors.
                run.call([&run, p, ps] { moveAllSubTask(run, p, ps); });
                run.call([&run, p] { spanChildren(run, p, false); });
            }
            if (p->ParentID != 0)
                run.call([&run, p] { spanAncestors(run, p); });
            for (unsigned int sid : qAsConst(p->Depends)) {
                if (TLTaskInfo *next = byId(doc, sid))
                    run.call([&run, p, next] { compare(run, p, next, 0, nullptr); });
            }
        });
    }
}
