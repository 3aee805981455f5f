// Outside data (packages, the clipboard) is made consistent before anything walks it.
#include "document/tldocument.h"

#include "model/tlfreshtaskids.h"
#include "model/tlidpositions.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QSet>

#include <cstddef>
#include <vector>

namespace {
// Lists of positions by position, all in one array: entry p runs from begin[p] to begin[p + 1].
struct Adjacency
{
    std::vector<int> begin;
    std::vector<int> to;
};

// The lists of an adjacency from its links: eachLink calls its argument with (from, to) for
// each link, and each list keeps the order in which the links came.
template <class EachLink> Adjacency adjacencyOf(int n, EachLink eachLink)
{
    Adjacency lists;
    lists.begin.assign(std::size_t(n) + 1, 0);
    eachLink([&lists](int from, int) { ++lists.begin[from + 1]; });
    for (int pos = 0; pos < n; ++pos)
        lists.begin[pos + 1] += lists.begin[pos];
    lists.to.resize(std::size_t(lists.begin[n]));
    std::vector<int> filled(lists.begin.begin(), lists.begin.end() - 1);
    eachLink([&lists, &filled](int from, int to) { lists.to[filled[from]++] = to; });
    return lists;
}

// Removes repeats after their first place. Most tasks list a link or two: compared in place.
void uniqueIds(QList<unsigned int> &ids)
{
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

// The strongly connected parts of the link graph (Tarjan's method without recursion): the
// number of each task's part, by list position; -1 for an empty place in the list.
std::vector<int> stronglyConnectedParts(const QList<TLTaskInfo *> &tasks, const Adjacency &successors)
{
    const int n = tasks.size();
    std::vector<int> part(std::size_t(n), -1);
    std::vector<int> index(std::size_t(n), -1);
    std::vector<int> low(std::size_t(n), 0);
    std::vector<char> onStack(std::size_t(n), 0);
    std::vector<int> stack;
    struct Frame
    {
        int pos;
        int at;
    };
    std::vector<Frame> frames;
    int counter = 0;
    int count = 0;
    auto enter = [&](int pos) {
        index[pos] = counter;
        low[pos] = counter;
        ++counter;
        stack.push_back(pos);
        onStack[pos] = 1;
        frames.push_back({ pos, successors.begin[pos] });
    };
    for (int root = 0; root < n; ++root) {
        if (!tasks.at(root) || index[root] >= 0)
            continue;
        enter(root);
        while (!frames.empty()) {
            Frame &frame = frames.back();
            if (frame.at < successors.begin[frame.pos + 1]) {
                const int next = successors.to[frame.at++];
                if (index[next] < 0)
                    enter(next);
                else if (onStack[next])
                    low[frame.pos] = qMin(low[frame.pos], index[next]);
                continue;
            }
            const int pos = frame.pos;
            frames.pop_back();
            if (!frames.empty())
                low[frames.back().pos] = qMin(low[frames.back().pos], low[pos]);
            if (low[pos] == index[pos]) {
                int member;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[member] = 0;
                    part[member] = count;
                } while (member != pos);
                ++count;
            }
        }
    }
    return part;
}
} // namespace

void TLDocument::repairOutline()
{
    const QList<TLTaskInfo *> &tasks = m_taskList;
    const int n = tasks.size();
    // Ids: the first task keeps a repeated id, later ones and zero ids get fresh ones. An id
    // past the range new ids are counted in is replaced too, and the links, parents and hide
    // marks that name it follow: it is one task's, not a damaged reference.
    TLFreshTaskIds fresh(tasks);
    TLIdPositions posOf(n, fresh.highest());
    QHash<unsigned int, unsigned int> replaced;
    for (int pos = 0; pos < n; ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        if (task->ID > TLTaskInfo::MaxID) {
            const unsigned int old = task->ID;
            task->ID = fresh.next();
            if (!replaced.contains(old))
                replaced.insert(old, task->ID);
        } else if (task->ID == 0 || posOf.find(task->ID) >= 0) {
            task->ID = fresh.next();
        }
        posOf.insert(task->ID, pos);
    }
    if (!replaced.isEmpty()) {
        const auto follow = [&replaced](unsigned int id) { return replaced.value(id, id); };
        for (TLTaskInfo *task : tasks) {
            if (!task)
                continue;
            task->ParentID = follow(task->ParentID);
            task->HideID = follow(task->HideID);
            for (unsigned int &id : task->Depends)
                id = follow(id);
            for (unsigned int &id : task->Predecessors)
                id = follow(id);
        }
    }
    listChanged();

    // Parents: a task's parent must be one of the open summaries above it, so that every
    // subtree follows its summary and no chain of parents can loop.
    QList<TLTaskInfo *> open;
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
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
        if (!task->Childs.isEmpty())
            task->Childs.clear();
    }
    std::vector<int> parentPos(std::size_t(n), -1);
    for (int pos = 0; pos < n; ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (task && task->ParentID != 0) {
            parentPos[pos] = posOf.find(task->ParentID);
            tasks.at(parentPos[pos])->Childs.append(task->ID);
        }
    }

    // Hide marks: a task is hidden by a collapsed ancestor, or not at all. Every subtree
    // is now a run of the list, so a task's ancestors are the tasks whose run holds it,
    // and its nearest collapsed one follows from its parent's: no walk up per task.
    std::vector<int> subtreeEnd(std::size_t(n), 0);
    for (int pos = n - 1; pos >= 0; --pos) {
        subtreeEnd[pos] = qMax(subtreeEnd[pos], pos);
        const int parent = parentPos[pos];
        if (parent >= 0)
            subtreeEnd[parent] = qMax(subtreeEnd[parent], subtreeEnd[pos]);
    }
    std::vector<unsigned int> nearestCollapsed(std::size_t(n), 0); // by position, 0 for none
    for (int pos = 0; pos < n; ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        const int parent = parentPos[pos];
        const TLTaskInfo *up = parent >= 0 ? tasks.at(parent) : nullptr;
        const unsigned int nearest = !up ? 0 : up->IsToggler ? up->ID : nearestCollapsed[parent];
        nearestCollapsed[pos] = nearest;
        const int markPos = task->HideID != 0 ? posOf.find(task->HideID) : -1;
        const TLTaskInfo *mark = markPos >= 0 ? tasks.at(markPos) : nullptr;
        const bool markIsCollapsedAncestor = mark && mark->IsToggler && markPos < pos && subtreeEnd[markPos] >= pos;
        if (!markIsCollapsedAncestor)
            task->HideID = nearest;
    }

    // Links: only to other existing tasks, each once, both ends listing it, and none
    // that closes a cycle (kept in list order: a later link closing a loop goes). Each
    // task's successors are in the order the list names them: its own successors, then
    // the later tasks that name it as their predecessor.
    const Adjacency successors = adjacencyOf(n, [&tasks, &posOf, n](auto &&link) {
        for (int pos = 0; pos < n; ++pos) {
            const TLTaskInfo *task = tasks.at(pos);
            if (!task)
                continue;
            for (unsigned int id : task->Depends) {
                const int to = id != task->ID ? posOf.find(id) : -1;
                if (to >= 0)
                    link(pos, to);
            }
            for (unsigned int id : task->Predecessors) {
                const int from = id != task->ID ? posOf.find(id) : -1;
                if (from >= 0)
                    link(from, pos);
            }
        }
    });

    // Reachability in the kept graph, checked link by link with an iterative walk. A path
    // back from a link's end to its start closes a loop, and every task on such a loop
    // lies in one strongly connected part of all the links: links between two parts are
    // kept without a walk, and a walk never leaves the part it started in. Each task's
    // kept links are settled in list order, so they too go in one array; a task not yet
    // reached has none.
    const std::vector<int> part = stronglyConnectedParts(tasks, successors);
    Adjacency kept;
    kept.begin.assign(std::size_t(n) + 1, 0);
    kept.to.reserve(successors.to.size());
    std::vector<int> seenInWalk(std::size_t(n), -1);
    std::vector<int> walk;
    int walks = 0;
    auto reaches = [&](int from, int to) {
        const int within = part[to];
        if (part[from] != within)
            return false;
        ++walks;
        walk.assign(1, from);
        while (!walk.empty()) {
            const int pos = walk.back();
            walk.pop_back();
            if (pos == to)
                return true;
            if (seenInWalk[pos] == walks)
                continue;
            seenInWalk[pos] = walks;
            for (int i = kept.begin[pos]; i < kept.begin[pos + 1]; ++i) {
                if (part[kept.to[i]] == within)
                    walk.push_back(kept.to[i]);
            }
        }
        return false;
    };
    std::vector<int> listedBy(std::size_t(n), -1);
    for (int pos = 0; pos < n; ++pos) {
        kept.begin[pos + 1] = kept.begin[pos];
        for (int i = successors.begin[pos]; i < successors.begin[pos + 1]; ++i) {
            const int to = successors.to[i];
            if (listedBy[to] == pos)
                continue;
            listedBy[to] = pos;
            if (reaches(to, pos)) {
                noteDroppedLink(tasks.at(pos), tasks.at(to));
                continue;
            }
            kept.to.push_back(to);
            kept.begin[pos + 1] = int(kept.to.size());
        }
    }
    // Who keeps a link to each task, to check the predecessors each task lists.
    const Adjacency keptFrom = adjacencyOf(n, [&kept, n](auto &&link) {
        for (int pos = 0; pos < n; ++pos) {
            for (int i = kept.begin[pos]; i < kept.begin[pos + 1]; ++i)
                link(kept.to[i], pos);
        }
    });

    // A task's lists keep the links kept, each once; a list that loses nothing is left as
    // it is. The tasks at the other end of its kept links are marked with a number of the
    // task and the list's own.
    std::vector<int> keptMark(std::size_t(n), -1);
    auto filter = [&posOf, &keptMark](QList<unsigned int> &ids, int mark) {
        bool whole = true;
        for (unsigned int id : qAsConst(ids)) {
            const int other = posOf.find(id);
            if (other < 0 || keptMark[other] != mark)
                whole = false;
        }
        if (whole) {
            uniqueIds(ids);
            return;
        }
        QList<unsigned int> left;
        for (unsigned int id : qAsConst(ids)) {
            const int other = posOf.find(id);
            if (other >= 0 && keptMark[other] == mark)
                left.append(id);
        }
        uniqueIds(left);
        ids = left;
    };
    for (int pos = 0; pos < n; ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        for (int i = kept.begin[pos]; i < kept.begin[pos + 1]; ++i)
            keptMark[kept.to[i]] = 2 * pos;
        filter(task->Depends, 2 * pos);
        for (int i = keptFrom.begin[pos]; i < keptFrom.begin[pos + 1]; ++i)
            keptMark[keptFrom.to[i]] = 2 * pos + 1;
        filter(task->Predecessors, 2 * pos + 1);
    }
    for (int pos = 0; pos < n; ++pos) {
        TLTaskInfo *from = tasks.at(pos);
        if (!from)
            continue;
        for (int i = kept.begin[pos]; i < kept.begin[pos + 1]; ++i) {
            TLTaskInfo *to = tasks.at(kept.to[i]);
            if (!from->Depends.contains(to->ID))
                from->Depends.append(to->ID);
            if (!to->Predecessors.contains(from->ID))
                to->Predecessors.append(from->ID);
        }
    }
    listChanged();

    // A loop may also run through the outline: a summary linked to its own sub-task, or
    // links between the tasks under two summaries each way. No schedule can keep one, and
    // every push would carry it further.
    dropLinksLoopingThroughOutline();
}
