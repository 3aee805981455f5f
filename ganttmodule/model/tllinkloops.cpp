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

// A walk along the chains from one end, or against them to the ends that lead to it, each end
// marked by its task's list position: a link made at the head of a long chain walks all of
// it, and a table by position costs a fraction of a hash. The ways on are nextEnds'.
class EndWalk
{
public:
    explicit EndWalk(const TLDocumentBase *doc)
        : m_doc(doc)
        , m_seen(std::size_t(doc->taskCount()) * 2, 0)
    {
    }

    // Marks what the walk from `task`'s start or finish reaches; stops as soon as it reaches
    // `goal`'s end, when given, and says whether it did.
    bool run(TLTaskInfo *task, bool finish, bool forward, const TLTaskInfo *goal = nullptr, bool goalFinish = false)
    {
        mark(task, finish);
        while (!m_stack.empty()) {
            const End end = m_stack.back();
            m_stack.pop_back();
            const TLTaskInfo *t = end.task;
            if (goal && t == goal && end.finish == goalFinish)
                return true;
            if (forward == end.finish) {
                // Forward from a finish: successors' starts and the summary's finish; back
                // from a start: predecessors' finishes and the summary's start.
                for (unsigned int id : forward ? t->Depends : t->Predecessors)
                    mark(m_doc->getTaskInfoByID(id), !forward);
                if (t->ParentID != 0)
                    mark(m_doc->getTaskInfoByID(t->ParentID), forward);
                continue;
            }
            // Between a task's own start and finish, and its sub-tasks' starts or finishes.
            mark(end.task, forward);
            for (unsigned int id : t->Childs)
                mark(m_doc->getTaskInfoByID(id), !forward);
        }
        return false;
    }

    bool reached(const TLTaskInfo *task, bool finish) const
    {
        const int pos = task ? m_doc->getPosByID(task->ID) : -1;
        return pos >= 0 && m_seen[std::size_t(pos) * 2 + (finish ? 1 : 0)] != 0;
    }

private:
    void mark(TLTaskInfo *task, bool finish)
    {
        const int pos = task ? m_doc->getPosByID(task->ID) : -1;
        if (pos < 0)
            return;
        char &seen = m_seen[std::size_t(pos) * 2 + (finish ? 1 : 0)];
        if (!seen) {
            seen = 1;
            m_stack.push_back({ task, finish });
        }
    }

    const TLDocumentBase *m_doc;
    std::vector<char> m_seen;
    std::vector<End> m_stack;
};
} // namespace

bool TLLinkLoops::wouldClose(const TLDocumentBase *doc, const TLTaskInfo *pred, const TLTaskInfo *succ)
{
    if (!doc || !pred || !succ)
        return false;
    if (pred == succ)
        return true;
    EndWalk walk(doc);
    return walk.run(const_cast<TLTaskInfo *>(succ), false, true, pred, true);
}

int TLLinkLoops::dropAtSummary(
    const TLDocumentBase *doc, TLTaskInfo *summary, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped)
{
    if (!doc || !summary)
        return 0;
    int count = 0;
    const auto drop = [&count, dropped](TLTaskInfo *pred, TLTaskInfo *succ) {
        pred->removeDependIDByID(succ->ID);
        succ->removeDependOnIDByID(pred->ID);
        if (dropped)
            dropped->append(qMakePair(pred, succ));
        ++count;
    };
    // A link into the summary closes a loop when the summary's start, through its sub-tasks,
    // leads on to the predecessor's finish. What the start leads to does not depend on the
    // links into it: one walk judges them all.
    {
        EndWalk ahead(doc);
        ahead.run(summary, false, true);
        for (unsigned int id : QList<unsigned int>(summary->Predecessors)) {
            TLTaskInfo *pred = doc->getTaskInfoByID(id);
            if (pred && ahead.reached(pred, true))
                drop(pred, summary);
        }
    }
    // A link from it, when the successor's start leads, through the sub-tasks, back to the
    // summary's finish; walked after the links into it are gone, which such a chain may use.
    EndWalk back(doc);
    back.run(summary, true, false);
    for (unsigned int id : QList<unsigned int>(summary->Depends)) {
        TLTaskInfo *succ = doc->getTaskInfoByID(id);
        if (succ && back.reached(succ, false))
            drop(summary, succ);
    }
    return count;
}

int TLLinkLoops::dropFrom(
    const TLDocumentBase *doc, const QList<TLTaskInfo *> &entered, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> *dropped)
{
    if (!doc)
        return 0;
    QVector<QPair<TLTaskInfo *, TLTaskInfo *>> taken;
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
            taken.append(link);
        }
    }
    putBackFree(doc, taken);
    if (dropped)
        *dropped += taken;
    return taken.size();
}

int TLLinkLoops::putBackFree(const TLDocumentBase *doc, QVector<QPair<TLTaskInfo *, TLTaskInfo *>> &dropped)
{
    // In the order of the rows, as a link drawn is listed.
    const auto insert = [doc](QList<unsigned int> &ids, unsigned int id) {
        const int pos = doc->getPosByID(id);
        int at = 0;
        while (at < ids.size() && doc->getPosByID(ids.at(at)) < pos)
            ++at;
        ids.insert(at, id);
    };
    int back = 0;
    for (int i = dropped.size() - 1; i >= 0; --i) {
        TLTaskInfo *pred = dropped.at(i).first;
        TLTaskInfo *succ = dropped.at(i).second;
        if (!pred || !succ || pred->Depends.contains(succ->ID) || wouldClose(doc, pred, succ))
            continue;
        insert(pred->Depends, succ->ID);
        insert(succ->Predecessors, pred->ID);
        dropped.removeAt(i);
        ++back;
    }
    return back;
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
