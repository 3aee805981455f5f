#ifndef TLTASKCOLLECTION_H
#define TLTASKCOLLECTION_H

#include "tlganttmodule_export.h"

class TLDocument;

// The document's time axis, bar geometry and moves of dependent tasks. For now its
// bond to the document and the shifts of starts and finishes out of non-working
// time; the axis and the bars come later.
class TLGANTTMODULE_EXPORT TLTaskCollection
{
public:
    explicit TLTaskCollection(TLDocument *doc)
        : m_document(doc)
    {
    }
    TLDocument *document() const { return m_document; }

    // isTaskTime says whether the time given and returned is task time or clock time.
    static unsigned int moveForwarstartOnDayOff(TLDocument *doc, unsigned int t, bool isTaskTime);
    static unsigned int moveBackOneDayStartOnDayOff(TLDocument *doc, unsigned int t, bool isTaskTime);
    static unsigned int addFinishOnDayOff(TLDocument *doc, unsigned int f, bool isTaskTime);
    static unsigned int reduceFinishOnDayOff(TLDocument *doc, unsigned int f, bool isTaskTime);
    static int continuousDayOff(TLDocument *doc, unsigned int t);

private:
    TLDocument *m_document;
};

#endif
