#ifndef ACTIONMANAGER_H
#define ACTIONMANAGER_H

#include "tlganttmodule_export.h"

class TLDocument;

// A document's undo and redo stacks. For now only its bond to the document;
// the stacks and the snapshot steps come later.
class TLGANTTMODULE_EXPORT ActionManager
{
public:
    ActionManager() = default;
    void setDocument(TLDocument *doc) { m_document = doc; }
    TLDocument *document() const { return m_document; }

private:
    TLDocument *m_document = nullptr;
};

#endif
