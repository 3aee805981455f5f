#ifndef PROJECTFIXTURE_H
#define PROJECTFIXTURE_H

// Small projects for the window tests, written as text so that a test shows the plan it
// works on. One task a line, two spaces of indent per outline level below the top:
//
//     Design             | start=2024-01-08 | days=3 | res=Anna
//       Sketch           | days=1 | base=2024-01-08..2024-01-09
//       Review           | after=2 | split=2024-01-10..2024-01-11 | link=https://example.org
//     Build              | finish=2024-01-19T12:00 | pct=50 | prio=9 | collapsed
//
// The first field is the task's name; the others are key=value (or a bare flag):
//   start, finish   a date "yyyy-MM-dd" or date and time "yyyy-MM-ddThh:mm" (clock time of the
//                   default working day; a date alone is midnight, where clock and task time meet)
//   days            working days from the start (Monday to Friday); the default is 1
//   after           finish-to-start predecessors by ID ("2,3"); tasks are numbered 1, 2, ... in order
//   res             assignments by resource name ("Anna,Ben"); the sheet gets each name once
//   split           one gap "from..to" of the bar (dates as for start); repeat the key for more
//   base            baseline "from..to"
//   link            a hyperlink to an outside address; tasklink=Name links to the task of that name in
//                   this document, written as the program writes it: "Name(tag)"
//   pct prio notes custom cost   progress in percent, priority, notes, the custom column, baseline cost
//   fill color      the row's fill and text colours ("#ffcc00" or a colour name)
//   milestone collapsed critical flags
// A task without start starts where the task above it finishes (2024-01-08, a Monday, for the
// first). Summaries take their span from their sub-tasks. Lines that start with '#' are skipped.
#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace ProjectFixture {

// The word tables the main window fills at start-up, in English.
inline void fillVocabulary()
{
    static const char *const undoNames[]
        = { "Unknow", "Cut", "Paste", "Modify", "Add", "Insert", "Delete", "Indent", "Outdent", "Mileston", "Move Up",
              "Move Down", "Link", "UnLink", "Expand", "Collapse", "Expand All", "Collapse All", "Outline Level",
              "Column Hide/Show", "Column Move", "Column Size", "Spelling Check", "Replace Text", "Task Resource",
              "Document Resource", "Edit Hyperlink", "Document Change", "Option", "Split", "SetBaseLine" };
    for (int id = 0; id <= 30; ++id)
        ActionManager::s_undoString.insert(id, QLatin1String(undoNames[id]));

    static const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority",
        "Resources", "Hyperlinks", "Cost", "Work", "Remaining Cost", "Early Start", "Early Finish", "Late Start",
        "Late Finish", "Early Slack", "Late Slack", "Critical Path", "Notes", "Baseline Start", "Baseline Finish",
        "Baseline Cost", "Outline Level" };
    for (int id = 0; id <= 23; ++id)
        RowColumnData::s_columnNames.insert(id, QLatin1String(titles[id]));
    RowColumnData::s_columnNames.remove(24); // id 24 has no title
    RowColumnData::s_columnNames.insert(25, QStringLiteral("Customize"));

    static const char *const types[] = { "Work", "Material", "Cost", "Equipment", "Company" };
    for (int i = 0; i < 5; ++i)
        ResourceInfoData::s_typeItems.insert(i, QLatin1String(types[i]));

    TranslateText::s_translateText.insert(0, QStringLiteral("None"));
    TranslateText::s_translateText.insert(1, QStringLiteral("Yes"));
}

// Date and currency formats the tests can spell out: "yyyy-MM-dd" dates and "$" amounts, as if
// the user's settings had chosen them (the shipped tables are not read).
inline void useFormats(
    const QString &datePattern = QStringLiteral("yyyy-MM-dd"), const QString &sign = QStringLiteral("$"))
{
    DataFormat::s_dateFormats = { datePattern };
    DataFormat::s_deftDateFmt = 0;
    DataFormat::FmtUnit currency;
    currency.local = QStringLiteral("Test Dollar");
    currency.code = QStringLiteral("TSD");
    currency.sign = sign;
    DataFormat::s_currencyUnits = { currency };
    DataFormat::s_deftCurrencyFmt = 0;
    DataFormat::s_inited = true;
}

// Local clock time of "yyyy-MM-dd" or "yyyy-MM-ddThh:mm"; invalid for anything else.
inline QDateTime clockOf(const QString &text)
{
    QDateTime when = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-ddThh:mm"));
    if (!when.isValid())
        when = QDateTime(QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return when;
}

// Task time of such a text: a date alone is midnight, the same number in both scales; a time of
// day goes through the document's working window.
inline unsigned int taskTime(TLDocument &doc, const QString &text, bool isStart)
{
    const QDateTime clock = clockOf(text);
    if (!clock.isValid())
        return 0;
    if (clock.time() == QTime(0, 0))
        return unsigned(clock.toSecsSinceEpoch());
    // The start form maps the clock straight onto the day's window; the finish form would
    // also move the date for the editors' sake.
    Q_UNUSED(isStart)
    return unsigned(TLTaskInfo::editTimeTransDayTime(&doc, clock, true).toSecsSinceEpoch());
}

// The midnight after `days` working days counted from the day of `start`.
inline unsigned int afterWorkingDays(const TLDocument &doc, unsigned int start, int days)
{
    QDate date = QDateTime::fromSecsSinceEpoch(start).date();
    while (days > 0) {
        if (doc.isWorkDayOfWeek(date.dayOfWeek()))
            --days;
        date = date.addDays(1);
    }
    return unsigned(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
}

inline ResourceInfo *sheetResource(TLDocument &doc, const QString &name)
{
    if (ResourceInfo *known = doc.m_resourceInfo->getResourceInfoByName(name))
        return known;
    auto *row = new ResourceInfo;
    row->Name = name;
    row->ID = doc.m_resourceInfo->maxID() + 1;
    row->Cost = 10.0;
    doc.m_resourceInfo->m_resources.append(row);
    return row;
}

inline void assign(TLDocument &doc, TLTaskInfo *task, const QString &name)
{
    const ResourceInfo *row = sheetResource(doc, name);
    auto *a = new Resource;
    a->Name = row->Name;
    a->ID = row->ID;
    a->Type = row->Type;
    a->Cost = row->Cost;
    a->CostUnit = row->CostUnit;
    a->WorkSecs = task->DurationSecs;
    task->ResourceList.append(a);
}

inline void addHyperlink(TLTaskInfo *task, const QString &address, const QString &subAddress)
{
    TLHyperlink *link = task->Hyperlinks.autoAddHyperlink();
    if (!link)
        return;
    link->Address = address;
    link->SubAddress = subAddress;
    link->Type = address.isEmpty() ? int(TLHyperlink::ThisProject) : TLHyperlink::hyperlinkType(address);
    link->Description = subAddress.isEmpty() ? address : subAddress;
}

// Builds the document a description gives, scheduled and laid out as after opening a file.
// The vocabulary must be filled first (the default columns take their titles from it).
inline std::unique_ptr<TLDocument> build(const QString &description)
{
    auto doc = std::make_unique<TLDocument>();
    doc->m_rowColumn->initColumnDataList();
    QList<TLTaskInfo *> parents; // the summary open at each level
    QList<TLTaskInfo *> tasks;
    QList<QStringList> taskLinks; // per task: names of the tasks its in-document links point to
    QList<bool> collapse;
    QList<bool> critical;
    unsigned int nextStart = unsigned(QDateTime(QDate(2024, 1, 8), QTime(0, 0)).toSecsSinceEpoch());

    const QStringList lines = description.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        int indent = 0;
        while (indent < line.size() && line.at(indent) == QLatin1Char(' '))
            ++indent;
        const int level = indent / 2 + 1;
        const QStringList fields = line.trimmed().split(QLatin1Char('|'));

        auto *task = new TLTaskInfo;
        task->ID = unsigned(tasks.size() + 1);
        task->Name = fields.first().trimmed();
        task->Level = level;
        task->DurationUnits = TLTaskInfo::Day;
        while (parents.size() >= level)
            parents.removeLast();
        if (!parents.isEmpty()) {
            TLTaskInfo *summary = parents.last();
            task->ParentID = summary->ID;
            task->Level = summary->Level + 1;
            summary->Childs.append(task->ID);
        }

        QString startText, finishText;
        int days = 1;
        QStringList resources, splits, links, inDocument;
        bool collapsed = false;
        bool isCritical = false;
        for (int i = 1; i < fields.size(); ++i) {
            const QString field = fields.at(i).trimmed();
            const int eq = field.indexOf(QLatin1Char('='));
            const QString key = eq < 0 ? field : field.left(eq).trimmed();
            const QString value = eq < 0 ? QString() : field.mid(eq + 1).trimmed();
            if (key == QLatin1String("start"))
                startText = value;
            else if (key == QLatin1String("finish"))
                finishText = value;
            else if (key == QLatin1String("days"))
                days = value.toInt();
            else if (key == QLatin1String("after")) {
                for (const QString &id : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    task->Predecessors.append(id.trimmed().toUInt());
            } else if (key == QLatin1String("res"))
                resources += value.split(QLatin1Char(','), Qt::SkipEmptyParts);
            else if (key == QLatin1String("split"))
                splits.append(value);
            else if (key == QLatin1String("base")) {
                const QStringList ends = value.split(QStringLiteral(".."));
                task->BaseStart = taskTime(*doc, ends.value(0), true);
                task->BaseFinish = taskTime(*doc, ends.value(1), false);
            } else if (key == QLatin1String("link"))
                links.append(value);
            else if (key == QLatin1String("tasklink"))
                inDocument.append(value);
            else if (key == QLatin1String("pct"))
                task->Percent = value.toDouble() / 100.0;
            else if (key == QLatin1String("prio"))
                task->Priority = value.toInt();
            else if (key == QLatin1String("notes"))
                task->Notes = value;
            else if (key == QLatin1String("custom"))
                task->CustomizeColunmName = value;
            else if (key == QLatin1String("cost"))
                task->BaselineCost = value;
            else if (key == QLatin1String("fill"))
                task->setBackgroundColor(value);
            else if (key == QLatin1String("color"))
                task->setFontColor(value);
            else if (key == QLatin1String("milestone"))
                task->Milestone = task->MilestoneBar = true;
            else if (key == QLatin1String("collapsed"))
                collapsed = true;
            else if (key == QLatin1String("critical"))
                isCritical = true;
        }

        // The first sub-task starts with its summary.
        if (!tasks.isEmpty() && tasks.last()->Level < task->Level)
            nextStart = tasks.last()->Start;
        task->Start = startText.isEmpty() ? nextStart : taskTime(*doc, startText, true);
        if (!finishText.isEmpty())
            task->Finish = taskTime(*doc, finishText, false);
        else if (task->Milestone)
            task->Finish = task->Start;
        else
            task->Finish = afterWorkingDays(*doc, task->Start, qMax(days, 1));
        task->DurationSecs = TLTaskInfo::durationSecs(doc.get(), task->Start, task->Finish, task->DurationUnits);
        for (const QString &gap : qAsConst(splits)) {
            const QStringList ends = gap.split(QStringLiteral(".."));
            const unsigned int from = taskTime(*doc, ends.value(0), false);
            const unsigned int to = taskTime(*doc, ends.value(1), true);
            task->SplitPointList << from << to;
            task->SplitOffsetDuration << TLTaskInfo::durationSecs(doc.get(), from, to, task->DurationUnits);
        }
        for (const QString &name : qAsConst(resources))
            assign(*doc, task, name.trimmed());
        for (const QString &address : qAsConst(links))
            addHyperlink(task, address, QString());
        nextStart = task->Finish;

        doc->appendTaskInfoList(task);
        doc->m_rowColumn->m_rowHeights.append(30.0);
        tasks.append(task);
        taskLinks.append(inDocument);
        collapse.append(collapsed);
        critical.append(isCritical);
        parents.append(task);
    }

    for (TLTaskInfo *task : qAsConst(tasks)) {
        for (unsigned int pred : qAsConst(task->Predecessors)) {
            if (TLTaskInfo *before = doc->getTaskInfoByID(pred))
                before->Depends.append(task->ID);
        }
    }
    for (int i = 0; i < tasks.size(); ++i) {
        for (const QString &name : taskLinks.at(i)) {
            const TLTaskInfo *target = doc->getTaskInfoByName(name);
            const int tag = target ? doc->getTagByTaskID(target->ID) : 0;
            addHyperlink(tasks.at(i), QString(), QStringLiteral("%1(%2)").arg(name).arg(tag));
        }
    }
    for (TLTaskInfo *task : qAsConst(tasks)) {
        task->updateResourceName(doc.get());
        if (task->isHaveResource())
            task->updateCostAndWork(doc.get());
    }
    doc->rescheduleAll();
    // The schedule decides the critical path; a description can still force the mark.
    for (int i = 0; i < tasks.size(); ++i) {
        if (critical.at(i))
            tasks.at(i)->CriticalPath = true;
    }
    for (int i = tasks.size() - 1; i >= 0; --i) {
        if (collapse.at(i) && tasks.at(i)->isParent())
            doc->collapseTaskInfo(tasks.at(i));
    }
    doc->invalidateRows();
    doc->m_modified = false;
    return doc;
}

// The whole document as its saved bytes, to compare before an edit and after its undo.
inline QByteArray snapshot(const TLDocument &doc) { return doc.documentXml(); }

} // namespace ProjectFixture

#endif
