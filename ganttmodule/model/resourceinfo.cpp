/*
 * Saves, reads and copies a sheet row through its one field list, and carries a change of type or
 * rates over to the tasks' assignments of the same name. changeType settles the row itself first
 * and then calls changeAllTaskSameNameResource. That method copies the row's current value, so a
 * caller sets the field before calling it.
 */
#include "model/resourceinfo.h"

#include "model/resource.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"
#include "model/tlxmlvalue.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>
#include <limits>

void ResourceInfo::resourceInfoSave(QDomElement &parent) const
{
    QDomElement column = parent.ownerDocument().createElement(QStringLiteral("Column"));
    savedFields([&](QLatin1String name, const auto &value) { column.setAttribute(name, value); }, *this);
    parent.appendChild(column);
}

void ResourceInfo::resourceInfoParse(const QDomElement &e)
{
    savedFields([&](QLatin1String name, auto &value) { TLXmlValue::readValue(e, name, value); }, *this);
}

void ResourceInfo::copySavedFields(const ResourceInfo &from)
{
    savedFields([](QLatin1String, auto &to, const auto &value) { to = value; }, *this, from);
}

namespace {
unsigned int truncatedSecs(double value)
{
    // NaN, infinities, zero and negatives give 0, and large values stop at the maximum, because
    // converting a double outside the range of unsigned is undefined. 3600.9 becomes 3600.
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    return value >= double(std::numeric_limits<unsigned int>::max()) ? std::numeric_limits<unsigned int>::max()
                                                                     : unsigned(value);
}
} // namespace

void ResourceInfo::changeType(TLDocumentBase *doc, int type)
{
    if (type != 0) {
        Unit = 0;
        OvertimeCost = 0;
    } else {
        Unit = 1.0;
        if (CostUnit < 0)
            CostUnit = 1;
        // Runs after CostUnit is settled, so that overtime never takes over a negative unit.
        if (OvertimeUnit < 0)
            OvertimeUnit = CostUnit;
    }
    Type = type;
    changeAllTaskSameNameResource(doc, ChangeType);
}

void ResourceInfo::changeAllTaskSameNameResource(TLDocumentBase *doc, ChangeVal what)
{
    // A value outside the enum ends here, before any task is recomputed.
    if (!doc || int(what) < ChangeType || int(what) > ChangeCostPer)
        return;
    const QList<TLTaskInfo *> tasks = doc->taskList();
    for (TLTaskInfo *task : tasks) {
        if (!task || !task->isHaveResource())
            continue;
        Resource *assignment = task->getResourceByName(Name);
        if (!assignment)
            continue;
        switch (what) {
        case ChangeType:
            assignment->Type = Type;
            if (Type != 0) {
                assignment->WorkSecs = 0;
                assignment->OvertimeCost = 0.0;
            } else {
                // The share of the work at full units: 28800 seconds at 0.5 give 14400.
                assignment->WorkSecs = truncatedSecs(task->fullUnitsWorkSecs(doc) * assignment->Percent);
            }
            break;
        case ChangeCostUnit:
            assignment->CostUnit = CostUnit;
            break;
        case ChangeCost:
            assignment->Cost = Cost;
            break;
        case ChangeOvertimeUnit:
            assignment->OvertimeUnit = OvertimeUnit;
            break;
        case ChangeOvertimeCost:
            assignment->OvertimeCost = OvertimeCost;
            break;
        case ChangeCostPer:
            assignment->CostPer = CostPer;
            break;
        }
        // Comes after the switch, so that the task counts its cost and work from the new value.
        task->updateCostAndWork(doc);
    }
}
