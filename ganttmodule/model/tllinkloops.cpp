// The chains between tasks' starts and finishes that links and the outline make, walked
// depth first from a stack of their own so that a long chain costs memory, not call stack.
#include "model/tllinkloops.h"

#include "model/settlegraph_p.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QVector>

#include <vector>

namespace {
// A task's start or finish: the chains run between these.
struct End
{
    TLTaskInfo *task;
    bool finish;
    bool operator==(const End &o) const { return task == o.task && finish == o.finish; }
};

// Where a chain goes on from an end: a start to its own finish and to its sub-tasks'
// starts; a finish to its successors' starts (a link) and to its summary's finish.
QVector<End> nextEnds(const TLDocumentBase *doc, const End &end)
{
    QVector<End> next;
    const TLTaskInfo *t = end.task;
    if (!end.finish) {
        next.append({ end.task, true });
        for (unsigned int id : t->Childs) {
            if (TLTaskInfo *child = doc->getTaskInfoByID(id))
                next.append({ child, false });
        }
        return next;
    }
    for (unsigned int id : t->Depends) {
        if (TLTaskInfo *succ = doc->getTaskInfoByID(id))
            next.append({ succ, false });
    }
    if (t->ParentID != 0) {
        if (TLTaskInfo *parent = doc->getTaskInfoByID(t->ParentID))
            next.append({ parent, true });
    }
    return next;
}

bool isLink(const End &from, const End &to) { return from.finish && !to.finish && from.task != to.task; }

// Ends walked: 1 on the walk's path, 2 done (no loop is reachable from it).
using Marks = QHash<QPair<const TLTaskInfo *, bool>, char>;

// A loop reachable from `root`, as the ends along it, the first again at the end; empty
// when there is none. The ends found done stay so for later walks: dropping a link takes
// away a way on and cannot make a loop. Those on the path of a loop found are walked again.
QVector<End> loopFrom(const TLDocumentBase *doc, const End &root, Marks &mark)
{
    if (mark.value({ root.task, root.finish }, 0) == 2)
        return {};
    struct Step
    {
        End end;
        QVector<End> next;
        int at = 0;
    };
    QVector<Step> path;
    path.append({ root, nextEnds(doc, root) });
    mark.insert({ root.task, root.finish }, 1);
    while (!path.isEmpty()) {
        Step &top = path.last();
        if (top.at == top.next.size()) {
            mark.insert({ top.end.task, top.end.finish }, 2);
            path.removeLast();
            continue;
        }
        const End n = top.next.at(top.at++);
        const char m = mark.value({ n.task, n.finish }, 0);
        if (m == 1) {
            QVector<End> loop;
            int k = path.size() - 1;
            while (k > 0 && !(path.at(k).end == n))
                --k;
            for (; k < path.size(); ++k)
                loop.append(path.at(k).end);
            loop.append(n);
            for (const Step &step : qAsConst(path))
                mark.remove({ step.end.task, step.end.finish });
            return loop;
        }
        if (m == 0) {
            mark.insert({ n.task, n.finish }, 1);
            path.append({ n, nextEnds(doc, n) });
        }
    }
    return {};
}

// The link of a loop at a summary's end: the one that leads into the summary whose start
// holds a sub-task on the loop (or into a summary above it), else the one that leaves the
// summary a sub-task's finish reaches on it. Its two ends, or null ends when the loop has
// no link (which cannot be).
QPair<TLTaskInfo *, TLTaskInfo *> linkToDrop(const QVector<End> &loop)
{
    const int n = loop.size() - 1; // the last end is the first again
    const auto edge
        = [&loop, n](int i) { return qMakePair(loop.at(((i % n) + n) % n), loop.at(((i % n) + n) % n + 1)); };
    for (int i = 0; i < n; ++i) {
        const auto e = edge(i);
        if (e.first.finish || e.second.finish)
            continue;
        // A summary's start holding a sub-task's: back to the link that leads there.
        for (int k = 1; k <= n; ++k) {
            const auto before = edge(i - k);
            if (isLink(before.first, before.second))
                return { before.first.task, before.second.task };
        }
    }
    for (int i = 0; i < n; ++i) {
        const auto e = edge(i);
        if (!e.first.finish || !e.second.finish)
            continue;
        // A sub-task's finish holding its summary's: on to the link that leaves it.
        for (int k = 1; k <= n; ++k) {
            const auto after = edge(i + k);
            if (isLink(after.first, after.second))
                return { after.first.task, after.second.task };
        }
    }
    for (int i = 0; i < n; ++i) {
        const auto e = edge(i);
        if (isLink(e.first, e.second))
            return { e.first.task, e.second.task };
    }
    return { nullptr, nullptr };
}
} // namespace

bool TLLinkLoops::wouldClose(const TLDocumentBase *doc, const TLTaskInfo *pred, const TLTaskInfo *succ)
{
    if (!doc || !pred || !succ)
        return false;
    if (pred == succ)
        return true;
    // The ends and the ways on that nextEnds gives, each end marked by its task's list
    // position: a link made at the head of a long chain walks all of it, and a table by
    // position costs a fraction of a hash.
    std::vector<char> seen(std::size_t(doc->taskCount()) * 2, 0);
    std::vector<End> stack;
    const auto reach = [doc, &seen, &stack](TLTaskInfo *task, bool finish) {
        const int pos = task ? doc->getPosByID(task->ID) : -1;
        if (pos < 0)
            return;
        char &mark = seen[std::size_t(pos) * 2 + (finish ? 1 : 0)];
        if (!mark) {
            mark = 1;
            stack.push_back({ task, finish });
        }
    };
    reach(const_cast<TLTaskInfo *>(succ), false);
    while (!stack.empty()) {
        const End end = stack.back();
        stack.pop_back();
        const TLTaskInfo *t = end.task;
        if (end.finish && t == pred)
            return true;
        if (!end.finish) {
            reach(end.task, true);
            for (unsigned int id : t->Childs)
                reach(doc->getTaskInfoByID(id), false);
            continue;
        }
        for (unsigned int id : t->Depends)
            reach(doc->getTaskInfoByID(id), false);
        if (t->ParentID != 0)
            reach(doc->getTaskInfoByID(t->ParentID), true);
    }
    return false;
}

int TLLinkLoops::dropFrom(
    const TLDocumentBase *doc, const QList<TLTaskInfo *> &entered, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped)
{
    if (!doc)
        return 0;
    int count = 0;
    Marks marks;
    for (TLTaskInfo *task : entered) {
        if (!task)
            continue;
        // Each loop found loses one link: a task meets as many as it has links at most.
        for (;;) {
            const QVector<End> loop = loopFrom(doc, { task, false }, marks);
            if (loop.isEmpty())
                break;
            const auto link = linkToDrop(loop);
            if (!link.first)
                break;
            link.first->removeDependIDByID(link.second->ID);
            link.second->removeDependOnIDByID(link.first->ID);
            if (dropped)
                dropped->append(link);
            ++count;
        }
    }
    return count;
}

QList<TLTaskInfo *> TLLinkLoops::onOrAfterLoops(const TLDocumentBase *doc)
{
    QList<TLTaskInfo *> found;
    if (!doc)
        return found;
    // The order the pass on opening places tasks in: what never passes lies on a loop or
    // behind one.
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    SettleGraph graph(doc, tasks);
    graph.walk([](int) {});
    for (int pos = 0; pos < tasks.size(); ++pos) {
        if (tasks.at(pos) && graph.waiting.at(pos) > 0)
            found.append(tasks.at(pos));
    }
    return found;
}
