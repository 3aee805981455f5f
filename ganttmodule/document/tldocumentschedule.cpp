// The document's side of the chart layout.
#include "tldocument.h"

#include "tltaskcollection.h"
#include "tltaskinfo.h"

void TLDocument::updateAllTaskFirstWidth()
{
    if (!m_taskCollection)
        return;
    for (TLTaskInfo *task : qAsConst(m_taskList))
        TLTaskInfo::updateOneTaskFirstWidth(this, task);
}
