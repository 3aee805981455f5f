// Link, unlink, milestone and expand/collapse commands, the menus' slots, the resources
// drop-down and the clipboard.
#include "grid/gridhost.h"
#include "grid/gttreeview.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/dialogseam.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

// Passes the selected tasks on in the order m_selectedRows holds them. That list is kept ascending
// (drawSelecRow() searches it as sorted), so a selection of rows 2, 5 and 6 arrives as a chain in
// that same order.
void GtTreeView::link()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection)
        return;
    QList<TLTaskInfo *> chain;
    for (int row : qAsConst(m_selectedRows))
        chain.append(doc->getTaskInfoByRow(row));
    showEdited(TLTaskEdits::link(doc, chain));
}

void GtTreeView::unLink()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection)
        return;
    QList<TLTaskInfo *> tasks;
    for (int row : qAsConst(m_selectedRows))
        tasks.append(doc->getTaskInfoByRow(row));
    showEdited(TLTaskEdits::unlink(doc, tasks));
}

// Looks each selected row up in the document and drops rows that have no task, so callers get no
// null pointers. The result keeps the order of m_selectedRows and is empty when no document is
// ready.
QList<TLTaskInfo *> GtTreeView::selectedTasks() const
{
    QList<TLTaskInfo *> tasks;
    if (TLDocument *doc = readyDocument()) {
        for (int row : m_selectedRows) {
            if (TLTaskInfo *task = doc->getTaskInfoByRow(row))
                tasks.append(task);
        }
    }
    return tasks;
}

void GtTreeView::milestone()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    // The action's check mark goes in as the wanted state, and the edit may overwrite it through
    // the pointer. Writing it back keeps the button in step with what was really done.
    bool made = m_actMilestone->isChecked();
    TLTaskEdits::toggleMilestone(doc, selectedTasks(), &made);
    m_actMilestone->setChecked(made);
}

void GtTreeView::milestoneBar()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    TLTaskEdits::toggleMilestoneBar(doc, selectedTasks());
}

void GtTreeView::expandItem()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    QList<TLTaskInfo *> tasks = selectedTasks();
    // Bottom up, so that the rows above keep their numbers.
    std::reverse(tasks.begin(), tasks.end());
    // The third argument of fold() is true to collapse and false to expand. When it reports that
    // nothing was done, the editors and the selection stay as they were.
    if (!TLTaskEdits::fold(doc, tasks, false, UndoName::Expand))
        return;
    hideEditors();
    m_currentRow = m_selectedRows.first();
    // Only the first selected row survives as selection and current row: rows 3, 5 and 9 become
    // just 3.
    m_selectedRows = { m_currentRow };
    afterRowCommand();
}

void GtTreeView::collapseItem()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    QList<TLTaskInfo *> tasks = selectedTasks();
    std::reverse(tasks.begin(), tasks.end());
    if (!TLTaskEdits::fold(doc, tasks, true, UndoName::Collapse))
        return;
    hideEditors();
    outRowSetLastRow();
    afterRowCommand();
}

void GtTreeView::expandAllItem() { expandOrCollapseAll(true); }

void GtTreeView::collapseAllItem() { expandOrCollapseAll(false); }

// Serves both "all" commands. With the Gantt view hidden the host toggles its resource rows
// instead, and neither the tasks nor the selection kept here are touched.
void GtTreeView::expandOrCollapseAll(bool expand)
{
    TLDocument *doc = readyDocument();
    if (!doc || !m_host)
        return;
    if (!m_host->isGanttShown()) {
        m_host->toggleResourceRows(expand);
        return;
    }
    // Expanded from the top down, collapsed from the bottom up: each summary is folded
    // with the summaries inside it already as they will stay.
    QList<TLTaskInfo *> tasks = doc->taskList();
    if (!expand)
        std::reverse(tasks.begin(), tasks.end());
    if (!TLTaskEdits::fold(doc, tasks, !expand, expand ? UndoName::ExpandAll : UndoName::CollapseAll))
        return;
    clearInterface();
    // Row numbers and rectangles from before the fold no longer match the rows, so all selection
    // state is dropped. An empty m_multiSelRect and a null m_bandStart are also what make
    // drawSelecMutilRow() and drawMoveSelecMutilRow() draw nothing.
    m_multiFirstRow = m_multiLastRow = -1;
    m_bandStart = m_bandEnd = QPoint();
    m_multiSelRect = QRectF();
    m_selectedRows.clear();
    afterRowCommand();
}

// ---- menus ----------------------------------------------------------------------------

void GtTreeView::hideColumn()
{
    TLDocument *doc = readyDocument();
    // Column 0 is refused along with "no column" (-1), so the first column cannot be hidden from
    // here.
    if (!doc || m_headerColumn <= 0)
        return;
    RowColumnData::ColumnData *entry = doc->m_rowColumn->getColumnDataByColumn(m_headerColumn);
    if (!entry)
        return;
    TLUndoStep step(doc, UndoName::ColumnHide, UndoKind::Columns);
    // The columns are saved before IsHide changes, because the undo step needs the old state;
    // commit() comes after the change.
    step.saveColumns();
    entry->IsHide = true;
    // No cell stays current, since the current column may be the one just hidden. With -1 the
    // painting frames whole selected rows instead of a cell.
    m_currentColumn = -1;
    step.commit(TLChange::Columns);
}

void GtTreeView::custColumn()
{
    if (m_host)
        m_host->showColumns();
}

void GtTreeView::showTreeMenu()
{
    if (m_host)
        m_host->edited(ViewChange::Shown);
}

void GtTreeView::hideTreeMenu() { clearSelMutiData(); }

// Rebuilds the menu from the resource sheet, with check marks taken from the text of the editor
// rather than from the task. The entries are followed by a separator and the edit action, so with
// three resources the edit action is at position 4.
void GtTreeView::updateResourcesMenu()
{
    // QMenu::clear() deletes actions the menu owns. m_actEditResources is added again below, so it
    // has to belong to another object.
    m_resourcesMenu->clear();
    TLDocument *doc = readyDocument();
    if (doc && doc->m_resourceInfo) {
        const QStringList shown = m_resourcesEdit->text().split(QStringLiteral("; "));
        const QVector<ResourceInfo *> &sheet = doc->m_resourceInfo->m_resources;
        for (int i = 0; i < sheet.size(); ++i) {
            if (!sheet.at(i))
                continue;
            QAction *action = m_resourcesMenu->addAction(sheet.at(i)->Name);
            action->setCheckable(true);
            // The index in the sheet can differ from the position in the menu, because empty
            // entries are skipped: in a sheet of A, null, C, the action for C is at position 1 but
            // carries 2.
            action->setData(i);
            action->setChecked(shown.contains(sheet.at(i)->Name));
        }
    }
    m_resourcesMenu->addSeparator();
    m_resourcesMenu->addAction(m_actEditResources);
}

// The index is a position in the menu's action list, separator and edit action included, not an
// index into the resource sheet.
void GtTreeView::resourcesTriggered(int index)
{
    TLDocument *doc = readyDocument();
    TLTaskInfo *task = doc ? doc->getTaskInfoByRow(m_currentRow) : nullptr;
    const QList<QAction *> actions = m_resourcesMenu->actions();
    if (!task || index < 0 || index >= actions.size())
        return;
    QAction *action = actions.at(index);
    if (action == m_actEditResources) {
        m_resourcesMenu->hide();
        if (m_host)
            m_host->editResources();
        return;
    }
    if (action->isSeparator())
        return;
    const QString name = action->text().trimmed();
    // The mark still shows the state before the click, and this method flips it itself. A caller
    // that had toggled the action first would turn adding into removing.
    const bool add = !action->isChecked();
    if (!add && m_resourcesEdit->text().isEmpty())
        return;
    action->setChecked(add);
    TLTaskEdits::assignResource(doc, task, name, add);
    {
        QStringList parts;
        // The text is taken apart and rebuilt without the name, which is then appended if it is
        // being added, so it cannot appear twice. From "A; B", removing A leaves "B" and adding C
        // gives "A; B; C".
        for (const QString &part : m_resourcesEdit->text().split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            if (part.trimmed() != name)
                parts.append(part.trimmed());
        }
        if (add)
            parts.append(name);
        m_resourcesEdit->setText(parts.join(QStringLiteral("; ")));
    }
}

// ---- clipboard -------------------------------------------------------------------------

void GtTreeView::copy()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    hideEditors();
    QList<int> rows = m_selectedRows;
    doc->m_clipboard.copy(rows);
    // The ids are kept in the view because paste() hands them to the edit along with the current
    // cell.
    m_copiedTaskIds = doc->m_clipboard.m_topTaskIDs;
    // Nothing changed, but the marked rows are drawn anew with the bars laid out as after
    // every command of the clipboard.
    if (m_host)
        m_host->edited(ViewChange::Spans);
}

void GtTreeView::cut()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    hideEditors();
    const unsigned int changes = TLTaskEdits::cut(doc, m_selectedRows);
    // The copied ids are refreshed even if the cut changed nothing; only the selection and the
    // redraw depend on a change.
    m_copiedTaskIds = doc->m_clipboard.m_topTaskIDs;
    if (!changes)
        return;
    clearSelMutiData();
    outRowSetLastRow();
    afterRowCommand();
}

void GtTreeView::paste()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    QString refusal;
    TLTaskEdits::paste(doc, m_currentRow, m_currentColumn, m_copiedTaskIds, &refusal);
    // An empty refusal means there is nothing to tell the user; otherwise the text is shown as a
    // warning.
    if (refusal.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Tavloplan"), refusal, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    DialogSeam::execMessageBox(&box);
}
