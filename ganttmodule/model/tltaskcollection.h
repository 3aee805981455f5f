#ifndef TLTASKCOLLECTION_H
#define TLTASKCOLLECTION_H

#include "tlganttmodule_export.h"

class TLDocument;

// The document's time axis, bar geometry and moves of dependent tasks.
// For now only its bond to the document; the axis and the bars come later.
class TLGANTTMODULE_EXPORT TLTaskCollection
{
public:
    explicit TLTaskCollection(TLDocument *doc)
        : m_document(doc)
    {
    }
    TLDocument *document() const { return m_document; }

private:
    TLDocument *m_document;
};

#endif
