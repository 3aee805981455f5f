/*
 * Searches the task grid's cells for the pane's text and writes replacements back into the tasks.
 * A find walks circularly from the current cell and stops at the first other match; a single
 * replace walks forwards with the same wrap but tests the current cell first, and Replace All runs
 * once from the top row to the end. Cell text comes from the column model and is matched as plain
 * text, and a changed text goes through the edit rule for its column's kind. What those rules
 * refuse or hold back is kept in members and shown after the grid has been updated.
 */
#include "ribbon/gridsearch.h"

#include "ribbon/findreplacedialog.h"
#include "ribbon/ribbondialoghost.h"

#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"
#include "widgets/dialogseam.h"
#include "widgets/msgbox.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "document/tlopeaction.h"
#include "format/dataformat.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QMessageBox>

namespace {

// The first match at or after `from`; -1 when none.
int matchAt(const QString &text, const QString &search, int from, bool caseSensitive, bool wholeWords)
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // After a rejected match the search moves on by one character, so a later match that overlaps
    // it is still tried. For the whole word "art" in "start art", the match at 2 follows a letter
    // and is rejected; the one at 6 follows a space and ends with the text, so 6 is returned.
    for (int at = text.indexOf(search, from, sensitivity); at >= 0; at = text.indexOf(search, at + 1, sensitivity)) {
        if (!wholeWords)
            return at;
        const int end = at + search.size();
        // The edges of the text count as word boundaries. They are tested first, which keeps at()
        // within range.
        const bool freeBefore = at == 0 || !text.at(at - 1).isLetterOrNumber();
        const bool freeAfter = end >= text.size() || !text.at(end).isLetterOrNumber();
        if (freeBefore && freeAfter)
            return at;
    }
    return -1;
}

// What a replacement can change in the task it was made in; a replacement the column refuses
// (a duration of 0, a held-back percent) changes nothing and records no step.
QString taskState(const TLTaskInfo *task)
{
    // Compared as a string before and after a write. 17 significant digits tell any two different
    // doubles apart, so even a tiny change of percent counts as a change.
    return QStringList { task->Name, task->Notes, task->CustomizeColunmName, task->BaselineCost,
        QString::number(task->Priority), QString::number(task->Start), QString::number(task->Finish),
        QString::number(task->Percent, 'g', 17), QString::number(task->DurationSecs), QString::number(task->Milestone) }
        .join(QLatin1Char('\n'));
}

// Duration and progress move dates and roll-ups of other tasks, and a baseline cost rolls up
// into the summaries above: their step takes every task, so that undo gives those back too.
bool reachesOtherTasks(GridColumnKind kind)
{
    return kind == GridColumnKind::Duration || kind == GridColumnKind::Progress || kind == GridColumnKind::BaselineCost;
}

} // namespace

// Neither pointer is owned, and both must outlive this object. Either may be null: the methods
// then return without touching the grid.
GridSearch::GridSearch(RibbonDialogHost *host, FindReplaceDialog *pane)
    : m_host(host)
    , m_pane(pane)
{
}

// The document, grid and columns are asked for anew at each use and not stored. A non-null grid
// therefore also proves that m_host is set, which is why the walks call m_host->edited() without a
// test of their own.
TLDocument *GridSearch::document() const { return m_host ? m_host->currentDocument() : nullptr; }

GtTreeView *GridSearch::grid() const { return m_host ? m_host->taskGrid() : nullptr; }

RowColumnData *GridSearch::columns() const
{
    TLDocument *doc = document();
    return doc ? doc->m_rowColumn : nullptr;
}

bool GridSearch::findTextStr(const QString &text, const QString &search, bool caseSensitive, bool wholeWords)
{
    // An empty search must be ruled out here, because indexOf() finds an empty string at once and
    // every cell would match.
    return !text.isEmpty() && !search.isEmpty() && matchAt(text, search, 0, caseSensitive, wholeWords) >= 0;
}

bool GridSearch::replaceTextStr(
    QString &text, const QString &search, const QString &replacement, bool caseSensitive, bool wholeWords)
{
    // This comparison is case-sensitive, so replacing "task" with "Task" still goes ahead. On each
    // false return `text` is left untouched.
    if (text.isEmpty() || search.isEmpty() || replacement == search)
        return false;
    int at = matchAt(text, search, 0, caseSensitive, wholeWords);
    if (at < 0)
        return false;
    QString result;
    int done = 0;
    // Searching on in the original text after each match: a replacement holding the search
    // text is never searched again.
    while (at >= 0) {
        // Copies the stretch between the previous match and this one, then the replacement. With
        // "cat" to "cats" in "cat cat", matches at 0 and 4 build "cats" and then "cats cats". Word
        // boundaries are judged in the original text too, so inserted letters can't affect the
        // next match.
        result += text.midRef(done, at - done);
        result += replacement;
        done = at + search.size();
        at = matchAt(text, search, done, caseSensitive, wholeWords);
    }
    result += text.midRef(done);
    text = result;
    return true;
}

void GridSearch::information(const QString &title, const QString &text) const
{
    MsgBox::information(m_pane ? m_pane->parentWidget() : nullptr, title, text, tr("OK"));
}

void GridSearch::sayHeldBack()
{
    // The refusal is copied and cleared before the box opens, so that it is told once. A refused
    // duration and a held-back progress can both occur in one Replace All; the duration is then
    // reported first.
    if (!m_refusal.isEmpty()) {
        const QString refusal = m_refusal;
        m_refusal.clear();
        QMessageBox box(
            QMessageBox::Warning, tr("Replace"), refusal, QMessageBox::Ok, m_pane ? m_pane->parentWidget() : nullptr);
        DialogSeam::execMessageBox(&box);
    }
    if (!m_heldBack)
        return;
    m_heldBack = false;
    MsgBox::information(m_pane ? m_pane->parentWidget() : nullptr, tr("Set Reminders"),
        tr("Make sure the front task is complete."), tr("Ok"), tr("Close"));
}

// ---- find ---------------------------------------------------------------------------------

int GridSearch::findTextByItem(int row, int column)
{
    GtTreeView *view = grid();
    RowColumnData *model = columns();
    if (!m_pane || !view || !model)
        return 0;
    if (!findTextStr(model->itemText(row, column), m_pane->searchText(), m_pane->caseSensitive(), m_pane->wholeWords()))
        return 0;
    // Must be tested before updataItem() moves the current cell, or each match would look like the
    // cell the user is already on. The 2 lets the walk go on past it and still remember that the
    // text exists.
    if (row == view->currentRow() && column == view->currentColumn())
        return 2;
    view->updataItem(row, column, false);
    m_host->edited(ViewChange::Shown);
    return 1;
}

bool GridSearch::findPreOrNextText(bool previous)
{
    GtTreeView *view = grid();
    RowColumnData *model = columns();
    if (!view || !m_pane || !model || m_pane->searchText().isEmpty() || m_pane->columnChoice().isEmpty())
        return false;
    const int rows = model->rowCount();
    const int cols = model->columnCount();
    int last = 0;
    if (rows > 0 && cols > 0) {
        // Without a current cell the walk starts at the end it would come from: the last row for
        // previous, the first for next. A current row beyond the model is cut to the last one,
        // since the loop below ends only when it comes back to this start.
        const int r0 = view->currentRow() >= 0 ? qMin(view->currentRow(), rows - 1) : (previous ? rows - 1 : 0);
        if (m_pane->isAllColumns()) {
            const int c0
                = view->currentColumn() >= 0 ? qMin(view->currentColumn(), cols - 1) : (previous ? cols - 1 : 0);
            int r = r0;
            int c = c0;
            do {
                const int result = findTextByItem(r, c);
                if (result == 1)
                    return true;
                last = result ? result : last;
                // Going back from column 0 leads to the last column of the row above, and from the
                // first row to the last row. In 3 rows and 2 columns, previous from (0, 0) gives
                // (2, 1), then (2, 0), (1, 1) and so on, until (0, 0) comes round again.
                if (previous && --c < 0) {
                    c = cols - 1;
                    r = r > 0 ? r - 1 : rows - 1;
                } else if (!previous && ++c >= cols) {
                    c = 0;
                    r = r + 1 < rows ? r + 1 : 0;
                }
            } while (r != r0 || c != c0);
        } else {
            // A column that is no longer shown matches nothing.
            const int c = model->getColumnByName(m_pane->columnChoice());
            int r = r0;
            while (c >= 0) {
                // The current cell is moved into the searched column so that findTextByItem()
                // recognises a match in the current row as 2. If the walk fails, find() puts the
                // old column back.
                view->setCurrentCell(view->currentRow(), c);
                const int result = findTextByItem(r, c);
                if (result == 1)
                    return true;
                last = result ? result : last;
                r = previous ? (r > 0 ? r - 1 : rows - 1) : (r + 1 < rows ? r + 1 : 0);
                if (r == r0)
                    break;
            }
        }
    }
    // A 2 remembered from the walk means the current cell holds the only match, which calls for a
    // different message from no match at all.
    information(tr("Find"),
        last == 2 ? tr("We're finished searching the page.") : tr("Could not find what you are looking for!"));
    return false;
}

void GridSearch::findThePreviousText(const QString &search) { find(search, true); }

void GridSearch::findTheNextText(const QString &search) { find(search, false); }

// The argument only decides whether to search at all; the walk reads the text and options from the
// pane. The position is noted beforehand because a single-column walk changes the current column
// even when it finds nothing.
void GridSearch::find(const QString &search, bool previous)
{
    GtTreeView *view = grid();
    if (!view || search.isEmpty())
        return;
    const int row = view->currentRow();
    const int column = view->currentColumn();
    if (findPreOrNextText(previous)) {
        m_host->edited(ViewChange::Current);
    } else {
        view->setCurrentCell(row, column);
        view->viewport()->update();
    }
    view->showOnlyOne(GtTreeView::NoEditor);
}

// ---- replace ------------------------------------------------------------------------------

bool GridSearch::stepForward(int &row, int &column, bool allColumns) const
{
    // Callers have checked the model. Among 3 columns, column 2 of row 0 leads to column 0 of row
    // 1, while a single-column walk only moves down. On false `row` equals the row count and must
    // be reset before it is used again.
    const RowColumnData *model = columns();
    if (allColumns && ++column < model->columnCount())
        return true;
    if (allColumns)
        column = 0;
    return ++row < model->rowCount();
}

bool GridSearch::replaceByItem(const QString &search, const QString &replacement, int &row, int &column, bool batch)
{
    TLDocument *doc = document();
    RowColumnData *model = columns();
    if (!doc || !m_pane || row < 0 || column < 0 || !model || m_pane->columnChoice().isEmpty())
        return false;
    if (row >= model->rowCount() || column >= model->columnCount())
        return false;
    if (batch && grid())
        grid()->setCurrentCell(0, 0);
    const bool allColumns = m_pane->isAllColumns();
    const bool caseSensitive = m_pane->caseSensitive();
    const bool wholeWords = m_pane->wholeWords();
    const int startRow = row;
    const int startColumn = column;
    for (;;) {
        const QString text = model->itemText(row, column);
        QString changed = text;
        TLTaskInfo *task = nullptr;
        // The order matters: the task is looked up only once the text is known to change. A cell
        // whose replaced text equals the old one, or whose row has no task, is passed over and the
        // walk goes on.
        if (findTextStr(text, search, caseSensitive, wholeWords)
            && replaceTextStr(changed, search, replacement, caseSensitive, wholeWords) && changed != text
            && (task = doc->getTaskInfoByRow(row))) {
            // A match in a column that takes no replacement still ends the walk there.
            if (model->isReplaceColumn(column)) {
                const QString old = taskState(task);
                if (batch) {
                    replaceByColumn(task, changed, column);
                    m_batchChanged = m_batchChanged || taskState(task) != old;
                    return true;
                }
                // The step must save the tasks before replaceByColumn() writes, or it would hold
                // the new values. Which tasks it saves depends on how far the column's kind
                // reaches.
                TLUndoStep step(doc, UndoName::ReplaceText);
                const RowColumnData::ColumnData *entry = model->getColumnDataByColumn(column);
                if (entry && reachesOtherTasks(GridCellText::kindOfTitle(doc, entry->Key)))
                    step.saveAllTasks();
                else
                    step.saveTask(task);
                replaceByColumn(task, changed, column);
                if (taskState(task) != old)
                    step.commit(TLChange::Tasks);
            }
            return true;
        }
        if (!stepForward(row, column, allColumns)) {
            if (batch)
                return false;
            // A single replace wraps to the first row and gives up when it is back at its start.
            // The column needs no reset, as stepForward() has already set it to 0 or left it at
            // the chosen one.
            row = 0;
        }
        if (!batch && row == startRow && column == startColumn)
            return false;
    }
}

void GridSearch::replaceTheText(const QString &search, const QString &replacement)
{
    TLDocument *doc = document();
    GtTreeView *view = grid();
    RowColumnData *model = columns();
    if (!doc || !view || !m_pane || !model)
        return;
    // With no current cell the walk starts at 0. If the chosen column isn't shown, the column is
    // negative, replaceByItem() refuses it and the user is told that nothing was found.
    int row = qMax(view->currentRow(), 0);
    int column
        = m_pane->isAllColumns() ? qMax(view->currentColumn(), 0) : model->getColumnByName(m_pane->columnChoice());
    if (!replaceByItem(search, replacement, row, column, false)) {
        information(tr("Replace"), tr("Can't find what you want to replace!"));
        return;
    }
    // The document announced the replacement; the current cell moved to it.
    view->updataItem(row, column, false);
    m_host->edited(ViewChange::Selection);
    view->showOnlyOne(GtTreeView::NoEditor);
    sayHeldBack();
}

void GridSearch::replaceTheAllText(const QString &search, const QString &replacement)
{
    TLDocument *doc = document();
    GtTreeView *view = grid();
    RowColumnData *model = columns();
    if (!doc || !view || !model || !m_pane || m_pane->columnChoice().isEmpty())
        return;
    view->setCurrentCell(0, 0);
    const bool allColumns = m_pane->isAllColumns();
    int row = 0;
    int column = allColumns ? 0 : model->getColumnByName(m_pane->columnChoice());
    TLUndoStep step(doc, UndoName::ReplaceText);
    // All tasks are saved before the first write, since the walk may still reach any column and
    // row.
    step.saveAllTasks();
    m_batch = true;
    m_batchChanged = false;
    int lastRow = -1;
    int lastColumn = -1;
    while (model->rowCount() > 0 && replaceByItem(search, replacement, row, column, true)) {
        lastRow = row;
        lastColumn = column;
        // Moving past the replaced cell keeps the walk finite: with "a" to "aa", the same cell
        // would match again on each round.
        if (!stepForward(row, column, allColumns))
            break;
    }
    m_batch = false;
    // Whether a cell matched and whether a task changed are separate questions. A match whose
    // value was refused sets lastRow, so no "can't find" message appears, but it leaves
    // m_batchChanged false and commits nothing.
    if (lastRow < 0) {
        information(tr("Replace"), tr("Can't find what you want to replace!"));
        return;
    }
    view->updataItem(lastRow, lastColumn, false);
    if (m_batchChanged)
        step.commit(TLChange::Tasks);
    view->showOnlyOne(GtTreeView::NoEditor);
    sayHeldBack();
}

void GridSearch::replaceByColumn(TLTaskInfo *task, const QString &text, int column)
{
    TLDocument *doc = document();
    RowColumnData *model = columns();
    const RowColumnData::ColumnData *entry = model && column >= 0 ? model->getColumnDataByColumn(column) : nullptr;
    if (!doc || !grid() || !task || !entry)
        return;
    switch (GridCellText::kindOfTitle(doc, entry->Key)) {
    case GridColumnKind::Task:
        TLTaskEdits::applyText(doc, task, &TLTaskInfo::Name, text);
        break;
    case GridColumnKind::Duration: {
        // A summary's span comes from its sub-tasks.
        if (task->isParent())
            break;
        // By the rule every duration route shares: a text that is no duration is refused.
        double value = 0.0;
        QString refusal;
        if (!TLTaskEdits::durationFromText(
                doc, task, text, TLDocumentBase::getNameByMinorUnit(task->DurationUnits, false), &value, &refusal)) {
            // Replace All may refuse many cells; the first reason is kept and the later ones are
            // dropped.
            if (m_refusal.isEmpty())
                m_refusal = refusal;
            break;
        }
        // No duration is no replacement: text replaced to "0" does not make a milestone.
        if (value <= 0.0)
            break;
        // Rescheduled whether or not the Finish column is shown.
        TLTaskEdits::applyDuration(doc, task, value, true);
        break;
    }
    case GridColumnKind::Progress: {
        if (task->isParent())
            break;
        const double percent = qBound(0.0, DataFormat::numberStringFromString(text, 1).toDouble(), 100.0) / 100.0;
        // qFuzzyCompare() is of no use against 0, so both sides are raised by 1. Equal progress
        // skips the edit and with it any held-back notice.
        if (qFuzzyCompare(percent + 1.0, task->Percent + 1.0))
            break;
        // An unfinished predecessor holds the task back, as every progress edit does.
        if (TLTaskEdits::applyProgress(doc, { task }, percent) & TLChange::HeldBack)
            m_heldBack = true;
        break;
    }
    case GridColumnKind::Priority: {
        const int n = DataFormat::numberStringFromString(text, 0).toInt();
        TLTaskEdits::applyPriority(doc, task, n);
        break;
    }
    case GridColumnKind::Notes:
        TLTaskEdits::applyText(doc, task, &TLTaskInfo::Notes, text);
        break;
    case GridColumnKind::Customize:
        TLTaskEdits::applyText(doc, task, &TLTaskInfo::CustomizeColunmName, text);
        break;
    case GridColumnKind::BaselineCost:
        // By the rule the grid's cell keeps: the same text stores the same cost.
        TLTaskEdits::applyBaselineCost(doc, task, text);
        break;
    // The remaining kinds write nothing, so the state comparison in the caller finds no change.
    default:
        break;
    }
}
