#pragma once

#include "geometry/pqline.h"
#include "geometry/pqmatrix.h"
#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"
#include "tlgraphics_export.h"

#include <QList>
#include <QVector>
#include <functional>

class pqCurveLocation;
class pqPath;
class pqSegment;

// Options of the curve-intersection functions, filled by the caller for each pair of curves.
struct opParam
{
    // the second curve is the first one's previous neighbour: their shared joint is no crossing
    bool excludeStart = false;
    // the second curve is the first one's next neighbour
    bool excludeEnd = false;
    // the two value arrays are the halves of one curve split at splitTime
    bool remapTimes = false;
    double splitTime = 0;
    // asked about each new location before insertion; false drops the pair
    std::function<bool(pqCurveLocation *)> filter;
};

// The cubic Bezier curve between two neighbouring segments. Most geometry works on the
// curve's eight values (p1, c1, c2, p2 as absolute points) through static functions.
class TLGRAPHICS_EXPORT pqCurve
{
public:
    pqCurve() = default;
    pqCurve(pqPath *path, pqSegment *segment1, pqSegment *segment2);
    pqCurve(QVector<double> values, pqPath *path);
    ~pqCurve();
    pqCurve(const pqCurve &) = delete;
    pqCurve &operator=(const pqCurve &) = delete;

    void addRef() { ++m_refCount; }
    void release();
    int refCount() const { return m_refCount; }
    pqCurve *clone() const;

    pqSegment *segment1() const { return m_segment1; }
    pqSegment *segment2() const { return m_segment2; }
    pqPath *path() const { return m_path; }
    int index() const;
    pqPoint getPoint1() const;
    pqPoint getPoint2() const;
    pqLine getLine() const;
    pqCurve *getNext() const;
    pqCurve *getPrevious() const;
    bool isFirst() const;
    bool isLast() const;
    void _changed();
    bool hasHandles() const;
    void clearHandles();
    bool remove();
    QString toString() const;
    QVector<double> values() const;
    // The arc length of the whole curve, measured once and cached until the curve changes.
    double getLength();
    double cachedLength() const { return m_length; }

    static QVector<double> getValues(const pqSegment *s1, const pqSegment *s2, const pqMatrix *m);
    static pqPoint _evaluate(QVector<double> v, double t, int type, bool normalize);
    static pqPoint getPoint(QVector<double> v, double t) { return _evaluate(v, t, 0, false); }
    static pqPoint getTangent(QVector<double> v, double t) { return _evaluate(v, t, 1, true); }
    static pqPoint getNormal(QVector<double> v, double t) { return _evaluate(v, t, 2, true); }
    static pqPoint getWeightedTangent(QVector<double> v, double t) { return _evaluate(v, t, 1, false); }
    static pqPoint getWeightedNormal(QVector<double> v, double t) { return _evaluate(v, t, 2, false); }
    static double getCurvature(QVector<double> v, double t) { return _evaluate(v, t, 3, false).x; }

    pqPoint getPointAtTime(double t) const { return getPoint(values(), t); }
    pqPoint getTangentAtTime(double t) const { return getTangent(values(), t); }
    pqPoint getNormalAtTime(double t) const { return getNormal(values(), t); }
    pqPoint getWeightedTangentAtTime(double t) const { return getWeightedTangent(values(), t); }
    pqPoint getWeightedNormalAtTime(double t) const { return getWeightedNormal(values(), t); }
    double getCurvatureAtTime(double t) const { return getCurvature(values(), t); }
    pqPoint getPointAt(double value, bool isTime) const;
    pqPoint getTangentAt(double value, bool isTime) const;
    pqPoint getNormalAt(double value, bool isTime) const;
    pqPoint getWeightedTangentAt(double value, bool isTime) const;
    pqPoint getWeightedNormalAt(double value, bool isTime) const;
    double getCurvatureAt(double value, bool isTime) const;

    static double getArea(QVector<double> v);
    double getArea() const { return getArea(values()); }
    static bool isStraight(const pqLine &line, const pqPoint &h1, const pqPoint &h2);
    static bool isStraight(QVector<double> v);
    bool isStraight() const;
    static bool isLinear(const pqLine &line, const pqPoint &h1, const pqPoint &h2);
    static bool isLinear(QVector<double> v);
    bool isLinear() const;
    bool isCollinear(pqCurve *other) const;
    bool isHorizontal() const;
    bool isVertical() const;
    static bool hasHandles(QVector<double> v);
    static bool isFlatEnough(QVector<double> v, double flatness);
    static pqRect getBounds(QVector<double> v);
    static void addBounds(double w0, double w1, double w2, double w3, int coord, double margin, double *min,
        double *max, QVector<double> &roots);

    // Measurement and division.
    static double getLength(QVector<double> v, double a, double b);
    static std::function<double(double)> _getLengthIntegrand(QVector<double> v);
    static int getIterations(double a, double b);
    static double getTimeAt(QVector<double> v, double offset, double start);
    static double getTimeOf(QVector<double> v, const pqPoint &point);
    static int solveCubic(
        QVector<double> v, double coord, double value, QVector<double> &roots, double min, double max);
    static double getNearestTime(QVector<double> v, const pqPoint &point);
    static QVector<QVector<double>> subdivide(QVector<double> v, double t);
    static QVector<double> getPart(QVector<double> v, double from, double to);

    double getPartLength(double a, double b) const { return getLength(values(), a, b); }
    double getOffsetAtTime(double t) const { return getPartLength(0, t); }
    double getTimeAt(double offset, double start) const { return getTimeAt(values(), offset, start); }
    double getTimeOf(const pqPoint &point) const { return getTimeOf(values(), point); }
    pqCurveLocation *getNearestLocation(const pqPoint &point);
    pqCurveLocation *getLocationOf(const pqPoint &point);
    pqCurve *getPart(double from, double to) const;
    pqCurve *divideAtTime(double t, bool setHandles);
    pqPath *splitAt(pqCurveLocation *location);
    // The nearest location on any of the curves; the first curve wins a tie. Owned by the caller.
    static pqCurveLocation *getNearestLocation(const QList<pqCurve *> &curves, const pqPoint &point);
    // This curve against another, or against itself when other is null or this curve.
    QList<pqCurveLocation *> getIntersectionscurve(pqCurve *other);

    // Intersection: every finding is a linked pair of locations, one of which goes into the list.
    static QList<pqCurveLocation *> getIntersections(QVector<double> values1, QVector<double> values2, pqCurve *curve1,
        pqCurve *curve2, QList<pqCurveLocation *> &locations, opParam &param);
    static QList<pqCurveLocation *> getSelfIntersection(
        QVector<double> values, pqCurve *curve, QList<pqCurveLocation *> &locations, opParam &param);
    static QVector<QVector<double>> getOverlaps(QVector<double> values1, QVector<double> values2);
    static void addLocation(QList<pqCurveLocation *> &locations, opParam &param, QVector<double> values1,
        pqCurve *curve1, double t1, const pqPoint &p1, QVector<double> values2, pqCurve *curve2, double t2,
        const pqPoint &p2, bool overlap);
    static void addLineIntersection(QVector<double> values1, QVector<double> values2, pqCurve *curve1, pqCurve *curve2,
        QList<pqCurveLocation *> &locations, opParam &param);
    static void addCurveLineIntersections(QVector<double> values1, QVector<double> values2, pqCurve *curve1,
        pqCurve *curve2, QList<pqCurveLocation *> &locations, opParam &param);
    // Fat-line clipping of two curves that are both not straight; returns the running call count.
    static int addCurveIntersections(QVector<double> values1, QVector<double> values2, pqCurve *curve1, pqCurve *curve2,
        QList<pqCurveLocation *> &locations, opParam &param, double tMin, double tMax, double uMin, double uMax,
        bool flip, double recursion, int calls);
    static QVector<QVector<QVector<double>>> getConvexHull(double dq0, double dq1, double dq2, double dq3);
    static double clipConvexHull(
        QVector<QVector<double>> upper, QVector<QVector<double>> lower, double dMin, double dMax);
    static double clipConvexHullPart(QVector<QVector<double>> polyline, bool top, double threshold);

private:
    friend class pqPath;
    void setSegments(pqSegment *s1, pqSegment *s2);

    int m_refCount = 0;
    pqPath *m_path = nullptr;
    pqRect m_bounds;
    double m_length = 0;
    pqSegment *m_segment1 = nullptr;
    pqSegment *m_segment2 = nullptr;
};
