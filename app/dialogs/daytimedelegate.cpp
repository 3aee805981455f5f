/*
 * Edits a period cell as a time and turns the one typed end into a whole period. createEditor
 * opens on a suggested time, setEditorData replaces it with the cell's own time if there is one,
 * and setModelData hands the result to commitTime. That method works out the other end, checks
 * both against the dialog's periods, and only then writes the two cells and the dialog's list, so
 * a refused edit leaves the row as it was.
 */
#include "dialogs/daytimedelegate.h"

#include "dialogs/ganttoptionwidget.h"
#include "dialogs/timetable.h"
#include "widgets/msgbox.h"

#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"

#include <QTimeEdit>

namespace {

// A clock time of a cell; an empty cell has none.
QTime timeAt(const QAbstractItemModel *model, int row, int column)
{
    const QVariant value = model->index(row, column).data(Qt::EditRole);
    return value.type() == QVariant::Time ? value.toTime() : QTime();
}

QTime wholeMinute(const QTime &time) { return QTime(time.hour(), time.minute()); }

// 00:00 as a finish is the end of the day.
bool isEndOfDay(const QTime &time) { return time.isValid() && time.hour() == 0 && time.minute() == 0; }

} // namespace

DayTimeDelegate::DayTimeDelegate(QWidget *owner, QWidget *exceptionTable)
    : NoFocusDelegate(exceptionTable)
{
    // Both casts must succeed for the custom editing to work; with either pointer null,
    // createEditor falls back to the stock editor and commits do nothing. The dialog therefore has
    // to create its exception table before this delegate.
    if (owner) {
        m_dialog = qobject_cast<GanttOptionWidget *>(owner);
        m_exceptionTable = qobject_cast<TimeTable *>(exceptionTable);
    }
}

DayTimeDelegate::~DayTimeDelegate() = default;

QTime DayTimeDelegate::suggestedTime(int column) const
{
    // After a period ending 17:15 both columns get 18:00. From 23:00 on there is no next hour, so
    // a finish of 23:30 gives 23:31 as the start and 00:00, the end of the day, as the finish.
    // Needs m_dialog, which createEditor has checked.
    const QList<TLDayTime *> &list = m_dialog->dayTimes();
    if (list.isEmpty())
        return column == FromColumn ? QTime(8, 0) : QTime(12, 0);
    const QTime last = TLTaskInfo::secsToTime(list.last()->finish);
    if (last.hour() == 23)
        return column == FromColumn ? last.addSecs(60) : QTime(0, 0);
    return QTime(last.hour() + 1, 0);
}

QWidget *DayTimeDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!m_dialog || !m_exceptionTable || index.column() > ToColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    return new QTimeEdit(suggestedTime(index.column()), parent);
}

void DayTimeDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QTimeEdit *>(editor);
    if (!edit) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QTime time = timeAt(index.model(), index.row(), index.column());
    if (time.isValid())
        edit->setTime(time);
}

void DayTimeDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (!m_dialog || !m_exceptionTable)
        return;
    if (auto *edit = qobject_cast<QTimeEdit *>(editor))
        commitTime(model, index, edit->time());
}

void DayTimeDelegate::warnOverlap() const
{
    MsgBox::warning(
        m_dialog, tr("Quillfern Tavloplan"), tr("Time intervals overlap, please change the range."), QMessageBox::Ok);
}

void DayTimeDelegate::commitTime(QAbstractItemModel *model, const QModelIndex &index, const QTime &value) const
{
    if (!m_dialog || !m_exceptionTable || index.column() > ToColumn || !value.isValid())
        return;
    const int row = index.row();
    const QTime typed = wholeMinute(value);
    const QTime cell = timeAt(model, row, index.column());
    // An unchanged time stops here, so opening and closing an editor does not snap the finish or
    // refresh the tables.
    if (cell.isValid() && wholeMinute(cell) == typed)
        return;

    QTime from;
    QTime to;
    if (index.column() == FromColumn) {
        from = typed;
        if (m_dialog->isDayTimeOverlap(unsigned(TLTaskInfo::timeToSecs(from, true)), row, true)) {
            warnOverlap();
            return;
        }
        // A start of 09:15 against a finish of 12:30 gives 12:00; a start of 12:10 keeps 12:30.
        const QTime b = timeAt(model, row, ToColumn);
        if (b.isValid()) {
            if (from < b) {
                // The finish snaps to its whole hour, unless that would end the period before it starts.
                to = QTime(b.hour(), 0) > from ? QTime(b.hour(), 0) : wholeMinute(b);
            } else if (b.hour() == 0) {
                // The finish lies in the first hour, so the period is taken to run to midnight.
                to = QTime(0, 0);
            } else {
                // A start at or after the finish, such as 13:00 against 12:00, is dropped without
                // a message and nothing is written.
                return;
            }
        } else {
            // Within the last hour of the day the period runs to midnight.
            to = from.hour() == 23 ? QTime(0, 0) : QTime(from.hour() + 1, 0);
        }
        if (m_dialog->isDayTimeOverlap(unsigned(TLTaskInfo::timeToSecs(to, false)), row, false)) {
            warnOverlap();
            return;
        }
    } else {
        to = typed;
        if (m_dialog->isDayTimeOverlap(unsigned(TLTaskInfo::timeToSecs(to, false)), row, false)) {
            warnOverlap();
            return;
        }
        const QTime a = timeAt(model, row, FromColumn);
        if (a.isValid()) {
            // Only midnight itself ends a period after any start; 00:30 is before it.
            if (!(a < to || isEndOfDay(to))) {
                warnOverlap();
                return;
            }
            from = wholeMinute(a);
        } else if (isEndOfDay(to)) {
            const QList<TLDayTime *> &list = m_dialog->dayTimes();
            if (!list.isEmpty() && TLTaskInfo::secsToTime(list.last()->finish).hour() == 23) {
                warnOverlap();
                return;
            }
            from = QTime(23, 0);
        } else {
            // A finish of 12:30 gets 11:00 as its start; in the first hour the start is 00:00,
            // because hour -1 would be no valid time.
            from = to.hour() == 0 ? QTime(0, 0) : QTime(to.hour() - 1, 0);
        }
        if (m_dialog->isDayTimeOverlap(unsigned(TLTaskInfo::timeToSecs(from, true)), row, true)) {
            warnOverlap();
            return;
        }
    }

    model->setData(model->index(row, FromColumn), from, Qt::EditRole);
    model->setData(model->index(row, ToColumn), to, Qt::EditRole);
    const unsigned int start = unsigned(TLTaskInfo::timeToSecs(from, true));
    const unsigned int finish = unsigned(TLTaskInfo::timeToSecs(to, false));
    QList<TLDayTime *> &list = m_dialog->dayTimes();
    // A row past the list's end adds a period at the end of the list, wherever it was typed; the
    // dialog's list then holds the new object.
    if (row < list.size()) {
        list.at(row)->start = start;
        list.at(row)->finish = finish;
    } else {
        list.append(new TLDayTime(start, finish));
    }
    m_dialog->updateDayTimeTable(false);
    m_dialog->updateCdrDayTimeTable(false);
}
