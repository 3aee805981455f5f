/*
 * Declares the vertex a path is made of, together with the working marks that boolean operations
 * leave on it. XPath::divideLocations links a segment to a partner location, propagateWinding
 * writes winding and contour, and tracePaths reads these while it sets visited. The marks stay on
 * the segment until something resets them, which resolveCrossings does at the end of its pass.
 */
#pragma once

#include "geometry/pqmatrix.h"
#include "geometry/pqpoint.h"
#include "tlgraphics_export.h"

#include <QList>
#include <QVector>

class pqCurve;
class pqCurveLocation;
class pqPath;

// One vertex of a path: an anchor point with incoming and outgoing handles relative to it.
// Shared by its path and the curves built on it through a manual reference count.
class TLGRAPHICS_EXPORT pqSegment
{
public:
    pqSegment() = default;
    pqSegment(double x, double y);
    pqSegment(const pqPoint &point, const pqPoint &handleIn, const pqPoint &handleOut);
    ~pqSegment();
    pqSegment(const pqSegment &) = delete;
    pqSegment &operator=(const pqSegment &) = delete;

    // The count starts at zero, so creating a segment takes no reference by itself.
    void addRef() { ++m_refCount; }
    void release();
    int refCount() const { return m_refCount; }
    pqSegment *clone() const;
    // A free segment value with the handles exchanged.
    pqSegment reversed() const;

    pqPoint getPoint() const { return m_point; }
    pqPoint getHandleIn() const { return m_handleIn; }
    pqPoint getHandleOut() const { return m_handleOut; }
    void setPoint(const pqPoint &p);
    void setHandleIn(const pqPoint &h);
    void setHandleOut(const pqPoint &h);
    bool hasHandles() const { return !m_handleIn.isZero() || !m_handleOut.isZero(); }
    void clearHandles();
    // XPath::divideLocations stores the partner location here, not the one that lies on this
    // segment, so its getSegment() leads to the other side of the crossing.
    pqCurveLocation *intersection() const { return m_intersection; }
    void setIntersection(pqCurveLocation *location);
    void reverse();
    void interpolate(pqSegment *from, pqSegment *to, double t);

    pqPath *path() const { return m_path; }
    int index() const { return m_index; }
    bool isFirst() const;
    bool isLast() const;
    pqSegment *getNext() const;
    pqSegment *getPrevious() const;
    pqCurve *getCurve() const;
    pqCurve *getCurvePrev() const;
    pqCurveLocation *getLocation() const;
    bool remove();

    void transformCoordinates(const pqMatrix *m, QVector<double> &coords, bool change);
    void transform(const pqMatrix *m);
    void smooth(bool first, bool last, int type, double factor);
    static bool segsEquals(const QList<pqSegment *> &a, const QList<pqSegment *> &b);

    QString toString() const;

    bool visited = false;
    // Lets a union keep this segment even when its winding is not 1.
    bool contour = false;
    // -1 means not computed yet; computeBoolean looks for it to find the segments that no chain
    // from a crossing has reached.
    int winding = -1;

private:
    friend class pqPath;
    void changed();

    int m_refCount = 0;
    int m_index = -1;
    pqPath *m_path = nullptr;
    pqPoint m_point;
    pqPoint m_handleIn;
    pqPoint m_handleOut;
    pqCurveLocation *m_intersection = nullptr;
};
