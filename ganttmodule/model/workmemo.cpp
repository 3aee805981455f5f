/*
 * Keeps the serving memos in a stack linked through m_outer, searched by document from the
 * innermost outwards.
 */
#include "model/workmemo_p.h"

#include "model/tlworkdayindex.h"

namespace WorkingTime {
namespace {
    // Scheduling runs on the main thread only.
    Memo *s_current = nullptr;
} // namespace

Memo::Memo(const TLDocumentBase *doc)
    : m_doc(doc)
{
    if (of(doc))
        return;
    m_outer = s_current;
    s_current = this;
    m_serving = true;
}

Memo::~Memo()
{
    // Serving memos must end in reverse order of their making, or s_current would point to a
    // destroyed one.
    if (m_serving)
        s_current = m_outer;
}

Memo *Memo::of(const TLDocumentBase *doc)
{
    for (Memo *m = s_current; m; m = m->m_outer) {
        if (m->m_doc == doc)
            return m;
    }
    return nullptr;
}
} // namespace WorkingTime
