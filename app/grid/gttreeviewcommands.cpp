// The row commands and the keyboard: each command is one undo step of the current document.
#include "grid/gridhost.h"
#include "grid/gttreeview.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "widgets/doublespinbox.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>

// The document announced the rows' change as the step was committed; what the grid moved
// after it is the current row and the selection.
void GtTreeView::afterRowCommand()
{
    if (m_host)
        m_host->edited(ViewChange::Selection);
}

void GtTreeView::addTask()
{
    TLDocument *doc = readyDocument();
    // A row command leaves the cell: what its editor holds goes in first, as its own step.
    if (!doc || !doc->m_taskCollection || !finishEditing())
        return;
    m_currentColumn = 1;
    if (!TLTaskEdits::addTask(doc))
        return;
    m_currentRow = rowCount() - 1;
    clearSelMutiData();
    setClickMutiRowActive();
    afterRowCommand();
    updataItem(m_currentRow, m_currentColumn, true);
}

void GtTreeView::insertTask()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection || !finishEditing())
        return;
    m_currentRow = qMax(m_currentRow, 0);
    if (m_currentColumn < 0)
        m_currentColumn = 1;
    if (!TLTaskEdits::insertTask(doc, m_currentRow))
        return;
    clearSelMutiData();
    updateControlText(m_currentRow);
    afterRowCommand();
    updataItem(m_currentRow, m_currentColumn, true);
}

void GtTreeView::addSubTask()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection || !doc->getTaskInfoByRow(qMax(m_currentRow, 0)))
        return;
    if (!finishEditing())
        return;
    m_currentRow = qMax(m_currentRow, 0);
    if (m_currentColumn < 0)
        m_currentColumn = 1;
    if (!TLTaskEdits::addSubTask(doc, m_currentRow))
        return;
    // The deeper outline needs room; widened after the step, so undo keeps the width.
    if (RowColumnData::ColumnData *first = doc->m_rowColumn->getColumnDataByColumn(1)) {
        if (columnX(1) <= width() - 450)
            first->Width += 11;
    }
    ++m_currentRow;
    clearSelMutiData();
    updateControlText(m_currentRow);
    // The widened column as well.
    if (m_host)
        m_host->edited(ViewChange::Selection | ViewChange::Spans);
    updataItem(m_currentRow, m_currentColumn, true);
}

void GtTreeView::removeTask()
{
    TLDocument *doc = readyDocument();
    if (!doc || !doc->m_taskCollection || m_currentRow < 0)
        return;
    const int lastRow = rowCount() - 1;
    if (!TLTaskEdits::removeTasks(doc, m_selectedRows))
        return;
    if (m_currentRow == lastRow || m_currentRow >= rowCount())
        m_currentRow = rowCount() - 1;
    updateControlText(m_currentRow);
    clearSelMutiData();
    setClickMutiRowActive();
    afterRowCommand();
}

void GtTreeView::indentTask()
{
    TLDocument *doc = readyDocument();
    if (!doc || !finishEditing())
        return;
    QList<int> topRows;
    getTopMultiRowList(m_selectedRows, topRows);
    if (!TLTaskEdits::indent(doc, topRows))
        return;
    outRowSetLastRow();
    setClickMutiRowActive();
    afterRowCommand();
}

void GtTreeView::outdentTask()
{
    TLDocument *doc = readyDocument();
    if (!doc || !finishEditing())
        return;
    QList<int> topRows;
    getTopMultiRowList(m_selectedRows, topRows);
    if (!TLTaskEdits::outdent(doc, topRows))
        return;
    setClickMutiRowActive();
    afterRowCommand();
}

// The selection follows the rows that moved; a move that moved no row records nothing.
void GtTreeView::moveRows(bool up)
{
    TLDocument *doc = readyDocument();
    if (!doc || !finishEditing())
        return;
    QList<int> moved;
    if (!TLTaskEdits::moveRows(doc, m_selectedRows, up, &moved))
        return;
    m_selectedRows = moved;
    m_currentRow = moved.first();
    m_multiSelRect.setHeight(0);
    afterRowCommand();
}

void GtTreeView::moveUp() { moveRows(true); }

void GtTreeView::moveDown() { moveRows(false); }

// ---- keys ---------------------------------------------------------------------------------

void GtTreeView::keyPressEvent(QKeyEvent *event)
{
    if (!m_host) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // A modifier pressed alone, such as the Shift of a capital letter typed into an open
    // editor, reaches the grid unhandled: it must neither move the current cell nor take
    // the focus from the editor.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr
        || key == Qt::Key_Meta || key == Qt::Key_CapsLock || key == Qt::Key_NumLock) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers() | event->modifiers();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (mods & Qt::ControlModifier) {
        const bool command = key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Down
            || enter || key == Qt::Key_Home || key == Qt::Key_End;
        // A row command leaves the cell: what its editor holds goes in first.
        if (command && !finishEditing())
            return;
        if (key == Qt::Key_Right)
            indentTask();
        else if (key == Qt::Key_Left)
            outdentTask();
        else if (key == Qt::Key_Up && (mods & ~Qt::KeypadModifier) == Qt::ControlModifier)
            moveUp();
        else if (key == Qt::Key_Down)
            moveDown();
        else if (enter)
            addSubTask();
        else if (key == Qt::Key_Home || key == Qt::Key_End)
            goToRow(key == Qt::Key_Home ? 0 : rowCount() - 1);
        return;
    }
    if (key == Qt::Key_Space) {
        enterToEditTask();
    } else if (key == Qt::Key_F2) {
        editCellAtEnd();
    } else if (enter) {
        // One editor shows at a time; the one shown takes Return even when the focus moved
        // elsewhere, rather than a new task being added under it.
        if (shownCellEditor()) {
            finishEditing();
        } else if (m_customizeEdit->isVisible()) {
            customizeEdit();
            m_customizeEdit->hide();
        } else {
            addTask();
        }
    } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        removeTask();
    } else if (!keyPress(event)) {
        QGraphicsView::keyPressEvent(event);
    }
}

bool GtTreeView::keyPress(QKeyEvent *event)
{
    TLDocument *doc = readyDocument();
    if (!doc)
        return false;
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow) {
        // Leaving the cell ends its edit as Return does; a refused value keeps the editor
        // and the cell.
        if (!finishEditing())
            return true;
        m_multiSelRect = QRectF();
        m_selectedRows.clear();
    }
    const int rows = rowCount();
    const int columns = columnCount();
    int row = m_currentRow;
    int column = m_currentColumn;
    switch (key) {
    case Qt::Key_Insert:
        insertTask();
        break;
    case Qt::Key_Left:
        if (column <= 1) {
            column = columns - 1;
            row = row <= 0 ? rows - 1 : row - 1;
        } else {
            --column;
        }
        break;
    case Qt::Key_Up:
        row = row <= 0 ? rows - 1 : row - 1;
        break;
    case Qt::Key_Right:
        column = column < 0 ? 1 : column + 1;
        if (column >= columns) {
            column = 1;
            row = row + 1 >= rows ? 0 : row + 1;
        }
        break;
    case Qt::Key_Down:
        row = row + 1 >= rows ? 0 : row + 1;
        break;
    default:
        break;
    }
    if (key == Qt::Key_Insert)
        row = m_currentRow, column = m_currentColumn;
    // The "ID" column is never current from the keyboard.
    column = qMax(column, 1);
    row = qMax(row, 0);
    if (rows == 0)
        return arrow;
    const QString typed = event->text();
    const bool typing = !typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    clickMutiRow(false, false, row);
    setClickMutiRowActive();
    updataItem(row, column, false);
    // No key that ends here moves a bar: an arrow only moves the current cell, Insert is a
    // step that announced what it moved, typing only opens an editor, and the rest (Page
    // Down, Home, End …) scroll or do nothing. Laying every bar out again made each such key
    // cost as much as a reschedule, a third of a second at a million tasks.
    if (m_host)
        m_host->edited(ViewChange::Selection | ViewChange::Shown);
    setFocus(Qt::OtherFocusReason);
    if (typing) {
        pressRowShowBtn(nullptr, doc->getTaskInfoByRow(m_currentRow), true);
        startTyping(event);
        setClickMutiRowActive();
        if (m_host)
            m_host->edited(ViewChange::Shown | ViewChange::Selection | ViewChange::History);
    }
    return arrow;
}

void GtTreeView::goToRow(int row)
{
    if (!readyDocument() || row < 0 || row >= rowCount())
        return;
    hideEditors();
    m_multiSelRect = QRectF();
    clickMutiRow(false, false, row);
    updataItem(row, qMax(m_currentColumn, 1), false);
    // As an arrow does: the current cell moves and the views scroll to it, nothing is laid
    // out again, which at ten thousand tasks kept the screen busy for seconds after a key.
    if (m_host)
        m_host->edited(ViewChange::Selection | ViewChange::Shown);
    setFocus(Qt::OtherFocusReason);
}

void GtTreeView::tabAlongRow(bool back)
{
    if (!finishEditing())
        return;
    const int rows = rowCount();
    if (!readyDocument() || m_currentRow < 0 || m_currentRow >= rows)
        return;
    // The "ID" column is never current from the keyboard.
    const int column = m_currentColumn < 1 ? 1 : qBound(1, m_currentColumn + (back ? -1 : 1), columnCount() - 1);
    // As an arrow does: the cell moves and comes into view, nothing is laid out again.
    m_multiSelRect = QRectF();
    updataItem(m_currentRow, column, false);
    if (m_host)
        m_host->edited(ViewChange::Selection | ViewChange::Shown);
    setFocus(Qt::OtherFocusReason);
}

void GtTreeView::keyReleaseEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers() | event->modifiers();
    if (m_host && (mods & Qt::ControlModifier) && isHaveBtnShow()) {
        if (event->key() == Qt::Key_X)
            m_host->cutSlot();
        else if (event->key() == Qt::Key_V)
            m_host->pasteSlot();
        else if (event->key() == Qt::Key_C)
            m_host->copySlot();
    }
    QGraphicsView::keyReleaseEvent(event);
}
