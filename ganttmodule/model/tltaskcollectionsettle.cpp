// The pass that brings a project read from a file in line with its links: every task
// that starts before a predecessor ends is placed after it by the rule of a link push,
// each task once, in an order where everything that can hold a task back comes first.
#include "model/tltaskcollection.h"

#include "model/schedulerun_p.h"
#include "model/settlegraph_p.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

#include <QVector>

#include <optional>

int TLTaskCollection::settleLinks(const std::function<bool(const TLTaskInfo *)> &keepsDates,
    const std::function<qint64(const TLTaskInfo *, const TLTaskInfo *)> &releaseOf)
{
    if (!m_document)
        return 0;
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    const int n = tasks.size();
    SettleGraph graph(m_document, tasks);
    const WorkingTime::Memo memo(m_document);
    // Begun at the first move, after the bars it measures from are laid for the axis: a
    // pass that moves nothing leaves the document exactly as it was read, bars included.
    // The bars of the tasks it moves are laid once, at its end; meanwhile a moved task's
    // bar stays where it was, before its new dates, and the push takes the task past its
    // predecessor's finish all the same.
    std::optional<ScheduleRun> run;

    // The predecessor that lets a task start last among those it must follow, its
    // summaries' included: the one the task is placed after, and the time it lets the task
    // start at (its finish, or later by the link's lag).
    QVector<TLTaskInfo *> latest(n, nullptr);
    QVector<unsigned int> released(n, 0);
    // Whether anything under a summary moved, so that only such summaries are spanned
    // again and a summary of a file that needed nothing keeps its own dates.
    QVector<char> movedBelow(n, 0);
    int moved = 0;
    graph.walk([&](int s) {
        const bool exit = s >= n;
        const int i = exit ? s - n : s;
        TLTaskInfo *task = tasks.at(i);
        TLTaskInfo *parent = task->ParentID ? m_document->getTaskInfoByID(task->ParentID) : nullptr;
        const int parentPos = parent ? m_document->getPosByID(parent->ID) : -1;
        if (!exit) {
            TLTaskInfo *after = parentPos >= 0 ? latest.at(parentPos) : nullptr;
            unsigned int release = parentPos >= 0 ? released.at(parentPos) : 0;
            for (unsigned int id : qAsConst(task->Predecessors)) {
                TLTaskInfo *p = m_document->getTaskInfoByID(id);
                if (!p || p == task)
                    continue;
                const qint64 at = releaseOf ? releaseOf(p, task) : qint64(p->Finish);
                if (at >= 0 && (!after || at > release)) {
                    after = p;
                    release = unsigned(at);
                }
            }
            latest[i] = after;
            released[i] = release;
            if (!task->isParent() && after && task->Start < release && !(keepsDates && keepsDates(task))) {
                if (!run) {
                    updateRageAndTaskPoint();
                    run.emplace(this);
                    m_settling = true;
                }
                const unsigned int oldStart = task->Start;
                if (release > after->Finish)
                    Schedule::placeAt(*run, task, release);
                else
                    Schedule::placeAfter(*run, after, task);
                if (task->Start != oldStart) {
                    ++moved;
                    movedBelow[i] = 1;
                }
            }
        } else if (movedBelow.at(i) && run) {
            Schedule::spanChildren(*run, task, false);
        }
        // A task without sub-tasks has passed its exit too.
        if ((exit || !task->isParent()) && movedBelow.at(i) && parentPos >= 0)
            movedBelow[parentPos] = 1;
    });
    // Steps left waiting stand on links that loop through a summary: their tasks keep
    // the dates they were read with.
    if (run) {
        m_settling = false;
        m_layoutPending = false;
        run.reset();
        updateRageAndTaskPoint();
    }
    return moved;
}
