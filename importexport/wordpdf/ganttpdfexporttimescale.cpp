// The timescale of the PDF chart: the five date lists, the unit, the axis and the frame.
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tltaskinfo.h"
#include "wordpdf/ganttpdfexport.h"
#include "wordpdf/ganttpdfexport_p.h"

#include <algorithm>

namespace {

QDateTime midnight(const QDate &date) { return QDateTime(date, QTime(0, 0)); }

QString dateText(const QDateTime &date, const QString &pattern) { return DataFormat::toLocalDateString(date, pattern); }

} // namespace

// Walks the days from start to finish once and puts each into every list it opens. From 10 March
// to 5 April 2024 that makes 27 days, Mondays from 11 March to 1 April, one month and one quarter
// from 1 April, and no year. adjustDateListHeadTail then adds the units that began earlier.
void GanttPdfExport::createTaskTableTitleDateList()
{
    m_years.clear();
    m_quarters.clear();
    m_months.clear();
    m_weeks.clear();
    m_days.clear();
    // Reduced to local dates, so the day of the finish is included whatever its hour.
    const QDate first = QDateTime::fromSecsSinceEpoch(qint64(m_minStart)).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(qint64(m_maxFinish)).date();
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1)) {
        const QDateTime entry = midnight(day);
        if (day.day() == 1) {
            // Nested, because 1 January also opens a quarter and a month and has to be in all
            // three lists.
            if (day.month() == 1)
                m_years.append(entry);
            if ((day.month() - 1) % 3 == 0)
                m_quarters.append(entry);
            m_months.append(entry);
        }
        if (day.dayOfWeek() == 1)
            m_weeks.append(entry);
        m_days.append(entry);
    }
}

// Puts one earlier entry before a list whose first unit begins after the start: for 10 March, 1
// March goes before 1 April and Monday 4 March before 11 March. It belongs after
// createTaskTableTitleDateList and before setTaskTableUnit, which counts the entries. Run it once
// for each build of the lists, since a second run would prepend yet another unit.
void GanttPdfExport::adjustDateListHeadTail()
{
    const QDate start = QDateTime::fromSecsSinceEpoch(qint64(m_minStart)).date();
    const auto head = [&start](QVector<QDateTime> &list, int months, int days) {
        // An empty list stays empty, as it has no entry to step back from. The day list is left
        // out below because it begins at the start date anyway.
        if (list.isEmpty() || list.first().date() == start)
            return;
        const QDate first = list.first().date();
        list.prepend(midnight(months ? first.addMonths(-months) : first.addDays(-days)));
    };
    head(m_years, 12, 0);
    head(m_quarters, 3, 0);
    head(m_months, 1, 0);
    head(m_weeks, 0, 7);
}

// Hours have no list of their own and use the days. The reference points into a member, so it
// follows any rebuilding of the lists.
const QVector<QDateTime> &GanttPdfExport::unitList() const
{
    switch (m_unit) {
    case TLTaskInfo::Year:
        return m_years;
    case TLTaskInfo::Quarter:
        return m_quarters;
    case TLTaskInfo::Month:
        return m_months;
    case TLTaskInfo::Week:
        return m_weeks;
    default:
        return m_days;
    }
}

// Picks the unit from the lengths of the date lists, then derives the axis and the width of one
// unit from it. timeX, cellMiddleX and the frame depend on these values, so this has to come
// before any drawing on the chart.
void GanttPdfExport::setTaskTableUnit()
{
    const int q = m_quarters.size();
    const int m = m_months.size();
    const int w = m_weeks.size();
    const int d = m_days.size();
    const double hours = workHours();
    double n = d;
    // The coarse units are tried first. 20 to 60 quarters give quarters and more give years;
    // otherwise 15 months or more give months, 10 weeks or more give weeks, and anything shorter
    // gives days.
    if (3 * q > 59) {
        m_unit = q < 61 ? TLTaskInfo::Quarter : TLTaskInfo::Year;
        n = q < 61 ? q : m_years.size();
    } else if (m > 14) {
        m_unit = TLTaskInfo::Month;
        n = m;
    } else if (7 * w > 63) {
        m_unit = TLTaskInfo::Week;
        n = w;
    } else {
        m_unit = TLTaskInfo::Day;
        if (m_hasHourUnits) {
            // The second taken off the finish keeps a task that ends at midnight from counting the
            // day after it.
            const qint64 k = QDateTime::fromSecsSinceEpoch(qint64(m_minStart))
                                 .date()
                                 .daysTo(QDateTime::fromSecsSinceEpoch(qint64(m_maxFinish - 1)).date());
            // At most seven days and 59 hour cells: a window of 8 hours allows all seven days
            // (56), one of 9 hours only six (54).
            if (k <= 6 && (k + 1) * hours <= 59) {
                m_unit = TLTaskInfo::Hour;
                n = d * hours;
            }
        }
    }
    const QVector<QDateTime> &list = unitList();
    // Written as a negation so that it also stops a value that is not a number. Axis and unit
    // width then keep their earlier values.
    if (list.isEmpty() || !(n > 0))
        return;
    // The start of the first unit, which may lie before the first task.
    m_axisStart = unsigned(list.first().toSecsSinceEpoch());
    const QDate last = list.last().date();
    // The axis ends where the last unit ends and not where it begins: with months, a last entry of
    // 1 April gives 1 May.
    switch (m_unit) {
    case TLTaskInfo::Year:
        m_axisEnd = unsigned(midnight(last.addMonths(12)).toSecsSinceEpoch());
        break;
    case TLTaskInfo::Quarter:
        m_axisEnd = unsigned(midnight(last.addMonths(3)).toSecsSinceEpoch());
        break;
    case TLTaskInfo::Month:
        m_axisEnd = unsigned(midnight(last.addMonths(1)).toSecsSinceEpoch());
        break;
    case TLTaskInfo::Week:
        m_axisEnd = unsigned(midnight(last.addDays(7)).toSecsSinceEpoch());
        break;
    case TLTaskInfo::Day:
        m_axisEnd = unsigned(midnight(last.addDays(1)).toSecsSinceEpoch());
        break;
    default:
        // A placeholder: on the hour axis positions come from getHourPosXFromTimeSecs, which
        // doesn't use the axis ends.
        m_axisEnd = UINT_MAX;
        break;
    }
    m_unitWidth = double(m_chartWidth) / n;
}

// Tries the patterns from long to short and takes the first that leaves 6 free in a unit; the
// shortest is returned without measuring. It also leaves the font at size 9, on which drawSubDate
// and drawSubDateHour depend.
QString GanttPdfExport::getSubDateFormat()
{
    if (m_cairo) {
        selectFont(m_fontFamily);
        cairo_set_font_size(m_cairo, 9);
    }
    QStringList candidates;
    switch (m_unit) {
    case TLTaskInfo::Year:
        // Years have just one pattern, so nothing needs measuring.
        return QStringLiteral("yy");
    case TLTaskInfo::Quarter:
    case TLTaskInfo::Month:
        candidates = QStringList { QStringLiteral("MMM-yyyy"), QStringLiteral("MMM"), QStringLiteral("M") };
        break;
    case TLTaskInfo::Week:
    case TLTaskInfo::Day:
        candidates = QStringList { DataFormat::deftDateFormat(), QStringLiteral("MMM dd"), QStringLiteral("d") };
        break;
    default:
        return QString();
    }
    // December and a day of two digits make a long sample, so that other dates are likely to fit
    // as well.
    const QDateTime sample = midnight(QDate(2022, 12, 22));
    for (int i = 0; i < 2; ++i) {
        if (!m_cairo || PdfDraw::textWidth(m_cairo, dateText(sample, candidates.at(i))) <= m_unitWidth - 6)
            return candidates.at(i);
    }
    return candidates.last();
}

// Spreads the time evenly over the chart width: with 10 days on 600 units from 300, two and a half
// days in lie at 450. The difference is unsigned, so t must not be before m_axisStart.
double GanttPdfExport::getPosXFromTimeSecs(unsigned int t) const
{
    const unsigned int span = m_axisEnd - m_axisStart;
    if (span == 0)
        return m_chartLeft;
    return m_chartLeft + double(t - m_axisStart) * m_chartWidth / double(span);
}

// Places a time by whole days, each as wide as the working window, plus the hours into that day.
// With 9 hours a day from 8:30, 10:45 on the third day gives 18 + 2.25 = 20.25 cells.
double GanttPdfExport::getHourPosXFromTimeSecs(unsigned int t) const
{
    if (m_days.isEmpty())
        return m_chartLeft;
    const double hours = workHours();
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(qint64(TLTaskInfo::secsDayTransHour(m_doc, t)));
    const qint64 k = m_days.first().date().daysTo(clock.date());
    // Counted from the window's start to the minute, so that a window opening at 8:30
    // puts 8:30 at the day's left edge; time outside the window sits on its edges.
    const int secs = clock.time().msecsSinceStartOfDay() / 1000 - m_workStartSecs;
    double offset = 0.0;
    if (secs > m_workEndSecs - m_workStartSecs)
        offset = hours;
    else if (secs >= 0)
        offset = secs / 3600 + (secs % 3600) / 60 / 60.0;
    return m_chartLeft + (hours * k + offset) * m_unitWidth;
}

// Where an hour cell begins, in hours from the opening of the window. With a window from 8:30,
// cell 1 begins at 9:00 and so at 0.5. Cell 0 is set to zero because its full hour, 8:00, would
// give -0.5.
double GanttPdfExport::hourCellStart(int cell) const
{
    return cell <= 0 ? 0.0 : ((m_workStartHour + cell) * 3600 - m_workStartSecs) / 3600.0;
}

double GanttPdfExport::timeX(unsigned int t) const
{
    return m_unit == TLTaskInfo::Hour ? getHourPosXFromTimeSecs(t) : getPosXFromTimeSecs(t);
}

double GanttPdfExport::cellMiddleX(unsigned int finish) const
{
    // The day list would give hour cells of the first days, far from the finish: on the
    // hour axis a milestone sits at its moment.
    if (m_unit == TLTaskInfo::Hour)
        return getHourPosXFromTimeSecs(finish);
    const QVector<QDateTime> &list = unitList();
    const QDateTime f = QDateTime::fromSecsSinceEpoch(qint64(finish));
    int j = 1;
    // The number of entries before the finish is also the number of its cell, counted from 1. With
    // days from 1 to 3 May, 2 May 17:00 gives 2, and so does 3 May 0:00, as a finish at midnight
    // belongs to the day it closes. A finish within the last unit gets the last cell.
    if (list.size() >= 2) {
        const auto it = std::lower_bound(list.begin(), list.end(), f);
        const int i = int(it - list.begin());
        j = (i >= 1 && i < list.size()) ? i : list.size();
    }
    return m_chartLeft + (j - 0.5) * m_unitWidth;
}

// Paints from back to front: head, free days, row lines, then the lower dates with their vertical
// lines and the upper dates. The shading is opaque, so drawn any later it would hide the lines.
void GanttPdfExport::drawTaskTableFrame()
{
    if (!m_doc || !m_cairo)
        return;
    cairo_t *cr = m_cairo;
    const int rows = qMax(0, qMin((m_pageHeight - 200) / 24, m_rowCount - m_rowsDone));
    drawTaskTableHead();

    const bool hourly = m_unit == TLTaskInfo::Hour;
    const QVector<QDateTime> *upper = &m_days;
    const QVector<QDateTime> *lower = &m_days;
    switch (m_unit) {
    case TLTaskInfo::Year:
        upper = &m_years;
        lower = &m_years;
        break;
    case TLTaskInfo::Quarter:
        upper = &m_years;
        lower = &m_quarters;
        break;
    case TLTaskInfo::Month:
        upper = &m_quarters;
        lower = &m_months;
        break;
    case TLTaskInfo::Week:
        upper = &m_months;
        lower = &m_weeks;
        break;
    case TLTaskInfo::Day:
        upper = &m_weeks;
        lower = &m_days;
        break;
    default:
        break;
    }
    const double hours = workHours();
    // One entry of the day list covers a whole working day of cells on the hour axis, but a single
    // cell elsewhere.
    const double perEntry = hourly ? hours : 1.0;
    const double bodyHeight = rows * 24 + 0.5;

    PdfDraw::setColor(cr, m_doc->themeColor(5));
    if (hourly || m_unit == TLTaskInfo::Day) {
        const double cell = m_unitWidth * perEntry;
        for (int i = 0; i < m_days.size(); ++i) {
            // Half a unit wider on each side, so that neighbouring free days join without a light
            // seam.
            if (!TLTaskInfo::isWorkday(m_doc, m_days.at(i)))
                cairo_rectangle(cr, m_chartLeft + i * cell - 0.5, 120, cell + 1, bodyHeight);
        }
        cairo_fill(cr);
    } else if (m_unit == TLTaskInfo::Week) {
        QList<unsigned int> offDays;
        TLTaskInfo::onWeekWorkDays(m_doc, offDays, false);
        for (int i = 0; i < m_weeks.size(); ++i) {
            // Each n is an offset in days from the start of the week. With a unit 70 wide, n = 5
            // shades the tenth of the chart units that begins 50 into the week.
            for (unsigned int n : qAsConst(offDays))
                cairo_rectangle(cr, m_chartLeft + i * m_unitWidth + n / 7.0 * m_unitWidth - 0.5, 120,
                    m_unitWidth / 7 + 1, bodyHeight);
        }
        cairo_fill(cr);
    }

    cairo_set_line_width(cr, 0.5);
    cairo_set_source_rgba(cr, 45 / 255.0, 66 / 255.0, 96 / 255.0, 0.07);
    for (int r = 0; r < rows; ++r) {
        cairo_move_to(cr, m_chartLeft, 144 + 24 * r);
        cairo_line_to(cr, m_chartLeft + m_chartWidth, 144 + 24 * r);
    }
    cairo_stroke(cr);

    // Called even on the hour axis, where the pattern is empty, because it also selects the font
    // for the labels below.
    const QString pattern = getSubDateFormat();
    const int perDay = m_workEndHour - m_workStartHour;
    // If the window holds no whole cell, perDay is 0 and so is the count on the hour axis; the
    // loop doesn't run and the divisions by perDay are never reached.
    const int cells = (hourly ? perDay : 1) * lower->size();
    for (int i = 0; i < cells; ++i) {
        // A day is hours wide, not perDay. For a window from 8:30 to 17:00, perDay is 9 and hours
        // 8.5, so i = 10 is cell 1 of the second day and begins at 8.5 + 0.5 = 9.
        const double at = hourly ? (i / perDay) * hours + hourCellStart(i % perDay) : i;
        // The first line moves in by 0.5 onto the left rule of the head, and gets no tick of its
        // own there.
        const double x = m_chartLeft + at * m_unitWidth + (i == 0 ? 0.5 : 0.0);
        drawTaskTableVertLine(x, rows, i != 0);
        if (hourly)
            drawSubDateHour(x, i);
        else
            drawSubDate(x, dateText(lower->at(i), pattern));
    }
    for (int i = 0; i < upper->size(); ++i) {
        double offset;
        if (hourly) {
            offset = upper->first().date().daysTo(upper->at(i).date()) * m_unitWidth * hours;
        } else {
            const unsigned int span = m_axisEnd - m_axisStart;
            // Placed by time on the same scale as the bars, since upper units such as months
            // differ in length.
            offset = span
                ? double(unsigned(upper->at(i).toSecsSinceEpoch()) - m_axisStart) * m_chartWidth / double(span)
                : 0.0;
        }
        double x = m_chartLeft + offset;
        if (i == 0 && offset < 0.00001)
            x += 0.5;
        drawMainDateAndVertLine(x, upper->at(i));
    }
}

// Two bands of 20 each: the upper dates stand between 80 and 100, the lower ones between 100 and
// 120. The caller must have checked m_cairo.
void GanttPdfExport::drawTaskTableHead()
{
    cairo_t *cr = m_cairo;
    PdfDraw::setRgb(cr, 241, 241, 241);
    cairo_rectangle(cr, m_chartLeft, 80, m_chartWidth, 40);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.5);
    cairo_move_to(cr, m_chartLeft, 100);
    cairo_line_to(cr, m_chartLeft + m_chartWidth, 100);
    cairo_move_to(cr, m_chartLeft, 120);
    cairo_line_to(cr, m_chartLeft + m_chartWidth, 120);
    cairo_move_to(cr, m_chartLeft + 0.5, 80);
    cairo_line_to(cr, m_chartLeft + 0.5, 120);
    cairo_stroke(cr);
}

// The tick crosses only the lower band of the head. The line below it ends where the shading of
// the free days ends.
void GanttPdfExport::drawTaskTableVertLine(double x, int rows, bool withTick)
{
    cairo_t *cr = m_cairo;
    cairo_set_line_width(cr, 0.5);
    if (withTick) {
        PdfDraw::setRgb(cr, 255, 255, 255);
        PdfDraw::line(cr, x, 100, x, 120);
    }
    PdfDraw::setRgb(cr, 233, 236, 238);
    PdfDraw::line(cr, x, 120, x, 120 + 24 * rows + 0.5);
}

// Centres the text in one unit, using the font that getSubDateFormat left selected.
void GanttPdfExport::drawSubDate(double x, const QString &text)
{
    const double height = PdfDraw::fontHeight(m_cairo);
    const double width = PdfDraw::textWidth(m_cairo, text);
    PdfDraw::setRgb(m_cairo, 0, 0, 0);
    PdfDraw::showText(m_cairo, x + (m_unitWidth - width - 1) / 2, 100 + (38 - height) / 2, text);
}

void GanttPdfExport::drawSubDateHour(double x, int index)
{
    const int perDay = m_workEndHour - m_workStartHour;
    if (perDay <= 0)
        return;
    const int cell = index % perDay;
    const QString label = QString::number(m_workStartHour + cell);
    // The last cell ends with the window and not at a full hour. With an opening at 8:30, the
    // first cell ends at 0.5 and is half as wide as a full one.
    const double end = cell + 1 < perDay ? hourCellStart(cell + 1) : workHours();
    const double cellWidth = (end - hourCellStart(cell)) * m_unitWidth;
    const double height = PdfDraw::fontHeight(m_cairo);
    const double width = PdfDraw::textWidth(m_cairo, label);
    // A cell that the window cuts short keeps its hour only when the number fits in it.
    if (cellWidth < m_unitWidth && width > cellWidth)
        return;
    PdfDraw::setRgb(m_cairo, 0, 0, 0);
    PdfDraw::showText(m_cairo, x + (cellWidth - width - 2) / 2, 100 + (38 - height) / 2, label);
}

// Selects its own font, so it doesn't depend on what was drawn before. The pattern follows m_unit,
// the unit of the lower band, not the unit of the date passed in.
void GanttPdfExport::drawMainDateAndVertLine(double x, const QDateTime &date)
{
    cairo_t *cr = m_cairo;
    PdfDraw::setRgb(cr, 135, 135, 135);
    PdfDraw::line(cr, x, 80, x, 99.5);
    selectFont(m_fontFamily);
    cairo_set_font_size(cr, 9);
    PdfDraw::setRgb(cr, 0, 0, 0);
    QString pattern = DataFormat::deftDateFormat();
    switch (m_unit) {
    case TLTaskInfo::Year:
        pattern = QStringLiteral("yy");
        break;
    case TLTaskInfo::Quarter:
    case TLTaskInfo::Month:
        pattern = QStringLiteral("MMM yyyy");
        break;
    case TLTaskInfo::Week:
        pattern = QStringLiteral("MMM dd,yyyy");
        break;
    default:
        break;
    }
    const QString text = dateText(date, pattern);
    const double left = x + 3;
    // A label that would run more than 6 past the chart's right edge is left out, while its
    // separator line stays.
    if (left + PdfDraw::textWidth(cr, text) > m_chartLeft + m_chartWidth + 6)
        return;
    PdfDraw::showText(cr, left, 80 + (38 - PdfDraw::fontHeight(cr)) / 2, text);
}

// The rectangle is relative to the chart: its origin is the chart's left edge and the top of the
// head at 80.
void GanttPdfExport::drawWeekendRect(const QRectF &rect)
{
    if (!m_doc || !m_cairo)
        return;
    PdfDraw::setColor(m_cairo, m_doc->themeColor(5));
    cairo_rectangle(m_cairo, rect.x() + m_chartLeft, rect.y() + 80, rect.width(), rect.height());
    cairo_fill(m_cairo);
}
