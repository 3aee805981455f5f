/*
 * Keeps the sheet's rows and counts for each row the work, cost and working span of the
 * assignments that carry its name. The counts start from assignmentsByName, which walks the plan
 * once; workAndCost and workStartAndFinish then look each row up in that table. updateTotals runs
 * both and skips them while its key is unchanged, whereas clearing, parsing, deleting and the two
 * single counts drop m_totalsKept. The sheet owns its row objects and deletes them.
 */
#include "model/resourceinfodata.h"

#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <utility>

QMap<int, QString> ResourceInfoData::s_typeItems;

namespace {
const char *const costUnitTexts[] = { "/min", "/h", "/d", "/w", "/m" };
constexpr int costUnitCount = 5;
constexpr int typeCount = 5;

using Assignment = std::pair<TLTaskInfo *, Resource *>;

// Every task's assignment by trimmed name, in task-list order, one per task (the
// first of that name, as TLTaskInfo::getResourceByName finds it), so that the totals
// visit the tasks once instead of once per sheet row.
QHash<QString, QVector<Assignment>> assignmentsByName(TLDocumentBase *doc)
{
    QHash<QString, QVector<Assignment>> result;
    // A task names a few resources: its names so far are sought in a short list, not a set
    // made and freed for each of a large plan's tasks.
    QVarLengthArray<QString, 8> seen;
    for (TLTaskInfo *task : doc->taskList()) {
        if (!task)
            continue;
        seen.clear();
        for (Resource *assignment : qAsConst(task->ResourceList)) {
            if (!assignment)
                continue;
            // Blanks at the ends do not matter but case does: " Welder " and "Welder" share a key,
            // "welder" has another.
            const QString key = assignment->Name.trimmed();
            if (std::find(seen.cbegin(), seen.cend(), key) != seen.cend())
                continue;
            seen.append(key);
            result[key].append({ task, assignment });
        }
    }
    return result;
}
} // namespace

ResourceInfoData::ResourceInfoData(TLDocumentBase *doc)
    : m_doc(doc)
{
    if (!doc)
        return;
    // operator[] adds an empty text for an index the map lacks, so the list gets five entries and
    // its positions are the type numbers.
    for (int i = 0; i < typeCount; ++i)
        m_typeList.append(s_typeItems[i]);
}

ResourceInfoData::~ResourceInfoData() { clearResourceInfoData(); }

void ResourceInfoData::clearResourceInfoData()
{
    qDeleteAll(m_resources);
    m_resources.clear();
    // The kept key holds the addresses of the deleted rows. A new row could get the same address,
    // name and type, so the old totals must not pass for its own.
    m_totalsKept = false;
}

void ResourceInfoData::save(QDomElement &parent) const
{
    QDomElement sheet = parent.ownerDocument().createElement(QStringLiteral("ResourceInfo"));
    for (const ResourceInfo *row : m_resources)
        row->resourceInfoSave(sheet);
    parent.appendChild(sheet);
}

void ResourceInfoData::parse(const QDomElement &element)
{
    if (element.isNull())
        return;
    m_totalsKept = false;
    // Each child element becomes a row, whatever its tag. The rows are added behind those already
    // present, which are not cleared here.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto *row = new ResourceInfo;
        row->resourceInfoParse(child);
        m_resources.append(row);
    }
}

ResourceInfo *ResourceInfoData::getResourceInfoByName(QString name) const
{
    // The first row in sheet order wins when several names are equal after trimming. The sheet
    // still owns the row returned.
    const QString key = name.trimmed();
    for (ResourceInfo *row : m_resources) {
        if (row->Name.trimmed() == key)
            return row;
    }
    return nullptr;
}

ResourceInfo *ResourceInfoData::getResourceInfoByID(int id) const
{
    for (ResourceInfo *row : m_resources) {
        if (row->ID == id)
            return row;
    }
    return nullptr;
}

ResourceInfo *ResourceInfoData::getResourceInfoAt(int index) const
{
    return (index >= 0 && index < m_resources.size()) ? m_resources.at(index) : nullptr;
}

void ResourceInfoData::deleteResourceByName(QString name)
{
    if (name.isEmpty())
        return;
    const QString key = name.trimmed();
    for (int i = 0; i < m_resources.size(); ++i) {
        if (m_resources.at(i)->Name.trimmed() == key) {
            // The entry leaves the list before its row is freed. Only the first match goes, and
            // pointers handed out earlier to that row end here.
            delete m_resources.takeAt(i);
            m_totalsKept = false;
            return;
        }
    }
}

int ResourceInfoData::maxID() const
{
    // The result is the next ID to give out, not the largest in use: rows 3 and 7 give 8. An empty
    // sheet gives 1, and negative IDs do not count.
    int largest = 0;
    for (const ResourceInfo *row : m_resources)
        largest = qMax(largest, row->ID);
    // The largest possible ID has no successor; stay at it rather than overflow.
    return largest < std::numeric_limits<int>::max() ? largest + 1 : largest;
}

QString ResourceInfoData::getTypeTextByIndex(int index) const { return m_typeList.value(index); }

QString ResourceInfoData::getCostUintText(int index)
{
    return (index >= 0 && index < costUnitCount) ? QString::fromLatin1(costUnitTexts[index]) : QString();
}

int ResourceInfoData::getTypeIndex(const QString &text) const { return m_typeList.indexOf(text); }

int ResourceInfoData::getCostUnitIndex(const QString &text)
{
    for (int i = 0; i < costUnitCount; ++i) {
        // Only the end has to match, so "20/h" gives 1 just as "/h" does. None of the texts is the
        // end of another, so the order of the tests does not matter.
        if (text.endsWith(QLatin1String(costUnitTexts[i])))
            return i;
    }
    return -1;
}

bool ResourceInfoData::isHaveSameResourceName(QString name) const
{
    for (const ResourceInfo *row : m_resources) {
        if (row->Name == name)
            return true;
    }
    return false;
}

QString ResourceInfoData::differentSuffixResourceName(QString name) const
{
    // Suffixes start at the largest ID + 2 and accumulate (Welder7, Welder78, ...), as
    // users of earlier versions know them. Each pass appends at least one digit and only
    // as many names can clash as there are rows, so the loop ends.
    QSet<QString> names;
    for (const ResourceInfo *row : m_resources)
        names.insert(row->Name);
    // maxID has already added one and the loop adds another before use: with a largest ID of 5, n
    // starts at 6 and the first suffix is 7. 64 bits let n go on past the largest int.
    qint64 n = maxID();
    QString candidate = name;
    while (names.contains(candidate.trimmed())) {
        ++n;
        candidate = QStringLiteral("%1%2").arg(candidate).arg(n);
    }
    return candidate;
}

void ResourceInfoData::udpateWorkAndCost(TLDocumentBase *doc)
{
    if (!doc)
        return;
    // This count leaves no key behind, so the next updateTotals must count afresh.
    m_totalsKept = false;
    workAndCost(doc, assignmentsByName(doc));
}

void ResourceInfoData::updateWorkStarAndFinishWork(TLDocumentBase *doc)
{
    if (!doc)
        return;
    // As above, the span and work set here belong to no key.
    m_totalsKept = false;
    workStartAndFinish(doc, assignmentsByName(doc));
}

ResourceInfoData::TotalsKey ResourceInfoData::totalsKey(const TLDocumentBase *doc) const
{
    TotalsKey key;
    key.doc = doc;
    key.planStamp = doc->planStamp();
    key.workingTime = doc->workingTimeKey();
    key.rows.reserve(m_resources.size());
    // Name and Type are the only fields of a row that the counts read; the rates they use come
    // from the assignments. The rows are compared in order, so moving one also changes the key.
    for (const ResourceInfo *row : m_resources)
        key.rows.append({ row, row ? row->Name : QString(), row ? row->Type : 0 });
    return key;
}

void ResourceInfoData::updateTotals(TLDocumentBase *doc)
{
    if (!doc)
        return;
    // Taken before the count, so that a stamp moved while counting makes the next call count
    // again.
    TotalsKey key = totalsKey(doc);
    if (m_totalsKept && key == m_totalsKey)
        return;
    const QHash<QString, QVector<Assignment>> byName = assignmentsByName(doc);
    workAndCost(doc, byName);
    workStartAndFinish(doc, byName);
    m_totalsKey = std::move(key);
    m_totalsKept = true;
}

void ResourceInfoData::workAndCost(TLDocumentBase *doc, const AssignmentsByName &byName)
{
    for (ResourceInfo *row : qAsConst(m_resources)) {
        // Every row starts from zero, so one that has lost its last assignment does not keep old
        // totals.
        row->TotalCost = 0.0;
        row->TotalWork = 0.0;
        row->ActualCost = 0.0;
        row->ActualWork = 0.0;
        row->AssignmentUnits = 0.0;
        // An empty name ties to no assignment.
        const QVector<Assignment> assignments
            = row->Name.isEmpty() ? QVector<Assignment>() : byName.value(row->Name.trimmed());
        for (const Assignment &entry : assignments) {
            TLTaskInfo *task = entry.first;
            const Resource *a = entry.second;
            // An assignment of type 0 counts its work as converted by transforHourWork; for the
            // other types Percent is itself the quantity.
            const double w = a->Type != 0 ? a->Percent : task->transforHourWork(doc, task->resourceWork(doc, a));
            const double c = task->resourceCost(doc, a);
            row->TotalCost += c;
            row->TotalWork += w;
            row->ActualWork += w * task->Percent;
            if (task->Percent != 0.0) {
                // The per-use cost counts in full as soon as the task has any progress.
                const double perUse = a->Type != 0 ? a->CostPer : a->Percent * a->CostPer;
                // The per-use part is taken out before scaling and added back whole. With c = 100,
                // perUse = 20 and half the task done, this adds 0.5 * 80 + 20 = 60.
                row->ActualCost += task->Percent * (c - perUse) + perUse;
            }
            // A work row adds up shares, so two assignments at 0.5 give 1.0; a row of another type
            // counts its assignments.
            row->AssignmentUnits += row->Type != 0 ? 1.0 : a->Percent;
        }
    }
}

void ResourceInfoData::workStartAndFinish(TLDocumentBase *doc, const AssignmentsByName &byName)
{
    for (ResourceInfo *row : qAsConst(m_resources)) {
        // Work is counted again from zero, so a run of workAndCost just before does not double it.
        row->TotalWork = 0.0;
        row->ActualWork = 0.0;
        // Start and finish stay 0 when no assignment of the row has work.
        row->WorkStart = 0;
        row->WorkFinish = 0;
        bool first = true;
        // An empty name ties to no assignment.
        const QVector<Assignment> assignments
            = row->Name.isEmpty() ? QVector<Assignment>() : byName.value(row->Name.trimmed());
        for (const Assignment &entry : assignments) {
            TLTaskInfo *task = entry.first;
            const Resource *a = entry.second;
            double w = a->Type != 0 ? a->Percent : task->resourceWork(doc, a);
            // An assignment without work must not widen the span, so it is left out before the
            // dates are looked at.
            if (w == 0.0)
                continue;
            if (a->Type == 0)
                w = task->transforHourWork(doc, w);
            row->TotalWork += w;
            row->ActualWork += w * task->Percent;
            if (first) {
                // The first task sets both ends, because qMin against the initial 0 would leave
                // the start at 0. Tasks from 100 to 300 and from 50 to 200 give 50 to 300.
                row->WorkStart = task->Start;
                row->WorkFinish = task->Finish;
                first = false;
            } else {
                row->WorkStart = qMin(row->WorkStart, task->Start);
                row->WorkFinish = qMax(row->WorkFinish, task->Finish);
            }
        }
    }
}

void ResourceInfoData::resourceGetTaskList(TLDocumentBase *doc, ResourceInfo *resource, QList<TLTaskInfo *> &tasks)
{
    if (!doc || !resource)
        return;
    // Matches are added to whatever `tasks` already holds, in plan order and once per task.
    for (TLTaskInfo *task : doc->taskList()) {
        if (task && task->getResourceByName(resource->Name))
            tasks.append(task);
    }
}

QVector<ResourceInfo *> ResourceInfoData::unlistedResources(TLDocumentBase *doc) const
{
    QVector<ResourceInfo *> rows;
    if (!doc)
        return rows;
    // Holds the sheet's names at first and then each name found, so that a name met in many tasks
    // yields one row.
    QSet<QString> known;
    for (const ResourceInfo *row : m_resources)
        known.insert(row->Name.trimmed());
    for (const TLTaskInfo *task : doc->taskList()) {
        if (!task)
            continue;
        for (const Resource *assignment : qAsConst(task->ResourceList)) {
            // An empty name ties to no row, listed or not.
            const QString key = assignment ? assignment->Name.trimmed() : QString();
            if (key.isEmpty() || known.contains(key))
                continue;
            known.insert(key);
            // The row keeps its default Unit of 1.0, as well as an empty group, email and notes,
            // since an assignment has none of these.
            auto *row = new ResourceInfo;
            row->Name = key;
            row->Type = assignment->Type;
            row->Cost = assignment->Cost;
            row->CostUnit = assignment->CostUnit;
            row->OvertimeCost = assignment->OvertimeCost;
            row->OvertimeUnit = assignment->OvertimeUnit;
            row->CostPer = assignment->CostPer;
            rows.append(row);
        }
    }
    return rows;
}
