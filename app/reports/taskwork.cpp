#include "reports/taskwork.h"

#include "document/tldocument.h"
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

double remainingHours(TLDocument *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    if (!task->isParent())
        return hours(doc, task) * (1.0 - task->Percent);
    // A work list, each task once: a deep or damaged outline neither exhausts the stack nor
    // loops.
    double remaining = 0.0;
    QVector<const TLTaskInfo *> work { task };
    QSet<const TLTaskInfo *> seen { task };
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
                remaining += hours(doc, child) * (1.0 - child->Percent);
        }
    }
    return remaining;
}

} // namespace TaskWork
