#ifndef TLEDITROUTES_H
#define TLEDITROUTES_H

// The routes of the program's windows that reach the edit layer through more than one call:
// a drag on the chart from press to release, the Working Hours dialog's OK, the resource
// sheet's commits, View > Outline Level and the grid's copy. Each makes the calls its window
// makes, in its order, so that the random edit check (TLEditCheck) goes where a user goes.
// A drag is aimed in task time and turned into chart pixels as the chart turns a pointer's
// place into time, whole pixels as a pointer gives them. Header only.

#include "document/actionmanager.h"
#include "document/clipbdmanager.h"
#include "document/taskedits.h"
#include "document/tlbaredits.h"
#include "document/tldocument.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QList>
#include <QSet>

#include <cmath>
#include <functional>
#include <memory>

class TLEditRoutes
{
public:
    // The band a chart drag must leave before it is a move (or a link).
    static constexpr int dragThreshold = 5;

    // The bars laid from the dates, as a view lays them after every change: a drag reads its
    // pixels from them.
    static void layBars(TLDocument *doc)
    {
        doc->m_taskCollection->updateRageAndTaskPoint();
        doc->settleFirstWidths();
    }

    // What the chart's idle work does once a release's frame is out.
    static void idleWork(TLDocument *doc)
    {
        doc->settleFirstWidths();
        doc->settleLateDates();
    }

    // The scene pixel the pointer is on where the chart shows `secs`.
    static double pixelOf(const TLDocument *doc, unsigned int secs)
    {
        return double(std::lround(doc->m_taskCollection->positionFromSecs(secs)));
    }

    static bool shownAsMilestone(const TLTaskInfo *task) { return task->Milestone || task->Start == task->Finish; }

    // ---- the chart ----------------------------------------------------------------------

    // A bar pressed on its body and dragged until its start shows at `secs`, in one or two
    // pointer moves; released there. None when the drag stayed within the threshold or the
    // release kept the dates.
    static unsigned int moveBar(TLDocument *doc, TLTaskInfo *task, unsigned int secs, bool twoMoves)
    {
        TLTaskCollection *c = doc->m_taskCollection;
        const int dx = int(pixelOf(doc, secs) - pixelOf(doc, task->Start));
        if (qAbs(dx) < dragThreshold)
            return TLChange::None;
        auto step = pressStep(doc, UndoName::Modify);
        const QList<unsigned int> pressGaps = task->SplitPointList;
        if (!shownAsMilestone(task))
            c->assignmentsplitxpointlist(task);
        int offset = 0;
        const int half = dx / 2;
        for (int to : { twoMoves && qAbs(half) >= dragThreshold ? half : dx, dx }) {
            if (to == offset)
                continue;
            TLBarEdits::moveBy(doc, task, to - offset);
            offset = to;
        }
        const bool moved = TLBarEdits::takeMove(doc, task, pressGaps);
        const unsigned int changes = TLTaskEdits::afterBarEdit(doc, task, false);
        TLTaskInfo::s_isSetTime = false;
        if (!moved)
            return TLChange::None;
        step->commit(changes);
        return changes;
    }

    // A bar's finish handle pressed and dragged to where the chart shows `secs`.
    static unsigned int stretchBar(TLDocument *doc, TLTaskInfo *task, unsigned int secs)
    {
        if (task->isParent() || shownAsMilestone(task))
            return TLChange::None;
        const double x = pixelOf(doc, secs);
        // The handle follows only to the right of the bar's start; a split bar only grows.
        if (x < task->BarBegin.x() || (!task->SplitPointList.isEmpty() && x <= task->BarEnd.x()))
            return TLChange::None;
        auto step = pressStep(doc, UndoName::Modify);
        TLBarEdits::stretchTo(task, x - task->BarBegin.x());
        unsigned int changes = TLChange::None;
        if (TLBarEdits::takeStretch(doc, task)) {
            changes = TLTaskEdits::afterBarEdit(doc, task, false);
            step->commit(changes);
        }
        TLTaskInfo::s_isSetTime = false;
        doc->m_taskCollection->updateRageAndTaskPoint();
        return changes;
    }

    // A bar's progress handle dragged to where the chart shows `secs`.
    static unsigned int dragProgress(TLDocument *doc, TLTaskInfo *task, unsigned int secs)
    {
        if (task->isParent() || shownAsMilestone(task) || !task->SplitPointList.isEmpty())
            return TLChange::None;
        const double x = pixelOf(doc, secs);
        if (x < task->BarBegin.x() || x > task->BarBegin.x() + task->CountWidth)
            return TLChange::None;
        auto step = pressStep(doc, UndoName::Modify);
        const double pressPercent = task->Percent;
        TLBarEdits::progressTo(doc, task, x);
        const unsigned int changes = TLBarEdits::takeProgress(doc, task, pressPercent);
        TLTaskInfo::s_isSetTime = false;
        if (!(changes & TLChange::Progress))
            return changes & TLChange::HeldBack;
        step->commit(changes);
        return changes;
    }

    // A link drawn from one bar down or up to another: the press opens the drag's step, the
    // link its own.
    static unsigned int drawLink(TLDocument *doc, TLTaskInfo *from, TLTaskInfo *to)
    {
        auto step = pressStep(doc, UndoName::Modify);
        const unsigned int changes = to ? TLTaskEdits::link(doc, { from, to }) : 0u;
        TLTaskInfo::s_isSetTime = false;
        return changes;
    }

    // Split Task: a press on the bar where the chart shows `at`, and a drag right until the
    // press point shows `to` (none when `to` is within the threshold of it).
    static unsigned int split(TLDocument *doc, TLTaskInfo *task, unsigned int at, unsigned int to)
    {
        if (task->isParent() || shownAsMilestone(task) || task->SplitPointList.size() > 1)
            return TLChange::None;
        TLTaskCollection *c = doc->m_taskCollection;
        const double x = pixelOf(doc, at);
        // The press must land on the bar's body.
        if (x <= task->BarBegin.x() + 3 || x >= task->BarEnd.x() - 2)
            return TLChange::None;
        auto step = pressStep(doc, UndoName::Split);
        const unsigned int pressStart = task->Start;
        const unsigned int pressFinish = task->Finish;
        TLBarEdits::startSplit(doc, task, c->secsFromPosition(x));
        const int dx = int(pixelOf(doc, to) - x);
        if (dx >= dragThreshold)
            TLBarEdits::splitTo(doc, task, x + dx, dx);
        // The chart takes the completed part again after a dragged split, recorded or not.
        const bool changed = TLBarEdits::takeSplit(doc, task, pressStart, pressFinish);
        const unsigned int changes = changed || dx >= dragThreshold ? TLTaskEdits::afterBarEdit(doc, task, false) : 0u;
        TLTaskInfo::s_isSetTime = false;
        if (!changed)
            return TLChange::None;
        step->commit(changes);
        return changes;
    }

    // ---- the Working Hours dialog's OK ----------------------------------------------------

    // The dialog gives its copies back inside the edit layer's step: `edit` changes them.
    struct WorkingTime
    {
        QList<TLCalendar> exceptions;
        QList<QPair<unsigned int, unsigned int>> hours;
        bool week[7];
    };
    static unsigned int changeWorkingTime(
        TLDocument *doc, const std::function<void(WorkingTime &)> &edit, const QDateTime &now)
    {
        WorkingTime was;
        for (const TLCalendar *e : qAsConst(doc->m_calendars))
            was.exceptions.append(*e);
        for (const TLDayTime *period : qAsConst(doc->m_dayTimes))
            was.hours.append({ period->start, period->finish });
        for (int day = 0; day < 7; ++day)
            was.week[day] = doc->isWorkDayOfWeek(day + 1);
        WorkingTime wanted = was;
        edit(wanted);
        return TLTaskEdits::setWorkingTime(
            doc,
            [&]() -> unsigned int {
                unsigned int changed = TLTaskEdits::NothingChanged;
                for (int day = 0; day < 7; ++day) {
                    if (was.week[day] != wanted.week[day]) {
                        doc->setWorkDayOfWeek(day + 1, wanted.week[day]);
                        changed |= TLTaskEdits::WorkingTimeChanged;
                    }
                }
                if (!sameExceptions(was.exceptions, wanted.exceptions)) {
                    doc->clearCalendar();
                    for (const TLCalendar &e : qAsConst(wanted.exceptions))
                        doc->m_calendars.append(new TLCalendar(e));
                    doc->calendarsChanged();
                    changed |= TLTaskEdits::WorkingTimeChanged;
                }
                if (was.hours != wanted.hours) {
                    doc->clearDayTimes();
                    for (const auto &period : qAsConst(wanted.hours))
                        doc->m_dayTimes.append(new TLDayTime(period.first, period.second));
                    changed |= TLTaskEdits::WorkingTimeChanged;
                }
                return changed;
            },
            now, UndoName::Option);
    }

    // An exception of one day, working (with the day's periods) or not.
    static TLCalendar exceptionOn(const QDate &day, bool working, const QList<QPair<unsigned int, unsigned int>> &hours)
    {
        TLCalendar e;
        e.CdExceptionName = working ? QStringLiteral("Working %1").arg(day.toString(Qt::ISODate))
                                    : QStringLiteral("Off %1").arg(day.toString(Qt::ISODate));
        e.CdStartDate = e.CdFinishDate = day;
        e.CdIsException = true;
        e.CdIsWork = working;
        if (working) {
            for (const auto &period : hours)
                e.m_dayTimes.append(new TLDayTime(period.first, period.second));
        }
        return e;
    }

    // ---- the resource sheet --------------------------------------------------------------

    // One resource's row changed as the sheet commits a cell: one step, none when unchanged.
    static unsigned int sheetStep(TLDocument *doc, ResourceInfo *resource, const std::function<bool()> &change)
    {
        TLUndoStep step(doc, UndoName::DocumentResource, UndoKind::DocResource);
        step.saveResource(resource);
        if (!change())
            return TLChange::None;
        step.commit(TLChange::Resources);
        return TLChange::Resources;
    }
    static unsigned int setRate(TLDocument *doc, ResourceInfo *resource, double value)
    {
        return sheetStep(doc, resource, [&]() {
            if (resource->Cost == value)
                return false;
            resource->Cost = value;
            resource->changeAllTaskSameNameResource(doc, ResourceInfo::ChangeCost);
            return true;
        });
    }
    static unsigned int setType(TLDocument *doc, ResourceInfo *resource, int type)
    {
        if (type == resource->Type)
            return TLChange::None;
        return sheetStep(doc, resource, [&]() {
            resource->changeType(doc, type);
            return true;
        });
    }

    // ---- the grid and the View tab -------------------------------------------------------

    // View > Outline Level: the summaries of outline level `level + 1` folded with every
    // summary below them, all others unfolded.
    static unsigned int outlineLevel(TLDocument *doc, int level)
    {
        QSet<unsigned int> folded;
        for (TLTaskInfo *task : doc->taskList()) {
            if (!task->isParent() || task->Level != level + 1)
                continue;
            folded.insert(task->ID);
            QList<unsigned int> below;
            doc->m_taskCollection->subIDListByTask(task, below);
            for (unsigned int id : qAsConst(below))
                folded.insert(id);
        }
        return TLTaskEdits::foldToLevel(doc, folded);
    }

    // The top rows of a selection, as the grid hands them to indent and outdent.
    static QList<int> topRows(TLDocument *doc, QList<int> rows)
    {
        QList<int> tops;
        if (rows.isEmpty())
            return tops;
        doc->m_clipboard.topTaskListByMultiRow(rows);
        for (unsigned int id : qAsConst(doc->m_clipboard.m_topTaskIDs))
            tops.append(doc->getRowByTaskID(id));
        return tops;
    }

    // The grid's Copy: nothing changes; the tasks it took are returned for a paste.
    static QList<unsigned int> copy(TLDocument *doc, QList<int> rows)
    {
        doc->m_clipboard.copy(rows);
        return doc->m_clipboard.m_topTaskIDs;
    }

private:
    // The step a press opens for an edit that may push successors or roll up: every task
    // saved, dropped at the release unless committed.
    static std::unique_ptr<TLUndoStep> pressStep(TLDocument *doc, int name)
    {
        auto step = std::make_unique<TLUndoStep>(doc, name);
        step->saveAllTasks();
        return step;
    }

    static bool sameExceptions(const QList<TLCalendar> &a, const QList<TLCalendar> &b)
    {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            const TLCalendar &x = a.at(i);
            const TLCalendar &y = b.at(i);
            if (x.CdStartDate != y.CdStartDate || x.CdFinishDate != y.CdFinishDate || x.CdIsWork != y.CdIsWork
                || x.CdIsException != y.CdIsException || x.m_dayTimes.size() != y.m_dayTimes.size())
                return false;
        }
        return true;
    }
};

#endif
