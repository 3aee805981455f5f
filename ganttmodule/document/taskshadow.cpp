#include "document/taskshadow.h"

#include "document/tldocument.h"
#include "document/tltaskcopy.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QElapsedTimer>

#include <cstring>

namespace {
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
} // namespace

bool TaskShadow::syncTask(
    int pos, const TLTaskInfo *task, const QList<double> &heights, quint64 generation, QVector<Change> *changes)
{
    Entry &entry = m_entries[task->ID];
    if (entry.seen == generation)
        return false;
    entry.seen = generation;
    const bool hasRowHeight = pos < heights.size();
    const double rowHeight = hasRowHeight ? heights.at(pos) : 0.0;
    // A height the copy did not have is no change: it is the height the task has.
    const bool sameHeight = !entry.hasRowHeight || (hasRowHeight && sameBits(rowHeight, entry.rowHeight));
    const bool sameBars = entry.task && TLTaskCopy::sameBars(*entry.task, *task);
    const bool sameRest = entry.task && TLTaskCopy::sameButBars(*entry.task, *task);
    if (entry.task && !(sameRest && sameBars) && sameHeight && entry.task.use_count() == 1
        && (sameRest || TLTaskCopy::sameButPlace(*entry.task, *task))) {
        // The bar alone moved, or a push moved the task, and no step holds this copy:
        // the copy takes the new place in place, and a step that shared the copies
        // keeps the place as it was.
        auto *copy = const_cast<TLTaskInfo *>(entry.task.get());
        if (changes)
            changes->append({ task->ID, pos, Entry(), true, TLTaskPlace::of(*copy) });
        TLTaskPlace::of(*task).writeTo(*copy);
    } else {
        const bool sameTask = sameBars && sameRest;
        if (changes && entry.task && !(sameTask && sameHeight))
            changes->append({ task->ID, pos, entry });
        if (!sameTask)
            entry.task = TLTaskCopy::snapshot(*task);
    }
    entry.hasRowHeight = hasRowHeight;
    entry.rowHeight = rowHeight;
    return true;
}

void TaskShadow::dropUnseen(quint64 generation, QVector<Change> *changes)
{
    if (m_order.size() == m_entries.size())
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->seen != generation) {
            if (changes && it->task)
                changes->append({ it.key(), -1, it.value() });
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

bool TaskShadow::sync(const TLDocument *doc, QVector<Change> *changes)
{
    if (!doc || !doc->m_rowColumn)
        return false;
    // A pass in parts is overtaken by this one.
    m_partFrom = -1;
    ++m_syncs;
    doc->settleFirstWidths();
    const QList<double> &heights = doc->m_rowColumn->m_rowHeights;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    const quint64 generation = ++m_generation;
    bool unique = true;
    m_order.clear();
    m_order.reserve(tasks.size());
    for (int pos = 0; pos < tasks.size(); ++pos) {
        prefetchTaskAhead(tasks, pos);
        const TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        if (!syncTask(pos, task, heights, generation, changes)) {
            // A repeated id: the copies cannot tell its tasks apart. Without a list to
            // make the table is dropped at once; with one, the pass goes on so that the
            // list is whole for the first task of each id, and drops it at the end.
            if (!changes) {
                m_entries.clear();
                m_order.clear();
                return false;
            }
            unique = false;
            continue;
        }
        m_order.append(task->ID);
    }
    dropUnseen(generation, changes);
    if (!unique) {
        m_entries.clear();
        m_order.clear();
        return false;
    }
    return true;
}

TaskShadow::PartResult TaskShadow::syncPart(const TLDocument *doc, qint64 budgetNs)
{
    if (!doc || !doc->m_rowColumn)
        return Damaged;
    QElapsedTimer clock;
    clock.start();
    doc->settleFirstWidths();
    if (m_partFrom >= 0 && m_partStamp != doc->taskStamp())
        m_partFrom = -1;
    if (m_partFrom < 0) {
        ++m_syncs;
        ++m_generation;
        m_order.clear();
        m_partFrom = 0;
        m_partStamp = doc->taskStamp();
    }
    const QList<double> &heights = doc->m_rowColumn->m_rowHeights;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    m_order.reserve(tasks.size());
    for (int pos = m_partFrom; pos < tasks.size(); ++pos) {
        prefetchTaskAhead(tasks, pos);
        const TLTaskInfo *task = tasks.at(pos);
        if (task) {
            if (!syncTask(pos, task, heights, m_generation, nullptr)) {
                m_partFrom = -1;
                m_entries.clear();
                m_order.clear();
                return Damaged;
            }
            m_order.append(task->ID);
        }
        if ((pos & 1023) == 1023 && pos + 1 < tasks.size() && clock.nsecsElapsed() >= budgetNs) {
            m_partFrom = pos + 1;
            return More;
        }
    }
    m_partFrom = -1;
    dropUnseen(m_generation, nullptr);
    return Done;
}

void TaskShadow::release(unsigned int id, const TLTaskInfo *copy)
{
    auto it = m_entries.find(id);
    if (it != m_entries.end() && it->task.get() == copy)
        it->task.reset();
}

bool TaskShadow::fill(const TLDocument *doc, int budget)
{
    if (!doc || !doc->m_rowColumn)
        return true;
    const QList<double> &heights = doc->m_rowColumn->m_rowHeights;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    if (m_fillFrom >= tasks.size())
        m_fillFrom = 0;
    int copied = 0;
    // One round over the list at most: a task found without a copy after the budget is
    // spent is left for the next call.
    for (int seen = 0; seen < tasks.size(); ++seen) {
        const int pos = m_fillFrom;
        m_fillFrom = (m_fillFrom + 1) % tasks.size();
        const TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        Entry &entry = m_entries[task->ID];
        if (entry.task)
            continue;
        if (copied == budget) {
            m_fillFrom = pos;
            return false;
        }
        entry.task = TLTaskCopy::snapshot(*task);
        entry.hasRowHeight = pos < heights.size();
        entry.rowHeight = entry.hasRowHeight ? heights.at(pos) : 0.0;
        ++copied;
    }
    return true;
}
