// A task's resource assignments, their cost and work, and conversions of work between units.
#include "model/tltaskinfo.h"

#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tldocumentbase.h"
#include "model/tlsubtaskresources.h"
#include "model/tltaskcollection.h"
#include "model/tltaskoutline_p.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {
// For work and cost a month counts 22 working days, a quarter 66 and a year 264.
constexpr double monthDays = 22.0;
constexpr double quarterDays = 66.0;
constexpr double yearDays = 264.0;

// The working week days, or 7 when no day works.
double weekDays(TLDocumentBase *doc)
{
    QList<unsigned int> days;
    TLTaskInfo::onWeekWorkDays(doc, days, true);
    return days.isEmpty() ? 7.0 : double(days.size());
}

double dayHours(TLDocumentBase *doc) { return double(TLTaskInfo::dayWorkSecs(doc)) / 3600.0; }

unsigned int truncatedSecs(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    return value >= double(std::numeric_limits<unsigned int>::max()) ? std::numeric_limits<unsigned int>::max()
                                                                     : unsigned(value);
}

bool hasCollection(TLDocumentBase *doc) { return doc && doc->m_taskCollection; }
} // namespace

Resource *TLTaskInfo::getResourceAt(int index) const
{
    return (index >= 0 && index < ResourceList.size()) ? ResourceList.at(index) : nullptr;
}

Resource *TLTaskInfo::getResourceByName(QString name) const
{
    if (name.isEmpty())
        return nullptr;
    const QString key = name.trimmed();
    for (Resource *assignment : ResourceList) {
        if (assignment && assignment->Name.trimmed() == key)
            return assignment;
    }
    return nullptr;
}

bool TLTaskInfo::isActiveTaskResource(QString name) const { return getResourceByName(name) != nullptr; }

bool TLTaskInfo::isSubHaveResource(TLDocumentBase *doc) const
{
    if (!hasCollection(doc))
        return false;
    // A writer answers from the table it made once for every summary.
    if (const TLSubTaskResources *table = TLSubTaskResources::current(doc))
        return table->anyBelow(this);
    const QList<TLTaskInfo *> below = TLTaskOutline::descendants(doc, this);
    for (const TLTaskInfo *task : below) {
        if (task->isHaveResource())
            return true;
    }
    return false;
}

void TLTaskInfo::allSubTaskResourceList(TLDocumentBase *doc, QList<Resource *> &list) const
{
    if (!hasCollection(doc))
        return;
    if (const TLSubTaskResources *table = TLSubTaskResources::current(doc)) {
        for (Resource *assignment : table->leafAssignments(this)) {
            if (!isResourceContains(list, assignment))
                list.append(assignment);
        }
        return;
    }
    const QList<TLTaskInfo *> leaves = TLTaskOutline::leafDescendants(doc, this);
    for (const TLTaskInfo *leaf : leaves) {
        for (Resource *assignment : leaf->ResourceList) {
            if (assignment && !isResourceContains(list, assignment))
                list.append(assignment);
        }
    }
}

bool TLTaskInfo::isResourceContains(QList<Resource *> &list, Resource *resource)
{
    if (!resource)
        return false;
    for (const Resource *entry : qAsConst(list)) {
        if (entry && entry->Name == resource->Name)
            return true;
    }
    return false;
}

void TLTaskInfo::addOrDelResourceByName(TLDocumentBase *doc, QString name, bool add)
{
    if (!doc || name.isEmpty() || !doc->m_resourceInfo)
        return;
    const QString key = name.trimmed();
    int found = -1;
    for (int i = 0; i < ResourceList.size(); ++i) {
        const Resource *assignment = ResourceList.at(i);
        if (assignment && assignment->Name.trimmed() == key) {
            found = i;
            break;
        }
    }
    if (found >= 0 && add)
        return;
    if (found >= 0) {
        delete ResourceList.takeAt(found);
        updateCostAndWork(doc);
    } else if (add) {
        auto *assignment = new Resource;
        if (const ResourceInfo *row = doc->m_resourceInfo->getResourceInfoByName(name)) {
            // The row's maximum units are not copied: a new assignment works at 100 %.
            assignment->ID = row->ID;
            assignment->Type = row->Type;
            assignment->CostUnit = row->CostUnit;
            assignment->Cost = row->Cost;
            assignment->CostPer = row->CostPer;
            assignment->OvertimeUnit = row->OvertimeUnit;
            assignment->OvertimeCost = row->OvertimeCost;
        }
        assignment->Name = name;
        assignment->WorkSecs = assignment->Type == 0 ? fullUnitsWorkSecs(doc) : 0;
        ResourceList.append(assignment);
        updateCostAndWork(doc);
    }
    updateResourceName(doc);
    updateParentResources(doc, true);
}

void TLTaskInfo::replaceResourceName(TLDocumentBase *doc, QString oldName, QString newName)
{
    if (oldName.isEmpty() || newName.isEmpty())
        return;
    const QString key = oldName.trimmed();
    for (Resource *assignment : qAsConst(ResourceList)) {
        if (assignment && assignment->Name.trimmed() == key) {
            assignment->Name = newName;
            break;
        }
    }
    updateResourceName(doc);
}

void TLTaskInfo::deleteResourceByID(int id)
{
    for (int i = 0; i < ResourceList.size(); ++i) {
        if (ResourceList.at(i) && ResourceList.at(i)->ID == id) {
            delete ResourceList.takeAt(i);
            return;
        }
    }
}

void TLTaskInfo::deleteNotResourceInfoID(TLDocumentBase *doc)
{
    // Assignments stay even when their sheet row is gone: the name alone ties them.
    Q_UNUSED(doc)
}

void TLTaskInfo::updateResourceWorkSecs(TLDocumentBase *doc)
{
    const unsigned int secs = fullUnitsWorkSecs(doc);
    for (Resource *assignment : qAsConst(ResourceList)) {
        if (!assignment)
            continue;
        assignment->WorkSecs = assignment->Type != 0 ? 0 : truncatedSecs(double(secs) * assignment->Percent);
    }
}

double TLTaskInfo::resourceCost(TLDocumentBase *doc, const Resource *a) const
{
    if (!doc || !a)
        return 0.0;
    const double n = a->Percent;
    const double r = a->Cost;
    const double p = a->CostPer;
    if (a->Type != 0)
        return r * n + p;

    const double W = a->WorkSecs;
    const double H = dayHours(doc);
    const double D = weekDays(doc);
    const unsigned int u = DurationUnits;
    // Without working hours a day holds no hours to count by: such rates add nothing
    // rather than an infinite cost.
    const bool perHourOfDay = u >= Hour && u <= Minute && (a->CostUnit == 2 || a->CostUnit == 3 || a->CostUnit == 4);
    if (perHourOfDay && H <= 0.0)
        return n * p;

    double q = 0.0;
    if (a->CostUnit >= 0 && a->CostUnit <= 3 && u <= Minute) {
        // Elapsed units count the working days under the task's own span, its gaps left out,
        // in the share of the span the assignment works. Laid from the task's start, its work
        // counted days off outside the span (half the units, half a span; 3 units, three
        // spans), so that a task moved by whole working days (Shift All) cost other amounts.
        // At 1 unit without gaps it is the same stretch.
        double base = 0.0;
        if (u <= Month) {
            const unsigned int span = fullUnitsWorkSecs(doc);
            if (span > 0)
                base = workingTaskTime(doc, this) / 86400.0 * (W / double(span));
        } else if (u <= Day) {
            base = W / 86400.0;
        }
        switch (a->CostUnit) {
        case 0:
            q = u <= Day ? base * H * 60.0 : W / 60.0;
            break;
        case 1:
            q = u <= Day ? base * H : W / 3600.0;
            break;
        case 2:
            q = u <= Day ? base : W / 3600.0 / H;
            break;
        case 3:
            q = u <= Day ? base / D : W / 3600.0 / H / D;
            break;
        }
    } else if (a->CostUnit == 4) {
        switch (u) {
        case Year:
            q = getDurationValue(doc, a->WorkSecs, Year) * 12.0;
            break;
        case Quarter:
            q = getDurationValue(doc, a->WorkSecs, Quarter) * 3.0;
            break;
        case Month:
            q = getDurationValue(doc, a->WorkSecs, Month);
            break;
        case Week:
        case Day:
            q = W / 86400.0 / monthDays;
            break;
        case Hour:
        case Minute:
            q = W / 3600.0 / H / monthDays;
            break;
        default:
            break;
        }
    }
    return n * p + r * q;
}

double TLTaskInfo::resourceWork(TLDocumentBase *doc, const Resource *a) const
{
    if (!doc || !a)
        return 0.0;
    return getDurationValue(doc, a->WorkSecs, int(DurationUnits));
}

void TLTaskInfo::updateCostAndWork(TLDocumentBase *doc)
{
    if (!hasCollection(doc))
        return;
    if (!isParent())
        countOwnCostAndWork(doc);
    updateRemainCost(doc);
}

void TLTaskInfo::countOwnCostAndWork(TLDocumentBase *doc)
{
    // A task without assignments costs nothing and has no work.
    double newCost = 0.0;
    double newWork = 0.0;
    for (const Resource *assignment : qAsConst(ResourceList)) {
        if (!assignment)
            continue;
        newCost += resourceCost(doc, assignment);
        newWork += getDurationValue(doc, assignment->WorkSecs, int(DurationUnits));
    }
    Cost = newCost;
    Work = newWork;
}

bool TLTaskInfo::recountWhereItLies(TLDocumentBase *doc)
{
    if (isParent() || ResourceList.isEmpty())
        return false;
    const double cost = Cost;
    const double work = Work;
    const double remaining = RemainingCost;
    countOwnCostAndWork(doc);
    RemainingCost = ownRemainingCost();
    return Cost != cost || Work != work || RemainingCost != remaining;
}

void TLTaskInfo::updateRemainCost(TLDocumentBase *doc)
{
    if (!hasCollection(doc))
        return;
    if (isParent()) {
        // The summaries below first, each after those below it: the pre-order walk backwards.
        const QList<TLTaskInfo *> below = TLTaskOutline::descendants(doc, this);
        for (auto it = below.crbegin(); it != below.crend(); ++it) {
            if ((*it)->isParent())
                (*it)->sumCostsOfSubTasks(doc);
        }
        sumCostsOfSubTasks(doc);
    } else {
        RemainingCost = ownRemainingCost();
    }
    // The summaries above summed afresh rather than moved by the difference, which leaves
    // them apart from the full roll-up once a task joins or leaves them.
    sumCostsAbove(doc);
}

double TLTaskInfo::ownRemainingCost() const
{
    double remaining = Cost * (1.0 - Percent);
    if (Percent > 0.0) {
        // Once a task has started its per-use costs count as spent in full.
        for (const Resource *assignment : qAsConst(ResourceList)) {
            if (!assignment)
                continue;
            const double perUse
                = assignment->Type == 0 ? assignment->CostPer * assignment->Percent : assignment->CostPer;
            remaining -= perUse * (1.0 - Percent);
        }
    }
    return remaining;
}

void TLTaskInfo::updateResourceName(TLDocumentBase *doc)
{
    Resources.clear();
    if (isParent()) {
        if (doc)
            basisSubUpdateResourceName(doc);
    } else {
        QStringList names;
        for (const Resource *assignment : qAsConst(ResourceList)) {
            if (assignment)
                names.append(assignment->Name.trimmed());
        }
        Resources = names.join(QLatin1String("; "));
    }
    updateParentResources(doc, true);
}

double TLTaskInfo::transforHourWork(TLDocumentBase *doc, double value) const
{
    if (!doc || value == 0.0 || DurationUnits == Hour)
        return value;
    const double H = dayHours(doc);
    switch (DurationUnits) {
    case Year:
        return value * yearDays * H;
    case Quarter:
        return value * quarterDays * H;
    case Month:
        return value * monthDays * H;
    case Week:
        return value * weekDays(doc) * H;
    case Day:
        return value * H;
    case Minute:
        return value / 60.0;
    default:
        return 0.0;
    }
}

double TLTaskInfo::workDaysTransforNewUnitWork(TLDocumentBase *doc, double days, unsigned int newUnit) const
{
    if (!doc)
        return Work;
    switch (newUnit) {
    case Year:
        return days / yearDays;
    case Quarter:
        return days / quarterDays;
    case Month:
        return days / monthDays;
    case Week:
        return days / weekDays(doc);
    case Day:
        return days;
    case Hour:
        return days * dayHours(doc);
    case Minute:
        return days * dayHours(doc) * 60.0;
    default:
        return 0.0;
    }
}

double TLTaskInfo::transforNewUnitWork(TLDocumentBase *doc, unsigned int newUnit) const
{
    if (!doc || newUnit == DurationUnits)
        return Work;
    if (newUnit > Minute)
        return 0.0;
    const double V = Work;
    const double D = weekDays(doc);
    const double H = dayHours(doc);
    // Whole years, quarters and months convert among themselves by 4 and 3; into
    // weeks and below they go through their working days.
    double days = 0.0;
    switch (DurationUnits) {
    case Year:
        if (newUnit == Quarter)
            return V * 4.0;
        if (newUnit == Month)
            return V * 12.0;
        days = V * 12.0 * monthDays;
        break;
    case Quarter:
        if (newUnit == Year)
            return V * 0.25;
        if (newUnit == Month)
            return V * 3.0;
        days = V * 3.0 * monthDays;
        break;
    case Month:
        if (newUnit == Year)
            return V / 12.0;
        if (newUnit == Quarter)
            return V / 3.0;
        days = V * monthDays;
        break;
    case Week:
        if (newUnit <= Month)
            return V * D / (newUnit == Year ? yearDays : newUnit == Quarter ? quarterDays : monthDays);
        days = V * D;
        break;
    case Day:
        return workDaysTransforNewUnitWork(doc, V, newUnit);
    case Hour:
        // Without working hours there is no day to count hours by.
        return H > 0.0 ? workDaysTransforNewUnitWork(doc, V / H, newUnit) : 0.0;
    case Minute:
        return H > 0.0 ? workDaysTransforNewUnitWork(doc, V / 60.0 / H, newUnit) : 0.0;
    default:
        return 0.0;
    }
    // From year, quarter, month and week into week, day, hour and minute.
    switch (newUnit) {
    case Week:
        return days / D;
    case Day:
        return days;
    case Hour:
        return days * H;
    default:
        return days * H * 60.0;
    }
}
