#ifndef CLIPBDMANAGER_H
#define CLIPBDMANAGER_H

#include "tlganttmodule_export.h"

#include <QList>

class TLDocument;

// Copy, cut and paste of task rows. For now only its bond to the document and
// the list of top task ids the grid and the main window share.
class TLGANTTMODULE_EXPORT ClipbdManager
{
public:
    ClipbdManager() = default;
    void setDocument(TLDocument *doc) { m_document = doc; }
    TLDocument *document() const { return m_document; }

    QList<unsigned int> m_topTaskIDs;

private:
    TLDocument *m_document = nullptr;
};

#endif
