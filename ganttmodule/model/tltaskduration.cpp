// Durations by unit and the walk of task time by an amount of working time.
#include "tltaskinfo.h"

#include "tldocument.h"
#include "tltaskcollection.h"
#include "tlworkdayindex.h"

#include <cmath>
#include <limits>

namespace {
constexpr qint64 maxTime = std::numeric_limits<unsigned int>::max();
constexpr double oneMinute = 1.0 / 60.0;
// Each pass moves by the remaining error, so a handful suffice; the bound only
// guards against working time that the error can never reach.
constexpr int maxPasses = 64;

QDateTime clockOf(qint64 secs) { return QDateTime::fromSecsSinceEpoch(qBound<qint64>(0, secs, maxTime)); }

unsigned int secsOf(const QDateTime &dt) { return unsigned(qBound<qint64>(0, dt.toSecsSinceEpoch(), maxTime)); }

qint64 roundHalfAway(double value) { return std::isfinite(value) ? qint64(std::round(value)) : 0; }

int weekWorkDays(TLDocument *doc)
{
    int days = 0;
    for (int day = 1; day <= 7; ++day)
        days += doc->isWorkDayOfWeek(day) ? 1 : 0;
    return days;
}

// Moves by d hours of working time: whole working days as dates, the rest as clock seconds.
QDateTime stepHours(const QDateTime &c, double d, double wh)
{
    const qint64 days = qint64(std::trunc(d / wh));
    const double rest = std::fmod(std::trunc(d), wh) + (d - std::trunc(d));
    return c.addDays(days).addSecs(qint64(std::trunc(rest * 3600.0)));
}

QDateTime withHour(const QDateTime &c, const QDate &date, int hour)
{
    return QDateTime(date, QTime(qBound(0, hour, 23), c.time().minute(), c.time().second()));
}
} // namespace

unsigned int TLTaskInfo::durationSecs(TLDocument *doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    if (!doc || start >= finish)
        return 0;
    // Both are instants: the seconds between them need no local date-times.
    const qint64 elapsed
        = TLWorkdayIndex::s_literalWalks ? clockOf(start).secsTo(clockOf(finish)) : qint64(finish) - qint64(start);
    // A week of seven days off has no working time to count.
    if (!isHaveWorkDay(doc) || unit <= Month)
        return unsigned(qBound<qint64>(0, elapsed, maxTime));
    const double days = totalWorkDays(doc, start, finish, unit);
    if (unit == Week || unit == Day)
        return unsigned(qBound<qint64>(0, qint64(std::trunc(days * 86400.0)), maxTime));
    const qint64 daySecs = dayWorkSecs(doc);
    // Whole hours keep the product in the order it has always been taken in.
    const double secs = daySecs % 3600 == 0 ? days * double(daySecs / 3600) * 3600.0 : days * double(daySecs);
    return unsigned(qBound<qint64>(0, roundHalfAway(secs), maxTime));
}

double TLTaskInfo::getDurationValue(TLDocument *doc, unsigned int secs, int unit)
{
    if (!doc)
        return 0.0;
    double perUnit = 0.0;
    switch (unit) {
    case Year:
        perUnit = 31536000.0;
        break;
    case Quarter:
        perUnit = 7776000.0;
        break;
    case Month:
        perUnit = 2592000.0;
        break;
    case Week: {
        const int days = weekWorkDays(doc);
        perUnit = days > 0 ? days * 86400.0 : 604800.0;
        break;
    }
    case Day:
        perUnit = 86400.0;
        break;
    case Hour:
        perUnit = 3600.0;
        break;
    case Minute:
        perUnit = 60.0;
        break;
    default:
        return 0.0;
    }
    return double(secs) / perUnit;
}

double TLTaskInfo::getDurValueByTaskInfo(TLDocument *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    unsigned int a = durationSecs(doc, task->Start, task->Finish, task->DurationUnits);
    if (a == 1)
        a = 0;
    unsigned int gaps = 0;
    const QList<unsigned int> &points = task->SplitPointList;
    for (int i = points.size() - 1; i >= 1; i -= 2) {
        if (points.at(i - 1) != 0 && points.at(i) != 0)
            gaps += durationSecs(doc, points.at(i - 1), points.at(i), task->DurationUnits);
    }
    return getDurationValue(doc, a - gaps, int(task->DurationUnits));
}

unsigned int TLTaskInfo::backwardsDateTime(TLDocument *doc, unsigned int taskTime, double v, unsigned int unit)
{
    // Without working time there is nothing to walk: the time stays where it is.
    if (!doc || v == 0.0 || !std::isfinite(v) || !doc->m_taskCollection || !hasWorkingTime(doc) || unit > Minute)
        return taskTime;
    const int sh = startOrFinishHour(doc, true);
    const int fh = startOrFinishHour(doc, false);
    // The day's working hours and window to the minute; the whole hours only shape the
    // first guesses of the walk, which the measured working time then corrects.
    const double win = double(startOrFinishSecs(doc, false) - startOrFinishSecs(doc, true)) / 3600.0;
    const double wh = double(dayWorkSecs(doc)) / 3600.0;
    const int whole = qMax(1, int(dayWorkSecs(doc) / 3600));
    const int k = weekWorkDays(doc);

    // First step, in task time: the bulk of the move.
    QDateTime c = clockOf(taskTime);
    double fraction = 0.0;
    switch (unit) {
    case Year:
        c = c.addDays(qint64(std::trunc(v * 365)));
        break;
    case Quarter:
        c = c.addDays(qint64(std::trunc(v * 90)));
        break;
    case Month:
        c = c.addDays(qint64(std::trunc(v * 30)));
        break;
    case Week: {
        const double d = (k > 0 ? k : 7) * v;
        c = c.addDays(qint64(std::trunc(d)));
        fraction = d - std::trunc(d);
        break;
    }
    case Day:
        c = c.addDays(qint64(std::trunc(v)));
        fraction = v - std::trunc(v);
        break;
    case Hour:
        c = c.addDays(qint64(std::trunc(v / wh)));
        fraction = (std::fmod(std::trunc(v), wh) + (v - std::trunc(v))) / win;
        break;
    case Minute:
        c = c.addDays(qint64(std::trunc(v / (wh * 60.0))));
        fraction = (std::fmod(std::trunc(v), wh * 60.0) + (v - std::trunc(v))) / (win * 60.0);
        break;
    }
    if (fraction != 0.0)
        c = c.addSecs(roundHalfAway(fraction * 86400.0));
    if (unit <= Month)
        return secsOf(c);

    // Then refined in clock time until the working hours match the target.
    // The target in exact working hours: a day of 08:00-12:30 is 4.5 hours, not 4.
    const double dayHours = double(dayWorkSecs(doc)) / 3600.0;
    double target = v;
    if (unit == Minute)
        target = v / 60.0;
    else if (unit == Day)
        target = v * dayHours;
    else if (unit == Week)
        target = dayHours * k * v;
    target = std::fabs(target);
    const QDateTime a = clockOf(secsDayTransHour(doc, taskTime));
    c = clockOf(secsDayTransHour(doc, secsOf(c)));
    auto measure
        = [doc](const QDateTime &from, const QDateTime &to) { return dayTimeStartToFinishWorkTime(doc, from, to); };
    auto advance = [&](QDateTime from, double d) {
        if (from.time().hour() == fh)
            from = withHour(from, from.date().addDays(1), sh);
        QDateTime next = stepHours(from, d, wh);
        const int hour = next.time().hour();
        if (hour > fh) {
            const int e = hour - fh;
            next = withHour(next, next.date().addDays(e / whole + 1), (e % whole) + sh);
        } else if (hour == fh && next.time().minute() > 0) {
            next = withHour(next, next.date().addDays(1), sh);
        }
        return clockOf(TLTaskCollection::addFinishOnDayOff(doc, secsOf(next), false));
    };

    if (v >= 0) {
        c = clockOf(TLTaskCollection::addFinishOnDayOff(doc, secsOf(c), false));
        double w = measure(a, c);
        for (int pass = 0; pass < maxPasses && w > target; ++pass) {
            const double d = target - w;
            if (std::fabs(d) < oneMinute)
                break;
            c = stepHours(c, d, wh);
            if (c.time().hour() < sh)
                c = withHour(c, c.date().addDays(-1), c.time().hour() + (fh - sh));
            c = clockOf(TLTaskCollection::reduceFinishOnDayOff(doc, secsOf(c), false));
            w = measure(a, c);
        }
        for (int pass = 0; pass < maxPasses && w < target; ++pass) {
            const double d = target - w;
            if (std::fabs(d) < oneMinute)
                break;
            if (c.time().hour() == fh)
                c = withHour(c, c.date().addDays(1), sh);
            const QDateTime p = c;
            c = advance(c, d);
            w += measure(p, c);
        }
        return TLTaskCollection::reduceFinishOnDayOff(doc, secsHourTransDay(doc, secsOf(c)), true);
    }

    c = clockOf(TLTaskCollection::moveBackOneDayStartOnDayOff(doc, secsOf(c), false));
    double w = measure(c, a);
    for (int pass = 0; pass < maxPasses && w > target; ++pass) {
        const double d = w - target;
        if (d < oneMinute)
            break;
        c = advance(c, d);
        w = measure(c, a);
    }
    for (int pass = 0; pass < maxPasses && w < target; ++pass) {
        const double d = target - w;
        if (d < oneMinute)
            break;
        const QDateTime p = c;
        c = stepHours(c, -d, wh);
        const int hour = c.time().hour();
        if (hour < sh) {
            const int e = sh - hour;
            c = withHour(c, c.date().addDays(-(e / whole + 1)), fh - (e % whole));
        } else if (hour == fh && c.time().minute() > 0) {
            c = withHour(c, c.date().addDays(1), sh);
        }
        c = clockOf(TLTaskCollection::moveBackOneDayStartOnDayOff(doc, secsOf(c), false));
        w += measure(c, p);
    }
    return TLTaskCollection::moveBackOneDayStartOnDayOff(doc, secsHourTransDay(doc, secsOf(c)), true);
}
