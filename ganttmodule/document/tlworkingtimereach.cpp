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
    m_dayBefore = dayWork();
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
    // New hours of the day hold other hours in a day, and lay every date otherwise in task
    // time and clock time alike.
    if (dayWork() != m_dayBefore) {
        m_all = true;
        return;
    }
    m_changedUpTo.resize(m_before.size() + 1);
    m_changedUpTo[0] = 0;
    for (int i = 0; i < m_before.size(); ++i)
        m_changedUpTo[i + 1] = m_changedUpTo.at(i) + (dateWork(m_first + i) != m_before.at(i) ? 1 : 0);
}

bool TLWorkingTimeReach::reaches(const TLTaskInfo *task) const
{
    if (!task || m_all)
        return true;
    const qint64 first = TLLocalDays::dateOf(task->Start).toJulianDay() - m_first;
    const qint64 last = TLLocalDays::dateOf(std::max(task->Start, task->Finish)).toJulianDay() - m_first;
    if (first < 0 || last + 1 >= m_changedUpTo.size())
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
    // The exceptions' periods add to the date's, each clock time working once: the same
    // exception twice, or one inside another, works as one.
    QVector<QPair<qint64, qint64>> periods;
    for (const TLCalendar *exception : TLExceptionIndex::of(m_doc).at(date)) {
        for (const TLDayTime *period : exception->m_dayTimes) {
            if (period && period->finish > period->start)
                periods.append({ period->start, period->finish });
        }
    }
    std::sort(periods.begin(), periods.end());
    for (int i = 0; i < periods.size(); ++i) {
        qint64 finish = periods.at(i).second;
        const qint64 start = periods.at(i).first;
        while (i + 1 < periods.size() && periods.at(i + 1).first <= finish)
            finish = std::max(finish, periods.at(++i).second);
        work << start << finish;
    }
    return work;
}

QVector<qint64> TLWorkingTimeReach::dayWork() const
{
    QVector<qint64> day { TLTaskInfo::dayWorkSecs(m_doc), TLTaskInfo::startOrFinishSecs(m_doc, true),
        TLTaskInfo::startOrFinishSecs(m_doc, false) };
    for (const TLDayTime *period : m_doc->m_dayTimes) {
        if (period)
            day << period->start << period->finish;
    }
    return day;
}
