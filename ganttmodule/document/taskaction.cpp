#include "document/taskaction.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "document/tltaskcopy.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// The custom column's id among RowColumnData::s_columnNames.
constexpr int CustomizeColumnId = 25;

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A bar that only moved down or up with its row (a row added or removed above it): a list
// rebuilt on undo has its bars' rows laid again by whoever shows it, and a step that kept
// each such bar held one for every task below the row (the rows are not saved, the widths
// are).
bool onlyRowMoved(const TLTaskBars &a, const TLTaskBars &b)
{
    return sameBits(a.begin.x(), b.begin.x()) && sameBits(a.end.x(), b.end.x()) && sameBits(a.countWidth, b.countWidth)
        && sameBits(a.firstWidth, b.firstWidth);
}

// Whether two places of a task differ at most in the bar: then the step keeps the bar alone.
bool sameDates(const TLTaskPlace &a, const TLTaskPlace &b)
{
    return a.start == b.start && a.finish == b.finish && a.lateStart == b.lateStart && a.lateFinish == b.lateFinish
        && a.linkMarkFinish == b.linkMarkFinish && a.linkMarkStart == b.linkMarkStart
        && a.durationSecs == b.durationSecs && a.critical == b.critical && a.earlySlack == b.earlySlack
        && a.lateSlack == b.lateSlack;
}
} // namespace

TaskAction::TaskAction(TLDocument *doc, const QString &name, unsigned int kind, int nameId)
    : TLOpeAction(doc, name, kind)
    , m_baselineCost(doc ? doc->m_baselineCost : 0.0)
    , m_nameId(nameId)
{
    if (doc && (kind & UndoKind::Watermark))
        m_watermark.assign(doc->m_watermark);
    if (doc)
        m_slackUnit = doc->getMinorUnit();
}

TaskAction::~TaskAction()
{
    clearUndoItemDatas();
    clearUndoColDatas();
    delete m_hyperlinkItem;
    delete m_optionItemData;
    delete m_docResource;
    clearUndoDocResources();
    delete m_taskResources;
    delete m_editResourceName;
    qDeleteAll(m_docResourceTasks);
    qDeleteAll(m_allDocResourceTasks);
    qDeleteAll(m_editNameTasks);
}

bool TaskAction::execute() { return unExecute(); }

bool TaskAction::unExecute()
{
    if (!m_document)
        return false;
    return swapData();
}

bool TaskAction::isOptionStep() const { return m_nameId == ActionManager::OptionNameId; }

void TaskAction::clearUndoItemDatas()
{
    qDeleteAll(m_undoItemDatas);
    m_undoItemDatas.clear();
    m_takenIds.clear();
    m_barRecords.clear();
    m_moves.clear();
}

void TaskAction::appendRecord(UndoItemData *record)
{
    m_takenIds.insert(record->m_taskID);
    m_undoItemDatas.append(record);
}

void TaskAction::clearUndoColDatas()
{
    qDeleteAll(m_undoColDatas);
    m_undoColDatas.clear();
}

bool TaskAction::isExist(TLTaskInfo *task) const
{
    return !task || m_takenIds.contains(task->ID) || (m_deferred && m_before.contains(task->ID));
}

UndoItemData *TaskAction::snapshotOf(const TLTaskInfo *task, int pos) const
{
    auto *record = new UndoItemData;
    record->m_taskID = task->ID;
    record->m_task = TLTaskCopy::snapshot(*task);
    const RowColumnData *rows = m_document->m_rowColumn;
    if (pos >= 0 && pos < rows->m_rowHeights.size()) {
        // The height is kept as it is: a truncated one would not give the same row back.
        record->m_hasRowHeight = true;
        record->m_rowHeight = rows->m_rowHeights.at(pos);
    }
    return record;
}

void TaskAction::addChangeTask(TLTaskInfo *task)
{
    if (!task || !m_document || !m_document->m_rowColumn || isExist(task))
        return;
    // The whole list is kept already: a task made by the edit must not come back on undo.
    if ((m_undoKind & UndoKind::AllTasks) && m_allTasksTaken)
        return;
    appendRecord(snapshotOf(task, m_document->getPosByID(task->ID)));
}

UndoOptionItemData *TaskAction::optionFromDocument() const
{
    auto *option = new UndoOptionItemData;
    for (int i = 0; i < 7; ++i)
        option->m_workDays[i] = m_document->m_workDays[i];
    option->m_autoPercent = m_document->m_autoPercent;
    for (const TLDayTime *period : qAsConst(m_document->m_dayTimes)) {
        if (!period)
            continue;
        auto *copy = new UndoDayTime;
        copy->m_start = period->start;
        copy->m_finish = period->finish;
        option->m_dayTimes.append(copy);
    }
    for (const TLCalendar *calendar : qAsConst(m_document->m_calendars)) {
        if (!calendar)
            continue;
        auto *copy = new UndoCalendar;
        copy->m_name = calendar->CdExceptionName;
        copy->m_startDate = calendar->CdStartDate;
        copy->m_finishDate = calendar->CdFinishDate;
        copy->m_isException = calendar->CdIsException;
        copy->m_isWork = calendar->CdIsWork;
        for (const TLDayTime *period : calendar->m_dayTimes) {
            if (!period)
                continue;
            auto *p = new UndoDayTime;
            p->m_start = period->start;
            p->m_finish = period->finish;
            copy->m_dayTimes.append(p);
        }
        option->m_calendars.append(copy);
    }
    return option;
}

void TaskAction::optionToDocument(const UndoOptionItemData *option) const
{
    for (int i = 0; i < 7; ++i)
        m_document->m_workDays[i] = option->m_workDays[i];
    m_document->m_autoPercent = option->m_autoPercent;
    m_document->clearDayTimes();
    for (const UndoDayTime *period : option->m_dayTimes)
        m_document->m_dayTimes.append(new TLDayTime(period->m_start, period->m_finish));
    m_document->clearCalendar();
    for (const UndoCalendar *stored : option->m_calendars) {
        auto *calendar = new TLCalendar;
        calendar->CdExceptionName = stored->m_name;
        calendar->CdStartDate = stored->m_startDate;
        calendar->CdFinishDate = stored->m_finishDate;
        calendar->CdIsException = stored->m_isException;
        calendar->CdIsWork = stored->m_isWork;
        calendar->clear();
        for (const UndoDayTime *period : stored->m_dayTimes)
            calendar->m_dayTimes.append(new TLDayTime(period->m_start, period->m_finish));
        m_document->m_calendars.append(calendar);
    }
    m_document->calendarsChanged();
}

void TaskAction::backupAllTaskData()
{
    if (!m_document || !m_document->m_rowColumn)
        return;
    m_allTasksTaken = true;
    // The document's shadow already holds every task as it stands: the step shares it
    // and sorts out at its commit which tasks changed. A step that rebuilds the whole
    // list on undo keeps a copy of every task.
    // The steps before sort out their changed tasks before the document moves on to
    // this one, whatever its kind: a step that settled later would compare with a
    // document that this edit changed (a task it deleted would look unchanged).
    const bool settledBySync = m_document->m_actionManager.settleDeferredSteps();
    TaskShadow &shadow = m_document->m_actionManager.m_taskShadow;
    const bool synced = std::exchange(m_shadowSynced, false) || settledBySync;
    if (!(m_undoKind & UndoKind::AllTasks) && !m_deferred && (synced || shadow.sync(m_document))) {
        m_before = shadow.entries();
        m_deferred = true;
    } else if ((m_undoKind & UndoKind::AllTasks) && !m_deferred && (synced || shadow.sync(m_document))) {
        // A step that rebuilds the whole list on undo shares the shadow's copies as well,
        // with the list's order and row heights: adding one task to a large plan kept a
        // record of every task in every step, and the copies it shared could no longer take
        // the bars that the new row moved down in place, so the next step copied every task
        // below it.
        m_before = shadow.entries();
        m_deferred = true;
        m_ordered = true;
        // The pass that brought the shadow up to the document read every id in list order.
        m_order = shadow.order();
        m_heights = m_document->m_rowColumn->m_rowHeights;
    } else {
        backupRemainingTasks();
    }
    if (isOptionStep()) {
        delete m_optionItemData;
        m_optionItemData = optionFromDocument();
    }
}

void TaskAction::backupRemainingTasks()
{
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    for (int pos = 0; pos < tasks.size(); ++pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        // Position by position, not by id: a document with a repeated id still
        // comes back whole under AllTasks.
        if ((m_undoKind & UndoKind::AllTasks) || !isExist(task))
            appendRecord(snapshotOf(task, pos));
    }
}

void TaskAction::settleSnapshots()
{
    if (!m_deferred || !m_document || !m_document->m_rowColumn)
        return;
    m_deferred = false;
    TaskShadow::Entries before;
    before.swap(m_before);
    const QList<double> &heights = m_document->m_rowColumn->m_rowHeights;
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    // The tasks are read where they stand, in list order, as a snapshot of every task
    // would hold them, and each finds its copy by id: one look-up a task, and the tasks
    // read one after another rather than in the table's order.
    QVector<UndoItemData *> changed;
    int matched = 0;
    for (int pos = 0; pos < tasks.size(); ++pos) {
        const TLTaskInfo *task = tasks.at(pos);
        if (!task)
            continue;
        const auto it = before.constFind(task->ID);
        if (it == before.constEnd())
            continue;
        ++matched;
        if (m_takenIds.contains(task->ID))
            continue;
        const bool hasRowHeight = pos < heights.size();
        const bool sameHeight
            = !it->hasRowHeight || (hasRowHeight && std::memcmp(&heights.at(pos), &it->rowHeight, sizeof(double)) == 0);
        const bool sameBars = TLTaskCopy::sameBars(*it->task, *task);
        if (sameHeight && sameBars && TLTaskCopy::sameButBars(*it->task, *task))
            continue;
        // Of tasks that share an id (damaged data), the one the document finds by it.
        if (m_document->getPosByID(task->ID) != pos)
            continue;
        if (sameHeight && !sameBars && TLTaskCopy::sameButBars(*it->task, *task)) {
            const TLTaskBars was = TLTaskBars::of(*it->task);
            if (!m_ordered || !onlyRowMoved(was, TLTaskBars::of(*task)))
                m_barRecords.append({ task->ID, was });
            continue;
        }
        if (sameHeight && TLTaskCopy::sameButPlace(*it->task, *task)) {
            m_moves.append(task->ID, TLTaskPlace::of(*it->task), TLTaskPlace::of(*task));
            continue;
        }
        auto *record = new UndoItemData;
        record->m_taskID = task->ID;
        record->m_task = it->task;
        record->m_hasRowHeight = it->hasRowHeight;
        record->m_rowHeight = it->rowHeight;
        changed.append(record);
    }
    // A task gone since cannot be compared: it is kept, so that it is given back should it
    // return before this step is undone. Looked for only when some copy found no task.
    QMap<unsigned int, UndoItemData *> gone;
    if (matched != before.size()) {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (m_takenIds.contains(it.key()) || m_document->getTaskInfoByID(it.key()))
                continue;
            auto *record = new UndoItemData;
            record->m_taskID = it.key();
            record->m_task = it->task;
            record->m_hasRowHeight = it->hasRowHeight;
            record->m_rowHeight = it->rowHeight;
            gone.insert(it.key(), record);
        }
    }
    for (UndoItemData *record : qAsConst(changed))
        appendRecord(record);
    for (UndoItemData *record : qAsConst(gone))
        appendRecord(record);
    // The shadow's copies of the changed tasks no longer match them: it lets go of
    // them, so that this step holds them alone and its undo exchanges them with the
    // tasks instead of copying every one. Shared no more with this step's list, the
    // shadow's table changes in place.
    before = TaskShadow::Entries();
    TaskShadow &shadow = m_document->m_actionManager.m_taskShadow;
    for (const UndoItemData *record : qAsConst(changed))
        shadow.release(record->m_taskID, record->m_task.get());
    m_moves.squeeze();
}

bool TaskAction::settleWithShadowSync()
{
    if (!m_deferred || !m_document || !m_document->m_rowColumn)
        return false;
    TaskShadow &shadow = m_document->m_actionManager.m_taskShadow;
    // Copies the shadow changed since the step took them (none while it is deferred, but
    // a step restored some other way) are not the step's before-state.
    if (!m_before.isSharedWith(shadow.entries()))
        return false;
    m_deferred = false;
    // Let go first: the shadow's table, no longer shared, is brought up to date in place.
    m_before = TaskShadow::Entries();
    QVector<TaskShadow::Change> changes;
    const bool synced = shadow.sync(m_document, &changes);
    keepChanged(changes);
    return synced;
}

void TaskAction::keepChanged(const QVector<TaskShadow::Change> &changes)
{
    // In list order, as a snapshot of every task would hold them; then the tasks gone
    // since, by id, kept so that they are given back should they return before this
    // step is undone.
    QVector<const TaskShadow::Change *> gone;
    for (const TaskShadow::Change &change : changes) {
        if (m_takenIds.contains(change.id))
            continue;
        if (change.placeOnly) {
            const TLTaskInfo *task = m_document->getTaskInfoAt(change.pos);
            const TLTaskPlace &was = change.place;
            if (task && !sameDates(was, TLTaskPlace::of(*task))) {
                m_moves.append(change.id, was, TLTaskPlace::of(*task));
                continue;
            }
            if (!m_ordered || !task || !onlyRowMoved(was.bars, TLTaskBars::of(*task)))
                m_barRecords.append({ change.id, was.bars });
            continue;
        }
        if (change.pos < 0) {
            gone.append(&change);
            continue;
        }
        auto *record = new UndoItemData;
        record->m_taskID = change.id;
        record->m_task = change.before.task;
        record->m_hasRowHeight = change.before.hasRowHeight;
        record->m_rowHeight = change.before.rowHeight;
        appendRecord(record);
    }
    std::sort(gone.begin(), gone.end(),
        [](const TaskShadow::Change *a, const TaskShadow::Change *b) { return a->id < b->id; });
    for (const TaskShadow::Change *change : qAsConst(gone)) {
        auto *record = new UndoItemData;
        record->m_taskID = change->id;
        record->m_task = change->before.task;
        record->m_hasRowHeight = change->before.hasRowHeight;
        record->m_rowHeight = change->before.rowHeight;
        appendRecord(record);
    }
    m_moves.squeeze();
}

bool TaskAction::changesNothing() const
{
    return !m_deferred && kinds() == UndoKind::ChangedTasks && !isOptionStep() && m_undoItemDatas.isEmpty()
        && m_barRecords.isEmpty() && m_moves.isEmpty() && !m_hyperlinkItem && !m_optionItemData && !m_docResource
        && m_undoDocResources.isEmpty() && !m_taskResources && !m_editResourceName;
}

void TaskAction::backupAllColData()
{
    if (!m_document || !m_document->m_rowColumn)
        return;
    clearUndoColDatas();
    m_customizeTitle = m_document->m_customizeTitle;
    m_customizeColumnName = RowColumnData::s_columnNames.value(CustomizeColumnId);
    const RowColumnData *rows = m_document->m_rowColumn;
    for (int pos = 0; pos < rows->m_colDataList.size(); ++pos) {
        const RowColumnData::ColumnData *column = rows->getColumnDataByPos(pos);
        if (!column)
            continue;
        auto *record = new UndoColData;
        column->getUndoColVal(record);
        m_undoColDatas.append(record);
    }
}

void TaskAction::addHyperlink(TLTaskInfo *task)
{
    if (!task || !m_document)
        return;
    delete m_hyperlinkItem;
    m_hyperlinkItem = new UndoHyperlinkItem;
    m_hyperlinkItem->m_taskId = task->ID;
    m_hyperlinkItem->m_hyperlinks.assign(task->Hyperlinks);
}

void TaskAction::swapAllTasks()
{
    RowColumnData *rows = m_document->m_rowColumn;
    QList<UndoItemData *> current;
    const QList<TLTaskInfo *> &tasks = m_document->taskList();
    current.reserve(tasks.size());
    for (int pos = 0; pos < tasks.size(); ++pos) {
        if (tasks.at(pos))
            current.append(snapshotOf(tasks.at(pos), pos));
    }
    m_document->clearTaskInfoList();
    rows->m_rowHeights.clear();
    for (const UndoItemData *record : qAsConst(m_undoItemDatas)) {
        if (!record->m_task)
            continue;
        TLTaskInfo *task = TLTaskCopy::clone(*record->m_task);
        if (record->m_hasRowHeight)
            rows->m_rowHeights.append(record->m_rowHeight);
        m_document->appendTaskInfoList(task);
    }
    clearUndoItemDatas();
    for (UndoItemData *record : qAsConst(current))
        appendRecord(record);
}

void TaskAction::swapOrderedTasks()
{
    RowColumnData *rows = m_document->m_rowColumn;
    const QList<TLTaskInfo *> tasks = m_document->taskList();
    // The list as it stands, for the way back.
    QVector<unsigned int> order;
    order.reserve(tasks.size());
    QHash<unsigned int, TLTaskInfo *> present;
    present.reserve(tasks.size());
    QList<TLTaskInfo *> repeated;
    for (TLTaskInfo *task : tasks) {
        if (!task)
            continue;
        if (present.contains(task->ID)) {
            // Damaged data: a task whose id another holds stays in the list, last.
            repeated.append(task);
            continue;
        }
        present.insert(task->ID, task);
        order.append(task->ID);
    }
    QHash<unsigned int, UndoItemData *> stored;
    stored.reserve(m_undoItemDatas.size());
    for (UndoItemData *record : qAsConst(m_undoItemDatas))
        stored.insert(record->m_taskID, record);
    m_undoItemDatas.clear();
    m_takenIds.clear();
    // The bars of tasks kept whole are exchanged with them; those whose bar alone changed
    // stand in the list before and after.
    for (BarRecord &record : m_barRecords) {
        if (TLTaskInfo *task = present.value(record.id))
            record.bars.exchange(*task);
    }
    m_moves.exchange([&present](unsigned int id) { return present.value(id); });

    QList<UndoItemData *> back;
    QList<TLTaskInfo *> rebuilt;
    rebuilt.reserve(m_order.size() + repeated.size());
    for (unsigned int id : qAsConst(m_order)) {
        TLTaskInfo *task = present.take(id);
        UndoItemData *record = stored.take(id);
        if (record && record->m_task) {
            if (task) {
                if (record->m_task.use_count() == 1) {
                    // The copy is this step's alone: the task and the copy exchange every
                    // value, which copies nothing.
                    TLTaskCopy::swapAll(*const_cast<TLTaskInfo *>(record->m_task.get()), *task);
                } else {
                    std::shared_ptr<const TLTaskInfo> now = TLTaskCopy::snapshot(*task);
                    TLTaskCopy::copyAll(*record->m_task, *task);
                    record->m_task = std::move(now);
                }
                record->m_hasRowHeight = false;
                back.append(record);
                record = nullptr;
            } else {
                task = TLTaskCopy::clone(*record->m_task);
            }
        }
        delete record;
        if (task)
            rebuilt.append(task);
    }
    rebuilt.append(repeated);
    // The tasks the edit made leave the list; the way back puts them in again as they are.
    for (unsigned int id : qAsConst(order)) {
        TLTaskInfo *task = present.take(id);
        if (!task)
            continue;
        auto *record = new UndoItemData;
        record->m_taskID = id;
        record->m_task = std::shared_ptr<const TLTaskInfo>(task);
        back.append(record);
    }
    qDeleteAll(stored);
    // The tasks are not deleted and made again, only the list changes: taken from its end
    // and appended in the order they come back.
    while (m_document->taskCount() > 0)
        m_document->takeTaskInfoAt(m_document->taskCount() - 1);
    for (TLTaskInfo *task : qAsConst(rebuilt))
        m_document->appendTaskInfoList(task);
    std::swap(rows->m_rowHeights, m_heights);
    m_order = std::move(order);
    for (UndoItemData *record : qAsConst(back))
        appendRecord(record);
}

void TaskAction::swapChangedTasks()
{
    RowColumnData *rows = m_document->m_rowColumn;
    for (UndoItemData *record : qAsConst(m_undoItemDatas)) {
        TLTaskInfo *task = m_document->getTaskInfoByID(record->m_taskID);
        if (!task || !record->m_task)
            continue;
        const int pos = m_document->getPosByID(record->m_taskID);
        const bool hasRowHeight = pos >= 0 && pos < rows->m_rowHeights.size();
        const double rowHeight = hasRowHeight ? rows->m_rowHeights.at(pos) : 0.0;
        if (record->m_task.use_count() == 1) {
            // The copy is this step's alone: the task and the copy exchange their
            // values, which copies nothing. A copy shared with the shadow or another
            // step stays as it is.
            auto *copy = const_cast<TLTaskInfo *>(record->m_task.get());
            TLTaskCopy::swapAll(*copy, *task);
            // The hyperlinks are a step of their own: this exchange leaves them with the task.
            task->Hyperlinks.assign(copy->Hyperlinks);
        } else {
            std::shared_ptr<const TLTaskInfo> current = TLTaskCopy::snapshot(*task);
            const TLHyperlinkSheet links(task->Hyperlinks);
            TLTaskCopy::copyAll(*record->m_task, *task);
            task->Hyperlinks.assign(links);
            record->m_task = std::move(current);
        }
        if (record->m_hasRowHeight) {
            if (hasRowHeight)
                rows->m_rowHeights[pos] = record->m_rowHeight;
            else
                rows->m_rowHeights.append(record->m_rowHeight);
        }
        record->m_hasRowHeight = hasRowHeight;
        record->m_rowHeight = rowHeight;
    }
    for (BarRecord &record : m_barRecords) {
        if (TLTaskInfo *task = m_document->getTaskInfoByID(record.id))
            record.bars.exchange(*task);
    }
    m_moves.exchange([this](unsigned int id) { return m_document->getTaskInfoByID(id); });
    // Written hide marks and ids change the rows.
    m_document->invalidateRows();
    if (m_optionItemData && isOptionStep()) {
        UndoOptionItemData *now = optionFromDocument();
        optionToDocument(m_optionItemData);
        delete m_optionItemData;
        m_optionItemData = now;
    }
}

void TaskAction::swapColumns()
{
    RowColumnData *rows = m_document->m_rowColumn;
    QList<UndoColData *> current;
    for (const RowColumnData::ColumnData *column : qAsConst(rows->m_colDataList)) {
        if (!column)
            continue;
        auto *record = new UndoColData;
        column->getUndoColVal(record);
        current.append(record);
    }
    rows->clearColDataList();
    for (UndoColData *record : qAsConst(m_undoColDatas)) {
        auto *column = new RowColumnData::ColumnData;
        column->setUndoColVal(record);
        rows->m_colDataList.append(column);
    }
    clearUndoColDatas();
    m_undoColDatas = current;
    qSwap(m_document->m_customizeTitle, m_customizeTitle);
    // The registered title names the column when the document is written.
    const QString registered = RowColumnData::s_columnNames.value(CustomizeColumnId);
    if (!m_customizeColumnName.isEmpty())
        RowColumnData::s_columnNames.insert(CustomizeColumnId, m_customizeColumnName);
    m_customizeColumnName = registered;
}

bool TaskAction::swapHyperlinks()
{
    if (!m_hyperlinkItem)
        return false;
    TLTaskInfo *task = m_document->getTaskInfoByID(m_hyperlinkItem->m_taskId);
    if (!task)
        return false;
    const TLHyperlinkSheet now(task->Hyperlinks);
    task->Hyperlinks.assign(m_hyperlinkItem->m_hyperlinks);
    m_hyperlinkItem->m_hyperlinks.assign(now);
    return true;
}

bool TaskAction::swapData()
{
    if (!m_document || !m_document->m_rowColumn)
        return false;
    const unsigned int kind = kinds();
    bool done = false;
    if (kind & UndoKind::AllTasks) {
        if (m_ordered)
            swapOrderedTasks();
        else
            swapAllTasks();
        done = true;
    }
    if (kind & UndoKind::ChangedTasks) {
        swapChangedTasks();
        done = true;
    }
    if (kind & UndoKind::Columns) {
        swapColumns();
        done = true;
    }
    if ((kind & UndoKind::Hyperlinks) && swapHyperlinks())
        done = true;
    if ((kind & UndoKind::DocResource) && swapDocResource())
        done = true;
    if ((kind & UndoKind::AllDocResources) && swapAllDocResources())
        done = true;
    if ((kind & UndoKind::TaskResources) && swapTaskResources())
        done = true;
    if ((kind & UndoKind::ResourceName) && swapEditResourceName())
        done = true;
    if (kind & UndoKind::ThemeIndex) {
        qSwap(m_document->m_themeIndex, m_themeIndex);
        done = true;
    } else if (kind & UndoKind::BaselineCost) {
        qSwap(m_document->m_baselineCost, m_baselineCost);
        done = true;
    }
    if (kind & UndoKind::Watermark) {
        TLWatermark present;
        present.assign(m_document->m_watermark);
        m_document->m_watermark.assign(m_watermark);
        m_watermark.assign(present);
        done = true;
    }
    return done;
}
