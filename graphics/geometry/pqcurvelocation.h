#pragma once

#include "geometry/pqpoint.h"
#include "tlgraphics_export.h"

#include <QList>

class pqCurve;
class pqPath;
class pqSegment;

// One place on a curve of a path: curve, time, point and, for an intersection, the
// matching place on the other curve. Holds no counted references itself.
class TLGRAPHICS_EXPORT pqCurveLocation
{
public:
    pqCurveLocation(pqCurve *curve, double time, const pqPoint &point, bool overlap, double distance);
    ~pqCurveLocation() = default;
    pqCurveLocation(const pqCurveLocation &) = delete;
    pqCurveLocation &operator=(const pqCurveLocation &) = delete;

    void addRef() { ++m_refCount; }
    void release();
    int refCount() const { return m_refCount; }

    void setCurve(pqCurve *curve);
    pqCurve *getCurve();
    double getTime();
    double getOffset();
    double getCurveOffset();
    pqPoint getPoint() const { return m_point; }
    pqSegment *getSegment();
    pqSegment *segmentM() const { return m_segment; }
    pqCurve *curveM() const { return m_curve; }
    // Puts the location on another curve at that curve's own time, keeping its point: the curve
    // it was found on has been divided or joined to its neighbour, and this is the one that holds
    // the point now.
    void moveTo(pqCurve *curve, double time);
    void setSegment(pqSegment *segment);
    void setSegmentPrev(pqSegment *segment);
    pqCurve *divide();
    bool equals(pqCurveLocation *other, bool ignoreOther);
    bool isTouching();
    bool isCrossing();
    QString toString();

    static pqCurveLocation *insert(QList<pqCurveLocation *> &locations, pqCurveLocation *location, bool merge);
    static QList<pqCurveLocation *> expand(QList<pqCurveLocation *> locations);

    pqPath *path() const { return m_path; }
    double distance() const { return m_distance; }
    double storedTime() const { return m_time; }

    bool overlap = false;
    pqCurveLocation *intersection = nullptr;
    pqCurveLocation *next = nullptr;
    pqCurveLocation *previous = nullptr;

private:
    void placeOn(pqCurve *curve);

    int m_refCount = 0;
    int m_pathVersion = 0;
    pqPath *m_path = nullptr;
    pqCurve *m_curve = nullptr;
    double m_offset = -1;
    double m_time = -100;
    double m_distance = 0;
    pqPoint m_point;
    pqSegment *m_segment = nullptr;
    pqSegment *m_segment1 = nullptr;
    pqSegment *m_segment2 = nullptr;
};
