#ifndef RESOURCEINFO_H
#define RESOURCEINFO_H

#include "tlganttmodule_export.h"

#include <QString>

class QDomElement;
class TLDocumentBase;

// One row of the resource sheet: a resource's name, type and rates, plus totals of
// work and cost that the resource views read right after the sheet recomputes them.
class TLGANTTMODULE_EXPORT ResourceInfo
{
public:
    // Which field of a row changed, for changeAllTaskSameNameResource.
    enum ChangeVal
    {
        ChangeType = 0,
        ChangeCostUnit = 1,
        ChangeCost = 2,
        ChangeOvertimeUnit = 3,
        ChangeOvertimeCost = 4,
        ChangeCostPer = 5
    };

    ResourceInfo() = default;
    ~ResourceInfo() = default;

    void resourceInfoSave(QDomElement &parent) const;
    void resourceInfoParse(const QDomElement &e);
    void changeAllTaskSameNameResource(TLDocumentBase *doc, ChangeVal what);
    // Makes the row of the given type: a work resource (0) takes full units and a cost unit,
    // the others neither units nor overtime; every assignment of the name follows.
    void changeType(TLDocumentBase *doc, int type);

    // The saved fields of a row in the order files hold them, with their attribute names;
    // the computed totals are not among them. Readers, writers and undo records walk this
    // one list: `visit` gets a field's name and that field of each record given.
    template <typename Visit, typename... Records> static void savedFields(Visit &&visit, Records &...records)
    {
        visit(QLatin1String("ID"), records.ID...);
        visit(QLatin1String("Name"), records.Name...);
        visit(QLatin1String("Unit"), records.Unit...);
        visit(QLatin1String("Type"), records.Type...);
        visit(QLatin1String("CostUnit"), records.CostUnit...);
        visit(QLatin1String("Cost"), records.Cost...);
        visit(QLatin1String("OvertimeUnit"), records.OvertimeUnit...);
        visit(QLatin1String("OvertimeCost"), records.OvertimeCost...);
        visit(QLatin1String("CostPer"), records.CostPer...);
        visit(QLatin1String("Group"), records.Group...);
        visit(QLatin1String("Email"), records.Email...);
        visit(QLatin1String("Notes"), records.Notes...);
    }
    // Copies the saved fields of `from`, leaving the totals alone.
    void copySavedFields(const ResourceInfo &from);

    QString Name;
    int ID = 0;
    int Type = 0;
    double Unit = 1.0;
    double Cost = 0.0;
    int CostUnit = 1;
    double OvertimeCost = 0.0;
    int OvertimeUnit = 1;
    double CostPer = 0.0;
    QString Group;
    QString Email;
    QString Notes;

    // Computed, never saved.
    double TotalCost = 0.0;
    double TotalWork = 0.0;
    double ActualCost = 0.0;
    double ActualWork = 0.0;
    double AssignmentUnits = 0.0;
    unsigned int WorkStart = 0;
    unsigned int WorkFinish = 0;
};

#endif
