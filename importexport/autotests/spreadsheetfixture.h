#ifndef SPREADSHEETFIXTURE_H
#define SPREADSHEETFIXTURE_H

// The word tables the program fills at start-up that the spreadsheet exchange reads:
// grid column titles, resource and assignment titles, the sheet names and the
// project-side title lists, as the program's start-up leaves them.
#include "../../ganttmodule/autotests/schedulefixture.h"
#include "document/taskedits.h"
#include "format/dataformat.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tlcalendar.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/xlsxdatabase.h"
#include "tlversion.h"

namespace SpreadsheetFixture {

inline void fillVocabulary()
{
    ScheduleFixture::fillVocabulary();
    const char *const resourceTitles[] = { "ID", "Name", "Max Units", "Type", "Standard Rate", "Overtime Rate",
        "Cost Per", "Group", "E-Mail", "Notes", "OverWork" };
    ExcelTitles::s_resourcNames.clear();
    for (int key = 0; key < 11; ++key)
        ExcelTitles::s_resourcNames.insert(key, QLatin1String(resourceTitles[key]));
    ExcelTitles::s_strResourceList.clear();
    for (int key : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9 })
        ExcelTitles::s_strResourceList.append(ExcelTitles::s_resourcNames.value(key));

    const char *const assignTitles[] = { "Task", "Resource", "Progress", "Work", "Unit" };
    ExcelTitles::s_workAssignNames.clear();
    ExcelTitles::s_strWorkAssignList.clear();
    for (int key = 0; key < 5; ++key) {
        ExcelTitles::s_workAssignNames.insert(key, QLatin1String(assignTitles[key]));
        ExcelTitles::s_strWorkAssignList.append(QLatin1String(assignTitles[key]));
    }
    XLSXDataBase::s_xmlNameList
        = QStringList { QStringLiteral("Task"), QStringLiteral("Resource"), QStringLiteral("Assignments") };

    const char *const types[] = { "Work", "Material", "Cost", "Equipment", "Company" };
    for (int i = 0; i < 5; ++i)
        ResourceInfoData::s_typeItems.insert(i, QLatin1String(types[i]));
    DataFormat::s_dateFormats
        = { QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd MMM yyyy") };
    DataFormat::s_deftDateFmt = 0;
    DataFormat::FmtUnit dollar;
    dollar.local = QStringLiteral("Dollar");
    dollar.code = QStringLiteral("USD");
    dollar.sign = QStringLiteral("$");
    DataFormat::s_currencyUnits = { dollar };
    DataFormat::s_deftCurrencyFmt = 0;
    TLVersion::s_langID = 1;
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);

    ExcelTitles::clearExcelTitles(ExcelTitles::s_projectTaskTitles);
    for (int key = 0; key < 26; ++key) {
        if (key == 24)
            continue;
        auto *entry = new ExcelData;
        entry->m_strTitle = RowColumnData::s_columnNames.value(key);
        ExcelTitles::s_projectTaskTitles.append(entry);
    }
    auto fill = [](QList<ExcelData *> &list, const QStringList &titles) {
        ExcelTitles::clearExcelTitles(list);
        for (const QString &title : titles) {
            auto *entry = new ExcelData;
            entry->m_strTitle = title;
            list.append(entry);
        }
    };
    fill(ExcelTitles::s_projectResTitles, ExcelTitles::s_strResourceList);
    fill(ExcelTitles::s_projectWorkTitls, ExcelTitles::s_strWorkAssignList);
}

// The sheet-side lists as the Excel dialog leaves them for an export: one column per
// project column (or per title given), linked to it by index.
inline void setSheetTitles(
    QList<ExcelData *> &sheetSide, const QList<ExcelData *> &projectSide, const QStringList &titles = QStringList())
{
    ExcelTitles::clearExcelTitles(sheetSide);
    const int count = titles.isEmpty() ? projectSide.size() : titles.size();
    for (int i = 0; i < count; ++i) {
        auto *entry = new ExcelData;
        entry->m_strTitle = titles.isEmpty() ? projectSide.at(i)->m_strTitle : titles.at(i);
        int pos = -1;
        for (int p = 0; p < projectSide.size(); ++p) {
            if (projectSide.at(p) && projectSide.at(p)->m_strTitle == entry->m_strTitle) {
                pos = p;
                break;
            }
        }
        entry->m_nPos = pos;
        sheetSide.append(entry);
    }
}

// Every column of every table chosen for export, task columns in the grid's order
// and the predecessors column last.
inline void chooseAllColumns(TLDocument &doc)
{
    ExcelTitles::initImportMapList(&doc);
    setSheetTitles(ExcelTitles::s_excelTaskTitles, ExcelTitles::s_projectTaskTitles);
    setSheetTitles(ExcelTitles::s_excelResourceTitles, ExcelTitles::s_projectResTitles);
    setSheetTitles(ExcelTitles::s_excelWorkTitles, ExcelTitles::s_projectWorkTitls);
}

inline ResourceInfo *addResource(TLDocument &doc, const QString &name, int type, double rate)
{
    auto *row = new ResourceInfo;
    row->ID = doc.m_resourceInfo->m_resources.size() + 1;
    row->Name = name;
    row->Type = type;
    row->Cost = rate;
    row->CostUnit = 1;
    doc.m_resourceInfo->m_resources.append(row);
    return row;
}

// A small plan: a summary with two linked sub-tasks, a task after it, a milestone-like
// one-day task; three resources and three assignments. January 2024 starts on a Monday.
inline void buildSample(TLDocument &doc)
{
    using ScheduleFixture::day;
    addResource(doc, QStringLiteral("Alice"), 0, 50.0);
    addResource(doc, QStringLiteral("Bob"), 0, 40.0)->Group = QStringLiteral("Crew");
    addResource(doc, QStringLiteral("Cement"), 1, 12.5)->Notes = QStringLiteral("bags");
    TLTaskInfo *design = ScheduleFixture::addTask(doc, 1, day(8), day(20));
    design->Name = QStringLiteral("Design");
    TLTaskInfo *draft = ScheduleFixture::addTask(doc, 2, day(8), day(13), 1);
    draft->Name = QStringLiteral("Draft");
    TLTaskInfo *review = ScheduleFixture::addTask(doc, 3, day(15), day(20), 1);
    review->Name = QStringLiteral("Review, final");
    TLTaskInfo *build = ScheduleFixture::addTask(doc, 4, day(22), day(27));
    build->Name = QStringLiteral("Build");
    build->Priority = 3;
    build->Percent = 0.5;
    build->Notes = QStringLiteral("Notes with \"quotes\" and äöü");
    TLTaskInfo *open = ScheduleFixture::addTask(doc, 5, day(29), day(30));
    open->Name = QStringLiteral("Opening");
    ScheduleFixture::link(draft, review);
    ScheduleFixture::link(review, build);
    ScheduleFixture::link(draft, build);
    ScheduleFixture::link(build, open);
    draft->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    review->addOrDelResourceByName(&doc, QStringLiteral("Bob"), true);
    build->addOrDelResourceByName(&doc, QStringLiteral("Cement"), true);
    build->getResourceByName(QStringLiteral("Cement"))->Percent = 4.0;
    for (TLTaskInfo *task : doc.taskList())
        task->updateCostAndWork(&doc);
}

// A summary counted in days over a task counted in hours, on which Bob works 3 h, and a
// day task on which Alice works a day: the assignment rows list each under its own task and
// again under the summary, always in hours.
inline void buildHourTaskUnderSummary(TLDocument &doc)
{
    using ScheduleFixture::day;
    addResource(doc, QStringLiteral("Alice"), 0, 50.0);
    addResource(doc, QStringLiteral("Bob"), 0, 40.0);
    TLTaskInfo *planning = ScheduleFixture::addTask(doc, 1, day(8), day(9));
    planning->Name = QStringLiteral("Planning");
    TLTaskInfo *brief = ScheduleFixture::addTask(doc, 2, day(8, 8), day(8, 11), 1);
    brief->Name = QStringLiteral("Brief");
    brief->DurationUnits = TLTaskInfo::Hour;
    brief->DurationSecs = 3 * 3600;
    TLTaskInfo *survey = ScheduleFixture::addTask(doc, 3, day(9), day(10), 1);
    survey->Name = QStringLiteral("Survey");
    brief->addOrDelResourceByName(&doc, QStringLiteral("Bob"), true);
    brief->getResourceByName(QStringLiteral("Bob"))->WorkSecs = 3 * 3600;
    survey->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    survey->getResourceByName(QStringLiteral("Alice"))->WorkSecs = 86400;
}

// Phase A over Design (Alice, 5 d, half done), Review (Bob, 3 h), Build (Alice, Bob and one
// unit of Concrete, 4 d) and a milestone; Handover after it, without resources. Made by the
// edits a user makes: Review's hours and the milestone are typed durations.
inline void buildPhasePlan(TLDocument &doc)
{
    using ScheduleFixture::day;
    doc.m_autoZoom = false;
    addResource(doc, QStringLiteral("Alice"), 0, 50.0);
    addResource(doc, QStringLiteral("Bob"), 0, 40.0);
    addResource(doc, QStringLiteral("Concrete"), 1, 12.5);
    ScheduleFixture::addTask(doc, 1, day(8), day(20))->Name = QStringLiteral("Phase A");
    TLTaskInfo *design = ScheduleFixture::addTask(doc, 2, day(8), day(13), 1);
    design->Name = QStringLiteral("Design");
    TLTaskInfo *review = ScheduleFixture::addTask(doc, 3, day(15), day(16), 1);
    review->Name = QStringLiteral("Review");
    review->DurationUnits = TLTaskInfo::Hour;
    TLTaskInfo *build = ScheduleFixture::addTask(doc, 4, day(15), day(19), 1);
    build->Name = QStringLiteral("Build");
    TLTaskInfo *signOff = ScheduleFixture::addTask(doc, 5, day(19), day(20), 1);
    signOff->Name = QStringLiteral("Sign-off");
    ScheduleFixture::addTask(doc, 6, day(22), day(24))->Name = QStringLiteral("Handover");
    design->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    review->addOrDelResourceByName(&doc, QStringLiteral("Bob"), true);
    for (const char *name : { "Alice", "Bob", "Concrete" })
        build->addOrDelResourceByName(&doc, QLatin1String(name), true);
    design->setPercent(0.5);
    for (TLTaskInfo *task : doc.taskList())
        task->updateCostAndWork(&doc);
    doc.rescheduleAll();
    TLTaskEdits::setDuration(&doc, review, 3.0);
    TLTaskEdits::setDuration(&doc, signOff, 0.0);
}

// Phase 1 over Work 1.1 (Alice at $60 an hour, 10 d from Monday 8 January, across the
// holiday week of 15 to 19 January: to Friday 26 January, $4,800) and Work 1.2 after it
// (5 d); 15 d in all. Made by the edits a user makes.
inline void buildHolidayPlan(TLDocument &doc)
{
    using ScheduleFixture::day;
    doc.m_autoZoom = false;
    auto *holiday = new TLCalendar;
    holiday->CdExceptionName = QStringLiteral("Holiday");
    holiday->CdStartDate = QDate(2024, 1, 15);
    holiday->CdFinishDate = QDate(2024, 1, 19);
    holiday->CdIsException = true;
    holiday->CdIsWork = false;
    doc.m_calendars.append(holiday);
    doc.calendarsChanged();
    addResource(doc, QStringLiteral("Alice"), 0, 60.0);
    ScheduleFixture::addTask(doc, 1, day(8), day(13))->Name = QStringLiteral("Phase 1");
    TLTaskInfo *first = ScheduleFixture::addTask(doc, 2, day(8), day(9), 1);
    first->Name = QStringLiteral("Work 1.1");
    TLTaskInfo *second = ScheduleFixture::addTask(doc, 3, day(9), day(10), 1);
    second->Name = QStringLiteral("Work 1.2");
    ScheduleFixture::link(first, second);
    first->addOrDelResourceByName(&doc, QStringLiteral("Alice"), true);
    for (TLTaskInfo *task : doc.taskList())
        task->updateCostAndWork(&doc);
    doc.rescheduleAll();
    TLTaskEdits::setDuration(&doc, first, 10.0);
    TLTaskEdits::setDuration(&doc, second, 5.0);
}

// What a round trip must keep of each task, one line a task.
inline QStringList planState(const TLDocument &doc)
{
    QStringList lines;
    for (const TLTaskInfo *t : doc.taskList()) {
        lines << QStringLiteral("%1: %2 to %3, %4 s in unit %5, milestone %6, %7 %, cost %8, work %9")
                     .arg(t->Name, ScheduleFixture::text(t->Start), ScheduleFixture::text(t->Finish))
                     .arg(t->DurationSecs)
                     .arg(t->DurationUnits)
                     .arg(t->Milestone)
                     .arg(t->Percent * 100.0, 0, 'f', 4)
                     .arg(t->Cost, 0, 'f', 4)
                     .arg(t->Work, 0, 'f', 4);
    }
    return lines;
}

// What a workbook keeps of each task whatever the working time it is opened on: its name,
// its duration in its unit, its work and its cost.
inline QStringList keptState(TLDocument &doc)
{
    QStringList lines;
    for (const TLTaskInfo *t : doc.taskList()) {
        lines << QStringLiteral("%1: %2 in unit %3, work %4, cost %5")
                     .arg(t->Name)
                     .arg(TLTaskInfo::getDurValueByTaskInfo(&doc, t), 0, 'f', 4)
                     .arg(t->DurationUnits)
                     .arg(t->Work, 0, 'f', 4)
                     .arg(t->Cost, 0, 'f', 4);
    }
    return lines;
}

} // namespace SpreadsheetFixture

#endif
