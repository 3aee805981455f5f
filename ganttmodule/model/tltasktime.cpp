// Task time and working days: the conversions between clock time and task time, and
// the tests and counts of working days and working hours.
#include "tltaskinfo.h"

#include "tlcalendar.h"
#include "tldocument.h"
#include "tllocaldays.h"
#include "tlworkdayindex.h"

#include <cmath>
#include <limits>

namespace {
bool isWorkHour(TLDocument *doc, const QDate &d, int hour);
constexpr qint64 maxTime = std::numeric_limits<unsigned int>::max();

QDateTime clockOf(unsigned int secs) { return QDateTime::fromSecsSinceEpoch(qint64(secs)); }

unsigned int secsOf(const QDateTime &dt) { return unsigned(qBound<qint64>(0, dt.toSecsSinceEpoch(), maxTime)); }

// A date at a whole hour; hour 24 is the next midnight.
QDateTime atHour(const QDate &date, int hour)
{
    if (hour >= 24)
        return QDateTime(date.addDays(1), QTime(0, 0));
    return QDateTime(date, QTime(qMax(0, hour), 0));
}

// The length of a date in seconds: 86,400 except on the days the clocks change, so
// that a task day always ends at the next local midnight and dates never shift.
qint64 dayLength(const QDate &date)
{
    const qint64 length = QDateTime(date, QTime(0, 0)).secsTo(QDateTime(date.addDays(1), QTime(0, 0)));
    return length > 0 ? length : 86400;
}

// The same through the remembered local times: a whole hour of a date, hour 24 the next midnight.
qint64 epochAtHour(const QDate &date, int hour)
{
    if (hour >= 24)
        return TLLocalDays::at(date.addDays(1), 0);
    return TLLocalDays::at(date, qMax(0, hour) * 3600);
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

// Hours off between consecutive periods, each bound cut to its whole hour.
int gapHours(const QList<TLDayTime *> &periods)
{
    int hours = 0;
    for (int i = 1; i < periods.size(); ++i) {
        if (periods.at(i) && periods.at(i - 1))
            hours += int(periods.at(i)->start / 3600) - int(periods.at(i - 1)->finish / 3600);
    }
    return hours;
}

// The finish snap: a finish that ends inside a non-working hour goes back to that hour's start.
QDateTime snapFinish(TLDocument *doc, QDateTime f)
{
    if (!TLTaskInfo::isWorkTime(doc, f.addSecs(-1)) && (f.time().minute() != 0 || f.time().second() != 0))
        f = QDateTime(f.date(), QTime(f.time().hour(), 0));
    return f;
}

} // namespace

bool TLTaskInfo::hasWorkingTime(TLDocument *doc)
{
    if (!doc || doc->m_dayTimes.isEmpty())
        return false;
    return startOrFinishHour(doc, false) > startOrFinishHour(doc, true) && dayWorkTime(doc) >= 1;
}

bool TLTaskInfo::isHaveWorkDay(TLDocument *doc)
{
    if (!doc)
        return false;
    for (int day = 1; day <= 7; ++day) {
        if (doc->isWorkDayOfWeek(day))
            return true;
    }
    return false;
}

int TLTaskInfo::isWorkday(TLDocument *doc, const QDateTime &date)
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

bool TLTaskInfo::isWorkTime(TLDocument *doc, const QDateTime &clock)
{
    if (!doc)
        return false;
    return isWorkHour(doc, clock.date(), clock.time().hour());
}

namespace {
// The working-hour test of a date and a whole hour.
bool isWorkHour(TLDocument *doc, const QDate &d, int hour)
{
    const unsigned int h = unsigned(hour);
    for (const TLCalendar *calendar : qAsConst(doc->m_calendars)) {
        if (!activeException(calendar, d))
            continue;
        for (const TLDayTime *period : calendar->m_dayTimes) {
            if (period && period->start / 3600 <= h && h < period->finish / 3600)
                return true;
        }
    }
    const QList<TLDayTime *> &periods = doc->m_dayTimes;
    if (periods.size() <= 1) {
        return !(hour < TLTaskInfo::startOrFinishHour(doc, true) || hour > TLTaskInfo::startOrFinishHour(doc, false));
    }
    for (int i = 1; i < periods.size(); ++i) {
        if (!periods.at(i) || !periods.at(i - 1))
            continue;
        if (periods.at(i - 1)->finish / 3600 <= h && h < periods.at(i)->start / 3600)
            return false;
    }
    return true;
}
} // namespace

int TLTaskInfo::startOrFinishHour(TLDocument *doc, bool start)
{
    if (!doc || doc->m_dayTimes.isEmpty() || !doc->m_dayTimes.first() || !doc->m_dayTimes.last())
        return 0;
    // Hours beyond the day come only from damaged files; the window stays inside the day.
    if (start)
        return int(qMin(doc->m_dayTimes.first()->start / 3600, 24u));
    const unsigned int finish = doc->m_dayTimes.last()->finish;
    unsigned int hour = finish / 3600;
    if ((finish / 60) % 60 != 0)
        ++hour;
    return int(qMin(hour, 24u));
}

void TLTaskInfo::onWeekWorkDays(TLDocument *doc, QList<unsigned int> &days, bool work)
{
    if (!doc)
        return;
    for (int day = 1; day <= 7; ++day) {
        if (doc->isWorkDayOfWeek(day) == work)
            days.append(unsigned(day - 1));
    }
}

unsigned int TLTaskInfo::secsHourTransDay(TLDocument *doc, unsigned int clock)
{
    if (!doc)
        return 0;
    const int sh = startOrFinishHour(doc, true);
    const int fh = startOrFinishHour(doc, false);
    if (!TLWorkdayIndex::s_literalWalks) {
        const QDate date = TLLocalDays::dateOf(clock);
        const qint64 ws = epochAtHour(date, sh);
        if (qint64(clock) < ws)
            return clock;
        const qint64 we = fh >= 24 ? TLLocalDays::at(date, 86399) : epochAtHour(date, fh);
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
    const QDateTime ws = atHour(date, sh);
    if (c < ws)
        return clock;
    const QDateTime we = fh >= 24 ? QDateTime(date, QTime(23, 59, 59)) : atHour(date, fh);
    const double m = double(unsigned(ws.secsTo(c)));
    const double l = double(unsigned(ws.secsTo(we)));
    if (l <= 0.0)
        return 0; // no working window: nothing to stretch
    const double midnight = double(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
    const double result = m / l * double(dayLength(date)) + midnight;
    return unsigned(qBound<qint64>(0, truncated(result), maxTime));
}

unsigned int TLTaskInfo::secsDayTransHour(TLDocument *doc, unsigned int taskTime)
{
    if (!doc)
        return 0;
    const int sh = startOrFinishHour(doc, true);
    const int fh = startOrFinishHour(doc, false);
    const double x = double((fh - sh) * 3600);
    double h = 0.0;
    if (!TLWorkdayIndex::s_literalWalks) {
        const QDate date = TLLocalDays::dateOf(taskTime);
        const double s = double(unsigned(qint64(taskTime) - TLLocalDays::at(date, 0)));
        h = x * (s / double(epochDayLength(date))) + double(epochAtHour(date, sh));
    } else {
        const QDateTime t = clockOf(taskTime);
        const QDate date = t.date();
        const double s = double(unsigned(QDateTime(date, QTime(0, 0)).secsTo(t)));
        h = x * (s / double(dayLength(date))) + double(atHour(date, sh).toSecsSinceEpoch());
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

QDateTime TLTaskInfo::editTimeTransDayTime(TLDocument *doc, const QDateTime &clock, bool isStart)
{
    if (!doc)
        return clock;
    const int h = clock.time().hour();
    const int sh = startOrFinishHour(doc, true);
    const int fh = startOrFinishHour(doc, false);
    if (h < sh)
        return QDateTime(clock.date(), QTime(0, 0));
    if (h <= fh) {
        const QDateTime task = clockOf(secsHourTransDay(doc, secsOf(clock)));
        return isStart ? task : task.addDays(-1);
    }
    return QDateTime(isStart ? clock.date().addDays(1) : clock.date(), QTime(0, 0));
}

QDateTime TLTaskInfo::showDateTime(TLDocument *doc, unsigned int taskTime, bool isStart)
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

int TLTaskInfo::totalDayOff(TLDocument *doc, unsigned int from, unsigned int to)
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

double TLTaskInfo::stretchDayOff(TLDocument *doc, unsigned int from, unsigned int to)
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

int TLTaskInfo::dayWorkTime(TLDocument *doc, const QDateTime &date)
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

int TLTaskInfo::dayTimeOff(TLDocument *doc, const QDateTime &date)
{
    if (!doc)
        return 0;
    const QDate d = date.date();
    for (const TLCalendar *calendar : qAsConst(doc->m_calendars)) {
        if (calendar && calendar->contains(d)) {
            if (calendar->m_dayTimes.size() >= 2)
                return gapHours(calendar->m_dayTimes);
            break;
        }
    }
    return gapHours(doc->m_dayTimes);
}

namespace {
// A date of 24 hours, on which every clock time exists once.
bool plainDay(const QDate &date) { return TLLocalDays::at(date.addDays(1), 0) - TLLocalDays::at(date, 0) == 86400; }

// The hour walk of the hours off between two clock times, on dates and hours instead of
// date-times, so that no step asks the C library for a time zone conversion. Only for
// whole seconds on dates of 24 hours; false leaves the walk to the date-times.
bool hoursOffByHours(TLDocument *doc, const QDateTime &from, const QDateTime &to, double &off)
{
    if (from.timeSpec() != Qt::LocalTime || to.timeSpec() != Qt::LocalTime || !from.isValid() || !to.isValid()
        || from.time().msec() != 0 || to.time().msec() != 0)
        return false;
    const QDate aDate = from.date();
    const QDate bDate = to.date();
    if (!plainDay(aDate) || !plainDay(bDate))
        return false;
    const int aSecs = from.time().msecsSinceStartOfDay() / 1000;
    const int bSecs = to.time().msecsSinceStartOfDay() / 1000;
    const qint64 aEpoch = TLLocalDays::at(aDate, aSecs);
    if (!(aEpoch < TLLocalDays::at(bDate, bSecs))) {
        off = 0.0;
        return true;
    }
    double hours = 0.0;
    const qint64 n = aDate.daysTo(bDate);
    QDate bDay = bDate;
    if (n >= 2) {
        hours = double(n - 1) * gapHours(doc->m_dayTimes);
        bDay = bDate.addDays(-(n - 1));
    }
    // The finish is exclusive: one second earlier.
    if (!plainDay(bDay) || !plainDay(bDay.addDays(-1)))
        return false;
    const qint64 bEpoch = TLLocalDays::at(bDay, bSecs) - 1;
    const int bHour = bSecs == 0 ? 23 : (bSecs - 1) / 3600;
    const int fh = TLTaskInfo::startOrFinishHour(doc, false);
    const int sh = TLTaskInfo::startOrFinishHour(doc, true);
    QDate day = aDate;
    int hour = aSecs / 3600;
    qint64 epoch = aEpoch;
    for (int guard = 0; guard < 24 * 4 && epoch <= bEpoch && hour <= bHour; ++guard) {
        if (!isWorkHour(doc, day, hour))
            hours += 1.0;
        if (hour < fh) {
            if (hour >= 23) {
                day = day.addDays(1);
                hour = 0;
            } else {
                ++hour;
            }
        } else if (sh >= 24) {
            day = day.addDays(2);
            hour = 0;
        } else {
            day = day.addDays(1);
            hour = qMax(0, sh);
        }
        if (!plainDay(day))
            return false;
        epoch = TLLocalDays::at(day, hour * 3600);
    }
    const int minute = (aSecs / 60) % 60;
    if (minute != 0 && hours > 0.0 && !isWorkHour(doc, aDate, aSecs / 3600))
        hours -= 1.0 - minute / 60.0;
    off = hours;
    return true;
}
} // namespace

double TLTaskInfo::dayTimeStartToFinishOff(TLDocument *doc, const QDateTime &from, const QDateTime &to)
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
    double off = 0.0;
    const qint64 n = a.date().daysTo(b.date());
    if (n >= 2) {
        // The whole days between count the hours off of a plain working day.
        off = double(n - 1) * gapHours(doc->m_dayTimes);
        b = b.addDays(-(n - 1));
    }
    b = b.addSecs(-1);
    const QDateTime a0 = a;
    const int fh = startOrFinishHour(doc, false);
    const int sh = startOrFinishHour(doc, true);
    for (int guard = 0; guard < 24 * 4 && a <= b && a.time().hour() <= b.time().hour(); ++guard) {
        if (!isWorkTime(doc, a))
            off += 1.0;
        const int m = a.time().hour();
        if (m < fh)
            a = m >= 23 ? QDateTime(a.date().addDays(1), QTime(0, 0)) : QDateTime(a.date(), QTime(m + 1, 0));
        else
            a = atHour(a.date().addDays(1), sh);
    }
    if (a0.time().minute() != 0 && off > 0.0 && !isWorkTime(doc, a0))
        off -= 1.0 - a0.time().minute() / 60.0;
    return off;
}

double TLTaskInfo::totalWorkDays(TLDocument *doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    Q_UNUSED(unit)
    if (!hasWorkingTime(doc))
        return 0.0;
    const int sh = startOrFinishHour(doc, true);
    const int fh = startOrFinishHour(doc, false);
    const qint64 daySecs = qint64(dayWorkTime(doc)) * 3600;
    const QDateTime s = clockOf(secsDayTransHour(doc, start));
    QDateTime f = clockOf(secsDayTransHour(doc, finish));
    unsigned int fClock = secsOf(f);
    const qint64 n = s.date().daysTo(f.date());
    f = snapFinish(doc, f);
    qint64 b = 0;
    if (n != 0) {
        QDateTime e = atHour(s.date(), fh);
        const qint64 first = truncated(double(unsigned(s.secsTo(e))) - 3600.0 * dayTimeStartToFinishOff(doc, s, e));
        e = atHour(f.date(), sh);
        if (f < e) {
            b = first;
        } else {
            const QDateTime lastSecond = clockOf(secsHourTransDay(doc, secsOf(f)) - 1);
            if (isWorkday(doc, lastSecond) == 0 && f.time().hour() != fh) {
                f = e;
                fClock = secsOf(f);
            }
            const unsigned int sum = unsigned(e.secsTo(f) + first + (n - 1) * daySecs);
            b = truncated(double(sum) - 3600.0 * dayTimeStartToFinishOff(doc, e, f));
        }
    } else {
        b = truncated(double(unsigned(s.secsTo(f))) - 3600.0 * dayTimeStartToFinishOff(doc, s, f));
    }
    const double days = b == 1 ? 0.0 : double(unsigned(b)) / double(daySecs);
    const unsigned int offEnd = secsHourTransDay(doc, fClock);
    const int off = totalDayOff(doc, secsHourTransDay(doc, secsOf(s)), offEnd > 0 ? offEnd - 1 : 0);
    return days > off ? days - off : 0.0;
}

double TLTaskInfo::dayTimeStartToFinishWorkTime(TLDocument *doc, const QDateTime &from, const QDateTime &to)
{
    if (!doc || !doc->m_taskCollection || !(from < to) || !hasWorkingTime(doc))
        return 0.0;
    const int sh = startOrFinishHour(doc, true);
    const int fh = startOrFinishHour(doc, false);
    const qint64 wh = dayWorkTime(doc);
    const QDateTime a = from;
    QDateTime b = snapFinish(doc, to);
    const qint64 n = a.date().daysTo(b.date());
    qint64 total = 0;
    if (n != 0) {
        QDateTime e = atHour(a.date(), fh);
        const qint64 first = a.secsTo(e);
        const double off1 = dayTimeStartToFinishOff(doc, a, e);
        e = atHour(b.date(), sh);
        const QDateTime lastSecond = clockOf(secsHourTransDay(doc, secsOf(b)) - 1);
        if (isWorkday(doc, lastSecond) == 0 && b.time().hour() != fh)
            b = e;
        const unsigned int bTask = secsHourTransDay(doc, secsOf(b));
        const int dayOff = totalDayOff(doc, secsHourTransDay(doc, secsOf(a)), bTask > 0 ? bTask - 1 : 0);
        const qint64 wholeDays = qMax<qint64>(n - 1 - dayOff, 0);
        const unsigned int sum
            = unsigned(e.secsTo(b) + wholeDays * wh * 3600 + truncated(double(unsigned(first)) - 3600.0 * off1));
        total = truncated(double(sum) - 3600.0 * dayTimeStartToFinishOff(doc, e, b));
    } else {
        total = truncated(double(a.secsTo(b)) - 3600.0 * dayTimeStartToFinishOff(doc, a, b));
    }
    double hours = double(unsigned(total)) / 3600.0;
    if (b.time().minute() != 0 && !isWorkTime(doc, b))
        hours = std::trunc(hours);
    return hours;
}

QDateTime TLTaskInfo::removeLastDayOff(TLDocument *doc, const QDateTime &date)
{
    if (!doc)
        return date;
    QDateTime a = date.addSecs(-1);
    // A span of days off is finite: exceptions end and the week has a working day.
    for (int guard = 0; guard < 200000 && isHaveWorkDay(doc) && isWorkday(doc, a) == 0; ++guard)
        a = QDateTime(a.date().addDays(-1), QTime(23, 59, 59));
    return a;
}

QDateTime TLTaskInfo::dateOnDayOff(TLDocument *doc, const QDateTime &date, bool isStart, bool forward)
{
    if (!doc)
        return date;
    QDateTime c = isStart ? date : date.addSecs(-1);
    for (int guard = 0; guard < 200000 && isHaveWorkDay(doc) && isWorkday(doc, c) == 0; ++guard)
        c = c.addDays(forward ? 1 : -1);
    return c;
}

QDateTime TLTaskInfo::getDateTime(const QDateTime &date) { return date.addSecs(-1); }
