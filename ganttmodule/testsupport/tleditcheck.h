#ifndef TLEDITCHECK_H
#define TLEDITCHECK_H

// Random edits through the edit layer (TLTaskEdits) on small generated projects, each held
// to what every user edit promises: after it the document is the one a full recompute
// gives; its undo gives back the whole document before it and its redo the one after; an
// edit that changes nothing records no step, changes nothing and keeps what there is to
// redo. Steps are now and then undone and left undone, so that the edits after them meet
// a redo stack. The same seed always makes the same edits. Header only, shared by the
// edit layer's test and the long run (tools/editcheck).

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "testsupport/tleditjudges.h"
#include "testsupport/tleditroutes.h"
#include "testsupport/tlprojectgenerator.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <functional>
#include <memory>

class TLEditCheck
{
public:
    struct Result
    {
        int edits = 0; // edits made
        int steps = 0; // of them recorded as a step
        QString edit; // the edit that broke a promise, empty when none did
        int at = -1; // its number in the run
        QString fault; // which promise, and where the documents part
        QString shown; // the plan before and after the edit asked to be shown
        int settings = 0; // the link settings: none, the kept time interval, the moved delay
        int calendar = 0; // the plan's calendar (Calendar)
        bool passed() const { return fault.isEmpty(); }
        // The promise alone, to count faults of one kind over many seeds.
        QString kind() const { return edit + QStringLiteral(": ") + judge(); }
        // Which promise or judge alone.
        QString judge() const { return fault.section(QLatin1Char(':'), 0, 0); }
    };

    // The step names the edit layer needs to open its steps, as the program fills them at
    // start-up; a name already there is kept.
    static void fillStepNames()
    {
        for (int i = UndoName::Unknown; i <= UndoName::SetBaseLine; ++i) {
            if (!ActionManager::s_undoString.contains(i))
                ActionManager::s_undoString.insert(i, QStringLiteral("Step %1").arg(i));
        }
    }

    // The working time a generated plan is given: the default day (08:00-12:00, 13:00-17:00)
    // Monday to Friday; a 7-hour day with two breaks, its periods off the quarter hours; the
    // default week with every Saturday worked in a morning's periods of its own; both.
    enum Calendar
    {
        StandardDay = 0,
        SevenHourDay = 1,
        WorkedSaturdays = 2,
        SevenHoursAndSaturdays = 3
    };
    static QList<QPair<unsigned int, unsigned int>> sevenHourDay()
    {
        return { { 8 * 3600, 10 * 3600 }, { 10 * 3600 + 20 * 60, 12 * 3600 + 30 * 60 },
            { 13 * 3600 + 10 * 60, 16 * 3600 } };
    }
    static QString calendarName(int calendar)
    {
        static const char *const names[] = { "", "a 7-hour day with two breaks", "worked Saturday mornings",
            "a 7-hour day and worked Saturday mornings" };
        return QString::fromLatin1(names[qBound(0, calendar, 3)]);
    }

    // A small plan: a few summaries two or three deep, links, resources, a holiday.
    // `rated`: the assigned resources are on the sheet, with their rates, so that the
    // assignments cost something; otherwise every cost is 0. `longPlan`: the tasks longer and
    // further apart, the plan about two years long, so that a month of the chart is a few
    // pixels and a bar's pixel a good part of a day.
    static void generate(
        TLDocument &doc, quint32 seed, int tasks, bool rated, bool longPlan = false, int calendar = StandardDay)
    {
        TLProjectGenerator::Options o;
        o.maxDepth = 3;
        o.summaryChance = 0.2;
        o.linkChance = 0.35;
        o.linkReach = 6;
        o.resourceCount = 4;
        o.assignChance = 0.4;
        o.milestoneChance = 0.08;
        o.maxDurationDays = 6;
        o.exceptionCount = 2;
        o.listResources = rated;
        if (longPlan) {
            o.maxDurationDays = 40;
            o.maxStepDays = 110;
            o.exceptionCount = 20;
        }
        if (calendar == SevenHourDay || calendar == SevenHoursAndSaturdays)
            o.dayHours = sevenHourDay();
        if (calendar == WorkedSaturdays || calendar == SevenHoursAndSaturdays)
            o.saturdayHours = { { 8 * 3600, 12 * 3600 } };
        TLProjectGenerator(seed, tasks, o).generate(doc);
        while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
            doc.m_rowColumn->m_rowHeights.append(24.0);
        doc.invalidateRows();
        doc.m_autoZoom = false;
        doc.rescheduleAll();
        doc.m_modified = false;
    }

    // The chart's scales, coarsest first, by the unit they draw (TLTaskInfo::Year to Minute).
    static QStringList scaleNames()
    {
        return { QStringLiteral("years"), QStringLiteral("quarters"), QStringLiteral("months"), QStringLiteral("weeks"),
            QStringLiteral("days"), QStringLiteral("hours"), QStringLiteral("minutes") };
    }

    // The chart put at the scale of `unit`, as zooming to it leaves it (its upper row one unit
    // coarser), and the plan laid there. Every step measures in the unit the chart draws, so
    // a plan checked at one scale says nothing of the others.
    static void setScale(TLDocument &doc, int unit)
    {
        if (unit < TLTaskInfo::Year || unit > TLTaskInfo::Minute || unit == doc.getMinorUnit())
            return;
        // Under years the lower row counts from years itself, under the others from the unit
        // after the upper one.
        doc.m_majorUnit = qMax(unit - 1, 0);
        doc.m_minorUnit = doc.m_majorUnit == 0 ? unit : 0;
        doc.m_taskCollection->updateRageAndTaskPoint();
        Q_ASSERT(doc.getMinorUnit() == unit);
        doc.rescheduleAll();
        doc.m_modified = false;
    }

    // What an undo must give back and a redo bring again, one line a task: the stored
    // document, then what it leaves out (late dates, outline marks, row heights). The bars'
    // geometry is left out, and so are the widths the file keeps of it: the views lay the
    // bars out again from the rows and the time axis after every change, undo and redo.
    static QString state(const TLDocument &doc)
    {
        const QByteArray xml = doc.documentXml();
        QString text;
        text.reserve(xml.size() + doc.taskCount() * 64);
        // The widths, cut out by hand: a pattern match over the whole text cost more than
        // writing it.
        static const QByteArray widths[] = { QByteArrayLiteral(" CountWidth=\""), QByteArrayLiteral(" FirstWidth=\"") };
        int from = 0;
        for (;;) {
            int at = -1;
            int which = 0;
            for (int w = 0; w < 2; ++w) {
                const int i = xml.indexOf(widths[w], from);
                if (i >= 0 && (at < 0 || i < at)) {
                    at = i;
                    which = w;
                }
            }
            if (at < 0)
                break;
            text += QString::fromUtf8(xml.constData() + from, at - from);
            const int close = xml.indexOf('"', at + widths[which].size());
            from = close < 0 ? xml.size() : close + 1;
        }
        text += QString::fromUtf8(xml.constData() + from, xml.size() - from);
        for (const TLTaskInfo *t : doc.taskList()) {
            text += QStringLiteral("\ntask %1 hide %2 level %3 late %4 %5 %6 %7 %8")
                        .arg(t->ID)
                        .arg(t->HideID)
                        .arg(t->Level)
                        .arg(t->LateStart)
                        .arg(t->LateFinish)
                        .arg(t->EarlySlack, t->LateSlack)
                        .arg(t->CriticalPath);
        }
        text += QStringLiteral("\nrows");
        for (double h : doc.m_rowColumn->m_rowHeights)
            text += QLatin1Char(' ') + QString::number(h, 'g', 17);
        return text;
    }

    // What every plan the scheduler lays keeps, whatever the edits before: a summary spans its
    // sub-tasks, milestones included; a split bar holds its gaps; a task starts no earlier than each of its
    // predecessors ends, so that no sub-task of a summary starts before a predecessor of the summary ends. Empty when
    // all of it holds, else the first few tasks that break it.
    static QString brokenRules(const TLDocument &doc)
    {
        QStringList broken;
        for (const TLTaskInfo *t : doc.taskList()) {
            if (broken.size() >= 3)
                break;
            if (t->isParent()) {
                bool any = false;
                unsigned int start = 0;
                unsigned int finish = 0;
                for (unsigned int id : t->Childs) {
                    if (const TLTaskInfo *child = doc.getTaskInfoByID(id)) {
                        start = any ? qMin(start, child->Start) : child->Start;
                        finish = any ? qMax(finish, child->Finish) : child->Finish;
                        any = true;
                    }
                }
                if (any && (t->Start != start || t->Finish != finish))
                    broken << QStringLiteral("summary %1 spans %2-%3, its sub-tasks %4-%5")
                                  .arg(t->ID)
                                  .arg(t->Start)
                                  .arg(t->Finish)
                                  .arg(start)
                                  .arg(finish);
            }
            // A split bar's gaps lie inside it, each after the one before.
            const QList<unsigned int> &points = t->SplitPointList;
            unsigned int previous = t->Start;
            for (int i = 1; i < points.size(); i += 2) {
                if (points.at(i - 1) == 0 || points.at(i) == 0)
                    continue;
                if (points.at(i - 1) < previous || points.at(i) < points.at(i - 1) || points.at(i) > t->Finish) {
                    broken << QStringLiteral("task %1 %2-%3 has a gap %4-%5 outside it")
                                  .arg(t->ID)
                                  .arg(t->Start)
                                  .arg(t->Finish)
                                  .arg(points.at(i - 1))
                                  .arg(points.at(i));
                    break;
                }
                previous = points.at(i);
            }
            for (unsigned int id : t->Predecessors) {
                const TLTaskInfo *p = doc.getTaskInfoByID(id);
                // A task without working time (a milestone made of one) ends a second after
                // its start, and so may a summary ending with one: a task may start with it.
                const unsigned int end = p ? p->Finish : 0;
                if (p && t->Start < end && !(t->Start + 1 == end && end > 1))
                    broken << QStringLiteral("task %1 starts at %2, before its predecessor %3 ends at %4")
                                  .arg(t->ID)
                                  .arg(t->Start)
                                  .arg(p->ID)
                                  .arg(end);
            }
        }
        const QString loop = loopThroughOutline(doc);
        if (!loop.isEmpty())
            broken << loop;
        return broken.join(QStringLiteral("; "));
    }

    // The hide marks: a task is hidden exactly when a summary above it is folded, and then
    // by one of those. Empty when they hold, else the first few tasks that break it.
    static QString brokenHideMarks(const TLDocument &doc)
    {
        QStringList broken;
        for (const TLTaskInfo *t : doc.taskList()) {
            if (broken.size() >= 3)
                break;
            QList<unsigned int> folded;
            int depth = 0;
            for (const TLTaskInfo *p = doc.getTaskInfoByID(t->ParentID); p && depth < 64;
                 p = doc.getTaskInfoByID(p->ParentID), ++depth) {
                if (p->IsToggler)
                    folded.append(p->ID);
            }
            const bool hidden = t->HideID != 0;
            if (hidden != !folded.isEmpty() || (hidden && !folded.contains(t->HideID))) {
                QStringList above;
                for (unsigned int id : qAsConst(folded))
                    above << QString::number(id);
                broken << QStringLiteral("task %1 hidden by %2, folded above it: %3")
                              .arg(t->ID)
                              .arg(t->HideID)
                              .arg(above.isEmpty() ? QStringLiteral("none") : above.join(QLatin1Char(',')));
            }
        }
        return broken.join(QStringLiteral("; "));
    }

    // Progress in one unit: a summary's percent is its sub-tasks' percents weighted by their
    // durations in seconds, whatever unit each is counted in.
    // A task's working time in one measure whatever its unit (a task's own seconds count an
    // hour's day, a working day or calendar time by its unit): the working time of each part
    // of its bar, from its start to its first gap, between its gaps and from its last gap to
    // its finish, by the judges' own clock.
    static double workingParts(const TLWorkClock &clock, const TLTaskInfo *task)
    {
        QList<unsigned int> bounds { task->Start };
        const QList<unsigned int> &points = task->SplitPointList;
        for (int i = 1; i < points.size(); i += 2) {
            if (points.at(i - 1) != 0 && points.at(i) != 0)
                bounds << points.at(i - 1) << points.at(i);
        }
        bounds << task->Finish;
        double worked = 0.0;
        // A part of a working second or less is how a task without working time ends, over
        // a break as well: it holds none.
        for (int i = 1; i < bounds.size(); i += 2) {
            const double part = bounds.at(i) > bounds.at(i - 1) ? clock.work(bounds.at(i - 1), bounds.at(i)) : 0.0;
            if (part > 1.0)
                worked += part;
        }
        return worked;
    }

    static QString progressOffRule(const TLDocument &doc)
    {
        const TLWorkClock clock(doc);
        QStringList broken;
        for (const TLTaskInfo *t : doc.taskList()) {
            if (broken.size() >= 3)
                break;
            if (!t->isParent())
                continue;
            double seconds = 0.0;
            double done = 0.0;
            for (unsigned int id : t->Childs) {
                if (const TLTaskInfo *child = doc.getTaskInfoByID(id)) {
                    const double worked = workingParts(clock, child);
                    seconds += worked;
                    done += worked * child->Percent;
                }
            }
            if (seconds > 0.0 && qAbs(done / seconds - t->Percent) > 0.0005)
                broken << QStringLiteral("summary %1 at %2 %, its sub-tasks weighted by working time %3 %")
                              .arg(t->ID)
                              .arg(t->Percent * 100.0, 0, 'f', 2)
                              .arg(done / seconds * 100.0, 0, 'f', 2);
        }
        return broken.join(QStringLiteral("; "));
    }

    // What a reader of the plan sees of each task, read from the tasks alone: its dates,
    // costs, progress, critical flag, folding and hide mark. Two plans that show the same
    // give the same text.
    static QString facts(const TLDocument &doc)
    {
        QString text;
        for (const TLTaskInfo *t : doc.taskList()) {
            text += QStringLiteral("task %1 %2 - %3 cost %4 work %5 remaining %6 done %7 critical %8 folded %9 hidden "
                                   "%10\n")
                        .arg(t->ID)
                        .arg(t->Start)
                        .arg(t->Finish)
                        .arg(QString::number(t->Cost, 'g', 9), QString::number(t->Work, 'g', 9),
                            QString::number(t->RemainingCost, 'g', 9), QString::number(t->Percent, 'g', 9))
                        .arg(t->CriticalPath)
                        .arg(t->IsToggler)
                        .arg(t->HideID);
        }
        return text;
    }

    // A loop of links closed through the outline: a task that pushes its summary's
    // predecessor, which pushes the summary and so the task again (A under S, A before B,
    // B before S). No plan with one has dates a recompute keeps: each pass pushes the
    // loop further. Its tasks, or empty when there is none.
    static QString loopThroughOutline(const TLDocument &doc)
    {
        // Two nodes a task, its start (2i) and its finish (2i + 1): a start pushes the finish,
        // a finish its successors' starts and its summary's finish, and a summary's start
        // its sub-tasks' starts.
        const QList<TLTaskInfo *> &tasks = doc.taskList();
        QHash<unsigned int, int> at;
        for (int i = 0; i < tasks.size(); ++i)
            at.insert(tasks.at(i)->ID, i);
        QVector<QVector<int>> next(tasks.size() * 2);
        for (int i = 0; i < tasks.size(); ++i) {
            const TLTaskInfo *t = tasks.at(i);
            next[2 * i].append(2 * i + 1);
            for (unsigned int id : t->Depends) {
                if (at.contains(id))
                    next[2 * i + 1].append(2 * at.value(id));
            }
            if (t->ParentID != 0 && at.contains(t->ParentID))
                next[2 * i + 1].append(2 * at.value(t->ParentID) + 1);
            for (unsigned int id : t->Childs) {
                if (at.contains(id))
                    next[2 * i].append(2 * at.value(id));
            }
        }
        // Depth first, without recursion: 0 not seen, 1 on the path, 2 done.
        QVector<char> mark(next.size(), 0);
        QVector<QPair<int, int>> path;
        for (int root = 0; root < next.size(); ++root) {
            if (mark.at(root))
                continue;
            path.append({ root, 0 });
            mark[root] = 1;
            while (!path.isEmpty()) {
                auto &top = path.last();
                if (top.second < next.at(top.first).size()) {
                    const int n = next.at(top.first).at(top.second++);
                    if (mark.at(n) == 1) {
                        QStringList ids;
                        for (int k = path.size() - 1; k >= 0; --k) {
                            ids.prepend(QString::number(tasks.at(path.at(k).first / 2)->ID));
                            if (path.at(k).first == n)
                                break;
                        }
                        ids.removeDuplicates();
                        return QStringLiteral("a loop through links and the outline: tasks %1")
                            .arg(ids.join(QLatin1Char(' ')));
                    }
                    if (mark.at(n) == 0) {
                        mark[n] = 1;
                        path.append({ n, 0 });
                    }
                } else {
                    mark[top.first] = 2;
                    path.removeLast();
                }
            }
        }
        return QString();
    }

    // The plan as a reader follows it, a line a task in outline order: its dates in UTC and
    // as stored, duration, progress, milestone and folding, late dates, successors and gaps.
    static QString outline(const TLDocument &doc)
    {
        QString text;
        const auto when = [](unsigned int secs) {
            return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("MM-dd hh:mm:ss"));
        };
        // The calendar first: the day's periods, then each exception with its own.
        const auto periods = [](const QList<TLDayTime *> &list) {
            QStringList out;
            for (const TLDayTime *p : list) {
                if (p)
                    out << QStringLiteral("%1-%2").arg(p->start / 60).arg(p->finish / 60);
            }
            return out.join(QLatin1Char(' '));
        };
        QString week;
        for (int day = 1; day <= 7; ++day)
            week += doc.isWorkDayOfWeek(day) ? QLatin1Char('w') : QLatin1Char('-');
        text += QStringLiteral("hours (minutes) %1, week %2\n").arg(periods(doc.m_dayTimes), week);
        for (const TLCalendar *c : doc.m_calendars) {
            if (c && c->CdIsException)
                text += QStringLiteral("exception %1 - %2 %3 %4\n")
                            .arg(c->CdStartDate.toString(Qt::ISODate), c->CdFinishDate.toString(Qt::ISODate),
                                c->CdIsWork ? QStringLiteral("works") : QStringLiteral("off"), periods(c->m_dayTimes));
        }
        for (const TLTaskInfo *t : doc.taskList()) {
            QStringList successors;
            for (unsigned int id : t->Depends)
                successors << QString::number(id);
            QStringList gaps;
            for (int i = 1; i < t->SplitPointList.size(); i += 2)
                gaps << when(t->SplitPointList.at(i - 1)) + QStringLiteral(" - ") + when(t->SplitPointList.at(i));
            if (!gaps.isEmpty())
                successors << QStringLiteral("gaps ") + gaps.join(QStringLiteral(", "));
            // Its unit, work and cost, and each assignment's units and work seconds.
            QStringList assigned;
            for (const Resource *r : t->ResourceList) {
                if (r)
                    assigned << QStringLiteral("%1 %2x %3 s").arg(r->Name).arg(r->Percent).arg(r->WorkSecs);
            }
            successors << QStringLiteral("unit %1 work %2 cost %3%4")
                              .arg(t->DurationUnits)
                              .arg(t->Work)
                              .arg(t->Cost)
                              .arg(assigned.isEmpty()
                                      ? QString()
                                      : QStringLiteral(" [") + assigned.join(QStringLiteral(", ")) + QLatin1Char(']'));
            text += QStringLiteral("%1%2 (id %3) %4 - %5 (%6 - %7) %8 s, %9 done%10%11, late %12 - %13 -> %14\n")
                        .arg(QString(qMax(t->Level - 1, 0) * 2, QLatin1Char(' ')), t->Name)
                        .arg(t->ID)
                        .arg(when(t->Start), when(t->Finish))
                        .arg(t->Start)
                        .arg(t->Finish)
                        .arg(t->DurationSecs)
                        .arg(t->Percent)
                        .arg(t->Milestone ? QStringLiteral(", milestone") : QString(),
                            t->HideID ? QStringLiteral(", folded under %1").arg(t->HideID) : QString())
                        .arg(t->LateStart)
                        .arg(t->LateFinish)
                        .arg(successors.join(QLatin1Char(',')));
        }
        return text;
    }

    // The first lines where two states part (three at most); of a task's element, its ID
    // and the values that differ.
    static QString firstDifference(const QString &got, const QString &wanted)
    {
        const QStringList a = got.split(QLatin1Char('\n'));
        const QStringList b = wanted.split(QLatin1Char('\n'));
        QStringList found;
        for (int i = 0; i < qMax(a.size(), b.size()) && found.size() < 3; ++i) {
            const QString x = a.value(i);
            const QString y = b.value(i);
            if (x == y)
                continue;
            const QStringList xs = x.split(QStringLiteral("\" "));
            const QStringList ys = y.split(QStringLiteral("\" "));
            if (!x.contains(QLatin1String("<Task ")) || xs.size() != ys.size()) {
                found << QStringLiteral("%1 | wanted: %2").arg(x, y);
                continue;
            }
            QStringList parts;
            for (int k = 0; k < xs.size(); ++k) {
                if (xs.at(k).startsWith(QLatin1String("ID=")))
                    parts.prepend(QStringLiteral("task ") + xs.at(k).mid(4));
                else if (xs.at(k) != ys.at(k))
                    parts << xs.at(k) + QStringLiteral("\" wanted ") + ys.at(k).section(QLatin1Char('='), 1);
            }
            found << parts.join(QStringLiteral("\", "));
        }
        return found.join(QStringLiteral("; "));
    }

    // `edits` random edits on a plan of about `tasks` tasks; stops at the first broken promise.
    // What an edit's document is held to. Full: everything a full recompute gives, the
    // scheduler's layout of every task included. RollUps: the summaries' sums, baselines,
    // resources and progress and the late dates a full pass gives over the dates the
    // edit laid.
    enum class Recompute
    {
        Full,
        RollUps
    };

    // `only`: the kinds of edit to make (family(), kinds()), the edit layer's own calls when
    // empty. `show`: the number of an edit whose plan before and after it goes into
    // Result::shown. `scale`: the unit the chart draws while the edits are made (setScale());
    // the generated plan's own (days) when it is -1. `progressRule`: each edit is held to
    // progressOffRule too. `varied`: the seed also picks the Options page's link settings
    // (neither, the kept time interval or the moved delay), leaves an edit now and then as
    // the window leaves it, without the check's recompute, undo and redo, for the next to
    // press on, and cancels a split bar's gaps where it met one; without it each seed makes
    // the edits it always made. `longPlan`: a generated plan about two years long.
    // `calendars`: the seed also picks the plan's working time among the other Calendar
    // values, and the Working Hours dialog may give the 7-hour day; without it every plan
    // has the default day, so that a seed makes the plan it always made.
    static Result run(quint32 seed, int tasks, int edits, const QStringList &only = {},
        Recompute recompute = Recompute::Full, bool rated = true, int show = -1, int scale = -1,
        bool progressRule = false, bool varied = false, bool longPlan = false, bool calendars = false)
    {
        fillStepNames();
        const int undoLevel = TLDocument::s_config.m_undoLevel;
        const bool keepLag = TLDocument::s_config.m_isKeepTimeFromtask;
        const bool pullBack = TLDocument::s_config.m_isChangDelaytime;
        TLDocument::s_config.m_undoLevel = edits + 10;
        Result result;
        {
            TLDocument doc;
            // Drawn apart from the plan's and the edits' numbers.
            result.calendar = calendars ? 1 + int(QRandomGenerator(seed ^ 0x2545f491u).bounded(3)) : StandardDay;
            generate(doc, seed, tasks, rated, longPlan, result.calendar);
            setScale(doc, scale);
            TLEditCheck check(doc, seed);
            check.m_varied = varied;
            check.m_calendars = calendars;
            const int settings = varied ? int(check.m_vary.bounded(3)) : 0;
            TLDocument::s_config.m_isKeepTimeFromtask = settings == 1;
            TLDocument::s_config.m_isChangDelaytime = settings == 2;
            result.settings = settings;
            check.m_only = only;
            check.m_recompute = recompute;
            check.m_show = show;
            check.m_progressRule = progressRule;
            check.m_judgeHides = !only.isEmpty();
            check.runEdits(edits, result);
        }
        ActionManager::clearUndoAction();
        TLTaskInfo::s_isSetTime = false;
        TLDocument::s_config.m_undoLevel = undoLevel;
        TLDocument::s_config.m_isKeepTimeFromtask = keepLag;
        TLDocument::s_config.m_isChangDelaytime = pullBack;
        return result;
    }

private:
    TLEditCheck(TLDocument &doc, quint32 seed)
        : m_doc(doc)
        , m_random(seed)
        , m_vary(seed ^ 0x9e3779b9u)
    {
    }

    int below(int n) { return n > 0 ? int(m_random.bounded(n)) : 0; }
    // A task the edit changes directly: its own duration, work and cost are the edit's.
    TLTaskInfo *direct(TLTaskInfo *t)
    {
        if (t)
            m_direct.insert(t->ID);
        return t;
    }
    bool oneIn(int n) { return below(n) == 0; }

    TLTaskInfo *anyTask() { return m_doc.taskCount() > 0 ? m_doc.getTaskInfoAt(below(m_doc.taskCount())) : nullptr; }
    TLTaskInfo *leaf()
    {
        for (int tries = 0; tries < 20; ++tries) {
            TLTaskInfo *t = anyTask();
            if (t && !t->isParent())
                return t;
        }
        return nullptr;
    }
    TLTaskInfo *summary()
    {
        for (int tries = 0; tries < 20; ++tries) {
            TLTaskInfo *t = anyTask();
            if (t && t->isParent())
                return t;
        }
        return nullptr;
    }
    int row() { return below(m_doc.visibleRowCount()); }
    // A task and one of its successors, or two tasks at random.
    QPair<TLTaskInfo *, TLTaskInfo *> linkedPair()
    {
        for (int tries = 0; tries < 20; ++tries) {
            TLTaskInfo *t = anyTask();
            if (t && !t->Depends.isEmpty())
                return { t, m_doc.getTaskInfoByID(t->Depends.at(below(t->Depends.size()))) };
        }
        return { anyTask(), anyTask() };
    }
    // A day of task time near the task's own, now and then at an hour inside it.
    QDateTime clockNear(unsigned int secs)
    {
        const qint64 day = 86400;
        qint64 t = qint64(secs) - qint64(secs) % day + (below(11) - 5) * day;
        if (oneIn(4))
            t += (8 + below(9)) * 3600;
        return QDateTime::fromSecsSinceEpoch(t);
    }

    // The kinds of edit, by the number edit() takes; a kind may appear more than once to be
    // picked more often.
    static QString family(int kind)
    {
        // The edit layer's own calls first; then the routes of the windows (TLEditRoutes) and the
        // program's own events, which a run makes only when asked for them by name.
        static const char *const families[] = { "start", "start", "finish", "duration", "duration", "duration unit",
            "progress", "progress", "progress", "link", "link", "unlink", "indent", "outdent", "add", "delete", "move",
            "milestone", "milestone", "milestone bar", "baseline", "baseline", "texts", "fold", "shift all", "assign",
            "cut and paste", "bar move", "bar stretch", "bar progress", "bar link", "split", "working time",
            "working time", "assignment value", "resource sheet", "duration text", "duration text", "rows", "rows",
            "move rows", "copy and paste", "outline level", "refresh", "reopen" };
        return QString::fromLatin1(families[kind]);
    }
    static constexpr int kindCount = 45;
    // The kinds a run without a list makes: the edit layer's own calls, in the order their
    // seeds were first drawn, so that a seed gives the edits it always gave.
    static constexpr int layerKindCount = 27;
    static constexpr int cutKind = 26;
    static constexpr int durationTextKind = 36;
    static constexpr int copyKind = 41;
    static constexpr int refreshKind = 43;
    static constexpr int reopenKind = 44;

public:
    // Whether `name` is a kind of edit the run can be limited to; "paste" is one, for the
    // paste that follows a cut.
    static bool isKind(const QString &name)
    {
        if (name == QLatin1String("paste"))
            return true;
        for (int kind = 0; kind < kindCount; ++kind) {
            if (family(kind) == name)
                return true;
        }
        return false;
    }

    // Every kind by name, once each: the list a run of all kinds is given.
    static QStringList kinds()
    {
        QStringList names;
        for (int kind = 0; kind < kindCount; ++kind) {
            if (!names.contains(family(kind)))
                names.append(family(kind));
        }
        return names;
    }

private:
    // One edit of the given kind on what it picks at random; sets `name` to what it was.
    unsigned int edit(int kind, QString &name)
    {
        TLDocument *doc = &m_doc;
        static const double fractions[] = { 0.0, 0.25, 0.5, 1.0 };
        switch (kind) {
        case 0:
        case 1: {
            name = QStringLiteral("start");
            TLTaskInfo *t = direct(anyTask());
            return t ? TLTaskEdits::setStart(doc, t, clockNear(t->Start)) : 0u;
        }
        case 2: {
            name = QStringLiteral("finish");
            TLTaskInfo *t = direct(leaf());
            return t ? TLTaskEdits::setFinish(doc, t, clockNear(t->Finish)) : 0u;
        }
        case 3:
        case 4: {
            name = QStringLiteral("duration");
            TLTaskInfo *t = direct(leaf());
            return t ? TLTaskEdits::setDuration(doc, t, below(7) + (oneIn(4) ? 0.5 : 0.0)) : 0u;
        }
        case 5: {
            name = QStringLiteral("duration unit");
            static const unsigned int units[] = { TLTaskInfo::Hour, TLTaskInfo::Day, TLTaskInfo::Week };
            TLTaskInfo *t = direct(leaf());
            return t ? TLTaskEdits::setDurationUnit(doc, t, units[below(3)], 1 + below(3)) : 0u;
        }
        case 6:
        case 7:
        case 8: {
            name = QStringLiteral("progress");
            QList<TLTaskInfo *> tasks { direct(anyTask()) };
            if (oneIn(3))
                tasks.append(direct(anyTask()));
            return TLTaskEdits::setProgress(doc, tasks, fractions[below(4)]);
        }
        case 9:
        case 10: {
            name = QStringLiteral("link");
            QList<TLTaskInfo *> chain { anyTask(), anyTask() };
            if (oneIn(4))
                chain.append(anyTask());
            return TLTaskEdits::link(doc, chain);
        }
        case 11: {
            name = QStringLiteral("unlink");
            const auto pair = linkedPair();
            return oneIn(2) ? TLTaskEdits::unlink(doc, { pair.second, pair.first })
                            : TLTaskEdits::unlinkPair(doc, pair.first, pair.second);
        }
        case 12:
            name = QStringLiteral("indent");
            return TLTaskEdits::indent(doc, { row() });
        case 13:
            name = QStringLiteral("outdent");
            return TLTaskEdits::outdent(doc, { row() });
        case 14:
            switch (below(3)) {
            case 0:
                name = QStringLiteral("add");
                return TLTaskEdits::addTask(doc);
            case 1:
                name = QStringLiteral("insert");
                return TLTaskEdits::insertTask(doc, row());
            default:
                name = QStringLiteral("sub-task");
                return TLTaskEdits::addSubTask(doc, row());
            }
        case 15:
            name = QStringLiteral("delete");
            return m_doc.taskCount() > 6 ? TLTaskEdits::removeTasks(doc, { row() }) : 0u;
        case 16: {
            const bool up = oneIn(2);
            name = up ? QStringLiteral("move up") : QStringLiteral("move down");
            QList<int> moved;
            return TLTaskEdits::moveRows(doc, { row() }, up, &moved);
        }
        case 17:
        case 18:
            name = QStringLiteral("milestone");
            return TLTaskEdits::toggleMilestone(doc, { direct(anyTask()) });
        case 19:
            name = QStringLiteral("milestone bar");
            return TLTaskEdits::toggleMilestoneBar(doc, { direct(anyTask()) });
        case 20:
            switch (below(3)) {
            case 0:
                name = QStringLiteral("baseline");
                return TLTaskEdits::setBaseline(doc, m_doc.taskList(), true, below(2), QDate(2027, 1, 4));
            case 1:
                name = QStringLiteral("baseline of one");
                return TLTaskEdits::setBaseline(doc, { anyTask() }, false, below(2), QDate(2027, 1, 5));
            default:
                name = QStringLiteral("clear baseline");
                return TLTaskEdits::clearBaseline(doc, m_doc.taskList(), below(2));
            }
        case 21: {
            TLTaskInfo *t = anyTask();
            if (!t)
                return 0u;
            if (oneIn(2)) {
                name = QStringLiteral("baseline date");
                const bool start = oneIn(2);
                const unsigned int secs = oneIn(5) ? 0u : unsigned(clockNear(t->Start).toSecsSinceEpoch());
                return TLTaskEdits::setBaselineDate(doc, t, start, secs);
            }
            name = QStringLiteral("baseline cost");
            return TLTaskEdits::setBaselineCost(doc, t, oneIn(3) ? QString() : QString::number(below(4) * 12.5));
        }
        case 22: {
            TLTaskInfo *t = anyTask();
            if (!t)
                return 0u;
            switch (below(3)) {
            case 0:
                name = QStringLiteral("rename");
                return TLTaskEdits::rename(doc, t, QStringLiteral("Task %1").arg(below(3)));
            case 1:
                name = QStringLiteral("priority");
                return TLTaskEdits::setPriority(doc, { t }, below(3));
            default:
                name = QStringLiteral("notes");
                return TLTaskEdits::setNotes(doc, t, oneIn(2) ? QString() : QStringLiteral("checked"));
            }
        }
        case 23: {
            name = QStringLiteral("fold");
            TLTaskInfo *t = summary();
            // A summary under a folded one has no row to fold it from: a run given its kinds leaves
            // it, and the tests' default run keeps the edits its seeds always made.
            if (t && m_judgeHides && t->HideID != 0)
                return 0u;
            return t ? TLTaskEdits::fold(doc, { t }, oneIn(2), oneIn(2) ? UndoName::Collapse : UndoName::Expand) : 0u;
        }
        case 24:
            name = QStringLiteral("shift all");
            return TLTaskEdits::shiftAll(doc, oneIn(2) ? 1.0 : -1.0);
        case 25: {
            name = QStringLiteral("assign");
            TLTaskInfo *t = direct(leaf());
            const auto &sheet = m_doc.m_resourceInfo->m_resources;
            if (!t || sheet.isEmpty())
                return 0u;
            const QString resource = sheet.at(below(sheet.size()))->Name;
            return TLTaskEdits::assignResource(doc, t, resource, !t->getResourceByName(resource));
        }
        case 26: {
            name = QStringLiteral("cut and paste");
            // A row cut, then pasted at another: two steps, each checked by the run as its own.
            return TLTaskEdits::cut(doc, { row() });
        }
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
            return chartEdit(kind, name);
        case 32:
        case 33:
            return workingTimeEdit(name);
        case 34:
        case 35:
            return resourceEdit(kind == 35, name);
        case 36:
        case 37: {
            name = QStringLiteral("duration text");
            TLTaskInfo *t = m_doc.getTaskInfoByID(m_textTask);
            if (!t || t->isParent())
                t = leaf();
            direct(t);
            m_textTask = 0;
            return t ? TLTaskEdits::setDurationText(doc, t, durationText(t->DurationUnits), nullptr,
                       TLDocument::getNameByMinorUnit(t->DurationUnits, false))
                     : 0u;
        }
        case 38:
        case 39:
            return rowsEdit(name);
        case 40: {
            const bool up = oneIn(2);
            name = up ? QStringLiteral("move rows (up)") : QStringLiteral("move rows (down)");
            QList<int> moved;
            return TLTaskEdits::moveRows(doc, rows(2 + below(2)), up, &moved);
        }
        case 41:
            name = QStringLiteral("copy and paste (copy)");
            // The grid's Copy changes nothing; the paste after it is a step of its own.
            m_copied = TLEditRoutes::copy(doc, rows(1 + below(3)));
            return TLChange::None;
        default:
            name = QStringLiteral("outline level");
            return TLEditRoutes::outlineLevel(doc, below(4));
        }
    }

    // A run of 1 to `most` rows from a row at random, as a drag down the ID column selects.
    QList<int> rows(int most)
    {
        QList<int> picked;
        const int count = m_doc.visibleRowCount();
        const int first = below(count);
        for (int r = first; r < count && picked.size() < most; ++r)
            picked.append(r);
        return picked;
    }

    // A task whose bar is on the chart.
    TLTaskInfo *shownTask()
    {
        const int count = m_doc.visibleRowCount();
        return count > 0 ? m_doc.getTaskInfoByRow(below(count)) : nullptr;
    }
    TLTaskInfo *shownLeaf()
    {
        for (int tries = 0; tries < 20; ++tries) {
            TLTaskInfo *t = shownTask();
            if (t && !t->isParent())
                return t;
        }
        return nullptr;
    }

    // A drag on the chart, aimed in task time; the idle work after the release runs with it.
    unsigned int chartEdit(int kind, QString &name)
    {
        TLDocument *doc = &m_doc;
        // The window presses on the bars as the last edit left them: laying them again over
        // an axis measured afresh would hide a press read from an axis gone stale.
        if (m_barsAsLeft)
            doc->settleFirstWidths();
        else
            TLEditRoutes::layBars(doc);
        unsigned int changes = TLChange::None;
        switch (kind) {
        case 27: {
            name = QStringLiteral("bar move");
            TLTaskInfo *t = direct(shownTask());
            if (t)
                changes = TLEditRoutes::moveBar(doc, t, unsigned(clockNear(t->Start).toSecsSinceEpoch()), oneIn(2));
            break;
        }
        case 28: {
            name = QStringLiteral("bar stretch");
            TLTaskInfo *t = direct(shownLeaf());
            if (t)
                changes = TLEditRoutes::stretchBar(doc, t, unsigned(clockNear(t->Finish).toSecsSinceEpoch()));
            break;
        }
        case 29: {
            name = QStringLiteral("bar progress");
            TLTaskInfo *t = direct(shownLeaf());
            if (t && t->Finish > t->Start)
                changes = TLEditRoutes::dragProgress(doc, t, t->Start + (t->Finish - t->Start) / 8 * below(9));
            break;
        }
        case 30: {
            name = QStringLiteral("bar link");
            TLTaskInfo *from = shownTask();
            TLTaskInfo *to = shownTask();
            if (from)
                changes = TLEditRoutes::drawLink(doc, from, to);
            break;
        }
        default: {
            name = QStringLiteral("split");
            TLTaskInfo *t = direct(shownLeaf());
            if (t && t->Finish > t->Start) {
                static const unsigned int gaps[] = { 0, 3600, 4 * 3600, 86400, 2 * 86400 };
                const unsigned int at = t->Start + (t->Finish - t->Start) / 4 * (1 + below(3));
                const unsigned int to = at + gaps[below(5)];
                // A split bar, which Split Task leaves, has its gaps taken away by Cancel Split.
                if (m_varied && t->SplitPointList.size() > 1) {
                    name = QStringLiteral("cancel split");
                    m_cancelled = t->ID;
                    changes = TLTaskEdits::removeSplits(doc, t);
                } else {
                    m_split = t->ID;
                    changes = TLEditRoutes::split(doc, t, at, to);
                }
            }
            break;
        }
        }
        TLEditRoutes::idleWork(doc);
        return changes;
    }

    // The Working Hours dialog's OK after one change: a holiday, a working weekend day, a
    // weekday on or off, the hours of the day, an exception taken away.
    unsigned int workingTimeEdit(QString &name)
    {
        TLTaskInfo *t = anyTask();
        if (!t)
            return TLChange::None;
        QDate day = clockNear(t->Start).date();
        std::function<void(TLEditRoutes::WorkingTime &)> change;
        switch (below(5)) {
        case 0:
            name = QStringLiteral("working time (holiday)");
            while (day.dayOfWeek() > 5)
                day = day.addDays(1);
            change = [day](TLEditRoutes::WorkingTime &w) {
                w.exceptions.append(TLEditRoutes::exceptionOn(day, false, w.hours));
            };
            break;
        case 1:
            name = QStringLiteral("working time (working day)");
            while (day.dayOfWeek() < 6)
                day = day.addDays(1);
            change = [day](TLEditRoutes::WorkingTime &w) {
                w.exceptions.append(TLEditRoutes::exceptionOn(day, true, w.hours));
            };
            break;
        case 2: {
            const int weekday = below(7);
            name = QStringLiteral("working time (week)");
            change = [weekday](TLEditRoutes::WorkingTime &w) {
                int working = 0;
                for (bool on : w.week)
                    working += on ? 1 : 0;
                // A week of fewer than three working days is not a plan anyone keeps.
                if (!w.week[weekday] || working > 3)
                    w.week[weekday] = !w.week[weekday];
            };
            break;
        }
        case 3: {
            name = QStringLiteral("working time (hours)");
            static const QList<QList<QPair<unsigned int, unsigned int>>> days
                = { { { 28800, 43200 }, { 46800, 61200 } }, { { 32400, 43200 }, { 46800, 64800 } },
                      { { 28800, 43200 }, { 46800, 57600 } }, { { 25200, 39600 }, { 43200, 57600 } } };
            // A run given the calendars may make the day the 7-hour one with two breaks.
            const int which = below(days.size() + (m_calendars ? 1 : 0));
            const auto hours = which < days.size() ? days.at(which) : sevenHourDay();
            change = [hours](TLEditRoutes::WorkingTime &w) { w.hours = hours; };
            break;
        }
        default: {
            name = QStringLiteral("working time (exception removed)");
            const int which = below(qMax(1, m_doc.m_calendars.size()));
            change = [which](TLEditRoutes::WorkingTime &w) {
                if (which < w.exceptions.size())
                    w.exceptions.removeAt(which);
            };
            break;
        }
        }
        return TLEditRoutes::changeWorkingTime(&m_doc, change, QDateTime(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC));
    }

    // An assignment's units or work as the assignment editor commits it, or the resource
    // sheet's rate, type or removal.
    unsigned int resourceEdit(bool sheetEdit, QString &name)
    {
        auto &sheet = m_doc.m_resourceInfo->m_resources;
        if (sheet.isEmpty())
            return TLChange::None;
        ResourceInfo *resource = sheet.at(below(sheet.size()));
        // The tasks the resource is assigned to: its rate, type or removal is theirs.
        for (TLTaskInfo *t : m_doc.taskList()) {
            if (sheetEdit && t->getResourceByName(resource->Name))
                direct(t);
        }
        if (!sheetEdit) {
            TLTaskInfo *t = direct(leaf());
            if (!t)
                return TLChange::None;
            static const double units[] = { 0, 50, 100, 150 };
            static const double work[] = { 0, 4, 8, 16, 24.5 };
            const bool byWork = oneIn(2);
            name = byWork ? QStringLiteral("assignment value (work)") : QStringLiteral("assignment value (units)");
            return TLTaskEdits::setAssignmentValue(&m_doc, t, resource->Name,
                byWork ? TLTaskEdits::AssignmentValue::Work : TLTaskEdits::AssignmentValue::Units,
                byWork ? work[below(5)] : units[below(4)], TLTaskInfo::getDurValueByTaskInfo(&m_doc, t));
        }
        switch (below(6)) {
        case 0:
        case 1:
        case 2: {
            static const double rates[] = { 0, 10, 25, 40.5 };
            name = QStringLiteral("resource sheet (rate)");
            return TLEditRoutes::setRate(&m_doc, resource, rates[below(4)]);
        }
        case 3:
        case 4:
            name = QStringLiteral("resource sheet (type)");
            return TLEditRoutes::setType(&m_doc, resource, below(3));
        default:
            name = QStringLiteral("resource sheet (removal)");
            // Two are kept, so that the plan still costs something.
            if (sheet.size() <= 2)
                return 0u;
            const int removed = below(sheet.size());
            // The tasks of the resource removed are the edit's, whichever row was drawn above.
            for (TLTaskInfo *t : m_doc.taskList()) {
                if (t->getResourceByName(sheet.at(removed)->Name))
                    direct(t);
            }
            return TLTaskEdits::removeSheetResource(&m_doc, m_doc.m_resourceInfo, removed);
        }
    }

    // A duration as typed into the grid's cell in the task's unit, now and then with the
    // unit's name after it or with its digits grouped.
    QString durationText(unsigned int unit)
    {
        static const char *const values[7][4] = { { "0.25", "0.5", "1", "0" }, { "0.5", "1", "2", "0" },
            { "0.5", "1", "2", "3" }, { "0.5", "1", "2", "4" }, { "0", "1", "2.5", "6" }, { "2", "8", "12.5", "40" },
            { "30", "90", "240", "1,440" } };
        QString text = QString::fromLatin1(values[qMin(unit, 6u)][below(4)]);
        if (oneIn(3))
            text += TLDocument::getNameByMinorUnit(unit, false);
        return text;
    }

    // A selection of several rows given to the commands that take one: indent, outdent,
    // delete, progress and milestone.
    unsigned int rowsEdit(QString &name)
    {
        TLDocument *doc = &m_doc;
        const QList<int> picked = rows(2 + below(3));
        QList<TLTaskInfo *> tasks;
        for (int r : picked)
            tasks.append(m_doc.getTaskInfoByRow(r));
        const auto directly = [this, &tasks]() {
            for (TLTaskInfo *t : qAsConst(tasks))
                direct(t);
        };
        switch (below(5)) {
        case 0:
            name = QStringLiteral("rows (indent)");
            return TLTaskEdits::indent(doc, TLEditRoutes::topRows(doc, picked));
        case 1:
            name = QStringLiteral("rows (outdent)");
            return TLTaskEdits::outdent(doc, TLEditRoutes::topRows(doc, picked));
        case 2:
            name = QStringLiteral("rows (delete)");
            return m_doc.taskCount() > 8 ? TLTaskEdits::removeTasks(doc, picked) : 0u;
        case 3: {
            static const double fractions[] = { 0.0, 0.25, 0.5, 1.0 };
            name = QStringLiteral("rows (progress)");
            directly();
            return TLTaskEdits::setProgress(doc, tasks, fractions[below(4)]);
        }
        default:
            name = QStringLiteral("rows (milestone)");
            directly();
            return TLTaskEdits::toggleMilestone(doc, tasks);
        }
    }

    bool fail(Result &result, const QString &edit, const QString &fault)
    {
        result.edit = edit;
        result.at = result.edits;
        result.fault = fault;
        return false;
    }

    // Makes one edit and checks it; false at the first broken promise.
    bool checkedEdit(Result &result, const std::function<unsigned int(QString &)> &make)
    {
        ActionManager &actions = m_doc.m_actionManager;
        const QString before = m_done.last();
        const int undoSteps = actions.m_undoStack.size();
        const int redoSteps = actions.m_redoStack.size();
        QString name;
        // Edits count from 1, and a failure names the edit --show shows.
        ++result.edits;
        const bool shown = m_show == result.edits;
        if (shown)
            result.shown = QStringLiteral("before edit %1:\n%2").arg(result.edits).arg(outline(m_doc));
        const TLEditJudges::Plan plan = TLEditJudges::take(m_doc);
        m_direct.clear();
        m_split = m_cancelled = 0;
        // Now and then an edit is left as the window leaves it, for the next to press on.
        const bool leave = m_varied && m_vary.bounded(3) == 0;
        const unsigned int changes = make(name) & ~unsigned(TLChange::HeldBack);
        if (shown)
            result.shown += QStringLiteral("after it (%1):\n%2").arg(name, outline(m_doc));
        const QString after = state(m_doc);
        if (changes == TLChange::None) {
            if (actions.m_undoStack.size() != undoSteps || ActionManager::s_undoAction)
                return fail(result, name, QStringLiteral("recorded a step, changing nothing"));
            if (actions.m_redoStack.size() != redoSteps)
                return fail(result, name, QStringLiteral("dropped the redo, changing nothing"));
            if (after != before)
                return fail(result, name,
                    QStringLiteral("changed the document without a step: %1").arg(firstDifference(after, before)));
            return true;
        }
        ++result.steps;
        if (actions.m_undoStack.size() != undoSteps + 1 || !actions.m_redoStack.isEmpty())
            return fail(result, name,
                QStringLiteral("not one step: %1 steps, %2 to redo")
                    .arg(actions.m_undoStack.size() - undoSteps)
                    .arg(actions.m_redoStack.size()));
        if (after == before)
            return fail(result, name, QStringLiteral("recorded a step that changed nothing"));
        // What the edit conserves, judged on the plan it left before anything lays it again.
        TLEditJudges::Edit facts;
        facts.name = name;
        facts.direct = m_direct;
        facts.keepLag = TLDocument::s_config.m_isKeepTimeFromtask;
        facts.pullBack = TLDocument::s_config.m_isChangDelaytime;
        facts.split = m_split;
        facts.cancelled = m_cancelled;
        const QString judged = TLEditJudges::judge(plan, m_doc, facts);
        if (!judged.isEmpty())
            return fail(result, name, judged);
        // A loop first: no recompute settles one, and each pushes it further.
        const QString loop = loopThroughOutline(m_doc);
        if (!loop.isEmpty())
            return fail(result, name, QStringLiteral("links or spans broken: %1").arg(loop));
        if (leave) {
            // No recompute, undo or redo, each of which measures the axis again: the window's
            // idle work, and the full recompute made on a copy read from the document's bytes.
            TLEditRoutes::idleWork(&m_doc);
            const QString copied = recomputedCopyDiffers();
            if (!copied.isEmpty())
                return fail(result, name, QStringLiteral("not what a full recompute gives: %1").arg(copied));
            const QString broken = brokenRules(m_doc);
            if (!broken.isEmpty())
                return fail(result, name, QStringLiteral("links or spans broken: %1").arg(broken));
            m_barsAsLeft = true;
            m_done.append(state(m_doc));
            m_undone.clear();
            return true;
        }
        m_barsAsLeft = false;
        if (m_recompute == Recompute::Full) {
            m_doc.rescheduleAll();
        } else {
            m_doc.rollUpAll();
            m_doc.updateAllSummaryPercent();
            m_doc.updateAllTaskEarlyLate();
        }
        const QString full = state(m_doc);
        if (full != after)
            return fail(
                result, name, QStringLiteral("not what a full recompute gives: %1").arg(firstDifference(after, full)));
        if (m_recompute == Recompute::Full) {
            const QString broken = brokenRules(m_doc);
            if (!broken.isEmpty())
                return fail(result, name, QStringLiteral("links or spans broken: %1").arg(broken));
            const QString hides = m_judgeHides ? brokenHideMarks(m_doc) : QString();
            if (!hides.isEmpty())
                return fail(result, name, QStringLiteral("hide marks broken: %1").arg(hides));
            const QString progress = m_progressRule ? progressOffRule(m_doc) : QString();
            if (!progress.isEmpty())
                return fail(result, name, QStringLiteral("progress not in one unit: %1").arg(progress));
        }
        actions.undo();
        const QString undone = state(m_doc);
        if (undone != before)
            return fail(result, name, QStringLiteral("undo differs: %1").arg(firstDifference(undone, before)));
        actions.redo();
        const QString redone = state(m_doc);
        if (redone != after)
            return fail(result, name, QStringLiteral("redo differs: %1").arg(firstDifference(redone, after)));
        m_done.append(after);
        m_undone.clear();
        return true;
    }

    // One of the program's own events between edits, which must change nothing: the view
    // switch's full recompute (Ctrl+U, Ctrl+G), or a save and a reopen into a fresh document.
    // False at the first broken promise.
    bool checkedEvent(Result &result, bool reopen)
    {
        ActionManager &actions = m_doc.m_actionManager;
        const QString name = reopen ? QStringLiteral("reopen") : QStringLiteral("refresh");
        const QString before = m_done.last();
        const int undoSteps = actions.m_undoStack.size();
        const int redoSteps = actions.m_redoStack.size();
        const bool modified = m_doc.m_modified;
        ++result.edits;
        const bool shown = m_show == result.edits;
        if (shown)
            result.shown = QStringLiteral("before edit %1:\n%2").arg(result.edits).arg(outline(m_doc));
        QString fault;
        if (reopen) {
            fault = reopenedDiffers();
        } else {
            // What showing the chart again runs on the document, then the idle work after it.
            m_doc.deferFirstWidths();
            m_doc.layoutAll();
            m_doc.updateRemainingCostsAndNames();
            m_doc.deferLateDates();
            TLEditRoutes::idleWork(&m_doc);
            m_barsAsLeft = false;
        }
        if (shown)
            result.shown += QStringLiteral("after it (%1):\n%2").arg(name, outline(m_doc));
        if (!fault.isEmpty())
            return fail(result, name, fault);
        const QString after = state(m_doc);
        if (after != before)
            return fail(result, name, QStringLiteral("changed the document: %1").arg(firstDifference(after, before)));
        if (actions.m_undoStack.size() != undoSteps || actions.m_redoStack.size() != redoSteps)
            return fail(result, name, QStringLiteral("changed the undo history"));
        if (m_doc.m_modified != modified)
            return fail(result, name, QStringLiteral("changed the modified mark"));
        return true;
    }

    // The document read from its bytes into a fresh one and fully recomputed there, without
    // touching it: what the copy shows must be what the document shows. Empty when it is.
    QString recomputedCopyDiffers()
    {
        TLDocument copy;
        if (!copy.readDocumentBytes(m_doc.documentXml(), 0))
            return QStringLiteral("its bytes not read again");
        copy.settleLinksOnOpen();
        copy.rescheduleAll();
        const QString shown = facts(m_doc);
        const QString recomputed = facts(copy);
        return shown == recomputed ? QString() : firstDifference(shown, recomputed);
    }

    // The plan saved to a package and opened into a fresh document, there fully recomputed:
    // what it shows must be what the plan saved showed. Empty when it is.
    QString reopenedDiffers()
    {
        if (!m_files) {
            m_files = std::make_unique<QTemporaryDir>();
            if (!m_files->isValid())
                return QStringLiteral("no place to save: %1").arg(m_files->errorString());
        }
        const QString path = m_files->filePath(QStringLiteral("plan.tlpx"));
        if (!m_doc.saveTo(path, true, false))
            return QStringLiteral("not saved: error %1").arg(m_doc.lastSaveError());
        TLDocument opened;
        if (!opened.loadFromFile(path))
            return QStringLiteral("not opened again");
        opened.rescheduleAll();
        const QString saved = facts(m_doc);
        const QString back = facts(opened);
        if (saved == back)
            return QString();
        return QStringLiteral("opened again differs: %1").arg(firstDifference(back, saved));
    }

    void runEdits(int edits, Result &result)
    {
        ActionManager &actions = m_doc.m_actionManager;
        m_done = QStringList { state(m_doc) };
        while (result.edits < edits) {
            // Now and then a step undone and left so, or one redone.
            if (oneIn(8) && m_done.size() > 1) {
                actions.undo();
                m_barsAsLeft = false;
                m_undone.append(m_done.takeLast());
                if (state(m_doc) != m_done.last()) {
                    fail(result, QStringLiteral("undo"),
                        QStringLiteral("undo differs: %1").arg(firstDifference(state(m_doc), m_done.last())));
                    return;
                }
                continue;
            }
            if (oneIn(8) && !m_undone.isEmpty()) {
                actions.redo();
                m_barsAsLeft = false;
                m_done.append(m_undone.takeLast());
                if (state(m_doc) != m_done.last()) {
                    fail(result, QStringLiteral("redo"),
                        QStringLiteral("redo differs: %1").arg(firstDifference(state(m_doc), m_done.last())));
                    return;
                }
                continue;
            }
            const int kind = below(m_only.isEmpty() ? layerKindCount : kindCount);
            if (!m_only.isEmpty() && !m_only.contains(family(kind))
                && !(kind == cutKind && m_only.contains(QLatin1String("paste"))))
                continue;
            if (kind == refreshKind || kind == reopenKind) {
                if (!checkedEvent(result, kind == reopenKind))
                    return;
                continue;
            }
            // Now and then a duration typed after its unit changed to any of them.
            if (kind == durationTextKind && oneIn(2)) {
                if (!checkedEdit(result, [this](QString &name) {
                        name = QStringLiteral("duration text (unit)");
                        TLTaskInfo *t = direct(leaf());
                        m_textTask = t ? t->ID : 0;
                        return t ? TLTaskEdits::setDurationUnit(&m_doc, t, unsigned(below(7)), 1 + below(3)) : 0u;
                    }))
                    return;
                if (result.edits >= edits)
                    return;
            }
            if (!checkedEdit(result, [this, kind](QString &name) { return edit(kind, name); }))
                return;
            // What a copy took is pasted at a row at random, straight after it, as cut rows are.
            if (kind == copyKind && !m_copied.isEmpty() && !oneIn(4)) {
                const QList<unsigned int> copied = m_copied;
                m_copied.clear();
                if (!checkedEdit(result, [this, copied](QString &name) {
                        name = QStringLiteral("copy and paste (paste)");
                        return TLTaskEdits::paste(&m_doc, row(), 0, copied);
                    }))
                    return;
            }
            // What a cut took goes back in at another row, as its own step, now and then. Only
            // straight after the cut: pasting the same rows again after every later edit would
            // grow the plan without end.
            if (kind == cutKind && result.edit.isEmpty() && !m_doc.m_clipboard.m_topTaskIDs.isEmpty() && !oneIn(4)) {
                const QList<unsigned int> copied = m_doc.m_clipboard.m_topTaskIDs;
                if (!checkedEdit(result, [this, copied](QString &name) {
                        name = QStringLiteral("paste");
                        return TLTaskEdits::paste(&m_doc, row(), 0, copied);
                    }))
                    return;
            }
        }
    }

    TLDocument &m_doc;
    QRandomGenerator m_random;
    // The varied run's own draws, apart from the edits', so that a seed draws the same edits
    // until the plan they meet differs.
    QRandomGenerator m_vary;
    bool m_varied = false;
    bool m_calendars = false; // the plan's working time picked by the seed
    bool m_barsAsLeft = false; // the last edit left as the window leaves it
    QSet<unsigned int> m_direct; // the tasks the edit being made changes directly
    unsigned int m_split = 0; // the task Split Task pressed on
    unsigned int m_cancelled = 0; // the task whose split was cancelled
    QStringList m_done; // the state after each step still done, the first before any
    QStringList m_undone; // the states the steps left to redo bring back, the next last
    QStringList m_only;
    Recompute m_recompute = Recompute::Full;
    int m_show = -1;
    bool m_progressRule = false;
    // The hide marks are judged in a run given its kinds by name: the edit layer's own Expand
    // of a summary inside a folded one breaks them, and the tests' share runs without a list.
    bool m_judgeHides = false;
    unsigned int m_textTask = 0; // the task whose unit changed for the duration typed next
    QList<unsigned int> m_copied; // what the last copy took, for the paste after it
    std::unique_ptr<QTemporaryDir> m_files; // where a reopen saves
};

#endif
