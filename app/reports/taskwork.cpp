#include "reports/taskwork.h"

#include "document/tldocument.h"
#include "model/resource.h"
#include "model/tltaskinfo.h"

#include <QSet>
#include <QVector>

namespace TaskWork {

double hours(TLDocument *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    // A summary keeps its sum in hours already; a task keeps its own in its unit.
    return task->isParent() ? task->Work : task->transforHourWork(doc, task->Work);
}

namespace {

    // The tasks without sub-tasks below a summary. A work list, each task once: a deep or
    // damaged outline neither exhausts the stack nor loops.
    QList<const TLTaskInfo *> leavesBelow(TLDocument *doc, const TLTaskInfo *summary)
    {
        QList<const TLTaskInfo *> leaves;
        QVector<const TLTaskInfo *> work { summary };
        QSet<const TLTaskInfo *> seen { summary };
        while (!work.isEmpty()) {
            const TLTaskInfo *parent = work.takeLast();
            for (unsigned int id : parent->Childs) {
                const TLTaskInfo *child = doc->getTaskInfoByID(id);
                if (!child || seen.contains(child))
                    continue;
                seen.insert(child);
                if (child->isParent())
                    work.append(child);
                else
                    leaves.append(child);
            }
        }
        return leaves;
    }

} // namespace

double remainingHours(TLDocument *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    if (!task->isParent())
        return hours(doc, task) * (1.0 - task->Percent);
    double remaining = 0.0;
    for (const TLTaskInfo *leaf : leavesBelow(doc, task))
        remaining += hours(doc, leaf) * (1.0 - leaf->Percent);
    return remaining;
}

double assignedBelow(TLDocument *doc, const TLTaskInfo *summary, const QString &name)
{
    if (!doc || !summary)
        return 0.0;
    double total = 0.0;
    for (const TLTaskInfo *leaf : leavesBelow(doc, summary)) {
        for (const Resource *a : leaf->ResourceList) {
            if (!a || a->Name != name)
                continue;
            if (a->Type != 0)
                total += a->Percent;
            else
                total += leaf->transforHourWork(
                    doc, TLTaskInfo::getDurationValue(doc, a->WorkSecs, int(leaf->DurationUnits)));
        }
    }
    return total;
}

} // namespace TaskWork
