/*
 * Converts between Microsoft Project date-times or durations and task time, in which the file's
 * working day is stretched over 24 hours. The constructor settles the clock window first, and the
 * mapping relies on that window being longer than zero and no longer than a day. Reading tries a
 * quick parse of the common text form, then a general one, and rounds up; writing truncates, so
 * the two cancel out. workBetween and workBack count on the same scale, date by date, without the
 * noon hour. Instants are unsigned seconds since 1970, while dates and times of day are local.
 */
#include "mspdi/tlmstime.h"

#include "document/tldocument.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>

#include <limits>

namespace {
constexpr unsigned int daySecs = 86400;
constexpr unsigned int noon = 43200;
constexpr unsigned int afterNoonHour = 46800;
constexpr qint64 maxTaskTime = std::numeric_limits<unsigned int>::max();

QString dateTimeText(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QString::asprintf(
        "%04d-%02d-%02dT%02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

// "yyyy-MM-dd": the common form of four-digit years read directly, any other text the
// way QDate reads it, for the same result at a fraction of the cost.
QDate readDate(const QString &text)
{
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        int fields[3] = { 0, 0, 0 };
        const int starts[3] = { 0, 5, 8 };
        const int lengths[3] = { 4, 2, 2 };
        bool digits = true;
        for (int f = 0; f < 3 && digits; ++f) {
            for (int i = starts[f]; i < starts[f] + lengths[f]; ++i) {
                const ushort c = text.at(i).unicode();
                if (c < '0' || c > '9') {
                    digits = false;
                    break;
                }
                fields[f] = fields[f] * 10 + (c - '0');
            }
        }
        // A year below 1000, such as "0999-01-01", is left to the general reading. A day that does
        // not exist gives an invalid QDate, which the callers test.
        if (digits && fields[0] >= 1000)
            return QDate(fields[0], fields[1], fields[2]);
    }
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// "yyyy-MM-ddThh:mm:ss" with a four-digit year, the form nearly every file writes,
// read without splitting it into pieces: the same date and clock seconds as the
// general reading. False for any other text, which then takes the general way.
bool readCommonDateTime(const QString &text, QDate *date, unsigned int *clock)
{
    if (text.size() != 19 || text.at(10) != QLatin1Char('T'))
        return false;
    static const char shape[] = "dddd-dd-ddTdd:dd:dd";
    int value[6] = { 0, 0, 0, 0, 0, 0 };
    int field = 0;
    for (int i = 0; i < 19; ++i) {
        const ushort c = text.at(i).unicode();
        if (shape[i] != 'd') {
            if (c != ushort(shape[i]))
                return false;
            ++field;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        value[field] = value[field] * 10 + (c - '0');
    }
    if (value[0] < 1000)
        return false;
    *date = QDate(value[0], value[1], value[2]);
    *clock = unsigned(value[3] * 3600 + value[4] * 60 + value[5]);
    // True only says that the shape fits: "2024-02-30T99:00:00" gets here with an invalid date and
    // 356400 clock seconds. readDateTime rejects such a date and holds such a clock to the window.
    return true;
}

// Signed, because finishText passes an instant one day back, which can lie before 1970.
QString dateText(qint64 instant)
{
    const QDate d = QDateTime::fromSecsSinceEpoch(instant).date();
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}
} // namespace

TLMsTime::TLMsTime(const QString &startText, const QString &finishText)
{
    m_dayStart = TLTaskInfo::stringTimeToUint(startText);
    m_dayFinish = TLTaskInfo::stringTimeToUint(finishText);
    // The second test keeps the window within 86400 seconds; with a longer one, rounding up on
    // reading and truncating on writing would not cancel out.
    if (m_dayStart >= m_dayFinish || m_dayFinish > daySecs) {
        m_fallback = true;
        m_dayStart = 8 * 3600;
        m_dayFinish = 17 * 3600;
    }
    m_startText = clockText(m_dayStart);
    m_finishText = clockText(m_dayFinish);
    // Needs the settled window, since taskTimeOfDay divides by its length. For 08:00 to 17:00 the
    // noon hour lies at 38400 to 48000 in task time.
    if (m_dayStart <= noon && m_dayFinish >= afterNoonHour) {
        m_noonFrom = taskTimeOfDay(noon);
        m_noonTo = taskTimeOfDay(afterNoonHour);
    }
}

// `clock` must not lie before the day's start, as the subtraction is unsigned. With 08:00 to
// 17:00, 08:00:01 becomes 86400 / 32400 = 2.67, rounded up to 3, which clockOf maps to 1.125 and
// cuts to 1 second past 08:00. Rounded down to 2, it would come back as 08:00:00.
qint64 TLMsTime::taskTimeOfDay(unsigned int clock) const
{
    const quint64 window = m_dayFinish - m_dayStart;
    return qint64((quint64(clock - m_dayStart) * daySecs + window - 1) / window);
}

qint64 TLMsTime::midnightOf(const QDate &date) { return TLLocalDays::at(date, 0); }

// From 36000 to 50400 with the noon hour at 38400 to 48000, the overlap is 9600 and the work 4800.
// Without a noon hour both its limits are 0 and nothing is taken off.
qint64 TLMsTime::workOfDay(qint64 from, qint64 to) const
{
    if (to <= from)
        return 0;
    const qint64 noonOverlap = qMax<qint64>(0, qMin(to, m_noonTo) - qMax(from, m_noonFrom));
    return to - from - noonOverlap;
}

// Adds the rest of the first date, the whole dates between and the last date up to `to`. In an
// 08:00 to 17:00 day, Friday 13:00 to Monday 10:00 gives 38400 for Friday, nothing for a weekend
// that `working` refuses and 19200 for Monday: 57600.
qint64 TLMsTime::workBetween(
    unsigned int from, unsigned int to, const std::function<bool(const QDate &)> &working) const
{
    if (to <= from)
        return 0;
    const QDate first = QDateTime::fromSecsSinceEpoch(from).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(to).date();
    const qint64 fromTod = TLDocument::getUintTime(from);
    const qint64 toTod = TLDocument::getUintTime(to);
    if (first == last)
        return working(first) ? workOfDay(fromTod, toTod) : 0;
    qint64 work = working(first) ? workOfDay(fromTod, daySecs) : 0;
    const qint64 wholeDay = workOfDay(0, daySecs);
    for (QDate d = first.addDays(1); d < last; d = d.addDays(1)) {
        if (working(d))
            work += wholeDay;
    }
    if (working(last))
        work += workOfDay(0, toTod);
    return work;
}

// Walks back date by date until the rest of the work fits into one. With the noon hour at 38400 to
// 48000, a midnight finish and 76800 of work use up the day before: 38400 in its afternoon, 38400
// in its morning, so the result is that day's midnight.
unsigned int TLMsTime::workBack(
    unsigned int finish, qint64 work, const std::function<bool(const QDate &)> &working) const
{
    if (work <= 0)
        return finish;
    QDate date = QDateTime::fromSecsSinceEpoch(finish).date();
    qint64 tod = TLDocument::getUintTime(finish);
    // A finish at midnight ends the day before.
    if (tod == 0) {
        date = date.addDays(-1);
        tod = daySecs;
    }
    const QDate epoch = QDateTime::fromSecsSinceEpoch(0).date();
    for (; date >= epoch; date = date.addDays(-1), tod = daySecs) {
        const qint64 available = working(date) ? workOfDay(0, tod) : 0;
        // Work exactly equal to what the date offers stays on this date and ends at its start.
        if (available < work) {
            work -= available;
            continue;
        }
        // Back through the afternoon, over the noon hour, into the morning.
        if (m_noonTo > m_noonFrom && tod > m_noonFrom) {
            // Zero for an instant inside the noon hour, so the count then goes on from that hour's
            // start.
            const qint64 afternoon = qMax<qint64>(0, tod - m_noonTo);
            if (work <= afternoon) {
                tod -= work;
                work = 0;
            } else {
                work -= afternoon;
                tod = m_noonFrom;
            }
        }
        tod -= work;
        const qint64 midnight = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        // East of UTC the midnight of the first date can lie before instant 0, hence the lower
        // bound.
        return unsigned(qBound<qint64>(0, midnight + tod, maxTaskTime));
    }
    return 0;
}

unsigned int TLMsTime::clockOf(unsigned int timeOfDay) const
{
    // In 64 bits, because the product can reach 86400 * 86400. A time of day past 24 hours is
    // held, so the result never passes the day's finish.
    const quint64 window = m_dayFinish - m_dayStart;
    return m_dayStart + unsigned(window * qMin(timeOfDay, daySecs) / daySecs);
}

QString TLMsTime::startText(unsigned int taskTime) const
{
    const unsigned int tod = TLDocument::getUintTime(taskTime);
    return TLDocument::uintToMicroTimeFormat(taskTime - tod, clockOf(tod));
}

QString TLMsTime::finishText(unsigned int taskTime) const
{
    const unsigned int tod = TLDocument::getUintTime(taskTime);
    if (tod == 0)
        return dateText(qint64(taskTime) - daySecs) + QLatin1Char('T') + m_finishText;
    unsigned int clock = clockOf(tod);
    if (clock > noon && clock < afterNoonHour)
        clock = noon;
    return TLDocument::uintToMicroTimeFormat(taskTime - tod, clock);
}

QString TLMsTime::finishText(unsigned int taskTime, unsigned int start) const
{
    return taskTime <= start ? startText(taskTime) : finishText(taskTime);
}

bool TLMsTime::readDateTime(const QString &text, unsigned int *taskTime) const
{
    QDate date;
    unsigned int clockRead = 0;
    if (!readCommonDateTime(text, &date, &clockRead)) {
        const QStringList parts = text.split(QLatin1Char('T'));
        if (parts.size() != 2)
            return false;
        date = readDate(parts.at(0));
        clockRead = TLTaskInfo::stringTimeToUint(parts.at(1));
    }
    if (!date.isValid())
        return false;
    const qint64 midnight = midnightOf(date);
    // In an 08:00 to 17:00 day, 17:00:00 gets the offset 86400, the next midnight, which
    // finishText turns back into this date and 17:00:00.
    const unsigned int clock = qBound(m_dayStart, clockRead, m_dayFinish);
    const quint64 window = m_dayFinish - m_dayStart;
    // Rounded up: the start rule truncates, so the clock time comes back unchanged.
    const qint64 offset = qint64((quint64(clock - m_dayStart) * daySecs + window - 1) / window);
    const qint64 value = midnight + offset;
    if (value < 0 || value > maxTaskTime)
        return false;
    *taskTime = unsigned(value);
    return true;
}

bool TLMsTime::readDateTimeHeld(const QString &text, unsigned int *taskTime) const
{
    if (readDateTime(text, taskTime))
        return true;
    // readDateTime does not say why it failed, so the date is read again: if it is valid, only the
    // range can have been the reason.
    const QStringList parts = text.split(QLatin1Char('T'));
    const QDate date = parts.size() == 2 ? readDate(parts.at(0)) : QDate();
    if (!date.isValid())
        return false;
    *taskTime = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch() < 0 ? 0u : unsigned(maxTaskTime);
    qWarning().noquote() << QStringLiteral("The date %1 lies outside the dates a task can take; it is held to %2.")
                                .arg(text, startText(*taskTime));
    return true;
}

unsigned int TLMsTime::readDuration(const QString &text)
{
    // "PT8H0M0S", the form every file writes, read in place; parts of up to nine
    // digits cannot overflow, so the result is the general reading's.
    const QChar *c = text.constData();
    const QChar *const end = c + text.size();
    if (text.size() >= 8 && c[0] == QLatin1Char('P') && c[1] == QLatin1Char('T')) {
        c += 2;
        quint64 parts[3] = { 0, 0, 0 };
        const char units[3] = { 'H', 'M', 'S' };
        bool common = true;
        for (int i = 0; i < 3 && common; ++i) {
            const QChar *first = c;
            while (c != end && c->unicode() >= '0' && c->unicode() <= '9' && c - first < 9)
                parts[i] = parts[i] * 10 + (c++->unicode() - '0');
            // A tenth digit stands where the unit letter is expected, so such a text takes the
            // general way.
            common = c != first && c != end && *c == QLatin1Char(units[i]);
            if (common)
                ++c;
        }
        // Eight hours are 28800 seconds, and times 3 that is 86400, one whole day of task time.
        if (common && c == end)
            return unsigned(qMin<quint64>((parts[0] * 3600 + parts[1] * 60 + parts[2]) * 3, maxTaskTime));
    }
    QString t = text;
    t.replace(QLatin1Char('H'), QLatin1Char('S'));
    t.replace(QLatin1Char('M'), QLatin1Char('S'));
    t.replace(QLatin1String("PT"), QLatin1String("S"));
    // "PT8H30M0S" has become "S8S30S0S": piece 0 is empty, and pieces 1 to 3 are hours, minutes
    // and seconds.
    const QStringList parts = t.split(QLatin1Char('S'));
    auto part = [&parts](int i) -> quint64 { return i < parts.size() ? parts.at(i).toUInt() : 0u; };
    const quint64 secs = (part(1) * 3600 + part(2) * 60 + part(3)) * 3;
    return unsigned(qMin<quint64>(secs, maxTaskTime));
}

bool TLMsTime::readClockInstant(const QString &text, unsigned int *instant)
{
    const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
    if (!dt.isValid())
        return false;
    const qint64 secs = dt.toSecsSinceEpoch();
    if (secs < 0 || secs > maxTaskTime)
        return false;
    *instant = unsigned(secs);
    return true;
}

QString TLMsTime::clockText(unsigned int secs)
{
    return QString::asprintf("%02u:%02u:%02u", secs / 3600, secs / 60 % 60, secs % 60);
}

// Invalid until set, which is how nowText knows to ask the clock. s_fixedToday is separate, so
// fixing one leaves the other running.
QDateTime TLMsTime::s_fixedNow;

QString TLMsTime::nowText() { return dateTimeText(s_fixedNow.isValid() ? s_fixedNow : QDateTime::currentDateTime()); }

QDate TLMsTime::s_fixedToday;

QDate TLMsTime::today() { return s_fixedToday.isValid() ? s_fixedToday : QDate::currentDate(); }

// The local clock time, not a remainder of 86400: where local time is an hour ahead of UTC,
// instant 0 gives 3600.
unsigned int TLDocument::getUintTime(unsigned int instant)
{
    return unsigned(QDateTime::fromSecsSinceEpoch(instant).time().msecsSinceStartOfDay() / 1000);
}

QString TLDocument::uintToMicroTimeFormat(unsigned int instant, const QString &timeText, bool useText)
{
    if (!useText)
        return dateTimeText(QDateTime::fromSecsSinceEpoch(instant));
    return dateText(instant) + QLatin1Char('T') + timeText;
}

// Added in 64 bits, so that a midnight near the top of the unsigned range does not wrap.
QString TLDocument::uintToMicroTimeFormat(unsigned int midnight, unsigned int clockSecs)
{
    return dateTimeText(QDateTime::fromSecsSinceEpoch(qint64(midnight) + clockSecs));
}
