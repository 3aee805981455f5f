// The resource parts of the undo step: one sheet row, the whole sheet, one task's
// assignments and one row's name.
#include "document/taskaction.h"

#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"

#include <QHash>
#include <QSet>

namespace {
// Tasks tie to a row by the trimmed name; the ID is checked as well, so that an
// assignment renamed outside the sheet is still found.
bool holdsRow(const Resource *assignment, const ResourceInfo &row)
{
    if (!assignment)
        return false;
    if (assignment->ID == row.ID)
        return true;
    const QString key = row.Name.trimmed();
    return !key.isEmpty() && assignment->Name.trimmed() == key;
}

bool holdsRow(const TLTaskInfo *task, const ResourceInfo &row)
{
    for (const Resource *assignment : task->ResourceList) {
        if (holdsRow(assignment, row))
            return true;
    }
    return false;
}

QList<Resource *> copiesOf(const QList<Resource *> &assignments)
{
    QList<Resource *> copies;
    for (const Resource *assignment : assignments) {
        if (assignment)
            copies.append(new Resource(*assignment));
    }
    return copies;
}

UndoTaskResourceItem *recordOf(const TLTaskInfo *task, bool withAssignments)
{
    auto *record = new UndoTaskResourceItem;
    record->m_cost = task->Cost;
    record->m_work = task->Work;
    record->m_taskId = task->ID;
    if (withAssignments) {
        for (const Resource *assignment : task->ResourceList) {
            if (assignment)
                record->m_resources.append(new UndoResource(*assignment));
        }
    }
    return record;
}
} // namespace

void TaskAction::clearUndoDocResources()
{
    qDeleteAll(m_undoDocResources);
    m_undoDocResources.clear();
}

void TaskAction::getAllContainResrourceTask(UndoDocResourceItem *item, ResourceInfo *row)
{
    if (!item || !row || !m_document)
        return;
    for (const TLTaskInfo *task : m_document->taskList()) {
        if (!task)
            continue;
        // One pair per assignment of the row, as a task holding it twice gives two.
        for (const Resource *assignment : task->ResourceList) {
            if (holdsRow(assignment, *row))
                item->m_taskResources.append(
                    new UndoDocResourceItem::TaskResources(task->ID, copiesOf(task->ResourceList)));
        }
    }
}

QList<UndoDocResourceItem *> TaskAction::sheetSnapshot(bool withTasks)
{
    QList<UndoDocResourceItem *> items;
    // The rows by ID and by trimmed name, so that one pass over the tasks gives every
    // row the pairs getAllContainResrourceTask would give it, in the same order.
    QHash<int, QList<int>> byId;
    QHash<QString, QList<int>> byName;
    for (ResourceInfo *row : qAsConst(m_document->m_resourceInfo->m_resources)) {
        if (!row)
            continue;
        const int index = items.size();
        items.append(new UndoDocResourceItem(*row));
        byId[row->ID].append(index);
        const QString key = row->Name.trimmed();
        if (!key.isEmpty())
            byName[key].append(index);
    }
    if (!withTasks)
        return items;
    for (const TLTaskInfo *task : m_document->taskList()) {
        if (!task)
            continue;
        for (const Resource *assignment : task->ResourceList) {
            if (!assignment)
                continue;
            QList<int> rows = byId.value(assignment->ID);
            for (int index : byName.value(assignment->Name.trimmed())) {
                if (!rows.contains(index))
                    rows.append(index);
            }
            for (int index : qAsConst(rows))
                items.at(index)->m_taskResources.append(
                    new UndoDocResourceItem::TaskResources(task->ID, copiesOf(task->ResourceList)));
        }
    }
    return items;
}

QList<UndoTaskResourceItem *> TaskAction::taskSnapshots(
    const ResourceInfo *row, const QList<UndoDocResourceItem *> &rows) const
{
    QList<UndoTaskResourceItem *> records;
    if (row) {
        for (const TLTaskInfo *task : m_document->taskList()) {
            if (task && holdsRow(task, *row))
                records.append(recordOf(task, true));
        }
        return records;
    }
    QSet<unsigned int> inRows;
    for (const UndoDocResourceItem *item : rows) {
        for (const UndoDocResourceItem::TaskResources *pair : item->m_taskResources)
            inRows.insert(pair->first);
    }
    // Every task with assignments or a cost of its own; a task left out had neither,
    // which is what undo gives it back.
    for (const TLTaskInfo *task : m_document->taskList()) {
        if (!task)
            continue;
        const bool leafTotals = !task->isParent() && (task->Cost != 0.0 || task->Work != 0.0);
        if (!task->ResourceList.isEmpty() || leafTotals)
            records.append(recordOf(task, !inRows.contains(task->ID)));
    }
    return records;
}

void TaskAction::setTaskResources(TLTaskInfo *task, const QList<Resource *> &assignments, double cost, double work)
{
    task->clearResources();
    task->ResourceList = assignments;
    task->Cost = cost;
    task->Work = work;
    task->updateResourceName(m_document);
    // Its summaries sum its cost, work and remaining cost afresh.
    task->updateRemainCost(m_document);
}

void TaskAction::restoreTasks(const QList<UndoTaskResourceItem *> &stored, const QList<UndoTaskResourceItem *> &current,
    const QList<UndoDocResourceItem *> &storedRows, bool wholeSheet)
{
    QHash<unsigned int, const UndoTaskResourceItem *> before;
    for (const UndoTaskResourceItem *record : stored) {
        if (record && !before.contains(record->m_taskId))
            before.insert(record->m_taskId, record);
    }
    QHash<unsigned int, const QList<Resource *> *> rowLists;
    for (const UndoDocResourceItem *item : storedRows) {
        if (!item)
            continue;
        for (const UndoDocResourceItem::TaskResources *pair : item->m_taskResources) {
            if (!rowLists.contains(pair->first))
                rowLists.insert(pair->first, &pair->second);
        }
    }
    QSet<unsigned int> ids;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        ids.insert(it.key());
    if (wholeSheet) {
        // A task the whole-sheet snapshot did not hold had no assignments then.
        for (const UndoTaskResourceItem *record : current)
            ids.insert(record->m_taskId);
    }
    const QList<TLTaskInfo *> tasks = m_document->taskList();
    for (TLTaskInfo *task : tasks) {
        // The first task of an ID is the one the snapshot was taken from.
        if (!task || !ids.remove(task->ID))
            continue;
        QList<Resource *> assignments;
        double cost = 0.0;
        double work = 0.0;
        if (const UndoTaskResourceItem *record = before.value(task->ID)) {
            cost = record->m_cost;
            work = record->m_work;
            if (const QList<Resource *> *list = rowLists.value(task->ID)) {
                assignments = copiesOf(*list);
            } else {
                for (const UndoResource *assignment : record->m_resources) {
                    if (assignment)
                        assignments.append(assignment->toResource());
                }
            }
        }
        bool same = task->Cost == cost && task->Work == work && task->ResourceList.size() == assignments.size();
        for (int i = 0; same && i < assignments.size(); ++i)
            same = task->ResourceList.at(i) && task->ResourceList.at(i)->sameValues(*assignments.at(i));
        // A task the edit left alone keeps its values to the last bit.
        if (same) {
            qDeleteAll(assignments);
            continue;
        }
        setTaskResources(task, assignments, cost, work);
    }
}

void TaskAction::addDocResource(ResourceInfo *resource)
{
    if (!resource || !m_document)
        return;
    delete m_docResource;
    m_docResource = new UndoDocResourceItem(*resource);
    // The rates of a row reach the assignments that hold it: those come back too.
    qDeleteAll(m_docResourceTasks);
    m_docResourceTasks = taskSnapshots(resource, {});
}

void TaskAction::backupAllDocResources()
{
    if (!m_document || !m_document->m_resourceInfo)
        return;
    clearUndoDocResources();
    qDeleteAll(m_allDocResourceTasks);
    m_allDocResourceTasks.clear();
    // With the whole task list kept, the tasks come back with their assignments.
    const bool withTasks = !(kinds() & UndoKind::AllTasks);
    m_undoDocResources = sheetSnapshot(withTasks);
    if (withTasks)
        m_allDocResourceTasks = taskSnapshots(nullptr, m_undoDocResources);
    m_allDocResourcesTaken = true;
}

void TaskAction::coverAllDocResources()
{
    if (!m_allDocResourcesTaken)
        backupAllDocResources();
    if (m_allDocResourcesTaken)
        m_addedKinds |= UndoKind::AllDocResources;
}

void TaskAction::addTaskAllResources(TLTaskInfo *task)
{
    if (!task)
        return;
    delete m_taskResources;
    m_taskResources = recordOf(task, true);
}

void TaskAction::addEditTaskResourceName(ResourceInfo *resource)
{
    if (!resource)
        return;
    delete m_editResourceName;
    m_editResourceName = new UndoEditResourceName;
    m_editResourceName->m_id = unsigned(resource->ID);
    m_editResourceName->m_name = resource->Name;
    qDeleteAll(m_editNameTasks);
    m_editNameTasks.clear();
    if (m_document)
        m_editNameTasks = taskSnapshots(resource, {});
}

bool TaskAction::swapDocResource()
{
    ResourceInfoData *sheet = m_document->m_resourceInfo;
    if (!sheet || !m_docResource)
        return false;
    ResourceInfo *row = sheet->getResourceInfoByID(m_docResource->m_row.ID);
    if (!row)
        return false;
    auto *current = new UndoDocResourceItem(*row);
    const QList<UndoTaskResourceItem *> currentTasks = taskSnapshots(row, {});
    const QString oldName = row->Name;
    m_docResource->toRow(*row);
    delete m_docResource;
    m_docResource = current;
    if (!(kinds() & UndoKind::AllTasks))
        restoreTasks(m_docResourceTasks, currentTasks, {}, false);
    qDeleteAll(m_docResourceTasks);
    m_docResourceTasks = currentTasks;
    if (oldName.trimmed() != row->Name.trimmed())
        m_document->replaceTaskResourceName(oldName, row->Name);
    return true;
}

bool TaskAction::swapAllDocResources()
{
    ResourceInfoData *sheet = m_document->m_resourceInfo;
    if (!sheet)
        return false;
    // A step that never took the sheet has nothing to give back, and must not empty it.
    if (!m_allDocResourcesTaken)
        return true;
    const bool withTasks = !(kinds() & UndoKind::AllTasks);
    QList<UndoDocResourceItem *> current = sheetSnapshot(withTasks);
    QList<UndoTaskResourceItem *> currentTasks;
    if (withTasks)
        currentTasks = taskSnapshots(nullptr, current);
    sheet->clearResourceInfoData();
    for (const UndoDocResourceItem *item : qAsConst(m_undoDocResources)) {
        if (!item)
            continue;
        auto *row = new ResourceInfo;
        item->toRow(*row);
        sheet->m_resources.append(row);
    }
    if (withTasks)
        restoreTasks(m_allDocResourceTasks, currentTasks, m_undoDocResources, true);
    clearUndoDocResources();
    m_undoDocResources = current;
    qDeleteAll(m_allDocResourceTasks);
    m_allDocResourceTasks = currentTasks;
    return true;
}

bool TaskAction::swapTaskResources()
{
    ResourceInfoData *sheet = m_document->m_resourceInfo;
    if (!m_taskResources || !sheet)
        return false;
    TLTaskInfo *task = m_document->getTaskInfoByID(m_taskResources->m_taskId);
    if (!task)
        return false;
    UndoTaskResourceItem *current = recordOf(task, true);
    QList<Resource *> assignments;
    for (const UndoResource *stored : qAsConst(m_taskResources->m_resources)) {
        if (!stored)
            continue;
        assignments.append(stored->toResource());
        // Only a real change of name: blanks around a name are no rename of the row.
        ResourceInfo *row = sheet->getResourceInfoByID(stored->ID);
        if (row && row->Name.trimmed() != stored->Name.trimmed())
            row->Name = stored->Name;
    }
    setTaskResources(task, assignments, m_taskResources->m_cost, m_taskResources->m_work);
    delete m_taskResources;
    m_taskResources = current;
    return true;
}

bool TaskAction::swapEditResourceName()
{
    ResourceInfoData *sheet = m_document->m_resourceInfo;
    if (!sheet || !m_editResourceName)
        return false;
    ResourceInfo *row = sheet->getResourceInfoByID(int(m_editResourceName->m_id));
    if (!row)
        return false;
    const QList<UndoTaskResourceItem *> currentTasks = taskSnapshots(row, {});
    const QString oldName = row->Name;
    row->Name = m_editResourceName->m_name;
    m_editResourceName->m_name = oldName;
    if (!(kinds() & UndoKind::AllTasks))
        restoreTasks(m_editNameTasks, currentTasks, {}, false);
    qDeleteAll(m_editNameTasks);
    m_editNameTasks = currentTasks;
    // Assignments outside the snapshot (none, unless the step was taken late) follow by name.
    m_document->replaceTaskResourceName(oldName, row->Name);
    return true;
}
