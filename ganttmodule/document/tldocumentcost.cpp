// Refresh loops of the document over its tasks: late dates, resource names, remaining
// costs and summary roll-ups.
#include "tldocument.h"

#include "tllatedates.h"
#include "tltaskinfo.h"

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
    for (TLTaskInfo *task : qAsConst(m_taskList)) {
        if (task)
            task->updateResourceName(this);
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
