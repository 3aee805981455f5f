#ifndef TLFRESHTASKIDS_H
#define TLFRESHTASKIDS_H

#include "model/tltaskinfo.h"

#include <QList>
#include <QSet>

// Task IDs that no task holds, for new rows, pasted tasks and the IDs a file's repair
// replaces: counted up from the highest ID in use while they stay within TLTaskInfo::MaxID,
// then the lowest free ones. Counting up alone would wrap past the largest number to 0
// and on into the IDs that links name.
class TLFreshTaskIds
{
public:
    // `tasks` hold the IDs in use; an ID above MaxID counts as free, it is being replaced.
    explicit TLFreshTaskIds(const QList<TLTaskInfo *> &tasks)
        : m_tasks(tasks)
    {
        for (const TLTaskInfo *task : tasks) {
            if (task && task->ID <= TLTaskInfo::MaxID && task->ID > m_above)
                m_above = task->ID;
        }
        m_highest = m_above;
    }

    // The highest ID in use within the range, as the tasks were given.
    unsigned int highest() const { return m_highest; }

    unsigned int next()
    {
        if (m_above < TLTaskInfo::MaxID)
            return ++m_above;
        // Past the top, which only a file's IDs reach: the held IDs are gathered once, and
        // the gaps below the highest taken in order (those above it were handed out
        // already). A plan cannot hold MaxID tasks, so a gap is always found.
        if (!m_gathered) {
            for (const TLTaskInfo *task : m_tasks) {
                if (task && task->ID <= TLTaskInfo::MaxID)
                    m_held.insert(task->ID);
            }
            m_gathered = true;
        }
        while (m_held.contains(++m_low)) { }
        m_held.insert(m_low);
        return m_low;
    }

private:
    const QList<TLTaskInfo *> &m_tasks;
    unsigned int m_above = 0;
    unsigned int m_highest = 0;
    unsigned int m_low = 0;
    bool m_gathered = false;
    QSet<unsigned int> m_held;
};

#endif
