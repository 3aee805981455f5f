// Outside data (packages, the clipboard) is made consistent before anything walks it.
#include "document/tldocument.h"

#include "model/tltaskinfo.h"

#include <QHash>
#include <QSet>
#include <QVector>

namespace {
void uniqueIds(QList<unsigned int> &ids)
{
    // Most tasks list a link or two: compared in place, with no table made for them.
    if (ids.size() <= 8) {
        for (int i = 1; i < ids.size();) {
            bool earlier = false;
            for (int j = 0; j < i && !earlier; ++j)
                earlier = ids.at(j) == ids.at(i);
            if (earlier)
                ids.removeAt(i);
            else
                ++i;
        }
        return;
    }
    QSet<unsigned int> seen;
    for (int i = 0; i < ids.size();) {
        if (seen.contains(ids.at(i))) {
            ids.removeAt(i);
        } else {
            seen.insert(ids.at(i));
            ++i;
        }
    }
}
// The key of a link in a set. Qt's hash of a 64-bit number folds its two halves
// together, so keys made of two small ids would crowd into a few buckets; this mixing
// is one to one, so distinct links keep distinct keys.
quint64 linkKey(unsigned int from, unsigned int to)
{
    quint64 k = (quint64(from) << 32) | to;
    k = (k ^ (k >> 30)) * 0xbf58476d1ce4e5b9ULL;
    k = (k ^ (k >> 27)) * 0x94d049bb133111ebULL;
    return k ^ (k >> 31);
}

// The strongly connected parts of the link graph (Tarjan's method without recursion):
// the number of each task's part, by list position. Ids are unique by now: `posOf` gives
// each task's position, and the method's tables are kept by position, not by id.
struct LinkParts
{
    QVector<int> byPos;
    const QHash<unsigned int, int> *posOf = nullptr;
    int of(unsigned int id, int none) const
    {
        const int pos = posOf->value(id, -1);
        return pos < 0 ? none : byPos.at(pos);
    }
};

LinkParts stronglyConnectedParts(const QList<TLTaskInfo *> &tasks,
    const QHash<unsigned int, QList<unsigned int>> &successors, const QHash<unsigned int, int> &posOf)
{
    LinkParts parts;
    parts.posOf = &posOf;
    parts.byPos.fill(-1, tasks.size());
    QVector<int> index(tasks.size(), -1);
    QVector<int> low(tasks.size(), 0);
    QVector<char> onStack(tasks.size(), 0);
    QVector<int> stack;
    struct Frame
    {
        int pos;
        QList<unsigned int> next;
        int at;
    };
    QVector<Frame> frames;
    int counter = 0;
    int count = 0;
    auto enter = [&](int pos) {
        index[pos] = counter;
        low[pos] = counter;
        ++counter;
        stack.append(pos);
        onStack[pos] = 1;
        frames.append({ pos, successors.value(tasks.at(pos)->ID), 0 });
    };
    for (int root = 0; root < tasks.size(); ++root) {
        if (!tasks.at(root) || index.at(root) >= 0)
            continue;
        enter(root);
        while (!frames.isEmpty()) {
            Frame &frame = frames.last();
            if (frame.at < frame.next.size()) {
                const int n = posOf.value(frame.next.at(frame.at++), -1);
                if (n < 0)
                    continue;
                if (index.at(n) < 0)
                    enter(n);
                else if (onStack.at(n))
                    low[frame.pos] = qMin(low.at(frame.pos), index.at(n));
                continue;
            }
            const int pos = frame.pos;
            frames.removeLast();
            if (!frames.isEmpty())
                low[frames.last().pos] = qMin(low.at(frames.last().pos), low.at(pos));
            if (low.at(pos) == index.at(pos)) {
                int member;
                do {
                    member = stack.takeLast();
                    onStack[member] = 0;
                    parts.byPos[member] = count;
                } while (member != pos);
                ++count;
            }
        }
    }
    return parts;
}
} // namespace

void TLDocument::repairOutline()
{
    const QList<TLTaskInfo *> &tasks = m_taskList;
    // Ids: the first task keeps a repeated id, later ones and zero ids get fresh ones.
    unsigned int next = maxTaskID();
    QSet<unsigned int> ids;
    // Every table below holds about one entry a task: sized once, not grown on the way.
    ids.reserve(tasks.size());
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        if (task->ID == 0 || ids.contains(task->ID))
            task->ID = ++next;
        ids.insert(task->ID);
    }
    listChanged();

    // Parents: a task's parent must be one of the open summaries above it, so that every
    // subtree follows its summary and no chain of parents can loop.
    QList<TLTaskInfo *> open;
    QHash<unsigned int, TLTaskInfo *> byId;
    byId.reserve(tasks.size());
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        byId.insert(task->ID, task);
        int depth = -1;
        if (task->ParentID != 0) {
            for (int i = open.size() - 1; i >= 0; --i) {
                if (open.at(i)->ID == task->ParentID) {
                    depth = i;
                    break;
                }
            }
        }
        if (depth < 0)
            task->ParentID = 0;
        while (open.size() > depth + 1)
            open.removeLast();
        task->Level = open.size() + 1;
        open.append(task);
        task->Childs.clear();
    }
    for (TLTaskInfo *task : tasks) {
        if (task && task->ParentID != 0)
            byId.value(task->ParentID)->Childs.append(task->ID);
    }

    // Hide marks: a task is hidden by a collapsed ancestor, or not at all. Every subtree
    // is now a run of the list, so a task's ancestors are the tasks whose run holds it,
    // and its nearest collapsed one follows from its parent's: no walk up per task.
    QHash<unsigned int, int> posOf;
    posOf.reserve(tasks.size());
    for (int pos = 0; pos < tasks.size(); ++pos) {
        if (tasks.at(pos))
            posOf.insert(tasks.at(pos)->ID, pos);
    }
    QVector<int> subtreeEnd(tasks.size());
    for (int pos = tasks.size() - 1; pos >= 0; --pos) {
        subtreeEnd[pos] = qMax(subtreeEnd.at(pos), pos);
        const TLTaskInfo *task = tasks.at(pos);
        const int parent = task && task->ParentID != 0 ? posOf.value(task->ParentID, -1) : -1;
        if (parent >= 0)
            subtreeEnd[parent] = qMax(subtreeEnd.at(parent), subtreeEnd.at(pos));
    }
    QHash<unsigned int, unsigned int> nearestCollapsed; // by task id, 0 for none
    nearestCollapsed.reserve(tasks.size());
    for (int pos = 0; pos < tasks.size(); ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        const TLTaskInfo *parent = byId.value(task->ParentID);
        const unsigned int nearest = !parent ? 0 : parent->IsToggler ? parent->ID : nearestCollapsed.value(parent->ID);
        nearestCollapsed.insert(task->ID, nearest);
        const TLTaskInfo *mark = task->HideID != 0 ? byId.value(task->HideID) : nullptr;
        const int markPos = mark ? posOf.value(mark->ID) : -1;
        const bool markIsCollapsedAncestor
            = mark && mark->IsToggler && markPos < pos && subtreeEnd.at(markPos) >= pos;
        if (!markIsCollapsedAncestor)
            task->HideID = nearest;
    }

    // Links: only to other existing tasks, each once, both ends listing it, and none
    // that closes a cycle (kept in list order: a later link closing a loop goes).
    QHash<unsigned int, QList<unsigned int>> successors;
    successors.reserve(tasks.size());
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        for (unsigned int id : qAsConst(task->Depends)) {
            if (id != task->ID && byId.contains(id))
                successors[task->ID].append(id);
        }
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (id != task->ID && byId.contains(id))
                successors[id].append(task->ID);
        }
    }
    // Reachability in the kept graph, checked edge by edge with an iterative walk. A path
    // back from a link's end to its start closes a loop, and every task on such a loop
    // lies in one strongly connected part of all the links: links between two parts are
    // kept without a walk, and a walk never leaves the part it started in.
    const LinkParts part = stronglyConnectedParts(tasks, successors, posOf);
    QHash<unsigned int, QList<unsigned int>> kept;
    kept.reserve(tasks.size());
    auto reaches = [&kept, &part](unsigned int from, unsigned int to) {
        const int within = part.of(to, -1);
        if (within < 0 || part.of(from, -2) != within)
            return false;
        QSet<unsigned int> seen;
        QVector<unsigned int> stack { from };
        while (!stack.isEmpty()) {
            const unsigned int id = stack.takeLast();
            if (id == to)
                return true;
            if (seen.contains(id))
                continue;
            seen.insert(id);
            for (unsigned int n : kept.value(id)) {
                if (part.of(n, -1) == within)
                    stack.append(n);
            }
        }
        return false;
    };
    QSet<quint64> edges;
    edges.reserve(tasks.size());
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        QList<unsigned int> list = successors.value(task->ID);
        uniqueIds(list);
        for (unsigned int id : qAsConst(list)) {
            if (reaches(id, task->ID))
                continue;
            kept[task->ID].append(id);
            edges.insert(linkKey(task->ID, id));
        }
    }
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        QList<unsigned int> depends;
        for (unsigned int id : qAsConst(task->Depends)) {
            if (edges.contains(linkKey(task->ID, id)))
                depends.append(id);
        }
        QList<unsigned int> predecessors;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (edges.contains(linkKey(id, task->ID)))
                predecessors.append(id);
        }
        uniqueIds(depends);
        uniqueIds(predecessors);
        task->Depends = depends;
        task->Predecessors = predecessors;
    }
    for (TLTaskInfo *from : tasks) {
        if (!from)
            continue;
        for (unsigned int id : kept.value(from->ID)) {
            TLTaskInfo *to = byId.value(id);
            if (!from->Depends.contains(id))
                from->Depends.append(id);
            if (!to->Predecessors.contains(from->ID))
                to->Predecessors.append(from->ID);
        }
    }
    listChanged();
}
