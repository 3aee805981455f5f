#include "document/taskedits.h"

#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/tldocument.h"
#include "document/tlsummaryprogress_p.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/tltaskoutline_p.h"
#include "model/workingclock_p.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {
const unsigned int oneDay = 86400;

unsigned int secsOf(const QDateTime &clock)
{
    const qint64 secs = clock.toSecsSinceEpoch();
    return secs <= 0 || secs >= qint64(UINT_MAX) ? 0u : unsigned(secs);
}

// What a progress edit rolls up from one task: its bar's progress, its summaries, its cost.
void rollUpProgress(TLDocument *doc, TLTaskInfo *task)
{
    TLTaskInfo::updateOneTaskFirstWidth(doc, task);
    task->updateParentPercent(doc);
    task->updateRemainCost(doc);
}

// Every task after each task that holds it back: its predecessors and those of the summaries
// above it, earliest start first among the tasks free to go. A task moved then meets each of
// them in its new place: the working time a shift moves a task by may reach past where its
// successor moved to (a start before the day's work begins walks to where it begins). Tasks
// left on a loop, which no plan keeps, follow by their starts.
QList<TLTaskInfo *> holdersFirst(TLDocument *doc)
{
    QList<TLTaskInfo *> tasks;
    for (int i = 0; i < doc->taskCount(); ++i) {
        if (TLTaskInfo *task = doc->getTaskInfoAt(i))
            tasks.append(task);
    }
    std::stable_sort(
        tasks.begin(), tasks.end(), [](const TLTaskInfo *a, const TLTaskInfo *b) { return a->Start < b->Start; });
    TLTaskCollection *c = doc->m_taskCollection;
    QHash<const TLTaskInfo *, int> waiting;
    QHash<const TLTaskInfo *, QList<TLTaskInfo *>> holds;
    for (TLTaskInfo *task : qAsConst(tasks)) {
        QList<TLTaskInfo *> up;
        c->parentIDListByTask(task, up);
        QSet<const TLTaskInfo *> holders;
        const auto take = [&](const TLTaskInfo *owner) {
            for (unsigned int id : owner->Predecessors) {
                TLTaskInfo *p = doc->getTaskInfoByID(id);
                if (p && p != task && !up.contains(p))
                    holders.insert(p);
            }
        };
        take(task);
        for (const TLTaskInfo *ancestor : qAsConst(up))
            take(ancestor);
        waiting.insert(task, holders.size());
        for (const TLTaskInfo *p : qAsConst(holders))
            holds[p].append(task);
    }
    QList<TLTaskInfo *> order;
    order.reserve(tasks.size());
    QSet<const TLTaskInfo *> placed;
    // Free tasks by their starts; a task freed goes at once, before later starts.
    std::vector<TLTaskInfo *> ready;
    const auto place = [&](TLTaskInfo *task) {
        ready.push_back(task);
        while (!ready.empty()) {
            TLTaskInfo *t = ready.back();
            ready.pop_back();
            if (placed.contains(t))
                continue;
            placed.insert(t);
            order.append(t);
            for (TLTaskInfo *next : holds.value(t)) {
                if (--waiting[next] == 0)
                    ready.push_back(next);
            }
        }
    };
    for (TLTaskInfo *task : qAsConst(tasks)) {
        if (waiting.value(task) == 0)
            place(task);
    }
    for (TLTaskInfo *task : qAsConst(tasks)) {
        if (!placed.contains(task))
            place(task);
    }
    return order;
}

// Links pred to succ and pushes succ behind it; false when the collection refuses the link.
// The link rule resets the progress of pred's successors while pred is unfinished: each
// rolls up into its summaries inside the same step (TLSummaryProgress, held by the
// caller, gives a summary reset that way its sub-tasks' progress back, as a full
// recompute does).
bool linkTasks(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ)
{
    TLTaskCollection *c = doc->m_taskCollection;
    QList<QPair<TLTaskInfo *, double>> successors;
    for (unsigned int id : qAsConst(pred->Depends)) {
        if (TLTaskInfo *t = doc->getTaskInfoByID(id))
            successors.append({ t, t->Percent });
    }
    successors.append({ succ, succ->Percent });
    if (!c->taskDependTask(pred, succ))
        return false;
    c->compareTaskAndDepenTask(pred, succ, 0, 0);
    QList<TLTaskInfo *> reset;
    for (const auto &was : qAsConst(successors)) {
        // A summary reset that way is the caller's roll-up to take from its sub-tasks again.
        if (was.first->Percent != was.second && !was.first->isParent()) {
            rollUpProgress(doc, was.first);
            reset.append(was.first);
        }
    }
    // Their outlines' remaining costs summed again from the tasks below, as a full pass does.
    if (!reset.isEmpty())
        doc->basisSubUpdateOutlinesOf(reset);
    return true;
}

// The chart's axis and the scale the document keeps with it, as they stand before a date edit:
// the edit widens the axis to the time given and fits the scale to the plan before it knows
// whether the links let anything move. One that moves nothing puts them back, so that
// nothing changes without a step.
class AxisKeep
{
public:
    explicit AxisKeep(TLDocument *doc)
        : m_doc(doc)
        , m_start(doc->m_taskCollection->rangeStart)
        , m_finish(doc->m_taskCollection->rangeFinish)
        , m_width(doc->m_taskCollection->totalWidth)
        , m_major(doc->m_majorUnit)
        , m_minor(doc->m_minorUnit)
        , m_unitWidth(doc->m_unitWidth)
    {
    }
    void restore() const
    {
        TLTaskCollection *c = m_doc->m_taskCollection;
        if (c->rangeStart == m_start && c->rangeFinish == m_finish && c->totalWidth == m_width
            && m_doc->m_majorUnit == m_major && m_doc->m_minorUnit == m_minor && m_doc->m_unitWidth == m_unitWidth)
            return;
        m_doc->m_majorUnit = m_major;
        m_doc->m_minorUnit = m_minor;
        m_doc->m_unitWidth = m_unitWidth;
        c->rangeStart = m_start;
        c->rangeFinish = m_finish;
        c->updateTotalWidth();
        c->updateTaskPoint();
    }

private:
    TLDocument *m_doc;
    unsigned int m_start;
    unsigned int m_finish;
    unsigned int m_width;
    int m_major;
    int m_minor;
    int m_unitWidth;
};

// The tasks an outline edit placed or moved count their cost and work again where they now
// lie, before the summaries sum them: an elapsed unit counts the working days under it.
void countCostsWhereTheyLie(TLDocument *doc, const QList<TLTaskInfo *> &moved)
{
    for (TLTaskInfo *task : moved) {
        if (task)
            task->recountWhereItLies(doc);
    }
}

bool unlinkTasks(TLTaskInfo *pred, TLTaskInfo *succ)
{
    if (!pred->Depends.contains(succ->ID) && !succ->Predecessors.contains(pred->ID))
        return false;
    pred->removeDependIDByID(succ->ID);
    succ->removeDependOnIDByID(pred->ID);
    return true;
}
} // namespace

// ---- the step -----------------------------------------------------------------------------

TLUndoStep::TLUndoStep(TLDocument *doc, int name, unsigned int kind)
    : m_document(doc)
{
    ActionManager::preUndoAction(doc, name, kind);
    m_action = ActionManager::s_undoAction;
    m_tookDates = doc && doc->takeDatesBeforeEdit();
}

TLUndoStep::~TLUndoStep()
{
    if (m_tookDates && m_document)
        m_document->dropDatesBeforeEdit();
    if (!m_committed && m_action && ActionManager::s_undoAction == m_action)
        ActionManager::clearUndoAction();
}

void TLUndoStep::saveAllTasks() { ActionManager::backAllTaskData(); }

void TLUndoStep::saveTask(TLTaskInfo *task) { ActionManager::addChangeTaskInfo(task); }

void TLUndoStep::saveColumns() { ActionManager::backupAllColData(); }

void TLUndoStep::saveHyperlinks(TLTaskInfo *task) { ActionManager::addTaskInfoHyperlink(task); }

void TLUndoStep::saveResource(ResourceInfo *resource) { ActionManager::addDocResource(resource); }

void TLUndoStep::saveAllResources() { ActionManager::backupAllDocResources(); }

void TLUndoStep::saveTaskResources(TLTaskInfo *task) { ActionManager::addTaskAllResources(task); }

void TLUndoStep::saveResourceName(ResourceInfo *resource) { ActionManager::addEditTaskResourceName(resource); }

void TLUndoStep::saveThemeIndex(int index)
{
    if (ActionManager::s_undoAction)
        ActionManager::s_undoAction->m_themeIndex = index;
}

void TLUndoStep::commit(unsigned int changes)
{
    if (m_committed)
        return;
    m_committed = true;
    changes &= ~unsigned(TLChange::HeldBack);
    if (m_action && ActionManager::s_undoAction == m_action) {
        ActionManager::s_undoAction->m_changes = changes;
        ActionManager::addUndoAction();
    }
    if (m_document) {
        m_document->noteModified();
        m_document->announce(changes);
    }
}

// ---- conversions --------------------------------------------------------------------------

unsigned int TLTaskEdits::startFromClock(TLDocument *doc, const QDateTime &clock)
{
    const unsigned int secs = secsOf(clock);
    if (!doc || !secs)
        return 0;
    const QDateTime workday
        = QDateTime::fromSecsSinceEpoch(TLTaskCollection::moveForwarstartOnDayOff(doc, secs, false));
    return secsOf(TLTaskInfo::editTimeTransDayTime(doc, workday, true));
}

unsigned int TLTaskEdits::finishFromClock(TLDocument *doc, const QDateTime &clock)
{
    if (!doc || !clock.isValid())
        return 0;
    QDateTime t = clock;
    // A date picked without a time of day (midnight) means that whole day: it ends at the
    // next day's 00:00.
    if (t.time() == QTime(0, 0))
        t = t.addDays(1);
    const unsigned int secs = secsOf(t);
    if (!secs)
        return 0;
    // On a working day the task does the work up to the clock time picked, and ends where
    // that work ends: in a break or at its end, at the break; before the day's hours, with
    // the working day before; after them, with that day. Never later than picked: a finish
    // shifted as a moved one is (the same place in the next period) would add work.
    const QDateTime before = t.addSecs(-1);
    if (TLTaskInfo::isHaveWorkDay(doc) && TLTaskInfo::hasWorkingTime(doc) && TLTaskInfo::isWorkday(doc, before) != 0) {
        const QDate date = before.date();
        const int ofDay = QTime(0, 0).secsTo(before.time()) + 1;
        unsigned int f = 0;
        if (ofDay <= TLTaskInfo::startOrFinishSecs(doc, true))
            f = secsOf(QDateTime(date, QTime(0, 0)));
        else if (ofDay >= TLTaskInfo::startOrFinishSecs(doc, false))
            f = secsOf(QDateTime(date.addDays(1), QTime(0, 0)));
        else
            f = TLTaskInfo::secsHourTransDay(doc, secs);
        if (f) {
            const WorkingTime::WorkingClock work(doc, date);
            return work.timeOf(work.position(f), true);
        }
    }
    // A finish on a day off ends with the next working day.
    t = QDateTime::fromSecsSinceEpoch(TLTaskCollection::addFinishOnDayOff(doc, secs, false));
    return secsOf(TLTaskInfo::editTimeTransDayTime(doc, t, false).addDays(1));
}

unsigned int TLTaskEdits::baselineFromClock(TLDocument *doc, const QDateTime &clock, bool start, bool dateOnly)
{
    if (!doc || !clock.isValid())
        return 0;
    unsigned int t = secsOf(TLTaskInfo::editTimeTransDayTime(doc, clock, true));
    if (t && !start
        && (dateOnly || (clock.time() == QTime(0, 0) && TLTaskInfo::startOrFinishSecs(doc, false) == 86400)))
        t = secsOf(QDateTime::fromSecsSinceEpoch(t).addDays(1));
    return t;
}

// ---- dates --------------------------------------------------------------------------------

unsigned int TLTaskEdits::applyStart(TLDocument *doc, TLTaskInfo *task, unsigned int t)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    if (!c || !task || !t || t == task->Start)
        return TLChange::None;
    unsigned int changes = TLChange::Dates;
    const TLSummaryProgress summaries(doc);
    const int minor = doc->getMinorUnit();
    const unsigned int s = task->Start;
    // A date typed is kept as typed: the move does not snap it to the chart's grid.
    const TLTaskInfo::TypedTime typed;
    if (t < c->rangeStart) {
        c->rangeStart = unsigned(c->updateMinDateStartSecs(t, minor));
        c->updateTotalWidth();
        changes |= TLChange::Axis;
    } else {
        const qint64 moved = qint64(task->Finish) - s + t;
        if (moved > qint64(c->rangeFinish) && moved < qint64(UINT_MAX)) {
            c->rangeFinish = unsigned(c->updateMaxDateFinishSecs(unsigned(moved), minor));
            c->updateTotalWidth();
            changes |= TLChange::Axis;
        }
    }
    task->updateMoveAfterTo(doc, t);
    c->firstOpenFitWidth();
    c->updateRageAndTaskPoint();
    TLTaskInfo::updateOneTaskFirstWidth(doc, task);
    // Progress first: a summary's slack text reads whether it has any.
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    return changes;
}

namespace {
// The bar stretched to an exclusive finish, the successors pushed and the summaries spanned;
// the caller rolls the progress up and counts the late dates after it. `was` is the finish
// before the edit, when it set the new one already: the successors' lags are measured from it.
// `secs` non-zero: f is the exact finish of that duration (in the unit's seconds), set as it
// is, where a chart position would read it back to the clock and the finish snap keep only
// its last working second.
unsigned int stretchTo(TLDocument *doc, TLTaskInfo *task, unsigned int f, unsigned int was = 0, unsigned int secs = 0)
{
    TLTaskCollection *c = doc->m_taskCollection;
    unsigned int changes = TLChange::Dates;
    const TLTaskInfo::TypedTime typed;
    const unsigned int v = TLTaskCollection::lessThanMaximum(task->Start, f);
    if (v > c->rangeFinish) {
        c->rangeFinish = unsigned(c->updateMaxDateFinishSecs(v, doc->getMinorUnit()));
        c->updateTotalWidth();
        changes |= TLChange::Axis;
    }
    // Held at the end of task time, a task has no day after its start to end with.
    const unsigned int target = v > task->Start ? v : unsigned(qMin<qint64>(qint64(task->Start) + oneDay, UINT_MAX));
    if (secs != 0 && target == f)
        task->stretchToTime(doc, target, secs, was);
    else
        task->stretch(doc, c->positionFromSecs(target), false, was);
    c->recalculateTask(task, 0);
    c->firstOpenFitWidth();
    TLTaskInfo::updateOneTaskFirstWidth(doc, task);
    return changes;
}
} // namespace

unsigned int TLTaskEdits::applyFinish(TLDocument *doc, TLTaskInfo *task, unsigned int f)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    if (!c || !task || !f || task->isParent())
        return TLChange::None;
    const TLSummaryProgress summaries(doc);
    // The duration is the working time up to the finish typed, to the second, and the finish
    // the one that duration gives; read back from a chart position, it was kept as its last
    // working second, a clock second short.
    unsigned int secs = 0;
    if (f > task->Start)
        f = task->heldFinish(doc, f, secs);
    const unsigned int changes = stretchTo(doc, task, f, 0, secs);
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    return changes;
}

unsigned int TLTaskEdits::setStart(TLDocument *doc, TLTaskInfo *task, const QDateTime &clock)
{
    const unsigned int t = startFromClock(doc, clock);
    if (!task || !t || t == task->Start)
        return TLChange::None;
    if (!doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const TLSummaryProgress before(doc);
    const AxisKeep axis(doc);
    const unsigned int changes = applyStart(doc, task, t);
    // A task its predecessors hold where it is moved nothing: nothing to record.
    if (!changes || !before.changed(doc)) {
        axis.restore();
        return TLChange::None;
    }
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::setFinish(TLDocument *doc, TLTaskInfo *task, const QDateTime &clock)
{
    const unsigned int f = finishFromClock(doc, clock);
    if (!task || !f || f == task->Finish || task->isParent())
        return TLChange::None;
    if (!doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const TLSummaryProgress before(doc);
    const AxisKeep axis(doc);
    const unsigned int changes = applyFinish(doc, task, f);
    if (!changes || !before.changed(doc)) {
        axis.restore();
        return TLChange::None;
    }
    step.commit(changes);
    return changes;
}

// ---- duration -----------------------------------------------------------------------------

unsigned int TLTaskEdits::applyDuration(TLDocument *doc, TLTaskInfo *task, double value, bool typed)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    if (!c || !task || task->isParent())
        return TLChange::None;
    const double oldValue = TLTaskInfo::getDurValueByTaskInfo(doc, task);
    double d = qMax(value, 0.0);
    if (task->DurationUnits == TLTaskInfo::Minute && d != std::floor(d))
        d = std::floor(d) + 1;
    if (d == 0.0) {
        // Held at the end of task time, a task has no second after its start to end at.
        const unsigned int finish = task->Start == UINT_MAX ? task->Start : task->Start + 1;
        if (task->Milestone && task->Finish == finish)
            return TLChange::None;
        const TLSummaryProgress summaries(doc);
        task->Milestone = true;
        // A task without working time has no bar to leave gaps in.
        task->clearSplits();
        if (finish > task->Start) {
            // Its successors follow its earlier finish as they follow any other: with "Keep
            // the time interval between linked tasks unchanged" they keep their interval
            // after it; they stayed where they were.
            task->stretchToTime(doc, finish, 0, 0);
        } else {
            task->Finish = finish;
            task->DurationSecs = 0;
        }
        c->updateOptionTaskTime();
        c->updateTaskPoint();
        summaries.rollUp(doc);
        TLTaskEdits::countLateDates(doc);
        return TLChange::Dates;
    }
    const TLSummaryProgress summaries(doc);
    bool milestoneLeft = false;
    if (typed ? oldValue == 0.0 : int(oldValue) == 0) {
        milestoneLeft = task->Milestone;
        task->Milestone = false;
        c->updateTaskPoint();
    }
    // A typed duration without gaps (or the number shown, counted in a new unit) ends where
    // its working time is done, to the second, and is kept as typed: walked and measured to
    // the clock minute, 0.375 d from 09:00 ended a clock second before the midday break and
    // 0.14 d was kept as 67 minutes.
    unsigned int secs = 0;
    unsigned int f
        = task->SplitPointList.isEmpty() ? TLTaskInfo::workedFinish(doc, task->Start, d, task->DurationUnits, secs) : 0;
    // The split gaps stay gaps: the typed work goes on after each gap it reaches, and a gap
    // it is done before is no longer in the bar.
    if (f <= task->Start)
        f = task->workedFinishAroundGaps(doc, task->Start, d, task->DurationUnits, secs);
    if (f <= task->Start) {
        secs = 0;
        f = task->finishAroundGaps(doc, task->Start, d, task->DurationUnits);
    }
    if (f == task->Finish && (secs == 0 || secs == task->DurationSecs))
        return milestoneLeft ? TLChange::Dates : TLChange::None;
    const unsigned int was = task->Finish;
    task->Finish = typed ? f : task->onHalfOrOneDaySecs(doc, f);
    task->dropGapsFrom(task->Finish);
    // A duration that runs past the end of task time is cut there.
    if (task->Finish == UINT_MAX)
        doc->noteHeldTask(task);
    task->DurationSecs = secs != 0 && task->Finish == f
        ? secs
        : TLTaskInfo::durationSecs(doc, task->Start, task->Finish, task->DurationUnits);
    // The bar, the successors it pushes and the roll-ups follow the new finish.
    const unsigned int changes
        = stretchTo(doc, task, task->Finish, was, task->Finish == f ? secs : 0u) | TLChange::Dates;
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    return changes;
}

unsigned int TLTaskEdits::setDuration(TLDocument *doc, TLTaskInfo *task, double value)
{
    if (!doc || !task || task->isParent() || value == TLTaskInfo::getDurValueByTaskInfo(doc, task))
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const AxisKeep axis(doc);
    const unsigned int start = task->Start;
    const unsigned int finish = task->Finish;
    const bool milestone = task->Milestone;
    const unsigned int durationSecs = task->DurationSecs;
    // The stretch counts the assignments' work again from the bar, and the summaries above
    // sum it: a bar that snaps back must leave them as they were too.
    QList<unsigned int> assignmentWork;
    for (const Resource *assignment : qAsConst(task->ResourceList))
        assignmentWork.append(assignment ? assignment->WorkSecs : 0u);
    struct Sums
    {
        TLTaskInfo *task;
        double work, cost, remaining;
    };
    QList<Sums> sums;
    for (TLTaskInfo *t = task; t && sums.size() <= doc->taskCount();
         t = t->ParentID != 0 ? doc->getTaskInfoByID(t->ParentID) : nullptr)
        sums.append({ t, t->Work, t->Cost, t->RemainingCost });
    const unsigned int changes = applyDuration(doc, task, value, true);
    // A duration the bar snaps back from (half a day on a one-day grid) leaves the task as
    // it was, and so every task its finish reaches: nothing to record.
    if (changes && task->Start == start && task->Finish == finish && task->Milestone == milestone
        && task->DurationSecs == durationSecs) {
        for (int i = 0; i < task->ResourceList.size() && i < assignmentWork.size(); ++i) {
            if (Resource *assignment = task->ResourceList.at(i))
                assignment->WorkSecs = assignmentWork.at(i);
        }
        for (const Sums &kept : qAsConst(sums)) {
            kept.task->Work = kept.work;
            kept.task->Cost = kept.cost;
            kept.task->RemainingCost = kept.remaining;
        }
        axis.restore();
        return TLChange::None;
    }
    if (changes)
        step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::setDurationUnit(TLDocument *doc, TLTaskInfo *task, unsigned int unit, double value)
{
    if (!doc || !task || unit == task->DurationUnits)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    // The unit weighs the task in its summary's progress.
    const TLSummaryProgress summaries(doc);
    // A summary's work is the sum of its sub-tasks' in hours, whatever its unit.
    if (!task->isParent())
        task->Work = task->transforNewUnitWork(doc, unit);
    task->DurationUnits = unit;
    // A task's seconds count its working time in its unit's day: a duration that leaves the
    // finish where it was must still count them in the new unit.
    if (!task->isParent() && task->DurationSecs != 0)
        task->DurationSecs = TLTaskInfo::durationSecs(doc, task->Start, task->Finish, unit);
    // So must its assignments' work: seconds of an hour are not those of a day, and a finish
    // the new unit leaves where it was lays nothing again that would count them anew.
    if (!task->isParent() && task->isHaveResource()) {
        task->updateResourceWorkSecs(doc);
        task->updateCostAndWork(doc);
    }
    // The summaries above sum the work in hours again, from the new unit.
    task->sumCostsAbove(doc);
    unsigned int changes = TLChange::Dates;
    // The number shown stays and counts in the new unit: the finish it gives is kept as
    // a typed one is, not snapped to the chart's half days.
    if (!task->isParent()) {
        const TLTaskInfo::TypedTime typed;
        changes |= applyDuration(doc, task, value, false);
    }
    if (summaries.rollUp(doc))
        TLTaskEdits::countLateDates(doc);
    step.commit(changes);
    return changes;
}

// ---- progress -----------------------------------------------------------------------------

unsigned int TLTaskEdits::applyProgress(TLDocument *doc, const QList<TLTaskInfo *> &tasks, double f)
{
    if (!doc)
        return TLChange::None;
    f = qBound(0.0, f, 1.0);
    bool changed = false;
    bool heldBack = false;
    // Only a percent that changed rolls up: an edit that changes no task changes no summary.
    auto set = [&](TLTaskInfo *task, double percent) {
        if (task->Percent == percent)
            return;
        task->setPercent(percent);
        changed = true;
        rollUpProgress(doc, task);
    };
    for (TLTaskInfo *task : tasks) {
        if (!task || task->isParent())
            continue;
        if (f > 0.0 && qFuzzyCompare(task->Percent + 1.0, f + 1.0))
            continue;
        bool waits = false;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            const TLTaskInfo *before = doc->getTaskInfoByID(id);
            waits = waits || (before && before->Percent < 1.0);
        }
        if (f > 0.0 && waits) {
            set(task, 0.0);
            heldBack = true;
            continue;
        }
        set(task, f);
        if (f > 0.0 && f < 1.0) {
            // Work that is not finished cannot have started after it.
            for (unsigned int id : qAsConst(task->Depends)) {
                if (TLTaskInfo *after = doc->getTaskInfoByID(id))
                    set(after, 0.0);
            }
        }
    }
    unsigned int changes = heldBack ? unsigned(TLChange::HeldBack) : 0u;
    if (changed) {
        TLTaskEdits::countLateDates(doc);
        changes |= TLChange::Progress;
    }
    return changes;
}

unsigned int TLTaskEdits::setProgress(TLDocument *doc, const QList<TLTaskInfo *> &tasks, double fraction)
{
    if (!doc)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const unsigned int changes = applyProgress(doc, tasks, fraction);
    if (changes & TLChange::Progress)
        step.commit(changes);
    return changes;
}

// ---- links --------------------------------------------------------------------------------

unsigned int TLTaskEdits::afterWorkingTime(TLDocument *doc, const QDateTime &now)
{
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    doc->m_taskCollection->updateRageAndTaskPoint();
    unsigned int changes = TLChange::Dates | TLChange::Axis;
    if (doc->m_autoPercent) {
        doc->updateAutoPercent(now);
        changes |= TLChange::Progress;
    }
    TLTaskEdits::countLateDates(doc);
    return changes;
}

void TLOutlineTouch::before(const TLDocument *doc, const TLTaskInfo *task)
{
    // The whole chain: a parent removed by the same edit leaves the grandparent to find.
    QSet<unsigned int> chain;
    for (const TLTaskInfo *t = task; t && !chain.contains(t->ID);
         t = (doc && t->ParentID != 0) ? doc->getTaskInfoByID(t->ParentID) : nullptr) {
        chain.insert(t->ID);
        m_ids.append(t->ID);
        if (t->isParent() && !m_summaries.contains(t->ID))
            m_summaries.append(t->ID);
    }
}

QList<TLTaskInfo *> TLOutlineTouch::emptiedSummaries(const TLDocument *doc) const
{
    QList<TLTaskInfo *> found;
    for (unsigned int id : m_summaries) {
        TLTaskInfo *task = doc ? doc->getTaskInfoByID(id) : nullptr;
        if (task && !task->isParent())
            found.append(task);
    }
    return found;
}

QList<TLTaskInfo *> TLOutlineTouch::tasks(const TLDocument *doc) const
{
    QList<TLTaskInfo *> found;
    if (!doc)
        return found;
    QSet<unsigned int> seen;
    for (unsigned int id : m_ids) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        if (TLTaskInfo *task = doc->getTaskInfoByID(id))
            found.append(task);
    }
    return found;
}

unsigned int TLTaskEdits::afterOutline(TLDocument *doc, const QList<TLTaskInfo *> &placed,
    const TLOutlineTouch &touched, const QList<TLTaskInfo *> &entered)
{
    if (!doc)
        return TLChange::None;
    const QList<TLTaskInfo *> around = touched.tasks(doc);
    QList<TLTaskInfo *> moved = placed;
    // A summary left without sub-tasks keeps the span they gave it; its duration, measured
    // from that span to the second, is what it works from now on (a summary's own duration,
    // measured to the clock minute, held nothing of a span shorter than a minute).
    // Its successors follow the finish it then has, as the pass from a task entered does.
    QList<TLTaskInfo *> seeds = entered;
    for (TLTaskInfo *task : touched.emptiedSummaries(doc)) {
        if (!task->Milestone && task->SplitPointList.isEmpty() && task->Finish > task->Start)
            task->DurationSecs = TLTaskInfo::partSecs(doc, task->Start, task->Finish, task->DurationUnits);
        if (task->finishOnDuration(doc)) {
            moved.append(task);
            seeds.append(task);
        }
        // The span it kept may end elsewhere than before the edit (its sub-tasks removed one by
        // one narrowed it): its successors follow as they follow a finish moved, a kept interval
        // too.
        if (doc->m_taskCollection) {
            for (unsigned int id : QList<unsigned int>(task->Depends)) {
                TLTaskInfo *next = doc->getTaskInfoByID(id);
                if (!next)
                    continue;
                const unsigned int was = next->Start;
                doc->m_taskCollection->compareTaskAndDepenTask(task, next, 0);
                if (next->Start != was)
                    moved.append(next);
            }
        }
    }
    int dropped = 0;
    if (doc->m_taskCollection) {
        dropped = doc->m_taskCollection->dropOutlineLoops(entered);
        moved += doc->m_taskCollection->settleOutline(seeds, around + placed);
    }
    countCostsWhereTheyLie(doc, moved);
    // A summary the edit left without sub-tasks holds no assignments: it keeps no cost or
    // work of the tasks it lost, and counts its own remaining cost again before the
    // summaries above sum it.
    for (TLTaskInfo *task : around) {
        if (task->isParent())
            continue;
        if (task->ResourceList.isEmpty()) {
            task->Cost = 0.0;
            task->Work = 0.0;
        }
        task->updateRemainCost(doc);
    }
    doc->basisSubUpdateOutlinesOf(around + moved);
    // A summary the edit left without sub-tasks lists its own resources again.
    doc->updateResourcesNameOf(around);
    return afterRollUp(doc, around + moved) | (dropped > 0 ? unsigned(TLChange::Links) : 0u);
}

unsigned int TLTaskEdits::afterOutline(TLDocument *doc, const QList<TLTaskInfo *> &placed)
{
    if (!doc)
        return TLChange::None;
    QList<TLTaskInfo *> moved = placed;
    int dropped = 0;
    if (TLTaskCollection *c = doc->m_taskCollection) {
        dropped = c->dropOutlineLoops(placed);
        // The paste spans every summary again and repairs what its outline and links break,
        // wherever that is: the full layout's pass over every summary follows.
        moved += c->settleOutline(placed, {});
        c->updateOptionTaskTime();
    }
    countCostsWhereTheyLie(doc, moved);
    // The sub-tasks of a pasted summary came with the cost and work of where they were
    // copied: they count them again where they now lie, as the tasks at the top do.
    for (const TLTaskInfo *task : placed) {
        if (task && task->isParent())
            countCostsWhereTheyLie(doc, TLTaskOutline::leafDescendants(doc, task));
    }
    doc->basisSubUpdateFromSomeColumn();
    // Whichever summaries the edit reached take their progress again.
    doc->updateAllSummaryPercent();
    return afterRollUp(doc, moved) | (dropped > 0 ? unsigned(TLChange::Links) : 0u);
}

unsigned int TLTaskEdits::afterRollUp(TLDocument *doc, const QList<TLTaskInfo *> &moved)
{
    // Only the summaries of the tasks the edit moved or touched and their ancestors took
    // new spans, sub-tasks and progress: the other completed parts stay as they are. Each
    // summary's progress is the mean of its children's, all settled by now.
    QSet<const TLTaskInfo *> done;
    QVector<QPair<int, TLTaskInfo *>> chain;
    for (TLTaskInfo *task : moved) {
        // Up the outline until a task already taken: ancestors are shared by siblings.
        for (TLTaskInfo *t = task; t && !done.contains(t);
             t = t->ParentID != 0 ? doc->getTaskInfoByID(t->ParentID) : nullptr) {
            done.insert(t);
            chain.append({ doc->getPosByID(t->ID), t });
        }
    }
    // From the bottom of the list up: a summary after every task below it.
    std::sort(chain.begin(), chain.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : qAsConst(chain)) {
        if (entry.second->isParent())
            entry.second->updateSummaryPercent(doc);
        else
            TLTaskInfo::updateOneTaskFirstWidth(doc, entry.second);
    }
    // After the progress: a summary's slack text reads whether it has any.
    TLTaskEdits::countLateDates(doc);
    return TLChange::Outline | TLChange::Dates;
}

unsigned int TLTaskEdits::afterFolding(TLDocument *doc)
{
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    // Rows shown or hidden move the bars below them up or down.
    doc->m_taskCollection->updateTaskPoint();
    return TLChange::Outline;
}

unsigned int TLTaskEdits::shiftAll(TLDocument *doc, double amount)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    if (amount == 0 || !c || doc->taskCount() == 0)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const TLSummaryProgress summaries(doc);
    const AxisKeep axis(doc);
    // The plan's start moves by the amount in the chart's unit, as the panel measured it;
    // every task then moves by the working time the plan's start moved by. A month or a
    // year of the chart is calendar days, which move each task by other working time
    // (over a holiday, a weekend) and would break the links and lags between them.
    const QList<TLTaskInfo *> tasks = holdersFirst(doc);
    const unsigned int from = doc->getMinStartSecs();
    const unsigned int reached = TLTaskInfo::backwardsDateTime(doc, from, amount, unsigned(doc->getMinorUnit()));
    const unsigned int to = TLTaskCollection::moveForwarstartOnDayOff(doc, reached, true);
    // Every task moves: the bars are laid once after the last, not after each move (which
    // made Shift All of 10,000 tasks take seconds and of 100,000 minutes).
    c->beginDeferredLayout();
    for (TLTaskInfo *task : qAsConst(tasks)) {
        // Placed at its time, to the second, not at a position of the chart. A split task's
        // gaps go with it by the working time its start moved by.
        task->moveToTime(doc, TLTaskInfo::carriedBy(doc, task->Start, from, to), nullptr);
    }
    c->endDeferredLayout();
    // Each summary then spans its sub-tasks where they landed, the summaries below it first
    // (moved by its own working time it could end elsewhere), and keeps its links, as the
    // full layout lays them: every task moved, so that is its whole pass.
    c->updateOptionTaskTime();
    c->updateRageAndTaskPoint();
    // Tasks held by the start of time (or by the plan's own limits) moved nothing.
    if (!summaries.changed(doc)) {
        axis.restore();
        return TLChange::None;
    }
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    step.commit(TLChange::Dates | TLChange::Axis);
    return TLChange::Dates | TLChange::Axis;
}

void TLTaskEdits::countLateDates(TLDocument *doc)
{
    if (doc->lateDatesWhenIdle())
        doc->deferLateDates();
    else
        doc->updateChangedTaskEarlyLate();
}

unsigned int TLTaskEdits::afterBarEdit(TLDocument *doc, TLTaskInfo *task, bool lateDatesNow)
{
    if (!doc)
        return TLChange::None;
    if (task) {
        TLTaskInfo::updateOneTaskFirstWidth(doc, task);
        task->updateParentPercent(doc);
    }
    if (lateDatesNow)
        doc->updateChangedTaskEarlyLate();
    else
        doc->deferLateDates();
    return TLChange::Dates;
}

unsigned int TLTaskEdits::link(TLDocument *doc, const QList<TLTaskInfo *> &chain)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    if (!c || chain.size() < 2)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Link);
    step.saveAllTasks();
    const TLSummaryProgress summaries(doc);
    bool changed = false;
    for (int i = 1; i < chain.size(); ++i) {
        TLTaskInfo *a = chain.at(i - 1);
        TLTaskInfo *b = chain.at(i);
        if (a && b && linkTasks(doc, a, b))
            changed = true;
    }
    if (!changed)
        return TLChange::None;
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    step.commit(TLChange::Links | TLChange::Dates);
    return TLChange::Links | TLChange::Dates;
}

unsigned int TLTaskEdits::applyLink(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ)
{
    TLTaskCollection *c = doc ? doc->m_taskCollection : nullptr;
    // The collection refuses a loop, a duplicate and a link to or from a summary's own line.
    if (!c || !pred || !succ)
        return TLChange::None;
    const TLSummaryProgress summaries(doc);
    if (!linkTasks(doc, pred, succ))
        return TLChange::None;
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    return TLChange::Links | TLChange::Dates;
}

unsigned int TLTaskEdits::applyUnlink(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ)
{
    if (!doc || !pred || !succ || !unlinkTasks(pred, succ))
        return TLChange::None;
    TLTaskEdits::countLateDates(doc);
    return TLChange::Links;
}

unsigned int TLTaskEdits::unlink(TLDocument *doc, const QList<TLTaskInfo *> &tasks)
{
    if (!doc || tasks.size() < 2)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::UnLink);
    step.saveAllTasks();
    bool changed = false;
    for (int i = 0; i < tasks.size(); ++i) {
        for (int j = i + 1; j < tasks.size(); ++j) {
            TLTaskInfo *a = tasks.at(i);
            TLTaskInfo *b = tasks.at(j);
            if (a && b)
                changed = unlinkTasks(a, b) | unlinkTasks(b, a) | changed;
        }
    }
    if (!changed)
        return TLChange::None;
    TLTaskEdits::countLateDates(doc);
    step.commit(TLChange::Links);
    return TLChange::Links;
}

unsigned int TLTaskEdits::unlinkPair(TLDocument *doc, TLTaskInfo *pred, TLTaskInfo *succ)
{
    if (!doc || !pred || !succ)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::UnLink);
    step.saveAllTasks();
    const unsigned int changes = applyUnlink(doc, pred, succ);
    if (changes)
        step.commit(changes);
    return changes;
}

// ---- baseline and texts -------------------------------------------------------------------

unsigned int TLTaskEdits::setBaselineDate(TLDocument *doc, TLTaskInfo *task, bool start, unsigned int t)
{
    // A summary's baseline is rolled up from the tasks below it, never typed.
    if (!doc || !task || task->isParent() || t == (start ? task->BaseStart : task->BaseFinish))
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    if (start) {
        task->BaseStart = t;
        if (t != 0 && task->BaseFinish != 0 && t >= task->BaseFinish)
            task->BaseFinish = secsOf(QDateTime::fromSecsSinceEpoch(t).addDays(1));
    } else {
        task->BaseFinish = t;
        if (t != 0 && task->BaseStart != 0 && task->BaseStart >= t)
            task->BaseStart = secsOf(QDateTime::fromSecsSinceEpoch(t).addDays(-1));
    }
    task->updateParentBaselineStartAndFinish(doc);
    step.commit(TLChange::Baseline);
    return TLChange::Baseline;
}

QString TLTaskEdits::baselineCostText(const QString &typed, double *value)
{
    const QString trimmed = typed.trimmed();
    double amount = 0.0;
    QString stored;
    if (!trimmed.isEmpty() && trimmed != DataFormat::deftCurrencySign()) {
        amount = qMax(0.0, DataFormat::numberStringFromString(typed, 2).toDouble());
        stored = DataFormat::formatNumber(amount, 0, 2, 1);
    }
    if (value)
        *value = amount;
    return stored;
}

unsigned int TLTaskEdits::applyBaselineCost(TLDocument *doc, TLTaskInfo *task, const QString &typed)
{
    const QString stored = baselineCostText(typed);
    if (!doc || !task || task->isParent() || stored == task->BaselineCost)
        return TLChange::None;
    task->BaselineCost = stored;
    task->basisSubUpdateParentStrBaseCost(doc);
    return TLChange::Baseline;
}

unsigned int TLTaskEdits::setBaselineCost(TLDocument *doc, TLTaskInfo *task, const QString &typed)
{
    if (!doc || !task || task->isParent() || baselineCostText(typed) == task->BaselineCost)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    const unsigned int changes = applyBaselineCost(doc, task, typed);
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::rename(TLDocument *doc, TLTaskInfo *task, const QString &name, int undoName)
{
    if (!doc || !task || task->Name == name)
        return TLChange::None;
    TLUndoStep step(doc, undoName);
    step.saveTask(task);
    task->Name = name;
    step.commit(TLChange::Text);
    return TLChange::Text;
}

// ---- automatic progress -------------------------------------------------------------------
