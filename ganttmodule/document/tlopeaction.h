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
    const QString m_name;
    TLDocument *const m_document;
};

#endif
