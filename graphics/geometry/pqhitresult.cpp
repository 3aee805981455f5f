/*
 * Fills in a hit record, taking compound from the path's owner.
 */
#include "geometry/pqhitresult.h"

#include "geometry/pqpath.h"

pqHitResult::pqHitResult(int t, pqPath *p, pqSegment *s, pqPoint pt)
    : type(t)
    , compound(p ? p->owner() : nullptr)
    , path(p)
    , segment(s)
    , point(pt)
{
}
