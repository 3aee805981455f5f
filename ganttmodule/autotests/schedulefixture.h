#ifndef SCHEDULEFIXTURE_H
#define SCHEDULEFIXTURE_H

// A small plan builder shared by the scheduling tests: a document with default working
// time (Monday to Friday, 08:00-12:00 and 13:00-17:00), tasks by date, links and outline.
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"

#include <QDateTime>

namespace ScheduleFixture {

// The word tables the program fills before the first document, as its start-up does.
inline void fillVocabulary()
{
    const char *const titles[] = { "ID", "Task", "Start", "Finish", "Duration", "Progress", "Priority", "Resources",
        "Hyperlinks", "Cost", "Work", "Remaining Cost", "Early Start", "Early Finish", "Late Start", "Late Finish",
        "Early Slack", "Late Slack", "Critical Path", "Notes", "Baseline Start", "Baseline Finish", "Baseline Cost",
        "Outline Level" };
    for (int id = 0; id < 24; ++id)
        RowColumnData::s_columnNames.insert(id, QLatin1String(titles[id]));
    RowColumnData::s_columnNames.insert(24, QStringLiteral("Predecessors"));
    RowColumnData::s_columnNames.insert(25, QStringLiteral("Customize"));
    TranslateText::s_translateText.insert(0, QStringLiteral("None"));
    TranslateText::s_translateText.insert(1, QStringLiteral("Yes"));
}

// The late dates, slack and critical flag of the given tasks, one line a task, to compare
// passes.
template <typename Tasks> inline QString lateStateOf(const Tasks &tasks)
{
    QString text;
    for (const TLTaskInfo *t : tasks) {
        text += QStringLiteral("%1:%2,%3,%4,%5,%6\n")
                    .arg(t->ID)
                    .arg(t->LateStart)
                    .arg(t->LateFinish)
                    .arg(t->EarlySlack, t->LateSlack)
                    .arg(t->CriticalPath);
    }
    return text;
}

// Every task's.
inline QString lateState(const TLDocument &doc) { return lateStateOf(doc.taskList()); }

// Task time of a local date and time (at midnight task time equals clock time).
inline unsigned int at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return unsigned(QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

// January 2024 starts on a Monday: day(8) is Monday 8 January.
inline unsigned int day(int d, int hour = 0)
{
    return unsigned(QDateTime(QDate(2024, 1, 1).addDays(d - 1), QTime(hour, 0)).toSecsSinceEpoch());
}

inline QString text(unsigned int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline TLTaskInfo *addTask(TLDocument &doc, unsigned int id, unsigned int start, unsigned int finish,
    unsigned int parent = 0, double rowHeight = 24.0)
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

inline bool linked(const TLTaskInfo *pred, const TLTaskInfo *succ)
{
    return pred->Depends.contains(succ->ID) || succ->Predecessors.contains(pred->ID);
}

// Restores the link settings a test changed.
struct LinkSettings
{
    LinkSettings(bool keep, bool delay)
        : m_keep(TLDocument::s_config.m_isKeepTimeFromtask)
        , m_delay(TLDocument::s_config.m_isChangDelaytime)
    {
        TLDocument::s_config.m_isKeepTimeFromtask = keep;
        TLDocument::s_config.m_isChangDelaytime = delay;
    }
    ~LinkSettings()
    {
        TLDocument::s_config.m_isKeepTimeFromtask = m_keep;
        TLDocument::s_config.m_isChangDelaytime = m_delay;
    }
    bool m_keep;
    bool m_delay;
};

} // namespace ScheduleFixture

#endif
