// The in-place editors' commits into the task of the current row, each one undo step.
#include "grid/gridhost.h"
#include "grid/gttreeview.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/durationtext.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"
#include "widgets/dialogseam.h"
#include "widgets/doublespinbox.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

int GtTreeView::s_textEditGuard = 0;

namespace {
void refuseValue(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, GtTreeView::tr("Tavloplan"), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(GtTreeView::tr("OK"));
    DialogSeam::execMessageBox(&box);
}

bool askDuplicateName(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, GtTreeView::tr("Tavloplan"),
        GtTreeView::tr("Duplicate task name! <br/>Do you want to continue using duplicate task name?"),
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)->setText(GtTreeView::tr("OK"));
    box.button(QMessageBox::Cancel)->setText(GtTreeView::tr("Cancel"));
    return DialogSeam::execMessageBox(&box) == QMessageBox::Ok;
}

// A date typed in any of the user's date formats, with or without a time of day; invalid
// when none reads it. `dateOnly` tells whether the text held no time.
QDateTime parseUserDate(const QString &text, bool *dateOnly)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : qAsConst(DataFormat::s_dateFormats)) {
        QDateTime value = TLVersion::s_locale.toDateTime(trimmed, format);
        if (value.isValid()) {
            *dateOnly = !format.contains(QLatin1Char('h'));
            return value;
        }
        value = TLVersion::s_locale.toDateTime(trimmed, format + QStringLiteral(" hh:mm"));
        if (value.isValid()) {
            *dateOnly = false;
            return value;
        }
    }
    return QDateTime();
}
} // namespace

TLTaskInfo *GtTreeView::currentTask() const
{
    TLDocument *doc = readyDocument();
    if (!doc || m_currentRow < 0 || !doc->m_rowColumn->getColumnDataByColumn(m_currentColumn))
        return nullptr;
    return doc->getTaskInfoByRow(m_currentRow);
}

// ---- opening and refreshing -------------------------------------------------------------

void GtTreeView::enterToEditTask()
{
    // Opened as a press in the cell would open it, so both ways show the same editor.
    TLTaskInfo *task = currentTask();
    if (!task || m_currentColumn < 0)
        return;
    const GridColumnKind kind = columnKind(m_currentColumn);
    switch (kind) {
    case GridColumnKind::Task:
    case GridColumnKind::Notes:
    case GridColumnKind::BaselineCost:
    case GridColumnKind::Customize:
    case GridColumnKind::Start:
    case GridColumnKind::Finish:
    case GridColumnKind::Duration:
    case GridColumnKind::Progress:
        pressRowShowBtn(nullptr, task, true);
        break;
    default:
        break;
    }
}

void GtTreeView::updataItem(int row, int column, bool keepSelection)
{
    TLDocument *doc = readyDocument();
    if (!doc || row < 0)
        return;
    m_currentRow = row;
    m_currentColumn = column;
    const double left = columnX(column - 1);
    const double width = doc->m_rowColumn->getColumnDataByColumn(column) ? columnWidth(column) : 0.0;
    const double top = row == 0 ? 0.0 : doc->getRowYByRow(row - 1, false);
    const double height = doc->m_rowColumn->getRowHeightByRow(row);
    m_cellRect = QRectF(left, top, width, height + 1);
    if (!keepSelection) {
        m_selectedRows = { row };
        setClickMutiRowActive();
    }
    int v = verticalScrollBar()->value();
    const double bottom = top + height;
    if (v > top - HeaderHeight)
        v = int(top - HeaderHeight);
    else if (bottom >= v + viewport()->height())
        v = int(bottom + horizontalScrollBar()->height() + 10 - viewport()->height());
    verticalScrollBar()->setValue(qMax(v, 0));
    int h = horizontalScrollBar()->value();
    if (h > left)
        h = int(left);
    else if (left + width >= h + viewport()->width())
        h = int(left + width + 5 - viewport()->width());
    horizontalScrollBar()->setValue(qMax(h, 0));
}

void GtTreeView::updateControlText(int row)
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection || row < 0 || !doc->m_rowColumn->getColumnDataByColumn(m_currentColumn))
        return;
    TLTaskInfo *task = doc->getTaskInfoByRow(row);
    if (!task) {
        hideEditors();
        m_currentRow = m_currentColumn = -1;
        return;
    }
    QFont font = this->font();
    font.setWeight(task->isParent() ? QFont::Bold : QFont::Normal);
    auto fill = [&](QLineEdit *edit, const QString &text) {
        const QSignalBlocker block(edit);
        edit->setFont(font);
        edit->setText(text);
    };
    switch (columnKind(m_currentColumn)) {
    case GridColumnKind::Task:
        fill(m_textEdit, task->Name);
        break;
    case GridColumnKind::Notes:
        fill(m_textEdit, task->Notes);
        break;
    case GridColumnKind::BaselineCost:
        fill(m_textEdit, task->BaselineCost);
        break;
    case GridColumnKind::Customize:
        fill(m_textEdit, task->CustomizeColunmName);
        break;
    case GridColumnKind::Start:
    case GridColumnKind::Finish: {
        const bool start = columnKind(m_currentColumn) == GridColumnKind::Start;
        const QSignalBlocker block(m_dateTimeEdit);
        m_dateTimeEdit->setDateTime(
            TLTaskInfo::showDateTime(doc, start ? task->Start : TLShownTime::finish(doc, task), start));
        break;
    }
    case GridColumnKind::Duration: {
        const QSignalBlocker block(m_valueSpinBox);
        m_valueSpinBox->setValue(TLTaskInfo::getDurValueByTaskInfo(doc, task));
        break;
    }
    case GridColumnKind::Progress: {
        const QSignalBlocker block(m_valueSpinBox);
        m_valueSpinBox->setValue(task->Percent * 100.0);
        break;
    }
    case GridColumnKind::Priority: {
        const QSignalBlocker block(m_priorityBox);
        m_priorityBox->setCurrentIndex(qBound(0, task->Priority, 8));
        break;
    }
    case GridColumnKind::Resources:
        fill(m_resourcesEdit, task->Resources);
        break;
    case GridColumnKind::BaselineStart:
    case GridColumnKind::BaselineFinish: {
        const bool start = columnKind(m_currentColumn) == GridColumnKind::BaselineStart;
        const unsigned int value = start ? task->BaseStart : task->BaseFinish;
        fill(m_baselineEdit, value == 0 ? QString() : GridCellText::dateText(doc, value, start, true));
        break;
    }
    default:
        setClickMutiRowActive();
        return;
    }
    rememberFilledTexts();
    setClickMutiRowActive();
}

void GtTreeView::rememberFilledTexts()
{
    // Called when the current cell's editor was filled: the others are hidden, and hold
    // nothing typed.
    m_filledTexts.clear();
    m_filledTexts.insert(m_textEdit, m_textEdit->text());
    m_filledTexts.insert(m_valueSpinBox, m_valueSpinBox->text());
    m_filledTexts.insert(m_dateTimeEdit, m_dateTimeEdit->text());
    m_filledTexts.insert(m_baselineEdit, m_baselineEdit->text());
}

bool GtTreeView::filledUnchanged(const QObject *editor, const QString &text) const
{
    const auto filled = m_filledTexts.constFind(editor);
    return filled != m_filledTexts.constEnd() && filled.value() == text;
}

// ---- commits ------------------------------------------------------------------------------

bool GtTreeView::finishEditing()
{
    QWidget *editor = shownCellEditor();
    if (!editor)
        return true;
    // A commit under way (its question or its refusal is open, or the document it changed is
    // being shown again) ends the edit itself.
    if (m_commitMessageOpen || s_textEditGuard > 0)
        return false;
    if (m_finishingEdit)
        return true;
    m_finishingEdit = true;
    const auto release = qScopeGuard([this] { m_finishingEdit = false; });
    m_refusedOnFocusOut = false;
    // An editor opened on another document holds nothing of this one.
    if (m_editDocument != document() || commitShownEditor()) {
        hideEditors();
        return true;
    }
    refocusEditor();
    return false;
}

void GtTreeView::refocusEditor()
{
    // Refused: the editor stays, with the focus and the value it kept selected, for another
    // try.
    if (QLineEdit *edit = shownLineEdit()) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    } else if (QWidget *shown = shownCellEditor()) {
        shown->setFocus(Qt::OtherFocusReason);
    }
}

bool GtTreeView::commitShownEditor()
{
    if (m_textEdit->isVisible())
        return taskNameBCostNotesEdit();
    if (m_valueSpinBox->isVisible())
        return durationEditText(m_valueSpinBox->text());
    if (m_dateTimeEdit->isVisible()) {
        // The date as typed so far, read as the editor reads it when it loses the focus.
        m_dateTimeEdit->interpretText();
        dateTimeEditingFinished();
    } else if (m_priorityBox->isVisible()) {
        priorityBoxChanged(m_priorityBox->currentIndex());
    } else if (m_baselineEdit->isVisible()) {
        baselineEditFinished();
    }
    // The resource list applies each choice of its menu at once.
    return true;
}

void GtTreeView::commitOnFocusOut(const std::function<bool()> &commit)
{
    // The focus left for the message of a commit under way: that commit ends the edit.
    if (m_editDocument != document() || m_commitMessageOpen)
        return;
    m_refusedOnFocusOut = !commit();
}

bool GtTreeView::editorKey(QObject *watched, QKeyEvent *event)
{
    QWidget *editor = shownCellEditor();
    if (!editor || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    if (target != editor && !editor->isAncestorOf(target))
        return false;
    if (event->type() == QEvent::KeyPress)
        m_refusedOnFocusOut = false;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool tab = (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Return in a typed text is the edit's end, taken before the field reports it finished:
    // one commit, and a refusal leaves the field open. A date editor reads its text on
    // Return itself, and then passes it on to the grid.
    const bool enter
        = (key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier && target == shownLineEdit();
    if (!tab && !enter)
        return false;
    // A Tab's release stays with the editor its press kept open (its value refused): passed
    // on, the grid would take it for a Tab of its own.
    if (event->type() == QEvent::KeyPress) {
        if (tab)
            tabAlongRow(key == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        else
            finishEditing();
    }
    return tab || event->type() == QEvent::KeyPress;
}

bool GtTreeView::pressEndsEdit(QObject *watched) const
{
    QWidget *editor = shownCellEditor();
    if (!editor || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // Menus, drop-down lists, message boxes and other windows are no move away from the cell;
    // nor is a press in the editor or in the calendar its button opened. A press in the rows
    // reaches the viewport first; passed on to the grid and the widgets around it, it may
    // already have opened the editor of the cell pressed.
    if (target == this || target->isAncestorOf(this) || target->window() != window() || target == editor
        || editor->isAncestorOf(target))
        return false;
    return !m_baselineCalendar || (target != m_baselineCalendar && !m_baselineCalendar->isAncestorOf(target));
}

// The document announced what the edit changed; the grid only says when the progress rule
// held a percent back.
void GtTreeView::showEdited(unsigned int changes)
{
    if (changes & TLChange::HeldBack) {
        // One message for the edit: the focus the box takes commits nothing again meanwhile.
        m_commitMessageOpen = true;
        const auto release = qScopeGuard([this] { m_commitMessageOpen = false; });
        QMessageBox box(QMessageBox::Information, tr("Tavloplan"), tr("Make sure the front task is complete."),
            QMessageBox::Ok, this);
        DialogSeam::execMessageBox(&box);
    }
}

bool GtTreeView::taskNameBCostNotesEdit()
{
    // Re-entrancy only: the duplicate-name question takes the focus from the editor, whose
    // editingFinished comes back here while the first call waits for the answer. A guard
    // that held on for a while after every commit dropped a name typed within that time.
    if (s_textEditGuard > 0)
        return true;
    s_textEditGuard = 1;
    const auto release = qScopeGuard([] { s_textEditGuard = 0; });
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task)
        return true;
    const QString text = m_textEdit->text();
    if (filledUnchanged(m_textEdit, text))
        return true;
    // The editor holds no more than its maximum length of a value: one it was given longer and
    // that was left as given is no edit, or the end of the value would be lost.
    const auto unchanged = [this, &text](const QString &value) {
        return text == value || (value.size() > m_textEdit->maxLength() && text == value.left(m_textEdit->maxLength()));
    };
    switch (columnKind(m_currentColumn)) {
    case GridColumnKind::Task:
        if (unchanged(task->Name))
            return true;
        m_skipNextPress = false;
        if (doc->isHaveSameTaskName(text)) {
            const bool ok = askDuplicateName(this);
            m_skipNextPress = true;
            clearSelMutiData();
            if (!ok) {
                // The editor shows the name kept: the editingFinished and Return that follow
                // find nothing to commit and do not ask again.
                const QSignalBlocker block(m_textEdit);
                m_textEdit->setText(task->Name);
                return false;
            }
        }
        showEdited(TLTaskEdits::rename(doc, task, text));
        return true;
    default:
        break;
    }
    // The cell texts that are no edit of the schedule.
    switch (columnKind(m_currentColumn)) {
    case GridColumnKind::BaselineCost: {
        double value = 0.0;
        TLTaskEdits::baselineCostText(text, &value);
        {
            const QSignalBlocker block(m_textEdit);
            m_textEdit->setText(GridCellText::moneyText(value));
        }
        showEdited(TLTaskEdits::setBaselineCost(doc, task, text));
        return true;
    }
    case GridColumnKind::Notes:
        if (!unchanged(task->Notes))
            showEdited(TLTaskEdits::setNotes(doc, task, text));
        return true;
    case GridColumnKind::Customize:
        if (!unchanged(task->CustomizeColunmName))
            showEdited(TLTaskEdits::setCustomText(doc, task, text));
        return true;
    default:
        return true;
    }
}

void GtTreeView::dateTimeEditingFinished()
{
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task)
        return;
    const GridColumnKind kind = columnKind(m_currentColumn);
    if (kind != GridColumnKind::Start && kind != GridColumnKind::Finish)
        return;
    if (filledUnchanged(m_dateTimeEdit, m_dateTimeEdit->text()))
        return;
    const bool start = kind == GridColumnKind::Start;
    const QDateTime typed = m_dateTimeEdit->dateTime();
    // The finish shown unchanged is no edit (a milestone's finish is shown as its start).
    if (!start && typed == TLTaskInfo::showDateTime(doc, TLShownTime::finish(doc, task), false))
        return;
    showEdited(start ? TLTaskEdits::setStart(doc, task, typed) : TLTaskEdits::setFinish(doc, task, typed));
}

bool GtTreeView::durationEditText(const QString &text)
{
    // Re-entrancy: a message's box takes the focus from the editor, whose editingFinished
    // would come back here with what the field shows by then.
    if (m_commitMessageOpen)
        return true;
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task || !doc->m_taskCollection || task->isParent())
        return true;
    const GridColumnKind kind = columnKind(m_currentColumn);
    if (kind != GridColumnKind::Duration && kind != GridColumnKind::Progress)
        return true;
    if (filledUnchanged(m_valueSpinBox, text))
        return true;
    unsigned int changes = TLChange::None;
    QString refusal;
    if (kind == GridColumnKind::Duration) {
        changes = TLTaskEdits::setDurationText(doc, task, text, &refusal, m_valueSpinBox->suffix());
    } else {
        double fraction = 0.0;
        if (TLTaskEdits::progressFromText(text, &fraction, &refusal)) {
            if (qFuzzyCompare(fraction + 1.0, task->Percent + 1.0))
                return true;
            changes = TLTaskEdits::setProgress(doc, { task }, fraction);
        }
    }
    // The editor shows the value kept (or held back) before a box opens: whatever commits
    // it again (Return reaching the grid, the focus leaving for the box) finds nothing to
    // change and says nothing a second time.
    if (!refusal.isEmpty()) {
        m_commitMessageOpen = true;
        const auto release = qScopeGuard([this] { m_commitMessageOpen = false; });
        updateControlText(m_currentRow);
        refuseValue(this, refusal);
        return false;
    }
    if (changes)
        updateControlText(m_currentRow);
    showEdited(changes);
    return true;
}

void GtTreeView::priorityBoxChanged(int index)
{
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task)
        return;
    index = qBound(0, index, 8);
    if (index == qBound(0, task->Priority, 8))
        return;
    showEdited(TLTaskEdits::setPriority(doc, { task }, index));
}

void GtTreeView::customizeEdit()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    const QString old = GridCellText::customTitle(doc);
    RowColumnData::ColumnData *column = doc->m_rowColumn->getColumnDataByName(old);
    const QString title = m_customizeEdit->text().trimmed();
    if (!column || title == old)
        return;
    // An empty title, or one that names another column, would make the column unfindable.
    if (title.isEmpty() || doc->m_rowColumn->getColumnDataByName(title)
        || GridCellText::kindOfTitle(doc, title) != GridColumnKind::None) {
        QSignalBlocker block(m_customizeEdit);
        m_customizeEdit->setText(old);
        return;
    }
    TLUndoStep step(doc, UndoName::Modify, UndoKind::Columns);
    step.saveColumns();
    doc->m_customizeTitle = title;
    RowColumnData::s_columnNames.insert(int(GridColumnKind::Customize), title);
    column->Key = title;
    m_currentColumn = -1;
    step.commit(TLChange::Columns);
}

void GtTreeView::baselineEditFinished()
{
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task)
        return;
    const GridColumnKind kind = columnKind(m_currentColumn);
    if (kind != GridColumnKind::BaselineStart && kind != GridColumnKind::BaselineFinish)
        return;
    const bool start = kind == GridColumnKind::BaselineStart;
    const QString text = m_baselineEdit->text();
    if (filledUnchanged(m_baselineEdit, text))
        return;
    unsigned int t = 0;
    if (!text.trimmed().isEmpty()) {
        bool dateOnly = false;
        const QDateTime value = parseUserDate(text, &dateOnly);
        if (!value.isValid()) {
            // Refused: the cell shows the stored date again.
            updateControlText(m_currentRow);
            return;
        }
        t = TLTaskEdits::baselineFromClock(doc, value, start, dateOnly);
    }
    showEdited(TLTaskEdits::setBaselineDate(doc, task, start, t));
}

void GtTreeView::baselinStartAndFinish(const QDate &date)
{
    {
        const QSignalBlocker block(m_baselineEdit);
        m_baselineEdit->setText(TLVersion::s_locale.toString(date, DataFormat::deftDateFormat()));
    }
    baselineCalendar()->hide();
    baselineEditFinished();
}

void GtTreeView::clickBaselinTimeBtn()
{
    QCalendarWidget *calendar = baselineCalendar();
    if (calendar->isVisible()) {
        calendar->hide();
        return;
    }
    calendar->move(m_baselineEdit->geometry().right() - 217, m_baselineEdit->geometry().bottom() + 1);
    bool dateOnly = false;
    const QDateTime shown = parseUserDate(m_baselineEdit->text(), &dateOnly);
    if (shown.isValid())
        calendar->setSelectedDate(shown.date());
    calendar->show();
    calendar->raise();
}
