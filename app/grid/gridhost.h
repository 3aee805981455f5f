#ifndef GRIDHOST_H
#define GRIDHOST_H

// What the task grid needs of the window that holds it: the current document and the one
// notification after a selection change. The main window implements it; tests
// give a small stand-in, so the grid never depends on the shell.
#include "widgets/viewhost.h"

class QCursor;
class QDropEvent;
class QString;
class TLDocument;
class TLWatermark;

// `edited` (ViewHost): what the room changed of what the views show.
class GridHost : public virtual ViewHost
{
public:
    // The groups of ribbon commands the shell enables again (MainWindow::updateUIBtnStatus).
    enum UIBtnStatusMask : unsigned
    {
        FontButtons = 0x2,
        RowActions = 0x4,
        IndentOutdent = 0x8,
        MilestoneAction = 0x10,
        UndoRedoCell = 0x20,
        MoveUpDown = 0x40,
        DocumentActions = 0x80,
        MultiRowActions = 0x100,
        ExpandCollapseSelected = 0x200,
        // Every group that follows the selection: all but the undo buttons.
        SelectionGroups = FontButtons | RowActions | IndentOutdent | MilestoneAction | MoveUpDown | DocumentActions
            | MultiRowActions | ExpandCollapseSelected,
        // The groups that follow the rows: added, removed, moved, indented or folded.
        OutlineGroups = RowActions | IndentOutdent | MoveUpDown | ExpandCollapseSelected,
        // Every group, the undo buttons too: a document opened, shown or saved.
        AllGroups = SelectionGroups | UndoRedoCell
    };
    static_assert(SelectionGroups == 0x3DE, "the selection's groups");
    static_assert(AllGroups == 0x3FE, "every group");

    virtual ~GridHost() = default;

    // Null when no document is open; the grid then paints nothing and ignores input.
    virtual TLDocument *currentDocument() const = 0;
    // The watermark the gallery previews while the pointer rests on an item; null when none.
    virtual const TLWatermark *previewWatermark() const { return nullptr; }
    // The vertical scroll value the grid's bar moved to, for the chart to follow.
    virtual void gridScrolled(int /*value*/) { }
    virtual void setMyCursor(const QCursor & /*cursor*/) { }
    // The main window's Cut, Copy and Paste commands (they call the grid's own).
    virtual void cutSlot() { }
    virtual void copySlot() { }
    virtual void pasteSlot() { }
    // The column management dialog.
    virtual void showColumns() { }
    // The resource sheet dialog.
    virtual void editResources() { }
    // Scrolls the chart and the grid to the current task ("Roll To Selected").
    virtual void rollToSelected() { }
    // The hyperlink dialog for the selected task ("Insert Hyperlink").
    virtual void insertHyperlink() { }
    // Whether the Gantt view (grid and chart) is the one shown; expand and collapse all act on
    // the resource table otherwise.
    virtual bool isGanttShown() const { return true; }
    // Something dropped on the grid (a project or workbook file opens); true when handled.
    virtual bool drop(QDropEvent * /*event*/) { return false; }
    // Expands or collapses every row of the resource table; true when any changed.
    virtual bool toggleResourceRows(bool /*expand*/) { return false; }
};

#endif
