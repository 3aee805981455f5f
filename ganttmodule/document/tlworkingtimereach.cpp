#include "document/tlworkingtimereach_p.h"

#include "model/dayclock_p.h"
#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/tlexceptionindex.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QPair>

#include <algorithm>
#include <limits>

namespace {
// A plan whose bars spread over more dates than this (a task held at the end of task time)
// is laid again whole rather than compared date by date.
constexpr qint64 mostDates = 40000;
} // namespace

TLWorkingTimeReach::TLWorkingTimeReach(TLDocumentBase *doc)
    : m_doc(doc)
{
    if (!doc)
        return;
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    for (const TLTaskInfo *task : doc->taskList()) {
        if (!task || task->isParent())
            continue;
        first = std::min(first, TLLocalDays::dateOf(task->Start).toJulianDay());
        last = std::max(last, TLLocalDays::dateOf(std::max(task->Start, task->Finish)).toJulianDay());
    }
    m_dayBefore = TLTaskInfo::dayWorkSecs(doc);
    if (first > last)
        return;
    if (last - first >= mostDates) {
        m_all = true;
        return;
    }
    m_first = first;
    m_before.reserve(int(last - first + 1));
    for (qint64 day = first; day <= last; ++day)
        m_before.append(dateWork(day));
}

void TLWorkingTimeReach::compare()
{
    if (!m_doc || m_all)
        return;
    // A day of other hours holds other hours in a working day: every duration in hours or
    // minutes is as many other days. Days and weeks hold the same working days wherever
    // the dates' working time in task time is as it was.
    m_hours = TLTaskInfo::dayWorkSecs(m_doc) != m_dayBefore;
    m_changedUpTo.resize(m_before.size() + 1);
    m_changedUpTo[0] = 0;
    m_ownUpTo.resize(m_before.size() + 1);
    m_ownUpTo[0] = 0;
    for (int i = 0; i < m_before.size(); ++i) {
        const QVector<qint64> now = dateWork(m_first + i);
        m_changedUpTo[i + 1] = m_changedUpTo.at(i) + (now != m_before.at(i) ? 1 : 0);
        m_ownUpTo[i + 1] = m_ownUpTo.at(i) + (ownPeriods(now) || ownPeriods(m_before.at(i)) ? 1 : 0);
    }
}

bool TLWorkingTimeReach::ownPeriods(const QVector<qint64> &work) { return work.contains(ownMark); }

bool TLWorkingTimeReach::reaches(const TLTaskInfo *task) const
{
    if (!task || m_all || (m_hours && task->DurationUnits >= TLTaskInfo::Hour))
        return true;
    const qint64 first = TLLocalDays::dateOf(task->Start).toJulianDay() - m_first;
    const qint64 last = TLLocalDays::dateOf(std::max(task->Start, task->Finish)).toJulianDay() - m_first;
    if (first < 0 || last + 1 >= m_changedUpTo.size())
        return true;
    if (m_hours && task->DurationUnits > TLTaskInfo::Month && m_ownUpTo.at(int(last + 1)) != m_ownUpTo.at(int(first)))
        return true;
    return m_changedUpTo.at(int(last + 1)) != m_changedUpTo.at(int(first));
}

QVector<qint64> TLWorkingTimeReach::dateWork(qint64 julianDay) const
{
    const QDate date = QDate::fromJulianDay(julianDay);
    QVector<qint64> work;
    const bool works = TLTaskInfo::isWorkday(m_doc, QDateTime(date, QTime(12, 0))) != 0;
    work.append(works ? 1 : 0);
    if (!works)
        return work;
    WorkingTime::TaskDayBreaks breaks;
    WorkingTime::taskDayBreaks(m_doc, date, breaks);
    work.append(breaks.length);
    for (int i = 0; i < breaks.from.size(); ++i)
        work << breaks.from.at(i) << breaks.to.at(i);
    // The exceptions' periods add to the day's, each clock time working once: the same
    // periods twice, or one inside another, work as one.
    QVector<QPair<qint64, qint64>> periods;
    const TLExceptionIndex::Covering covering = TLExceptionIndex::of(m_doc).at(date);
    for (const TLCalendar *exception : covering) {
        for (const TLDayTime *period : exception->m_dayTimes) {
            if (period && period->finish > period->start)
                periods.append({ period->start, period->finish });
        }
    }
    if (periods.isEmpty())
        return work;
    for (const TLDayTime *period : m_doc->m_dayTimes) {
        if (period && period->finish > period->start)
            periods.append({ period->start, period->finish });
    }
    std::sort(periods.begin(), periods.end());
    work.append(ownMark);
    for (int i = 0; i < periods.size(); ++i) {
        qint64 finish = periods.at(i).second;
        const qint64 start = periods.at(i).first;
        while (i + 1 < periods.size() && periods.at(i + 1).first <= finish)
            finish = std::max(finish, periods.at(++i).second);
        work << start << finish;
    }
    return work;
}
