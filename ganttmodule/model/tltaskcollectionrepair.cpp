// Outside data (a damaged file, a paste, an import) may hold parent ids or links that
// loop, which no edit of ours can make. They are mended once on entry, so that every
// outline walk ends and no propagation of moves comes back to the task it started from.
#include "model/tltaskcollection.h"

#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QSet>
#include <QVector>

namespace {
// Parent ids that name no task, the task itself, or a loop become top level: the task
// whose parent id closes the loop is detached.
int repairParents(TLDocumentBase *doc)
{
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    int repairs = 0;
    QHash<const TLTaskInfo *, int> state; // 1 on the current walk, 2 checked
    for (TLTaskInfo *task : tasks) {
        if (!task || state.value(task) == 2)
            continue;
        QVector<TLTaskInfo *> path;
        TLTaskInfo *t = task;
        while (t && state.value(t) == 0) {
            state.insert(t, 1);
            path.append(t);
            TLTaskInfo *parent = t->ParentID ? doc->getTaskInfoByID(t->ParentID) : nullptr;
            if (t->ParentID != 0 && (!parent || parent == t || state.value(parent) == 1)) {
                if (parent && parent != t)
                    parent->removeTaskChildIDByID(t->ID);
                t->ParentID = 0;
                ++repairs;
                break;
            }
            t = parent;
        }
        for (TLTaskInfo *p : qAsConst(path))
            state.insert(p, 2);
    }
    return repairs;
}

// Children lists follow the parent ids: an entry naming a task that has another parent,
// or named twice, is dropped, so that the downward walks form a tree too.
int repairChildren(TLDocumentBase *doc)
{
    int repairs = 0;
    for (TLTaskInfo *task : doc->taskList()) {
        if (!task || task->Childs.isEmpty())
            continue;
        QSet<unsigned int> seen;
        QList<unsigned int> kept;
        for (unsigned int id : qAsConst(task->Childs)) {
            const TLTaskInfo *child = doc->getTaskInfoByID(id);
            if (seen.contains(id) || (child && (child == task || child->ParentID != task->ID))) {
                ++repairs;
                continue;
            }
            seen.insert(id);
            kept.append(id);
        }
        if (kept.size() != task->Childs.size())
            task->Childs = kept;
    }
    return repairs;
}

void updateLevels(TLDocumentBase *doc)
{
    QHash<const TLTaskInfo *, int> level;
    for (TLTaskInfo *task : doc->taskList()) {
        if (!task)
            continue;
        QVector<TLTaskInfo *> path;
        TLTaskInfo *t = task;
        while (t && !level.contains(t)) {
            path.append(t);
            t = t->ParentID ? doc->getTaskInfoByID(t->ParentID) : nullptr;
        }
        int base = t ? level.value(t) : 0;
        for (int i = path.size() - 1; i >= 0; --i) {
            level.insert(path.at(i), ++base);
            path.at(i)->Level = base;
        }
    }
}

void dropLink(TLDocumentBase *doc, TLTaskInfo *pred, TLTaskInfo *succ)
{
    pred->Depends.removeAll(succ->ID);
    succ->Predecessors.removeAll(pred->ID);
    Q_UNUSED(doc)
}

// The ways a move travels, as a graph on two nodes per task: 2i for "task i moved as a
// whole" and 2i+1 for "task i's span changed". A moved task moves its sub-tasks and
// changes its summary's span; either change reaches the successors; a span change goes
// on up. Outline edges alone form no loop, so every loop holds a link, which is dropped.
class MoveGraph
{
public:
    explicit MoveGraph(TLDocumentBase *doc)
        : m_doc(doc)
    {
        const QList<TLTaskInfo *> &tasks = doc->taskList();
        const int n = tasks.size();
        m_links.resize(n);
        m_children.resize(n);
        m_parent.fill(-1, n);
        for (int i = 0; i < n; ++i) {
            const TLTaskInfo *t = tasks.at(i);
            if (!t)
                continue;
            m_parent[i] = t->ParentID ? doc->getPosByID(t->ParentID) : -1;
            for (unsigned int id : t->Childs) {
                const int c = doc->getPosByID(id);
                if (c >= 0 && c != i)
                    m_children[i].append(c);
            }
            for (unsigned int id : t->Depends)
                addLink(i, doc->getPosByID(id));
        }
        // A link known only from the successor's side travels too.
        for (int i = 0; i < n; ++i) {
            const TLTaskInfo *t = tasks.at(i);
            if (!t)
                continue;
            for (unsigned int id : t->Predecessors)
                addLink(doc->getPosByID(id), i);
        }
    }

    // Drops the newest link of every loop; returns how many were dropped. Without
    // dropping, stops at the first loop and returns 1 (0 when there is none).
    int breakLoops(bool dropLinks = true);

private:
    struct Edge
    {
        int to;
        int linkFrom; // task position of the link's predecessor; -1 for an outline edge
        int linkTo;
    };
    struct Frame
    {
        int node;
        int next;
        Edge in;
        QVector<Edge> out;
    };

    void addLink(int from, int to)
    {
        if (from < 0 || to < 0 || from >= m_links.size() || to >= m_links.size() || m_links[from].contains(to))
            return;
        m_links[from].append(to);
    }
    QVector<Edge> edges(int node) const;
    bool removed(const Edge &e) const { return e.linkFrom >= 0 && !m_links[e.linkFrom].contains(e.linkTo); }
    void drop(const Edge &e)
    {
        m_links[e.linkFrom].removeAll(e.linkTo);
        TLTaskInfo *pred = m_doc->getTaskInfoAt(e.linkFrom);
        TLTaskInfo *succ = m_doc->getTaskInfoAt(e.linkTo);
        if (pred && succ)
            dropLink(m_doc, pred, succ);
    }

    TLDocumentBase *m_doc;
    QVector<QVector<int>> m_links;
    QVector<QVector<int>> m_children;
    QVector<int> m_parent;
};

QVector<MoveGraph::Edge> MoveGraph::edges(int node) const
{
    const int task = node / 2;
    QVector<Edge> out;
    for (int s : m_links.at(task))
        out.append({ 2 * s, task, s });
    if (node % 2 == 0) {
        for (int c : m_children.at(task))
            out.append({ 2 * c, -1, -1 });
    }
    if (m_parent.at(task) >= 0)
        out.append({ 2 * m_parent.at(task) + 1, -1, -1 });
    return out;
}

int MoveGraph::breakLoops(bool dropLinks)
{
    const int nodes = m_links.size() * 2;
    QVector<char> colour(nodes, 0); // 0 new, 1 on the walk, 2 done
    QVector<int> onStackAt(nodes, -1);
    int drops = 0;
    for (int root = 0; root < nodes; ++root) {
        if (colour.at(root) != 0)
            continue;
        QVector<Frame> stack;
        stack.append({ root, 0, { root, -1, -1 }, edges(root) });
        colour[root] = 1;
        onStackAt[root] = 0;
        while (!stack.isEmpty()) {
            Frame &top = stack.last();
            if (top.next >= top.out.size()) {
                colour[top.node] = 2;
                onStackAt[top.node] = -1;
                stack.removeLast();
                continue;
            }
            const Edge e = top.out.at(top.next++);
            if (removed(e) || colour.at(e.to) == 2)
                continue;
            if (colour.at(e.to) == 0) {
                colour[e.to] = 1;
                onStackAt[e.to] = stack.size();
                stack.append({ e.to, 0, e, edges(e.to) });
                continue;
            }
            // A loop back into the walk: drop its newest link.
            if (!dropLinks)
                return 1;
            ++drops;
            if (e.linkFrom >= 0) {
                drop(e);
                continue;
            }
            int at = stack.size() - 1;
            while (at > onStackAt.at(e.to) && stack.at(at).in.linkFrom < 0)
                --at;
            if (at <= onStackAt.at(e.to) || stack.at(at).in.linkFrom < 0) {
                --drops; // outline edges alone never loop; nothing to drop
                continue;
            }
            drop(stack.at(at).in);
            // The walk above that link went through it; those nodes are walked again.
            while (stack.size() > at) {
                colour[stack.last().node] = 0;
                onStackAt[stack.last().node] = -1;
                stack.removeLast();
            }
        }
    }
    return drops;
}
} // namespace

bool TLTaskCollection::hasMoveLoop() const
{
    if (!m_document)
        return false;
    MoveGraph graph(m_document);
    return graph.breakLoops(false) > 0;
}

int TLTaskCollection::repairOutlineAndLinks()
{
    if (!m_document)
        return 0;
    int repairs = repairParents(m_document);
    repairs += repairChildren(m_document);
    if (repairs > 0)
        updateLevels(m_document);
    for (TLTaskInfo *task : m_document->taskList()) {
        if (!task)
            continue;
        const int before = task->Depends.size() + task->Predecessors.size();
        task->Depends.removeAll(task->ID);
        task->Predecessors.removeAll(task->ID);
        repairs += before - task->Depends.size() - task->Predecessors.size();
    }
    MoveGraph graph(m_document);
    repairs += graph.breakLoops();
    return repairs;
}
