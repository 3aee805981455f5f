#include "document/taskshadow.h"

#include "document/tldocument.h"
#include "document/tltaskcopy.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

bool TaskShadow::sync(const TLDocument *doc)
{
    if (!doc || !doc->m_rowColumn)
        return false;
    const QList<double> &heights = doc->m_rowColumn->m_rowHeights;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    const quint64 generation = ++m_generation;
    int seen = 0;
    for (int pos = 0; pos < tasks.size(); ++pos) {
        const TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        Entry &entry = m_entries[task->ID];
        if (entry.seen == generation) {
            m_entries.clear();
            return false;
        }
        entry.seen = generation;
        ++seen;
        const bool hasRowHeight = pos < heights.size();
        const double rowHeight = hasRowHeight ? heights.at(pos) : 0.0;
        if (!entry.task || !TLTaskCopy::sameAll(*entry.task, *task))
            entry.task = QSharedPointer<const TLTaskInfo>(TLTaskCopy::clone(*task));
        entry.hasRowHeight = hasRowHeight;
        entry.rowHeight = rowHeight;
    }
    if (seen != m_entries.size()) {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->seen != generation)
                it = m_entries.erase(it);
            else
                ++it;
        }
    }
    return true;
}
