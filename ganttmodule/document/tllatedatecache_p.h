#ifndef TLLATEDATECACHE_P_H
#define TLLATEDATECACHE_P_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

#include "model/tllatedates.h"

class TLDocument;
class TLDocumentBase;
class TLTaskInfo;

// What the last late-date pass read of each task and what it wrote, so that the next
// pass can tell which tasks changed since. A task's late dates come from its own dates,
// progress and successor links, the durations along every chain of successors after it,
// the project finish and the working time: only the changed tasks and those whose
// successor chains reach them need counting again.
class TLLateDateCache
{
public:
    struct Entry
    {
        unsigned int start = 0;
        unsigned int finish = 0;
        double percent = 0.0;
        QList<unsigned int> depends;
        unsigned int lateStart = 0;
        unsigned int lateFinish = 0;
        QString earlySlack;
        QString lateSlack;
        bool critical = false;
        // The duration and raw chain the pass measured, when it measured both: the same
        // as long as neither the task nor anything along its chains changed.
        bool measured = false;
        double duration = 0.0;
        double tail = 0.0;

        bool sameAs(const TLTaskInfo *task) const;
        void take(const TLTaskInfo *task);
    };

    quint64 m_settings = 0; // the document's working-time key
    unsigned int m_projectFinish = 0;
    // A pass met a loop of links: the measures around it depend on where its walk
    // began, so none is taken from here until a full pass meets none.
    bool m_loops = false;
    QHash<unsigned int, Entry> m_entries;

    // The tasks TLDocument::settleLateDatesOf counted while the late dates are due, and
    // the key of all that count read of the plan: the chart's critical bars and a grid
    // column painting the same rows in one frame count them once. Taken only while the
    // plan gives the same key; emptied whenever every late date is counted.
    QSet<const TLTaskInfo *> m_countedAhead;
    quint64 m_countedAheadKey = 0;
};

// A count of every task's late dates that the event loop runs between parts of: the
// pass's tables, and the place in the task list it goes on from. Taken up again only while
// the plan is as it was when it began: any change since makes the tasks counted before
// differ from what the cache holds of them, so the next count finds them changed.
class TLLateDateRun
{
public:
    TLLateDateRun() = default;
    ~TLLateDateRun() { delete keeping; }
    TLLateDateRun(const TLLateDateRun &) = delete;
    TLLateDateRun &operator=(const TLLateDateRun &) = delete;
    // The pass's tables, made in parts too: at a million tasks their making costs as much
    // as several parts of the count.
    std::unique_ptr<TLLateDates> chains;
    bool placed = false; // every task's place taken in them
    unsigned int projectFinish = 0;
    quint64 settings = 0;
    int place = -1;
    quint64 taskStamp = 0;
    quint64 planStamp = 0;
    // All the count reads of the plan, as the key of TLLateDateCache::m_countedAheadKey.
    quint64 inputs = 0;
    // What one look at every task's inputs took, and the counting done since the last
    // look: at a million tasks a look costs more than a part of the count.
    qint64 lookNs = 0;
    qint64 sinceLookNs = 0;
    // Once every task is counted, what the pass measured is kept in parts too: a million
    // entries made at once held the window more than half a second. The cache being made
    // is the run's until it is whole; the document has none meanwhile, so that nothing
    // takes a half-written one for the plan's.
    TLLateDateCache *keeping = nullptr;
    int keepPlace = -1; // the next task to keep; -1 while counting
    int kept = 0; // tasks kept so far
    // Whether the event loop ran since the last look: only then may the plan differ.
    bool pausedSinceLook = false;
    // The count is kept once a look finds the plan as it was: the look is due in a part
    // of its own.
    bool lastLookDue = false;
};

#endif
