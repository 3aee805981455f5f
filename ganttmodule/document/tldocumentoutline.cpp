// Outline editing: add, insert, remove, indent, outdent, move, expand and collapse,
// keeping parents, child lists, levels, hide marks and row heights consistent.
#include "document/tldocument.h"

#include "model/rowcolumndata.h"
#include "model/tllinkloops.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QSet>

#include <climits>

namespace {
// Edits the task outline held in several places that must agree: the order of m_taskList, each
// task's ParentID, Childs, Level and HideID, and the row heights, which run parallel to the list
// by position. An edit resolves a row to a task, changes the parent and child links and the
// levels, then recomputes spans and progress upwards through the ancestors. A summary's subtree is
// expected directly behind it in the list, which lets the moves treat it as one block and lets
// indent and outdent change links without reordering. Links dropped when a task becomes a summary
// are remembered by ID and can be put back later.
constexpr unsigned int oneDay = 86400;
constexpr double newRowHeight = 30.0;

// Only the weight changes, the rest of the font stays as it is. Bold marks a summary, so the edits
// below call this whenever a task gains its first child or loses its last one.
void setBold(TLTaskInfo *task, bool bold)
{
    if (task)
        task->Font.setWeight(bold ? QFont::Bold : QFont::Normal);
}

// A short task keeps its finish, a longer one gets one day from its start.
unsigned int finishAfter(TLDocument *doc, const TLTaskInfo *task)
{
    // The order check comes first because the times are unsigned: a finish before the start would
    // wrap to a huge difference. With a start of 100000, a finish of 150000 is short and is kept,
    // while a finish of 300000 is 200000 seconds away and gives 186400 instead.
    const bool shortTask = task->Finish <= task->Start || task->Finish - task->Start <= oneDay;
    const unsigned int finish
        = TLTaskCollection::addFinishOnDayOff(doc, shortTask ? task->Finish : task->Start + oneDay, true);
    // The new task starts where `task` does: a finish a second into the working day is taken
    // back to the end of the day before, which must not put the new task's finish before its
    // start (opening the saved file would then move it).
    return qMax(finish, task->Start);
}
} // namespace

// Walks the subtree depth first with an explicit stack and appends the IDs in outline order,
// without the task itself. Children are pushed last to first so that the first is taken first:
// with children 2 and 3, and 4 under 2, the result is 2, 4, 3. The list passed in is not cleared,
// so callers hand over an empty one.
void TLDocument::subTaskIDs(const TLTaskInfo *task, QList<unsigned int> &ids) const
{
    if (!task)
        return;
    // Each ID is taken once. A child listed twice is not reported twice, and a loop in the child
    // lists, even one leading back to the starting task, ends instead of running forever.
    QSet<unsigned int> seen;
    seen.insert(task->ID);
    QVector<const TLTaskInfo *> stack;
    for (int i = task->Childs.size() - 1; i >= 0; --i) {
        if (const TLTaskInfo *child = getTaskInfoByID(task->Childs.at(i)))
            stack.append(child);
    }
    while (!stack.isEmpty()) {
        const TLTaskInfo *child = stack.takeLast();
        if (seen.contains(child->ID))
            continue;
        seen.insert(child->ID);
        ids.append(child->ID);
        for (int i = child->Childs.size() - 1; i >= 0; --i) {
            if (const TLTaskInfo *grandChild = getTaskInfoByID(child->Childs.at(i)))
                stack.append(grandChild);
        }
    }
}

// Collects the ancestors from the nearest parent outwards; updateParentSpans relies on that order.
// The walk stops at ParentID 0, at a parent that can't be found, or at an ID already met, so a
// loop of parents ends too.
void TLDocument::parentTaskList(const TLTaskInfo *task, QList<TLTaskInfo *> &parents) const
{
    parents.clear();
    if (!task)
        return;
    QSet<unsigned int> seen;
    seen.insert(task->ID);
    unsigned int parentId = task->ParentID;
    while (parentId != 0 && !seen.contains(parentId)) {
        TLTaskInfo *parent = getTaskInfoByID(parentId);
        if (!parent)
            break;
        seen.insert(parentId);
        parents.append(parent);
        parentId = parent->ParentID;
    }
}

// Sets the summary to the earliest start and latest finish of its direct children only, so their
// own spans must be current before this runs. A task without children, or with none that can be
// found, keeps its dates.
void TLDocument::updateSummarySpan(TLTaskInfo *summary)
{
    if (!summary || summary->Childs.isEmpty())
        return;
    bool any = false;
    unsigned int start = 0;
    unsigned int finish = 0;
    for (unsigned int id : qAsConst(summary->Childs)) {
        const TLTaskInfo *child = getTaskInfoByID(id);
        if (!child || child == summary)
            continue;
        // The flag makes the first child found set both values. Without it the initial 0 would win
        // every minimum, and the summary would start at the epoch.
        start = any ? qMin(start, child->Start) : child->Start;
        finish = any ? qMax(finish, child->Finish) : child->Finish;
        any = true;
    }
    if (!any)
        return;
    summary->Start = start;
    summary->Finish = finish;
    summary->DurationSecs = TLTaskInfo::durationSecs(this, start, finish, summary->DurationUnits);
}

// Works from the nearest parent outwards, so each summary reads children that are already up to
// date. The task itself is not recalculated: if its own children changed, updateSummarySpan must
// be called on it first.
void TLDocument::updateParentSpans(TLTaskInfo *task)
{
    QList<TLTaskInfo *> parents;
    parentTaskList(task, parents);
    for (TLTaskInfo *parent : qAsConst(parents))
        updateSummarySpan(parent);
}

void TLDocument::updateAllSummarySpans()
{
    // Subtrees follow their summary in the list: from the end, children come first.
    for (int pos = m_taskList.size() - 1; pos >= 0; --pos)
        updateSummarySpan(m_taskList.at(pos));
}

void TLDocument::updateParentPercent(TLTaskInfo *task)
{
    // The task model's roll-up: the ancestors' progress from their children.
    if (task)
        task->updateParentPercent(this);
}

void TLDocument::deleteSummaryLinks(TLTaskInfo *summary)
{
    if (!summary || !m_taskCollection)
        return;
    QVector<QPair<TLTaskInfo *, TLTaskInfo *>> dropped;
    m_taskCollection->deleteDependOrDependOnID(summary, &dropped);
    // IDs are stored rather than pointers, since a task may be deleted before the links are put
    // back. Entries pile up over several calls until putBackSummaryLinks takes them.
    for (const auto &link : qAsConst(dropped))
        m_droppedSummaryLinks.append({ link.first->ID, link.second->ID });
}

// Pairs in which either task no longer exists are left out. The remembered list is emptied
// whatever happens to the rest, so a link is offered to TLLinkLoops once and not again on the next
// call.
int TLDocument::putBackSummaryLinks()
{
    QVector<QPair<TLTaskInfo *, TLTaskInfo *>> dropped;
    for (const auto &ids : qAsConst(m_droppedSummaryLinks)) {
        TLTaskInfo *pred = getTaskInfoByID(ids.first);
        TLTaskInfo *succ = getTaskInfoByID(ids.second);
        if (pred && succ)
            dropped.append(qMakePair(pred, succ));
    }
    m_droppedSummaryLinks.clear();
    return TLLinkLoops::putBackFree(this, dropped);
}

void TLDocument::addTaskInfo()
{
    if (!m_taskCollection || !m_rowColumn)
        return;
    auto *task = new TLTaskInfo;
    const TLTaskInfo *last = nullptr;
    // Searches from the end for the last task that is not hidden under a collapsed summary; the
    // new task takes its dates from that one. Null entries are skipped.
    for (int pos = m_taskList.size() - 1; pos >= 0 && !last; --pos) {
        if (m_taskList.at(pos) && m_taskList.at(pos)->HideID == 0)
            last = m_taskList.at(pos);
    }
    if (!last) {
        // With no shown task to follow, the dates start from local midnight today, moved on if
        // that is a day off, and the finish is set from one day later.
        const unsigned int today = unsigned(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
        task->Start = TLTaskCollection::moveForwarstartOnDayOff(this, today, true);
        task->Finish = TLTaskCollection::addFinishOnDayOff(this, task->Start + oneDay, true);
    } else {
        task->Start = last->Start;
        task->Finish = finishAfter(this, last);
    }
    task->DurationSecs = TLTaskInfo::partSecs(this, task->Start, task->Finish, task->DurationUnits);
    task->Name = differentSuffixTaskName(RowColumnData::s_columnNames.value(1) + QLatin1Char('1'), true);
    task->Level = 1;
    task->ParentID = 0;
    task->ID = newTaskID();
    appendTaskInfoList(task);
    // Added at the end like the task, so that heights and tasks keep matching by position.
    m_rowColumn->m_rowHeights.append(newRowHeight);
    task->initFont();
    updateParentPercent(task);
    // A task made here starts with the values of a new Microsoft Project task.
    task->initMicroAttr(true);
}

// The new task takes the target's place in the list and in the parent's children, and the target
// moves down behind it. A row without a task adds one at the end instead.
void TLDocument::insertTaskByRow(int row)
{
    if (row < 0 || !m_rowColumn)
        return;
    TLTaskInfo *target = getTaskInfoByRow(row);
    if (!target) {
        addTaskInfo();
        updateAllSummarySpans();
        return;
    }
    auto *task = new TLTaskInfo;
    task->Start = target->Start;
    task->Finish = finishAfter(this, target);
    task->DurationSecs = TLTaskInfo::partSecs(this, task->Start, task->Finish, task->DurationUnits);
    task->Name = differentSuffixTaskName(RowColumnData::s_columnNames.value(1) + QLatin1Char('1'), true);
    task->Level = target->Level;
    task->ID = newTaskID();
    TLTaskInfo *parent = target->ParentID != 0 ? getTaskInfoByID(target->ParentID) : nullptr;
    if (parent) {
        const int index = parent->Childs.indexOf(target->ID);
        // Put in front of the target among the children, to match its place in the list. If the
        // parent does not list the target, the new ID goes to the end.
        parent->insertTaskChildID(index < 0 ? parent->Childs.size() : index, task->ID);
        task->ParentID = parent->ID;
    }
    const int pos = getPosByID(target->ID);
    insertTaskInfoAt(pos, task);
    m_rowColumn->insertRowHeightByPos(pos, newRowHeight);
    task->initFont();
    updateParentPercent(task);
    // The new task can only widen the summaries above it.
    updateParentSpans(task);
}

void TLDocument::insertSubTaskByRow(int row)
{
    if (row < 0 || !m_rowColumn)
        return;
    TLTaskInfo *target = getTaskInfoByRow(row);
    if (!target)
        return;
    auto *task = new TLTaskInfo;
    task->Start = target->Start;
    // Only a summary longer than one day counts here, and the new task then gets one day from its
    // start. In the other cases it takes over the target's finish.
    const bool longSummary
        = target->isParent() && target->Finish > target->Start && target->Finish - target->Start > oneDay;
    // A finish at the start of a working day stands at the end of the day before: under a
    // summary without length that is before the new task's start, which it never ends before.
    // Under a task without working time (ending a second after its start) the new task has
    // none either, and still ends after it starts.
    // A finish the task above already has on a working day is a placed one and is kept to the
    // second: moved as a finish on a day off, one at the start of a break came back a clock
    // second early.
    const bool placed = !longSummary && target->Finish > target->Start
        && TLTaskInfo::isWorkday(this, QDateTime::fromSecsSinceEpoch(qint64(target->Finish) - 1)) != 0;
    // The day is tested one second before the finish, so a finish at midnight is judged by the day
    // it closes, not by the one that begins there.
    task->Finish = placed
        ? target->Finish
        : TLTaskCollection::addFinishOnDayOff(this, longSummary ? target->Start + oneDay : target->Finish, true);
    // The finish must lie after the start, so one second is added when it does not. At UINT_MAX
    // that addition would wrap to 0, so there the finish equals the start.
    if (task->Finish <= task->Start)
        task->Finish = task->Start == UINT_MAX ? task->Start : task->Start + 1;
    // Its duration is the working time of its span to the second, as it is laid again from it:
    // to the clock minute it came back a few seconds short of its summary's finish.
    task->DurationSecs = TLTaskInfo::partSecs(this, task->Start, task->Finish, task->DurationUnits);
    task->Name = differentSuffixTaskName(RowColumnData::s_columnNames.value(1) + QLatin1Char('1'), true);
    task->Level = target->Level + 1;
    task->ID = newTaskID();
    task->ParentID = target->ID;
    // First among the children and directly behind the target in the list: both places must agree,
    // because the outline order is read from either.
    target->insertTaskChildID(0, task->ID);
    setBold(target, true);
    // Directly after the summary; hidden like its other children when it is collapsed.
    if (target->IsToggler)
        task->HideID = target->HideID != 0 ? target->HideID : target->ID;
    else if (target->HideID != 0)
        task->HideID = target->HideID;
    const int pos = getPosByID(target->ID) + 1;
    insertTaskInfoAt(pos, task);
    m_rowColumn->insertRowHeightByPos(pos, newRowHeight);
    task->initFont();
    updateParentPercent(task);
    // The new task can only widen the summaries above it.
    updateParentSpans(task);
}

// Removing an expanded summary keeps its children and moves them up one level; removing a
// collapsed one takes the whole hidden subtree with it. Links to what goes are cut first, then the
// ancestors' spans, the parent's bold mark and the progress follow.
void TLDocument::removeTaskByRow(int row)
{
    if (!m_taskCollection || !m_rowColumn || row < 0)
        return;
    TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task)
        return;
    const unsigned int id = task->ID;
    TLTaskInfo *parent = task->ParentID != 0 ? getTaskInfoByID(task->ParentID) : nullptr;
    if (task->isParent()) {
        QList<unsigned int> subIds;
        subTaskIDs(task, subIds);
        if (!task->IsToggler) {
            for (unsigned int subId : qAsConst(subIds)) {
                TLTaskInfo *sub = getTaskInfoByID(subId);
                if (!sub)
                    continue;
                // Only direct children get a new parent; deeper tasks keep theirs and just lose a
                // level. For a task at level 2, its child goes from 3 to 2 and a grandchild from 4
                // to 3.
                if (sub->ParentID == id) {
                    sub->ParentID = task->ParentID;
                    sub->Level = task->Level;
                    if (parent)
                        parent->addTaskInfoChildID(this, sub->ID);
                } else {
                    sub->Level = qMax(1, sub->Level - 1);
                }
            }
        } else {
            // The hidden subtree goes with it, and so do all links to it.
            for (unsigned int subId : qAsConst(subIds)) {
                // Both link directions are cleared from every other task before the removal, so no
                // task is left pointing to an ID that is gone.
                for (TLTaskInfo *other : qAsConst(m_taskList)) {
                    if (other && other->ID != subId) {
                        other->removeDependIDByID(subId);
                        other->removeDependOnIDByID(subId);
                    }
                }
                removeTaskInfoByID(subId);
            }
        }
    }
    // Looked up again by ID, because the removals above may have changed the task list.
    task = getTaskInfoByID(id);
    parent = task->ParentID != 0 ? getTaskInfoByID(task->ParentID) : nullptr;
    if (parent) {
        // Taken out of the parent's children first, so that the spans are computed without it. The
        // task keeps its ParentID meanwhile, which is how updateParentSpans still finds the
        // ancestors.
        parent->removeTaskChildIDByID(id);
        updateParentSpans(task);
        if (!parent->isParent())
            setBold(parent, false);
        updateSummarySpan(parent);
        updateParentSpans(parent);
    }
    // Runs backwards because each pass removes the entry it handled, which would shift the ones
    // still to come. Each linked task drops its own record of this one as well.
    for (int i = task->Depends.size() - 1; i >= 0; --i) {
        if (TLTaskInfo *next = getTaskInfoByID(task->Depends.at(i)))
            next->removeDependOnIDByID(id);
        task->Depends.removeAt(i);
    }
    for (int i = task->Predecessors.size() - 1; i >= 0; --i) {
        if (TLTaskInfo *previous = getTaskInfoByID(task->Predecessors.at(i)))
            previous->removeDependIDByID(id);
    }
    removeTaskInfoByID(id);
    if (parent) {
        // The roll-up starts from a child and works on its ancestors, so any remaining child will
        // do. On an empty list value(0) gives 0, where at(0) would be out of range.
        if (TLTaskInfo *anyChild = getTaskInfoByID(parent->Childs.value(0)))
            updateParentPercent(anyChild);
    }
}

// Makes the task the last child of its nearest sibling above. Whatever stands between the two
// belongs to that sibling's subtree, so the task is already in the right place and neither the
// list nor the heights move. Without a sibling above, such as for a first child, nothing happens.
void TLDocument::indentTaskByRow(int row)
{
    if (row < 0 || !m_taskCollection)
        return;
    TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task || row == 0)
        return;
    TLTaskInfo *oldParent = task->ParentID != 0 ? getTaskInfoByID(task->ParentID) : nullptr;
    TLTaskInfo *sibling = nullptr;
    if (oldParent) {
        for (int r = row - 1; r >= 0 && !sibling; --r) {
            TLTaskInfo *above = getTaskInfoByRow(r);
            if (!above)
                continue;
            // A split task met on the way ends the indent. This is decided before any change, so
            // the outline stays as it was.
            if (above->SplitPointList.size() > 1)
                return;
            if (above->ParentID == task->ParentID)
                sibling = above;
        }
    } else {
        const int pos = getPosByID(task->ID);
        for (int p = pos - 1; p >= 0 && !sibling; --p) {
            TLTaskInfo *above = m_taskList.at(p);
            if (above && above->ParentID == 0 && above != task)
                sibling = above;
        }
        if (sibling && sibling->SplitPointList.size() > 1)
            return;
    }
    if (!sibling || sibling == task)
        return;
    task->ParentID = sibling->ID;
    task->Level += 1;
    sibling->addTaskInfoChildID(this, task->ID);
    setBold(sibling, true);
    if (oldParent)
        oldParent->removeTaskChildIDByID(task->ID);
    bool hideChanged = false;
    if (sibling->IsToggler || sibling->HideID != 0) {
        // Under a collapsed or hidden sibling the task disappears too, and takes the same mark as
        // the tasks around it: the sibling's own mark if it has one, otherwise the sibling's ID.
        task->HideID = sibling->HideID != 0 ? sibling->HideID : sibling->ID;
        hideChanged = true;
    }
    // The sibling is a summary now, so its links are dropped and remembered for
    // putBackSummaryLinks. Its span must then be set before those of its ancestors, which are
    // computed from it.
    deleteSummaryLinks(sibling);
    updateSummarySpan(sibling);
    updateParentSpans(sibling);
    if (task->isParent()) {
        QList<unsigned int> subIds;
        subTaskIDs(task, subIds);
        for (unsigned int subId : qAsConst(subIds)) {
            TLTaskInfo *sub = getTaskInfoByID(subId);
            if (!sub)
                continue;
            sub->Level += 1;
            // Tasks that already carry a mark keep it, and the descendants of a collapsed task are
            // left alone, since they are hidden through that task.
            if (!task->IsToggler && task->HideID != 0 && sub->HideID == 0)
                sub->HideID = task->HideID;
        }
    }
    if (hideChanged)
        invalidateRows();
    noteModified();
    updateParentPercent(task);
}

void TLDocument::outdentTaskByRow(int row)
{
    TLTaskInfo *task = getTaskInfoByRow(row);
    if (task && task->ParentID != 0)
        upgradeChildTaskByRow(row);
}

// Lifts the task to its parent's level and hands it the siblings that followed, so the list order
// can stay as it is. With children A, B and C under P, outdenting B leaves A under P and puts C
// under B, while the list still reads P, A, B, C.
void TLDocument::upgradeChildTaskByRow(int row)
{
    if (row < 0 || !m_taskCollection)
        return;
    TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task || task->ParentID == 0)
        return;
    TLTaskInfo *parent = getTaskInfoByID(task->ParentID);
    if (!parent || parent == task)
        return;
    TLTaskInfo *grandParent = parent->ParentID != 0 ? getTaskInfoByID(parent->ParentID) : nullptr;
    // Done before the later siblings are adopted, as only the task's own descendants go up a
    // level. The adopted ones keep theirs: C at level 2 is already one below B, which is now at
    // level 1.
    if (task->isParent()) {
        QList<unsigned int> subIds;
        subTaskIDs(task, subIds);
        for (unsigned int subId : qAsConst(subIds)) {
            if (TLTaskInfo *sub = getTaskInfoByID(subId))
                sub->Level = qMax(1, sub->Level - 1);
        }
    }
    const int taskPos = getPosByID(task->ID);
    // The index and the later siblings are taken while the parent still lists the task. mid()
    // returns a separate list, so the loop below can remove entries from the parent's children.
    const int index = parent->Childs.indexOf(task->ID);
    // The later siblings become the task's children, in their order.
    const QList<unsigned int> later = index >= 0 ? parent->Childs.mid(index + 1) : QList<unsigned int>();
    task->Level = parent->Level;
    task->ParentID = parent->ParentID;
    parent->removeTaskChildIDByID(task->ID);
    if (grandParent)
        grandParent->addTaskInfoChildID(this, task->ID);
    bool hideChanged = false;
    for (unsigned int id : later) {
        TLTaskInfo *child = getTaskInfoByID(id);
        // A sibling standing above the task in the list is not adopted, since a child must come
        // after its parent.
        if (!child || getPosByID(id) < taskPos)
            continue;
        child->ParentID = task->ID;
        parent->removeTaskChildIDByID(id);
        task->addTaskInfoChildID(this, id);
        if (task->IsToggler && child->HideID == 0) {
            // Moved under a collapsed task: hidden with their shown descendants.
            const unsigned int mark = task->HideID != 0 ? task->HideID : task->ID;
            child->HideID = mark;
            QList<unsigned int> subIds;
            subTaskIDs(child, subIds);
            for (unsigned int subId : qAsConst(subIds)) {
                TLTaskInfo *sub = getTaskInfoByID(subId);
                if (sub && sub->HideID == 0)
                    sub->HideID = mark;
            }
            hideChanged = true;
        }
    }
    // The old parent and the task are now siblings, so both need their spans before
    // updateParentSpans computes the summaries above them. An old parent left without children
    // keeps its dates.
    updateSummarySpan(parent);
    deleteSummaryLinks(task);
    updateSummarySpan(task);
    updateParentSpans(task);
    if (hideChanged)
        invalidateRows();
    if (!parent->isParent())
        setBold(parent, false);
    if (task->isParent())
        setBold(task, true);
    // Progress is rolled up once from each changed group: from a child left under the old parent,
    // from a child of the task, and last from the task to its new ancestors.
    if (TLTaskInfo *anyChild = getTaskInfoByID(parent->Childs.value(0)))
        updateParentPercent(anyChild);
    if (TLTaskInfo *anyChild = getTaskInfoByID(task->Childs.value(0)))
        updateParentPercent(anyChild);
    updateParentPercent(task);
    noteModified();
}

// Directly below its own parent a task is the first child and has no sibling to pass.
bool TLDocument::isCanMoveUp(int row) const
{
    if (row <= 0)
        return false;
    const TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task)
        return false;
    const TLTaskInfo *above = getTaskInfoByRow(row - 1);
    return !(above && above->ID == task->ParentID);
}

bool TLDocument::isCanMoveDown(int row) const
{
    if (row < 0)
        return false;
    const TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task)
        return false;
    // Searches list positions instead of rows, and to the end of the list, because a whole subtree
    // may stand before the next sibling.
    for (int pos = getPosByID(task->ID) + 1; pos < m_taskList.size(); ++pos) {
        if (m_taskList.at(pos) && m_taskList.at(pos)->ParentID == task->ParentID)
            return true;
    }
    return false;
}

int TLDocument::moveUpByRow(int row)
{
    if (row < 1 || !m_taskCollection)
        return -1;
    TLTaskInfo *task = getTaskInfoByRow(row);
    TLTaskInfo *above = getTaskInfoByRow(row - 1);
    if (!task || !above || above->ID == task->ParentID)
        return -1;
    // The row above may lie deep inside the previous sibling's subtree, so the search goes back to
    // the sibling itself. With A, A1, A2, B in the list, moving B up starts at A2 and stops at A,
    // and B goes to position 0.
    int k = getPosByID(above->ID);
    while (k >= 0 && !(m_taskList.at(k) && m_taskList.at(k)->ParentID == task->ParentID))
        --k;
    if (k < 0)
        return -1;
    moveTaskInfo(task, getPosByID(task->ID), k);
    return getRowByPos(k);
}

int TLDocument::moveDownByRow(int row)
{
    if (row < 0 || !m_taskCollection)
        return -1;
    TLTaskInfo *task = getTaskInfoByRow(row);
    if (!task)
        return -1;
    const int taskPos = getPosByID(task->ID);
    int j = taskPos + 1;
    while (j < m_taskList.size() && !(m_taskList.at(j) && m_taskList.at(j)->ParentID == task->ParentID))
        ++j;
    if (j >= m_taskList.size())
        return -1;
    // Moving down is done by moving the next sibling's block up to the task's position. The value
    // returned is the position after that block, where the task now stands: with A, A1, B, B1, the
    // block of B has two tasks and A ends up at 2.
    const int after = moveTaskInfo(m_taskList.at(j), j, taskPos);
    return after > 0 ? getRowByPos(after) : -1;
}

// Moves a task and its subtree upwards only; `to` must be smaller than `from`. Returns the
// position just after the moved block, which is at least 1, so 0 is free to mean that nothing was
// moved.
int TLDocument::moveTaskInfo(TLTaskInfo *task, int from, int to)
{
    if (!task || from < 0 || to < 0 || !m_rowColumn || from >= m_taskList.size() || to >= m_taskList.size()
        || to >= from || m_taskList.at(from) != task)
        return 0;
    const TLTaskInfo *atTo = m_taskList.at(to);
    // Siblings under one parent must also change order in its child list. Top-level tasks have no
    // such list, and their order is that of m_taskList alone.
    if (atTo && task->ParentID != 0 && atTo->ParentID == task->ParentID) {
        if (TLTaskInfo *parent = getTaskInfoByID(task->ParentID)) {
            const int index = parent->Childs.indexOf(atTo->ID);
            if (index >= 0 && parent->Childs.contains(task->ID)) {
                parent->Childs.removeAll(task->ID);
                parent->Childs.insert(qMin(index, parent->Childs.size()), task->ID);
            }
        }
    }
    QList<unsigned int> subIds;
    subTaskIDs(task, subIds);
    const int count = subIds.size() + 1;
    QList<double> &heights = m_rowColumn->m_rowHeights;
    // The block of the task and its subtree, in list order, moves as one piece.
    for (int k = 0; k < count && from + k < m_taskList.size(); ++k) {
        // Taking an entry out and putting it in further up leaves everything behind it in place,
        // so the next one of the block is still at from + k. Moving two entries from 3 to 1 turns
        // a, b, c, d, e into a, d, b, c, e and then a, d, e, b, c.
        m_taskList.move(from + k, to + k);
        if (from + k < heights.size() && to + k < heights.size())
            heights.move(from + k, to + k);
    }
    listChanged();
    return to + count;
}

// IsToggler is true while a task is collapsed. A task that is already expanded returns false and
// its descendants are not touched.
bool TLDocument::expandTaskInfo(TLTaskInfo *task)
{
    if (!task || !task->IsToggler)
        return false;
    task->IsToggler = false;
    return TLTaskInfo::recurveShowOrHide(this, task, task, false);
}

// The counterpart of expandTaskInfo: sets the flag and has the descendants hidden, with the task
// itself as the start of the walk.
bool TLDocument::collapseTaskInfo(TLTaskInfo *task)
{
    if (!task || task->IsToggler)
        return false;
    task->IsToggler = true;
    return TLTaskInfo::recurveShowOrHide(this, task, task, true);
}
