#ifndef TLLATEDATES_H
#define TLLATEDATES_H

#include "tlganttmodule_export.h"

#include "model/tlopentable.h"
#include "model/tlworkspans.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class TLDocumentBase;
class TLTaskInfo;

// The lengths of successor chains for one recomputation of late dates: each task's
// own working duration and the longest chain of successors after it, each worked out
// once and shared by every task that reaches it. Valid only while no task changes.
class TLGANTTMODULE_EXPORT TLLateDates
{
public:
    // For a pass over every task of doc: what is known of each task is kept by its place
    // in the task list, in one array the pass walks along the list, so that a plan ten
    // times larger costs ten times as much rather than more, for tables it misses in.
    explicit TLLateDates(TLDocumentBase *doc);
    // The same made in parts, for a pass that lets the event loop run between them: the
    // tables sized here, the tasks' places taken by placeTasks before anything is counted.
    struct InParts
    {
    };
    TLLateDates(TLDocumentBase *doc, InParts);
    // Takes the places of up to `count` more tasks; true once every task has its place.
    bool placeTasks(int count);
    // For a pass over about `tasks` tasks of a larger plan: kept by task in tables that
    // start at that size and grow past it as they need.
    TLLateDates(TLDocumentBase *doc, int tasks);

    // The project finish the late dates count back from: the latest finish of any task.
    static unsigned int projectFinish(const TLDocumentBase *doc);
    // The same for a pass over every task, found as its tables were laid out.
    unsigned int latestFinish() const { return m_latestFinish; }

    // The unit slack is measured in: the lower timescale unit for day, hour and
    // minute; days for anything coarser.
    unsigned int unit() const { return m_unit; }
    // The task's working duration from start to finish in unit().
    double duration(const TLTaskInfo *task);
    // The summed durations of the longest chain of successors after task; 0 when no
    // chain reaches a task without successors.
    double longestTail(const TLTaskInfo *task);
    // The late dates of every task of the document, as TLTaskInfo::updateEarlyLate gives
    // them, from the last task of the list to the first. Where links point down the
    // list, as they do in most plans, each task then takes its chain from successors
    // just measured, rather than from one walk as deep as the longest chain, and the
    // tasks are read in one sweep. After a loop of links, where the chains depend on
    // where a walk began, the tasks are counted again from the first.
    void updateAll(unsigned int projectFinish);
    // The same sweep in parts, for a pass that lets the event loop run between them: the
    // tasks at `place` and before it, down to `count` of them, from the last place down
    // at first; returns the place to go on from, -1 when every task is counted. Only for
    // a pass over every task with nothing known before (sweepsInParts); after a loop of
    // links (metLoop) updateAll gives the rest, as it would have.
    bool sweepsInParts() const;
    int updateDown(unsigned int projectFinish, int place, int count);
    // The task time `amount` units of working time before `from`; most tasks count
    // back the same few amounts from the same project finish.
    unsigned int countBack(unsigned int from, double amount);
    // The late start and finish of a task with successors, `duration` + `tail` and
    // `tail` counted back from `from` (tail as longestTail gives it): the same as
    // countBack gives them. The finish is where the start of the successor the longest
    // chain runs through lies, so each such count is made once, for that successor.
    void countChain(const TLTaskInfo *task, unsigned int from, double duration, double tail, unsigned int &lateStart,
        unsigned int &lateFinish);
    // The slack from one task time to a later one in unit(), as the grid shows it
    // (rounded), and its text: most tasks share a handful of values.
    double slack(unsigned int from, unsigned int to);
    QString slackText(double value);
    // Whether a task that ends at `finish` and may end at `lateFinish` is critical: its
    // slack, read as the day scale shows it, is none. The scale the chart is at changes
    // how much slack a task shows, never whether it is critical.
    bool critical(unsigned int finish, unsigned int lateFinish);

    // What an earlier pass measured of tasks whose chains cannot have changed since:
    // taken in place of measuring such a task again.
    class Known
    {
    public:
        virtual ~Known() = default;
        virtual bool measured(const TLTaskInfo *task, double &duration, double &tail) const = 0;
    };
    void setKnown(const Known *known) { m_known = known; }
    // The task's duration and raw chain (negative when it adds none) as this pass has
    // them; false when it has not measured both.
    bool measured(const TLTaskInfo *task, double &duration, double &tail);
    // Whether a walk met a task already on its path, a loop of links that only damaged
    // data holds: the chains around it then depend on where the walk began.
    bool metLoop() const { return m_metLoop; }

    // The unit a pass over doc measures in, as unit() gives it: the timescale's units
    // coarser than a day all measure in days, so a zoom between them changes no value.
    static unsigned int unitOf(const TLDocumentBase *doc);
    // The same for a lower timescale unit.
    static unsigned int unitFor(int minorUnit);

private:
    TLDocumentBase *m_doc;
    unsigned int m_unit;
    // The working time of the tasks and of their slack: most share a shape.
    TLWorkSpans m_spans;
    // What is known of one task: its duration, and its longest chain, or a negative
    // value when every successor of the task ends in missing tasks, so that the task
    // adds no chain to those before it; the mark of a task on the walk's path; the place
    // of the successor its longest chain runs through, and the count back of its own
    // late start once made.
    struct Measure
    {
        double duration = 0.0;
        double tail = 0.0;
        unsigned int lateStart = 0;
        int next = -1;
        bool hasDuration : 1;
        bool hasTail : 1;
        bool onPath : 1;
        bool met : 1;
        bool counted : 1;
        Measure()
            : hasDuration(false)
            , hasTail(false)
            , onPath(false)
            , met(false)
            , counted(false)
        {
        }
    };
    struct PointerBits
    {
        quint64 operator()(const TLTaskInfo *task) const { return quint64(quintptr(task)); }
    };
    // By place in the task list for a pass over every task; by task for a few, and for
    // a task the list does not hold.
    std::vector<Measure> m_byPlace;
    TLOpenTable<const TLTaskInfo *, Measure, PointerBits> m_measures;
    // The place in the task list of a task the pass asks about, -1 when it has none
    // here: the pass asks in list order, each task a few times running.
    int placeOf(const TLTaskInfo *task);
    int m_lastPlace = -1;
    // The place of the first task with an id, as the document's index of ids gives it,
    // -1 for none: by id in an array for a pass over every task whose ids are not
    // repeated, read in the order chains run, which mostly is the list's.
    int placeOfId(unsigned int id) const;
    std::vector<int> m_placeOfId;
    unsigned int m_latestFinish = 0;
    int m_placed = 0; // tasks whose places are taken
    bool m_repeatedId = false;
    // The task's entry, taken from m_known when the task is met the first time; place
    // as placeOf gives it. An entry by place stays where it is; one by task only until
    // the next task is added.
    Measure &entryOf(const TLTaskInfo *task, int place);
    Measure &entryOf(const TLTaskInfo *task) { return entryOf(task, placeOf(task)); }
    double duration(const TLTaskInfo *task, Measure &measure);
    double longestTail(const TLTaskInfo *task, int place);
    const Known *m_known = nullptr;
    bool m_metLoop = false;
    // The walk's path of the successor chains, kept between walks.
    struct Frame
    {
        const TLTaskInfo *task;
        int place;
        int next; // the next successor link to follow
        int bestNext; // the place of the successor the longest chain so far runs through
        double best;
    };
    std::vector<Frame> m_path;

    // The count back without remembering it by its amount: a late start counted once
    // for its task.
    unsigned int countOnce(unsigned int from, double amount);
    // Where a count back from `from` starts: `from` itself but on the last date of task time.
    unsigned int countableFrom(unsigned int from) const;
    unsigned int lateStartAt(int place, unsigned int from, double amount);
    // The late starts counted last, by the bits of their amount, one in each slot: many
    // tasks of a plan share chains of the same length, while the late starts along one
    // long chain each differ, and a table of all of them would only grow.
    struct Recent
    {
        quint64 amount = ~quint64(0); // no finite amount has these bits
        unsigned int from = 0;
        unsigned int at = 0;
    };
    std::vector<Recent> m_recent;
    // The time late starts are counted back from, by the first count of the pass.
    unsigned int m_chainFrom = 0;
    bool m_chainFromSet = false;
    // Whether `amount` lies clearly beyond all the working time between the earliest
    // task time and `from`, so that counting it back can only end at that floor.
    bool beyondFloor(unsigned int from, double amount);

    // By the time counted from and the bits of the amount.
    struct Count
    {
        unsigned int from = 0;
        quint64 amount = 0;
        bool operator==(const Count &o) const { return from == o.from && amount == o.amount; }
    };
    struct CountBits
    {
        quint64 operator()(const Count &c) const { return c.amount ^ (quint64(c.from) * 0x9E3779B97F4A7C15ull); }
    };
    TLOpenTable<Count, unsigned int, CountBits> m_countedBack;
    // By the time counted back from: the working time down to the floor, and the time
    // a count past it ended at (once one has been counted).
    struct Floor
    {
        double reach = 0.0;
        bool counted = false;
        unsigned int endsAt = 0;
    };
    QHash<unsigned int, Floor> m_floors;
    QHash<quint64, double> m_shown; // by the bits of the unrounded value
    // Spans measured in working days, for the critical mark at another scale.
    std::optional<TLWorkSpans> m_daySpans;
    QHash<quint64, QString> m_texts; // by the bits of the shown value
};

#endif
