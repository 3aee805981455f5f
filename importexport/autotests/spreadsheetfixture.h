#ifndef SPREADSHEETFIXTURE_H
#define SPREADSHEETFIXTURE_H

// The word tables the program fills at start-up that the spreadsheet exchange reads:
// grid column titles, resource and assignment titles, the sheet names and the
// project-side title lists, as the program's start-up leaves them.
#include "../../ganttmodule/autotests/schedulefixture.h"
#include "exceltitles.h"
#include "xlsxdatabase.h"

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
    XLSXDataBase::s_xmlNameList = QStringList { QStringLiteral("Task"), QStringLiteral("Resource"),
        QStringLiteral("Assignments") };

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

} // namespace SpreadsheetFixture

#endif
