#pragma once

#include "geometry/pqpoint.h"
#include "tlgraphics_export.h"

class XPath;
class pqPath;
class pqSegment;

// The answer of a hit test: 0 no hit, 1 stroke, 2 fill, 3 the outline itself.
class TLGRAPHICS_EXPORT pqHitResult
{
public:
    pqHitResult() = default;
    pqHitResult(int type, pqPath *path, pqSegment *segment, pqPoint point);

    int type = 0;
    XPath *compound = nullptr;
    pqPath *path = nullptr;
    pqSegment *segment = nullptr;
    pqPoint point;
};
