#ifndef COSTFIXTURE_H
#define COSTFIXTURE_H

#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfodata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QDateTime>

// Small projects for the cost, roll-up and late-date tests: day-aligned tasks from
// Monday 2 March 2026 in a document with the default 8-hour day (08:00-12:00,
// 13:00-17:00), Monday to Friday. Midnight is the start of a day's window in task
// time, so a task from day a to day b at 00:00 lasts the working days between.
namespace CostFixture {

inline void fillVocabulary()
{
    const char *const types[] = { "Work", "Material", "Cost", "Equipment", "Company" };
    for (int i = 0; i < 5; ++i)
        ResourceInfoData::s_typeItems.insert(i, QString::fromLatin1(types[i]));
}

inline unsigned int day(int n, int hour = 0)
{
    return unsigned(QDateTime(QDate(2026, 3, 2).addDays(n), QTime(hour, 0)).toSecsSinceEpoch());
}

// Appends a task with the next free ID, lasting from day `from` to day `to`; with a
// parent it joins that summary's Childs.
inline TLTaskInfo *addTask(
    TLDocument &doc, int from, int to, TLTaskInfo *parent = nullptr, unsigned int unit = TLTaskInfo::Day)
{
    auto *task = new TLTaskInfo;
    task->ID = doc.maxTaskID() + 1;
    task->Name = QStringLiteral("Task %1").arg(task->ID);
    task->Start = day(from);
    task->Finish = day(to);
    task->DurationUnits = unit;
    task->DurationSecs = TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, unit);
    if (parent) {
        task->ParentID = parent->ID;
        task->Level = parent->Level + 1;
        parent->Childs.append(task->ID);
    }
    doc.appendTaskInfoList(task);
    return task;
}

inline void link(TLTaskInfo *from, TLTaskInfo *to)
{
    from->Depends.append(to->ID);
    to->Predecessors.append(from->ID);
}

inline Resource *assign(
    TLTaskInfo *task, const QString &name, int type = 0, double rate = 0.0, double perUse = 0.0, double units = 1.0)
{
    auto *a = new Resource;
    a->Name = name;
    a->Type = type;
    a->Cost = rate;
    a->CostPer = perUse;
    a->Percent = units;
    a->WorkSecs = type == 0 ? unsigned(task->DurationSecs * units) : 0;
    task->ResourceList.append(a);
    return a;
}

} // namespace CostFixture

#endif
