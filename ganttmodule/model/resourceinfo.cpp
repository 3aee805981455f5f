#include "resourceinfo.h"

#include "resource.h"
#include "tldocument.h"
#include "tltaskinfo.h"
#include "tlxmlvalue.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>
#include <limits>

void ResourceInfo::resourceInfoSave(QDomElement &parent) const
{
    QDomElement column = parent.ownerDocument().createElement(QStringLiteral("Column"));
    column.setAttribute(QStringLiteral("ID"), ID);
    column.setAttribute(QStringLiteral("Name"), Name);
    column.setAttribute(QStringLiteral("Unit"), Unit);
    column.setAttribute(QStringLiteral("Type"), Type);
    column.setAttribute(QStringLiteral("CostUnit"), CostUnit);
    column.setAttribute(QStringLiteral("Cost"), Cost);
    column.setAttribute(QStringLiteral("OvertimeUnit"), OvertimeUnit);
    column.setAttribute(QStringLiteral("OvertimeCost"), OvertimeCost);
    column.setAttribute(QStringLiteral("CostPer"), CostPer);
    column.setAttribute(QStringLiteral("Group"), Group);
    column.setAttribute(QStringLiteral("Email"), Email);
    column.setAttribute(QStringLiteral("Notes"), Notes);
    parent.appendChild(column);
}

void ResourceInfo::resourceInfoParse(const QDomElement &e)
{
    using namespace TLXmlValue;
    readInt(e, QStringLiteral("ID"), ID);
    readText(e, QStringLiteral("Name"), Name);
    readDouble(e, QStringLiteral("Unit"), Unit);
    readInt(e, QStringLiteral("Type"), Type);
    readInt(e, QStringLiteral("CostUnit"), CostUnit);
    readDouble(e, QStringLiteral("Cost"), Cost);
    readInt(e, QStringLiteral("OvertimeUnit"), OvertimeUnit);
    readDouble(e, QStringLiteral("OvertimeCost"), OvertimeCost);
    readDouble(e, QStringLiteral("CostPer"), CostPer);
    readText(e, QStringLiteral("Group"), Group);
    readText(e, QStringLiteral("Email"), Email);
    readText(e, QStringLiteral("Notes"), Notes);
}

namespace {
// The working time of a task without its split gaps: the gaps are pairs taken from
// the end of the split list, and a pair with a missing time is no gap.
unsigned int workingSecsWithoutGaps(TLDocument *doc, const TLTaskInfo *task)
{
    const QList<unsigned int> &points = task->SplitPointList;
    qint64 gaps = 0;
    for (int i = points.size() - 1; i >= 1; i -= 2) {
        if (points.at(i - 1) != 0 && points.at(i) != 0)
            gaps += TLTaskInfo::durationSecs(doc, points.at(i - 1), points.at(i), task->DurationUnits);
    }
    // Gaps longer than the task (damaged split points) leave no work rather than
    // wrapping round to some four billion seconds.
    return unsigned(qMax<qint64>(0, qint64(task->DurationSecs) - gaps));
}

unsigned int truncatedSecs(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    return value >= double(std::numeric_limits<unsigned int>::max()) ? std::numeric_limits<unsigned int>::max()
                                                                     : unsigned(value);
}
} // namespace

void ResourceInfo::changeAllTaskSameNameResource(TLDocument *doc, ChangeVal what)
{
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
                assignment->WorkSecs = truncatedSecs(workingSecsWithoutGaps(doc, task) * assignment->Percent);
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
        task->updateCostAndWork(doc);
    }
}
