// Task time and working days: the conversions between clock time and task time, and
// the tests and counts of working days and working hours.
#include "model/tltaskinfo.h"

#include "model/dayclock_p.h"
#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/tlexceptionindex.h"
#include "model/tllocaldays.h"
#include "model/tlworkdayindex.h"
#include "model/workmemo_p.h"

#include <cmath>
#include <limits>

using namespace WorkingTime;

namespace {
constexpr qint64 maxTime = std::numeric_limits<unsigned int>::max();

QDateTime clockOf(unsigned int secs) { return QDateTime::fromSecsSinceEpoch(qint64(secs)); }

unsigned int secsOf(const QDateTime &dt) { return unsigned(qBound<qint64>(0, dt.toSecsSinceEpoch(), maxTime)); }

// A date at a second of the day; 86,400 and beyond is the next midnight.
QDateTime atSecs(const QDate &date, int secs)
{
    if (secs >= 86400)
        return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(qMax(0, secs) * 1000));
}

int secsOfDay(const QDateTime &dt) { return dt.time().msecsSinceStartOfDay() / 1000; }

// The length of a date in seconds: 86,400 except on the days the clocks change, so
// that a task day always ends at the next local midnight and dates never shift.
qint64 dayLength(const QDate &date)
{
    const qint64 length = QDateTime(date, QTime(0, 0)).secsTo(QDateTime(date.addDays(1), QTime(0, 0)));
    return length > 0 ? length : 86400;
}

// The same through the remembered local times.
qint64 epochAtSecs(const QDate &date, int secs)
{
    if (secs >= 86400)
        return TLLocalDays::at(date.addDays(1), 0);
    return TLLocalDays::at(date, qMax(0, secs));
}

qint64 epochDayLength(const QDate &date)
{
    const qint64 length = TLLocalDays::at(date.addDays(1), 0) - TLLocalDays::at(date, 0);
    return length > 0 ? length : 86400;
}

qint64 truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return qint64(std::trunc(value));
}

bool activeException(const TLCalendar *calendar, const QDate &date)
{
    return calendar && calendar->CdIsException && calendar->contains(date);
}

// A period bound to the minute: seconds below a minute are ignored and nothing lies
// beyond the end of the day (such bounds come only from damaged files).
int minuteBound(unsigned int secs) { return int(qMin(secs, 86400u) / 60 * 60); }

// Seconds off between consecutive periods.
qint64 gapSecs(const QList<TLDayTime *> &periods)
{
    qint64 secs = 0;
    for (int i = 1; i < periods.size(); ++i) {
        if (periods.at(i) && periods.at(i - 1))
            secs += minuteBound(periods.at(i)->start) - minuteBound(periods.at(i - 1)->finish);
    }
    return secs;
}

// The active exceptions covering a date, in list order, to each of which f is given:
// through the date index, or by a scan of the list in the literal walks it is checked
// against.
template <typename F> void forEachCovering(TLDocumentBase *doc, const QDate &date, F f)
{
    if (!TLWorkdayIndex::s_literalWalks) {
        for (const TLCalendar *calendar : TLExceptionIndex::of(doc).at(date)) {
            if (f(calendar))
                return;
        }
        return;
    }
    for (const TLCalendar *calendar : qAsConst(doc->m_calendars)) {
        if (activeException(calendar, date) && f(calendar))
            return;
    }
}

// Every bound of the working periods that apply on a date: the document's and those of
// the active exceptions covering it.
template <typename F> void forEachBound(TLDocumentBase *doc, const QDate &date, F f)
{
    for (const TLDayTime *period : qAsConst(doc->m_dayTimes)) {
        if (period) {
            f(minuteBound(period->start));
            f(minuteBound(period->finish));
        }
    }
    forEachCovering(doc, date, [&f](const TLCalendar *calendar) {
        for (const TLDayTime *period : calendar->m_dayTimes) {
            if (period) {
                f(minuteBound(period->start));
                f(minuteBound(period->finish));
            }
        }
        return false;
    });
}

// The part of a non-working first slot before a start in the middle of it, in hours: the
// walks count the whole slot off, and a span that starts inside it (in the midday break)
// holds only the rest. Taking off the rest instead, as the hour walks once did, counted
// part of the break as working time.
double firstSlotCorrection(TLDocumentBase *doc, const QDate &date, int secs)
{
    const int start = slotStart(doc, date, secs);
    const int minute = (secs - start) / 60;
    return minute / 60.0;
}

// The minute of a clock time inside its slot: 0 on a slot's start minute.
int minuteInSlot(TLDocumentBase *doc, const QDate &date, int secs) { return (secs - slotStart(doc, date, secs)) / 60; }

// The working-window end and the hour after it, which the hour walks have always counted
// with the window (a finish there belongs to the window's end).
bool atWindowEnd(int secs, int windowFinish) { return secs >= windowFinish && secs < windowFinish + 3600; }

// The finish snap: a finish that ends inside a non-working slot goes back to that slot's start.
QDateTime snapFinish(TLDocumentBase *doc, QDateTime f)
{
    const int secs = secsOfDay(f);
    const int start = slotStart(doc, f.date(), secs);
    if (!TLTaskInfo::isWorkTime(doc, f.addSecs(-1)) && secs != start)
        f = atSecs(f.date(), start);
    return f;
}

} // namespace

bool TLTaskInfo::hasWorkingTime(TLDocumentBase *doc)
{
    if (!doc || doc->m_dayTimes.isEmpty())
        return false;
    return startOrFinishSecs(doc, false) > startOrFinishSecs(doc, true) && dayWorkSecs(doc) >= 3600;
}

bool TLTaskInfo::isHaveWorkDay(TLDocumentBase *doc)
{
    if (!doc)
        return false;
    for (int day = 1; day <= 7; ++day) {
        if (doc->isWorkDayOfWeek(day))
            return true;
    }
    return false;
}

int TLTaskInfo::isWorkday(TLDocumentBase *doc, const QDateTime &date)
{
    if (!doc)
        return 0;
    const QDate d = date.date();
    if (!TLWorkdayIndex::s_literalWalks)
        return TLWorkdayIndex::of(doc).workday(d);
    for (const TLCalendar *calendar : qAsConst(doc->m_calendars)) {
        if (activeException(calendar, d))
            return calendar->CdIsWork ? 1 : 0;
    }
    return doc->isWorkDayOfWeek(d.dayOfWeek()) ? 2 : 0;
}

bool TLTaskInfo::isWorkTime(TLDocumentBase *doc, const QDateTime &clock)
{
    if (!doc)
        return false;
    return isWorkAt(doc, clock.date(), secsOfDay(clock));
}

namespace {
int slotStartOf(TLDocumentBase *doc, const QDate &date, int secs)
{
    int start = secs / 3600 * 3600;
    forEachBound(doc, date, [&start, secs](int bound) {
        if (bound <= secs && bound > start)
            start = bound;
    });
    return start;
}

int slotEndOf(TLDocumentBase *doc, const QDate &date, int secs)
{
    int end = secs / 3600 * 3600 + 3600;
    forEachBound(doc, date, [&end, secs](int bound) {
        if (bound > secs && bound < end)
            end = bound;
    });
    return end;
}

// The working test of a second of a date, to the minute of the period bounds.
bool isWorkOf(TLDocumentBase *doc, const QDate &d, int secs)
{
    bool inPeriod = false;
    forEachCovering(doc, d, [&inPeriod, secs](const TLCalendar *calendar) {
        for (const TLDayTime *period : calendar->m_dayTimes) {
            if (period && minuteBound(period->start) <= secs && secs < minuteBound(period->finish))
                inPeriod = true;
        }
        return inPeriod;
    });
    if (inPeriod)
        return true;
    const QList<TLDayTime *> &periods = doc->m_dayTimes;
    if (periods.size() <= 1) {
        // The hour the window ends in still counts as working time.
        return !(
            secs < TLTaskInfo::startOrFinishSecs(doc, true) || secs / 3600 > TLTaskInfo::startOrFinishHour(doc, false));
    }
    for (int i = 1; i < periods.size(); ++i) {
        if (!periods.at(i) || !periods.at(i - 1))
            continue;
        if (minuteBound(periods.at(i - 1)->finish) <= secs && secs < minuteBound(periods.at(i)->start))
            return false;
    }
    return true;
}

// The slot tables serving a clock time during a pass, or null where the date has an
// exception of its own or no pass is running. Every period bound falls on a whole
// minute, so the second inside the minute never changes a slot or its test: a table
// by minute answers for every second.
const Memo::PlainSlots *plainSlotsFor(TLDocumentBase *doc, const QDate &date, int secs)
{
    if (secs < 0 || secs >= 86400 || TLWorkdayIndex::s_literalWalks || !date.isValid())
        return nullptr;
    Memo *memo = Memo::of(doc);
    if (!memo)
        return nullptr;
    Memo::PlainSlots &table = memo->plainSlots;
    const qint64 day = date.toJulianDay();
    if (day != table.lastDay) {
        table.lastDay = day;
        table.lastPlain = TLExceptionIndex::of(doc).at(date).isEmpty();
    }
    if (!table.lastPlain)
        return nullptr;
    if (table.start.empty()) {
        // Measured on this date, which no exception covers: the same on every such date.
        constexpr int minutes = 24 * 60;
        table.start.resize(minutes);
        table.end.resize(minutes);
        table.work.resize(minutes);
        for (int m = 0; m < minutes; ++m) {
            table.start[size_t(m)] = slotStartOf(doc, date, m * 60);
            table.end[size_t(m)] = slotEndOf(doc, date, m * 60);
            table.work[size_t(m)] = isWorkOf(doc, date, m * 60) ? 1 : 0;
        }
    }
    return &table;
}
} // namespace

int WorkingTime::slotStart(TLDocumentBase *doc, const QDate &date, int secs)
{
    if (const Memo::PlainSlots *table = plainSlotsFor(doc, date, secs))
        return table->start[size_t(secs / 60)];
    return slotStartOf(doc, date, secs);
}

int WorkingTime::slotEnd(TLDocumentBase *doc, const QDate &date, int secs)
{
    if (const Memo::PlainSlots *table = plainSlotsFor(doc, date, secs))
        return table->end[size_t(secs / 60)];
    return slotEndOf(doc, date, secs);
}

bool WorkingTime::isWorkAt(TLDocumentBase *doc, const QDate &date, int secs)
{
    if (const Memo::PlainSlots *table = plainSlotsFor(doc, date, secs))
        return table->work[size_t(secs / 60)] != 0;
    return isWorkOf(doc, date, secs);
}

qint64 WorkingTime::TaskDayBreaks::working() const
{
    qint64 secs = length;
    for (int i = 0; i < from.size(); ++i)
        secs -= to.at(i) - from.at(i);
    return qMax<qint64>(secs, 0);
}

qint64 WorkingTime::TaskDayBreaks::before(qint64 offset) const
{
    qint64 secs = 0;
    for (int i = 0; i < from.size() && offset > from.at(i); ++i)
        secs += qMin(offset, to.at(i)) - from.at(i);
    return secs;
}

qint64 WorkingTime::ownDaysExtra(TLDocumentBase *doc, const QDate &first, const QDate &last)
{
    const TLExceptionIndex &index = TLExceptionIndex::of(doc);
    if (!index.hasOwnPeriods() || !first.isValid() || !last.isValid() || last < first)
        return 0;
    const TLWorkdayIndex &workdays = TLWorkdayIndex::of(doc);
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    const int fh = TLTaskInfo::startOrFinishSecs(doc, false);
    const qint64 daySecs = TLTaskInfo::dayWorkSecs(doc);
    qint64 extra = 0;
    // Every date of a run is covered by the same exceptions, and so works alike.
    const auto add = [&](qint64 from, qint64 to, const TLExceptionIndex::Covering &covering) {
        bool own = false;
        for (const TLCalendar *c : covering)
            own = own || !c->m_dayTimes.isEmpty();
        const QDate date = QDate::fromJulianDay(from);
        if (!own || workdays.workday(date) == 0)
            return;
        const QDateTime a = atSecs(date, sh);
        const QDateTime e = atSecs(date, fh);
        const qint64 works = truncated(double(a.secsTo(e)) - 3600.0 * TLTaskInfo::dayTimeStartToFinishOff(doc, a, e));
        extra += (works - daySecs) * (to - from + 1);
    };
    if (index.forEachOwnRun(first.toJulianDay(), last.toJulianDay(), add))
        return extra;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const qint64 day = date.toJulianDay();
        add(day, day, index.at(date));
    }
    return extra;
}

void WorkingTime::taskDayBreaks(TLDocumentBase *doc, const QDate &date, TaskDayBreaks &out)
{
    out.from.clear();
    out.to.clear();
    out.length = date.isValid() ? epochDayLength(date) : 86400;
    const QList<TLDayTime *> &periods = doc ? doc->m_dayTimes : QList<TLDayTime *>();
    if (periods.size() < 2)
        return;
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    const int fh = TLTaskInfo::startOrFinishSecs(doc, false);
    // As secsHourTransDay stretches the window: its last second at a window to midnight.
    const qint64 window = (fh >= 86400 ? 86399 : fh) - sh;
    if (window <= 0)
        return;
    // An exception's own periods add working time to the date's.
    QVarLengthArray<QPair<int, int>, 4> extra;
    if (date.isValid()) {
        forEachCovering(doc, date, [&extra](const TLCalendar *calendar) {
            for (const TLDayTime *period : calendar->m_dayTimes) {
                if (period)
                    extra.append({ minuteBound(period->start), minuteBound(period->finish) });
            }
            return false;
        });
    }
    const auto taskOffset = [&](int clock) {
        const double m = double(qBound(0, clock - sh, int(window)));
        return qint64(std::trunc(m / double(window) * double(out.length)));
    };
    const auto add = [&](int a, int b) {
        if (b <= a)
            return;
        const qint64 ta = taskOffset(a);
        const qint64 tb = taskOffset(b);
        if (tb > ta && ta > 0 && tb < out.length) {
            out.from.append(ta);
            out.to.append(tb);
        }
    };
    for (int i = 1; i < periods.size(); ++i) {
        if (!periods.at(i - 1) || !periods.at(i))
            continue;
        int a = qMax(minuteBound(periods.at(i - 1)->finish), sh);
        const int b = qMin(minuteBound(periods.at(i)->start), fh);
        // What the exceptions work of the gap is no break; the rest is, piece by piece.
        while (a < b) {
            bool worked = false;
            for (const auto &p : qAsConst(extra)) {
                if (p.first <= a && p.second > a) {
                    worked = true;
                    a = qMin(p.second, b);
                    break;
                }
            }
            if (worked)
                continue;
            int pieceEnd = b;
            for (const auto &p : qAsConst(extra)) {
                if (p.first > a && p.first < pieceEnd)
                    pieceEnd = p.first;
            }
            add(a, pieceEnd);
            a = pieceEnd;
        }
    }
}

int TLTaskInfo::startOrFinishHour(TLDocumentBase *doc, bool start)
{
    if (!doc)
        return 0;
    // Read through the const list: the non-const ends would check for sharing each time.
    const QList<TLDayTime *> &periods = doc->m_dayTimes;
    if (periods.isEmpty() || !periods.constFirst() || !periods.constLast())
        return 0;
    // Hours beyond the day come only from damaged files; the window stays inside the day.
    if (start)
        return int(qMin(periods.constFirst()->start / 3600, 24u));
    const unsigned int finish = periods.constLast()->finish;
    unsigned int hour = finish / 3600;
    if ((finish / 60) % 60 != 0)
        ++hour;
    return int(qMin(hour, 24u));
}

int TLTaskInfo::startOrFinishSecs(TLDocumentBase *doc, bool start)
{
    // The working-time arithmetic asks this at every step: read through the const list,
    // whose ends do not check for sharing.
    if (!doc)
        return 0;
    const QList<TLDayTime *> &periods = doc->m_dayTimes;
    if (periods.isEmpty() || !periods.constFirst() || !periods.constLast())
        return 0;
    return minuteBound(start ? periods.constFirst()->start : periods.constLast()->finish);
}

void TLTaskInfo::onWeekWorkDays(TLDocumentBase *doc, QList<unsigned int> &days, bool work)
{
    if (!doc)
        return;
    for (int day = 1; day <= 7; ++day) {
        if (doc->isWorkDayOfWeek(day) == work)
            days.append(unsigned(day - 1));
    }
}

unsigned int TLTaskInfo::secsHourTransDay(TLDocumentBase *doc, unsigned int clock)
{
    if (!doc)
        return 0;
    const int sh = startOrFinishSecs(doc, true);
    const int fh = startOrFinishSecs(doc, false);
    if (!TLWorkdayIndex::s_literalWalks) {
        qint64 plainMidnight = 0;
        const QDate date = TLLocalDays::dateOf(clock, plainMidnight);
        if (plainMidnight >= 0) {
            // A date of 24 hours: its clock times lie that far after its midnight.
            const qint64 ws = plainMidnight + qBound(0, sh, 86400);
            if (qint64(clock) < ws)
                return clock;
            const qint64 we = plainMidnight + (fh >= 86400 ? 86399 : qMax(0, fh));
            const double m = double(unsigned(clock - ws));
            const double l = double(unsigned(we - ws));
            if (l <= 0.0)
                return 0;
            const double result = m / l * 86400.0 + double(plainMidnight);
            return unsigned(qBound<qint64>(0, truncated(result), maxTime));
        }
        const qint64 ws = epochAtSecs(date, sh);
        if (qint64(clock) < ws)
            return clock;
        const qint64 we = fh >= 86400 ? TLLocalDays::at(date, 86399) : epochAtSecs(date, fh);
        const double m = double(unsigned(clock - ws));
        const double l = double(unsigned(we - ws));
        if (l <= 0.0)
            return 0;
        const double midnight = double(TLLocalDays::at(date, 0));
        const double result = m / l * double(epochDayLength(date)) + midnight;
        return unsigned(qBound<qint64>(0, truncated(result), maxTime));
    }
    const QDateTime c = clockOf(clock);
    const QDate date = c.date();
    const QDateTime ws = atSecs(date, sh);
    if (c < ws)
        return clock;
    const QDateTime we = fh >= 86400 ? QDateTime(date, QTime(23, 59, 59)) : atSecs(date, fh);
    const double m = double(unsigned(ws.secsTo(c)));
    const double l = double(unsigned(ws.secsTo(we)));
    if (l <= 0.0)
        return 0; // no working window: nothing to stretch
    const double midnight = double(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
    const double result = m / l * double(dayLength(date)) + midnight;
    return unsigned(qBound<qint64>(0, truncated(result), maxTime));
}

unsigned int TLTaskInfo::secsDayTransHour(TLDocumentBase *doc, unsigned int taskTime)
{
    if (!doc)
        return 0;
    const int sh = startOrFinishSecs(doc, true);
    const int fh = startOrFinishSecs(doc, false);
    const double x = double(fh - sh);
    double h = 0.0;
    if (!TLWorkdayIndex::s_literalWalks) {
        qint64 midnight = 0;
        const QDate date = TLLocalDays::dateOf(taskTime, midnight);
        if (midnight >= 0) {
            // A date of 24 hours: its clock times lie that far after its midnight.
            const double s = double(unsigned(qint64(taskTime) - midnight));
            h = x * (s / 86400.0) + double(midnight + qBound(0, sh, 86400));
        } else {
            const double s = double(unsigned(qint64(taskTime) - TLLocalDays::at(date, 0)));
            h = x * (s / double(epochDayLength(date))) + double(epochAtSecs(date, sh));
        }
    } else {
        const QDateTime t = clockOf(taskTime);
        const QDate date = t.date();
        const double s = double(unsigned(QDateTime(date, QTime(0, 0)).secsTo(t)));
        h = x * (s / double(dayLength(date))) + double(atSecs(date, sh).toSecsSinceEpoch());
    }
    qint64 result = truncated(h);
    // To the nearest minute; 30 seconds go up.
    const qint64 q = ((result % 60) + 60) % 60;
    result = q <= 29 ? result - q : result - q + 60;
    return unsigned(qBound<qint64>(0, result, maxTime));
}

QTime TLTaskInfo::secsToTime(unsigned int secs, bool unused)
{
    Q_UNUSED(unused)
    if (secs >= 86400 && secs <= 89999 && (secs / 60) % 60 == 0)
        return QTime(0, 0);
    const QTime time(int(secs / 3600), int((secs / 60) % 60));
    if (time.isValid())
        return time;
    const QTime now = QTime::currentTime();
    return QTime(now.hour(), now.minute());
}

int TLTaskInfo::timeToSecs(const QTime &time, bool start)
{
    if (!time.isValid()) {
        const QTime now = QTime::currentTime();
        return now.hour() * 3600 + now.minute() * 60;
    }
    if (!start && time.hour() == 0 && time.minute() == 0)
        return 86400;
    return time.hour() * 3600 + time.minute() * 60;
}

QDateTime TLTaskInfo::editTimeTransDayTime(TLDocumentBase *doc, const QDateTime &clock, bool isStart)
{
    if (!doc)
        return clock;
    const int secs = secsOfDay(clock);
    if (secs < startOrFinishSecs(doc, true))
        return QDateTime(clock.date(), QTime(0, 0));
    if (secs < startOrFinishSecs(doc, false) + 3600) {
        const QDateTime task = clockOf(secsHourTransDay(doc, secsOf(clock)));
        return isStart ? task : task.addDays(-1);
    }
    return QDateTime(isStart ? clock.date().addDays(1) : clock.date(), QTime(0, 0));
}

QDateTime TLTaskInfo::showDateTime(TLDocumentBase *doc, unsigned int taskTime, bool isStart)
{
    if (!doc)
        return QDateTime();
    if (isStart)
        return clockOf(secsDayTransHour(doc, taskTime));
    // A finish is exclusive: shown one second earlier, on that second's date.
    const unsigned int last = taskTime > 0 ? taskTime - 1 : 0;
    const QTime shown = clockOf(secsDayTransHour(doc, last)).time();
    return QDateTime(clockOf(last).date(), QTime(shown.hour(), shown.minute()));
}

int TLTaskInfo::totalDayOff(TLDocumentBase *doc, unsigned int from, unsigned int to)
{
    if (!doc || from > to || !isHaveWorkDay(doc))
        return 0;
    const bool literal = TLWorkdayIndex::s_literalWalks;
    const QDate first = literal ? clockOf(from).date() : TLLocalDays::dateOf(from);
    const QDate last = literal ? clockOf(to).date() : TLLocalDays::dateOf(to);
    const qint64 n = first.daysTo(last);
    if (n < 0)
        return 0;
    if (!literal)
        return int(qMin<qint64>(TLWorkdayIndex::of(doc).daysOff(first, last), std::numeric_limits<int>::max()));
    int off = 0;
    QDate d = first;
    for (qint64 i = 0; i <= n; ++i, d = d.addDays(1)) {
        if (isWorkday(doc, QDateTime(d, QTime(0, 0))) == 0)
            ++off;
    }
    return off;
}

double TLTaskInfo::stretchDayOff(TLDocumentBase *doc, unsigned int from, unsigned int to)
{
    if (!doc || from > to || !isHaveWorkDay(doc))
        return 0.0;
    const QDateTime b = clockOf(to);
    const QDate first = clockOf(from).date();
    const qint64 n = first.daysTo(b.date());
    if (!TLWorkdayIndex::s_literalWalks) {
        // Whole days off before b's date, then b's own date as the part of it gone by.
        const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
        if (n < 0)
            return 0.0;
        double off = double(index.daysOff(first, b.date().addDays(-1)));
        if (index.workday(b.date()) == 0)
            off += double(QDateTime(b.date(), QTime(0, 0)).secsTo(b)) / 86400.0;
        return off;
    }
    double off = 0.0;
    QDate d = first;
    for (qint64 i = 0; i <= n; ++i, d = d.addDays(1)) {
        if (isWorkday(doc, QDateTime(d, QTime(0, 0))) != 0)
            continue;
        if (d == b.date())
            off += double(QDateTime(d, QTime(0, 0)).secsTo(b)) / 86400.0;
        else
            off += 1.0;
    }
    return off;
}

int TLTaskInfo::dayWorkTime(TLDocumentBase *doc, const QDateTime &date)
{
    Q_UNUSED(date)
    if (!doc)
        return 0;
    int hours = 0;
    for (const TLDayTime *period : qAsConst(doc->m_dayTimes)) {
        if (period)
            hours += int(period->finish / 3600) - int(period->start / 3600);
    }
    return hours;
}

qint64 TLTaskInfo::dayWorkSecs(TLDocumentBase *doc)
{
    if (!doc)
        return 0;
    qint64 secs = 0;
    for (const TLDayTime *period : qAsConst(doc->m_dayTimes)) {
        if (period)
            secs += minuteBound(period->finish) - minuteBound(period->start);
    }
    return secs;
}

int TLTaskInfo::dayTimeOff(TLDocumentBase *doc, const QDateTime &date)
{
    if (!doc)
        return 0;
    const QDate d = date.date();
    for (const TLCalendar *calendar : qAsConst(doc->m_calendars)) {
        if (calendar && calendar->contains(d)) {
            if (calendar->m_dayTimes.size() >= 2)
                return int(gapSecs(calendar->m_dayTimes) / 3600);
            break;
        }
    }
    return int(gapSecs(doc->m_dayTimes) / 3600);
}

namespace {
// The hour walk of the hours off between two clock times, on dates and hours instead of
// date-times, so that no step asks the C library for a time zone conversion. Only for
// whole seconds on dates of 24 hours; false leaves the walk to the date-times.
bool hoursOffOnDays(TLDocumentBase *doc, const QDate &aDate, int aSecs, const QDate &bDate, int bSecs, double &off);

bool hoursOffByHours(TLDocumentBase *doc, const QDateTime &from, const QDateTime &to, double &off)
{
    if (from.timeSpec() != Qt::LocalTime || to.timeSpec() != Qt::LocalTime || !from.isValid() || !to.isValid()
        || from.time().msec() != 0 || to.time().msec() != 0)
        return false;
    return hoursOffOnDays(doc, from.date(), from.time().msecsSinceStartOfDay() / 1000, to.date(),
        to.time().msecsSinceStartOfDay() / 1000, off);
}

// The same for two clock times given as dates and seconds of the day.
bool hoursOffOnDays(TLDocumentBase *doc, const QDate &aDate, int aSecs, const QDate &bDate, int bSecs, double &off)
{
    if (!plainDay(aDate) || !plainDay(bDate))
        return false;
    const qint64 aEpoch = TLLocalDays::at(aDate, aSecs);
    if (!(aEpoch < TLLocalDays::at(bDate, bSecs))) {
        off = 0.0;
        return true;
    }
    qint64 offSecs = 0;
    const qint64 n = aDate.daysTo(bDate);
    QDate bDay = bDate;
    if (n >= 2) {
        offSecs = (n - 1) * gapSecs(doc->m_dayTimes);
        bDay = bDate.addDays(-(n - 1));
    }
    // The finish is exclusive: one second earlier.
    if (!plainDay(bDay) || !plainDay(bDay.addDays(-1)))
        return false;
    const qint64 bEpoch = TLLocalDays::at(bDay, bSecs) - 1;
    const int bSlot = bSecs == 0 ? slotStart(doc, bDay.addDays(-1), 86399) : slotStart(doc, bDay, bSecs - 1);
    const int fh = TLTaskInfo::startOrFinishSecs(doc, false);
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    QDate day = aDate;
    int slot = slotStart(doc, aDate, aSecs);
    qint64 epoch = aEpoch;
    // On a date of 24 hours a clock time lies its seconds after midnight: the date is
    // tested and its midnight looked up once, not at every slot.
    qint64 midnight = TLLocalDays::at(aDate, 0);
    const Memo::PlainSlots *table = plainSlotsFor(doc, day, slot);
    for (int guard = 0; guard < 24 * 8 && epoch <= bEpoch && slot <= bSlot; ++guard) {
        const int end = table ? table->end[size_t(slot / 60)] : slotEnd(doc, day, slot);
        const bool works = table ? table->work[size_t(slot / 60)] != 0 : isWorkAt(doc, day, slot);
        if (!works)
            offSecs += end - slot;
        bool nextDay = true;
        if (slot < fh) {
            if (end >= 86400) {
                day = day.addDays(1);
                slot = 0;
            } else {
                slot = end;
                nextDay = false;
            }
        } else if (sh >= 86400) {
            day = day.addDays(2);
            slot = 0;
        } else {
            day = day.addDays(1);
            slot = qMax(0, sh);
        }
        if (nextDay) {
            if (!plainDay(day))
                return false;
            midnight = TLLocalDays::at(day, 0);
            table = plainSlotsFor(doc, day, slot);
        }
        epoch = midnight + slot;
    }
    double hours = double(offSecs) / 3600.0;
    if (minuteInSlot(doc, aDate, aSecs) != 0 && hours > 0.0 && !isWorkAt(doc, aDate, aSecs))
        hours -= firstSlotCorrection(doc, aDate, aSecs);
    off = hours;
    return true;
}
} // namespace

double TLTaskInfo::dayTimeStartToFinishOff(TLDocumentBase *doc, const QDateTime &from, const QDateTime &to)
{
    if (!doc || doc->m_dayTimes.isEmpty())
        return 0.0;
    double quick = 0.0;
    if (!TLWorkdayIndex::s_literalWalks && hoursOffByHours(doc, from, to, quick))
        return quick;
    if (!(from < to))
        return 0.0;
    QDateTime a = from;
    QDateTime b = to;
    qint64 offSecs = 0;
    const qint64 n = a.date().daysTo(b.date());
    if (n >= 2) {
        // The whole days between count the hours off of a plain working day.
        offSecs = (n - 1) * gapSecs(doc->m_dayTimes);
        b = b.addDays(-(n - 1));
    }
    b = b.addSecs(-1);
    const QDateTime a0 = a;
    const int fh = startOrFinishSecs(doc, false);
    const int sh = startOrFinishSecs(doc, true);
    const int bSlot = slotStart(doc, b.date(), secsOfDay(b));
    for (int guard = 0; guard < 24 * 8 && a <= b; ++guard) {
        const int slot = slotStart(doc, a.date(), secsOfDay(a));
        if (slot > bSlot)
            break;
        const int end = slotEnd(doc, a.date(), slot);
        if (!isWorkAt(doc, a.date(), slot))
            offSecs += end - slot;
        a = slot < fh ? atSecs(a.date(), end) : atSecs(a.date().addDays(1), sh);
    }
    double off = double(offSecs) / 3600.0;
    const int a0Secs = secsOfDay(a0);
    if (minuteInSlot(doc, a0.date(), a0Secs) != 0 && off > 0.0 && !isWorkTime(doc, a0))
        off -= firstSlotCorrection(doc, a0.date(), a0Secs);
    return off;
}

namespace {
// The working days between two task times, as the date-time walk below counts them, on
// dates and seconds of the day. False (and nothing counted) when a date on the way is
// not one of 24 hours: that walk decides then.
bool workDaysOnDays(TLDocumentBase *doc, unsigned int start, unsigned int finish, double &result)
{
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    const int fh = TLTaskInfo::startOrFinishSecs(doc, false);
    const qint64 daySecs = TLTaskInfo::dayWorkSecs(doc);
    const unsigned int sClock = TLTaskInfo::secsDayTransHour(doc, start);
    const DayClock s = dayClockOf(sClock);
    unsigned int fClock = TLTaskInfo::secsDayTransHour(doc, finish);
    DayClock f = dayClockOf(fClock);
    if (!plainDay(s.date) || !plainDay(f.date) || !plainDay(f.date.addDays(-1)))
        return false;
    const qint64 n = s.date.daysTo(f.date);
    // The finish snap, one second before the finish being the slot tested.
    const bool lastWorks = f.secs == 0 ? isWorkAt(doc, f.date.addDays(-1), 86399) : isWorkAt(doc, f.date, f.secs - 1);
    if (!lastWorks)
        f.secs = slotStart(doc, f.date, f.secs);
    qint64 b = 0;
    double off = 0.0;
    if (n != 0) {
        const DayClock e1 = dayClockAt(s.date, fh);
        if (!hoursOffOnDays(doc, s.date, s.secs, e1.date, e1.secs, off))
            return false;
        const qint64 first = truncated(double(qMax<qint64>(0, e1.epoch() - s.epoch())) - 3600.0 * off);
        const DayClock e = dayClockAt(f.date, sh);
        if (f.epoch() < e.epoch()) {
            b = first;
        } else {
            const unsigned int last = TLTaskInfo::secsHourTransDay(doc, unsigned(f.epoch())) - 1;
            if (TLWorkdayIndex::of(doc).workday(TLLocalDays::dateOf(last)) == 0 && !atWindowEnd(f.secs, fh)) {
                f = e;
                fClock = unsigned(f.epoch());
            }
            if (!plainDay(f.date) || !hoursOffOnDays(doc, e.date, e.secs, f.date, f.secs, off))
                return false;
            const qint64 between
                = (n - 1) * daySecs + WorkingTime::ownDaysExtra(doc, s.date.addDays(1), f.date.addDays(-1));
            const qint64 sum = qMax<qint64>(0, f.epoch() - e.epoch() + first + between);
            b = truncated(double(sum) - 3600.0 * off);
        }
    } else {
        if (!hoursOffOnDays(doc, s.date, s.secs, f.date, f.secs, off))
            return false;
        b = truncated(double(qMax<qint64>(0, f.epoch() - s.epoch())) - 3600.0 * off);
    }
    // A span from inside a gap to its end can count the gap's rest off to the minute and
    // come out seconds below nothing, and a finish snapped back to the start of its slot can
    // lie before the start: either holds no working time, not a wrapped count.
    const double days = b == 1 || b < 0 ? 0.0 : double(unsigned(b)) / double(daySecs);
    const unsigned int offEnd = TLTaskInfo::secsHourTransDay(doc, fClock);
    const int daysOff
        = TLTaskInfo::totalDayOff(doc, TLTaskInfo::secsHourTransDay(doc, sClock), offEnd > 0 ? offEnd - 1 : 0);
    result = days > daysOff ? days - daysOff : 0.0;
    return true;
}
} // namespace

double TLTaskInfo::totalWorkDays(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    Q_UNUSED(unit)
    if (!hasWorkingTime(doc))
        return 0.0;
    if (TLWorkdayIndex::s_literalWalks)
        return workDaysByDateTimes(doc, start, finish);
    WorkingTime::Memo *memo = WorkingTime::Memo::of(doc);
    if (!memo || memo->unkeptSpans > 0)
        return workDaysMeasured(doc, start, finish);
    const quint64 key = WorkingTime::Memo::span(start, finish);
    if (const double *known = memo->workDays.find(key))
        return *known;
    const double days = workDaysMeasured(doc, start, finish);
    memo->workDays.insert(key, days);
    return days;
}

double TLTaskInfo::workDaysMeasured(TLDocumentBase *doc, unsigned int start, unsigned int finish)
{
    double quick = 0.0;
    if (workDaysOnDays(doc, start, finish, quick))
        return quick;
    return workDaysByDateTimes(doc, start, finish);
}

double TLTaskInfo::workDaysByDateTimes(TLDocumentBase *doc, unsigned int start, unsigned int finish)
{
    const int sh = startOrFinishSecs(doc, true);
    const int fh = startOrFinishSecs(doc, false);
    const qint64 daySecs = dayWorkSecs(doc);
    const QDateTime s = clockOf(secsDayTransHour(doc, start));
    QDateTime f = clockOf(secsDayTransHour(doc, finish));
    unsigned int fClock = secsOf(f);
    const qint64 n = s.date().daysTo(f.date());
    f = snapFinish(doc, f);
    qint64 b = 0;
    if (n != 0) {
        QDateTime e = atSecs(s.date(), fh);
        const qint64 first
            = truncated(double(qMax<qint64>(0, s.secsTo(e))) - 3600.0 * dayTimeStartToFinishOff(doc, s, e));
        e = atSecs(f.date(), sh);
        if (f < e) {
            b = first;
        } else {
            const QDateTime lastSecond = clockOf(secsHourTransDay(doc, secsOf(f)) - 1);
            if (isWorkday(doc, lastSecond) == 0 && !atWindowEnd(secsOfDay(f), fh)) {
                f = e;
                fClock = secsOf(f);
            }
            const qint64 between
                = (n - 1) * daySecs + WorkingTime::ownDaysExtra(doc, s.date().addDays(1), f.date().addDays(-1));
            const qint64 sum = qMax<qint64>(0, e.secsTo(f) + first + between);
            b = truncated(double(sum) - 3600.0 * dayTimeStartToFinishOff(doc, e, f));
        }
    } else {
        b = truncated(double(qMax<qint64>(0, s.secsTo(f))) - 3600.0 * dayTimeStartToFinishOff(doc, s, f));
    }
    const double days = b == 1 || b < 0 ? 0.0 : double(unsigned(b)) / double(daySecs);
    const unsigned int offEnd = secsHourTransDay(doc, fClock);
    const int off = totalDayOff(doc, secsHourTransDay(doc, secsOf(s)), offEnd > 0 ? offEnd - 1 : 0);
    return days > off ? days - off : 0.0;
}

namespace {
// A local date-time of whole seconds on a date of 24 hours, as a date and second of the day.
bool plainClock(const QDateTime &dt, DayClock &c)
{
    if (dt.timeSpec() != Qt::LocalTime || !dt.isValid() || dt.time().msec() != 0)
        return false;
    c.date = dt.date();
    c.secs = dt.time().msecsSinceStartOfDay() / 1000;
    return plainDay(c.date);
}

// The working hours between two clock times, as the date-time walk below counts them,
// on dates and seconds of the day; false when a date on the way is not one of 24 hours.
bool workHoursOnDays(TLDocumentBase *doc, const QDateTime &from, const QDateTime &to, double &hours)
{
    DayClock a;
    DayClock b;
    if (!plainClock(from, a) || !plainClock(to, b))
        return false;
    return WorkingTime::workHoursBetween(doc, a, b, hours);
}
} // namespace

bool WorkingTime::workHoursBetween(TLDocumentBase *doc, DayClock a, DayClock b, double &hours)
{
    if (!plainDay(a.date) || !plainDay(b.date) || !plainDay(b.date.addDays(-1)))
        return false;
    if (!(a.epoch() < b.epoch())) {
        hours = 0.0;
        return true;
    }
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    const int fh = TLTaskInfo::startOrFinishSecs(doc, false);
    const qint64 daySecs = TLTaskInfo::dayWorkSecs(doc);
    // The finish snap, one second before the finish being the slot tested.
    const bool lastWorks = b.secs == 0 ? isWorkAt(doc, b.date.addDays(-1), 86399) : isWorkAt(doc, b.date, b.secs - 1);
    if (!lastWorks)
        b.secs = slotStart(doc, b.date, b.secs);
    const qint64 n = a.date.daysTo(b.date);
    qint64 total = 0;
    double off = 0.0;
    if (n != 0) {
        const DayClock e1 = dayClockAt(a.date, fh);
        const qint64 first = e1.epoch() - a.epoch();
        if (!hoursOffOnDays(doc, a.date, a.secs, e1.date, e1.secs, off))
            return false;
        const double off1 = off;
        const DayClock e = dayClockAt(b.date, sh);
        const unsigned int last = TLTaskInfo::secsHourTransDay(doc, unsigned(b.epoch())) - 1;
        if (TLWorkdayIndex::of(doc).workday(TLLocalDays::dateOf(last)) == 0 && !atWindowEnd(b.secs, fh))
            b = e;
        if (!plainDay(b.date))
            return false;
        const unsigned int bTask = TLTaskInfo::secsHourTransDay(doc, unsigned(b.epoch()));
        const int dayOff = TLTaskInfo::totalDayOff(
            doc, TLTaskInfo::secsHourTransDay(doc, unsigned(a.epoch())), bTask > 0 ? bTask - 1 : 0);
        const qint64 wholeDays = qMax<qint64>(n - 1 - dayOff, 0);
        if (!hoursOffOnDays(doc, e.date, e.secs, b.date, b.secs, off))
            return false;
        const qint64 between = wholeDays * daySecs + ownDaysExtra(doc, a.date.addDays(1), b.date.addDays(-1));
        const unsigned int sum
            = unsigned(b.epoch() - e.epoch() + between + truncated(double(unsigned(first)) - 3600.0 * off1));
        total = truncated(double(sum) - 3600.0 * off);
    } else {
        if (!hoursOffOnDays(doc, a.date, a.secs, b.date, b.secs, off))
            return false;
        total = truncated(double(b.epoch() - a.epoch()) - 3600.0 * off);
    }
    hours = double(unsigned(total)) / 3600.0;
    if (minuteInSlot(doc, b.date, b.secs) != 0 && !isWorkAt(doc, b.date, b.secs))
        hours = std::trunc(hours);
    return true;
}

double TLTaskInfo::dayTimeStartToFinishWorkTime(TLDocumentBase *doc, const QDateTime &from, const QDateTime &to)
{
    if (!doc || !doc->m_taskCollection || !hasWorkingTime(doc))
        return 0.0;
    double quick = 0.0;
    if (!TLWorkdayIndex::s_literalWalks && workHoursOnDays(doc, from, to, quick))
        return quick;
    if (!(from < to))
        return 0.0;
    const int sh = startOrFinishSecs(doc, true);
    const int fh = startOrFinishSecs(doc, false);
    const qint64 daySecs = dayWorkSecs(doc);
    const QDateTime a = from;
    QDateTime b = snapFinish(doc, to);
    const qint64 n = a.date().daysTo(b.date());
    qint64 total = 0;
    if (n != 0) {
        QDateTime e = atSecs(a.date(), fh);
        const qint64 first = a.secsTo(e);
        const double off1 = dayTimeStartToFinishOff(doc, a, e);
        e = atSecs(b.date(), sh);
        const QDateTime lastSecond = clockOf(secsHourTransDay(doc, secsOf(b)) - 1);
        if (isWorkday(doc, lastSecond) == 0 && !atWindowEnd(secsOfDay(b), fh))
            b = e;
        const unsigned int bTask = secsHourTransDay(doc, secsOf(b));
        const int dayOff = totalDayOff(doc, secsHourTransDay(doc, secsOf(a)), bTask > 0 ? bTask - 1 : 0);
        const qint64 wholeDays = qMax<qint64>(n - 1 - dayOff, 0);
        const qint64 between
            = wholeDays * daySecs + WorkingTime::ownDaysExtra(doc, a.date().addDays(1), b.date().addDays(-1));
        const unsigned int sum = unsigned(e.secsTo(b) + between + truncated(double(unsigned(first)) - 3600.0 * off1));
        total = truncated(double(sum) - 3600.0 * dayTimeStartToFinishOff(doc, e, b));
    } else {
        total = truncated(double(a.secsTo(b)) - 3600.0 * dayTimeStartToFinishOff(doc, a, b));
    }
    double hours = double(unsigned(total)) / 3600.0;
    if (minuteInSlot(doc, b.date(), secsOfDay(b)) != 0 && !isWorkTime(doc, b))
        hours = std::trunc(hours);
    return hours;
}

QDateTime TLTaskInfo::removeLastDayOff(TLDocumentBase *doc, const QDateTime &date)
{
    if (!doc)
        return date;
    QDateTime a = date.addSecs(-1);
    // A span of days off is finite: exceptions end and the week has a working day.
    for (int guard = 0; guard < 200000 && isHaveWorkDay(doc) && isWorkday(doc, a) == 0; ++guard)
        a = QDateTime(a.date().addDays(-1), QTime(23, 59, 59));
    return a;
}

QDateTime TLTaskInfo::dateOnDayOff(TLDocumentBase *doc, const QDateTime &date, bool isStart, bool forward)
{
    if (!doc)
        return date;
    QDateTime c = isStart ? date : date.addSecs(-1);
    for (int guard = 0; guard < 200000 && isHaveWorkDay(doc) && isWorkday(doc, c) == 0; ++guard)
        c = c.addDays(forward ? 1 : -1);
    return c;
}

QDateTime TLTaskInfo::getDateTime(const QDateTime &date) { return date.addSecs(-1); }
