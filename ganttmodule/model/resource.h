#ifndef RESOURCE_H
#define RESOURCE_H

#include "tlganttmodule_export.h"

#include <QString>

class QDomElement;

// One assignment of a resource of the sheet to a task, with the rates copied from the sheet.
class TLGANTTMODULE_EXPORT Resource
{
public:
    Resource() = default;

    void save(QDomElement &parent) const;
    void parse(const QDomElement &resource);

    // The saved fields in the order files hold them, with their attribute names. Every
    // reader, writer, copy and comparison of assignments walks this one list: `visit`
    // gets a field's name and that field of each record given.
    template <typename Visit, typename... Records> static void fields(Visit &&visit, Records &...records)
    {
        visit(QLatin1String("ID"), records.ID...);
        visit(QLatin1String("Name"), records.Name...);
        visit(QLatin1String("Percent"), records.Percent...);
        visit(QLatin1String("WorkSecs"), records.WorkSecs...);
        visit(QLatin1String("Type"), records.Type...);
        visit(QLatin1String("CostUnit"), records.CostUnit...);
        visit(QLatin1String("Cost"), records.Cost...);
        visit(QLatin1String("OvertimeUnit"), records.OvertimeUnit...);
        visit(QLatin1String("OvertimeCost"), records.OvertimeCost...);
        visit(QLatin1String("CostPer"), records.CostPer...);
    }
    bool sameValues(const Resource &other) const;

    QString Name;
    double Percent = 1.0;
    unsigned int WorkSecs = 0;
    int ID = 0;
    int Type = 0;
    double Cost = 0.0;
    int CostUnit = 1;
    double OvertimeCost = 0.0;
    int OvertimeUnit = 1;
    double CostPer = 0.0;
};

#endif
