#pragma once

#include "pqmono.h"
#include "pqpoint.h"
#include "tlgraphics_export.h"

#include <QList>
#include <QPair>

// A compound path: child paths held by counted references, and the winding count shared
// by paths, compound paths and boolean operations.
class TLGRAPHICS_EXPORT XPath
{
public:
    // (winding number, contour flag): the flag is set when the point lies on an outline
    // so that the count on one side was discarded.
    static QPair<int, bool> getWinding(const pqPoint &point, const QList<pqMono *> &monos, bool vertical);
};
