#pragma once

#include "geometry/pqhitresult.h"
#include "geometry/pqmatrix.h"
#include "geometry/pqmono.h"
#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"
#include "geometry/pqstyle.h"
#include "tlgraphics_export.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QVector>
#include <functional>

class pqCurve;
class pqCurveLocation;
class pqPath;
class pqSegment;

// A compound path: child paths held by counted references, the outer outline first
// (clockwise when closed) and its holes after it (anticlockwise).
class TLGRAPHICS_EXPORT XPath
{
public:
    XPath() = default;
    ~XPath();
    XPath(const XPath &) = delete;
    XPath &operator=(const XPath &) = delete;

    void clearPath();
    void assign(const XPath &other);
    XPath *clone() const;

    bool evenOdd() const { return m_evenOdd; }
    const QVector<pqPath *> &children() const { return m_children; }
    int childCount() const { return m_children.size(); }
    bool isEmpty() const { return m_children.isEmpty(); }
    pqPath *getFirstChild() const { return m_children.isEmpty() ? nullptr : m_children.first(); }
    pqPath *getLastChild() const { return m_children.isEmpty() ? nullptr : m_children.last(); }
    void addChild(pqPath *path, int index);
    void addChildren(QVector<pqPath *> paths, int index);
    void setChildren(QVector<pqPath *> paths);
    void removeChild(pqPath *path);
    void removeChildren(int from, int to);

    QList<pqCurve *> getCurves() const;
    QList<pqMono *> getMonoCurves() const;
    pqRect getBounds(const pqBoundOpt &opt, const pqStyle &style, const pqMatrix *matrix) const;
    int getWinding(const pqPoint &point, bool vertical) const;
    bool contains(const pqPoint &point, const pqStyle &style) const;
    bool isClockwise() const;
    void setClockwise(bool clockwise);
    pqCurveLocation *getNearestLocation(const pqPoint &point) const;
    pqPoint getNearestPoint(const pqPoint &point) const;

    XPath *reduce(bool flag);
    void reverse();
    void flatten(double tolerance);
    void interpolate(XPath *from, XPath *to, double factor);
    pqPath *splitAt(double offset);

    // Boolean operations. Results are new compound paths owned by the caller; the operands stay as they were.
    XPath *unite(XPath *other);
    XPath *intersect(XPath *other);
    XPath *subtract(XPath *other);
    XPath *exclude(XPath *other);
    // The difference first, then the intersection.
    QList<XPath *> divide(XPath *other);
    // Where the outlines cross or run together; each location is linked to its partner on the other outline.
    QList<pqCurveLocation *> getCrossings(XPath *other);
    QList<pqCurveLocation *> getIntersections(
        XPath *other, const std::function<bool(pqCurveLocation *)> &filter, bool firstOnly);
    XPath *resolveCrossings();
    // Frees the locations of a crossing list together with their partners.
    static void releaseLocations(const QList<pqCurveLocation *> &locations);

    // Operation codes: 0 trace every outline, 1 intersection, 2 union, 3 difference, 4 exclusion.
    static XPath *computeBoolean(XPath *a, XPath *b, int op);
    static XPath *computeOpenBoolean(XPath *a, XPath *b, int op);
    static XPath *preparePath(XPath *path, bool resolve);
    static XPath *createResult(QVector<pqPath *> paths, bool reduce, XPath *a, XPath *b);
    // Where a pass of divideLocations cut the curves it divided: for each curve as it was when the
    // pass began, the times on it of the cuts and the piece that starts at each, in the order made.
    using CurveCuts = QHash<pqCurve *, QVector<QPair<double, pqCurve *>>>;
    // Modes: 0 every location, 1 the overlaps only, 2 every location whose curves are still in
    // their paths. The curve and time of a location in onPieces are those of the pass's start
    // whatever the pass divides before it, which frees it from the order of the list; the others
    // rely on locations of one curve coming together, from its start to its end.
    static QList<pqCurveLocation *> divideLocations(QList<pqCurveLocation *> locations, int mode,
        CurveCuts *cuts = nullptr, const QSet<pqCurveLocation *> &onPieces = QSet<pqCurveLocation *>());
    static void linkIntersections(pqCurveLocation *from, pqCurveLocation *to);
    static void propagateWinding(pqSegment *start, XPath *a, XPath *b, QList<pqMono *> monos, int op);
    static QVector<pqPath *> tracePaths(QList<pqSegment *> segments, int op);

    // Curve fitting of every child; true when any child changed.
    bool simplify(double tolerance);

    pqHitResult hitTestSelf(const pqPoint &point, const pqStyle &style, const pqHitOpt &opt);
    pqHitResult hitTestChildren(const pqPoint &point, const pqStyle &style, const pqHitOpt &opt);
    pqHitResult hitTest(const pqPoint &point, const pqStyle &style, const pqHitOpt &opt);

    // (winding number, contour flag): the flag is set when the point lies on an outline
    // so that the count on one side was discarded.
    static QPair<int, bool> getWinding(const pqPoint &point, const QList<pqMono *> &monos, bool vertical);

private:
    void renumber();
    // Closed children run clockwise at index 0 and anticlockwise elsewhere.
    static void orient(pqPath *path, int index, bool onlyUnset);

    bool m_evenOdd = true;
    QVector<pqPath *> m_children;
    pqRect m_bounds;
};

// Largest bounding box first.
TLGRAPHICS_EXPORT bool PathSort(const pqPath *a, const pqPath *b);
