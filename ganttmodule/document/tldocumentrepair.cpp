// Outside data (packages, the clipboard) is made consistent before anything walks it.
#include "tldocument.h"

#include "tltaskinfo.h"

#include <QHash>
#include <QSet>

namespace {
void uniqueIds(QList<unsigned int> &ids)
{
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
} // namespace

void TLDocument::repairOutline()
{
    const QList<TLTaskInfo *> &tasks = m_taskList;
    // Ids: the first task keeps a repeated id, later ones and zero ids get fresh ones.
    unsigned int next = maxTaskID();
    QSet<unsigned int> ids;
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

    // Hide marks: a task is hidden by a collapsed ancestor, or not at all.
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        unsigned int nearest = 0;
        bool markIsCollapsedAncestor = false;
        for (TLTaskInfo *up = byId.value(task->ParentID); up; up = byId.value(up->ParentID)) {
            if (up->IsToggler) {
                if (nearest == 0)
                    nearest = up->ID;
                if (up->ID == task->HideID)
                    markIsCollapsedAncestor = true;
            }
        }
        if (!markIsCollapsedAncestor)
            task->HideID = nearest;
    }

    // Links: only to other existing tasks, each once, both ends listing it, and none
    // that closes a cycle (kept in list order: a later link closing a loop goes).
    QHash<unsigned int, QList<unsigned int>> successors;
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
    // Reachability in the kept graph, checked edge by edge with an iterative walk.
    QHash<unsigned int, QList<unsigned int>> kept;
    auto reaches = [&kept](unsigned int from, unsigned int to) {
        QSet<unsigned int> seen;
        QVector<unsigned int> stack { from };
        while (!stack.isEmpty()) {
            const unsigned int id = stack.takeLast();
            if (id == to)
                return true;
            if (seen.contains(id))
                continue;
            seen.insert(id);
            for (unsigned int n : kept.value(id))
                stack.append(n);
        }
        return false;
    };
    QSet<quint64> edges;
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        QList<unsigned int> list = successors.value(task->ID);
        uniqueIds(list);
        for (unsigned int id : qAsConst(list)) {
            if (reaches(id, task->ID))
                continue;
            kept[task->ID].append(id);
            edges.insert((quint64(task->ID) << 32) | id);
        }
    }
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        QList<unsigned int> depends;
        for (unsigned int id : qAsConst(task->Depends)) {
            if (edges.contains((quint64(task->ID) << 32) | id))
                depends.append(id);
        }
        QList<unsigned int> predecessors;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            if (edges.contains((quint64(id) << 32) | task->ID))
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
