// Late dates after an edit: counted again only for the tasks the edit can reach.
#include "document/tldocument.h"

#include "document/tllatedatecache_p.h"
#include "model/tlcalendar.h"
#include "model/tllatedates.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

#include <QHash>
#include <QSet>
#include <QVector>

bool TLLateDateCache::Entry::sameAs(const TLTaskInfo *task) const
{
    // Percent compared by value as the pass reads it: only zero or not matters to it,
    // but a changed value is rare enough to count again.
    return start == task->Start && finish == task->Finish && percent == task->Percent
        && depends == task->Depends && lateStart == task->LateStart && lateFinish == task->LateFinish
        && critical == task->CriticalPath && earlySlack == task->EarlySlack && lateSlack == task->LateSlack;
}

void TLLateDateCache::Entry::take(const TLTaskInfo *task)
{
    start = task->Start;
    finish = task->Finish;
    percent = task->Percent;
    depends = task->Depends;
    lateStart = task->LateStart;
    lateFinish = task->LateFinish;
    earlySlack = task->EarlySlack;
    lateSlack = task->LateSlack;
    critical = task->CriticalPath;
}

void TLDocument::updateChangedTaskEarlyLate()
{
    if (m_taskList.isEmpty() || !m_taskCollection) {
        delete m_lateDateCache;
        m_lateDateCache = nullptr;
        updateAllTaskEarlyLate();
        return;
    }
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    const unsigned int projectFinish = TLLateDates::projectFinish(this);
    const quint64 settings = workingTimeKey();
    TLLateDateCache *cache = m_lateDateCache;
    // A moved project finish or other working time changes every task's late dates.
    bool full = !cache || cache->m_settings != settings || cache->m_projectFinish != projectFinish;

    QVector<TLTaskInfo *> changed;
    QSet<unsigned int> present;
    int known = 0; // tasks the cache holds
    if (!full) {
        present.reserve(m_taskList.size());
        for (TLTaskInfo *task : qAsConst(m_taskList)) {
            if (!task)
                continue;
            if (present.contains(task->ID)) {
                // Repeated ids (damaged data) leave the links ambiguous.
                full = true;
                break;
            }
            present.insert(task->ID);
            const auto it = cache->m_entries.constFind(task->ID);
            if (it != cache->m_entries.constEnd())
                ++known;
            if (it == cache->m_entries.constEnd() || !it->sameAs(task))
                changed.append(task);
        }
    }
    if (!full && known != cache->m_entries.size()) {
        // A removed task shortens the chains of the tasks that still name it.
        QSet<unsigned int> removed;
        for (auto it = cache->m_entries.cbegin(); it != cache->m_entries.cend(); ++it) {
            if (!present.contains(it.key()))
                removed.insert(it.key());
        }
        for (TLTaskInfo *task : qAsConst(m_taskList)) {
            if (!task)
                continue;
            for (unsigned int id : qAsConst(task->Depends)) {
                if (removed.contains(id)) {
                    changed.append(task);
                    break;
                }
            }
        }
        for (unsigned int id : qAsConst(removed))
            cache->m_entries.remove(id);
    }

    QVector<TLTaskInfo *> affected;
    if (!full && !changed.isEmpty()) {
        // Back along the links: every task whose successor chains reach a changed one.
        QHash<unsigned int, QVector<TLTaskInfo *>> before;
        for (TLTaskInfo *task : qAsConst(m_taskList)) {
            if (!task)
                continue;
            for (unsigned int id : qAsConst(task->Depends))
                before[id].append(task);
        }
        QSet<const TLTaskInfo *> seen;
        QVector<TLTaskInfo *> queue;
        for (TLTaskInfo *task : qAsConst(changed)) {
            if (!seen.contains(task)) {
                seen.insert(task);
                queue.append(task);
            }
        }
        for (int i = 0; i < queue.size(); ++i) {
            const auto it = before.constFind(queue.at(i)->ID);
            if (it == before.constEnd())
                continue;
            for (TLTaskInfo *predecessor : it.value()) {
                if (!seen.contains(predecessor)) {
                    seen.insert(predecessor);
                    queue.append(predecessor);
                }
            }
        }
        affected = queue;
        // Past half the plan a full pass costs no more.
        full = affected.size() * 2 > m_taskList.size();
    }

    if (full) {
        updateAllTaskEarlyLate();
        if (!cache) {
            cache = new TLLateDateCache;
            m_lateDateCache = cache;
        }
        cache->m_settings = settings;
        cache->m_projectFinish = projectFinish;
        // The entries are written over where the tasks are the ones the cache knows, as
        // after a moved finish: no table built again. A table that then holds more
        // entries than tasks (some removed, or repeated ids) is built again.
        int tasks = 0;
        for (const TLTaskInfo *task : qAsConst(m_taskList)) {
            if (task) {
                cache->m_entries[task->ID].take(task);
                ++tasks;
            }
        }
        if (cache->m_entries.size() != tasks) {
            cache->m_entries.clear();
            cache->m_entries.reserve(m_taskList.size());
            for (const TLTaskInfo *task : qAsConst(m_taskList)) {
                if (task)
                    cache->m_entries[task->ID].take(task);
            }
        }
        return;
    }
    if (affected.isEmpty())
        return;
    TLLateDates chains(this);
    for (TLTaskInfo *task : qAsConst(affected)) {
        task->updateEarlyLate(this, projectFinish, chains);
        cache->m_entries[task->ID].take(task);
    }
}
