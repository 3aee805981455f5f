/*
 * Implements the rectangle operations by comparing and rebuilding edges from position and size.
 * The queries and combinations leave their operands unchanged; expand() and adjust() work in
 * place.
 */
#include "geometry/pqrect.h"

#include <algorithm>

pqRect::pqRect(const pqPoint &p, const pqPoint &q)
{
    x = std::min(p.x, q.x);
    y = std::min(p.y, q.y);
    width = std::max(p.x, q.x) - x;
    height = std::max(p.y, q.y) - y;
}

QString pqRect::toString() const
{
    return QStringLiteral("x: %1, y: %2, width: %3, height: %4").arg(x).arg(y).arg(width).arg(height);
}

bool pqRect::containsRect(const pqRect &r) const
{
    return r.x >= x && r.y >= y && x + width >= r.x + r.width && y + height >= r.y + r.height;
}

// Strict comparisons: rectangles that share only an edge do not intersect, but touches() accepts
// them.
bool pqRect::intersects(const pqRect &r) const
{
    return r.x + r.width > x && r.y + r.height > y && x + width > r.x && y + height > r.y;
}

bool pqRect::touches(const pqRect &r) const
{
    return r.x + r.width >= x && r.y + r.height >= y && x + width >= r.x && y + height >= r.y;
}

// Without overlap the size turns negative: x ranges 0 to 10 and 20 to 30 give a width of -10, so
// check isEmpty() on the result.
pqRect pqRect::intersect(const pqRect &r) const
{
    const double left = std::max(x, r.x);
    const double top = std::max(y, r.y);
    return pqRect(left, top, std::min(x + width, r.x + r.width) - left, std::min(y + height, r.y + r.height) - top);
}

// A rectangle without area is ignored rather than merged, so an empty start value does not pull
// the union towards its position.
pqRect pqRect::unite(const pqRect &r) const
{
    if (r.width <= 0 || r.height <= 0)
        return *this;
    if (width <= 0 || height <= 0)
        return r;
    const double left = std::min(x, r.x);
    const double top = std::min(y, r.y);
    return pqRect(left, top, std::max(x + width, r.x + r.width) - left, std::max(y + height, r.y + r.height) - top);
}

pqRect pqRect::include(const pqPoint &p) const
{
    const double left = std::min(x, p.x);
    const double top = std::min(y, p.y);
    return pqRect(left, top, std::max(p.x, x + width) - left, std::max(p.y, y + height) - top);
}

// The amounts are totals for both sides: a dx of 2 moves each vertical edge by 1.
void pqRect::expand(double dx, double dy)
{
    x -= dx * 0.5;
    y -= dy * 0.5;
    width += dx;
    height += dy;
}

void pqRect::adjust(double dx1, double dy1, double dx2, double dy2)
{
    x += dx1;
    y += dy1;
    width += dx2 - dx1;
    height += dy2 - dy1;
}
