// The report commands of the View tab: each shows the reports view with its description,
// its column titles and its kind, then checks its own button. The titles come from the
// reports view's table, translated once, so the report matches its columns by title.
#include "shell/mainwindow.h"

#include "reports/reportsview.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"

void MainWindow::runReport(int kind, const QStringList &titles)
{
    if (!m_reportsView)
        return;
    showView(2);
    m_reportsView->setDescribeAndNameList(ReportsView::description(kind), titles);
    m_reportsView->updateReportsView(kind);
    updateReportsBtnChecked(kind, false);
}

void MainWindow::showReport(int kind) { runReport(kind, ReportsView::columnNames(kind)); }

void MainWindow::taskVisibleCol()
{
    if (!m_reportsView || !m_currentDoc || !m_currentDoc->m_rowColumn)
        return;
    QStringList titles;
    for (const RowColumnData::ColumnData *column : qAsConst(m_currentDoc->m_rowColumn->m_colDataList)) {
        if (!column->IsHide)
            titles.append(column->Key);
    }
    runReport(ReportsView::VisibleColumns, titles);
}

void MainWindow::resorucesTable()
{
    if (m_currentDoc && m_currentDoc->m_rowColumn)
        showReport(ReportsView::Resources);
}

void MainWindow::criticalTasks() { showReport(ReportsView::CriticalTasks); }

void MainWindow::delayTasks() { showReport(ReportsView::DelayTasks); }

void MainWindow::behindTasks() { showReport(ReportsView::BehindTasks); }

void MainWindow::toplevelCost() { showReport(ReportsView::ToplevelCost); }

void MainWindow::resourceCost() { showReport(ReportsView::ResourceCost); }

void MainWindow::toplevelWork() { showReport(ReportsView::NotParentTaskWork); }

void MainWindow::resourceWork() { showReport(ReportsView::ResourceWork); }

void MainWindow::taskAllocation() { showReport(ReportsView::TaskAllocation); }
