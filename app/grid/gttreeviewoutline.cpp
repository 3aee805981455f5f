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

#include <QAction>
#include <QLineEdit>
#include <QMenu>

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

void GtTreeView::milestone()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection)
        return;
    TLUndoStep step(doc, UndoName::Milestone);
    for (int row : qAsConst(m_selectedRows)) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task || task->isParent())
            continue;
        step.saveTask(task);
        const bool make = !task->Milestone || task->MilestoneBar;
        if (make) {
            if (TLTaskInfo::getDurValueByTaskInfo(doc, task) == 0.0)
                task->Finish = task->Start + 1;
            task->Milestone = true;
        } else {
            task->Milestone = false;
        }
        m_actMilestone->setChecked(make);
    }
    // Stays: only the grid's Milestone command changes the mark; its bar is drawn anew.
    for (int row : qAsConst(m_selectedRows)) {
        if (TLTaskInfo *task = doc->getTaskInfoByRow(row))
            task->updateParentPercent(doc);
    }
    step.commit();
    doc->m_taskCollection->updateTaskPoint();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(TLChange::Dates | TLChange::Spans);
}

void GtTreeView::milestoneBar()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection)
        return;
    TLUndoStep step(doc, UndoName::Milestone);
    for (int row : qAsConst(m_selectedRows)) {
        TLTaskInfo *task = doc->getTaskInfoByRow(row);
        if (!task || task->isParent())
            continue;
        step.saveTask(task);
        task->MilestoneBar = !task->MilestoneBar;
    }
    // Stays: only the grid's Milestone command changes the mark; its bar is drawn anew.
    for (int row : qAsConst(m_selectedRows)) {
        if (TLTaskInfo *task = doc->getTaskInfoByRow(row))
            task->updateParentPercent(doc);
    }
    step.commit();
    doc->m_taskCollection->updateTaskPoint();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(TLChange::Look | TLChange::Spans);
}

namespace {
// Expands or collapses the summaries of the selected rows, bottom up so that the rows above
// keep their numbers; true when any changed.
bool toggleSelected(TLDocument *doc, const QList<int> &rows, bool expand)
{
    bool changed = false;
    for (int i = rows.size() - 1; i >= 0; --i) {
        TLTaskInfo *task = doc->getTaskInfoByRow(rows.at(i));
        if (!task)
            break; // what changed so far is still committed
        if (!task->isParent() || task->IsToggler != expand)
            continue;
        if (expand)
            changed = doc->expandTaskInfo(task) || changed;
        else {
            doc->collapseTaskInfo(task);
            changed = true;
        }
    }
    return changed;
}
} // namespace

void GtTreeView::expandItem()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    TLUndoStep step(doc, UndoName::Expand);
    step.saveAllTasks();
    if (!toggleSelected(doc, m_selectedRows, true) || !doc->m_taskCollection)
        return;
    TLTaskEdits::afterFolding(doc);
    hideEditors();
    m_currentRow = m_selectedRows.first();
    m_selectedRows = { m_currentRow };
    step.commit();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(TLChange::Outline | TLChange::Spans);
}

void GtTreeView::collapseItem()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    TLUndoStep step(doc, UndoName::Collapse);
    step.saveAllTasks();
    if (!toggleSelected(doc, m_selectedRows, false) || !doc->m_taskCollection)
        return;
    TLTaskEdits::afterFolding(doc);
    hideEditors();
    outRowSetLastRow();
    step.commit();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(TLChange::Outline | TLChange::Spans);
}

namespace {
bool toggleAll(TLDocument *doc, bool expand)
{
    bool changed = false;
    const int count = doc->taskCount();
    for (int i = 0; i < count; ++i) {
        TLTaskInfo *task = doc->getTaskInfoAt(expand ? i : count - 1 - i);
        if (!task || !task->isParent())
            continue;
        changed = (expand ? doc->expandTaskInfo(task) : doc->collapseTaskInfo(task)) || changed;
    }
    return changed;
}
} // namespace

void GtTreeView::expandAllItem() { expandOrCollapseAll(true); }

void GtTreeView::collapseAllItem() { expandOrCollapseAll(false); }

void GtTreeView::expandOrCollapseAll(bool expand)
{
    TLDocument *doc = readyDocument();
    if (!doc || !m_host)
        return;
    if (!m_host->isGanttShown()) {
        m_host->toggleResourceRows(expand);
        return;
    }
    if (!doc->m_taskCollection)
        return;
    TLUndoStep step(doc, expand ? UndoName::ExpandAll : UndoName::CollapseAll);
    step.saveAllTasks();
    if (!toggleAll(doc, expand))
        return;
    step.commit();
    TLTaskEdits::afterFolding(doc);
    clearInterface();
    m_multiFirstRow = m_multiLastRow = -1;
    m_bandStart = m_bandEnd = QPoint();
    m_multiSelRect = QRectF();
    m_selectedRows.clear();
    m_host->edited(TLChange::History | TLChange::Spans);
}

// ---- menus ----------------------------------------------------------------------------

void GtTreeView::hideColumn()
{
    TLDocument *doc = readyDocument();
    if (!doc || m_headerColumn <= 0)
        return;
    RowColumnData::ColumnData *entry = doc->m_rowColumn->getColumnDataByColumn(m_headerColumn);
    if (!entry)
        return;
    TLUndoStep step(doc, UndoName::ColumnHide, UndoKind::Columns);
    step.saveColumns();
    entry->IsHide = true;
    step.commit();
    m_currentColumn = -1;
    updateSceneWidth();
    doc->m_modified = true;
    viewport()->update();
    if (m_host)
        m_host->edited(TLChange::Columns);
}

void GtTreeView::custColumn()
{
    if (m_host)
        m_host->showColumns();
}

void GtTreeView::showTreeMenu()
{
    if (m_host)
        m_host->edited(TLChange::Shown);
}

void GtTreeView::hideTreeMenu() { clearSelMutiData(); }

void GtTreeView::updateResourcesMenu()
{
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
            action->setData(i);
            action->setChecked(shown.contains(sheet.at(i)->Name));
        }
    }
    m_resourcesMenu->addSeparator();
    m_resourcesMenu->addAction(m_actEditResources);
}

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
    const bool add = !action->isChecked();
    if (!add && m_resourcesEdit->text().isEmpty())
        return;
    // Undoable with the roll-ups it causes in the summaries above.
    TLUndoStep step(doc, UndoName::TaskResource, UndoKind::AllTasks);
    step.saveAllTasks();
    task->DurationSecs = TLTaskInfo::durationSecs(doc, task->Start, task->Finish, task->DurationUnits);
    action->setChecked(add);
    task->addOrDelResourceByName(doc, name, add);
    task->updateParentResources(doc, true);
    {
        QStringList parts;
        for (const QString &part : m_resourcesEdit->text().split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            if (part.trimmed() != name)
                parts.append(part.trimmed());
        }
        if (add)
            parts.append(name);
        m_resourcesEdit->setText(parts.join(QStringLiteral("; ")));
    }
    step.commit();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(TLChange::Resources);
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
    m_copiedTaskIds = doc->m_clipboard.m_topTaskIDs;
    // Nothing changed, but the marked rows are drawn anew with the bars laid out as after
    // every command of the clipboard.
    if (m_host)
        m_host->edited(TLChange::Spans);
}

void GtTreeView::cut()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    hideEditors();
    TLUndoStep step(doc, UndoName::Cut, UndoKind::AllTasks);
    step.saveAllTasks();
    QList<int> rows = m_selectedRows;
    // The rows go with the tasks below them: the summaries above the rows are all it changes.
    TLOutlineTouch touched;
    for (int row : qAsConst(rows))
        touched.before(doc, doc->getTaskInfoByRow(row));
    doc->m_clipboard.cut(rows);
    m_copiedTaskIds = doc->m_clipboard.m_topTaskIDs;
    const unsigned int changes = TLTaskEdits::afterOutline(doc, {}, touched);
    step.commit();
    clearSelMutiData();
    outRowSetLastRow();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(changes | TLChange::Spans);
}

void GtTreeView::paste()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    TLUndoStep step(doc, UndoName::Paste, UndoKind::AllTasks);
    step.saveAllTasks();
    doc->m_clipboard.m_topTaskIDs = m_copiedTaskIds;
    doc->m_clipboard.paste(m_currentRow, m_currentColumn);
    // The paste merges resources by name and repairs what the pasted outline and links
    // break: it cannot say which summaries that reaches, so every one is rolled up.
    const unsigned int changes = TLTaskEdits::afterOutline(doc);
    step.commit();
    doc->m_modified = true;
    if (m_host)
        m_host->edited(changes | TLChange::Spans);
}
