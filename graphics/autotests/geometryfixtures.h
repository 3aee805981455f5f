/*
 * Supports the geometry tests: holds a path for the length of a scope, builds straight-sided paths
 * from a list of points, and compares points and value arrays within a tolerance.
 */
#pragma once

#include "geometry/pqcurve.h"
#include "geometry/pqpath.h"
#include "geometry/pqsegment.h"

#include <QVector>
#include <initializer_list>
#include <memory>

// A path owned by the test: released when the holder goes out of scope.
struct PathHolder
{
    explicit PathHolder(pqPath *p)
        : path(p)
    {
        path->addRef();
    }
    ~PathHolder() { path->release(); }
    // A copy would share the one reference and release it twice.
    PathHolder(const PathHolder &) = delete;
    PathHolder &operator=(const PathHolder &) = delete;
    pqPath *operator->() const { return path; }
    pqPath *path;
};

inline pqPath *polyline(std::initializer_list<pqPoint> points, bool closed)
{
    pqPath *p = new pqPath(nullptr, false);
    for (const pqPoint &pt : points)
        p->lineToPt(pt);
    p->setClosed(closed);
    return p;
}

inline bool sameValues(const QVector<double> &a, const QVector<double> &b, double tol)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // Negated so that a NaN difference counts as unequal; a plain > would let it pass.
        if (!(qAbs(a[i] - b[i]) <= tol))
            return false;
    }
    return true;
}

inline bool near(const pqPoint &p, double x, double y, double tol = 1e-9)
{
    return qAbs(p.x - x) <= tol && qAbs(p.y - y) <= tol;
}
