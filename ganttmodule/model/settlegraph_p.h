#ifndef SETTLEGRAPH_P_H
#define SETTLEGRAPH_P_H

// The order in which links and the outline let tasks be placed, shared by the pass that
// settles a plan read from a file and the finder of loops through the outline.
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QList>
#include <QPair>
#include <QVector>

// The order of the pass as a graph of steps. A task without sub-tasks is one step. A
// summary is two: its entry, which hands the predecessors of the summary down to its
// sub-tasks, and its exit, once all of them are placed, which spans them and stands for
// the summary as the predecessor of its successors. Steps 0..n-1 are the tasks (the
// entries of summaries), n + i the exit of summary i.
struct SettleGraph
{
    QVector<int> first; // the arcs of step s are heads[first[s]] .. heads[first[s + 1] - 1]
    QVector<int> heads;
    QVector<int> waiting; // arcs into each step not yet passed
    int n = 0;
    QVector<char> summary; // whether task i has an exit of its own

    SettleGraph(const TLDocumentBase *doc, const QList<TLTaskInfo *> &tasks)
        : SettleGraph(tasks, [doc](unsigned int id) { return doc->getPosByID(id); })
    {
    }

    // Over some of the plan's tasks: posOf(id) is a task's place in `tasks`, or -1 for one
    // outside them, whose links and sub-tasks make no steps.
    template <class PosOf>
    SettleGraph(const QList<TLTaskInfo *> &tasks, PosOf posOf)
        : n(tasks.size())
        , summary(tasks.size(), 0)
    {
        // A missing task (a list still being repaired) is a step with no arcs.
        auto isSummary = [&tasks](int i) { return tasks.at(i) && tasks.at(i)->isParent(); };
        auto exitOf = [this, &isSummary](int i) { return isSummary(i) ? n + i : i; };
        // Counted first, then filled: two walks over the links, no list per step.
        QVector<QPair<int, int>> arcs;
        arcs.reserve(n * 2);
        for (int i = 0; i < n; ++i) {
            const TLTaskInfo *task = tasks.at(i);
            if (!task)
                continue;
            for (unsigned int id : task->Depends) {
                const int j = posOf(id);
                if (j >= 0 && j != i)
                    arcs.append({ exitOf(i), j });
            }
            for (unsigned int id : task->Childs) {
                const int j = posOf(id);
                if (j >= 0 && j != i) {
                    arcs.append({ i, j });
                    arcs.append({ exitOf(j), n + i });
                }
            }
        }
        first.fill(0, 2 * n + 1);
        waiting.fill(0, 2 * n);
        for (const auto &arc : qAsConst(arcs)) {
            ++first[arc.first + 1];
            ++waiting[arc.second];
        }
        for (int s = 0; s < 2 * n; ++s)
            first[s + 1] += first[s];
        heads.resize(arcs.size());
        QVector<int> fill = first;
        for (const auto &arc : qAsConst(arcs))
            heads[fill[arc.first]++] = arc.second;
        // The exit of a summary waits for its entry as well, so that a summary whose
        // sub-tasks are all missing still passes in order.
        for (int i = 0; i < n; ++i) {
            if (isSummary(i)) {
                summary[i] = 1;
                ++waiting[n + i];
            }
        }
    }

    // Passes the steps in order, each once everything before it has passed: visit(step) is
    // called for each before the steps after it are freed. Steps on a loop through the
    // outline, and those behind one, never pass and keep a count in `waiting`.
    template <class Visit> void walk(Visit &&visit)
    {
        QVector<int> ready;
        ready.reserve(2 * n);
        for (int s = 0; s < 2 * n; ++s) {
            if (waiting.at(s) == 0)
                ready.append(s);
        }
        for (int next = 0; next < ready.size(); ++next) {
            const int s = ready.at(next);
            visit(s);
            if (s < n && summary.at(s) && --waiting[n + s] == 0)
                ready.append(n + s);
            for (int a = first.at(s); a < first.at(s + 1); ++a) {
                const int head = heads.at(a);
                if (--waiting[head] == 0)
                    ready.append(head);
            }
        }
    }
};

#endif
