/*
 * Copies a resource row's saved values into and out of an undo snapshot, which owns and deletes
 * its assignment copies.
 */
#include "model/undoitemdata.h"

UndoDocResourceItem::UndoDocResourceItem(const ResourceInfo &row) { m_row.copySavedFields(row); }

void UndoDocResourceItem::toRow(ResourceInfo &row) const { row.copySavedFields(m_row); }

void UndoDocResourceItem::clearTaskResources()
{
    for (TaskResources *pair : qAsConst(m_taskResources)) {
        qDeleteAll(pair->second);
        delete pair;
    }
    m_taskResources.clear();
}
