/*
 * Copies task assignments and document resource rows field by field into undo snapshots and back
 * again. An UndoResource builds a new assignment when asked, while an UndoDocResourceItem writes
 * into a row its caller supplies. IDs are held unsigned in the snapshots and cast back to int on
 * the way out.
 */
#include "undoitemdata.h"

#include "resourceinfo.h"

UndoResource::UndoResource(const Resource &assignment)
    : m_id(unsigned(assignment.ID))
    , m_type(assignment.Type)
    , m_name(assignment.Name)
    , m_percent(assignment.Percent)
    , m_workSecs(assignment.WorkSecs)
    , m_cost(assignment.Cost)
    , m_costUnit(assignment.CostUnit)
    , m_overtimeCost(assignment.OvertimeCost)
    , m_overtimeUnit(assignment.OvertimeUnit)
    , m_costPer(assignment.CostPer)
{
}

// The assignment is allocated here and the caller has to delete it.
Resource *UndoResource::toResource() const
{
    auto *assignment = new Resource;
    assignment->ID = int(m_id);
    assignment->Type = m_type;
    assignment->Name = m_name;
    assignment->Percent = m_percent;
    assignment->WorkSecs = m_workSecs;
    assignment->Cost = m_cost;
    assignment->CostUnit = m_costUnit;
    assignment->OvertimeCost = m_overtimeCost;
    assignment->OvertimeUnit = m_overtimeUnit;
    assignment->CostPer = m_costPer;
    return assignment;
}

UndoDocResourceItem::UndoDocResourceItem(const ResourceInfo &row)
    : m_id(unsigned(row.ID))
    , m_name(row.Name)
    , m_unit(row.Unit)
    , m_type(row.Type)
    , m_costUnit(row.CostUnit)
    , m_cost(row.Cost)
    , m_overtimeCost(row.OvertimeCost)
    , m_overtimeUnit(row.OvertimeUnit)
    , m_costPer(row.CostPer)
    , m_group(row.Group)
    , m_email(row.Email)
    , m_notes(row.Notes)
{
}

void UndoDocResourceItem::toRow(ResourceInfo &row) const
{
    row.ID = int(m_id);
    row.Name = m_name;
    row.Unit = m_unit;
    row.Type = m_type;
    row.CostUnit = m_costUnit;
    row.Cost = m_cost;
    row.OvertimeCost = m_overtimeCost;
    row.OvertimeUnit = m_overtimeUnit;
    row.CostPer = m_costPer;
    row.Group = m_group;
    row.Email = m_email;
    row.Notes = m_notes;
}

// The pairs and the objects their lists point to are owned here. The objects go first, since the
// list naming them goes with the pair; the closing clear leaves no dangling pointers for a second
// call to delete.
void UndoDocResourceItem::clearTaskResources()
{
    for (TaskResources *pair : qAsConst(m_taskResources)) {
        qDeleteAll(pair->second);
        delete pair;
    }
    m_taskResources.clear();
}
