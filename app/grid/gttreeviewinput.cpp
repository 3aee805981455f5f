/*
 * Turns mouse input on the grid into selected rows, opened cells, folded summaries and resized or
 * moved columns. A press fixes the current row and column, lets pressRowShowBtn or pressHeader act
 * on them, then rebuilds the selection and the task marks; moves only update a guide line or band,
 * and the release carries out the drag. The handlers share m_dragLineX, where 0 means no guide,
 * m_headerColumn for the column being dragged, and m_bandStart, whose y of 0 means no band. Rows,
 * band start and m_cellRect are kept in document coordinates, pointer positions and the guide line
 * in viewport coordinates, so the scroll offsets must be added or taken off exactly once.
 * Selection changes end in setClickMutiRowActive, which brings the task highlights and the active
 * task into line with m_selectedRows and m_currentRow.
 */
#include "grid/gttreeview.h"

#include "grid/gridhost.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/dialogseam.h"
#include "widgets/viewdrops.h"

#include <QAction>
#include <QCursor>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {
// The narrowest column, in pixels, that mouseMoveEvent lets the resize guide mark out.
constexpr int MinColumnWidth = 20;
} // namespace

// ---- selection ---------------------------------------------------------------------

void GtTreeView::clickMutiRow(bool multi, bool toggle, int row)
{
    if (row < 0) {
        m_selectedRows.clear();
        return;
    }
    if (!multi) {
        m_selectedRows = { row };
    } else if (toggle) {
        if (m_selectedRows.removeAll(row) > 0) {
            if (m_selectedRows.isEmpty())
                clearInterface();
        } else {
            m_selectedRows.append(row);
        }
    }
    std::sort(m_selectedRows.begin(), m_selectedRows.end());
}

// Safe to call repeatedly: it first takes back the marks of the last call, then sets new ones from
// m_selectedRows.
void GtTreeView::setClickMutiRowActive()
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    // Rows gone (an add undone at the end) hand their selection to the last row first, so
    // that the chart bands the row the grid shows selected.
    outRowSetLastRow();
    // The marks this grid set are cleared by id, not by a walk over every task. Tasks added or
    // removed since (pasted copies carry their marks), another document, or an undo or redo
    // (it gives copies back, marks and all) send the clearing over every task.
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    const quint64 historyMoves = doc->m_actionManager.historyMoves();
    if (m_marksDocument != doc || m_marksTaskCount != tasks.size() || m_marksHistoryMoves != historyMoves) {
        for (TLTaskInfo *task : tasks) {
            if (task && task->Highlighted)
                task->Highlighted = false;
        }
    } else {
        for (unsigned int id : qAsConst(m_markedIds)) {
            if (TLTaskInfo *task = doc->getTaskInfoByID(id))
                task->Highlighted = false;
        }
    }
    // Marks are remembered by task ID, not by row, because a fold or an insertion changes the rows
    // while the ID still finds the task.
    m_markedIds.clear();
    for (int row : qAsConst(m_selectedRows)) {
        if (TLTaskInfo *task = doc->getTaskInfoByRow(row)) {
            task->Highlighted = true;
            m_markedIds.append(task->ID);
        }
    }
    // This snapshot is what the next call compares against to choose between clearing by ID and
    // walking all tasks, so it must be taken after the new marks are set.
    m_marksDocument = doc;
    m_marksTaskCount = tasks.size();
    m_marksHistoryMoves = historyMoves;
    if (doc->m_taskCollection)
        doc->m_taskCollection->setTaskInfoActive(m_currentRow >= 0 ? doc->getTaskInfoByRow(m_currentRow) : nullptr);
}

// Repairs the selection after the row count shrank or a toggle removed the current row. With 10
// rows left, a selection of 8 and 11 becomes 8 and 9: row 11 is dropped and the last row, 9,
// stands in for it. Without a document or any rows it changes nothing.
void GtTreeView::outRowSetLastRow()
{
    TLDocument *doc = readyDocument();
    const int count = rowCount();
    if (!doc || count < 1)
        return;
    const int last = count - 1;
    const int before = m_selectedRows.size();
    m_selectedRows.erase(
        std::remove_if(m_selectedRows.begin(), m_selectedRows.end(), [last](int r) { return r > last; }),
        m_selectedRows.end());
    if (m_selectedRows.size() != before && !m_selectedRows.contains(last))
        m_selectedRows.append(last);
    // A band still shown is cut to the height of the rows that remain selected, or dropped once
    // the last row no longer starts below its top.
    if (m_multiSelRect.width() != 0 && m_multiSelRect.height() != 0) {
        if (doc->getRowYByRow(last, false) > m_multiSelRect.top()) {
            double height = 0.0;
            for (int row : qAsConst(m_selectedRows))
                height += doc->m_rowColumn->getRowHeightByRow(row);
            m_multiSelRect.setHeight(height);
        } else {
            m_multiSelRect = QRectF();
        }
    }
    // The current row is always one of the selected: after rows disappeared that is the
    // last row, which was added above; after a Ctrl press took the current row out, the
    // last one left. The side panel edits the current row's task, never an unselected one.
    if (!m_selectedRows.isEmpty() && !m_selectedRows.contains(m_currentRow)) {
        m_currentRow = *std::max_element(m_selectedRows.cbegin(), m_selectedRows.cend());
        // The row was chosen here and not by a press in a cell, so no column counts as current.
        m_currentColumn = -1;
    } else if (m_selectedRows.isEmpty()) {
        m_currentRow = -1;
    }
}

// The two points differ in kind: start.y() already includes the scroll offset, as mousePressEvent
// stored it, while end is a plain viewport position. An end on or above the header counts as the
// first row showing below it.
void GtTreeView::selectMutiRow(const QPoint &start, const QPoint &end)
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    m_rowCount = rowCount();
    const int last = m_rowCount - 1;
    int r1 = doc->getRowByPtY(start.y(), true);
    int r2 = end.y() > HeaderHeight ? doc->getRowByPtY(end.y() + m_vScroll, true)
                                    : doc->getRowByPtY(m_vScroll + HeaderHeight + 1, true);
    // A band drawn past the last row ends on that row. In an empty grid last is -1, so the test
    // below returns.
    r1 = qMin(r1, last);
    r2 = qMin(r2, last);
    // A band within one row is just a click: the selection and the editor its press set up must
    // stay.
    if (r1 == r2 || r1 < 0 || r2 < 0)
        return;
    hideEditors();
    m_currentColumn = -1;
    const int lo = qMin(r1, r2);
    const int hi = qMax(r1, r2);
    m_multiFirstRow = lo;
    m_multiLastRow = hi;
    m_selectedRows.clear();
    for (int row = lo; row <= hi; ++row)
        m_selectedRows.append(row);
    setClickMutiRowActive();
    // The right side of a column is columnX of its index, so the last index gives the table's full
    // width; rowTop(hi + 1) is likewise the bottom of the last row.
    m_multiSelRect = QRectF(0, rowTop(lo), int(columnX(columnCount() - 1)), rowTop(hi + 1) - rowTop(lo));
    if (m_host)
        m_host->edited(ViewChange::Selection | ViewChange::Shown);
}

// Set m_currentRow before calling: oneRow rebuilds the selection from it.
void GtTreeView::clearSelMutiData()
{
    m_multiFirstRow = -1;
    m_multiLastRow = -1;
    m_bandStart = m_bandEnd = QPoint();
    m_multiSelRect = QRectF();
    oneRow();
}

void GtTreeView::oneRow()
{
    m_selectedRows.clear();
    if (m_currentRow >= 0)
        m_selectedRows.append(m_currentRow);
}

// Appends to topRows without emptying it first. The document's clipboard does the reduction and
// leaves its result in m_topTaskIDs; it is handed a copy so that the caller's rows stay unchanged.
void GtTreeView::getTopMultiRowList(QList<int> &rows, QList<int> &topRows)
{
    TLDocument *doc = readyDocument();
    if (!doc || rows.isEmpty())
        return;
    QList<int> copy = rows;
    doc->m_clipboard.topTaskListByMultiRow(copy);
    for (unsigned int id : qAsConst(doc->m_clipboard.m_topTaskIDs))
        topRows.append(doc->getRowByTaskID(id));
}

void GtTreeView::setActiveTaskInfoByRow(int row)
{
    TLDocument *doc = readyDocument();
    if (doc && doc->m_taskCollection)
        doc->m_taskCollection->setTaskInfoActive(doc->getTaskInfoByRow(row));
}

// Moves only the current row; m_selectedRows and the task highlights are left to the caller.
void GtTreeView::pressGanttViewSelectTreeView(int row)
{
    m_currentRow = row;
    m_currentColumn = -1;
    hideEditors();
    viewport()->update();
}

// Makes the task the sole selected row, unfolding and scrolling as needed. A column beyond the
// last is brought back to the last one.
void GtTreeView::selectTask(TLTaskInfo *task, int column)
{
    TLDocument *doc = readyDocument();
    if (!doc || !task)
        return;
    if (task->HideID != 0) {
        // Hidden under collapsed summaries: open them, outermost first, as one "Expand" step.
        QList<TLTaskInfo *> parents;
        doc->parentTaskList(task, parents);
        std::reverse(parents.begin(), parents.end());
        TLTaskEdits::fold(doc, parents, false, UndoName::Expand);
        // The unfolding changes which tasks have rows, so the row numbers must be renewed before
        // getRowByTaskID is asked.
        doc->invalidateRows();
    }
    const int row = doc->getRowByTaskID(task->ID);
    if (row < 0)
        return;
    m_currentRow = row;
    m_currentColumn = qMin(column, columnCount() - 1);
    clearSelMutiData();
    setClickMutiRowActive();
    // Bring the row under the header when it is outside the viewport.
    const double top = rowTop(row) - m_vScroll;
    const double bottom = rowTop(row + 1) - m_vScroll;
    if (top < HeaderHeight || bottom > viewport()->height()) {
        if (m_host)
            m_host->edited(ViewChange::Spans);
        // rowTop includes the header's height, so taking it off puts the row directly below the
        // header.
        verticalScrollBar()->setValue(int(rowTop(row)) - HeaderHeight);
    }
    m_cellRect = QRectF(columnX(m_currentColumn - 1), rowTop(row), columnWidth(m_currentColumn),
        doc->m_rowColumn->getRowHeightByRow(row) + 1);
    if (m_host)
        m_host->edited(ViewChange::Selection | ViewChange::Spans);
}

// Relies on m_currentRow and m_currentColumn already naming the pressed cell. Returns true only
// when the press hit the toggler and the fold was done, which tells pressRowShowBtn not to open an
// editor.
bool GtTreeView::pressParentToggler(TLDocument *doc, TLTaskInfo *task, const QPoint &p)
{
    if (!doc || !task)
        return false;
    const double s = UnitUtil::dpiScale96();
    // The toggler sits 14 scaled pixels before the name. At scale 1, a task with ParentID 0 and
    // Level 1 has an indent of 18, so x0 is 4 pixels into the cell and the hit box runs from 2 to
    // 19.
    const double x0 = columnX(m_currentColumn - 1) + nameIndent(task) - 14 * s - m_hScroll;
    const double y0 = doc->getRowYByRow(m_currentRow, true) - m_vScroll + s;
    const QRectF hit(x0 - 2, y0 - 2, 12 * s + 5, 12 * s + 5);
    if (!hit.contains(p))
        return false;
    // A set IsToggler stands for a collapsed summary, so the press always asks for the opposite
    // state.
    const bool collapse = !task->IsToggler;
    TLTaskEdits::fold(doc, { task }, collapse, collapse ? UndoName::Collapse : UndoName::Expand);
    hideEditors();
    // The press had already started a band; without this the release could select rows by
    // positions from before the fold.
    m_bandStart = m_bandEnd = QPoint();
    return true;
}

// ---- mouse -------------------------------------------------------------------------

void GtTreeView::mousePressEvent(QMouseEvent *event)
{
    if (!m_host)
        return;
    if (m_skipNextPress) {
        m_skipNextPress = false;
        hideEditors();
        return;
    }
    TLDocument *doc = readyDocument();
    if (!doc)
        return;
    const QPoint p = event->pos();
    m_pressPos = p;
    m_multiSelRect = QRectF();
    m_multiFirstRow = m_multiLastRow = -1;
    // Only x is shifted: the header scrolls sideways with the columns but stays at the top of the
    // viewport.
    const int docX = p.x() + m_hScroll;
    const int edgeCol = columnFromPos(p.x(), true);
    const int underCol = columnFromPos(p.x(), false);
    const bool left = event->button() == Qt::LeftButton;
    const bool inHeader = docX > 5 && p.y() <= HeaderHeight;

    if (inHeader && left) {
        // A press in the header right of the table changes nothing, the current cell included.
        const RowColumnData::ColumnData *entry = doc->m_rowColumn->getColumnDataByColumn(underCol);
        if (!entry)
            return;
        m_customizeEdit->setEnabled(true);
        m_currentColumn = underCol;
        if (columnKind(underCol) == GridColumnKind::Customize) {
            m_customizeEdit->move(int(columnX(underCol - 1)) - m_hScroll + 2, 2);
            m_customizeEdit->setFixedSize(int(columnWidth(underCol)) - 2, HeaderHeight);
            m_customizeEdit->setText(entry->Key);
            m_customizeEdit->raise();
            m_customizeEdit->show();
        } else {
            m_customizeEdit->hide();
        }
    }

    const double tableRight = columnX(columnCount() - 1);
    if (docX > tableRight + 2) {
        // A row of -1 makes clickMutiRow below empty the selection.
        m_currentRow = m_currentColumn = -1;
        hideEditors();
        if (p.y() <= HeaderHeight && event->button() == Qt::RightButton) {
            m_actHideColumn->setEnabled(false);
            DialogSeam::execMenu(m_headerMenu, event->globalPos());
        }
    } else if (inHeader) {
        pressHeader(event, p, edgeCol, underCol);
    } else {
        // Holding y in document coordinates keeps the band's start on its row if the grid scrolls
        // during the drag.
        m_bandStart = m_bandEnd = QPoint(p.x(), p.y() + m_vScroll);
        m_currentColumn = underCol;
        if (m_currentColumn < 0)
            hideEditors();
        m_currentRow = doc->getRowByPtY(p.y() + m_vScroll, false);
        pressRowShowBtn(event, doc->getTaskInfoByRow(m_currentRow), false);
    }

    // The comparison is exact, so Ctrl together with another modifier counts as a plain press.
    // After a header press m_currentRow is still the earlier row, and a plain press narrows the
    // selection to it.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    clickMutiRow(ctrl, ctrl && left, m_currentRow);
    setClickMutiRowActive();
    // The commands follow the press before a menu opens on it; the views after it closed.
    m_host->edited(ViewChange::Selection);

    const bool body = !inHeader && docX <= tableRight + 2;
    // Looked up afresh because setClickMutiRowActive may have moved m_currentRow to another
    // selected row; it then also sets m_currentColumn to -1, and neither menu below opens.
    TLTaskInfo *task = body ? doc->getTaskInfoByRow(m_currentRow) : nullptr;
    if (body && event->button() == Qt::RightButton && m_currentColumn >= 0)
        runTreeMenu(task);
    if (body && left && task && columnKind(m_currentColumn) == GridColumnKind::Hyperlinks)
        showHyperlinkPopup(task, p);

    m_host->edited(ViewChange::Spans);
    m_isSplitMode = false;
    m_host->setMyCursor(QCursor(Qt::ArrowCursor));
    QGraphicsView::mousePressEvent(event);
}

// Prepares one of two drags: a left press near a column's edge starts a resize by setting
// m_dragLineX, and one elsewhere on a column starts a move. A right press starts neither. The
// first column, index 0, gets no header menu.
void GtTreeView::pressHeader(QMouseEvent *event, const QPoint &p, int edgeCol, int underCol)
{
    const bool left = event->button() == Qt::LeftButton;
    if (edgeCol >= 0) {
        m_headerColumn = m_currentColumn = edgeCol;
        m_dragLineX = left ? p.x() : 0.0;
    } else if (underCol >= 0) {
        m_headerColumn = underCol;
        m_isMovingColumn = left;
    }
    hideEditors();
    if (event->button() == Qt::RightButton && m_headerColumn > 0) {
        m_actHideColumn->setEnabled(true);
        DialogSeam::execMenu(m_headerMenu, event->globalPos());
    }
}

void GtTreeView::runTreeMenu(TLTaskInfo *task)
{
    const bool has = task != nullptr;
    m_actRemoveTask->setEnabled(has);
    m_actRollToSelected->setEnabled(has);
    m_actInsertHyperlink->setEnabled(has);
    m_actMilestone->setEnabled(has && !task->isParent());
    m_actMilestone->setChecked(has && task->Milestone);
    // With a task, these four keep the state they already have; only the case without a task is
    // settled here.
    if (!has) {
        m_actIndent->setEnabled(false);
        m_actOutdent->setEnabled(false);
        m_actMoveUp->setEnabled(false);
        m_actMoveDown->setEnabled(false);
    }
    DialogSeam::execMenu(m_treeMenu, QCursor::pos());
}

void GtTreeView::mouseMoveEvent(QMouseEvent *event)
{
    TLDocument *doc = readyDocument();
    if (!doc || !m_host) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const int x = event->pos().x();
    const int docX = x + m_hScroll;
    const double oldLine = m_dragLineX;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    if (m_dragLineX != 0.0 && !m_isMovingColumn) {
        const double left = columnX(m_headerColumn - 1) - m_hScroll;
        // With the column's left edge at 100, a pointer at 90 holds the guide at 120. On the other
        // side it stops 5 pixels inside the view.
        if (x <= left + MinColumnWidth)
            m_dragLineX = left + MinColumnWidth;
        else if (x < width())
            m_dragLineX = x;
        else
            m_dragLineX = width() - 5;
        cursor = Qt::SplitHCursor;
    } else if (!m_isMovingColumn && docX > 5 && event->pos().y() <= HeaderHeight && columnFromPos(x, true) >= 0) {
        cursor = Qt::SplitHCursor;
    }

    if (docX > 5 && m_isMovingColumn) {
        cursor = Qt::SizeAllCursor;
        int c = columnFromPos(x, false);
        if (c >= 0 && c < columnCount() && c != m_headerColumn) {
            // The guide marks the gap nearest the pointer: over the left half of a column it is
            // the gap before it, so the column to the left supplies the boundary.
            if (docX < int(columnX(c - 1) + columnWidth(c) / 2) && c > 0)
                --c;
            const double boundary = columnX(c) - m_hScroll;
            if (boundary >= 0 && boundary <= width() && docX > columnX(0)) {
                m_dragLineX = boundary;
                // The target is the index after the move. Column 1 dropped behind column 3 becomes
                // 3, since the columns between shift left; column 4 dropped behind column 1
                // becomes 2.
                m_moveTargetColumn = m_headerColumn > c ? c + 1 : c;
            } else {
                m_dragLineX = 0.0;
                m_moveTargetColumn = -1;
            }
        }
    }
    if (m_bandStart.y() != 0)
        m_bandEnd = event->pos();
    if (m_isSplitMode)
        cursor = Qt::SplitHCursor;
    m_host->setMyCursor(QCursor(cursor));
    // The painting does not follow a passing pointer: only a drag guide or band moves with it.
    if (m_dragLineX != 0.0 || oldLine != 0.0 || m_bandStart.y() != 0)
        viewport()->update();
    QGraphicsView::mouseMoveEvent(event);
}

void GtTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    TLDocument *doc = readyDocument();
    if (!doc || !m_host) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // Both operations read the drag fields, so these are reset only afterwards.
    if (m_dragLineX != 0.0 && m_headerColumn >= 0 && !m_isMovingColumn)
        resizeColumn();
    if (m_isMovingColumn) {
        moveColumn();
        m_host->setMyCursor(QCursor(Qt::ArrowCursor));
    }
    m_isMovingColumn = false;
    m_moveTargetColumn = -1;
    m_dragLineX = 0.0;
    m_headerColumn = -1;
    if (m_bandStart.y() != 0)
        selectMutiRow(m_bandStart, event->pos());
    m_bandStart = m_bandEnd = QPoint();
    viewport()->update();
    QGraphicsView::mouseReleaseEvent(event);
}

void GtTreeView::resizeColumn()
{
    TLDocument *doc = readyDocument();
    RowColumnData::ColumnData *entry = doc ? doc->m_rowColumn->getColumnDataByColumn(m_headerColumn) : nullptr;
    if (!entry)
        return;
    if (m_customizeEdit->isVisible())
        m_customizeEdit->hide();
    // The guide and this edge are both viewport positions, so the scroll offset cancels out in the
    // width.
    const double left = columnX(m_headerColumn - 1) - m_hScroll;
    const double width = m_dragLineX - left;
    if (width == entry->Width)
        return;
    TLUndoStep step(doc, UndoName::ColumnSize, UndoKind::Columns);
    // The old columns must be saved before the width is written, or undo would have nothing to go
    // back to.
    step.saveColumns();
    entry->Width = width;
    step.commit(TLChange::Columns);
    // A current cell to the right of the resized column shifts sideways, while the resized
    // column's own cell only changes width; cells to the left are unaffected.
    if (m_currentColumn > m_headerColumn) {
        m_cellRect.moveLeft(columnX(m_currentColumn - 1));
        m_cellRect.setWidth(columnWidth(m_currentColumn));
    } else if (m_currentColumn == m_headerColumn) {
        m_cellRect.setWidth(width);
    }
    updateSceneWidth();
}

void GtTreeView::moveColumn()
{
    TLDocument *doc = readyDocument();
    // A target of -1 or a guide at 0 means the drag never reached a valid gap. The first column
    // itself cannot be moved.
    if (!doc || m_dragLineX == 0.0 || m_moveTargetColumn < 0 || m_headerColumn <= 0)
        return;
    // The first column stays first: nothing moves before it.
    const int target = qMax(m_moveTargetColumn, 1);
    // Leaving before the step is created keeps a drop in the old place out of the undo history.
    if (target == m_headerColumn || !doc->m_rowColumn->getColumnDataByColumn(target))
        return;
    TLUndoStep step(doc, UndoName::ColumnMove, UndoKind::Columns);
    step.saveColumns();
    doc->m_rowColumn->moveColumnDataList(m_headerColumn, target);
    step.commit(TLChange::Columns);
}

// ---- drag and drop ----------------------------------------------------------------------

void GtTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!ViewDrops::acceptMove(event))
        QGraphicsView::dragMoveEvent(event);
}

void GtTreeView::dropEvent(QDropEvent *event)
{
    // The event is accepted only when the host reports that it took the drop; otherwise the base
    // class decides.
    if (m_host && m_host->drop(event))
        event->accept();
    else
        QGraphicsView::dropEvent(event);
}
