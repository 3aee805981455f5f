#pragma once
// A small plan for the chart tests: a document with the default working time (Monday
// to Friday, 08:00-12:00 and 13:00-17:00), tasks by date, links and outline, laid out
// by the library as the program does after opening.

#include "chart/ganttgraphicsview.h"

#include "rowcolumndata.h"
#include "tldocument.h"
#include "tltaskcollection.h"
#include "tltaskinfo.h"
#include "translatetext.h"

#include <QDateTime>
#include <QImage>

namespace ChartFixture {

inline void fillVocabulary()
{
    const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources",
        "Hyperlinks", "Cost", "Work", "Remaining Cost", "Early Start", "Early Finish", "Late Start", "Late Finish",
        "Early Slack", "Late Slack", "Critical Path", "Notes", "Baseline Start", "Baseline Finish", "Baseline Cost",
        "Outline Level" };
    for (int id = 0; id < 24; ++id)
        RowColumnData::s_columnNames.insert(id, QLatin1String(titles[id]));
    RowColumnData::s_columnNames.insert(25, QStringLiteral("Customize"));
    TranslateText::s_translateText.insert(0, QStringLiteral("None"));
    TranslateText::s_translateText.insert(1, QStringLiteral("Yes"));
}

// Task time of a day in January 2024 (Monday the 1st), at an hour.
inline unsigned int day(int d, int hour = 0)
{
    return unsigned(QDateTime(QDate(2024, 1, 1).addDays(d - 1), QTime(hour, 0)).toSecsSinceEpoch());
}

inline TLTaskInfo *addTask(TLDocument &doc, unsigned int id, unsigned int start, unsigned int finish,
    unsigned int parent = 0, double rowHeight = 30.0)
{
    auto *task = new TLTaskInfo;
    task->ID = id;
    task->Name = QStringLiteral("Task %1").arg(id);
    task->Start = start;
    task->Finish = finish;
    task->DurationUnits = TLTaskInfo::Day;
    task->DurationSecs = TLTaskInfo::durationSecs(&doc, start, finish, task->DurationUnits);
    task->ParentID = parent;
    if (TLTaskInfo *summary = parent ? doc.getTaskInfoByID(parent) : nullptr) {
        summary->Childs.append(id);
        task->Level = summary->Level + 1;
    }
    doc.appendTaskInfoList(task);
    doc.m_rowColumn->m_rowHeights.append(rowHeight);
    return task;
}

inline void link(TLTaskInfo *pred, TLTaskInfo *succ)
{
    pred->Depends.append(succ->ID);
    succ->Predecessors.append(pred->ID);
}

// A fixed scale (days under weeks, 60 px a day) unless the test asks otherwise.
inline void layout(TLDocument &doc, int majorUnit = TLTaskInfo::Week, int minorSetting = 0, int unitWidth = 60)
{
    doc.m_autoZoom = false;
    doc.m_majorUnit = majorUnit;
    doc.m_minorUnit = minorSetting;
    doc.m_unitWidth = unitWidth;
    doc.rescheduleAll();
}

inline QImage render(GanttGraphicsView &chart) { return chart.viewport()->grab().toImage(); }

} // namespace ChartFixture
