// The time axis: the range the chart shows, the date lists of its five calendar units,
// the chart's width and the automatic choice of time-scale units.
#include "model/tltaskcollection.h"

#include "format/unitutil.h"
#include "model/schedulerun_p.h"
#include "model/scheduletime_p.h"
#include "model/tldocumentbase.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"
#include "model/workmemo_p.h"

#include <cmath>

using namespace ScheduleTime;

namespace {
QDate quarterStart(const QDate &d) { return QDate(d.year(), ((d.month() - 1) / 3) * 3 + 1, 1); }

QDate mondayOnOrBefore(const QDate &d) { return d.addDays(1 - d.dayOfWeek()); }

QDateTime atDate(const QDate &date, const QDateTime &timeOf) { return QDateTime(date, timeOf.time()); }

QDateTime dateAt(const TLAxisDates &list, int i) { return (i >= 0 && i < list.size()) ? list.at(i) : QDateTime(); }

// Auto zoom never narrows more often than the unit pairs allow; the bound only stops
// damaged timescale values from looping.
constexpr int maxZoomSteps = 64;
} // namespace

void TLTaskCollection::updateTaskCollection()
{
    if (!m_document)
        return;
    // Every bar measures its completed part in working time, which nothing here changes.
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(m_document);
    updateOptionTaskTime();
    updateRange();
    updateTotalWidth();
    // The bars need laying out once, for the axis the zoom settles on; the literal walk
    // lays them at every step as the reference.
    const bool literal = TLWorkdayIndex::s_literalWalks;
    if (literal)
        updateTaskPoint();
    if (!zoomToFitWidth() && !literal)
        updateTaskPoint();
}

void TLTaskCollection::updateOptionTaskTime()
{
    if (!m_document)
        return;
    // Children before parents: the list is in outline order, so from the end.
    ScheduleRun run(this);
    for (int pos = m_document->taskCount() - 1; pos >= 0; --pos) {
        TLTaskInfo *task = m_document->getTaskInfoAt(pos);
        if (task && task->isParent())
            Schedule::settleSummary(run, task);
        run.drain();
    }
}

void TLTaskCollection::updateRageAndTaskPoint()
{
    if (!m_document)
        return;
    if (m_deferDepth > 0) {
        // The caller may have changed anything: the propagation's end compares every bar.
        m_layoutPending = true;
        m_layoutUntracked = true;
        return;
    }
    layoutNow();
}

void TLTaskCollection::layoutNow()
{
    // Three positions of every bar, each converting dates: the zone is read once. The
    // completed parts are measured in working time, which the layout never changes.
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(m_document);
    updateRange();
    updateTotalWidth();
    updateTaskPoint();
}

void TLTaskCollection::updateRange()
{
    if (!m_document)
        return;
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    if (tasks.isEmpty()) {
        rangeStart = midnightOf(secsOf(QDateTime::currentDateTime()));
        rangeFinish = rangeStart;
    } else {
        bool first = true;
        for (const TLTaskInfo *task : tasks) {
            if (!task)
                continue;
            if (first) {
                rangeStart = task->Start;
                rangeFinish = task->Finish;
                first = false;
            } else {
                rangeStart = qMin(rangeStart, task->Start);
                rangeFinish = qMax(rangeFinish, task->Finish);
            }
        }
    }
    m_taskSpanStart = rangeStart;
    m_taskSpanFinish = rangeFinish;
    m_haveTaskSpan = !tasks.isEmpty();
    m_spanKnown = m_haveTaskSpan;
    const int unit = m_document->getMinorUnit();
    rangeStart = bounded(qint64(updateMinDateStartSecs(rangeStart, unit)));
    rangeFinish = bounded(qint64(updateMaxDateFinishSecs(rangeFinish, unit)));
}

double TLTaskCollection::updateMinDateStartSecs(unsigned int secs, int unit) const
{
    if (!m_document)
        return 0.0;
    QDateTime d = clockOf(secs);
    switch (unit) {
    case TLTaskInfo::Year:
        if (secs >= 31536001u) {
            d = d.addMonths(-12);
            d = midnight(QDate(d.date().year(), 1, 1));
        }
        break;
    case TLTaskInfo::Quarter:
        if (secs >= 7948801u)
            d = midnight(quarterStart(d.addMonths(-3).date()));
        break;
    case TLTaskInfo::Month:
        if (secs >= 2678401u) {
            d = d.addMonths(-1);
            d = midnight(QDate(d.date().year(), d.date().month(), 1));
        }
        break;
    case TLTaskInfo::Week:
        if (secs >= 604801u)
            d = midnight(mondayOnOrBefore(d.addDays(-7).date()));
        break;
    case TLTaskInfo::Day:
    case TLTaskInfo::Hour:
    case TLTaskInfo::Minute:
        if (secs >= 86401u)
            d = d.addDays(-1);
        break;
    default:
        break;
    }
    const unsigned int value = secsOf(d);
    if (value < 86400u)
        return 0.0;
    return double(secsOf(midnight(d.date())));
}

double TLTaskCollection::updateMaxDateFinishSecs(unsigned int finish, int unit) const
{
    if (!m_document)
        return 0.0;
    // The last second of the exclusive finish.
    const QDateTime t = clockOf(finish > 0 ? qint64(finish) - 1 : 0);
    const QDateTime start = clockOf(rangeStart);
    QDateTime r;
    switch (unit) {
    case TLTaskInfo::Year: {
        const QDateTime m = start.addYears(10);
        r = finish < secsOf(m) ? m : t.addYears(1);
        r = midnight(QDate(r.date().year(), 1, 1));
        break;
    }
    case TLTaskInfo::Quarter: {
        const QDateTime m = start.addYears(3);
        r = finish < secsOf(m) ? m : t.addMonths(3);
        r = midnight(quarterStart(r.date()));
        break;
    }
    case TLTaskInfo::Month: {
        const QDateTime m = start.addMonths(10);
        r = finish < secsOf(m) ? m : t.addMonths(1);
        r = midnight(QDate(r.date().year(), r.date().month(), 1));
        break;
    }
    case TLTaskInfo::Week: {
        const QDateTime m = start.addDays(70);
        r = finish < secsOf(m) ? m : t.addDays(7);
        r = midnight(mondayOnOrBefore(r.date()));
        break;
    }
    case TLTaskInfo::Day: {
        const QDateTime m = start.addDays(10);
        r = finish < secsOf(m) ? m : t.addDays(1);
        break;
    }
    case TLTaskInfo::Hour: {
        const QDateTime m = start.addDays(2);
        r = finish < secsOf(m) ? m : t.addDays(1);
        break;
    }
    case TLTaskInfo::Minute:
        r = t.addDays(1);
        break;
    default:
        r = clockOf(finish);
        break;
    }
    return double(secsOf(midnight(r.date())));
}

unsigned int TLTaskCollection::getQuarterMinDateStartSecs(unsigned int secs)
{
    const QDateTime d = clockOf(secs);
    return secsOf(atDate(quarterStart(d.date()), d));
}

unsigned int TLTaskCollection::getMonthMinDateStartSecs(unsigned int secs)
{
    const QDateTime d = clockOf(secs);
    return secsOf(atDate(QDate(d.date().year(), d.date().month(), 1), d));
}

unsigned int TLTaskCollection::getWeekMinDateStartSecs(unsigned int secs)
{
    const QDateTime d = clockOf(secs);
    return secsOf(atDate(mondayOnOrBefore(d.date()), d));
}

void TLTaskCollection::appendMinorTypeDateTime() { setStDateToFiDate(clockOf(rangeStart), clockOf(rangeFinish)); }

void TLTaskCollection::setStDateToFiDate(const QDateTime &start, const QDateTime &finish)
{
    yearDateList.clear();
    quarterDateList.clear();
    monthDateList.clear();
    weekDateList.clear();
    dayDateList.clear();
    if (!start.isValid() || !finish.isValid() || finish.date().year() < start.date().year())
        return;
    QDate first = start.date();
    QDate last = finish.date();
    // A finish before the start in the same year: the walk through that year's days
    // never meets it and ends with the year.
    if (last < first)
        last = QDate(first.year(), 12, 31);
    dayDateList.reserve(int(first.daysTo(last)) + 1);
    // The midnights between dates of 24 hours from the remembered ones: one time zone
    // look-up each instead of a local time made up from its parts. Next to a clock change
    // a midnight may be missing (an invalid date-time) or twice there; it is made as before.
    // The dates the last list had are taken from it: a move mostly shifts one end.
    const bool literal = TLWorkdayIndex::s_literalWalks;
    const quint64 zone = TLLocalDays::generation();
    const TLAxisDates known = !literal && m_midnightsZone == zone ? m_midnights : TLAxisDates();
    const QDate knownFirst = m_midnightsFirst;
    // The midnights of the day before and of the day, carried from one day to the next.
    qint64 before = 0;
    qint64 at = 0;
    bool carried = false;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        qint64 m = 0;
        const qint64 k = known.isEmpty() ? -1 : knownFirst.daysTo(d);
        if (literal) {
            m = TLAxisDates::secsOf(midnight(d));
        } else if (k >= 0 && k < known.size()) {
            m = known.secsAt(int(k));
            carried = false;
        } else {
            if (!carried) {
                before = TLLocalDays::at(d.addDays(-1), 0);
                at = TLLocalDays::at(d, 0);
            }
            const qint64 next = TLLocalDays::at(d.addDays(1), 0);
            m = at - before == 86400 && next - at == 86400 ? at : TLAxisDates::secsOf(midnight(d));
            before = at;
            at = next;
            carried = true;
        }
        int year = 0;
        int month = 0;
        int day = 0;
        d.getDate(&year, &month, &day);
        if (day == 1) {
            if (month == 1)
                yearDateList.appendSecs(m);
            if ((month - 1) % 3 == 0)
                quarterDateList.appendSecs(m);
            monthDateList.appendSecs(m);
        }
        if (d.dayOfWeek() == 1)
            weekDateList.appendSecs(m);
        dayDateList.appendSecs(m);
    }
    if (!literal) {
        m_midnights = dayDateList;
        m_midnightsFirst = first;
        m_midnightsZone = zone;
    }
}

QDateTime TLTaskCollection::getYearDateListAt(int i) const { return dateAt(yearDateList, i); }
QDateTime TLTaskCollection::getQuarterDateListAt(int i) const { return dateAt(quarterDateList, i); }
QDateTime TLTaskCollection::getMonthDateListAt(int i) const { return dateAt(monthDateList, i); }
QDateTime TLTaskCollection::getWeekDateListAt(int i) const { return dateAt(weekDateList, i); }
QDateTime TLTaskCollection::getDayDateListAt(int i) const { return dateAt(dayDateList, i); }

qint64 TLTaskCollection::cellsOfUnit(int unit) const
{
    if (!m_document)
        return 0;
    // As many cells as setStDateToFiDate lists for the axis, counted from the two dates:
    // the zoom tries several units and widths before it settles.
    const QDateTime start = clockOf(rangeStart);
    const QDateTime finish = clockOf(rangeFinish);
    if (!start.isValid() || !finish.isValid() || finish.date().year() < start.date().year())
        return 0;
    const QDate first = start.date();
    QDate last = finish.date();
    if (last < first)
        last = QDate(first.year(), 12, 31);
    const qint64 days = first.daysTo(last) + 1;
    const qint64 window
        = qMax(0, TLTaskInfo::startOrFinishHour(m_document, false) - TLTaskInfo::startOrFinishHour(m_document, true));
    // Period numbers of the dates: the periods starting inside [first, last] are those
    // after first's, and first's own when first is its opening day.
    const qint64 fy = first.year();
    const qint64 ly = last.year();
    switch (unit) {
    case TLTaskInfo::Year:
        return ly - fy + (first.month() == 1 && first.day() == 1 ? 1 : 0);
    case TLTaskInfo::Quarter:
        return (ly * 4 + (last.month() - 1) / 3) - (fy * 4 + (first.month() - 1) / 3)
            + (first.day() == 1 && (first.month() - 1) % 3 == 0 ? 1 : 0);
    case TLTaskInfo::Month:
        return (ly * 12 + last.month()) - (fy * 12 + first.month()) + (first.day() == 1 ? 1 : 0);
    case TLTaskInfo::Week: {
        // Mondays: weeks counted from the Monday on or before each date.
        const qint64 firstMonday = first.toJulianDay() - (first.dayOfWeek() - 1);
        const qint64 lastMonday = last.toJulianDay() - (last.dayOfWeek() - 1);
        return (lastMonday - firstMonday) / 7 + (first.dayOfWeek() == 1 ? 1 : 0);
    }
    case TLTaskInfo::Day:
        return days;
    case TLTaskInfo::Hour:
        return window * days;
    case TLTaskInfo::Minute:
        return window * days * 60;
    default:
        return 0;
    }
}

void TLTaskCollection::updateTotalWidth()
{
    if (!m_document)
        return;
    appendMinorTypeDateTime();
    const qint64 window
        = qMax(0, TLTaskInfo::startOrFinishHour(m_document, false) - TLTaskInfo::startOrFinishHour(m_document, true));
    qint64 count = 0;
    switch (m_document->getMinorUnit()) {
    case TLTaskInfo::Year:
        count = yearDateList.size();
        break;
    case TLTaskInfo::Quarter:
        count = quarterDateList.size();
        break;
    case TLTaskInfo::Month:
        count = monthDateList.size();
        break;
    case TLTaskInfo::Week:
        count = weekDateList.size();
        break;
    case TLTaskInfo::Day:
        count = dayDateList.size();
        break;
    case TLTaskInfo::Hour:
        count = window * dayDateList.size();
        break;
    case TLTaskInfo::Minute:
        count = window * dayDateList.size() * 60;
        break;
    default:
        break;
    }
    widthFromCells(count);
}

void TLTaskCollection::widthFromCells(qint64 count)
{
    const qint64 cells = bounded(count * qMax(0, m_document->m_unitWidth));
    totalWidth = bounded(qint64(std::trunc(double(cells) * UnitUtil::dpiScale96())));
}

void TLTaskCollection::updateTooSmallTotalWidth(int width, int unit)
{
    if (!m_document || totalWidth == 0 || rangeFinish < rangeStart)
        return;
    const double span = double(rangeFinish - rangeStart);
    const double grown = span * (UnitUtil::dpiScale96() * 200.0 + width) / double(totalWidth);
    rangeFinish = bounded(qint64(rangeStart) + qint64(std::trunc(grown)));
    rangeFinish = bounded(qint64(updateMaxDateFinishSecs(rangeFinish, unit)));
    updateTotalWidth();
    updateTaskPoint();
}

void TLTaskCollection::firstOpenFitWidth() { zoomToFitWidth(); }

void TLTaskCollection::layoutAndFit()
{
    if (!m_document)
        return;
    if (m_deferDepth > 0) {
        updateRageAndTaskPoint();
        return;
    }
    const TLLocalDays::ZoneHold zone;
    const WorkingTime::Memo memo(m_document);
    updateRange();
    updateTotalWidth();
    // The fit lays every bar whenever it sets an axis; otherwise they are laid here.
    if (!zoomToFitWidth())
        updateTaskPoint();
}

void TLTaskCollection::zoomStepWidth()
{
    if (TLWorkdayIndex::s_literalWalks) {
        updateTotalWidth();
        updateTaskPoint();
        return;
    }
    widthFromCells(cellsOfUnit(m_document->getMinorUnit()));
}

void TLTaskCollection::chosenUnits(int *major, int *minor, int *width) const
{
    *major = m_document ? m_document->m_majorUnit : 0;
    *minor = m_document ? m_document->m_minorUnit : 0;
    *width = m_document ? m_document->m_unitWidth : 0;
    if (m_document && m_document->m_autoZoom && m_zoom.valid && *major == m_zoom.toMajor && *minor == m_zoom.toMinor
        && *width == m_zoom.toWidth) {
        *major = m_zoom.fromMajor;
        *minor = m_zoom.fromMinor;
        *width = m_zoom.fromWidth;
    }
}

bool TLTaskCollection::zoomToFitWidth()
{
    if (!m_document || !m_document->m_autoZoom)
        return false;
    bool first = true;
    unsigned int spanStart = rangeStart;
    unsigned int spanFinish = rangeFinish;
    for (const TLTaskInfo *task : m_document->taskList()) {
        if (!task)
            continue;
        if (first) {
            spanStart = task->Start;
            spanFinish = task->Finish;
            first = false;
        } else {
            spanStart = qMin(spanStart, task->Start);
            spanFinish = qMax(spanFinish, task->Finish);
        }
    }
    if (spanStart == rangeStart && spanFinish == rangeFinish)
        return false;
    int &major = m_document->m_majorUnit;
    int &minor = m_document->m_minorUnit;
    const double scale = UnitUtil::dpiScale96();
    const int window
        = qMax(0, TLTaskInfo::startOrFinishHour(m_document, false) - TLTaskInfo::startOrFinishHour(m_document, true));
    // The table below reads the upper row, which the narrowing may have made coarser: a
    // zoom started from its own result would choose again from there (years over
    // quarters becoming years over years for the same span). Units the document still
    // has from the last zoom are not the user's: that zoom's start is.
    const bool ownUnits = m_zoom.valid && major == m_zoom.toMajor && minor == m_zoom.toMinor
        && m_document->m_unitWidth == m_zoom.toWidth;
    if (ownUnits && spanStart == m_zoom.spanStart && spanFinish == m_zoom.spanFinish && scale == m_zoom.scale
        && window == m_zoom.window)
        return keepZoomedAxis(spanStart, spanFinish);
    if (ownUnits) {
        major = m_zoom.fromMajor;
        minor = m_zoom.fromMinor;
        m_document->m_unitWidth = m_zoom.fromWidth;
    }
    ZoomMemo memo;
    memo.fromMajor = major;
    memo.fromMinor = minor;
    memo.fromWidth = m_document->m_unitWidth;
    memo.spanStart = spanStart;
    memo.spanFinish = spanFinish;
    memo.scale = scale;
    memo.window = window;
    rangeStart = spanStart;
    rangeFinish = spanFinish;
    const qint64 n = clockOf(rangeStart).date().daysTo(clockOf(rangeFinish).date());
    switch (m_document->m_majorUnit) {
    case TLTaskInfo::Year:
        minor = n >= 1096 ? 0 : (n >= 304 ? 1 : (n >= 70 ? 2 : 3));
        break;
    case TLTaskInfo::Quarter:
        if (n < 1096)
            minor = n >= 304 ? 0 : (n >= 70 ? 1 : 2);
        break;
    case TLTaskInfo::Month:
        if (n < 304)
            minor = n >= 70 ? 0 : 1;
        break;
    case TLTaskInfo::Week:
        if (n < 70)
            minor = 0;
        break;
    default:
        break;
    }
    m_document->m_unitWidth = 100;
    // Each step needs the width alone; the date lists and the bars follow the last one.
    updateRange();
    zoomStepWidth();
    // No task moves while the zoom is chosen: their span, measured above, serves every
    // step, which then only widens it to the step's unit as updateRange does.
    const bool haveTask = !first;
    const bool haveSpan = m_haveTaskSpan;
    const auto stepRange = [&]() {
        if (!haveTask) {
            updateRange();
            return;
        }
        m_taskSpanStart = spanStart;
        m_taskSpanFinish = spanFinish;
        m_haveTaskSpan = haveSpan;
        const int unit = m_document->getMinorUnit();
        rangeStart = bounded(qint64(updateMinDateStartSecs(spanStart, unit)));
        rangeFinish = bounded(qint64(updateMaxDateFinishSecs(spanFinish, unit)));
    };

    const double limit = 1300.0 * UnitUtil::dpiScale96();
    for (int step = 0; step < maxZoomSteps && m_document->m_autoZoom && totalWidth > limit; ++step) {
        int &width = m_document->m_unitWidth;
        if (width == 100) {
            width = 60;
        } else if (width == 60) {
            width = 20;
        } else if (width == 20) {
            if (m_document->getMinorUnit() < TLTaskInfo::Month)
                break;
            if (minor - 1 < 0) {
                // From the finest unit under the next coarser upper row: minutes, or
                // hours under years.
                const int oldMajor = m_document->m_majorUnit;
                m_document->m_majorUnit = oldMajor - 1;
                minor = 6 - oldMajor;
            } else {
                --minor;
            }
            width = 100;
        } else {
            break;
        }
        stepRange();
        zoomStepWidth();
    }
    updateTotalWidth();
    updateTaskPoint();
    memo.valid = true;
    memo.toMajor = major;
    memo.toMinor = minor;
    memo.toWidth = m_document->m_unitWidth;
    m_zoom = memo;
    return true;
}

bool TLTaskCollection::keepZoomedAxis(unsigned int spanStart, unsigned int spanFinish)
{
    const unsigned int oldStart = rangeStart;
    const unsigned int oldFinish = rangeFinish;
    const unsigned int oldWidth = totalWidth;
    const int unit = m_document->getMinorUnit();
    m_taskSpanStart = spanStart;
    m_taskSpanFinish = spanFinish;
    m_haveTaskSpan = true;
    m_spanKnown = true;
    rangeStart = bounded(qint64(updateMinDateStartSecs(spanStart, unit)));
    rangeFinish = bounded(qint64(updateMaxDateFinishSecs(spanFinish, unit)));
    widthFromCells(cellsOfUnit(unit));
    // The bars were laid on the axis they stand on, each again after its task changed
    // (see taskSpanned): on the same axis they stay.
    if (m_laidExact && rangeStart == oldStart && rangeFinish == oldFinish && totalWidth == oldWidth && datesListed()
        && m_laidRangeStart == rangeStart && m_laidRangeFinish == rangeFinish && m_laidTotalWidth == totalWidth
        && m_laidUnit == unit && !m_barsBehindAxis && m_deferDepth == 0)
        return false;
    updateTotalWidth();
    updateTaskPoint();
    return true;
}

bool TLTaskCollection::datesListed() const
{
    const QDate first = clockOf(rangeStart).date();
    const QDate last = clockOf(rangeFinish).date();
    return !dayDateList.isEmpty() && dayDateList.first().date() == first && dayDateList.last().date() == last;
}

unsigned int TLTaskCollection::getMaxTaskFinishSecs() const
{
    if (!m_document)
        return 0;
    unsigned int value = 0;
    for (const TLTaskInfo *task : m_document->taskList()) {
        if (task && task->HideID == 0)
            value = qMax(value, task->Finish);
    }
    return value;
}

unsigned int TLTaskCollection::getMinTaskStartSecs() const
{
    if (!m_document || m_document->taskCount() == 0)
        return 0;
    const TLTaskInfo *first = m_document->getTaskInfoAt(0);
    unsigned int value = first ? first->Start : 0;
    for (int pos = 1; pos < m_document->taskCount(); ++pos) {
        const TLTaskInfo *task = m_document->getTaskInfoAt(pos);
        if (task && task->HideID == 0)
            value = qMin(value, task->Start);
    }
    return value;
}
