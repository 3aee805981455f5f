#ifndef TLOPEACTION_H
#define TLOPEACTION_H

#include "tlganttmodule_export.h"

#include <QString>

class TLDocument;

// What an undo step snapshots and gives back, as bits of one mask.
namespace UndoKind {
enum : unsigned int
{
    AllTasks = 0x1,
    ChangedTasks = 0x2,
    Columns = 0x4,
    Hyperlinks = 0x8,
    DocResource = 0x10,
    AllDocResources = 0x20,
    TaskResources = 0x40,
    ResourceName = 0x80,
    ThemeIndex = 0x100,
    BaselineCost = 0x200,
    Watermark = 0x400
};
}

// The name of an undo step: an index into ActionManager::s_undoString, whose order the
// vocabulary fills and stored translations follow.
namespace UndoName {
enum : int
{
    Unknown = 0,
    Cut = 1,
    Paste = 2,
    Modify = 3,
    Add = 4,
    Insert = 5,
    Delete = 6,
    Indent = 7,
    Outdent = 8,
    Milestone = 9,
    MoveUp = 10,
    MoveDown = 11,
    Link = 12,
    UnLink = 13,
    Expand = 14,
    Collapse = 15,
    ExpandAll = 16,
    CollapseAll = 17,
    OutlineLevel = 18,
    ColumnHide = 19,
    ColumnMove = 20,
    ColumnSize = 21,
    SpellingCheck = 22,
    ReplaceText = 23,
    TaskResource = 24,
    DocumentResource = 25,
    EditHyperlink = 26,
    DocumentChange = 27,
    Option = 28,
    Split = 29,
    SetBaseLine = 30
};
}

// One undoable step. Undo and redo report whether the step did anything; the
// stacks drop a step that did not.
class TLGANTTMODULE_EXPORT TLOpeAction
{
public:
    TLOpeAction(TLDocument *doc, const QString &name, unsigned int kind)
        : m_undoKind(kind)
        , m_name(name)
        , m_document(doc)
    {
    }
    virtual ~TLOpeAction() = default;
    TLOpeAction(const TLOpeAction &) = delete;
    TLOpeAction &operator=(const TLOpeAction &) = delete;

    virtual bool execute() = 0;
    virtual bool unExecute() = 0;

    const unsigned int m_undoKind;
    // What the step changed (TLChange bits), announced again when it is undone or redone.
    unsigned int m_changes = 0;
    const QString m_name;
    TLDocument *const m_document;
};

#endif
