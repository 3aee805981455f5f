// What the grid and the chart ask of the window beside them: the grid's selection and
// editors for the chart's presses, the refreshes of the side pages and the clipboard.
#include "shell/mainwindow.h"

#include "format/stylepage.h"
#include "panels/linkpage.h"
#include "panels/projectpage.h"
#include "panels/taskpage.h"
#include "reports/reportsview.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "widgets/doublespinbox.h"
#include "widgets/loadingdialog.h"
#include "widgets/viewhost.h"

#include "document/customtable.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"

#include <QAction>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>

#include <utility>

QList<int> MainWindow::selectedRows() const { return m_treeView ? m_treeView->selectedRows() : QList<int>(); }

void MainWindow::updateTimeFormat()
{
    // The Options page's date format box is the backstage's; the page's editors follow here.
    if (m_taskPage)
        m_taskPage->updateTimeFormat();
}

void MainWindow::setSelectedEnabled(bool on) { enable("Selected", on); }

void MainWindow::manageResourceColumns() { showColumns(); }

void MainWindow::updateResourceSplitter()
{
    // The pair refreshes in this order: the table's rows first, then the usage beside them.
    // Hidden, they hold nothing to refresh: showing them makes them.
    if (!m_resourceTable || !m_resourceStatus || !m_resourceView || m_resourceView->isHidden())
        return;
    m_resourceTable->updateResourceTableView();
    m_resourceStatus->updateResourceStatusView();
}

void MainWindow::repaintChart()
{
    if (m_ganttView)
        m_ganttView->viewport()->update();
}

void MainWindow::showGridDuration(double value)
{
    DoubleSpinBox *editor = m_treeView ? m_treeView->valueSpinBox() : nullptr;
    if (editor && editor->isVisible()) {
        const QSignalBlocker quiet(editor);
        editor->setValue(value);
    }
}

void MainWindow::milestoneBar()
{
    if (m_treeView)
        m_treeView->milestoneBar();
}

void MainWindow::focusChart()
{
    if (m_ganttView)
        m_ganttView->setFocus();
}

void MainWindow::focusViews()
{
    if (m_ganttSplitter)
        m_ganttSplitter->setFocus();
}

bool MainWindow::isSplitMode() const { return m_treeView && m_treeView->isSplitMode(); }

void MainWindow::setSplitMode(bool on)
{
    if (m_treeView)
        m_treeView->setSplitMode(on);
}

bool MainWindow::takeSkipNextPress()
{
    if (!m_treeView || !m_treeView->skipNextPress())
        return false;
    m_treeView->setSkipNextPress(false);
    return true;
}

void MainWindow::hideEditors()
{
    // The chart and the panel close the grid's editor as they take over: its edit ends as any
    // move away from the cell ends it (a refused value has said so and is dropped).
    if (m_treeView && !m_treeView->finishEditing())
        m_treeView->hideEditors();
}

void MainWindow::focusGrid() { setViewFocus(); }

bool MainWindow::finishGridEdit() { return !m_treeView || m_treeView->finishEditing(); }

void MainWindow::pressRow(int row, bool ctrl, bool toggle)
{
    if (!m_treeView)
        return;
    m_treeView->clickMutiRow(ctrl, toggle, row);
    if (!ctrl || m_treeView->selectedRows().contains(row))
        m_treeView->pressGanttViewSelectTreeView(row);
    m_treeView->setClickMutiRowActive();
}

void MainWindow::selectRows(const QPoint &from, const QPoint &to)
{
    // The chart gives both ends in scene y; the grid takes the far end in viewport y.
    if (m_treeView)
        m_treeView->selectMutiRow(from, QPoint(to.x(), to.y() - m_treeView->vScroll()));
}

void MainWindow::repaintGrid()
{
    if (m_treeView)
        m_treeView->viewport()->update();
}

void MainWindow::setZoomEnabled(bool zoomIn, bool zoomOut)
{
    enable("In", zoomIn);
    enable("Out", zoomOut);
}

bool MainWindow::isGanttShown() const { return m_ganttSplitter && !m_ganttSplitter->isHidden(); }

bool MainWindow::toggleResourceRows(bool expand)
{
    // Only while the resource view is shown; the groups fold in the view alone, so no
    // undo step is recorded.
    if (!m_resourceView || m_resourceView->isHidden() || !m_resourceTable || !m_resourceTable->table())
        return false;
    bool changed = false;
    const QList<TableRow *> rows = m_resourceTable->table()->m_rows;
    for (TableRow *row : rows) {
        // Every row of the resource table is a resource row.
        auto *group = static_cast<ResourceTableRow *>(row);
        if (!group || group->m_childIds.isEmpty() || group->m_collapsed != expand)
            continue;
        m_resourceTable->togglerUpdateHideOrShow(group);
        changed = true;
    }
    if (changed)
        m_resourceTable->viewport()->update();
    return changed;
}

void MainWindow::updateDockingPages()
{
    if (!m_dockStack)
        return;
    ensureDockPage(m_dockStack->currentIndex());
    switch (m_dockStack->currentIndex()) {
    case 0:
        if (m_taskPage)
            m_taskPage->updateTaskInfoPage();
        break;
    case 1:
        if (m_projectPage)
            m_projectPage->updateProjectPage();
        break;
    case 2:
        if (m_linkPage)
            m_linkPage->updateLinkPage();
        break;
    case 3:
        if (m_stylePage)
            m_stylePage->updateStylePage();
        break;
    default:
        break;
    }
}

namespace {
// Set by an undo's or redo's layout of every bar, taken by the refresh that follows it.
bool s_barsJustLaid = false;
} // namespace

void MainWindow::listenTo(TLDocument *doc)
{
    // Only the document shown has views to follow it; one switched to is shown afresh.
    connect(doc, &TLDocument::changed, this, [this, doc](unsigned int changes) {
        if (doc == m_currentDoc)
            documentChanged(changes);
        // Told once the edit is over, not from inside it.
        if (doc->hasNotice())
            QTimer::singleShot(0, this, [this, doc] {
                if (m_documents.contains(doc))
                    tellNotice(doc, tr("Quillfern Tavloplan"));
            });
    });
}

void MainWindow::documentChanged(unsigned int changes)
{
    // An undo or redo gives back task snapshots whose bars were laid out on the time range of
    // their day: the range is found again and every bar laid out on it, and the chart takes
    // the scale that fits it.
    if (m_historyStepping) {
        if (TLTaskCollection *c = getTaskCollection()) {
            c->layoutAndFit();
            changes |= TLChange::Axis;
            s_barsJustLaid = true;
        }
        // The rows under the selection may be others now: the commands follow them.
        changes |= ViewChange::Selection;
    }
    // A step committed, undone or redone: the undo history changed with it.
    refreshViews(changes | ViewChange::History);
}

void MainWindow::edited(unsigned int changes) { refreshViews(changes); }

void MainWindow::refreshViews(unsigned int changes)
{
    // Only this call follows the layout; a view that changes rows while it follows calls
    // again, and that call lays the bars.
    const bool laid = std::exchange(s_barsJustLaid, false);
    changes &= ~unsigned(TLChange::HeldBack);
    if (!changes)
        return;
    // What the change left to count is counted once its frame is out.
    if (m_ganttView)
        m_ganttView->idleWorkAfterFrame();
    const unsigned int layout = TLChange::Dates | TLChange::Links | TLChange::Axis | TLChange::Outline
        | TLChange::Columns | TLChange::Look | ViewChange::Spans;
    if (m_ganttView) {
        // An edit that moves the plan's finish inside the time range may still fit the scale
        // anew (narrower days): the header and the shading take the scale the bars were laid on.
        const bool rescaled = !m_ganttView->showsDocumentScale();
        if ((changes & TLChange::Axis) || rescaled) {
            m_ganttView->updateInterfaceUinit();
            m_ganttView->updateTooSmallTotalWidth(getTaskCollection());
        }
        if ((changes & (TLChange::Links | ViewChange::Scale)) || rescaled)
            m_ganttView->invalidateLinks();
        if (changes & ViewChange::Scale)
            m_ganttView->viewport()->update();
    }
    // The link page shows lags in the chart's unit; when it is not the page shown, the
    // side panel's refresh below does not reach it.
    if ((changes & ViewChange::Scale) && m_linkPage)
        m_linkPage->updateLinkPage();
    // A zoom ends the automatic fit: only the command's mark follows, no fit may run from here.
    if ((changes & ViewChange::Scale) && m_currentDoc) {
        if (QAction *zoom = action(QStringLiteral("Auto Zoom"))) {
            const QSignalBlocker block(zoom);
            zoom->setChecked(m_currentDoc->m_autoZoom);
        }
    }
    if (changes & ViewChange::Formats) {
        updateTimeFormat();
        updateResourceSplitter();
    }
    if ((changes & ViewChange::ResourceSheet) && m_taskPage)
        m_taskPage->updateResourceWidget();
    if (changes & ViewChange::Colors)
        updateColorPanel();
    // The theme galleries follow the document's theme, also when undo gives an old one back.
    if (changes & TLChange::Look)
        updateThemeIndex();
    // Bars and late dates are the edit layer's. Rows added, moved or folded, fonts, labels
    // and baselines move bars to other rows or widths; Spans is for the routes that change
    // rows or spans outside a step. The views only lay out and repaint.
    // An undo or redo has just laid every bar (documentChanged): once is enough.
    if (!laid && (changes & (TLChange::Outline | TLChange::Look | TLChange::Baseline | ViewChange::Spans))) {
        if (TLTaskCollection *c = getTaskCollection())
            c->updateTaskPoint();
    }
    if (changes & layout)
        resizeViews(true);
    else if (changes & (TLChange::Document | ViewChange::Shown))
        resizeViews(false);
    if ((changes & TLChange::Document) && m_treeView && m_treeView->currentRow() >= 0)
        m_treeView->updateControlText(m_treeView->currentRow());

    // The commands: each group is enabled again from the document and the selection.
    unsigned int groups = 0;
    if (changes & ViewChange::Selection)
        groups |= GridHost::SelectionGroups;
    if (changes & TLChange::Document)
        groups |= GridHost::UndoRedoCell;
    if (changes & TLChange::Look)
        groups |= GridHost::FontButtons;
    if (changes & TLChange::Outline)
        groups |= GridHost::OutlineGroups;
    if (groups && (changes & ViewChange::History))
        groups |= GridHost::UndoRedoCell;
    if (groups && m_treeView) {
        // With the undo buttons and the side panel.
        updateUIBtnStatus(groups);
        return;
    }
    if (groups)
        changes |= ViewChange::History | ViewChange::Current;
    if (changes & ViewChange::History) {
        // A change announced without a step (markModified) marks the document's tab too.
        updateUndoOrRedoBtn();
        refreshDocumentTab(m_currentDoc);
    }
    if (changes & ViewChange::Current)
        updateDockingPages();
}

void MainWindow::cutSlot() { runClipboardCommand(&GtTreeView::cut); }

void MainWindow::copySlot() { runClipboardCommand(&GtTreeView::copy); }

void MainWindow::runClipboardCommand(void (GtTreeView::*command)())
{
    if (!m_treeView)
        return;
    (m_treeView->*command)();
    setViewFocus();
    enable("Patse", true);
}

void MainWindow::pasteSlot()
{
    if (!m_treeView)
        return;
    setMyCursor(QCursor(Qt::WaitCursor));
    m_treeView->paste();
    setViewFocus();
    setMyCursor(QCursor(Qt::ArrowCursor));
}

void MainWindow::showLoading(const QString &text)
{
    if (!m_loadingDialog)
        m_loadingDialog = new LoadingDialog(this);
    m_loadingDialog->setTextwithQstring(text);
    m_loadingDialog->show();
}

void MainWindow::closeLoading()
{
    if (m_loadingDialog)
        m_loadingDialog->close();
}

void MainWindow::showTaskNameCell(int row)
{
    TLDocument *doc = m_currentDoc;
    if (!doc || !doc->m_rowColumn || !m_treeView || row < 0)
        return;
    const int column = doc->m_rowColumn->getColumnByName(RowColumnData::s_columnNames.value(1));
    if (column < 0)
        return;
    m_treeView->updataItem(row, column, false);
    m_treeView->clearSelMutiData();
    m_treeView->setClickMutiRowActive();
    m_treeView->viewport()->update();
}
