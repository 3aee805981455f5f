// Chart positions of task times, the bars of the tasks, summary spans and the outline walks.
#include "model/tltaskcollection.h"

#include "format/unitutil.h"
#include "model/dayclock_p.h"
#include "model/rowcolumndata.h"
#include "model/schedulerun_p.h"
#include "model/scheduletime_p.h"
#include "model/tldocumentbase.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"

#include <QSet>

#include <algorithm>

#include <cmath>

using namespace ScheduleTime;

namespace {
constexpr double headerHeight = 40.0; // the chart's column header, at 96 dpi
constexpr double barHeight = 16.0;
constexpr qint64 maxSpanDays = 24000;

qint64 computeAxisEnd(unsigned int rangeFinish, int unit, bool forTime);

// The end of the axis: the start of the period after the last cell. Every bar's
// position divides by it, so the last one is remembered.
qint64 axisEnd(unsigned int rangeFinish, int unit, bool forTime)
{
    struct Last
    {
        unsigned int rangeFinish = 0;
        int unit = -1;
        quint64 zone = 0;
        qint64 end = 0;
    };
    // One for positions and one for times: a move asks for both in turn.
    static Last s_last[2]; // the chart lives on the main thread
    Last &last = s_last[forTime ? 1 : 0];
    const quint64 zone = TLLocalDays::generation();
    if (last.unit != unit || last.rangeFinish != rangeFinish || last.zone != zone) {
        last.end = computeAxisEnd(rangeFinish, unit, forTime);
        last.rangeFinish = rangeFinish;
        last.unit = unit;
        last.zone = zone;
    }
    return last.end;
}

qint64 computeAxisEnd(unsigned int rangeFinish, int unit, bool forTime)
{
    QDateTime f = clockOf(rangeFinish);
    // An axis finishes where the period after its last cell starts, unless that start lies
    // past the end of task time: then the finish is held at the last second, inside the last
    // cell, and the end is that cell's start plus a period, not held to task time either.
    // Held, the end lost the last cell's width, and counted from the held second it gained
    // the hours before it: either way the bars stepped unlike the header's cells (110 px a
    // day under a header of 100).
    if (rangeFinish == maxTime) {
        const QDate d = f.date();
        QDate cell = d;
        switch (unit) {
        case TLTaskInfo::Year:
            cell = QDate(d.year(), 1, 1);
            break;
        case TLTaskInfo::Quarter:
            cell = QDate(d.year(), ((d.month() - 1) / 3) * 3 + 1, 1);
            break;
        case TLTaskInfo::Month:
            cell = QDate(d.year(), d.month(), 1);
            break;
        case TLTaskInfo::Week:
            cell = d.addDays(1 - d.dayOfWeek());
            break;
        default:
            break;
        }
        f = midnight(cell);
    }
    const auto past = [](const QDateTime &date) { return date.isValid() ? date.toSecsSinceEpoch() : maxTime; };
    switch (unit) {
    case TLTaskInfo::Year:
        return past(f.addYears(1));
    case TLTaskInfo::Quarter:
        return past(f.addMonths(3));
    case TLTaskInfo::Month:
        return past(f.addMonths(1));
    case TLTaskInfo::Week:
        return past(f.addDays(7));
    case TLTaskInfo::Day:
        return past(f.addDays(1));
    case TLTaskInfo::Hour:
    case TLTaskInfo::Minute:
        return forTime ? past(f.addDays(1)) : 0;
    default:
        return 0;
    }
}
} // namespace

bool TLTaskCollection::s_layBarsAtEachGrowth = false;

double TLTaskCollection::positionFromSecs(unsigned int secs) const
{
    if (!m_document)
        return 0.0;
    const int unit = m_document->getMinorUnit();
    if (unit == TLTaskInfo::Hour)
        return hourPositionFromSecs(TLTaskInfo::secsDayTransHour(m_document, secs));
    if (unit == TLTaskInfo::Minute)
        return minutePositionFromSecs(TLTaskInfo::secsDayTransHour(m_document, secs));
    return dayPositionFromSecs(secs);
}

double TLTaskCollection::dayPositionFromSecs(unsigned int secs) const
{
    if (!m_document)
        return 0.0;
    const qint64 e = axisEnd(rangeFinish, m_document->getMinorUnit(), false);
    if (e <= qint64(rangeStart) || secs < rangeStart)
        return 0.0;
    return double(secs - rangeStart) * double(totalWidth) / double(e - qint64(rangeStart));
}

double TLTaskCollection::hourPositionFromSecs(unsigned int clockSecs) const
{
    if (!m_document)
        return 0.0;
    const int sh = TLTaskInfo::startOrFinishHour(m_document, true);
    const int fh = TLTaskInfo::startOrFinishHour(m_document, false);
    const QDateTime c = clockOf(clockSecs);
    const qint64 d = clockOf(rangeStart).daysTo(c);
    const int h = c.time().hour();
    const double cells = double(fh - sh) * double(d) + (h > sh ? h - sh : 0) + c.time().minute() / 60.0;
    return UnitUtil::dpiScale96() * m_document->m_unitWidth * cells;
}

double TLTaskCollection::minutePositionFromSecs(unsigned int clockSecs) const
{
    if (!m_document)
        return 0.0;
    const int sh = TLTaskInfo::startOrFinishHour(m_document, true);
    const int fh = TLTaskInfo::startOrFinishHour(m_document, false);
    const QDateTime c = clockOf(clockSecs);
    const qint64 d = clockOf(rangeStart).daysTo(c);
    const int h = c.time().hour();
    const double cells = c.time().minute() + 60.0 * (double(fh - sh) * double(d) + (h > sh ? h - sh : 0));
    return UnitUtil::dpiScale96() * m_document->m_unitWidth * cells;
}

unsigned int TLTaskCollection::secsFromPosition(double x) const
{
    if (!m_document)
        return 0;
    const int unit = m_document->getMinorUnit();
    const qint64 e = axisEnd(rangeFinish, unit, true);
    // Without a width or an axis there is no time to find: the axis start stands for it.
    if (totalWidth == 0 || e <= qint64(rangeStart) || !std::isfinite(x))
        return rangeStart;
    const int sh = TLTaskInfo::startOrFinishHour(m_document, true);
    const int fh = TLTaskInfo::startOrFinishHour(m_document, false);
    if ((unit == TLTaskInfo::Hour || unit == TLTaskInfo::Minute) && fh > sh
        && (TLTaskInfo::startOrFinishSecs(m_document, true) != sh * 3600
            || TLTaskInfo::startOrFinishSecs(m_document, false) != fh * 3600))
        return clockSecsFromPosition(x, unit == TLTaskInfo::Minute ? 60.0 : 1.0);
    double offset = std::trunc(x / double(totalWidth) * double(e - qint64(rangeStart)));
    if ((unit == TLTaskInfo::Hour || unit == TLTaskInfo::Minute) && fh > sh) {
        // A day of task time a day of cells, as hourPositionFromSecs lays them: not the laid
        // width over the range, which a push that grew the range before the axis is laid
        // again leaves behind, so that a position read back gave another time than it showed.
        const double day = UnitUtil::dpiScale96() * m_document->m_unitWidth * double(fh - sh)
            * (unit == TLTaskInfo::Minute ? 60.0 : 1.0);
        if (day > 0.0)
            offset = std::trunc(x / day * 86400.0);
    }
    const qint64 t = qint64(rangeStart) + qint64(qBound(-double(maxTime), offset, double(maxTime)));
    // To the nearest whole minute of the clock; on a date of 24 hours the local second
    // comes from the day's midnight without a date-time.
    if (t >= 0 && t <= maxTime && !TLWorkdayIndex::s_literalWalks) {
        const WorkingTime::DayClock c = WorkingTime::dayClockOf(t);
        if (WorkingTime::plainDay(c.date)) {
            const qint64 s = c.secs % 60;
            return bounded(t - s + (s > 29 ? 60 : 0));
        }
    }
    const QDateTime at = clockOf(t);
    const qint64 s = at.time().second();
    return bounded(secsOf(at) - s + (s > 29 ? 60 : 0));
}

// A window that does not begin or end on the hour leaves part of its first or last hour
// cell without working time, so the cells are not linear in task time: the position is
// read back as a clock time in its cell, to the nearest minute, then turned into task time.
unsigned int TLTaskCollection::clockSecsFromPosition(double x, double cellsPerHour) const
{
    const int sh = TLTaskInfo::startOrFinishHour(m_document, true);
    const int fh = TLTaskInfo::startOrFinishHour(m_document, false);
    const double unitWidth = UnitUtil::dpiScale96() * m_document->m_unitWidth * cellsPerHour;
    if (!(unitWidth > 0.0))
        return rangeStart;
    const double hours = qMax(0.0, x / unitWidth);
    const double days = std::floor(hours / double(fh - sh));
    const qint64 minutes = qint64(std::round((hours - days * double(fh - sh)) * 60.0));
    const int ws = TLTaskInfo::startOrFinishSecs(m_document, true);
    const int wf = TLTaskInfo::startOrFinishSecs(m_document, false);
    const int secs = int(qBound<qint64>(ws, sh * 3600 + minutes * 60, wf));
    const QDate date = clockOf(rangeStart).date().addDays(qint64(qMin(days, 1e6)));
    const qint64 clock = secs >= 86400 ? QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch()
                                       : QDateTime(date, QTime(0, 0)).addSecs(secs).toSecsSinceEpoch();
    return TLTaskInfo::secsHourTransDay(m_document, bounded(clock));
}

unsigned int TLTaskCollection::lessThanMaximum(unsigned int start, unsigned int finish)
{
    const QDateTime s = clockOf(start);
    if (s.date().daysTo(clockOf(finish).date()) > maxSpanDays)
        return secsOf(s.addDays(maxSpanDays));
    return finish;
}

double TLTaskCollection::getTaskPtBeginX(TLTaskInfo *task) const
{
    if (!m_document || !task)
        return 0.0;
    switch (m_document->getMinorUnit()) {
    case TLTaskInfo::Hour:
        return task->taskHourPoint(m_document, true);
    case TLTaskInfo::Minute:
        return double(task->taskMinutePoint(m_document, true));
    default:
        return task->taskDayPoint(m_document, true);
    }
}

double TLTaskCollection::getTaskPtEndX(TLTaskInfo *task) const
{
    if (!m_document || !task)
        return 0.0;
    switch (m_document->getMinorUnit()) {
    case TLTaskInfo::Hour:
        return task->taskHourPoint(m_document, false);
    case TLTaskInfo::Minute:
        return double(task->taskMinutePoint(m_document, false));
    default:
        return task->taskDayPoint(m_document, false);
    }
}

void TLTaskCollection::updateTaskPoint()
{
    if (!m_document)
        return;
    const double scale = UnitUtil::dpiScale96();
    const RowColumnData *grid = m_document->m_rowColumn;
    // The time zone read once for the walk, not twice for every bar.
    const TLLocalDays::ZoneHold zone;
    // The rows' y by a running sum: the bar of each shown row is centred in it.
    double bottom = headerHeight * scale;
    const int count = m_document->taskCount();
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    for (int pos = 0; pos < count; ++pos) {
        prefetchTaskAhead(tasks, pos);
        TLTaskInfo *task = m_document->getTaskInfoAt(pos);
        if (!task || task->HideID != 0)
            continue;
        double y = headerHeight * scale;
        if (grid) {
            const double height = grid->getRowHeightByPos(pos, true);
            bottom += height;
            y = bottom - height + (height - barHeight * scale) / 2.0;
        }
        const double top = std::trunc(y);
        const double bx = getTaskPtBeginX(task);
        const double ex = getTaskPtEndX(task);
        task->BarBegin = QPointF(bx, top);
        task->BarEnd = QPointF(ex, top);
        task->CountWidth = ex - bx;
    }
    m_laidRangeStart = rangeStart;
    m_laidRangeFinish = rangeFinish;
    m_laidTotalWidth = totalWidth;
    m_laidUnit = m_document->getMinorUnit();
    m_barsSetInPlace.clear();
    m_barsBehindAxis = false;
    m_barsOnAxis.clear();
    m_laidExact = false;
    ++m_fullLayouts;
    m_document->updateAllTaskFirstWidth();
}

void TLTaskCollection::updateTaskBar(TLTaskInfo *task)
{
    if (!task || task->HideID != 0)
        return;
    if (m_barsBehindAxis)
        m_barsOnAxis.insert(task);
    const double bx = getTaskPtBeginX(task);
    const double ex = getTaskPtEndX(task);
    task->BarBegin.setX(bx);
    task->BarEnd.setX(ex);
    task->CountWidth = ex - bx;
    TLTaskInfo::updateOneTaskFirstWidth(m_document, task);
}

void TLTaskCollection::beginDeferredLayout()
{
    // Between propagations tasks change in any way: the span is measured again the
    // first time one leaves it.
    if (m_deferDepth++ == 0) {
        m_spanKnown = false;
        m_barsSetInPlace.clear();
        m_changedInRun.clear();
        m_layoutUntracked = false;
    }
}

void TLTaskCollection::endDeferredLayout()
{
    if (m_deferDepth > 0)
        --m_deferDepth;
    if (m_deferDepth > 0)
        return;
    m_movesInRun.clear();
    m_loopChecked = false;
    m_stopPropagation = false;
    if (m_layoutPending || m_barsBehindAxis) {
        m_layoutPending = false;
        if (!layoutReportedBars())
            layoutChangedBars();
    }
    m_changedInRun.clear();
    m_layoutUntracked = false;
}

void TLTaskCollection::taskMoved(TLTaskInfo *task, unsigned int oldStart)
{
    if (!m_document)
        return;
    if (m_deferDepth == 0) {
        layoutNow();
        return;
    }
    if (m_settling)
        return;
    m_layoutPending = true;
    if (task)
        m_changedInRun.append({ task->ID, task });
    // A plan without loops moves a task a few times at most in one propagation; a task
    // moved again and again has the plan checked for a loop once.
    if (task && ++m_movesInRun[task] == 8 && !m_loopChecked) {
        m_loopChecked = true;
        m_stopPropagation = hasMoveLoop();
    }
    // Inside the axis the mapping stays as it is, so the other bars stay right; a task
    // leaving it, or an axis start moved by snapping, needs the whole layout now. A
    // chain pushed past the finish grows the axis at its end once per task, which must
    // not lay every bar each time.
    const bool fromStart = task && m_haveTaskSpan && rangeStart == m_laidRangeStart && task->Start >= m_taskSpanStart;
    if (fromStart && oldStart <= m_taskSpanStart && task->Start > oldStart)
        m_spanKnown = false;
    if (fromStart && (task->Finish <= m_taskSpanFinish || growAxisTo(task->Finish))) {
        updateTaskBar(task);
        return;
    }
    layoutNow();
}

void TLTaskCollection::taskSpanned(TLTaskInfo *task, unsigned int oldStart)
{
    if (m_deferDepth == 0 || !task)
        return;
    m_changedInRun.append({ task->ID, task });
    // While the bars are as last laid, the run's end lays this one again with the others
    // it changed: nothing else may come to lay it.
    if (m_laidExact)
        m_layoutPending = true;
    // Its bar was set from its dates on the axis as it is.
    if (m_barsBehindAxis)
        m_barsOnAxis.insert(task);
    // Only a task that began the plan can make the plan begin later; one outside the
    // span leaves it unknown until the next measure.
    if ((oldStart <= m_taskSpanStart && task->Start > oldStart) || task->Start < m_taskSpanStart
        || task->Finish > m_taskSpanFinish)
        m_spanKnown = false;
    // The layout lays a bar set in place from its dates, which the propagation may read
    // afterwards; a few are laid with the next axis change, many wait for a full layout.
    constexpr int maxSetInPlace = 64;
    if (m_barsSetInPlace.size() < maxSetInPlace)
        m_barsSetInPlace.append(task);
    else
        m_spanKnown = false;
}

void TLTaskCollection::taskStretched(TLTaskInfo *task)
{
    if (m_deferDepth == 0 || !task) {
        updateRageAndTaskPoint();
        return;
    }
    m_layoutPending = true;
    taskSpanned(task, task->Start);
}

bool TLTaskCollection::growAxisTo(unsigned int finish)
{
    const int unit = m_document->getMinorUnit();
    if (!m_spanKnown || TLWorkdayIndex::s_literalWalks || unit != m_laidUnit || rangeFinish != m_laidRangeFinish
        || totalWidth != m_laidTotalWidth)
        return false;
    // The span's start is the plan's first start and no other task ends past the span,
    // so the moved task's finish is the plan's finish: the axis measured from the span
    // as updateRange does.
    const qint64 oldEnd = axisEnd(rangeFinish, unit, false);
    const unsigned int oldWidth = totalWidth;
    m_taskSpanFinish = finish;
    rangeFinish = bounded(qint64(updateMaxDateFinishSecs(finish, unit)));
    // The width from the cells alone: the date lists, which nothing in a propagation
    // reads, are made again by the layout that ends it.
    widthFromCells(cellsOfUnit(unit));
    // Clock scales place a time by its cells from the axis start alone. Calendar scales
    // place it at (t - rangeStart) * totalWidth / (axis end - rangeStart): the same
    // double for every bar when the ratio is the same and the products are exact.
    bool barsKept = true;
    if (unit != TLTaskInfo::Hour && unit != TLTaskInfo::Minute) {
        const qint64 oldSpan = oldEnd - qint64(rangeStart);
        const qint64 newSpan = axisEnd(rangeFinish, unit, false) - qint64(rangeStart);
        if (oldSpan <= 0 || newSpan <= 0 || oldWidth == 0)
            return false;
        using Wide = __int128;
        barsKept
            = Wide(oldWidth) * newSpan == Wide(totalWidth) * oldSpan && Wide(totalWidth) * newSpan < (Wide(1) << 53);
    }
    if (!barsKept && s_layBarsAtEachGrowth)
        return false;
    m_laidRangeFinish = rangeFinish;
    m_laidTotalWidth = totalWidth;
    if (!barsKept) {
        // Cells of uneven length (months, days across a clock change): every bar moves a
        // little with each cell the axis grows. A chain growing cell by cell would lay every
        // bar once per cell, so the bars are left as they are and laid when the propagation
        // reads one or when it ends, each from the axis as it is then, as laying them all
        // now would have.
        m_barsBehindAxis = true;
        m_barsOnAxis.clear();
        m_barsSetInPlace.clear();
        return true;
    }
    for (TLTaskInfo *task : qAsConst(m_barsSetInPlace))
        updateTaskBar(task);
    m_barsSetInPlace.clear();
    return true;
}

void TLTaskCollection::catchUpBar(TLTaskInfo *task)
{
    if (m_barsBehindAxis && task && task->HideID == 0 && !m_barsOnAxis.contains(task))
        updateTaskBar(task);
}

double TLTaskCollection::barBeginX(TLTaskInfo *task)
{
    catchUpBar(task);
    return getTaskPtBeginX(task);
}

double TLTaskCollection::barEndX(TLTaskInfo *task)
{
    catchUpBar(task);
    return getTaskPtEndX(task);
}

void TLTaskCollection::updateTaskTimeToChildsTask(TLTaskInfo *summary, bool checkLinks)
{
    ScheduleRun run(this);
    Schedule::spanChildren(run, summary, checkLinks);
    run.drain();
}

QList<TLTaskInfo *> TLTaskCollection::settleOutline(
    const QList<TLTaskInfo *> &entered, const QList<TLTaskInfo *> &around)
{
    if (!m_document)
        return {};
    ScheduleRun run(this);
    // Each task that came under other summaries goes behind the latest predecessor of its
    // own and of those summaries, with what it reaches: the one forward pass from all of them.
    for (TLTaskInfo *task : entered)
        run.seed(task);
    run.drain();
    // The summaries at and above every task given, each once, the lowest in the list first:
    // a summary after every summary inside it, as the full layout meets them.
    QSet<const TLTaskInfo *> seen;
    QVector<QPair<int, TLTaskInfo *>> summaries;
    for (const QList<TLTaskInfo *> *list : { &entered, &around }) {
        for (TLTaskInfo *task : *list) {
            if (!task || seen.contains(task))
                continue;
            QList<TLTaskInfo *> up;
            parentIDListByTask(task, up);
            up.prepend(task);
            for (TLTaskInfo *t : qAsConst(up)) {
                if (seen.contains(t))
                    continue;
                seen.insert(t);
                if (t->isParent())
                    summaries.append({ m_document->getPosByID(t->ID), t });
            }
        }
    }
    std::sort(summaries.begin(), summaries.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : qAsConst(summaries)) {
        Schedule::settleSummary(run, entry.second);
        run.drain();
    }
    // Noted while the run lives; its end lays their bars and forgets them.
    return changedInRun();
}

QList<TLTaskInfo *> TLTaskCollection::changedInRun() const
{
    QList<TLTaskInfo *> changed;
    if (!m_document)
        return changed;
    QSet<unsigned int> noted;
    for (const auto &moved : m_changedInRun) {
        if (noted.contains(moved.first))
            continue;
        noted.insert(moved.first);
        if (TLTaskInfo *task = m_document->getTaskInfoByID(moved.first))
            changed.append(task);
    }
    return changed;
}

void TLTaskCollection::updateTaskInfoParentTime(TLTaskInfo *task)
{
    if (!m_document || !task)
        return;
    ScheduleRun run(this);
    Schedule::spanAncestors(run, task);
    run.drain();
}

void TLTaskCollection::moveAllSubTask(TLTaskInfo *summary, unsigned int oldStart)
{
    ScheduleRun run(this);
    Schedule::moveAllSubTask(run, summary, oldStart);
    run.drain();
}

void TLTaskCollection::recalculateTask(TLTaskInfo *task, unsigned int oldStart)
{
    ScheduleRun run(this);
    Schedule::recalculateTask(run, task, oldStart);
    run.drain();
}

void TLTaskCollection::subIDListByTask(TLTaskInfo *task, QList<unsigned int> &ids) const
{
    if (!m_document || !task)
        return;
    // Depth first, children in order; a child that loops back into the walk is not
    // entered again.
    QSet<const TLTaskInfo *> seen;
    seen.insert(task);
    QVector<const TLTaskInfo *> stack;
    for (int i = task->Childs.size() - 1; i >= 0; --i) {
        if (const TLTaskInfo *child = m_document->getTaskInfoByID(task->Childs.at(i)))
            stack.append(child);
    }
    while (!stack.isEmpty()) {
        const TLTaskInfo *current = stack.takeLast();
        if (seen.contains(current))
            continue;
        seen.insert(current);
        ids.append(current->ID);
        for (int i = current->Childs.size() - 1; i >= 0; --i) {
            const TLTaskInfo *child = m_document->getTaskInfoByID(current->Childs.at(i));
            if (child && !seen.contains(child))
                stack.append(child);
        }
    }
}

void TLTaskCollection::parentIDListByTask(TLTaskInfo *task, QList<TLTaskInfo *> &out) const
{
    out.clear();
    if (!m_document || !task || task->ParentID == 0)
        return;
    // A loop of parent ids (damaged data) ends the walk. Outlines are shallow: the few
    // ancestors found are searched as they stand, and a set is made only for a deep one,
    // not for every task a push moves.
    constexpr int shallow = 16;
    QSet<const TLTaskInfo *> seen;
    auto known = [&](const TLTaskInfo *t) {
        if (t == task)
            return true;
        if (out.size() < shallow)
            return out.contains(const_cast<TLTaskInfo *>(t));
        if (seen.isEmpty())
            seen = QSet<const TLTaskInfo *>(out.cbegin(), out.cend());
        return seen.contains(t);
    };
    TLTaskInfo *parent = m_document->getTaskInfoByID(task->ParentID);
    while (parent && !known(parent)) {
        if (!seen.isEmpty())
            seen.insert(parent);
        out.append(parent);
        parent = parent->ParentID ? m_document->getTaskInfoByID(parent->ParentID) : nullptr;
    }
}

TLTaskInfo *TLTaskCollection::sameParentTask(TLTaskInfo *a, TLTaskInfo *b) const
{
    if (!m_document || !a || !b)
        return nullptr;
    QList<TLTaskInfo *> aUp;
    QList<TLTaskInfo *> bUp;
    parentIDListByTask(a, aUp);
    parentIDListByTask(b, bUp);
    QSet<unsigned int> bIds;
    for (const TLTaskInfo *t : qAsConst(bUp))
        bIds.insert(t->ID);
    for (TLTaskInfo *t : qAsConst(aUp)) {
        if (bIds.contains(t->ID))
            return t;
    }
    return nullptr;
}

void TLTaskCollection::clearDependOrDependOnActive()
{
    if (!m_document || !activeTask)
        return;
    for (unsigned int id : qAsConst(activeTask->Depends)) {
        if (TLTaskInfo *t = m_document->getTaskInfoByID(id))
            t->Highlighted = false;
    }
    for (unsigned int id : qAsConst(activeTask->Predecessors)) {
        if (TLTaskInfo *t = m_document->getTaskInfoByID(id))
            t->Highlighted = false;
    }
}
