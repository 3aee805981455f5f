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

#include "actionmanager.h"
#include "tldocument.h"
#include "tltaskcollection.h"
#include "tltaskinfo.h"
#include "unitutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>

namespace {
const int ModifyName = 3;
const int OutlineLevelName = 18;
const unsigned ScopeTasks = 2;
} // namespace

void MainWindow::connectCommands()
{
    struct Link
    {
        const char *caption;
        void (MainWindow::*slot)();
        QKeySequence keys;
    };
    const Link own[] = { { "Cut", &MainWindow::cutSlot, QKeySequence(Qt::CTRL | Qt::Key_X) },
        { "Patse", &MainWindow::pasteSlot, QKeySequence(Qt::CTRL | Qt::Key_V) },
        { "Copy", &MainWindow::copySlot, QKeySequence(Qt::CTRL | Qt::Key_C) },
        { "Form Brush", &MainWindow::formbrushSlot, QKeySequence() },
        { "Milestone", &MainWindow::milestone, QKeySequence() },
        { "Insert Hyperlink", &MainWindow::insertHyperlink, QKeySequence(Qt::CTRL | Qt::Key_K) },
        { "Indent Task", &MainWindow::indentTask, QKeySequence() }, { "Link", &MainWindow::link, QKeySequence() },
        { "Unlink", &MainWindow::unLink, QKeySequence() }, { "Selected", &MainWindow::selected, QKeySequence() },
        { "Today", &MainWindow::today, QKeySequence() },
        { "Working Hours", &MainWindow::showGanttOption, QKeySequence() },
        { "Edit Resources", &MainWindow::resource, QKeySequence(Qt::CTRL | Qt::Key_R) },
        { "Scoll to task", &MainWindow::scrollToTask, QKeySequence() },
        { "Find", &MainWindow::showFindReplaceDialog, QKeySequence(Qt::CTRL | Qt::Key_F) },
        { "Spelling Check", &MainWindow::startSpellCheck, QKeySequence(Qt::Key_F7) },
        { "In", &MainWindow::zoomInGantt, QKeySequence(Qt::CTRL | Qt::Key_Plus) },
        { "Out", &MainWindow::zoomOutGantt, QKeySequence(Qt::CTRL | Qt::Key_Minus) },
        { "Expand", &MainWindow::expandItem, QKeySequence(Qt::CTRL | Qt::Key_D) },
        { "Collapse", &MainWindow::collapseItem, QKeySequence(Qt::CTRL | Qt::Key_D) },
        { "Expand All", &MainWindow::expandAllItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) },
        { "Collapse All", &MainWindow::collapseAllGantt, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) },
        { "Columns", &MainWindow::showColumns, QKeySequence() },
        { "Export PDF", &MainWindow::exportPDFGantt, QKeySequence() } };
    for (const Link &l : own) {
        QAction *act = action(QLatin1String(l.caption));
        if (!act)
            continue;
        if (!l.keys.isEmpty())
            act->setShortcut(l.keys);
        connect(act, &QAction::triggered, this, l.slot);
    }
    if (QAction *in = action(QStringLiteral("In")))
        in->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });

    // The grid's row commands record their own undo steps and refresh the ribbon.
    struct GridLink
    {
        const char *caption;
        void (GtTreeView::*slot)();
    };
    const GridLink grid[] = { { "Add Task", &GtTreeView::addTask }, { "Add Sub Task", &GtTreeView::addSubTask },
        { "Insert Task", &GtTreeView::insertTask }, { "Remove Task", &GtTreeView::removeTask },
        { "Outdent Task", &GtTreeView::outdentTask }, { "Split Task", &GtTreeView::splitTask },
        { "Move Up", &GtTreeView::moveUp }, { "Move Down", &GtTreeView::moveDown } };
    for (const GridLink &g : grid) {
        if (QAction *act = action(QLatin1String(g.caption)))
            connect(act, &QAction::triggered, m_treeView, g.slot);
    }

    if (QAction *zoom = action(QStringLiteral("Auto Zoom"))) {
        zoom->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
        connect(zoom, &QAction::toggled, this, &MainWindow::autoZoomGantt);
    }

    if (QAction *progress = action(QStringLiteral("Progress"))) {
        auto *menu = new QMenu(this);
        const char *const steps[] = { "0", "25", "50", "75", "100" };
        for (int i = 0; i < 5; ++i)
            connect(menu->addAction(QLatin1String(steps[i])), &QAction::triggered, this,
                [this, i] { progressMapperChanged(i); });
        progress->setMenu(menu);
    }
    if (QAction *baseline = action(QStringLiteral("Set Baseline"))) {
        auto *menu = new QMenu(this);
        menu->addAction(tr("Set Baseline"), this, &MainWindow::setBaseLine);
        menu->addAction(tr("Remove baseline"), this, &MainWindow::removeBaseLine);
        baseline->setMenu(menu);
    }
    if (QAction *outline = action(QStringLiteral("Outline Level"))) {
        auto *menu = new QMenu(this);
        for (int i = 0; i < 9; ++i) {
            QAction *entry = menu->addAction(tr("Outline Level ") + QString::number(i + 1));
            entry->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_1 + i)));
            connect(entry, &QAction::triggered, this, [this, i] { outlineMapperChanged(i); });
        }
        menu->addSeparator();
        QAction *all = menu->addAction(tr("Show all levels"));
        all->setShortcut(QKeySequence(Qt::ALT | Qt::Key_0));
        connect(all, &QAction::triggered, this, &MainWindow::expandAllItem);
        outline->setMenu(menu);
    }
    connect(m_treeView, &GtTreeView::dateChange, m_ganttView, &GanttGraphicsView::gtDateTimeChaged);
}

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
    // One dialog, refilled from the current task each time it opens.
    if (m_hyperLinkPage && m_hyperLinkPage->updateHyperPage())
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
    if (!m_treeView || !m_ganttView)
        return;
    (m_treeView->*command)();
    m_ganttView->updateSceneRect();
    m_ganttView->viewport()->update();
}

void MainWindow::milestone()
{
    if (m_treeView)
        m_treeView->milestone();
    if (m_taskPage)
        m_taskPage->updateTaskInfoPage();
}

void MainWindow::progressMapperChanged(int index)
{
    const double percent = (index >= 1 && index <= 4) ? index * 0.25 : 0.0;
    TLDocument *doc = m_currentDoc;
    if (!doc || !doc->m_taskCollection || !m_treeView)
        return;
    ActionManager::preUndoAction(doc, ModifyName, ScopeTasks);
    ActionManager::backAllTaskData();
    m_treeView->hideEditors();
    const auto rollUp = [doc](TLTaskInfo *task) {
        TLTaskInfo::updateOneTaskFirstWidth(doc, task);
        task->updateParentPercent(doc);
        task->updateRemainCost(doc);
    };
    bool changed = false;
    bool heldBack = false;
    for (int row : m_treeView->selectedRows()) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task || task->isParent())
            continue;
        if (percent <= 0.0) {
            task->setPercent(0.0);
            rollUp(task);
            changed = true;
            continue;
        }
        if (qFuzzyCompare(task->Percent, percent))
            continue;
        bool waits = false;
        for (unsigned int id : qAsConst(task->Predecessors)) {
            const TLTaskInfo *before = doc->getTaskInfoByID(id);
            waits = waits || (before && before->Percent < 1.0);
        }
        if (waits) {
            task->setPercent(0.0);
            heldBack = true;
        } else {
            task->setPercent(percent);
            if (percent < 1.0) {
                for (unsigned int id : qAsConst(task->Depends)) {
                    if (TLTaskInfo *after = doc->getTaskInfoByID(id))
                        after->setPercent(0.0);
                }
            }
        }
        rollUp(task);
        changed = true;
    }
    if (heldBack) {
        QMessageBox box(QMessageBox::Information, tr("Set Reminders"), tr("Make sure the front task is complete."),
            QMessageBox::Ok | QMessageBox::Close, this);
        DialogSeam::execMessageBox(&box);
    }
    if (changed) {
        ActionManager::addUndoAction();
        doc->m_modified = true;
        updateUndoOrRedoBtn();
        doc->updateAllTaskEarlyLate();
    } else {
        ActionManager::clearUndoAction();
    }
    updateViewPort(true);
}

void MainWindow::showGanttView()
{
    showView(0);
    setChangeViewBtn(true);
    updateUIBtnStatus(990);
}

void MainWindow::resourceStatus()
{
    showView(1);
    setChangeViewBtn(false);
    updateUIBtnStatus(990);
}

void MainWindow::showWorkingCalendar() { showView(3); }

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
        c->updateRageAndTaskPoint();
        c->firstOpenFitWidth();
        m_ganttView->updateInterfaceUinit();
        updateViewPort(true);
    }
    m_currentDoc->m_modified = true;
    enable("Save", true);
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
    if (doc && !isGanttShown()) {
        // Over the resource view the level folds or opens the resource groups instead.
        toggleResourceRows(level != 0);
        return;
    }
    if (!doc || !c || !m_treeView)
        return;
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
    ActionManager::preUndoAction(doc, OutlineLevelName, ScopeTasks);
    ActionManager::backAllTaskData();
    bool changed = false;
    const QList<TLTaskInfo *> tasks = doc->taskList();
    for (auto it = tasks.crbegin(); it != tasks.crend(); ++it) {
        TLTaskInfo *task = *it;
        if (!task->isParent())
            continue;
        if (folded.contains(task->ID))
            changed = doc->collapseTaskInfo(task) || changed;
        else
            changed = doc->expandTaskInfo(task) || changed;
    }
    if (!changed) {
        ActionManager::clearUndoAction();
        return;
    }
    doc->invalidateRows();
    ActionManager::addUndoAction();
    doc->m_modified = true;
    updateUndoOrRedoBtn();
    c->updateTaskPoint();
    m_treeView->outRowSetLastRow();
    m_treeView->setClickMutiRowActive();
    updateViewPort(true);
}
