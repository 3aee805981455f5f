#ifndef TLEDITJUDGES_H
#define TLEDITJUDGES_H

// What an edit conserves, judged apart from the code that makes it: from the plan before the
// edit, the kind of edit and the tasks it changed directly, with a working-time measure of
// its own (TLWorkClock) that reads nothing but the calendar. A judge that asked the scheduler
// where a task belongs would agree with every fault the scheduler has. Header only, used by
// the random edit check (TLEditCheck).

#include "model/resource.h"
#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// The working time of a plan's calendar in task time: each date's working window stretched
// over the whole date, the periods of the day inside it, the working week and the exceptions
// that declare a date working or not. An exception's own periods add to the day's on the
// dates it covers (its hours at midday make the break working), inside the window. Amounts
// are task-time seconds of working periods, so a default day (08:00-12:00, 13:00-17:00) holds
// 76,800 of its 86,400.
class TLWorkClock
{
public:
    using Periods = QVector<QPair<double, double>>; // task-time offsets inside a date

    explicit TLWorkClock(const TLDocumentBase &doc)
    {
        const QList<TLDayTime *> &periods = doc.m_dayTimes;
        int first = -1;
        int last = -1;
        for (const TLDayTime *p : periods) {
            if (!p)
                continue;
            if (first < 0)
                first = minute(p->start);
            last = minute(p->finish);
        }
        m_first = first;
        m_last = last;
        const double window = double(last - first);
        if (first >= 0 && window > 0) {
            m_clockPerTask = window / 86400.0;
            for (const TLDayTime *p : periods) {
                if (p && minute(p->finish) > minute(p->start))
                    m_clockPeriods.append({ minute(p->start), minute(p->finish) });
            }
            m_periods = taskPeriods(m_clockPeriods);
            for (const auto &p : qAsConst(m_periods))
                m_dayWork += p.second - p.first;
        }
        for (int day = 1; day <= 7; ++day)
            m_week[day - 1] = doc.isWorkDayOfWeek(day);
        for (const TLCalendar *c : doc.m_calendars) {
            if (!c || !c->CdIsException)
                continue;
            Exception e;
            e.from = c->CdStartDate.toJulianDay();
            e.to = c->CdFinishDate.toJulianDay();
            e.works = c->CdIsWork;
            for (const TLDayTime *p : c->m_dayTimes) {
                if (p && minute(p->finish) > minute(p->start))
                    e.periods.append({ minute(p->start), minute(p->finish) });
            }
            m_exceptions.append(e);
        }
    }

    bool hasWork() const
    {
        if (m_dayWork <= 0.0)
            return false;
        for (bool day : m_week) {
            if (day)
                return true;
        }
        return false;
    }
    // Task-time seconds of work in a whole working day.
    double dayWork() const { return m_dayWork; }
    // The working days of the week, seven when none works: the days a week of duration or
    // work counts.
    int weekDays() const
    {
        int days = 0;
        for (bool day : m_week)
            days += day ? 1 : 0;
        return days > 0 ? days : 7;
    }
    // Clock seconds a task-time second stands for.
    double clockPerTask() const { return m_clockPerTask; }

    // The working task-time seconds in [from, to).
    double work(unsigned int from, unsigned int to) const
    {
        if (to <= from || !hasWork())
            return 0.0;
        const qint64 a = from / 86400;
        const qint64 b = to / 86400;
        const double oa = from % 86400;
        const double ob = to % 86400;
        if (a == b)
            return working(a) ? part(periodsOn(a), oa, ob) : 0.0;
        double sum = working(a) ? part(periodsOn(a), oa, 86400.0) : 0.0;
        if (working(b))
            sum += part(periodsOn(b), 0.0, ob);
        // Whole dates between: at most task time's span of them.
        for (qint64 d = a + 1; d < b; ++d) {
            if (working(d))
                sum += part(periodsOn(d), 0.0, 86400.0);
        }
        return sum;
    }

    // The first working instant at or after `t`: where a task that may start at `t` starts.
    unsigned int nextWork(unsigned int t) const
    {
        if (!hasWork())
            return t;
        qint64 d = t / 86400;
        double o = t % 86400;
        for (int guard = 0; guard < 4000; ++guard, ++d, o = 0.0) {
            if (!working(d))
                continue;
            for (const auto &p : periodsOn(d)) {
                if (o < p.second)
                    return bounded(double(d) * 86400.0 + std::ceil(qMax(o, p.first)));
            }
        }
        return t;
    }

    // Where `amount` working task-time seconds after `from` are done (`from` itself for none).
    unsigned int after(unsigned int from, double amount) const
    {
        if (amount <= 0.0 || !hasWork())
            return from;
        qint64 d = from / 86400;
        double o = from % 86400;
        double left = amount;
        for (int guard = 0; guard < 40000; ++guard, ++d, o = 0.0) {
            if (!working(d))
                continue;
            for (const auto &p : periodsOn(d)) {
                const double begin = qMax(o, p.first);
                if (begin >= p.second)
                    continue;
                if (left <= p.second - begin)
                    return bounded(double(d) * 86400.0 + begin + left);
                left -= p.second - begin;
            }
        }
        return from;
    }

    // The periods a date (days since 1970) works, in task-time offsets; none on a day off.
    Periods dayPeriods(qint64 day) const { return working(day) ? periodsOn(day) : Periods(); }

    // Whether two calendars work alike on every date of [from, to]: the same days working,
    // in the same periods of task time.
    static bool alike(const TLWorkClock &a, const TLWorkClock &b, unsigned int from, unsigned int to)
    {
        for (qint64 d = from / 86400, last = qMax(from, to) / 86400; d <= last; ++d) {
            if (a.dayPeriods(d) != b.dayPeriods(d))
                return false;
        }
        return true;
    }

    // Whether every working date of [from, to] works the periods of a plain day.
    bool plainWithin(unsigned int from, unsigned int to) const
    {
        for (qint64 d = from / 86400, last = qMax(from, to) / 86400; d <= last; ++d) {
            if (working(d) && periodsOn(d) != m_periods)
                return false;
        }
        return true;
    }

    // Whether the date (days since 1970) is a working one: the first exception covering it
    // decides, else the working week.
    bool working(qint64 day) const
    {
        const qint64 julian = day + 2440588;
        if (m_cacheFrom == 0 || julian < m_cacheFrom || julian >= m_cacheFrom + qint64(m_cache.size())) {
            if (m_cacheFrom == 0 || julian < m_cacheFrom || julian >= m_cacheFrom + 40000) {
                m_cacheFrom = julian - 2000;
                m_cache.assign(size_t(6000), -1);
            } else {
                m_cache.resize(size_t(julian - m_cacheFrom + 1000), -1);
            }
        }
        signed char &known = m_cache[size_t(julian - m_cacheFrom)];
        if (known < 0) {
            int answer = -1;
            for (const Exception &e : m_exceptions) {
                if (julian >= e.from && julian <= e.to) {
                    answer = e.works ? 1 : 0;
                    break;
                }
            }
            if (answer < 0)
                answer = m_week[QDate::fromJulianDay(julian).dayOfWeek() - 1] ? 1 : 0;
            known = char(answer);
        }
        return known != 0;
    }

private:
    struct Exception
    {
        qint64 from = 0;
        qint64 to = 0;
        bool works = false;
        QVector<QPair<int, int>> periods; // clock seconds of the day
    };

    static int minute(unsigned int secs) { return int(qMin(secs, 86400u) / 60 * 60); }
    static unsigned int bounded(double t) { return unsigned(qBound(0.0, std::floor(t + 0.5), 4294967295.0)); }
    static double part(const Periods &periods, double from, double to)
    {
        double sum = 0.0;
        for (const auto &p : periods)
            sum += qMax(0.0, qMin(to, p.second) - qMax(from, p.first));
        return sum;
    }

    // Clock periods (seconds of the day) merged, cut to the window and stretched over the date.
    Periods taskPeriods(QVector<QPair<int, int>> clock) const
    {
        std::sort(clock.begin(), clock.end());
        Periods out;
        const double window = double(m_last - m_first);
        for (const auto &p : qAsConst(clock)) {
            const double from = (qBound(m_first, p.first, m_last) - m_first) * 86400.0 / window;
            const double to = (qBound(m_first, p.second, m_last) - m_first) * 86400.0 / window;
            if (to <= from)
                continue;
            if (!out.isEmpty() && from <= out.last().second)
                out.last().second = qMax(out.last().second, to);
            else
                out.append({ from, to });
        }
        return out;
    }

    // The periods of a date (days since 1970): the day's, with those of every exception
    // covering it added.
    const Periods &periodsOn(qint64 day) const
    {
        const qint64 julian = day + 2440588;
        auto known = m_own.constFind(julian);
        if (known != m_own.constEnd())
            return known.value();
        QVector<QPair<int, int>> clock;
        for (const Exception &e : m_exceptions) {
            if (julian >= e.from && julian <= e.to)
                clock += e.periods;
        }
        if (clock.isEmpty() || m_last <= m_first)
            return m_own.insert(julian, m_periods).value();
        clock += m_clockPeriods;
        return m_own.insert(julian, taskPeriods(clock)).value();
    }

    int m_first = -1;
    int m_last = -1;
    QVector<QPair<int, int>> m_clockPeriods;
    Periods m_periods; // task-time offsets inside a plain date
    double m_dayWork = 0.0;
    double m_clockPerTask = 0.0;
    bool m_week[7] = {};
    QVector<Exception> m_exceptions;
    mutable QHash<qint64, Periods> m_own;
    mutable qint64 m_cacheFrom = 0;
    mutable std::vector<signed char> m_cache;
};

class TLEditJudges
{
public:
    // A task as the judges need it before an edit, its measures taken on the calendar then.
    struct Task
    {
        unsigned int start = 0;
        unsigned int finish = 0;
        unsigned int duration = 0;
        unsigned int unit = TLTaskInfo::Day;
        unsigned int parent = 0;
        bool summary = false;
        bool milestone = false;
        double work = 0.0;
        double cost = 0.0;
        double worked = 0.0; // working time of its bar less its gaps, as measured()
        double net = 0.0; // its stored duration less its gaps, as netDuration()
        QVector<QPair<unsigned int, unsigned int>> gaps;
        QVector<double> gapWork;
        QList<unsigned int> predecessors;
        QStringList resources;
        bool timeCosted = true; // every assignment of the work type, nothing charged per use
    };

    // The plan before an edit.
    struct Plan
    {
        QHash<unsigned int, Task> tasks;
        QSet<QPair<unsigned int, unsigned int>> links; // predecessor, successor
        std::shared_ptr<TLWorkClock> clock;
    };

    // What the edit was: its name, the tasks it changed directly (a typed value, a dragged
    // bar, a toggled mark), and the link settings it ran under.
    struct Edit
    {
        QString name;
        QSet<unsigned int> direct;
        bool keepLag = false; // Options: "Keep the time interval between linked tasks unchanged"
        bool pullBack = false; // Options: "Move the task and don't change the delay time"
        unsigned int split = 0; // the task Split Task pressed on
        unsigned int cancelled = 0; // the task whose split was cancelled
    };

    static QVector<QPair<unsigned int, unsigned int>> gapsOf(const TLTaskInfo *t)
    {
        QVector<QPair<unsigned int, unsigned int>> gaps;
        const QList<unsigned int> &points = t->SplitPointList;
        for (int i = 1; i < points.size(); i += 2) {
            if (points.at(i - 1) != 0 && points.at(i) != 0)
                gaps.append({ points.at(i - 1), points.at(i) });
        }
        return gaps;
    }

    // The task's working time less its gaps; an elapsed unit (years to months) counts the
    // calendar span instead, as its duration does.
    static double measured(const TLWorkClock &clock, const TLTaskInfo *t)
    {
        const auto gaps = gapsOf(t);
        if (t->DurationUnits <= TLTaskInfo::Month) {
            double span = double(t->Finish) - double(t->Start);
            for (const auto &g : gaps)
                span -= double(g.second) - double(g.first);
            return span;
        }
        double sum = 0.0;
        unsigned int from = t->Start;
        for (const auto &g : gaps) {
            sum += clock.work(from, g.first);
            from = g.second;
        }
        return sum + clock.work(from, t->Finish);
    }

    // A gap's length as its task counts time: working time, or in an elapsed unit the span.
    static double gapLength(const TLWorkClock &clock, unsigned int unit, const QPair<unsigned int, unsigned int> &g)
    {
        if (unit <= TLTaskInfo::Month)
            return double(g.second) - double(g.first);
        return clock.work(g.first, g.second);
    }

    static Plan take(const TLDocumentBase &doc)
    {
        Plan plan;
        plan.clock = std::make_shared<TLWorkClock>(doc);
        for (const TLTaskInfo *t : doc.taskList()) {
            Task s;
            s.start = t->Start;
            s.finish = t->Finish;
            s.duration = t->DurationSecs;
            s.unit = t->DurationUnits;
            s.parent = t->ParentID;
            s.summary = t->isParent();
            s.milestone = t->Milestone;
            s.work = t->Work;
            s.cost = t->Cost;
            s.worked = measured(*plan.clock, t);
            s.gaps = gapsOf(t);
            for (const auto &g : qAsConst(s.gaps))
                s.gapWork.append(gapLength(*plan.clock, t->DurationUnits, g));
            s.net = netDuration(*plan.clock, t);
            s.predecessors = t->Predecessors;
            for (const Resource *r : t->ResourceList) {
                if (!r)
                    continue;
                s.resources.append(resourceName(r));
                s.timeCosted = s.timeCosted && r->Type == 0 && r->CostPer == 0.0;
            }
            plan.tasks.insert(t->ID, s);
            for (unsigned int id : t->Depends)
                plan.links.insert({ t->ID, id });
        }
        return plan;
    }

    // Every law the edit broke, the first few; empty when it kept them all. Each fault starts
    // with the name of its judge, so that failures count by judge.
    static QString judge(const Plan &before, const TLDocumentBase &after, const Edit &edit)
    {
        QStringList faults;
        const TLWorkClock clock(after);
        const QStringList &only = judged();
        const auto asked = [&only](const char *name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
        if (asked("work"))
            faults << keptWork(before, after, clock, edit);
        if (asked("push"))
            faults << exactPushes(before, after, clock, edit);
        if (asked("links"))
            faults << keptLinks(before, after, edit);
        if (asked("gaps"))
            faults << keptGaps(before, after, clock, edit);
        if (asked("cancel"))
            faults << cancelledSplitRolledUp(after, clock, edit);
        faults.removeAll(QString());
        return faults.join(QStringLiteral("; "));
    }

    // The judges judge() runs, all when empty: "work", "push", "links", "gaps", "cancel";
    // "none" for none. A long run given one counts that judge's failures alone.
    static QStringList &judged()
    {
        static QStringList names;
        return names;
    }

    // The Working Hours dialog's edits.
    static bool calendarEdit(const Edit &edit) { return edit.name.startsWith(QLatin1String("working time")); }
    // Edits that may add or take away links of their own.
    static bool linkEdit(const Edit &edit)
    {
        static const char *const names[] = { "link", "unlink", "bar link", "delete", "cut and paste", "rows (delete)" };
        for (const char *n : names) {
            if (edit.name == QLatin1String(n))
                return true;
        }
        return false;
    }

    // What an edit names of the tasks it changes directly; what it does not name they keep.
    enum Named
    {
        NamesNothing = 0,
        NamesDuration = 1,
        NamesWork = 2
    };
    static int named(const Edit &edit)
    {
        // A typed finish, duration or unit, a stretched bar, a milestone made or unmade and a
        // cancelled split set the duration, and with it the work and cost its assignments give.
        static const char *const durations[] = { "finish", "duration", "duration unit", "duration text",
            "duration text (unit)", "bar stretch", "milestone", "rows (milestone)", "cancel split" };
        for (const char *n : durations) {
            if (edit.name == QLatin1String(n))
                return NamesDuration;
        }
        // An assignment made or changed, a resource's rate, type or removal: the work and cost.
        if (edit.name == QLatin1String("assign") || edit.name.startsWith(QLatin1String("assignment value"))
            || edit.name.startsWith(QLatin1String("resource sheet")))
            return NamesWork;
        // A typed start, a moved bar, progress, Split Task (which keeps the working time and
        // opens a gap), a milestone's look on a bar, the texts: none of a task's measures.
        return NamesNothing;
    }

    // The working time, in task-time seconds, that a stored duration gives on the clock: in
    // days and weeks whole working days of the day's work each, in hours and minutes the
    // clock's working seconds, in months to years the calendar span itself.
    static double fromDuration(const TLWorkClock &clock, unsigned int duration, unsigned int unit)
    {
        if (unit <= TLTaskInfo::Month)
            return double(duration);
        if (unit <= TLTaskInfo::Day)
            return double(duration) / 86400.0 * clock.dayWork();
        return clock.clockPerTask() > 0.0 ? double(duration) / clock.clockPerTask() : 0.0;
    }

    // A stored duration spans the whole bar, its gaps too (the stored form); less its gaps, in
    // the duration's own seconds, it is what the task works and what the Duration column shows.
    static double netDuration(const TLWorkClock &clock, const TLTaskInfo *t)
    {
        double gaps = 0.0;
        for (const auto &g : gapsOf(t)) {
            const double length = gapLength(clock, t->DurationUnits, g);
            if (t->DurationUnits <= TLTaskInfo::Month)
                gaps += length;
            else if (t->DurationUnits <= TLTaskInfo::Day)
                gaps += clock.dayWork() > 0.0 ? length / clock.dayWork() * 86400.0 : 0.0;
            else
                gaps += length * clock.clockPerTask();
        }
        return double(t->DurationSecs) - gaps;
    }
    // One second of task time in a duration's own seconds, at least one: what a kept duration
    // may differ by.
    static double durationSlack(const TLWorkClock &clock, unsigned int unit)
    {
        if (unit <= TLTaskInfo::Month)
            return 1.0;
        if (unit <= TLTaskInfo::Day)
            return clock.dayWork() > 0.0 ? qMax(1.0, 86400.0 / clock.dayWork()) : 1.0;
        return qMax(1.0, clock.clockPerTask());
    }

    // Every task keeps its working time less its gaps, its stored duration, work and cost,
    // except what the edit names of the tasks it changes directly; the target of an edit is
    // held to what it did not name like any other task. A task whose duration the edit set
    // works what that duration gives, its work and cost in proportion (what its assignments
    // give: a cancelled split charges the gaps that are working time now, a split charges none).
    // A working-time change (a holiday, a working weekend day, the week, the day's hours) is an
    // edit like any other: a task whose dates it leaves working as they did keeps its working
    // time, duration, work and cost, pushed or not; a task it reaches keeps its duration, work
    // and cost, what the user set, and works what that duration gives on the new calendar, its
    // finish giving way. Keeping its dates instead would charge a new holiday to every task
    // under it and a working Saturday's hours as work no one planned.
    static QString keptWork(const Plan &before, const TLDocumentBase &after, const TLWorkClock &clock, const Edit &edit)
    {
        if (!clock.hasWork() || !before.clock->hasWork())
            return QString();
        const bool calendar = calendarEdit(edit);
        const int names = named(edit);
        const double tolerance = slack();
        QStringList broken;
        for (const TLTaskInfo *t : after.taskList()) {
            if (broken.size() >= 3)
                break;
            auto was = before.tasks.constFind(t->ID);
            if (was == before.tasks.cend() || t->isParent() || was->summary || t->Milestone || was->milestone)
                continue;
            const int set = edit.direct.contains(t->ID) ? names : int(NamesNothing);
            const bool elapsed = t->DurationUnits <= TLTaskInfo::Month;
            const double now = measured(clock, t);
            if (t->DurationUnits != was->unit && !(set & NamesDuration)) {
                broken << QStringLiteral("duration not kept: task %1 unit %2, before %3")
                              .arg(t->ID)
                              .arg(t->DurationUnits)
                              .arg(was->unit);
                continue;
            }
            if (set & NamesDuration) {
                const double net = netDuration(clock, t);
                const double given = fromDuration(clock, unsigned(qMax(0.0, net)), t->DurationUnits);
                // The duration set is stored in whole seconds of its unit: in hours and minutes
                // half of one is more than a task-second of a shorter day.
                if (qAbs(now - given) > tolerance + 0.5 * fromDuration(clock, 1u, t->DurationUnits)) {
                    broken << QStringLiteral("working time not its duration: task %1 %2-%3 works %4 s of task time, "
                                             "its duration less its gaps %5 s gives %6 s")
                                  .arg(t->ID)
                                  .arg(when(t->Start), when(t->Finish))
                                  .arg(now, 0, 'f', 0)
                                  .arg(net, 0, 'f', 0)
                                  .arg(given, 0, 'f', 0);
                    continue;
                }
                // Work follows the working time less the gaps: in days, each assignment of the
                // work type its units of every working day; the cost of one such assignment
                // follows its work. Other units count work in units of their own, and several
                // assignments or a charge per use mix rates: their work and cost are not judged.
                if (t->DurationUnits != TLTaskInfo::Day || was->unit != TLTaskInfo::Day)
                    continue;
                double units = 0.0;
                for (const Resource *r : t->ResourceList)
                    units += r && r->Type == 0 ? r->Percent : 0.0;
                const double days = qMax(0.0, net) / 86400.0;
                if (qAbs(t->Work - units * days) > 2.0 / 86400.0 * qMax(1.0, units) + 1e-6 * t->Work) {
                    broken << QStringLiteral("work or cost not as its working time gives them: task %1 work %2 d, its "
                                             "duration less its gaps %3 d at %4 units gives %5 d")
                                  .arg(t->ID)
                                  .arg(t->Work)
                                  .arg(days)
                                  .arg(units)
                                  .arg(units * days);
                    continue;
                }
                if (was->timeCosted && t->ResourceList.size() == 1 && was->resources.size() == 1 && was->work > 0.0
                    && !near(t->Cost, was->cost * t->Work / was->work))
                    broken << QStringLiteral(
                        "work or cost not as its working time gives them: task %1 cost %2 for work "
                        "%3, before %4 for %5")
                                  .arg(t->ID)
                                  .arg(t->Cost)
                                  .arg(t->Work)
                                  .arg(was->cost)
                                  .arg(was->work);
                continue;
            }
            // A working-time change reaches the task where a date of its bar works otherwise.
            // A duration in hours or minutes holds clock time, which a working window of another
            // length stretches over other task time on every date. A day of duration is a plain
            // day's work: where the bar lies on a date that works other periods (an exception's
            // hours), a plain day of other length covers other task time there.
            const bool dayChanged = was->unit > TLTaskInfo::Month && was->unit <= TLTaskInfo::Day
                && clock.dayWork() != before.clock->dayWork()
                && (!before.clock->plainWithin(was->start, was->finish) || !clock.plainWithin(was->start, was->finish));
            const bool reached = calendar
                && (!TLWorkClock::alike(*before.clock, clock, was->start, was->finish) || dayChanged
                    || (was->unit > TLTaskInfo::Day && clock.clockPerTask() != before.clock->clockPerTask()));
            const double kept = reached ? fromDuration(clock, unsigned(qMax(0.0, was->net)), was->unit) : was->worked;
            // Laid from its stored duration, the task holds it to the stored duration's own
            // second, which in hours and minutes is several task-seconds of a shorter day.
            const double grain = reached ? fromDuration(clock, 1u, was->unit) : 0.0;
            if (qAbs(now - kept) > tolerance + grain) {
                broken << QStringLiteral(
                    "duration not kept: task %1 %2-%3 works %4 s of task time, before %5-%6 %7 s%8")
                              .arg(t->ID)
                              .arg(when(t->Start), when(t->Finish))
                              .arg(now, 0, 'f', 0)
                              .arg(when(was->start), when(was->finish))
                              .arg(was->worked, 0, 'f', 0)
                              .arg(reached ? QStringLiteral(", its duration giving %1 s on the new working time")
                                                 .arg(kept, 0, 'f', 0)
                                           : QString());
                continue;
            }
            const double net = netDuration(clock, t);
            if (qAbs(net - was->net) > durationSlack(clock, t->DurationUnits)) {
                broken << QStringLiteral("duration not kept: task %1 duration less its gaps %2 s, before %3 s")
                              .arg(t->ID)
                              .arg(net, 0, 'f', 0)
                              .arg(was->net, 0, 'f', 0);
                continue;
            }
            if (set & NamesWork)
                continue;
            // An elapsed unit counts the working days under its span, its gaps left out: its work
            // and cost are kept where they are the same.
            double workedBefore = 0.0;
            if (elapsed) {
                workedBefore = before.clock->work(was->start, was->finish);
                for (const auto &g : was->gaps)
                    workedBefore -= before.clock->work(g.first, g.second);
                if (reached || qAbs(measuredWork(clock, t) - workedBefore) > tolerance)
                    continue;
            }
            // Reached by new hours of the day, a duration in days holds other hours: its work
            // in days is kept, its cost follows the hours (in hours and minutes the hours are
            // kept, and with them the cost; the work is counted in days of the new day).
            // The hours are those its stored duration gives on each working time: a bar laid a
            // few seconds short before is laid from its duration again, at no extra cost.
            double hours = 1.0;
            const double heldBefore = fromDuration(*before.clock, unsigned(qMax(0.0, was->net)), was->unit);
            if (reached && heldBefore > 0.0 && before.clock->clockPerTask() > 0.0)
                hours = fromDuration(clock, unsigned(qMax(0.0, was->net)), was->unit) * clock.clockPerTask()
                    / (heldBefore * before.clock->clockPerTask());
            const bool inHours = t->DurationUnits > TLTaskInfo::Day;
            // Work in weeks counts weeks of the working week: the same working days of work
            // are other weeks on a week of more or fewer working days.
            const bool inWeeks = t->DurationUnits == TLTaskInfo::Week;
            const double work = t->Work * (inWeeks ? clock.weekDays() : 1);
            const double workBefore = was->work * (inWeeks ? before.clock->weekDays() : 1);
            // An elapsed unit's cost counts the working time under its span, which may differ
            // by the task-second its measure allows: a part of a short task's cost.
            const double spanSlack = qMax(1e-5, 1.0 / qMax(1.0, workedBefore));
            const bool costKept = elapsed
                ? qAbs(t->Cost - was->cost) <= spanSlack * qMax(1.0, qMax(qAbs(t->Cost), qAbs(was->cost)))
                : same(t->Cost, was->cost);
            const bool holds = reached
                ? (inHours || near(work, workBefore)) && (!was->timeCosted || near(t->Cost, was->cost * hours))
                : same(work, workBefore) && costKept;
            if (!holds)
                broken << QStringLiteral("work or cost not kept: task %1 work %2 cost %3, before %4 and %5")
                              .arg(t->ID)
                              .arg(t->Work)
                              .arg(t->Cost)
                              .arg(was->work)
                              .arg(was->cost);
        }
        return broken.join(QStringLiteral("; "));
    }

    // A pushed successor starts exactly where its predecessors let it: at the latest finish
    // of its predecessors, moved to the first working instant, to the second and never later.
    // With "Keep the time interval between linked tasks unchanged" a successor keeps, to the
    // second of working time as this clock measures it, the interval it had after each
    // predecessor the edit moved, earlier or later, and stays at least as far from the others
    // as it was: it starts where the latest of them asks. A task nothing pushed does not
    // move, unless a link setting asks for it.
    static QString exactPushes(
        const Plan &before, const TLDocumentBase &after, const TLWorkClock &clock, const Edit &edit)
    {
        if (calendarEdit(edit) || edit.name == QLatin1String("shift all") || !clock.hasWork())
            return QString();
        const bool settings = edit.keepLag || edit.pullBack;
        // With a link setting, the tasks before a directly changed one may follow it.
        QSet<unsigned int> upstream;
        if (settings) {
            QList<unsigned int> walk;
            for (unsigned int id : edit.direct) {
                walk.append(id);
                walk += descendants(after, id);
            }
            while (!walk.isEmpty()) {
                const unsigned int id = walk.takeLast();
                if (upstream.contains(id))
                    continue;
                upstream.insert(id);
                if (const TLTaskInfo *t = after.getTaskInfoByID(id))
                    walk += t->Predecessors;
                auto was = before.tasks.constFind(id);
                if (was != before.tasks.cend())
                    walk += was->predecessors;
            }
        }
        QStringList broken;
        for (const TLTaskInfo *t : after.taskList()) {
            if (broken.size() >= 3)
                break;
            auto was = before.tasks.constFind(t->ID);
            if (was == before.tasks.cend() || t->isParent() || was->summary || edit.direct.contains(t->ID)
                || upstream.contains(t->ID))
                continue;
            // Left where it was, a task is judged only by a lag it had to keep.
            if (t->Start == was->start && !edit.keepLag)
                continue;
            // A summary above it that moves as a block, that the edit moved or that follows it.
            bool carried = false;
            for (const TLTaskInfo *p = after.getTaskInfoByID(t->ParentID); p && !carried;
                 p = after.getTaskInfoByID(p->ParentID)) {
                carried = edit.direct.contains(p->ID) || upstream.contains(p->ID) || !p->Predecessors.isEmpty();
                auto pw = before.tasks.constFind(p->ID);
                carried = carried || (pw != before.tasks.cend() && pw->parent != p->ParentID);
            }
            if (carried)
                continue;
            if (t->Start < was->start && !edit.keepLag) {
                if (!settings)
                    broken << QStringLiteral("moved without a push: task %1 from %2 back to %3")
                                  .arg(t->ID)
                                  .arg(when(was->start), when(t->Start));
                continue;
            }
            // Where its predecessors let it start: the latest of them, a task a second long
            // let it start with it.
            bool any = false;
            qint64 low = 0;
            qint64 high = 0;
            bool earlier = false;
            bool moved = false; // a predecessor whose finish the edit moved, with the kept interval
            QStringList from;
            for (unsigned int id : t->Predecessors) {
                const TLTaskInfo *p = after.getTaskInfoByID(id);
                if (!p)
                    continue;
                qint64 release = p->Finish;
                qint64 least = p->Finish - (p->Finish == p->Start + 1 ? 1 : 0);
                auto pw = before.tasks.constFind(id);
                const bool linked = before.links.contains({ id, t->ID });
                if (pw != before.tasks.cend() && linked && edit.keepLag) {
                    // The interval after it in working time, to the second, kept after a
                    // predecessor the edit moved, either way, and no less after the others.
                    // It runs from where the predecessor let it start: a task a second long
                    // lets it start with it, so from its start.
                    const auto letGo = [](unsigned int s, unsigned int f) { return f == s + 1 ? s : f; };
                    const unsigned int wasGo = letGo(pw->start, pw->finish);
                    const double lag = was->start > wasGo ? before.clock->work(wasGo, was->start) : 0.0;
                    moved = moved || p->Finish != pw->finish;
                    if (lag > 0.0) {
                        release = clock.after(letGo(p->Start, p->Finish), lag);
                        least = release;
                    }
                    if (lag > 0.0)
                        from << QStringLiteral("%1 ends %2, %3 s after it kept")
                                    .arg(id)
                                    .arg(when(p->Finish))
                                    .arg(lag, 0, 'f', 0);
                    else
                        from << QStringLiteral("%1 ends %2").arg(id).arg(when(p->Finish));
                } else {
                    from << QStringLiteral("%1 ends %2").arg(id).arg(when(p->Finish));
                }
                if (pw != before.tasks.cend() && edit.pullBack && p->Finish < pw->finish)
                    earlier = true;
                low = any ? qMax(low, least) : least;
                high = any ? qMax(high, release) : release;
                any = true;
            }
            // With the kept interval a task whose predecessors all stayed keeps its place; one
            // whose predecessor moved starts exactly where the latest of them asks.
            if (edit.keepLag ? (!moved && t->Start == was->start)
                             : (earlier || (t->Start == was->start && qint64(t->Start) + 1 >= low)))
                continue;
            if (!any) {
                broken << QStringLiteral("moved without a push: task %1 from %2 to %3, no predecessor")
                              .arg(t->ID)
                              .arg(when(was->start), when(t->Start));
                continue;
            }
            const qint64 latest = clock.nextWork(unsigned(qBound<qint64>(0, high, 4294967295LL)));
            if (qint64(t->Start) + 1 < low || qint64(t->Start) > latest + 1)
                broken << QStringLiteral("push not exact: task %1 from %2 to %3, its predecessors let it start "
                                         "at %4 (%5)")
                              .arg(t->ID)
                              .arg(when(was->start), when(t->Start), when(unsigned(latest)),
                                  from.join(QLatin1String(", ")));
        }
        return broken.join(QStringLiteral("; "));
    }

    // The links after an edit are the links before, less exactly those that would close a
    // loop through a summary that took new sub-tasks: put back into the plan the edit left,
    // such a link would lead from the summary's start, through links and the outline, to its
    // own predecessor's finish (a link into the summary from a task its sub-tasks lead to) or
    // from its successor's start to the summary's finish (a link from it to a task that leads
    // to its sub-tasks). Edits that make or take links are left out; a paste is judged on the
    // tasks that were there before it.
    static QString keptLinks(const Plan &before, const TLDocumentBase &after, const Edit &edit)
    {
        if (linkEdit(edit))
            return QString();
        QSet<QPair<unsigned int, unsigned int>> now;
        for (const TLTaskInfo *t : after.taskList()) {
            for (unsigned int id : t->Depends)
                now.insert({ t->ID, id });
        }
        // The summaries that took sub-tasks they did not have.
        QSet<unsigned int> grew;
        for (const TLTaskInfo *s : after.taskList()) {
            if (!s->isParent())
                continue;
            auto was = before.tasks.constFind(s->ID);
            bool took = was == before.tasks.cend() || !was->summary;
            const QList<unsigned int> below = descendants(after, s->ID);
            for (int i = 0; !took && i < below.size(); ++i)
                took = !isBelow(before, below.at(i), s->ID);
            if (took)
                grew.insert(s->ID);
        }
        QStringList broken;
        for (const auto &l : before.links) {
            if (broken.size() >= 3)
                break;
            if (now.contains(l) || !after.getTaskInfoByID(l.first) || !after.getTaskInfoByID(l.second))
                continue;
            if (!grew.contains(l.first) && !grew.contains(l.second))
                broken << QStringLiteral("links not kept: %1 -> %2 dropped, neither a summary that took sub-tasks")
                              .arg(l.first)
                              .arg(l.second);
            else if (!leads(after, l.second, false, l.first, true))
                broken
                    << QStringLiteral("links not kept: %1 -> %2 dropped, closing no loop").arg(l.first).arg(l.second);
        }
        for (const auto &l : now) {
            if (broken.size() >= 3)
                break;
            if (before.tasks.contains(l.first) && before.tasks.contains(l.second) && !before.links.contains(l))
                broken << QStringLiteral("links not kept: %1 -> %2 made").arg(l.first).arg(l.second);
            else if ((grew.contains(l.first) || grew.contains(l.second))
                && leads(after, l.second, false, l.first, true))
                broken << QStringLiteral("links not kept: %1 -> %2 closes a loop through the summary, kept")
                              .arg(l.first)
                              .arg(l.second);
        }
        return broken.join(QStringLiteral("; "));
    }

    // Whether the start (or finish) of task `from` leads to the start (or finish) of task `to`
    // in the plan: a start to its finish, a finish to its successors' starts and to its
    // summary's finish, a summary's start to its sub-tasks' starts.
    static bool leads(const TLDocumentBase &doc, unsigned int from, bool fromFinish, unsigned int to, bool toFinish)
    {
        QSet<QPair<unsigned int, bool>> seen;
        QList<QPair<unsigned int, bool>> walk { { from, fromFinish } };
        while (!walk.isEmpty()) {
            const auto node = walk.takeLast();
            if (node.first == to && node.second == toFinish)
                return true;
            if (seen.contains(node))
                continue;
            seen.insert(node);
            const TLTaskInfo *t = doc.getTaskInfoByID(node.first);
            if (!t)
                continue;
            if (!node.second) {
                walk.append({ t->ID, true });
                for (unsigned int c : t->Childs)
                    walk.append({ c, false });
                continue;
            }
            for (unsigned int s : t->Depends)
                walk.append({ s, false });
            if (t->ParentID != 0)
                walk.append({ t->ParentID, true });
        }
        return false;
    }

    // Every split gap lies inside its bar, and a gap that goes along with its task keeps its
    // working length. Split Task opens its gap inside the bar it pressed, which keeps its
    // start and its working time.
    static QString keptGaps(const Plan &before, const TLDocumentBase &after, const TLWorkClock &clock, const Edit &edit)
    {
        QStringList broken;
        for (const TLTaskInfo *t : after.taskList()) {
            if (broken.size() >= 3)
                break;
            const auto gaps = gapsOf(t);
            unsigned int from = t->Start;
            for (const auto &g : gaps) {
                if (g.first < from || g.second < g.first || g.second > t->Finish) {
                    broken << QStringLiteral("split gap outside its bar: task %1 %2-%3, gap %4-%5")
                                  .arg(t->ID)
                                  .arg(when(t->Start), when(t->Finish), when(g.first), when(g.second));
                    break;
                }
                from = g.second;
            }
            auto was = before.tasks.constFind(t->ID);
            if (was == before.tasks.cend())
                continue;
            if (t->ID == edit.split && !gaps.isEmpty() && was->gaps.isEmpty()) {
                const auto &g = gaps.first();
                if (t->Start != was->start || g.first <= was->start || g.first >= was->finish)
                    broken << QStringLiteral("split gap outside its bar: task %1 was %2-%3, split at %4-%5 now %6-%7")
                                  .arg(t->ID)
                                  .arg(when(was->start), when(was->finish), when(g.first), when(g.second),
                                      when(t->Start), when(t->Finish));
                else if (clock.hasWork() && qAbs(measured(clock, t) - was->worked) > slack())
                    broken << QStringLiteral("split gap changed the working time: task %1 works %2 s, before %3 s")
                                  .arg(t->ID)
                                  .arg(measured(clock, t), 0, 'f', 0)
                                  .arg(was->worked, 0, 'f', 0);
                continue;
            }
            // A gap goes along with a task the edit names nothing of, and with one a working-time
            // change does not reach.
            const bool reached
                = calendarEdit(edit) && !TLWorkClock::alike(*before.clock, clock, was->start, was->finish);
            if ((edit.direct.contains(t->ID) && named(edit) != NamesNothing) || reached
                || gaps.size() != was->gaps.size() || t->isParent() || t->DurationUnits != was->unit)
                continue;
            for (int i = 0; i < gaps.size(); ++i) {
                const double now = gapLength(clock, t->DurationUnits, gaps.at(i));
                if (qAbs(now - was->gapWork.at(i)) > slack()) {
                    broken << QStringLiteral("split gap not kept: task %1 gap %2-%3 holds %4 s of working time, before "
                                             "%5-%6 %7 s")
                                  .arg(t->ID)
                                  .arg(when(gaps.at(i).first), when(gaps.at(i).second))
                                  .arg(now, 0, 'f', 0)
                                  .arg(when(was->gaps.at(i).first), when(was->gaps.at(i).second))
                                  .arg(was->gapWork.at(i), 0, 'f', 0);
                    break;
                }
            }
        }
        return broken.join(QStringLiteral("; "));
    }

    // Cancel Split rolls the summaries above the task up: each one's progress is its
    // sub-tasks' weighted by their working time.
    static QString cancelledSplitRolledUp(const TLDocumentBase &after, const TLWorkClock &clock, const Edit &edit)
    {
        const TLTaskInfo *t = edit.cancelled ? after.getTaskInfoByID(edit.cancelled) : nullptr;
        if (!t || !clock.hasWork())
            return QString();
        for (const TLTaskInfo *s = after.getTaskInfoByID(t->ParentID); s; s = after.getTaskInfoByID(s->ParentID)) {
            double weight = 0.0;
            double done = 0.0;
            for (unsigned int id : s->Childs) {
                if (const TLTaskInfo *c = after.getTaskInfoByID(id)) {
                    const double w = measuredWork(clock, c);
                    weight += w;
                    done += w * c->Percent;
                }
            }
            if (weight > 0.0 && qAbs(done / weight - s->Percent) > 0.0005)
                return QStringLiteral("cancel split not rolled up: summary %1 at %2 %, its sub-tasks %3 %")
                    .arg(s->ID)
                    .arg(s->Percent * 100.0, 0, 'f', 2)
                    .arg(done / weight * 100.0, 0, 'f', 2);
        }
        return QString();
    }

    static QString when(unsigned int secs)
    {
        return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }

    static QList<unsigned int> descendants(const TLDocumentBase &doc, unsigned int id)
    {
        QList<unsigned int> out;
        QList<unsigned int> walk { id };
        while (!walk.isEmpty() && out.size() < 100000) {
            const TLTaskInfo *t = doc.getTaskInfoByID(walk.takeLast());
            if (!t)
                continue;
            for (unsigned int c : t->Childs) {
                out.append(c);
                walk.append(c);
            }
        }
        return out;
    }

private:
    static QString resourceName(const Resource *r) { return r->Name; }

    // What a working time or a place may differ by: one second of task time, the grain the
    // plan keeps its dates in.
    static double slack() { return 1.0; }

    static bool same(double a, double b) { return qAbs(a - b) <= 1e-6 * qMax(1.0, qMax(qAbs(a), qAbs(b))); }
    // Work or cost of a working time measured to a task-second: a part in a hundred thousand.
    static bool near(double a, double b) { return qAbs(a - b) <= 1e-5 * qMax(1.0, qMax(qAbs(a), qAbs(b))); }

    static double gapWork(const TLWorkClock &clock, const TLTaskInfo *t)
    {
        double sum = 0.0;
        for (const auto &g : gapsOf(t))
            sum += clock.work(g.first, g.second);
        return sum;
    }
    // The working time of a bar less its gaps, whatever its unit.
    static double measuredWork(const TLWorkClock &clock, const TLTaskInfo *t)
    {
        return clock.work(t->Start, t->Finish) - gapWork(clock, t);
    }

    static bool isBelow(const Plan &plan, unsigned int id, unsigned int summary)
    {
        int guard = 0;
        for (auto t = plan.tasks.constFind(id); t != plan.tasks.cend() && guard < 1000;
             t = plan.tasks.constFind(t->parent), ++guard) {
            if (t->parent == summary)
                return true;
            if (t->parent == 0)
                break;
        }
        return false;
    }
};

#endif
