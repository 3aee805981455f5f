/*
 * Implements an anchor point with two handles stored relative to it, together with its links into
 * a path. Edits go through changed(), which tells the owning path by index, so m_path and m_index
 * must be right for neighbours and curves to be found. A segment without a path works as a plain
 * value, and its navigation returns nullptr. Lifetimes are handled by reference counts, both for
 * the segment and for the intersection it holds.
 */
#include "geometry/pqsegment.h"

#include "geometry/pqcurve.h"
#include "geometry/pqcurvelocation.h"
#include "geometry/pqpath.h"

pqSegment::pqSegment(double x, double y)
    : m_point(x, y)
{
}

pqSegment::pqSegment(const pqPoint &point, const pqPoint &handleIn, const pqPoint &handleOut)
    : m_point(point)
    , m_handleIn(handleIn)
    , m_handleOut(handleOut)
{
}

// Passing nullptr gives back the reference held on the linked location.
pqSegment::~pqSegment()
{
    m_path = nullptr;
    setIntersection(nullptr);
}

// A count of 2 drops to 1 and the segment stays; a count of 1 deletes it. The marker -2 is set
// before the deletion: as an unsigned number it is huge, so a release() arriving during
// destruction returns early instead of deleting twice.
void pqSegment::release()
{
    const int before = m_refCount--;
    if (unsigned(before) > 1)
        return;
    m_refCount = -2;
    delete this;
}

pqSegment *pqSegment::clone() const { return new pqSegment(m_point, m_handleIn, m_handleOut); }

pqSegment pqSegment::reversed() const { return pqSegment(m_point, m_handleOut, m_handleIn); }

void pqSegment::changed()
{
    // a moved point or handle invalidates the measured lengths and area of its path
    if (m_path)
        m_path->_segmentChanged(m_index);
}

void pqSegment::setPoint(const pqPoint &p)
{
    m_point = p;
    changed();
}

void pqSegment::setHandleIn(const pqPoint &h)
{
    m_handleIn = h;
    changed();
}

void pqSegment::setHandleOut(const pqPoint &h)
{
    m_handleOut = h;
    changed();
}

void pqSegment::clearHandles()
{
    m_handleIn = pqPoint();
    m_handleOut = pqPoint();
    changed();
}

void pqSegment::setIntersection(pqCurveLocation *location)
{
    // take the new reference first, so that storing the linked location again keeps it alive
    if (location)
        location->addRef();
    if (m_intersection)
        m_intersection->release();
    m_intersection = location;
}

void pqSegment::reverse()
{
    std::swap(m_handleIn, m_handleOut);
    changed();
}

// Blends anchor and handles linearly: t = 0 gives from, t = 1 gives to, and between 0 and 8 a t of
// 0.25 gives 2. The path is told once, after the three values are in place.
void pqSegment::interpolate(pqSegment *from, pqSegment *to, double t)
{
    const double u = 1 - t;
    auto blend = [&](const pqPoint &a, const pqPoint &b) { return pqPoint(a.x * u + b.x * t, a.y * u + b.y * t); };
    m_point = blend(from->m_point, to->m_point);
    m_handleIn = blend(from->m_handleIn, to->m_handleIn);
    m_handleOut = blend(from->m_handleOut, to->m_handleOut);
    changed();
}

bool pqSegment::isFirst() const { return m_path && m_index == 0; }

bool pqSegment::isLast() const { return m_path && m_index == m_path->getSegments().size() - 1; }

// On a closed path the last segment is followed by the first, so a single segment is its own
// neighbour. On an open path the end gives nullptr.
pqSegment *pqSegment::getNext() const
{
    if (!m_path)
        return nullptr;
    const QList<pqSegment *> &segs = m_path->getSegments();
    if (segs.isEmpty())
        return nullptr;
    if (m_index + 1 < segs.size() && m_index + 1 >= 0)
        return segs.at(m_index + 1);
    return m_path->isClosed() ? segs.first() : nullptr;
}

pqSegment *pqSegment::getPrevious() const
{
    if (!m_path)
        return nullptr;
    const QList<pqSegment *> &segs = m_path->getSegments();
    if (segs.isEmpty())
        return nullptr;
    if (m_index > 0 && m_index <= segs.size())
        return segs.at(m_index - 1);
    return m_path->isClosed() ? segs.last() : nullptr;
}

// Curve i starts at segment i. The last segment of an open path starts none, so it gets the curve
// that ends in it: with 4 segments, index 3 becomes curve 2.
pqCurve *pqSegment::getCurve() const
{
    if (!m_path)
        return nullptr;
    int i = m_index;
    const int n = m_path->getSegments().size();
    if (i > 0 && !m_path->isClosed() && i == n - 1)
        i = n - 2;
    if (i < 0)
        return nullptr;
    const QList<pqCurve *> curves = m_path->getCurves();
    return i < curves.size() ? curves.at(i) : nullptr;
}

// The curve arriving at segment i is curve i - 1. The first segment takes the closing curve of a
// closed path, and on an open path the curve it starts itself.
pqCurve *pqSegment::getCurvePrev() const
{
    if (!m_path || m_index < 0)
        return nullptr;
    int i;
    if (m_index > 0)
        i = m_index - 1;
    else
        i = m_path->isClosed() ? m_path->getSegments().size() - 1 : 0;
    const QList<pqCurve *> curves = m_path->getCurves();
    return i >= 0 && i < curves.size() ? curves.at(i) : nullptr;
}

// Time is 1 only where getCurve() had to step back to the curve that ends here. The location is
// new and belongs to the caller.
pqCurveLocation *pqSegment::getLocation() const
{
    pqCurve *curve = getCurve();
    if (!curve)
        return nullptr;
    const double t = curve->segment1() == this ? 0.0 : 1.0;
    return new pqCurveLocation(curve, t, pqPoint::nanPoint(), false, 0);
}

bool pqSegment::remove() { return m_path ? m_path->removeSegment(m_index) : false; }

// Writes the anchor, the incoming and the outgoing handle as absolute x, y pairs, since a matrix
// with translation would distort relative handles. With change set, the transformed values are
// stored back too; without a matrix the call only fills coords.
void pqSegment::transformCoordinates(const pqMatrix *m, QVector<double> &coords, bool change)
{
    if (coords.size() < 6)
        coords.resize(6);
    coords[0] = m_point.x;
    coords[1] = m_point.y;
    coords[2] = m_point.x + m_handleIn.x;
    coords[3] = m_point.y + m_handleIn.y;
    coords[4] = m_point.x + m_handleOut.x;
    coords[5] = m_point.y + m_handleOut.y;
    if (!m)
        return;
    m->transformCoords(coords, 3);
    if (change) {
        // The anchor is stored first because the handles are made relative to its new position.
        m_point = pqPoint(coords[0], coords[1]);
        m_handleIn = pqPoint(coords[2] - m_point.x, coords[3] - m_point.y);
        m_handleOut = pqPoint(coords[4] - m_point.x, coords[5] - m_point.y);
        changed();
    }
}

void pqSegment::transform(const pqMatrix *m)
{
    QVector<double> coords(6, 0.0);
    transformCoordinates(m, coords, true);
}

// Derives the handles from the neighbouring anchors. Type 1 is a Catmull-Rom fit weighted by the
// distances, type 2 lays both handles parallel to the line between the neighbours. A factor of -1
// selects the default of the type, and first or last keeps the handle on that outer side as it is.
void pqSegment::smooth(bool first, bool last, int type, double factor)
{
    if (type != 1 && type != 2)
        return;
    pqSegment *prev = getPrevious();
    pqSegment *next = getNext();
    const pqPoint p1 = m_point;
    // A missing neighbour is replaced by the segment's own anchor, which makes the distance on
    // that side 0.
    const pqPoint p0 = prev ? prev->m_point : p1;
    const pqPoint p2 = next ? next->m_point : p1;
    const double d1 = p0.getDistance(p1, false);
    const double d2 = p1.getDistance(p2, false);

    if (type == 1) {
        const double alpha = factor == -1 ? 0.5 : factor;
        const double u = std::pow(d1, alpha);
        const double v = std::pow(d2, alpha);
        if (prev && !first) {
            const double N = 3 * v * (u + v);
            // N is 0 when the next anchor coincides with this one or is missing (for a positive
            // alpha), and the handle is then cleared instead of dividing by zero. M does the same
            // for the previous side.
            if (N == 0) {
                m_handleIn = pqPoint();
            } else {
                // For evenly spaced anchors at x = 0, 1 and 2, u and v are 1, N is 6 and the
                // weights are 1, 6 and 1, so the handle is 4/6 - 1, a third of a unit backwards.
                // The outgoing handle mirrors it.
                const double a = v * v, b = u * u + 3 * u * v + 2 * v * v, c = u * u;
                m_handleIn
                    = pqPoint((a * p0.x + b * p1.x - c * p2.x) / N - p1.x, (a * p0.y + b * p1.y - c * p2.y) / N - p1.y);
            }
        }
        if (next && !last) {
            const double M = 3 * u * (u + v);
            if (M == 0) {
                m_handleOut = pqPoint();
            } else {
                const double a = u * u, b = 2 * u * u + 3 * u * v + v * v, c = v * v;
                m_handleOut
                    = pqPoint((a * p2.x + b * p1.x - c * p0.x) / M - p1.x, (a * p2.y + b * p1.y - c * p0.y) / M - p1.y);
            }
        }
        changed();
        return;
    }

    if (!prev || !next)
        return;
    const double f = factor == -1 ? 0.4 : factor;
    const pqPoint w = p0.subtract(p2);
    // The factor is shared out by distance: with f = 0.4, d1 = 3 and d2 = 1, t is 0.3, so the
    // incoming handle gets 0.3 of w and the outgoing one -0.1. The longer side gets the longer
    // handle, and the opposite signs keep the joint smooth.
    const double t = f * d1 / (d1 + d2);
    if (!first)
        m_handleIn = w.multiply(t);
    if (!last)
        m_handleOut = w.multiply(t - f);
    changed();
}

// Compares position by position, so the same closed outline begun at another segment is different.
// Only anchors and handles count, not winding or the other marks.
bool pqSegment::segsEquals(const QList<pqSegment *> &a, const QList<pqSegment *> &b)
{
    if (a.size() != b.size())
        return false;
    auto same = [](const pqPoint &p, const pqPoint &q) {
        return std::abs(p.x - q.x) <= 1e-12 && std::abs(p.y - q.y) <= 1e-12;
    };
    for (int i = 0; i < a.size(); ++i) {
        if (!same(a[i]->m_point, b[i]->m_point) || !same(a[i]->m_handleIn, b[i]->m_handleIn)
            || !same(a[i]->m_handleOut, b[i]->m_handleOut))
            return false;
    }
    return true;
}

QString pqSegment::toString() const
{
    QString s = QStringLiteral("point: ") + m_point.toString();
    if (!m_handleIn.isZero())
        s += QStringLiteral(", handleIn: ") + m_handleIn.toString();
    if (!m_handleOut.isZero())
        s += QStringLiteral(", handleOut: ") + m_handleOut.toString();
    s += QStringLiteral(", winding: %1").arg(winding);
    s += QStringLiteral(", contour: %1").arg(contour ? 1 : 0);
    s += QStringLiteral(", visited: %1 %2 %3").arg(visited ? 1 : 0).arg(m_index).arg(m_refCount);
    return s;
}
