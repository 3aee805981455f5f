#include "model/tlworkdayindex.h"

#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/workmemo_p.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {
// Beyond every date QDate can hold: a missing start or finish date (which compares
// below every date) becomes an open end.
constexpr qint64 farPast = -(qint64(1) << 42);
constexpr qint64 farFuture = qint64(1) << 42;

qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// 0 = Monday ... 6 = Sunday, as QDate::dayOfWeek() - 1.
int weekDayIndex(qint64 day) { return int(day - floorDiv(day, 7) * 7); }

qint64 bounded(qint64 day) { return qBound(farPast, day, farFuture); }
} // namespace

bool TLWorkdayIndex::s_literalWalks = false;

const TLWorkdayIndex &TLWorkdayIndex::of(const TLDocumentBase *doc)
{
    // One index kept: scheduling works on one document at a time. An index is a
    // function of its key alone (the week and the exceptions' dates and flags), and the
    // key is read again only when the week or the calendars' revision changed: every
    // change of the exceptions gives a new revision, and a long plan has hundreds of
    // them to read. Scheduling runs on the main thread only.
    static std::shared_ptr<TLWorkdayIndex> s_index = std::make_shared<TLWorkdayIndex>();
    static QVector<Key> s_keys;
    static quint64 s_revision = 0;
    WorkingTime::Memo *memo = WorkingTime::Memo::of(doc);
    if (memo && memo->workdayIndex)
        return *memo->workdayIndex;
    const int week = weekOf(doc);
    const quint64 revision = doc ? doc->calendarRevision() : 0;
    if (week != s_index->m_week || revision != s_revision) {
        int keyWeek = 0;
        keysOf(doc, s_keys, keyWeek);
        if (keyWeek != s_index->m_week || s_keys != s_index->m_keys) {
            // A new one: a pass may still hold the last.
            auto index = std::make_shared<TLWorkdayIndex>();
            index->m_keys = s_keys;
            index->m_week = keyWeek;
            index->build();
            s_index = std::move(index);
        }
        s_revision = revision;
    }
    if (memo)
        memo->workdayIndex = s_index;
    return *s_index;
}

int TLWorkdayIndex::weekOf(const TLDocumentBase *doc)
{
    int week = 0;
    for (int d = 1; doc && d <= 7; ++d) {
        if (doc->isWorkDayOfWeek(d))
            week |= 1 << (d - 1);
    }
    return week;
}

void TLWorkdayIndex::keysOf(const TLDocumentBase *doc, QVector<Key> &keys, int &week)
{
    keys.resize(0);
    week = weekOf(doc);
    if (!doc)
        return;
    keys.reserve(doc->m_calendars.size());
    for (const TLCalendar *c : doc->m_calendars) {
        if (!c)
            continue;
        keys.append({ c, c->CdStartDate.toJulianDay(), c->CdFinishDate.toJulianDay(), c->CdIsException, c->CdIsWork });
    }
}

void TLWorkdayIndex::build()
{
    m_offPerWeek = 0;
    for (int d = 0; d < 7; ++d)
        m_offPerWeek += (m_week >> d) & 1 ? 0 : 1;
    m_runs.clear();
    m_extraBefore.clear();

    // A sweep over the starts and ends of the exceptions, in list order of precedence:
    // between two neighbouring bounds the covering exception earliest in the list decides.
    struct Bound
    {
        qint64 day;
        int index;
        bool open;
    };
    QVector<Bound> bounds;
    for (int i = 0; i < m_keys.size(); ++i) {
        const Key &k = m_keys.at(i);
        // A missing date compares below every date: as a start it opens the range at
        // the far past, as a finish it closes it before anything.
        const qint64 first = k.first == QDate().toJulianDay() ? farPast : bounded(k.first);
        const qint64 last = k.last == QDate().toJulianDay() ? farPast - 1 : bounded(k.last);
        if (!k.exception || first > last)
            continue;
        bounds.append({ first, i, true });
        bounds.append({ last + 1, i, false });
    }
    std::sort(bounds.begin(), bounds.end(), [](const Bound &a, const Bound &b) { return a.day < b.day; });
    std::set<int> covering;
    for (int b = 0; b < bounds.size();) {
        const qint64 day = bounds.at(b).day;
        for (; b < bounds.size() && bounds.at(b).day == day; ++b) {
            if (bounds.at(b).open)
                covering.insert(bounds.at(b).index);
            else
                covering.erase(bounds.at(b).index);
        }
        if (covering.empty() || b == bounds.size())
            continue;
        const bool work = m_keys.at(*covering.begin()).work;
        const qint64 last = bounds.at(b).day - 1;
        if (!m_runs.isEmpty() && m_runs.last().last + 1 == day && m_runs.last().work == work)
            m_runs.last().last = last;
        else
            m_runs.append({ day, last, work });
    }
    m_extraBefore.reserve(m_runs.size() + 1);
    qint64 extra = 0;
    for (int i = 0; i < m_runs.size(); ++i) {
        m_extraBefore.append(extra);
        extra += runExtra(i, m_runs.at(i).first, m_runs.at(i).last);
    }
    m_extraBefore.append(extra);
}

bool TLWorkdayIndex::weekOff(qint64 day) const { return ((m_week >> weekDayIndex(day)) & 1) == 0; }

qint64 TLWorkdayIndex::weekDaysOff(qint64 first, qint64 last) const
{
    if (last < first)
        return 0;
    const qint64 days = last - first + 1;
    qint64 off = (days / 7) * m_offPerWeek;
    for (qint64 d = first + (days / 7) * 7; d <= last; ++d)
        off += weekOff(d) ? 1 : 0;
    return off;
}

qint64 TLWorkdayIndex::runExtra(int i, qint64 first, qint64 last) const
{
    const Run &run = m_runs.at(i);
    first = qMax(first, run.first);
    last = qMin(last, run.last);
    if (last < first)
        return 0;
    const qint64 weekOffCount = weekDaysOff(first, last);
    return (run.work ? 0 : last - first + 1) - weekOffCount;
}

int TLWorkdayIndex::runAtOrAfter(qint64 day) const
{
    const auto it
        = std::lower_bound(m_runs.cbegin(), m_runs.cend(), day, [](const Run &run, qint64 d) { return run.last < d; });
    return int(it - m_runs.cbegin());
}

int TLWorkdayIndex::workday(const QDate &date) const
{
    if (!date.isValid()) {
        // An invalid date lies inside an exception only when that one's start is missing too.
        for (const Key &k : m_keys) {
            if (k.exception && k.first == QDate().toJulianDay())
                return k.work ? 1 : 0;
        }
        return 0;
    }
    const qint64 day = date.toJulianDay();
    const int i = runAtOrAfter(day);
    if (i < m_runs.size() && m_runs.at(i).first <= day)
        return m_runs.at(i).work ? 1 : 0;
    return weekOff(day) ? 0 : 2;
}

qint64 TLWorkdayIndex::daysOff(const QDate &firstDate, const QDate &lastDate) const
{
    if (!firstDate.isValid() || !lastDate.isValid())
        return 0;
    const qint64 first = firstDate.toJulianDay();
    const qint64 last = lastDate.toJulianDay();
    if (last < first)
        return 0;
    qint64 off = weekDaysOff(first, last);
    const int lo = runAtOrAfter(first);
    const int hi = runAtOrAfter(last + 1); // the first run wholly after last, or one that starts after it
    int end = hi;
    if (end < m_runs.size() && m_runs.at(end).first <= last)
        ++end; // the run holding last
    if (lo >= end)
        return off;
    // Runs wholly inside through their sums; the two at the ends clipped.
    off += runExtra(lo, first, last);
    if (end - 1 > lo) {
        off += m_extraBefore.at(end - 1) - m_extraBefore.at(lo + 1);
        off += runExtra(end - 1, first, last);
    }
    return off;
}

qint64 TLWorkdayIndex::daysForWorkdays(const QDate &from, qint64 n) const
{
    // No date lies that far: a count past every date QDate holds is taken as it is
    // (its negation, and the doubling steps below, would overflow).
    if (n == 0 || !from.isValid() || n < -farFuture || n > farFuture)
        return n;
    const qint64 want = n > 0 ? n : -n;
    // The working days of the first `days` days from `from` on (or before it, counting back).
    auto workdays = [&](qint64 days) {
        const QDate first = n > 0 ? from : from.addDays(-days);
        const QDate last = n > 0 ? from.addDays(days - 1) : from.addDays(-1);
        return days - daysOff(first, last);
    };
    // A bracket around the week's share of working days, widened from there by doubling
    // steps: its width follows the exceptions on the way, not the distance. A century of
    // days without that many working days is taken as none at all.
    const int perWeek = 7 - m_offPerWeek;
    constexpr qint64 limit = 36525;
    const qint64 guess = perWeek > 0 ? qMax(want, want * 7 / perWeek) : want;
    qint64 lo = want - 1; // too few: each day holds one working day at most
    qint64 hi = guess; // enough
    if (workdays(guess) >= want) {
        for (qint64 step = 8; hi > want; step *= 2) {
            const qint64 probe = qMax(want, hi - step);
            if (workdays(probe) < want) {
                lo = probe;
                break;
            }
            hi = probe;
        }
    } else {
        lo = guess;
        for (qint64 step = 8;; step *= 2) {
            if (lo - want > limit)
                return n;
            if (workdays(lo + step) >= want) {
                hi = lo + step;
                break;
            }
            lo += step;
        }
    }
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (workdays(mid) >= want)
            hi = mid;
        else
            lo = mid;
    }
    return n > 0 ? hi : -hi;
}
