/*
 * Decides which ribbon commands can be used and which carry a check mark, from the current
 * document, the selected grid rows and the bits of a mask. updateUIBtnStatus is the full refresh:
 * it reads the selection and the current row once and hands them to the row helpers, which ask the
 * document about those rows and switch actions found by caption in m_actions. Several commands are
 * set more than once in a pass, so a later step overrules an earlier one and the order of the
 * calls is part of the result. The view switches also call some of the helpers directly.
 */
#include "shell/mainwindow.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "ribbonkit/ribbongroup.h"

#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStackedWidget>

// The caption is the key in m_actions, so it stays untranslated. A key without an action gives a
// null pointer and is passed over silently: a caption spelled differently here than at creation
// leaves its command untouched.
void MainWindow::enable(const char *caption, bool on)
{
    if (QAction *act = m_actions.value(QLatin1String(caption)))
        act->setEnabled(on);
}

void MainWindow::enableAll(const QStringList &captions, bool on)
{
    for (const QString &caption : captions) {
        if (QAction *act = m_actions.value(caption))
            act->setEnabled(on);
    }
}

// An open cell editor counts as a change although m_modified is not set yet, so Save is already
// available while the user is still typing. Without a document the answer is false.
bool MainWindow::hasSomethingToSave(const TLDocument *doc) const
{
    return doc && (doc->m_modified || (m_treeView && m_treeView->isEditingCell()));
}

namespace {

// The list is built on the first call and shared afterwards. Its texts must equal the m_actions
// keys letter for letter, including the "View/" and "Report/" prefixes that keep these buttons
// apart from others with the same caption.
const QStringList &viewAndReportButtons()
{
    static const QStringList list = { QStringLiteral("Gantt Chart"), QStringLiteral("Resource Status"),
        QStringLiteral("Working Calendar"), QStringLiteral("View/Gantt Chart"), QStringLiteral("View/Calendar"),
        QStringLiteral("View/Resource Status"), QStringLiteral("Report/Resources"), QStringLiteral("Report/Cost"),
        QStringLiteral("Report/Underway"), QStringLiteral("Report/Recent"), QStringLiteral("Report/Export"),
        QStringLiteral("Report/Critical Tasks"), QStringLiteral("Report/Delay Tasks"),
        QStringLiteral("Report/Behind Tasks"), QStringLiteral("Report/Top Level Cost"),
        QStringLiteral("Report/Resource Cost"), QStringLiteral("Report/Task Work"),
        QStringLiteral("Report/Resource Work"), QStringLiteral("Report/Task Allocation"), QStringLiteral("WaterMark") };
    return list;
}

} // namespace

// The mask selects which groups of commands are decided again; commands outside it keep their
// state. The order inside matters: the document as a whole comes first, then the selection, then
// the font buttons of the current row.
void MainWindow::updateUIBtnStatus(unsigned mask)
{
    if (!m_treeView)
        return;
    TLDocument *doc = m_currentDoc;
    refreshDocumentTab(doc);
    // Rows an undo took away hand the selection to the last row before any command reads
    // it: read as it was, the commands followed rows no longer there and went grey (and the
    // font buttons showed no task) while the grid showed a task selected.
    if (doc)
        m_treeView->outRowSetLastRow();
    QList<int> rows = m_treeView->selectedRows();
    const int cur = m_treeView->currentRow();

    // This block holds the tests of the narrower bits as well, so RowActions, IndentOutdent,
    // MoveUpDown and their like change the selection commands only when the mask also meets
    // SelectionGroups.
    if (mask & GridHost::SelectionGroups) {
        if (!doc) {
            enableAll({ QStringLiteral("Patse"), QStringLiteral("Cut"), QStringLiteral("Copy"),
                          QStringLiteral("Form Brush"), QStringLiteral("Save"), QStringLiteral("Print"),
                          QStringLiteral("Working Hours"), QStringLiteral("Add Task"), QStringLiteral("Insert Task"),
                          QStringLiteral("Add Sub Task"), QStringLiteral("Remove Task"), QStringLiteral("Outdent Task"),
                          QStringLiteral("Indent Task"), QStringLiteral("Set Baseline"), QStringLiteral("Milestone"),
                          QStringLiteral("Move Up"), QStringLiteral("Move Down"), QStringLiteral("Link"),
                          QStringLiteral("Unlink"), QStringLiteral("Insert Hyperlink"), QStringLiteral("Selected"),
                          QStringLiteral("Today"), QStringLiteral("Edit Resources"), QStringLiteral("Export PDF"),
                          QStringLiteral("Find"), QStringLiteral("Spelling Check"), QStringLiteral("Progress"),
                          QStringLiteral("Split Task"), QStringLiteral("Mobile Project"), QStringLiteral("In"),
                          QStringLiteral("Out"), QStringLiteral("Auto Zoom"), QStringLiteral("Expand"),
                          QStringLiteral("Collapse"), QStringLiteral("Outline Level"), QStringLiteral("Columns"),
                          QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Scoll to task") },
                false);
            enableAll(viewAndReportButtons(), false);
            if (m_formatFontGroup)
                m_formatFontGroup->setEnabled(false);
            if (m_homeViewGroup)
                m_homeViewGroup->setEnabled(false);
            m_treeView->setActExpandAllEnable(false);
            m_treeView->setActCollapaseAllEnable(false);
        } else {
            const bool hasTasks = !doc->taskList().isEmpty();
            enableAll({ QStringLiteral("Print"), QStringLiteral("Find"), QStringLiteral("Export PDF"),
                          QStringLiteral("Selected"), QStringLiteral("Today"), QStringLiteral("Insert Hyperlink") },
                hasTasks);
            // An empty document offers no Save here, even when it is marked as modified.
            enable("Save", hasTasks && hasSomethingToSave(doc));
            if (hasTasks) {
                if (TLTaskInfo *task = doc->getTaskInfoByRow(cur)) {
                    const QList<int> sizes = QFontDatabase::standardSizes();
                    // The position in Qt's standard size list is used directly as the index in the
                    // box, so the box must list those sizes in the same order. Size 12 is the
                    // seventh entry and gives index 6; size 13 is not in the list, so indexOf
                    // returns -1 and the index becomes the length of the list.
                    const int at = sizes.indexOf(task->Font.pointSize());
                    // Blocked so that showing the task's size is not taken for the user choosing
                    // one.
                    const QSignalBlocker block(m_fontSizeBox);
                    m_fontSizeBox->setCurrentIndex(at >= 0 ? at : sizes.size());
                    // A first answer from the current row alone. The steps below can still turn
                    // Split Task off, for an empty selection or because of another selected row.
                    enable("Split Task", !task->isParent());
                }
            }

            if (rows.isEmpty()) {
                enableAll(
                    { QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Form Brush"),
                        QStringLiteral("Progress"), QStringLiteral("Split Task"), QStringLiteral("Scoll to task") },
                    false);
                // RowActions covers all row commands at once. The single bits after it let a
                // caller refresh just one pair or one button, and repeat part of this work
                // harmlessly when both are set.
                if (mask & GridHost::RowActions)
                    enableAll(
                        { QStringLiteral("Add Sub Task"), QStringLiteral("Remove Task"), QStringLiteral("Outdent Task"),
                            QStringLiteral("Indent Task"), QStringLiteral("Milestone"), QStringLiteral("Move Up"),
                            QStringLiteral("Move Down"), QStringLiteral("Insert Hyperlink"), QStringLiteral("Expand"),
                            QStringLiteral("Collapse") },
                        false);
                if (mask & GridHost::IndentOutdent)
                    enableAll({ QStringLiteral("Outdent Task"), QStringLiteral("Indent Task") }, false);
                if (mask & GridHost::MilestoneAction)
                    enable("Milestone", false);
                if (mask & GridHost::MoveUpDown)
                    enableAll({ QStringLiteral("Move Up"), QStringLiteral("Move Down") }, false);
                if (mask & GridHost::ExpandCollapseSelected)
                    enableAll({ QStringLiteral("Expand"), QStringLiteral("Collapse") }, false);
                // The resource view's own selection decides there; its view is still to come.
                enable("Selected", false);
            } else {
                enableAll({ QStringLiteral("Copy"), QStringLiteral("Cut"), QStringLiteral("Form Brush"),
                              QStringLiteral("Selected"), QStringLiteral("Insert Hyperlink"),
                              QStringLiteral("Scoll to task") },
                    true);
                if (mask & GridHost::RowActions) {
                    enableAll({ QStringLiteral("Add Sub Task"), QStringLiteral("Remove Task") }, true);
                    // The helpers take the list by reference and run one after another on the same
                    // local copy of the selection, so a change made to it by one of them would
                    // reach the next.
                    setActUpOrDeEnableByRowList(rows);
                    setActMoveUpEnableByRowList(rows);
                    setActMoveDownEnableByRowList(rows);
                    setActExpAndCollEnableByRowList(rows);
                    setActMilestoneEnableByRowList(rows);
                    setActSplitEnableByRowList(rows);
                }
                if (mask & GridHost::IndentOutdent)
                    setActUpOrDeEnableByRowList(rows);
                if (mask & GridHost::MilestoneAction)
                    setActMilestoneEnableByRowList(rows);
                if (mask & GridHost::MoveUpDown) {
                    setActMoveUpEnableByRowList(rows);
                    setActMoveDownEnableByRowList(rows);
                }
                if (mask & GridHost::ExpandCollapseSelected)
                    setActExpAndCollEnableByRowList(rows);
            }
            // A link needs two ends: one selected row leaves both commands off, two or more turn
            // them on.
            if (mask & GridHost::MultiRowActions)
                enableAll({ QStringLiteral("Link"), QStringLiteral("Unlink") }, rows.size() >= 2);
            // These commands need a document but no selected row. Progress is among them, and
            // updateFontBtnByRow further down settles it by the current row's task whenever its
            // bits are in the mask.
            if (mask & GridHost::DocumentActions) {
                enableAll(
                    { QStringLiteral("Working Hours"), QStringLiteral("Add Task"), QStringLiteral("Insert Task"),
                        QStringLiteral("Edit Resources"), QStringLiteral("Spelling Check"),
                        QStringLiteral("Outline Level"), QStringLiteral("Progress"), QStringLiteral("Mobile Project"),
                        QStringLiteral("Auto Zoom"), QStringLiteral("Columns") },
                    true);
                m_treeView->setActExpandAllEnable(true);
                m_treeView->setActCollapaseAllEnable(true);
                if (m_formatFontGroup)
                    m_formatFontGroup->setEnabled(true);
                // The zoom limits are read only while view kind 0 is shown, the one showGanttView
                // switches to.
                if (m_viewKind == 0)
                    updateActZoom();
                if (QAction *zoom = action(QStringLiteral("Auto Zoom"))) {
                    // Only the mark follows the document: no zoom may run from here.
                    const QSignalBlocker block(zoom);
                    zoom->setChecked(doc->m_autoZoom);
                }
            }
            enableAll(viewAndReportButtons(), true);
            enable("Set Baseline", true);
            if (m_homeViewGroup)
                m_homeViewGroup->setEnabled(true);
        }
    }

    // Outside the block above, so undo, redo and Save are also refreshed for a mask without
    // SelectionGroups. Both this step and the font step cope with a missing document, which is why
    // neither tests for one first.
    if (mask & (GridHost::RowActions | GridHost::UndoRedoCell)) {
        updateUndoOrRedoBtn();
        m_treeView->setClickMutiRowActive();
        if (doc)
            enable("Print", !doc->taskList().isEmpty());
    }
    if (mask & (GridHost::FontButtons | GridHost::RowActions))
        updateFontBtnByRow(cur);
    updateDockingPages();
}

// Switches the task commands together with the whole view group of the Home tab. When
// updateUIBtnStatus reaches it through the outdent and indent helper, Set Baseline and that group
// are turned on again at the end of the same block, while the other commands stay off.
void MainWindow::setGtTreeActEnable(bool on)
{
    enableAll({ QStringLiteral("Add Sub Task"), QStringLiteral("Remove Task"), QStringLiteral("Outdent Task"),
                  QStringLiteral("Indent Task"), QStringLiteral("Milestone"), QStringLiteral("Progress"),
                  QStringLiteral("Set Baseline"), QStringLiteral("Scoll to task") },
        on);
    if (m_homeViewGroup)
        m_homeViewGroup->setEnabled(on);
}

// Judges only the topmost tasks of the selection, since subtasks move along with their parent. The
// ribbon actions and the tree view's own upgrade and degrade actions are set to the same answers,
// so both places must be changed together.
void MainWindow::setActUpOrDeEnableByRowList(QList<int> &rows)
{
    TLDocument *doc = m_currentDoc;
    if (!doc || !m_treeView)
        return;
    // The list of topmost ids is a side result kept in the document's clipboard object, so each
    // call replaces what the previous one left in m_topTaskIDs.
    doc->m_clipboard.topTaskListByMultiRow(rows);
    const QList<unsigned int> ids = doc->m_clipboard.m_topTaskIDs;
    if (ids.isEmpty()) {
        setGtTreeActEnable(false);
        m_treeView->setActUpgradeEnable(false);
        m_treeView->setActDegradedEnable(false);
        return;
    }
    bool canOutdent = false;
    bool canIndent = false;
    for (unsigned int id : ids) {
        TLTaskInfo *task = doc->getTaskInfoByID(id);
        if (!task)
            continue;
        TLTaskInfo *before = doc->getPreTaskInfoByTaskInfo(task);
        // A task with nothing before it can move neither way. The buttons are switched off right
        // here because the early return after the loop leaves them as they are when no id sets a
        // flag.
        if (!before) {
            enableAll({ QStringLiteral("Outdent Task"), QStringLiteral("Indent Task") }, false);
            m_treeView->setActUpgradeEnable(false);
            m_treeView->setActDegradedEnable(false);
            canOutdent = canIndent = false;
            continue;
        }
        // A task with a parent can be moved out. It can be moved in unless the task before it is
        // its own parent, since a first child has no sibling above to go under. With ParentID 5
        // and ID 5 before it, only outdent is possible; with ID 7 before it, both are; with
        // ParentID 0, only indent.
        if (task->ParentID != 0)
            canOutdent = true;
        if (task->ParentID == 0 || task->ParentID != before->ID)
            canIndent = true;
    }
    // Each task that has one before it sets at least one flag, so both are false only when no id
    // led to such a task.
    if (!canOutdent && !canIndent)
        return;
    enable("Outdent Task", canOutdent);
    enable("Indent Task", canIndent);
    m_treeView->setActUpgradeEnable(canOutdent);
    m_treeView->setActDegradedEnable(canIndent);
}

// One movable row is enough to offer the command for the whole selection, and the document is not
// asked again once one is found. An empty list gives false. The tree view is used without a test,
// so it must exist, as it does when updateUIBtnStatus calls.
void MainWindow::setActMoveUpEnableByRowList(QList<int> &rows)
{
    if (!m_currentDoc)
        return;
    bool can = false;
    for (int row : rows)
        can = can || m_currentDoc->isCanMoveUp(row);
    enable("Move Up", can);
    m_treeView->setActMoveUpEnable(can);
}

// The counterpart of setActMoveUpEnableByRowList, with the same rules; the two answers are
// independent, so both commands can be on at once.
void MainWindow::setActMoveDownEnableByRowList(QList<int> &rows)
{
    if (!m_currentDoc)
        return;
    bool can = false;
    for (int row : rows)
        can = can || m_currentDoc->isCanMoveDown(row);
    enable("Move Down", can);
    m_treeView->setActMoveDownEnable(can);
}

void MainWindow::setActExpAndCollEnableByRowList(QList<int> &rows)
{
    if (!m_currentDoc)
        return;
    bool expand = false;
    bool collapse = false;
    for (int row : rows) {
        TLTaskInfo *task = m_currentDoc->getTaskInfoByRow(row);
        if (!task || !task->isParent())
            continue;
        // IsToggler set means the parent is offered for expanding, so it marks a folded row. A
        // selection with one folded and one open parent turns on both commands; rows without
        // subtasks count for neither.
        if (task->IsToggler)
            expand = true;
        else
            collapse = true;
    }
    enable("Expand", expand);
    enable("Collapse", collapse);
}

// One selected task without subtasks is enough to enable the command, but the check mark speaks
// for the current row alone.
void MainWindow::setActMilestoneEnableByRowList(QList<int> &rows)
{
    if (!m_currentDoc || !m_treeView)
        return;
    bool any = false;
    for (int row : rows) {
        TLTaskInfo *task = m_currentDoc->getTaskInfoByRow(row);
        any = any || (task && !task->isParent());
    }
    QAction *act = action(QStringLiteral("Milestone"));
    if (!act)
        return;
    act->setEnabled(any);
    const int cur = m_treeView->currentRow();
    // A current row outside the selection shows no mark, so the button does not report a task that
    // the command would not touch. If the row has no task, the mark stays as it was.
    if (rows.isEmpty() || !rows.contains(cur))
        act->setChecked(false);
    else if (TLTaskInfo *task = m_currentDoc->getTaskInfoByRow(cur))
        act->setChecked(task->Milestone);
}

// For a selection this helper only ever turns the command off. Turning it on is left to the
// caller, which has already done so from the current row, so it must run after that step.
void MainWindow::setActSplitEnableByRowList(QList<int> &rows)
{
    if (!m_currentDoc || !m_treeView)
        return;
    if (rows.isEmpty()) {
        enable("Split Task", true);
        return;
    }
    for (int row : rows) {
        TLTaskInfo *task = m_currentDoc->getTaskInfoByRow(row);
        // One unsuitable row blocks the whole selection: a parent, a milestone, or a task that
        // already has two entries in SplitPointList. With one entry the task can still be split.
        if (task && (task->isParent() || task->Milestone || task->SplitPointList.size() >= 2)) {
            enable("Split Task", false);
            return;
        }
    }
}

// Switches the commands that depend on which view is shown. updateUIBtnStatus sets Find and
// Progress too, so the place of this call before or after a refresh decides which answer stays.
void MainWindow::setChangeViewBtn(bool on)
{
    enableAll({ QStringLiteral("Add Task"), QStringLiteral("Insert Task"), QStringLiteral("Find"),
                  QStringLiteral("Spelling Check"), QStringLiteral("Progress") },
        on);
}

// Signals are not blocked here, unlike in updateUIBtnStatus, so whatever listens to the action's
// toggled signal runs when the mark changes.
void MainWindow::setAutoZoomChecked(bool on)
{
    if (QAction *act = action(QStringLiteral("Auto Zoom")))
        act->setChecked(on);
}

void MainWindow::updateUndoOrRedoBtn()
{
    TLDocument *doc = m_currentDoc;
    if (!doc) {
        enableAll({ QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Save") }, false);
        return;
    }
    enable("Undo", !doc->m_actionManager.m_undoStack.isEmpty());
    enable("Redo", !doc->m_actionManager.m_redoStack.isEmpty());
    enable("Save", hasSomethingToSave(doc));
}

// Shows the font of the task in the given row. Without a document or a task the controls are
// disabled and a default QFont fills them, so nothing of the previous task stays visible.
void MainWindow::updateFontBtnByRow(int row)
{
    QFont font;
    TLTaskInfo *task = m_currentDoc ? m_currentDoc->getTaskInfoByRow(row) : nullptr;
    if (task)
        font = task->Font;
    m_fontFamilyBox->setEnabled(task);
    m_fontSizeBox->setEnabled(task);
    enableAll({ QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Underline"),
                  QStringLiteral("Strikethrough"), QStringLiteral("Plus"), QStringLiteral("Minus"),
                  QStringLiteral("Progress") },
        task);
    // Split Task is only switched off here. That a task exists does not make it splittable, so
    // enabling it is left to the row checks.
    if (!task)
        enable("Split Task", false);
    updateColorButtons(task);
    // The boxes are filled from the document, and without the blockers each change would come back
    // as if the user had picked a font.
    const QSignalBlocker familyBlock(m_fontFamilyBox);
    const QSignalBlocker sizeBlock(m_fontSizeBox);
    m_fontFamilyBox->setCurrentText(font.family());
    // A family too long for the box shows from its first letter, as its list shows it.
    if (QLineEdit *edit = m_fontFamilyBox->lineEdit())
        edit->setCursorPosition(0);
    // Written as text and not as an index, so sizes outside the list and fractions such as 10.5
    // are shown exactly.
    m_fontSizeBox->setEditText(QString::number(font.pointSizeF()));
    // The four actions are used without a null test, so they must have been created before the
    // first refresh. Any style other than normal, oblique included, counts as italic.
    action(QStringLiteral("Bold"))->setChecked(font.weight() > 57);
    action(QStringLiteral("Italic"))->setChecked(font.style() != QFont::StyleNormal);
    action(QStringLiteral("Underline"))->setChecked(font.underline());
    action(QStringLiteral("Strikethrough"))->setChecked(font.strikeOut());
}

// A direction is closed only when unit and width are both at their limit. Unit 6 with width 80
// still allows zooming in, and only width 100 ends it; unit 0 with width 20 ends zooming out in
// the same way.
void MainWindow::updateActZoom()
{
    if (!m_currentDoc)
        return;
    const int unit = m_currentDoc->getMinorUnit();
    const int width = m_currentDoc->m_unitWidth;
    enable("In", !(unit == 6 && width == 100));
    enable("Out", !(unit == 0 && width == 20));
}
