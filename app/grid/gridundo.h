/*
 * Constants that label an undo step: a Name picks its text, a Scope tells what it covers.
 */
#ifndef GRIDUNDO_H
#define GRIDUNDO_H

// The undo step names (ids into ActionManager::s_undoString) and scopes the grid records.
#include "document/tlopeaction.h"

namespace GridUndo {
enum Name
{
    CutName = 1,
    PasteName = 2,
    ModifyName = 3,
    AddName = 4,
    InsertName = 5,
    DeleteName = 6,
    IndentName = 7,
    OutdentName = 8,
    MilestoneName = 9,
    MoveUpName = 10,
    MoveDownName = 11,
    LinkName = 12,
    UnLinkName = 13,
    ExpandName = 14,
    CollapseName = 15,
    ExpandAllName = 16,
    CollapseAllName = 17,
    // 18 is skipped, as are 22 and 23 below; renumbering to close the gaps would pick another
    // step's text.
    ColumnHideName = 19,
    ColumnMoveName = 20,
    ColumnSizeName = 21,
    TaskResourceName = 24
};
// Aliases of UndoKind's values, so the two cannot drift apart.
enum Scope : unsigned int
{
    ScopeAllTasks = UndoKind::AllTasks,
    ScopeTasks = UndoKind::ChangedTasks,
    ScopeColumns = UndoKind::Columns
};
} // namespace GridUndo

#endif
