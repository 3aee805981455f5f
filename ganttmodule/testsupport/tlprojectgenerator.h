#ifndef TLPROJECTGENERATOR_H
#define TLPROJECTGENERATOR_H

// Builds realistic projects of any size in memory, for tests, benchmarks and fuzz
// seeds: an outline of summaries and sub-tasks, finish-to-start links, resource
// assignments with their resources on the sheet, and calendar exceptions. The same seed and options always give the
// same project. Header only, so that test, benchmark and fuzz programs need no
// library of their own to use it.

#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "model/tlxmlvalue.h"
#include "xmlparser.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QString>
#include <QTimeZone>
#include <QVector>

#include <algorithm>

class TLProjectGenerator
{
public:
    struct Options
    {
        int maxDepth = 4; // deepest outline level below the top
        double summaryChance = 0.12; // a new task opens a summary
        double linkChance = 0.3; // a leaf gets a finish-to-start predecessor
        int linkReach = 20; // how many earlier leaves a predecessor is picked from
        int resourceCount = 50;
        double assignChance = 0.6; // a leaf gets resource assignments
        double milestoneChance = 0.03;
        int maxDurationDays = 10;
        int maxStepDays = 3; // the most days the next leaves' start moves on by, now and then
        int exceptionCount = 12; // holidays spread over the project
        QDate projectStart = QDate(2027, 1, 4); // a Monday
        bool chain = false; // every leaf linked to the leaf before it, no outline
        bool listResources = true; // the assigned resources are put on the resource sheet
        // Non-zero: every leaf lasts this many seconds of task time (part of a day) and
        // starts where its predecessor ends, so that very long chains fit into task time.
        unsigned int leafDurationSecs = 0;
        // Non-empty: the day's working periods (seconds from midnight), in place of the
        // document's own.
        QList<QPair<unsigned int, unsigned int>> dayHours;
        // Non-empty: every Saturday from the project's start to some weeks past its last
        // finish is a working day, an exception with these periods of its own, and the
        // leaves count it as one. It draws no random number: a seed draws the plan it draws
        // without it, laid on the working days it gives.
        QList<QPair<unsigned int, unsigned int>> saturdayHours;
    };

    TLProjectGenerator(quint32 seed, int taskCount)
        : m_random(seed)
        , m_taskCount(taskCount > 0 ? taskCount : 0)
    {
    }
    TLProjectGenerator(quint32 seed, int taskCount, const Options &options)
        : m_random(seed)
        , m_taskCount(taskCount > 0 ? taskCount : 0)
        , m_options(options)
    {
    }

    Options &options() { return m_options; }
    int linkCount() const { return m_linkCount; }
    int summaryCount() const { return m_summaryCount; }
    int assignmentCount() const { return m_assignmentCount; }

    // Task time of a date: seconds since 1970 with the day's working window over the whole day.
    static unsigned int dayStart(const QDate &date)
    {
        return unsigned(QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
    }

    // Appends the generated tasks to doc (after whatever it holds) and its calendar exceptions.
    void generate(TLDocument &doc)
    {
        m_linkCount = m_summaryCount = m_assignmentCount = 0;
        const Options &o = m_options;
        doc.m_workDays[5] = doc.m_workDays[6] = false;
        if (!o.dayHours.isEmpty()) {
            doc.clearDayTimes();
            for (const auto &period : o.dayHours)
                doc.m_dayTimes.append(new TLDayTime(period.first, period.second));
        }
        addExceptions(doc);
        addSaturdays(doc);

        const unsigned int firstId = doc.maxTaskID() + 1;
        const int firstPos = doc.taskCount();
        QVector<TLTaskInfo *> created;
        created.reserve(m_taskCount);
        QVector<TLTaskInfo *> open; // summaries still taking sub-tasks, outermost first
        QVector<int> openChildren;
        QVector<TLTaskInfo *> leaves;
        QDate cursor = nextWorkday(o.projectStart);

        for (int i = 0; i < m_taskCount; ++i) {
            // Close summaries now and then, never one still without a sub-task.
            while (!open.isEmpty() && openChildren.last() > 0 && chance(0.18)) {
                open.removeLast();
                openChildren.removeLast();
            }
            auto *task = new TLTaskInfo;
            task->ID = firstId + unsigned(i);
            task->Level = open.size() + 1;
            if (!open.isEmpty()) {
                TLTaskInfo *parent = open.last();
                task->ParentID = parent->ID;
                parent->Childs.append(task->ID);
                ++openChildren.last();
            }
            const bool lastTask = i == m_taskCount - 1;
            if (!o.chain && !lastTask && open.size() < o.maxDepth && chance(o.summaryChance)) {
                task->Name = QStringLiteral("Phase %1").arg(task->ID);
                task->DurationUnits = TLTaskInfo::Day;
                open.append(task);
                openChildren.append(0);
                ++m_summaryCount;
            } else {
                fillLeaf(doc, task, leaves, cursor);
                leaves.append(task);
            }
            created.append(task);
        }

        // Sub-tasks always follow their summary, so one backward pass settles every summary.
        QHash<unsigned int, TLTaskInfo *> byId;
        byId.reserve(created.size());
        for (TLTaskInfo *task : qAsConst(created))
            byId.insert(task->ID, task);
        for (int i = created.size() - 1; i >= 0; --i) {
            TLTaskInfo *task = created.at(i);
            if (task->isParent() && task->Finish > task->Start)
                task->DurationSecs = TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, TLTaskInfo::Day);
            TLTaskInfo *parent = task->ParentID ? byId.value(task->ParentID) : nullptr;
            if (!parent)
                continue;
            if (parent->Start == 0 || task->Start < parent->Start)
                parent->Start = task->Start;
            if (task->Finish > parent->Finish)
                parent->Finish = task->Finish;
        }
        for (TLTaskInfo *task : qAsConst(created))
            doc.appendTaskInfoList(task);
        if (o.listResources)
            listAssignedResources(doc, created);
        Q_UNUSED(firstPos)
        if (doc.m_projectStart == 0 || doc.m_projectStart > dayStart(o.projectStart))
            doc.m_projectStart = dayStart(o.projectStart);
        doc.m_projectFinish = qMax(doc.m_projectFinish, doc.getMaxFinishSecs());
    }

    // What the program's own edits keep in a plan, for a generated plan about to be written
    // as a package, which opens with what it holds: each task's cost, work and remaining
    // cost from its assignments, and each summary's sums, names and progress from the
    // tasks below it. The dates stay as generated. Left apart, the package would open with
    // summaries at no progress and no cost over sub-tasks partly done, until the first
    // edit below each rolled it up.
    static void rollUp(TLDocument &doc)
    {
        for (TLTaskInfo *task : doc.taskList()) {
            if (task && !task->isParent())
                task->updateCostAndWork(&doc);
        }
        doc.rollUpAll();
        doc.updateAllSummaryPercent();
    }

    // The tasks as document XML: a "Tasks" element holding one "Task" element each.
    static QByteArray writeTaskElements(const TLDocument &doc, unsigned int version = 0)
    {
        QDomDocument xml;
        QDomElement tasks = xml.createElement(QStringLiteral("Tasks"));
        xml.appendChild(tasks);
        for (const TLTaskInfo *task : doc.taskList())
            task->saveTo(tasks, version);
        return xml.toByteArray(1);
    }

    // Reads what writeTaskElements wrote; false (and doc untouched) on damaged XML.
    static bool readTaskElements(TLDocument &doc, const QByteArray &bytes, unsigned int version = 0)
    {
        QDomDocument xml;
        if (!XmlParser::setContentSafe(xml, bytes))
            return false;
        const QDomElement tasks = xml.documentElement();
        if (tasks.tagName() != QLatin1String("Tasks"))
            return false;
        for (QDomElement e = tasks.firstChildElement(QStringLiteral("Task")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("Task"))) {
            auto *task = new TLTaskInfo;
            task->parse(e, version);
            doc.appendTaskInfoList(task);
        }
        return true;
    }

    // The tasks, assignments and holidays as a Microsoft Project XML file, the way
    // another planner would hand them over: work hours 8:00 to 17:00, finish-to-start links.
    static QByteArray writeMspdi(const TLDocument &doc)
    {
        auto day
            = [](unsigned int taskTime) { return QDateTime::fromSecsSinceEpoch(taskTime, QTimeZone::utc()).date(); };
        auto text = [](const QDate &date, const char *clock) -> QString {
            return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + QLatin1String(clock);
        };
        QByteArray out;
        out.reserve(doc.taskCount() * 600 + 4096);
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\">\n";
        out += "<Name>Generated</Name><CalendarUID>1</CalendarUID>\n<Calendars><Calendar><UID>1</UID><Name>Standard</"
               "Name>"
               "<IsBaseCalendar>1</IsBaseCalendar><Exceptions>";
        for (const TLCalendar *holiday : doc.m_calendars) {
            out += "<Exception><EnteredByOccurrences>0</EnteredByOccurrences><TimePeriod><FromDate>"
                + text(holiday->CdStartDate, "00:00:00").toUtf8() + "</FromDate><ToDate>"
                + text(holiday->CdFinishDate, "23:59:00").toUtf8() + "</ToDate></TimePeriod><Name>"
                + holiday->CdExceptionName.toHtmlEscaped().toUtf8() + "</Name><DayWorking>0</DayWorking></Exception>";
        }
        out += "</Exceptions></Calendar></Calendars>\n<Tasks>\n<Task><UID>0</UID><ID>0</ID><Name>Generated</Name>"
               "<OutlineLevel>0</OutlineLevel><Summary>1</Summary></Task>\n";
        QHash<int, QString> resources;
        QByteArray assignments;
        unsigned int assignmentUid = 1;
        for (const TLTaskInfo *task : doc.taskList()) {
            const QDate start = day(task->Start);
            const QDate finish = task->Milestone ? start : day(task->Finish).addDays(-1);
            const unsigned int hours = task->DurationSecs / 86400u * 8u;
            QString t
                = QStringLiteral("<Task><UID>%1</UID><ID>%1</ID><Name>%2</Name><OutlineLevel>%3</OutlineLevel>"
                                 "<Start>%4</Start><Finish>%5</Finish><Duration>PT%6H0M0S</Duration>"
                                 "<Summary>%7</Summary><Milestone>%8</Milestone><PercentComplete>%9</PercentComplete>")
                      .arg(task->ID)
                      .arg(task->Name.toHtmlEscaped())
                      .arg(task->Level)
                      .arg(text(start, "08:00:00"), text(finish, task->Milestone ? "08:00:00" : "17:00:00"))
                      .arg(hours)
                      .arg(task->isParent() ? 1 : 0)
                      .arg(task->Milestone ? 1 : 0)
                      .arg(int(task->Percent * 100));
            for (unsigned int id : task->Predecessors)
                t += QStringLiteral(
                    "<PredecessorLink><PredecessorUID>%1</PredecessorUID><Type>1</Type></PredecessorLink>")
                         .arg(id);
            t += QLatin1String("</Task>\n");
            out += t.toUtf8();
            for (const Resource *resource : task->ResourceList) {
                resources.insert(resource->ID, resource->Name);
                // Project XML counts work in working hours: 8 to a day of task time.
                assignments
                    += QStringLiteral("<Assignment><UID>%1</UID><TaskUID>%2</TaskUID><ResourceUID>%3</ResourceUID>"
                                      "<Units>%4</Units><Work>PT%5H0M0S</Work></Assignment>\n")
                           .arg(assignmentUid++)
                           .arg(task->ID)
                           .arg(resource->ID)
                           .arg(resource->Percent)
                           .arg(qRound(double(resource->WorkSecs) / 86400.0 * 8.0))
                           .toUtf8();
            }
        }
        out += "</Tasks>\n<Resources>\n";
        QList<int> ids = resources.keys();
        std::sort(ids.begin(), ids.end());
        for (int id : qAsConst(ids)) {
            out += QStringLiteral("<Resource><UID>%1</UID><ID>%1</ID><Name>%2</Name><Type>1</Type>"
                                  "<StandardRate>%3</StandardRate></Resource>\n")
                       .arg(id)
                       .arg(resources.value(id).toHtmlEscaped())
                       .arg(20 + id % 7 * 5)
                       .toUtf8();
        }
        out += "</Resources>\n<Assignments>\n" + assignments + "</Assignments>\n</Project>\n";
        return out;
    }

private:
    bool chance(double p) { return m_random.generateDouble() < p; }
    int between(int low, int high) { return low + int(m_random.bounded(quint32(high - low + 1))); }

    QDate nextWorkday(QDate date) const
    {
        const int lastWorking = m_options.saturdayHours.isEmpty() ? 5 : 6;
        while (date.dayOfWeek() > lastWorking || m_holidays.contains(date))
            date = date.addDays(1);
        return date;
    }

    void addExceptions(TLDocument &doc)
    {
        m_holidays.clear();
        // About one holiday every five weeks, each on a weekday.
        QDate day = m_options.projectStart;
        for (int i = 0; i < m_options.exceptionCount; ++i) {
            day = nextWorkday(day.addDays(between(20, 50)));
            auto *holiday = new TLCalendar;
            holiday->CdExceptionName = QStringLiteral("Holiday %1").arg(i + 1);
            holiday->CdStartDate = holiday->CdFinishDate = day;
            holiday->CdIsException = true;
            holiday->CdIsWork = false;
            doc.m_calendars.append(holiday);
            m_holidays.insert(day, true);
        }
        doc.calendarsChanged();
    }

    // Every Saturday from the project's start, over as many days as its leaves could reach
    // and eight weeks more, worked in the periods asked for, one exception each, as the
    // Working Hours dialog makes them.
    void addSaturdays(TLDocument &doc)
    {
        const Options &o = m_options;
        if (o.saturdayHours.isEmpty())
            return;
        const qint64 reach = qMin<qint64>(qint64(m_taskCount) * qMax(1, o.maxStepDays) + 2 * o.maxDurationDays, 1200);
        const QDate end = o.projectStart.addDays(reach + 56);
        QDate day = o.projectStart;
        while (day.dayOfWeek() != 6)
            day = day.addDays(1);
        for (; day <= end; day = day.addDays(7)) {
            auto *saturday = new TLCalendar;
            saturday->CdExceptionName = QStringLiteral("Saturday %1").arg(day.toString(Qt::ISODate));
            saturday->CdStartDate = saturday->CdFinishDate = day;
            saturday->CdIsException = true;
            saturday->CdIsWork = true;
            for (const auto &period : o.saturdayHours)
                saturday->m_dayTimes.append(new TLDayTime(period.first, period.second));
            doc.m_calendars.append(saturday);
        }
        doc.calendarsChanged();
    }

    void fillLeaf(TLDocument &doc, TLTaskInfo *task, const QVector<TLTaskInfo *> &leaves, QDate &cursor)
    {
        const Options &o = m_options;
        task->Name = QStringLiteral("Task %1").arg(task->ID);
        task->DurationUnits = TLTaskInfo::Day;
        QDate start = cursor;
        TLTaskInfo *predecessor = nullptr;
        if (!leaves.isEmpty() && (o.chain || chance(o.linkChance))) {
            const int reach = o.chain ? 1 : qMin(o.linkReach, leaves.size());
            predecessor = leaves.at(leaves.size() - 1 - int(m_random.bounded(quint32(reach))));
            const QDate after = QDateTime::fromSecsSinceEpoch(predecessor->Finish, QTimeZone::utc()).date();
            if (after > start)
                start = after;
            predecessor->Depends.append(task->ID);
            task->Predecessors.append(predecessor->ID);
            ++m_linkCount;
        }
        start = nextWorkday(start);
        task->Start = dayStart(start);
        if (o.leafDurationSecs > 0) {
            fillPartDay(task, predecessor);
            return;
        }
        if (!o.chain && chance(o.milestoneChance)) {
            task->Milestone = true;
            task->Finish = task->Start;
        } else {
            const int days = between(1, o.maxDurationDays);
            QDate finish = start;
            for (int d = 0; d < days; ++d)
                finish = nextWorkday(finish.addDays(1));
            task->Finish = dayStart(finish);
            task->DurationSecs = unsigned(days) * 86400u;
            // A Saturday of periods of its own may work more or less than a day: the duration
            // is what the calendar measures.
            if (!o.saturdayHours.isEmpty())
                task->DurationSecs = TLTaskInfo::durationSecs(&doc, task->Start, task->Finish, task->DurationUnits);
            task->Percent = o.chain ? 0.0 : TLTaskInfo::percentOfIndex(between(0, 4));
            if (o.resourceCount > 0 && chance(o.assignChance))
                assign(doc, task);
        }
        // Work moves on: most tasks start where the previous leaf started or a little later.
        // Past 10,000 tasks it moves on less often, more work running side by side, so that
        // the project ends long before task time does (32-bit seconds since 1970, in 2106).
        if (!o.chain && chance(0.4 * qMin(1.0, 10000.0 / qMax(1, m_taskCount))))
            cursor = nextWorkday(cursor.addDays(between(1, o.maxStepDays)));
    }

    // A leaf of part of a day: from its predecessor's finish (or the day's start), a
    // piece that does not fit into the day going on at the next working day's start.
    void fillPartDay(TLTaskInfo *task, const TLTaskInfo *predecessor)
    {
        const unsigned int length = qMin(m_options.leafDurationSecs, 86400u);
        unsigned int start = task->Start;
        if (predecessor && predecessor->Finish > start)
            start = predecessor->Finish; // inside a working day: the day's start is before it
        const QDate startDay = QDateTime::fromSecsSinceEpoch(start, QTimeZone::utc()).date();
        const unsigned int dayEnd = dayStart(startDay.addDays(1));
        task->Start = start;
        task->Finish = start + length <= dayEnd
            ? start + length
            : dayStart(nextWorkday(startDay.addDays(1))) + (start + length - dayEnd);
        task->DurationSecs = length;
    }

    // Every resource the tasks are assigned to is on the sheet, as in a project made in the
    // program, in the order of its ID, with the rates its assignments carry; a resource the
    // sheet already lists is left as it is.
    static void listAssignedResources(TLDocument &doc, const QVector<TLTaskInfo *> &tasks)
    {
        ResourceInfoData *sheet = doc.m_resourceInfo;
        if (!sheet)
            return;
        QMap<int, const Resource *> assigned;
        for (const TLTaskInfo *task : tasks) {
            for (const Resource *resource : task->ResourceList) {
                if (!assigned.contains(resource->ID))
                    assigned.insert(resource->ID, resource);
            }
        }
        for (const Resource *resource : qAsConst(assigned)) {
            if (sheet->getResourceInfoByName(resource->Name))
                continue;
            auto *row = new ResourceInfo;
            row->ID = sheet->getResourceInfoByID(resource->ID) ? sheet->maxID() : resource->ID;
            row->Name = resource->Name;
            row->Type = resource->Type;
            row->Cost = resource->Cost;
            row->CostUnit = resource->CostUnit;
            row->OvertimeCost = resource->OvertimeCost;
            row->OvertimeUnit = resource->OvertimeUnit;
            row->CostPer = resource->CostPer;
            sheet->m_resources.append(row);
        }
    }

    void assign(TLDocument &doc, TLTaskInfo *task)
    {
        const int count = chance(0.2) ? 2 : 1;
        QStringList names;
        for (int k = 0; k < count; ++k) {
            const int id = between(1, m_options.resourceCount);
            auto *resource = new Resource;
            resource->ID = id;
            resource->Name = QStringLiteral("Resource %1").arg(id);
            resource->Percent = count == 1 ? 1.0 : 0.5;
            resource->Cost = 20.0 + id % 7 * 5.0;
            task->ResourceList.append(resource);
            names.append(resource->Name);
            ++m_assignmentCount;
        }
        task->Resources = names.join(QLatin1Char(','));
        // The work the program itself gives an assignment of the task's duration, in the
        // same task-time seconds: a working day is 86,400 of them, not its 8 hours.
        task->updateResourceWorkSecs(&doc);
    }

    QRandomGenerator m_random;
    int m_taskCount;
    Options m_options;
    QHash<QDate, bool> m_holidays;
    int m_linkCount = 0;
    int m_summaryCount = 0;
    int m_assignmentCount = 0;
};

#endif
