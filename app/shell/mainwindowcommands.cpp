// The slots behind the ribbon's task, clipboard, navigation, zoom and outline commands.
// Each edit runs through the grid's or the chart's own command, which records one undo
// step and refreshes the command state itself; the slots here add what the window owns.
#include "shell/mainwindow.h"

#include "format/spellcheckwidget.h"

#include "widgets/dialogseam.h"

#include "chart/ganttgraphicsview.h"
#include "dialogs/baselinedialogs.h"
#include "dialogs/ganttoptionwidget.h"
#include "dialogs/hyperlinkpage.h"
#include "dialogs/resourcedialog.h"
#include "dialogs/taskcycledialog.h"
#include "grid/gttreeview.h"
#include "panels/taskpage.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>

void MainWindow::formbrushSlot()
{
    // The format brush copies nothing yet: it only hands the focus back to the grid.
    if (!m_treeView)
        return;
    setViewFocus();
    enable("Form Brush", true);
}

void MainWindow::selected()
{
    if (!isGanttShown() || !m_ganttView || !m_currentDoc)
        return;
    TLTaskCollection *c = getTaskCollection();
    TLTaskInfo *task = c ? c->activeTask : nullptr;
    if (!task)
        return;
    m_ganttView->horizontalScrollBar()->setValue(int(task->BarBegin.x() - m_currentDoc->m_unitWidth));
    const int row = m_currentDoc->getRowByTaskID(task->ID);
    const double y = row >= 1 ? m_currentDoc->getRowYByRow(row - 1, false) - 40 * UnitUtil::dpiScale96() : 0.0;
    if (m_ganttView->verticalScrollBar()->value() != int(y))
        m_ganttView->verticalScrollBar()->setValue(int(y));
}

void MainWindow::today()
{
    if (isGanttShown() && m_ganttView && getTaskCollection())
        m_ganttView->goToToday();
}

void MainWindow::scrollToTask()
{
    // The grid's own "Roll To Selected" comes back here through the chart's host.
    if (m_treeView)
        selected();
}

void MainWindow::resource()
{
    ResourceDialog dialog(this, this);
    DialogSeam::exec(&dialog);
}

void MainWindow::showGanttOption()
{
    GanttOptionWidget dialog(this, this);
    DialogSeam::exec(&dialog);
}

void MainWindow::taskcycle()
{
    TaskCycleDialog dialog(this, this);
    DialogSeam::exec(&dialog);
}

void MainWindow::setBaseLine()
{
    SetBaselineDialog dialog(this, this);
    DialogSeam::exec(&dialog);
}

void MainWindow::removeBaseLine()
{
    RemoveBaselineDialog dialog(this, this);
    DialogSeam::exec(&dialog);
}

// The spelling pane floats over the window, made on first use and kept, so words the user
// ignored stay ignored while the program runs.
void MainWindow::startSpellCheck()
{
    if (!m_currentDoc)
        return;
    if (!m_spellCheckWidget) {
        m_spellCheckWidget = new SpellCheckWidget(this);
        m_spellCheckWidget->resize(300, 320);
        m_spellCheckWidget->hide();
    }
    m_spellCheckWidget->show();
    m_spellCheckWidget->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_spellCheckWidget->startSpell();
    QApplication::restoreOverrideCursor();
    updateHoverWidgetPos();
}

void MainWindow::insertHyperlink()
{
    // One dialog, made when first asked for (a start shows none) and refilled from the
    // current task each time it opens.
    if (!m_hyperLinkPage)
        m_hyperLinkPage = new HyperLinkPage(this, this);
    if (m_hyperLinkPage->updateHyperPage())
        DialogSeam::exec(m_hyperLinkPage);
}

void MainWindow::indentTask()
{
    if (!m_treeView)
        return;
    m_treeView->indentTask();
    m_treeView->viewport()->update();
}

void MainWindow::link() { runLinkCommand(&GtTreeView::link); }

void MainWindow::unLink() { runLinkCommand(&GtTreeView::unLink); }

void MainWindow::runLinkCommand(void (GtTreeView::*command)())
{
    // The grid's command goes through the edit layer, whose document announces the change.
    if (m_treeView)
        (m_treeView->*command)();
}

void MainWindow::milestone()
{
    if (m_treeView)
        m_treeView->milestone();
    // Also when nothing changed (a summary): the panel's box shows the task's mark again.
    if (m_taskPage)
        m_taskPage->updateTaskInfoPage();
}

void MainWindow::progressMapperChanged(int index)
{
    const double percent = (index >= 1 && index <= 4) ? index * 0.25 : 0.0;
    TLDocument *doc = m_currentDoc;
    if (!doc || !doc->m_taskCollection || !m_treeView || !finishGridEdit())
        return;
    QList<TLTaskInfo *> tasks;
    for (int row : m_treeView->selectedRows())
        tasks.append(doc->getTaskInfoByRow(row));
    if (TLTaskEdits::setProgress(doc, tasks, percent) & TLChange::HeldBack) {
        QMessageBox box(QMessageBox::Information, tr("Set Reminders"), tr("Make sure the front task is complete."),
            QMessageBox::Ok | QMessageBox::Close, this);
        DialogSeam::execMessageBox(&box);
    }
}

void MainWindow::zoomInGantt()
{
    if (!isGanttShown() || !m_ganttView || !m_currentDoc)
        return;
    m_ganttView->increaseUnitWidthOrReduTimeUnit(1);
    m_ganttView->viewport()->update();
}

void MainWindow::zoomOutGantt()
{
    if (!isGanttShown() || !m_ganttView || !m_currentDoc)
        return;
    m_ganttView->reduUnitWidthOrIncreaseTiemUnit(-1);
    m_ganttView->viewport()->update();
}

void MainWindow::autoZoomGantt()
{
    TLTaskCollection *c = getTaskCollection();
    QAction *zoom = action(QStringLiteral("Auto Zoom"));
    if (!c || !zoom)
        return;
    // Not an undo step: only the option and the scale change.
    m_currentDoc->m_autoZoom = zoom->isChecked();
    if (m_currentDoc->m_autoZoom) {
        // Stays: the scale is view state, no edit; the bars are laid out at the new one.
        c->updateRageAndTaskPoint();
        c->firstOpenFitWidth();
        m_ganttView->updateInterfaceUinit();
        updateViewPort(true);
    }
    // The option is saved with the document: the document marks itself modified and says so.
    m_currentDoc->markModified();
}

void MainWindow::expandItem()
{
    if (m_treeView)
        m_treeView->expandItem();
}

void MainWindow::collapseItem()
{
    if (m_treeView)
        m_treeView->collapseItem();
}

void MainWindow::expandAllItem()
{
    if (m_treeView)
        m_treeView->expandAllItem();
}

void MainWindow::collapseAllGantt()
{
    if (m_treeView)
        m_treeView->collapseAllItem();
}

void MainWindow::outlineMapperChanged(int level)
{
    TLDocument *doc = m_currentDoc;
    TLTaskCollection *c = getTaskCollection();
    if (!doc || !c || !m_treeView)
        return;
    if (!isGanttShown()) {
        if (m_resourceView && !m_resourceView->isHidden())
            outlineResourceRows(level);
        return;
    }
    QList<unsigned int> tops;
    getOutlineLevelTaskIDList(level, tops);
    QSet<unsigned int> folded;
    for (unsigned int id : qAsConst(tops)) {
        TLTaskInfo *task = doc->getTaskInfoByID(id);
        if (!task)
            continue;
        folded.insert(id);
        QList<unsigned int> below;
        c->subIDListByTask(task, below);
        for (unsigned int sub : qAsConst(below))
            folded.insert(sub);
    }
    // The document announces the folding; the grid's current row follows it.
    if (!TLTaskEdits::foldToLevel(doc, folded))
        return;
    m_treeView->outRowSetLastRow();
    m_treeView->setClickMutiRowActive();
    edited(ViewChange::Selection);
}
