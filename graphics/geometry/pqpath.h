/*
 * Declares a reference-counted contour whose segment list is the primary data; curves, length,
 * area and monotone pieces are derived from it. Edits go through the segment methods, which keep
 * the segments' positions, the built curves and the measured values in step, while a segment
 * altered in place reports through _segmentChanged. Segments and curves are shared by reference
 * count, whereas the monotone pieces belong to the path alone.
 */
#pragma once

#include "geometry/pqhitresult.h"
#include "geometry/pqmatrix.h"
#include "geometry/pqmono.h"
#include "geometry/pqpoint.h"
#include "geometry/pqrect.h"
#include "geometry/pqsize.h"
#include "geometry/pqstyle.h"
#include "tlgraphics_export.h"

#include <QList>
#include <QVector>
#include <functional>

class XPath;
class pqCurve;
class pqCurveLocation;
class pqSegment;

// One contour of the geometry engine: segments in order, open or closed, with the curves
// between them built on demand and kept in step with every insertion and removal.
// Measured lengths, the area and the monotone pieces are cleared whenever the outline changes.
class TLGRAPHICS_EXPORT pqPath
{
public:
    // Separate bits, so that they can be combined in a mask.
    enum Flags : unsigned
    {
        Clockwise = 1,
        AntiClockwise = 2
    };

    // The new path has a reference count of 0, so whoever keeps it calls addRef first.
    explicit pqPath(XPath *owner = nullptr, bool closed = false);
    ~pqPath();
    // A member-wise copy would share segments and curves without taking references to them; clone
    // and assign make real copies.
    pqPath(const pqPath &) = delete;
    pqPath &operator=(const pqPath &) = delete;

    void addRef() { ++m_refCount; }
    // Drops one reference and may delete the path, so the caller must not touch it afterwards
    // unless it holds another.
    void release();
    int refCount() const { return m_refCount; }
    pqPath *clone() const;
    void assign(const pqPath &other);
    // Compares the closed state and the segments; id, flags, index and owner play no part.
    bool equals(const pqPath &other) const;

    qint64 id() const { return m_id; }
    int version() const { return m_version; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    XPath *owner() const { return m_owner; }
    // Stores a plain pointer and takes no reference to the owner.
    void setOwner(XPath *owner) { m_owner = owner; }
    static qint64 maxID() { return s_maxID; }

    bool isEmpty() const { return m_segments.isEmpty(); }
    bool isClosed() const { return m_closed; }
    void setClosed(bool closed);
    void addFlags(unsigned mask) { m_flags |= mask; }
    void removeFlags(unsigned mask) { m_flags &= ~mask; }
    // True when at least one bit of the mask is set, not necessarily all of them.
    bool isFlags(unsigned mask) const { return (m_flags & mask) != 0; }
    unsigned flags() const { return m_flags; }

    // Segments.
    const QList<pqSegment *> &getSegments() const { return m_segments; }
    void setSegments(const QList<pqSegment *> &segments);
    pqSegment *addSegment(pqSegment *segment);
    pqSegment *insertSegment(int index, pqSegment *segment);
    // An index of -1 appends; others are clamped into the list. Segments that already have a path
    // are replaced by copies in the caller's list, so go on with the returned pointers rather than
    // those passed in. One reference to each given curve is taken over.
    QList<pqSegment *> addSegments(QList<pqSegment *> &segments, int index, const QList<pqCurve *> &curves);
    // An index outside the list removes nothing and returns false.
    bool removeSegment(int index);
    bool removeSegments(int from, int to);
    // Appends what it removes to the two lists. With release true they come back empty; with
    // release false the caller has to release the items, whose path pointer is already null.
    int removeSegments(QList<pqSegment *> &removed, QList<pqCurve *> &removedCurves, int from, int to, bool release);
    // Needs a path with at least one segment, as does getLastSegment; getCurrentSegment returns
    // null for an empty one.
    pqSegment *getFirstSegment() const { return m_segments.first(); }
    pqSegment *getLastSegment() const { return m_segments.last(); }
    pqSegment *getCurrentSegment() const { return m_segments.isEmpty() ? nullptr : m_segments.last(); }
    // Leaves the curve list alone, so a caller that goes on using the path has to clear or rebuild
    // the curves too.
    void clearSegments();
    bool hasHandles() const;
    void clearHandles();

    // Curves.
    QList<pqCurve *> getCurves();
    // Gives the list as it stands, without building it: it can be empty although the path has
    // segments. Use getCurves when the curves are needed.
    const QList<pqCurve *> &_curves() const { return m_curves; }
    pqCurve *getFirstCurve();
    pqCurve *getLastCurve();
    int _countCurves() const;
    // Call it after both lists have their new sizes, since it reads the segments by their final
    // positions.
    void _adjustCurves(int from, int to);
    void clearCurves();
    void clearMonos();
    // Called by a segment of this path whose point or handles changed.
    void _segmentChanged(int index);

    // Construction.
    void moveTo(double x, double y);
    void moveToPt(const pqPoint &p) { moveTo(p.x, p.y); }
    void lineTo(double x, double y);
    void lineToPt(const pqPoint &p) { lineTo(p.x, p.y); }
    void cubicCurveTo(const pqPoint &handle1, const pqPoint &handle2, const pqPoint &to);
    void quadraticCurveTo(const pqPoint &handle, const pqPoint &to);
    void arcTo(const pqPoint &to, pqSize radius, double rotation, bool clockwise, bool large);
    void arcTo2(const pqRect &rect, double startAngle, double sweep);
    void ellipse(const pqRect &rect);
    void lineBy(const pqPoint &d);
    void cubicCurveBy(const pqPoint &h1, const pqPoint &h2, const pqPoint &d);
    void quadraticCurveBy(const pqPoint &h, const pqPoint &d);
    void arcBy(const pqPoint &d, const pqSize &radius, double rotation, bool clockwise, bool large);

    // Measurement and queries.
    double getLength();
    pqCurve *getCurveAtOff(double &offset);
    pqCurveLocation *getLocationAt(double offset);
    pqPoint getPointAt(double offset);
    pqPoint getTangentAt(double offset);
    pqPoint getNormalAt(double offset);
    pqPoint getWeightedTangentAt(double offset);
    pqPoint getWeightedNormalAt(double offset);
    double getCurvatureAt(double offset);
    pqCurveLocation *getLocationOf(const pqPoint &point);
    double getOffsetOf(const pqPoint &point);
    pqCurveLocation *getNearestLocation(const pqPoint &point);
    double getArea(bool useCache, bool closed);
    bool isClockwise();
    void setClockwise(bool clockwise);
    void reorient();
    // The path's y-monotone pieces; they belong to the path and stay valid until its outline changes.
    QList<pqMono *> getMonoCurves();
    int getWinding(const pqPoint &point, bool vertical);
    bool contains(const pqPoint &point, const pqStyle &style);
    pqPoint getInteriorPoint(bool evenOdd);

    // Editing.
    void reverse();
    pqPath *splitAt(pqCurveLocation *location);
    pqPath *splitAt(double offset);
    pqPath *split(int index, double t);
    pqPath *join(pqPath *other, double tolerance);
    pqPath *reduce(bool simplify);
    void flatten(double flatness);
    void smooth(int type, double factor, int from, int to);
    // Curve fitting of the anchor points within the tolerance; false when nothing was fitted.
    bool simplify(double tolerance);
    void interpolate(pqPath *from, pqPath *to, double factor);
    bool transformContent(const pqMatrix *matrix);

    // Bounds.
    pqRect getBounds(const pqBoundOpt &opt, const pqStyle &style, const pqMatrix *matrix) const;
    static pqRect getBounds(
        const QList<pqSegment *> &segments, bool closed, QVector<double> padding, const pqMatrix *matrix);
    static pqRect getHandleBounds(
        const QList<pqSegment *> &segments, const pqStyle &style, const pqBoundOpt &opt, const pqMatrix *matrix);
    static pqRect getStrokeBounds(
        const QList<pqSegment *> &segments, bool closed, const pqStyle &style, const pqMatrix *matrix);
    static QVector<double> getStrokePadding(double radius, const pqMatrix *matrix);
    static void addBevelJoin(pqSegment *segment, int join, double radius, double miterLimit, const pqMatrix *matrix,
        const pqMatrix *shiftless, const std::function<void(const pqPoint &)> &addPoint, bool area);
    static void addSquareCap(pqSegment *segment, int cap, double radius, const pqMatrix *matrix,
        const pqMatrix *shiftless, const std::function<void(const pqPoint &)> &addPoint, bool area);
    pqHitResult _hitTestSelf(const pqPoint &point, const pqHitOpt &opt, const pqStyle &style);

private:
    // Drops what was measured on the outline: it no longer matches the segments.
    void invalidate();
    void addMonos(const QVector<double> &v, QList<pqMono *> &list, pqMono *&lastWinding);
    void appendMono(const QVector<double> &v, QList<pqMono *> &list, pqMono *&lastWinding);

    // Raised before use in the constructor, so the first path gets id 1 and maxID gives the latest
    // id handed out.
    static qint64 s_maxID;

    bool m_closed = false;
    unsigned m_flags = 0;
    // Becomes -2 while the path is being destroyed, which makes release do nothing.
    int m_refCount = 0;
    int m_version = 0;
    qint64 m_id = 0;
    int m_index = 0;
    // Reset to 0 together with m_area on each invalidate.
    double m_length = 0;
    double m_area = 0;
    XPath *m_owner = nullptr;
    // Holds one reference per entry; an entry's m_path is this path and its m_index equals its
    // position.
    QList<pqSegment *> m_segments;
    // Either empty or _countCurves() entries long, one reference each; curve i runs from segment i
    // to segment i + 1, wrapping to 0 on a closed path.
    QList<pqCurve *> m_curves;
    // Owned outright and freed by clearMonos, with no reference counting.
    QList<pqMono *> m_monos;
};
