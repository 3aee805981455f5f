#include "model/tlworkspans.h"

#include "model/dayclock_p.h"
#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"

#include <QtAlgorithms>

#include <algorithm>
#include <limits>

namespace {
// The measure adds clock seconds since 1970 to fractions of a day in double arithmetic;
// the sum rounds the same way for every whole number of seconds that lies between the
// same two powers of two. Spans are shared only between those, and a span with dates
// it looks at on both sides of a power of two, or near either end of task time, is
// measured on its own.
constexpr qint64 margin = 3 * 86400;
constexpr qint64 lastTaskSecs = std::numeric_limits<unsigned int>::max();
// Longer spans are few, and each date of one is tested for a change of the clocks.
constexpr qint64 longestShapeDays = 62;

// The highest power of two at or below secs (from 1 on).
int powerOfTwoBelow(qint64 secs) { return 63 - int(qCountLeadingZeroBits(quint64(secs))); }
} // namespace

TLWorkSpans::TLWorkSpans(TLDocumentBase *doc, unsigned int unit)
    : m_doc(doc)
    , m_unit(unit)
{
    if (!doc)
        return;
    // A missing start date compares below every date (the exception is open towards the
    // past); a missing finish date below every date too, so that one covers none.
    QVector<Run> runs;
    for (const TLCalendar *calendar : qAsConst(doc->m_calendars)) {
        if (!calendar || !calendar->CdIsException || !calendar->CdFinishDate.isValid())
            continue;
        const qint64 first = calendar->CdStartDate.isValid() ? calendar->CdStartDate.toJulianDay()
                                                             : std::numeric_limits<qint64>::min();
        const qint64 last = calendar->CdFinishDate.toJulianDay();
        if (first <= last)
            runs.append({ first, last });
    }
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.first < b.first; });
    for (const Run &run : qAsConst(runs)) {
        if (!m_exceptions.isEmpty() && run.first <= m_exceptions.last().last + 1)
            m_exceptions.last().last = qMax(m_exceptions.last().last, run.last);
        else
            m_exceptions.append(run);
    }
}

bool TLWorkSpans::coveredByException(qint64 firstDay, qint64 lastDay) const
{
    // The first run that does not end before firstDay.
    const auto it = std::lower_bound(m_exceptions.cbegin(), m_exceptions.cend(), firstDay,
        [](const Run &run, qint64 day) { return run.last < day; });
    return it != m_exceptions.cend() && it->first <= lastDay;
}

bool TLWorkSpans::shapeOf(unsigned int start, unsigned int finish, quint64 &key) const
{
    if (TLWorkdayIndex::s_literalWalks || start >= finish || qint64(start) < 2 * margin
        || qint64(finish) > lastTaskSecs - margin)
        return false;
    const int power = powerOfTwoBelow(qint64(start) - margin);
    if (power != powerOfTwoBelow(qint64(finish) + margin))
        return false;
    const QDate first = TLLocalDays::dateOf(start);
    const QDate last = TLLocalDays::dateOf(finish);
    const qint64 days = first.daysTo(last);
    if (days < 0 || days > longestShapeDays)
        return false;
    // The measure looks at the dates of both ends and at the days beside them.
    const QDate before = first.addDays(-1);
    const QDate after = last.addDays(1);
    if (coveredByException(before.toJulianDay(), after.toJulianDay()))
        return false;
    for (QDate d = before; d <= after; d = d.addDays(1)) {
        if (!WorkingTime::plainDay(d))
            return false;
    }
    const qint64 startSecs = qint64(start) - TLLocalDays::at(first, 0);
    const qint64 finishSecs = qint64(finish) - TLLocalDays::at(last, 0);
    if (startSecs < 0 || startSecs >= 86400 || finishSecs < 0 || finishSecs >= 86400)
        return false;
    key = (quint64(power) << 48) | (quint64(days) << 40) | (quint64(first.dayOfWeek()) << 36)
        | (quint64(startSecs) << 18) | quint64(finishSecs);
    return true;
}

unsigned int TLWorkSpans::secs(unsigned int start, unsigned int finish)
{
    quint64 key = 0;
    if (!shapeOf(start, finish, key))
        return TLTaskInfo::durationSecs(m_doc, start, finish, m_unit);
    const auto it = m_known.constFind(key);
    if (it != m_known.constEnd())
        return it.value();
    const unsigned int secs = TLTaskInfo::durationSecs(m_doc, start, finish, m_unit);
    m_known.insert(key, secs);
    return secs;
}
