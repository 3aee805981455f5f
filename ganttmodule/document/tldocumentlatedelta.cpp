// Late dates after an edit: counted again only for the tasks the edit can reach.
#include "document/tldocument.h"

#include "document/tllatedatecache_p.h"
#include "model/tlcalendar.h"
#include "model/tllatedates.h"
#include "model/tllocaldays.h"
#include "model/tlopentable.h"
#include "model/tltaskinfo.h"
#include "model/workmemo_p.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QVector>

bool TLLateDateCache::Entry::sameAs(const TLTaskInfo *task) const
{
    // Percent compared by value as the pass reads it: only zero or not matters to it,
    // but a changed value is rare enough to count again.
    return start == task->Start && finish == task->Finish && percent == task->Percent && depends == task->Depends
        && lateStart == task->LateStart && lateFinish == task->LateFinish && critical == task->CriticalPath
        && earlySlack == task->EarlySlack && lateSlack == task->LateSlack;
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

namespace {
struct IdBits
{
    quint64 operator()(unsigned int id) const { return id; }
};
struct TaskBits
{
    quint64 operator()(const TLTaskInfo *task) const { return quint64(quintptr(task)); }
};

// The measures of the last pass for every task the edit cannot have reached.
class Unreached : public TLLateDates::Known
{
public:
    Unreached(const TLLateDateCache &cache, TLOpenTable<const TLTaskInfo *, char, TaskBits> &reached)
        : m_cache(cache)
        , m_reached(reached)
    {
    }
    bool measured(const TLTaskInfo *task, double &duration, double &tail) const override
    {
        if (m_reached.find(task))
            return false;
        const auto it = m_cache.m_entries.constFind(task->ID);
        if (it == m_cache.m_entries.constEnd() || !it->measured)
            return false;
        duration = it->duration;
        tail = it->tail;
        return true;
    }

private:
    const TLLateDateCache &m_cache;
    TLOpenTable<const TLTaskInfo *, char, TaskBits> &m_reached;
};

// All a late-date count reads of the plan: the working time and unit (`settings`), and
// each task's place, id, dates, whether it started and its successor links. Any change
// of them gives another key, as near as 64 bits can tell.
quint64 lateInputsKey(const TLDocument &doc, quint64 settings)
{
    quint64 h = settings ^ 0x9E3779B97F4A7C15ull;
    const auto mix = [&h](quint64 v) { h = (h ^ v) * 1099511628211ull; };
    const QList<TLTaskInfo *> &tasks = doc.taskList();
    for (int pos = 0; pos < tasks.size(); ++pos) {
        prefetchTaskAhead(tasks, pos);
        const TLTaskInfo *task = tasks.at(pos);
        mix(quint64(quintptr(task)));
        if (!task)
            continue;
        mix(task->ID);
        mix(task->Start);
        mix(task->Finish);
        mix(task->Percent != 0.0 ? 1 : 2);
        for (unsigned int id : task->Depends)
            mix(id);
        mix(~quint64(0));
    }
    return h;
}

// A look at the inputs of every task, timed: the run weighs what the next look costs
// against the counting done since.
quint64 lookAtInputs(const TLDocument &doc, TLLateDateRun &run)
{
    QElapsedTimer clock;
    clock.start();
    const quint64 inputs = lateInputsKey(doc, run.settings);
    run.lookNs = clock.nsecsElapsed();
    run.sinceLookNs = 0;
    run.pausedSinceLook = false;
    return inputs;
}

// Whether the plan still gives the inputs the run's parts counted from.
bool sameInputs(const TLDocument &doc, TLLateDateRun &run) { return lookAtInputs(doc, run) == run.inputs; }

void takeMeasures(TLLateDateCache::Entry &entry, const TLTaskInfo *task, TLLateDates &chains)
{
    entry.take(task);
    entry.measured = chains.measured(task, entry.duration, entry.tail);
}
} // namespace

void TLDocument::updateChangedTaskEarlyLate() { countLateDates(-1); }

bool TLDocument::countLateDatesPart(int budgetMs)
{
    if (!m_lateDatesDue)
        return true;
    return countLateDates(qMax(0, budgetMs));
}

bool TLDocument::countLateDates(int budgetMs)
{
    if (m_lateDateRun) {
        // Taken up again only on the plan it began on: an edit need not have marked what
        // it changed. Every task is looked at again once the parts since the last look
        // have counted three times what a look costs, and always before the count is
        // kept (goOnLateDates): a look at every part made the count of a million tasks
        // mostly looks. At a million tasks a look costs more than a part may take, so it is
        // a part of its own.
        TLLateDateRun *run = m_lateDateRun;
        const quint64 settings = workingTimeKeyFrom(quint64(TLLateDates::unitOf(this)) * 1000003u);
        if (run->taskStamp == taskStamp() && run->planStamp == planStamp() && run->settings == settings) {
            if (run->lastLookDue || run->sinceLookNs <= 3 * run->lookNs)
                return goOnLateDates(budgetMs);
            if (sameInputs(*this, *run)) {
                if (budgetMs < 0)
                    return goOnLateDates(budgetMs);
                run->pausedSinceLook = true;
                return false;
            }
        }
        delete m_lateDateRun;
        m_lateDateRun = nullptr;
        // Whatever keeps changing the plan between parts would keep a count in parts
        // from ever ending: this one is counted whole.
        budgetMs = -1;
    }
    m_lateDatesDue = false;
    if (m_lateDateCache)
        m_lateDateCache->m_countedAhead.clear();
    if (m_taskList.isEmpty() || !m_taskCollection) {
        delete m_lateDateCache;
        m_lateDateCache = nullptr;
        updateAllTaskEarlyLate();
        return true;
    }
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    const unsigned int projectFinish = TLLateDates::projectFinish(this);
    // Keyed on the unit the pass measures in, not the timescale's: a zoom from weeks to
    // months changes no late date, slack or text, and is the common one on a large plan.
    const quint64 settings = workingTimeKeyFrom(quint64(TLLateDates::unitOf(this)) * 1000003u);
    TLLateDateCache *cache = m_lateDateCache;
    // A moved project finish or other working time changes every task's late dates.
    bool full = !cache || cache->m_settings != settings || cache->m_projectFinish != projectFinish;

    // The tables below hold a value for every task: kept in one array each, not a node
    // allocated for every task at every edit.
    QVector<TLTaskInfo *> changed;
    TLOpenTable<unsigned int, char, IdBits> present;
    int known = 0; // tasks the cache holds
    if (!full) {
        present.reserve(size_t(m_taskList.size()));
        for (TLTaskInfo *task : qAsConst(m_taskList)) {
            if (!task)
                continue;
            if (present.find(task->ID)) {
                // Repeated ids (damaged data) leave the links ambiguous.
                full = true;
                break;
            }
            present[task->ID] = 1;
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
            if (!present.find(it.key()))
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
    TLOpenTable<const TLTaskInfo *, char, TaskBits> seen;
    if (!full && !changed.isEmpty()) {
        // Back along the links: every task whose successor chains reach a changed one.
        // The tasks naming each id as a successor, in list order: a run of links per id.
        struct Link
        {
            TLTaskInfo *task;
            int next;
        };
        struct Run
        {
            int first = -1;
            int last = -1;
        };
        QVector<Link> links;
        TLOpenTable<unsigned int, Run, IdBits> before;
        before.reserve(size_t(m_taskList.size()));
        for (TLTaskInfo *task : qAsConst(m_taskList)) {
            if (!task)
                continue;
            for (unsigned int id : qAsConst(task->Depends)) {
                Run &run = before[id];
                links.append({ task, -1 });
                if (run.last >= 0)
                    links[run.last].next = links.size() - 1;
                else
                    run.first = links.size() - 1;
                run.last = links.size() - 1;
            }
        }
        seen.reserve(size_t(changed.size()) * 2);
        QVector<TLTaskInfo *> queue;
        for (TLTaskInfo *task : qAsConst(changed)) {
            if (!seen.find(task)) {
                seen[task] = 1;
                queue.append(task);
            }
        }
        for (int i = 0; i < queue.size(); ++i) {
            const Run *run = before.find(queue.at(i)->ID);
            if (!run)
                continue;
            for (int l = run->first; l >= 0; l = links.at(l).next) {
                TLTaskInfo *predecessor = links.at(l).task;
                if (!seen.find(predecessor)) {
                    seen[predecessor] = 1;
                    queue.append(predecessor);
                }
            }
        }
        affected = queue;
        // Past half the plan a full pass costs no more.
        full = affected.size() * 2 > m_taskList.size();
    }

    if (full) {
        auto *run = new TLLateDateRun;
        run->projectFinish = projectFinish;
        run->settings = settings;
        run->place = m_taskList.size() - 1;
        run->taskStamp = taskStamp();
        run->planStamp = planStamp();
        m_lateDateRun = run;
        if (budgetMs >= 0) {
            // The plan the parts count from, looked at before anything is read of it.
            m_lateDatesDue = true;
            run->inputs = lookAtInputs(*this, *run);
            return false;
        }
        return goOnLateDates(budgetMs);
    }
    if (affected.isEmpty())
        return true;
    // The tables of a pass over the whole plan, cleared for a few tasks, would cost more
    // than the pass.
    TLLateDates chains(this, 2 * affected.size() + 64);
    // The tasks the edit cannot reach keep the durations and chains measured last time,
    // so that a task ahead of a long chain does not measure the chain again. Never
    // after a loop of links: the chains around one depend on where the walk began.
    const Unreached unreached(*cache, seen);
    if (!cache->m_loops)
        chains.setKnown(&unreached);
    for (TLTaskInfo *task : qAsConst(affected)) {
        task->updateEarlyLate(this, projectFinish, chains);
        takeMeasures(cache->m_entries[task->ID], task, chains);
    }
    if (chains.metLoop())
        cache->m_loops = true;
    return true;
}

bool TLDocument::goOnLateDates(int budgetMs)
{
    TLLateDateRun *run = m_lateDateRun;
    QElapsedTimer clock;
    clock.start();
    if (!run->chains)
        run->chains.reset(new TLLateDates(this, TLLateDates::InParts()));
    // The places of a few thousand tasks between looks at the clock.
    while (!run->placed) {
        run->placed = run->chains->placeTasks(budgetMs < 0 ? m_taskList.size() : 8192);
        if (!run->placed && budgetMs >= 0 && clock.elapsed() >= budgetMs) {
            pauseLateDates(run, clock);
            return false;
        }
    }
    TLLateDates &chains = *run->chains;
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    if (run->keepPlace < 0) {
        if (!chains.sweepsInParts()) {
            chains.updateAll(run->projectFinish);
        } else {
            // A few hundred tasks between looks at the clock: a look costs more than a task.
            const int step = budgetMs < 0 ? m_taskList.size() : 256;
            while (run->place >= 0 && !chains.metLoop()) {
                run->place = chains.updateDown(run->projectFinish, run->place, step);
                if (budgetMs >= 0 && run->place >= 0 && clock.elapsed() >= budgetMs) {
                    pauseLateDates(run, clock);
                    return false;
                }
            }
            // After a loop of links the pass counts every task again from the first.
            if (chains.metLoop())
                chains.updateAll(run->projectFinish);
        }
        // As updateAllTaskEarlyLate, keeping what the pass measured of every task. The
        // entries are written over where the tasks are the ones the cache knows, as after
        // a moved finish: no table built again.
        run->keeping = m_lateDateCache ? m_lateDateCache : new TLLateDateCache;
        m_lateDateCache = nullptr;
        run->keeping->m_settings = run->settings;
        run->keeping->m_projectFinish = run->projectFinish;
        run->keeping->m_loops = chains.metLoop();
        // What settleLateDatesOf counted ahead while the parts ran is counted now.
        run->keeping->m_countedAhead.clear();
        if (run->keeping->m_entries.isEmpty())
            run->keeping->m_entries.reserve(m_taskList.size());
        run->keepPlace = 0;
    }
    TLLateDateCache *cache = run->keeping;
    for (; run->keepPlace < m_taskList.size(); ++run->keepPlace) {
        const TLTaskInfo *task = m_taskList.at(run->keepPlace);
        if (task) {
            takeMeasures(cache->m_entries[task->ID], task, chains);
            ++run->kept;
        }
        if (budgetMs >= 0 && (run->keepPlace & 255) == 255 && run->keepPlace + 1 < m_taskList.size()
            && clock.elapsed() >= budgetMs) {
            ++run->keepPlace;
            pauseLateDates(run, clock);
            return false;
        }
    }
    // The parts' count and the entries kept over them hold the plan as it was when each was
    // made: they go only on the plan the first look saw. The last look, after the event loop
    // ran, takes a part of its own.
    if (run->pausedSinceLook) {
        if (budgetMs >= 0 && !run->lastLookDue) {
            run->lastLookDue = true;
            pauseLateDates(run, clock);
            return false;
        }
        if (!sameInputs(*this, *run))
            return countLateDatesAgain();
    }
    // A table that holds more entries than tasks (some removed, or repeated ids) is built
    // again.
    if (cache->m_entries.size() != run->kept) {
        cache->m_entries.clear();
        cache->m_entries.reserve(m_taskList.size());
        for (const TLTaskInfo *task : qAsConst(m_taskList)) {
            if (task)
                takeMeasures(cache->m_entries[task->ID], task, chains);
        }
    }
    run->keeping = nullptr;
    delete m_lateDateCache;
    m_lateDateCache = cache;
    delete m_lateDateRun;
    m_lateDateRun = nullptr;
    m_lateDatesDue = false;
    return true;
}

bool TLDocument::keepingLateDates() const { return m_lateDateRun && m_lateDateRun->keepPlace >= 0; }

void TLDocument::pauseLateDates(TLLateDateRun *run, const QElapsedTimer &clock)
{
    run->sinceLookNs += clock.nsecsElapsed();
    run->pausedSinceLook = true;
    m_lateDatesDue = true;
}

bool TLDocument::countLateDatesAgain()
{
    delete m_lateDateRun;
    m_lateDateRun = nullptr;
    return countLateDates(-1);
}

void TLDocument::settleLateDatesOf(const QVector<TLTaskInfo *> &tasks)
{
    if (!m_lateDatesDue)
        return;
    // Past a quarter of the plan the tasks' chains reach most of it: counting all costs
    // little more. After a loop of links the chains depend on where the walk began, so
    // only the whole pass gives the values it gives.
    if (!m_taskCollection || tasks.size() * 4 > m_taskList.size() || (m_lateDateCache && m_lateDateCache->m_loops)) {
        settleLateDates();
        return;
    }
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(this);
    TLLateDateCache *cache = m_lateDateCache;
    if (cache) {
        const quint64 key = lateInputsKey(*this, workingTimeKeyFrom(quint64(TLLateDates::unitOf(this)) * 1000003u));
        if (cache->m_countedAheadKey != key) {
            cache->m_countedAhead.clear();
            cache->m_countedAheadKey = key;
        }
    }
    QVector<TLTaskInfo *> uncounted;
    uncounted.reserve(tasks.size());
    for (TLTaskInfo *task : tasks) {
        if (task && !(cache && cache->m_countedAhead.contains(task)))
            uncounted.append(task);
    }
    if (uncounted.isEmpty())
        return;
    struct Fields
    {
        TLTaskInfo *task;
        unsigned int lateStart;
        unsigned int lateFinish;
        QString earlySlack;
        QString lateSlack;
        bool critical;
    };
    QVector<Fields> before;
    before.reserve(uncounted.size());
    {
        // Kept by place in the list, as the whole pass keeps them: each task's chain runs
        // through its successors, which on a long chain are most of the plan.
        TLLateDates chains(this);
        const unsigned int projectFinish = chains.latestFinish();
        for (TLTaskInfo *task : qAsConst(uncounted)) {
            before.append(
                { task, task->LateStart, task->LateFinish, task->EarlySlack, task->LateSlack, task->CriticalPath });
            task->updateEarlyLate(this, projectFinish, chains);
        }
        if (!chains.metLoop()) {
            if (cache) {
                for (const TLTaskInfo *task : qAsConst(uncounted))
                    cache->m_countedAhead.insert(task);
            }
            return;
        }
    }
    // The whole pass compares what it finds with what it counted last: it must find the
    // tasks as they were.
    for (const Fields &f : qAsConst(before)) {
        f.task->LateStart = f.lateStart;
        f.task->LateFinish = f.lateFinish;
        f.task->EarlySlack = f.earlySlack;
        f.task->LateSlack = f.lateSlack;
        f.task->CriticalPath = f.critical;
    }
    settleLateDates();
}
