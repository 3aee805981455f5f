// The one forward pass over the links. Every task that starts before a predecessor lets it
// is placed after it by the rule of a link push, each task once, in an order where
// everything that can hold a task back comes first. A plan read from a file and the full
// recompute run it over every task; an edit runs it over what the edit reaches: the tasks
// it changed, their summaries, and every successor of those, transitively.
#include "model/tltaskcollection.h"

#include "model/schedulerun_p.h"
#include "model/settlegraph_p.h"
#include "model/tldocumentbase.h"
#include "model/tlmsretained.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

#include <QVector>

#include <optional>
#include <utility>

qint64 TLTaskCollection::linkRelease(
    TLDocumentBase *doc, const TLTaskInfo *pred, const TLTaskInfo *succ, double minutesPerDay)
{
    // A link read with a lag lets its task start that much working time after the
    // predecessor's finish; one of another type, or with a lead, leaves the task where the
    // file has it.
    if (succ->m_looseLinks.isEmpty())
        return pred->Finish;
    const TLMsLink *link = succ->looseLinkFrom(pred);
    if (!link)
        return pred->Finish;
    if (!link->holdsBack())
        return -1;
    return startAfterLag(doc, pred->Finish, link->workDays(minutesPerDay));
}

template <class PosOf>
int TLTaskCollection::settleOver(const QList<TLTaskInfo *> &tasks, PosOf posOf, const SettleRules &rules,
    ScheduleRun *given, const QVector<char> &changed, const QVector<char> &whole)
{
    const int n = tasks.size();
    SettleGraph graph(tasks, posOf);
    // Begun at the first move, after the bars it measures from are laid for the axis: a
    // pass over the whole plan that moves nothing leaves the document exactly as it was
    // read, bars included. The bars of the tasks it moves are laid once, at its end;
    // meanwhile a moved task's bar stays where it was, before its new dates, and the push
    // takes the task past its predecessor's finish all the same. An edit's pass runs in the
    // edit's own propagation, which lays bars as it goes.
    std::optional<ScheduleRun> own;
    const auto run = [&]() -> ScheduleRun & {
        if (given)
            return *given;
        if (!own) {
            updateRageAndTaskPoint();
            own.emplace(this);
            m_settling = true;
        }
        return *own;
    };
    const auto keeps = [&rules](const TLTaskInfo *task) { return rules.keepsDates && rules.keepsDates(task); };

    // The predecessor that lets a task start last among those it must follow, its
    // summaries' included: the one the task is placed after, and the time it lets the task
    // start at (its finish, or later by the link's lag).
    QVector<TLTaskInfo *> latest(n, nullptr);
    QVector<unsigned int> released(n, 0);
    // Whether anything under a summary moved, so that only such summaries are spanned
    // again and a summary of a file that needed nothing keeps its own dates. The tasks an
    // edit changed count as moved.
    QVector<char> movedBelow = changed.isEmpty() ? QVector<char>(n, 0) : changed;
    int moved = 0;
    graph.walk([&](int s) {
        const bool exit = s >= n;
        const int i = exit ? s - n : s;
        TLTaskInfo *task = tasks.at(i);
        TLTaskInfo *parent = task->ParentID ? m_document->getTaskInfoByID(task->ParentID) : nullptr;
        const int parentPos = parent ? posOf(parent->ID) : -1;
        if (!exit) {
            TLTaskInfo *after = parentPos >= 0 ? latest.at(parentPos) : nullptr;
            unsigned int release = parentPos >= 0 ? released.at(parentPos) : 0;
            for (unsigned int id : qAsConst(task->Predecessors)) {
                TLTaskInfo *p = m_document->getTaskInfoByID(id);
                if (!p || p == task)
                    continue;
                qint64 at = rules.releaseOf ? rules.releaseOf(p, task) : qint64(p->Finish);
                // An edit that moved the predecessor's finish later keeps the successor the
                // lag it had, where the setting asks for it.
                if (at >= 0 && given)
                    at = qMax<qint64>(at, given->keptRelease(p, task));
                if (at >= 0 && (!after || at > release)) {
                    after = p;
                    release = unsigned(at);
                }
            }
            latest[i] = after;
            released[i] = release;
            // A summary held back moves as a block when the rules say so, its sub-tasks
            // keeping their working time from its start; otherwise each sub-task is held
            // back on its own, as it passes. So is one an edit reached only from a sub-task:
            // it starts early because of what that sub-task did, not because a link holds it.
            const bool placed
                = !task->isParent() || (rules.summaries == SettleRules::AsBlock && (whole.isEmpty() || whole.at(i)));
            if (placed && after && task->Start < release && !keeps(task)) {
                ScheduleRun &r = run();
                const unsigned int oldStart = task->Start;
                r.noteBefore(task, task->Start, task->Finish);
                if (release > after->Finish)
                    Schedule::placeAt(r, task, release);
                else
                    Schedule::placeAfter(r, after, task);
                if (task->Start != oldStart) {
                    if (task->isParent())
                        Schedule::carrySubTasks(r, task, oldStart);
                    ++moved;
                    movedBelow[i] = 1;
                }
            }
        } else if (movedBelow.at(i) && (given || own)) {
            Schedule::spanChildren(run(), task, false);
        }
        // A task without sub-tasks has passed its exit too.
        if ((exit || !task->isParent()) && movedBelow.at(i) && parentPos >= 0)
            movedBelow[parentPos] = 1;
    });
    // Steps left waiting stand on links that loop through a summary: their tasks keep
    // the dates they were read with.
    if (own) {
        m_settling = false;
        m_layoutPending = false;
        own.reset();
        updateRageAndTaskPoint();
    }
    return moved;
}

int TLTaskCollection::settleLinks(const SettleRules &rules)
{
    if (!m_document)
        return 0;
    const WorkingTime::Memo memo(m_document);
    const TLDocumentBase *doc = m_document;
    return settleOver(
        m_document->taskList(), [doc](unsigned int id) { return doc->getPosByID(id); }, rules, nullptr, {}, {});
}

int TLTaskCollection::settleFrom(ScheduleRun &run, const QVector<TLTaskInfo *> &seeds)
{
    if (!m_document || seeds.isEmpty())
        return 0;
    // What the edit reaches: the tasks it changed, the sub-tasks of a summary it changed
    // or a link holds back, and from each of these their successors and summaries, over
    // and over. A summary reached from one of its sub-tasks spans them again and passes
    // its successors on; its other sub-tasks stay out of the pass.
    //
    // Each reached task's place in `reached`, by its place in the plan: a table the size of
    // the plan costs less to fill than a hash of a long push's tasks. It is kept between
    // passes and only the places a pass filled are cleared, so that many short pushes (one
    // a link) cost what they reach, not the plan's size each.
    QVector<int> local = std::exchange(m_settleLocal, {});
    if (local.size() != m_document->taskCount())
        local.fill(-1, m_document->taskCount());
    QVector<int> filled;
    const auto localOf = [this, &local](unsigned int id) {
        const int at = m_document->getPosByID(id);
        return at >= 0 && at < local.size() ? local.at(at) : -1;
    };
    QList<TLTaskInfo *> reached;
    QVector<char> down;
    QVector<int> queue;
    const auto reach = [&](TLTaskInfo *task, bool intoSubTasks) {
        const int at = task ? m_document->getPosByID(task->ID) : -1;
        if (at < 0 || at >= local.size())
            return;
        const int i = local.at(at);
        if (i < 0) {
            local[at] = reached.size();
            filled.append(at);
            queue.append(reached.size());
            reached.append(task);
            down.append(intoSubTasks);
        } else if (intoSubTasks && !down.at(i)) {
            down[i] = 1;
            queue.append(i);
        }
    };
    for (TLTaskInfo *task : seeds)
        reach(task, true);
    for (int q = 0; q < queue.size(); ++q) {
        const int i = queue.at(q);
        TLTaskInfo *task = reached.at(i);
        for (unsigned int id : qAsConst(task->Depends))
            reach(m_document->getTaskInfoByID(id), true);
        if (task->ParentID)
            reach(m_document->getTaskInfoByID(task->ParentID), false);
        if (down.at(i)) {
            for (unsigned int id : qAsConst(task->Childs))
                reach(m_document->getTaskInfoByID(id), true);
        }
    }
    QVector<char> changed(reached.size(), 0);
    for (TLTaskInfo *task : seeds) {
        const int i = localOf(task->ID);
        if (i >= 0)
            changed[i] = 1;
    }
    SettleRules rules;
    rules.summaries = SettleRules::AsBlock;
    const double minutesPerDay = m_document->linkMinutesPerDay();
    TLDocumentBase *doc = m_document;
    rules.releaseOf = [doc, minutesPerDay](const TLTaskInfo *pred, const TLTaskInfo *succ) {
        return linkRelease(doc, pred, succ, minutesPerDay);
    };
    const int moved = settleOver(reached, localOf, rules, &run, changed, down);
    for (int at : qAsConst(filled))
        local[at] = -1;
    m_settleLocal = std::move(local);
    return moved;
}

void TLTaskCollection::settleChanged(const QList<TLTaskInfo *> &changed)
{
    if (!m_document || changed.isEmpty())
        return;
    ScheduleRun run(this);
    for (TLTaskInfo *task : changed)
        run.seed(task);
    run.drain();
}
