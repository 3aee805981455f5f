#pragma once

#include "pqhitresult.h"
#include "pqmatrix.h"
#include "pqmono.h"
#include "pqpoint.h"
#include "pqrect.h"
#include "pqstyle.h"
#include "tlgraphics_export.h"

#include <QList>
#include <QPair>
#include <QVector>

class pqCurve;
class pqCurveLocation;
class pqPath;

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
