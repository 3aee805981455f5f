// A bar dragged on the chart: the preview while the button is held and the dates taken on
// release.
#include "document/tlbaredits.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlsummaryprogress_p.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A stretch closer than this to the old finish is a slip of the hand.
const unsigned int stretchTolerance = 30;
// A split's gap of less working time than this is no gap, as TLTaskInfo drops it when it
// snaps the gaps.
const unsigned int quarterDay = 21600;

// Lays a split task's finish after its gap: the work after the gap is the work that lay
// after the gap's start when the task ended at `pressFinish`, to the second, the midday break
// and the days off left out. A walk of the duration in its unit would end on a clock minute.
// False, changing nothing, when no work is left after the gap.
bool keepWorkingTime(TLDocument *doc, TLTaskInfo *task, unsigned int pressFinish)
{
    const unsigned int open = task->SplitPointList.at(0);
    const unsigned int close = task->SplitPointList.at(1);
    if (pressFinish <= open || close <= open)
        return false;
    // Months, quarters and years count elapsed time.
    const unsigned int finish = task->DurationUnits <= TLTaskInfo::Month
        ? unsigned(qMin<qint64>(qint64(close) + (qint64(pressFinish) - open), std::numeric_limits<unsigned int>::max()))
        : TLTaskInfo::workCarriedTo(doc, open, pressFinish, close);
    if (finish <= task->getmaxpoint())
        return false;
    // The stored duration spans the gap: it grows by the gap's working time, to the second, and
    // the duration less its gaps is the one the task had. Measured again from the span to the
    // clock minute, it came out seconds over.
    const qint64 gap = TLTaskInfo::workedSecs(doc, open, close, task->DurationUnits);
    task->Finish = finish;
    task->DurationSecs
        = unsigned(qMin<qint64>(qint64(task->DurationSecs) + gap, std::numeric_limits<unsigned int>::max()));
    return true;
}

// The summaries at and above the tasks a push moved or spanned take their progress again,
// the lowest first: a pushed task weighs anew in summaries the dragged one is not under. A
// moved or pushed task with assignments counts its cost where it now lies (an elapsed unit
// counts the working days under it), and the summaries above it sum again, as the full
// roll-up would. Only those: a look at every task of a large plan would cost a drag its frame.
void rollUpAbove(TLDocument *doc, const QList<TLTaskInfo *> &changed)
{
    QSet<const TLTaskInfo *> seen;
    QSet<const TLTaskInfo *> sumsDue;
    QVector<QPair<int, TLTaskInfo *>> summaries;
    for (TLTaskInfo *task : changed) {
        if (!task || seen.contains(task))
            continue;
        const bool recounted = task->recountWhereItLies(doc);
        // No outline is deeper than the plan is long: a broken parent chain ends the walk.
        int depth = doc->taskCount();
        for (TLTaskInfo *t = task; t && depth-- >= 0;
             t = t->ParentID != 0 ? doc->getTaskInfoByID(t->ParentID) : nullptr) {
            if (recounted)
                sumsDue.insert(t);
            if (seen.contains(t)) {
                if (!recounted)
                    break;
                continue;
            }
            seen.insert(t);
            if (t->isParent())
                summaries.append({ doc->getPosByID(t->ID), t });
        }
    }
    // Sub-tasks follow their summary in the list: from its end, a summary after those below it.
    std::sort(summaries.begin(), summaries.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : qAsConst(summaries)) {
        entry.second->updateSummaryPercent(doc);
        if (sumsDue.contains(entry.second))
            entry.second->sumCostsOfSubTasks(doc);
    }
}
} // namespace

void TLBarEdits::startSplit(TLDocument *doc, TLTaskInfo *task, unsigned int secs)
{
    task->setSplitPointList(secs);
    doc->m_taskCollection->assignmentsplitxpointlist(task);
}

void TLBarEdits::stretchTo(TLTaskInfo *task, double width)
{
    const double share = task->CountWidth > 0 ? task->FirstWidth / task->CountWidth : 0.0;
    task->CountWidth = width;
    task->FirstWidth = share * width;
}

void TLBarEdits::progressTo(TLDocument *doc, TLTaskInfo *task, double sceneX)
{
    TLTaskCollection *c = doc->m_taskCollection;
    const unsigned int unit = task->DurationUnits;
    const double d = doc->getDurationValue(task->Start, task->Finish, unit, false);
    double s = sceneX;
    if (std::trunc(task->BarEnd.x()) == s)
        s = task->BarEnd.x();
    const unsigned int t = c->secsFromPosition(s);
    const double v = TLTaskInfo::getDurationValue(
        doc, TLTaskInfo::durationSecs(doc, task->Start, qMax(t, task->Start), unit), int(unit));
    // A task of no duration has no share to drag.
    const double share = d > 0 ? qBound(0.0, v / d, 1.0) : 0.0;
    task->setPercent(std::round(share * 100.0) / 100.0);
    task->FirstWidth = sceneX - task->BarBegin.x();
}

void TLBarEdits::moveBy(TLDocument *doc, TLTaskInfo *task, double step)
{
    TLTaskCollection *c = doc->m_taskCollection;
    task->move(int(step));
    c->moveSplitPoint(task, step);
    c->moveSplitAbscissaPoint(task, step);
}

void TLBarEdits::splitTo(TLDocument *doc, TLTaskInfo *task, double sceneX, double step)
{
    TLTaskCollection *c = doc->m_taskCollection;
    const unsigned int t = c->secsFromPosition(sceneX);
    const int n = task->SplitPointList.size();
    if (n == 0 || n % 2 == 1) {
        task->setSplitPointList(t);
        task->setSplitAbscissaPointList(sceneX);
    } else if (TLTaskInfo::isWorkday(doc, QDateTime::fromSecsSinceEpoch(t)) != 0) {
        task->setSplitPointListAt(n - 1, t);
        task->setSplitAbscissaPointListAt(task->SplitAbscissaList.size() - 1, sceneX);
    }
    task->splitEndMove(step);
    task->CountWidth = task->BarEnd.x() - task->BarBegin.x();
    task->Finish = task->onHalfOrOneDaySecs(doc, c->secsFromPosition(task->BarEnd.x()));
}

unsigned int TLBarEdits::takeProgress(TLDocument *doc, TLTaskInfo *task, double pressPercent)
{
    const double dragged = task->Percent;
    if (dragged == pressPercent)
        return TLChange::None;
    // Applied as every progress edit is: held back behind an unfinished predecessor,
    // successors reset, rolled up, late dates counted again.
    task->setPercent(pressPercent);
    return TLTaskEdits::applyProgress(doc, { task }, dragged);
}

bool TLBarEdits::takeStretch(TLDocument *doc, TLTaskInfo *task)
{
    const double end = task->BarBegin.x() + task->CountWidth;
    const unsigned int t = doc->m_taskCollection->secsFromPosition(end);
    if (qAbs(qint64(t) - qint64(task->Finish)) <= qint64(stretchTolerance))
        return false;
    const unsigned int oldFinish = task->Finish;
    TLTaskCollection *c = doc->m_taskCollection;
    c->beginDeferredLayout();
    task->stretch(doc, end, true);
    rollUpAbove(doc, c->changedInRun());
    c->endDeferredLayout();
    return task->Finish != oldFinish;
}

bool TLBarEdits::takeMove(TLDocument *doc, TLTaskInfo *task, const QList<unsigned int> &pressGaps)
{
    TLTaskCollection *c = doc->m_taskCollection;
    // Whether anything changed is told by the dates of every task, by list position (which
    // a move keeps), and the task's gaps: a bar held where it was can still move others, as
    // a link setting moves a predecessor along with the task dragged.
    QVector<QPair<unsigned int, unsigned int>> pressDates;
    pressDates.reserve(doc->taskCount());
    for (const TLTaskInfo *t : doc->taskList())
        pressDates.append({ t ? t->Start : 0u, t ? t->Finish : 0u });
    // The preview drew a split bar's gaps along by chart positions; they go with the task's
    // start from where they were at the press, by the working time it moved, as every move
    // takes them.
    if (!task->SplitPointList.isEmpty()) {
        task->SplitPointList = pressGaps;
        c->assignmentsplitxpointlist(task);
    }
    const unsigned int old = task->Start;
    // The bars are laid out once, after the move and all it pushes, and the summaries above
    // what the push changed take their progress again.
    c->beginDeferredLayout();
    task->updateMoveAfter(doc, task->BarBegin.x());
    c->updateDependonTask(task, doc, old);
    c->updateRageAndTaskPoint();
    rollUpAbove(doc, c->changedInRun());
    c->endDeferredLayout();
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    for (int pos = 0; pos < tasks.size() && pos < pressDates.size(); ++pos) {
        const TLTaskInfo *t = tasks.at(pos);
        if (t && (t->Start != pressDates.at(pos).first || t->Finish != pressDates.at(pos).second))
            return true;
    }
    return task->SplitPointList != pressGaps;
}

bool TLBarEdits::takeSplit(TLDocument *doc, TLTaskInfo *task, unsigned int pressStart, unsigned int pressFinish)
{
    TLTaskCollection *c = doc->m_taskCollection;
    // The press and the drag were turned into task time as they came, on the axis the bar was
    // drawn on, and nothing here reads a pixel again: a layout may measure the axis anew (a
    // plan that lost its first task starts later, a longer one fits narrower cells), and the
    // same pixel is then another time. The preview's finish followed the pointer in pixels:
    // the task ends where it did at the press until the split is taken. A split never moves
    // the start.
    task->Finish = pressFinish;
    // Only the split task changed while the button was held, and the summaries weigh it as
    // it was at the press.
    QList<unsigned int> points = task->SplitPointList;
    task->SplitPointList.clear();
    const TLSummaryProgress summaries(doc);
    task->SplitPointList = points;
    // The press set where the gap opens, and only a drag sets where it ends: a split bar is
    // refused a press, so the task had no point before this one. The gap opens where work
    // stops and closes where it starts again, so pressed on a Saturday and let go on a Monday
    // off it holds none. It lies inside the bar, after some of the task's work and before its
    // end, and holds a quarter day of working time at least: anything else (a short drag, a
    // press that the scale's coarse pixels put at the bar's very ends) is no gap, and the
    // task and the plan stay as at the press.
    task->gapsOnWorkingTime(doc);
    points = task->SplitPointList;
    if (points.size() < 2 || points.at(0) <= task->Start || points.at(0) >= task->Finish || points.at(1) <= points.at(0)
        || TLTaskInfo::durationSecs(doc, points.at(0), points.at(1), task->DurationUnits) < quarterDay) {
        task->clearSplits();
        c->updateRageAndTaskPoint();
        return task->Start != pressStart;
    }
    // Only a task without a gap is split, so its working time is still its whole span here:
    // the split moves part of that work later, it must not take any away.
    task->SplitAbscissaList.clear();
    task->makeMinumisAllDaywithSplit(doc, task->DurationUnits);
    task->addSplitOffset(doc, task->DurationUnits);
    task->Finish = pressFinish;
    if (task->SplitPointList.size() < 2 || !keepWorkingTime(doc, task, pressFinish)) {
        task->clearSplits();
        c->updateRageAndTaskPoint();
        return task->Start != pressStart;
    }
    // The finish set last is where the task ends: its successors are pushed behind it (or
    // keep the time after it the link settings ask for, measured from the finish at the
    // press), and the summaries above it span it and push theirs, as a stretch to that
    // finish does.
    for (unsigned int id : QList<unsigned int>(task->Depends)) {
        if (TLTaskInfo *successor = doc->getTaskInfoByID(id))
            c->compareTaskAndDepenTask(task, successor, pressFinish, 0);
    }
    c->recalculateTask(task, 0);
    c->updateRageAndTaskPoint();
    // The gaps' x values are a cache of their times on the axis now laid.
    c->assignmentsplitxpointlist(task);
    summaries.rollUp(doc);
    return true;
}
