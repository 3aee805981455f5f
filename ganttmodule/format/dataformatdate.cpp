// DataFormat: date and duration text. Dates travel as day serials (days since
// 1899-12-30 00:00 local time, the serial date of spreadsheets), durations as days.
#include "format/dataformat.h"
#include "format/dataformat_p.h"

#include <cmath>

using namespace DataFormatPatterns;

namespace {
const double kSecsPerDay = 86400.0;
// Beyond this many seconds from the base no calendar date is meaningful; such
// serials (and NaN) are written as no date rather than overflowing a cast.
const double kMaxSerialSecs = 1.0e14;

// startOfDay is used rather than a fixed 00:00 because some time zones skip midnight on certain
// days.
QDateTime serialBase() { return QDate(1899, 12, 30).startOfDay(); }

// The text parsed by the format, or by the format with a time appended.
QDateTime parseWithTimeRetries(const QString &text, const QString &format)
{
    // fromString has to match the whole text, so a date with a time fails the bare format. With
    // "yyyy-MM-dd", the text "2024-03-01 08:30" is accepted on the first retry, " hh:mm". If every
    // attempt fails the result is invalid, which callers have to check.
    QDateTime dt = QDateTime::fromString(text, format);
    if (dt.isValid())
        return dt;
    for (const char *suffix : { " hh:mm", " hh:mm:ss", " hh" }) {
        dt = QDateTime::fromString(text, format + QLatin1String(suffix));
        if (dt.isValid())
            return dt;
    }
    return dt;
}

// Returns the names inside the first two bracketed tokens, in the order of the format: "[d] [h]"
// gives d and h. Later tokens are ignored.
QStringList unitTokens(const QString &format)
{
    QStringList units;
    QRegularExpressionMatchIterator it = durationToken().globalMatch(format);
    while (it.hasNext() && units.size() < 2) {
        const QString token = it.next().captured();
        units.append(token.mid(1, token.size() - 2));
    }
    return units;
}
} // namespace

// Noon on 1900-01-01 gives 2.5. secsTo counts elapsed seconds and daysToDateString adds them to
// the same base, so a clock change in between cancels out. An invalid date would give 0, a valid
// serial, so callers test validity first.
double DataFormat::dateTimeToDouble(QDateTime dateTime) { return serialBase().secsTo(dateTime) / kSecsPerDay; }

bool DataFormat::daysFromDateString(const QString &text, const QString &format, double &days)
{
    const QDateTime dt = parseWithTimeRetries(text, format);
    // On failure days keeps the value the caller put there.
    if (!dt.isValid())
        return false;
    days = dateTimeToDouble(dt);
    return true;
}

bool DataFormat::dayMinuteFromDateString(const QString &text, const QString &format, double &days, int &minutes)
{
    const QDateTime dt = parseWithTimeRetries(text, format);
    if (!dt.isValid())
        return false;
    const QDateTime base = serialBase();
    // The serial keeps the time of day as its fraction, and minutes gives the same time as minutes
    // since midnight: for 08:30 that is 30600 / 60 = 510.
    days = dateTimeToDouble(dt);
    const qint64 secs = base.secsTo(dt);
    const qint64 wholeDays = base.daysTo(dt);
    // The added hundredth keeps a whole minute from dropping to the one before.
    minutes = static_cast<int>((secs - wholeDays * 86400) / 60.0 + 0.01);
    return true;
}

QString DataFormat::daysToDateString(double days, const QString &format)
{
    // The added tenth of a second puts a serial that falls just short of a whole
    // second on that second.
    const double secs = days * kSecsPerDay + 0.1;
    // The test has to precede the cast below, because converting NaN or a value out of range to an
    // integer is undefined.
    if (!std::isfinite(secs) || std::fabs(secs) > kMaxSerialSecs)
        return QString();
    return serialBase().addSecs(static_cast<qint64>(secs)).toString(format);
}

// The parts are simply added and need not be normalised: 1 day and 12 hours give 1.5, and so do 36
// hours.
double DataFormat::timeToDuration(int days, int hours, int minutes, int seconds)
{
    return days + hours / 24.0 + minutes / 1440.0 + seconds / kSecsPerDay;
}

namespace {
// Rounds toward zero and limits the result to the range of int so that the cast is defined; NaN
// and infinity give 0.
int truncToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(qBound(-2147483647.0, std::trunc(value), 2147483647.0));
}
} // namespace

// Each step takes off the whole part and scales the rest to the next smaller unit: 1.75 gives 1
// day, then 0.75 * 24 = 18 hours. Parts of a negative duration are negative too, so -1.5 is -1 day
// and -12 hours.
void DataFormat::durationToTime(double duration, int &days, int &hours, int &minutes, int &seconds)
{
    days = truncToInt(duration);
    double rest = (duration - days) * 24;
    hours = truncToInt(rest);
    rest = (rest - hours) * 60;
    minutes = truncToInt(rest);
    rest = (rest - minutes) * 60;
    seconds = truncToInt(rest);
}

// Writes the duration in one unit and takes what was written off the caller's value, leaving the
// remainder for the next unit. The units h, mm, d and w write whole counts and leave a remainder;
// hh, dd, ww and ss use up everything, the first three with one decimal. An unknown unit gives an
// empty text and takes nothing.
QString DataFormat::formatDuration(double &duration, const QString &unit)
{
    if (unit == QLatin1String("h")) {
        const double hours = std::trunc(duration * 24);
        duration -= hours / 24;
        return wholeText(hours);
    }
    if (unit == QLatin1String("hh")) {
        const QString text = QString::number(duration * 24, 'f', 1);
        duration = 0;
        return text;
    }
    if (unit == QLatin1String("mm")) {
        const double minutes = std::trunc(duration * 1440);
        duration -= minutes / 1440;
        return wholeText(minutes);
    }
    if (unit == QLatin1String("ss")) {
        const QString text = wholeText(duration * kSecsPerDay);
        duration = 0;
        return text;
    }
    if (unit == QLatin1String("d")) {
        const double days = std::trunc(duration);
        duration -= days;
        return wholeText(days);
    }
    if (unit == QLatin1String("dd")) {
        const QString text = QString::number(duration, 'f', 1);
        duration = 0;
        return text;
    }
    if (unit == QLatin1String("w")) {
        const double weeks = std::trunc(duration / 7);
        duration -= weeks * 7;
        return wholeText(weeks);
    }
    if (unit == QLatin1String("ww")) {
        const QString text = QString::number(duration / 7, 'f', 1);
        duration = 0;
        return text;
    }
    return QString();
}

QString DataFormat::durationToString(double duration, const QString &format)
{
    const QStringList units = unitTokens(format);
    QString text = format;
    // The remainder is carried from token to token: 2.5 days with "[d] d [h] h" writes 2, leaves
    // 0.5 and then writes 12. With "[h]" alone it would be 60.
    double rest = duration;
    // The larger unit must come first for the second one to show a remainder.
    for (const QString &unit : units) {
        const QString token = QLatin1Char('[') + unit + QLatin1Char(']');
        text.replace(token, formatDuration(rest, unit));
    }
    text.remove(QLatin1Char('"'));
    return text;
}

// Reads up to two numbers and pairs them by position with the tokens of the format; words in the
// text are not compared with the units. "2 d 12 h" with "[d] d [h] h" gives 2 + 12 / 24 = 2.5. A
// missing number counts as 0.
double DataFormat::durationFromString(const QString &text, const QString &format)
{
    double a = 0;
    double b = 0;
    const QRegularExpressionMatch first = numberPlain().match(text);
    if (first.hasMatch()) {
        a = first.captured().toDouble();
        const QRegularExpressionMatch second = numberPlain().match(text, first.capturedEnd());
        if (second.hasMatch())
            b = second.captured().toDouble();
    }
    const QStringList units = unitTokens(format);
    const QString u1 = units.value(0);
    const QString u2 = units.value(1);

    // These units are written with a decimal and use up the whole duration, so the fraction is
    // kept and a second number is ignored: 1.5 with "[ww]" is 10.5 days.
    if (u1 == QLatin1String("ww"))
        return a * 7;
    if (u1 == QLatin1String("dd"))
        return a;
    if (u1 == QLatin1String("hh"))
        return a / 24;

    // Kept as doubles so that the divisions in the final sum do not drop fractions.
    double d = 0, h = 0, m = 0, s = 0;
    if (u1 == QLatin1String("w")) {
        d = std::trunc(a * 7);
    } else if (u1 == QLatin1String("d")) {
        d = std::trunc(a);
    } else if (u1 == QLatin1String("h")) {
        if (a <= 24) {
            h = std::trunc(a);
        } else {
            // Splitting long hours into days does not change the sum: 30 becomes 1 day and 6
            // hours.
            d = std::trunc(a / 24);
            h = std::trunc(a - d * 24);
        }
    } else if (u1 == QLatin1String("mm")) {
        m = std::trunc(a);
    } else if (u1 == QLatin1String("ss")) {
        s = std::trunc(a);
    }

    if (u2 == QLatin1String("w"))
        d = std::trunc(d + b * 7);
    else if (u2 == QLatin1String("d"))
        d = std::trunc(d + b);
    else if (u2 == QLatin1String("h"))
        h = std::trunc(h + b);
    else if (u2 == QLatin1String("mm"))
        m = std::trunc(m + b);
    else if (u2 == QLatin1String("ss"))
        s = std::trunc(s + b);

    return d + h / 24 + m / 1440 + s / kSecsPerDay;
}

// Tries the date patterns in table order, each with and without a time, and the first that fits
// wins, so the order decides how an ambiguous text is read. The table is not loaded here, so
// loadLocalize has to have run before. Today's date stands in for empty text only.
QDateTime DataFormat::getDateTimeByDateTimeText(const QString &text, bool todayWhenEmpty)
{
    QDateTime result;
    if (todayWhenEmpty)
        result = QDate::currentDate().startOfDay();
    if (text.isEmpty())
        return result;
    for (const QString &format : qAsConst(s_dateFormats)) {
        result = QDateTime::fromString(text, format);
        if (result.isValid())
            break;
        result = QDateTime::fromString(text, format + QLatin1String(" hh:mm"));
        if (result.isValid())
            break;
    }
    return result;
}
