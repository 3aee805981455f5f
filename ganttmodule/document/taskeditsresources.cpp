// The one door's resource edits made from the side panel and the resource sheet.
#include "document/taskedits.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"

#include <QSet>
#include <QStringList>

namespace {
// An assignment's work is kept within 14,000 days of seconds, which the schedule counts safely.
const double workCap = 1209600000.0;
const double highestTyped = 10000000.0;

QStringList assignedNames(const TLTaskInfo *task)
{
    QStringList names;
    for (const Resource *assignment : task->ResourceList) {
        if (assignment)
            names << assignment->Name;
    }
    return names;
}

// Work is units times duration, within the cap: a capped work takes the units it allows.
void countWork(Resource *assignment, unsigned int durationSecs)
{
    const double work = assignment->Percent * double(durationSecs);
    if (work > workCap) {
        assignment->WorkSecs = unsigned(workCap);
        assignment->Percent = workCap / double(durationSecs);
    } else {
        assignment->WorkSecs = unsigned(work);
    }
}

// What an assignment edit can change: the task's assignments, and the cost and work of the
// task and of the summaries above it.
struct AssignmentState
{
    AssignmentState(TLDocument *doc, const TLTaskInfo *task)
    {
        for (const Resource *assignment : task->ResourceList)
            assignments.append(assignment ? *assignment : Resource());
        QSet<const TLTaskInfo *> seen;
        for (const TLTaskInfo *t = task; t && !seen.contains(t);
             t = t->ParentID ? doc->getTaskInfoByID(t->ParentID) : nullptr) {
            seen.insert(t);
            sums << t->Cost << t->Work << t->RemainingCost;
        }
    }
    bool operator==(const AssignmentState &other) const
    {
        if (sums != other.sums || assignments.size() != other.assignments.size())
            return false;
        for (int i = 0; i < assignments.size(); ++i) {
            if (!assignments.at(i).sameValues(other.assignments.at(i)))
                return false;
        }
        return true;
    }
    QList<Resource> assignments;
    QList<double> sums;
};
} // namespace

unsigned int TLTaskEdits::setAssignments(
    TLDocument *doc, TLTaskInfo *task, const QList<QPair<QString, bool>> &assignments)
{
    if (!doc || !task || assignments.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::TaskResource, UndoKind::TaskResources);
    step.saveTaskResources(task);
    const QStringList before = assignedNames(task);
    for (const QPair<QString, bool> &assignment : assignments)
        task->addOrDelResourceByName(doc, assignment.first, assignment.second);
    task->updateCostAndWork(doc);
    if (assignedNames(task) == before)
        return TLChange::None;
    step.commit(TLChange::Resources);
    return TLChange::Resources;
}

unsigned int TLTaskEdits::setAssignmentValue(
    TLDocument *doc, TLTaskInfo *task, const QString &name, AssignmentValue kind, double typed, double shownDuration)
{
    if (!doc || !task || name.isEmpty())
        return TLChange::None;
    TLUndoStep step(doc, UndoName::TaskResource, UndoKind::TaskResources);
    step.saveTaskResources(task);
    const AssignmentState before(doc, task);
    const double v = qBound(0.0, typed, highestTyped);
    // A material or cost resource does no work: its quantity is its units. Work typed for it
    // would give it working seconds that the next count of the task's work takes away again.
    const ResourceInfo *row = doc->m_resourceInfo ? doc->m_resourceInfo->getResourceInfoByName(name) : nullptr;
    const Resource *held = task->getResourceByName(name);
    if (kind == AssignmentValue::Work && ((held && held->Type != 0) || (!held && row && row->Type != 0)))
        return TLChange::None;
    if (!task->getResourceByName(name))
        task->addOrDelResourceByName(doc, name, true);
    Resource *assignment = task->getResourceByName(name);
    if (!assignment)
        return TLChange::None; // no assignment can be made for this name: the step is abandoned
    if (kind == AssignmentValue::Work) {
        // Units = work per unit of duration; without a duration there is nothing to share
        // the work over, so the units are 0.
        assignment->Percent = shownDuration > 0 && task->DurationSecs > 0 ? v / shownDuration : 0.0;
        countWork(assignment, task->fullUnitsWorkSecs(doc));
    } else if (assignment->Type == 0) {
        assignment->Percent = v / 100.0;
        countWork(assignment, task->fullUnitsWorkSecs(doc));
    } else {
        assignment->Percent = v;
        assignment->WorkSecs = 0;
    }
    task->updateCostAndWork(doc);
    // The value the assignment holds already, typed again, records nothing.
    if (AssignmentState(doc, task) == before)
        return TLChange::None;
    step.commit(TLChange::Resources);
    return TLChange::Resources;
}

unsigned int TLTaskEdits::removeSheetResource(TLDocument *doc, ResourceInfoData *sheet, int row)
{
    ResourceInfo *resource = doc && sheet ? sheet->getResourceInfoAt(row) : nullptr;
    if (!resource)
        return TLChange::None;
    TLUndoStep step(doc, UndoName::DocumentResource, UndoKind::AllDocResources);
    step.saveAllResources();
    const QString name = resource->Name;
    for (TLTaskInfo *task : doc->taskList()) {
        if (task && !task->ResourceList.isEmpty())
            task->addOrDelResourceByName(doc, name, false);
    }
    delete sheet->m_resources.takeAt(row);
    step.commit(TLChange::Resources);
    return TLChange::Resources;
}
