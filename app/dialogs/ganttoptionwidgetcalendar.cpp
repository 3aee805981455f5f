// The working-time dialog's lists: the tables that show them, the overlap and change
// tests, adding and deleting rows and the "Nonworking" mark.
#include "dialogs/ganttoptionwidget.h"

#include "dialogs/calendarwidget.h"
#include "dialogs/timetable.h"
#include "widgets/clock.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"

#include <QCheckBox>
#include <QDateTime>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCharFormat>

namespace {

// Reuses the cell's item when there is one, so a refresh does not replace items. A new item
// belongs to the table once setItem has taken it. For a QTableWidgetItem the edit role is also the
// displayed text, so this one call changes what the user sees.
void setCell(QTableWidget *table, int row, int column, const QVariant &value)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setData(Qt::EditRole, value);
}

// Whether v may not be taken for entry `row` of a list of (start, finish) ranges: it lies
// inside another range, or the row's range with v as its new end would enclose another.
template <typename List, typename Start, typename Finish, typename Value>
bool overlaps(const List &list, const Value &v, int row, bool isStart, Start start, Finish finish)
{
    // Null entries are passed over. When `row` lies beyond the list, `i` never equals it, so a new
    // entry gets only the "inside another range" test and list.at(row) is never read.
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i))
            continue;
        if (i != row) {
            // Both ends count as taken. With another range of 480 to 720, a value of 720 is
            // refused, so two ranges may not even share an end point.
            if (start(list.at(i)) <= v && v <= finish(list.at(i)))
                return true;
            continue;
        }
        for (int j = 0; j < list.size(); ++j) {
            if (j == row || !list.at(j))
                continue;
            // A new start can jump over a whole range without lying in it. With ranges 480–720 and
            // 780–1020, moving the second start to 400 passes the test above, but 400 < 480 and
            // 720 < 1020, so the first range would be enclosed and the value is refused.
            if (isStart && v < start(list.at(j)) && finish(list.at(j)) < finish(list.at(row)))
                return true;
            // The mirror case for a new finish: in the same list, moving the first finish to 1100
            // gives 480 < 780 and 1020 < 1100, so the second range would be enclosed.
            if (!isStart && start(list.at(row)) < start(list.at(j)) && finish(list.at(j)) < v)
                return true;
        }
    }
    return false;
}

// Compares position by position, so the same periods in another order count as different, and so
// does a null period on either side.
bool samePeriods(const TLCalendar *a, const TLCalendar *b)
{
    if (a->m_dayTimes.size() != b->m_dayTimes.size())
        return false;
    for (int i = 0; i < a->m_dayTimes.size(); ++i) {
        const TLDayTime *x = a->m_dayTimes.at(i);
        const TLDayTime *y = b->m_dayTimes.at(i);
        if (!x || !y || x->start != y->start || x->finish != y->finish)
            return false;
    }
    return true;
}

} // namespace

// Midnight is added so that a date format with time fields can be filled too. An invalid date
// gives an empty text, which cellDate reads back as a null date.
QString GanttOptionWidget::dateText(const QDate &date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)).toString(DataFormat::deftDateFormat()) : QString();
}

// The reverse of dateText. A missing item, as in a row just added, or an empty cell gives a null
// date, and text that does not fit the format gives an invalid one, so callers have to test
// isValid().
QDate GanttOptionWidget::cellDate(const QTableWidgetItem *item)
{
    if (!item)
        return QDate();
    const QString text = item->data(Qt::EditRole).toString();
    if (text.isEmpty())
        return QDate();
    const QString format = DataFormat::deftDateFormat();
    const QDateTime when = QDateTime::fromString(text, format);
    // The text is read as a date with time first and as a plain date if that fails; a time of day
    // in the text is dropped.
    return when.isValid() ? when.date() : QDate::fromString(text, format);
}

// Shared by the three tables: `fillRow` writes the cells of one entry, while this method keeps the
// row count, the blank rows, the column widths and the scroll position in order. Entry n is shown
// in row n, and the other methods rely on that when they use a table row as a list index.
void GanttOptionWidget::fillTable(
    TimeTable *table, TableType type, int entries, bool grow, const std::function<void(int)> &fillRow)
{
    const int scroll = table->verticalScrollBar()->value();
    // Writing cells and changing the row count would otherwise send the table's change signals in
    // the middle of the refresh.
    const QSignalBlocker blocker(table);
    for (int n = 0; n < entries; ++n) {
        if (grow)
            table->insertRow(table->rowCount());
        // Without `grow`, rows are added only when the entries outnumber them: 6 entries in a
        // table of 5 rows make it 6, while 3 entries leave all 5 rows.
        if (n >= table->rowCount())
            table->setRowCount(n + 1);
        fillRow(n);
    }
    // Rows past the last entry are blanked; otherwise the text of a deleted entry would stay in
    // the row it left.
    for (int r = entries; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c)
            setCell(table, r, c, QString());
    }
    // When the dialog opens: at least 5 rows, and an empty one after 4 or more entries.
    if (grow)
        table->setRowCount(qMax(table->rowCount(), 4) + 1);
    updateTableWidth(table, type);
    table->verticalScrollBar()->setValue(scroll);
}

void GanttOptionWidget::updateExceptionTable(bool grow)
{
    // The "Nonworking" box is required as well, because showExceptionRow ends in
    // cellExceptClicked, which uses it without a test.
    if (!m_exceptionTable || !m_nonWorkingBox)
        return;
    const QDate today = Clock::today();
    // Read before the table is filled. It is -1 when no cell is current, and showExceptionRow then
    // does nothing.
    int shown = m_exceptionTable->currentRow();
    fillTable(m_exceptionTable, ExceptionTableType, m_exceptions.size(), grow, [&](int n) {
        const TLCalendar *calendar = m_exceptions.at(n);
        setCell(m_exceptionTable, n, 0, calendar->CdExceptionName);
        setCell(m_exceptionTable, n, 1, dateText(calendar->CdStartDate));
        setCell(m_exceptionTable, n, 2, dateText(calendar->CdFinishDate));
        if (m_calendarWidget)
            m_calendarWidget->updateDateBack(calendar->CdStartDate, calendar->CdFinishDate, exceptionColour());
        // On opening, today's exception is the one shown; after an edit the edited row stays.
        if (grow && calendar->CdStartDate <= today && today <= calendar->CdFinishDate)
            shown = n;
    });
    // Called after the filling, when every entry has its row; it also brings the "Nonworking" mark
    // in line with the list.
    showExceptionRow(shown);
}

void GanttOptionWidget::showExceptionRow(int row)
{
    if (!m_exceptionTable || row < 0 || row >= m_exceptionTable->rowCount())
        return;
    if (m_exceptionTable->currentRow() != row) {
        // The table's signals are held while the current cell moves, since the mark is updated by
        // the direct call below.
        const QSignalBlocker blocker(m_exceptionTable);
        // Keeps the current column but never the name column: with no current cell, -1 becomes 1,
        // the start date.
        m_exceptionTable->setCurrentCell(row, qMax(1, m_exceptionTable->currentColumn()));
    }
    m_exceptionTable->scrollTo(m_exceptionTable->model()->index(row, 0), QAbstractItemView::EnsureVisible);
    cellExceptClicked(row, m_exceptionTable->currentColumn());
}

// Both period tables show the same list, m_dayTimes, so a change made through one is also due in
// the other. The list must hold no null entries here.
void GanttOptionWidget::updatePeriodTable(TimeTable *table, TableType type, bool grow)
{
    if (!table)
        return;
    fillTable(table, type, m_dayTimes.size(), grow, [this, table](int n) {
        setCell(table, n, 0, TLTaskInfo::secsToTime(m_dayTimes.at(n)->start));
        setCell(table, n, 1, TLTaskInfo::secsToTime(m_dayTimes.at(n)->finish));
    });
}

void GanttOptionWidget::updateDayTimeTable(bool grow) { updatePeriodTable(m_dayTimeTable, DayTimeTableType, grow); }

void GanttOptionWidget::updateCdrDayTimeTable(bool grow)
{
    updatePeriodTable(m_exceptionTimeTable, CdrDayTimeTableType, grow);
}

void GanttOptionWidget::updateTableWidth(TimeTable *table, TableType type)
{
    if (!table)
        return;
    // From 6 rows on the vertical scroll bar needs room.
    const bool narrow = table->rowCount() >= 6;
    // The narrow widths free 30 pixels in the exception table (380 down to 350) and 20 in the
    // period tables (380 down to 360).
    if (type == ExceptionTableType) {
        table->setColumnWidth(0, narrow ? 130 : 140);
        table->setColumnWidth(1, narrow ? 110 : 120);
        table->setColumnWidth(2, narrow ? 110 : 120);
    } else {
        table->setColumnWidth(0, narrow ? 180 : 190);
        table->setColumnWidth(1, narrow ? 180 : 190);
    }
}

void GanttOptionWidget::updateWeekOffText()
{
    if (!m_calendarWidget)
        return;
    static const Qt::DayOfWeek days[]
        = { Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday };
    // Box i stands for days[i], Monday first, the same order in which applyToDocument stores the
    // boxes as weekdays 1 to 7. A weekday without a box is shown as working.
    for (int i = 0; i < 7; ++i) {
        // Starts from the weekday's present format, so only the text colour changes.
        QTextCharFormat format = m_calendarWidget->weekdayTextFormat(days[i]);
        const bool off = i < m_weekDayBoxes.size() && !m_weekDayBoxes.at(i)->isChecked();
        format.setForeground(off ? QColor(255, 0, 0) : QColor(60, 60, 60));
        m_calendarWidget->setWeekdayTextFormat(days[i], format);
    }
}

bool GanttOptionWidget::isCalendarDateOverlap(const QDate &date, int row, bool isStart) const
{
    // Refused before comparing: a null QDate sorts before every valid date and could pass as lying
    // outside all ranges.
    if (!date.isValid())
        return true;
    return overlaps(
        m_exceptions, date, row, isStart, [](const TLCalendar *c) { return c->CdStartDate; },
        [](const TLCalendar *c) { return c->CdFinishDate; });
}

bool GanttOptionWidget::isDayTimeOverlap(unsigned int secs, int row, bool isStart) const
{
    return overlaps(
        m_dayTimes, secs, row, isStart, [](const TLDayTime *p) { return p->start; },
        [](const TLDayTime *p) { return p->finish; });
}

// Tells applyToDocument whether the stored exceptions must be replaced. Entries are paired by
// date, not by position, so a different order alone is no change. With equal counts, swapping one
// exception for another is still noticed, because the new one finds no equal partner.
bool GanttOptionWidget::isChangeExceptionTableData() const
{
    if (!m_document)
        return false;
    const QList<TLCalendar *> &stored = m_document->m_calendars;
    if (stored.size() != m_exceptions.size())
        return true;
    for (const TLCalendar *x : m_exceptions) {
        if (!x)
            continue;
        const TLCalendar *match = nullptr;
        for (const TLCalendar *d : stored) {
            // The partner is the first stored exception whose days include this one's start. A
            // start moved within the old range still finds it, and the comparison of the fields
            // then reports the change.
            if (d && d->CdStartDate <= x->CdStartDate && x->CdStartDate <= d->CdFinishDate) {
                match = d;
                break;
            }
        }
        // The exception's own working periods count too: a changed period must reach the document.
        if (!match || match->CdStartDate != x->CdStartDate || match->CdFinishDate != x->CdFinishDate
            || match->CdExceptionName != x->CdExceptionName || match->CdIsException != x->CdIsException
            || match->CdIsWork != x->CdIsWork || !samePeriods(match, x))
            return true;
    }
    return false;
}

// Compares by position, so order matters here: applyToDocument sorts the working copies by start
// before it asks.
bool GanttOptionWidget::isChangeDayTimeTableData() const
{
    if (!m_document)
        return false;
    const QList<TLDayTime *> &stored = m_document->m_dayTimes;
    if (stored.size() != m_dayTimes.size())
        return true;
    for (int i = 0; i < stored.size(); ++i) {
        if (stored.at(i)->start != m_dayTimes.at(i)->start || stored.at(i)->finish != m_dayTimes.at(i)->finish)
            return true;
    }
    return false;
}

// Makes a deep copy: the periods are new objects, so the dialog's list and the document's can each
// be changed or deleted without touching the other. Null periods are left out.
void GanttOptionWidget::oldToNewCalear(const TLCalendar *from, TLCalendar *to)
{
    if (!from || !to)
        return;
    to->CdExceptionName = from->CdExceptionName;
    to->CdIsException = from->CdIsException;
    to->CdIsWork = from->CdIsWork;
    to->CdStartDate = from->CdStartDate;
    to->CdFinishDate = from->CdFinishDate;
    to->clear();
    for (const TLDayTime *period : from->m_dayTimes) {
        if (period)
            to->m_dayTimes.append(new TLDayTime(period->start, period->finish));
    }
}

// The entry leaves the list before it is deleted, so the list never holds a dead pointer. Later
// entries move up by one, and row numbers read earlier may then mean another exception.
void GanttOptionWidget::removeCalendarAt(int index)
{
    if (index < 0 || index >= m_exceptions.size())
        return;
    TLCalendar *calendar = m_exceptions.takeAt(index);
    calendar->clear();
    delete calendar;
}

void GanttOptionWidget::clearCalendar()
{
    for (TLCalendar *calendar : qAsConst(m_exceptions)) {
        if (calendar)
            calendar->clear();
        delete calendar;
    }
    m_exceptions.clear();
}

// The list owns its periods; it is emptied straight after the deletion so that no dead pointers
// remain in it.
void GanttOptionWidget::clearDayTimes()
{
    qDeleteAll(m_dayTimes);
    m_dayTimes.clear();
}

bool GanttOptionWidget::sortByCalendarDate(const TLCalendar *a, const TLCalendar *b)
{
    // A strict order even for ranges that overlap or touch, so sorting is well defined.
    if (a->CdStartDate != b->CdStartDate)
        return a->CdStartDate < b->CdStartDate;
    return a->CdFinishDate < b->CdFinishDate;
}

bool GanttOptionWidget::sortByDayTime(const TLDayTime *a, const TLDayTime *b)
{
    if (a->start != b->start)
        return a->start < b->start;
    return a->finish < b->finish;
}

void GanttOptionWidget::workCheckBox() { updateWeekOffText(); }

// The two period tables share one list, and an edit refreshes only the table it was made in. The
// table coming into view is therefore filled again, without growing it.
void GanttOptionWidget::tabChanged(int index)
{
    updateStyleSheet();
    if (index != 0)
        updateCdrDayTimeTable(false);
    else
        updateDayTimeTable(false);
}

void GanttOptionWidget::cellExceptClicked(int row, int)
{
    if (row < 0 || !m_exceptionTable)
        return;
    // A row without an entry can be marked only while a picked day is waiting to become an
    // exception, so the box is disabled otherwise.
    if (row >= m_exceptions.size()) {
        m_nonWorkingBox->setEnabled(m_pickedDay.isValid());
        m_nonWorkingBox->setChecked(false);
        return;
    }
    m_pickedDay = QDate();
    m_nonWorkingBox->setEnabled(true);
    // Setting the mark must not count as an edit: nonWorkChecked would throw away the exception's
    // own periods and put copies of m_dayTimes in their place.
    const QSignalBlocker blocker(m_nonWorkingBox);
    m_nonWorkingBox->setChecked(!m_exceptions.at(row)->CdIsWork);
}

void GanttOptionWidget::nonWorkChecked(bool checked)
{
    if (!m_document || !m_exceptionTable)
        return;
    const int row = m_exceptionTable->currentRow();
    // On a row without an entry only ticking has an effect, as it turns the picked day into an
    // exception; clearing the mark changes nothing.
    if (row < 0 || row >= m_exceptions.size()) {
        if (checked)
            addPickedDayOff();
        return;
    }
    TLCalendar *calendar = m_exceptions.at(row);
    // The old periods go in both cases. A nonworking exception keeps none, and a working one
    // starts again with its own copies of the dialog's current periods, so ticking and unticking
    // does not bring back periods it had before.
    calendar->clear();
    calendar->CdIsWork = !checked;
    if (!checked) {
        for (const TLDayTime *period : qAsConst(m_dayTimes))
            calendar->m_dayTimes.append(new TLDayTime(period->start, period->finish));
    }
}

void GanttOptionWidget::calendarDayPicked(const QDate &day)
{
    if (!m_exceptionTable || !m_nonWorkingBox || !day.isValid())
        return;
    // A day inside an exception shows that exception's row and mark.
    for (int i = 0; i < m_exceptions.size(); ++i) {
        // Both the first and the last day belong to the exception.
        if (m_exceptions.at(i)->CdStartDate <= day && day <= m_exceptions.at(i)->CdFinishDate) {
            showExceptionRow(i);
            return;
        }
    }
    // Any other day can be made a day off at once: the mark then stands for the row a new
    // exception takes.
    m_pickedDay = day;
    // The first row after the entries. With 5 exceptions in a table of 5 rows this is row 5, so a
    // sixth row is added.
    const int row = m_exceptions.size();
    if (m_exceptionTable->rowCount() <= row)
        m_exceptionTable->setRowCount(row + 1);
    if (m_exceptionTable->currentRow() != row) {
        const QSignalBlocker blocker(m_exceptionTable);
        m_exceptionTable->setCurrentCell(row, qMax(1, m_exceptionTable->currentColumn()));
    }
    // Must follow the setting of m_pickedDay, which decides whether the box is enabled for this
    // empty row.
    cellExceptClicked(row, m_exceptionTable->currentColumn());
}

void GanttOptionWidget::addPickedDayOff()
{
    const QDate day = m_pickedDay;
    // The list size as row means a new entry, so the day is refused only if it lies within an
    // existing exception. The mark is then taken back.
    if (!day.isValid() || isCalendarDateOverlap(day, m_exceptions.size(), true)) {
        m_nonWorkingBox->setChecked(false);
        return;
    }
    auto *calendar = new TLCalendar;
    calendar->CdIsException = true;
    calendar->CdIsWork = false;
    calendar->CdStartDate = day;
    calendar->CdFinishDate = day;
    calendar->clear();
    // Listed after the others, as an exception named or dated in a new row is.
    m_exceptions.append(calendar);
    if (m_calendarWidget)
        m_calendarWidget->updateDateBack(day, day, exceptionColour());
    updateExceptionTable(false);
    // The new exception's row can differ from the one that was current: with 2 entries and row 4
    // current, it appears in row 2, which now becomes current.
    showExceptionRow(m_exceptions.size() - 1);
}

// Adds only an empty table row; m_exceptions does not change, so the row counts as a new entry
// until it has one.
void GanttOptionWidget::addExceptRow()
{
    if (!m_document || !m_exceptionTable)
        return;
    m_exceptionTable->setRowCount(m_exceptionTable->rowCount() + 1);
    updateTableWidth(m_exceptionTable, ExceptionTableType);
}

void GanttOptionWidget::addTimeRow()
{
    if (!m_document || !m_exceptionTable || !m_dayTimeTable)
        return;
    m_dayTimeTable->setRowCount(m_dayTimeTable->rowCount() + 1);
    updateTableWidth(m_dayTimeTable, DayTimeTableType);
}

void GanttOptionWidget::cdrAddTimeRow()
{
    if (!m_document || !m_exceptionTable || !m_exceptionTimeTable)
        return;
    m_exceptionTimeTable->setRowCount(m_exceptionTimeTable->rowCount() + 1);
    updateTableWidth(m_exceptionTimeTable, CdrDayTimeTableType);
}

void GanttOptionWidget::deleteExceptRow()
{
    if (!m_document || !m_exceptionTable)
        return;
    const int row = m_exceptionTable->currentRow();
    if (row >= 0 && row < m_exceptions.size()) {
        const TLCalendar *gone = m_exceptions.at(row);
        // The days lose their colour before removeCalendarAt deletes the exception, as `gone` is
        // dead after that.
        if (m_calendarWidget)
            m_calendarWidget->updateDateBack(gone->CdStartDate, gone->CdFinishDate, clearedColour());
        removeCalendarAt(row);
        // The same index now means the following exception: after deleting entry 1 of 3, row 1
        // stands for the former entry 2. After the last entry it lies beyond the list.
        const int current = m_exceptionTable->currentRow();
        if (current >= 0 && current < m_exceptions.size()) {
            m_nonWorkingBox->setEnabled(true);
            m_nonWorkingBox->setChecked(!m_exceptions.at(current)->CdIsWork);
        } else {
            m_nonWorkingBox->setChecked(false);
            m_nonWorkingBox->setEnabled(false);
        }
        // At least 5 rows stay. With exactly 5 none is removed, and the refresh below moves the
        // entries up and blanks the row left over.
        if (m_exceptionTable->rowCount() > 5)
            m_exceptionTable->removeRow(current);
    } else if (m_exceptionTable->rowCount() > 5) {
        // The current row has no entry, so just the last row goes. Should that row have shown an
        // entry, which can happen when no row is current, the refresh adds it again.
        m_exceptionTable->removeRow(m_exceptionTable->rowCount() - 1);
    }
    updateExceptionTable(false);
    updateTableWidth(m_exceptionTable, ExceptionTableType);
}

// Serves the delete buttons of both period tables, which work on the same m_dayTimes list.
void GanttOptionWidget::deletePeriodRow(TimeTable *table, TableType type)
{
    if (!m_document || !m_exceptionTable || !table)
        return;
    const int exceptionRow = m_exceptionTable->currentRow();
    TLCalendar *exception
        = exceptionRow >= 0 && exceptionRow < m_exceptions.size() ? m_exceptions.at(exceptionRow) : nullptr;
    const int row = table->currentRow();
    if (row >= 0) {
        if (exception)
            exception->removeDayTimesAt(row);
        // A row beyond the list has no period to delete; only the table row may go.
        if (row < m_dayTimes.size())
            delete m_dayTimes.takeAt(row);
        if (table->rowCount() > 5)
            table->removeRow(row);
    } else if (table->rowCount() > 5) {
        table->removeRow(table->rowCount() - 1);
    }
    // Only the table acted on is refreshed; the other one catches up in tabChanged.
    updatePeriodTable(table, type, false);
}

void GanttOptionWidget::deleteTimeRow() { deletePeriodRow(m_dayTimeTable, DayTimeTableType); }

void GanttOptionWidget::cdrDeleteTimeRow() { deletePeriodRow(m_exceptionTimeTable, CdrDayTimeTableType); }

// Moving along the table with the keys shows the row's mark as a click does.
void GanttOptionWidget::itemExceptChanged(QTableWidgetItem *, QTableWidgetItem *)
{
    if (m_exceptionTable)
        cellExceptClicked(m_exceptionTable->currentRow(), m_exceptionTable->currentColumn());
}
void GanttOptionWidget::itemCdrTimeChanged(QTableWidgetItem *, QTableWidgetItem *) { }
void GanttOptionWidget::itemTimeChanged(QTableWidgetItem *, QTableWidgetItem *) { }
