// Refresh loops of the document over its tasks: late dates, resource names, remaining
// costs and summary roll-ups.
#include "tldocument.h"

#include "resource.h"
#include "tllatedates.h"
#include "tltaskinfo.h"

#include <QStringList>

void TLDocument::updateAllTaskEarlyLate()
{
    if (m_taskList.isEmpty())
        return;
    unsigned int projectFinish = 0;
    for (const TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task)
            projectFinish = qMax(projectFinish, task->Finish);
    }
    // One set of chain lengths serves every task: a chain shared by many tasks is
    // measured once.
    TLLateDates chains(this);
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task)
            task->updateEarlyLate(this, projectFinish, chains);
    }
}

void TLDocument::updateResourcesName()
{
    // The same texts as updateResourceName on every task in list order, which would
    // rebuild each summary once per task below it: here the tasks without sub-tasks
    // join their own names, then each summary is rebuilt once.
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (!task)
            continue;
        if (!task->isParent()) {
            QStringList names;
            for (const Resource *assignment : qAsConst(task->ResourceList)) {
                if (assignment)
                    names.append(assignment->Name.trimmed());
            }
            task->Resources = names.join(QLatin1String("; "));
        } else if (!m_taskCollection) {
            task->Resources.clear();
        }
    }
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task && task->isParent())
            task->basisSubUpdateResourceName(this);
    }
}

void TLDocument::updateCostCompletCostWork()
{
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task)
            task->updateRemainCost(this);
    }
}

void TLDocument::basisSubUpdateFromSomeColumn()
{
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task && task->isParent())
            task->basisSubUpdateFromSomeColumn(this);
    }
}

void TLDocument::replaceTaskResourceName(QString oldName, QString newName)
{
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task && task->isHaveResource())
            task->replaceResourceName(this, oldName, newName);
    }
}
