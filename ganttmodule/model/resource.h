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
