// The outline edits of the one door: rows added, removed, indented, outdented, moved,
// expanded and collapsed, and the milestone marks. Each is one step, recorded only when
// it changed something, with the roll-ups of the outlines it touched.
#include "document/taskedits.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "document/tlsummaryprogress_p.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlallocationprobe.h"
#include "xmlparser.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <climits>
#include <new>
#include <optional>

namespace {
// What names a task's place in the outline: an edit that leaves all of it alone moved nothing.
struct OutlinePlace
{
    unsigned int parent = 0;
    int level = 0;
    int position = -1;
    bool operator==(const OutlinePlace &o) const
    {
        return parent == o.parent && level == o.level && position == o.position;
    }
};

OutlinePlace placeOf(const TLDocument *doc, const TLTaskInfo *task)
{
    if (!task)
        return {};
    return { task->ParentID, task->Level, doc->getPosByID(task->ID) };
}

// Expands or collapses one summary; true when it changed.
bool foldOne(TLDocument *doc, TLTaskInfo *task, bool collapse)
{
    if (!task || !task->isParent() || task->IsToggler == collapse)
        return false;
    if (collapse)
        doc->collapseTaskInfo(task);
    else
        doc->expandTaskInfo(task);
    return task->IsToggler == collapse;
}
} // namespace

unsigned int TLTaskEdits::addTask(TLDocument *doc)
{
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Add, UndoKind::AllTasks);
    step.saveAllTasks();
    const int before = doc->taskCount();
    doc->addTaskInfo();
    if (doc->taskCount() == before)
        return TLChange::None;
    // A new top-level task at the end: no summary takes it.
    const unsigned int changes = afterOutline(doc, {}, TLOutlineTouch());
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::insertTask(TLDocument *doc, int row)
{
    if (!doc || row < 0)
        return TLChange::None;
    return insertRow(doc, row, &TLDocument::insertTaskByRow);
}

unsigned int TLTaskEdits::addSubTask(TLDocument *doc, int row)
{
    if (!doc || !doc->getTaskInfoByRow(row))
        return TLChange::None;
    return insertRow(doc, row, &TLDocument::insertSubTaskByRow);
}

unsigned int TLTaskEdits::insertRow(TLDocument *doc, int row, void (TLDocument::*make)(int))
{
    if (!doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Insert, UndoKind::AllTasks);
    step.saveAllTasks();
    TLOutlineTouch touched;
    touched.before(doc, doc->getTaskInfoByRow(row));
    const int before = doc->taskCount();
    // The new row takes the next free ID.
    const unsigned int id = doc->newTaskID();
    (doc->*make)(row);
    if (doc->taskCount() == before)
        return TLChange::None;
    TLTaskInfo *made = doc->getTaskInfoByID(id);
    const unsigned int changes = afterOutline(doc, {}, touched, { made });
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::removeTasks(TLDocument *doc, QList<int> rows)
{
    if (!doc || !doc->m_taskCollection || rows.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Delete, UndoKind::AllTasks);
    step.saveAllTasks();
    std::sort(rows.begin(), rows.end());
    const int before = doc->taskCount();
    TLOutlineTouch touched;
    // Bottom up, so that the rows still to remove keep their numbers.
    for (int i = rows.size() - 1; i >= 0; --i) {
        touched.before(doc, doc->getTaskInfoByRow(rows.at(i)));
        doc->removeTaskByRow(rows.at(i));
    }
    if (doc->taskCount() == before)
        return TLChange::None;
    const unsigned int changes = afterOutline(doc, {}, touched);
    doc->m_taskCollection->firstOpenFitWidth();
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::cut(TLDocument *doc, QList<int> rows)
{
    if (!doc || !doc->m_taskCollection || rows.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Cut, UndoKind::AllTasks);
    step.saveAllTasks();
    // The rows go with the tasks below them: the summaries above the rows are all it changes.
    TLOutlineTouch touched;
    for (int row : qAsConst(rows))
        touched.before(doc, doc->getTaskInfoByRow(row));
    // The cut lays every summary's span again, not only those it took tasks from: a summary
    // whose span moved weighs otherwise in the progress of the summaries above it.
    struct Span
    {
        unsigned int id;
        unsigned int start;
        unsigned int finish;
    };
    QVector<Span> spans;
    for (const TLTaskInfo *task : doc->taskList()) {
        if (task && task->isParent())
            spans.append({ task->ID, task->Start, task->Finish });
    }
    const int before = doc->taskCount();
    doc->m_clipboard.cut(rows);
    if (doc->taskCount() == before)
        return TLChange::None;
    const unsigned int changes = afterOutline(doc, {}, touched);
    // From the end of the list: a summary after the summaries below it.
    bool moved = false;
    for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
        TLTaskInfo *task = doc->getTaskInfoByID(it->id);
        if (task && (task->Start != it->start || task->Finish != it->finish)) {
            task->updateParentPercent(doc);
            moved = true;
        }
    }
    // A summary's slack text reads whether it has any progress.
    if (moved)
        countLateDates(doc);
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::paste(
    TLDocument *doc, int row, int column, const QList<unsigned int> &copied, QString *refusal)
{
    if (refusal)
        refusal->clear();
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    const auto outOfMemory = [refusal] {
        if (refusal)
            *refusal = pasteRefusalText(ClipbdManager::Refusal::OutOfMemory);
        return TLChange::None;
    };
    // The step lives past a failure inside the paste, to give the document back.
    std::optional<TLUndoStep> step;
    try {
        step.emplace(doc, UndoName::Paste, UndoKind::AllTasks);
        step->saveAllTasks();
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
    doc->m_clipboard.m_topTaskIDs = copied;
    const bool wasModified = doc->m_modified;
    try {
        // A refused paste touched nothing: no step, no modified mark.
        if (!doc->m_clipboard.paste(row, column)) {
            if (refusal)
                *refusal = pasteRefusalText(doc->m_clipboard.lastRefusal());
            return TLChange::None;
        }
        // The tasks at the top of the pasted outline came under the summaries of the row
        // pasted at.
        QList<TLTaskInfo *> pasted;
        for (unsigned int id : doc->m_clipboard.pastedTopIds()) {
            if (TLTaskInfo *task = doc->getTaskInfoByID(id))
                pasted.append(task);
        }
        layPastedAgain(doc, pasted);
        // The paste merges resources by name and repairs what the pasted outline and links
        // break: it cannot say which summaries that reaches, so every one is rolled up.
        const unsigned int changes = afterOutline(doc, pasted);
        TLAllocationProbe::pass("paste.rolledUp");
        step->commit(changes);
        return changes;
    } catch (const std::bad_alloc &) {
        // Memory ran out with the tasks half in: the step that holds the document as it was
        // gives it back, so that neither this document nor the program is lost to one paste.
        if (!step->isCommitted())
            doc->m_actionManager.takeBackPendingStep();
        doc->m_modified = wasModified;
        return outOfMemory();
    }
}

void TLTaskEdits::layPastedAgain(TLDocument *doc, const QList<TLTaskInfo *> &tops)
{
    // A duration is kept in its unit: a 5-day task copied on a week of five working days is
    // still 5 days pasted on a week of four, and ends a day later than its copied dates.
    // Elapsed units (years to months) count calendar time, which no working time changes.
    constexpr qint64 slack = 2;
    for (TLTaskInfo *top : tops) {
        QList<unsigned int> ids { top->ID };
        doc->m_taskCollection->subIDListByTask(top, ids);
        for (unsigned int id : qAsConst(ids)) {
            TLTaskInfo *task = doc->getTaskInfoByID(id);
            if (!task || task->isParent() || qint64(task->Finish) - task->Start <= 1)
                continue;
            const unsigned int held = TLTaskInfo::durationSecs(doc, task->Start, task->Finish, task->DurationUnits);
            if (qAbs(qint64(held) - qint64(task->DurationSecs)) <= slack)
                continue;
            qint64 gaps = 0;
            for (unsigned int gap : qAsConst(task->SplitOffsetDuration))
                gaps += gap;
            const unsigned int work = unsigned(qMax<qint64>(0, qint64(task->DurationSecs) - gaps));
            layOnWorkingTime(doc, task, TLTaskInfo::getDurationValue(doc, work, int(task->DurationUnits)));
        }
    }
}

QString TLTaskEdits::pasteRefusalText(ClipbdManager::Refusal refusal)
{
    switch (refusal) {
    case ClipbdManager::Refusal::Unreadable:
        return QCoreApplication::translate("TLTaskEdits", "The tasks on the clipboard could not be read.");
    case ClipbdManager::Refusal::TooLarge:
        return QCoreApplication::translate(
            "TLTaskEdits", "The clipboard holds more data than one paste takes (at most %1 MB).")
            .arg(ClipbdManager::MaxDataSize / (1024 * 1024));
    case ClipbdManager::Refusal::TooManyTasks:
        return QCoreApplication::translate("TLTaskEdits",
            "The clipboard holds more tasks than one paste takes (at most %1). Copy and paste them in parts.")
            .arg(QLocale().toString(ClipbdManager::MaxPasteTasks));
    case ClipbdManager::Refusal::TooManyElements:
        return QCoreApplication::translate("TLTaskEdits",
            "The clipboard holds more elements than one paste takes (at most %1 elements and %2 attribute values). "
            "Copy and paste them in parts.")
            .arg(
                QLocale().toString(ClipbdManager::MaxPasteElements), QLocale().toString(ClipbdManager::MaxPasteValues));
    case ClipbdManager::Refusal::TooManyValues:
        return QCoreApplication::translate("TLTaskEdits",
            "The clipboard holds more attribute values than one paste takes (at most %1). Copy and paste them in "
            "parts.")
            .arg(QLocale().toString(ClipbdManager::MaxPasteValues));
    case ClipbdManager::Refusal::TooDeep:
        return QCoreApplication::translate("TLTaskEdits",
            "The data on the clipboard nests its elements more than %1 levels deep, the most the program reads. "
            "Nothing was pasted.")
            .arg(QLocale().toString(XmlParser::maxNesting));
    case ClipbdManager::Refusal::PieceTooLarge:
        return QCoreApplication::translate("TLTaskEdits",
            "The data on the clipboard holds a value, text or tag longer than %1, or a tag of more than %2 "
            "attributes, the most the program reads. Nothing was pasted.")
            .arg(QLocale().formattedDataSize(XmlParser::maxTokenBytes(), 0, QLocale::DataSizeIecFormat),
                QLocale().toString(XmlParser::MaxAttributes));
    case ClipbdManager::Refusal::Encoding:
        return QCoreApplication::translate("TLTaskEdits",
            "The tasks on the clipboard are written in an encoding that is not read (UTF-8, UTF-16, UTF-32 and "
            "the single-byte Latin ones are).");
    case ClipbdManager::Refusal::OutOfMemory:
        return QCoreApplication::translate(
            "TLTaskEdits", "There is not enough memory to paste these tasks. Nothing was pasted.");
    case ClipbdManager::Refusal::None:
    case ClipbdManager::Refusal::NothingToPaste:
        break;
    }
    return QString();
}

unsigned int TLTaskEdits::indent(TLDocument *doc, QList<int> topRows)
{
    if (!doc || !doc->m_taskCollection || topRows.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Indent);
    step.saveAllTasks();
    std::sort(topRows.begin(), topRows.end());
    QList<TLTaskInfo *> indented;
    TLOutlineTouch touched;
    bool changed = false;
    doc->m_droppedSummaryLinks.clear();
    for (int row : qAsConst(topRows)) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task)
            continue;
        const OutlinePlace was = placeOf(doc, task);
        touched.before(doc, task);
        doc->indentTaskByRow(row);
        if (placeOf(doc, task) == was)
            continue;
        changed = true;
        indented.append(task);
        // A milestone that takes sub-tasks becomes a plain summary.
        TLTaskInfo *parent = task->ParentID != 0 ? doc->getTaskInfoByID(task->ParentID) : nullptr;
        if (parent && parent->Milestone)
            parent->Milestone = false;
    }
    if (!changed)
        return TLChange::None;
    doc->putBackSummaryLinks();
    const unsigned int changes = afterOutline(doc, indented, touched, indented);
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::outdent(TLDocument *doc, QList<int> topRows)
{
    if (!doc || !doc->m_taskCollection || topRows.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Outdent);
    step.saveAllTasks();
    std::sort(topRows.begin(), topRows.end(), std::greater<int>());
    QList<TLTaskInfo *> outdented;
    TLOutlineTouch touched;
    bool changed = false;
    doc->m_droppedSummaryLinks.clear();
    for (int row : qAsConst(topRows)) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task || task->ParentID == 0)
            continue;
        TLTaskInfo *parent = doc->getTaskInfoByID(task->ParentID);
        const OutlinePlace was = placeOf(doc, task);
        touched.before(doc, task);
        doc->outdentTaskByRow(row);
        if (placeOf(doc, task) == was)
            continue;
        changed = true;
        // The outdented tasks, the summaries they left and the ancestors of both.
        outdented.append(task);
        if (parent)
            outdented.append(parent);
    }
    if (!changed)
        return TLChange::None;
    doc->putBackSummaryLinks();
    // The later siblings an outdented task took as its sub-tasks came under it.
    QList<TLTaskInfo *> adopted;
    for (TLTaskInfo *task : qAsConst(outdented)) {
        for (unsigned int id : qAsConst(task->Childs)) {
            if (TLTaskInfo *child = doc->getTaskInfoByID(id); child && !adopted.contains(child))
                adopted.append(child);
        }
    }
    const unsigned int changes = afterOutline(doc, outdented, touched, adopted);
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::moveRows(TLDocument *doc, const QList<int> &rows, bool up, QList<int> *moved)
{
    if (moved)
        moved->clear();
    if (!doc || !doc->m_taskCollection || rows.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, up ? UndoName::MoveUp : UndoName::MoveDown, UndoKind::AllTasks);
    step.saveAllTasks();
    // Rows are moved one after another, and a later move can put back what an earlier one
    // moved (a summary and its own sub-task selected together): the order is compared at
    // the end, not the moves counted.
    const QList<TLTaskInfo *> order = doc->taskList();
    // The selected tasks themselves: a move can carry a whole outline past another (the
    // first sub-task moved up takes its summary along), and the row it reports is then
    // another task's, under another summary.
    QList<TLTaskInfo *> tasks;
    for (int row : rows)
        tasks.append(doc->getTaskInfoByRow(row));
    QList<int> to;
    if (up) {
        for (int row : rows) {
            const int r = doc->moveUpByRow(row);
            if (r >= 0)
                to.append(r);
        }
    } else {
        for (int i = rows.size() - 1; i >= 0; --i) {
            const int r = doc->moveDownByRow(rows.at(i));
            if (r >= 0)
                to.prepend(r);
        }
    }
    if (to.isEmpty() || doc->taskList() == order)
        return TLChange::None;
    if (moved)
        *moved = to;
    // A summary lists the names below it in their order, and sums in that order too.
    for (int row : qAsConst(to))
        tasks.append(doc->getTaskInfoByRow(row));
    // A move past an outline can set that outline's own rows in another order too: every
    // task whose row changed is one whose summaries list and sum anew.
    const QList<TLTaskInfo *> &now = doc->taskList();
    for (int pos = 0; pos < now.size() && pos < order.size(); ++pos) {
        if (now.at(pos) != order.at(pos))
            tasks.append(now.at(pos));
    }
    doc->basisSubUpdateOutlinesOf(tasks);
    // And so does its progress: a mean summed in another order can differ in its last bit.
    for (TLTaskInfo *task : qAsConst(tasks)) {
        if (task)
            task->updateParentPercent(doc);
    }
    step.commit(TLChange::Outline);
    return TLChange::Outline;
}

unsigned int TLTaskEdits::fold(TLDocument *doc, const QList<TLTaskInfo *> &summaries, bool collapse, int undoName)
{
    if (!doc || !doc->m_taskCollection || summaries.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, undoName);
    step.saveAllTasks();
    bool changed = false;
    for (TLTaskInfo *task : summaries)
        changed = foldOne(doc, task, collapse) || changed;
    if (!changed)
        return TLChange::None;
    doc->invalidateRows();
    const unsigned int changes = afterFolding(doc);
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::foldToLevel(TLDocument *doc, const QSet<unsigned int> &collapsed)
{
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::OutlineLevel);
    step.saveAllTasks();
    bool changed = false;
    // Bottom up: a summary is folded after the summaries inside it.
    const QList<TLTaskInfo *> tasks = doc->taskList();
    for (auto it = tasks.crbegin(); it != tasks.crend(); ++it)
        changed = foldOne(doc, *it, collapsed.contains((*it)->ID)) || changed;
    if (!changed)
        return TLChange::None;
    doc->invalidateRows();
    const unsigned int changes = afterFolding(doc);
    step.commit(changes);
    return changes;
}

unsigned int TLTaskEdits::toggleMilestone(TLDocument *doc, const QList<TLTaskInfo *> &tasks, bool *made)
{
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Milestone);
    // A milestone made of a task without a span ends a second after its start: the
    // summaries above take the new finish, and the late dates and progress follow.
    step.saveAllTasks();
    const TLSummaryProgress summaries(doc);
    QList<TLTaskInfo *> done;
    for (TLTaskInfo *task : tasks) {
        if (!task || task->isParent())
            continue;
        // A milestone that also shows its bar becomes a plain milestone, not a task.
        const bool make = !task->Milestone || task->MilestoneBar;
        if (made)
            *made = make;
        const bool noSpan = make && TLTaskInfo::getDurValueByTaskInfo(doc, task) == 0.0;
        // Held at the end of task time, a task has no second after its start to end at.
        const unsigned int finish = task->Start == UINT_MAX ? task->Start : task->Start + 1;
        if (task->Milestone == make && !(noSpan && task->Finish != finish))
            continue;
        if (noSpan)
            task->Finish = finish;
        task->Milestone = make;
        done.append(task);
    }
    if (done.isEmpty())
        return TLChange::None;
    for (TLTaskInfo *task : qAsConst(done))
        doc->m_taskCollection->updateTaskInfoParentTime(task);
    doc->m_taskCollection->updateTaskPoint();
    summaries.rollUp(doc);
    TLTaskEdits::countLateDates(doc);
    step.commit(TLChange::Dates);
    return TLChange::Dates;
}

unsigned int TLTaskEdits::toggleMilestoneBar(TLDocument *doc, const QList<TLTaskInfo *> &tasks)
{
    if (!doc || !doc->m_taskCollection)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::Milestone);
    bool changed = false;
    for (TLTaskInfo *task : tasks) {
        if (!task || task->isParent())
            continue;
        step.saveTask(task);
        task->MilestoneBar = !task->MilestoneBar;
        task->updateParentPercent(doc);
        changed = true;
    }
    if (!changed)
        return TLChange::None;
    doc->m_taskCollection->updateTaskPoint();
    step.commit(TLChange::Look);
    return TLChange::Look;
}
