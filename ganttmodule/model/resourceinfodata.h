#ifndef RESOURCEINFODATA_H
#define RESOURCEINFODATA_H

#include "tlganttmodule_export.h"

class TLDocument;

// The document's resource sheet. For now only its bond to the document; the
// sheet's rows and their element come later.
class TLGANTTMODULE_EXPORT ResourceInfoData
{
public:
    explicit ResourceInfoData(TLDocument *doc)
        : m_document(doc)
    {
    }
    virtual ~ResourceInfoData() = default;
    TLDocument *document() const { return m_document; }

private:
    TLDocument *m_document;
};

#endif
