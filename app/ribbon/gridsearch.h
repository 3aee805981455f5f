#pragma once
// Find and replace over the task grid's cells, for the find pane's four buttons. A cell is a
// visible row and a shown column, as in the grid; its text is what the column model renders
// for it, read as plain text so that notes keep their line breaks. A replacement is written
// back into the task as the column's value, each Replace and a whole Replace All one undo step.
//
// It keeps nothing between calls: the main window makes one per button press from the pane's
// current choices.
#include <QCoreApplication>
#include <QString>

class FindReplaceDialog;
class GtTreeView;
class RibbonDialogHost;
class RowColumnData;
class TLDocument;
class TLTaskInfo;

class GridSearch
{
    Q_DECLARE_TR_FUNCTIONS(FindReplaceDialog)
public:
    GridSearch(RibbonDialogHost *host, FindReplaceDialog *pane);

    // The buttons. A failed find leaves the current cell as it was and says so; a failed
    // replacement changes nothing and says so.
    void findThePreviousText(const QString &search);
    void findTheNextText(const QString &search);
    void replaceTheText(const QString &search, const QString &replacement);
    void replaceTheAllText(const QString &search, const QString &replacement);

    // The find walk from the current cell, each cell at most once; true when another cell
    // matched and became current.
    bool findPreOrNextText(bool previous);
    // 0 no match, 1 a match that now is the current cell, 2 a match in the cell that already was.
    int findTextByItem(int row, int column);
    // The replace walk from (row, column); on success they name the replaced cell. With `batch`
    // the caller holds the undo step and the walk stops at the end of the table.
    bool replaceByItem(const QString &search, const QString &replacement, int &row, int &column, bool batch);
    // Writes a replaced cell text back into the task as the value of the column's kind.
    void replaceByColumn(TLTaskInfo *task, const QString &text, int column);

    // Plain-text matching: whole words are bounded by anything but letters and digits.
    static bool findTextStr(const QString &text, const QString &search, bool caseSensitive, bool wholeWords);
    // Replaces every occurrence, searching on after each replacement; false when nothing was
    // replaced, the search is empty or the replacement equals it.
    static bool replaceTextStr(
        QString &text, const QString &search, const QString &replacement, bool caseSensitive, bool wholeWords);

    // Whether a progress replacement was held back by an unfinished predecessor.
    bool heldBack() const { return m_heldBack; }

private:
    TLDocument *document() const;
    GtTreeView *grid() const;
    RowColumnData *columns() const;
    // The next cell of the walk forwards; false when it left the last row.
    bool stepForward(int &row, int &column, bool allColumns) const;
    void find(const QString &search, bool previous);
    void information(const QString &title, const QString &text) const;
    // What the replace held back or refused, said once when it ends.
    void sayHeldBack();

    RibbonDialogHost *m_host;
    FindReplaceDialog *m_pane;
    bool m_heldBack = false;
    // The first duration refused in this replace, said once when it ends.
    QString m_refusal;
    // Inside Replace All: one step for every cell replaced.
    bool m_batch = false;
    bool m_batchChanged = false;
};
