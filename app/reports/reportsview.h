#pragma once
// The table reports of the Report tab: one painted table at a time with a short description
// above it, built from the current document when a report command runs. A report is a
// snapshot; it does not follow later edits until a report command runs again.
//
// The main window starts a report with three calls: setDescribeAndNameList(description(kind),
// columnNames(kind)) (for kind 0 the titles of the grid's shown columns instead),
// updateReportsView(kind), then checks the kind's ribbon button.

#include "reports/customview.h"

#include "document/customtable.h"

class Resource;
class TableRow;
class TLTaskInfo;

class ReportsView : public CustomView
{
    Q_OBJECT
public:
    // The int that selects a report.
    enum ReportKind
    {
        VisibleColumns = 0,
        Resources = 1,
        CriticalTasks = 6,
        DelayTasks = 7,
        BehindTasks = 8,
        ToplevelCost = 9,
        ResourceCost = 10,
        NotParentTaskWork = 11,
        ResourceWork = 12,
        TaskAllocation = 13
    };

    ReportsView(QGraphicsScene *scene, ReportsHost *host, QWidget *parent = nullptr);

    // What the Report tab passes for a kind (kind 0's names come from the task grid).
    static QString description(int kind);
    static QStringList columnNames(int kind);

    // Builds the report of a kind from the current document; heads and description set before.
    void updateReportsView(int kind);

    void updateVisibleColumns();
    void updateResourcesTable();
    void updateCriticalTasks();
    void updateDelayTasks();
    void updateBehindTasks();
    void updateToplevelCost();
    void updateResourceCost();
    void updateNotParentTaskWork();
    void updateResourceWork();
    void updateTaskAllocation();
    void setTaskAllocationText(TLDocument *doc, TLTaskInfo *task, Resource *assignment, int rowIndex);
    // Kept for the command table; has no report of its own.
    void updateCriticalPath() { }

private:
    // One row whose cells take their texts by the heads' names; the text function may widen
    // a cell (the 120 px date cells of some reports) through its second argument.
    template <typename TextOf> void appendRow(int rowIndex, TextOf textOf);
    void appendTaskListRows(bool (*shows)(TLDocument *, TLTaskInfo *, unsigned int), unsigned int today);
};

template <typename TextOf> void ReportsView::appendRow(int rowIndex, TextOf textOf)
{
    auto *row = new TableRow;
    double x = 0.0;
    for (int i = 0; i < m_table->m_heads.size(); ++i) {
        const HeadItem *head = m_table->m_heads.at(i);
        double width = head->m_width;
        auto *cell = new Cell;
        cell->m_text = textOf(head->m_name, width);
        cell->m_width = width;
        cell->m_height = 30.0;
        cell->m_pos = QPointF(x, 40.0 + 30.0 * rowIndex);
        cell->m_row = rowIndex;
        cell->m_column = i;
        x += width;
        row->append(cell);
    }
    row->m_height = 30.0;
    row->m_y = 40.0 + 30.0 * rowIndex;
    m_table->append(row);
}
