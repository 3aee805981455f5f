// The in-place editors' commits into the task of the current row, each one undo step.
#include "grid/gridhost.h"
#include "grid/gridundo.h"
#include "grid/gttreeview.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/durationtext.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"
#include "widgets/dialogseam.h"
#include "widgets/doublespinbox.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

using namespace GridUndo;

int GtTreeView::s_textEditGuard = 0;

namespace {
void armGuardReset()
{
    QTimer::singleShot(200, [] { GtTreeView::s_textEditGuard = 0; });
}

void refuseDuration(QWidget *parent, const QString &text)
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

unsigned int taskTime(TLDocument *doc, const QDateTime &clock, bool isStart)
{
    return unsigned(TLTaskInfo::editTimeTransDayTime(doc, clock, isStart).toSecsSinceEpoch());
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
        m_dateTimeEdit->setDateTime(TLTaskInfo::showDateTime(doc, start ? task->Start : TLShownTime::finish(task), start));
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
        fill(m_textEdit, DataFormat::formatNumber(task->Percent * 100.0, 0, 1, 1) + QStringLiteral("%"));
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
        break;
    }
    setClickMutiRowActive();
}

// ---- commits ------------------------------------------------------------------------------

bool GtTreeView::holdBackProgress(TLDocument *doc, TLTaskInfo *task, double percent)
{
    if (percent <= 0.0)
        return false;
    for (unsigned int id : qAsConst(task->Predecessors)) {
        const TLTaskInfo *before = doc->getTaskInfoByID(id);
        if (before && before->Percent < 1.0) {
            task->setPercent(0.0);
            task->updateParentPercent(doc);
            QMessageBox box(QMessageBox::Information, tr("Tavloplan"), tr("Make sure the front task is complete."),
                QMessageBox::Ok, this);
            DialogSeam::execMessageBox(&box);
            return true;
        }
    }
    return false;
}

void GtTreeView::taskNameBCostNotesEdit()
{
    armGuardReset();
    if (s_textEditGuard > 0)
        return;
    s_textEditGuard = 1;
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task)
        return;
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    const QString text = m_textEdit->text();
    bool changed = false;
    switch (columnKind(m_currentColumn)) {
    case GridColumnKind::Task:
        if (text == task->Name)
            return;
        m_skipNextPress = false;
        ActionManager::addChangeTaskInfo(task);
        if (doc->isHaveSameTaskName(text)) {
            const bool ok = askDuplicateName(this);
            m_skipNextPress = true;
            clearSelMutiData();
            if (!ok) {
                ++s_textEditGuard;
                armGuardReset();
                return;
            }
        }
        task->Name = text;
        changed = true;
        break;
    case GridColumnKind::Progress: {
        QString number = text.trimmed();
        if (number.endsWith(QLatin1Char('%')))
            number.chop(1);
        const double percent = qBound(0.0, number.isEmpty() ? 0.0 : number.toDouble(), 100.0) / 100.0;
        if (qFuzzyCompare(percent + 1.0, task->Percent + 1.0))
            return;
        ActionManager::backAllTaskData();
        if (!holdBackProgress(doc, task, percent)) {
            task->setPercent(percent);
            task->updateParentPercent(doc);
            task->updateRemainCost(doc);
        }
        changed = true;
        break;
    }
    case GridColumnKind::BaselineCost: {
        ActionManager::backAllTaskData();
        const QString old = task->BaselineCost;
        const QString trimmed = text.trimmed();
        QString stored;
        double value = 0.0;
        if (!trimmed.isEmpty() && trimmed != DataFormat::deftCurrencySign()) {
            value = qMax(0.0, DataFormat::numberStringFromString(text, 2).toDouble());
            stored = DataFormat::formatNumber(value, 0, 2, 1);
        }
        task->BaselineCost = stored;
        task->basisSubUpdateParentStrBaseCost(doc);
        {
            const QSignalBlocker block(m_textEdit);
            m_textEdit->setText(GridCellText::moneyText(value));
        }
        changed = stored != old;
        break;
    }
    case GridColumnKind::Notes:
    case GridColumnKind::Customize: {
        const bool notes = columnKind(m_currentColumn) == GridColumnKind::Notes;
        QString &field = notes ? task->Notes : task->CustomizeColunmName;
        if (field == text)
            return;
        ActionManager::addChangeTaskInfo(task);
        field = text;
        changed = true;
        break;
    }
    default:
        return;
    }
    if (!changed)
        return;
    ActionManager::addUndoAction();
    doc->m_modified = true;
    viewport()->update();
    if (m_host)
        m_host->updateUIBtnStatus(GridHost::UndoRedoCell);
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
    const bool start = kind == GridColumnKind::Start;
    unsigned int t = taskTime(doc, m_dateTimeEdit->dateTime(), true);
    // The finish shown unchanged is no edit (a milestone's finish is shown as its start).
    if ((!start && task->isParent()) || (start && t == task->Start) || (!start && t == task->Finish)
        || (!start && m_dateTimeEdit->dateTime() == TLTaskInfo::showDateTime(doc, TLShownTime::finish(task), false)))
        return;
    if (!start)
        t -= 1; // the chart takes a finish as the last second of the task
    TLTaskInfo::s_isSetTime = true;
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    ActionManager::backAllTaskData();
    emit dateChange(QDateTime::fromSecsSinceEpoch(t), task->ID, m_currentColumn);
    ActionManager::addUndoAction();
    doc->m_modified = true;
    if (m_host) {
        m_host->updateUIBtnStatus(GridHost::UndoRedoCell);
        m_host->updateViewPort(true);
    }
}

bool GtTreeView::commitDuration(TLDocument *doc, TLTaskInfo *task, double value, bool typed)
{
    const double oldValue = TLTaskInfo::getDurValueByTaskInfo(doc, task);
    double d = value;
    if (task->DurationUnits == TLTaskInfo::Minute && d != std::floor(d))
        d = std::floor(d) + 1;
    d = accordToUnitSetSboxValue(doc, int(task->DurationUnits), d);
    // The split gaps stay gaps: their working time comes on top of the typed duration.
    unsigned int gaps = 0;
    const QList<unsigned int> &points = task->SplitPointList;
    for (int i = points.size() - 1; i >= 1; i -= 2) {
        if (points.at(i - 1) != 0 && points.at(i) != 0)
            gaps += TLTaskInfo::durationSecs(doc, points.at(i - 1), points.at(i), task->DurationUnits);
    }
    if (d == 0.0) {
        task->Finish = task->Start + 1;
        task->DurationSecs = 0;
        task->Milestone = true;
        doc->m_taskCollection->updateOptionTaskTime();
        doc->m_taskCollection->updateTaskPoint();
        if (typed)
            doc->updateChangedTaskEarlyLate();
        return true;
    }
    d += TLTaskInfo::getDurationValue(doc, gaps, int(task->DurationUnits));
    if (typed ? oldValue == 0.0 : int(oldValue) == 0) {
        task->Milestone = false;
        doc->m_taskCollection->updateTaskPoint();
    }
    const unsigned int f = TLTaskInfo::backwardsDateTime(doc, task->Start, d, task->DurationUnits);
    if (f <= task->getmaxpoint() || f == task->Finish)
        return false;
    task->Finish = typed ? f : task->onHalfOrOneDaySecs(doc, f);
    task->DurationSecs = TLTaskInfo::durationSecs(doc, task->Start, task->Finish, task->DurationUnits);
    for (int c = 0; c < columnCount(); ++c) {
        if (columnKind(c) == GridColumnKind::Finish) {
            emit dateChange(QDateTime::fromSecsSinceEpoch(task->Finish - 1), task->ID, c);
            break;
        }
    }
    return true;
}

void GtTreeView::durationEditText(const QString &text)
{
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = currentTask();
    if (!doc || !task || !doc->m_taskCollection || task->isParent())
        return;
    const GridColumnKind kind = columnKind(m_currentColumn);
    if (kind != GridColumnKind::Duration && kind != GridColumnKind::Progress)
        return;
    double v = 0.0;
    if (kind == GridColumnKind::Duration) {
        // Refused before any step opens: a text that is no duration, or one beyond what the
        // schedule can count, keeps the old value rather than becoming 0 (a milestone) or the cap.
        const DurationText::Status status
            = DurationText::parse(doc, task->DurationUnits, text, m_valueSpinBox->suffix(), &v);
        if (status != DurationText::Ok) {
            refuseDuration(this, DurationText::message(doc, task->DurationUnits, status, text));
            updateControlText(m_currentRow);
            return;
        }
    } else {
        v = QLocale::c().toDouble(text.trimmed().remove(QLatin1Char('%')).remove(QLatin1Char(',')));
    }
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    ActionManager::backAllTaskData();
    if (kind == GridColumnKind::Duration) {
        if (!commitDuration(doc, task, qMax(v, 0.0)))
            return;
    } else {
        const double percent = qBound(0.0, v, 100.0) / 100.0;
        if (qFuzzyCompare(percent + 1.0, task->Percent + 1.0))
            return;
        if (!holdBackProgress(doc, task, percent)) {
            task->setPercent(percent);
            task->updateParentPercent(doc);
            TLTaskInfo::updateOneTaskFirstWidth(doc, task);
            task->updateRemainCost(doc);
            doc->updateChangedTaskEarlyLate();
        }
    }
    closeCellStep(doc);
}

void GtTreeView::closeCellStep(TLDocument *doc)
{
    ActionManager::addUndoAction();
    doc->m_modified = true;
    if (m_host) {
        m_host->updateUIBtnStatus(GridHost::UndoRedoCell);
        m_host->updateViewPort(false);
    }
    updateControlText(m_currentRow);
}

void GtTreeView::applyDuration(double value, bool ownStep)
{
    if (ownStep) {
        durationEditChanged(value);
        return;
    }
    // The current row's task, whichever cell is current: the duration comes from outside
    // the grid, with or without its column shown.
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = doc && m_currentRow >= 0 ? doc->getTaskInfoByRow(m_currentRow) : nullptr;
    if (!task || !doc->m_taskCollection || task->isParent())
        return;
    commitDuration(doc, task, qMax(value, 0.0));
}

void GtTreeView::durationEditChanged(double value)
{
    // A summary's duration follows its children: a typed one would be undone by the next
    // reschedule, so it is refused here as in the grid's own editor.
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = doc && m_currentRow >= 0 ? doc->getTaskInfoByRow(m_currentRow) : nullptr;
    if (!task || !doc->m_taskCollection || task->isParent())
        return;
    if (value == TLTaskInfo::getDurValueByTaskInfo(doc, task))
        return;
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    ActionManager::backAllTaskData();
    if (!commitDuration(doc, task, qMax(value, 0.0), true))
        return;
    closeCellStep(doc);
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
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    ActionManager::addChangeTaskInfo(task);
    task->Priority = index;
    ActionManager::addUndoAction();
    doc->m_modified = true;
    viewport()->update();
    if (m_host)
        m_host->updateUIBtnStatus(GridHost::UndoRedoCell);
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
    ActionManager::preUndoAction(doc, ModifyName, ScopeColumns);
    ActionManager::backupAllColData();
    doc->m_customizeTitle = title;
    RowColumnData::s_columnNames.insert(int(GridColumnKind::Customize), title);
    column->Key = title;
    ActionManager::addUndoAction();
    doc->m_modified = true;
    m_currentColumn = -1;
    if (m_host)
        m_host->updateViewPort(true);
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
    unsigned int t = 0;
    if (!text.trimmed().isEmpty()) {
        bool dateOnly = false;
        const QDateTime value = parseUserDate(text, &dateOnly);
        if (!value.isValid()) {
            // Refused: the cell shows the stored date again.
            updateControlText(m_currentRow);
            return;
        }
        t = taskTime(doc, value, true);
        if (!start && (dateOnly || (value.time() == QTime(0, 0) && TLTaskInfo::startOrFinishSecs(doc, false) == 86400)))
            t = unsigned(QDateTime::fromSecsSinceEpoch(t).addDays(1).toSecsSinceEpoch());
    }
    if (t == (start ? task->BaseStart : task->BaseFinish))
        return;
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    ActionManager::backAllTaskData();
    if (start) {
        task->BaseStart = t;
        if (t != 0 && task->BaseFinish != 0 && t >= task->BaseFinish)
            task->BaseFinish = unsigned(QDateTime::fromSecsSinceEpoch(t).addDays(1).toSecsSinceEpoch());
    } else {
        task->BaseFinish = t;
        if (t != 0 && task->BaseStart != 0 && task->BaseStart >= t)
            task->BaseStart = unsigned(QDateTime::fromSecsSinceEpoch(t).addDays(-1).toSecsSinceEpoch());
    }
    task->updateParentBaselineStartAndFinish(doc);
    ActionManager::addUndoAction();
    doc->m_modified = true;
    viewport()->update();
    if (m_host)
        m_host->updateUIBtnStatus(GridHost::UndoRedoCell);
}

void GtTreeView::baselinStartAndFinish(const QDate &date)
{
    {
        const QSignalBlocker block(m_baselineEdit);
        m_baselineEdit->setText(TLVersion::s_locale.toString(date, DataFormat::deftDateFormat()));
    }
    m_baselineCalendar->hide();
    baselineEditFinished();
}

void GtTreeView::clickBaselinTimeBtn()
{
    if (m_baselineCalendar->isVisible()) {
        m_baselineCalendar->hide();
        return;
    }
    m_baselineCalendar->move(m_baselineEdit->geometry().right() - 217, m_baselineEdit->geometry().bottom() + 1);
    bool dateOnly = false;
    const QDateTime shown = parseUserDate(m_baselineEdit->text(), &dateOnly);
    if (shown.isValid())
        m_baselineCalendar->setSelectedDate(shown.date());
    m_baselineCalendar->show();
    m_baselineCalendar->raise();
}
