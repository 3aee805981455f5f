/*
 * Divides the chart's time axis into numbered minor cells, finds where major periods begin and
 * words the labels of both bands. The constructor fixes the cell count from the collection's date
 * lists; cellAt then turns a number into a Cell, which majorAt, offSpans and minorText take as
 * input. The week scale instead asks weekMajor by cell number, and majorRoom walks the following
 * cells with the same tests to find the room fitMajorText may fill. Count, start hour and cached
 * dates belong to one state of the axis, so a changed axis or working window needs a new object.
 */
#include "chart/charttimescale.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"

#include <QStringList>

#include <climits>

namespace {

// Matched as a whole string: a default format that differs in one character is not shortened by
// the tests below.
const char longWeekdayFormat[] = "dddd,MMMM dd,yyyy";

// The result points into the collection and is null only without one, so callers check the
// collection first and then dereference. Hours and minutes share the day list, since they have no
// list of their own.
const TLAxisDates *dateList(const TLTaskCollection *c, int unit)
{
    if (!c)
        return nullptr;
    switch (unit) {
    case TLTaskInfo::Year:
        return &c->yearDateList;
    case TLTaskInfo::Quarter:
        return &c->quarterDateList;
    case TLTaskInfo::Month:
        return &c->monthDateList;
    case TLTaskInfo::Week:
        return &c->weekDateList;
    default:
        return &c->dayDateList;
    }
}

// True on the first day of months 1, 4, 7 and 10: April gives (4 - 1) % 3 = 0, May gives 1.
bool opensQuarter(const QDate &d) { return d.day() == 1 && (d.month() - 1) % 3 == 0; }

QString localDate(const QDateTime &date, const QString &pattern)
{
    return DataFormat::toLocalDateString(date, pattern);
}

} // namespace

ChartTimescale::ChartTimescale(TLDocument *doc, int minorUnit, int majorUnit, int unitWidth)
    : m_doc(doc)
    , m_collection(doc ? doc->m_taskCollection : nullptr)
    , m_minorUnit(minorUnit)
    , m_majorUnit(majorUnit)
    , m_unitWidth(unitWidth)
{
    // The count stays 0 without a collection, so cellAt answers each number with an invalid cell.
    if (!m_collection)
        return;
    // Relies on Hour and Minute coming after the other units in the enumeration.
    if (m_minorUnit >= TLTaskInfo::Hour) {
        m_startHour = TLTaskInfo::startOrFinishHour(doc, true);
        m_finishHour = TLTaskInfo::startOrFinishHour(doc, false);
        // Only the hours of the working window get cells: from 8 to 17 a day has 9 hour cells or
        // 540 minute cells. A window that does not end after it starts gives 0 per day and so no
        // cells, which also keeps cellAt from dividing by zero.
        const qint64 perDay = qint64(hoursPerDay()) * (m_minorUnit == TLTaskInfo::Minute ? 60 : 1);
        m_cellCount = qint64(m_collection->dayDateList.size()) * perDay;
    } else {
        m_cellCount = dateList(m_collection, m_minorUnit)->size();
    }
}

// A cache of 64 slots picked by the low six bits of the index. Indexes 64 apart, such as 3 and 67,
// share a slot and replace each other, and so do equal indexes of two lists; hence both list and
// index are compared. The index must already be within the list.
QDateTime ChartTimescale::listDate(const TLAxisDates &list, int index) const
{
    MadeDate &made = m_made[index & 63];
    if (made.list != &list || made.index != index) {
        made.list = &list;
        made.index = index;
        made.date = list.at(index);
    }
    return made.date;
}

ChartTimescale::Cell ChartTimescale::cellAt(qint64 number) const
{
    Cell cell;
    if (!m_collection || number < 0 || number >= m_cellCount)
        return cell;
    cell.number = int(number);
    if (m_minorUnit < TLTaskInfo::Hour) {
        cell.date = listDate(*dateList(m_collection, m_minorUnit), int(number));
        return cell;
    }
    // With a window from 8 to 17 on the minute scale, cell 600 is day 600 / 540 = 1, with 60
    // minutes left over: hour 8 + 1 = 9, minute 0.
    const qint64 perHour = m_minorUnit == TLTaskInfo::Minute ? 60 : 1;
    const qint64 perDay = qint64(hoursPerDay()) * perHour;
    const QDateTime day = listDate(m_collection->dayDateList, int(number / perDay));
    const qint64 inDay = number % perDay;
    cell.hour = m_startHour + int(inDay / perHour);
    cell.minute = int(inDay % perHour);
    // The date carries the hour only; the minute has to be read from cell.minute.
    cell.date = QDateTime(day.date(), QTime(cell.hour, 0));
    return cell;
}

QVector<QPair<double, double>> ChartTimescale::offSpans(const Cell &cell) const
{
    QVector<QPair<double, double>> spans;
    if (!cell.valid() || !m_doc || m_minorUnit < TLTaskInfo::Hour)
        return spans;
    const QDate date = cell.date.date();
    // A day off is one span over the whole cell, whatever the hours of the window.
    if (!TLTaskInfo::isWorkday(m_doc, cell.date)) {
        spans.append({ 0.0, 1.0 });
        return spans;
    }
    // Working periods are bounded to the minute, so each minute of the cell is tested at
    // its middle and the runs of minutes off become the spans. The window's own bounds
    // are tested here: the breaks test leaves what lies outside the window to the caller.
    const int windowStart = TLTaskInfo::startOrFinishSecs(m_doc, true);
    const int windowFinish = TLTaskInfo::startOrFinishSecs(m_doc, false);
    const int minutes = m_minorUnit == TLTaskInfo::Minute ? 1 : 60;
    const int first = cell.hour * 3600 + (m_minorUnit == TLTaskInfo::Minute ? cell.minute * 60 : 0);
    int runStart = -1;
    // Runs one step past the last minute: there `off` is false without looking at the time, which
    // closes a run reaching the cell's end and keeps 24:00 out of QTime. A break from 12:15 to
    // 12:45 starts a run at m = 15 and closes it at 45, giving (0.25, 0.75).
    for (int m = 0; m <= minutes; ++m) {
        const int secs = first + m * 60 + 30;
        const bool off = m < minutes
            && (secs < windowStart || secs >= windowFinish
                || !TLTaskInfo::isWorkTime(m_doc, QDateTime(date, QTime::fromMSecsSinceStartOfDay(secs * 1000))));
        if (off && runStart < 0) {
            runStart = m;
        } else if (!off && runStart >= 0) {
            spans.append({ double(runStart) / minutes, double(m) / minutes });
            runStart = -1;
        }
    }
    return spans;
}

// Looks at the date alone, so every hour of an opening day passes and majorAt has to pick one of
// them. Weeks open on Monday.
bool ChartTimescale::dayOpensMajor(const QDate &d) const
{
    switch (m_majorUnit) {
    case TLTaskInfo::Year:
        return d.day() == 1 && d.month() == 1;
    case TLTaskInfo::Quarter:
        return opensQuarter(d);
    case TLTaskInfo::Month:
        return d.day() == 1;
    case TLTaskInfo::Week:
        return d.dayOfWeek() == 1;
    case TLTaskInfo::Day:
        return true;
    default:
        return false;
    }
}

ChartTimescale::MajorKind ChartTimescale::dayMajorKind() const
{
    return m_majorUnit == TLTaskInfo::Year ? MajorYearDate : MajorMoreDate;
}

// Coarse scales test the month of the cell's date, finer ones ask dayOpensMajor. A pairing of
// units not handled here gets no label.
ChartTimescale::MajorKind ChartTimescale::majorAt(const Cell &cell) const
{
    if (!cell.valid())
        return NoMajor;
    const QDate d = cell.date.date();
    switch (m_minorUnit) {
    case TLTaskInfo::Year:
        return m_majorUnit == TLTaskInfo::Year ? MajorYear : NoMajor;
    case TLTaskInfo::Quarter:
        return m_majorUnit == TLTaskInfo::Year && d.month() == 1 ? MajorYearDate : NoMajor;
    case TLTaskInfo::Month:
        if (m_majorUnit == TLTaskInfo::Quarter)
            return opensQuarter(d) ? MajorMoreDate : NoMajor;
        return m_majorUnit == TLTaskInfo::Year && d.month() == 1 ? MajorYearDate : NoMajor;
    case TLTaskInfo::Week:
        return NoMajor;
    case TLTaskInfo::Day:
        return m_majorUnit < TLTaskInfo::Day && dayOpensMajor(d) ? dayMajorKind() : NoMajor;
    case TLTaskInfo::Hour:
        // All hour cells of a day share its date, so only the first of the window may carry the
        // label; otherwise each hour would repeat it.
        return cell.hour == m_startHour && m_majorUnit <= TLTaskInfo::Day && dayOpensMajor(d) ? dayMajorKind()
                                                                                              : NoMajor;
    case TLTaskInfo::Minute:
        if (cell.minute != 0)
            return NoMajor;
        if (m_majorUnit == TLTaskInfo::Hour)
            return MajorHour;
        return cell.hour == m_startHour && m_majorUnit <= TLTaskInfo::Day && dayOpensMajor(d) ? dayMajorKind()
                                                                                              : NoMajor;
    default:
        return NoMajor;
    }
}

// Writes `boundary` and `x` only when it returns true. Majors finer than a month are refused: from
// months up at most one boundary falls within a week, so looking at the first later one is enough.
bool ChartTimescale::weekMajor(qint64 number, QDateTime *boundary, int *x) const
{
    if (m_minorUnit != TLTaskInfo::Week || m_majorUnit > TLTaskInfo::Month || !m_collection)
        return false;
    const TLAxisDates &weeks = m_collection->weekDateList;
    if (number < 0 || number >= weeks.size())
        return false;
    const TLAxisDates &bounds = *dateList(m_collection, m_majorUnit);
    const int i = int(number);
    const QDateTime wi = listDate(weeks, i);
    const qint64 w = weeks.secsAt(i);
    // The boundaries in order: those not later than the week first. The first of them
    // labels the week itself when the week opens a major period.
    const int later = bounds.upperBound(w);
    if (later > 0 && dayOpensMajor(wi.date())) {
        *boundary = wi;
        *x = m_unitWidth * i;
        return true;
    }
    if (later == bounds.size())
        return false;
    const qint64 a = qint64(m_collection->rangeStart);
    const qint64 b = bounds.secsAt(later);
    // A boundary inside this week is placed in proportion between the axis start and
    // the next week (the week's own date for the last week); an axis that starts on
    // that date leaves nothing to divide by and gets no label.
    qint64 span;
    qint64 cells;
    if (i + 1 < weeks.size()) {
        const qint64 next = weeks.secsAt(i + 1);
        // A boundary on or after the next week's date is left to that week's own call, so it is
        // not labelled twice.
        if (b >= next)
            return false;
        // With 60-pixel weeks starting at the axis start, a boundary on day 17 lies in week 2
        // (days 14 to 20): 60 * 3 * 17 / 21 gives x = 145, between the cell's edges at 120 and
        // 180.
        span = next - a;
        cells = i + 1;
    } else {
        span = w - a;
        cells = i;
    }
    if (span <= 0)
        return false;
    *boundary = listDate(bounds, later);
    *x = int(double(m_unitWidth) * double(cells) * double(b - a) / double(span));
    return true;
}

int ChartTimescale::majorRoom(qint64 number, int x, int limit) const
{
    // Looks no further than a text of `limit` pixels could reach: limit 100 at 20 pixels a cell
    // gives 7 cells. The two extra cover a week label that starts partway into its cell; qMax
    // keeps a zero width from dividing.
    const qint64 reach = limit / qMax(1, m_unitWidth) + 2;
    for (qint64 j = number + 1; j < m_cellCount && j <= number + reach; ++j) {
        int nx = 0;
        if (m_minorUnit == TLTaskInfo::Week) {
            QDateTime boundary;
            if (!weekMajor(j, &boundary, &nx))
                continue;
        } else if (majorAt(cellAt(j)) != NoMajor) {
            // Multiplied in 64 bits and capped, as the minute cells of a long axis can pass the
            // range of int.
            nx = int(qMin<qint64>(j * m_unitWidth, INT_MAX));
        } else {
            continue;
        }
        // With 20-pixel cells and the next major three cells on, the room is 60. A next label
        // placed left of x gives 0 rather than a negative room.
        return qBound(0, nx - x, limit);
    }
    return limit;
}

QString ChartTimescale::fitMajorText(const std::function<QString(const QDateTime &)> &text, const QDateTime &date,
    int room, const std::function<int(const QString &)> &width,
    const std::function<QString(const QString &, int)> &elide)
{
    // Measures the form on the same day of all twelve months, because month names differ in width.
    // The day is cut to the month's length, so the 31st is measured as the 28th or 29th in
    // February.
    const auto fitsEveryMonth = [&](const std::function<QString(const QDateTime &)> &form) {
        const QDate d = date.date();
        for (int month = 1; month <= 12; ++month) {
            const QDate other(d.year(), month, qMin(d.day(), QDate(d.year(), month, 1).daysInMonth()));
            if (width(form(QDateTime(other, date.time()))) > room)
                return false;
        }
        return true;
    };
    if (fitsEveryMonth(text))
        return text(date);
    // A month's opening keeps its month and year; another boundary keeps its day.
    const bool opensMonth = date.date().day() == 1 && date.time() == QTime(0, 0);
    const QStringList shorter = opensMonth
        ? QStringList { QStringLiteral("MMM yyyy"), QStringLiteral("MMM yy"), QStringLiteral("MMM") }
        : QStringList { QStringLiteral("MMM d"), QStringLiteral("d") };
    // Ordered from longest to shortest, so the first that fits drops the least.
    for (const QString &pattern : shorter) {
        const auto form = [&pattern](const QDateTime &d) { return localDate(d, pattern); };
        if (fitsEveryMonth(form))
            return form(date);
    }
    // When even the shortest form is too wide, the full text is elided, not the short one.
    return elide(text(date), room);
}

QString ChartTimescale::shortDefaultFormat()
{
    const QString format = DataFormat::deftDateFormat();
    if (format == QLatin1String(longWeekdayFormat) && TLVersion::s_locale == QLocale(QLocale::English))
        return QStringLiteral("ddd,MMM dd,yyyy");
    return format;
}

// Widths 20, 60 and 100 select the form; what another width gives depends on the unit, and for
// months it is an empty text. The cell must be valid: the quarter scale would write Q4 even for a
// null date.
QString ChartTimescale::minorText(int minorUnit, int unitWidth, const Cell &cell)
{
    const QDateTime &d = cell.date;
    switch (minorUnit) {
    case TLTaskInfo::Year:
        if (unitWidth == 60)
            return d.toString(QStringLiteral("yyyy"));
        if (unitWidth == 100)
            return localDate(d, shortDefaultFormat());
        return d.toString(QStringLiteral("yy"));
    case TLTaskInfo::Quarter:
        switch (d.date().month()) {
        case 1:
            return QStringLiteral("Q1");
        case 4:
            return QStringLiteral("Q2");
        case 7:
            return QStringLiteral("Q3");
        default:
            return QStringLiteral("Q4");
        }
    case TLTaskInfo::Month:
        if (unitWidth == 20)
            return QString::number(d.date().month());
        if (unitWidth == 60)
            return localDate(d, QStringLiteral("MMM"));
        if (unitWidth == 100)
            return localDate(d, QStringLiteral("MMM-yyyy"));
        return QString();
    case TLTaskInfo::Week:
    case TLTaskInfo::Day:
        if (unitWidth == 20)
            return QString::number(d.date().day());
        if (unitWidth == 60)
            return localDate(d, QStringLiteral("MMM dd"));
        return localDate(d, shortDefaultFormat());
    case TLTaskInfo::Hour:
        return QString::number(cell.hour);
    case TLTaskInfo::Minute:
        return QString::number(cell.minute);
    default:
        return QString();
    }
}

// Without the date only the year is written, in two digits at width 20. With it the default date
// format is used, its weekday and month shortened only for 20-pixel quarters and, unlike
// shortDefaultFormat, whatever the locale.
QString ChartTimescale::majorYearText(const QDateTime &date, int unitWidth, bool withDate, int docMinorUnit)
{
    if (!withDate)
        return date.toString(unitWidth == 20 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
    QString format = DataFormat::deftDateFormat();
    if (format == QLatin1String(longWeekdayFormat) && unitWidth == 20 && docMinorUnit == TLTaskInfo::Quarter)
        format = QStringLiteral("ddd,MMM dd,yyyy");
    return localDate(date, format);
}

QString ChartTimescale::majorMoreText(const QDateTime &date, int unitWidth, int docMinorUnit, int docMajorUnit)
{
    QString format = DataFormat::deftDateFormat();
    if (format == QLatin1String(longWeekdayFormat) && unitWidth == 20 && docMinorUnit == TLTaskInfo::Week
        && docMajorUnit == TLTaskInfo::Month)
        format = QStringLiteral("ddd,MMM dd,yyyy");
    // Narrow month cells lose one M and a leading weekday: "dddd,MMMM dd,yyyy" becomes "dddd,MMM
    // dd,yyyy", and dropping the five characters "dddd," leaves "MMM dd,yyyy".
    if (docMinorUnit == TLTaskInfo::Month && unitWidth == 20 && format.contains(QLatin1String("MMMM"))
        && format.contains(QLatin1String("yyyy"))) {
        format.remove(format.indexOf(QLatin1Char('M')), 1);
        if (format.startsWith(QLatin1Char('d')))
            format.remove(0, 5);
    }
    return localDate(date, format);
}

// Expects the date as cellAt makes it, already set to the cell's hour, so the time reads as a full
// hour such as 09:00.
QString ChartTimescale::majorHourText(const QDateTime &dateTime)
{
    return localDate(dateTime, DataFormat::deftDateFormat() + QStringLiteral(" hh:mm"));
}
