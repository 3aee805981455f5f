/*
 * Edits the name and the two dates of an exception row and carries each accepted change into the
 * dialog's list. setModelData picks commitName or commitDate by the editor's type. Dates pass
 * between cells and code as text, read and written through GanttOptionWidget's cellDate and
 * dateText. The dialog's list is indexed by table row, so a row past its end stands for an
 * exception that does not exist yet and is created on commit.
 */
#include "dialogs/exceptiondelegate.h"

#include "dialogs/calendarwidget.h"
#include "dialogs/ganttoptionwidget.h"
#include "widgets/msgbox.h"

#include "format/dataformat.h"
#include "model/tlcalendar.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableWidgetItem>

namespace {

QDate dateAt(const QAbstractItemModel *model, int row, int column)
{
    // cellDate reads a table item, so the cell's text is put into a temporary one. Callers test
    // the result with isValid() where a cell may be empty.
    QTableWidgetItem item(model->index(row, column).data(Qt::EditRole).toString());
    return GanttOptionWidget::cellDate(&item);
}

void setDateAt(QAbstractItemModel *model, int row, int column, const QDate &date)
{
    model->setData(model->index(row, column), GanttOptionWidget::dateText(date), Qt::EditRole);
}

// A new exception carries the day's working periods as they stand.
TLCalendar *newException(
    const QString &name, const QDate &start, const QDate &finish, const QList<TLDayTime *> &periods)
{
    auto *calendar = new TLCalendar;
    calendar->CdExceptionName = name;
    calendar->CdIsException = true;
    calendar->CdStartDate = start;
    calendar->CdFinishDate = finish;
    calendar->clear();
    // Each period is copied into an object of its own, so later edits of the dialog's periods do
    // not reach the exception.
    for (const TLDayTime *period : periods)
        calendar->m_dayTimes.append(new TLDayTime(period->start, period->finish));
    return calendar;
}

} // namespace

ExceptionDelegate::ExceptionDelegate(QWidget *owner, QWidget *calendar)
    : NoFocusDelegate(calendar)
{
    if (owner) {
        m_dialog = qobject_cast<GanttOptionWidget *>(owner);
        m_calendar = qobject_cast<CalendarWidget *>(calendar);
    }
}

ExceptionDelegate::~ExceptionDelegate() = default;

QWidget *ExceptionDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_calendar || !m_dialog || index.column() > FinishColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    if (index.column() == DescribeColumn)
        return new QLineEdit(parent);
    QDate date = m_calendar->selectedDate();
    const QList<TLCalendar *> &list = m_dialog->exceptions();
    // An exception already in the list opens on its own date; a new row opens on the day selected
    // in the calendar.
    if (index.row() < list.size())
        date = index.column() == StartColumn ? list.at(index.row())->CdStartDate : list.at(index.row())->CdFinishDate;
    auto *edit = new QDateTimeEdit(QDateTime(date, QTime(0, 0)), parent);
    edit->setDisplayFormat(DataFormat::deftDateFormat());
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setCalendarPopup(true);
    // The popup calendar exists only once setCalendarPopup has been turned on, so this must follow
    // it.
    if (edit->calendarWidget())
        edit->calendarWidget()->setGridVisible(true);
    edit->setFont(QApplication::font());
    return edit;
}

void ExceptionDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
    } else if (auto *edit = qobject_cast<QDateTimeEdit *>(editor)) {
        const QDate date = dateAt(index.model(), index.row(), index.column());
        if (date.isValid())
            edit->setDate(date);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void ExceptionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!m_dialog || !m_calendar)
        return;
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        commitName(model, index, line->text());
    else if (auto *edit = qobject_cast<QDateTimeEdit *>(editor))
        commitDate(model, index, edit->date());
}

void ExceptionDelegate::warnOverlap() const
{
    MsgBox::warning(
        m_dialog, tr("Quillfern Tavloplan"), tr("Date intervals overlap, please change the range."), QMessageBox::Ok);
}

void ExceptionDelegate::commitName(QAbstractItemModel *model, const QModelIndex &index, const QString &text) const
{
    if (!m_dialog || !m_calendar || index.column() != DescribeColumn)
        return;
    // Spaces around the name do not count as a change.
    if (text.trimmed() == index.data(Qt::EditRole).toString().trimmed())
        return;
    const int row = index.row();
    QList<TLCalendar *> &list = m_dialog->exceptions();
    model->setData(index, text, Qt::EditRole);
    if (row < list.size())
        list.at(row)->CdExceptionName = text;
    if (!text.isEmpty() && !dateAt(model, row, StartColumn).isValid()) {
        // A row named before it has dates becomes an exception of one free day.
        QDate day = m_calendar->selectedDate();
        // If the selected day is taken, the search starts on the day after the last listed
        // exception and moves on a day at a time: with a last finish of 12 May it tries 13 May,
        // then 14 May.
        if (m_dialog->isCalendarDateOverlap(day, row, true)) {
            day = list.isEmpty() ? day : list.last()->CdFinishDate.addDays(1);
            while (m_dialog->isCalendarDateOverlap(day, row, true))
                day = day.addDays(1);
        }
        setDateAt(model, row, StartColumn, day);
        setDateAt(model, row, FinishColumn, day);
        list.append(newException(text, day, day, m_dialog->dayTimes()));
        m_dialog->updateExceptionTable(false);
        // The new exception is listed after the others, wherever the name was typed.
        m_dialog->showExceptionRow(list.size() - 1);
        return;
    }
    m_dialog->updateExceptionTable(false);
}

void ExceptionDelegate::commitDate(QAbstractItemModel *model, const QModelIndex &index, const QDate &date) const
{
    if (!m_dialog || !m_calendar)
        return;
    const int row = index.row();
    const bool isStart = index.column() == StartColumn;
    if (!isStart && index.column() != FinishColumn)
        return;
    if (date == dateAt(model, row, index.column()))
        return;
    if (m_dialog->isCalendarDateOverlap(date, row, isStart)) {
        warnOverlap();
        return;
    }
    setDateAt(model, row, index.column(), date);
    const int other = isStart ? FinishColumn : StartColumn;
    const QDate otherDate = dateAt(model, row, other);
    // The other end follows when it is empty or on the wrong side: a new start of 20 May against a
    // finish of 15 May makes a one-day exception on 20 May.
    if (!otherDate.isValid() || (isStart ? otherDate < date : otherDate > date))
        setDateAt(model, row, other, date);

    const QDate start = dateAt(model, row, StartColumn);
    const QDate finish = dateAt(model, row, FinishColumn);
    QList<TLCalendar *> &list = m_dialog->exceptions();
    if (row < list.size()) {
        TLCalendar *calendar = list.at(row);
        // The old range is cleared while its dates are still stored, before the new one is
        // painted. Moving 3-7 May to 5-9 May leaves 3 and 4 May plain and 5 to 9 coloured;
        // painting first would lose 5 to 7.
        m_calendar->updateDateBack(calendar->CdStartDate, calendar->CdFinishDate, GanttOptionWidget::clearedColour());
        calendar->CdIsException = true;
        calendar->CdStartDate = start;
        calendar->CdFinishDate = finish;
    } else {
        list.append(newException(QString(), start, finish, m_dialog->dayTimes()));
    }
    m_calendar->updateDateBack(start, finish, GanttOptionWidget::exceptionColour());
    m_dialog->updateExceptionTable(false);
    // A date typed in row 5 when the list now ends at index 2 shows row 2, where the new exception
    // was appended.
    m_dialog->showExceptionRow(qMin(row, list.size() - 1));
}
