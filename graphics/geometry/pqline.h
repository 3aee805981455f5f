/*
 * Declares a line stored as a start and a direction, with static versions of the tests for callers
 * that hold bare coordinates.
 */
#pragma once

#include "geometry/pqpoint.h"
#include "tlgraphics_export.h"

// A straight line given by a point and a vector; each call says whether it is finite or infinite.
class TLGRAPHICS_EXPORT pqLine
{
public:
    pqPoint point;
    // Offset from point to the other end, not a position; the end is point plus vector.
    pqPoint vector;

    pqLine() = default;
    // With asVector false, x2 and y2 are an end point: (1,1) to (4,5) stores the vector (3,4).
    pqLine(double px, double py, double x2, double y2, bool asVector);
    pqLine(const pqPoint &p1, const pqPoint &p2, bool asVector);

    pqPoint getPoint() const { return point; }
    pqPoint getVector() const { return vector; }
    double getLength() const { return vector.getLength(); }
    double getDistance(const pqPoint &p) const;
    int getSide(const pqPoint &p, bool isInfinite) const;
    // Compares directions only, so parallel lines that lie apart can pass too.
    bool isCollinear(const pqLine &l) const { return vector.isCollinear(l.vector); }
    bool isOrthogonal(const pqLine &l) const { return vector.isOrthogonal(l.vector); }
    pqPoint intersect(const pqLine &l, bool isInfinite) const;

    static double getSignedDistance(double px, double py, double vx, double vy, double x, double y, bool asVector);
    static int getSide(double px, double py, double vx, double vy, double x, double y, bool asVector, bool isInfinite);
    static pqPoint intersect(double p1x, double p1y, double v1x, double v1y, double p2x, double p2y, double v2x,
        double v2y, bool asVector, bool isInfinite);
};
