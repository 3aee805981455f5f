/*
 * Implements the line geometry: the member functions pass point and vector to static versions that
 * work on plain numbers. With asVector false, the second pair is an end point and is first turned
 * into a vector.
 */
#include "geometry/pqline.h"

pqLine::pqLine(double px, double py, double x2, double y2, bool asVector)
    : point(px, py)
    , vector(asVector ? x2 : x2 - px, asVector ? y2 : y2 - py)
{
}

pqLine::pqLine(const pqPoint &p1, const pqPoint &p2, bool asVector)
    : pqLine(p1.x, p1.y, p2.x, p2.y, asVector)
{
}

double pqLine::getDistance(const pqPoint &p) const
{
    return std::abs(getSignedDistance(point.x, point.y, vector.x, vector.y, p.x, p.y, true));
}

int pqLine::getSide(const pqPoint &p, bool isInfinite) const
{
    return getSide(point.x, point.y, vector.x, vector.y, p.x, p.y, true, isInfinite);
}

pqPoint pqLine::intersect(const pqLine &l, bool isInfinite) const
{
    return intersect(
        point.x, point.y, vector.x, vector.y, l.point.x, l.point.y, l.vector.x, l.vector.y, true, isInfinite);
}

double pqLine::getSignedDistance(double px, double py, double vx, double vy, double x, double y, bool asVector)
{
    if (!asVector) {
        vx -= px;
        vy -= py;
    }
    // closed forms for axis-parallel lines, with the sign of the general formula
    if (vx == 0)
        return vy > 0 ? x - px : px - x;
    if (vy == 0)
        return vx < 0 ? y - py : py - y;
    return ((x - px) * vy - (y - py) * vx) / std::sqrt(vx * vx + vy * vy);
}

int pqLine::getSide(double px, double py, double vx, double vy, double x, double y, bool asVector, bool isInfinite)
{
    if (!asVector) {
        vx -= px;
        vy -= py;
    }
    double c = (x - px) * vy - (y - py) * vx;
    if (c == 0 && !isInfinite) {
        // a collinear point of a finite line is placed along the segment
        const double u = ((x - px) * vx + (y - py) * vy) / (vx * vx + vy * vy);
        c = (u < 0 || u > 1) ? u : 0;
    }
    if (c < 0)
        return -1;
    if (c > 0)
        return 1;
    return 0;
}

pqPoint pqLine::intersect(double p1x, double p1y, double v1x, double v1y, double p2x, double p2y, double v2x,
    double v2y, bool asVector, bool isInfinite)
{
    if (!asVector) {
        v1x -= p1x;
        v1y -= p1y;
        v2x -= p2x;
        v2y -= p2y;
    }
    const double cross = v1x * v2y - v1y * v2x;
    // Parallel or nearly parallel lines have no usable crossing, and dividing by cross would blow
    // up.
    if (cross >= -1e-12 && cross <= 1e-12)
        return pqPoint::nanPoint();
    const double dx = p1x - p2x;
    const double dy = p1y - p2y;
    double s = (v2x * dy - v2y * dx) / cross;
    if (!isInfinite) {
        const double t = (v1x * dy - v1y * dx) / cross;
        const double hi = 1.000000000001;
        // s and t are the positions along the first and second line. The small tolerance accepts
        // crossings at the very ends, and the clamp then keeps the result from running past the
        // first line.
        if (!(-1e-12 < s && s < hi && -1e-12 < t && t < hi))
            return pqPoint::nanPoint();
        s = qBound(0.0, s, 1.0);
    }
    return pqPoint(p1x + s * v1x, p1y + s * v1y);
}
